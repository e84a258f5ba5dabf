// What the common library needs of the player's drawing library. The editor never sets
// the library up, so there all state words stay 0 and no box goes through DDMesBox.
#pragma once
#include <windows.h>

extern BOOL bDDReady;      // a drawing device exists
extern int nDDWindowMode;  // 0 full screen, 1 window
extern int nDDBpp;         // colour depth in bits; 8 is the palette mode

// Installed by the drawing library when it starts: shows a box over the full-screen picture
// and tells whether it could; sets palette entry 0 black (open) or restores it (close).
struct sDDServices {
    int (*pfnMesBox)(const char* pszText, const char* pszCaption, UINT uType);
    void (*pfnDialogPalette)(BOOL bOpen);
};
void SetDDServices(const sDDServices& services);

// 1 when the box was shown; 0 when the display could not show dialogs.
int DDMesBox(const char* pszText, const char* pszCaption, UINT uType);
// The palette-mode care that the file dialogs take around the system dialogs.
void DDDialogPalette(BOOL bOpen);
