// The flow and game control commands: flow operations (a restart of the running flow, the
// other flows, deletion by id on a target, conditions), warps into walls, target setting,
// recursive vanish, stage clear with its next-stage settings, and the game wait through the
// harness's nested loop.
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/engine/ControlCmds.h"
#include "game/engine/MoveCmds.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Present.h"
#include "game/engine/ShotList.h"
#include "game/engine/Values.h"
#include "model/flow/EdMove.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include "tests/game/engine_cmds/CmdTestSupport.h"
#include <algorithm>

namespace {

// Fixture for the flow and control command tests. FlowOp puts its five values into parameters 0 to
// 4 in that order. S reads stage variables from the driver's scene, so it is only meaningful after
// Setup.
class ControlCmds : public CmdTest {
protected:
    static cEdCmd Code(const char* psz)
    {
        cEdCmd c = MakeCmd(FlowCmd::Code);
        c.m_strText = psz;
        return c;
    }
    static cEdCmd FlowOp(int nOp, int nWhich, int nId, int nOwner, int bReport)
    {
        return MakeCmd(FlowCmd::FlowOp, {nOp, nWhich, nId, nOwner, bReport});
    }
    // The index is cast to size_t because it goes straight into the stage variable vector; a
    // negative n would wrap to a huge index.
    int S(int n) { return drv.Scene().m_vStageVar[(size_t)n]; }
};

// A stage wider than the screen, so that a shot can be off the screen and still inside the
// stage (the shot pass erases what leaves the stage).
class WideControlCmds : public CmdTest {
protected:
    // Eighty columns of 32 pixels give 2560 stage pixels, so the shot at x 2000 below is inside
    // the stage.
    WideControlCmds() : CmdTest(80) {}
};

TEST_F(ControlCmds, StartOnItsOwnFlowRestartsItAndEndsTheStep)
{
    ASSERT_TRUE(drv.Setup());
    cGameActor a;
    // Op 0 with which 0 names the running flow itself. Because S1 is only raised after it, the
    // stage variable shows whether the step went on past the restart.
    InstallFlows(a, {MakeFlow(26, {FlowOp(0, 0, 0, 0, 0), Code("S1 = S1 + 1")})});
    cFlowState& s = a.m_vFlowState[0];
    s.Start(a);
    // Step returning 0 is the break: the restart ends this step before the code command runs.
    EXPECT_EQ(0, s.Step(a));
    EXPECT_EQ(0, S(1));  // the break: nothing more of the flow in this step
    EXPECT_TRUE(s.m_bRunning);
    // After the restart the flow resumes at command 1 with command 0 marked done, so the next step
    // runs the code command instead of restarting again.
    EXPECT_EQ(1, s.m_nCmd);
    EXPECT_EQ(1, s.m_vCmdRun[0].m_bDone);
    EXPECT_EQ(1, s.Step(a));
    EXPECT_EQ(1, S(1));

    // As the last command it finishes the flow instead of starting it again.
    InstallFlows(a, {MakeFlow(0, {Code("S2 = S2 + 1"), FlowOp(0, 0, 0, 0, 0)})});
    a.TriggerFlows(EV_ALWAYS);
    a.RunFlowLoop(0);
    a.RunFlowLoop(0);
    EXPECT_EQ(1, S(2));
    EXPECT_FALSE(a.m_vFlowState[0].m_bRunning);
}

TEST_F(ControlCmds, FlowOperationsPickTheirFlowsAndReportTheirResult)
{
    ASSERT_TRUE(drv.Setup());
    cGameActor a, b;
    // A 100-frame wait keeps a flow running through every loop in the test, so only a flow
    // operation can stop it.
    cEdFlow busy = MakeFlow(26, {MakeCmd(FlowCmd::Wait, {}, 100)});
    auto withId = [&](int nId) {
        cEdFlow f = busy;
        f.m_cId = (signed char)nId;
        return f;
    };
    // Which = 1 with owner target 1 still ends the actor's own other flows.
    InstallFlows(a, {MakeFlow(26, {FlowOp(1, 1, 0, 1, 1)}), busy});
    InstallFlows(b, {busy});
    a.SetTarget(0, &b);
    b.m_vFlowState[0].Start(b);
    a.m_vFlowState[1].Start(a);
    a.m_vFlowState[0].Start(a);
    a.RunFlowLoop(0);
    EXPECT_FALSE(a.m_vFlowState[1].m_bRunning);
    EXPECT_TRUE(b.m_vFlowState[0].m_bRunning);
    EXPECT_EQ(1, a.m_vFlowState[0].m_nRetA);

    // Delete by id on target 1: both of its flows with that id go at once.
    InstallFlows(a, {MakeFlow(26, {FlowOp(4, 2, 5, 1, 1)})});
    InstallFlows(b, {withId(0), withId(5), withId(5)});
    a.SetTarget(0, &b);
    a.m_vFlowState[0].Start(a);
    a.RunFlowLoop(0);
    ASSERT_EQ(1u, b.m_vFlowState.size());
    EXPECT_EQ(0, b.m_vFlowState[0].m_pFlow->m_cId);

    // An empty owner slot, or a condition list that fails: A = 2 and nothing done.
    InstallFlows(a, {MakeFlow(26, {FlowOp(1, 1, 0, 3, 1)}), busy});
    a.m_vFlowState[1].Start(a);
    a.m_vFlowState[0].Start(a);
    a.RunFlowLoop(0);
    EXPECT_EQ(2, a.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(0, a.m_vFlowState[0].m_nRetB);
    EXPECT_TRUE(a.m_vFlowState[1].m_bRunning);

    // Owner 0 is the actor itself, so only the enabled condition list can stop the operation. A
    // condition of kind 0 never holds.
    cEdCmd op = FlowOp(1, 1, 0, 0, 1);
    op.NewCondList();
    op.m_pCondList->m_cEnabled = 1;
    cCond never;
    never.m_cKind = 0;  // no kind: never holds
    op.m_pCondList->m_vCond = {never};
    InstallFlows(a, {MakeFlow(26, {op}), busy});
    a.m_vFlowState[1].Start(a);
    a.m_vFlowState[0].Start(a);
    a.RunFlowLoop(0);
    EXPECT_EQ(2, a.m_vFlowState[0].m_nRetA);
    EXPECT_TRUE(a.m_vFlowState[1].m_bRunning);
}

TEST_F(ControlCmds, AWarpIntoAWallFailsAndLeavesTheActorInPlace)
{
    struct sCase {
        int nWallCol;
        int nRetA;
        double dx;
    } aCase[] = {{7, 2, 0}, {8, 1, 64}};
    for (const sCase& c : aCase) {
        SCOPED_TRACE(c.nWallCol);
        cPlayFixture f(20, 15, 1, 0.0);
        f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        f.PlaceBlock(c.nWallCol, 7, cPlayFixture::MakeBlock());
        cEdCmd warp = MoveCmd(FlowCmd::Warp, 0, [](cEdMove& m) {
            m.m_cSpecType = 0;
            m.m_cDirection = MDIR_RIGHT;
            m.m_sDistance = 4;  // half blocks: two blocks
        });
        warp.m_vParam = {1};
        // nFly 0 makes this a walking character. The test then checks that Y stays unchanged after
        // the warp.
        f.PlaceChara(5, 7, CharaWith({warp, MakeCmd(FlowCmd::Wait, {}, 100)}, 0));
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& ch = d.FirstChara();
        double x0 = ch.m_dX, y0 = ch.m_dY;
        d.RunFrames(1);
        EXPECT_EQ(c.nRetA, ch.m_vFlowState[0].m_nRetA);
        EXPECT_EQ(0, ch.m_vFlowState[0].m_nRetB);
        EXPECT_DOUBLE_EQ(x0 + c.dx, ch.m_dX);
        EXPECT_DOUBLE_EQ(y0, ch.m_dY);
    }
}

TEST_F(ControlCmds, AWarpOutOfTheStageFails)
{
    PlaceHero();
    cEdCmd warp = MoveCmd(FlowCmd::Warp, 0, [](cEdMove& m) {
        m.m_cDirection = MDIR_LEFT;
        // Twenty half blocks are 10 × 32 = 320 pixels. From column 5 that lands at column -5,
        // outside the stage, so the warp fails with A = 2 and X unchanged.
        m.m_sDistance = 20;  // ten blocks left of column 5
    });
    warp.m_vParam = {1};
    fx.PlaceChara(5, 7, CharaWith({warp, MakeCmd(FlowCmd::Wait, {}, 100)}));
    cGameChara& ch = Start();
    double x0 = ch.m_dX;
    drv.RunFrames(1);
    EXPECT_EQ(2, ch.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(x0, ch.m_dX);
}

TEST_F(ControlCmds, AStatusOperationSetsACoordinateThroughTheWarp)
{
    PlaceHero();
    fx.PlaceBlock(8, 7, cPlayFixture::MakeBlock());
    // X (stage, dots) := 7 x 32 + 16: the wall's centre; then := 6 x 32 + 16.
    auto setX = [](int x) {
        std::vector<int> p(25, 0);
        p[0] = 0;   // a status
        p[3] = 0;   // of the actor
        // Parameter 4 selects the status and parameter 3 the subject, the same slots the StatusOp
        // helper in the value tests fills for a status on the left.
        p[4] = 6;   // X
        p[6] = 0;   // set
        p[8] = x;
        p[20] = 1;  // stage coordinates
        p[24] = 1;
        return MakeCmd(FlowCmd::StatusOp, p);
    };
    // The first target, 8 × 32 + 16 = 272, is the centre of the wall's column 8, so that move is
    // refused. The second, 6 × 32 + 16 = 208, is one column right of the start at column 5.
    fx.PlaceChara(5, 7, CharaWith({setX(8 * 32 + 16), setX(6 * 32 + 16), MakeCmd(FlowCmd::Wait, {}, 100)}, 0));
    cGameChara& ch = Start();
    double x0 = ch.m_dX;
    // After one frame only the refused first operation shows: A = 2 and X unchanged. The second
    // frame shows the second operation: A = 1 and X moved by 32. The flow therefore moves on one
    // status operation per frame.
    drv.RunFrames(1);
    EXPECT_EQ(2, ch.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(x0, ch.m_dX);
    drv.RunFrames(1);
    EXPECT_EQ(1, ch.m_vFlowState[0].m_nRetA);
    EXPECT_DOUBLE_EQ(x0 + 32, ch.m_dX);
}

// Which point of an enlarged (64 pixel) character a warp to coordinates puts at the target, by
// who asks and the compatibility switches of older projects.
TEST_F(ControlCmds, AWarpToCoordinatesPlacesAnEnlargedCharacterByTheOlderRulesWhenAsked)
{
    // These are the points of the 64-pixel sprite, in screen pixels, that must end up on the
    // target. CENTRE is left + 32, top + 32. FOOT is bottom - 15. TOP_LEFT_BLOCK is left + 16, top
    // + 16, the centre of the top-left 32-pixel block. CENTRE_32_HIGHER is the top edge, which is
    // 32 above the centre.
    enum eRef { CENTRE, FOOT, TOP_LEFT_BLOCK, CENTRE_32_HIGHER };
    struct sCase {
        const char* name;
        int nType;  // 1 stage, 2 screen
        int nCaller;
        int b821, b890Screen, b890Big, b890WalkY;
        int bFly;
        int nRefX, nRefY;
    } aCase[] = {
        {"screen, no switch", 2, WARP_BY_CMD, 0, 0, 0, 0, 1, CENTRE, CENTRE},
        {"stage, no switch", 1, WARP_BY_CMD, 0, 0, 0, 0, 1, CENTRE, CENTRE},
        {"screen, 8.21", 2, WARP_BY_CMD, 1, 0, 0, 0, 1, TOP_LEFT_BLOCK, TOP_LEFT_BLOCK},
        {"stage, 8.21", 1, WARP_BY_CMD, 1, 0, 0, 0, 1, CENTRE, FOOT},
        {"screen, 8.90 screen warp", 2, WARP_BY_CMD, 0, 1, 0, 0, 1, CENTRE, CENTRE_32_HIGHER},
        {"stage, 8.90 screen warp", 1, WARP_BY_CMD, 0, 1, 0, 0, 1, CENTRE, CENTRE},
        {"screen, 8.90 big coordinates, the command", 2, WARP_BY_CMD, 0, 0, 1, 0, 1, CENTRE, CENTRE},
        {"screen, 8.90 big coordinates, a status", 2, WARP_BY_STATUS, 0, 0, 1, 0, 1, TOP_LEFT_BLOCK, TOP_LEFT_BLOCK},
        {"stage, 8.90 big coordinates, the code", 1, WARP_BY_CODE_Y, 0, 0, 1, 0, 1, CENTRE, FOOT},
        {"screen, 8.90 code Y, walking", 2, WARP_BY_CODE_Y, 0, 0, 0, 1, 0, TOP_LEFT_BLOCK, TOP_LEFT_BLOCK},
        {"screen, 8.90 code Y, flying", 2, WARP_BY_CODE_Y, 0, 0, 0, 1, 1, CENTRE, CENTRE},
        {"screen, 8.90 code Y, a status", 2, WARP_BY_STATUS, 0, 0, 0, 1, 0, CENTRE, CENTRE},
    };
    for (const sCase& c : aCase) {
        SCOPED_TRACE(c.name);
        cPlayFixture f(20, 15, 1, 0.0);
        f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        cEdChara big = CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}, c.bFly);
        big.m_cSize = 2;
        f.PlaceChara(3, 3, big);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& ch = d.FirstChara();
        // The characters are built with m_cSize 2, which is expected to give a 64 × 64 drawing
        // size. The reference points in the checks below assume that size.
        ASSERT_EQ(64, ch.m_nDrawW);
        ASSERT_EQ(64, ch.m_nDrawH);
        // The compatibility switches are set after Setup so that they affect only the warp. The
        // reset at the end of the loop returns them to their defaults for the next case and for
        // later tests.
        g_System.m_bCompat821WarpCoord = c.b821;
        g_System.m_bCompat890WarpScreen = c.b890Screen;
        g_System.m_bCompat890BigCoord = c.b890Big;
        g_System.m_bCompat890WalkBigCodeY = c.b890WalkY;
        cEdMove mv;
        mv.SetDefault();
        // Spec type 5 warps to coordinates given in dots. The target is (320, 240), on the screen
        // or on the stage depending on nType.
        mv.m_cSpecType = 5;
        mv.m_cTargetType = (signed char)c.nType;
        mv.m_cTargetUnit = 1;  // dots
        mv.m_sTargetX = 320;
        mv.m_sTargetY = 240;
        EXPECT_TRUE(WarpActor(ch, mv, c.nCaller));
        // The stage coordinate of a screen point: what the coordinate reads of each kind differ by.
        int nStage = 0, nScreen = 0;
        GetCoordX(nStage, &ch, 1, &ch);
        GetCoordX(nScreen, &ch, 2, &ch);
        // The stage and screen readings of the same actor differ by the scroll. Adding that
        // difference to a point of m_rcScreen turns it into stage coordinates. For a screen target
        // the offset is 0, because the rectangle is already on the screen.
        const int nOfsX = c.nType == 1 ? nStage - nScreen : 0;
        GetCoordY(nStage, &ch, 1, 0, &ch);
        GetCoordY(nScreen, &ch, 2, 0, &ch);
        const int nOfsY = c.nType == 1 ? nStage - nScreen : 0;
        const RECT& rc = ch.m_rcScreen;
        const int x = c.nRefX == CENTRE ? rc.left + 32 : rc.left + 16;
        int y = rc.top + 32;
        // Example of the FOOT rule: if the stage case puts the foot at 240, then rc.bottom - 15
        // plus the offset must equal 240.
        if (c.nRefY == FOOT) y = rc.bottom - 15;
        if (c.nRefY == TOP_LEFT_BLOCK) y = rc.top + 16;
        if (c.nRefY == CENTRE_32_HIGHER) y = rc.top;
        EXPECT_EQ(320, x + nOfsX);
        EXPECT_EQ(240, y + nOfsY);
        g_System.SetDefault();
    }
}

TEST_F(ControlCmds, TargetSettingFindsTheNearestOrKeepsTheOldOneWhenAskedTo)
{
    PlaceHero();
    auto target = [](int nWhat, int bKeep) {
        std::vector<int> p(17, 0);
        // Parameter 0 value 1 fills m_vpTarget[1], the "slot 2" of the comment. Parameter 15 is
        // the keep switch.
        p[0] = 1;  // slot 2
        p[1] = nWhat;
        p[3] = 1;  // all factions
        p[4] = 1;  // whole range
        p[5] = 1;  // not itself
        p[15] = bKeep;
        p[16] = 1;
        return MakeCmd(FlowCmd::Target, p);
    };
    fx.PlaceChara(5, 7, CharaWith({target(2, 1), MakeCmd(FlowCmd::Wait, {}, 100)}));
    cGameChara& ch = Start();
    cGamePlayer& hero = drv.Hero();
    // The slot is preset to the hero so that the keep switch has an old target to keep. With keep
    // on, the slot still holds the hero, with A = 1 and B = 2.
    ch.SetTarget(1, &hero);
    drv.RunFrames(1);
    EXPECT_EQ(&hero, ch.m_vpTarget[1]);
    EXPECT_EQ(1, ch.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(2, ch.m_vFlowState[0].m_nRetB);

    // Without the keep switch no candidate clears the slot; with one it is taken.
    ch.OwnFlows()[0].m_vCmd[0].m_vParam[15] = 0;
    ch.m_vFlowState[0].Stop(ch);
    drv.RunFrames(1);
    EXPECT_EQ(nullptr, ch.m_vpTarget[1]);
    EXPECT_EQ(2, ch.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(1, ch.m_vFlowState[0].m_nRetB);
    EXPECT_TRUE(std::find(hero.m_vLinkedBy.begin(), hero.m_vLinkedBy.end(), cActorLink{&ch, 1}) ==
                hero.m_vLinkedBy.end());
}

TEST_F(ControlCmds, TargetSettingReachesTheNearestCharacterAndTheParent)
{
    PlaceHero();
    std::vector<int> p(17, 0);
    // Value 2 in parameter 0 fills m_vpTarget[2]. Of the two other characters, the one at column 9
    // is nearer to column 5 than the one at column 15, and the list order puts it second.
    p[0] = 2;
    p[1] = 2;  // nearest
    p[3] = 1;
    p[4] = 1;
    p[5] = 1;
    p[16] = 1;
    fx.PlaceChara(5, 7, CharaWith({MakeCmd(FlowCmd::Target, p), MakeCmd(FlowCmd::Wait, {}, 100)}));
    fx.PlaceChara(9, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    fx.PlaceChara(15, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    ASSERT_TRUE(drv.Setup());
    auto it = drv.Scene().m_lChara.begin();
    cGameChara& a = *it++;
    cGameChara& nearest = *it;
    drv.RunFrames(1);
    EXPECT_EQ(&nearest, a.m_vpTarget[2]);
    EXPECT_EQ(1, a.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(1, a.m_vFlowState[0].m_nRetB);
}

TEST_F(ControlCmds, VanishOfChildrenRemovesGrandchildrenToo)
{
    PlaceHero();
    fx.PlaceChara(5, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    fx.PlaceChara(7, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    fx.PlaceChara(9, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    fx.PlaceChara(11, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    ASSERT_TRUE(drv.Setup());
    auto it = drv.Scene().m_lChara.begin();
    cGameChara& a = *it++;
    cGameChara& child = *it++;
    cGameChara& grandchild = *it++;
    cGameChara& other = *it;
    auto adopt = [](cGameChara& parent, cGameChara& kid) {
        // Adopting sets the kid's parent pointer and registers the kid on the parent with link
        // kind 4. This two-way link is what the vanish follows from a down to the grandchild.
        kid.m_pParent = &parent;
        parent.AddLinkedBy(&kid, 4);
    };
    adopt(a, child);
    adopt(child, grandchild);
    // The ids are taken before the frame so that the checks can ask the driver by id. The
    // references to removed characters are not used after the frame.
    const int nChild = child.m_nObjId, nGrand = grandchild.m_nObjId, nOther = other.m_nObjId;
    a.SetupFlows({MakeFlow(0, {MakeCmd(FlowCmd::Vanish, {2, 0, 1, 1}), MakeCmd(FlowCmd::Wait, {}, 100)})}, false, -1);
    drv.RunFrames(1);
    EXPECT_EQ(nullptr, drv.Chara(nChild));
    EXPECT_EQ(nullptr, drv.Chara(nGrand));
    EXPECT_NE(nullptr, drv.Chara(nOther));
    // The recursive vanish reports A = 2 and B = 0, even though both descendants are gone and the
    // unrelated character remains.
    EXPECT_EQ(2, a.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(0, a.m_vFlowState[0].m_nRetB);
}

TEST_F(WideControlCmds, VanishOfShotsByFactionOrOfTheActorsOwn)
{
    PlaceHero();
    fx.PlaceChara(5, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    fx.PlaceChara(9, 7, CharaWith({MakeCmd(FlowCmd::Wait, {}, 100)}));
    ASSERT_TRUE(drv.Setup());
    cStageScene& s = drv.Scene();
    cGameChara& a = s.m_lChara.front();
    cGameChara& b = s.m_lChara.back();
    // Shots off the screen stay while they are inside the stage.
    for (int k : {VANISH_HERO_SHOT, VANISH_ENEMY_SHOT}) {
        cEdStagePart& v = g_Stage.m_aVanish[k];
        v.m_nVanishLeft = v.m_nVanishRight = v.m_nVanishTop = v.m_nVanishBottom = 0;
    }
    // Three shots: a's of faction 2 on screen, b's of faction 2 off screen, b's of faction 3.
    auto shoot = [&](cGameActor& owner, int nFaction, double x) {
        // A shot that flies on unchanged, so that only the vanish command removes it.
        cGameShot shot;
        shot.m_Shot.SetDefault();
        shot.m_bShot = 1;
        shot.m_bFly = 1;
        shot.m_Shot.m_cFaction = (signed char)nFaction;
        shot.m_nFaction = nFaction;
        shot.m_dX = x;
        shot.m_dY = 500;
        shot.m_dRight = x + 8;
        shot.m_dBottom = 508;
        cGameShot& n = AddShot(s, shot);
        n.m_pOwner = &owner;
        owner.m_vShotLink.push_back({&n, 4});
    };
    shoot(a, 2, 400);
    shoot(b, 2, 2000);
    shoot(b, 3, 420);
    struct sCase {
        std::vector<int> p;
        size_t nLeft;
        int nRetB;
    } aCase[] = {
        {{1, 2, 0, 1}, 2, 1},  // faction 2 on screen: a's shot
        {{3, 0, 0, 1}, 2, 0},  // a's own: none left
        {{1, 2, 1, 1}, 1, 1},  // faction 2 anywhere: b's far one
    };
    for (const sCase& c : aCase) {
        a.SetupFlows({MakeFlow(0, {MakeCmd(FlowCmd::Vanish, c.p), MakeCmd(FlowCmd::Wait, {}, 100)})}, false, -1);
        drv.RunFrames(1);
        EXPECT_EQ(c.nLeft, s.m_lShot.size());
        EXPECT_EQ(c.nRetB, a.m_vFlowState[0].m_nRetB);
        EXPECT_EQ(0, a.m_vFlowState[0].m_nRetA);
    }
    // Only b's faction-3 shot is left. a has no shot links left, and b keeps the one link to that
    // shot.
    EXPECT_EQ(3, s.m_lShot.front().m_Shot.m_cFaction);
    EXPECT_TRUE(a.m_vShotLink.empty());
    EXPECT_EQ(1u, b.m_vShotLink.size());
}

TEST(StageClear, EndsPlayWithTheNextStageSettings)
{
    struct sCase {
        const char* name;
        std::vector<int> p;
        const char* text;
        int nNext;
        const char* path;
        bool bBox;
    } aCase[] = {
        {"next", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", 4, "", false},
        {"by number", {1, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", 7, "", false},
        {"by path", {2, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "stg\\stage05.stgk_980", 3, "stg\\stage05.", false},
        {"by an empty path", {2, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", 3, "", true},
        {"world clear", {3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "", 0, "", false},
    };
    for (const sCase& c : aCase) {
        SCOPED_TRACE(c.name);
        cPlayFixture f(20, 15, 1, 0.0);
        cEdCmd clear = MakeCmd(FlowCmd::StageClear, c.p);
        clear.m_strText = c.text;
        cEdChara hero = cPlayFixture::MakeHero(1);
        hero.m_vFlow = {MakeFlow(0, {clear})};
        f.PlaceChara(1, 1, hero);
        g_Session.m_nStageNo = 3;
        g_Session.m_strNextStagePath = "old.";
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        // The clear ends the first frame with PLAY_CLEAR and sets the scene's end request to 1.
        EXPECT_EQ(PLAY_CLEAR, d.RunFrames(1));
        EXPECT_EQ(1, d.Scene().m_nEndRequest);
        EXPECT_EQ(c.nNext, g_Session.m_nNextStage);
        EXPECT_EQ(c.path, g_Session.m_strNextStagePath);
        ASSERT_EQ(c.bBox ? 1u : 0u, d.Boxes().size());
        if (c.bBox) {
            EXPECT_EQ("ステージファイル  が不正です。\nステージファイルとして認識できません。", d.Boxes()[0].strText);
        }
    }
}

TEST_F(ControlCmds, AStageClearForcesTheStartMapPlaceAutosaveAndClearMark)
{
    // Start (3, 4) facing as the hero does now; map place held in the map; autosave; mark.
    cEdCmd clear = MakeCmd(FlowCmd::StageClear, {0, 0, 1, 999, -5, 1, 3, 4, 2, 1, 1});
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {clear})};
    fx.PlaceChara(1, 1, hero);
    g_nModeIndex = 0;
    ASSERT_TRUE(drv.Setup());
    drv.Hero().m_nDir = 0;
    drv.RunFrames(1);
    EXPECT_EQ(1, g_Session.m_bNextStart);
    EXPECT_EQ(3, g_Session.m_nNextStartX);
    EXPECT_EQ(4, g_Session.m_nNextStartY);
    EXPECT_EQ(0, g_Session.m_nNextStartDir);
    EXPECT_EQ(g_World.m_nWidth - 1, g_Session.m_nMapSaveX);
    EXPECT_EQ(0, g_Session.m_nMapSaveY);
    EXPECT_EQ(1, drv.Scene().m_bAutoSaveNext);
    EXPECT_EQ(1, drv.Scene().m_bReplayCleared);

    // In free play the map and the autosave are left alone.
    cPlayFixture f2(20, 15, 1, 0.0);
    f2.PlaceChara(1, 1, hero);
    g_nModeIndex = 2;
    g_Session.m_nMapSaveX = 5;
    cPlayDriver d2;
    ASSERT_TRUE(d2.Setup());
    d2.RunFrames(1);
    EXPECT_EQ(5, g_Session.m_nMapSaveX);
    EXPECT_EQ(0, d2.Scene().m_bAutoSaveNext);
    g_nModeIndex = 0;
}

TEST_F(ControlCmds, TheSystemsSaveAtEveryClearOptionAsksForTheAutosave)
{
    const struct {
        int bSystem, bCommand, nMode;
        int bAsked;
    } cases[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 0, 0}, {1, 0, 1, 1}, {1, 1, 2, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bSystem * 100 + c.bCommand * 10 + c.nMode);
        cPlayFixture f(20, 15, 1, 0.0);
        cEdChara hero = cPlayFixture::MakeHero(1);
        hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::StageClear, {0, 0, 0, 0, 0, 0, 0, 0, 0, c.bCommand, 0})})};
        f.PlaceChara(1, 1, hero);
        g_System.m_bStageAutoSave = c.bSystem;
        g_nModeIndex = c.nMode;
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        d.RunFrames(1);
        EXPECT_EQ(c.bAsked, d.Scene().m_bAutoSaveNext);
    }
    g_System.m_bStageAutoSave = 0;
    g_nModeIndex = 0;
}

// Looks at the message list while the nested loop runs.
class cMessageWatcher : public cPlayRecorder {
public:
    // Copies the messages and checks whether the wait points at the last one before the nested
    // loop runs. It then hands over to the recorder, which is expected to count the loop's frames
    // in m_nEventFrames.
    void RunEventLoop(cStageScene& scene) override
    {
        for (const cMessage& m : scene.m_Present.m_lMessage) m_vMessage.push_back(m);
        m_bWaitNamesIt = !scene.m_Present.m_lMessage.empty() &&
                         scene.m_Present.m_Wait.m_pMessage == &scene.m_Present.m_lMessage.back();
        cPlayRecorder::RunEventLoop(scene);
    }
    std::vector<cMessage> m_vMessage;
    bool m_bWaitNamesIt = false;
};

TEST_F(ControlCmds, AGameWaitShowsAnEmptyTimedMessageForItsLength)
{
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::GameWait, {3}), MakeCmd(FlowCmd::Wait, {}, 100)})};
    fx.PlaceChara(1, 1, hero);
    ASSERT_TRUE(drv.Setup());
    cMessageWatcher watch;
    // The watcher is installed after Setup and the previous hooks are restored right after the
    // frame, so the driver's own recorder is back in place afterwards.
    cPlayHooks* pOld = SetPlayHooks(&watch);
    drv.RunFrames(1);
    SetPlayHooks(pOld);
    ASSERT_EQ(1u, watch.m_vMessage.size());
    EXPECT_EQ("", watch.m_vMessage[0].m_strText);
    // A game wait of 3 shows an empty message for 18 frames and runs the nested loop for 18
    // frames. The wait of 2 below gives 12, which is six nested frames per unit. The message list
    // is empty again once the loop is done.
    EXPECT_EQ(18, watch.m_vMessage[0].m_nFrames);
    EXPECT_TRUE(watch.m_bWaitNamesIt);
    EXPECT_EQ(18, watch.m_nEventFrames);
    EXPECT_TRUE(drv.Scene().m_Present.m_lMessage.empty());
}

TEST_F(ControlCmds, AGameWaitRunsTheNestedLoopForItsFramesWhileTheFlowWaits)
{
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::GameWait, {2}), Code("S1 = S1 + 1"), MakeCmd(FlowCmd::Wait, {}, 100)})};
    fx.PlaceChara(1, 1, hero);
    ASSERT_TRUE(drv.Setup());
    drv.RunFrames(1);
    // A single nested loop of 12 frames runs within the first frame and leaves the wait counter at
    // 0. S1 is raised only on the next frame, and no second event loop starts.
    EXPECT_EQ(1, drv.Rec().m_nEventLoops);
    EXPECT_EQ(12, drv.Rec().m_nEventFrames);  // two tenths of nested frames
    EXPECT_EQ(0, drv.Scene().m_Present.m_Wait.m_nFrames);
    EXPECT_EQ(0, S(1));  // the flow goes on in the next step
    drv.RunFrames(1);
    EXPECT_EQ(1, S(1));
    EXPECT_EQ(1, drv.Rec().m_nEventLoops);
}

}  // namespace
