// Report log, error log and the fatal flag.
#pragma once
#include <windows.h>
#include <atomic>

// Once set, no record file is written any more and the program winds down.
// Set by any thread and read by every other: atomic.
extern std::atomic<int> g_bFatal;
// The window that the fatal paths close.
extern HWND g_hMainWnd;

int SetReportFile(const char* pszPath);
const char* GetReportFile();
int LogMessage(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
int LogLine(const char* pszText);
int LogBoth(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
int LogAndShowError(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
// Appends the text as it stands (no format) and a newline to the report log.
int AppendLog2(const char* pszText);

void SetErrorLogFile(int bOn, const char* pszPath);
int IsErrorLogOn();
int LogError(const char* pszText);
int LogErrorF(const char* pszFormat, ...) __attribute__((format(printf, 1, 2)));
int LogErrorStr(const char* pszText);
// Error-log line when the log is on; then always the fatal flag and WM_CLOSE to the window.
void LogErrorQuit(HWND hWnd, const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));

// Sets the fatal flag and posts WM_CLOSE to the main window (safe from any thread).
void FatalQuit();

// vsnprintf into a fixed buffer: always terminated, a longer text is cut at a character boundary.
void FormatInto(char* pBuf, size_t nSize, const char* pszFormat, va_list args);
