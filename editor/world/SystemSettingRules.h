// What the ten pages of the system settings window bind and how their controls depend on each
// other, without a window: each page's controls as a table of control number → field of the
// System record with its limits, and each page's enable rule as a function of the states the
// controls show. The pages build their controls from these tables; the tests read them.
#pragma once
#include "model/system/EdSystem.h"
#include <windows.h>
#include <functional>
#include <string>
#include <vector>

// The tabs in order ("1" to "10").
enum eSysTab {
    SYSTAB_GENERAL = 0,
    SYSTAB_PLAYMODE,
    SYSTAB_STOCKSOUND,
    SYSTAB_DISPLAYMENU,
    SYSTAB_TERM,
    SYSTAB_INI,
    SYSTAB_COMPAT1,
    SYSTAB_COMPAT2,
    SYSTAB_COMPAT3,
    SYSTAB_COMPAT4,
    SYSTAB_COUNT
};

// The dialog of each tab.
extern const WORD SysTabDialogs[SYSTAB_COUNT];
// The six tabs whose pages store and save on the sheet's Apply and refresh the stage editor when
// their window goes: the first two and the four compatibility tabs.
bool SysTabHandlesApply(int nTab);

enum eSysBindKind {
    SYSBIND_CHECK,      // check box on an int32 flag
    SYSBIND_CHECK_BYTE, // check box on a byte flag
    SYSBIND_VALUE,      // value edit on an int32 (with its up-down)
    SYSBIND_VALUE_BYTE, // value edit on a byte
    SYSBIND_TEXT,       // text edit on a string
    SYSBIND_COMBO,      // drop-down list on an int32 position
    SYSBIND_BUTTON,     // a push button of the page's own
};

// One bound control of a page.
struct sSysBind {
    int nKind;       // eSysBindKind
    WORD nId;
    void* pField;    // int*, unsigned char* or std::string* by the kind; null for a button
    int nMin, nMax;  // value edits
    WORD nSpinId;    // value edits: the up-down button, 0 for none
    int nLimit;      // texts: characters with bCount, bytes without
    int bCount;      // texts: a double-byte character counts as one
    int nLines;      // texts: lines (1 for a single-line edit)
    const std::string* pLabels;               // combos: labels ended by an empty string
    const std::vector<std::string>* pvLabels; // or a vector of labels
};

// The controls of tab nTab bound to sys; pvMusicLabels are the labels of the music combos
// (tab "3"). Lists the record keeps too short for a row are padded first.
std::vector<sSysBind> SysTabBinds(int nTab, cEdSystem& sys, const std::vector<std::string>* pvMusicLabels);
// The bind of control nId in the list, or null.
const sSysBind* FindSysBind(const std::vector<sSysBind>& vBinds, WORD nId);

// The rows with buttons of their own on tab "3".
const int SYS_SOUND_ROWS = 17;
const int SYS_MUSIC_ROWS = 6;
const int SYS_STOCK_ROWS = 25;
struct sSysSoundRow {
    WORD nEdit, nBrowse, nPlay;
};
struct sSysMusicRow {
    WORD nCombo, nPlay, nLoop;
};
struct sSysStockRow {
    WORD nStock, nReset;
};
extern const sSysSoundRow SysSoundRows[SYS_SOUND_ROWS];
extern const sSysMusicRow SysMusicRows[SYS_MUSIC_ROWS];
extern const sSysStockRow SysStockRows[SYS_STOCK_ROWS];
// The row whose button nId is, or -1.
int SysSoundRowOfBrowse(WORD nId);
int SysSoundRowOfPlay(WORD nId);
int SysMusicRowOfPlay(WORD nId);

// The music combos' labels: "なし", then "%03d name" for each music record from 1.
void MakeSysMusicLabels(std::vector<std::string>& vLabels);
// The music record that a music row's play button plays for combo position nPos: 0 for none
// ("なし", no selection or past the list).
int SysMusicToPlay(int nPos, int nMusicCount);

// What an enable rule reads: the check state or combo position a control shows.
typedef std::function<int(WORD)> SysCtrlState;
// What an enable rule asks: the control enabled or not, and a check box also cleared.
struct sSysEnable {
    WORD nId;
    int bEnable;
    int bClear;
};
std::vector<sSysEnable> SysTabEnables(int nTab, const SysCtrlState& state);

// The font sample: the face at combo position nPos, and "ＭＳ Ｐゴシック" for a position that is
// not one of the list's.
const char* SysSampleFontFace(int nPos);
extern const char* const SYS_FONT_SAMPLE_TEXT;  // "abc ABC あいう 剣弾魔龍"
const int SYS_FONT_SAMPLE_W = 430;
const int SYS_FONT_SAMPLE_H = 19;
