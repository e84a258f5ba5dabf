/*
 * Maps a command button to a key bit through a fixed table; the numbering choice, set by the file
 * version during replays, only matters for button 9.
 */
#include "game/data/CmdKeys.h"
#include "common/record/RecordFile.h"
#include "game/data/PlayWords.h"

namespace {
const int s_anButtonKeyBit[10] = {0, 2, 3, 6, 7, 8, 9, 10, 11, 0};
const int PLAY_MODE_REPLAY = 4;
}

int CmdButtonToKeyBit(int nButton, int bCompat, int bAlt)
{
    const int nDefault = bAlt ? 3 : 2;
    bool bTable = bCompat != 0;
    if (g_nPlayMode == PLAY_MODE_REPLAY && g_nFileVersion <= 777) bTable = true;
    else if (g_nPlayMode == PLAY_MODE_REPLAY && (g_nFileVersion == 778 || g_nFileVersion == 779)) bTable = false;

    // Button 0 or any number outside 0..9 gives 2 (3 with bAlt); button 3 gives 6.
    if (nButton < 0 || nButton > 9 || nButton == 0) return nDefault;
    if (!bTable && nButton == 9) return nDefault;
    return s_anButtonKeyBit[nButton];
}
