#include "game/shell/GameDlg.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"

SIZE DlgUnitsToPixels(int nUnitsW, int nUnitsH)
{
    // Whole arithmetic: units x 7 / 4 and units x 3 / 2 truncate toward zero as the products do.
    SIZE sz = {nUnitsW * 7 / 4, nUnitsH * 3 / 2};
    return sz;
}

LRESULT GameDlgWndProc(cDlgWnd& dlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = dlg.BaseWndProc(hWnd, uMsg, wParam, lParam);
    if (uMsg == WM_DESTROY) return 1;
    if (uMsg == WM_CLOSE) {
        dlg.End(0);
        return 1;
    }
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
