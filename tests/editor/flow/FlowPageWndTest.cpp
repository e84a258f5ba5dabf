// The flow page on its sheet: its flow rows and the separator row, inserting and deleting
// flows, the timing's note and locks, the keys of its four lists, the inherited flows, pasted
// commands whose palette entries went, and rows with no data window open.
#include "common/ctrl/ListCmdIds.h"
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/KeyCondRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/ConditionIds.h"
#include "tests/editor/flow/FlowPageFixture.h"

namespace {
// Builds a default flow that holds the given memo and nCmds commands. Each command is reset and
// made a wait of time 5, so the flow's row reads "×nCmds" and all its command rows read the same.
cEdFlow FlowWithMemo(const char* pszMemo, int nCmds)
{
    cEdFlow f;
    f.SetDefault();
    f.m_strMemo = pszMemo;
    f.m_vCmd.resize((size_t)nCmds);
    for (cEdCmd& c : f.m_vCmd) {
        c.SetDefault();
        c.m_cKind = FlowCmd::Wait;
        c.m_sTime = 5;
    }
    return f;
}
} // namespace

// With the character's flows emptied before opening, the page gives the palette record a default
// flow. Nine inserts then make ten flows, so the row numbers widen to two digits ("01" to "10")
// and the list holds ten rows plus the separator.
TEST_F(FlowPageTest, ACharacterWithoutFlowsGetsOneAndRowsAreNumberedToTheFlowCount)
{
    g_CommonPalette.m_vChara[1].m_vFlow.clear();
    OpenPage();
    ASSERT_EQ(1u, g_CommonPalette.m_vChara[1].m_vFlow.size()) << "the record itself gains the default flow";
    EXPECT_EQ((Texts{"1 ×0 - -", SEPARATOR}), Rows(IDC_FLOW_LIST));
    EXPECT_EQ("No.1", H::ItemText(Page(), IDC_FLOW_NUMBER));
    EXPECT_FALSE(IsItemVisible(Page(), IDC_FLOW_OK));
    // Each Insert adds one flow: 1 + 9 = 10.
    for (int i = 0; i < 9; i++) Command(IDC_FLOW_INSERT);
    Texts vRows = Rows(IDC_FLOW_LIST);
    ASSERT_EQ(11u, vRows.size());
    EXPECT_EQ("01 ×0 - -", vRows[0]);
    EXPECT_EQ("10 ×0 - -", vRows[9]);
    // The last flow is never deleted.
    Select(IDC_FLOW_LIST, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // All ten flows are selected, yet one stays, and with a single flow the row number drops back
    // to one digit.
    Command(IDC_FLOW_DELETE);
    EXPECT_EQ((Texts{"1 ×0 - -", SEPARATOR}), Rows(IDC_FLOW_LIST));
    // A second Delete on the lone flow leaves the count at one.
    Command(IDC_FLOW_DELETE);
    EXPECT_EQ(1u, m_pPage->m_vWorkFlows.size());
}

TEST_F(FlowPageTest, TheCurrentFlowFollowsTheSelectedRow)
{
    // The memos tell the flows apart after a selection, and the command counts 1, 2 and 3 show in
    // the rows as ×1, ×2 and ×3.
    g_CommonPalette.m_vChara[1].m_vFlow = {FlowWithMemo("A", 1), FlowWithMemo("B", 2), FlowWithMemo("C", 3)};
    OpenPage();
    EXPECT_EQ((Texts{"1 ×1 - -", "2 ×2 - -", "3 ×3 - -", SEPARATOR}), Rows(IDC_FLOW_LIST));
    Select(IDC_FLOW_LIST, {1});
    EXPECT_EQ("B", Cur().m_strMemo);
    EXPECT_EQ("B", H::ItemText(Page(), IDC_FLOW_MEMO));
    // The separator row shows a default flow, with no row to keep its changes.
    Select(IDC_FLOW_LIST, {3});
    cEdFlow def;
    def.SetDefault();
    // On the separator row the current flow equals a default-constructed cEdFlow. Committing it
    // returns 0 and adds no fourth flow.
    EXPECT_EQ(cEdFlow(), Cur());
    EXPECT_EQ(0, m_pPage->FlowList().CommitCurrent());
    EXPECT_EQ(3u, m_pPage->m_vWorkFlows.size());
    // A change of a control goes to the row at once.
    Select(IDC_FLOW_LIST, {0});
    // The typed memo and ID index 2 are written to flow 0 at once. The ID shows as "B" in the
    // row's last column, as ID 26 shows "Z" in the row rules.
    TypeInto(Page(), IDC_FLOW_MEMO, "歩く");
    ChooseCombo(Page(), IDC_FLOW_ID, 2);
    EXPECT_EQ("歩く", m_pPage->m_vWorkFlows[0].m_strMemo);
    EXPECT_EQ("1 ×1 - B", Rows(IDC_FLOW_LIST)[0]);
    // Three flows selected, a minimum of one: Delete keeps the third, which becomes current.
    Select(IDC_FLOW_LIST, {0, 1, 2});
    Command(IDC_FLOW_DELETE);
    ASSERT_EQ(1u, m_pPage->m_vWorkFlows.size());
    EXPECT_EQ("C", m_pPage->m_vWorkFlows[0].m_strMemo);
    EXPECT_EQ("C", Cur().m_strMemo);
    // Leaving the page hands the edit copy on.
    PSHNOTIFY n = {};
    // The notification comes from the sheet, the page's parent, with PSN_KILLACTIVE. On it the
    // page copies m_vWorkFlows into m_EditChara.m_vFlow.
    n.hdr.hwndFrom = GetParent(Page());
    n.hdr.code = PSN_KILLACTIVE;
    SendMessageA(Page(), WM_NOTIFY, 0, (LPARAM)&n);
    ASSERT_EQ(1u, m_pPage->m_EditChara.m_vFlow.size());
    EXPECT_EQ("C", m_pPage->m_EditChara.m_vFlow[0].m_strMemo);
}

// The seven accelerator slots are read in list-operation order. The style and set pairs 2/1 for
// accelerators and 1/5 for popups return 0 and leave both arrays as they were, while accelerator
// 1/1 returns 1.
TEST_F(FlowPageTest, ThePresetIdGroupsRefuseStylesAndSetsOutsideTheTable)
{
    OpenPage();
    cFlowList& list = m_pPage->FlowList();
    const std::vector<WORD> vAccel(list.m_anAccel, list.m_anAccel + LISTOP_COUNT);
    const std::vector<WORD> vMenu(list.m_anMenu, list.m_anMenu + LISTOP_COUNT);
    EXPECT_EQ((std::vector<WORD>{40009, 40001, 40007, 0, 40033, 0, 40032}), vAccel);
    EXPECT_EQ(0, list.SetAccelPreset(IDR_LISTACCEL_1_1, 2, 1));
    EXPECT_EQ(0, list.SetPopupPreset(IDR_LISTMENU_1_1, 1, 5));
    EXPECT_EQ(vAccel, std::vector<WORD>(list.m_anAccel, list.m_anAccel + LISTOP_COUNT));
    EXPECT_EQ(vMenu, std::vector<WORD>(list.m_anMenu, list.m_anMenu + LISTOP_COUNT));
    EXPECT_EQ(1, list.SetAccelPreset(IDR_LISTACCEL_1_1, 1, 1));
}

TEST_F(FlowPageTest, TheTimingSetsItsNoteAndLocksTheGroupAndTheTarget)
{
    OpenPage();
    HWND h = Page();
    // Group 3 is chosen first, so timing 0 has a non-zero group to clear.
    ChooseCombo(h, IDC_FLOW_GROUP, 3);
    // Timing 0 shows "-" in the group box, disables it and sets the flow's group to 0. The rule
    // table enables the group for every timing but 0.
    ChooseCombo(h, IDC_FLOW_TIMING, 0);
    EXPECT_EQ("-", ComboText(h, IDC_FLOW_GROUP));
    EXPECT_FALSE(IsItemEnabled(h, IDC_FLOW_GROUP));
    EXPECT_EQ(0, Cur().m_cGroup);
    ChooseCombo(h, IDC_FLOW_TIMING, 5);
    EXPECT_EQ("※実行時間0の並列実行コマンド（P-0）のみ実行可", H::ItemText(h, IDC_FLOW_NOTE));
    EXPECT_TRUE(IsItemEnabled(h, IDC_FLOW_GROUP));
    ChooseCombo(h, IDC_FLOW_TIMING, 25);
    EXPECT_EQ("※移動・アクション系以外の並列実行コマンド（P-）のみ実行可", H::ItemText(h, IDC_FLOW_NOTE));
    // Timing 6 sets the note to a single space and allows the target check. The target number
    // stays off until the check is set, which also writes 1 to m_cSetTarget.
    ChooseCombo(h, IDC_FLOW_TIMING, 6);
    EXPECT_EQ(" ", H::ItemText(h, IDC_FLOW_NOTE));
    EXPECT_TRUE(IsItemEnabled(h, IDC_FLOW_SETTARGET));
    EXPECT_FALSE(IsItemEnabled(h, IDC_FLOW_TARGETNO));
    ClickCheck(h, IDC_FLOW_SETTARGET);
    EXPECT_TRUE(IsItemEnabled(h, IDC_FLOW_TARGETNO));
    EXPECT_EQ(1, Cur().m_cSetTarget);
    // Timing 7 is outside the target timings (1 to 4, 6, 9, 18 to 24). It clears the check,
    // disables both controls and resets m_cSetTarget to 0, and the timing still reaches the work
    // flow.
    ChooseCombo(h, IDC_FLOW_TIMING, 7);
    EXPECT_EQ(0, H::ItemChecked(h, IDC_FLOW_SETTARGET));
    EXPECT_FALSE(IsItemEnabled(h, IDC_FLOW_SETTARGET));
    EXPECT_FALSE(IsItemEnabled(h, IDC_FLOW_TARGETNO));
    EXPECT_EQ(0, Cur().m_cSetTarget);
    EXPECT_EQ(7, m_pPage->m_vWorkFlows[0].m_cTiming);
}

TEST_F(FlowPageTest, CtrlIInsertsThroughTheDialogsAndInTheFlowListWithoutOne)
{
    g_CommonPalette.m_vChara[1].m_vFlow = {FlowWithMemo("A", 0)};
    OpenPage();
    SetForegroundWindow(GetParent(Page()));
    auto pressIn = [&](WORD nList) {
        SetFocus(GetDlgItem(Page(), nList));
        m_Ed.PressKey(GetDlgItem(Page(), nList), 'I', KEYMOD_CTRL);
    };
    ScriptWindow("キー条件", [](HWND h) { ClickButton(h, IDC_KEYCOND_OK); });
    pressIn(IDC_FLOW_KEYLIST);
    EXPECT_EQ(1u, Cur().m_vKeyCond.size());
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Wait)); });
    ScriptWindow("ウエイト", [](HWND h) { ClickButton(h, IDC_CMD_OK); });
    pressIn(IDC_FLOW_CMDLIST);
    EXPECT_EQ(1u, Cur().m_vCmd.size());
    // WM_CLOSE instead of OK leaves the condition dialog cancelled.
    ScriptWindow("条件", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); });
    pressIn(IDC_FLOW_CONDLIST);
    EXPECT_EQ((Texts{"キー条件", "コマンド", "ウエイト", "条件"}), ScriptsRan());
    EXPECT_TRUE(Cur().m_vCond.empty()) << "a cancelled condition goes again";
    pressIn(IDC_FLOW_LIST);
    // The new flow went in front of flow A, which with its one wait is now the second row.
    EXPECT_EQ(2u, m_pPage->m_vWorkFlows.size());
    EXPECT_EQ((Texts{"キー条件", "コマンド", "ウエイト", "条件"}), ScriptsRan()) << "no dialog for a flow";
    // The flow's row counts the command it got.
    EXPECT_EQ("2 ×1 - -", Rows(IDC_FLOW_LIST)[1]);
}

// The palette is padded to four characters by repeating the last. Character 3 is the parent with
// two flows, and character 2 inherits from it by INHERIT_COMMON with all CHARA_INHERIT_COUNT flags
// zero. Character 1 inherits from none.
TEST_F(FlowPageTest, TheInheritCheckTakesTheParentsFlowsAndLocksTheFlowGroup)
{
    std::vector<cEdChara>& v = g_CommonPalette.m_vChara;
    while (v.size() < 4) v.push_back(v.back());
    v[3].m_vFlow = {FlowWithMemo("親1", 2), FlowWithMemo("親2", 1)};
    v[2].m_vFlow = {FlowWithMemo("子", 0)};
    v[2].m_cInheritKind = INHERIT_COMMON;
    v[2].m_sInheritNo = 3;
    v[2].m_bbInherit.assign((size_t)CHARA_INHERIT_COUNT, 0);
    v[1].m_cInheritKind = INHERIT_NONE;
    OpenPage(1);
    EXPECT_FALSE(IsItemEnabled(Page(), IDC_FLOW_INHERIT)) << "no parent, nothing to inherit";
    OpenPage(2);
    ASSERT_TRUE(IsItemEnabled(Page(), IDC_FLOW_INHERIT));
    // Checking the box replaces the child's own flow "子" with the parent's two and makes the
    // parent's first flow current.
    ClickCheck(Page(), IDC_FLOW_INHERIT);
    EXPECT_EQ((Texts{"1 ×2 - -", "2 ×1 - -", SEPARATOR}), Rows(IDC_FLOW_LIST));
    EXPECT_EQ("親1", Cur().m_strMemo);
    for (WORD nId : FLOW_INHERIT_GROUP) EXPECT_FALSE(IsItemEnabled(Page(), nId)) << nId;
    // Unset again, the group is back but for what the timing "常時" itself locks.
    ClickCheck(Page(), IDC_FLOW_INHERIT);
    for (WORD nId : FLOW_INHERIT_GROUP) {
        // These three are the group and the two target controls, which the timing rules can
        // disable; every other control of the group comes back enabled.
        const bool bTimingLocks = nId == IDC_FLOW_GROUP || nId == IDC_FLOW_SETTARGET || nId == IDC_FLOW_TARGETNO;
        EXPECT_EQ(!bTimingLocks, IsItemEnabled(Page(), nId)) << nId;
    }
}

// A summon command names entry nCount + 5 of palette 0, past the last character, and sits on the
// command clipboard before the page opens. Ctrl+V pastes it with the entry reset to 1 and writes
// it to the work flow at once.
TEST_F(FlowPageTest, APastedCommandNamingAGoneEntryIsResetAndTheClipboardOutlivesThePage)
{
    const size_t nCount = g_CommonPalette.m_vChara.size();
    cEdCmd summon;
    summon.SetDefault();
    summon.m_cKind = FlowCmd::SummonChara;
    // FitCmdParams sizes the parameters to the summon kind. NewShot gives the command the shot
    // record whose palette and entry are set next.
    FitCmdParams(summon);
    summon.NewShot();
    summon.m_pShot->m_cPalette = 0;
    summon.m_pShot->m_sEntry = (short)(nCount + 5);
    g_vCmdClipboard = {summon};
    OpenPage();
    SetForegroundWindow(GetParent(Page()));
    HWND hCmds = GetDlgItem(Page(), IDC_FLOW_CMDLIST);
    SetFocus(hCmds);
    m_Ed.PressKey(hCmds, 'V', KEYMOD_CTRL);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(1, Cur().m_vCmd[0].m_pShot->m_sEntry);
    EXPECT_EQ(Cur(), m_pPage->m_vWorkFlows[0]);
    // Copied here, it is there for the next page.
    Select(IDC_FLOW_CMDLIST, {0});
    SetFocus(hCmds);
    // The pasted command, copied back with Ctrl+C, is still in g_vCmdClipboard with entry 1 after
    // ClosePage.
    m_Ed.PressKey(hCmds, 'C', KEYMOD_CTRL);
    ClosePage();
    ASSERT_EQ(1u, g_vCmdClipboard.size());
    EXPECT_EQ(1, g_vCmdClipboard[0].m_pShot->m_sEntry);
}

// While a data window is open, each command row is its CmdToText line. With g_lpCharaEditWnd null,
// FillLines blanks every command row and keeps only the separator.
TEST_F(FlowPageTest, CommandRowsStayEmptyWithNoDataWindowOpen)
{
    g_CommonPalette.m_vChara[1].m_vFlow = {FlowWithMemo("A", 2)};
    OpenPage();
    std::string strLine;
    // Both commands are the same wait of 5, so one line stands for both rows.
    CmdToText(strLine, g_CommonPalette.m_vChara[1].m_vFlow[0].m_vCmd[0]);
    EXPECT_EQ((Texts{strLine, strLine, SEPARATOR}), Rows(IDC_FLOW_CMDLIST));
    g_lpCharaEditWnd = nullptr;
    m_pPage->CmdList().FillLines();
    EXPECT_EQ((Texts{"", "", SEPARATOR}), Rows(IDC_FLOW_CMDLIST));
}
