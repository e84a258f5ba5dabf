/*
 * Wraps the system's open, save and folder dialogs so that a program-wide sink can answer them
 * instead, and adds the quit question, cursors and dialog texts. Each dialog function checks the
 * sink first. With no sink, it fills the system's record, lets PrepareDialog adjust it for the
 * drawing layer, shows the dialog and then calls FinishDialog to restore the palette. The folder
 * chooser hands its start folder to its callbacks through a per-thread pointer that is set only
 * while the chooser is open.
 */
#include "common/util/FileDialog.h"
#include "common/gfx/DDState.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/util/Path.h"
#include <commdlg.h>
#include <shlobj.h>
#include <cstdio>
#include <cstring>

namespace {
// Null means the system dialogs are shown; all three dialog functions read it, and only
// SetFileDialogSink changes it.
FileDialogSink s_pfnSink = nullptr;

UINT_PTR CALLBACK EmptyHook(HWND, UINT, WPARAM, LPARAM) { return 0; }

// Over a full-screen picture the dialogs need a hook to be seen; in palette mode entry 0 is
// made black while they are open.
void PrepareDialog(OPENFILENAMEA& ofn)
{
    if (!bDDReady) return;
    if (nDDWindowMode == 0 && IsWindowsVersionAtLeast(6, 0)) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = EmptyHook;
    }
    DDDialogPalette(TRUE);
}

void FinishDialog() { DDDialogPalette(FALSE); }

// The owner's module instance, or the program's own when there is no owner.
HINSTANCE InstanceOf(HWND hOwner)
{
    return hOwner ? (HINSTANCE)GetWindowLongPtrA(hOwner, GWLP_HINSTANCE) : GetModuleHandleA(nullptr);
}

void FillDialogRecord(OPENFILENAMEA& ofn, HWND hOwner, char* pszBuf, DWORD nMaxFile, const char* pszInitDir,
                      const char* pszTitle, const char* pszFilter, const char* pszDefExt, DWORD dwFlags)
{
    // Zeroing leaves every field not set below at its default, including the hook that
    // PrepareDialog may add afterwards.
    ZeroMemory(&ofn, sizeof(ofn));
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.hInstance = InstanceOf(hOwner);
    ofn.lpstrFilter = pszFilter;
    ofn.lpstrFile = pszBuf;
    ofn.nMaxFile = nMaxFile;
    ofn.lpstrInitialDir = pszInitDir;
    ofn.lpstrTitle = pszTitle;
    ofn.lpstrDefExt = pszDefExt;
    ofn.Flags = dwFlags;
}
}

FileDialogSink SetFileDialogSink(FileDialogSink pfnSink)
{
    FileDialogSink pfnOld = s_pfnSink;
    s_pfnSink = pfnSink;
    return pfnOld;
}

void SplitMultiSelection(const char* pBuf, std::vector<std::string>& vOut)
{
    const char* pFirst = pBuf;
    const char* pNext = pFirst + strlen(pFirst) + 1;
    if (!*pNext) {
        vOut.push_back(pFirst);
        return;
    }
    for (const char* p = pNext; *p; p += strlen(p) + 1) {
        char szPath[MAX_PATH * 2];
        snprintf(szPath, sizeof(szPath), "%s\\%s", pFirst, p);
        vOut.push_back(szPath);
    }
}

int OpenFileDialog(HWND hOwner, char* pszBuf, int nBufSize, const char* pszInitDir, const char* pszTitle,
                   const char* pszFilter, const char* pszDefExt, BOOL bMulti, std::vector<std::string>* pvOut)
{
    // Too small for one character and its terminator; the buffer is left untouched.
    if (nBufSize < 2) return 0;
    // Zeroing the whole buffer supplies the empty string after a single result, which
    // SplitMultiSelection relies on.
    memset(pszBuf, 0, (size_t)nBufSize);
    OPENFILENAMEA ofn;
    DWORD dwFlags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
    if (s_pfnSink) {
        sFileDialogRequest req = {FILEDLG_OPEN, hOwner, pszTitle, pszInitDir, pszFilter, pszDefExt};
        if (!s_pfnSink(req, pszBuf, nBufSize - 1)) return 0;
        // A sink answers a multiple selection as the system does: a folder and its names.
        if (pvOut && bMulti) SplitMultiSelection(pszBuf, *pvOut);
        else if (pvOut) pvOut->push_back(pszBuf);
        return 1;
    }
    if (bMulti) dwFlags |= OFN_ALLOWMULTISELECT;
    // One byte is kept back for the second terminator of a multiple selection.
    FillDialogRecord(ofn, hOwner, pszBuf, (DWORD)(nBufSize - 1), pszInitDir, pszTitle, pszFilter, pszDefExt, dwFlags);
    PrepareDialog(ofn);
    BOOL bOk = GetOpenFileNameA(&ofn);
    FinishDialog();
    if (!bOk) return 0;
    // Also taken for a single selection, which the zeroed buffer ends with an empty string.
    if (pvOut) SplitMultiSelection(pszBuf, *pvOut);
    return 1;
}

int SaveFileDialog(HWND hOwner, char* pszBuf, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                   const char* pszDefExt, BOOL bKeep)
{
    if (!bKeep) memset(pszBuf, 0, MAX_PATH);
    // The buffer is taken to be MAX_PATH bytes; the last byte is forced to zero so a kept proposed
    // name is terminated.
    pszBuf[MAX_PATH - 1] = 0;
    if (s_pfnSink) {
        sFileDialogRequest req = {FILEDLG_SAVE, hOwner, pszTitle, pszInitDir, pszFilter, pszDefExt};
        return s_pfnSink(req, pszBuf, MAX_PATH) ? 1 : 0;
    }
    OPENFILENAMEA ofn;
    FillDialogRecord(ofn, hOwner, pszBuf, MAX_PATH, pszInitDir, pszTitle, pszFilter, pszDefExt,
                     OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST | OFN_ALLOWMULTISELECT |
                         OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    PrepareDialog(ofn);
    BOOL bOk = GetSaveFileNameA(&ofn);
    FinishDialog();
    return bOk ? 1 : 0;
}

namespace {
// The chooser's start folder; until the first selection change the selection is asked for
// again now and then, since a freshly started shell may ignore the first request.
struct sBrowseStart {
    const char* pszFolder;
    bool bChanged;
    int nTries;
};
// Per thread, so choosers on different threads keep their own start folder.
thread_local sBrowseStart* t_pBrowse = nullptr;
const UINT_PTR BROWSE_RETRY_TIMER = 0x4B56;

VOID CALLBACK BrowseRetry(HWND hWnd, UINT, UINT_PTR idTimer, DWORD)
{
    // Stops once the user has moved the selection, after 20 retries (about two seconds at the 100
    // ms period), or when no chooser is open on this thread.
    if (!t_pBrowse || t_pBrowse->bChanged || ++t_pBrowse->nTries > 20) {
        KillTimer(hWnd, idTimer);
        return;
    }
    SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)t_pBrowse->pszFolder);
}

int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
    if (uMsg == BFFM_INITIALIZED) {
        SendMessageA(hWnd, BFFM_SETSELECTIONA, TRUE, (LPARAM)t_pBrowse->pszFolder);
        SetTimer(hWnd, BROWSE_RETRY_TIMER, 100, BrowseRetry);
    } else if (uMsg == BFFM_SELCHANGED) {
        // Any selection change ends the retries; the chosen path is then shown in the status line
        // that BIF_STATUSTEXT provides.
        if (t_pBrowse) t_pBrowse->bChanged = true;
        char szPath[MAX_PATH];
        if (SHGetPathFromIDListA((LPCITEMIDLIST)lParam, szPath))
            SendMessageA(hWnd, BFFM_SETSTATUSTEXTA, 0, (LPARAM)szPath);
    }
    return 0;
}
}

int BrowseFolder(HWND hOwner, char* pszOut, const char* pszStart, const char* pszTitle)
{
    memset(pszOut, 0, MAX_PATH);
    if (s_pfnSink) {
        sFileDialogRequest req = {FILEDLG_FOLDER, hOwner, pszTitle, pszStart, nullptr, nullptr};
        return s_pfnSink(req, pszOut, MAX_PATH) ? 1 : 0;
    }
    char szStart[MAX_PATH];
    // A null start becomes empty, and a relative one is made absolute against the current folder.
    lstrcpynA(szStart, pszStart ? pszStart : "", MAX_PATH);
    MakeAbsolutePath(szStart);
    BROWSEINFOA bi;
    ZeroMemory(&bi, sizeof(bi));
    bi.hwndOwner = hOwner;
    bi.pidlRoot = nullptr;
    bi.pszDisplayName = pszOut;
    bi.lpszTitle = pszTitle;
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
    bi.lpfn = BrowseCallback;
    sBrowseStart start = {szStart, false, 0};
    // The outer pointer is restored afterwards, so a chooser opened inside another on the same
    // thread hands the outer one back its own start.
    sBrowseStart* pOuter = t_pBrowse;
    t_pBrowse = &start;
    LPITEMIDLIST pidl = SHBrowseForFolderA(&bi);
    t_pBrowse = pOuter;
    if (!pidl) {
        pszOut[0] = 0;
        return 0;
    }
    // Fails for items that are not file-system folders; the output is then emptied and 0 returned.
    BOOL bOk = SHGetPathFromIDListA(pidl, pszOut);
    CoTaskMemFree(pidl);
    if (!bOk) {
        pszOut[0] = 0;
        return 0;
    }
    return 1;
}

bool ConfirmQuit(HWND hOwner, BOOL bEnglish, UINT uExtraStyle)
{
    const UINT uType = MB_YESNO | uExtraStyle;
    int r = bEnglish ? ShowMessageBox(hOwner, "Would you like to quit?\n", "End confirmation", uType)
                     : ShowMessageBox(hOwner, "終了しますか？\n", "終了確認", uType);
    return r == IDYES;
}

void SetWaitCursor() { SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_WAIT)); }
void SetArrowCursor() { SetCursor(LoadCursorA(nullptr, (LPCSTR)IDC_ARROW)); }

void GetDlgItemStr(HWND hDlg, int nId, std::string& strOut, int nMaxLen)
{
    char szBuf[5120];
    // Room for nMaxLen characters plus the terminator, clamped to the 5120-byte buffer; a negative
    // or too large nMaxLen reads the whole buffer. With nMaxLen 20, up to 20 characters are read.
    int nRead = nMaxLen + 1;
    if (nRead > (int)sizeof(szBuf) || nRead < 1) nRead = sizeof(szBuf);
    szBuf[0] = 0;
    GetDlgItemTextA(hDlg, nId, szBuf, nRead);
    szBuf[sizeof(szBuf) - 1] = 0;
    strOut = szBuf;
}

void SetDlgItemStr(HWND hDlg, int nId, const std::string& str) { SetDlgItemTextA(hDlg, nId, str.c_str()); }
