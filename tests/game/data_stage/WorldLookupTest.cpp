// The world map as the player reads it: the chip kinds of old files, the repair of the start,
// the cells and the events, the grid resize, and the player's look-ups.
#include "common/log/Log.h"
#include "game/data/WorldLookup.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <tuple>

namespace {

// An event's map position and name, written as a one-page event into a test file.
struct sEvent {
    int x, y;
    std::string strName;
};

// A WorldMap.dat of a 20 x 15 map: the chips given as (blocked, graphic, name), the cells (none
// stored when empty) and one-page events.
std::vector<unsigned char> WorldFile(int nVersion, int nStartX, int nStartY,
                                     const std::vector<std::tuple<int, int, std::string>>& vChips,
                                     const std::vector<int>& vCells, const std::vector<sEvent>& vEvents)
{
    cBytes b;
    // The header carries the version, the 20 × 15 size, then 32 and 5. Those two equal what
    // CalcPitch gives for width 20. The start position follows.
    b.I32(nVersion).I32(8).I32(20).I32(15).I32(32).I32(5).I32(nStartX).I32(nStartY).I32(16).I32(0);
    b.I32(2).Str("map").Str("");
    b.I32((long long)vChips.size());
    for (size_t i = 0; i < vChips.size(); i++)
        b.I32(3).I32((long long)i).I32(std::get<0>(vChips[i])).I32(std::get<1>(vChips[i])).I32(2).Str(std::get<2>(vChips[i])).Str("spare");
    b.I32((long long)vCells.size());
    for (int n : vCells) b.I32(n);
    b.I32((long long)vEvents.size());
    for (const sEvent& e : vEvents) {
        b.I32(2).I32(e.x).I32(e.y).I32(1).Str(e.strName);
        // Each event page holds 14 zero values from version 758 and 11 before, so the page size
        // follows the version being written.
        b.I32(1).I32(nVersion >= 758 ? 14 : 11);
        for (int i = 0; i < (nVersion >= 758 ? 14 : 11); i++) b.I32(0);
        b.I32(2).Str("").Str("");
    }
    // The closing 0 ends the byte stream after the events.
    return b.I32(0).Get();
}

// Writes the bytes as WorldMap.dat in a fresh temporary directory. The load counts only when
// LoadFromFile returns exactly 1.
class WorldRead : public testing::Test {
protected:
    bool Load(cEdWorld& world, const std::vector<unsigned char>& vBytes)
    {
        const std::string strPath = m_Dir / "WorldMap.dat";
        return WriteFileBytes(strPath, vBytes) && world.LoadFromFile(strPath.c_str()) == 1;
    }
    cTempDir m_Dir;
};

std::vector<std::string> EventNames(const cEdWorld& w)
{
    std::vector<std::string> v;
    for (const cEdWorldEvent& e : w.m_vEvents) v.push_back(e.m_strName);
    return v;
}

} // namespace

TEST_F(WorldRead, AFileBefore812GetsTheTenChipKindsAndEverythingIsKeptOnTheMap)
{
    cEdWorld world;
    const std::vector<sEvent> vEvents = {{20, 3, "past the right edge"}, {19, 14, "corner"}, {-3, 4, "left of the map"},
                                         {2, 15, "below"}, {-1, -1, "above left"}};
    // Below 812, the three stored chips are replaced by ten kinds, with graphic i and the first
    // five blocked. The start x of 25 lies past the 20-wide map and ends as 19, while y 3 is kept.
    ASSERT_TRUE(Load(world, WorldFile(811, 25, 3, {{0, 3, "a"}, {0, 4, "b"}, {1, 5, "c"}}, {}, vEvents)));
    ASSERT_EQ(10u, world.m_vChips.size());
    for (int i = 0; i < 10; i++) {
        const cEdWorldChip& c = world.m_vChips[(size_t)i];
        EXPECT_EQ(i, c.m_nGraphic) << i;
        EXPECT_EQ(i < 5 ? 1 : 0, c.m_bNoPass) << i;
        EXPECT_EQ(i < 5 ? "移動不可" : "移動可", c.m_strName) << i;
        EXPECT_EQ("", c.m_strText2) << i;
    }
    // No stored cells: the 20 x 15 grid of zeros stays.
    EXPECT_EQ(20, world.m_nWidth);
    // The cell buffer is pitch × height, 32 × 15, not width × height.
    EXPECT_EQ(32u * 15u, world.m_vCells.size());
    EXPECT_EQ(19, world.m_nStartX);
    EXPECT_EQ(3, world.m_nStartY);
    // Events off the map go, each following one examined in its turn; negative places are 0.
    EXPECT_EQ(std::vector<std::string>({"corner", "left of the map", "above left"}), EventNames(world));
    EXPECT_EQ(0, world.m_vEvents[1].m_nX);
    EXPECT_EQ(4, world.m_vEvents[1].m_nY);
    EXPECT_EQ(0, world.m_vEvents[2].m_nX);
    EXPECT_EQ(0, world.m_vEvents[2].m_nY);
}

TEST_F(WorldRead, CellsNamingNoChipKindAndANegativeStartAreRepaired)
{
    std::vector<int> vCells(32 * 15, 0);
    // With ten chip kinds, 12 and −1 name no kind and become 0, while 9 is kept. The negative
    // start is also raised to (0,0).
    vCells[1] = 12;
    vCells[2] = -1;
    vCells[3] = 9;
    std::vector<std::tuple<int, int, std::string>> vChips;
    for (int i = 0; i < 10; i++) vChips.emplace_back(0, i, "chip");
    cEdWorld world;
    ASSERT_TRUE(Load(world, WorldFile(980, -4, -2, vChips, vCells, {})));
    EXPECT_EQ(0, world.m_vCells[1]);
    EXPECT_EQ(0, world.m_vCells[2]);
    EXPECT_EQ(9, world.m_vCells[3]);
    EXPECT_EQ(0, world.m_nStartX);
    EXPECT_EQ(0, world.m_nStartY);
    EXPECT_EQ(10u, world.m_vChips.size());
}

TEST(WorldGrid, PitchAndResize)
{
    // Each row is width, pitch and shift. The pitch is the smallest power of two at or above the
    // width: 20 gives 32 with shift 5, and 33 gives 64 with shift 6.
    const int aPitch[][3] = {{1, 1, 0}, {2, 2, 1}, {3, 4, 2}, {20, 32, 5}, {32, 32, 5}, {33, 64, 6}, {512, 512, 9}};
    for (const auto& p : aPitch) {
        int nPitch = 0, nShift = 0;
        CalcPitch(p[0], nPitch, nShift);
        EXPECT_EQ(p[1], nPitch) << p[0];
        EXPECT_EQ(p[2], nShift) << p[0];
    }
    cEdWorld world;
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++) world.m_vCells[(size_t)world.CellIndex(x, y)] = 1 + x + 100 * y;
    // Widening to 40 moves the pitch to 64. Columns 0 to 19 of rows 0 to 9 keep their values at
    // the same x and y, the new columns are 0, and rows 10 to 14 are dropped.
    ASSERT_EQ(1, world.SetSize(40, 10));
    EXPECT_EQ(64, world.m_nPitch);
    EXPECT_EQ(6, world.m_nPitchShift);
    ASSERT_EQ(64u * 10u, world.m_vCells.size());
    for (int y = 0; y < 10; y++)
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(x < 20 ? 1 + x + 100 * y : 0, world.m_vCells[(size_t)((y << 6) + x)]) << x << "," << y;
    // A zero width or height returns 0 and leaves the size and cells as they were.
    EXPECT_EQ(0, world.SetSize(0, 10));
    EXPECT_EQ(0, world.SetSize(10, 0));
    EXPECT_EQ(40, world.m_nWidth);
    EXPECT_EQ(10, world.m_nHeight);
    EXPECT_EQ(64u * 10u, world.m_vCells.size());
}

TEST(WorldLookup, TheFirstEventAtACell)
{
    cEdWorld world;
    world.m_vEvents.resize(3);
    const int aPlaces[][2] = {{3, 4}, {3, 4}, {5, 5}};
    for (int i = 0; i < 3; i++) {
        world.m_vEvents[(size_t)i].m_nX = aPlaces[i][0];
        world.m_vEvents[(size_t)i].m_nY = aPlaces[i][1];
    }
    // FindEventAt returns the first event in list order at a cell, so of the two at (3,4) element
    // 0 wins. (4,3) has the axes swapped and finds nothing. FindEvent with a POINT gives the same
    // result.
    EXPECT_EQ(&world.m_vEvents[0], world.FindEventAt(3, 4));
    EXPECT_EQ(&world.m_vEvents[2], world.FindEventAt(5, 5));
    EXPECT_EQ(nullptr, world.FindEventAt(4, 3));
    EXPECT_EQ(&world.m_vEvents[2], FindEvent(world, POINT{5, 5}));
}

TEST(WorldLookup, TheKeyOfAStartStage)
{
    // The key is the path without its extension and without the last "-part" when that part begins
    // with 1, followed by ".". A part such as "-2" is kept, and a name without a hyphen or
    // extension still gains the dot.
    const std::pair<const char*, const char*> aKeys[] = {
        {"data\\stgk\\w1-1.stgk", "data\\stgk\\w1."},
        {"data\\stgk\\w2-10.stgk", "data\\stgk\\w2."},  // a part number beginning with 1 counts
        {"data\\stgk\\bonus.stgk", "data\\stgk\\bonus."},
        {"data\\stgk\\a-1b-1.stgk", "data\\stgk\\a-1b."},  // the last such hyphen
        {"data\\stgk\\w3-2.stgk", "data\\stgk\\w3-2."},
        {"data\\stgk\\w4-1", "data\\stgk\\w4."},
        {"data\\stgk\\表-1.stgk_980", "data\\stgk\\表."},
        {"", "."},
    };
    for (const auto& k : aKeys) EXPECT_EQ(k.second, StartStageKey(k.first)) << k.first;
}

TEST(WorldLookup, AStageBelongsToAWorldPageByItsKeyAndVariation)
{
    cEdWorld world;
    world.m_vEvents.resize(2);
    cEdWorldEvent& plain = world.m_vEvents[0];
    plain.m_vPages.resize(2);
    plain.m_vPages[0].m_nType = 1;  // a road names no stage of its own
    plain.m_vPages[0].m_strStartStage = "data\\stgk\\road-1.stgk";
    plain.m_vPages[1].m_strStartStage = "data\\stgk\\w1-1.stgk";
    cEdWorldPage& varied = world.m_vEvents[1].m_vPages[0];
    varied.m_strStartStage = "data\\stgk\\w2-1.stgk";
    varied.m_bVariation = 1;
    varied.m_nVarVar = 5;
    varied.m_nVarValue = 2;

    const struct {
        const char* pszKey;
        int bVariation, nVar, nValue;
        int nFound;
    } aCases[] = {
        {"data\\stgk\\w1.", 0, 0, 0, 1},   {"data\\stgk\\w1.", 1, 0, 0, 0},  {"DATA\\stgk\\w1.", 0, 0, 0, 0},
        {"data\\stgk\\road.", 0, 0, 0, 0}, {"data\\stgk\\w2.", 1, 5, 2, 1},  {"data\\stgk\\w2.", 1, 5, 3, 0},
        {"data\\stgk\\w2.", 1, 4, 2, 0},   {"data\\stgk\\w2.", 0, 5, 2, 0},  {"data\\stgk\\w1-1.", 0, 0, 0, 0},
    };
    // Keys match case-sensitively, and a full stage name such as "w1-1." never matches. A road
    // page (type 1) is skipped even though its start stage has a key. The varied page matches only
    // with bVariation 1, variable 5 and value 2.
    for (const auto& c : aCases)
        EXPECT_EQ(c.nFound, FindStageEvent(world, c.pszKey, c.bVariation, c.nVar, c.nValue))
            << c.pszKey << " " << c.bVariation << " " << c.nVar << " " << c.nValue;
}
