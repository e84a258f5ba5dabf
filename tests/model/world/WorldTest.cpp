// The world map file: a new world byte for byte, round trips, the chip list of old files,
// the page layouts by version, the checks of start, cells and events, and stored sizes that
// do not fit their cells; the world map editor's state.
#include "common/log/Log.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

class WorldFile : public testing::Test {
protected:
    std::string Path() const { return m_Dir / "WorldMap.dat"; }
    cTempDir m_Dir;
};

// A page record as stored at nVersion: ints 1..n (the page's field numbers), then the strings.
std::vector<unsigned char> PageBytes(int nVersion, const std::string& strWorld)
{
    const int nInts = nVersion >= 758 ? 14 : nVersion >= 209 ? 11 : 10;
    cBytes b;
    b.I32(nInts);
    for (int i = 1; i <= nInts; i++) b.I32(i);
    return b.I32(2).Str(strWorld).Str("data\\stgk\\w-1.stgk").Get();
}

// A world file of any version: the base part, the chips, the cells, the placed events and
// the templates, each event with one page.
struct sWorldFile {
    int nVersion = 980;
    int nWidth = 20, nHeight = 15, nPitch = 32, nShift = 5;
    int nStartX = 9, nStartY = 7;
    int nChips = 2;
    long long nCells = -1;  // -1: pitch x height
    std::vector<std::pair<int, int>> vEvents;
    std::vector<unsigned char> Bytes() const
    {
        cBytes b;
        b.I32(nVersion).I32(8).I32(nWidth).I32(nHeight).I32(nPitch).I32(nShift).I32(nStartX).I32(nStartY).I32(16).I32(0);
        b.I32(2).Str("ワールド").Str("");
        b.I32(nChips);
        for (int i = 0; i < nChips; i++) b.I32(3).I32(i).I32(0).I32(40 + i).I32(2).Str("chip").Str("");
        const long long n = nCells < 0 ? (long long)nPitch * nHeight : nCells;
        b.I32(n);
        for (long long i = 0; i < n; i++) b.I32(i % 2);
        b.I32((long long)vEvents.size());
        for (const auto& e : vEvents)
            b.I32(2).I32(e.first).I32(e.second).I32(1).Str("event").I32(1).Raw(PageBytes(nVersion, "w"));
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
    EXPECT_EQ(480u, w.m_vCells.size());
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
    cBytes b;
    b.I32(980).I32(8).I32(20).I32(15).I32(32).I32(5).I32(9).I32(7).I32(16).I32(0).I32(2).Str("ワールド").Str("");
    b.I32(0).I32(480);
    for (int i = 0; i < 480; i++) b.I32(0);
    b.I32(0);
    // The event palette: one event "デフォルト" with one default page (variable 1).
    b.I32(1).I32(2).I32(0).I32(0).I32(1).Str("デフォルト");
    b.I32(1).I32(14);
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
    w.SetSize(33, 20);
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
    ASSERT_EQ(1, r.SaveToFile(Path().c_str()));
    EXPECT_EQ(v, ReadFileBytes(Path()));
}

TEST_F(WorldFile, FilesBefore812GetTheTenDefaultChips)
{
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
            EXPECT_EQ(k < 5 ? 1 : 0, w.m_vChips[(size_t)k].m_nBlocked);
            EXPECT_EQ(k < 5 ? "移動不可" : "移動可", w.m_vChips[(size_t)k].m_strName);
            EXPECT_EQ("", w.m_vChips[(size_t)k].m_strText);
        }
    }
    sWorldFile f;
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
    EXPECT_EQ(cBytes().I32(14).Get(), std::vector<unsigned char>(vPage.begin(), vPage.begin() + 4));
}

TEST_F(WorldFile, CellsStartAndEventsAreKeptOnTheMap)
{
    cEdWorld w;
    w.m_vChips.resize(10);
    w.m_vCells[(size_t)w.CellIndex(4, 4)] = 12;
    w.m_vCells[(size_t)w.CellIndex(5, 4)] = -1;
    w.m_vCells[(size_t)w.CellIndex(6, 4)] = 9;
    w.m_nStartX = 25;
    w.m_nStartY = 3;
    for (auto p : {std::make_pair(20, 1), std::make_pair(19, 14), std::make_pair(3, 15), std::make_pair(-2, -5)}) {
        cEdWorldEvent e;
        e.m_nX = p.first;
        e.m_nY = p.second;
        w.m_vEvents.push_back(e);
    }
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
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
    w.SetSize(20, 15);
    ASSERT_EQ(1, w.SaveToFile(Path().c_str()));
    EXPECT_EQ(1u, w.m_vEvents.size());

    // A start left of the map read from a file is taken as 0.
    sWorldFile f;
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
    for (int i = 0; i < 100000; i++) f.vEvents.push_back(i % 25000 == 0 ? std::make_pair(i / 25000, 1) : std::make_pair(20 + i % 7, i % 30));
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    cEdWorld w;
    ASSERT_EQ(1, w.LoadFromFile(Path().c_str()));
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
    for (const auto& c : refused) {
        ASSERT_TRUE(WriteFileBytes(Path(), c.f.Bytes()));
        cEdWorld w;
        w.m_vCells[3] = 1;
        w.m_vChips.resize(2);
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
    g_World.SetDefault();
    std::unique_ptr<cWorldEditState> pState(new cWorldEditState());
    cWorldEditState& s = *pState;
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
    g_World.m_vEvents.push_back(placed);
    g_World.m_vTemplates[0].m_strName = "first template";
    s.m_nLayer = 1;
    s.m_bHasClipboard = 1;
    s.m_lstUndoCells.push_back(g_World.m_vCells);
    s.m_lstRedoEvents.push_back(g_World.m_vEvents);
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
