// The drawing of actors through the recording backend: chip sources, animation layers, the
// character-effect handlers, gauges, marks, the held-item blink and defeats.
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DistanceRanges.h"
#include "game/shell/stage/StageDraw.h"
#include "model/database/Database.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

class ActorDrawing : public testing::Test {
protected:
    ActorDrawing() : fx(20, 15)
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceChara(8, 13, cPlayFixture::MakeChara(0));
        // Character effects 1..16, effect k of kind k: time 10, from 5 to 90, parameters 3 and 2.
        g_Database.m_vCharaEffect.resize(17);
        for (int k = 1; k <= 16; k++) {
            cEdCharaEffect& e = g_Database.m_vCharaEffect[(size_t)k];
            e.m_nKind = k;
            e.m_anParam[0] = 10;
            e.m_anParam[1] = 5;
            e.m_anParam[2] = 90;
            e.m_anParam[3] = 3;
            e.m_anParam[4] = 2;
        }
        CopyEffectWorkLists();
        PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
        EffectSurfaces();
    }
    ~ActorDrawing() override
    {
        g_vCharaEffectState.clear();
        g_vCharaEffectStateRev.clear();
        g_vSpecialSD.clear();
        AnimePatternTable.clear();
    }
    cGameChara& Chara()
    {
        cGameChara& c = d.FirstChara();
        c.UpdateScreenRect();
        return c;
    }
    // The draws of one frame of the character.
    std::vector<sDrawOp> DrawFrame(cGameActor& a, bool bPaused = false)
    {
        rec.Clear();
        a.Draw(&sdBackBuffer, bPaused);
        return rec.m_vOp;
    }

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cPlayDriver d;
};

TEST_F(ActorDrawing, ChipSourcesBySheetFacingAndCell)
{
    ASSERT_TRUE(d.Setup());
    scr.SetSlot(4, 640, 400);  // sheet 0 has 12 full rows and a part
    g_Database.m_vCharaSp.resize(3);
    g_Database.m_vCharaSp[2].m_nGiant = 1;
    g_Database.m_vCharaSp[2].m_nGiantSize = 2;
    g_vSpecialSD.assign(8, DDSURFACEDATA());
    cGameChara& c = Chara();
    c.m_nDir = 1;  // facing right
    struct sCase {
        int nMode, nKind, nGraphic, nCell, nExtra;
        DDSURFACEDATA* pSurface;
        DDSURFACEDATA* pMirror;
        int x, y;
        int nPreScale;
    } cases[] = {
        {1, 0, 17, 0, 0, scr.Slot(2), scr.Slot(2), 32, 64, 1},
        {1, 1, 16, 3, 2, scr.Slot(7), scr.Slot(6), 160, 32, 1},   // sheet 1 mirrored, cell + extra
        {0, 1, 0, 21, 0, scr.Slot(5), scr.Slot(4), 32, 0, 1},     // cell 20 on: the mirrored sheet
        {0, 1, 14, 0, 0, scr.Slot(4), scr.Slot(5), 0, 0, 1},      // row 14 past the sheet: cell 0
        {2, 2, 16, 0, 1, scr.Slot(40), scr.Slot(40), 96, 32, 1},  // the item's second frame
        {1, 3, 31, 0, 0, scr.Slot(65), scr.Slot(64), 64, 32, 1},  // shot sheet facing right
        {1, 4, 2, 9, 0, &g_vSpecialSD[5], &g_vSpecialSD[4], 64, 64, 2},  // 8 cells of 64 a row
    };
    for (const sCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.nKind << " graphic " << k.nGraphic);
        cChipSrc src;
        src.Set(k.nMode, k.nKind, k.nGraphic, k.nCell, &c, k.nExtra);
        EXPECT_EQ(k.pSurface, src.m_pSurface);
        EXPECT_EQ(k.pMirror, src.m_pMirror);
        EXPECT_EQ(k.x, src.m_nSrcX);
        EXPECT_EQ(k.y, src.m_nSrcY);
        EXPECT_EQ(k.nPreScale, src.m_cPreScale);
        EXPECT_EQ(k.nPreScale > 1, src.m_bPreScaled != 0);
        // Stretched draws read the system twins outside DirectDraw's video stretch.
        EXPECT_EQ(src.m_pSurfaceSys, src.m_pStretch);
    }
}

TEST_F(ActorDrawing, EveryEffectKindDrawsThroughItsHandler)
{
    ASSERT_TRUE(d.Setup());
    const int anOp[17] = {DOP_BLT,    DOP_BURST,  DOP_SPLIT,    DOP_SPLIT,   DOP_WAVE,     DOP_WAVE,
                          -1 /*blink off at first*/, DOP_ROTATE, DOP_ROTATE, DOP_TURNOVER, DOP_CIRCLE,
                          DOP_TEXTURE, DOP_LENS, DOP_COLOR_CHANGE, DOP_TRANSLUCENT, DOP_MOSAIC, DOP_BLUR};
    for (int k = 0; k <= 16; k++) {
        SCOPED_TRACE(testing::Message() << "kind " << k);
        cGameChara& c = Chara();
        c.m_Effect.Start(k, EFFECT_PLAY_NORMAL, 0);
        std::vector<sDrawOp> v = DrawFrame(c);
        std::vector<int> vKinds;
        for (const sDrawOp& o : v)
            if (o.lpDst == &sdBackBuffer) vKinds.push_back(o.nKind);
        if (anOp[k] < 0) {
            EXPECT_TRUE(vKinds.empty());
            continue;
        }
        ASSERT_EQ(1u, vKinds.size());
        EXPECT_EQ(anOp[k], vKinds[0]);
        const sDrawOp* p = nullptr;
        for (const sDrawOp& o : v)
            if (o.lpDst == &sdBackBuffer) p = &o;
        EXPECT_EQ(c.m_rcScreen.left - (k == 11 ? 2 : 0), p->x);
        if (k == 2) {
            EXPECT_EQ(0, p->anArg[0]);
            EXPECT_EQ(11, p->anArg[1]);  // 32 / 3 rounded up
            EXPECT_EQ(5, p->anArg[2]);
        }
        if (k == 4) {
            EXPECT_EQ(3, p->anArg[1]);
            EXPECT_EQ(2, p->anArg[2]);
            EXPECT_EQ(5, p->anArg[3]);
        }
        if (k == 11) {
            EXPECT_EQ(32 + 5, p->w);  // grown by the value
        }
        // One step taken: blink and translucency count time from 0.
        if (k >= 1) {
            EXPECT_NEAR(k == 6 || k == 14 ? 1.0 / 6 : 5 + 85.0 / 60, c.m_Effect.m_dValue, 1e-9);
        }
    }
}

TEST_F(ActorDrawing, RasterEffectsReachTheLibraryAsTheirRoutinesPieces)
{
    ASSERT_TRUE(d.Setup());
    // The game's own backend in the library's null mode, which records the pieces it is asked for.
    SetDrawBackend(nullptr);
    std::vector<sDDDrawRecord> v;
    DDSetNullRecorder(&v);
    // Value 5 on the first frame; parameters 3 and 2.
    struct sCase {
        int nKind;
        size_t nPieces;
        int dx, dy, w, h;  // the first piece, from the picture's corner
        int sw;
    } cases[] = {
        {1, 4, -5, -5, 16, 16, 16},    // burst: four quarters, the first moved up and left
        {2, 2, -5, 11, 32, 11, 32},    // split in strips of 32 / 3 rounded up: the odd strip first, left
        {4, 16, 4, 0, 32, 2, 32},      // wave in bands of 2: the first at 3 x 22.5 degrees
        {9, 1, 5, 0, 22, 32, 32},      // turn-over: squeezed by 5 on each side
        {10, 3, 12, 18, 8, 3, 8},      // circle of radius 5 in strips of 3 about the centre
    };
    for (const sCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << k.nKind);
        cGameChara& c = Chara();
        c.m_Effect.Start(k.nKind, EFFECT_PLAY_NORMAL, 0);
        v.clear();
        c.Draw(&sdBackBuffer, false);
        std::vector<sDDDrawRecord> vOnScreen;
        for (const sDDDrawRecord& r : v)
            if (r.lpDst == &sdBackBuffer && r.nKind == sDDDrawRecord::BLT) vOnScreen.push_back(r);
        ASSERT_EQ(k.nPieces, vOnScreen.size());
        const sDDDrawRecord& r = vOnScreen[0];
        EXPECT_EQ(c.m_rcScreen.left + k.dx, r.x);
        EXPECT_EQ(c.m_rcScreen.top + k.dy, r.y);
        EXPECT_EQ(k.w, r.w);
        EXPECT_EQ(k.h, r.h);
        EXPECT_EQ(k.sw, r.sw);
    }
    DDSetNullRecorder(nullptr);
}

TEST_F(ActorDrawing, AGiantWaveHasTwiceTheAmplitudeFromAWorkSurface)
{
    cEdChara giant = cPlayFixture::MakeChara(0);
    giant.m_cSize = 2;
    fx.PlaceChara(8, 13, giant);
    ASSERT_TRUE(d.Setup());
    EffectSurfaces();
    cGameChara& c = Chara();
    ASSERT_EQ(64, c.m_nDrawW);
    c.m_Effect.Start(4, EFFECT_PLAY_NORMAL, 0);
    std::vector<sDrawOp> v = DrawFrame(c);
    ASSERT_EQ(2u, v.size());
    // The cell stretched into the work surface, then the wave read from there.
    EXPECT_EQ(DOP_TEXTURE, v[0].nKind);
    EXPECT_EQ(g_pEffectWorkA, v[0].lpDst);
    EXPECT_EQ(32, v[0].sw);
    EXPECT_EQ(64, v[0].w);
    EXPECT_EQ(DOP_WAVE, v[1].nKind);
    EXPECT_EQ(g_pEffectWorkA, v[1].lpSrc);
    EXPECT_EQ(10, v[1].anArg[3]);  // amplitude 5 x 2
    EXPECT_EQ(4, v[1].anArg[2]);   // group size 2 x 2
}

TEST_F(ActorDrawing, BlinkShowsTenFramesAndHidesTen)
{
    ASSERT_TRUE(d.Setup());
    g_Database.m_vCharaEffect[6].m_anParam[0] = 100;
    g_Database.m_vCharaEffect[6].m_anParam[1] = 10;
    PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
    cGameChara& c = Chara();
    c.m_Effect.Start(6, EFFECT_PLAY_NORMAL, 0);
    std::string s;
    for (int i = 0; i < 40; i++) s += DrawFrame(c).empty() ? '.' : '#';
    EXPECT_EQ("..........##########..........##########", s);
}

TEST_F(ActorDrawing, ABlinkStartedAgainOrLoopingCountsFromHidden)
{
    ASSERT_TRUE(d.Setup());
    g_Database.m_vCharaEffect[6].m_anParam[0] = 1;  // 0.1 s: 7 steps, then the end
    g_Database.m_vCharaEffect[6].m_anParam[1] = 4;
    PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
    cGameChara& c = Chara();
    auto frames = [&](int n) {
        std::string s;
        for (int i = 0; i < n; i++) s += DrawFrame(c).empty() ? '.' : '#';
        return s;
    };
    // A first blink is stopped while shown and half-way through its count.
    c.m_Effect.Start(6, EFFECT_PLAY_NORMAL, 0);
    EXPECT_EQ("....##", frames(6));
    // The next blink of the same character is a blink of its own.
    c.m_Effect.Start(6, EFFECT_PLAY_NORMAL, 1);
    EXPECT_EQ("....###", frames(7));
    // Each round of a looping blink starts over, hidden.
    EXPECT_EQ("....###", frames(7));
}

TEST_F(ActorDrawing, WhilePausedNothingSteps)
{
    ASSERT_TRUE(d.Setup());
    cGameChara& c = Chara();
    c.m_Effect.Start(2, EFFECT_PLAY_NORMAL, 0);
    std::vector<sDrawOp> a = DrawFrame(c, true);
    std::vector<sDrawOp> b = DrawFrame(c, true);
    ASSERT_EQ(1u, a.size());
    ASSERT_EQ(1u, b.size());
    EXPECT_EQ(a[0].anArg[2], b[0].anArg[2]);
    EXPECT_EQ(a[0].sx, b[0].sx);
    EXPECT_DOUBLE_EQ(5.0, c.m_Effect.m_dValue);
}

TEST_F(ActorDrawing, AnEndedEffectIsLeftAndTheCellDrawnPlainly)
{
    ASSERT_TRUE(d.Setup());
    g_Database.m_vCharaEffect[3].m_anParam[0] = 0;  // time 0: ends on its first step
    PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
    cGameChara& c = Chara();
    c.m_Effect.Start(3, EFFECT_PLAY_NORMAL, 0);
    EXPECT_EQ(DOP_SPLIT, DrawFrame(c)[0].nKind);
    EXPECT_EQ(0, c.m_Effect.m_nNumber);
    EXPECT_EQ(DOP_BLT, DrawFrame(c)[0].nKind);
}

TEST_F(ActorDrawing, MarksAtTheCornerPlainOrStretched)
{
    ASSERT_TRUE(d.Setup());
    EffectSurfaces();
    cGameChara& c = Chara();
    c.m_Chara.m_cMarkShow = 1;
    c.m_Chara.m_sMarkNo = 17;
    std::vector<sDrawOp> v = DrawFrame(c);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(DOP_BLT, v[1].nKind);
    EXPECT_EQ(scr.Slot(43), v[1].lpSrc);
    EXPECT_EQ(32, v[1].sx);
    EXPECT_EQ(64, v[1].sy);
    EXPECT_EQ(c.m_rcScreen.left, v[1].x);
    EXPECT_EQ(c.m_rcScreen.top, v[1].y);
    // A giant's mark is stretched from the effect mark sheet.
    c.SetScale(2, 1, 0);
    c.m_Chara.m_cSize = 2;
    v = DrawFrame(c);
    ASSERT_FALSE(v.empty());
    EXPECT_EQ(DOP_TEXTURE, v.back().nKind);
    EXPECT_EQ(g_pEffectMarkSD, v.back().lpSrc);
    EXPECT_EQ(64, v.back().w);
}

TEST_F(ActorDrawing, AGaugeShowsItsLossShrinkingAndGoesAfter120Frames)
{
    ASSERT_TRUE(d.Setup());
    cGameChara& c = Chara();
    c.m_Chara.m_nHp = 100;
    c.m_nCurHp = 75;
    c.m_HpGauge.Start(75, 100, -25);
    // An accessory sheet taller than 208 pixels holds the pieces from row 208, 2 apart.
    rec.Clear();
    c.DrawHpGauge(&sdBackBuffer);
    ASSERT_EQ(3u, rec.m_vOp.size());
    EXPECT_EQ(208, rec.m_vOp[0].sy);
    EXPECT_EQ(214, rec.m_vOp[2].sy);
    // A shorter one from row 128, 16 apart.
    scr.SetSlot(50, 256, 200);
    c.m_HpGauge.Start(75, 100, -25);
    auto lossWidth = [&]() {
        rec.Clear();
        c.DrawHpGauge(&sdBackBuffer);
        int n = -1;
        for (const sDrawOp& o : rec.m_vOp)
            if (o.sy == 128 + 3 * 16) n = o.w;  // the loss piece
        return rec.m_vOp.empty() ? -2 : n;
    };
    rec.Clear();
    EXPECT_EQ(12, lossWidth());
    const sDrawOp frame = rec.m_vOp[0];
    EXPECT_EQ(50, frame.w);
    EXPECT_EQ(2, frame.h);
    EXPECT_EQ(c.m_rcScreen.left + 16 - 25, frame.x);
    EXPECT_EQ(c.m_rcScreen.top - 3, frame.y);
    EXPECT_EQ(37, rec.m_vOp[1].w);  // the value: 75 x 50 / 100
    int nLast = 12;
    for (int i = 2; i <= 60; i++) {
        int w = lossWidth();
        EXPECT_LE(w, nLast);
        nLast = w < 0 ? 0 : w;
    }
    EXPECT_EQ(-1, lossWidth());  // frame 61: no loss left
    for (int i = 62; i <= 120; i++) EXPECT_EQ(-1, lossWidth());
    EXPECT_EQ(-2, lossWidth());  // frame 121: gone
}

TEST_F(ActorDrawing, TheHeldItemBlinksInFrames64To95Of96)
{
    ASSERT_TRUE(d.Setup());
    cGameChara& c = Chara();
    c.m_bOnScreen = 1;
    c.m_DefeatItem.m_bHeld = 1;
    c.m_DefeatItem.m_Item.m_cGraphicKind = 2;
    std::vector<int> vShown;
    for (int i = 1; i <= 192; i++) {
        rec.Clear();
        c.DrawBlinkIcon(&sdBackBuffer);
        if (!rec.m_vOp.empty()) {
            vShown.push_back(i);
            EXPECT_EQ(scr.Slot(40), rec.m_vOp[0].lpSrc);
            EXPECT_EQ(16, rec.m_vOp[0].w);  // reduced to half
        }
    }
    ASSERT_EQ(64u, vShown.size());
    EXPECT_EQ(64, vShown.front());
    EXPECT_EQ(95, vShown[31]);
    EXPECT_EQ(64 + 96, vShown[32]);
}

TEST_F(ActorDrawing, DefeatsWithoutAnEffect)
{
    ASSERT_TRUE(d.Setup());
    cGameChara& c = Chara();
    c.m_bDefeated = 1;
    EXPECT_EQ(1, c.DrawDefeated(&sdBackBuffer, false));  // a computer actor goes at once
    cGamePlayer& h = d.Hero();
    h.m_bDefeated = 1;
    h.m_nDefeatFrames = 0;
    g_Stage.m_nFrameRate = 60;
    for (int i = 0; i < 60; i++) ASSERT_EQ(0, h.DrawDefeated(&sdBackBuffer, false));
    EXPECT_EQ(0, h.DrawDefeated(&sdBackBuffer, true));  // paused: no frame counted
    EXPECT_EQ(1, h.DrawDefeated(&sdBackBuffer, false));  // one second after the defeat
}

TEST_F(ActorDrawing, ADefeatPlaysItsDeathEffectToItsEndBeforeTheActorGoes)
{
    // Effect 4, a wave, over three seconds: longer than the second after which a defeated
    // character without an effect goes.
    g_Database.m_vCharaEffect[4].m_anParam[0] = 30;
    PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);
    ASSERT_TRUE(d.Setup());
    g_Stage.m_nFrameRate = 60;
    cStageScene& s = d.Scene();
    cGameChara& c = Chara();
    const int nId = c.m_nObjId;
    c.m_Chara.m_sDeathEffect = 4;
    c.m_Chara.m_cDeathEffectRun = 0;
    c.m_Effect.Start(1, 0, 1);  // a repeating effect gives way to the death effect
    ASSERT_EQ(0, c.Defeat());
    EXPECT_EQ(4, c.m_Effect.m_nNumber);
    cStageDraw draw(s);
    int nFrames = 0, nWaveFrames = 0;
    while (d.Chara(nId) && nFrames < 1000) {
        d.RunFrames(1);
        rec.Clear();
        draw.DrawStage(true, false, true, true);
        nFrames++;
        if (!rec.Of(DOP_WAVE).empty()) nWaveFrames++;
    }
    EXPECT_GT(nFrames, 170);
    EXPECT_LT(nFrames, 190);
    EXPECT_GE(nWaveFrames, nFrames - 1);  // drawn through its effect until it goes
    // The hero's vanish ends once its death effect has run and a second has passed.
    cGamePlayer& h = d.Hero();
    h.m_Chara.m_sDeathEffect = 4;
    h.m_Chara.m_cDeathEffectRun = 0;
    ASSERT_EQ(0, h.Defeat());
    EXPECT_EQ(4, h.m_Effect.m_nNumber);
    int nVanish = 0;
    while (!draw.m_bHeroVanished && nVanish < 1000) {
        draw.DrawStage(true, false, true, true);
        nVanish++;
    }
    EXPECT_GT(nVanish, nFrames + 55);
    EXPECT_LT(nVanish, nFrames + 65);
}

TEST_F(ActorDrawing, BoxViewsCycleFourShadesOverThirtyTwoFrames)
{
    cBoxView b;
    b.m_nMode = 1;
    b.m_nColor = 200;
    b.m_nW = 20;
    b.m_nH = 30;
    std::vector<int> vColors;
    for (int i = 0; i < 40; i++) {
        rec.Clear();
        DrawBoxView(&sdBackBuffer, b, 5, 6);
        ASSERT_EQ(1u, rec.m_vOp.size());
        vColors.push_back(rec.m_vOp[0].anArg[0]);
    }
    for (int i = 0; i < 40; i++) EXPECT_EQ(200 + (i % 32) / 8, vColors[(size_t)i]) << i;
    EXPECT_EQ(20, rec.m_vOp[0].w);
    // An outline is four lines of one pixel; a hidden box draws nothing.
    b.m_nMode = 2;
    rec.Clear();
    DrawBoxView(&sdBackBuffer, b, 5, 6);
    ASSERT_EQ(4u, rec.m_vOp.size());
    EXPECT_EQ(6 + 29, rec.m_vOp[1].y);
    EXPECT_EQ(1, rec.m_vOp[2].w);
    b.m_nMode = 0;
    rec.Clear();
    DrawBoxView(&sdBackBuffer, b, 5, 6);
    EXPECT_TRUE(rec.m_vOp.empty());
}

// --- animation layers --------------------------------------------------------------------

class AnimLayers : public ActorDrawing {
protected:
    AnimLayers()
    {
        // Animations 1..3 show cells 1..3 for a tenth of a second (6 frames) and end.
        g_Database.m_vAnime.resize(4);
        for (int n = 1; n <= 3; n++) {
            cEdAnimePattern p;
            p.m_nFrame = n;
            p.m_nTime = 1;
            p.m_nExecCmd = 0;
            g_Database.m_vAnime[(size_t)n].m_vPattern = {p};
        }
        BuildAnimeFrameTables(AnimePatternTable);
        base.SetPatterns({{{7, 0, 0}, {ANIME_LOOP, 0, 0}}});
    }
    cAnimLayer Layer(int nAnime, int bTimed, int nLead, int nKey = 0)
    {
        cAnimLayer l;
        l.SetAnime(nAnime);
        l.m_Anime.Start(0, true);
        l.m_bTimed = bTimed;
        l.m_nLeadLeft = nLead;
        l.m_nAnimKey = nKey;
        return l;
    }
    cAnimePlayer base;
    tAnimLayerList layers;
};

TEST_F(AnimLayers, TheCueNearestItsCommandShows)
{
    layers = {Layer(1, 0, 0), Layer(2, 1, 5), Layer(3, 1, 3)};
    EXPECT_EQ(3, StepAnimLayers(base, layers, true));
    // A cue whose command has begun wins over one still waiting.
    layers = {Layer(2, 1, 5), Layer(3, 1, -2), Layer(1, 1, -1)};
    EXPECT_EQ(1, StepAnimLayers(base, layers, true));
    // The animation command's layer shows while no cue waits.
    layers = {Layer(1, 0, 0), Layer(2, 0, 0)};
    EXPECT_EQ(1, StepAnimLayers(base, layers, true));
    // Paused layers are not shown: the base motion is.
    layers = {Layer(1, 0, 0)};
    PauseAnimLayersOfFlow(layers, 0, false);
    EXPECT_EQ(7, StepAnimLayers(base, layers, false));
    ResumeAnimLayersOfFlow(layers, 0);
    EXPECT_EQ(1, StepAnimLayers(base, layers, true));
}

TEST_F(AnimLayers, AnEndedLayerGivesTheBaseMotionBack)
{
    layers = {Layer(2, 0, 0)};
    for (int i = 0; i < 5; i++) EXPECT_EQ(2, StepAnimLayers(base, layers, false));
    EXPECT_EQ(7, StepAnimLayers(base, layers, false));  // ended in the sixth frame
    EXPECT_TRUE(layers.empty());
}

TEST_F(AnimLayers, FlowOperationsOnLayers)
{
    layers = {Layer(1, 1, 0, 4), Layer(2, 1, -10, 4), Layer(3, 1, 0, 5)};
    layers.back().m_nCmdFrames = 1;
    // With the 9.03 switch a layer whose command has ended goes instead of pausing.
    layers.front().m_nCmdFrames = 20;
    PauseAnimLayersOfFlow(layers, 4, true);
    ASSERT_EQ(2u, layers.size());
    EXPECT_EQ(1, layers.front().m_bPaused);
    RemoveAnimLayersOfAnime(layers, 3);
    ASSERT_EQ(1u, layers.size());
    RemoveAnimLayersOfFlow(layers, 4);
    EXPECT_TRUE(layers.empty());
}

TEST_F(AnimLayers, AFlowCommandWithAnAnimationStartsItsCue)
{
    // Animation 3: a tenth of a second before the frame that runs the command.
    cEdAnimePattern p;
    p.m_nFrame = 3;
    p.m_nTime = 1;
    p.m_nExecCmd = 0;
    cEdAnimePattern q = p;
    q.m_nTime = 10;
    q.m_nExecCmd = 1;
    g_Database.m_vAnime[3].m_vPattern = {p, q};
    BuildAnimeFrameTables(AnimePatternTable);
    cEdChara e = cPlayFixture::MakeChara(0);
    cEdCmd wait = MakeCmd(1, {}, 10);
    wait.m_sAnime = 3;
    e.m_vFlow = {MakeFlow(0, {wait})};
    fx.PlaceChara(8, 13, e);
    ASSERT_TRUE(d.Setup());
    d.RunFrames(1);
    cGameChara& c = d.FirstChara();
    ASSERT_FALSE(c.m_lAnimLayer.empty());
    const cAnimLayer& l = c.m_lAnimLayer.front();
    EXPECT_EQ(1, l.m_bTimed);
    EXPECT_EQ(3, l.m_nAnime);
    EXPECT_EQ(60, l.m_nCmdFrames);
    EXPECT_EQ((int)c.m_vFlowState[0].m_nAnimKey, l.m_nAnimKey);
    // The character shows the cue's cell.
    rec.Clear();
    c.UpdateScreenRect();
    c.Draw(&sdBackBuffer, true);
    ASSERT_FALSE(rec.m_vOp.empty());
    EXPECT_EQ(3 * 32, rec.m_vOp[0].sx);
}

}  // namespace

namespace {

// A distance condition of the range display: distance in half blocks, direction, display mode
// (0 never, 1 always, 2 in a test play) and colour.
cCond RangeCond(int nValue, int nDir, int nShow, int nColor)
{
    cCond c;
    c.m_cKind = COND_DISTANCE;
    c.m_nValue = nValue;
    c.m_cDirection = (signed char)nDir;
    c.m_cLeftSrc = (signed char)nShow;
    c.m_cIndex = (signed char)nColor;
    return c;
}

}  // namespace

TEST_F(ActorDrawing, DistanceRangesOfAFlowShownOnTheStage)
{
    struct sCase {
        cCond c;
        bool bTestPlay;
        int nKind;            // DOP_FILL lines, DOP_DRAW_CIRCLE, or -1 for nothing shown
        int nLow, nHigh;      // the two lines, relative to the picture's left (top) edge; circle: radius
        bool bVertical;
    } cases[] = {
        // "横" 2 half blocks: 32 pixels out from both edges of the 32-pixel picture.
        {RangeCond(2, 0, 1, 1), false, DOP_FILL, -32, 64, false},
        // "前" of a character facing left: from its left edge out by d, to its centre.
        {RangeCond(2, 1, 1, 1), false, DOP_FILL, -32, 16, false},
        // "縦": the same vertically, as horizontal lines.
        {RangeCond(1, 3, 1, 1), false, DOP_FILL, -16, 48, true},
        // "円": a circle of radius d about the picture centre.
        {RangeCond(3, 6, 1, 1), false, DOP_DRAW_CIRCLE, 48, 0, false},
        // Shown only in a test play, and never with display 0.
        {RangeCond(2, 0, 2, 1), false, -1, 0, 0, false},
        {RangeCond(2, 0, 2, 1), true, DOP_FILL, -32, 64, false},
        {RangeCond(2, 0, 0, 1), true, -1, 0, 0, false},
    };
    for (const sCase& k : cases) {
        cEdChara e = cPlayFixture::MakeChara(0);
        e.m_cFaceRight = 0;
        cEdFlow f;
        f.m_vCond = {k.c};
        e.m_vFlow = {f};
        fx.PlaceChara(8, 13, e);
        ASSERT_TRUE(d.Setup());
        d.RunFrames(1);  // the character appears
        cStageDraw draw(d.Scene());
        draw.m_bEditorStarted = k.bTestPlay ? 1 : 0;
        rec.Clear();
        draw.DrawStage(true, false, false, false);
        const cGameChara& c = d.FirstChara();
        std::vector<sDrawOp> vLines, vCircles = rec.Of(DOP_DRAW_CIRCLE);
        for (const sDrawOp& o : rec.Of(DOP_FILL))
            if ((o.w == 1 && o.h == 480) || (o.w == 640 && o.h == 1)) vLines.push_back(o);
        // Colour 1 ("青") is palette 212, plus one shade every 8 frames of the blink.
        const int nColor = 212 + g_nRangeBlink / 8;
        if (k.nKind == -1) {
            EXPECT_TRUE(vLines.empty());
            EXPECT_TRUE(vCircles.empty());
        } else if (k.nKind == DOP_FILL) {
            ASSERT_EQ(2u, vLines.size());
            const int nEdge = k.bVertical ? c.m_rcScreen.top : c.m_rcScreen.left;
            EXPECT_EQ(nEdge + k.nLow, k.bVertical ? vLines[0].y : vLines[0].x);
            EXPECT_EQ(nEdge + k.nHigh, k.bVertical ? vLines[1].y : vLines[1].x);
            EXPECT_EQ(k.bVertical ? 640 : 1, vLines[0].w);
            for (const sDrawOp& o : vLines) EXPECT_EQ(nColor, o.anArg[0]);
        } else {
            EXPECT_TRUE(vLines.empty());
            ASSERT_EQ(1u, vCircles.size());
            EXPECT_EQ(c.m_rcScreen.left + 16, vCircles[0].x);
            EXPECT_EQ(c.m_rcScreen.top + 16, vCircles[0].y);
            EXPECT_EQ(k.nLow, vCircles[0].anArg[0]);
            EXPECT_EQ(nColor, vCircles[0].anArg[1]);
        }
    }
}

TEST_F(ActorDrawing, DistanceRangeColourStepsEveryEightFrames)
{
    cEdChara e = cPlayFixture::MakeChara(0);
    cEdFlow f;
    f.m_vCond = {RangeCond(2, 0, 1, 7)};
    e.m_vFlow = {f};
    fx.PlaceChara(8, 13, e);
    ASSERT_TRUE(d.Setup());
    d.RunFrames(1);
    cStageDraw draw(d.Scene());
    g_nRangeBlink = 0;
    std::vector<int> vColor;
    for (int i = 0; i < 33; i++) {
        rec.Clear();
        draw.DrawStage(true, false, false, false);
        for (const sDrawOp& o : rec.Of(DOP_FILL))
            if (o.w == 1 && o.h == 480) {
                vColor.push_back(o.anArg[0]);
                break;
            }
    }
    // "虹" is 236 to 239; the counter wraps from 32 to 0.
    ASSERT_EQ(33u, vColor.size());
    EXPECT_EQ(236, vColor[0]);   // counter 1
    EXPECT_EQ(237, vColor[7]);   // counter 8
    EXPECT_EQ(239, vColor[30]);  // counter 31
    EXPECT_EQ(236, vColor[31]);  // counter 0
}

TEST_F(ActorDrawing, DirectDrawDrawsALargeRangeCircleSmallAndStretchesIt)
{
    ASSERT_TRUE(d.Setup());
    d.RunFrames(1);
    cGameChara& c = Chara();
    // Only the drawing mode's test reads the context: the draws go to the recorder.
    struct sDirectDraw {
        DDCON con = {};
        sDirectDraw() { lpDDCon = &con; EffectSurfaces(); }
        ~sDirectDraw() { lpDDCon = nullptr; EffectSurfaces(); }
    } dd;
    struct sCase {
        int nValue;
        bool bStretched;
    } cases[] = {{4, false}, {5, true}};  // 64 pixels point by point; 80 through the work surface
    for (const sCase& k : cases) {
        rec.Clear();
        c.DrawDistanceRange(&sdBackBuffer, RangeCond(k.nValue, 6, 1, 0), 0, false);
        const int d = k.nValue * 16, cx = c.m_rcScreen.left + 16, cy = c.m_rcScreen.top + 16;
        std::vector<sDrawOp> vCircle = rec.Of(DOP_DRAW_CIRCLE);
        ASSERT_EQ(1u, vCircle.size());
        if (!k.bStretched) {
            EXPECT_EQ(&sdBackBuffer, vCircle[0].lpDst);
            EXPECT_EQ(cx, vCircle[0].x);
            EXPECT_EQ(d, vCircle[0].anArg[0]);
            EXPECT_TRUE(rec.Of(DOP_TEXTURE).empty());
            continue;
        }
        // The work surface is cleared, the circle of radius 64 drawn in its middle and the
        // square stretched over the range, its transparent colour left out.
        ASSERT_EQ(3u, rec.m_vOp.size());
        EXPECT_EQ(DOP_CLEAR, rec.m_vOp[0].nKind);
        EXPECT_EQ(g_pEffectWorkB, rec.m_vOp[0].lpDst);
        EXPECT_EQ(129, rec.m_vOp[0].w);
        EXPECT_EQ(g_pEffectWorkB, vCircle[0].lpDst);
        EXPECT_EQ(64, vCircle[0].x);
        EXPECT_EQ(64, vCircle[0].anArg[0]);
        const sDrawOp& s = rec.m_vOp[2];
        EXPECT_EQ(DOP_TEXTURE, s.nKind);
        EXPECT_EQ(g_pEffectWorkB, s.lpSrc);
        EXPECT_EQ(cx - d, s.x);
        EXPECT_EQ(cy - d, s.y);
        EXPECT_EQ(2 * d, s.w);
        EXPECT_EQ(129, s.sw);
        EXPECT_EQ(1, s.nFlags);
    }
}

namespace {

// Flow 1 (ID 1) starts animation 1 (ten seconds long here) over the base motion and waits;
// flow 2 suspends flow 1 after a tenth of a second and resumes it a tenth later.
class SuspendedFlowLayers : public AnimLayers {
protected:
    void Place()
    {
        g_Database.m_vAnime[1].m_vPattern[0].m_nTime = 100;
        BuildAnimeFrameTables(AnimePatternTable);
        cEdChara e = cPlayFixture::MakeChara(0);
        e.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::Anime, {1, 0}), MakeCmd(FlowCmd::Wait, {}, 100)}, 0, 1),
                     MakeFlow(0, {MakeCmd(FlowCmd::Wait, {}, 1), MakeCmd(FlowCmd::FlowOp, {2, 2, 1, 0}),
                                  MakeCmd(FlowCmd::Wait, {}, 1), MakeCmd(FlowCmd::FlowOp, {3, 2, 1, 0}),
                                  MakeCmd(FlowCmd::Wait, {}, 100)})};
        fx.PlaceChara(8, 13, e);
        ASSERT_TRUE(d.Setup());
    }
    // The cell column the character is drawn from in a frozen frame.
    int DrawnColumn(cGameChara& c)
    {
        std::vector<sDrawOp> v = DrawFrame(c, true);
        return v.empty() ? -1 : v[0].sx / 32;
    }
};

TEST_F(SuspendedFlowLayers, ASuspendedFlowsAnimationPausesAndGoesOnWhenResumed)
{
    Place();
    d.RunFrames(3);
    cGameChara& c = d.FirstChara();
    c.UpdateScreenRect();
    ASSERT_EQ(1u, c.m_lAnimLayer.size());
    EXPECT_EQ(0, c.m_lAnimLayer.front().m_bPaused);
    EXPECT_EQ(1, DrawnColumn(c));
    d.RunFrames(7);  // suspended in the seventh frame
    ASSERT_EQ(1u, c.m_lAnimLayer.size());
    EXPECT_EQ(1, c.m_lAnimLayer.front().m_bPaused);
    EXPECT_EQ(0, DrawnColumn(c));  // the base motion shows meanwhile
    d.RunFrames(6);  // resumed in the thirteenth
    ASSERT_EQ(1u, c.m_lAnimLayer.size());
    EXPECT_EQ(0, c.m_lAnimLayer.front().m_bPaused);
    EXPECT_EQ(1, DrawnColumn(c));
}

TEST_F(SuspendedFlowLayers, WithTheOldFlowPauseTheEndedCommandsLayerGoes)
{
    g_System.m_bCompat903FlowPause = 1;
    Place();
    d.RunFrames(10);
    EXPECT_TRUE(d.FirstChara().m_lAnimLayer.empty());
    g_System.m_bCompat903FlowPause = 0;
}

}  // namespace
