// The upgrade of commands stored by older data versions, from hand-built old bytes.
#include "model/flow/CmdKinds.h"
#include "model/flow/EdFlow.h"
#include "tests/model/ModelState.h"
#include <numeric>

namespace {

// A command as data version nVersion stored it: the base part, the move and shot records
// (absent when empty), the condition-list flag only from 764, no flows, the parameters.
std::vector<unsigned char> OldCmd(int nVersion, int nSet, int nKind, const std::vector<int>& vParam,
                                  const std::vector<unsigned char>& vMove = {},
                                  const std::vector<unsigned char>& vShot = {})
{
    cBytes b;
    b.I32(8).I8(nSet).I8(nKind).I16(0).I16(0).I8(0).I16(0).I8(1).I16(0).I32(1).I32(1);
    if (vMove.empty()) b.I32(0);
    else b.I32(1).Raw(vMove);
    if (vShot.empty()) b.I32(0);
    else b.I32(1).Raw(vShot);
    if (nVersion >= 764) b.I32(0);
    b.I32(0).I32((long long)vParam.size());
    for (int n : vParam) b.I32(n);
    return b.Get();
}

std::vector<int> Iota(int nCount, int nFirst = 0)
{
    std::vector<int> v((size_t)nCount);
    std::iota(v.begin(), v.end(), nFirst);
    return v;
}

class CmdUpgrade : public ModelState {};

} // namespace

TEST_F(CmdUpgrade, GoldenCases)
{
    struct sCase {
        const char* pszWhat;
        int nVersion, nSet, nKind;
        std::vector<int> vIn;
        int nKindOut;
        std::vector<int> vOut;
    };
    std::vector<int> vMessage = Iota(21);
    vMessage[0] = 8;
    std::vector<int> vMessageOut = vMessage;
    vMessageOut[0] = 9;
    vMessageOut[19] = 0;
    vMessageOut[20] = 0;
    std::vector<int> vStatusOut = Iota(25);
    for (int i = 6; i < 25; i++) vStatusOut[(size_t)i] = i - 1;

    const sCase aCases[] = {
        {"old 30 is the screen effect", 700, 0, 30, {1, 1, 1}, FlowCmd::ScreenEffect, {1, 1, 1}},
        {"23 keeps its number", 700, 0, 23, {2, 7, 1, 1, 1}, FlowCmd::StatusOp2, {5, 7, 1, 1, 1, 0}},
        {"old arrangement naming an old kind", 730, 0, 37, {24, 3, 0, 0, 1}, FlowCmd::Arrange, {25, 3, 0, 0, 1}},
        {"arrangement before 726", 700, 0, 37, {5, 2, 1, 1, 1}, FlowCmd::Arrange, {11, 5, 1, 1, 1}},
        {"old 24 is the item get", 733, 0, 24, {0, 1}, FlowCmd::GetItem, {0, 1}},
        {"old 38 is the loop", 733, 0, 38, {2, 3}, FlowCmd::Loop, {2, 3}},
        {"no renumbering from 734", 734, 0, 24, {0, 1, 0, 1}, FlowCmd::Vanish, {0, 1, 0, 0}},
        {"status operation of 972", 972, 0, 22, Iota(25), FlowCmd::StatusOp, vStatusOut},
        {"message of 890", 890, 0, 19, vMessage, FlowCmd::Message, vMessageOut},
        {"stage clear of 140", 140, 0, 17, {2, 5, 1}, FlowCmd::StageClear, {3, 5, 1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"music of 160", 160, 0, 35, {1}, FlowCmd::Bgm, {1, 1}},
        {"shot picture of 218 capped", 218, 0, 25, {3, 119, 0}, FlowCmd::Graphic, {3, 119, 0}},
        {"shot picture of 218", 218, 0, 25, {3, 5, 0}, FlowCmd::Graphic, {3, 6, 0}},
        {"shot picture of 219", 219, 0, 25, {3, 5, 0}, FlowCmd::Graphic, {3, 5, 0}},
        {"flow operation of 202", 202, 0, 16, {1, 2, 3}, FlowCmd::FlowOp, {1, 2, 3, 0, 0}},
        {"flow operation of 763", 763, 0, 16, {1, 2, 3, 4}, FlowCmd::FlowOp, {1, 2, 3, 4, 0}},
        // Item effects: kind k stands for flow kind k + 15 and follows its steps.
        {"item flow change of 970", 970, 1, 1, {1, 2, 3, 4, 5}, ItemCmd::FlowChange, {1, 2}},
        {"item flow change of 202", 202, 1, 1, {3}, ItemCmd::FlowChange, {3, 0}},
        {"item kinds above 8 move up at 734", 733, 1, 9, {0, 1}, 10, {0, 1}},
        {"item status operation 2", 733, 1, 8, {2, 1, 0, 0, 0}, 8, {5, 1, 0, 0, 0, 0}},
        {"item arrangement", 733, 1, 22, {24, 3, 0, 0, 1}, 23, {25, 3, 0, 0, 1}},
        {"item message of 890", 890, 1, 4, vMessage, 4, vMessageOut},
        // Steps that test parameters without sizing them first, on commands stored with
        // fewer: the missing ones read as 0 and nothing fails.
        {"short status operation", 202, 0, 22, {}, FlowCmd::StatusOp,
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}},
        {"short stage clear", 700, 0, 17, {}, FlowCmd::StageClear, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"short arrangement", 890, 0, 38, {}, FlowCmd::Arrange, {0, 0, 0, 0, 0}},
        {"short turn", 760, 0, 9, {}, FlowCmd::Turn, {0}},
        {"short item status operation 2", 200, 1, 8, {}, 8, {0, 0, 0, 0, 0, 0}},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        cEdCmd cmd;
        ASSERT_TRUE(DecodeRecord(cmd, OldCmd(c.nVersion, c.nSet, c.nKind, c.vIn), c.nVersion));
        EXPECT_EQ(c.nKindOut, cmd.m_cKind);
        EXPECT_EQ(c.vOut, cmd.m_vParam);
        EXPECT_EQ(c.nSet, cmd.m_cSet);
        EXPECT_EQ(0, g_bFatal);
    }
}

TEST_F(CmdUpgrade, ConditionListOnlyFrom764)
{
    // 763: no flag is read (the next word is the flows' count); the flow operation gets a new
    // list that is off, other kinds none.
    cEdCmd op;
    ASSERT_TRUE(DecodeRecord(op, OldCmd(763, 0, FlowCmd::FlowOp, {1, 2, 3, 4}), 763));
    ASSERT_TRUE(op.m_pCondList);
    EXPECT_EQ(0, op.m_pCondList->m_cEnabled);
    EXPECT_TRUE(op.m_pCondList->m_vCond.empty());

    cEdCmd wait;
    ASSERT_TRUE(DecodeRecord(wait, OldCmd(763, 0, FlowCmd::Wait, {}), 763));
    EXPECT_FALSE(wait.m_pCondList);

    // The item-effect "フローの変更" never gets one.
    cEdCmd item;
    ASSERT_TRUE(DecodeRecord(item, OldCmd(700, 1, ItemCmd::FlowChange, {1}), 700));
    EXPECT_FALSE(item.m_pCondList);

    // From 764 the stored flag decides.
    cEdCmd op764;
    ASSERT_TRUE(DecodeRecord(op764, OldCmd(764, 0, FlowCmd::FlowOp, {1, 2, 3, 4, 0}), 764));
    EXPECT_FALSE(op764.m_pCondList);
}

TEST_F(CmdUpgrade, MoveAndShotRecordSteps)
{
    cEdMove rush;
    rush.m_sAngle = 30;
    rush.m_sAngleClone = 2;
    rush.m_cMirrorAngle = 0;
    cEdCmd c1;
    ASSERT_TRUE(DecodeRecord(c1, OldCmd(500, 0, FlowCmd::RushMove, {}, EncodeAt(rush, 500)), 500));
    ASSERT_TRUE(c1.m_pMove);
    EXPECT_EQ(0, c1.m_pMove->m_sAngle);
    EXPECT_EQ(0, c1.m_pMove->m_sAngleClone);
    EXPECT_EQ(1, c1.m_pMove->m_cMirrorAngle);

    // A command without the record the step fixes is left without it.
    cEdCmd c2;
    ASSERT_TRUE(DecodeRecord(c2, OldCmd(500, 0, FlowCmd::RushMove, {}), 500));
    EXPECT_FALSE(c2.m_pMove);
    cEdCmd c3;
    ASSERT_TRUE(DecodeRecord(c3, OldCmd(700, 0, FlowCmd::Warp, {}), 700));
    EXPECT_FALSE(c3.m_pMove);
    EXPECT_EQ(0, g_bFatal);

    cEdMove warp;
    warp.m_cSpecType = 2;
    warp.m_cUseTargetX = 0;
    warp.m_cUseTargetY = 0;
    cEdCmd c4;
    ASSERT_TRUE(DecodeRecord(c4, OldCmd(760, 0, FlowCmd::Warp, {7}, EncodeAt(warp, 760)), 760));
    ASSERT_TRUE(c4.m_pMove);
    EXPECT_EQ(5, c4.m_pMove->m_cSpecType);
    EXPECT_EQ(1, c4.m_pMove->m_cUseTargetX);
    EXPECT_EQ(1, c4.m_pMove->m_cUseTargetY);
    EXPECT_EQ(2, c4.m_pMove->m_cAnchor);
    EXPECT_EQ((std::vector<int>{0}), c4.m_vParam);

    // The item-effect warp follows the same steps and has no parameters.
    warp.m_cSpecType = 3;
    cEdCmd c5;
    ASSERT_TRUE(DecodeRecord(c5, OldCmd(760, 1, FlowCmd::Warp - ItemCmd::FLOW_KIND_OFFSET, {}, EncodeAt(warp, 760)), 760));
    ASSERT_TRUE(c5.m_pMove);
    EXPECT_EQ(6, c5.m_pMove->m_cSpecType);
    EXPECT_TRUE(c5.m_vParam.empty());

    for (int nVersion : {219, 220}) {
        for (int nGraphic : {50, 119}) {
            SCOPED_TRACE(testing::Message() << nVersion << " " << nGraphic);
            cEdShot shot;
            shot.m_sGraphic = (short)nGraphic;
            cEdCmd c;
            ASSERT_TRUE(DecodeRecord(c, OldCmd(nVersion, 0, FlowCmd::Shot, {}, {}, EncodeAt(shot, nVersion)), nVersion));
            ASSERT_TRUE(c.m_pShot);
            EXPECT_EQ(nVersion < 220 ? std::min(nGraphic + 1, 119) : nGraphic, c.m_pShot->m_sGraphic);
        }
    }
}

TEST_F(CmdUpgrade, NestedFlowsAreUpgradedWithTheirVersion)
{
    // An item-effect "フローの変更" of 850 carrying a flow whose timing was 20 and which holds
    // a message command that chose position 8.
    std::vector<int> vMessage(21, 0);
    vMessage[0] = 8;
    cBytes flow;
    flow.I32(10).I8(0).I8(0).I8(0).I8(0).I8(0).I8(20).I8(0).I8(0).I8(3).I8(0).I32(1).I32(1);
    flow.I32(0).I32(0).I32(1).Raw(OldCmd(850, 0, FlowCmd::Message, vMessage));
    cBytes b;
    b.I32(8).I8(1).I8(1).I16(0).I16(0).I8(0).I16(0).I8(1).I16(0).I32(1).I32(1);
    b.I32(0).I32(0).I32(0).I32(1).Raw(flow.Get()).I32(2).I32(0).I32(0);
    cEdCmd c;
    ASSERT_TRUE(DecodeRecord(c, b.Get(), 850));
    ASSERT_EQ(1u, c.m_vFlow.size());
    EXPECT_EQ(24, c.m_vFlow[0].m_cTiming);
    ASSERT_EQ(1u, c.m_vFlow[0].m_vCmd.size());
    EXPECT_EQ(9, c.m_vFlow[0].m_vCmd[0].m_vParam[0]);
}

// One row per upgrade step: the same stored command read as data just below the step's gate
// and at it. The later steps of the chain apply to both, so the two results differ exactly
// by the step; the checks name parameters where they end after the later insertions.
TEST_F(CmdUpgrade, EachStepAppliesBelowItsGateOnly)
{
    struct sCheck {
        int nIndex, nBelow, nAt;
    };
    struct sRow {
        int nGate, nKind;  // the kind as stored, in the numbering of its time
        std::vector<int> vIn;
        std::vector<sCheck> vChecks;
    };
    auto With = [](int nCount, std::vector<std::pair<int, int>> vSet) {
        std::vector<int> v((size_t)nCount, 0);
        for (const auto& s : vSet) v[(size_t)s.first] = s.second;
        return v;
    };
    const sRow aRows[] = {
        // Status operation: entries past 9 (168) and past 4 (203) moved up; 767 and 882 moved
        // the kinds and entries again; 969 and 973 inserted at 14 and 5.
        {168, 22, With(25, {{4, 10}, {6, 2}, {13, 10}}), {{4, 14, 13}, {14, 14, 13}, {7, 2, 2}}},
        {203, 22, With(25, {{4, 5}}), {{4, 8, 5}}},
        {767, 22, With(25, {{3, 2}}), {{3, 5, 2}}},
        {882, 22, With(25, {{4, 6}, {18, 1}}), {{4, 8, 6}, {20, 0, 1}}},
        // Shot: a slot at 2 (189), later one at 0 (767); 747 set three switches.
        {189, 21, std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 1, 1, 1, 1, 1, 1, 1}, {{3, 0, 2}, {7, 5, 6}}},
        {747, 21, With(17, {{10, 1}, {14, 1}}), {{11, 0, 1}, {12, 1, 0}, {15, 0, 1}}},
        {767, 21, With(17, {{0, 1}, {5, 1}}), {{0, 0, 1}, {1, 1, 0}, {5, 0, 1}, {6, 1, 0}}},
        // Picture (31 before 734): a slot at 6 (194), then 545, 547 and 723 cleared 11 to 14.
        {194, 31, With(16, {{6, 1}, {7, 0}}), {{6, 1, 1}, {7, 1, 0}}},
        {545, 31, With(16, {{11, 1}}), {{11, 0, 1}}},
        {547, 31, With(16, {{12, 1}, {13, 1}}), {{12, 0, 1}, {13, 0, 1}}},
        {723, 31, With(16, {{14, 1}}), {{14, 0, 1}}},
        {891, 32, With(16, {{1, 4}}), {{1, 5, 4}}},
        // Character and screen effects (29 and 30 before 734): a slot at 1.
        {195, 29, std::vector<int>{1, 1, 0}, {{1, 0, 1}, {2, 1, 0}}},
        {195, 30, std::vector<int>{1, 1, 0}, {{1, 0, 1}, {2, 1, 0}}},
        // Status operation 2: a status past 5 moved up.
        {210, 23, With(6, {{1, 6}}), {{1, 7, 6}}},
        // Message: 546 set the wait switch by the kind, 547, 556 and 723 set later switches.
        {546, 19, With(21, {{0, 3}, {10, 1}}), {{10, 0, 1}}},
        {547, 19, With(21, {{11, 1}, {12, 1}, {13, 1}, {15, 1}}), {{11, 0, 1}, {12, 0, 1}, {13, 0, 1}, {14, 1, 0}, {15, 0, 1}}},
        {556, 19, With(21, {}), {{16, 1, 0}}},
        {723, 19, With(21, {{17, 1}}), {{17, 0, 1}}},
        // Turn: directions past 3 moved up by six.
        {767, 9, std::vector<int>{4}, {{0, 10, 4}}},
        {879, 28, std::vector<int>{1, 1}, {{1, 0, 1}}},
        {891, 29, With(10, {{1, 4}}), {{1, 5, 4}}},
        {965, 29, std::vector<int>{0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, {{6, 1, 0}, {7, 0, 1}}},
        // Arrangement: the parameter numbers of kinds 32, 11 and 22 moved.
        {898, 38, std::vector<int>{32, 3, 0, 0, 1}, {{1, 4, 3}}},
        {899, 38, std::vector<int>{11, 14, 0, 0, 1}, {{1, 15, 14}}},
        {899, 38, std::vector<int>{22, 0, 0, 0, 1}, {{1, 2, 0}}},
    };
    for (const sRow& r : aRows) {
        for (int bAt = 0; bAt < 2; bAt++) {
            const int nVersion = bAt ? r.nGate : r.nGate - 1;
            SCOPED_TRACE(testing::Message() << "gate " << r.nGate << " kind " << r.nKind << " read at " << nVersion);
            cEdCmd cmd;
            ASSERT_TRUE(DecodeRecord(cmd, OldCmd(nVersion, 0, r.nKind, r.vIn), nVersion));
            for (const sCheck& c : r.vChecks) {
                ASSERT_LT((size_t)c.nIndex, cmd.m_vParam.size());
                EXPECT_EQ(bAt ? c.nAt : c.nBelow, cmd.m_vParam[(size_t)c.nIndex]) << "p[" << c.nIndex << "]";
            }
            EXPECT_EQ(0, g_bFatal);
        }
    }
}
