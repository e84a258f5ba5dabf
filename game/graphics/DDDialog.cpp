// The mode in which a full-screen picture can show a Windows dialog or message box, and the
// message box of the common library that goes through it.
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/graphics/DDLib.h"

namespace {

void HideCursor()
{
    while (ShowCursor(FALSE) >= 0) {
    }
}

int MesBox(const char* pszText, const char* pszCaption, UINT uType)
{
    if (!DDSetDialogBoxMode(TRUE)) {
        LogErrorF("DDMesBox 失敗! %s, %s", pszText ? pszText : "", pszCaption ? pszCaption : "");
        return 0;
    }
    SystemMessageBox(hDDWnd, pszText, pszCaption, uType);
    DDSetDialogBoxMode(FALSE);
    return 1;
}

// 8-bit DirectDraw: entry 0 black while a system dialog is open, the shown palette after.
void DialogPalette(BOOL bOpen)
{
    if (!lpDDPalette || nDDBpp != 8) return;
    PALETTEENTRY e = palDDShow[0];
    if (bOpen) e.peRed = e.peGreen = e.peBlue = 0;
    lpDDPalette->SetEntries(0, 0, 1, &e);
}

}  // namespace

void DDInstallMesBox()
{
    sDDServices services = {MesBox, DialogPalette};
    SetDDServices(services);
}

BOOL DDSetDialogBoxMode(BOOL bOn)
{
    if (nDDWindowMode == 1) return TRUE;
    if (lpDTCon) {
        if (!lpDevice) return FALSE;
        if (bOn) {
            DDEndScene();
            if (lpDevice->SetDialogBoxMode(TRUE) != D3D_OK) {
                LogErrorF("D3D_OK != lpDevice->SetDialogBoxMode(TRUE)");
                return FALSE;
            }
            ShowCursor(TRUE);
            return TRUE;
        }
        HideCursor();
        if (lpDevice->SetDialogBoxMode(FALSE) != D3D_OK) return FALSE;
        return TRUE;
    }
    if (lpDD) {
        if (bOn) {
            if (FAILED(lpDD->FlipToGDISurface())) return FALSE;
            ShowCursor(TRUE);
            return TRUE;
        }
        HideCursor();
        return TRUE;
    }
    return TRUE;
}
