// The one table of project paths, relative to the project folder; both programs index it alike.
#pragma once
#include <string>

enum ePathName {
    PATH_DATA = 0,
    PATH_DEFAULT = 1,
    PATH_STGK = 2,
    PATH_STGK_OLDVER = 3,
    PATH_WORK = 4,
    PATH_DATA_BACKUP = 5,
    PATH_EDATA = 6,
    PATH_SHEETSIZE = 7,
    PATH_EDITCONFIG = 8,
    PATH_EDATA_BACKUP = 9,
    PATH_PRJOPTION = 10,
    PATH_DEF_PRJOPTION = 11,
    PATH_COMMONPALETTE = 12,
    PATH_DEF_COMMONPALETTE = 13,
    PATH_GVALINFO = 14,
    PATH_DEF_GVALINFO = 15,
    PATH_STAGE_TEMPLATE = 16,
    PATH_DEF_STAGE_TEMPLATE = 17,
    PATH_WORLDMAP = 18,
    PATH_DEF_WORLDMAP = 19,
    PATH_DB_ANIMESET = 20,
    PATH_DEF_DB_ANIMESET = 21,
    PATH_DB_ANIME = 22,
    PATH_DEF_DB_ANIME = 23,
    PATH_DB_CHARAEXC = 24,
    PATH_DEF_DB_CHARAEXC = 25,
    PATH_DB_SWORDTYPE = 26,
    PATH_DEF_DB_SWORDTYPE = 27,
    PATH_DB_EFFECT = 28,
    PATH_DEF_DB_EFFECT = 29,
    PATH_DB_CHARAEFFECT = 30,
    PATH_DEF_DB_CHARAEFFECT = 31,
    PATH_DB_SCREFFECT = 32,
    PATH_DEF_DB_SCREFFECT = 33,
    PATH_DB_PICTURE = 34,
    PATH_DEF_DB_PICTURE = 35,
    PATH_DB_SOUND = 36,
    PATH_DEF_DB_SOUND = 37,
    PATH_DB_BGM = 38,
    PATH_DEF_DB_BGM = 39,
    PATH_SYSTEM = 40,
    PATH_DEF_SYSTEM = 41,
    PATH_STGK_C = 42,
    PATH_USER_STORY = 43,
    PATH_USER_CHALLENGE = 44,
    PATH_USER_FREE = 45,
    PATH_USER_RPLK = 46,
    PATH_USER_STORY_FILE = 47,
    PATH_USER_CHALLENGE_FILE = 48,
    PATH_USER_FREE_FILE = 49,
    PATH_USER_REPLAY = 50,
    PATH_USER_OPTION = 51,
    PATH_USER_DATA = 52,
    PATH_USER_KEYCONFIG = 53,
    PATH_USER_BOOT = 54,
    PATH_USER_WINDOW = 55,
    PATH_NAME_COUNT = 56
};

enum eFormatName { FORMAT_CPLTK = 0, FORMAT_STGK = 1, FORMAT_PLTK = 2, FORMAT_RPLK = 3, FORMAT_RKG = 4, FORMAT_NAME_COUNT = 5 };

extern const char* const g_PathNames[PATH_NAME_COUNT];
extern const char* const g_FormatNames[FORMAT_NAME_COUNT];

// The folder a path table entry names (an entry that ends in a separator), without that
// separator: the form the folder functions take.
std::string PathTableFolder(int nPath);

// The folders both programs create at start, in this order, and the editor's own.
extern const char* const g_ProjectFolders[22];
extern const char* const g_EditorFolders[2];
