// The world map file: a new world byte for byte, round trips, the chip list of old files,
// the page layouts by version, the checks of start, cells and events, and stored sizes that
// do not fit their cells; the world map editor's state.
#include "common/log/Log.h"
#include "common/log/SystemInfo.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets its own cTempDir, and Path names WorldMap.dat inside it.
class WorldFile : public testing::Test {
protected:
    std::string Path() const { return m_Dir / "WorldMap.dat"; }
    cTempDir m_Dir;
};

// A page record as stored at nVersion: ints 1..n (the page's field numbers), then the strings.
std::vector<unsigned char> PageBytes(int nVersion, const std::string& strWorld)
{
    // Field count by version: 14 from 758, 11 from 209, and 10 below that. Writing i for field i
    // lets a read show which stored field lands in which member.
    const int nInts = nVersion >= 758 ? 14 : nVersion >= 209 ? 11 : 10;
    cBytes b;
    b.I32(nInts);
    for (int i = 1; i <= nInts; i++) b.I32(i);
    // After the ints come a count of 2 and two strings: the world name, here strWorld, and a start
    // stage path.
    return b.I32(2).Str(strWorld).Str("data\\stgk\\w-1.stgk").Get();
}

// A world file of any version: the base part, the chips, the cells, the placed events and
// the templates, each event with one page.
struct sWorldFile {
    // 980 is the version a new world is written with, so by default the bytes match a current
    // file.
    int nVersion = 980;
    // Pitch 32 is 1 << 5 and holds width 20, and start (9, 7) lies on the 20 x 15 map.
    int nWidth = 20, nHeight = 15, nPitch = 32, nShift = 5;
    int nStartX = 9, nStartY = 7;
    int nChips = 2;
    long long nCells = -1;  // -1: pitch x height
    std::vector<std::pair<int, int>> vEvents;
    std::vector<unsigned char> Bytes() const
    {
        cBytes b;
        // The header as a new world writes it: version, 8, width, height, pitch, shift, start x
        // and y, 16 and 0, followed by the name and an empty string.
        b.I32(nVersion).I32(8).I32(nWidth).I32(nHeight).I32(nPitch).I32(nShift).I32(nStartX).I32(nStartY).I32(16).I32(0);
        b.I32(2).Str("ワールド").Str("");
        b.I32(nChips);
        // Chip i stores graphic 40 + i, so a read that keeps the stored chips shows chip 2 with
        // graphic 42.
        for (int i = 0; i < nChips; i++) b.I32(3).I32(i).I32(0).I32(40 + i).I32(2).Str("chip").Str("");
        // A set nCells overrides pitch x height, so a count that does not fit the map can be
        // stored. With the defaults the count is 32 x 15 = 480.
        const long long n = nCells < 0 ? (long long)nPitch * nHeight : nCells;
        b.I32(n);
        for (long long i = 0; i < n; i++) b.I32(i % 2);
        b.I32((long long)vEvents.size());
        for (const auto& e : vEvents)
            b.I32(2).I32(e.first).I32(e.second).I32(1).Str("event").I32(1).Raw(PageBytes(nVersion, "w"));
        // One template at (0, 0) whose page names t, so reads can tell template pages from placed
        // ones.
        b.I32(1).I32(2).I32(0).I32(0).I32(1).Str("template").I32(1).Raw(PageBytes(nVersion, "t"));
        return b.Get();
    }
};

} // namespace

TEST_F(WorldFile, ANewWorldIsWrittenByteForByte)
{
    cEdWorld w;
    EXPECT_EQ(20, w.m_nWidth);
    EXPECT_EQ(15, w.m_nHeight);
    EXPECT_EQ(32, w.m_nPitch);
    EXPECT_EQ(5, w.m_nPitchShift);
    // A default world is 20 x 15 with pitch 32, so its cell list holds 32 x 15 = 480 cells, not 20
    // x 15 = 300.
    EXPECT_EQ(480u, w.m_vCells.size());
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
    cBytes b;
    b.I32(980).I32(8).I32(20).I32(15).I32(32).I32(5).I32(9).I32(7).I32(16).I32(0).I32(2).Str("ワールド").Str("");
    // No chips, then the cell count 480 followed by 480 zero cells.
    b.I32(0).I32(480);
    for (int i = 0; i < 480; i++) b.I32(0);
    // No placed events.
    b.I32(0);
    // The event palette: one event "デフォルト" with one default page (variable 1).
    b.I32(1).I32(2).I32(0).I32(0).I32(1).Str("デフォルト");
    b.I32(1).I32(14);
    // Fourteen page fields, all 0 except field 13, which is 1.
    for (int i = 1; i <= 14; i++) b.I32(i == 13 ? 1 : 0);
    b.I32(2).Str("").Str("");
    EXPECT_EQ(b.Get(), ReadFileBytes(Path()));
}

TEST_F(WorldFile, AFilledWorldRoundTrips)
{
    cEdWorld w;
    w.m_vChips.resize(4);
    w.m_vChips[3].m_strName = "海";
    w.m_vChips[3].m_nGraphic = 12;
    // Width 33 no longer fits pitch 32, so the read must come back with pitch 64 and shift 6.
    w.SetSize(33, 20);
    // The last cell of the 33 x 20 map, whose place in m_vCells depends on the new pitch.
    w.m_vCells[(size_t)w.CellIndex(32, 19)] = 3;
    w.m_nStartX = 30;
    w.m_strBackBmp = "bmp\\world.bmp";
    w.m_bUseBackBmp = 1;
    cEdWorldEvent e;
    e.m_nX = 31;
    e.m_nY = 2;
    e.m_strName = "城";
    e.m_vPages.resize(2);
    e.m_vPages[1].m_nWorldNo = 5;
    e.m_vPages[1].m_strStartStage = "data\\stgk\\castle-1.stgk";
    e.m_vPages[1].m_bVariation = 1;
    w.m_vEvents.push_back(e);
    // The same event also goes in as a template after the default one, so two templates come back.
    w.m_vTemplates.push_back(e);
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
    const std::vector<unsigned char> v = ReadFileBytes(Path());

    cEdWorld r;
    ASSERT_EQ(1, r.LoadFromFile(Path().c_str()));
    EXPECT_EQ(1, CompareRecords(w, r));
    EXPECT_EQ(64, r.m_nPitch);
    EXPECT_EQ(6, r.m_nPitchShift);
    EXPECT_EQ(w.m_vCells, r.m_vCells);
    ASSERT_EQ(4u, r.m_vChips.size());
    EXPECT_EQ("海", r.m_vChips[3].m_strName);
    ASSERT_EQ(1u, r.m_vEvents.size());
    ASSERT_EQ(2u, r.m_vEvents[0].m_vPages.size());
    EXPECT_EQ(1, CompareRecords(e.m_vPages[1], r.m_vEvents[0].m_vPages[1]));
    EXPECT_EQ(2u, r.m_vTemplates.size());
    // Saving the world that was read back gives the first file's bytes again.
    ASSERT_EQ(1, r.SaveToFile(Path().c_str()));
    EXPECT_EQ(v, ReadFileBytes(Path()));
}

TEST_F(WorldFile, FilesBefore812GetTheTenDefaultChips)
{
    // At version 811 the stored chip list is dropped whatever its length: 0, 3 or 12 chips all
    // read as the same ten defaults.
    for (int nChips : {0, 3, 12}) {
        sWorldFile f;
        f.nVersion = 811;
        f.nChips = nChips;
        ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
        cEdWorld w;
        ASSERT_EQ(1, w.LoadFromFile(Path().c_str()));
        ASSERT_EQ(10u, w.m_vChips.size()) << nChips;
        for (int k = 0; k < 10; k++) {
            EXPECT_EQ(k, w.m_vChips[(size_t)k].m_nGraphic);
            // The first five are impassable and named 移動不可; the other five are passable and named
            // 移動可.
            EXPECT_EQ(k < 5 ? 1 : 0, w.m_vChips[(size_t)k].m_bNoPass);
            EXPECT_EQ(k < 5 ? "移動不可" : "移動可", w.m_vChips[(size_t)k].m_strName);
            EXPECT_EQ("", w.m_vChips[(size_t)k].m_strText2);
        }
    }
    sWorldFile f;
    // From 812 on, the stored chips are kept: three of them, with chip 2 holding the graphic 42
    // that sWorldFile stored.
    f.nVersion = 812;
    f.nChips = 3;
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    cEdWorld w;
    ASSERT_EQ(1, w.LoadFromFile(Path().c_str()));
    ASSERT_EQ(3u, w.m_vChips.size());
    EXPECT_EQ(42, w.m_vChips[2].m_nGraphic);
}

TEST_F(WorldFile, PagesHoldTheFieldsOfTheirVersion)
{
    const struct {
        int nVersion;
        int nScore, bVariation, nVarVar, nVarValue;
    } cases[] = {{208, 0, 0, 1, 0}, {209, 11, 0, 1, 0}, {757, 11, 0, 1, 0}, {758, 11, 12, 13, 14}};
    for (const auto& c : cases) {
        sWorldFile f;
        f.nVersion = c.nVersion;
        f.vEvents = {{3, 4}};
        ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
        cEdWorld w;
        ASSERT_EQ(1, w.LoadFromFile(Path().c_str())) << c.nVersion;
        ASSERT_EQ(1u, w.m_vEvents.size());
        const cEdWorldPage& p = w.m_vEvents[0].m_vPages.at(0);
        // Field 10 is stored by every layout, so it reads 10 at every version.
        EXPECT_EQ(10, p.m_nCondCmp) << c.nVersion;
        EXPECT_EQ(c.nScore, p.m_nNeedScore) << c.nVersion;
        EXPECT_EQ(c.bVariation, p.m_bVariation) << c.nVersion;
        EXPECT_EQ(c.nVarVar, p.m_nVarVar) << c.nVersion;
        EXPECT_EQ(c.nVarValue, p.m_nVarValue) << c.nVersion;
        EXPECT_EQ("w", p.m_strWorldName);
        EXPECT_EQ("t", w.m_vTemplates.at(0).m_vPages.at(0).m_strWorldName);
    }
    // Written now, a page holds 14 fields.
    const std::vector<unsigned char> vPage = Enc(cEdWorldPage());
    // The first four bytes of an encoded page are its field count, 14.
    EXPECT_EQ(cBytes().I32(14).Get(), std::vector<unsigned char>(vPage.begin(), vPage.begin() + 4));
}

TEST_F(WorldFile, CellsStartAndEventsAreKeptOnTheMap)
{
    cEdWorld w;
    // Ten chips make 0 to 9 the valid cell values.
    w.m_vChips.resize(10);
    w.m_vCells[(size_t)w.CellIndex(4, 4)] = 12;
    w.m_vCells[(size_t)w.CellIndex(5, 4)] = -1;
    w.m_vCells[(size_t)w.CellIndex(6, 4)] = 9;
    // A start column past width 20 is pulled back to 19. Row 3 is on the map and is kept.
    w.m_nStartX = 25;
    w.m_nStartY = 3;
    // On the 20 x 15 map, (20, 1) lies right of the last column and (3, 15) below the last row, so
    // both are removed. (19, 14) is the last cell and stays, and (-2, -5) moves to (0, 0).
    for (auto p : {std::make_pair(20, 1), std::make_pair(19, 14), std::make_pair(3, 15), std::make_pair(-2, -5)}) {
        cEdWorldEvent e;
        e.m_nX = p.first;
        e.m_nY = p.second;
        w.m_vEvents.push_back(e);
    }
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
    // Chips 12 and -1 are outside 0 to 9 and become 0, while chip 9, the last valid one, stays.
    EXPECT_EQ(0, w.m_vCells[(size_t)w.CellIndex(4, 4)]) << "chip 12 of 10";
    EXPECT_EQ(0, w.m_vCells[(size_t)w.CellIndex(5, 4)]);
    EXPECT_EQ(9, w.m_vCells[(size_t)w.CellIndex(6, 4)]);
    EXPECT_EQ(19, w.m_nStartX);
    EXPECT_EQ(3, w.m_nStartY);
    // The event after a removed one is examined too; a negative position is taken as 0.
    ASSERT_EQ(2u, w.m_vEvents.size());
    EXPECT_EQ(19, w.m_vEvents[0].m_nX);
    EXPECT_EQ(0, w.m_vEvents[1].m_nX);
    EXPECT_EQ(0, w.m_vEvents[1].m_nY);

    // An event on a column that a shrunken map no longer has disappears at the next write.
    w.m_vEvents[0].m_nX = 25;
    // After SetSize to 20 x 15, column 25 lies outside the map, so the save removes that event.
    w.SetSize(20, 15);
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
    EXPECT_EQ(1u, w.m_vEvents.size());

    // A start left of the map read from a file is taken as 0.
    sWorldFile f;
    // Negative start values read from a file become 0.
    f.nStartX = -4;
    f.nStartY = -1;
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    cEdWorld r;
    ASSERT_EQ(1, r.LoadFromFile(Path().c_str()));
    EXPECT_EQ(0, r.m_nStartX);
    EXPECT_EQ(0, r.m_nStartY);
}

// Events off the map are dropped in one pass that keeps the order of the rest: a file of
// 100,000 events, most of them outside the map, loads with the few inside.
TEST_F(WorldFile, ManyEventsOffTheMapAreDroppedInOrder)
{
    sWorldFile f;
    // Only i = 0, 25000, 50000 and 75000 land inside the map, at columns 0 to 3 of row 1. Every
    // other event sits at a column from 20 to 26, beyond width 20.
    for (int i = 0; i < 100000; i++) f.vEvents.push_back(i % 25000 == 0 ? std::make_pair(i / 25000, 1) : std::make_pair(20 + i % 7, i % 30));
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    cEdWorld w;
    ASSERT_EQ(1, w.LoadFromFile(Path().c_str()));
    // The four kept events stay in file order, the k-th at column k.
    ASSERT_EQ(4u, w.m_vEvents.size());
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(k, w.m_vEvents[(size_t)k].m_nX);
        EXPECT_EQ(1, w.m_vEvents[(size_t)k].m_nY);
    }
}

TEST_F(WorldFile, StoredCellsMustFitTheStoredSize)
{
    // Refused, with the world as it was.
    const struct {
        sWorldFile f;
        const char* pszWhat;
    } refused[] = {
        {[] { sWorldFile f; f.nCells = 479; return f; }(), "one cell short"},
        {[] { sWorldFile f; f.nCells = 20 * 15; return f; }(), "cells of width, not pitch"},
        {[] { sWorldFile f; f.nPitch = 16; f.nShift = 4; f.nCells = 16 * 15; return f; }(), "a pitch below the width"},
        {[] { sWorldFile f; f.nWidth = 0; f.nCells = 0; return f; }(), "no columns"},
        {[] { sWorldFile f; f.nWidth = 1 << 20; f.nPitch = 1 << 20; f.nShift = 20; f.nCells = 0; return f; }(),
         "far beyond any map"},
    };
    // Each refused file stores a size and cell count that cannot fit together: 479 of 480 cells,
    // 300 cells counted by width, pitch 16 under width 20, width 0, or a width of 1 << 20.
    for (const auto& c : refused) {
        ASSERT_TRUE(WriteFileBytes(Path(), c.f.Bytes()));
        cEdWorld w;
        // The world is marked before the load, so a refused load can be seen to leave it
        // untouched.
        w.m_vCells[3] = 1;
        w.m_vChips.resize(2);
        // LoadFromFile returns 0, and the world keeps its width 20, its 480 cells and the mark at
        // cell 3.
        EXPECT_EQ(0, w.LoadFromFile(Path().c_str())) << c.pszWhat;
        EXPECT_EQ(20, w.m_nWidth) << c.pszWhat;
        EXPECT_EQ(480u, w.m_vCells.size()) << c.pszWhat;
        EXPECT_EQ(1, w.m_vCells[3]) << c.pszWhat;
    }
    // A file that stores no cells gets exactly pitch x height of them.
    sWorldFile f;
    f.nWidth = 40;
    f.nHeight = 10;
    f.nPitch = 64;
    f.nShift = 6;
    // A count of 0 stores no cells, and the world gets 64 x 10 = 640 of them, all 0.
    f.nCells = 0;
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    cEdWorld w;
    ASSERT_EQ(1, w.LoadFromFile(Path().c_str()));
    EXPECT_EQ(std::vector<int>(640, 0), w.m_vCells);
    // With the size the map already has, its cells stay as they are.
    f.nWidth = 20;
    f.nHeight = 15;
    f.nPitch = 32;
    f.nShift = 5;
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    cEdWorld k;
    k.m_vChips.resize(2);
    k.m_vCells[3] = 1;
    ASSERT_EQ(1, k.LoadFromFile(Path().c_str()));
    EXPECT_EQ(1, k.m_vCells[3]);
}

TEST(WorldEditState, ResetChoosesTheFirstTemplateOnlyWhenTheMapHasEvents)
{
    // g_World is reset first and again at the end, since the edit state and later tests share it.
    g_World.SetDefault();
    std::unique_ptr<cWorldEditState> pState(new cWorldEditState());
    cWorldEditState& s = *pState;
    // A new state saves layer 1 with no choice, no palette row and a 0 x 0 brush, and layer 0 with
    // a 1-wide brush. No anchor is set.
    EXPECT_EQ(-1, s.m_aLayerState[1].nSelIndex);
    EXPECT_EQ(-1, s.m_aLayerState[1].nPaletteRow);
    EXPECT_EQ(0, s.m_aLayerState[1].nBrushW);
    EXPECT_EQ(0, s.m_aLayerState[1].nBrushH);
    EXPECT_EQ(1, s.m_aLayerState[0].nBrushW) << "the chip layer's saved brush from the constructor";
    EXPECT_EQ(-1, s.m_nAnchorX);
    EXPECT_EQ(-1, s.m_nAnchorY);
    EXPECT_EQ(1, s.m_nBrushW);
    EXPECT_EQ(1, s.m_nBrushH);

    cEdWorldEvent placed;
    // One placed event and a named first template, so Reset finds both.
    g_World.m_vEvents.push_back(placed);
    g_World.m_vTemplates[0].m_strName = "first template";
    s.m_nLayer = 1;
    s.m_bHasClipboard = 1;
    s.m_lstUndoCells.push_back(g_World.m_vCells);
    s.m_lstRedoEvents.push_back(g_World.m_vEvents);
    // Reset returns to layer 0, drops the clipboard and every undo and redo step, and for layer 1
    // picks template 0 with a 1 x 1 brush.
    s.Reset();
    EXPECT_EQ(0, s.m_nLayer);
    EXPECT_EQ(0, s.m_bHasClipboard);
    EXPECT_EQ(0, s.m_aLayerState[1].nSelIndex);
    EXPECT_EQ(1, s.m_aLayerState[1].nBrushW);
    EXPECT_EQ("first template", s.m_evTemplate.m_strName);
    EXPECT_TRUE(s.m_lstUndoCells.empty());
    EXPECT_TRUE(s.m_lstRedoEvents.empty());

    // Events but no template: nothing to copy, no template chosen.
    g_World.m_vTemplates.clear();
    s.Reset();
    EXPECT_EQ(-1, s.m_aLayerState[1].nSelIndex);
    EXPECT_EQ(0, g_bFatal);
    g_World.SetDefault();
}

// A small world written by hand: 20 x 3 cells, two chips, one placed event of two pages. Empty
// strings are written as their length 1 with no byte after it.
TEST_F(WorldFile, ASmallWorldMatchesItsGoldenBytes)
{
    cEdWorld w;
    w.m_vChips.resize(2);
    w.m_vChips[1].m_nNo = 1;
    w.m_vChips[1].m_bNoPass = 1;
    w.m_vChips[1].m_nGraphic = 7;
    w.m_vChips[1].m_strName = "山";
    w.SetSize(20, 3);
    w.m_nStartX = 2;
    w.m_nStartY = 1;
    w.m_vCells[(size_t)w.CellIndex(19, 2)] = 1;
    cEdWorldEvent e;
    e.m_vPages.resize(2);
    e.m_vPages[0].m_nWorldNo = 4;
    e.m_vPages[1].m_nType = 2;
    w.PlaceEvent(e, 5, 1);
    w.m_vTemplates.clear();
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));

    const std::vector<unsigned char> vEmpty = {1, 0, 0, 0};
    cBytes b;
    b.I32(980).I32(8).I32(20).I32(3).I32(32).I32(5).I32(2).I32(1).I32(16).I32(0);
    b.I32(2).Str("ワールド").Raw(vEmpty);
    b.I32(2);
    b.I32(3).I32(0).I32(0).I32(0).I32(2).Raw(vEmpty).Raw(vEmpty);
    b.I32(3).I32(1).I32(1).I32(7).I32(2).Str("山").Raw(vEmpty);
    b.I32(32 * 3);
    for (int i = 0; i < 32 * 3; i++) b.I32(i == 2 * 32 + 19 ? 1 : 0);
    b.I32(1).I32(2).I32(5).I32(1).I32(1).Raw(vEmpty);
    b.I32(2);
    for (int nPage = 0; nPage < 2; nPage++) {
        b.I32(14);
        for (int i = 1; i <= 14; i++) b.I32(i == 1 ? (nPage ? 2 : 0) : i == 3 ? (nPage ? 0 : 4) : i == 13 ? 1 : 0);
        b.I32(2).Raw(vEmpty).Raw(vEmpty);
    }
    b.I32(0);
    EXPECT_EQ(b.Get(), ReadFileBytes(Path()));
}

TEST(WorldEvents, FreeWorldNumbers)
{
    // Placed world pages' numbers (one event each; type 1 is a road), the event to ignore
    // (-1 none), the number expected.
    const struct {
        std::vector<std::pair<int, int>> vPages;  // type, number
        int nIgnore;
        int nFree;
    } cases[] = {
        {{{0, 1}, {0, 2}, {0, 4}}, -1, 3},
        {{{0, 1}, {0, 2}, {0, 3}}, 2, 3},
        {{{1, 1}, {0, 2}}, -1, 1},
        {{}, -1, 1},
        {{{0, 0}, {0, 1000}, {0, -3}}, -1, 1},
    };
    // Each case places one event per entry, at column i of row 0. The free number is the lowest
    // unused one from 1: 3 when 1, 2 and 4 are taken; 3 again when event 2, which holds 3, is
    // ignored; 1 when only a road holds 1; and 1 when the numbers are 0, 1000 and -3.
    for (const auto& c : cases) {
        cEdWorld w;
        for (size_t i = 0; i < c.vPages.size(); i++) {
            cEdWorldEvent e;
            e.m_vPages[0].m_nType = c.vPages[i].first;
            e.m_vPages[0].m_nWorldNo = c.vPages[i].second;
            w.PlaceEvent(e, (int)i, 0);
        }
        const cEdWorldEvent* pIgnore = c.nIgnore < 0 ? nullptr : &w.m_vEvents[(size_t)c.nIgnore];
        EXPECT_EQ(c.nFree, w.FindFreeWorldNo(pIgnore)) << c.vPages.size();
    }
    // Every number taken on a page of one event or another: none is free.
    cEdWorld full;
    cEdWorldEvent e;
    // One event with WORLD_NO_MAX pages numbered 1 to WORLD_NO_MAX leaves no number free, so
    // FindFreeWorldNo returns 0. Ignoring that event frees 1 again.
    e.m_vPages.resize(WORLD_NO_MAX);
    for (int i = 0; i < WORLD_NO_MAX; i++) e.m_vPages[(size_t)i].m_nWorldNo = i + 1;
    full.PlaceEvent(e, 0, 0);
    EXPECT_EQ(0, full.FindFreeWorldNo(nullptr));
    EXPECT_EQ(1, full.FindFreeWorldNo(&full.m_vEvents[0]));

    // Every world page of an event gets the same free number; roads keep theirs.
    cEdWorld w;
    cEdWorldEvent one;
    one.m_vPages[0].m_nWorldNo = 1;
    w.PlaceEvent(one, 0, 0);
    cEdWorldEvent three;
    three.m_vPages.resize(3);
    three.m_vPages[1].m_nType = 1;
    three.m_vPages[1].m_nWorldNo = 7;
    // The placed event holds 1, so the free number is 2. Both world pages of three take it, and
    // the road page keeps 7. three itself is never placed.
    w.AssignWorldNo(three, nullptr);
    EXPECT_EQ(2, three.m_vPages[0].m_nWorldNo);
    EXPECT_EQ(7, three.m_vPages[1].m_nWorldNo);
    EXPECT_EQ(2, three.m_vPages[2].m_nWorldNo);
}

TEST(WorldEvents, PlacingReplacesWhatStoodOnTheCell)
{
    cEdWorld w;
    // Three events, with the first and third on the same cell (4, 2).
    w.m_vEvents.resize(3);
    const int aPlaces[][2] = {{4, 2}, {1, 1}, {4, 2}};
    for (int i = 0; i < 3; i++) {
        w.m_vEvents[(size_t)i].m_nX = aPlaces[i][0];
        w.m_vEvents[(size_t)i].m_nY = aPlaces[i][1];
        w.m_vEvents[(size_t)i].m_strName = "old" + std::to_string(i);
    }
    EXPECT_TRUE(w.HasEventAt(4, 2));
    // FindEventAt returns the first event on the cell.
    EXPECT_EQ(&w.m_vEvents[0], w.FindEventAt(4, 2));
    cEdWorldEvent e;
    e.m_strName = "new";
    // PlaceEvent writes the cell into e and removes both events at (4, 2) before adding the new
    // one, which leaves two.
    w.PlaceEvent(e, 4, 2);
    EXPECT_EQ(4, e.m_nX);
    EXPECT_EQ(2, e.m_nY);
    ASSERT_EQ(2u, w.m_vEvents.size());
    int nThere = 0;
    for (const auto& ev : w.m_vEvents) nThere += ev.m_nX == 4 && ev.m_nY == 2;
    EXPECT_EQ(1, nThere);
    EXPECT_EQ("new", w.FindEventAt(4, 2)->m_strName);

    EXPECT_FALSE(w.RemoveEventsAt(9, 9));
    // RemoveEvent matches by address, so a copy outside m_vEvents is not found.
    EXPECT_FALSE(w.RemoveEvent(&e)) << "not one of the placed events";
    EXPECT_TRUE(w.RemoveEvent(w.FindEventAt(1, 1)));
    EXPECT_FALSE(w.HasEventAt(1, 1));
    // RemoveEventsAt reports whether it removed anything; here it takes the last event.
    EXPECT_TRUE(w.RemoveEventsAt(4, 2));
    EXPECT_TRUE(w.m_vEvents.empty());

    w.m_vChips.resize(3);
    w.m_vCells[5] = 2;
    // ClearCells sets all 480 cells back to 0.
    w.ClearCells();
    EXPECT_EQ(std::vector<int>(480, 0), w.m_vCells);
}

namespace {
// The free memory the system probe reports while the test runs.
unsigned long long s_nFreeMemory = 0;
// Fills the structure through the default probe, then replaces the free physical memory with
// s_nFreeMemory, so each test decides how much memory is reported free.
void ProbeMemory(MEMORYSTATUS* p)
{
    GetDefaultSystemProbe().pfnGetMemory(p);
    p->dwAvailPhys = (SIZE_T)s_nFreeMemory;
}

// Each test starts from a default world with ten chips, a new edit state and 1 GiB reported free
// through ProbeMemory. TearDown restores the default probe and world.
class WorldUndo : public testing::Test {
protected:
    void SetUp() override
    {
        g_World.SetDefault();
        g_World.m_vChips.resize(10);
        m_pState.reset(new cWorldEditState());
        // 1 << 30 bytes, far above one snapshot of a 480-cell map.
        s_nFreeMemory = 1ull << 30;
        sSystemProbe probe = GetDefaultSystemProbe();
        probe.pfnGetMemory = ProbeMemory;
        SetSystemProbe(probe);
    }
    void TearDown() override
    {
        SetSystemProbe(GetDefaultSystemProbe());
        g_World.SetDefault();
    }
    // One edit as the window makes it: the step recorded, redo emptied, then the change.
    void Edit(int nCell, int nChip)
    {
        cWorldEditState& s = *m_pState;
        // The snapshot of cells and events is taken before the change, so an undo returns to the
        // state before it.
        s.PushUndo(s.m_lstUndoCells, s.m_lstUndoEvents, g_World.m_vCells, g_World.m_vEvents);
        s.m_lstRedoCells.clear();
        s.m_lstRedoEvents.clear();
        g_World.m_vCells[(size_t)nCell] = nChip;
    }
    std::unique_ptr<cWorldEditState> m_pState;
};
} // namespace

TEST_F(WorldUndo, ThreeStepsBackAndForth)
{
    cWorldEditState& s = *m_pState;
    // Four edits set cells 1 to 4, but only three steps are kept. Four undos therefore stop after
    // undoing edits 4, 3 and 2, leaving cell 1 at 1.
    for (int i = 1; i <= 4; i++) Edit(i, i);
    const std::vector<int> vAfterFirst = [] {
        std::vector<int> v(480, 0);
        v[1] = 1;
        return v;
    }();
    for (int i = 0; i < 4; i++) s.Undo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(vAfterFirst, g_World.m_vCells) << "three steps kept; the fourth undo does nothing";
    EXPECT_TRUE(s.m_lstUndoCells.empty());
    EXPECT_EQ(3u, s.m_lstRedoCells.size());

    // An edit after an undo empties the redo history.
    s.Redo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(2, g_World.m_vCells[2]);
    // The edit after the redo empties both redo lists, so the next Redo finds nothing and cell 3
    // stays 0.
    Edit(9, 9);
    EXPECT_TRUE(s.m_lstRedoCells.empty());
    EXPECT_TRUE(s.m_lstRedoEvents.empty());
    s.Redo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(0, g_World.m_vCells[3]);
}

TEST_F(WorldUndo, UndoAndRedoBringBackCellsAndEventsWithTheirPages)
{
    cWorldEditState& s = *m_pState;
    cEdWorldEvent e;
    e.m_vPages.resize(3);
    e.m_vPages[2].m_strStartStage = "data\\stgk\\w1-1.stgk";
    e.m_vPages[2].m_nWorldNo = 12;
    g_World.PlaceEvent(e, 3, 3);
    g_World.m_vCells[7] = 5;
    const std::vector<int> vCells = g_World.m_vCells;
    // The event's encoded bytes, pages included, kept for comparing after the undo.
    const std::vector<unsigned char> vEvent = Enc(g_World.m_vEvents[0]);

    Edit(7, 6);
    // The removal comes after the snapshot Edit took, so one undo brings back both the cell and
    // the event.
    g_World.RemoveEventsAt(3, 3);
    s.Undo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(vCells, g_World.m_vCells);
    ASSERT_EQ(1u, g_World.m_vEvents.size());
    EXPECT_EQ(vEvent, Enc(g_World.m_vEvents[0]));
    s.Redo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(6, g_World.m_vCells[7]);
    EXPECT_TRUE(g_World.m_vEvents.empty());
    s.Undo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(vEvent, Enc(g_World.m_vEvents.at(0)));
}

TEST_F(WorldUndo, ShortMemoryDropsTheHistoryAndTheEditGoesOn)
{
    cWorldEditState& s = *m_pState;
    cEdWorldEvent e;
    e.m_vPages.resize(2);
    g_World.PlaceEvent(e, 1, 1);
    g_World.PlaceEvent(e, 2, 1);
    e.m_vPages.resize(5);
    g_World.PlaceEvent(e, 3, 1);
    // One snapshot takes 4 bytes for each of the 480 cells, then 76 per event plus 16 per page.
    // For two events of two pages and one of five this is 1920 + 216 + 156 = 2292.
    const unsigned long long nStep = 4ull * 480 + (76 + 16 * 2) * 2 + (76 + 16 * 5);
    EXPECT_EQ(nStep, cWorldEditState::SnapshotBytes(g_World.m_vCells, g_World.m_vEvents));

    Edit(1, 1);
    Edit(2, 2);
    // After two edits and one undo there is one step each way.
    s.Undo(g_World.m_vCells, g_World.m_vEvents);
    ASSERT_EQ(1u, s.m_lstUndoCells.size());
    ASSERT_EQ(1u, s.m_lstRedoCells.size());
    // Free memory not above one step: no step, the history gone, the edit made all the same.
    for (unsigned long long nFree : {nStep, nStep - 1, 0ull}) {
        s_nFreeMemory = nFree;
        Edit(4, 4);
        EXPECT_TRUE(s.m_lstUndoCells.empty()) << nFree;
        EXPECT_TRUE(s.m_lstUndoEvents.empty()) << nFree;
        EXPECT_TRUE(s.m_lstRedoCells.empty()) << nFree;
        EXPECT_EQ(4, g_World.m_vCells[4]);
        g_World.m_vCells[4] = 0;
    }
    // One byte above a step is enough to keep it.
    s_nFreeMemory = nStep + 1;
    Edit(5, 5);
    EXPECT_EQ(1u, s.m_lstUndoCells.size());
    // An undo whose way back cannot be kept leaves the map as it is.
    s_nFreeMemory = 10;
    s.Undo(g_World.m_vCells, g_World.m_vEvents);
    EXPECT_EQ(5, g_World.m_vCells[5]);
    EXPECT_TRUE(s.m_lstUndoCells.empty());
}

TEST_F(WorldUndo, EachLayerKeepsItsChoiceAndBrushSize)
{
    cWorldEditState& s = *m_pState;
    std::vector<int> vHooked;
    // Static, so the captureless lambda can reach it.
    static std::vector<int>* s_pHooked = nullptr;
    s_pHooked = &vHooked;
    s.m_pfnLayerHook = [](int n) { s_pHooked->push_back(n); };
    // Layer 0's choice 7 and its 3 x 2 brush are saved when ToggleLayer leaves the layer.
    s.m_nSelIndex = 7;
    s.m_anBrush[0][0] = 7;
    s.m_nBrushW = 3;
    s.m_nBrushH = 2;
    s.ToggleLayer();
    EXPECT_EQ(1, s.m_nLayer);
    EXPECT_EQ(-1, s.m_nSelIndex) << "no template chosen on a map without events";
    EXPECT_EQ(0, s.m_nBrushW);
    // Layer 1's choice is set to 0 and its brush to 1 x 1 before it is left, to be seen again
    // after SetLayer(1).
    s.m_nSelIndex = 0;
    s.m_nBrushW = s.m_nBrushH = 1;
    s.ToggleLayer();
    EXPECT_EQ(0, s.m_nLayer);
    EXPECT_EQ(7, s.m_nSelIndex);
    EXPECT_EQ(3, s.m_nBrushW);
    EXPECT_EQ(2, s.m_nBrushH);
    // SetLayer(1) restores layer 1's saved choice and brush.
    s.SetLayer(1);
    EXPECT_EQ(0, s.m_nSelIndex);
    EXPECT_EQ(1, s.m_nBrushW);
    // A layer number past 1 leaves the layer at 1, and the hook gets no call for it, so it saw
    // only 1, 0, 1.
    s.SetLayer(2);
    EXPECT_EQ(1, s.m_nLayer);
    EXPECT_EQ((std::vector<int>{1, 0, 1}), vHooked);

    s.m_bRangeMode = 1;
    // SetTool(0) turns range mode off.
    s.SetTool(0);
    EXPECT_EQ(0, s.m_bRangeMode);
    // The hook is cleared before vHooked goes out of scope.
    s.m_pfnLayerHook = nullptr;
}
