#include "tools/defaultproject/StageBuild.h"
#include "model/flow/CmdKinds.h"
#include "tools/defaultproject/DefaultPictures.h"
#include <boost/make_shared.hpp>

cEdCmd Cmd(int nKind, int nTime, std::vector<int> vParam)
{
    cEdCmd c;
    c.m_cSet = CMDSET_FLOW;
    c.m_cKind = (signed char)nKind;
    c.m_sTime = (short)nTime;
    vParam.resize((size_t)CmdParamCount(CMDSET_FLOW, nKind), 0);
    c.m_vParam = vParam;
    return c;
}

cEdCmd MoveCmd(int nKind, int nTime, int nDirection, int nSpeed)
{
    cEdCmd c = Cmd(nKind, nTime);
    c.m_pMove = boost::make_shared<cEdMove>();
    c.m_pMove->SetDefault();
    c.m_pMove->m_cDirection = (signed char)nDirection;
    c.m_pMove->m_sSpeed = (short)nSpeed;
    return c;
}

cEdFlow Flow(std::vector<cEdCmd> vCmd)
{
    cEdFlow f;
    f.SetDefault();
    f.m_cTiming = 0;  // always
    f.m_vCmd = vCmd;
    return f;
}

// A flow of the hero that runs while a key is held (nMax 1: once as it goes down).
cEdFlow KeyFlow(int nKey, int nMax, std::vector<cEdCmd> vCmd)
{
    cEdFlow f = Flow(vCmd);
    cEdKeyCond k;
    k.SetDefault();
    k.m_vKey.assign(KEY_STATE_COUNT, 0);
    k.m_vKey[(size_t)nKey] = 1;
    k.m_sTimeMin = 1;
    k.m_sTimeMax = (short)nMax;
    k.m_cTimeOpen = nMax > 1 ? 1 : 0;
    k.m_cFrontBack = 0;
    k.m_cJudge = 0;
    f.m_vKeyCond = {k};
    f.m_cHoldRepeat = 1;  // the flow may run again each time its keys match
    return f;
}

// An item-effect command: item kind k stands for flow kind k + 15.
cEdCmd ItemCmdOf(int nFlowKind, std::vector<int> vParam)
{
    cEdCmd c;
    c.m_cSet = CMDSET_ITEM;
    c.m_cKind = (signed char)(nFlowKind - ItemCmd::FLOW_KIND_OFFSET);
    vParam.resize((size_t)CmdParamCount(CMDSET_ITEM, c.m_cKind), 0);
    c.m_vParam = vParam;
    return c;
}

void SkyBack(cEdStage& st)
{
    cEdStageBack& back = st.m_vBack[0];
    back.m_bShown = 1;
    back.m_bByColor = 0;
    back.m_strImage = "bmp\\Sky.bmp";
    back.m_dScrollX = back.m_dScrollY = 0.5;
}

void SetHeroHitWait(cEdStage& st) { st.m_nPlayerHitWait = HERO_HIT_WAIT; }

void SetFullUndo(cEdStage& st) { st.m_nUndoCount = STAGE_UNDO_COUNT_MAX; }

void PutBlock(cEdStage& st, int nCol, int nRow, const cEdBlock& b)
{
    cEdBlock e = b;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    st.m_vCellBlock[(size_t)st.CellIndex(nCol, nRow)] = e;
}

void PutRow(cEdStage& st, int nCol0, int nCol1, int nRow, const cEdBlock& b)
{
    for (int c = nCol0; c <= nCol1; c++) PutBlock(st, c, nRow, b);
}

void PutChara(cEdStage& st, int nCol, int nRow, const cEdChara& c)
{
    cEdChara e = c;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    e.m_nOnItemCell = -1;
    st.SetCharaCellXY(nCol, nRow, e);
}

void PutItem(cEdStage& st, int nCol, int nRow, const cEdItem& i)
{
    cEdItem e = i;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    st.m_vCellItem[(size_t)st.CellIndex(nCol, nRow)] = e;
}

cEdCmd ShotCmd(int nGraphic, int nPower, int nSpeed)
{
    cEdCmd c = Cmd(FlowCmd::Shot, 1);
    c.m_pShot = boost::make_shared<cEdShot>();
    c.m_pShot->SetDefault();
    c.m_pShot->m_cCount = 1;
    c.m_pShot->m_sGraphic = (short)nGraphic;
    c.m_pShot->m_nPower = nPower;
    c.m_pShot->m_sSpeed = (short)nSpeed;
    return c;
}

cEdChara HeroChara()
{
    cEdChara c;
    c.SetDefault();
    c.m_sGraphicNo = GRAPHIC_HERO;
    c.m_cControl = 0;
    c.m_cFaction = FACTION_HERO;
    c.m_cSize = 1;
    c.m_nHp = 10;
    c.m_cFaceRight = 1;
    c.m_cFixDir = 0;
    // A move lasts a tenth and runs again while the key stays down; the jump is 10 half blocks
    // high; one shot a press, strong enough to defeat an enemy of 3 HP.
    c.m_vFlow = {KeyFlow(KEYCOND_RIGHT, 999, {MoveCmd(FlowCmd::LineMove, 1, 3, 30)}),
                 KeyFlow(KEYCOND_LEFT, 999, {MoveCmd(FlowCmd::LineMove, 1, 2, 30)}),
                 KeyFlow(KEYCOND_Z, 1, {Cmd(FlowCmd::Jump, 0, {0, 0, 10, 0, 0})}),
                 KeyFlow(KEYCOND_X, 1, {ShotCmd(SHOT_ENERGY, 3, 80)})};
    return c;
}

cEdChara EnemyChara(int nGraphic, int nHp)
{
    cEdChara c;
    c.SetDefault();
    c.m_sGraphicNo = (short)nGraphic;
    c.m_cControl = 1;
    c.m_cFaction = FACTION_ENEMY;
    c.m_cSize = 1;
    c.m_nHp = nHp;
    c.m_nBodyPower = 3;
    c.m_cBodyImpact = 4;
    c.m_sDeathEffect = DEATH_EFFECT;
    c.m_nScore = 100;
    return c;
}

cEdChara WalkerChara()
{
    cEdChara c = EnemyChara(GRAPHIC_SLIME, 3);
    // The walk turns by itself at the edges of its floor; a wall only stops it, so a block met
    // at either side turns it away from that block (the turn needs the fixed facing it has).
    cEdFlow turn = Flow({Cmd(FlowCmd::Turn, 0, {TURN_AWAY_FROM_BLOCK})});
    turn.m_cTiming = TIMING_BLOCK_SIDE;
    // Once it touched the hero it turns away and keeps that way for a second, so that it does
    // not walk on with the hero, hitting it again and again (against a wall or the stage's edge).
    cEdFlow away = Flow({Cmd(FlowCmd::Turn, 10, {TURN_AWAY_FROM_TARGET1})});
    away.m_cTiming = TIMING_TOUCH_CHARA;
    c.m_vFlow = {Flow({MoveCmd(FlowCmd::GroundTurnMove, 10, 0, 10)}), turn, away};
    return c;
}
