// One music slot of the music manager: the slot arrays belong to the caller.
#pragma once
#include <windows.h>

struct sBgmSlot {
    char szPath[MAX_PATH];
    int nVolume;  // percent, 100 = full
};

// Exactly "mid" as the path's extension (the players take no other spelling).
bool IsMidExtension(const char* pszPath);
