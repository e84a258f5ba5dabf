/*
 * Shared plumbing for the player's dialogs: a window procedure that lets the framework run first
 * and ends the dialog on WM_CLOSE, control lookups that report a missing id and wind the player
 * down, and a dialog-unit size conversion.
 */
#include "game/shell/GameDlg.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/shell/DlgUnits.h"

SIZE DlgUnitsToPixels(int nUnitsW, int nUnitsH)
{
    SIZE sz = {DlgUnitsToPixelsX(nUnitsW), DlgUnitsToPixelsY(nUnitsH)};
    return sz;
}

LRESULT GameDlgWndProc(cDlgWnd& dlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = dlg.BaseWndProc(hWnd, uMsg, wParam, lParam);
    // WM_DESTROY counts as handled whatever the framework returned.
    if (uMsg == WM_DESTROY) return 1;
    if (uMsg == WM_CLOSE) {
        dlg.End(0);
        return 1;
    }
    // The framework's result is narrowed to 0 or 1.
    return r ? 1 : 0;
}

void ReportMissingGameCtrl(WORD nId)
{
    ErrorBoxLogF("コントロールID 【%u】 が見つかりません！", (unsigned)nId);
    FatalQuit();
}

HWND FindGameDlgItem(HWND hDlg, WORD nId)
{
    HWND h = GetDlgItem(hDlg, nId);
    if (!h) ReportMissingGameCtrl(nId);
    return h;
}
