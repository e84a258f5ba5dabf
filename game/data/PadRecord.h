// One input device as the player sees it: the direction and button words of this frame,
// their post-processing for the menus (key repeat, one press) and the histories that the
// replay recorder and the key conditions of flows read.
#pragma once
#include <windows.h>
#include <vector>

// Direction word bits; opposite directions can both be set (keyboard).
enum eKeyDir : WORD { KEY_LEFT = 1, KEY_RIGHT = 2, KEY_UP = 4, KEY_DOWN = 8 };
// Button word: bit k - 1 is button k (1 to 8). Button 1 decides and button 2 cancels.
enum eKeyButton : WORD { KEY_B1 = 1, KEY_B2 = 2, KEY_B3 = 4, KEY_B4 = 8,
                         KEY_B5 = 16, KEY_B6 = 32, KEY_B7 = 64, KEY_B8 = 128 };

const int KEY_RING_SIZE = 32;   // entries of a word ring
const int KEY_RUN_COUNT = 32;   // runs of a key history
const int KEY_DIR_RUNS = 10;    // none, the eight directions, any direction
const int KEY_BUTTON_RUNS = 9;  // no button, buttons 1 to 8
enum eKeyRing { RING_DIR = 0, RING_BUTTON = 1 };

// A run of a key history: whether the state held, and for how many frames.
struct sKeyRun {
    int nState;
    int nFrames;
};

// An entry of a word ring: a word and the frames it lasted.
struct sWordRun {
    WORD wWord;
    int nFrames;
};

class cPadRecord {
public:
    cPadRecord();

    WORD m_wDir;         // this frame's directions
    WORD m_wButton;      // this frame's buttons
    WORD m_wDirHistory;  // raw directions of the last four frames, newest in bits 0 to 3
    sWordRun m_aRing[2][KEY_RING_SIZE];
    int m_anRingPos[2];
    sKeyRun m_aDirRuns[KEY_DIR_RUNS][KEY_RUN_COUNT];        // run 0 is the current one
    sKeyRun m_aButtonRuns[KEY_BUTTON_RUNS][KEY_RUN_COUNT];
    int m_nNumDir;        // numbered direction 1 to 9, 5 = none
    int m_nRepeatH;       // frames since the horizontal bits last changed
    int m_nRepeatV;       // the same for the vertical bits
    int m_nRepeatDelay;
    int m_nRepeatInterval;
    int m_bOnePress;      // a masked button was reported and is still held
    WORD m_awJoyMask[8];  // joystick buttons that give button i + 1
    int m_bPresent;       // a joystick answered the last enumeration
    int m_nJoyId;
    int m_bPov;           // the joystick has a point-of-view hat
    int m_nXLow, m_nXHigh, m_nYLow, m_nYHigh;  // axis thresholds
};

// The player's input devices: one record, fed by the keyboard and at most one joystick.
extern std::vector<cPadRecord> g_vPad;

// 1 2 3 up-left, up, up-right; 4 5 6 left, none, right; 7 8 9 down-left, down, down-right.
// Left wins over right and up over down.
int DirToNumber(WORD wDir);

void SetRepeat(cPadRecord& pad, int nDelay, int nInterval);
void SetDefaultButtonMasks(cPadRecord& pad);

// Menus: a held direction reports at the press and then every interval after the delay.
void KeyRepeat(cPadRecord& pad);
// Menus: a masked button (0 = all eight) reports only in the frame it is pressed while no
// other masked button is held.
void OnePress(cPadRecord& pad, WORD wMask);

void ClearDirections(cPadRecord& pad);
void ClearButtons(cPadRecord& pad);
void ClearRings(cPadRecord& pad);
void ClearRuns(cPadRecord& pad);
void ResetKeyStates(cPadRecord& pad);

// Play frames: run-length rings of both raw words, and the word of n frames ago.
void RecordRings(cPadRecord& pad);
WORD WordAt(const cPadRecord& pad, int nRing, int nFramesBack);
// Play frames: the key histories of the key conditions.
void UpdateRuns(cPadRecord& pad);

// The event wait keeps the play's key state aside while it runs its own frames.
void SaveKeyState(const cPadRecord& pad, cPadRecord& copy);
void RestoreKeyState(cPadRecord& pad, const cPadRecord& copy);
