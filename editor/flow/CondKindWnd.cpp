/*
 * Implements the condition kind chooser. The constructor maps each kind to its button, dialog
 * template and slot, and OnInit labels the buttons. A click stores the kind in the condition, runs
 * that kind's dialog through OpenCondDlg and ends the chooser with the dialog's end code. For an
 * existing condition, OnInit sends the click itself. OpenCondDlg builds the dialog class chosen by
 * the template, runs it modal and deletes it.
 */
#include "editor/flow/CondKindWnd.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "editor/app/EditSession.h"
#include "editor/flow/CondHost.h"
#include "editor/flow/CondHostLinks.h"
#include "editor/flow/DistCondDlg.h"
#include "editor/flow/StateCondDlgs.h"
#include "editor/flow/StatusCondDlg.h"
#include "editor/flow/VarCondDlgs.h"
#include "editor/flow/EditWndProc.h"
#include "resources/editor/ConditionIds.h"
#include <new>

bool IsDistanceCondOffered(int nListKind, int nPaletteKind)
{
    // The distance kind is offered everywhere except in a page list whose palette is not the
    // character one.
    return nListKind != CONDLIST_PAGE || nPaletteKind == LIST_CHARA;
}

cCondKindWnd::cCondKindWnd(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                           cCtrl* pAnchor, int bCenter)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter), m_Context(ctx)
{
    // Entry 0 stays empty because kinds start at 1.
    m_aEntry[0].Set(0, 0, nullptr, 0);
    m_aEntry[COND_COMMON_VAR].Set(IDC_CONDKIND_1, IDD_COND_COMMONVAR, &m_pCommonVarDlg, 1);
    m_aEntry[COND_STAGE_VAR].Set(IDC_CONDKIND_2, IDD_COND_STAGEVAR, &m_pStageVarDlg, 1);
    m_aEntry[COND_CHARA_VAR].Set(IDC_CONDKIND_3, IDD_COND_CHARAVAR, &m_pCharaVarDlg, 1);
    m_aEntry[COND_STATUS].Set(IDC_CONDKIND_4, IDD_COND_STATUS, &m_pStatusDlg, 1);
    m_aEntry[COND_STATE].Set(IDC_CONDKIND_5, IDD_COND_STATE, &m_pStatus2Dlg, 1);
    m_aEntry[COND_STATE_WORD].Set(IDC_CONDKIND_6, IDD_COND_SITUATION, &m_pStatus3Dlg, 1);
    m_aEntry[COND_DISTANCE].Set(IDC_CONDKIND_7, IDD_COND_DISTANCE, &m_pDistDlg, 1);
    UseLiveProc<cCondKindWnd>();
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Makes one button per kind from 1 to count - 1; button i is bound to the id of entry i + 1.
    m_vButton.resize(COND_KIND_COUNT - 1);
    for (size_t i = 0; i < m_vButton.size(); i++) m_vButton[i].SetBind(m_aEntry[i + 1].m_nId);
}

cCondKindWnd::~cCondKindWnd() {}

void cCondKindWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vButton);
    for (size_t i = 0; i < m_vButton.size(); i++) m_vButton[i].m_Ctrl.SetText(CondKindLabel((int)i + 1).c_str());
    if (!IsDistanceCondOffered(m_Context.m_nListKind, g_EditSession.m_nKind))
        EnableCtrl(m_vButton, IDC_CONDKIND_7, FALSE);
    DataToCtrls();
    // An existing condition goes straight to its own dialog; kind 0 names no button and
    // leaves the chooser open.
    if (!m_Context.m_bNew) {
        const cCond* pCond = m_Context.Record<cCond>();
        const int nKind = pCond ? pCond->m_cKind : 0;
        // A missing condition or an out-of-range kind leaves the chooser waiting for a click.
        if (nKind > 0 && nKind < COND_KIND_COUNT)
            SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(m_aEntry[nKind].m_nId, BN_CLICKED), 0);
    }
    m_bReady = 1;
}

void cCondKindWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    const WORD nId = LOWORD(wParam);
    for (int k = 1; k < COND_KIND_COUNT; k++) {
        cKindEntry<cCondDlg>& e = m_aEntry[k];
        // Entries with id 0 never match.
        if (!e.m_nId || e.m_nId != nId) continue;
        // The kind stays when the dialog is cancelled; the opener takes a cancelled new row back.
        if (cCond* pCond = m_Context.Record<cCond>()) pCond->m_cKind = (signed char)k;
        INT_PTR nResult = OpenCondDlg(*e.m_ppSlot, e.m_nTemplate, m_pWndManager);
        // The dialog's end code becomes the chooser's, for example 0 on Cancel.
        End(nResult);
        return;
    }
}

LRESULT cCondKindWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return EditWndProc(*this, hWnd, uMsg, wParam, lParam);
}

void cCondKindWnd::Paint()
{
    // Painting redraws the parent's list.
    if (m_lpParentClass) m_lpParentClass->RedrawList();
    else ErrorBoxLogF("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}

namespace {
template <class D>
cCondDlg* MakeCondDlg(WORD nTemplate, cCondKindWnd* pChooser, cWndManager* pManager, cCtrl* pAnchor)
{
    // A failed allocation gives null rather than throwing; OpenCondDlg checks for it.
    return new (std::nothrow) D(nTemplate, pChooser, WNDKIND_DIALOG, pChooser->m_Context, pManager, pAnchor, 1);
}
} // namespace

INT_PTR cCondKindWnd::OpenCondDlg(cCondDlg*& pSlot, WORD nTemplate, cWndManager* pManager)
{
    // With no data window open, no dialog runs and the chooser ends with 1.
    if (!g_lpBlockEditWnd && !g_lpCharaEditWnd && !g_lpItemEditWnd) return 1;
    // Over the list of the page that shows; until a data window names one, over the list that
    // opened the chooser.
    cCtrl* pAnchor = CondPageAnchor();
    if (!pAnchor) pAnchor = m_pAnchorCtrl;
    switch (nTemplate) {
    case IDD_COND_COMMONVAR: pSlot = MakeCondDlg<cCommonVarCondDlg>(nTemplate, this, pManager, pAnchor); break;
    case IDD_COND_STAGEVAR: pSlot = MakeCondDlg<cStageVarCondDlg>(nTemplate, this, pManager, pAnchor); break;
    case IDD_COND_CHARAVAR: pSlot = MakeCondDlg<cCharaVarCondDlg>(nTemplate, this, pManager, pAnchor); break;
    case IDD_COND_STATUS: pSlot = MakeCondDlg<cStatusCondDlg>(nTemplate, this, pManager, pAnchor); break;
    case IDD_COND_STATE: pSlot = MakeCondDlg<cStatusCond2Dlg>(nTemplate, this, pManager, pAnchor); break;
    case IDD_COND_SITUATION: pSlot = MakeCondDlg<cStatusCond3Dlg>(nTemplate, this, pManager, pAnchor); break;
    case IDD_COND_DISTANCE: pSlot = MakeCondDlg<cDistCondDlg>(nTemplate, this, pManager, pAnchor); break;
    // An unknown template returns 0 and leaves the slot untouched.
    default: return 0;
    }
    // A null slot here means the allocation failed.
    if (!pSlot) {
        OutOfMemoryQuit();
        return 0;
    }
    INT_PTR nResult = pSlot->DoModal(0);
    SafeDelete(pSlot);
    return nResult;
}
