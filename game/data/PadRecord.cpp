/*
 * Holds a pad record's per-frame input. KeyRepeat and OnePress filter it for menus, RecordRings
 * and UpdateRuns keep histories of it, and SaveKeyState and RestoreKeyState move only the
 * per-frame part. KeyRepeat shifts m_wDirHistory itself, so each call stands for one frame.
 */
#include "game/data/PadRecord.h"
#include <climits>
#include <cstring>

std::vector<cPadRecord> g_vPad(1);

cPadRecord::cPadRecord()
{
    m_wDir = m_wButton = m_wDirHistory = 0;
    m_nRepeatH = m_nRepeatV = 0;
    // A held direction repeats first 18 frames after the press, then every 6 frames.
    m_nRepeatDelay = 18;
    m_nRepeatInterval = 6;
    m_bOnePress = 0;
    m_bPresent = m_nJoyId = m_bPov = 0;
    m_nXLow = m_nXHigh = m_nYLow = m_nYHigh = 0;
    m_nNumDir = 5;
    ClearRings(*this);
    ClearRuns(*this);
    SetDefaultButtonMasks(*this);
}

int DirToNumber(WORD wDir)
{
    // Left gives 4 and right 6; up subtracts 3 and down adds 3. Left with up gives 1, right with
    // down gives 9, and left with right gives 4.
    int n = (wDir & KEY_LEFT) ? 4 : (wDir & KEY_RIGHT) ? 6 : 5;
    if (wDir & KEY_UP) n -= 3;
    else if (wDir & KEY_DOWN) n += 3;
    return n;
}

void SetRepeat(cPadRecord& pad, int nDelay, int nInterval)
{
    pad.m_nRepeatDelay = nDelay;
    pad.m_nRepeatInterval = nInterval;
}

void SetDefaultButtonMasks(cPadRecord& pad)
{
    for (int i = 0; i < 8; i++) pad.m_awJoyMask[i] = (WORD)(1 << i);
}

// One axis of the key repeat: the bits pass when they changed, or when the hold has reached
// the delay and is on a multiple of the interval.
static void RepeatAxis(cPadRecord& pad, WORD wBits, int& nCounter)
{
    // Bits 0 to 3 of wPrev are the previous frame's raw directions, because KeyRepeat shifted the
    // history before this call.
    WORD wPrev = (WORD)(pad.m_wDirHistory >> 4);
    if ((pad.m_wDir & wBits) != (wPrev & wBits)) {
        nCounter = 0;
        return;
    }
    // With delay 18 and interval 6, a hold reaching count 18 passes because 18 % 6 == 0. Counts 19
    // to 23 clear the bits, and 24 passes again. The cap stops a long hold from overflowing.
    if (nCounter < INT_MAX) nCounter++;
    // An interval of 0 or less repeats every frame after the delay rather than divide by zero.
    bool bRepeat = nCounter >= pad.m_nRepeatDelay &&
                   (pad.m_nRepeatInterval <= 0 || nCounter % pad.m_nRepeatInterval == 0);
    if (!bRepeat) pad.m_wDir &= (WORD)~wBits;
}

void KeyRepeat(cPadRecord& pad)
{
    // The raw word enters the history before either axis clears bits, so the next frame compares
    // raw against raw.
    pad.m_wDirHistory = (WORD)((pad.m_wDirHistory << 4) | (pad.m_wDir & 15));
    RepeatAxis(pad, KEY_LEFT | KEY_RIGHT, pad.m_nRepeatH);
    RepeatAxis(pad, KEY_UP | KEY_DOWN, pad.m_nRepeatV);
}

void OnePress(cPadRecord& pad, WORD wMask)
{
    if (wMask == 0) wMask = 0xFF;
    WORD wRaw = pad.m_wButton;
    for (int i = 0; i < 8; i++) {
        WORD wBit = (WORD)(1 << i);
        if (!(wMask & wBit)) continue;
        // Once a press has been reported, every held masked button is hidden. Before that, the
        // first held masked button sets the flag and the function returns with the word untouched.
        if (pad.m_bOnePress && (pad.m_wButton & wBit)) {
            pad.m_wButton &= (WORD)~wBit;
        } else if ((pad.m_wButton & wBit) && !pad.m_bOnePress) {
            pad.m_bOnePress = 1;
            return;  // reported in this frame, with any other masked button pressed with it
        }
    }
    // This line is reached when the flag was already set or no masked button is held, so the flag
    // clears only once every masked button is up. A press, a hold and a release give: reported,
    // hidden, cleared.
    if (wRaw & wMask) pad.m_wButton &= (WORD)~wMask;
    else pad.m_bOnePress = 0;
}

void ClearDirections(cPadRecord& pad)
{
    pad.m_wDir = 0;
    pad.m_nNumDir = 5;
}

void ClearButtons(cPadRecord& pad)
{
    pad.m_wButton = 0;
}

void ClearRings(cPadRecord& pad)
{
    memset(pad.m_aRing, 0, sizeof(pad.m_aRing));
    pad.m_anRingPos[0] = pad.m_anRingPos[1] = 0;
}

void ClearRuns(cPadRecord& pad)
{
    memset(pad.m_aDirRuns, 0, sizeof(pad.m_aDirRuns));
    memset(pad.m_aButtonRuns, 0, sizeof(pad.m_aButtonRuns));
}

void ResetKeyStates(cPadRecord& pad)
{
    ClearDirections(pad);
    ClearButtons(pad);
    ClearRings(pad);
    ClearRuns(pad);
}

void RecordRings(cPadRecord& pad)
{
    const WORD awWord[2] = {pad.m_wDir, pad.m_wButton};
    // In each ring, the same word as the front entry adds a frame, and a new word takes the next
    // of 32 entries, overwriting the oldest. Words A, A, B leave A for 2 frames and B for 1.
    for (int r = 0; r < 2; r++) {
        int& nPos = pad.m_anRingPos[r];
        sWordRun& cur = pad.m_aRing[r][nPos];
        if (cur.wWord == awWord[r]) {
            if (cur.nFrames < INT_MAX) cur.nFrames++;
        } else {
            nPos = (nPos + 1) % KEY_RING_SIZE;
            pad.m_aRing[r][nPos].wWord = awWord[r];
            pad.m_aRing[r][nPos].nFrames = 1;
        }
    }
}

WORD WordAt(const cPadRecord& pad, int nRing, int nFramesBack)
{
    if (nRing < 0 || nRing > 1) return 0;
    int nPos = pad.m_anRingPos[nRing];
    // f counts the current frame as 1, so nFramesBack 0 means this frame. With B for 1 frame after
    // A for 2, nFramesBack 2 gives f = 3; that passes B, leaving f = 2, which falls within A, so
    // the result is A. The long long keeps INT_MAX + 1 from overflowing.
    long long f = (long long)nFramesBack + 1;
    for (int i = 0; i < KEY_RING_SIZE; i++) {
        const sWordRun& run = pad.m_aRing[nRing][nPos];
        if (run.nFrames >= f) break;
        f -= run.nFrames;
        nPos = (nPos + KEY_RING_SIZE - 1) % KEY_RING_SIZE;
    }
    return pad.m_aRing[nRing][nPos].wWord;
}

// A new front run when the truth changed (the oldest run drops off), else a longer front run.
static void PushRun(sKeyRun* aRuns, int nTruth)
{
    if (aRuns[0].nState != nTruth) {
        // Runs 0 to 30 move to 1 to 31, and run 31 is dropped.
        memmove(aRuns + 1, aRuns, sizeof(sKeyRun) * (KEY_RUN_COUNT - 1));
        aRuns[0].nState = nTruth;
        aRuns[0].nFrames = 1;
    } else if (aRuns[0].nFrames < INT_MAX) {
        aRuns[0].nFrames++;
    }
}

void UpdateRuns(cPadRecord& pad)
{
    // none, left, right, up, down, up-left, down-left, up-right, down-right
    static const WORD awDir[KEY_DIR_RUNS - 1] = {0, 1, 2, 4, 8, 5, 9, 6, 10};
    // Matching is exact: a word of 5 (left and up) is true only for up-left, not for left or up.
    // The last row is true for any direction.
    for (int i = 0; i < KEY_DIR_RUNS - 1; i++) PushRun(pad.m_aDirRuns[i], pad.m_wDir == awDir[i]);
    PushRun(pad.m_aDirRuns[KEY_DIR_RUNS - 1], (pad.m_wDir & 15) != 0);
    PushRun(pad.m_aButtonRuns[0], pad.m_wButton == 0);
    // Row 0 is true when no button is held; row i follows bit i - 1.
    for (int i = 1; i < KEY_BUTTON_RUNS; i++) PushRun(pad.m_aButtonRuns[i], (pad.m_wButton & (1 << (i - 1))) != 0);
}

// What the event wait sets aside: the per-frame state, not the settings or the joystick.
static void CopyKeyState(cPadRecord& to, const cPadRecord& from)
{
    to.m_wDir = from.m_wDir;
    to.m_wButton = from.m_wButton;
    to.m_wDirHistory = from.m_wDirHistory;
    memcpy(to.m_aRing, from.m_aRing, sizeof(to.m_aRing));
    memcpy(to.m_anRingPos, from.m_anRingPos, sizeof(to.m_anRingPos));
    memcpy(to.m_aDirRuns, from.m_aDirRuns, sizeof(to.m_aDirRuns));
    memcpy(to.m_aButtonRuns, from.m_aButtonRuns, sizeof(to.m_aButtonRuns));
    to.m_nNumDir = from.m_nNumDir;
    to.m_nRepeatH = from.m_nRepeatH;
    to.m_nRepeatV = from.m_nRepeatV;
    to.m_bOnePress = from.m_bOnePress;
}

void SaveKeyState(const cPadRecord& pad, cPadRecord& copy)
{
    CopyKeyState(copy, pad);
}

void RestoreKeyState(cPadRecord& pad, const cPadRecord& copy)
{
    CopyKeyState(pad, copy);
}
