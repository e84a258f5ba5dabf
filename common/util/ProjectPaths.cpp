/*
 * Declares the shared tables of project paths, file format names and the folders to create, all
 * relative to the project folder and indexed by the enums of the header. PathTableFolder turns a
 * folder entry of the path table into its form without a trailing separator.
 */
#include "common/util/ProjectPaths.h"
#include "common/util/Path.h"
#include <windows.h>

// Entries match ePathName by position alone, so inserting one shifts every later index. The bound
// PATH_NAME_COUNT makes the compiler reject a longer list, but a shorter list would leave null
// pointers at the end. Folder entries end in a backslash; file entries do not.
const char* const g_PathNames[PATH_NAME_COUNT] = {
    "data\\",
    "default\\",
    "data\\stgk\\",
    "data\\stgk\\old_ver\\",
    "data\\work\\",
    "data_backup\\",
    "e_data\\",
    "e_data\\SheetSize.dat",
    "e_data\\EditConfig.dat",
    "e_data_backup\\",
    "data\\PrjOption.dat",
    "default\\PrjOption.dat",
    "data\\CommonPalette.cpltk",
    "default\\CommonPalette.cpltk",
    "data\\GValInfo.dat",
    "default\\GValInfo.dat",
    "data\\stgk\\Default.stgk_***",
    "default\\stgk\\Default.stgk_***",
    "data\\WorldMap.dat",
    "default\\WorldMap.dat",
    "data\\database\\AnimeSet.dat",
    "default\\database\\AnimeSet.dat",
    "data\\database\\Anime.dat",
    "default\\database\\Anime.dat",
    "data\\database\\Bmp_CharaExc.dat",
    "default\\database\\Bmp_CharaExc.dat",
    "data\\database\\SwordType.dat",
    "default\\database\\SwordType.dat",
    "data\\database\\Effect.dat",
    "default\\database\\Effect.dat",
    "data\\database\\CharaEffect.dat",
    "default\\database\\CharaEffect.dat",
    "data\\database\\ScrEffect.dat",
    "default\\database\\ScrEffect.dat",
    "data\\database\\Picture.dat",
    "default\\database\\Picture.dat",
    "data\\database\\Sound.dat",
    "default\\database\\Sound.dat",
    "data\\database\\Bgm.dat",
    "default\\database\\Bgm.dat",
    "data\\System.dat",
    "default\\System.dat",
    "data\\stgk\\c",
    "user_data\\story\\",
    "user_data\\challenge\\",
    "user_data\\free\\",
    "user_data\\rplk\\",
    "user_data\\story\\Story",
    "user_data\\challenge\\Challenge.dat",
    "user_data\\Free.dat",
    "user_data\\Replay.dat",
    "user_data\\Option.dat",
    "user_data\\",
    "user_data\\KeyConfig.dat",
    "user_data\\Boot.dat",
    "user_data\\Window.dat",
};

// Same order as eFormatName.
const char* const g_FormatNames[FORMAT_NAME_COUNT] = {"cpltk", "stgk", "pltk", "rplk", "rkg"};

// Each folder comes after its parent (data before data\\database, data\\stgk before
// data\\stgk\\old_ver, bmp before its subfolders), so walking the list in order meets a parent
// first.
const char* const g_ProjectFolders[22] = {
    "user_data", "user_data\\story", "user_data\\challenge", "user_data\\free", "user_data\\rplk",
    "data", "data\\database", "data\\stgk", "data\\stgk\\old_ver", "data\\work", "data\\pltk",
    "bmp", "bmp\\back", "bmp\\chara_sp", "bmp\\effect", "bmp\\picture", "bmp\\sword", "bmp\\convert",
    "bmp\\plt", "bmp\\hbt", "wave", "bgm",
};

const char* const g_EditorFolders[2] = {"e_data", "e_bmp"};

// Copies into a MAX_PATH buffer because RemoveTrailingBackslash edits in place; for PATH_DATA,
// "data\\" comes back as "data". nPath is not range-checked, so it must be a valid ePathName.
std::string PathTableFolder(int nPath)
{
    char sz[MAX_PATH];
    lstrcpynA(sz, g_PathNames[nPath], MAX_PATH);
    RemoveTrailingBackslash(sz);
    return sz;
}
