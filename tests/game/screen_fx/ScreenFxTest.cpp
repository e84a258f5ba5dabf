// Screen effects through the recording backend: how long each runs and how it turns round,
// what each handler draws from which work picture, the shake's uncovered strip, the blink's
// timing, the zoom at the picture's edges, the faults of project data (no strips, no time),
// and the effect joined to the stage's frame.
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "game/shell/stage/ScreenFxDraw.h"
#include "game/shell/stage/StageDraw.h"
#include "model/database/Database.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

struct sDef {
    int nKind, nTime, p1, p2, p3, p4;
};

// Database screen effects 1.. from the definitions, prepared as at start-up.
void Define(const std::vector<sDef>& v)
{
    g_Database.m_vScreenEffect.assign(v.size() + 1, cEdScreenEffect());
    for (size_t i = 0; i < v.size(); i++) {
        cEdScreenEffect& e = g_Database.m_vScreenEffect[i + 1];
        e.m_nKind = v[i].nKind;
        const int a[5] = {v[i].nTime, v[i].p1, v[i].p2, v[i].p3, v[i].p4};
        for (int k = 0; k < 5; k++) e.m_anParam[k] = a[k];
    }
    CopyEffectWorkLists();
    PrepareScreenEffectStates(g_vScreenEffectState, g_vScreenEffectStateRev);
}

struct sDefinitions {
    ~sDefinitions()
    {
        g_Database.m_vScreenEffect.clear();
        g_vScreenEffectWork.clear();
        g_vScreenEffectState.clear();
        g_vScreenEffectStateRev.clear();
    }
};

class ScreenFx : public testing::Test {
protected:
    // Frames of the handler (not frozen) until the effect ends; limit + 1 when it does not.
    int FramesToEnd(cScreenEffect& fx, int nLimit = 1000)
    {
        for (int n = 1; n <= nLimit; n++) {
            if (RunScreenEffectKind(fx, fx.Kind(), frame)) return n;
        }
        return nLimit + 1;
    }
    // The ops of one frame of the running effect.
    std::vector<sDrawOp> OneFrame(cScreenEffect& fx)
    {
        rec.Clear();
        RunScreenEffect(fx, frame);
        return rec.m_vOp;
    }
    DDSURFACEDATA* Back() { return &sdBackBuffer; }

    sDefinitions defs;
    cNullScreen scr;
    cDrawRecorder rec;
    sScreenFxFrame frame;
};

TEST_F(ScreenFx, ValueRunsToItsEndAndTurnsRound)
{
    Define({
        {9, 10, 0, 90, 0, 0},   // 1 rotation 0 to 90 in a second: 1.5 a frame
        {2, 10, 8, 2, 0, 0},    // 2 shake, a second
        {1, 10, 0, 0, 50, 20},  // 3 move
        {8, 10, 10, 0, 0, 0},   // 4 blink
        {13, 3, 5, 5, 0, 0},    // 5 mosaic with start = end: runs for its time
        {1, 0, 0, 0, 50, 20},   // 6 move without a time
        {2, 0, 8, 2, 0, 0},     // 7 shake without a time
        {3, 0, 8, 2, 0, 0},     // 8 vertical shake without a time
        {11, 0, 640, 1280, 0, 0},  // 9 zoom without a time: an unbounded step
    });
    struct sCase {
        int nNumber, nPlayType, bLoop, nFrames;
    } cases[] = {
        {1, EFFECT_PLAY_NORMAL, 0, 61},    // 91.5 passes 90 on the 61st frame
        {1, EFFECT_PLAY_REVERSE, 0, 61},   // 90 down to 0
        {1, EFFECT_PLAY_BACK_AND_FORTH, 0, 122},
        {1, EFFECT_PLAY_NORMAL, 1, 1001},
        {1, EFFECT_PLAY_BACK_AND_FORTH, 1, 1001},
        {2, EFFECT_PLAY_NORMAL, 0, 67},    // 66 sixths stay just under 11
        {3, EFFECT_PLAY_NORMAL, 0, 67},
        {4, EFFECT_PLAY_NORMAL, 0, 67},
        {5, EFFECT_PLAY_NORMAL, 0, 19},    // the accumulator passes 3
        {6, EFFECT_PLAY_NORMAL, 0, 1},
        {7, EFFECT_PLAY_NORMAL, 0, 1},
        {8, EFFECT_PLAY_NORMAL, 0, 1},
        {9, EFFECT_PLAY_NORMAL, 0, 1},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.nNumber << " play " << c.nPlayType << " loop " << c.bLoop);
        cScreenEffect fx;
        fx.Start(c.nNumber, c.nPlayType, c.bLoop);
        EXPECT_EQ(c.nFrames, FramesToEnd(fx));
    }

    // The reversed run starts at the end value and the there-and-back run comes back to it.
    cScreenEffect fx;
    fx.Start(1, EFFECT_PLAY_REVERSE, 0);
    EXPECT_EQ(90, fx.m_dValue);
    fx.Start(1, EFFECT_PLAY_BACK_AND_FORTH, 0);
    for (int i = 0; i < 61; i++) RunScreenEffectKind(fx, fx.Kind(), frame);
    EXPECT_EQ(1, fx.m_bReversed);
    EXPECT_EQ(90, fx.m_dValue);
    // Frozen frames draw without advancing.
    frame.bFrozen = true;
    for (int i = 0; i < 10; i++) EXPECT_FALSE(RunScreenEffectKind(fx, fx.Kind(), frame));
    EXPECT_EQ(90, fx.m_dValue);
}

TEST_F(ScreenFx, ARunningEffectEndsAndEmptiesTheRecord)
{
    Define({{13, 1, 4, 8, 0, 0}});
    cScreenEffect fx;
    fx.Start(1, EFFECT_PLAY_NORMAL, 0);
    int n = 0;
    while (fx.m_nNumber != 0 && n < 100) {
        RunScreenEffect(fx, frame);
        n++;
    }
    EXPECT_EQ(8, n);  // 4 + 4/6 a frame: its integer part passes 8 at 9.33
    EXPECT_TRUE(OneFrame(fx).empty()) << "nothing runs once it has ended";
    // Effect 0 stops what runs.
    fx.Start(1, EFFECT_PLAY_NORMAL, 0);
    fx.Start(0, EFFECT_PLAY_NORMAL, 0);
    EXPECT_TRUE(OneFrame(fx).empty());
}

TEST_F(ScreenFx, EachHandlerDrawsTheCopyTransformed)
{
    Define({
        {1, 10, 10, 20, 50, 20},   // 1 move
        {4, 10, 0, 40, 7, 0},      // 2 split, 7 strips
        {5, 10, 0, 40, 7, 0},      // 3 split, vertical
        {6, 10, 2, 30, 3, 4},      // 4 wave
        {7, 10, 2, 30, 3, 4},      // 5 wave, vertical
        {9, 10, 30, 90, 0, 0},     // 6 rotation
        {10, 10, 400, 0, 8, 0},    // 7 circle
        {12, 10, 20, 60, 5, -5},   // 8 lens
        {13, 10, 6, 30, 0, 0},     // 9 mosaic
        {3, 10, 8, 2, 0, 0},       // 10 vertical shake
    });
    frame.nHeroX = 100;
    frame.nHeroY = 300;
    struct sCase {
        int nNumber, nOp, nWork;
    } cases[] = {
        {1, DOP_BLT, 68}, {2, DOP_FX_SPLIT, 68}, {3, DOP_FX_SPLIT, 68}, {4, DOP_FX_WAVE, 68},
        {5, DOP_FX_WAVE, 68}, {6, DOP_FX_ROTATE, 69}, {7, DOP_FX_CIRCLE, 68}, {8, DOP_FX_LENS, 69},
        {9, DOP_FX_MOSAIC, 69}, {10, DOP_BLT, 68},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.nNumber);
        cScreenEffect fx;
        fx.Start(c.nNumber, EFFECT_PLAY_NORMAL, 0);
        std::vector<sDrawOp> v = OneFrame(fx);
        // The picture so far into the work picture, the screen cleared, the copy drawn back
        // without alpha.
        auto copy = std::find_if(v.begin(), v.end(), [&](const sDrawOp& o) {
            return o.nKind == DOP_BLT && o.lpDst == scr.Slot(c.nWork) && o.lpSrc == Back();
        });
        ASSERT_NE(v.end(), copy);
        EXPECT_EQ(0, copy->nFlags);
        EXPECT_EQ(640, copy->w);
        auto fill = std::find_if(copy, v.end(), [&](const sDrawOp& o) { return o.nKind == DOP_FILL && o.lpDst == Back(); });
        ASSERT_NE(v.end(), fill);
        EXPECT_EQ(16, fill->anArg[0]);
        EXPECT_EQ(640, fill->w);
        auto draw = std::find_if(fill, v.end(), [&](const sDrawOp& o) { return o.nKind == c.nOp && o.lpSrc == scr.Slot(c.nWork); });
        ASSERT_NE(v.end(), draw);
        EXPECT_EQ(Back(), draw->lpDst);
        auto alpha = std::find_if(copy, draw, [](const sDrawOp& o) { return o.nKind == DOP_ALPHA_OP; });
        ASSERT_NE(draw, alpha);
        EXPECT_EQ(1, alpha->anArg[0]);
        ASSERT_EQ(DOP_ALPHA_OP, v.back().nKind);
        EXPECT_EQ(-1, v.back().anArg[0]) << "the alpha operation is reset";
        switch (c.nNumber) {
        case 1:  // the first frame at the start
            EXPECT_EQ(10, draw->x);
            EXPECT_EQ(20, draw->y);
            break;
        case 2: EXPECT_EQ((std::vector<int>{69, 0, 0}), std::vector<int>(draw->anArg, draw->anArg + 3)); break;
        case 3: EXPECT_EQ((std::vector<int>{92, 0, 1}), std::vector<int>(draw->anArg, draw->anArg + 3)); break;
        case 4:
            EXPECT_EQ((std::vector<int>{3, 0, 4, 0}), std::vector<int>(draw->anArg, draw->anArg + 4));
            EXPECT_EQ(2.0, draw->dArg);
            break;
        case 5: EXPECT_EQ(1, draw->anArg[3]); break;
        case 6: EXPECT_EQ((std::vector<int>{320, 240, 320, 240, 30}), (std::vector<int>{draw->x, draw->y, draw->anArg[0], draw->anArg[1], draw->anArg[2]})); break;
        case 7:
            // About the hero, reaching the far edges: 640 - 100 and 300.
            EXPECT_EQ((std::vector<int>{100, 300, 100, 300, 540, 300, 400, 8}),
                      (std::vector<int>{draw->x, draw->y, draw->sx, draw->sy, draw->anArg[0], draw->anArg[1],
                                        draw->anArg[2], draw->anArg[3]}));
            break;
        case 8:
            // Centre (105, 295); half extents 535 and 295: radius sqrt(2) x 535.
            EXPECT_EQ((std::vector<int>{105, 295, 105, 295, 756, 20}),
                      (std::vector<int>{draw->x, draw->y, draw->sx, draw->sy, draw->anArg[0], draw->anArg[1]}));
            break;
        case 9: EXPECT_EQ(6, draw->anArg[0]); break;
        case 10:
            EXPECT_EQ(0, draw->x);
            EXPECT_EQ(0, draw->y);
            break;
        }
    }
}

TEST_F(ScreenFx, ShakeFillsTheUncoveredStripWithColour16)
{
    Define({{2, 10, 8, 2, 0, 0}});
    cScreenEffect fx;
    fx.Start(1, EFFECT_PLAY_NORMAL, 0);
    int nRight = 0, nLeft = 0;
    for (int n = 0; n < 66; n++) {
        SCOPED_TRACE(n);
        const double o = fx.m_dOffset;
        std::vector<sDrawOp> v = OneFrame(fx);
        std::vector<sDrawOp> vFill, vBlt;
        for (const sDrawOp& op : v) {
            if (op.nKind == DOP_FILL && op.lpDst == Back()) vFill.push_back(op);
            if (op.nKind == DOP_BLT && op.lpDst == Back()) vBlt.push_back(op);
        }
        ASSERT_EQ(1u, vBlt.size());
        EXPECT_EQ((int)o, vBlt[0].x);
        EXPECT_EQ(0, vBlt[0].y);
        if (o == 0) {
            EXPECT_TRUE(vFill.empty()) << "the whole screen is covered";
            continue;
        }
        ASSERT_EQ(1u, vFill.size()) << "only the strip, never the whole screen";
        EXPECT_EQ(16, vFill[0].anArg[0]);
        EXPECT_EQ(480, vFill[0].h);
        if (o > 0) {
            nRight++;
            EXPECT_EQ(0, vFill[0].x);
            EXPECT_EQ((int)(o + 1), vFill[0].w);
        } else {
            nLeft++;
            EXPECT_EQ((int)(o + 640), vFill[0].x);
            EXPECT_EQ((int)(1 - o), vFill[0].w);
            EXPECT_GE(vFill[0].x + vFill[0].w, 640);
        }
        EXPECT_LE(std::abs(o), 8.0);
    }
    EXPECT_GT(nRight, 0);
    EXPECT_GT(nLeft, 0);
    // It swings 8 x 2 x 4 / 60 pixels a frame: from 0 to 8 in 8 frames.
    cScreenEffect g;
    g.Start(1, EFFECT_PLAY_NORMAL, 0);
    RunScreenEffectKind(g, 2, frame);
    EXPECT_NEAR(16.0 * 4 / 60, g.m_dOffset, 1e-12);
    for (int n = 0; n < 7; n++) RunScreenEffectKind(g, 2, frame);
    EXPECT_EQ(8.0, g.m_dOffset);
    EXPECT_EQ(1, g.m_nA) << "turns back";
}

TEST_F(ScreenFx, BlinkHidesElevenFramesThenTenAndTen)
{
    Define({{8, 100, 10, 0, 0, 0}});
    cScreenEffect fx;
    fx.Start(1, EFFECT_PLAY_NORMAL, 0);
    std::vector<int> vCalls;
    frame.fnBackLayers = [&](bool bFront) { vCalls.push_back(bFront); };
    std::string s;
    for (int n = 0; n < 41; n++) {
        vCalls.clear();
        std::vector<sDrawOp> v = OneFrame(fx);
        EXPECT_TRUE(v.empty()) << "no copy of the picture";
        if (vCalls.empty()) s += 'o';
        else {
            EXPECT_EQ((std::vector<int>{0, 1}), vCalls) << "the backgrounds behind, then in front";
            s += 'x';
        }
    }
    EXPECT_EQ(std::string(11, 'x') + std::string(10, 'o') + std::string(10, 'x') + std::string(10, 'o'), s);
}

TEST_F(ScreenFx, ZoomKeepsItsSourceInsideThePicture)
{
    struct sCase {
        double dScale;
        int x, y;
        int sx, sy, sw, sh;
    } cases[] = {
        {2, 320, 240, 160, 120, 320, 240},
        {2, 0, 0, 0, 0, 320, 240},        // pushed to the left and top edges
        {2, 640, 479, 320, 240, 320, 240},  // to the right and bottom ones
        {2, 600, 100, 320, 0, 320, 240},
        {1, 100, 100, 0, 0, 640, 480},
        {4, 639, 10, 480, 0, 160, 120},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dScale << " at " << c.x << "," << c.y);
        int sx, sy, sw, sh;
        ZoomSourceRect(c.dScale, c.x, c.y, sx, sy, sw, sh);
        EXPECT_EQ((std::vector<int>{c.sx, c.sy, c.sw, c.sh}), (std::vector<int>{sx, sy, sw, sh}));
    }

    // Enlarging: the source stretched over the whole screen, nothing cleared; shrinking: the
    // screen cleared and the whole copy drawn centred.
    Define({{11, 10, 1280, 1280, 0, 0}, {11, 10, 320, 320, 0, 0}});
    frame.nHeroX = 0;
    frame.nHeroY = 240;
    cScreenEffect fx;
    fx.Start(1, EFFECT_PLAY_NORMAL, 0);
    std::vector<sDrawOp> v = OneFrame(fx);
    for (const sDrawOp& o : v) EXPECT_NE(DOP_FILL, o.nKind);
    std::vector<sDrawOp> t = rec.Of(DOP_TEXTURE);
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ(scr.Slot(ScreenFxStretchSlot()), t[0].lpSrc);
    EXPECT_EQ((std::vector<int>{0, 0, 640, 480, 0, 120, 320, 240}),
              (std::vector<int>{t[0].x, t[0].y, t[0].w, t[0].h, t[0].sx, t[0].sy, t[0].sw, t[0].sh}));
    fx.Start(2, EFFECT_PLAY_NORMAL, 0);
    OneFrame(fx);
    ASSERT_EQ(1u, rec.Of(DOP_FILL).size());
    t = rec.Of(DOP_TEXTURE);
    ASSERT_EQ(1u, t.size());
    EXPECT_EQ((std::vector<int>{160, 120, 320, 240, 0, 0, 640, 480}),
              (std::vector<int>{t[0].x, t[0].y, t[0].w, t[0].h, t[0].sx, t[0].sy, t[0].sw, t[0].sh}));
}

TEST_F(ScreenFx, SplitWithoutStripsDrawsThePictureWhole)
{
    for (int nStrips : {0, -3}) {
        for (int nKind : {4, 5}) {
            SCOPED_TRACE(testing::Message() << "kind " << nKind << " strips " << nStrips);
            Define({{nKind, 10, 0, 40, nStrips, 0}});
            cScreenEffect fx;
            fx.Start(1, EFFECT_PLAY_NORMAL, 0);
            OneFrame(fx);
            EXPECT_TRUE(rec.Of(DOP_FX_SPLIT).empty());
            std::vector<sDrawOp> v = rec.From(DOP_BLT, scr.Slot(68));
            ASSERT_EQ(1u, v.size());
            EXPECT_EQ((std::vector<int>{0, 0, 640, 480}), (std::vector<int>{v[0].x, v[0].y, v[0].w, v[0].h}));
            // It still runs its course.
            EXPECT_EQ(62, FramesToEnd(fx) + 1);
        }
    }
}

TEST(ScreenFxStage, TheStageFrameRunsTheEffectAfterThePlayFieldAndBeforeTheStatus)
{
    cPlayFixture fixture(20, 15);
    fixture.PlaceChara(1, 13, cPlayFixture::MakeHero());
    fixture.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    sDefinitions defs;
    cNullScreen scr;
    cDrawRecorder rec;
    Define({{13, 1, 4, 8, 0, 0}});
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cStageDraw draw(d.Scene());
    draw.m_bStatusShow = 1;
    // The flow command starts it in the scene's record.
    cEdCmd cmd = MakeCmd(FlowCmd::ScreenEffect, {1, EFFECT_PLAY_NORMAL, 0});
    cCmdRun e;
    e.m_pCmd = &cmd;
    ExecFlowCommand(d.Hero(), e);
    ASSERT_EQ(1, d.Scene().m_Present.m_ScreenEffect.m_nNumber);
    EXPECT_EQ(4.0, d.Scene().m_Present.m_ScreenEffect.m_dValue);
    rec.Clear();
    draw.DrawStage(true, false, false, false);
    const std::vector<sDrawOp>& v = rec.m_vOp;
    auto mosaic = std::find_if(v.begin(), v.end(), [](const sDrawOp& o) { return o.nKind == DOP_FX_MOSAIC; });
    ASSERT_NE(v.end(), mosaic);
    // The play field came before the copy that the effect reads, the status bar after it.
    auto copy = std::find_if(v.begin(), v.end(),
                             [&](const sDrawOp& o) { return o.lpDst == scr.Slot(69) && o.lpSrc == &sdBackBuffer; });
    ASSERT_NE(v.end(), copy);
    auto field = std::find_if(v.begin(), v.end(), [&](const sDrawOp& o) { return o.lpDst == &sdBackBuffer; });
    EXPECT_LT(field - v.begin(), copy - v.begin());
    auto status = std::find_if(v.begin(), v.end(), [&](const sDrawOp& o) { return o.lpSrc == scr.Slot(47); });
    if (status != v.end()) {
        EXPECT_GT(status - v.begin(), mosaic - v.begin());
    }
    // Frozen frames leave it where it is; it ends after its frames in play.
    for (int i = 0; i < 20; i++) draw.DrawStage(false, true, false, false);
    EXPECT_NEAR(4 + 4.0 / 6, d.Scene().m_Present.m_ScreenEffect.m_dValue, 1e-12);
    for (int i = 0; i < 7; i++) draw.DrawStage(true, false, false, false);
    EXPECT_EQ(0, d.Scene().m_Present.m_ScreenEffect.m_nNumber);
}

}  // namespace
