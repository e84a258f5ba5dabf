/*
 * Runs the system's open or save dialog from inside a framework dialog's initialisation, using the
 * spec FileSelectSpec builds for the mode. It then ends the carrier at once with the outcome.
 * Modes 0 and 1 open stage or replay files; every other mode saves a replay.
 */
#include "game/shell/FileSelectDlg.h"
#include "game/shell/GameDlg.h"
#include "common/util/FileDialog.h"
#include "common/util/ProjectPaths.h"
#include "game/shell/Replay.h"
#include "resources/game/GameIds.h"
#include <cstring>

sFileSelectSpec FileSelectSpec(int nMode, int bEnglish)
{
    sFileSelectSpec s;
    s.bSave = false;
    switch (nMode) {
    case FILESELECT_OPEN_STAGE:
        s.strTitle = bEnglish ? "load stage file" : "ステージファイルの読み込み";
        s.strFolder = g_PathNames[PATH_STGK];
        // Appending '\0' as a character puts real NULs inside the string, which a single literal
        // would stop at. The filter ends with the two NULs the system dialog needs.
        s.strFilter = std::string("StageFile ( *.stgk_* )") + '\0' + "*.stgk_*" + '\0' + '\0';
        s.strDefExt = "stgk_*";
        break;
    case FILESELECT_OPEN_REPLAY:
        s.strTitle = bEnglish ? "load replay file" : "リプレイファイルの読み込み";
        s.strFolder = g_PathNames[PATH_USER_RPLK];
        s.strFilter = std::string("ReplayFile ( *.rplk_* )") + '\0' + "*.rplk_*" + '\0' + '\0';
        s.strDefExt = "rplk_*";
        break;
    // Mode 2, and any other value, saves a replay with the extension from ReplayExtension.
    default: {
        const std::string strExt = ReplayExtension();
        s.strTitle = bEnglish ? "save replay file" : "リプレイファイルの保存";
        s.strFolder = g_PathNames[PATH_USER_RPLK];
        s.strFilter = "ReplayFile ( *." + strExt + " )" + '\0' + "*." + strExt + '\0' + '\0';
        s.strDefExt = strExt;
        s.bSave = true;
        break;
    }
    }
    return s;
}

cFileSelectDlg::cFileSelectDlg(cWnd* pParent, cWndManager* pManager, std::string* pResult, int nMode, int bEnglish)
    : cDlgWnd(IDD_FILESELECT, pParent, WNDKIND_DIALOG, pManager), m_pResult(pResult), m_nMode(nMode),
      m_bEnglish(bEnglish)
{
    UseLiveProc<cFileSelectDlg>();
}

cFileSelectDlg::~cFileSelectDlg()
{
    Destroy();
}

void cFileSelectDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    DataToCtrls();
    m_bReady = 1;
    const sFileSelectSpec s = FileSelectSpec(m_nMode, m_bEnglish);
    // The folders are relative to the project folder, which is the current folder.
    char szFolder[MAX_PATH];
    // The folder is turned into a full path against the current folder before it goes to the
    // system dialog.
    GetFullPathNameA(s.strFolder.c_str(), MAX_PATH, szFolder, nullptr);
    char szBuf[MAX_PATH];
    // The zeroed buffer is the open dialog's empty starting name.
    memset(szBuf, 0, sizeof(szBuf));
    int bChosen;
    if (s.bSave) {
        // Only a save starts from the proposed name in *pResult.
        if (m_pResult) lstrcpynA(szBuf, m_pResult->c_str(), MAX_PATH);
        bChosen = SaveFileDialog(m_hWnd, szBuf, szFolder, s.strTitle.c_str(), s.strFilter.c_str(),
                                 s.strDefExt.c_str(), TRUE);
    } else {
        bChosen = OpenFileDialog(m_hWnd, szBuf, MAX_PATH, szFolder, s.strTitle.c_str(), s.strFilter.c_str(),
                                 s.strDefExt.c_str(), FALSE, nullptr);
    }
    // *pResult always takes the buffer's contents, so it is overwritten even when no file was
    // chosen.
    if (m_pResult) *m_pResult = szBuf;
    // Ends the dialog directly from its initialisation, with 1 for a chosen file and 0 otherwise.
    End(bChosen ? 1 : 0);
}

LRESULT cFileSelectDlg::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return GameDlgWndProc(*this, hWnd, uMsg, wParam, lParam);
}
