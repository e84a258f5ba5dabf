/*
 * A dialog page that edits a list of flows, each with start conditions, key conditions and
 * commands, either for a character (as a property sheet page) or for an item's flow-change command
 * (a modal popup with OK and Cancel). It works on a copy, m_EditChara: the flow list binds to its
 * flow vector through a working vector and m_CurFlow, the flow shown, while the condition, key and
 * command lists and the other controls bind to m_CurFlow's fields. After a sublist edit the page
 * calls FlowList().CommitCurrent() so the flow list takes the changed current flow. The character
 * role hands the copy back at PSN_KILLACTIVE; the flow-change role copies the flows to
 * g_lpEditFlows on OK.
 */
#include "editor/flow/FlowDataPage.h"
#include "common/util/StrUtil.h"
#include "editor/app/EditSession.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/flow/CmdKindWnd.h"
#include "editor/flow/CondKindWnd.h"
#include "editor/flow/CondText.h"
#include "editor/flow/FlowPageLinks.h"
#include "editor/flow/KeyCondDlg.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "common/ctrl/ListCmdIds.h"
#include "resources/editor/FlowIds.h"

namespace {
// The start condition list's own controls and its insert key and menu item, which the page
// turns into an insert with the condition chooser.
const sCondHostIds FLOW_COND_IDS = {IDC_FLOW_CONDLIST, IDC_FLOW_CONDINSERT, IDC_FLOW_CONDEDIT,
                                    IDC_FLOW_CONDDELETE, ID_LIST2_INSERT,    ID_LISTMENU2_INSERT};
// Side of the square preview, used for the image control's size and for the copy out of the back
// buffer in Paint.
const short FLOW_PREVIEW_SIZE = 32;

// The control id and the notification code must both match.
bool IsCode(WPARAM wParam, WORD nId, WORD nCode) { return LOWORD(wParam) == nId && HIWORD(wParam) == nCode; }
} // namespace

// The page UseLiveProc registered; CmdRowText reaches the page's command text table through it,
// since a row formatter gets no page.
cFlowDataPage* LiveFlowDataPage() { return static_cast<cFlowDataPage*>(cLiveWnd<cFlowDataPage>::s_pLive); }

cFlowDataPage::cFlowDataPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cDlgWnd(wTemplate, pParent, nKind, pManager), m_bCharaRole(1), m_pvStepList(nullptr), m_pCondKindWnd(nullptr),
      m_pKeyCondDlg(nullptr), m_pCmdKindWnd(nullptr), m_bInit(0)
{
    UseLiveProc<cFlowDataPage>();
    // Each vector holds as many controls as BindAll binds: one of each list, edit, text, inherit
    // check and image, four checks, five combos, four buttons, two labels.
    m_vFlowList.resize(1);
    m_vCondList.resize(1);
    m_vKeyList.resize(1);
    m_vCmdList.resize(1);
    m_vEdit.resize(1);
    m_vText.resize(1);
    m_vInherit.resize(1);
    m_vCheck.resize(4);
    m_vCombo.resize(5);
    m_vImage.resize(1);
    m_vButton.resize(4);
    m_vLabel.resize(2);
    // Filled once; CmdRowText reads it through the live page.
    FillCmdTextTable(m_pfnCmdText);
    // ← and → step entries; the timing combo and the target check re-enable the controls that
    // depend on them. RunChangeHandlers runs only the two non-button records.
    m_aBindRec[0].Init(CTRL_BUTTON, IDC_FLOW_PREV, OnPrevEntry);
    m_aBindRec[1].Init(CTRL_BUTTON, IDC_FLOW_NEXT, OnNextEntry);
    m_aBindRec[2].Init(CTRL_COMBO, IDC_FLOW_TIMING, OnTimingChanged);
    m_aBindRec[3].Init(CTRL_CHECK, IDC_FLOW_SETTARGET, OnTargetCheckChanged);
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // A character's flows when the character palette (or the project's default character) is
    // edited; otherwise the flows of an item's flow-change command.
    // A character data window being made (a placed character may be opened while another
    // palette is current) also has the page in the character role.
    // A flow change's flows are named first: the item window may be open over the project's
    // default entries while a character is still the one edited last.
    if (!g_lpEditFlows && g_lpEditChara &&
        (g_lpCharaEditWnd || g_nEditSource == EDITSRC_DEFAULT || g_EditSession.m_nKind == LIST_CHARA)) {
        // The window that makes the page names the list its ← and → step through.
        m_bCharaRole = 1;
        InitCtrls(g_lpEditChara);
    } else {
        m_bCharaRole = 0;
        InitCtrls(nullptr);
    }
}

cFlowDataPage::~cFlowDataPage() {}

void cFlowDataPage::InitCtrls(cEdChara* pChara)
{
    if (pChara) {
        // A character with no flows gets one default flow, added to the character itself before
        // the copy is taken.
        if (pChara->m_vFlow.empty()) {
            cEdFlow flow;
            flow.SetDefault();
            pChara->m_vFlow.push_back(flow);
        }
        // The page edits a copy; the character changes only at PSN_KILLACTIVE or when ← or → steps
        // away.
        m_EditChara = *pChara;
    } else {
        m_EditChara = cEdChara();
        // In the flow-change role the copy is a blank character that holds only the command's
        // flows, and none when g_lpEditFlows is null.
        if (g_lpEditFlows) m_EditChara.m_vFlow = *g_lpEditFlows;
    }
    // The inherit check binds to an element's address, so m_bbInherit must reach
    // CHARA_INHERIT_COUNT before BindAll takes it.
    if (m_EditChara.m_bbInherit.size() < (size_t)CHARA_INHERIT_COUNT)
        m_EditChara.m_bbInherit.resize((size_t)CHARA_INHERIT_COUNT, 0);
    BindAll();
    // Only after OnInit have the controls been registered; a later call, from a step, attaches
    // them again to the rebound data.
    if (m_bInit) AttachAll(false);
}

void cFlowDataPage::BindAll()
{
    cEdFlow& f = m_CurFlow;
    // The flow list binds the source flows, the working vector and m_CurFlow, up to 999 flows.
    m_vFlowList[0].m_Bind.Set(IDC_FLOW_LIST, &m_EditChara.m_vFlow, &m_vWorkFlows, &m_CurFlow, 1, FlowRowText, 1, 1,
                              999, 0, 1, 0);
    // The sublists and value controls bind to m_CurFlow rather than to a flow in the vector, so
    // they follow whichever flow is current.
    cCondListPanel::MakeBinder(m_vCondList[0].m_Bind, IDC_FLOW_CONDLIST, nullptr, &f.m_vCond);
    // Up to 99 key conditions and 999 commands per flow.
    m_vKeyList[0].m_Bind.Set(IDC_FLOW_KEYLIST, nullptr, &f.m_vKeyCond, nullptr, 1, KeyCondRowText, 0, 0, 99, 0, 1, 0);
    m_vCmdList[0].m_Bind.Set(IDC_FLOW_CMDLIST, nullptr, &f.m_vCmd, nullptr, 1, CmdRowText, 0, 0, 999, 0, 1, 0);
    // Input ease 0 through 15, with its spin.
    m_vEdit[0].SetBind(IDC_FLOW_EASE, &f.m_cInputEase, (signed char)0, (signed char)15, IDC_FLOW_EASE_SPIN,
                       (signed char)1);
    m_vText[0].SetBind(IDC_FLOW_MEMO, &f.m_strMemo, 200, 0);
    // The flows bit of the character's inherit flags, not a field of the flow.
    m_vInherit[0].SetBind(IDC_FLOW_INHERIT, &m_EditChara.m_bbInherit[(size_t)CHARA_INHERIT_FLOWS]);
    m_vCheck[0].SetBind(IDC_FLOW_TESTONLY, &f.m_cTestPlayOnly);
    m_vCheck[1].SetBind(IDC_FLOW_SETTARGET, &f.m_cSetTarget);
    m_vCheck[2].SetBind(IDC_FLOW_CONDSTICKY, &f.m_cCondSticky);
    m_vCheck[3].SetBind(IDC_FLOW_HOLDREPEAT, &f.m_cHoldRepeat);
    m_vCombo[0].SetBind(IDC_FLOW_ID, &f.m_cId, FlowIdLabels, 0);
    m_vCombo[1].SetBind(IDC_FLOW_TIMING, &f.m_cTiming, FlowTimingLabels, 0);
    m_vCombo[2].SetBind(IDC_FLOW_GROUP, &f.m_cGroup, FlowGroupLabels, 0);
    m_vCombo[3].SetBind(IDC_FLOW_TARGETNO, &f.m_cTargetNo, TargetNoLabels, 0);
    m_vCombo[4].SetBind(IDC_FLOW_CONDMODE, &f.m_cCondMode, CondModeLabels, 0);
    m_vImage[0].SetBind(IDC_FLOW_PREVIEW, FLOW_PREVIEW_SIZE, FLOW_PREVIEW_SIZE, -1, -1);
    m_vButton[0].SetBind(IDC_FLOW_PREV);
    m_vButton[1].SetBind(IDC_FLOW_NEXT);
    m_vButton[2].SetBind(IDC_FLOW_OK);
    m_vButton[3].SetBind(IDC_FLOW_CANCEL);
    m_vLabel[0].SetBind(IDC_FLOW_NUMBER);
    m_vLabel[1].SetBind(IDC_FLOW_NOTE);
}

// True adds the controls to the window (in OnInit); false only attaches the already registered
// entries again after a rebind.
void cFlowDataPage::AttachAll(bool bRegister)
{
    if (bRegister) {
        AddCtrls(m_vFlowList);
        AddCtrls(m_vCondList);
        AddCtrls(m_vKeyList);
        AddCtrls(m_vCmdList);
        AddCtrls(m_vEdit);
        AddCtrls(m_vText);
        AddCtrls(m_vInherit);
        AddCtrls(m_vCheck);
        AddCtrls(m_vCombo);
        AddCtrls(m_vImage);
        AddCtrls(m_vButton);
        AddCtrls(m_vLabel);
        return;
    }
    AttachCtrls(m_vFlowList);
    AttachCtrls(m_vCondList);
    AttachCtrls(m_vKeyList);
    AttachCtrls(m_vCmdList);
    AttachCtrls(m_vEdit);
    AttachCtrls(m_vText);
    AttachCtrls(m_vInherit);
    AttachCtrls(m_vCheck);
    AttachCtrls(m_vCombo);
    AttachCtrls(m_vImage);
    AttachCtrls(m_vButton);
    AttachCtrls(m_vLabel);
}

void cFlowDataPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // The flow-change role gets its own title; the character role keeps the template's.
    if (!m_bCharaRole) SetWindowTextA(m_hWnd, "フローデータ");
    AttachAll(true);
    // The flow list takes its keys and menu whole; the other three lists leave insert out, so its
    // key and item reach OnCommand.
    FlowList().SetAccelAndMenu(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    CondPanel().SetHostKeys(IDR_LISTACCEL_1_2, ID_LIST2_CUT, ID_LIST2_COPY, ID_LIST2_PASTE, ID_LIST2_DELETE,
                            IDR_LISTMENU_1_2, ID_LISTMENU2_CUT, ID_LISTMENU2_COPY, ID_LISTMENU2_PASTE,
                            ID_LISTMENU2_DELETE);
    // Their insert key and item reach the page, which inserts through the editing dialog.
    KeyList().SetAccel(IDR_LISTACCEL_1_3, ID_LIST3_CUT, ID_LIST3_COPY, ID_LIST3_PASTE, 0, 0, 0, ID_LIST3_DELETE);
    KeyList().SetPopupMenu(IDR_LISTMENU_1_3, ID_LISTMENU3_CUT, ID_LISTMENU3_COPY, ID_LISTMENU3_PASTE, 0, 0, 0,
                           ID_LISTMENU3_DELETE);
    CmdList().SetAccel(IDR_LISTACCEL_1_4, ID_LIST4_CUT, ID_LIST4_COPY, ID_LIST4_PASTE, 0, 0, 0, ID_LIST4_DELETE);
    CmdList().SetPopupMenu(IDR_LISTMENU_1_4, ID_LISTMENU4_CUT, ID_LISTMENU4_COPY, ID_LISTMENU4_PASTE, 0, 0, 0,
                           ID_LISTMENU4_DELETE);
    // As a sheet page the sheet closes the window, so OK and Cancel are hidden; ← →, and the
    // number go too when the entry comes from a cell or the default entry.
    if (m_bCharaRole) {
        ShowCtrl(m_vButton, IDC_FLOW_OK, 0);
        ShowCtrl(m_vButton, IDC_FLOW_CANCEL, 0);
        if (g_nEditSource == EDITSRC_CELL || g_nEditSource == EDITSRC_DEFAULT) {
            ShowCtrl(m_vLabel, IDC_FLOW_NUMBER, 0);
            ShowCtrl(m_vButton, IDC_FLOW_PREV, 0);
            ShowCtrl(m_vButton, IDC_FLOW_NEXT, 0);
        } else {
            FindCtrl(m_vLabel, IDC_FLOW_NUMBER)->SetTextF("No.%d", g_nEditIndex);
        }
    } else {
        ShowCtrl(m_vLabel, IDC_FLOW_NUMBER, 0);
        ShowCtrl(m_vButton, IDC_FLOW_PREV, 0);
        ShowCtrl(m_vButton, IDC_FLOW_NEXT, 0);
        ShowCtrl(m_vImage, IDC_FLOW_PREVIEW, 0);
        ShowCtrl(m_vInherit, IDC_FLOW_INHERIT, 0);
        // For operation 1 the flow ID is fixed to the one chosen in the flow-change dialog, and
        // the combo locked.
        if (g_nFlowChangeOp == 1) {
            FindCtrl(m_vCombo, IDC_FLOW_ID)->SetSelData(g_nFlowChangeId);
            EnableCtrl(m_vCombo, IDC_FLOW_ID, FALSE);
        }
        FlowList().SyncCurrent();
    }
    // Data goes to the controls, each list selects row 0, then every control but the flow list is
    // filled again for the flow now current.
    DataToCtrls();
    FlowList().SelectItem(0, 1);
    CondPanel().SelectItem(0, 1);
    KeyList().SelectItem(0, 1);
    CmdList().SelectItem(0, 1);
    DataToCtrlsExcept(&FlowList());
    UpdateInheritGroup();
    // Set only now, so the handlers and EnableInheritChecks called while setting up do nothing.
    m_bInit = 1;
    m_bReady = 1;
    EnableInheritChecks();
}

// --- change handlers and enabling ------------------------------------------------------------------

void cFlowDataPage::OnTimingChanged(cFlowDataPage& page)
{
    if (!page.m_bInit) return;
    const int nTiming = FindCtrl(page.m_vCombo, IDC_FLOW_TIMING)->GetSelData();
    FindCtrl(page.m_vLabel, IDC_FLOW_NOTE)->SetText(TimingNote(nTiming));
    // While inheriting, UpdateInheritGroup keeps the group disabled, so the timing rules must not
    // enable it again.
    if (FindCtrl(page.m_vInherit, IDC_FLOW_INHERIT)->GetCheck()) return;
    const sTimingRules r = TimingRules(nTiming);
    cBindCombo<signed char>* pGroup = FindCtrl(page.m_vCombo, IDC_FLOW_GROUP);
    // The group is set to 0 before it is disabled, so the flow keeps no group its timing
    // disallows; the target check is cleared the same way.
    if (!r.bGroupEnabled) pGroup->SetSelData(0);
    pGroup->Enable(r.bGroupEnabled ? TRUE : FALSE);
    cBindCheck<signed char>* pTarget = FindCtrl(page.m_vCheck, IDC_FLOW_SETTARGET);
    if (!r.bTargetEnabled) pTarget->SetCheck(0);
    pTarget->Enable(r.bTargetEnabled ? TRUE : FALSE);
}

void cFlowDataPage::OnTargetCheckChanged(cFlowDataPage& page)
{
    if (!page.m_bInit) return;
    cBindCheck<signed char>* pTarget = FindCtrl(page.m_vCheck, IDC_FLOW_SETTARGET);
    // A check that the timing took out counts as unset.
    const bool bSet = pTarget->GetCheck() && pTarget->IsEnabled();
    EnableCtrl(page.m_vCombo, IDC_FLOW_TARGETNO, bSet ? TRUE : FALSE);
}

void cFlowDataPage::RunChangeHandlers()
{
    // Buttons are skipped, since running ← or → here would step the entry.
    for (const cBindRec<cFlowDataPage>& rec : m_aBindRec)
        if (rec.m_nKind != CTRL_BUTTON && rec.m_pfnHandler) rec.m_pfnHandler(*this);
}

void cFlowDataPage::EnableInheritChecks()
{
    if (!m_bInit) return;
    // The inherit check is usable only when the character has an inheritance kind.
    EnableCtrl(m_vInherit, IDC_FLOW_INHERIT, m_EditChara.m_cInheritKind != INHERIT_NONE ? TRUE : FALSE);
    RunChangeHandlers();
}

void cFlowDataPage::UpdateInheritGroup()
{
    // Runs in OnInit before m_bInit is set, once the window exists.
    if (!m_bInit && !m_hWnd) return;
    // A checked inherit disables the whole group.
    const BOOL bEnable = FindCtrl(m_vInherit, IDC_FLOW_INHERIT)->GetCheck() ? FALSE : TRUE;
    for (WORD nId : FLOW_INHERIT_GROUP) EnableWindow(GetDlgItem(m_hWnd, nId), bEnable);
    // A value edit's up-down button goes with it.
    EnableWindow(GetDlgItem(m_hWnd, IDC_FLOW_EASE_SPIN), bEnable);
}

// --- rows ------------------------------------------------------------------------------------------

void cFlowDataPage::CmdRowText(std::string& strOut, int, const cEdCmd* pCmd)
{
    // Cleared first, so every early return leaves an empty row.
    strOut.clear();
    // Only an open data window has a flow page to ask; without one the row stays empty.
    if (!pCmd || (!g_lpCharaEditWnd && !g_lpItemEditWnd)) return;
    cFlowDataPage* pPage = LiveFlowDataPage();
    if (!pPage) return;
    CmdRowTextBy(pPage->m_pfnCmdText, strOut, *pCmd);
}

// --- commands --------------------------------------------------------------------------------------

void cFlowDataPage::InsertKeyCond()
{
    cKeyCondList& list = KeyList();
    if (!list.Insert()) return;
    const int nIndex = list.GetCurDataIndex();
    if (nIndex == -1) return;
    cEditContext ctx(&VecAt(m_CurFlow.m_vKeyCond, nIndex), 1, 0);
    // The new row gets key condition defaults before the dialog opens on it.
    static_cast<cEdKeyCond*>(ctx.m_lpRecord)->SetDefault();
    // A cancelled dialog takes away only the inserted row; either way the flow is committed.
    if (!list.Edit(m_pKeyCondDlg, IDD_KEYCOND, ctx, m_pWndManager, 0, 1, &list)) list.Delete(-1, 1);
    else list.SelectNext(1);
    FlowList().CommitCurrent();
}

void cFlowDataPage::EditKeyCond()
{
    cKeyCondList& list = KeyList();
    const int nIndex = list.GetCurDataIndex();
    if (nIndex == -1) return;
    cEditContext ctx(&VecAt(m_CurFlow.m_vKeyCond, nIndex), 0, 0);
    if (list.Edit(m_pKeyCondDlg, IDD_KEYCOND, ctx, m_pWndManager, 0, 0, nullptr)) FlowList().CommitCurrent();
}

void cFlowDataPage::InsertCmd()
{
    cCmdList& list = CmdList();
    // Nothing happens with no row selected.
    if (list.GetCurSel() == -1) return;
    if (!list.Insert()) return;
    const int nIndex = list.GetCurDataIndex();
    if (nIndex == -1) return;
    cEditContext ctx(&VecAt(m_CurFlow.m_vCmd, nIndex), 1, 0);
    if (!list.EditCmd(m_pCmdKindWnd, IDD_CMD_KIND, ctx, m_pWndManager, 0, 0, &list)) list.Delete(-1, 1);
    else list.SelectNext(1);
    FlowList().CommitCurrent();
}

void cFlowDataPage::EditCmd()
{
    cCmdList& list = CmdList();
    const int nIndex = list.GetCurDataIndex();
    if (nIndex == -1) return;
    cEditContext ctx(&VecAt(m_CurFlow.m_vCmd, nIndex), 0, 0);
    if (list.EditCmd(m_pCmdKindWnd, IDD_CMD_KIND, ctx, m_pWndManager, 0, 1, &list)) FlowList().CommitCurrent();
}

void cFlowDataPage::StoreBoundCtrls()
{
    // Lists are skipped: their data changes through their own edits.
    for (cCtrl* pCtrl : m_vpCtrl)
        if (pCtrl->m_nKind != CTRL_LIST) pCtrl->CtrlToData();
    FlowList().CommitCurrent();
}

bool cFlowDataPage::OfferToLists(WPARAM wParam)
{
    cFlowList& flows = FlowList();
    if (flows.OnAccel(wParam) || flows.OnMenuCmd(wParam)) {
        const WORD nId = LOWORD(wParam);
        const int nRow = flows.GetCurDataIndex();
        // After a flow paste, the rows from the current one on are checked, up to the pasted count
        // and the vector's end: three flows pasted at row 2 of a six-row vector check rows 2, 3
        // and 4. m_CurFlow is a separate copy, so it is checked as well.
        if ((nId == ID_LISTMENU1_PASTE || nId == ID_LIST1_PASTE) && nRow != -1) {
            // Pasted flows may name entries deleted since they were copied.
            const int nCount = (int)flows.m_vClip.size();
            for (int i = nRow; i < nRow + nCount && i < (int)m_vWorkFlows.size(); i++)
                m_vWorkFlows[(size_t)i].ValidateCommands();
            m_CurFlow.ValidateCommands();
        }
        RefreshCtrlsExcept(0, &flows);
        return true;
    }
    cKeyCondList& keys = KeyList();
    if (keys.OnAccel(wParam) || keys.OnMenuCmd(wParam)) {
        // A key list edit changes m_CurFlow, so the rows are filled again and the flow committed.
        keys.FillLines();
        flows.CommitCurrent();
        return true;
    }
    cCmdList& cmds = CmdList();
    if (cmds.OnAccel(wParam) || cmds.OnMenuCmd(wParam)) {
        const WORD nId = LOWORD(wParam);
        const int nRow = cmds.GetCurDataIndex();
        if ((nId == ID_LISTMENU4_PASTE || nId == ID_LIST4_PASTE) && nRow != -1) {
            // After a command paste, the command at the current row has its references checked,
            // then the flow's commands.
            VecAt(m_CurFlow.m_vCmd, nRow).ValidateRefs();
            m_CurFlow.ValidateCommands();
        }
        cmds.FillLines();
        flows.CommitCurrent();
        return true;
    }
    return false;
}

void cFlowDataPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base sees every command first.
    cDlgWnd::OnCommand(wParam, lParam);
    const WORD nId = LOWORD(wParam);
    cFlowList& flows = FlowList();
    bool bDone = true;
    switch (nId) {
    case IDC_FLOW_INSERT:
        if (flows.Insert()) {
            RefreshCtrlsExcept(0, &flows);
            EnableInheritChecks();
        }
        break;
    case IDC_FLOW_DELETE:
        if (flows.Delete(-1, 0)) {
            RefreshCtrlsExcept(0, &flows);
            EnableInheritChecks();
        }
        break;
    case IDC_FLOW_KEYINSERT:
    case ID_LISTMENU3_INSERT:
    case ID_LIST3_INSERT: InsertKeyCond(); break;
    case IDC_FLOW_KEYEDIT: EditKeyCond(); break;
    case IDC_FLOW_KEYDELETE:
        if (KeyList().Delete(-1, 0)) flows.CommitCurrent();
        break;
    case IDC_FLOW_CMDINSERT:
    case ID_LISTMENU4_INSERT:
    case ID_LIST4_INSERT: InsertCmd(); break;
    case IDC_FLOW_CMDEDIT: EditCmd(); break;
    case IDC_FLOW_CMDDELETE:
        // The separator row has no command, so delete is refused there.
        if (CmdList().GetCurDataIndex() != -1 && CmdList().Delete(-1, 0)) flows.CommitCurrent();
        break;
    case IDC_FLOW_OK:
        // Controls are stored first, so the flows copied back include the last edits.
        CtrlsToData();
        if (g_lpEditFlows) *g_lpEditFlows = m_EditChara.m_vFlow;
        End(1);
        return;
    case IDC_FLOW_CANCEL: End(0); return;
    // Counts as handled but does nothing here.
    case IDC_FLOW_TEST: break;
    default: bDone = false;
    }
    if (!bDone) {
        if (IsCode(wParam, IDC_FLOW_LIST, LBN_SELCHANGE)) {
            flows.SyncSel();
            RefreshCtrlsExcept(0, &flows);
            EnableInheritChecks();
        } else if (IsCode(wParam, IDC_FLOW_KEYLIST, LBN_DBLCLK)) {
            EditKeyCond();
        } else if (IsCode(wParam, IDC_FLOW_KEYLIST, LBN_SELCHANGE)) {
            KeyList().SyncSel();
        } else if (IsCode(wParam, IDC_FLOW_CMDLIST, LBN_DBLCLK)) {
            EditCmd();
        } else if (IsCode(wParam, IDC_FLOW_CMDLIST, LBN_SELCHANGE)) {
            CmdList().SyncSel();
        } else if (m_bInit && nId == IDC_FLOW_INHERIT && HIWORD(wParam) == BN_CLICKED) {
            // Checking inherit stores the controls, brings in the parent's flows and shows them;
            // unchecking keeps the current flows.
            if (FindCtrl(m_vInherit, IDC_FLOW_INHERIT)->GetCheck()) {
                // The parent's flows come in at once.
                CtrlsToData();
                m_EditChara.ApplyInheritance();
                DataToCtrls();
                flows.SyncCurrent();
                DataToCtrlsExcept(&flows);
            }
            UpdateInheritGroup();
            EnableInheritChecks();
        } else if (m_bInit) {
            // The timing combo and target check handlers, once set up.
            RunChangeHandler(m_aBindRec, *this, wParam);
        }
        // The start condition list: its buttons, keys, menu and the chooser it opens.
        if (CondPanel().OnHostCommand(wParam, FLOW_COND_IDS, m_pCondKindWnd, m_pWndManager, CONDLIST_FLOWSTART, 0)) {
            // A selection change of the list changes no condition; its double click edited one.
            if (nId != IDC_FLOW_CONDLIST || HIWORD(wParam) == LBN_DBLCLK) flows.CommitCurrent();
        } else {
            // Commands the condition panel did not take go to the other lists' keys and menus.
            OfferToLists(wParam);
        }
    }
    if (m_bInit) {
        EnableInheritChecks();
        // A command from a bound control other than the four lists stores every non-list control
        // and commits the flow.
        if (FindCtrlByCommand(wParam) && nId != IDC_FLOW_LIST && nId != IDC_FLOW_CONDLIST &&
            nId != IDC_FLOW_KEYLIST && nId != IDC_FLOW_CMDLIST)
            StoreBoundCtrls();
    }
    flows.Redraw();
    CondPanel().Redraw();
    KeyList().Redraw();
    CmdList().Redraw();
    // Tells a sheet parent there are changes to apply, for every command.
    if (HWND hParent = GetParent(m_hWnd)) SendMessageA(hParent, PSM_CHANGED, (WPARAM)m_hWnd, 0);
}

// --- ← and → ---------------------------------------------------------------------------------------

void cFlowDataPage::StepEntry(int nStep)
{
    // The step moves within 1 to size − 1, so entry 0 is never reached; a list of 5 steps among 1
    // to 4, and one of 1 cannot step.
    if (!m_pvStepList || m_pvStepList->size() < 2) return;
    // The edited copy goes back into the list before the index moves.
    CtrlsToData();
    VecAt(*m_pvStepList, g_nEditIndex) = m_EditChara;
    int nIndex = g_nEditIndex;
    StepWrap(&nIndex, nStep, 1, (int)m_pvStepList->size() - 1);
    g_nEditIndex = nIndex;
    // The global follows the new entry, so the rest of the editor sees the character now shown.
    g_lpEditChara = &VecAt(*m_pvStepList, nIndex);
    InitCtrls(g_lpEditChara);
    DataToCtrls();
    EnableInheritChecks();
    FindCtrl(m_vLabel, IDC_FLOW_NUMBER)->SetTextF("No.%d", g_nEditIndex);
    Paint();
    // Each list starts at row 0 for the new entry; the data then goes to the controls again for
    // that row.
    FlowList().ResetSel(0, 1);
    CondPanel().ResetSel(0, 1);
    KeyList().ResetSel(0, 1);
    CmdList().ResetSel(0, 1);
    DataToCtrls();
    RunChangeHandlers();
}

void cFlowDataPage::OnPrevEntry(cFlowDataPage& page) { page.StepEntry(-1); }
void cFlowDataPage::OnNextEntry(cFlowDataPage& page) { page.StepEntry(1); }

// --- window ----------------------------------------------------------------------------------------

void cFlowDataPage::OnSetActive()
{
    // The window may have written another page's copy over the edit copy: the inherit check
    // binds to its flag again.
    if (m_EditChara.m_bbInherit.size() < (size_t)CHARA_INHERIT_COUNT)
        m_EditChara.m_bbInherit.resize((size_t)CHARA_INHERIT_COUNT, 0);
    // Rebinds to the flag of whatever copy m_EditChara now holds.
    m_vInherit[0].SetBind(IDC_FLOW_INHERIT, &m_EditChara.m_bbInherit[(size_t)CHARA_INHERIT_FLOWS]);
    AttachCtrl(m_vInherit[0]);
    cFlowList& flows = FlowList();
    flows.SyncCurrent();
    RefreshCtrls(0);
    flows.FillLines();
    CondPanel().FillLines();
    KeyList().FillLines();
    CmdList().FillLines();
    UpdateInheritGroup();
    EnableInheritChecks();
    if (g_nEditSource == EDITSRC_STAGE || g_nEditSource == EDITSRC_COMMON)
        FindCtrl(m_vLabel, IDC_FLOW_NUMBER)->SetTextF("No.%d", g_nEditIndex);
}

LRESULT cFlowDataPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        // Set before the base handles WM_INITDIALOG, so the lists hold the editor's buffers when
        // OnInit runs.
        FlowList().m_vClip = g_vFlowClipboard;
        CondPanel().TakeClipboard(g_vStartCondClipboard);
        KeyList().m_vClip = g_vKeyCondClipboard;
        CmdList().m_vClip = g_vCmdClipboard;
    }
    const LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
    switch (uMsg) {
    case WM_CONTEXTMENU: {
        // Signed shorts keep negative screen coordinates on monitors left of or above the primary.
        const POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        // The first list under the point shows its popup; the others are not tried.
        if (FlowList().OnContextMenu(pt)) TrackPopup(FlowList().m_hPopup);
        else if (CondPanel().OnHostContextMenu(pt)) {
        } else if (KeyList().OnContextMenu(pt)) TrackPopup(KeyList().m_hPopup);
        else if (CmdList().OnContextMenu(pt)) TrackPopup(CmdList().m_hPopup);
        break;
    }
    case WM_NOTIFY: {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        // Leaving the page stores the controls and hands the copy to the character window; FALSE
        // lets the page change.
        if (pHdr && pHdr->code == PSN_KILLACTIVE) {
            CtrlsToData();
            ApplyFlowPageToCharaWnd(m_EditChara);
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
        } else if (pHdr && pHdr->code == PSN_SETACTIVE) {
            OnSetActive();
        } else if (!r) {
            return 0;
        }
        break;
    }
    case WM_CLOSE: End(0); break;
    case WM_DESTROY:
        // The buffers go back to the editor, so conditions, flows and commands move between data
        // windows.
        g_vFlowClipboard = FlowList().m_vClip;
        CondPanel().GiveClipboard(g_vStartCondClipboard);
        g_vKeyCondClipboard = KeyList().m_vClip;
        g_vCmdClipboard = CmdList().m_vClip;
        break;
    case WM_INITDIALOG: break;
    default:
        if (!r) return 0;
    }
    if (m_bInit) Paint();
    return 1;
}

void cFlowDataPage::Paint()
{
    // Only the character role has a graphic to show.
    if (!m_bInit || !m_bCharaRole) return;
    cCtrlImage& image = m_vImage[0].m_Ctrl;
    // Nothing to draw without the image window or a back buffer DC.
    if (!image.m_hWnd || !image.m_Back.GetDC()) return;
    image.m_Back.Fill(RGB(0, 0, 0));
    DrawEntryGraphic(image.m_Back, 0, 0, m_EditChara, 0);
    // Copies the 32 by 32 back buffer to the screen.
    image.m_Screen.Blt(0, 0, FLOW_PREVIEW_SIZE, FLOW_PREVIEW_SIZE, image.m_Back, 0, 0, 1);
}
