/*
 * Subclasses value edits. The control pointer is kept as a window property, and EditValProc finds
 * it there, drops characters that cannot form a number, and feeds input-method results back as
 * WM_CHAR so they pass the same filter. The window's own procedure is restored on WM_DESTROY or by
 * ReleaseEditVal.
 */
#include "common/ctrl/CtrlEditVal.h"
#include <imm.h>

const char* const CTRL_EDITVAL_CLASS = "CTRL_EDITVAL_CLASS";

namespace {
LRESULT CALLBACK EditValProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrl* pCtrl = (cCtrl*)GetPropA(hWnd, CTRL_EDITVAL_CLASS);
    // A window without the property, or one already released, falls back to the default procedure.
    if (!pCtrl || !pCtrl->m_lpfnPrevProc) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    // The procedure is copied first because WM_DESTROY clears the member.
    WNDPROC lpfnPrev = pCtrl->m_lpfnPrevProc;
    switch (uMsg) {
    case WM_DESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnPrev);
        RemovePropA(hWnd, CTRL_EDITVAL_CLASS);
        pCtrl->m_lpfnPrevProc = nullptr;  // a window made anew is subclassed anew
        break;
    case WM_CHAR:
        if (!IsEditValChar((unsigned int)wParam)) return 0;
        break;
    case WM_IME_COMPOSITION: {
        HIMC hImc = ImmGetContext(hWnd);
        // Unfinished compositions go to the edit unchanged; only a finished result string is
        // converted.
        if (!(lParam & GCS_RESULTSTR)) {
            if (hImc) ImmReleaseContext(hWnd, hImc);
            break;
        }
        char szResult[1024] = {};
        // Reading one byte less than the buffer keeps the zero from the initialiser, because the
        // result string is not terminated by the call.
        if (hImc) ImmGetCompositionStringA(hImc, GCS_RESULTSTR, szResult, sizeof(szResult) - 1);
        // The converted characters pass the WM_CHAR filter above like typed ones.
        std::string strChars = ImeResultToChars(szResult);
        for (char c : strChars) SendMessageA(hWnd, WM_CHAR, (WPARAM)(unsigned char)c, 1);
        if (hImc) ImmReleaseContext(hWnd, hImc);
        // Returning here keeps the edit from also inserting the unfiltered result itself.
        return 0;
    }
    }
    return CallWindowProcA(lpfnPrev, hWnd, uMsg, wParam, lParam);
}
}

void SubclassEditVal(cCtrl& ctrl)
{
    // A saved procedure means the edit is already subclassed, so a second call does nothing.
    if (!ctrl.m_hWnd || ctrl.m_lpfnPrevProc) return;
    SetPropA(ctrl.m_hWnd, CTRL_EDITVAL_CLASS, &ctrl);
    ctrl.m_lpfnPrevProc = (WNDPROC)SetWindowLongPtrA(ctrl.m_hWnd, GWLP_WNDPROC, (LONG_PTR)EditValProc);
}

void ReleaseEditVal(cCtrl& ctrl)
{
    // The procedure is restored only while the window exists and its property still names this
    // control; otherwise the saved procedure is simply forgotten.
    if (ctrl.m_hWnd && ctrl.m_lpfnPrevProc && IsWindow(ctrl.m_hWnd) &&
        GetPropA(ctrl.m_hWnd, CTRL_EDITVAL_CLASS) == &ctrl) {
        SetWindowLongPtrA(ctrl.m_hWnd, GWLP_WNDPROC, (LONG_PTR)ctrl.m_lpfnPrevProc);
        RemovePropA(ctrl.m_hWnd, CTRL_EDITVAL_CLASS);
    }
    ctrl.m_lpfnPrevProc = nullptr;
}
