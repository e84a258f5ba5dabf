/*
 * Turns joystick and keyboard state into a device's direction word, numbered direction and button
 * word each frame. PollInput resets the words, fills them from the joystick first, then fills from
 * the keyboard the parts still empty. PollWithKeyTable polls the joysticks only and then rebuilds
 * device 0's words from the key table through TestKeyEntry. EnumJoypads reads the words of the
 * previous poll to decide when to look for a joystick, and stores the id, axis thresholds and hat
 * flag of the first one found in device 0.
 */
#include "game/shell/input/PadPoll.h"
#include "common/log/Log.h"
#include "game/shell/input/InputSource.h"

namespace {

// The enumeration's memory between frames.
struct sPadEnum {
    int nLastCount;  // joysticks present at the previous call
    int nCountdown;  // frames of no input left before the next look without a joystick
};
sPadEnum s_Enum = {0, 0};

// Adds a direction bit and moves the numbered direction with it.
void AddDir(WORD& wDir, int& nNumDir, WORD wBit)
{
    wDir |= wBit;
    switch (wBit) {
    case KEY_LEFT: nNumDir -= 1; break;
    case KEY_RIGHT: nNumDir += 1; break;
    case KEY_UP: nNumDir -= 3; break;
    case KEY_DOWN: nNumDir += 3; break;
    }
}

WORD PovToDir(DWORD dwPov)
{
    // The hat reports hundredths of a degree clockwise from up. Only the eight exact positions map
    // to directions; the centred value and any other value give none.
    switch (dwPov) {
    case 0: return KEY_UP;
    case 4500: return KEY_UP | KEY_RIGHT;
    case 9000: return KEY_RIGHT;
    case 13500: return KEY_DOWN | KEY_RIGHT;
    case 18000: return KEY_DOWN;
    case 22500: return KEY_DOWN | KEY_LEFT;
    case 27000: return KEY_LEFT;
    case 31500: return KEY_UP | KEY_LEFT;
    }
    return 0;
}

void PollJoystick(cPadRecord& pad)
{
    JOYINFOEX ji = {};
    ji.dwSize = sizeof(JOYINFOEX);
    ji.dwFlags = JOY_RETURNALL;
    // A failed read marks the device absent, so PollInput skips it until EnumJoypads finds a
    // joystick again.
    if (InputSource().JoyPos((UINT)pad.m_nJoyId, &ji) != JOYERR_NOERROR) {
        pad.m_bPresent = 0;
        return;
    }
    // Widened to signed 64 bits, so the unsigned positions compare with the int thresholds without
    // wrapping.
    long long x = ji.dwXpos, y = ji.dwYpos;
    // Left wins over right and up over down, so at most one direction per axis is added.
    if (x <= pad.m_nXLow) AddDir(pad.m_wDir, pad.m_nNumDir, KEY_LEFT);
    else if (x >= pad.m_nXHigh) AddDir(pad.m_wDir, pad.m_nNumDir, KEY_RIGHT);
    if (y <= pad.m_nYLow) AddDir(pad.m_wDir, pad.m_nNumDir, KEY_UP);
    else if (y >= pad.m_nYHigh) AddDir(pad.m_wDir, pad.m_nNumDir, KEY_DOWN);
    // The hat is read only when the axes gave no direction, so the two never add up.
    if (pad.m_bPov && pad.m_wDir == 0) {
        WORD wPov = PovToDir(ji.dwPOV);
        for (WORD wBit = 1; wBit <= 8; wBit <<= 1)
            if (wPov & wBit) AddDir(pad.m_wDir, pad.m_nNumDir, wBit);
    }
    // Button bit i is set when any joystick button in entry i's mask is down.
    for (int i = 0; i < 8; i++)
        if (ji.dwButtons & pad.m_awJoyMask[i]) pad.m_wButton |= (WORD)(1 << i);
}

}  // namespace

void PollInput(cPadRecord& pad, int nIndex, int nSources)
{
    // Reset on every call, so a source that is skipped leaves centre, no direction and no buttons.
    pad.m_nNumDir = 5;
    pad.m_wDir = 0;
    pad.m_wButton = 0;
    // Joystick first, so the keyboard below only fills in what the joystick left empty.
    if ((nSources & POLL_JOYSTICK) && pad.m_bPresent) PollJoystick(pad);
    if (!(nSources & POLL_KEYBOARD)) return;
    cInputSource& src = InputSource();
    // Keyboard directions and keyboard buttons are each checked only when the joystick gave none
    // of that kind, so the two halves are decided independently.
    if (pad.m_wDir == 0) {
        static const int anKey[4] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
        for (int i = 0; i < 4; i++)
            if (src.KeyDown(anKey[i])) AddDir(pad.m_wDir, pad.m_nNumDir, (WORD)(1 << i));
    }
    if (pad.m_wButton == 0) {
        static const char acKey[8] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};
        for (int i = 0; i < 8; i++)
            if (src.KeyDown(acKey[i])) pad.m_wButton |= (WORD)(1 << i);
    }
}

void ResetJoypadEnum()
{
    s_Enum.nLastCount = 0;
    s_Enum.nCountdown = 0;
}

void EnumJoypads(HWND hWnd, int nFrameRate, std::vector<cPadRecord>& vPad)
{
    // With no devices there is nowhere to store a joystick, and the counters stay untouched.
    if (vPad.empty()) return;
    int nPresent = 0;
    bool bInput = false;
    for (const cPadRecord& pad : vPad) {
        if (pad.m_bPresent) nPresent++;
        // The words seen here are those of the previous poll, across every device.
        if ((pad.m_wDir & 15) || (pad.m_wButton & 0xFF)) bInput = true;
    }
    // Due at once when fewer joysticks are present than at the last call, that is, when one was
    // lost.
    bool bDue = nPresent < s_Enum.nLastCount;
    s_Enum.nLastCount = nPresent;
    // With no joystick, a countdown of 4 seconds of frames (240 at 60 frames per second) restarts
    // on any input; when it runs out, an enumeration is due and the countdown starts again. The
    // first call starts at 0, so it enumerates immediately.
    if (nPresent == 0) {
        if (s_Enum.nCountdown <= 0) {
            bDue = true;
            s_Enum.nCountdown = 4 * nFrameRate;
        } else if (bInput) {
            s_Enum.nCountdown = 4 * nFrameRate;
        } else {
            s_Enum.nCountdown--;
        }
    }
    if (!bDue) return;

    cInputSource& src = InputSource();
    // Only device 0 ever receives the joystick that is found.
    cPadRecord& pad = vPad[0];
    UINT nDevs = src.JoyCount();
    for (UINT id = 0; id < nDevs; id++) {
        JOYINFOEX ji = {};
        ji.dwSize = sizeof(JOYINFOEX);
        ji.dwFlags = JOY_RETURNALL;
        // An id whose position cannot be read marks device 0 absent; a later id that answers sets
        // it present again.
        if (src.JoyPos(id, &ji) != JOYERR_NOERROR) {
            pad.m_bPresent = 0;
            continue;
        }
        JOYCAPSA caps = {};
        // An id without capabilities is skipped, and the present flag stays as the last step left
        // it.
        if (src.JoyCaps(id, &caps) != JOYERR_NOERROR) continue;
        pad.m_bPresent = 1;
        pad.m_nJoyId = (int)id;
        // The dead zone is the middle third of each axis; for example, a range of 0..65535 gives
        // low 21845 and high 43690.
        UINT nX = caps.wXmax - caps.wXmin, nY = caps.wYmax - caps.wYmin;
        pad.m_nXLow = (int)(caps.wXmin + nX / 3);
        pad.m_nXHigh = (int)(caps.wXmax - nX / 3);
        pad.m_nYLow = (int)(caps.wYmin + nY / 3);
        pad.m_nYHigh = (int)(caps.wYmax - nY / 3);
        pad.m_bPov = (caps.wCaps & (JOYCAPS_HASPOV | JOYCAPS_POV4DIR)) ? 1 : 0;
        // The first id that answers both calls is taken, and the search ends.
        break;
    }
}

bool TestJoystickCode(const cPadRecord& pad, WORD wCode)
{
    // The four direction codes test the direction word; any other code is used as a mask on the
    // button word.
    switch (wCode) {
    case KEY_CODE_LEFT: return (pad.m_wDir & KEY_LEFT) != 0;
    case KEY_CODE_RIGHT: return (pad.m_wDir & KEY_RIGHT) != 0;
    case KEY_CODE_UP: return (pad.m_wDir & KEY_UP) != 0;
    case KEY_CODE_DOWN: return (pad.m_wDir & KEY_DOWN) != 0;
    }
    return (wCode & pad.m_wButton) != 0;
}

bool TestKeyEntry(const std::vector<cPadRecord>& vPad, const sKeyConfig& table, int k)
{
    if (k < 0 || k >= KEY_TABLE_ENTRIES) return false;
    const sKeyEntry& e = table.aEntry[k];
    // For the keyboard, the entry's code is a virtual-key code.
    if (e.nSource == KEY_SOURCE_KEYBOARD) return InputSource().KeyDown(e.wCode);
    if (e.nSource >= 0 && (size_t)e.nSource < vPad.size()) return TestJoystickCode(vPad[(size_t)e.nSource], e.wCode);
    // Bit k records that entry k was logged; the bit stays set until a table is loaded or reset.
    if (!(g_nKeySourceWarned & (1u << k))) {
        g_nKeySourceWarned |= 1u << k;
        LogBoth("KeyConfig.dat : 項目 %d の入力元 %d はありません。押されていないものとします。", k, e.nSource);
    }
    return false;
}

void PollWithKeyTable(std::vector<cPadRecord>& vPad, const sKeyConfig& table)
{
    // Joysticks only, so that the device words TestKeyEntry reads are this frame's; keyboard
    // entries are read straight from the source.
    for (size_t i = 0; i < vPad.size(); i++) PollInput(vPad[i], (int)i, POLL_JOYSTICK);
    if (vPad.empty()) return;
    // The table holds one player's set; its words go to device 0 once every entry was tested
    // against the joystick words polled above.
    WORD wDir = 0, wButton = 0;
    int nNumDir = 5;
    // Entry 0 (left) wins over entry 1 (right), and entry 2 (up) over entry 3 (down), as with the
    // axes.
    if (TestKeyEntry(vPad, table, 0)) AddDir(wDir, nNumDir, KEY_LEFT);
    else if (TestKeyEntry(vPad, table, 1)) AddDir(wDir, nNumDir, KEY_RIGHT);
    if (TestKeyEntry(vPad, table, 2)) AddDir(wDir, nNumDir, KEY_UP);
    else if (TestKeyEntry(vPad, table, 3)) AddDir(wDir, nNumDir, KEY_DOWN);
    // Clamped again because the table may not have passed through LoadKeyConfig.
    int nCount = table.nCount < 4 ? 4 : table.nCount > KEY_TABLE_ENTRIES ? KEY_TABLE_ENTRIES : table.nCount;
    for (int k = 4; k < nCount; k++)
        if (TestKeyEntry(vPad, table, k)) wButton |= (WORD)(1 << (k - 4));
    // Overwrites device 0's joystick words with the table's result; every other device keeps its
    // own joystick words.
    vPad[0].m_nNumDir = nNumDir;
    vPad[0].m_wDir = wDir;
    vPad[0].m_wButton = wButton;
}
