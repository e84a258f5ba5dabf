// The system's open, save and folder dialogs, the quit question, cursors and dialog texts.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The chosen path in the buffer (cleared first); with a list, each chosen file appended.
int OpenFileDialog(HWND hOwner, char* pszBuf, int nBufSize, const char* pszInitDir, const char* pszTitle,
                   const char* pszFilter, const char* pszDefExt, BOOL bMulti, std::vector<std::string>* pvOut);
// pszBuf: 260 bytes, cleared first unless bKeep (then its text is the proposed name).
int SaveFileDialog(HWND hOwner, char* pszBuf, const char* pszInitDir, const char* pszTitle, const char* pszFilter,
                   const char* pszDefExt, BOOL bKeep);
int BrowseFolder(HWND hOwner, char* pszOut, const char* pszStart, const char* pszTitle);
bool ConfirmQuit(HWND hOwner, BOOL bEnglish);

// Splits the result of a multiple selection: one full path, or a folder and several names.
void SplitMultiSelection(const char* pBuf, std::vector<std::string>& vOut);

void SetWaitCursor();
void SetArrowCursor();

void GetDlgItemStr(HWND hDlg, int nId, std::string& strOut, int nMaxLen);
void SetDlgItemStr(HWND hDlg, int nId, const std::string& str);
