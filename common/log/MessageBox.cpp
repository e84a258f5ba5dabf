/*
 * Routes every box through ShowMessageBox. While a full-screen picture is up it goes to the
 * drawing library, otherwise to SystemMessageBox, where a sink, when set, replaces the real box.
 * The error helpers format into 1024 bytes; the quit helpers show a box, then set the fatal flag
 * and close the main window.
 */
#include "common/log/MessageBox.h"
#include "common/log/Log.h"
#include "common/gfx/DDState.h"
#include <cstdarg>

namespace {
MessageBoxSink s_pfnSink = nullptr;
}

int SystemMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    // The sink's result is returned as the box's result.
    if (s_pfnSink) return s_pfnSink(hOwner, pszText, pszCaption, uType);
    return MessageBoxA(hOwner, pszText, pszCaption, uType);
}

MessageBoxSink SetMessageBoxSink(MessageBoxSink pfnSink)
{
    // Returns the old sink so a caller can restore it; a null sink brings back the real box.
    MessageBoxSink pfnOld = s_pfnSink;
    s_pfnSink = pfnSink;
    return pfnOld;
}

int ShowMessageBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    // A full-screen picture would hide the box: the drawing library switches to a mode
    // in which dialogs can be seen.
    if (bDDReady && nDDWindowMode == 0) return DDMesBox(pszText, pszCaption, uType);
    return SystemMessageBox(hOwner, pszText, pszCaption, uType);
}

int ShowMessageBoxActive(const char* pszText, const char* pszCaption, UINT uType)
{
    // The owner is the calling thread's active window, possibly none.
    return ShowMessageBox(GetActiveWindow(), pszText, pszCaption, uType);
}

int ErrorBox(const char* pszText) { return ShowMessageBoxActive(pszText, "エラー", MB_OK); }

namespace {
// With bActive the box goes through ErrorBox; otherwise hOwner owns it, with the same caption.
int FormattedErrorBox(HWND hOwner, bool bActive, const char* pszFormat, va_list args)
{
    char szBuf[1024];
    FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
    return bActive ? ErrorBox(szBuf) : ShowMessageBox(hOwner, szBuf, "エラー", MB_OK);
}
}

int ErrorBoxF(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    int r = FormattedErrorBox(nullptr, true, pszFormat, args);
    va_end(args);
    return r;
}

int ErrorBoxOwnerF(HWND hOwner, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    int r = FormattedErrorBox(hOwner, false, pszFormat, args);
    va_end(args);
    return r;
}

int ErrorBoxLogF(const char* pszFormat, ...)
{
    // When the log is off, nothing is formatted and 0 is returned.
    if (!IsErrorLogOn()) return 0;
    va_list args;
    va_start(args, pszFormat);
    int r = FormattedErrorBox(nullptr, true, pszFormat, args);
    va_end(args);
    return r;
}

void OutOfMemoryQuit()
{
    ErrorBox("メモリが不足しています！");
    // The box blocks until it is dismissed, and only then is WM_CLOSE posted.
    FatalQuit();
}

void ResourceShortageQuit()
{
    ErrorBoxLogF("システムリソース不足です！");
    MessageBeep(MB_OK);
    FatalQuit();
}
