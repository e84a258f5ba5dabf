#include "tools/defaultproject/SampleStage.h"
#include "model/flow/CmdKinds.h"
#include "tools/defaultproject/DefaultPictures.h"
#include "tools/defaultproject/StageBuild.h"
#include "model/stage/StageFile.h"
#include <boost/make_shared.hpp>

namespace {

// Block kinds and actions as the editor lists them.
const int BLOCK_SOLID = 1, BLOCK_DEADLY = 2, ACTION_SPRING = 1;

cEdBlock Block(int nType, int nChip, int nAction = 0, int nActionX = 0)
{
    cEdBlock b;
    b.SetDefault();
    b.m_sGraphicNo = (short)nChip;
    b.m_cBlockType = (signed char)nType;
    b.m_cAction = (signed char)nAction;
    b.m_nActionX = nActionX;
    return b;
}

// A status operation: left operand kind, its scope or subject and number, the operation and a
// constant right operand.
cEdCmd StatusOp(int nLeftKind, int nA, int nB, int nOp, int nValue)
{
    std::vector<int> v(25, 0);
    v[0] = nLeftKind;
    if (nLeftKind == 0) {
        v[3] = nA;  // subject: 0 the one who takes the item, 5 the system values
        v[4] = nB;
    } else {
        v[1] = nA;  // scope: 1 the stage variables
        v[2] = nB;
    }
    v[6] = nOp;
    v[7] = 0;  // a constant
    v[8] = nValue;
    return ItemCmdOf(FlowCmd::StatusOp, v);
}

cEdItem Item(int nGraphic, std::vector<cEdCmd> vCmd)
{
    cEdItem i;
    i.SetDefault();
    i.m_sGraphicNo = (short)nGraphic;
    i.m_cSize = 1;
    i.m_vCmd = vCmd;
    return i;
}

}  // namespace

std::string SampleStagePath() { return StageFilePath("default\\stgk\\Sample"); }

void BuildSampleStage(cEdStage& st)
{
    st.Reset();
    st.SetSize(SAMPLE_WIDTH, SAMPLE_HEIGHT, 0, 0);
    st.m_strName = "サンプルステージ";
    st.m_bStatusWindow = 1;
    st.m_bTimeLimit = 1;
    st.m_nTimeLimit = 300;
    st.m_nWarnTime = 30;
    st.m_bShowStage = st.m_bShowReady = st.m_bShowClear = st.m_bShowGameOver = 1;
    st.m_bReplaySave = 1;  // its plays may be kept as replays
    SetHeroHitWait(st);
    SkyBack(st);

    // The ground with a pit of spikes, a spring before it and platforms above.
    const int f = SAMPLE_FLOOR_ROW;
    PutRow(st, 0, SAMPLE_PIT_FIRST - 1, f, Block(BLOCK_SOLID, CHIP_GROUND));
    PutRow(st, SAMPLE_PIT_FIRST, SAMPLE_PIT_LAST, f, Block(BLOCK_DEADLY, CHIP_SPIKES));
    PutRow(st, SAMPLE_PIT_LAST + 1, SAMPLE_WIDTH - 1, f, Block(BLOCK_SOLID, CHIP_GROUND));
    PutBlock(st, 7, 9, Block(BLOCK_SOLID, CHIP_SPRING, ACTION_SPRING, 10));
    PutRow(st, 5, 8, 10, Block(BLOCK_SOLID, CHIP_BRICK));
    PutRow(st, 26, 30, 9, Block(BLOCK_SOLID, CHIP_BRICK));
    PutRow(st, 44, 48, 10, Block(BLOCK_SOLID, CHIP_BRICK));
    // Walls at both ends: the walking slime turns at the left one instead of pinning the hero
    // against the stage's edge.
    for (int r = 0; r < f; r++) {
        PutBlock(st, 0, r, Block(BLOCK_SOLID, CHIP_BRICK));
        PutBlock(st, SAMPLE_WIDTH - 1, r, Block(BLOCK_SOLID, CHIP_BRICK));
    }

    PutChara(st, SAMPLE_HERO_COL, f - 1, HeroChara());

    // Three enemies: one walks and turns at walls and edges, one jumps, one hovers at the
    // hero's height and fires now and then.
    PutChara(st, 9, f - 1, WalkerChara());
    cEdChara jumper = EnemyChara(GRAPHIC_SLIME, 3);
    jumper.m_vFlow = {Flow({Cmd(FlowCmd::Jump, 0, {0, 0, 6, 0, 0}), Cmd(FlowCmd::Wait, 15)})};
    PutChara(st, 34, f - 1, jumper);
    cEdChara bat = EnemyChara(GRAPHIC_BAT, 3);
    bat.m_cFly = 2;
    bat.m_vFlow = {Flow({Cmd(FlowCmd::Wait, 25), ShotCmd(SHOT_FIREBALL, 2, 40)})};
    PutChara(st, SAMPLE_BAT_COL, f - 1, bat);

    // A floating block character that carries the hero to and fro over the pit.
    cEdChara lift;
    lift.SetDefault();
    lift.m_sGraphicNo = GRAPHIC_LIFT;
    lift.m_cSize = 1;
    lift.m_nHp = 1;
    lift.m_cFaction = FACTION_HERO;
    lift.m_cFly = 2;
    lift.m_cBlockChara = 1;
    lift.m_cInvincible = 2;  // the bat's fireballs pass through it
    lift.m_vFlow = {Flow({MoveCmd(FlowCmd::LineMove, 20, 3, 10), MoveCmd(FlowCmd::LineMove, 20, 2, 10)})};
    PutChara(st, SAMPLE_LIFT_COL, SAMPLE_LIFT_ROW, lift);

    // Items: score, recovery, the key (a stage variable) and the goal that clears the stage.
    PutItem(st, 6, f - 2, Item(1, {StatusOp(0, 5, 3, 1, 100)}));
    PutItem(st, 28, 8, Item(2, {StatusOp(0, 0, 1, 1, 5)}));
    PutItem(st, 46, 9, Item(3, {StatusOp(1, 1, 1, 0, 1)}));
    // The goal counts as a clear of the stage (its replay is marked cleared).
    std::vector<int> vClear(11, 0);
    vClear[10] = 1;
    PutItem(st, SAMPLE_GOAL_COL, f - 1, Item(4, {ItemCmdOf(FlowCmd::StageClear, vClear)}));
}
