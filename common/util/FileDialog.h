// The system's open, save and folder dialogs, the quit question, cursors and dialog texts.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// What a program asks of the system's file and folder dialogs.
enum eFileDialogKind { FILEDLG_OPEN = 0, FILEDLG_SAVE = 1, FILEDLG_FOLDER = 2 };
struct sFileDialogRequest {
    int nKind;  // eFileDialogKind
    HWND hOwner;
    const char* pszTitle;
    const char* pszInitDir;  // the start folder
    const char* pszFilter;
    const char* pszDefExt;
};
// Replaces the system's dialogs (tests answer them from a script): the sink writes the chosen
// path into the buffer (nBufSize bytes) and returns 1, or returns 0 for a cancel. Returns the
// sink it replaces; null restores the system's dialogs.
typedef int (*FileDialogSink)(const sFileDialogRequest& req, char* pszBuf, int nBufSize);
FileDialogSink SetFileDialogSink(FileDialogSink pfnSink);

// The chosen path in the buffer (cleared first); with a list, each chosen file appended.
int OpenFileDialog(HWND hOwner, char* pszBuf, int nBufSize, const char* pszInitDir, const char* pszTitle,
                   const char* pszFilter, const char* pszDefExt, BOOL bMulti, std::vector<std::string>* pvOut);
// pszBuf: 260 bytes, cleared first unless bKeep (then its text is the proposed name).
int SaveFileDialog(HWND hOwner, char* pszBuf, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                   const char* pszDefExt, BOOL bKeep);
int BrowseFolder(HWND hOwner, char* pszOut, const char* pszStart, const char* pszTitle);
// "終了しますか？" with Yes and No; true on Yes. uExtraStyle adds message-box styles (the
// player keeps the question in front of its game window with them).
bool ConfirmQuit(HWND hOwner, BOOL bEnglish, UINT uExtraStyle = 0);

// Splits the result of a multiple selection: one full path, or a folder and several names.
void SplitMultiSelection(const char* pBuf, std::vector<std::string>& vOut);

void SetWaitCursor();
void SetArrowCursor();

void GetDlgItemStr(HWND hDlg, int nId, std::string& strOut, int nMaxLen);
void SetDlgItemStr(HWND hDlg, int nId, const std::string& str);
