/*
 * Decides the starting screen mode from the settings and gives the box text for a refused one. A
 * depth of 0 is chosen here: Direct3D takes the desktop depth in a window, or 16 or 32 by the
 * record's choice at full screen; DirectDraw takes the desktop depth in a window, or 16, 8 or 32
 * at full screen.
 */
#include "game/shell/ScreenMode.h"

sScreenMode DecideScreenMode(const sScreenModeIn& in)
{
    sScreenMode m = {in.nWindowMode != 0 ? 1 : 0, in.nBpp, in.nVSync, SCREENMODE_OK};
    if (in.nDirect3D) {
        if (m.nVSync > 1) m.nVSync = 1;
        if (m.nBpp == 0) m.nBpp = m.bWindowed ? in.nDesktopBpp : (in.nFullBppD3D == 1 ? 16 : 32);
    } else if (m.bWindowed) {
        m.nVSync = 0;
        if (m.nBpp == 0) m.nBpp = in.nDesktopBpp;
    } else {
        // Automatic VSync (2) at DirectDraw full screen becomes off on Windows 6.0 or later and on
        // before it.
        if (m.nVSync > 1) m.nVSync = in.bVistaOrLater ? 0 : 1;
        if (m.nBpp == 0) {
            if (in.nFullBppDD == 1)
                m.nBpp = 16;
            else if (in.nFullBppDD == 2 && !in.bColorKey)
                m.nBpp = 8;
            else
                m.nBpp = 32;
        }
    }
    // 8 bits passes only for DirectDraw without the RGB colour key, and never in a window; a
    // window must match the desktop, so 16 bits on a 32-bit desktop gives SCREENMODE_WINDOW_DEPTH.
    const bool bAllowed = m.nBpp == 16 || m.nBpp == 32 || (m.nBpp == 8 && !in.nDirect3D && !in.bColorKey);
    if (!bAllowed || (m.bWindowed && m.nBpp == 8))
        m.nError = SCREENMODE_BAD;
    else if (m.bWindowed && m.nBpp != in.nDesktopBpp)
        m.nError = SCREENMODE_WINDOW_DEPTH;
    return m;
}

const char* ScreenModeErrorText(int nError)
{
    switch (nError) {
    case SCREENMODE_WINDOW_DEPTH:
        return "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
    case SCREENMODE_BAD:
        return "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";
    default:
        return nullptr;
    }
}
