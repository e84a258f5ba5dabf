#include "tools/defaultproject/StoryStages.h"
#include "model/flow/CmdKinds.h"
#include "model/stage/StageFile.h"
#include <boost/make_shared.hpp>

namespace {

const int BLOCK_SOLID = 1;
const int CHIP_GROUND = 1, CHIP_BRICK = 2;
const int KEY_LEFT = 1, KEY_RIGHT = 2, KEY_Z = 11;

cEdBlock Block(int nChip)
{
    cEdBlock b;
    b.SetDefault();
    b.m_sGraphicNo = (short)nChip;
    b.m_cBlockType = (signed char)BLOCK_SOLID;
    return b;
}

cEdCmd Cmd(int nKind, int nTime, std::vector<int> vParam = {})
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
    f.m_cTiming = 0;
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
    f.m_cHoldRepeat = 1;
    return f;
}

cEdChara Hero()
{
    cEdChara c;
    c.SetDefault();
    c.m_sGraphicNo = 1;
    c.m_cControl = 0;
    c.m_cSize = 1;
    c.m_nHp = 10;
    c.m_cFaceRight = 1;
    c.m_vFlow = {KeyFlow(KEY_RIGHT, 999, {MoveCmd(FlowCmd::LineMove, 1, 3, 30)}),
                 KeyFlow(KEY_LEFT, 999, {MoveCmd(FlowCmd::LineMove, 1, 2, 30)}),
                 KeyFlow(KEY_Z, 1, {Cmd(FlowCmd::Jump, 0, {0, 0, 10, 0, 0})})};
    return c;
}

cEdChara Walker()
{
    cEdChara c;
    c.SetDefault();
    c.m_sGraphicNo = 2;
    c.m_cControl = 1;
    c.m_cSize = 1;
    c.m_nHp = 3;
    c.m_vFlow = {Flow({MoveCmd(FlowCmd::GroundTurnMove, 10, 0, 10)})};
    return c;
}

cEdCmd ItemCmdOf(int nFlowKind, std::vector<int> vParam)
{
    cEdCmd c;
    c.m_cSet = CMDSET_ITEM;
    c.m_cKind = (signed char)(nFlowKind - ItemCmd::FLOW_KIND_OFFSET);
    vParam.resize((size_t)CmdParamCount(CMDSET_ITEM, c.m_cKind), 0);
    c.m_vParam = vParam;
    return c;
}

// An item that adds to the score (the system value 3) when taken.
cEdItem ScoreItem(int nScore)
{
    std::vector<int> v(25, 0);
    v[3] = 5;
    v[4] = 3;
    v[6] = 1;
    v[8] = nScore;
    cEdItem i;
    i.SetDefault();
    i.m_sGraphicNo = 1;
    i.m_cSize = 1;
    i.m_vCmd = {ItemCmdOf(FlowCmd::StatusOp, v)};
    return i;
}

cEdItem GoalItem()
{
    cEdItem i;
    i.SetDefault();
    i.m_sGraphicNo = 4;
    i.m_cSize = 1;
    i.m_vCmd = {ItemCmdOf(FlowCmd::StageClear, {})};
    return i;
}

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

// A flat stage with walls at both ends, the hero near the left and the goal on the floor.
void BuildWalk(cEdStage& st, const char* pszName, int nWidth, int nGoal)
{
    st.Reset();
    st.SetSize(nWidth, HILL_HEIGHT, 0, 0);
    st.m_strName = pszName;
    st.m_bStatusWindow = 1;
    st.m_bShowStage = st.m_bShowReady = st.m_bShowClear = st.m_bShowGameOver = 1;
    const int f = HILL_FLOOR_ROW;
    PutRow(st, 0, nWidth - 1, f, Block(CHIP_GROUND));
    for (int r = 0; r < f; r++) {
        PutBlock(st, 0, r, Block(CHIP_BRICK));
        PutBlock(st, nWidth - 1, r, Block(CHIP_BRICK));
    }
    PutChara(st, HILL_HERO_COL, f - 1, Hero());
    PutItem(st, nGoal, f - 1, GoalItem());
}

}  // namespace

std::string HillStagePath() { return StageFilePath("default\\stgk\\Hill"); }
std::string ChallengeStagePath() { return StageFilePath("default\\stgk\\c01-1"); }

void BuildHillStage(cEdStage& st)
{
    BuildWalk(st, "丘のステージ", HILL_WIDTH, HILL_GOAL_COL);
    // Score on the way and a hill of bricks past the goal to climb for more.
    PutItem(st, 6, HILL_FLOOR_ROW - 1, ScoreItem(100));
    PutItem(st, 9, HILL_FLOOR_ROW - 1, ScoreItem(100));
    PutRow(st, 16, 22, HILL_FLOOR_ROW - 1, Block(CHIP_BRICK));
    PutRow(st, 18, 20, HILL_FLOOR_ROW - 2, Block(CHIP_BRICK));
    PutItem(st, 19, HILL_FLOOR_ROW - 3, ScoreItem(500));
}

void BuildChallengeStage(cEdStage& st)
{
    BuildWalk(st, "チャレンジ１", CHALLENGE1_WIDTH, CHALLENGE1_GOAL_COL);
    st.m_bTimeLimit = 1;
    st.m_nTimeLimit = 120;
    st.m_nWarnTime = 20;
    PutRow(st, 10, 13, 10, Block(CHIP_BRICK));
    PutRow(st, 22, 25, 10, Block(CHIP_BRICK));
    for (int c = 11; c <= 12; c++) PutItem(st, c, 9, ScoreItem(100));
    PutItem(st, 23, 9, ScoreItem(300));
    PutChara(st, 18, HILL_FLOOR_ROW - 1, Walker());
    PutChara(st, 30, HILL_FLOOR_ROW - 1, Walker());
}
