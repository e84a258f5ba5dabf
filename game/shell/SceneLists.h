// The arithmetic and rules of the menu scenes, kept apart from their drawing: the title's
// shown items and its starting row, the file lists of free play and of the replays (listing,
// the cleared-runs filter, the four sort orders), the scrolling of a 20-row list and its
// scroll bar, and the option menu's values, their ranges, wrap-around and texts.
#pragma once
#include "game/data/UserRecords.h"
#include "model/system/SysRecords.h"
#include <functional>
#include <string>
#include <vector>

// --- menus of System entries --------------------------------------------------------------------

// The item numbers of the offered entries, in order; {0} when none is offered.
std::vector<int> ShownItems(const std::vector<cEdSysText>& vMenu);
// The title's first cursor row: 0 when asked to go back to the top; else the row of the item
// last chosen, or that number itself when the item is not shown (the first move wraps it).
int TitleStartRow(const std::vector<int>& vItems, int nLastChoice, int bReturnTop);

// --- file lists -----------------------------------------------------------------------------------

const int FILE_LIST_ROWS = 20;

struct sListFile {
    std::string strPath;  // folder and name, as the folder search gave it
    std::string strName;  // the name alone
    int nDate = 0;        // year x 10000 + month x 100 + day of the last write, local time
    int nTime = 0;        // hour x 10000 + minute x 100 + second
};

// Every file of the folder whose extension begins with the format name and "_" (files of every
// data version), in the order the folder search returns them; folders are left out.
std::vector<sListFile> ListFormatFiles(const char* pszFolder, const char* pszFormat);
// The name without its extension ends with "_CLEAR_".
bool IsClearedReplayName(const std::string& strName);
// 0 date and time ascending, 1 descending, 2 name ascending, 3 descending (byte order of the
// names as lstrcmpA gives it).
void SortReplayList(std::vector<sListFile>& vList, int nOrder);
// The replay list: the replay files of the folder with their last write times, only cleared
// runs when asked, sorted by the order. Files that vanished meanwhile are left out.
std::vector<sListFile> BuildReplayFileList(const char* pszFolder, int bClearedOnly, int nOrder);
std::vector<std::string> ListNames(const std::vector<sListFile>& vList);

// The first visible row that shows a row: the row, but not past count - 20 nor below 0.
int ListTopFor(int nRow, int nCount);
// Rows shown from the first visible row: at most 20, never negative.
int VisibleRows(int nCount, int nTop);
// The scroll bar's thumb inside a bar of visible rows x 16 pixels from y 160: its top and
// height (the whole bar for an empty list).
struct sScrollThumb {
    int y, h;
};
sScrollThumb ScrollThumb(int nCount, int nTop, int nRows);
// How far a name drawn at x on a row from y, h pixels high, may reach: a quarter cell short of
// the scroll bar at nBarX, and of the frame rate's display beside the row (what it covers from
// (nShownX, nShownY) to the screen's bottom right; x 640 or more when nothing is shown).
int ListNameRoom(int x, int y, int h, int nBarX, int nShownX, int nShownY);
// The longest head of the name, in whole characters, that the width function measures at most
// nMaxW pixels wide: the whole name when it fits.
std::string FitListName(const std::string& strName, int nMaxW, const std::function<int(const std::string&)>& width);

// --- options --------------------------------------------------------------------------------------

enum eOptionItem {
    OPTION_COLOR = 0,
    OPTION_GAMEPAD = 1,
    OPTION_BGM = 2,
    OPTION_SE = 3,
    OPTION_RANK_MODE = 4,
    OPTION_RANK_NAME = 5,
    OPTION_REPLAY_SAVE = 6,
    OPTION_REPLAY_ORDER = 7,
    OPTION_REPLAY_MSG = 8,
    OPTION_BACK = 9,
    OPTION_ITEMS = 10
};

// One step of a value: a value below the minimum becomes the maximum, one above the maximum
// the minimum.
int WrapValue(int nValue, int nStep, int nMin, int nMax);
// The edited field of an item, null for the name and for "back".
int* OptionField(cOptionData& opt, int nItem);
int OptionMax(int nItem);
// The value as the menu shows it: numbers, "OFF" / "ON", the System record's lists, the name;
// empty for "back".
std::string OptionValueText(const cOptionData& opt, int nItem, const std::vector<std::string>& vRankingKind,
                            const std::vector<std::string>& vReplaySaveKind,
                            const std::vector<std::string>& vReplayOrderKind);
// The value column of an item text: (characters + 6) x 16, at least 224.
int OptionValueColumn(const std::string& strItemText);
// The one value column of the shown items: that of the longest text, so that no item's text
// runs on into the column where the other items show their values.
int OptionValueColumn(const std::vector<std::string>& vShownTexts);
