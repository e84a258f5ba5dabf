// The character effects' run (end, reverse, there and back, loop, time mode) and the effect
// animations of the stage: a hit's effect, the frames drawn, frozen frames and the end.
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "game/engine/PlayRandom.h"
#include "game/engine/CharaEffect.h"
#include "game/shell/stage/EffectRuntime.h"
#include "game/shell/stage/ShellHooks.h"
#include "game/shell/stage/StageResources.h"
#include "model/database/Database.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Clears the effect definitions and every list built from them when the test ends, even when a
// failed ASSERT ends it early, so later tests never see these four effects.
struct sCharaDefs {
    ~sCharaDefs()
    {
        g_Database.m_vCharaEffect.clear();
        g_vCharaEffectWork.clear();
        g_vCharaEffectState.clear();
        g_vCharaEffectStateRev.clear();
    }
};

TEST(CharaEffectRun, EndsReversesTurnsRoundAndLoops)
{
    sCharaDefs defs;
    struct sDef {
        int nKind, nTime, p1, p2;
    } aDef[] = {
        {7, 10, 0, 90},   // 1 rotation 0 to 90 in a second: 1.5 a frame
        {11, 3, 5, 5},    // 2 start = end: runs for its time
        {7, 0, 0, 90},    // 3 no time: an unbounded step
        {6, 2, 4, 0},     // 4 blink: 0 up to its time by sixths
    };
    // Five default definitions so that effect number n sits at index n; index 0 stays unused and
    // the loop below fills 1 to 4 from aDef.
    g_Database.m_vCharaEffect.assign(5, cEdCharaEffect());
    for (int i = 0; i < 4; i++) {
        cEdCharaEffect& e = g_Database.m_vCharaEffect[(size_t)i + 1];
        e.m_nKind = aDef[i].nKind;
        e.m_anParam[0] = aDef[i].nTime;
        e.m_anParam[1] = aDef[i].p1;
        e.m_anParam[2] = aDef[i].p2;
    }
    // Runs only after the definitions are filled in, so the work lists and the forward and
    // reversed states are built from these four effects.
    CopyEffectWorkLists();
    PrepareCharaEffectStates(g_vCharaEffectState, g_vCharaEffectStateRev);

    // nCalls is the number of Step calls up to and including the first one that returns true; 1001
    // means the run never ended within the cap of 1000.
    struct sCase {
        int nNumber, nPlayType, bLoop, nCalls;
    } cases[] = {
        {1, EFFECT_PLAY_NORMAL, 0, 61},  // 91.5 > 90
        {1, EFFECT_PLAY_REVERSE, 0, 61},
        {1, EFFECT_PLAY_BACK_AND_FORTH, 0, 122},
        {1, EFFECT_PLAY_NORMAL, 1, 1001},
        {1, EFFECT_PLAY_BACK_AND_FORTH, 1, 1001},
        {2, EFFECT_PLAY_NORMAL, 0, 19},  // the accumulator passes 3
        {3, EFFECT_PLAY_NORMAL, 0, 1},
        {4, EFFECT_PLAY_NORMAL, 0, 13},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.nNumber << " play " << c.nPlayType << " loop " << c.bLoop);
        cEffect e;
        e.Start(c.nNumber, c.nPlayType, c.bLoop);
        // Counting starts at 1 so the ending call is included. Effect 1 moves 1.5 a frame, so
        // after 60 steps it stands at exactly 90 and only the 61st (91.5) passes the end; there
        // and back doubles that to 122. Effect 2's time of 3 is 18 frames at the 60 frames a
        // second that effect 1's time of 10 implies, so it ends on the 19th; effect 4 reaches 2
        // after 12 sixths and ends on the 13th.
        int n = 1;
        while (!e.Step() && n <= 1000) n++;
        EXPECT_EQ(c.nCalls, n);
    }

    // The values along the way: forwards from 0, backwards from 90, back again after the turn.
    cEffect e;
    e.Start(1, EFFECT_PLAY_NORMAL, 0);
    EXPECT_EQ(0, e.m_dValue);
    e.Step();
    EXPECT_EQ(1.5, e.m_dValue);
    e.Start(1, EFFECT_PLAY_REVERSE, 0);
    EXPECT_EQ(90, e.m_dValue);
    e.Step();
    EXPECT_EQ(88.5, e.m_dValue);
    e.Start(1, EFFECT_PLAY_BACK_AND_FORTH, 0);
    // The 61st step is the turn, not the end: it returns false, sets m_bReversed and holds the
    // value at 90 instead of 91.5, so the next step comes back down by 1.5.
    for (int i = 0; i < 61; i++) EXPECT_FALSE(e.Step());
    EXPECT_EQ(1, e.m_bReversed);
    EXPECT_EQ(90, e.m_dValue);
    e.Step();
    EXPECT_EQ(88.5, e.m_dValue);
}

// A 20 x 15 stage; the four effect surfaces are indexed by the draws below, [0] for plain copies
// and [1] for stretched ones. The frame tables are built only after both definitions are set, so
// they reflect them.
class EffectAnime : public testing::Test {
protected:
    EffectAnime() : fx(20, 15)
    {
        // Effect 1: 32 x 32 cells, enlargeable, frames 2, 5 and 3 of a tenth each.
        g_Database.m_vEffect.assign(3, cEdEffect());
        cEdEffect& e = g_Database.m_vEffect[1];
        e.m_nWidth = e.m_nHeight = 32;
        e.m_nAllowEnlarge = 1;
        e.m_vFrame.clear();
        for (int nCell : {2, 5, 3}) {
            cEdEffectFrame f;
            f.m_nCell = nCell;
            f.m_nTime = 1;
            e.m_vFrame.push_back(f);
        }
        // Effect 2: the same size, not enlargeable, no frames.
        g_Database.m_vEffect[2].m_nWidth = g_Database.m_vEffect[2].m_nHeight = 32;
        g_Database.m_vEffect[2].m_vFrame.clear();
        BuildEffectFrameTables(EffectPatternTable);
        g_vEffectSD.assign(4, DDSURFACEDATA());
    }
    ~EffectAnime() override
    {
        EffectPatternTable.clear();
        g_vEffectSD.clear();
    }
    // A run of effect 1 at stage place (400, 300), w wide and high; w other than the cell's 32
    // makes the draw stretch.
    cEffectRun Run(int w, int bPause)
    {
        cEffectRun r;
        r.m_nEffect = 1;
        r.m_nW = r.m_nH = w;
        r.m_nX = 400;
        r.m_nY = 300;
        r.m_bPause = bPause;
        return r;
    }

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
};

// At scale 2 the enlargeable 32-pixel cell becomes 64, so the run's corner is the point less 32 on
// each axis, moved by up to 8 either way.
TEST_F(EffectAnime, HitEffectIsCentredOnTheOverlapAndScaled)
{
    g_PlayRandom.Seed(77);
    for (int i = 0; i < 200; i++) {
        cEffectRun r = MakeHitEffect(1, 100.0, 50.0, 2);
        ASSERT_EQ(64, r.m_nW);
        ASSERT_EQ(64, r.m_nH);
        EXPECT_EQ(1, r.m_bFront);
        EXPECT_EQ(0, r.m_bPause);
        EXPECT_LE(std::abs(r.m_nX - (100 - 32)), 8);
        EXPECT_LE(std::abs(r.m_nY - (50 - 32)), 8);
    }
    // Not enlargeable (or scale 1): the cell size, moved by up to 4.
    g_Database.m_vEffect[1].m_nAllowEnlarge = 0;
    for (int nScale : {1, 2}) {
        cEffectRun r = MakeHitEffect(1, 100.0, 50.0, nScale);
        EXPECT_EQ(32, r.m_nW);
        EXPECT_LE(std::abs(r.m_nX - (100 - 16)), 4);
    }
    // Every offset comes from the generator of play: the same seed, the same places.
    g_PlayRandom.Seed(5);
    cEffectRun a = MakeHitEffect(1, 10, 10, 1);
    g_PlayRandom.Seed(5);
    cEffectRun b = MakeHitEffect(1, 10, 10, 1);
    EXPECT_EQ(a.m_nX, b.m_nX);
    EXPECT_EQ(a.m_nY, b.m_nY);
}

// The view at (100.5, 40) puts the draw at 400 − 100 = 299 and 300 − 40 = 260, so the view's
// fraction is dropped. Each cell lasts six draws, but the first cell's count starts at the first
// draw, giving 5 + 6 + 6 = 17 draws that return false before the ending call.
TEST_F(EffectAnime, FramesPlayAtTheViewAndTheEffectEnds)
{
    cEffectRun r = Run(32, 0);
    std::vector<int> vCells;
    int nFrames = 0;
    while (!DrawEffectRun(r, &sdBackBuffer, false, 100.5, 40.0) && nFrames < 100) nFrames++;
    // Three frames of six: the first step's count runs from the first draw, and the end
    // step shows nothing.
    EXPECT_EQ(17, nFrames);
    std::vector<sDrawOp> v = rec.Of(DOP_BLT);
    for (const sDrawOp& o : v) {
        EXPECT_EQ(&g_vEffectSD[0], o.lpSrc);
        EXPECT_EQ(299, o.x);
        EXPECT_EQ(260, o.y);
        EXPECT_EQ(32, o.w);
        EXPECT_EQ(1, o.nFlags);
        // The source x over the 32-pixel cell width gives the cell number that was drawn.
        vCells.push_back(o.sx / 32);
    }
    std::vector<int> vWant(5, 2);
    vWant.insert(vWant.end(), 6, 5);
    vWant.insert(vWant.end(), 6, 3);
    EXPECT_EQ(vWant, vCells);
    // An ended run keeps reporting its end and draws nothing more.
    EXPECT_TRUE(DrawEffectRun(r, &sdBackBuffer, false, 0, 0)) << "stays ended";
}

// With the frozen flag set, a run that does not wait never advances, so the loop is cut off at
// 100; a paused run goes on and ends after the same 17 draws as an unfrozen one.
TEST_F(EffectAnime, FrozenFramesHoldUnlessItsCommandWaits)
{
    for (int bPause : {0, 1}) {
        SCOPED_TRACE(bPause);
        cEffectRun r = Run(32, bPause);
        int n = 0;
        while (!DrawEffectRun(r, &sdBackBuffer, true, 0, 0) && n < 100) n++;
        EXPECT_EQ(bPause ? 17 : 100, n);
    }
    // Enlarged: stretched from the second copy (Direct3D, or DirectDraw without video
    // stretching), the cell cut at its own size.
    rec.Clear();
    // 64 against the 32-pixel cell means a stretch: the first frame's cell 2 is cut at x 2 × 32 =
    // 64 with its own 32 x 32 size and drawn into 64 x 64.
    cEffectRun r = Run(64, 0);
    DrawEffectRun(r, &sdBackBuffer, false, 0, 0);
    std::vector<sDrawOp> v = rec.Of(DOP_TEXTURE);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(&g_vEffectSD[1], v[0].lpSrc);
    EXPECT_EQ((std::vector<int>{64, 64, 64, 0, 32, 32}), (std::vector<int>{v[0].w, v[0].h, v[0].sx, v[0].sy, v[0].sw, v[0].sh}));
}

// Of three runs, one in front, one of effect 2 without frames, and one behind, the first call
// draws the behind side. It copies only the behind run, drops the frameless one as soon as it
// ends, and wraps the copy in one batch. The 18 calls after that draw the front side: the front
// run shows for 17 and ends on the 18th, leaving only the behind run in the list.
TEST_F(EffectAnime, TheListDrawsOneSideAndDropsWhatEnded)
{
    std::list<cEffectRun> list;
    list.push_back(Run(32, 0));
    list.back().m_bFront = 1;
    list.push_back(Run(32, 0));
    list.back().m_nEffect = 2;  // no frames: ends at once
    list.push_back(Run(32, 0));
    DrawEffectList(list, &sdBackBuffer, false, false, 0, 0);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(1, list.front().m_bFront) << "the front one was not drawn behind";
    EXPECT_EQ(1u, rec.Of(DOP_BLT).size());
    EXPECT_EQ(1u, rec.Of(DOP_BATCH_BEGIN).size());
    EXPECT_EQ(1u, rec.Of(DOP_BATCH_FLUSH).size());
    for (int i = 0; i < 18; i++) DrawEffectList(list, &sdBackBuffer, true, false, 0, 0);
    ASSERT_EQ(1u, list.size());
    EXPECT_EQ(0, list.front().m_bFront);
}

// A 24-bit bitmap file of the size (its pixels all black).
void WriteBmp(const std::string& strFile, int w, int h)
{
    // Each row is padded to a multiple of 4 bytes: 100 pixels take 300 bytes, already a multiple;
    // 3 pixels would take 9, padded to 12. The 54 bytes are the 14-byte file header and the
    // 40-byte info header.
    const int nRow = (w * 3 + 3) & ~3, nData = nRow * h;
    std::vector<unsigned char> b(54 + (size_t)nData, 0);
    auto put32 = [&](size_t at, int v) {
        for (int i = 0; i < 4; i++) b[at + (size_t)i] = (unsigned char)(v >> (8 * i));
    };
    // Values are written little-endian: 1 colour plane at byte 26 and 24 bits a pixel at byte 28.
    b[0] = 'B', b[1] = 'M';
    put32(2, (int)b.size());
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    put32(34, nData);
    FILE* fp = fopen(strFile.c_str(), "wb");
    ASSERT_NE(nullptr, fp);
    fwrite(b.data(), 1, b.size(), fp);
    fclose(fp);
}

// A 40 x 15 stage with the hero on a floor row. The driver is set up in SetUp, where a failed
// ASSERT can end the test, and the destructor gives back any picture surfaces loaded.
class Pictures : public testing::Test {
protected:
    Pictures() : fx(40, 15)
    {
        fx.PlaceChara(5, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 39, 14, cPlayFixture::MakeBlock());
    }
    void SetUp() override { ASSERT_TRUE(d.Setup()); }
    ~Pictures() override { ClearPictureSurfaces(); }
    // A picture of 100 x 40 at the stage place (x, y) of the zoom.
    cPictureRun Pic(int x, int y, int nSize = 100)
    {
        cPictureRun p;
        p.m_nPicture = 1;
        p.m_nW = 100;
        p.m_nH = 40;
        p.m_nSize = nSize;
        p.m_nStageX = x;
        p.m_nStageY = y;
        return p;
    }
    std::vector<sDrawOp> Draws()
    {
        std::vector<sDrawOp> v;
        for (const sDrawOp& o : rec.m_vOp)
            if (o.nKind == DOP_BLT || o.nKind == DOP_TEXTURE) v.push_back(o);
        return v;
    }

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cPlayDriver d;
};

// With the view at the origin, size 150 stretches the 100 x 40 picture to 150 x 60 from its full
// source; size 100 copies it at its own size. Neither draw ends its picture.
TEST_F(Pictures, ZoomedPicturesAreStretchedOthersCopied)
{
    cStageScene& s = d.Scene();
    s.m_AxisX.m_dPos = 0;
    s.m_AxisY.m_dPos = 0;
    cPictureRun a = Pic(10, 20, 150), b = Pic(10, 20, 100);
    EXPECT_FALSE(DrawPictureRun(a, &sdBackBuffer, false, &s, 0, 0));
    EXPECT_FALSE(DrawPictureRun(b, &sdBackBuffer, false, &s, 0, 0));
    std::vector<sDrawOp> v = Draws();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(DOP_TEXTURE, v[0].nKind);
    EXPECT_EQ((std::vector<int>{10, 20, 150, 60, 0, 0, 100, 40, 1}),
              (std::vector<int>{v[0].x, v[0].y, v[0].w, v[0].h, v[0].sx, v[0].sy, v[0].sw, v[0].sh, v[0].nFlags}));
    EXPECT_EQ(DOP_BLT, v[1].nKind);
    EXPECT_EQ((std::vector<int>{10, 20, 100, 40, 0, 0, 1}),
              (std::vector<int>{v[1].x, v[1].y, v[1].w, v[1].h, v[1].sx, v[1].sy, v[1].nFlags}));
}

// The pinned picture's place is its stage place less the view with its fraction dropped: 400 − 350
// = 50 and 300 − 320 = −20. The screen-following one keeps the screen place it got on the first
// call.
TEST_F(Pictures, PinnedToTheStageOrFollowingTheScreenOrItsCharacter)
{
    cStageScene& s = d.Scene();
    cPictureRun pinned = Pic(400, 300), onScreen = Pic(400, 300), atHero = Pic(0, 0);
    onScreen.m_bFollowScreen = 1;
    atHero.m_bFollowBase = 1;
    atHero.m_nBaseId = d.Hero().m_nObjId;
    atHero.m_nOffX = 3;
    int x, y;
    // The view at (350.7, 320): the first frame.
    PicturePlace(pinned, &s, 350.7, 320, x, y);
    EXPECT_EQ(50, x);
    EXPECT_EQ(-20, y);
    PicturePlace(onScreen, &s, 350.7, 320, x, y);
    EXPECT_EQ(50, x);
    // The stage scrolls by 100: the pinned one scrolls away with it, the other stays.
    PicturePlace(pinned, &s, 450.7, 320, x, y);
    EXPECT_EQ(-50, x);
    PicturePlace(onScreen, &s, 450.7, 320, x, y);
    EXPECT_EQ(50, x);
    EXPECT_EQ(-20, y);

    // At the hero: its centre less half the picture, plus the offset; then where it last was.
    cGamePlayer& h = d.Hero();
    h.UpdateScreenRect();
    // Where the picture follows the hero: the hero's centre on the stage less half the 100-pixel
    // width, plus the offset of 3.
    const int cx = (int)(s.m_AxisX.m_dPos + h.CenterX() - 50) + 3;
    PicturePlace(atHero, &s, s.m_AxisX.m_dPos, s.m_AxisY.m_dPos, x, y);
    EXPECT_EQ(cx - (int)s.m_AxisX.m_dPos, x);
    h.m_dX += 64;
    PicturePlace(atHero, &s, s.m_AxisX.m_dPos, s.m_AxisY.m_dPos, x, y);
    EXPECT_EQ(cx + 64 - (int)s.m_AxisX.m_dPos, x);
    // With the base character gone, the picture stays at its last stage place and only the moved
    // view shifts it, here by 10.
    atHero.m_nBaseId = 9999;  // the character is gone
    PicturePlace(atHero, &s, s.m_AxisX.m_dPos - 10, s.m_AxisY.m_dPos, x, y);
    EXPECT_EQ(cx + 64 - (int)(s.m_AxisX.m_dPos - 10), x);
}

TEST_F(Pictures, TimedPicturesCountTheirFramesAndLeaveTheList)
{
    cStageScene& s = d.Scene();
    std::list<cPictureRun>& list = s.m_Present.m_lPicture;
    list.push_back(Pic(0, 0));
    list.back().m_nTimeKind = 2;
    list.back().m_nFrames = 3;
    list.back().m_strFile = "timed.bmp";
    list.push_back(Pic(0, 0));
    list.back().m_nTimeKind = 1;  // until the stage ends
    list.push_back(Pic(0, 0));
    list.back().m_nTimeKind = 2;
    list.back().m_nFrames = 1;
    list.back().m_bFront = 1;
    // Frozen frames do not count for a picture whose command does not wait.
    for (int i = 0; i < 10; i++) DrawPictureList(s, &sdBackBuffer, false, true);
    EXPECT_EQ(3, list.front().m_nFrames);
    for (int i = 0; i < 3; i++) DrawPictureList(s, &sdBackBuffer, false, false);
    EXPECT_EQ(3u, list.size());
    // Only the two pictures behind are copied on each of the 13 draws; the front one belongs to
    // the other side.
    EXPECT_EQ(10u + 3u, rec.Of(DOP_BLT).size() / 2) << "two pictures behind, each frame";
    // A count of 3 is used up by three draws; the fourth removes the picture and gives back its
    // surface under its file name.
    DrawPictureList(s, &sdBackBuffer, false, false);
    ASSERT_EQ(2u, list.size());
    EXPECT_EQ(1, list.front().m_nTimeKind);
    EXPECT_EQ(std::vector<std::string>{"timed.bmp"}, d.Rec().m_vPictureRelease) << "its surface goes back";
    // A waited one counts while frozen.
    list.back().m_bPause = 1;
    // Drawing the front side twice while frozen uses up the paused picture's single frame, and the
    // second draw removes it.
    DrawPictureList(s, &sdBackBuffer, true, true);
    DrawPictureList(s, &sdBackBuffer, true, true);
    EXPECT_EQ(1u, list.size());
}

// The player's hit hook adds the effect to the front of the current stage scene's list. A 16-pixel
// cell at scale 1 is centred on 200 − 8 = 192, give or take the offset of up to 4.
TEST_F(Pictures, ThePlayersHooksPutAHitsEffectWithTheStage)
{
    g_Database.m_vEffect.assign(2, cEdEffect());
    g_Database.m_vEffect[1].m_nWidth = g_Database.m_vEffect[1].m_nHeight = 16;
    ASSERT_EQ(&d.Scene(), g_pStageScene);
    d.Scene().m_Present.m_lEffect.clear();
    g_ShellPlayHooks.OnHitEffect(1, 200.0, 100.0, 1);
    ASSERT_EQ(1u, d.Scene().m_Present.m_lEffect.size());
    const cEffectRun& r = d.Scene().m_Present.m_lEffect.front();
    EXPECT_EQ(1, r.m_nEffect);
    EXPECT_EQ(1, r.m_bFront);
    EXPECT_LE(std::abs(r.m_nX - 192), 4);
}

// Each load makes its own surface and definition, even when two runs name the same file; a missing
// file fails and leaves the run without one. Releasing removes only that run's surface, and a
// second release of the same run changes nothing.
TEST_F(Pictures, SurfacesAreMadeFromTheFileAndGivenBack)
{
    cTempDir dir;
    cChangeDir cd(dir.Path());
    WriteBmp("pic.bmp", 100, 40);
    cPictureRun a = Pic(0, 0), b = Pic(0, 0), missing = Pic(0, 0);
    a.m_strFile = b.m_strFile = "pic.bmp";
    missing.m_strFile = "none.bmp";
    ASSERT_TRUE(LoadPictureSurface(a));
    ASSERT_TRUE(LoadPictureSurface(b));
    EXPECT_FALSE(LoadPictureSurface(missing));
    EXPECT_EQ(nullptr, missing.m_lpSD);
    ASSERT_EQ(2u, g_lPictureSD.size());
    EXPECT_EQ(2u, g_lPictureDef.size());
    EXPECT_EQ(&g_lPictureSD.front(), a.m_lpSD);
    EXPECT_EQ(100, a.m_lpSD->nWidth);
    EXPECT_EQ(40, a.m_lpSD->nHeight);
    ReleasePictureSurface(a);
    EXPECT_EQ(nullptr, a.m_lpSD);
    ASSERT_EQ(1u, g_lPictureSD.size());
    EXPECT_EQ(&g_lPictureSD.front(), b.m_lpSD) << "the other keeps its surface";
    ReleasePictureSurface(a);
    EXPECT_EQ(1u, g_lPictureSD.size());
}

}  // namespace
