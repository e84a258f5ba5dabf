// Message boxes of both programs: every box goes through ShowMessageBox.
#pragma once
#include <windows.h>

// Replaces the system's message box (tests capture boxes instead of blocking).
typedef int (*MessageBoxSink)(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);
MessageBoxSink SetMessageBoxSink(MessageBoxSink pfnSink);
// The system's message box, or the sink when one is set; every box ends here.
int SystemMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);

int ShowMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType);
int ShowMessageBoxActive(const char* pszText, const char* pszCaption, UINT uType);
int ErrorBox(const char* pszText);
int ErrorBoxF(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
int ErrorBoxOwnerF(HWND hOwner, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
// Shown only while the error log is switched on.
int ErrorBoxLogF(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
void OutOfMemoryQuit();
// A window could not be made: a box only while the error log is on, a beep, then the fatal quit.
void ResourceShortageQuit();
