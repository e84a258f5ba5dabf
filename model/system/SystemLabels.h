// Label arrays of the System record's choice fields (each ended by the empty end marker) and
// the default texts of its lists, which the defaults and the upgrades of old files share.
#pragma once
#include <string>

extern const std::string CharaDrawTypeLabels[3];   // field m_nCharaDrawType
extern const std::string ReplayFileNameLabels[3];  // field m_nReplayNameForm
extern const std::string BitmapFormatLabels[3];    // field m_nBitmapColors
extern const std::string D3DBppLabels[3];          // field m_nFullBppD3D
extern const std::string DDBppLabels[4];           // field m_nFullBppDD
extern const std::string FontNameLabels[123];      // field m_nFont
const int DEFAULT_FONT = 60;                       // "ＭＳ Ｐゴシック"

// Default lengths of the lists that the player's scenes index by fixed numbers.
const int SYS_STOCK_COUNT = 25;
const int SYS_STATUS_ITEM_COUNT = 5;
const int SYS_PLAY_MODE_COUNT = 4;  // story, challenge, free and a fourth mode
const int SYS_WORD_COUNT = 39;
const int SYS_SOUND_COUNT = 17;
const int SYS_BGM_COUNT = 6;
const int SYS_TITLE_MENU_COUNT = 7;
const int SYS_MAP_MENU_COUNT = 4;
const int SYS_OPTION_MENU_COUNT = 10;
const int SYS_RANKING_KIND_COUNT = 4;
const int SYS_REPLAY_SAVE_KIND_COUNT = 3;
const int SYS_REPLAY_ORDER_KIND_COUNT = 3;
const int SYS_INI_OPTION_COUNT = 11;

extern const char* const SysDefaultWords[SYS_WORD_COUNT];
extern const char* const SysDefaultTitleMenu[SYS_TITLE_MENU_COUNT];
extern const char* const SysDefaultMapMenu[SYS_MAP_MENU_COUNT];
extern const char* const SysDefaultOptionMenu[SYS_OPTION_MENU_COUNT];
extern const char* const SysDefaultRankingKinds[SYS_RANKING_KIND_COUNT];
extern const char* const SysDefaultReplaySaveKinds[SYS_REPLAY_SAVE_KIND_COUNT];
extern const char* const SysDefaultReplayOrderKinds[SYS_REPLAY_ORDER_KIND_COUNT];
extern const char* const SysDefaultReplayHelp;
// Which parts of the hero's state are carried into the next stage, and which of them fall
// back to the stage's own data after a death.
extern const unsigned char SysDefaultStock[SYS_STOCK_COUNT];
extern const unsigned char SysDefaultStockReset[SYS_STOCK_COUNT];
extern const int SysDefaultLives[SYS_PLAY_MODE_COUNT];

// One entry of the System.ini option table as a new project has it.
struct sIniOptionDefault {
    const char* pszKey;
    int nKind;  // eIniValueKind
    int nDefault;
};
extern const sIniOptionDefault SysDefaultIniOptions[SYS_INI_OPTION_COUNT];
