#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/StrUtil.h"
#include <cstdarg>
#include <cstdio>
#include <cstring>

std::atomic<int> g_bFatal{0};
HWND g_hMainWnd = nullptr;

namespace {
char s_szReportPath[MAX_PATH] = "";
char s_szErrorPath[MAX_PATH] = "";
int s_bErrorLogOn = 0;
bool s_bErrorLogStarted = false;

void CopyPath(char* pDst, const char* pszSrc)
{
    lstrcpynA(pDst, pszSrc ? pszSrc : "", MAX_PATH);
}

// Appends text and "\n" to the report log; only an existing file is opened.
int AppendReport(const char* pszText)
{
    if (!s_szReportPath[0]) return 0;
    FILE* fp = fopen(s_szReportPath, "rt+");
    if (!fp) return 0;
    fseek(fp, 0, SEEK_END);
    fputs(pszText, fp);
    fputs("\n", fp);
    fclose(fp);
    return 1;
}
}

void FormatInto(char* pBuf, size_t nSize, const char* pszFormat, va_list args)
{
    if (nSize == 0) return;
    int n = vsnprintf(pBuf, nSize, pszFormat ? pszFormat : "", args);
    if (n < 0) pBuf[0] = 0;
    pBuf[nSize - 1] = 0;
    // A cut text must not end in half a double-byte character (the log would pair it with CR).
    if (n >= (int)nSize) TrimBrokenDbcsTail(pBuf);
}

int SetReportFile(const char* pszPath)
{
    if (!pszPath) return 0;
    FILE* fp = fopen(pszPath, "wt");
    if (!fp) return 0;
    fclose(fp);
    CopyPath(s_szReportPath, pszPath);
    return 1;
}

const char* GetReportFile() { return s_szReportPath; }

int LogMessage(const char* pszFormat, ...)
{
    if (!s_szReportPath[0]) return 0;
    FILE* fp = fopen(s_szReportPath, "rt+");
    if (!fp) return 0;
    fseek(fp, 0, SEEK_END);
    va_list args;
    va_start(args, pszFormat);
    vfprintf(fp, pszFormat ? pszFormat : "", args);
    va_end(args);
    fputs("\n", fp);
    fclose(fp);
    return 1;
}

int AppendLog2(const char* pszText) { return AppendReport(pszText ? pszText : ""); }

int LogLine(const char* pszText)
{
    if (!AppendReport(pszText ? pszText : "")) return 0;
    LogError(pszText);
    return 1;
}

namespace {
// The text through a 1024-byte buffer into the report log and the error log; with bShow also
// into an error box. Nothing at all when the report log cannot be opened.
int LogFormatted(bool bShow, const char* pszFormat, va_list args)
{
    char szBuf[1024];
    FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
    if (!AppendReport(szBuf)) return 0;
    LogError(szBuf);
    if (bShow) ErrorBox(szBuf);
    return 1;
}
}

int LogBoth(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    int r = LogFormatted(false, pszFormat, args);
    va_end(args);
    return r;
}

int LogAndShowError(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    int r = LogFormatted(true, pszFormat, args);
    va_end(args);
    return r;
}

void SetErrorLogFile(int bOn, const char* pszPath)
{
    s_bErrorLogOn = bOn;
    CopyPath(s_szErrorPath, pszPath);
}

int IsErrorLogOn() { return s_bErrorLogOn; }

int LogError(const char* pszText)
{
    if (!s_bErrorLogOn) return 0;
    // The first line of a run starts the file afresh; later lines append.
    FILE* fp = fopen(s_szErrorPath, s_bErrorLogStarted ? "at" : "wt");
    s_bErrorLogStarted = true;
    if (!fp) return 0;
    fseek(fp, 0, SEEK_END);
    fputs(pszText ? pszText : "", fp);
    fputs("\n", fp);
    fclose(fp);
    return 1;
}

int LogErrorF(const char* pszFormat, ...)
{
    if (!s_bErrorLogOn) return 0;
    char szBuf[5120];
    va_list args;
    va_start(args, pszFormat);
    FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
    va_end(args);
    return LogError(szBuf);
}

int LogErrorStr(const char* pszText) { return LogError(pszText); }

void LogErrorQuit(HWND hWnd, const char* pszFormat, ...)
{
    if (s_bErrorLogOn) {
        char szBuf[5120];
        va_list args;
        va_start(args, pszFormat);
        FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
        va_end(args);
        LogError(szBuf);
    }
    g_bFatal = 1;
    if (hWnd) PostMessageA(hWnd, WM_CLOSE, 0, 0);
}

void FatalQuit()
{
    g_bFatal = 1;
    if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}
