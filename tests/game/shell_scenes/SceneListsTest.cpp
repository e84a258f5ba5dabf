// The rules of the menu scenes without a window: the title's items and first row, the file
// lists with the cleared-runs filter and the four sort orders, the 20-row scrolling and its
// scroll bar, the option values with their wrap-around and texts, and the folder Explorer is
// started in.
#include "common/util/FileExtras.h"
#include "game/shell/OptionTables.h"
#include "game/shell/SceneLists.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

std::vector<cEdSysText> Menu(std::vector<int> vShown)
{
    std::vector<cEdSysText> v;
    for (int b : vShown) v.push_back(cEdSysText(b, "x"));
    return v;
}

// A file with a chosen last write time (local time).
void MakeFile(const std::string& strPath, WORD wYear, WORD wMonth, WORD wDay, WORD wHour, WORD wMin, WORD wSec)
{
    ASSERT_TRUE(WriteFileBytes(strPath, {1, 2, 3}));
    SYSTEMTIME st = {};
    st.wYear = wYear;
    st.wMonth = wMonth;
    st.wDay = wDay;
    st.wHour = wHour;
    st.wMinute = wMin;
    st.wSecond = wSec;
    FILETIME ftLocal, ft;
    ASSERT_TRUE(SystemTimeToFileTime(&st, &ftLocal));
    ASSERT_TRUE(LocalFileTimeToFileTime(&ftLocal, &ft));
    HANDLE h = CreateFileA(strPath.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

std::vector<std::string> Names(const std::vector<sListFile>& v) { return ListNames(v); }

}  // namespace

TEST(TitleItems, ShownItemsAndTheFirstRow)
{
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6}), ShownItems(Menu({1, 1, 1, 1, 1, 1, 1})));
    EXPECT_EQ((std::vector<int>{1, 3, 6}), ShownItems(Menu({0, 1, 0, 1, 0, 0, 1})));
    // Nothing offered: the first item alone.
    EXPECT_EQ((std::vector<int>{0}), ShownItems(Menu({0, 0, 0, 0, 0, 0, 0})));

    const std::vector<int> vItems = {1, 3, 6};
    struct {
        int nLast, bTop, nRow;
    } cases[] = {
        {3, 0, 1},  // back from free play: on free play
        {6, 0, 2},
        {3, 1, 0},  // asked to go back to the top
        {4, 0, 4},  // an item that is not shown leaves its number (the first move wraps it)
    };
    for (const auto& c : cases) EXPECT_EQ(c.nRow, TitleStartRow(vItems, c.nLast, c.bTop)) << c.nLast << c.bTop;
}

TEST(ReplayList, OnlyNamesEndingInTheClearMarkAreClearedRuns)
{
    struct {
        const char* psz;
        bool b;
    } cases[] = {
        {"2026_1214_101010_Stage01_CLEAR_.rplk_980", true},
        {"2026_1214_101010_Stage01_CLEAR_ (2).rplk_980", false},
        {"2026_1214_101010_Stage01.rplk_980", false},
        {"2026_1214_101010__CLEAR_Stage01.rplk_980", false},  // the mark elsewhere
        {"_CLEAR_.rplk_975", true},
        {"x_CLEAR_", true},  // no extension
    };
    for (const auto& c : cases) EXPECT_EQ(c.b, IsClearedReplayName(c.psz)) << c.psz;
}

TEST(ReplayList, FourSortOrders)
{
    const std::vector<sListFile> vBase = {
        {"p\\b", "b", 20261214, 120000},
        {"p\\a", "a", 20261214, 90000},
        {"p\\C", "C", 20251231, 235959},
        {"p\\d", "d", 20261215, 0},
    };
    struct {
        int nOrder;
        std::vector<std::string> vNames;
    } cases[] = {
        {0, {"C", "a", "b", "d"}},  // the date, then the time
        {1, {"d", "b", "a", "C"}},
        {2, {"a", "b", "C", "d"}},  // lstrcmpA: case is a secondary difference
        {3, {"d", "C", "b", "a"}},
    };
    for (const auto& c : cases) {
        std::vector<sListFile> v = vBase;
        SortReplayList(v, c.nOrder);
        EXPECT_EQ(c.vNames, Names(v)) << c.nOrder;
    }
}

TEST(ReplayList, BuiltFromTheFolderWithTimesAndTheFilter)
{
    cTempDir dir;
    MakeFile(dir / "2026_0101_000000_b_CLEAR_.rplk_980", 2026, 1, 3, 10, 0, 0);
    MakeFile(dir / "2026_0101_000000_a.rplk_980", 2026, 1, 2, 23, 59, 58);
    MakeFile(dir / "2025_0101_000000_c_CLEAR_.rplk_975", 2026, 1, 2, 23, 59, 59);  // an older version
    MakeFile(dir / "notes.txt", 2026, 1, 1, 0, 0, 0);
    CreateDirectoryA((dir / "folder.rplk_980").c_str(), nullptr);

    std::vector<sListFile> v = BuildReplayFileList(dir.Path().c_str(), 0, 0);
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ("2026_0101_000000_a.rplk_980", v[0].strName);
    EXPECT_EQ(20260102, v[0].nDate);
    EXPECT_EQ(235958, v[0].nTime);
    EXPECT_EQ(dir / "2026_0101_000000_a.rplk_980", v[0].strPath);
    EXPECT_EQ("2025_0101_000000_c_CLEAR_.rplk_975", v[1].strName);
    EXPECT_EQ("2026_0101_000000_b_CLEAR_.rplk_980", v[2].strName);

    v = BuildReplayFileList(dir.Path().c_str(), 1, 3);
    EXPECT_EQ((std::vector<std::string>{"2026_0101_000000_b_CLEAR_.rplk_980", "2025_0101_000000_c_CLEAR_.rplk_975"}),
              Names(v));

    // Every file gone, or no folder at all: an empty list.
    for (const sListFile& f : BuildReplayFileList(dir.Path().c_str(), 0, 0)) DeleteFileA(f.strPath.c_str());
    EXPECT_TRUE(BuildReplayFileList(dir.Path().c_str(), 0, 0).empty());
    EXPECT_TRUE(BuildReplayFileList((dir / "none\\").c_str(), 0, 0).empty());
}

TEST(FileLists, ScrollingTwentyRowsAndTheScrollBar)
{
    // The first visible row that shows a remembered row.
    EXPECT_EQ(0, ListTopFor(5, 10));
    EXPECT_EQ(25, ListTopFor(30, 45));
    EXPECT_EQ(25, ListTopFor(44, 45));
    EXPECT_EQ(3, ListTopFor(3, 45));
    EXPECT_EQ(0, ListTopFor(0, 0));
    EXPECT_EQ(20, VisibleRows(45, 0));
    EXPECT_EQ(7, VisibleRows(7, 0));
    EXPECT_EQ(0, VisibleRows(0, 0));
    // 45 files: 20 rows, a thumb of 20 x 320 / 45 = 142 pixels.
    sScrollThumb t = ScrollThumb(45, 0, 20);
    EXPECT_EQ(160, t.y);
    EXPECT_EQ(142, t.h);
    t = ScrollThumb(45, 25, 20);
    EXPECT_EQ(160 + 25 * 320 / 45, t.y);
    // An empty list: the thumb covers the bar.
    t = ScrollThumb(0, 0, 0);
    EXPECT_EQ(160, t.y);
    EXPECT_EQ(0, t.h);
}

// A name's room on its row: short of the scroll bar, and of the frame rate's display on the
// rows beside it; the head of a name that fits, in whole characters.
TEST(FileLists, NamesFitBesideTheScrollBarAndTheFrameRate)
{
    struct {
        int y, h, nShownX, nShownY, nRoom;
    } rooms[] = {
        {467, 10, 494, 462, 494 - 4 - 32},  // the replay list's last row beside the box
        {451, 10, 494, 462, 620 - 4 - 32},  // the row above ends before the box begins
        {464, 16, 494, 462, 494 - 4 - 32},  // the free list's last row
        {448, 16, 494, 462, 494 - 4 - 32},  // and the row above, whose line reaches y 464
        {467, 10, 549, 469, 549 - 4 - 32},  // the frame rate as text alone
        {467, 10, 640, 480, 620 - 4 - 32},  // nothing shown
    };
    for (const auto& r : rooms)
        EXPECT_EQ(r.nRoom, ListNameRoom(32, r.y, r.h, 620, r.nShownX, r.nShownY)) << r.y << " " << r.nShownX;

    // Five pixels a single-byte character, ten a double-byte one.
    auto width = [](const std::string& s) {
        int w = 0;
        for (size_t i = 0; i < s.size(); i++) w += (unsigned char)s[i] >= 0x81 ? (i++, 10) : 5;
        return w;
    };
    struct {
        const char* pszName;
        int nMaxW;
        const char* pszShown;
    } names[] = {
        {"Sample.rplk", 55, "Sample.rplk"}, {"Sample.rplk", 54, "Sample.rpl"}, {"Sample.rplk", 4, ""},
        {"あいう.rplk", 25, "あい"},        {"あいう.rplk", 29, "あい"},        {"あいう.rplk", 30, "あいう"},
        {"", 0, ""},
    };
    for (const auto& n : names) EXPECT_EQ(n.pszShown, FitListName(n.pszName, n.nMaxW, width)) << n.nMaxW;
}

TEST(Options, ValuesWrapAtBothEnds)
{
    struct {
        int nValue, nStep, nMax, nOut;
    } cases[] = {
        {0, -1, OPTION_COLOR_MAX, 23}, {23, 1, OPTION_COLOR_MAX, 0}, {5, 1, OPTION_COLOR_MAX, 6},
        {0, -1, 1, 1},                 {1, 1, 1, 0},                 {10, 1, OPTION_SE_VOLUME_MAX, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.nOut, WrapValue(c.nValue, c.nStep, 0, c.nMax)) << c.nValue << c.nStep;

    // Every value item edits its own field within its range.
    cOptionData opt;
    const int anMax[] = {23, 1, 1, 10, 3, 0, 2, 2, 21};
    for (int nItem = 0; nItem < OPTION_ITEMS; nItem++) {
        if (nItem == OPTION_RANK_NAME || nItem == OPTION_BACK) {
            EXPECT_EQ(nullptr, OptionField(opt, nItem));
            continue;
        }
        ASSERT_NE(nullptr, OptionField(opt, nItem)) << nItem;
        EXPECT_EQ(anMax[nItem], OptionMax(nItem)) << nItem;
    }
    EXPECT_EQ(&opt.m_nColor, OptionField(opt, OPTION_COLOR));
    EXPECT_EQ(&opt.m_nReplayMsgSeconds, OptionField(opt, OPTION_REPLAY_MSG));
}

TEST(Options, ValueTextsAndTheValueColumn)
{
    const std::vector<std::string> vRank = {"r0", "r1", "r2", "r3"}, vSave = {"s0", "s1", "s2"},
                                   vOrder = {"o0", "o1", "o2"};
    cOptionData opt;
    opt.m_nColor = 17;
    opt.m_bGamePad = 0;
    opt.m_bBgm = 1;
    opt.m_nSeVolume = 10;
    opt.m_nRankingMode = 2;
    opt.m_strRankingName = "abc";
    opt.m_nReplayAutoSave = 1;
    opt.m_nReplayOrder = 7;  // an edited file: the first entry shows
    opt.m_nReplayMsgSeconds = 30;
    const char* apsz[] = {"17", "OFF", "ON", "10", "r2", "abc", "s1", "o0", "OFF", ""};
    for (int nItem = 0; nItem < OPTION_ITEMS; nItem++)
        EXPECT_EQ(apsz[nItem], OptionValueText(opt, nItem, vRank, vSave, vOrder)) << nItem;
    opt.m_nReplayMsgSeconds = 3;
    EXPECT_EQ("1.5", OptionValueText(opt, OPTION_REPLAY_MSG, vRank, vSave, vOrder));

    EXPECT_EQ(224, OptionValueColumn("SE"));
    EXPECT_EQ((16 + 6) * 16, OptionValueColumn("リプレイのメッセージ自動進行秒数"));
    EXPECT_EQ(224, OptionValueColumn("ランキング登録名"));  // 8 characters: (8 + 6) x 16 = 224
}

TEST(Explorer, StartsInTheFilesFolderWithTheFileSelected)
{
    cTempDir dir;
    char szParams[MAX_PATH + 16], szDir[MAX_PATH];
    ExplorerArgs((dir / "a_CLEAR_.rplk_980").c_str(), szParams, sizeof(szParams), szDir, sizeof(szDir));
    char szFull[MAX_PATH];
    GetFullPathNameA(dir.Path().c_str(), MAX_PATH, szFull, nullptr);
    // The full path: Explorer opens at the desktop when /select names the file alone.
    EXPECT_EQ(std::string("/select,") + szFull + "a_CLEAR_.rplk_980", szParams);
    std::string strFolder = szFull;
    strFolder.pop_back();  // the working folder has no trailing separator
    EXPECT_EQ(strFolder, szDir);
}
