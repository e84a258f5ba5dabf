// The world map's rules without a window: the page in force by its conditions (the operator
// table), the squares that stop the hero, one step of walking, and the challenge list.
#include "game/shell/ChallengeList.h"
#include "game/shell/MapRules.h"
#include "game/data/PadRecord.h"
#include "model/system/EdSystem.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <climits>

namespace {

cEdWorldPage Page(int nType, int nGraphic)
{
    cEdWorldPage p;
    p.m_nType = nType;
    p.m_nGraphic = nGraphic;
    return p;
}

class MapRules : public testing::Test {
protected:
    void SetUp() override
    {
        s.ResetSession(0);
        // 6 x 4 of grass (chip 5) with a mountain (chip 1) at (2, 1).
        w.SetDefault();
        w.SetOldChips();
        w.SetSize(6, 4);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 6; x++) w.m_vCells[(size_t)w.CellIndex(x, y)] = 5;
        w.m_vCells[(size_t)w.CellIndex(2, 1)] = 1;
    }
    void AddEvent(int x, int y, std::vector<cEdWorldPage> v)
    {
        cEdWorldEvent e;
        e.m_nX = x;
        e.m_nY = y;
        e.m_vPages = v;
        w.m_vEvents.push_back(e);
    }
    cSaveData s;
    cEdWorld w;
};

}  // namespace

TEST_F(MapRules, OperatorsDecideWhetherAPageQualifies)
{
    struct {
        int nOp, nVar, nValue;
        bool bHolds;
    } cases[] = {
        {0, 5, 5, true},    {0, 5, 4, false},  {1, 5, 4, true},   {1, 5, 5, false},
        {2, 5, 5, true},    {2, 4, 5, false},  {3, 5, 5, true},   {3, 6, 5, false},
        {4, 6, 5, true},    {4, 5, 5, false},  {5, 4, 5, true},   {5, 5, 5, false},
        {6, 12, 4, true},   {6, -12, 4, true}, {6, 13, 4, false}, {6, 7, 0, true},  {6, 0, 0, true},
        {7, 13, 4, true},   {7, 12, 4, false}, {7, 7, 0, false},  {7, 0, 0, false}, {6, INT_MIN, 2, true},
        {6, 9, -3, true},   {8, 5, 5, false},  {-1, 5, 5, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.bHolds, CompareMapVar(c.nVar, c.nValue, c.nOp)) << c.nOp << " " << c.nVar << " " << c.nValue;
        // The same through a page: the conditional first page, else the plain second one.
        cEdWorldPage cond = Page(0, 1), plain = Page(1, 2);
        cond.m_nCondVar = 7;
        cond.m_nCondValue = c.nValue;
        cond.m_nCondCmp = c.nOp;
        cEdWorldEvent e;
        e.m_vPages = {cond, plain};
        s.m_vCommonVar[7] = c.nVar;
        const cEdWorldPage* p = ActivePage(&e, s);
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(c.bHolds ? 1 : 2, p->m_nGraphic) << c.nOp << " " << c.nVar << " " << c.nValue;
    }
}

TEST_F(MapRules, TheFirstPageWhoseConditionsAllHoldIsInForce)
{
    cEdWorldPage flag = Page(0, 1), score = Page(0, 2), last = Page(2, 3);
    flag.m_nNeedWorld = 4;
    score.m_nNeedScore = 300;
    cEdWorldEvent e;
    e.m_vPages = {flag, score, last};
    EXPECT_EQ(3, ActivePage(&e, s)->m_nGraphic);
    s.m_nResultTotal = 300;
    EXPECT_EQ(2, ActivePage(&e, s)->m_nGraphic);
    s.m_vWorldFlag[4] = 1;
    EXPECT_EQ(1, ActivePage(&e, s)->m_nGraphic);
    // No page qualifies, or no event at all.
    e.m_vPages = {flag};
    s.m_vWorldFlag[4] = 0;
    EXPECT_EQ(nullptr, ActivePage(&e, s));
    EXPECT_EQ(nullptr, ActivePage(nullptr, s));
    // A flag past the session's list never holds.
    e.m_vPages[0].m_nNeedWorld = 5000;
    EXPECT_EQ(nullptr, ActivePage(&e, s));
}

TEST_F(MapRules, ClearedAndEnterableAtWill)
{
    cEdWorldPage p = Page(0, 0);
    p.m_nWorldNo = 3;
    EXPECT_FALSE(PageCleared(p, s));
    EXPECT_FALSE(PageEnterableAtWill(p, s));
    p.m_bPassable = 1;
    EXPECT_TRUE(PageEnterableAtWill(p, s));
    p.m_bPassable = 0;
    s.m_vWorldFlag[3] = 1;
    EXPECT_TRUE(PageCleared(p, s));
    EXPECT_TRUE(PageEnterableAtWill(p, s));
}

TEST_F(MapRules, ChipsAndWallPagesStopTheHero)
{
    // A wall page blocks on grass; a road page opens a mountain square; a page that is not in
    // force leaves the chip to decide.
    AddEvent(4, 1, {Page(MAP_PAGE_WALL, 0)});
    cEdWorldPage road = Page(MAP_PAGE_ROAD, 0);
    AddEvent(2, 1, {road});
    cEdWorldPage hidden = Page(MAP_PAGE_ROAD, 0);
    hidden.m_nNeedWorld = 9;
    w.m_vCells[(size_t)w.CellIndex(5, 3)] = 0;  // sea
    AddEvent(5, 3, {hidden});
    EXPECT_TRUE(MapCellBlocked(w, s, 4, 1));
    EXPECT_FALSE(MapCellBlocked(w, s, 2, 1));
    EXPECT_TRUE(MapCellBlocked(w, s, 5, 3));
    EXPECT_FALSE(MapCellBlocked(w, s, 1, 1));
    s.m_vWorldFlag[9] = 1;
    EXPECT_FALSE(MapCellBlocked(w, s, 5, 3));
    // A chip number the list does not have blocks nothing.
    w.m_vCells[(size_t)w.CellIndex(0, 0)] = 77;
    EXPECT_FALSE(MapCellBlocked(w, s, 0, 0));
}

TEST_F(MapRules, OneStepAFrameInsideTheMap)
{
    AddEvent(3, 2, {Page(MAP_PAGE_WALL, 0)});
    struct {
        int nCol, nRow, nFacing;
        WORD wDir;
        int nToCol, nToRow, nToFacing;
        bool bBlocked;
    } cases[] = {
        {1, 2, 0, KEY_RIGHT, 2, 2, MAP_FACE_RIGHT, false},
        {1, 2, 0, KEY_UP, 1, 1, MAP_FACE_UP, false},
        {1, 2, 3, KEY_DOWN, 1, 3, MAP_FACE_DOWN, false},
        {1, 2, 0, KEY_LEFT, 0, 2, MAP_FACE_LEFT, false},
        // Left wins over right, and a horizontal direction over a vertical one.
        {1, 2, 0, KEY_LEFT | KEY_RIGHT | KEY_UP, 0, 2, MAP_FACE_LEFT, false},
        {1, 2, 0, KEY_RIGHT | KEY_DOWN, 2, 2, MAP_FACE_RIGHT, false},
        // The edges keep the hero in place but turn him.
        {0, 0, 0, KEY_LEFT, 0, 0, MAP_FACE_LEFT, false},
        {5, 3, 1, KEY_DOWN, 5, 3, MAP_FACE_DOWN, false},
        {5, 0, 0, KEY_RIGHT, 5, 0, MAP_FACE_RIGHT, false},
        // The mountain chip and the wall page.
        {2, 2, 0, KEY_UP, 2, 2, MAP_FACE_UP, true},
        {2, 2, 2, KEY_RIGHT, 2, 2, MAP_FACE_RIGHT, true},
        // No direction: nothing changes.
        {2, 2, 2, 0, 2, 2, 2, false},
    };
    for (const auto& c : cases) {
        sMapStep st = MapWalkStep(w, s, c.nCol, c.nRow, c.nFacing, c.wDir);
        EXPECT_EQ(c.nToCol, st.nCol) << c.nCol << "," << c.nRow << " " << c.wDir;
        EXPECT_EQ(c.nToRow, st.nRow) << c.nCol << "," << c.nRow << " " << c.wDir;
        EXPECT_EQ(c.nToFacing, st.nFacing) << c.nCol << "," << c.nRow << " " << c.wDir;
        EXPECT_EQ(c.bBlocked, st.bBlocked) << c.nCol << "," << c.nRow << " " << c.wDir;
        EXPECT_EQ(c.wDir != 0, st.bDirection);
    }
}

TEST_F(MapRules, TheHeroPictureFollowsTheFacingAndTheWalkCycle)
{
    struct {
        int nFacing, nCounter, x, y;
    } cases[] = {{0, 0, 0, 64}, {1, 10, 64, 64}, {2, 40, 64, 96}, {3, 41, 32, 96}, {0, 79, 32, 64}};
    for (const auto& c : cases) {
        POINT pt = HeroSource(c.nFacing, c.nCounter);
        EXPECT_EQ(c.x, pt.x) << c.nFacing << " " << c.nCounter;
        EXPECT_EQ(c.y, pt.y) << c.nFacing << " " << c.nCounter;
    }
}

TEST(ChallengeList, WorldFilesCountsAndRows)
{
    ResetGlobalsForTest();
    EXPECT_EQ("data\\stgk\\c03-1.stgk", ChallengeStageName(3));
    EXPECT_EQ("data\\stgk\\c12-1.stgk", ChallengeStageName(12));
    EXPECT_EQ("data\\stgk\\c100-1.stgk", ChallengeStageName(100));

    cSaveData s;
    s.ResetSession(12);
    const int nSaved = g_System.m_nWorldCount, bAll = g_System.m_bAllWorlds;
    g_System.m_nWorldCount = 12;
    // Every world open: the System record's count even on a fresh session.
    g_System.m_bAllWorlds = 1;
    EXPECT_EQ(12, ChallengeWorldCount(s));
    g_System.m_bAllWorlds = 0;
    EXPECT_EQ(1, ChallengeWorldCount(s));
    s.m_nOpenWorlds = 12;
    EXPECT_EQ(12, ChallengeWorldCount(s));

    s.m_vWorldRecord[0].m_bCleared = 1;
    s.m_vWorldRecord[0].m_nValue = 500;
    s.m_vWorldRecord[11].m_nValue = 70;
    std::vector<sWorldRow> v = LayoutWorldRows(s, 0, 12);
    ASSERT_EQ(10u, v.size());
    EXPECT_EQ(1, v[0].nWorld);
    EXPECT_TRUE(v[0].bCleared);
    EXPECT_EQ(500, v[0].nBest);
    EXPECT_EQ(160, v[0].y);
    EXPECT_EQ(160 + 9 * 32, v[9].y);
    EXPECT_FALSE(v[1].bCleared);
    v = LayoutWorldRows(s, 2, 12);
    ASSERT_EQ(10u, v.size());
    EXPECT_EQ(12, v[9].nWorld);
    EXPECT_EQ(70, v[9].nBest);
    EXPECT_EQ(2, VisibleWorldRows(12, 10));
    EXPECT_EQ(0, VisibleWorldRows(0, 0));
    g_System.m_nWorldCount = nSaved;
    g_System.m_bAllWorlds = bAll;
}

// A map saved as the world map editor saves it (a chip list of the project's own, a road and a
// wall placed, cells painted) reads in the player with the same cells, passability and events.
TEST_F(MapRules, TheMapTheEditorSavedIsThePlayersMap)
{
    cTempDir dir;
    const std::string strPath = dir / "WorldMap.dat";
    w.m_vChips.resize(3);
    w.m_vChips[0].m_bNoPass = 0;
    w.m_vChips[2].m_bNoPass = 1;
    w.m_vChips[2].m_strName = "岩";
    w.m_vCells[(size_t)w.CellIndex(4, 2)] = 2;
    w.m_vCells[(size_t)w.CellIndex(1, 1)] = 7;  // no longer listed: chip 0 once saved
    cEdWorldEvent road;
    road.m_vPages[0].m_nType = MAP_PAGE_WALL;
    w.PlaceEvent(road, 3, 3);
    ASSERT_EQ(1, w.SaveToFile(strPath.c_str()));

    cEdWorld played;
    ASSERT_EQ(1, played.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(w.m_vCells, played.m_vCells);
    EXPECT_EQ(0, played.m_vCells[(size_t)played.CellIndex(1, 1)]);
    EXPECT_TRUE(MapCellBlocked(played, s, 4, 2));
    EXPECT_TRUE(MapCellBlocked(played, s, 3, 3));
    EXPECT_FALSE(MapCellBlocked(played, s, 1, 1)) << "chip 0 of this list is walkable";
    ASSERT_EQ(1u, played.m_vEvents.size());
    EXPECT_EQ(&played.m_vEvents[0], played.FindEventAt(3, 3));
}
