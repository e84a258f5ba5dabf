/*
 * Holds the drawing library's state words and its installed callbacks, and routes boxes and
 * palette care to those callbacks.
 */
#include "common/gfx/DDState.h"
#include "common/log/Log.h"

BOOL bDDReady = FALSE;
int nDDWindowMode = 0;
int nDDBpp = 0;

namespace {
sDDServices s_services = {nullptr, nullptr};
}

void SetDDServices(const sDDServices& services) { s_services = services; }

int DDMesBox(const char* pszText, const char* pszCaption, UINT uType)
{
    if (s_services.pfnMesBox) return s_services.pfnMesBox(pszText, pszCaption, uType);
    LogErrorF("DDMesBox 失敗! %s, %s", pszText ? pszText : "", pszCaption ? pszCaption : "");
    return 0;
}

void DDDialogPalette(BOOL bOpen)
{
    // Palette care runs only in 8-bit mode, on a ready device, with a callback installed.
    if (bDDReady && nDDBpp == 8 && s_services.pfnDialogPalette) s_services.pfnDialogPalette(bOpen);
}
