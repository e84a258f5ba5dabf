/*
 * Runs the key condition dialog over the context's key record. The constructor binds two hold-time
 * edits, two checks, one combo per key and the judge combo straight to the record's fields. OnInit
 * registers these controls and loads their values. While the dialog is open, a command from any of
 * its controls reapplies the hold rules. OK writes the controls back and ends with 1; cancel ends
 * with 0 without CtrlsToData.
 */
#include "editor/flow/KeyCondDlg.h"
#include "editor/flow/EditWndProc.h"
#include "editor/flow/KeyCondRules.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/FlowIds.h"

cKeyCondDlg::cKeyCondDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter), m_Context(ctx)
{
    UseLiveProc<cKeyCondDlg>();
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    cEdKeyCond& k = *KeyCond();
    // A damaged record with fewer keys gets the missing ones as "--", so every combo has a key.
    if (k.m_vKey.size() < (size_t)KEY_STATE_COUNT) k.m_vKey.resize((size_t)KEY_STATE_COUNT, 0);
    // Every binding below keeps an address inside the record, so the key vector is resized first;
    // resizing it later would leave the key combos pointing at freed storage.
    m_vEdit.resize(2);
    // Both times start with the range 1 to KEYCOND_HOLD_MAX; UpdateHold then raises the longest
    // time's minimum to the shortest time.
    m_vEdit[0].SetBind(IDC_KEYCOND_MIN, &k.m_sTimeMin, (short)1, KEYCOND_HOLD_MAX, IDC_KEYCOND_MIN_SPIN, (short)1);
    m_vEdit[1].SetBind(IDC_KEYCOND_MAX, &k.m_sTimeMax, (short)1, KEYCOND_HOLD_MAX, IDC_KEYCOND_MAX_SPIN, (short)1);
    m_vCheck.resize(2);
    m_vCheck[0].SetBind(IDC_KEYCOND_FRONTBACK, &k.m_cFrontBack);
    m_vCheck[1].SetBind(IDC_KEYCOND_ANYTIME, &k.m_cTimeOpen);
    m_vKeyCombo.resize((size_t)KEY_STATE_COUNT);
    // KEYCOND_KEY_IDS follows the key vector's order, so combo i edits key i.
    for (int i = 0; i < KEY_STATE_COUNT; i++)
        m_vKeyCombo[(size_t)i].SetBind(KEYCOND_KEY_IDS[i], &k.m_vKey[(size_t)i], KeyStateLabels, 0);
    m_vJudgeCombo.resize(1);
    m_vJudgeCombo[0].SetBind(IDC_KEYCOND_JUDGE, &k.m_cJudge, KeyJudgeLabels, 0);
}

cKeyCondDlg::~cKeyCondDlg() {}

void cKeyCondDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    // The controls are registered and filled before UpdateHold reads them, and m_bReady is set
    // last, so commands sent while filling do not run UpdateHold.
    AddCtrls(m_vEdit);
    AddCtrls(m_vCheck);
    AddCtrls(m_vKeyCombo);
    AddCtrls(m_vJudgeCombo);
    DataToCtrls();
    UpdateHold();
    m_bReady = 1;
}

void cKeyCondDlg::UpdateHold()
{
    cCtrlEditVal<short>* pMin = FindCtrl(m_vEdit, IDC_KEYCOND_MIN);
    cCtrlEditVal<short>* pMax = FindCtrl(m_vEdit, IDC_KEYCOND_MAX);
    cBindCheck<signed char>* pAny = FindCtrl(m_vCheck, IDC_KEYCOND_ANYTIME);
    if (!pMin || !pMax || !pAny) return;
    // The shortest time is read as typed, not from the record. Example: a shortest of 20 gives the
    // longest the range 20 to 999, and OnChange is then called on the longest box.
    const sHoldRules r = KeyHoldRules(pMin->ReadValue(), pAny->GetCheck());
    pMax->SetRange(r.nLongestMin, KEYCOND_HOLD_MAX);
    pMax->OnChange();
    // With "1～∞" checked both edits are disabled but keep their values.
    pMin->Enable(r.bTimesEnabled ? TRUE : FALSE);
    pMax->Enable(r.bTimesEnabled ? TRUE : FALSE);
}

void cKeyCondDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_KEYCOND_OK:
        // Only OK copies the control values into the record.
        CtrlsToData();
        End(1);
        return;
    case IDC_KEYCOND_CANCEL:
        End(0);
        return;
    }
    // Before OnInit has finished, and for commands that come from none of the dialog's controls,
    // the hold rules are not reapplied.
    if (m_bReady && FindCtrlByCommand(wParam)) UpdateHold();
}

LRESULT cKeyCondDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return EditWndProc(*this, hWnd, uMsg, wParam, lParam);
}
