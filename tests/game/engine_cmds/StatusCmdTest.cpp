// Status operation 2 (the system's automatic scrolls and the character statuses), the item
// getting and the pick-up of an item by the hero.
#include "game/engine/StatusCmds.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/IntOp.h"
#include "game/engine/MoveCmds.h"
#include "game/engine/PlayField.h"
#include "model/palette/Palette.h"
#include "tests/game/engine_cmds/CmdTestSupport.h"

namespace {

class StatusCmds : public CmdTest {
protected:
    static cEdCmd Op2(int nSubject, int nStatus, int nValue, int bReport = 1)
    {
        return MakeCmd(FlowCmd::StatusOp2, {nSubject, nStatus, nValue, 0, 0, bReport});
    }
    // An item-effect command that sets the hero's HP.
    static cEdCmd SetHeroHp(int nHp)
    {
        std::vector<int> p(25, 0);
        p[4] = 1;  // HP
        p[8] = nHp;
        cEdCmd c = MakeCmd(FlowCmd::StatusOp - ItemCmd::FLOW_KIND_OFFSET, p);
        c.m_cSet = CMDSET_ITEM;
        return c;
    }
};

TEST(AutoScroll, SwitchedOnAtSpeedTenTheViewMovesOnePixelAFrameAndStopsWhenSwitchedOff)
{
    cPlayFixture fx(60, 15, 4, 0.0);
    g_Stage.m_nAutoScrollX = 10;
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::StatusOp2, {5, 0, 1, 0, 0, 0}), MakeCmd(FlowCmd::Wait, {}, 1),
                                 MakeCmd(FlowCmd::StatusOp2, {5, 0, 0, 0, 0, 0}), MakeCmd(FlowCmd::Wait, {}, 100)})};
    fx.PlaceChara(3, 7, hero);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cScrollAxis& ax = d.Scene().m_AxisX;
    EXPECT_EQ(0, ax.m_bAutoScroll);
    d.RunFrames(3);
    EXPECT_EQ(1, ax.m_bAutoScroll);
    EXPECT_DOUBLE_EQ(0.25, ax.m_dAutoStep);
    EXPECT_EQ(1, g_Stage.m_nScrollTypeX);
    double p = ax.m_dPos;
    d.RunFrames(1);
    EXPECT_DOUBLE_EQ(p + 1, ax.m_dPos);
    d.RunFrames(4);  // the wait of a tenth has run out: switched off
    EXPECT_EQ(0, ax.m_bAutoScroll);
    p = ax.m_dPos;
    d.RunFrames(2);
    EXPECT_EQ(p, ax.m_dPos);
}

TEST_F(StatusCmds, CharacterStatusesOfTheActorOrATarget)
{
    PlaceHero();
    fx.PlaceChara(5, 7, CharaWith({Op2(0, 1, 1), Op2(0, 2, 1), Op2(0, 4, 2), Op2(0, 6, 1), Op2(0, 5, 2),
                                   Op2(2, 1, 1), MakeCmd(FlowCmd::Wait, {}, 100)}));
    cGameChara& ch = Start();
    const int nBaseW = ch.m_nW;
    drv.RunFrames(5);
    EXPECT_EQ(1, ch.m_Chara.m_cTransparent);
    EXPECT_EQ(1, ch.m_Chara.m_cFixDir);
    EXPECT_EQ(2, ch.m_Chara.m_cInvincible);
    EXPECT_EQ(1, ch.m_Chara.m_cScrollSync);
    EXPECT_EQ(1, ch.m_bScrollSync);
    EXPECT_EQ(1, ch.m_vFlowState[0].m_nRetA);
    // Size 2: the boxes doubled and the posture counter set (counted down from the next step).
    EXPECT_EQ(2, ch.m_Chara.m_cSize);
    EXPECT_EQ(2 * nBaseW, ch.m_nW);
    EXPECT_EQ(2, ch.m_nPostureSteps);
    // Target 2 is empty: A = 2, B = 0.
    drv.RunFrames(1);
    EXPECT_EQ(2, ch.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(0, ch.m_vFlowState[0].m_nRetB);
}

TEST_F(StatusCmds, FlyingIsForTheHeroOnly)
{
    cEdChara hero = cPlayFixture::MakeHero(0);
    hero.m_vFlow = {MakeFlow(0, {Op2(0, 3, 1), MakeCmd(FlowCmd::Wait, {}, 100)})};
    fx.PlaceChara(1, 1, hero);
    fx.PlaceChara(5, 7, CharaWith({Op2(0, 3, 0), MakeCmd(FlowCmd::Wait, {}, 100)}));
    cGameChara& ch = Start();
    drv.RunFrames(1);
    EXPECT_EQ(2, ch.m_vFlowState[0].m_nRetA);
    EXPECT_EQ(1, ch.m_bFly);
    EXPECT_EQ(1, drv.Hero().m_vFlowState[0].m_nRetA);
    EXPECT_NE(0, drv.Hero().m_bFly);
}

TEST_F(StatusCmds, VanishOfItselfEndsTheActorsFlowStepAtOnce)
{
    PlaceHero();
    cEdChara c = CharaWith({Op2(0, 0, 0), MakeCmd(FlowCmd::Wait, {}, 100)});
    cEdCmd code = MakeCmd(FlowCmd::Code);
    code.m_strText = "S1 = 1";
    c.m_vFlow.push_back(MakeFlow(0, {code}));
    fx.PlaceChara(5, 7, c);
    const int nId = Start().m_nObjId;
    drv.RunFrames(1);
    EXPECT_EQ(nullptr, drv.Chara(nId));
    EXPECT_EQ(0, drv.Scene().m_vStageVar[1]);
    EXPECT_EQ((std::vector<int>{nId}), drv.Rec().m_vErase);
}

TEST_F(StatusCmds, APickedUpItemPlaysItsSoundAndGivesItsCommands)
{
    PlaceHero();
    ASSERT_TRUE(drv.Setup());
    cGamePlayer& hero = drv.Hero();
    struct sCase {
        const char* name;
        int nGraphic, nTake, bActive;
        std::vector<cEdCmd> vCmd;
        int nResult;
        size_t nSounds;
        int nHpAfter;
    } aCase[] = {
        {"HP to 0", 1, 0, 1, {SetHeroHp(0)}, PLAY_DEATH, 1, 0},
        {"HP to 5", 1, 0, 1, {SetHeroHp(5)}, PLAY_GOON, 1, 5},
        {"a stage clear, and nothing after it", 1, 0, 1,
         {MakeCmd(FlowCmd::StageClear - ItemCmd::FLOW_KIND_OFFSET, std::vector<int>(11, 0)), SetHeroHp(0)},
         PLAY_CLEAR, 1, 10},
        {"no picture", 0, 0, 1, {SetHeroHp(0)}, PLAY_GOON, 0, 10},
        {"cannot be taken", 1, 2, 1, {SetHeroHp(0)}, PLAY_GOON, 0, 10},
        {"not active", 1, 0, 0, {SetHeroHp(0)}, PLAY_GOON, 0, 10},
    };
    for (sCase& c : aCase) {
        SCOPED_TRACE(c.name);
        for (cEdCmd& k : c.vCmd) k.m_cSet = CMDSET_ITEM;
        hero.m_nCurHp = hero.m_Chara.m_nHp = 10;
        drv.Rec().m_vUserSE.clear();
        cEdItem e = cPlayFixture::MakeItem();
        e.m_sGraphicNo = (short)c.nGraphic;
        e.m_cTakeType = (signed char)c.nTake;
        e.m_sSound = 4;
        e.m_vCmd = c.vCmd;
        cGameItem item;
        item.SetupFromEntry(0, e, 0);
        item.m_bActive = c.bActive;
        EXPECT_EQ(c.nResult, drv.Scene().PickUpItem(item, hero));
        EXPECT_EQ(c.nSounds, drv.Rec().m_vUserSE.size());
        EXPECT_EQ(c.nHpAfter, hero.m_nCurHp);
        if (c.nSounds) {
            EXPECT_EQ(4, drv.Rec().m_vUserSE[0]);
        }
    }
}

// An item's list of commands is one conversation: its second message that waits for the key
// opens without the sound of the first, and another item's list starts afresh. The same holds
// for an item given by a flow's item getting command, whose flow stays current meanwhile.
TEST(ItemMessages, AnItemsMessagesSoundOnlyForTheFirstOfTheList)
{
    std::vector<int> p(21, 0);
    p[6] = 0;  // until the key
    p[7] = 1;
    p[8] = 1;  // the command waits
    cEdCmd msg = MakeCmd(FlowCmd::Message - ItemCmd::FLOW_KIND_OFFSET, p);
    msg.m_cSet = CMDSET_ITEM;
    msg.m_strText = "a";
    cEdItem e = cPlayFixture::MakeItem();
    e.m_cShowOverHead = 0;
    e.m_vCmd = {msg, msg};
    for (bool bByCommand : {false, true}) {
        SCOPED_TRACE(bByCommand ? "the item getting command" : "touched");
        cPlayFixture fx(20, 15, 1, 0.0);
        cEdChara hero = cPlayFixture::MakeHero(1);
        if (bByCommand) {
            const int nItem = fx.AddCommonItem(e);
            hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::GetItem, {0, nItem}), MakeCmd(FlowCmd::Wait, {}, 100)})};
        }
        fx.PlaceChara(1, 1, hero);
        cPlayDriver drv;
        ASSERT_TRUE(drv.Setup());
        auto messageSounds = [&] {
            int n = 0;
            for (int s : drv.Rec().m_vSE) n += s == SE_MESSAGE;
            return n;
        };
        if (bByCommand) {
            EXPECT_EQ(PLAY_GOON, drv.RunFrames(1));
        } else {
            cGameItem item;
            item.SetupFromEntry(0, e, 0);
            item.m_bActive = 1;
            EXPECT_EQ(PLAY_GOON, drv.Scene().PickUpItem(item, drv.Hero()));
            EXPECT_EQ(PLAY_GOON, drv.Scene().PickUpItem(item, drv.Hero()));
        }
        EXPECT_EQ(bByCommand ? 2 : 4, drv.Rec().m_nEventLoops);
        EXPECT_EQ(bByCommand ? 1 : 2, messageSounds());
    }
}

TEST_F(StatusCmds, GettingAnItemWhoseCommandsEmptyTheHerosHpEndsPlayAsADeath)
{
    cEdItem e = cPlayFixture::MakeItem();
    e.m_vCmd = {SetHeroHp(0)};
    int nItem = fx.AddCommonItem(e);
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::GetItem, {0, nItem}), MakeCmd(FlowCmd::Wait, {}, 100)})};
    fx.PlaceChara(1, 1, hero);
    ASSERT_TRUE(drv.Setup());
    EXPECT_EQ(PLAY_DEATH, drv.RunFrames(1));
    EXPECT_EQ(2, drv.Scene().m_nEndRequest);
    EXPECT_EQ(0, drv.Hero().m_nCurHp);
}

// The item getting runs in the middle of a flow's step: the item's commands read and report
// to that flow, and the flow, actor and command being run are the same afterwards.
TEST_F(StatusCmds, AnItemsCommandsUseTheRunningFlowsReturnValues)
{
    // Common variable 2 = 戻り値A, reported: inside アイテムの取得 it reads and reports to the
    // flow that runs the command; a left operand of kind 戻り値 has no flow of the item's own.
    std::vector<int> p(25, 0);
    p[0] = 1;  // a variable
    p[1] = 0;  // common
    p[2] = 2;
    p[6] = INTOP_SET;
    p[7] = 4;  // the right side: a return value
    p[15] = 0;  // A
    p[24] = 1;
    cEdCmd setVar = MakeCmd(FlowCmd::StatusOp - ItemCmd::FLOW_KIND_OFFSET, p);
    setVar.m_cSet = CMDSET_ITEM;
    std::vector<int> q(25, 0);
    q[0] = 2;  // return value B, + 5
    q[5] = 1;
    q[6] = INTOP_ADD;
    q[8] = 5;
    q[24] = 1;
    cEdCmd setRet = MakeCmd(FlowCmd::StatusOp - ItemCmd::FLOW_KIND_OFFSET, q);
    setRet.m_cSet = CMDSET_ITEM;
    cEdCmd warp = MoveCmd(FlowCmd::Warp, 0, [](cEdMove& m) {
        m.m_cDirection = MDIR_LEFT;
        m.m_sDistance = 40;  // out of the stage: the warp fails and reports A = 2
    });
    warp.m_vParam = {1};
    warp.m_cSet = CMDSET_ITEM;
    warp.m_cKind = (signed char)(FlowCmd::Warp - ItemCmd::FLOW_KIND_OFFSET);
    cEdItem e = cPlayFixture::MakeItem();
    e.m_vCmd = {setVar};
    int nSetVar = fx.AddCommonItem(e);
    e.m_vCmd = {setRet};
    int nSetRet = fx.AddCommonItem(e);
    e.m_vCmd = {warp};
    int nWarp = fx.AddCommonItem(e);
    cEdChara hero = cPlayFixture::MakeHero(1);
    hero.m_vFlow = {MakeFlow(0, {MakeCmd(FlowCmd::GetItem, {0, nSetVar}), MakeCmd(FlowCmd::Wait, {}, 100)})};
    fx.PlaceChara(1, 1, hero);
    ASSERT_TRUE(drv.Setup());
    cPlayField& f = PlayField();
    cFlowState& flow = drv.Hero().m_vFlowState[0];
    struct sCase {
        int nItem;
        int nA, nB;          // the flow's return values after the command
        int nVar;            // common variable 2 after it
    } cases[] = {
        {nSetVar, 1, 7, 7},  // C2 = A (7): reported as a change of 7
        {nSetRet, 2, 0, 0},  // an item has no return values of its own to operate on
        {nWarp, 2, 0, 0},    // the failed warp reports to the running flow
    };
    for (const sCase& k : cases) {
        SCOPED_TRACE(testing::Message() << "item " << k.nItem);
        g_Session.m_vCommonVar[2] = 0;
        flow.m_nRetA = 7;
        flow.m_nRetB = 8;
        cEdCmd get = MakeCmd(FlowCmd::GetItem, {0, k.nItem});
        cCmdRun run;
        run.m_pCmd = &get;
        f.m_pCurActor = &drv.Hero();
        f.m_pCurFlow = &flow;
        f.m_pCurCmd = &run;
        ExecGetItem(drv.Hero(), run);
        EXPECT_EQ(k.nA, flow.m_nRetA);
        EXPECT_EQ(k.nB, flow.m_nRetB);
        EXPECT_EQ(k.nVar, g_Session.m_vCommonVar[2]);
        // What was current before is current again.
        EXPECT_EQ(&drv.Hero(), f.m_pCurActor);
        EXPECT_EQ(&flow, f.m_pCurFlow);
        EXPECT_EQ(&run, f.m_pCurCmd);
        EXPECT_EQ(0, drv.Scene().m_nEndRequest);
    }
    // Touched by the hero an item runs outside any flow, even while one is current: C3 = 9 is
    // done and reported to nobody, and C2 = 戻り値A fails.
    std::vector<int> v3(25, 0);
    v3[0] = 1;
    v3[2] = 3;
    v3[6] = INTOP_SET;
    v3[8] = 9;
    v3[24] = 1;
    cEdCmd setC3 = MakeCmd(FlowCmd::StatusOp - ItemCmd::FLOW_KIND_OFFSET, v3);
    setC3.m_cSet = CMDSET_ITEM;
    e.m_vCmd = {setC3, setVar};
    e.m_sGraphicNo = 1;
    g_Session.m_vCommonVar[2] = 5;
    g_Session.m_vCommonVar[3] = 0;
    flow.m_nRetA = 7;
    flow.m_nRetB = 8;
    f.m_pCurFlow = &flow;
    cGameItem item;
    item.SetupFromEntry(0, e, 0);
    item.m_bActive = 1;
    EXPECT_EQ(0, drv.Scene().PickUpItem(item, drv.Hero()));
    EXPECT_EQ(9, g_Session.m_vCommonVar[3]);
    EXPECT_EQ(5, g_Session.m_vCommonVar[2]);
    EXPECT_EQ(7, flow.m_nRetA);
    EXPECT_EQ(8, flow.m_nRetB);
    EXPECT_EQ(&flow, f.m_pCurFlow);
    f.ClearCurrent();
}

}  // namespace
