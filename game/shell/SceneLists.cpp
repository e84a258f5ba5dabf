/*
 * Holds the rules behind the menu scenes as plain functions that take and return values and draw
 * nothing. The replay list is built in three passes: ListFormatFiles gathers the matching files,
 * BuildReplayFileList drops uncleared names when asked and stamps each file with its last write
 * time, and SortReplayList orders them. ListTopFor, VisibleRows and ScrollThumb turn a cursor row
 * and a count into the shown window and its bar. The option helpers map an item number to its
 * field, range and shown text.
 */
#include "game/shell/SceneLists.h"
#include "common/util/FileExtras.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "game/shell/OptionTables.h"
#include <windows.h>
#include <algorithm>

std::vector<int> ShownItems(const std::vector<cEdSysText>& vMenu)
{
    std::vector<int> v;
    for (size_t i = 0; i < vMenu.size(); i++)
        if (vMenu[i].m_bShown) v.push_back((int)i);
    // The fallback keeps callers from indexing an empty list even when no item is shown.
    if (v.empty()) v.push_back(0);
    return v;
}

int TitleStartRow(const std::vector<int>& vItems, int nLastChoice, int bReturnTop)
{
    if (bReturnTop) return 0;
    for (size_t i = 0; i < vItems.size(); i++)
        if (vItems[i] == nLastChoice) return (int)i;
    return nLastChoice;
}

std::vector<sListFile> ListFormatFiles(const char* pszFolder, const char* pszFormat)
{
    std::vector<std::string> vPath;
    EnumFiles(vPath, pszFolder, (std::string(pszFormat) + "_*").c_str());
    std::vector<sListFile> v;
    for (const std::string& strPath : vPath) {
        DWORD dwAttr = GetFileAttributesA(strPath.c_str());
        // Entries whose attributes cannot be read are skipped, and so are folders that match the
        // pattern.
        if (dwAttr == INVALID_FILE_ATTRIBUTES || (dwAttr & FILE_ATTRIBUTE_DIRECTORY)) continue;
        sListFile f;
        f.strPath = strPath;
        f.strName = strPath;
        StripFolderStr(f.strName);
        v.push_back(f);
    }
    return v;
}

bool IsClearedReplayName(const std::string& strName)
{
    static const std::string s_strMark = "_CLEAR_";
    std::string strBase = strName;
    StripExtensionStr(strBase);
    // Compares only the tail: a base of "run_CLEAR_" matches, while "_CLEAR_run" and a name
    // shorter than the mark do not.
    return strBase.size() >= s_strMark.size() &&
           strBase.compare(strBase.size() - s_strMark.size(), s_strMark.size(), s_strMark) == 0;
}

void SortReplayList(std::vector<sListFile>& vList, int nOrder)
{
    auto byTime = [](const sListFile& a, const sListFile& b) {
        // Date first, time only on equal dates; both are packed decimals, so plain integer order
        // is calendar order. std::sort is not stable, so entries with equal keys may come out in
        // any order.
        return a.nDate != b.nDate ? a.nDate < b.nDate : a.nTime < b.nTime;
    };
    auto byName = [](const sListFile& a, const sListFile& b) {
        return lstrcmpA(a.strName.c_str(), b.strName.c_str()) < 0;
    };
    switch (nOrder) {
    case 0:
        std::sort(vList.begin(), vList.end(), byTime);
        break;
    case 1:
        // The descending orders reuse the ascending test with its arguments swapped.
        std::sort(vList.begin(), vList.end(), [&](const sListFile& a, const sListFile& b) { return byTime(b, a); });
        break;
    case 2:
        std::sort(vList.begin(), vList.end(), byName);
        break;
    case 3:
        std::sort(vList.begin(), vList.end(), [&](const sListFile& a, const sListFile& b) { return byName(b, a); });
        break;
    default:
        break;
    }
}

std::vector<sListFile> BuildReplayFileList(const char* pszFolder, int bClearedOnly, int nOrder)
{
    std::vector<sListFile> vAll = ListFormatFiles(pszFolder, "rplk");
    std::vector<sListFile> v;
    for (sListFile& f : vAll) {
        if (bClearedOnly && !IsClearedReplayName(f.strName)) continue;
        FILETIME ftWrite, ftLocal;
        SYSTEMTIME st;
        if (GetFileTimes(f.strPath.c_str(), nullptr, nullptr, &ftWrite) && FileTimeToLocalFileTime(&ftWrite, &ftLocal) &&
            FileTimeToSystemTime(&ftLocal, &st)) {
            // Packed as decimal digits, for example 14:07:09 becomes 140709.
            f.nDate = st.wYear * 10000 + st.wMonth * 100 + st.wDay;
            f.nTime = st.wHour * 10000 + st.wMinute * 100 + st.wSecond;
        } else if (!FileExists(f.strPath.c_str())) {
            continue;
        }
        v.push_back(f);
    }
    SortReplayList(v, nOrder);
    return v;
}

std::vector<std::string> ListNames(const std::vector<sListFile>& vList)
{
    std::vector<std::string> v;
    for (const sListFile& f : vList) v.push_back(f.strName);
    return v;
}

int ListTopFor(int nRow, int nCount)
{
    // Row 35 of 40 gives min(35, 20) = 20. With only 10 files, count - 20 is -10, and the top is
    // clamped to 0.
    int nTop = std::min(nRow, nCount - FILE_LIST_ROWS);
    return nTop < 0 ? 0 : nTop;
}

int VisibleRows(int nCount, int nTop)
{
    int n = std::min(nCount - nTop, FILE_LIST_ROWS);
    return n < 0 ? 0 : n;
}

sScrollThumb ScrollThumb(int nCount, int nTop, int nRows)
{
    const int nBar = nRows * 16;
    // The thumb's top and height scale with the share of the list shown. 40 files, top 10 and 20
    // rows give a 320-pixel bar, a top of 160 + 10 x 320 / 40 = 240 and a height of 20 x 320 / 40
    // = 160.
    if (nCount <= 0) return {160, nBar};
    return {160 + nTop * nBar / nCount, nRows * nBar / nCount};
}

int ListNameRoom(int x, int y, int h, int nBarX, int nShownX, int nShownY)
{
    const int nGap = 4;
    int nRight = nBarX;
    // The frame rate's display narrows the room only on rows whose bottom reaches below its top. A
    // bar at 600, a display at 560 and x 32 leave 560 - 4 - 32 = 524 pixels.
    if (nShownX < 640 && y + h > nShownY) nRight = std::min(nRight, nShownX);
    return std::max(0, nRight - nGap - x);
}

std::string FitListName(const std::string& strName, int nMaxW, const std::function<int(const std::string&)>& width)
{
    if (width(strName) <= nMaxW) return strName;
    // Where each whole character ends; the longest head that fits is found by halving.
    std::vector<size_t> vEnds;
    for (size_t i = 0; i < strName.size();) {
        i += IsDbcsPair(strName.c_str() + i) ? 2 : 1;
        vEnds.push_back(i);
    }
    size_t nLo = 0, nHi = vEnds.size();
    while (nLo < nHi) {
        // nLo counts the characters known to fit and nHi bounds them; rounding the midpoint up
        // makes every step shrink the range. For "abc" measured at 1 pixel a character and nMaxW
        // 2, mid 2 fits and mid 3 does not, so the head is "ab"; it is empty when even one
        // character is too wide.
        const size_t nMid = (nLo + nHi + 1) / 2;
        if (width(strName.substr(0, vEnds[nMid - 1])) <= nMaxW)
            nLo = nMid;
        else
            nHi = nMid - 1;
    }
    return strName.substr(0, nLo ? vEnds[nLo - 1] : 0);
}

int WrapValue(int nValue, int nStep, int nMin, int nMax)
{
    nValue += nStep;
    // The value wraps only once: stepping 0 by -1 in 0..3 gives 3, and 3 by +1 gives 0. A step
    // that overshoots by more still lands on the far end.
    if (nValue < nMin) return nMax;
    if (nValue > nMax) return nMin;
    return nValue;
}

int* OptionField(cOptionData& opt, int nItem)
{
    switch (nItem) {
    case OPTION_COLOR: return &opt.m_nColor;
    case OPTION_GAMEPAD: return &opt.m_bGamePad;
    case OPTION_BGM: return &opt.m_bBgm;
    case OPTION_SE: return &opt.m_nSeVolume;
    case OPTION_RANK_MODE: return &opt.m_nRankingMode;
    case OPTION_REPLAY_SAVE: return &opt.m_nReplayAutoSave;
    case OPTION_REPLAY_ORDER: return &opt.m_nReplayOrder;
    case OPTION_REPLAY_MSG: return &opt.m_nReplayMsgSeconds;
    default: return nullptr;
    }
}

int OptionMax(int nItem)
{
    switch (nItem) {
    case OPTION_COLOR: return OPTION_COLOR_MAX;
    case OPTION_GAMEPAD:
    case OPTION_BGM: return 1;
    case OPTION_SE: return OPTION_SE_VOLUME_MAX;
    case OPTION_RANK_MODE: return OPTION_RANKING_MODE_MAX;
    case OPTION_REPLAY_SAVE: return OPTION_REPLAY_AUTOSAVE_MAX;
    case OPTION_REPLAY_ORDER: return OPTION_REPLAY_ORDER_MAX;
    case OPTION_REPLAY_MSG: return OPTION_REPLAY_MSG_MAX;
    default: return 0;
    }
}

namespace {
// An entry of a System list; a value outside it (an edited record file) shows the first.
std::string ListText(const std::vector<std::string>& v, int n)
{
    if (v.empty()) return std::string();
    return n >= 0 && (size_t)n < v.size() ? v[(size_t)n] : v[0];
}
}  // namespace

std::string OptionValueText(const cOptionData& opt, int nItem, const std::vector<std::string>& vRankingKind,
                            const std::vector<std::string>& vReplaySaveKind,
                            const std::vector<std::string>& vReplayOrderKind)
{
    switch (nItem) {
    case OPTION_COLOR: return std::to_string(opt.m_nColor);
    case OPTION_GAMEPAD: return opt.m_bGamePad ? "ON" : "OFF";
    case OPTION_BGM: return opt.m_bBgm ? "ON" : "OFF";
    case OPTION_SE: return std::to_string(opt.m_nSeVolume);
    case OPTION_RANK_MODE: return ListText(vRankingKind, opt.m_nRankingMode);
    case OPTION_RANK_NAME: return opt.m_strRankingName;
    case OPTION_REPLAY_SAVE: return ListText(vReplaySaveKind, opt.m_nReplayAutoSave);
    case OPTION_REPLAY_ORDER: return ListText(vReplayOrderKind, opt.m_nReplayOrder);
    case OPTION_REPLAY_MSG: return MessageProgressText(std::min(opt.m_nReplayMsgSeconds, MESSAGE_PROGRESS_OFF));
    default: return std::string();
    }
}

int OptionValueColumn(const std::string& strItemText)
{
    // A 5-character text gives (5 + 6) x 16 = 176, which is raised to 224; a 10-character text
    // gives 256.
    return std::max((CountChars(strItemText.c_str()) + 6) * 16, 224);
}

int OptionValueColumn(const std::vector<std::string>& vShownTexts)
{
    // Starting from the empty text sets the floor at 224, even for an empty list.
    int x = OptionValueColumn(std::string());
    for (const std::string& s : vShownTexts) x = std::max(x, OptionValueColumn(s));
    return x;
}
