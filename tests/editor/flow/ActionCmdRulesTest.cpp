// The action command dialogs without windows: the values a new command of kinds 9 to 23
// starts from (each dialog constructed for a new command), the shot's picture source, and
// which controls the choices of the shot, summon, flow operation, stage clear, message, warp,
// target and status operation dialogs enable.
#include "editor/flow/ActionCmdRules.h"
#include "editor/flow/FlowOpCmdDlgs.h"
#include "editor/flow/MessageWarpCmdDlgs.h"
#include "editor/flow/ShotSwordCmdDlgs.h"
#include "editor/flow/SummonCmdDlgs.h"
#include "editor/flow/TargetStatusCmdDlgs.h"
#include "editor/flow/TurnJumpCmdDlgs.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>

namespace {
// Turns an enable list into a lookup. Controls not in the list read as false through operator[],
// so EXPECT_FALSE also passes for controls the rules never mention.
std::map<WORD, bool> AsMap(const CtrlEnables& v)
{
    std::map<WORD, bool> m;
    for (const auto& e : v) m[e.first] = e.second;  // a later entry for the same control wins
    return m;
}

// A command of the set and kind, given to its dialog as a new one; the dialog is made and
// deleted without a window.
cEdCmd NewCmd(int nKind, int nSet = CMDSET_FLOW)
{
    cEdCmd cmd;
    cmd.SetDefault();
    cmd.m_cSet = (signed char)nSet;
    // Item-effect kinds are stored shifted by FLOW_KIND_OFFSET, the same way the window test
    // builds its warp.
    cmd.m_cKind = (signed char)(nSet == CMDSET_FLOW ? nKind : nKind - ItemCmd::FLOW_KIND_OFFSET);
    cEditContext ctx(&cmd, 1, 0);
    const WORD t = CmdKindTemplate(nKind);
    cCmdDlg* p = nullptr;
    // Only the dialog's constructor matters here: it writes the new command's defaults into cmd
    // through ctx. A kind without a case keeps the SetDefault values.
    switch (nKind) {
    case FlowCmd::Turn: p = new cTurnCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::Jump: p = new cJumpCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::Shot: p = new cShotCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::Sword: p = new cSwordCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::SummonBlock: p = new cSummonBlockCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::SummonChara: p = new cSummonCharaCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::SummonItem: p = new cSummonItemCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::FlowOp: p = new cFlowOpCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::StageClear: p = new cStageClearCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::GameWait: p = new cGameWaitCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::Message: p = new cMessageCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::Warp: p = new cWarpCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::Target: p = new cTargetCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::StatusOp: p = new cStatusOpCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    case FlowCmd::StatusOp2: p = new cStatusOp2CmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
    default: break;
    }
    // Deleting null for an unlisted kind does nothing.
    delete p;
    return cmd;
}

std::vector<int> Params(std::initializer_list<std::pair<int, int>> set, int nCount)
{
    // Zeros with the listed indexes overwritten. For example, Params({{1,1},{8,1},{10,1}},11)
    // gives 11 ints with 1 at indexes 1, 8 and 10.
    std::vector<int> v((size_t)nCount, 0);
    for (const auto& e : set) v[(size_t)e.first] = e.second;
    return v;
}
} // namespace

TEST(ActionCmdDefaults, ANewCommandOfKinds9To23StartsFromItsDefaults)
{
    struct sCase {
        int nKind;
        int nTime;
        int bParallel;
        std::vector<int> vParam;
        std::function<void(const cEdCmd&)> fnMore;
    };
    auto noMore = [](const cEdCmd&) {};
    // Checks shared by the three summon kinds. Their lambdas capture it by reference.
    auto summon = [](const cEdCmd& c) {
        ASSERT_TRUE(c.m_pShot);
        EXPECT_EQ(1, c.m_sAnime);
        EXPECT_EQ(1, c.m_sSound);
        EXPECT_EQ(1, c.m_pShot->m_sEntry);
    };
    const sCase aCases[] = {
        {FlowCmd::Turn, 1, 0, {11}, noMore},
        {FlowCmd::Jump, 1, 1, {0, 100, 7, 0, 4}, noMore},
        {FlowCmd::Shot, 1, 0, {},
         [](const cEdCmd& c) {
             ASSERT_TRUE(c.m_pShot);
             const cEdShot& s = *c.m_pShot;
             EXPECT_EQ(1, s.m_sGraphic);
             EXPECT_EQ(20, s.m_sSpeed);
             EXPECT_EQ(1, s.m_nPower);
             EXPECT_EQ(1, s.m_cPierceBlock);
             EXPECT_EQ(3, s.m_cZ);
             EXPECT_EQ(1, c.m_sAnime);
             EXPECT_EQ(1, c.m_sSound);
             EXPECT_EQ(1, s.m_sEffect);
         }},
        {FlowCmd::Sword, 0, 0, {},
         [](const cEdCmd& c) {
             ASSERT_TRUE(c.m_pShot);
             const cEdShot& s = *c.m_pShot;
             EXPECT_EQ(10, s.m_nPower);
             EXPECT_EQ(1, s.m_cPierceBlock);
             EXPECT_EQ(1, s.m_cPierceChara);
             EXPECT_EQ(0, s.m_cShotVanish);
             EXPECT_EQ(3, s.m_cZ);
             EXPECT_EQ(1, s.m_sEffect);
         }},
        {FlowCmd::SummonBlock, 1, 0, {},
         [&](const cEdCmd& c) {
             summon(c);
             EXPECT_EQ(0, c.m_pShot->m_cFailIfHero);
             EXPECT_EQ(1, c.m_pShot->m_cFailIfEnemy);
             EXPECT_EQ(1, c.m_pShot->m_cMirrorX);
         }},
        {FlowCmd::SummonChara, 1, 0, {},
         [&](const cEdCmd& c) {
             summon(c);
             EXPECT_EQ(1, c.m_pShot->m_cNoScore) << "characters give no score";
             EXPECT_EQ(1, c.m_pShot->m_cUseRange);
             EXPECT_EQ(100, c.m_pShot->m_sRange);
         }},
        {FlowCmd::SummonItem, 1, 0, {},
         [&](const cEdCmd& c) {
             summon(c);
             EXPECT_EQ(1, c.m_pShot->m_cUseRange);
             EXPECT_EQ(100, c.m_pShot->m_sRange);
         }},
        {FlowCmd::FlowOp, 0, 1, {0, 0, 0, 0, 0},
         [](const cEdCmd& c) {
             ASSERT_TRUE(c.m_pCondList);
             EXPECT_EQ(0, c.m_pCondList->m_cEnabled);
             EXPECT_TRUE(c.m_pCondList->m_vCond.empty());
         }},
        {FlowCmd::StageClear, 0, 0, Params({{1, 1}, {8, 1}, {10, 1}}, 11), noMore},
        {FlowCmd::GameWait, 0, 0, {20}, noMore},
        {FlowCmd::Message, 0, 0, Params({{5, 1}, {7, 30}, {8, 1}, {14, 1}, {16, 1}}, 21),
         [](const cEdCmd& c) { EXPECT_EQ("", c.m_strText); }},
        {FlowCmd::Warp, 0, 1, {0},
         [](const cEdCmd& c) {
             ASSERT_TRUE(c.m_pMove);
             EXPECT_EQ(2, c.m_pMove->m_sDistance);
             EXPECT_EQ(2, c.m_pMove->m_cAnchor) << "歩行なら中央下、飛行なら中心";
             EXPECT_EQ(0, c.m_pMove->m_cMirrorX);
         }},
        {FlowCmd::Target, 0, 1, Params({{5, 1}, {7, 1}, {12, 1}}, 17), noMore},
        {FlowCmd::StatusOp, 0, 1, Params({{2, 1}, {12, 1}, {18, 1}, {22, 2}}, 25), noMore},
        {FlowCmd::StatusOp2, 0, 1, {0, 0, 0, 0, 0, 0}, noMore},
    };
    for (const sCase& c : aCases) {
        // Labels each failure with the kind's caption so the table row can be found.
        SCOPED_TRACE(GetCmdKind(CMDSET_FLOW, c.nKind).m_strLabel);
        const cEdCmd cmd = NewCmd(c.nKind);
        EXPECT_EQ(c.nTime, cmd.m_sTime);
        EXPECT_EQ(c.bParallel, cmd.m_cParallel);
        // Compares the whole vector, so the count of parameters is checked as well as their
        // values.
        EXPECT_EQ(c.vParam, cmd.m_vParam);
        c.fnMore(cmd);
    }
}

TEST(ActionCmdDefaults, TheItemEffectKindsGetTheirDefaultsWithinTheirOwnParameters)
{
    // The item-effect warp has no parameter: nothing is written past its end.
    const cEdCmd warp = NewCmd(FlowCmd::Warp, CMDSET_ITEM);
    EXPECT_TRUE(warp.m_vParam.empty());
    ASSERT_TRUE(warp.m_pMove);
    EXPECT_EQ(2, warp.m_pMove->m_sDistance);
    const cEdCmd wait = NewCmd(FlowCmd::GameWait, CMDSET_ITEM);
    // Game wait and stage clear get the same parameters as their flow versions.
    EXPECT_EQ((std::vector<int>{20}), wait.m_vParam);
    const cEdCmd clear = NewCmd(FlowCmd::StageClear, CMDSET_ITEM);
    EXPECT_EQ(Params({{1, 1}, {8, 1}, {10, 1}}, 11), clear.m_vParam);
}

TEST(ShotRules, TheChipPreviewComesFromColumnsOf30Chips)
{
    const struct {
        int n, x, y;
    } aCases[] = {{1, 0, 16}, {29, 0, 464}, {30, 32, 0}, {31, 32, 16}, {120, 128, 0}};
    for (const auto& c : aCases) {
        const POINT pt = ShotChipSource(c.n);
        EXPECT_EQ(c.x, pt.x) << c.n;
        EXPECT_EQ(c.y, pt.y) << c.n;
    }
}

TEST(ShotRules, TheFormationDecidesTheAimControls)
{
    // 落雷 and 包囲 aim at an object: the aim box is ticked and locked, the object offered.
    sShotAimRules r = ShotAimRules(3, 0, 0);
    EXPECT_TRUE(r.bForceAim);
    EXPECT_EQ(1, r.nAimCheck);
    std::map<WORD, bool> m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_SHOT_AIMTARGET]);
    EXPECT_TRUE(m[IDC_SHOT_AIMKIND]);
    EXPECT_TRUE(m[IDC_SHOT_AIMTARGETNO]) << "the object is a target";
    // The first argument stays an aiming formation, but with 1 as the second argument the target
    // number is locked.
    EXPECT_FALSE(AsMap(ShotAimRules(5, 1, 0).vEnable)[IDC_SHOT_AIMTARGETNO]) << "the object is the hero";
    // 爆発 aims at nothing.
    r = ShotAimRules(4, 0, 1);
    EXPECT_TRUE(r.bForceAim);
    EXPECT_EQ(0, r.nAimCheck);
    m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_SHOT_AIMTARGETNO]);
    EXPECT_FALSE(m[IDC_SHOT_ANGLEPOS]);
    // 直進A: the box is the user's; the target follows it; only 直進A and 拡散 move the firing point.
    r = ShotAimRules(0, 0, 1);
    EXPECT_FALSE(r.bForceAim);
    m = AsMap(r.vEnable);
    EXPECT_TRUE(m[IDC_SHOT_AIMTARGET]);
    EXPECT_TRUE(m[IDC_SHOT_AIMTARGETNO]);
    EXPECT_TRUE(m[IDC_SHOT_ANGLEPOS]);
    EXPECT_FALSE(m[IDC_SHOT_AIMKIND]);
    EXPECT_FALSE(AsMap(ShotAimRules(1, 0, 1).vEnable)[IDC_SHOT_ANGLEPOS]);
    // Summons: a block summon offers the target for 落雷 whatever the object; a character
    // summon only when the object is a target.
    EXPECT_TRUE(AsMap(SummonAimRules(3, 1, false))[IDC_SHOT_AIMTARGETNO]);
    EXPECT_FALSE(AsMap(SummonAimRules(3, 1, true))[IDC_SHOT_AIMTARGETNO]);
    EXPECT_TRUE(AsMap(SummonAimRules(3, 0, true))[IDC_SHOT_AIMTARGETNO]);
    EXPECT_FALSE(AsMap(SummonAimRules(0, 0, false))[IDC_SHOT_AIMKIND]);
}

TEST(FlowOpRules, AnotherCharactersFlowsAreNamedByTheirId)
{
    // With all zeros, the flow controls are off and only the choice of which flow is offered.
    sFlowOpRules r = FlowOpRules(0, 0, 0);
    std::map<WORD, bool> m = AsMap(r.vEnable);
    for (WORD id : {IDC_FLOWOP_LIST, IDC_FLOWOP_COMBINE, IDC_FLOWOP_INSERT, IDC_FLOWOP_EDIT, IDC_FLOWOP_DELETE})
        EXPECT_FALSE(m[id]) << id;
    EXPECT_TRUE(m[IDC_FLOWOP_WHICH]);
    EXPECT_FALSE(m[IDC_FLOWOP_ID]);
    EXPECT_FALSE(r.bForceSpecific);
    EXPECT_TRUE(AsMap(FlowOpRules(1, 0, 2).vEnable)[IDC_FLOWOP_ID]);
    EXPECT_TRUE(AsMap(FlowOpRules(1, 0, 2).vEnable)[IDC_FLOWOP_LIST]);
    // A second argument of 2 forces a specific flow, which hides the choice and requires the id.
    r = FlowOpRules(0, 2, 0);
    EXPECT_TRUE(r.bForceSpecific);
    m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_FLOWOP_WHICH]);
    EXPECT_TRUE(m[IDC_FLOWOP_ID]);
}

TEST(StageClearRules, TheDestinationAndTheTwoBoxesUnlockTheirFields)
{
    // Destination 0 locks every field, including the number, path, position and map controls.
    std::map<WORD, bool> m = AsMap(StageClearRules(0, 0, 0));
    for (WORD id : {IDC_CLEAR_NUMBER, IDC_CLEAR_PATH, IDC_CLEAR_BROWSE, IDC_CLEAR_X, IDC_CLEAR_FACING, IDC_CLEAR_MAPX})
        EXPECT_FALSE(m[id]) << id;
    EXPECT_TRUE(AsMap(StageClearRules(1, 0, 0))[IDC_CLEAR_NUMBER]);
    m = AsMap(StageClearRules(2, 1, 1));
    EXPECT_TRUE(m[IDC_CLEAR_PATH] && m[IDC_CLEAR_BROWSE] && m[IDC_CLEAR_Y] && m[IDC_CLEAR_FACING] && m[IDC_CLEAR_MAPY]);
    EXPECT_FALSE(m[IDC_CLEAR_NUMBER]);
}

TEST(MessageRules, TheDisplayTimeDecidesThePauseAndTheTime)
{
    // All zeros: the message waits for the key, with no choices, no erase and no coordinate
    // position.
    sMessageIn in = {0, 0, 0, 0, 0, 0, 0, 0};
    sMessageOut r = MessageRules(in);
    EXPECT_EQ(1, r.nPause) << "a message that waits for the key holds the flow";
    std::map<WORD, bool> m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_CMD_TIME]);
    EXPECT_FALSE(m[IDC_MSG_PAUSE]);
    EXPECT_TRUE(m[IDC_MSG_CHOICES]);
    EXPECT_FALSE(m[IDC_ACT_RETURN]);
    EXPECT_FALSE(m[IDC_MSG_X]) << "the coordinates belong to the coordinate positions";
    in.bChoices = 1;
    in.nPos = 7;
    m = AsMap(MessageRules(in).vEnable);
    EXPECT_TRUE(m[IDC_ACT_RETURN]);
    EXPECT_TRUE(m[IDC_MSG_X] && m[IDC_MSG_Y] && m[IDC_MSG_UNIT]);
    in.nShowTime = 1;
    r = MessageRules(in);
    EXPECT_EQ(0, r.nPause);
    EXPECT_FALSE(AsMap(r.vEnable)[IDC_ACT_RETURN]);
    in.nShowTime = 2;
    in.bInstant = 1;
    r = MessageRules(in);
    // -1 means the pause box is left as the user set it rather than forced.
    EXPECT_EQ(-1, r.nPause) << "a timed message pauses as the user chose";
    EXPECT_TRUE(r.bTimeOne);
    m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_CMD_TIME]);
    EXPECT_TRUE(m[IDC_MSG_PAUSE]);
    // Erasing a message needs nothing but its id.
    in.bErase = 1;
    in.bUseId = 1;
    m = AsMap(MessageRules(in).vEnable);
    EXPECT_FALSE(m[IDC_MSG_TEXT]);
    EXPECT_FALSE(m[IDC_MSG_SHOWTIME]);
    EXPECT_TRUE(m[IDC_MSG_ID]);
    // The inverse of the pause: a message that holds the flow is not parallel. This matches
    // m_cParallel in the window test.
    EXPECT_EQ(0, MessageParallel(1));
    EXPECT_EQ(1, MessageParallel(0));
}

TEST(WarpRules, OnlyTheChosenFamilysControlsAreEnabled)
{
    sWarpOut r = WarpRules(2, 1, 1, 0);
    std::map<WORD, bool> m = AsMap(r.vEnable);
    EXPECT_TRUE(m[IDC_WARP_DIR] && m[IDC_WARP_DIST] && m[IDC_WARP_DISTCLONE]);
    // Type 2 enables only the direction and distance family, and no coordinate controls.
    EXPECT_FALSE(m[IDC_WARP_USEX] || m[IDC_WARP_X] || m[IDC_WARP_COORDTYPE] || m[IDC_WARP_GIANTPOS]);
    EXPECT_FALSE(r.bMirrorXOff);
    r = WarpRules(5, 1, 1, 0);
    m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_WARP_DIR] || m[IDC_WARP_DIST]);
    EXPECT_TRUE(m[IDC_WARP_X] && m[IDC_WARP_MIRRORX] && m[IDC_WARP_Y] && m[IDC_WARP_MIRRORY]);
    EXPECT_FALSE(m[IDC_WARP_GIANTPOS]) << "a relative Y needs no giant position";
    // A fourth argument of 1 enables the giant position and forces both mirror boxes off.
    r = WarpRules(5, 1, 1, 1);
    m = AsMap(r.vEnable);
    EXPECT_TRUE(r.bMirrorXOff && r.bMirrorYOff);
    EXPECT_FALSE(m[IDC_WARP_MIRRORX]);
    EXPECT_TRUE(m[IDC_WARP_GIANTPOS]);
    r = WarpRules(5, 0, 0, 0);
    m = AsMap(r.vEnable);
    EXPECT_FALSE(m[IDC_WARP_X] || m[IDC_WARP_Y] || m[IDC_WARP_GIANTPOS]);
    EXPECT_TRUE(r.bMirrorXOff && r.bMirrorYOff);
    // An empty list leaves every control as the dialog already has it.
    EXPECT_TRUE(WarpRules(-1, 0, 0, 0).vEnable.empty()) << "no type chosen: nothing changes";
}

TEST(TargetRules, TheNearestCharacterHasARangeAndTheHeroNoFilter)
{
    std::map<WORD, bool> m = AsMap(TargetRules(2, 0, 0, 1));
    EXPECT_TRUE(m[IDC_TGT_RANGE] && m[IDC_TGT_FACTION] && m[IDC_TGT_NOTSELF] && m[IDC_TGT_VAR]);
    EXPECT_FALSE(m[IDC_TGT_ID]);
    m = AsMap(TargetRules(3, 1, 1, 0));
    EXPECT_FALSE(m[IDC_TGT_RANGE] || m[IDC_TGT_FACTION] || m[IDC_TGT_VAR]);
    EXPECT_TRUE(m[IDC_TGT_ID]);
    m = AsMap(TargetRules(0, 0, 1, 1));
    for (const auto& e : m) EXPECT_FALSE(e.second) << e.first;
    // For position 0, all 13 controls are listed, and every one is disabled.
    EXPECT_EQ(13u, m.size());
    EXPECT_TRUE(TargetRules(-1, 0, 0, 0).empty());
}

TEST(StatusOpRules, FlowCommandsAreThoseOfAFlowPageOrOfAnItemsFlowChange)
{
    // A character's command is a flow command only on its flow page. An item's effect page counts
    // only when checked for the flow set.
    EXPECT_TRUE(IsFlowCmdFor({CONDHOST_CHARA, CHARA_PAGE_FLOW, 0}, CMDSET_FLOW));
    EXPECT_FALSE(IsFlowCmdFor({CONDHOST_CHARA, 0, 0}, CMDSET_FLOW));
    EXPECT_TRUE(IsFlowCmdFor({CONDHOST_ITEM, ITEM_PAGE_EFFECT, 1}, CMDSET_FLOW));
    EXPECT_FALSE(IsFlowCmdFor({CONDHOST_ITEM, ITEM_PAGE_EFFECT, 1}, CMDSET_ITEM)) << "an item effect itself";
    EXPECT_FALSE(IsFlowCmdFor({CONDHOST_NONE, -1, 0}, CMDSET_FLOW));
}

TEST(StatusOpRules, AStateIndexIsKeptWithinItsObjectsTable)
{
    // An index within the object's table is kept unchanged. Outside it, including -1 and 40, the
    // result is 0.
    EXPECT_EQ(5, ClampStateIndex(0, 5));
    EXPECT_EQ(1, ClampStateIndex(TARGET_SYSTEM, 1));
    EXPECT_EQ(0, ClampStateIndex(TARGET_SYSTEM, 5)) << "the system has two states";
    EXPECT_EQ(0, ClampStateIndex(TARGET_SYSTEM, -1));
    EXPECT_EQ(0, ClampStateIndex(2, 40));
}
