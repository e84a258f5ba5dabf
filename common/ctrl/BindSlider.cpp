/*
 * Bind sets the trackbar's range, page and line sizes and starting position, and binds the
 * companion edit to the same variable when an edit id is given. Each position change, from SetPos
 * or from a scroll message, is shown in the edit and sent to the owner as WM_COMMAND. CtrlToData
 * reads the position back into the variable.
 */
#include "common/ctrl/BindSlider.h"
#include <commctrl.h>

cBindSlider::cBindSlider() : m_pVal(nullptr), m_nMin(0), m_nMax(0), m_nPage(0), m_nLine(0)
{
    m_nKind = CTRL_SLIDER;
}

void cBindSlider::Bind(cDlgWnd* pOwner, const Binder& bind)
{
    Attach(pOwner, bind.nId);
    m_pVal = bind.pVal;
    m_nMin = bind.nMin;
    m_nMax = bind.nMax;
    m_nPage = bind.nPage;
    m_nLine = bind.nLine;
    // A null variable starts the slider at 0.
    int nValue = m_pVal ? *m_pVal : 0;
    // The trackbar takes its range as two 16-bit halves.
    SendMessageA(m_hWnd, TBM_SETRANGE, TRUE, MAKELPARAM(m_nMin, m_nMax));
    SendMessageA(m_hWnd, TBM_SETPAGESIZE, 0, m_nPage);
    SendMessageA(m_hWnd, TBM_SETLINESIZE, 0, m_nLine);
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nValue);
    if (bind.nEditId) {
        cCtrlEditVal<int>::Binder edit;
        // The edit gets the slider's range, step 1 and no up-down button.
        edit.Set(bind.nEditId, m_pVal, m_nMin, m_nMax, 0, 1);
        m_Edit.Bind(pOwner, edit);
        m_Edit.SetValue(nValue);
    } else {
        // A null edit window means there is no edit, and ShowInEdit then does nothing.
        m_Edit.m_hWnd = nullptr;
    }
    // This repeats the TBM_SETPOS above, but it also fills the edit and notifies the owner, so the
    // page reacts to the bound value at once.
    SetPos(nValue);
}

void cBindSlider::ShowInEdit(int nValue)
{
    if (m_Edit.m_hWnd) m_Edit.SetValue(nValue);
}

void cBindSlider::NotifyOwner() { SendMessageA(m_hOwner, WM_COMMAND, MAKEWPARAM(m_nId, 0), 0); }

void cBindSlider::SetPos(int nValue)
{
    SendMessageA(m_hWnd, TBM_SETPOS, TRUE, nValue);
    ShowInEdit(nValue);
    NotifyOwner();
}

int cBindSlider::GetPos() { return (int)SendMessageA(m_hWnd, TBM_GETPOS, 0, 0); }

void cBindSlider::Enable(BOOL bEnable)
{
    EnableWindow(m_hWnd, bEnable);
    m_Edit.Enable(bEnable);
}

void cBindSlider::DataToCtrl()
{
    if (m_pVal) SetPos(*m_pVal);
}

void cBindSlider::CtrlToData()
{
    if (m_pVal && MayStore()) *m_pVal = GetPos();
}

LRESULT cBindSlider::OnScroll(WPARAM wParam, LPARAM lParam)
{
    // lParam holds the scrolling control's window, so a scroll message meant for another trackbar
    // of the same owner is ignored here.
    if (!m_hWnd || (HWND)lParam != m_hWnd) return 0;
    ShowInEdit(GetPos());
    NotifyOwner();
    return 0;
}
