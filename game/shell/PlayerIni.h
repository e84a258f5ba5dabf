// System.ini as the player applies it: the one reader of the data model fills the settings
// (the System record's option table gives the defaults); what follows are the player's own
// rules for the drawing back-end, the screen mode and the replay keys.
#pragma once
#include "game/data/UserRecords.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"

// The title menu entry that the replay key switches and the options menu entries that the
// other three replay keys enable.
const int TITLE_MENU_REPLAY = 4;
const int OPTION_MENU_REPLAY_AUTOSAVE = 6;
const int OPTION_MENU_REPLAY_ORDER = 7;
const int OPTION_MENU_REPLAY_MESSAGE = 8;

// The defaults, then the file; a file that cannot be read to its "Exit" line is reported
// ("System.ini の読み込みに失敗しました！") and counts as absent, so only the defaults
// stay. 1 when the file was read.
int ReadPlayerIni(const char* pszPath, SystemIniSettings& settings, const cEdSystem& sys);

// Direct3D of 2 or more leaves the back-end to the user: true when the start dialog must ask,
// which it does unless Boot.dat says not to.
bool StartDialogNeeded(const SystemIniSettings& settings, int bNoAsk);
// After the question (or Boot.dat's stored answer): Direct3D becomes 1 or 0.
void ApplyDrawModeChoice(SystemIniSettings& settings, int nDrawMode);
// Once the colour depth is known: no video stretch at 8 bits, and no DirectMusic MIDI in a
// DirectDraw full screen.
void ApplyScreenModeRules(SystemIniSettings& settings, int nBpp);

// Replay_On: 0 switches replay recording and saving by hand off and hides the title menu's
// replay entry, 1 or 2 switch both on and show it; with recording on the file dialog of the
// replay save is not used. Nothing without the key.
void ApplyIniReplaySwitch(const SystemIniSettings& settings, cEdSystem& sys);
// The other replay keys replace the option record's values and offer their options menu
// entries; keys not given leave both as they are.
void ApplyIniReplayOptions(const SystemIniSettings& settings, cOptionData& option, cEdSystem& sys);
