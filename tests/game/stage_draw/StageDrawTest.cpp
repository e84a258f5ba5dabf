// The picture of a stage frame through the recording backend: the status bar's places, the
// time digits and their warning, background tiling, blocks at their cells and the hero; and
// the set-up rules of the play field that the drawing relies on.
#include "game/data/PlayGlobals.h"
#include "game/shell/stage/StageDraw.h"
#include "model/system/EdSystem.h"
#include "model/system/SysRecords.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

cEdSysItem Item(int bShow, int bIcon, const char* pszLabel, int nExtra)
{
    cEdSysItem i;
    i.m_bShow = bShow;
    i.m_bSymbol = bIcon;
    i.m_strLabel = pszLabel;
    i.m_nDigits = nExtra;
    i.m_bShowNumber = 0;
    i.m_nWarnValue = 0;
    i.m_bWarnPercent = 0;
    return i;
}

TEST(StatusBarLayout, GapsAndPlacesOfTheShownItems)
{
    struct sCase {
        std::vector<cEdSysItem> vItems;
        int nGap;
        std::vector<int> vX;  // of the shown items in order
    } cases[] = {
        // Icons, no extra width: 16 and 16, (638 - 32) / 3.
        {{Item(1, 1, "", 0), Item(0, 1, "", 0), Item(0, 1, "", 0), Item(0, 1, "", 0), Item(1, 1, "", 0)}, 202, {202, 420}},
        // All five: 16 + 16 + 66 + 66 + 16 = 180; (638 - 180) / 6 = 76.
        {{Item(1, 1, "", 0), Item(1, 1, "", 0), Item(1, 1, "", 0), Item(1, 1, "", 0), Item(1, 1, "", 0)},
         76, {76, 168, 260, 402, 544}},
        // Labels count characters (a double-byte one once): 3 x 16 + 6 x 16 and 2 x 16 + 50.
        {{Item(1, 0, "スコア", 6), Item(0, 1, "", 0), Item(1, 0, "HP", 0), Item(0, 1, "", 0), Item(0, 1, "", 0)},
         137, {137, 418}},
    };
    for (const sCase& k : cases) {
        sStatusLayout l = LayoutStatusBar(k.vItems);
        EXPECT_EQ(k.nGap, l.nGap);
        std::vector<int> vX;
        for (int i = 0; i < STATUS_ITEM_COUNT; i++)
            if (l.anWidth[i]) vX.push_back(l.anX[i]);
        EXPECT_EQ(k.vX, vX);
    }
    std::vector<cEdSysItem> vNone(5, Item(0, 1, "", 0));
    EXPECT_EQ(0, LayoutStatusBar(vNone).nShown);
}

class StageDrawing : public testing::Test {
protected:
    StageDrawing() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceBlock(2, 3, cPlayFixture::MakeBlock());
    }
    std::vector<sDrawOp> Texts() const { return rec.Of(DOP_TEXT); }

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
};

TEST_F(StageDrawing, StatusBarTextsGaugesAndLives)
{
    std::vector<cEdSysItem> v = {Item(1, 1, "", 0), Item(0, 1, "", 0), Item(1, 1, "", 0), Item(0, 1, "", 0),
                                 Item(1, 1, "", 0)};
    v[2].m_nWarnValue = 30;
    sStatusValues s;
    s.nTotalScore = 1234;
    s.nLives = 999999;
    s.nHp = 20;
    s.nMaxHp = 40;
    DrawStatusBar(&sdBackBuffer, v, s);
    sStatusLayout l = LayoutStatusBar(v);
    // The strip first, then each item at its place.
    ASSERT_FALSE(rec.m_vOp.empty());
    EXPECT_EQ(scr.Slot(47), rec.m_vOp[0].lpSrc);
    EXPECT_EQ(640, rec.m_vOp[0].w);
    std::vector<sDrawOp> vText = Texts();
    ASSERT_EQ(2u, vText.size());
    EXPECT_EQ("1234", vText[0].strText);
    EXPECT_EQ(l.anX[0] + 16, vText[0].x);
    EXPECT_EQ("-", vText[1].strText);  // unlimited lives
    EXPECT_EQ(l.anX[4] + 16, vText[1].x);
    // The HP fill: 20 x 50 / 40, from the warning row (30 >= 20).
    std::vector<sDrawOp> vFill;
    for (const sDrawOp& o : rec.From(DOP_BLT, scr.Slot(50)))
        if (o.sy == 144 || o.sy == 160) vFill.push_back(o);
    ASSERT_EQ(1u, vFill.size());
    EXPECT_EQ(25, vFill[0].w);
    EXPECT_EQ(160, vFill[0].sy);
    EXPECT_EQ(l.anX[2] + 16, vFill[0].x);
    // A maximum of 0 fills nothing.
    rec.Clear();
    s.nMaxHp = 0;
    DrawStatusBar(&sdBackBuffer, v, s);
    for (const sDrawOp& o : rec.From(DOP_BLT, scr.Slot(50))) EXPECT_NE(144, o.sy);
}

TEST_F(StageDrawing, TimeDigitsCentredInTheirFieldAndTheWarning)
{
    struct sCase {
        int nTime;
        std::vector<int> vX, vSrcX;
    } cases[] = {{5, {304}, {160}}, {45, {288, 320}, {128, 160}}, {999, {272, 304, 336}, {288, 288, 288}}};
    for (const sCase& k : cases) {
        rec.Clear();
        DrawTimeDigits(&sdBackBuffer, k.nTime);
        std::vector<int> vX, vSrcX;
        for (const sDrawOp& o : rec.m_vOp) {
            vX.push_back(o.x);
            vSrcX.push_back(o.sx);
            EXPECT_EQ(24, o.y);
            EXPECT_EQ(160, o.sy);
            EXPECT_EQ(scr.Slot(52), o.lpSrc);
        }
        EXPECT_EQ(k.vX, vX);
        EXPECT_EQ(k.vSrcX, vSrcX);
    }
    // Time left 5 under a threshold of 10: the warning once a second in play, never otherwise.
    g_Stage.m_bTimeLimit = 1;
    g_Stage.m_nTimeLimit = 5;
    g_Stage.m_nWarnTime = 10;
    g_Stage.m_nFrameRate = 60;
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    for (int i = 0; i < 120; i++) draw.DrawStage(true, false, true, true);
    EXPECT_EQ(2, std::count(d.Rec().m_vSE.begin(), d.Rec().m_vSE.end(), 13));
    d.Rec().Clear();
    for (int i = 0; i < 120; i++) draw.DrawStage(false, true, false, true);
    EXPECT_TRUE(d.Rec().m_vSE.empty());
    // Without a time limit nothing is drawn.
    g_Stage.m_bTimeLimit = 0;
    ASSERT_TRUE(d.Setup());
    rec.Clear();
    draw.DrawTimeLeft(&sdBackBuffer, true);
    EXPECT_TRUE(rec.m_vOp.empty());
    EXPECT_EQ(999, d.Scene().m_nTimeLeft);
}

TEST(BackgroundTiles, FirstSourceColumnFromTheView)
{
    EXPECT_EQ(30, BackTileStart(350.2, 10, 1.0, 0, 0, true, 100));   // (350 - 320) mod 100
    EXPECT_EQ(31, BackTileStart(350.6, 10, 1.0, 0, 0, true, 100));   // x rounds half up
    EXPECT_EQ(30, BackTileStart(350.6, 10, 1.0, 0, 0, false, 100));  // y does not
    EXPECT_EQ(80, BackTileStart(100, 10, 1.0, 0, 0, true, 100));     // -220 wraps to 80
    EXPECT_EQ(15, BackTileStart(350.2, 10, 0.5, 0, 0, true, 100));   // half the scroll rate
    EXPECT_EQ(42, BackTileStart(350.2, 10, 1.0, 12, 1, true, 100));  // plus the auto offset
}

TEST_F(StageDrawing, BackgroundLayersTiledFilledOrLeftOut)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    // No visible layer: the screen is filled with colour 16.
    g_Stage.m_vBack.clear();
    draw.DrawBackLayers(&sdBackBuffer, false);
    ASSERT_EQ(1u, rec.m_vOp.size());
    EXPECT_EQ(DOP_FILL, rec.m_vOp[0].nKind);
    EXPECT_EQ(16, rec.m_vOp[0].anArg[0]);
    // Two picture layers behind and one in front: the first behind is opaque.
    g_Stage.m_vBack.assign(3, cEdStageBack());
    for (cEdStageBack& b : g_Stage.m_vBack) {
        b.m_bShown = 1;
        b.m_bByColor = 0;
        b.m_dScrollX = b.m_dScrollY = 1.0;
        b.m_bAutoScrollX = b.m_bAutoScrollY = 0;
        b.m_bFrontOfChara = 0;
    }
    g_Stage.m_vBack[2].m_bFrontOfChara = 1;
    for (int j = 0; j < 3; j++) scr.SetSlot(56 + j, 100, 100);
    d.Scene().m_AxisX.m_dPos = 350.2;
    d.Scene().m_AxisY.m_dPos = 320;
    rec.Clear();
    draw.DrawBackLayers(&sdBackBuffer, false);
    std::vector<sDrawOp> a = rec.From(DOP_BLT, scr.Slot(56)), b = rec.From(DOP_BLT, scr.Slot(57));
    // Seven columns (70 wide, then 100 until past 639) in five rows.
    ASSERT_EQ(35u, a.size());
    EXPECT_EQ(30, a[0].sx);
    EXPECT_EQ(70, a[0].w);
    EXPECT_EQ(70, a[1].x);
    EXPECT_EQ(0, a[1].sx);
    EXPECT_EQ(570, a[6].x);
    EXPECT_EQ(100, a[7].y);
    for (const sDrawOp& o : a) EXPECT_EQ(0, o.nFlags);
    ASSERT_EQ(35u, b.size());
    for (const sDrawOp& o : b) EXPECT_EQ(1, o.nFlags);
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(58)).empty());
    rec.Clear();
    draw.DrawBackLayers(&sdBackBuffer, true);
    for (const sDrawOp& o : rec.From(DOP_BLT, scr.Slot(58))) EXPECT_EQ(1, o.nFlags);
    EXPECT_EQ(35u, rec.From(DOP_BLT, scr.Slot(58)).size());
    // A colour layer fills; a layer whose slot has no picture is passed over and not counted.
    g_Stage.m_vBack[0].m_bByColor = 1;
    g_Stage.m_vBack[0].m_nColorNo = 40;
    scr.SetSlot(57, 0, 0);
    rec.Clear();
    draw.DrawBackLayers(&sdBackBuffer, false);
    ASSERT_EQ(1u, rec.m_vOp.size());
    EXPECT_EQ(40, rec.m_vOp[0].anArg[0]);
}

TEST_F(StageDrawing, AFrameShowsBlocksAtTheirCellsTheHeroAndTheStatusBar)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageScene& s = d.Scene();
    ASSERT_EQ(320, (int)s.m_AxisX.m_dPos);
    ASSERT_EQ(320, (int)s.m_AxisY.m_dPos);
    cStageDraw draw(s);
    draw.DrawStage(true, false, true, true);
    std::vector<sDrawOp> vBlocks = rec.From(DOP_BLT, scr.Slot(2));
    ASSERT_EQ(21u, vBlocks.size());  // the floor's 20 and the one at (2, 3)
    auto at = [&](int x, int y) {
        for (const sDrawOp& o : vBlocks)
            if (o.x == x && o.y == y) return true;
        return false;
    };
    EXPECT_TRUE(at(2 * 32, 3 * 32));
    EXPECT_TRUE(at(0, 14 * 32));
    EXPECT_TRUE(at(19 * 32, 14 * 32));
    // The hero faces right: the mirrored sheet, at its screen place.
    std::vector<sDrawOp> vHero = rec.From(DOP_BLT, scr.Slot(5));
    ASSERT_EQ(1u, vHero.size());
    EXPECT_EQ(d.Hero().m_rcScreen.left, vHero[0].x);
    EXPECT_EQ(d.Hero().m_rcScreen.top, vHero[0].y);
    // The status bar of the default System record.
    EXPECT_EQ(1u, rec.From(DOP_BLT, scr.Slot(47)).size());
    // Scrolled by 40 pixels, the blocks move with the view.
    s.m_AxisX.m_dPos = 360;
    rec.Clear();
    draw.DrawBlockLayer(&sdBackBuffer, false);
    vBlocks = rec.From(DOP_BLT, scr.Slot(2));
    EXPECT_TRUE(at(2 * 32 - 40, 3 * 32));
}

TEST(PlayField, PitchAndCollisionSteps)
{
    struct sPitch {
        int nWidth, nPitch;
    } pitches[] = {{1, 32}, {12, 32}, {13, 64}, {44, 64}, {45, 128}};
    for (const sPitch& p : pitches) {
        cPlayFixture fx(p.nWidth, 15);
        cStageScene s;
        s.SetupAxes();
        EXPECT_EQ(p.nPitch, s.m_AxisX.m_nPitch) << "width " << p.nWidth;
        EXPECT_EQ(p.nWidth + 20, s.m_AxisX.m_nCells);
    }
    struct sSteps {
        int nSteps, nChecks;
        std::vector<int> v;
    } steps[] = {{4, 3, {1, 1, 1, 0}}, {4, 4, {1, 1, 1, 1}}, {4, 0, {1, 1, 1, 1}}, {10, 3, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0}},
                 {5, 2, {1, 0, 1, 0, 0}}};
    for (const sSteps& k : steps) {
        cPlayFixture fx(20, 15);
        g_Stage.m_nSteps = k.nSteps;
        g_Stage.m_nShotHitLevel = k.nChecks;
        cStageScene s;
        s.BuildShotHitSteps();
        EXPECT_EQ(k.v, s.m_vShotHitStep) << k.nChecks << " in " << k.nSteps;
    }
}

}  // namespace
