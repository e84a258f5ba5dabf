// The sound requests of play: DirectSound belongs to the main thread, so the game thread and
// the nested loops ask it for a sound with the window message 1029 and the sound entry. Entries
// 0 to 16 are the system's own sounds; database sound n is entry n + 16.
#pragma once

const int SYSTEM_SOUND_COUNT = 17;

// The system sounds as the project's System settings name them, by entry.
extern const char* const SYSTEM_SOUND_NAMES[SYSTEM_SOUND_COUNT];

enum eSystemSoundEntry {
    SOUND_CURSOR = 0,
    SOUND_DECIDE = 1,
    SOUND_CANCEL = 2,
    SOUND_REFUSE = 3,
    SOUND_MENU = 4,
    SOUND_SAVE = 5,
    SOUND_PAGE = 6,
    SOUND_DAMAGE = 7,
    SOUND_HERO_DEATH = 8,
    SOUND_ENEMY_DEATH = 9,
    SOUND_BLOCK_JUMP = 10,
    SOUND_MESSAGE = 11,
    SOUND_MESSAGE_END = 12,
    SOUND_TIME_WARNING = 13,
    SOUND_STAGE_CLEAR = 14,
    SOUND_ONE_UP = 15,
    SOUND_RANKING = 16,
};

// The sound entry of database sound n, of which only the low 16 bits count (as a signed
// number); -1 for none: 0 asks for no sound, and no database sound has a negative number.
int UserSoundEntry(int n);

// Asks the main window to play a sound entry and waits until it has; the answer of the
// message (0 when there is no main window).
long ShellPlaySE(int nSound);
void ShellPlayUserSE(int nSound);
