// The flow editors' rules without windows: the rows of the flow, key condition and command
// lists, what the timing allows, the key condition's hold times, the chooser's buttons, the
// defaults of a new wait or movement command, and the movements' ratio, checks and enabling.
#include "common/ctrl/ListRules.h"
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/FlowPageRules.h"
#include "editor/flow/KeyCondRules.h"
#include "editor/flow/MoveCmdDlgs.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/FlowIds.h"
#include <gtest/gtest.h>
#include <map>

namespace {
// Formats flow f as row nRow. FlowRowText gives the text, and ListRowText puts the row number in
// front, its width taken from ListNumberDigits over nCount, so 10 flows give "01".
std::string FlowRow(const cEdFlow& f, int nRow, int nCount)
{
    std::string strText, strLine;
    FlowRowText(strText, nRow, &f);
    ListRowText(strLine, 1, nRow, ListNumberDigits(nCount, 0), strText);
    return strLine;
}

// The key-condition row text of k, shown as row 0.
std::string KeyRow(const cEdKeyCond& k)
{
    std::string s;
    KeyCondRowText(s, 0, &k);
    return s;
}

// Starts from a default key condition, marks each index in vPressed with 1 (pressed) and sets the
// judge, the open-time flag and both hold times. With bOpen 1 the row reads "1～∞" whatever the
// times.
cEdKeyCond Keys(std::vector<int> vPressed, int nJudge, int bOpen, int nMin = 1, int nMax = 1)
{
    cEdKeyCond k;
    k.SetDefault();
    for (int i : vPressed) k.m_vKey[(size_t)i] = 1;
    k.m_cJudge = (signed char)nJudge;
    k.m_cTimeOpen = (signed char)bOpen;
    k.m_sTimeMin = (short)nMin;
    k.m_sTimeMax = (short)nMax;
    return k;
}

// Looks controls up by id. A control absent from the list reads false through operator[].
std::map<WORD, bool> AsMap(const CtrlEnables& v)
{
    std::map<WORD, bool> m;
    for (const auto& e : v) m[e.first] = e.second;  // a later entry for the same control wins
    return m;
}
} // namespace

// A default flow reads "1 ×0 - -": number, command count, then "-" for group 0 and for ID 0. Three
// commands, group 2 and ID 26 read "×3 b Z".
TEST(FlowRows, FlowRowsShowCountGroupAndIdNumberedToTheFlowCount)
{
    cEdFlow f;
    f.SetDefault();
    EXPECT_EQ("1 ×0 - -", FlowRow(f, 0, 1));
    f.m_vCmd.resize(3);
    f.m_cGroup = 2;
    f.m_cId = 26;
    EXPECT_EQ("1 ×3 b Z", FlowRow(f, 0, 1));
    cEdFlow g;
    g.SetDefault();
    EXPECT_EQ("01 ×0 - -", FlowRow(g, 0, 10));
    EXPECT_EQ("10 ×0 - -", FlowRow(g, 9, 10));
}

// A closed time shows min～max (3～8) and an open one "1～∞". Keys are joined by "+" for judge 0, "･"
// for 1 and "/" for 2, each key followed by a space, and no keys leave only "： ".
TEST(FlowRows, KeyConditionRowsShowHoldTimeAndKeysJoinedByTheJudgeSymbol)
{
    struct sCase {
        cEdKeyCond k;
        const char* pszRow;
    } aCases[] = {
        {Keys({1, 11}, 0, 1), "1～∞ ： ← + Z "},
        {Keys({}, 0, 1), "1～∞ ： "},
        {Keys({}, 0, 0, 3, 8), "3～8 ： "},
        {Keys({1, 11}, 1, 0, 3, 8), "3～8 ： ← ･ Z "},
        {Keys({0, 9, 10, 18}, 2, 1), "1～∞ ： 方n / 方向 / アn / F "},
        {Keys({12}, 0, 1), "1～∞ ： X "},
    };
    for (const sCase& c : aCases) EXPECT_EQ(c.pszRow, KeyRow(c.k));
    // Released keys ("離") are not listed.
    cEdKeyCond k = Keys({1}, 0, 1);
    // Key 2 is set to 2, a released key, so only "←" remains.
    k.m_vKey[2] = 2;
    EXPECT_EQ("1～∞ ： ← ", KeyRow(k));
}

TEST(FlowRows, CommandRowsAreTheCommandTextAndAKindWithoutFormatterIsEmpty)
{
    // FillCmdTextTable fills a formatter per kind, with slot 0 null. For each kind from 1 to
    // Count-1, a command set up as new gives the same non-empty text through the table as
    // CmdToText.
    CmdTextFn aTable[CMD_TEXT_TABLE_SIZE];
    FillCmdTextTable(aTable);
    EXPECT_EQ(nullptr, aTable[0]);
    for (int k = 1; k < FlowCmd::Count; k++) {
        cEdCmd cmd;
        cmd.SetDefault();
        cmd.m_cKind = (signed char)k;
        FitCmdParams(cmd);
        SetNewCmdDefaults(cmd, k);
        // The row starts as "stale", so an empty result proves the row was overwritten.
        std::string strRow = "stale", strText;
        CmdRowTextBy(aTable, strRow, cmd);
        CmdToText(strText, cmd);
        EXPECT_EQ(strText, strRow) << k;
        EXPECT_FALSE(strRow.empty()) << k;
    }
    cEdCmd cmd;
    cmd.SetDefault();
    cmd.m_cKind = 1;
    // Removing kind 1's formatter, using kind 45 or passing no table at all each give an empty
    // row.
    aTable[1] = nullptr;
    std::string strRow = "stale";
    CmdRowTextBy(aTable, strRow, cmd);
    EXPECT_EQ("", strRow);
    cmd.m_cKind = 45;
    CmdRowTextBy(aTable, strRow, cmd);
    EXPECT_EQ("", strRow);
    CmdRowTextBy(nullptr, strRow, cmd);
    EXPECT_EQ("", strRow);
}

TEST(FlowTiming, TheTimingSetsTheNoteTheGroupAndTheTargetCheck)
{
    // Timings 5 and 25 have notes, and others read a single space. The group is enabled for every
    // timing but 0, and the target check only for 1 to 4, 6, 9 and 18 to 24.
    EXPECT_STREQ("※実行時間0の並列実行コマンド（P-0）のみ実行可", TimingNote(5));
    EXPECT_STREQ("※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", TimingNote(25));
    EXPECT_STREQ(" ", TimingNote(0));
    EXPECT_STREQ(" ", TimingNote(7));
    for (int t = 0; t < FLOW_TIMING_COUNT; t++) {
        const sTimingRules r = TimingRules(t);
        EXPECT_EQ(t != 0, r.bGroupEnabled) << t;
        const bool bTarget = (t >= 1 && t <= 4) || t == 6 || t == 9 || (t >= 18 && t <= 24);
        EXPECT_EQ(bTarget, r.bTargetEnabled) << t;
    }
}

TEST(KeyCondRules, TheLongestTimeFollowsTheShortestAndAnyTimeLocksBoth)
{
    // KeyHoldRules takes the shortest time and the anytime flag. The longest time's lower bound
    // follows the shortest, kept within 1 to 999 (30 gives 30, 0 gives 1, 5000 gives 999), and a
    // flag of 1 disables both times. KEYCOND_KEY_IDS follows key-index order.
    EXPECT_EQ(30, KeyHoldRules(30, 0).nLongestMin);
    EXPECT_TRUE(KeyHoldRules(30, 0).bTimesEnabled);
    EXPECT_FALSE(KeyHoldRules(30, 1).bTimesEnabled);
    EXPECT_EQ(1, KeyHoldRules(0, 0).nLongestMin);
    EXPECT_EQ(999, KeyHoldRules(5000, 0).nLongestMin);
    EXPECT_EQ(IDC_KEYCOND_NODIR, KEYCOND_KEY_IDS[0]);
    EXPECT_EQ(IDC_KEYCOND_ANYDIR, KEYCOND_KEY_IDS[9]);
    EXPECT_EQ(IDC_KEYCOND_NOACTION, KEYCOND_KEY_IDS[10]);
    EXPECT_EQ(IDC_KEYCOND_F, KEYCOND_KEY_IDS[18]);
}

TEST(CmdChooserRules, ButtonsSkip1299AndOnlyTheBuiltKindsHaveDialogs)
{
    // Kind k maps to button 1266 + k up to kind 32 (1 gives 1267, 32 gives 1298) and to 1267 + k
    // from 33 on (33 gives 1300, 45 gives 1312), so 1299 is skipped. Kind 0 gets 0, and every kind
    // from 1 to Count-1 has a dialog.
    EXPECT_EQ(1267, CmdKindButtonId(1));
    EXPECT_EQ(1298, CmdKindButtonId(32));
    EXPECT_EQ(1300, CmdKindButtonId(33));
    EXPECT_EQ(1306, CmdKindButtonId(39));
    EXPECT_EQ(1312, CmdKindButtonId(45));
    EXPECT_EQ(0, CmdKindButtonId(0));
    EXPECT_EQ(IDD_CMD_WAIT, CmdKindTemplate(1));
    EXPECT_EQ(IDD_CMD_OFFSCREENMOVE, CmdKindTemplate(7));
    EXPECT_EQ(IDD_CMD_NOMOVE, CmdKindTemplate(8));
    EXPECT_EQ(280, CmdKindTemplate(39));
    for (int k = 1; k < FlowCmd::Count; k++) EXPECT_TRUE(CmdKindHasDialog(k)) << k;
    EXPECT_FALSE(CmdKindHasDialog(0));
    EXPECT_FALSE(CmdKindHasDialog(FlowCmd::Count));
}

TEST(CmdChooserRules, TheParameterVectorFitsTheKind)
{
    // FitCmdParams pads with zeros to the kind's count (StageClear: 3 values become 11) or cuts
    // the vector (Turn keeps only the first value, 7).
    cEdCmd cmd;
    cmd.SetDefault();
    cmd.m_cKind = FlowCmd::StageClear;
    cmd.m_vParam = {7, 8, 9};
    FitCmdParams(cmd);
    EXPECT_EQ((std::vector<int>{7, 8, 9, 0, 0, 0, 0, 0, 0, 0, 0}), cmd.m_vParam);
    cmd.m_cKind = FlowCmd::Turn;
    FitCmdParams(cmd);
    EXPECT_EQ((std::vector<int>{7}), cmd.m_vParam);
    // An item-effect command keeps the count of its own table: its warp has none.
    cmd.m_cSet = CMDSET_ITEM;
    // In the item set the kind is the flow kind minus ItemCmd::FLOW_KIND_OFFSET, and the count
    // comes from CmdParamCount for CMDSET_ITEM.
    cmd.m_cKind = FlowCmd::Warp - ItemCmd::FLOW_KIND_OFFSET;
    FitCmdParams(cmd);
    EXPECT_EQ(CmdParamCount(CMDSET_ITEM, cmd.m_cKind), (int)cmd.m_vParam.size());
}

// Each dialog constructed for a new command, with no window: the values it starts from.
TEST(CmdDialogDefaults, ANewCommandOfEachKindStartsFromItsDefaults)
{
    // Each of kinds 1 to 8 constructs its dialog over cmd through ctx, then deletes it; 7 and 8
    // share cOffscreenMoveCmdDlg with their own templates. Every new command gets time 1. The
    // circle move gets speed spec 1, speed 20, angle 0, distance 360 and accuracy 6, and the other
    // moves get maximum speed 200, the homing move also accuracy 0.
    for (int k = 1; k <= 8; k++) {
        cEdCmd cmd;
        cmd.SetDefault();
        cmd.m_cKind = (signed char)k;
        // ctx gets 1 as its second argument here, and 0 in the test where an existing command
        // keeps its values.
        cEditContext ctx(&cmd, 1, 0);
        cCmdDlg* p = nullptr;
        const WORD t = CmdKindTemplate(k);
        switch (k) {
        case 1: p = new cWaitCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        case 2: p = new cLineMoveCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        case 3: p = new cGroundTurnMoveCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        case 4: p = new cCircleMoveCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        case 5: p = new cRushMoveCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        case 6: p = new cHomingMoveCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        default: p = new cOffscreenMoveCmdDlg(t, nullptr, 0, ctx, nullptr, nullptr, 0); break;
        }
        delete p;
        EXPECT_EQ(1, cmd.m_sTime) << k;
        if (k == 1) {
            EXPECT_FALSE(cmd.m_pMove) << "the wait has no move record";
            continue;
        }
        ASSERT_TRUE(cmd.m_pMove) << k;
        const cEdMove& m = *cmd.m_pMove;
        if (k == 4) {
            EXPECT_EQ(1, m.m_cSpeedSpec);
            EXPECT_EQ(20, m.m_sSpeed);
            EXPECT_EQ(0, m.m_sAngle);
            EXPECT_EQ(360, m.m_sDistance);
            EXPECT_EQ(6, m.m_sAccuracy);
        } else {
            EXPECT_EQ(200, m.m_sMaxSpeed) << k;
        }
        if (k == 6) {
            EXPECT_EQ(0, m.m_sAccuracy);
        }
    }
}

TEST(CmdDialogDefaults, AnExistingCommandKeepsItsValues)
{
    // A line move with a move record, time 42 and maximum speed 7 comes out of the dialog's
    // constructor unchanged.
    cEdCmd cmd;
    cmd.SetDefault();
    cmd.m_cKind = FlowCmd::LineMove;
    cmd.NewMove();
    cmd.m_sTime = 42;
    cmd.m_pMove->m_sMaxSpeed = 7;
    cEditContext ctx(&cmd, 0, 0);
    delete new cLineMoveCmdDlg(IDD_CMD_LINEMOVE, nullptr, 0, ctx, nullptr, nullptr, 0);
    EXPECT_EQ(42, cmd.m_sTime);
    EXPECT_EQ(7, cmd.m_pMove->m_sMaxSpeed);
}

// With type 2, MoveRatio is distance over speed, unit 0 counting 16 dots per step and unit 1
// single dots. Hence 1×16/160 = 0.1 passes and 16/161 is refused, −0.1 passes and speed 0 gives 0,
// refused. Unit 1 passes 1/10 and refuses 1/11, and 64×16/−200 = −5.12 passes.
TEST(MoveRules, DistanceOverSpeedMustReachOneTenth)
{
    struct sCase {
        int nDist, nUnit, nSpeed;
        int nCheck;
    } aCases[] = {
        {1, 0, 160, MOVECHECK_OK},      {1, 0, 161, MOVECHECK_REFUSE}, {1, 0, -160, MOVECHECK_OK},
        {1, 0, 0, MOVECHECK_REFUSE},    {1, 1, 10, MOVECHECK_OK},      {1, 1, 11, MOVECHECK_REFUSE},
        {64, 0, -200, MOVECHECK_OK},
    };
    for (const sCase& c : aCases)
        EXPECT_EQ(c.nCheck, MoveOkCheck(2, MoveRatio(2, c.nDist, c.nUnit, 1, c.nSpeed)))
            << c.nDist << " " << c.nUnit << " " << c.nSpeed;
    EXPECT_DOUBLE_EQ(0.1, MoveRatio(2, 1, 0, 1, 160));
    EXPECT_DOUBLE_EQ(0.0, MoveRatio(2, 1, 0, 1, 0));
}

TEST(MoveRules, DistanceOverTimeOutside600Warns)
{
    // Type 1 is distance over time. 64×16/1 = 1024 lies outside −600 to 600 and warns, 512 at time
    // 2 passes, and time 0 passes as well. Type 0 passes even 5000, and a time of 65535 reads as
    // −1, giving 16/−1 = −16.
    EXPECT_DOUBLE_EQ(1024.0, MoveRatio(1, 64, 0, 1, 0));
    EXPECT_EQ(MOVECHECK_WARN, MoveOkCheck(1, MoveRatio(1, 64, 0, 1, 0)));
    EXPECT_EQ(MOVECHECK_OK, MoveOkCheck(1, MoveRatio(1, 64, 0, 2, 0)));
    EXPECT_EQ(MOVECHECK_OK, MoveOkCheck(1, MoveRatio(1, 1, 0, 0, 0)));
    EXPECT_EQ(MOVECHECK_OK, MoveOkCheck(0, 5000.0));
    // The time is read as a signed 16-bit number.
    EXPECT_DOUBLE_EQ(-16.0, MoveRatio(1, 1, 0, 65535, 0));
}

TEST(MoveRules, TheSpeedTypeChoosesTheEditsAndTheReadOut)
{
    // Type 0 enables time and speed with their clone edits, leaves distance out and shows no
    // ratio. Type 1 enables time and distance, not speed, and shows distance over time to one
    // decimal. Type 2 enables speed and distance, not time, and shows two decimals with the 0.10
    // hint.
    const sSpeedGroupRules r0 = SpeedGroupRules(0, 0.0);
    std::map<WORD, bool> m0 = AsMap(r0.vEnable);
    EXPECT_TRUE(m0[IDC_CMD_TIME] && m0[IDC_CMD_TIMECLONE] && m0[IDC_MOVE_SPEED] && m0[IDC_MOVE_SPEEDCLONE]);
    EXPECT_FALSE(m0[IDC_MOVE_DIST] || m0[IDC_MOVE_DISTCLONE] || m0[IDC_MOVE_DISTUNIT]);
    EXPECT_FALSE(r0.bShowRatio);
    const sSpeedGroupRules r1 = SpeedGroupRules(1, 1024.0);
    std::map<WORD, bool> m1 = AsMap(r1.vEnable);
    EXPECT_TRUE(m1[IDC_CMD_TIME] && m1[IDC_MOVE_DIST] && m1[IDC_MOVE_DISTUNIT]);
    EXPECT_FALSE(m1[IDC_MOVE_SPEED] || m1[IDC_MOVE_SPEEDCLONE]);
    EXPECT_EQ("距離(dot)÷時間　＝　1024.0 (※分身は無視)", r1.strRatio);
    EXPECT_EQ("※距離(dot)÷時間を-600～600にすること", r1.strHint);
    const sSpeedGroupRules r2 = SpeedGroupRules(2, 0.1);
    std::map<WORD, bool> m2 = AsMap(r2.vEnable);
    EXPECT_FALSE(m2[IDC_CMD_TIME] || m2[IDC_CMD_TIMECLONE]);
    EXPECT_TRUE(m2[IDC_MOVE_SPEED] && m2[IDC_MOVE_DIST]);
    EXPECT_EQ("距離(dot)÷速度　＝　0.10 (※分身は無視)", r2.strRatio);
    EXPECT_EQ("※距離(dot)÷速度を0.10以上(-0.10以下)にすること", r2.strHint);
}

TEST(MoveRules, TheLineMoveDirectionGroupFollowsHowTheDirectionIsGiven)
{
    // By direction: the target controls are out; the input direction takes the rotation mirror out.
    std::map<WORD, bool> mDir = AsMap(LineMoveRules({0, 0, 0, 1, 1}).vEnable);
    // LineMoveRules takes five values: by direction (0) or by target (1), the input direction, the
    // coordinate type, then whether the X and Y axes are used.
    EXPECT_TRUE(mDir[IDC_MOVE_DIR] && mDir[IDC_MOVE_TURNREVERSE] && mDir[IDC_MOVE_MIRRORROT]);
    EXPECT_FALSE(mDir[IDC_MOVE_COORDTYPE] || mDir[IDC_MOVE_TARGETX] || mDir[IDC_MOVE_MIRRORX] ||
                 mDir[IDC_MOVE_UNTILTARGET] || mDir[IDC_MOVE_NOJITTER]);
    // Input direction 12 disables the rotation mirror, while 0 leaves it enabled.
    EXPECT_FALSE(AsMap(LineMoveRules({0, 12, 0, 1, 1}).vEnable)[IDC_MOVE_MIRRORROT]);
    // By target coordinates: screen and absolute targets uncheck and lock both mirrors.
    for (int nCoord = 0; nCoord < 4; nCoord++) {
        // Coordinate types 2 and 3 set bUncheckMirrors and disable both axis mirrors, and types 0
        // and 1 keep them enabled.
        const sLineMoveOut r = LineMoveRules({1, 12, nCoord, 1, 1});
        std::map<WORD, bool> m = AsMap(r.vEnable);
        const bool bFixed = nCoord >= 2;
        EXPECT_EQ(bFixed, r.bUncheckMirrors) << nCoord;
        EXPECT_EQ(!bFixed, m[IDC_MOVE_MIRRORX]) << nCoord;
        EXPECT_EQ(!bFixed, m[IDC_MOVE_MIRRORY]) << nCoord;
        EXPECT_TRUE(m[IDC_MOVE_MIRRORROT]) << "the input direction matters only by direction";
        EXPECT_FALSE(m[IDC_MOVE_DIR] || m[IDC_MOVE_TURNREVERSE]);
        EXPECT_TRUE(m[IDC_MOVE_TARGETX] && m[IDC_MOVE_UNTILTARGET]);
    }
    // An unused axis takes its edits and its mirror out.
    std::map<WORD, bool> mNoX = AsMap(LineMoveRules({1, 0, 0, 0, 1}).vEnable);
    EXPECT_FALSE(mNoX[IDC_MOVE_TARGETX] || mNoX[IDC_MOVE_TARGETDOTX] || mNoX[IDC_MOVE_MIRRORX]);
    EXPECT_TRUE(mNoX[IDC_MOVE_TARGETY] && mNoX[IDC_MOVE_MIRRORY]);
}
