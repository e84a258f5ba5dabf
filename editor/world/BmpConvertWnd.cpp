/*
 * Runs the modal bitmap conversion tool. It gathers input bitmap paths in a list, from the file
 * chooser or from paths dropped on it, and binds the transparency and line colour settings and the
 * output folder straight to g_EditConfig. Each notification from a setting control goes through
 * StoreSetting, which saves the configuration only when one of those values really changed.
 * ConvertAll works out every output name first, then converts the files one by one.
 * RunBmpConvertWnd creates the window, keeps it in the stage editor while it runs, and deletes it
 * afterwards.
 */
#include "editor/world/BmpConvertWnd.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "editor/app/EditConfig.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/BmpConvertRules.h"
#include "resources/editor/BmpConvertIds.h"
#include <shellapi.h>
#include <new>

namespace {
const int CHOOSER_BUFFER = 260000;
const char* const CHOOSER_TITLE = "bmpの選択";
const char* const CHOOSER_FILTER = "BitmapFile ( *.bmp )\0*.bmp\0";
const char* const FOLDER_TITLE = "出力先のパス指定";

// The settings the window stores into the configuration, compared to see whether a
// notification changed one.
struct sConvertSettings {
    int a[6];
    std::string strDir;
    static sConvertSettings Of(const cEditConfig& c)
    {
        return {{c.m_bTransUsed, c.m_nTransColor, c.m_bReplaceLine, c.m_nLineColorIn, c.m_nLineColorOut,
                 c.m_bOutSameAsIn},
                c.m_strConvertFolder};
    }
    bool operator==(const sConvertSettings& o) const
    {
        for (int i = 0; i < 6; i++)
            if (a[i] != o.a[i]) return false;
        return strDir == o.strDir;
    }
};
} // namespace

// Each row shows the stored path unchanged.
void cBmpFileList::FormatPathRow(std::string& strOut, int, const std::string* pPath) { strOut = *pPath; }

// False when no vector is bound.
bool cBmpFileList::Contains(const std::string& strPath) const { return m_pvWork && ContainsPath(*m_pvWork, strPath); }

void cBmpFileList::AddItem(const std::string& strPath, int bUnique) { AddItems(std::vector<std::string>(1, strPath), bUnique); }

void cBmpFileList::AddItems(const std::vector<std::string>& vPaths, int bUnique)
{
    // With no bound vector nothing is added and the list is not refreshed.
    if (!m_pvWork) return;
    // The count limit of the list does not hold back these additions.
    for (const std::string& s : vPaths)
        if (!bUnique || !Contains(s)) m_pvWork->push_back(s);
    Refresh();
}

bool cBmpFileList::Clear()
{
    if (!m_pvWork) return false;
    // Keeps the first m_nFirst entries and drops the rest.
    m_pvWork->resize((size_t)m_nFirst);
    Refresh();
    return true;
}

void cBmpFileList::OnChange() { SyncSel(); }

void cBmpFileList::Refresh()
{
    // Before the control exists there is nothing to draw; the bound vector still holds the change.
    if (!m_hWnd) return;
    SyncSel();
    FillLines();
    Redraw();
}

cBmpConvertWnd::cBmpConvertWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
    : cGenericDlg(wTemplate, pParent, nKind, pManager), m_bBusy(0), m_vEdit(3), m_vText(1), m_vCheck(3)
{
    UseLiveProc<cBmpConvertWnd>();
    cEditConfig& c = g_EditConfig;
    m_List.SetBind(IDC_BMPCONV_LIST, nullptr, &m_vPaths, nullptr, 0, cBmpFileList::FormatPathRow, 0, 0, 1000, 0, 1, 0);
    // Each colour is an index from 0 to 255, paired with its spin control.
    m_vEdit[0].SetBind(IDC_BMPCONV_TRANS_INDEX, &c.m_nTransColor, 0, 255, IDC_BMPCONV_TRANS_SPIN, 1);
    m_vEdit[1].SetBind(IDC_BMPCONV_LINE_IN, &c.m_nLineColorIn, 0, 255, IDC_BMPCONV_LINE_IN_SPIN, 1);
    m_vEdit[2].SetBind(IDC_BMPCONV_LINE_OUT, &c.m_nLineColorOut, 0, 255, IDC_BMPCONV_LINE_OUT_SPIN, 1);
    m_vText[0].SetBind(IDC_BMPCONV_OUTDIR, &c.m_strConvertFolder, MAX_PATH, 0);
    m_vCheck[0].SetBind(IDC_BMPCONV_USE_TRANS, &c.m_bTransUsed);
    m_vCheck[1].SetBind(IDC_BMPCONV_REPLACE_LINE, &c.m_bReplaceLine);
    m_vCheck[2].SetBind(IDC_BMPCONV_SAME, &c.m_bOutSameAsIn);
}

void cBmpConvertWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrl(m_List);
    AddCtrls(m_vEdit);
    AddCtrls(m_vText);
    AddCtrls(m_vCheck);
    // Dropped files are accepted on the list control only; WndProc turns the resulting
    // WM_DROPFILES into OnDropFiles.
    DragAcceptFiles(m_List.m_Ctrl.m_hWnd, TRUE);
    // m_bReady is still unset here, so any notification raised while the controls are filled does
    // not reach StoreSetting.
    DataToCtrls();
    UpdateCtrls();
    m_bReady = 1;
}

void cBmpConvertWnd::UpdateCtrls()
{
    // The enabling follows the check boxes on screen rather than the configuration.
    const BOOL bTrans = m_vCheck[0].m_Ctrl.GetCheck() != 0;
    const BOOL bLine = m_vCheck[1].m_Ctrl.GetCheck() != 0;
    const BOOL bSame = m_vCheck[2].m_Ctrl.GetCheck() != 0;
    EnableCtrl(m_vEdit, IDC_BMPCONV_TRANS_INDEX, bTrans);
    EnableCtrl(m_vEdit, IDC_BMPCONV_LINE_IN, bLine);
    EnableCtrl(m_vEdit, IDC_BMPCONV_LINE_OUT, bLine);
    // The output folder is editable only when the output does not go beside the input.
    EnableCtrl(m_vText, IDC_BMPCONV_OUTDIR, !bSame);
}

void cBmpConvertWnd::StoreSetting(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam);
    // A snapshot is taken before the control writes its value. For example, ticking the line check
    // changes a[2] and triggers a save, while typing back the same index saves nothing.
    const sConvertSettings before = sConvertSettings::Of(g_EditConfig);
    for (cCtrl* pCtrl : m_vpCtrl)
        if (pCtrl->m_nId == nId && pCtrl->m_nKind != CTRL_LIST) pCtrl->CtrlToData();
    if (!(sConvertSettings::Of(g_EditConfig) == before)) SaveEditConfig();
}

void cBmpConvertWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    if (m_bReady) {
        switch (nId) {
        case IDC_BMPCONV_OUTDIR:
        case IDC_BMPCONV_USE_TRANS:
        case IDC_BMPCONV_REPLACE_LINE:
        case IDC_BMPCONV_LINE_IN:
        case IDC_BMPCONV_LINE_OUT:
        case IDC_BMPCONV_TRANS_INDEX:
        case IDC_BMPCONV_SAME:
            StoreSetting(wParam);
            break;
        }
    }
    switch (nId) {
    case IDC_BMPCONV_ADD:
        if (nCode == BN_CLICKED) AddChosenFiles();
        break;
    case IDC_BMPCONV_CLEAR:
        m_List.m_Ctrl.Clear();
        break;
    case IDC_BMPCONV_BROWSE:
        if (nCode == BN_CLICKED) ChooseOutDir();
        break;
    case IDC_INPUT_OK:
        // The dialog is ending, so the control update and list redraw below are skipped.
        End(IDOK);
        return;
    case IDC_BMPCONV_CONVERT:
        // m_bBusy stops a second conversion from starting while the completion box of the first is
        // still open.
        if (nCode == BN_CLICKED && !m_bBusy) ConvertAll();
        break;
    }
    // Only commands from registered controls re-run the enabling, so a check box change enables or
    // disables its edits at once.
    if (m_hWnd && m_bReady && FindCtrlByCommand(wParam)) UpdateCtrls();
    RedrawList();
}

void cBmpConvertWnd::AddChosenFiles()
{
    // The large buffer lets a multiple selection return many names.
    std::vector<char> vBuf(CHOOSER_BUFFER);
    std::vector<std::string> vChosen;
    if (!OpenFileDialog(m_hWnd, vBuf.data(), (int)vBuf.size(), "bmp\\", CHOOSER_TITLE, CHOOSER_FILTER, "bmp", TRUE,
                        &vChosen))
        return;
    MakeChosenPathsRelative(vChosen);
    // With the unique flag set, chosen paths that are already listed are skipped.
    m_List.m_Ctrl.AddItems(vChosen, 1);
}

void cBmpConvertWnd::ChooseOutDir()
{
    char szDir[MAX_PATH];
    if (!BrowseFolder(m_hWnd, szDir, "bmp\\convert\\", FOLDER_TITLE)) return;
    // A folder on another drive has no form relative to the project: it is not taken.
    if (!MakeRelativePath(szDir, FALSE)) return;
    m_vText[0].m_Ctrl.SetString(szDir);
    // The folder is written to the configuration and saved directly, without going through
    // StoreSetting.
    g_EditConfig.m_strConvertFolder = szDir;
    SaveEditConfig();
}

void cBmpConvertWnd::ConvertAll()
{
    // An empty list converts nothing and shows no message.
    if (m_vPaths.empty()) return;
    std::vector<std::string> vOut;
    // Every output name is computed before any file is written, so a missing output folder stops
    // the whole run with a single error.
    if (!MakeConvertOutputNames(vOut, m_vPaths, g_EditConfig.m_bOutSameAsIn, g_EditConfig.m_strConvertFolder)) {
        ErrorBox(BMPCONV_NO_OUTDIR);
        return;
    }
    m_bBusy = 1;
    SetWaitCursor();
    // A file that fails has shown why; the others are still converted.
    for (size_t i = 0; i < m_vPaths.size(); i++) ConvertBitmap(vOut[i].c_str(), m_vPaths[i].c_str());
    SetArrowCursor();
    ShowMessageBox(m_hWnd, BMPCONV_DONE_TEXT, BMPCONV_DONE_CAPTION, MB_OK);
    m_bBusy = 0;
}

void cBmpConvertWnd::OnDropFiles(HDROP hDrop)
{
    std::vector<std::string> vDropped;
    // Index 0xFFFFFFFF asks for the number of dropped paths instead of a name.
    const UINT nCount = DragQueryFileA(hDrop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < nCount; i++) {
        char szPath[MAX_PATH] = "";
        if (DragQueryFileA(hDrop, i, szPath, MAX_PATH)) vDropped.push_back(szPath);
    }
    // The paths were copied into strings first, because DragFinish releases the drop handle.
    DragFinish(hDrop);
    for (std::string& strPath : vDropped) {
        std::vector<std::string> vFiles;
        // Folders add their listed files and plain files add themselves; any other result adds
        // nothing.
        switch (ReadDroppedPath(strPath, vFiles)) {
        case DROP_FOLDER:
            m_List.m_Ctrl.AddItems(vFiles, 1);
            break;
        case DROP_FILE:
            m_List.m_Ctrl.AddItem(strPath, 1);
            break;
        }
    }
}

LRESULT cBmpConvertWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_DROPFILES) {
        OnDropFiles((HDROP)wParam);
        // The drop is consumed here and never reaches the base dialog procedure.
        return 1;
    }
    return cGenericDlg::WndProc(hWnd, uMsg, wParam, lParam);
}

void RunBmpConvertWnd(cStageEditWnd* pOwner)
{
    cBmpConvertWnd* pWnd = new (std::nothrow) cBmpConvertWnd(IDD_BMP_CONVERT, pOwner, WNDKIND_DIALOG, pOwner->m_pWndManager);
    if (!pWnd) {
        OutOfMemoryQuit();
        return;
    }
    // The owner holds the pointer while the window runs and SafeDelete clears it afterwards.
    pOwner->m_pBmpConvertWnd = pWnd;
    pWnd->DoModal(RUNFLAG_DISABLEALL);
    SafeDelete(pOwner->m_pBmpConvertWnd);
}
