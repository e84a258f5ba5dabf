// The key table: user_data\KeyConfig.dat, 108 bytes read raw, which the player only reads.
#pragma once
#include <windows.h>

const int KEY_SOURCE_KEYBOARD = 8;  // any other source is the index of an input device
const int KEY_TABLE_ENTRIES = 12;   // left, right, up, down, then buttons 1 to 8
const int KEY_CODE_LEFT = 256, KEY_CODE_RIGHT = 512, KEY_CODE_UP = 1024, KEY_CODE_DOWN = 2048;

struct sKeyEntry {
    int nSource;   // KEY_SOURCE_KEYBOARD, or a device index
    WORD wCode;    // keyboard: a virtual-key code; device: KEY_CODE_* or a button-word mask
    WORD wUnused;
};

struct sKeyConfig {
    sKeyEntry aEntry[KEY_TABLE_ENTRIES];
    int nCount;    // entries in use: 0 to 3 directions, 4 to nCount - 1 buttons
    int nPlayers;  // the table holds one set
    int bUse;      // 0: the built-in assignment is polled instead
};
static_assert(sizeof(sKeyConfig) == 108, "KeyConfig.dat is 108 bytes");

extern sKeyConfig g_KeyConfig;
// Entries whose source names no device and has been logged (bit k); cleared when a table is set,
// so that polling logs each such entry once, not every frame.
extern unsigned g_nKeySourceWarned;

// Reads the file into the table. False, with the table unchanged, when the file does not
// open or is shorter than the table (then logged). The entry count is held to 4..12 and the
// player count to 1 (logged when the file said otherwise).
bool LoadKeyConfig(const char* pszPath, sKeyConfig& table);
// The built-in table: keyboard arrows and Z X C V A S D F, 12 entries, 1 player, not in use.
void SetDefaultKeyConfig(sKeyConfig& table);
