/*
 * Each play word starts at 0 until start-up sets it.
 */
#include "game/data/PlayWords.h"

int g_bTestPlay = 0;
int g_nPlayMode = 0;
int g_nModeIndex = 0;
