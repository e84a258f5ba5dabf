/*
 * Holds the data and helpers that the database pages share. The tab table gives each page its
 * template, list, hidden leading records, maximum and name length. The choosers feed the file
 * dialog. NameFromFilePath and MakeRecordPath work on the path strings, and SaveDatabaseAndWorld
 * saves both stores.
 */
#include "editor/database/DbRules.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "model/database/Database.h"
#include "model/world/World.h"
#include "resources/editor/DatabaseIds.h"

// For example, pictures hide record 0 (nFirst 1) and show up to 9999, so PadDbList pads the list
// to 2 records. Sword types and world chips use nFirst 0, so their record 0 is shown.
const sDbTab g_aDbTabs[DBTAB_COUNT] = {
    {IDD_DB_ANIMESET, IDC_DB_LIST_ANIMESET, 0, 999, 12, "基本アニメセット"},
    {IDD_DB_ANIME, IDC_DB_LIST_ANIME, 1, 999, 12, "アニメ"},
    {IDD_DB_CHARASP, IDC_DB_LIST_CHARASP, 1, 999, 12, "キャラの専用bmp"},
    {IDD_DB_SWORDTYPE, IDC_DB_LIST_SWORDTYPE, 0, 128, 12, "ソードタイプ"},
    {IDD_DB_EFFECT, IDC_DB_LIST_EFFECT, 1, 999, 12, "エフェクト"},
    {IDD_DB_CHARAEFFECT, IDC_DB_LIST_CHARAEFFECT, 1, 999, 12, "キャラエフェクト"},
    {IDD_DB_SCREFFECT, IDC_DB_LIST_SCREFFECT, 1, 999, 12, "画面エフェクト"},
    {IDD_DB_PICTURE, IDC_DB_LIST_PICTURE, 1, 9999, 12, "ピクチャー"},
    {IDD_DB_SOUND, IDC_DB_LIST_SOUND, 1, 9999, 12, "効果音"},
    {IDD_DB_BGM, IDC_DB_LIST_BGM, 1, 999, 12, "BGM"},
    {IDD_DB_WORLDCHIP, IDC_DB_LIST_WORLDCHIP, 0, 999, 8, "ワールドチップ"},
};

// Each filter ends its last pattern with an explicit zero, and the literal's own terminator closes
// the list.
const sDbChooser DBCHOOSER_PICTURE = {"bmp\\picture\\", "ビットマップの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
const sDbChooser DBCHOOSER_SOUND = {"wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};
const sDbChooser DBCHOOSER_BGM = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg"};

bool NameFromFilePath(const std::string& strPath, std::string& strName)
{
    std::string strFile = strPath;
    StripFolderStr(strFile);
    // The folder goes first, so only the file name's extension counts: "bgm\title.mid" gives
    // "title".
    if (!StripExtensionStr(strFile)) return false;
    strName = strFile;
    return true;
}

bool MakeRecordPath(std::string& strPath) { return MakeRelativePathStr(strPath, FALSE) != 0; }

bool SaveDatabaseAndWorld(std::vector<std::string>& vFailed)
{
    // The world map is saved even when database files failed.
    g_Database.SaveAll(false, false, &vFailed);
    // The world chip page edits the chip list, which the world map file holds.
    if (!g_World.SaveToFile(g_PathNames[PATH_WORLDMAP])) vFailed.push_back(g_PathNames[PATH_WORLDMAP]);
    // The result tests vFailed as a whole, so entries already there on entry also make it false.
    return vFailed.empty();
}
