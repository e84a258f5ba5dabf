// The player's entry point.
#include "game/shell/Startup.h"
#include <windows.h>

int WINAPI WinMain(HINSTANCE hInst, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    return GameWinMain(hInst, lpCmdLine, nCmdShow);
}
