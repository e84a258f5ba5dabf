// The picture of a stage frame through the recording backend: the status bar's places, the
// time digits and their warning, background tiling, blocks at their cells and the hero; and
// the set-up rules of the play field that the drawing relies on.
#include "game/data/PlayGlobals.h"
#include "game/shell/stage/ScreenTint.h"
#include "game/shell/stage/StageBanner.h"
#include "game/shell/stage/StageDraw.h"
#include "model/system/EdSystem.h"
#include "model/system/SysRecords.h"
#include "tests/game/harness/PlayHarness.h"
#include "game/shell/PaletteAnime.h"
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
    // The number of the digit strip (32 x 32 digits from (0, 160) of the word sheet), centred
    // in a field of three at (272, 24); a negative time shows 0.
    for (int nTime : {5, 45, 999, -3}) {
        rec.Clear();
        DrawTimeDigits(&sdBackBuffer, nTime);
        ASSERT_EQ(1u, rec.m_vOp.size());
        const sDrawOp& o = rec.m_vOp[0];
        EXPECT_EQ(DOP_NUMBER, o.nKind);
        EXPECT_EQ(scr.Slot(52), o.lpSrc);
        EXPECT_EQ(272, o.x);
        EXPECT_EQ(24, o.y);
        EXPECT_EQ(32, o.w);
        EXPECT_EQ(32, o.h);
        EXPECT_EQ(0, o.sx);
        EXPECT_EQ(160, o.sy);
        EXPECT_EQ(1, o.nFlags);
        EXPECT_EQ(nTime < 0 ? 0 : nTime, o.anArg[0]);
        EXPECT_EQ(3, o.anArg[1]);
        EXPECT_EQ(1, o.anArg[2]);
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

TEST_F(StageDrawing, ShotCellSheetsAreRebuiltOnceAfterALostDevice)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    std::vector<sDDDrawRecord> vFills;
    DDSetNullRecorder(&vFills);
    auto rebuilt = [&]() {
        rec.Clear();
        vFills.clear();
        draw.DrawStage(true, false, true, true);
        size_t n = rec.From(DOP_BLT, scr.Slot(20)).size() + rec.From(DOP_BLT, scr.Slot(21)).size();
        bool bCleared = false;
        for (const sDDDrawRecord& f : vFills) bCleared = bCleared || f.lpDst == scr.Slot(64);
        return n == 480u && bCleared;  // 30 rows of 8 images from each sheet, after a clear
    };
    EXPECT_FALSE(rebuilt());
    // The restore gives slot 65 back empty.
    scr.Slot(65)->bRestored = TRUE;
    EXPECT_TRUE(rebuilt());
    EXPECT_FALSE(scr.Slot(64)->bRestored);
    EXPECT_FALSE(scr.Slot(65)->bRestored);
    EXPECT_FALSE(rebuilt()) << "once";
    DDSetNullRecorder(nullptr);
}

TEST_F(StageDrawing, EveryFrameStepsThePaletteAnimationOnce)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    const int nBpp = nDDBpp;
    nDDBpp = 8;
    g_System.m_bColorAnime = 1;
    g_PaletteAnime.Reset();
    draw.DrawStage(true, false, true, true);
    draw.DrawStage(false, true, false, false);
    EXPECT_EQ(2, g_PaletteAnime.m_nCounter);
    g_System.m_bColorAnime = 0;
    nDDBpp = nBpp;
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


TEST(ScreenColor, AFlashRunsDownAndRepeats)
{
    cScreenColor c;
    const int p[8] = {255, 0, 0, 100, SCREENCOLOR_CHANGE, 10, 1, 2};
    c.Set(p);
    std::vector<int> v;
    int a, r, g, b;
    for (int i = 0; i < 200 && c.Step(false, a, r, g, b); i++) v.push_back(a);
    ASSERT_EQ(122u, v.size());  // two cycles of 60 frames and the frame that ends each
    EXPECT_EQ(255, v[0]);
    EXPECT_EQ(127, v[30]);
    EXPECT_EQ(4, v[59]);
    EXPECT_EQ(255, v[60]);  // back to 255 at the end of the cycle
    EXPECT_EQ(255, v[61]);
    EXPECT_EQ(127, v[91]);
    EXPECT_FALSE(c.m_bActive);
}

TEST(ScreenColor, ChangeHoldsAndReturnGoesBack)
{
    cScreenColor c;
    // A return with nothing to return from changes nothing.
    const int ret[8] = {0, 0, 0, 0, SCREENCOLOR_RETURN, 1, 0, 0};
    c.Set(ret);
    EXPECT_FALSE(c.m_bActive);
    const int change[8] = {0, 0, 255, 50, SCREENCOLOR_CHANGE, 1, 0, 0};
    c.Set(change);
    int a, r, g, b;
    std::vector<int> v;
    for (int i = 0; i < 10; i++) {
        ASSERT_TRUE(c.Step(false, a, r, g, b));
        v.push_back(a);
    }
    EXPECT_EQ(255, v[0]);
    EXPECT_EQ(191, v[3]);
    EXPECT_EQ(127, v[6]);
    EXPECT_EQ(127, v[9]);  // the tint stays at its end value
    EXPECT_EQ(255, b);
    // Frozen frames draw the same alpha without advancing.
    c.Set(change);
    c.Step(false, a, r, g, b);
    c.Step(false, a, r, g, b);
    c.Step(true, a, r, g, b);
    int nFrozen = a;
    c.Step(true, a, r, g, b);
    EXPECT_EQ(nFrozen, a);
    EXPECT_EQ(2, c.m_nCounter);
    // The return fades from the alpha it found back to 255, in the colour it found.
    for (int i = 0; i < 10; i++) c.Step(false, a, r, g, b);
    c.Set(ret);
    ASSERT_TRUE(c.Step(false, a, r, g, b));
    EXPECT_EQ(127, a);
    EXPECT_EQ(255, b);
    for (int i = 0; i < 6; i++) c.Step(false, a, r, g, b);
    EXPECT_EQ(255, a);
    EXPECT_FALSE(c.m_bActive);
}

TEST(ScreenColor, ThePaletteScreenBlendsItsPaletteAndTakesItBackAfterAFlash)
{
    // What the draw hands the backend: the last frame of each flash asks for the stage's own
    // palette again; a change does not.
    cDrawRecorder rec;
    cScreenColor flash;
    const int p[8] = {0, 0, 0, 100, SCREENCOLOR_CHANGE, 1, 1, 1};
    flash.Set(p);
    for (int i = 0; i < 7; i++) DrawScreenTint(flash, false);
    std::vector<sDrawOp> v = rec.Of(DOP_SCREEN_COLOR);
    ASSERT_EQ(7u, v.size());
    EXPECT_EQ(0, v[5].anArg[1]);
    EXPECT_EQ(1, v[6].anArg[1]);
    EXPECT_EQ(255, v[6].anArg[0]);
    // The 8-bit palette path: every entry blended toward the colour by the alpha, then back.
    palDD[20] = {200, 100, 0, 0};
    DrawScreenColorPalette(128, 0, 0, 0, false);
    EXPECT_EQ(100, palDDShow[20].peRed);
    EXPECT_EQ(50, palDDShow[20].peGreen);
    DrawScreenColorPalette(255, 0, 0, 0, true);
    EXPECT_EQ(200, palDDShow[20].peRed);
    EXPECT_EQ(100, palDDShow[20].peGreen);
}

TEST(BottomLine, TextByStartAndCentred)
{
    cPlayFixture fx;
    g_System.m_vText.assign(39, std::string());
    g_System.m_vText[29] = "テストプレイ中";
    g_System.m_vText[30] = "ESC:終了";
    EXPECT_EQ("ESC:終了", BottomText(1, 0, 1));
    EXPECT_EQ("テストプレイ中", BottomText(1, 1, 1));
    EXPECT_EQ("", BottomText(0, 0, 0));
    EXPECT_EQ(320 - 8 * 6, BottomTextX("ESC:終了"));
}

}  // namespace

namespace {

TEST_F(StageDrawing, StartBannersShowSeventyNineFramesEach)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    struct sCase {
        int bStage, bReady, bReplay, bSkip;
        int nStageFrames, nReadyFrames, nReplayFrames, nPlayFrame;
    } cases[] = {
        {1, 1, 0, 0, 79, 79, 0, 159},  // the ready banner follows the start banner
        {1, 0, 0, 0, 79, 0, 0, 80},
        {0, 0, 0, 0, 0, 0, 0, 1},      // play on the frame after the fade-in
        {1, 1, 1, 0, 0, 0, 79, 80},    // replay play: the replay banner alone
        {1, 1, 0, 1, 0, 0, 0, 1},      // a test play of the editor: none
    };
    for (const sCase& k : cases) {
        g_Stage.m_bShowStage = k.bStage;
        g_Stage.m_bShowReady = k.bReady;
        cStageBanners b;
        int nStage = 0, nReady = 0, nReplay = 0, nPlay = 0, nStageBefore = 0;
        for (int f = 1; f <= 300 && !nPlay; f++) {
            rec.Clear();
            if (b.Step(draw, k.bReplay != 0, k.bSkip != 0, 3)) nPlay = f;
            for (const sDrawOp& o : rec.From(DOP_BLT, scr.Slot(52))) {
                if (o.y != 224) continue;
                if (o.sx == 0 && o.sy == 0) nStage++;
                if (o.sx == 160 && o.sy == 0) nReady++;
                if (o.sx == 0 && o.sy == 32) nReplay++;
            }
            // The stage number 3 beside the start word, from the digits at (0, 128).
            for (const sDrawOp& o : rec.From(DOP_NUMBER, scr.Slot(52))) {
                EXPECT_EQ(384, o.x);
                EXPECT_EQ(224, o.y);
                EXPECT_EQ(128, o.sy);
                EXPECT_EQ(3, o.anArg[0]);
            }
            EXPECT_EQ(rec.From(DOP_NUMBER, scr.Slot(52)).size(), nStage > nStageBefore ? 1u : 0u);
            nStageBefore = nStage;
        }
        EXPECT_EQ(k.nStageFrames, nStage);
        EXPECT_EQ(k.nReadyFrames, nReady);
        EXPECT_EQ(k.nReplayFrames, nReplay);
        EXPECT_EQ(k.nPlayFrame, nPlay);
    }
}

}  // namespace
