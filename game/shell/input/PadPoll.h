// Polling of the input devices once per frame: a joystick and the keyboard with the built-in
// keys, or everything through the key table.
#pragma once
#include "game/shell/input/KeyConfig.h"
#include "game/data/PadRecord.h"
#include <windows.h>
#include <vector>

enum ePollSource { POLL_JOYSTICK = 1, POLL_KEYBOARD = 2 };

// The words of one device: its joystick (when present), then the keyboard's arrows and
// Z X C V A S D F for what the joystick did not give (directions and buttons apart).
void PollInput(cPadRecord& pad, int nIndex, int nSources);

// Looks for a joystick when one was lost, and without one every 4 seconds of no input.
void EnumJoypads(HWND hWnd, int nFrameRate, std::vector<cPadRecord>& vPad);
// Forgets the enumeration's memory, so that the next call enumerates (start of a run, tests).
void ResetJoypadEnum();

// Every device polled by its joystick, then device 0's words taken from the key table.
void PollWithKeyTable(std::vector<cPadRecord>& vPad, const sKeyConfig& table);
// Entry k of the table held now. A source naming no device is not held (logged once).
bool TestKeyEntry(const std::vector<cPadRecord>& vPad, const sKeyConfig& table, int k);
// A KEY_CODE_* direction or a mask of the button word, on a device's polled words.
bool TestJoystickCode(const cPadRecord& pad, WORD wCode);
