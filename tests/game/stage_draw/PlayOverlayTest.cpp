// What a frame of the stage shows over and around the play field, seen through the recording
// backend: the sight mask around the hero and its rebuilds, the hero's displayed boxes, the
// picture of a picked-up item over the hero's head, the screen colour of the flow command and
// the play field hidden behind the pause menu.
#include "game/engine/IntOp.h"
#include "game/engine/Values.h"
#include "game/shell/stage/StageDraw.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <algorithm>
#include <gtest/gtest.h>

namespace {

class PlayOverlay : public testing::Test {
protected:
    PlayOverlay() : fx(20, 15)
    {
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceBlock(4, 4, cPlayFixture::MakeBlock());
    }
    // The hero at column 3, row 13, with a change to its entry.
    template <class F> void Start(F fn)
    {
        cEdChara h = cPlayFixture::MakeHero();
        fn(h);
        fx.PlaceChara(3, 13, h);
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
    }
    void DrawFrame(bool bInPlay = true)
    {
        rec.Clear();
        draw.DrawStage(bInPlay, !bInPlay, bInPlay, true);
    }
    // Index of the first copy from a source (a batch's registration aside), -1 when none.
    int IndexFrom(const DDSURFACEDATA* p) const
    {
        for (size_t i = 0; i < rec.m_vOp.size(); i++)
            if (rec.m_vOp[i].lpSrc == p && rec.m_vOp[i].nKind == DOP_BLT) return (int)i;
        return -1;
    }
    std::vector<sDrawOp> Fills() const { return rec.Of(DOP_FILL); }

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cPlayDriver d;
    cStageDraw draw{d.Scene()};
};

TEST_F(PlayOverlay, TheSightMaskIsCentredOnTheHeroOverTheFieldAndUnderTheStatusBar)
{
    Start([](cEdChara& h) {
        h.m_cSightType = 1;
        h.m_cSightRange = 3;  // 48 pixels
    });
    // The scene's set-up builds the mask: 2 x 48 + 1280 wide.
    scr.SetSlot(66, 1376, 1056);
    cGamePlayer& hero = d.Hero();
    DrawFrame();
    std::vector<sDrawOp> v = rec.From(DOP_BLT, scr.Slot(66));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(0, v[0].x);
    EXPECT_EQ(0, v[0].y);
    EXPECT_EQ(640, v[0].w);
    EXPECT_EQ(480, v[0].h);
    EXPECT_EQ(1, v[0].nFlags);
    EXPECT_EQ(688 - 16 - hero.m_rcScreen.left, v[0].sx);
    EXPECT_EQ(528 - 16 - hero.m_rcScreen.top, v[0].sy);
    // Over the blocks and the hero, under the status bar.
    EXPECT_GT(IndexFrom(scr.Slot(66)), IndexFrom(scr.Slot(5)));
    EXPECT_LT(IndexFrom(scr.Slot(66)), IndexFrom(scr.Slot(47)));
    // The forward circle reaches ahead from the hero's back edge: facing right, the window
    // moves left by the range less half the hero.
    hero.m_Chara.m_cSightType = 2;
    hero.m_nDir = 1;
    DrawFrame();
    v = rec.From(DOP_BLT, scr.Slot(66));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(688 - 16 - hero.m_rcScreen.left + 16 - 48, v[0].sx);
    // The window stays inside the mask.
    hero.m_dX = 320 + 2;
    hero.OnMovedX();
    hero.UpdateScreenRect();
    hero.m_Chara.m_cSightType = 1;
    DrawFrame();
    v = rec.From(DOP_BLT, scr.Slot(66));
    ASSERT_EQ(1u, v.size());
    EXPECT_GE(v[0].sx, 0);
    EXPECT_LE(v[0].sx, 1376 - 640);
    // No sight limit: no mask.
    hero.m_Chara.m_cSightType = 0;
    DrawFrame();
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(66)).empty());
}

TEST_F(PlayOverlay, TheSightMaskIsRebuiltWhenAStatusOperationOrCodeChangesTheSight)
{
    Start([](cEdChara& h) {
        h.m_cSightType = 1;
        h.m_cSightRange = 0;
    });
    cGamePlayer& hero = d.Hero();
    auto setSight = [&](int n) {
        // 視界範囲 = n half blocks.
        std::vector<int> p(25, 0);
        p[4] = ST_SIGHT;
        p[6] = INTOP_SET;
        p[8] = n;
        rec.Clear();
        ExecStatusOp(hero, MakeCmd(FlowCmd::StatusOp, p), nullptr);
    };
    setSight(5);
    EXPECT_EQ(1280 + 160, scr.Slot(66)->nWidth);
    ASSERT_EQ(1u, rec.Of(DOP_CIRCLE).size());
    EXPECT_EQ(80, rec.Of(DOP_CIRCLE)[0].anArg[0]);
    // A radius of 0: the mask is dark all over, and still drawn.
    setSight(0);
    EXPECT_EQ(1280, scr.Slot(66)->nWidth);
    EXPECT_TRUE(rec.Of(DOP_CIRCLE).empty());
    DrawFrame();
    EXPECT_EQ(1u, rec.From(DOP_BLT, scr.Slot(66)).size());
    // The code command "my.sight = 2": 32 pixels.
    cEdCmd code = MakeCmd(FlowCmd::Code);
    code.m_strText = "my.sight = 2";
    hero.SetupFlows({MakeFlow(0, {code, MakeCmd(FlowCmd::Wait, {}, 100)})}, true, -1);
    d.RunFrames(1);
    EXPECT_EQ(1280 + 64, scr.Slot(66)->nWidth);
}

TEST_F(PlayOverlay, TheHerosShownBoxesAreDrawnLargestFirstAtTheirPlaces)
{
    g_Stage.m_nPlayerBlockShow = 1;   // filled
    g_Stage.m_nPlayerBlockColor = 2;  // 青: palette 216
    g_Stage.m_nPlayerItemShow = 2;    // outline
    g_Stage.m_nPlayerItemColor = 0;
    g_Stage.m_nPlayerCharaShow = 0;
    g_Stage.m_nPlayerShotShow = 0;
    Start([](cEdChara&) {});
    cGamePlayer& hero = d.Hero();
    ASSERT_EQ(4u, hero.m_vBoxView.size());
    DrawFrame();
    std::vector<sDrawOp> vFill;
    for (const sDrawOp& o : Fills())
        if (o.anArg[0] >= 208 && o.anArg[0] < 240) vFill.push_back(o);
    // The larger of the two shown first, then the other's four lines.
    ASSERT_EQ(5u, vFill.size());
    const sDrawOp& big = vFill[0];
    bool bBlockFirst = hero.m_nW * hero.m_nH >= hero.m_ItemBox.m_nW * hero.m_ItemBox.m_nH;
    ASSERT_TRUE(bBlockFirst);
    EXPECT_EQ(216, big.anArg[0]);
    EXPECT_EQ(hero.m_rcScreen.left + hero.m_nBoxOfsX, big.x);
    EXPECT_EQ(hero.m_rcScreen.top + hero.m_nBoxOfsY, big.y);
    EXPECT_EQ(hero.m_nW, big.w);
    EXPECT_EQ(hero.m_nH, big.h);
    EXPECT_EQ(208, vFill[1].anArg[0]);
    EXPECT_EQ(hero.m_rcScreen.left + hero.m_nBoxOfsX + hero.m_ItemBox.m_nOfsX, vFill[1].x);
    EXPECT_EQ(hero.m_ItemBox.m_nW, vFill[1].w);
    EXPECT_EQ(1, vFill[1].h);
    // After the hero's picture.
    EXPECT_GT((int)(std::find_if(rec.m_vOp.begin(), rec.m_vOp.end(),
                                 [&](const sDrawOp& o) { return o.nKind == DOP_FILL && o.anArg[0] == 216; }) -
                    rec.m_vOp.begin()),
              IndexFrom(scr.Slot(5)));
    // A later size change (巨大化 2) by a status operation shows the grown boxes.
    int nW = hero.m_nW;
    cEdCmd grow = MakeCmd(FlowCmd::StatusOp2, {0, 5, 2, 0, 0, 0});
    cCmdRun run;
    run.m_pCmd = &grow;
    ExecFlowCommand(hero, run);
    EXPECT_EQ(2 * nW, hero.m_vBoxView[0].m_nW);
}

TEST_F(PlayOverlay, APickedUpItemShowsItsPictureOverTheHerosHead)
{
    Start([](cEdChara&) {});
    cGamePlayer& hero = d.Hero();
    cEdItem e = cPlayFixture::MakeItem();
    e.m_cGraphicKind = 2;
    e.m_sGraphicNo = 17;
    e.m_sGraphicFrame = 1;
    e.m_cShowOverHead = 1;
    cGameItem item;
    item.SetupFromEntry(0, e, 0);
    item.m_bActive = 1;
    size_t n0 = d.Scene().m_Present.m_lMessage.size();
    d.Scene().PickUpItem(item, hero);
    ASSERT_EQ(n0 + 1, d.Scene().m_Present.m_lMessage.size());
    // Drawn as the item's small icon above the hero for 30 frames, rising.
    int nFrames = 0, nFirstY = 0, nLastY = 0;
    for (int i = 0; i < 40; i++) {
        DrawFrame();
        std::vector<sDrawOp> v = rec.From(DOP_BLT, scr.Slot(42));
        if (v.empty()) continue;
        ASSERT_EQ(1u, v.size());
        EXPECT_EQ(32, v[0].sx);  // 17 / 15 columns of 32
        EXPECT_EQ(32, v[0].sy);  // 17 mod 15 rows of 16
        EXPECT_EQ(16, v[0].w);
        if (nFrames == 0) nFirstY = v[0].y;
        nLastY = v[0].y;
        nFrames++;
    }
    EXPECT_EQ(30, nFrames);
    EXPECT_LT(nFirstY, hero.m_rcScreen.top);
    EXPECT_LT(nLastY, nFirstY);
    // Not shown over the head: no picture.
    e.m_cShowOverHead = 0;
    item.SetupFromEntry(0, e, 0);
    item.m_bActive = 1;
    d.Scene().PickUpItem(item, hero);
    DrawFrame();
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(42)).empty());
}

TEST_F(PlayOverlay, TheScreenColourCommandTintsEveryFrameAfterEverythingElse)
{
    cEdChara h = cPlayFixture::MakeHero();
    h.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::ScreenColor, {255, 0, 0, 100, 0, 10, 0, 1}),
                              MakeCmd(FlowCmd::Wait, {}, 1000)})};
    fx.PlaceChara(3, 13, h);
    fx.WriteAndReload();
    ASSERT_TRUE(d.Setup());
    std::vector<int> vAlpha;
    for (int i = 0; i < 70; i++) {
        d.RunFrames(1);
        DrawFrame();
        std::vector<sDrawOp> v = rec.Of(DOP_SCREEN_COLOR);
        ASSERT_EQ(1u, v.size()) << "frame " << i;
        EXPECT_EQ(DOP_SCREEN_COLOR, rec.m_vOp.back().nKind);  // the last draw of the frame
        EXPECT_EQ(0xFF0000u, v[0].dwColor);
        vAlpha.push_back(v[0].anArg[0]);
    }
    // From no tint to the full colour over the six seconds' tenths, then held.
    EXPECT_GT(vAlpha[0], 240);
    EXPECT_LT(vAlpha[30], 200);
    EXPECT_EQ(0, vAlpha[69]);
}

TEST_F(PlayOverlay, BehindThePauseMenuOnlyTheBackgroundAndTheScreenColourShow)
{
    Start([](cEdChara&) {});
    int anParam[8] = {0, 0, 255, 50, 0, 0, 0, 1};
    d.Scene().m_Present.m_ScreenColor.Set(anParam);
    draw.m_nState = 3;
    draw.m_bHideForMenu = 1;
    DrawFrame(false);
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(2)).empty());   // blocks
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(5)).empty());   // the hero
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(47)).empty());  // the status bar
    EXPECT_FALSE(rec.Of(DOP_FILL).empty());                // the background colour
    EXPECT_EQ(1u, rec.Of(DOP_SCREEN_COLOR).size());
    // With the option off the frozen field shows behind the menu.
    draw.m_bHideForMenu = 0;
    DrawFrame(false);
    EXPECT_FALSE(rec.From(DOP_BLT, scr.Slot(2)).empty());
    EXPECT_FALSE(rec.From(DOP_BLT, scr.Slot(5)).empty());
}

}  // namespace
