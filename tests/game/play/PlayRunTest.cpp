// Whole runs of play: a hero walking and jumping on scripted key words over blocks and a
// spring, a crush between a block character and a wall, a stage cleared by an item's
// commands, and the flying kinds with their take-back.
#include "model/database/Database.h"
#include "model/system/EdSystem.h"
#include <cmath>
#include "tests/game/play/PlayTestSupport.h"

namespace {

const int K_Z = KEY_DIR_RUNS + 1;
const unsigned short DIR_RIGHT = 2;

// The straight move as a stand-in for the movement commands: one pixel a step to the right
// while the right key is held (heroes), or at the speed kept in character variable 0.
void Walk(cGameActor& a, cCmdRun&)
{
    if (a.m_nControl == 0) a.m_dSpeedX = (PlayerInput(0).m_wDir & DIR_RIGHT) ? 1.0 : 0.0;
    else a.m_dSpeedX = a.m_vCharaVar[0] / 10.0;
}

void RunJump(cGameActor& a, cCmdRun& e)
{
    a.Jump(&e);
    e.m_nTick++;
}

cEdFlow WalkFlow() { return MakeFlow(EV_ALWAYS, {MakeCmd(FlowCmd::LineMove, {}, 1)}); }

cEdFlow JumpFlow()
{
    cEdKeyCond k;
    k.SetDefault();
    k.m_vKey.assign(KEY_STATE_COUNT, 0);
    k.m_vKey[(size_t)K_Z] = 1;
    k.m_sTimeMin = 1;
    k.m_sTimeMax = 999;
    k.m_cTimeOpen = 1;
    cEdFlow f = MakeFlow(EV_ALWAYS, {MakeCmd(FlowCmd::Jump, {1, 0, 6, 0, 0}, 1)});
    f.m_vKeyCond = {k};
    return f;
}

class PlayRuns : public testing::Test {
protected:
    PlayRuns() : fx(200, 15)
    {
        log.OnKind(FlowCmd::LineMove, Walk);
        log.OnKind(FlowCmd::Jump, RunJump);
    }
    cPlayFixture fx;
    cExecLog log;
};

TEST_F(PlayRuns, TheHeroWalksJumpsOntoBlocksAndBouncesOnASpring)
{
    cEdChara h = PlayHero();
    h.m_vFlow = {WalkFlow(), JumpFlow()};
    fx.PlaceChara(1, 13, h);
    fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
    // Walking at ten pixels a frame, the hero reaches column 38 at about frame 118 and 100 at
    // about frame 317.
    fx.PlaceBlockRow(38, 60, 12, cPlayFixture::MakeBlock());    // a ledge two blocks up
    fx.PlaceBlock(100, 14, cPlayFixture::MakeBlock(1, 1, 10));  // a spring of 5 blocks
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& p = d.Hero();
    const double yFloor = 320 + 14 * 32 - 1;  // the floor's top, less a pixel
    // Walk right, jump at frame 100 with the key held for 20 frames, walk on, stop at 540.
    std::vector<std::pair<unsigned short, unsigned short>> keys;
    for (int i = 0; i < 600; i++) {
        unsigned short btn = (i >= 100 && i < 120) ? 1 : 0;
        unsigned short dir = i < 540 ? DIR_RIGHT : 0;
        keys.push_back({dir, btn});
    }
    d.Script(keys);
    d.RunFrames(60);
    EXPECT_NEAR(yFloor, p.m_dBottom, 1.0);
    EXPECT_GT(p.m_dX, 320 + 32 + 500);  // 10 pixels a frame
    double yMin = p.m_dY;
    bool bOnLedge = false;
    bool bBounced = false;
    for (int i = 60; i < 600; i++) {
        ASSERT_EQ(PLAY_GOON, d.RunFrames(1)) << i;
        yMin = std::min(yMin, p.m_dY);
        if (std::abs(p.m_dBottom - (320 + 12 * 32 - 1)) < 1.0 && p.m_dSpeedY >= 0 && p.m_dSpeedY < 0.5) bOnLedge = true;
        if (!d.Rec().m_vSE.empty() && d.Rec().m_vSE.back() == SE_BLOCK_JUMP) bBounced = true;
    }
    EXPECT_TRUE(bOnLedge);
    EXPECT_TRUE(bBounced);
    EXPECT_FALSE(p.m_bDefeated);
    EXPECT_NEAR(yFloor, p.m_dBottom, 1.0);  // back on the floor at the end
}

TEST_F(PlayRuns, ABlockCharacterCrushesACharacterAgainstAWall)
{
    fx.PlaceChara(1, 13, PlayHero());
    fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
    fx.PlaceBlock(20, 13, cPlayFixture::MakeBlock());  // the wall
    cEdChara enemy = PlayEnemy();
    fx.PlaceChara(19, 13, enemy);
    cEdChara pusher = cPlayFixture::MakeChara(2, 1);  // a flying block character
    pusher.m_cFaction = 2;
    pusher.m_vFlow = {WalkFlow()};
    fx.PlaceChara(15, 13, pusher);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara* pPusher = nullptr;
    cGameChara* pEnemy = nullptr;
    for (cGameChara& c : d.Scene().m_lChara) (c.IsBlockChara() ? pPusher : pEnemy) = &c;
    ASSERT_TRUE(pPusher && pEnemy);
    pPusher->m_vCharaVar[0] = 10;  // one pixel a step to the right
    int nEnemy = pEnemy->m_nObjId;
    for (int i = 0; i < 30 && d.Rec().m_vDefeat.empty(); i++) d.RunFrames(1);
    EXPECT_EQ((std::vector<int>{nEnemy}), d.Rec().m_vDefeat);
    EXPECT_EQ(SE_ENEMY_DEATH, d.Rec().m_vSE.back());
}

// A scene whose pick-up runs the item's commands, as the item commands of play do.
class cItemScene : public cStageScene {
public:
    int PickUpItem(cGameItem& item, cGamePlayer& p) override { return p.ApplyItemCmds(item.m_Item.m_vCmd); }
};

void ClearStage(cGameActor&, cCmdRun&) { g_pStageScene->m_nEndRequest = 1; }

TEST_F(PlayRuns, AnItemsCommandsClearTheStage)
{
    fx.PlaceChara(1, 13, PlayHero());
    fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
    cEdItem item = cPlayFixture::MakeItem();
    cEdCmd clear;
    clear.m_cSet = CMDSET_ITEM;
    clear.m_cKind = 2;  // "ステージクリア"
    cEdCmd sound = clear;
    sound.m_cKind = 20;  // "効果音の再生": not reached
    item.m_vCmd = {clear, sound};
    fx.PlaceItem(1, 13, item);
    log.OnKind(FlowCmd::StageClear, ClearStage);
    cPlayDriver d(new cItemScene());
    ASSERT_TRUE(d.Setup());
    g_Session.m_nScore = 40;
    g_Session.m_nTotalScore = 0;
    EXPECT_EQ(PLAY_CLEAR, d.RunFrames(5));
    EXPECT_EQ(1, d.Scene().m_nFrame);
    EXPECT_EQ(1, d.Rec().CountEvent(d.Hero().m_nObjId, EV_ITEM_TOUCH));
    EXPECT_TRUE(d.Scene().m_lItem.empty());  // picked up and gone
    EXPECT_EQ(40, g_Session.m_nTotalScore);  // the clear's totals
    EXPECT_EQ(SE_STAGE_CLEAR, d.Rec().m_vSE.back());
    for (const sExecCall& c : log.m_vCall) EXPECT_NE(FlowCmd::Sound, c.nKind);
}

TEST_F(PlayRuns, AnItemsFlowChangeWaitsForTheEndOfTheHerosFlowStep)
{
    fx.PlaceChara(1, 13, PlayHero());
    fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGamePlayer& p = d.Hero();
    cEdCmd change;
    change.m_cSet = CMDSET_ITEM;
    change.m_cKind = ItemCmd::FlowChange;
    change.m_vParam = {0, 0};
    change.m_vFlow = {WatchFlow(EV_ALWAYS)};
    std::vector<cEdCmd> v = {change};
    size_t n = p.m_vFlowState.size();
    PlayField().m_pCurActor = &p;  // during its own flow step
    EXPECT_EQ(0, p.ApplyItemCmds(v));
    EXPECT_EQ(n, p.m_vFlowState.size());
    PlayField().ClearCurrent();
    d.RunFrames(1);
    EXPECT_EQ(n + 1, p.m_vFlowState.size());
    // From another actor's step it takes effect at once.
    EXPECT_EQ(0, p.ApplyItemCmds(v));
    EXPECT_EQ(n + 2, p.m_vFlowState.size());
}

// The item's flow change by mode: "追加" appends, "変更" puts the new flows where the first
// removed one stood (at the end when none had the ID, all of them for ID 0), "削除" removes.
TEST_F(PlayRuns, AnItemsFlowChangeReplacesFlowsInPlace)
{
    struct sCase {
        int nMode, nId;
        std::vector<int> vIds;  // flow IDs after the change; 9 marks a new flow
    } cases[] = {
        {0, 0, {2, 1, 3, 1, 9, 9}},
        {1, 1, {2, 9, 9, 3}},
        {1, 3, {2, 1, 9, 9, 1}},
        {1, 5, {2, 1, 3, 1, 9, 9}},
        {1, 0, {9, 9}},
        {2, 1, {2, 3}},
        {7, 1, {2, 1, 3, 1}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " id " << c.nId);
        cEdChara h = PlayHero();
        h.m_vFlow = {WatchFlow(EV_DAMAGE, 2), WatchFlow(EV_DAMAGE, 1), WatchFlow(EV_DAMAGE, 3), WatchFlow(EV_DAMAGE, 1)};
        fx.PlaceChara(1, 13, h);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGamePlayer& p = d.Hero();
        cEdCmd change;
        change.m_cSet = CMDSET_ITEM;
        change.m_cKind = ItemCmd::FlowChange;
        change.m_vParam = {c.nMode, c.nId};
        change.m_vFlow = {WatchFlow(EV_SHOT_HIT, 9), WatchFlow(EV_SHOT_HIT, 9)};
        std::vector<cEdCmd> v = {change};
        EXPECT_EQ(0, p.ApplyItemCmds(v));
        std::vector<int> vIds;
        for (const cEdFlow& f : p.Flows()) vIds.push_back(f.m_cId);
        EXPECT_EQ(c.vIds, vIds);
        // The states follow their flows.
        ASSERT_EQ(p.Flows().size(), p.m_vFlowState.size());
        for (size_t i = 0; i < p.m_vFlowState.size(); i++) {
            EXPECT_EQ(&p.Flows()[i], p.m_vFlowState[i].m_pFlow);
            EXPECT_EQ(i, (size_t)p.m_vFlowState[i].m_nIndex);
        }
    }
}

// A character's shot command keeps its sound through the stage's write and read, and the
// shot plays it when it fires.
TEST(PlayRun, AShotCommandsSoundSurvivesTheStageFileAndPlays)
{
    cPlayFixture fx(200, 15);  // the real executors: no call log stands in for them
    g_Database.m_vSound.resize(10);
    fx.PlaceChara(1, 13, PlayHero());
    fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
    cEdCmd shot = MakeCmd(FlowCmd::Shot, {}, 1);
    shot.m_pShot.reset(new cEdShot());
    shot.m_pShot->SetDefault();
    shot.m_sSound = 7;
    shot.m_cSoundOnlyOnScreen = 0;
    cEdChara enemy = PlayEnemy();
    enemy.m_vFlow = {MakeFlow(EV_ALWAYS, {shot})};
    fx.PlaceChara(8, 13, enemy);
    fx.WriteAndReload();
    const cEdChara* pPlaced = nullptr;
    for (const cEdChara& c : g_Stage.m_vCellChara)
        if (!c.IsEmptyEntry() && c.m_cControl != 0) pPlaced = &c;
    ASSERT_NE(nullptr, pPlaced);
    ASSERT_EQ(1u, pPlaced->m_vFlow.size());
    ASSERT_EQ(1u, pPlaced->m_vFlow[0].m_vCmd.size());
    EXPECT_EQ(7, pPlaced->m_vFlow[0].m_vCmd[0].m_sSound);
    EXPECT_EQ(0, pPlaced->m_vFlow[0].m_vCmd[0].m_cSoundOnlyOnScreen);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(1);
    EXPECT_EQ(std::vector<int>{7}, d.Rec().m_vUserSE);
}

TEST_F(PlayRuns, AFlyingHeroRevertsWhenItsChangeLeavesItCrushed)
{
    fx.PlaceChara(1, 12, PlayHero());
    fx.PlaceBlockRow(0, 199, 14, cPlayFixture::MakeBlock());
    fx.PlaceBlockRow(0, 199, 11, cPlayFixture::MakeBlock());  // a low ceiling
    for (int b817 : {0, 1}) {
        SCOPED_TRACE(b817);
        g_System.m_bCompat817OnBlock = b817;
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGamePlayer& p = d.Hero();
        d.RunFrames(2);
        int nAirSteps = p.m_nAirSteps;
        p.SetFlyKind(2, 1, 1, 1);
        EXPECT_EQ(1, p.m_bFly);
        EXPECT_EQ(b817 ? nAirSteps : g_Stage.m_nSteps8, p.m_nAirSteps);
        p.SetFlyKind(0, 1, 0, 1);  // back within two steps
        EXPECT_EQ(0, p.m_bFly);
        EXPECT_EQ(0.0, p.m_dSpeedX);
        EXPECT_EQ(2, p.m_nPostureSteps);
        EXPECT_EQ(PLAY_GOON, d.RunFrames(3));
        EXPECT_FALSE(p.m_bDefeated);
        EXPECT_EQ(0, p.m_nPostureSteps);
        EXPECT_EQ(0, p.m_bRevertAllowed);
    }
}

}  // namespace

namespace {
// The stage the editor's item data window wrote (tests/fixtures/ItemFlowChange.stgk_980; the
// editor's item window tests make it through the window and check these bytes): the hero stands
// on an item whose effect adds a flow that shows a message. Taking it, the hero runs that flow.
TEST(PlayRun, TheHeroTakingAnItemWrittenByTheEditorRunsItsNewFlow)
{
    cPlayFixture fx(20, 15);
    const std::string strPath = FixturePath("ItemFlowChange.stgk_980");
    ASSERT_FALSE(strPath.empty());
    ASSERT_TRUE(g_Stage.LoadFromFile(strPath.c_str()));
    g_Stage.SetHitLevel(g_Stage.m_nHitLevel);
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    d.RunFrames(10);
    EXPECT_TRUE(d.Scene().m_lItem.empty()) << "the item was taken";
    bool bNewFlow = false;
    for (const cEdFlow& f : d.Hero().Flows())
        for (const cEdCmd& c : f.m_vCmd) bNewFlow = bNewFlow || (c.m_cKind == FlowCmd::Message && f.m_strMemo == "取得後");
    EXPECT_TRUE(bNewFlow);
    const std::list<cMessage>& msgs = d.Scene().m_Present.m_lMessage;
    ASSERT_FALSE(msgs.empty()) << "the new flow ran";
    EXPECT_EQ("アイテムの力", msgs.back().m_strText);
}
} // namespace
