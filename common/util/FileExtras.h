// File helpers the player adds: numbered names for taken files, file times, and showing a
// file in the system's file browser.
#pragma once
#include <windows.h>

// "folder\name (n).ext" from "folder\name.ext" into pszOut (nSize bytes, cut on a character
// boundary); 0 and a plain copy when the path has no extension.
BOOL MakeNumberedName(char* pszOut, size_t nSize, const char* pszPath, int nNumber);
// Creation, last access and last write times; 0 when the file cannot be opened.
BOOL GetFileTimes(const char* pszPath, FILETIME* pCreation, FILETIME* pAccess, FILETIME* pWrite);
// Starts the file browser with the file selected.
BOOL OpenInExplorer(const char* pszPath, HWND hOwner);
// What OpenInExplorer starts the browser with: "/select,<full path>" and the file's own folder
// as the working folder.
void ExplorerArgs(const char* pszPath, char* pszParams, size_t nParams, char* pszDir, size_t nDir);
