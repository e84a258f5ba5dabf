// The entry of Korvane.exe.
#include "editor/app/EditorApp.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int) { return EditorWinMain(hInstance); }
