// cDlgWnd: tool bar buttons with their tooltips.
#include "common/wnd/DlgWnd.h"
#include <cstring>

// Zeroing the whole record first leaves every field not set below, such as the button's data and
// string index, at zero.
void SetToolButton(ToolButton& btn, int nImage, int nCmd, BYTE bState, BYTE bStyle, const char* pszTip)
{
    memset(&btn, 0, sizeof(btn));
    btn.tb.iBitmap = nImage;
    btn.tb.idCommand = nCmd;
    btn.tb.fsState = bState;
    btn.tb.fsStyle = bStyle;
    btn.pszTip = pszTip;
}

void cDlgWnd::AddStdToolButtons(ToolButton* pButtons, int nCount)
{
    TBADDBITMAP ab = {HINST_COMMCTRL, IDB_STD_SMALL_COLOR};
    // TB_ADDBITMAP answers the index of the first image it added. The table's image numbers count
    // from 0 within the standard set, so they are shifted by it.
    int nFirst = (int)SendMessageA(m_hToolBar, TB_ADDBITMAP, 0, (LPARAM)&ab);
    for (int i = 0; i < nCount; i++) {
        ToolButton btn = pButtons[i];  // the caller's table keeps its own image numbers
        // A separator's iBitmap is its width, not an image, so it is left as the table gave it.
        if (!(btn.tb.fsStyle & TBSTYLE_SEP)) btn.tb.iBitmap += nFirst;
        SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, (LPARAM)&btn.tb);
        // Passing -1 makes AddToolTip use the button just added, the last one on the bar.
        AddToolTip(&btn, -1);
    }
}

void cDlgWnd::AddBmpToolButtons(ToolButton* pButtons, int nCount, const char* pszBmpFile)
{
    // The file is read as one strip of nCount images of 16 x 15 pixels each, one per button in
    // table order.
    HBITMAP hBmp = (HBITMAP)LoadImageA(nullptr, pszBmpFile, IMAGE_BITMAP, nCount * 16, 15,
                                       LR_LOADFROMFILE | LR_SHARED);
    if (!hBmp) return;
    TBADDBITMAP ab = {nullptr, (UINT_PTR)hBmp};
    int nFirst = (int)SendMessageA(m_hToolBar, TB_ADDBITMAP, (WPARAM)nCount, (LPARAM)&ab);
    for (int i = 0; i < nCount; i++) {
        ToolButton btn = pButtons[i];
        btn.tb.iBitmap += nFirst;
        SendMessageA(m_hToolBar, TB_ADDBUTTONSA, 1, (LPARAM)&btn.tb);
        AddToolTip(&btn, -1);
    }
}

void cDlgWnd::AddToolTip(ToolButton* pButton, int nPos)
{
    HWND hTip = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr, m_hInst, nullptr);
    // With five buttons on the bar, -1 becomes index 4.
    if (nPos == -1) nPos = (int)SendMessageA(m_hToolBar, TB_BUTTONCOUNT, 0, 0) - 1;
    TOOLINFOA ti;
    memset(&ti, 0, sizeof(ti));
    ti.cbSize = TTTOOLINFOA_V2_SIZE;  // the size every comctl32 version takes
    ti.uFlags = TTF_SUBCLASS;
    ti.hwnd = m_hToolBar;
    // The tip's string pointer doubles as the tool id, so two buttons get different ids only when
    // their tip pointers differ.
    ti.uId = (UINT_PTR)pButton->pszTip;
    ti.hinst = m_hInst;
    ti.lpszText = (LPSTR)pButton->pszTip;
    // The button's rectangle is taken once, here, as the area the tip watches.
    SendMessageA(m_hToolBar, TB_GETITEMRECT, (WPARAM)nPos, (LPARAM)&ti.rect);
    SendMessageA(hTip, TTM_ADDTOOLA, 0, (LPARAM)&ti);
}
