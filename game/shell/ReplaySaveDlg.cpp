/*
 * Builds the replay-save dialog. When it opens it makes a cleared and a not-cleared file name for
 * the stage, writes the caption, question and button texts in English or Japanese for the current
 * or previous play, disables any button whose name could not be made, and puts the mouse over the
 * dialog. A button press copies its full path into the caller's string and ends the dialog with
 * IDOK; cancel ends it with 0.
 */
#include "game/shell/ReplaySaveDlg.h"
#include "game/shell/GameDlg.h"
#include "common/util/Path.h"
#include "game/shell/DlgUnits.h"
#include "game/shell/Replay.h"
#include "resources/game/GameIds.h"
#include <cstdio>

POINT ReplaySaveDlgPosition(const RECT& rcArea)
{
    return CenterDlgOn(rcArea, REPLAYSAVE_WIDTH_UNITS, REPLAYSAVE_HEIGHT_UNITS);
}

POINT ReplaySaveDlgCursor(POINT ptDialog)
{
    // Half the dialog's pixel size added to its top left gives the centre; the y is then lifted 80
    // pixels above it.
    POINT pt = {ptDialog.x + DlgUnitsToPixelsX(REPLAYSAVE_WIDTH_UNITS) / 2,
                ptDialog.y + DlgUnitsToPixelsY(REPLAYSAVE_HEIGHT_UNITS) / 2 - 80};
    return pt;
}

cReplaySaveDlg::cReplaySaveDlg(cWnd* pParent, cWndManager* pManager, int x, int y, int nPlay, int bEnglish,
                               const std::string& strStage, std::string* pResult)
    : cDlgWnd(IDD_REPLAYSAVE, pParent, WNDKIND_DIALOG, pManager, x, y), m_nPlay(nPlay), m_bEnglish(bEnglish),
      m_strStage(strStage), m_pResult(pResult)
{
    UseLiveProc<cReplaySaveDlg>();
    // Emptied first, so that ending the dialog by cancel leaves no path from an earlier use.
    if (m_pResult) m_pResult->clear();
}

cReplaySaveDlg::~cReplaySaveDlg()
{
    Destroy();
}

namespace {
std::string FileNameOnly(const std::string& strPath)
{
    std::string str = strPath;
    StripFolderStr(str);
    return str;
}

std::string ButtonText(const char* pszFormat, const std::string& strPath)
{
    char sz[MAX_PATH + 256];
    // snprintf cuts a text longer than the buffer, so a very long name shows only its head on the
    // button.
    snprintf(sz, sizeof(sz), pszFormat, FileNameOnly(strPath).c_str());
    return sz;
}
}  // namespace

void cReplaySaveDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    DataToCtrls();
    // Both are offered whatever the play's own state.
    MakeReplayFileName(m_strCleared, m_strStage, 1);
    MakeReplayFileName(m_strNotCleared, m_strStage, 0);
    // Any nonzero play number counts as the previous play.
    const bool bPrev = m_nPlay != 0;
    const char* pszCaption;
    const char* pszLabel;
    const char* pszCleared;
    const char* pszNotCleared;
    const char* pszCancel;
    if (m_bEnglish) {
        pszCaption = bPrev ? "Save the Previous Play" : "Save the Current Play";
        pszLabel = bPrev ? "Save the previous play?" : "Save the current play?";
        pszCleared = "Save as cleared replay (passed replay)\nFile name: %s";
        pszNotCleared = "Save as not cleared replay (not passed replay)\nFile name: %s";
        pszCancel = "Cancel";
    } else {
        pszCaption = bPrev ? "1つ前のプレイを保存" : "今回のプレイを保存";
        pszLabel = bPrev ? "1つ前のプレイを保存しますか？" : "今回のプレイを保存しますか？";
        pszCleared = "ステージクリアしたリプレイデータとして保存\nファイル名： %s";
        pszNotCleared = "ステージクリアしていないリプレイデータとして保存\nファイル名： %s";
        pszCancel = "キャンセル";
    }
    SetWindowTextA(m_hWnd, pszCaption);
    SetDlgItemTextA(m_hWnd, IDC_REPLAYSAVE_LABEL, pszLabel);
    SetDlgItemTextA(m_hWnd, IDC_REPLAYSAVE_CLEARED, ButtonText(pszCleared, m_strCleared).c_str());
    SetDlgItemTextA(m_hWnd, IDC_REPLAYSAVE_NOTCLEARED, ButtonText(pszNotCleared, m_strNotCleared).c_str());
    SetDlgItemTextA(m_hWnd, IDC_REPLAYSAVE_CANCEL, pszCancel);
    // A name that could not be made cannot be chosen.
    EnableWindow(GetDlgItem(m_hWnd, IDC_REPLAYSAVE_CLEARED), !m_strCleared.empty());
    EnableWindow(GetDlgItem(m_hWnd, IDC_REPLAYSAVE_NOTCLEARED), !m_strNotCleared.empty());
    RECT rc;
    // The cursor moves only when the window rectangle could be read; the dialog's top left is the
    // rectangle's.
    if (GetWindowRect(m_hWnd, &rc)) {
        POINT pt = ReplaySaveDlgCursor(POINT{rc.left, rc.top});
        SetCursorPos(pt.x, pt.y);
    }
    m_bReady = 1;
}

void cReplaySaveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_REPLAYSAVE_CLEARED:
        if (m_pResult) *m_pResult = m_strCleared;
        End(IDOK);
        break;
    case IDC_REPLAYSAVE_NOTCLEARED:
        if (m_pResult) *m_pResult = m_strNotCleared;
        End(IDOK);
        break;
    // Cancel writes nothing, so the result keeps the empty string set in the constructor.
    case IDC_REPLAYSAVE_CANCEL:
        End(0);
        break;
    }
}

LRESULT cReplaySaveDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return GameDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}
