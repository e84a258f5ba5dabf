// What the player's four dialogs (ranking name 102, start 103, file selection 104, replay
// save 105) share: their window procedure, the lookup of a bound control, and the conversion
// of dialog units to pixels with which the caller places a dialog before it opens.
#pragma once
#include "common/ctrl/CtrlElem.h"
#include "common/wnd/DlgWnd.h"
#include <windows.h>
#include <vector>

// Dialog units as the player's templates measure them: x 1.75 across, x 1.5 down, truncated.
SIZE DlgUnitsToPixels(int nUnitsW, int nUnitsH);

// The body of every player dialog's WndProc: the framework first; closing the window (its
// close box, Alt+F4) ends the dialog with 0, as a cancel does.
LRESULT GameDlgWndProc(cDlgWnd& dlg, HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);

// A missing control in a player dialog: reported (a box only while the error log is on), the
// fatal flag set and WM_CLOSE posted to the main window, so the player winds down instead of
// crashing.
void ReportMissingGameCtrl(WORD nId);

// The control of the first element whose id is nId; null after the report when none has it.
template <class E>
typename E::Ctrl* FindGameCtrl(std::vector<E>& vElems, WORD nId)
{
    for (size_t i = 0; i < vElems.size(); i++)
        if (vElems[i].m_Ctrl.m_nId == nId) return &vElems[i].m_Ctrl;
    ReportMissingGameCtrl(nId);
    return nullptr;
}

// A dialog item of a player dialog by id, with the same report when it is missing.
HWND FindGameDlgItem(HWND hDlg, WORD nId);
