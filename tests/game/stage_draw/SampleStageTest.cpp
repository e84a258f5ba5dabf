// The default project's sample stage as the player reads it: written by the generator, read
// back by the model's reader, set up headless and played with a scripted run.
#include "model/flow/CmdKinds.h"
#include "game/shell/stage/StageDraw.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/game/stage_draw/SampleRun.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/DefaultPictures.h"
#include "tools/defaultproject/DefaultProject.h"
#include "tools/defaultproject/SampleStage.h"
#include "tools/defaultproject/StageBuild.h"
#include "tools/defaultproject/StoryStages.h"
#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <gtest/gtest.h>

namespace {

class SampleStage : public testing::Test {
protected:
    SampleStage()
    {
        cEdStage st;
        UseDefaultCommonPalette();
        BuildSampleStage(st);
        std::string strPath = fx.m_Dir / "Sample.stgk_980";
        EXPECT_TRUE(st.SaveToFile(strPath.c_str()));
        g_Stage.Reset();
        EXPECT_TRUE(g_Stage.LoadFromFile(strPath.c_str()));
        g_Stage.SetHitLevel(g_Stage.m_nHitLevel);
    }
    const cEdBlock& BlockAt(int c, int r) { return g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(c, r)]; }
    cPlayFixture fx;
};

TEST_F(SampleStage, HoldsTheFeaturesOfPlay)
{
    EXPECT_EQ(SAMPLE_WIDTH, g_Stage.m_nWidth);
    int x, y;
    ASSERT_TRUE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(SAMPLE_HERO_COL, x);
    EXPECT_EQ(1, BlockAt(0, SAMPLE_FLOOR_ROW).m_cBlockType);
    EXPECT_EQ(2, BlockAt(SAMPLE_PIT_FIRST, SAMPLE_FLOOR_ROW).m_cBlockType);  // deadly
    int nSprings = 0;
    for (const cEdBlock& b : g_Stage.m_vCellBlock)
        if (!b.IsEmptyEntry() && b.m_cAction == 1) nSprings++;
    EXPECT_EQ(1, nSprings);
    int nEnemies = 0, nLifts = 0;
    for (const cEdChara& c : g_Stage.m_vCellChara) {
        if (c.IsEmptyEntry() || c.m_cControl == 0) continue;
        ASSERT_FALSE(c.m_vFlow.empty());
        if (c.m_cBlockChara) nLifts++;
        else nEnemies++;
    }
    EXPECT_EQ(3, nEnemies);
    EXPECT_EQ(1, nLifts);
    int nItems = 0, nClears = 0;
    for (const cEdItem& i : g_Stage.m_vCellItem) {
        if (i.IsEmptyEntry()) continue;
        nItems++;
        ASSERT_EQ(1u, i.m_vCmd.size());
        if (EffectiveFlowKind(i.m_vCmd[0].m_cSet, i.m_vCmd[0].m_cKind) == FlowCmd::StageClear) nClears++;
    }
    EXPECT_EQ(4, nItems);
    EXPECT_EQ(1, nClears);
}

TEST_F(SampleStage, SetsUpAndPlaysAScriptedRun)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    EXPECT_EQ(4u, d.Scene().m_lChara.size());
    EXPECT_EQ(4u, d.Scene().m_lItem.size());
    EXPECT_EQ(4u, d.Hero().m_vFlowState.size());  // right, left, jump, shoot
    // Two seconds of the arrows and Z: the hero's key flows run and it stays on the ground.
    std::vector<std::pair<unsigned short, unsigned short>> vKeys(60, {2, 0});
    vKeys.resize(90, {1, 1});
    vKeys.resize(120, {0, 0});
    d.Script(vKeys);
    EXPECT_EQ(0, d.RunFrames(120));
    EXPECT_FALSE(d.Hero().m_bDefeated);
    EXPECT_EQ(SAMPLE_FLOOR_ROW + 10, d.Hero().m_nCellB + 1);
    // The key flows ran (their commands move the hero once the movement executors run).
    int nRan = 0;
    for (const cFlowState& s : d.Hero().m_vFlowState) nRan += s.m_nFrame > 0 || s.m_bRunning;
    EXPECT_GE(nRan, 1);
}

TEST_F(SampleStage, AScriptedRunReachesTheClear)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    // Along the ground shooting the walker, one running jump over the spikes, on shooting the
    // jumper and the bat to the goal item at the far end.
    std::vector<std::pair<unsigned short, unsigned short>> vKeys;
    for (int n = 0; n < 1800; n++) vKeys.push_back({SampleClearRunKeys(n).wDir, SampleClearRunKeys(n).wButton});
    d.Script(vKeys);
    EXPECT_EQ(PLAY_CLEAR, d.RunFrames(1800));
    EXPECT_FALSE(d.Hero().m_bDefeated);
    EXPECT_GE(d.Hero().m_nCellR, SAMPLE_GOAL_COL + 10 - 1);
}

// The lift carries the hero over the pit: the clear run's jump lands on it, and with no key
// held the hero stands on its deck, swung to and fro over the spikes and back over the floor
// beside them, for as long as the player waits.
TEST_F(SampleStage, TheJumpLandsOnTheLiftWhichCarriesTheHeroOverThePit)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    std::vector<std::pair<unsigned short, unsigned short>> vKeys;
    for (int n = 0; n < 900; n++) vKeys.push_back({SampleLiftRideKeys(n).wDir, SampleLiftRideKeys(n).wButton});
    d.Script(vKeys);
    const double dPitLeft = (SAMPLE_PIT_FIRST + 10) * 32, dPitRight = (SAMPLE_PIT_LAST + 11) * 32;
    double dMin = 1e9, dMax = -1e9;
    int nRide = 0;
    for (int f = 0; f < 900; f++) {
        ASSERT_EQ(0, d.RunFrames(1)) << f;
        if (f < SAMPLE_LIFT_LANDING_FRAME + 8) continue;
        cGameChara* pLift = nullptr;
        for (cGameChara& c : d.Scene().m_lChara)
            if (c.IsBlockChara()) pLift = &c;
        ASSERT_TRUE(pLift);
        ASSERT_TRUE(d.Hero().m_bOnObject && d.Hero().m_nOnObjId == pLift->m_nObjId) << "frame " << f;
        EXPECT_DOUBLE_EQ(pLift->m_dY - 1, d.Hero().m_dBottom) << "frame " << f;
        dMin = std::min(dMin, d.Hero().m_dX);
        dMax = std::max(dMax, d.Hero().m_dX);
        nRide++;
    }
    EXPECT_FALSE(d.Hero().m_bDefeated);
    EXPECT_GT(nRide, 600);
    // Over the floor left of the pit and over its right half.
    EXPECT_LT(dMin, dPitLeft);
    EXPECT_GT(dMax, (dPitLeft + dPitRight) / 2);
}

// The pilot's run with the screen seen every 3 to 40 frames and the keys it asks for reaching
// play 0 to 240 frames later (a whole swing of the lift), in the order asked; a
// burst lasts 1 to 30 frames (a third of a second at up to 90 frames a second), a step 1 to 14,
// Z 1 to 150 (held until the screen shows the hero in the air) with the right arrow 0 to 2
// frames after it, and X goes down and up every 3 to 20 frames all along. Plays until the clear
// or a death; the result.
int RunPilot(cPlayDriver& d, std::mt19937& rng)
{
    auto rand = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const double dPit = (SAMPLE_PIT_FIRST + 10) * 32;
    cSamplePilot pilot;
    struct sEvent {
        int nFrame;
        bool bDir;
        unsigned short wBit;
        bool bDown;
    };
    std::vector<sEvent> vEvent;
    auto press = [&](int nAt, bool bDir, unsigned short wBit, int nHold) {
        vEvent.push_back({nAt, bDir, wBit, true});
        vEvent.push_back({nAt + nHold, bDir, wBit, false});
    };
    std::vector<std::pair<unsigned short, unsigned short>> vKeys;
    unsigned short wDir = 0, wButton = 0;
    int nNextLook = 0, nNextX = rand(3, 20), nSettled = 0, nLastAt = 0;
    bool bX = false;
    double dLastHero = -1e9;
    for (int f = 0; f < 6000; f++) {
        if (f == nNextX) {
            bX = !bX;
            vEvent.push_back({f, false, KEY_B2, bX});
            nNextX = f + rand(3, 20);
        }
        if (f >= nNextLook && f >= nSettled) {
            sPilotSight s = {d.Hero().m_dX - dPit, false, false, 0};
            s.bStill = s.dHero == dLastHero;
            dLastHero = s.dHero;
            for (cGameChara& c : d.Scene().m_lChara)
                if (c.IsBlockChara() && c.m_dX > d.Hero().m_dX - 320 && c.m_dX < d.Hero().m_dX + 300) {
                    s.bLiftSeen = true;
                    s.dLift = c.m_dX - dPit;
                }
            // Keys reach play in the order they were sent.
            const int nAt = nLastAt = std::max(nLastAt, f + rand(0, 240));
            const ePilotAction a = pilot.Decide(s);
            switch (a) {
            case PILOT_WAIT: break;
            case PILOT_BURST_RIGHT:
            case PILOT_TAP_RIGHT:
            case PILOT_TAP_LEFT: {
                const int nHold = a == PILOT_BURST_RIGHT ? rand(1, 30) : rand(1, 14);
                press(nAt, true, a == PILOT_TAP_LEFT ? KEY_LEFT : KEY_RIGHT, nHold);
                nSettled = nLastAt = nAt + nHold;  // the next look comes after the press
                break;
            }
            case PILOT_JUMP:
                press(nAt, false, KEY_B1, rand(1, 150));
                vEvent.push_back({nAt + rand(0, 2), true, KEY_RIGHT, true});
                break;
            }
            nNextLook = f + rand(3, 40);
        }
        for (const sEvent& e : vEvent) {
            if (e.nFrame != f) continue;
            unsigned short& w = e.bDir ? wDir : wButton;
            w = e.bDown ? (unsigned short)(w | e.wBit) : (unsigned short)(w & ~e.wBit);
        }
        vKeys.push_back({wDir, wButton});
        d.Script(vKeys);
        if (const int r = d.RunFrames(1)) return r;
    }
    return 0;
}

// The jump from the pilot's place before the pit, at every phase of the lift's swing (every
// third frame of it), as the player's frames may receive its two keys: Z with the right arrow,
// or either of them two frames ahead, clears the pit at every phase; the arrow half a second
// ahead walks the hero over the edge into the spikes before it jumps, at every phase. (The
// pilot sends Z and the arrow in one call for this reason.)
TEST_F(SampleStage, TheJumpFromThePilotsPlaceClearsAtEveryPhaseOfTheLift)
{
    const double dPit = (SAMPLE_PIT_FIRST + 10) * 32;
    const struct {
        int nArrowAhead;  // frames the arrow reaches play before Z (less than 0: after it)
        bool bClears;
    } aCase[] = {{-2, true}, {0, true}, {2, true}, {30, false}};
    for (const auto& c : aCase) {
        for (int nPhase = 0; nPhase < 240; nPhase += 3) {
            SCOPED_TRACE(testing::Message() << "arrow ahead " << c.nArrowAhead << ", phase " << nPhase);
            cPlayDriver d;
            ASSERT_TRUE(d.Setup());
            std::vector<std::pair<unsigned short, unsigned short>> vKeys;
            auto frame = [&](unsigned short wDir, unsigned short wButton) {
                // X every half second all along, as the pilot's runs shoot.
                if (vKeys.size() % 30 < 5) wButton |= KEY_B2;
                vKeys.push_back({wDir, wButton});
                d.Script(vKeys);
                return d.RunFrames(1);
            };
            int r = 0;
            while (!r && d.Hero().m_dX - dPit < PILOT_TAKEOFF_MIN) r = frame(KEY_RIGHT, 0);
            for (int i = 0; i < 20 + nPhase && !r; i++) r = frame(0, 0);
            ASSERT_EQ(0, r);
            ASSERT_LE(d.Hero().m_dX - dPit, PILOT_TAKEOFF_MAX);
            for (int i = 0; i < c.nArrowAhead && !r; i++) r = frame(KEY_RIGHT, 0);
            for (int i = 0; i < -c.nArrowAhead && !r; i++) r = frame(0, KEY_B1);
            for (int i = 0; i < 10 && !r; i++) r = frame(KEY_RIGHT, KEY_B1);
            for (int i = 0; i < 1500 && !r; i++) r = frame(KEY_RIGHT, 0);
            EXPECT_EQ(c.bClears, r == PLAY_CLEAR) << "hero at " << d.Hero().m_dX - dPit;
        }
    }
}

// Whatever the frame rate, the pilot's run clears: with the screen seen late and presses of
// any length, and with the stage's own random draws seeded anew each time.
TEST_F(SampleStage, ThePilotedRunClearsWhenTheScreenIsSeenLateAndPressesLastAnyTime)
{
    for (int nRun = 0; nRun < 60; nRun++) {
        SCOPED_TRACE(nRun);
        std::mt19937 rng((unsigned)nRun);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup(1000u + (unsigned)nRun * 7919u));
        EXPECT_EQ(PLAY_CLEAR, RunPilot(d, rng)) << "hero at " << d.Hero().m_dX << ", " << d.Hero().m_dY;
    }
}

// The sample stage drawn frame by frame through the recording backend, with the default
// project's basic animation set.
class SampleDrawing : public SampleStage {
protected:
    SampleDrawing() : m_vSavedSets(g_Database.m_vAnimeSet) { g_Database.m_vAnimeSet = cDefaultProject().m_Database.m_vAnimeSet; }
    ~SampleDrawing() override { g_Database.m_vAnimeSet = m_vSavedSets; }
    // Plays the frames with the keys, drawing each; the draws of each frame.
    std::vector<std::vector<sDrawOp>> PlayAndDraw(cPlayDriver& d, const std::vector<std::pair<unsigned short, unsigned short>>& vKeys)
    {
        std::vector<std::vector<sDrawOp>> v;
        d.Script(vKeys);
        cStageDraw draw(d.Scene());
        for (size_t f = 0; f < vKeys.size(); f++) {
            EXPECT_EQ(0, d.RunFrames(1));
            rec.Clear();
            draw.DrawStage(true, false, true, true);
            v.push_back(rec.m_vOp);
        }
        return v;
    }
    std::vector<cEdAnimeSet> m_vSavedSets;
    cNullScreen scr;
    cDrawRecorder rec;
};

// The hero's shot is the energy ball (shot 1): both frames of its animation are cut from the
// shot's own pair of the sheet, row 1, facing right from the mirrored sheet; never from the
// fireball's pair (row 0).
TEST_F(SampleDrawing, TheHerosShotIsCutFromItsOwnPairOnBothFrames)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    std::vector<std::pair<unsigned short, unsigned short>> vKeys(30, {0, 0});
    vKeys[0].second = KEY_B2;
    std::set<int> setX;
    for (const std::vector<sDrawOp>& vOp : PlayAndDraw(d, vKeys))
        for (const sDrawOp& o : vOp) {
            if (o.lpSrc != scr.Slot(20) && o.lpSrc != scr.Slot(21)) continue;
            EXPECT_EQ(scr.Slot(21), o.lpSrc);
            EXPECT_EQ(16 * SHOT_ENERGY, o.sy);
            EXPECT_EQ(16, o.w);
            setX.insert(o.sx);
        }
    EXPECT_EQ((std::set<int>{0, 16}), setX) << "frame 0 on the left of the pair, frame 1 on its right";
}

// Walking shows the hero's strides: holding the right arrow for 20 frames draws the hero from
// more than one cell of its row, none of them the standing cell.
TEST_F(SampleDrawing, HoldingRightShowsTheHerosWalkingCells)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    std::vector<std::pair<unsigned short, unsigned short>> vKeys(20, {KEY_RIGHT, 0});
    std::set<int> setCells;
    std::vector<std::vector<sDrawOp>> vFrames = PlayAndDraw(d, vKeys);
    for (size_t f = 2; f < vFrames.size(); f++)
        for (const sDrawOp& o : vFrames[f])
            if ((o.lpSrc == scr.Slot(4) || o.lpSrc == scr.Slot(5)) && o.sy == 32 * GRAPHIC_HERO) setCells.insert(o.sx / 32);
    EXPECT_GE(setCells.size(), 2u);
    EXPECT_EQ(0u, setCells.count(0)) << "the standing cell";
    EXPECT_GT(d.Hero().m_dX, d.Hero().m_dPlaceX) << "it walked";
}

// The walking slime comes to a hero that stands still at the start, by the stage's left edge,
// where it used to pin the hero and drain all its HP: it hits the hero and turns away from it
// (and a hit leaves the hero a second without damage), so the hero is still standing ten
// seconds later.
TEST_F(SampleStage, AnIdleHeroBesideTheWalkerSurvives)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara* pWalker = nullptr;
    for (cGameChara& c : d.Scene().m_lChara)
        if (!c.IsBlockChara() && (!pWalker || c.m_dX < pWalker->m_dX)) pWalker = &c;
    ASSERT_TRUE(pWalker != nullptr);
    const int nWalker = pWalker->m_nObjId;
    double dNearest = 1e9;
    for (int f = 0; f < 600; f++) {
        ASSERT_EQ(0, d.RunFrames(1)) << "frame " << f;
        if (cGameChara* p = d.Chara(nWalker)) dNearest = std::min(dNearest, std::fabs(p->m_dX - d.Hero().m_dX));
    }
    EXPECT_LT(dNearest, 32) << "the walker reached the hero";
    EXPECT_LT(d.Hero().m_nCurHp, d.Hero().m_Chara.m_nHp) << "and hit it";
    EXPECT_FALSE(d.Hero().m_bDefeated);
    EXPECT_GT(d.Hero().m_nCurHp, 0);
}

TEST_F(SampleStage, RunningOnIntoTheSpikesDefeatsTheHero)
{
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.Script(std::vector<std::pair<unsigned short, unsigned short>>(600, {KEY_RIGHT, 0}));
    EXPECT_EQ(PLAY_DEATH, d.RunFrames(600));
    EXPECT_TRUE(d.Hero().m_bDefeated);
}

}  // namespace

namespace {

// The walking slime of the default project: its ground walk turns at the edges of its floor,
// and its flow for a block at either side turns it at a wall (the walk alone only stops
// there). On the first challenge stage it walks to the left wall and back; on a platform in the
// air it walks to and fro without falling off.
TEST(DefaultWalker, TurnsAtTheWallAndAtTheEdges)
{
    {
        cPlayFixture fx(CHALLENGE1_WIDTH, HILL_HEIGHT);
        UseDefaultCommonPalette();
        BuildChallengeStage(g_Stage);
        // The hero out of its way, flying still above its place (the walker turns away from a
        // hero that it touches), so that the view stays at the wall.
        cEdChara hero = HeroChara();
        hero.m_cFly = 1;
        PutChara(g_Stage, HILL_HERO_COL, HILL_FLOOR_ROW - 6, hero);
        fx.WriteAndReload();
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara* pWalker = nullptr;
        for (cGameChara& c : d.Scene().m_lChara)
            if (!pWalker || c.m_dX < pWalker->m_dX) pWalker = &c;
        ASSERT_TRUE(pWalker != nullptr);
        const double dStart = pWalker->m_dX;
        double dMin = dStart;
        for (int n = 0; n < 1500; n++) {
            d.RunFrames(1);
            dMin = std::min(dMin, pWalker->m_dX);
        }
        // The wall is the brick column 0 (the stage's border is 10 cells wide).
        EXPECT_LT(dMin, (10 + 2) * 32) << "it reached the left wall";
        EXPECT_GT(pWalker->m_dX, dMin + 64) << "and walked back from it";
    }
    {
        cPlayFixture fx(20, 15);
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(8, 12, 9, cPlayFixture::MakeBlock());
        fx.PlaceChara(10, 8, WalkerChara());
        fx.WriteAndReload();
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& w = d.FirstChara();
        d.RunFrames(10);  // it settles on the platform
        const double dY = w.m_dY;
        double dMin = w.m_dX, dMax = w.m_dX;
        for (int n = 0; n < 900; n++) {
            d.RunFrames(1);
            dMin = std::min(dMin, w.m_dX);
            dMax = std::max(dMax, w.m_dX);
        }
        EXPECT_NEAR(dY, w.m_dY, 1.0) << "it stays on its platform";
        // It turns once a foot is past an edge, before it could tip over.
        EXPECT_GE(dMin, (10 + 8) * 32 - 24);
        EXPECT_LE(dMax, (10 + 12) * 32 + 24);
        EXPECT_GT(dMax - dMin, 96) << "it walks the platform's length";
    }
}

}  // namespace
