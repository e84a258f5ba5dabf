// System.ini: the player's display, sound and replay options as key=value lines, ended by a
// line "Exit". The user edits it by hand; neither program writes it. Eleven keys are those of
// the System record's option table (a project may rename them); four replay keys are fixed.
#pragma once
#include "model/system/SysRecords.h"
#include <vector>

// A replay setting: found is 1 when the file gave a usable value.
struct sIniReplay {
    int bFound;
    int nValue;
};

const int INI_FREESTAGE_SIZE = 260;

struct SystemIniSettings {
    // Option table entries 0 to 7.
    int Direct3D;         // 0 DirectDraw, 1 Direct3D, 2 or more: the player asks
    int WindowMode;
    int Bpp;              // 0: the System record's full-screen depth
    int VSync;
    int D3D_FontCache;
    int DD_FontCache;
    int DD_VideoStretch;
    int ShowFps;
    int English;          // entry 9
    int Midi_DirectMusic; // entry 10: the music manager's MIDI back-end
    char FreeStage[INI_FREESTAGE_SIZE];  // entry 8
    sIniReplay Replay_On;
    sIniReplay Replay_AutomaticSave;
    sIniReplay Replay_PlaybackOrder;
    sIniReplay Replay_AutomaticMessageProgress;
};

// The fixed replay keys, ended by the empty string.
extern const char* const ReplayIniKeys[5];
// The integer setting of each option table entry; null for entry 8, the text.
extern int SystemIniSettings::*const IniOptionTargets[11];

extern SystemIniSettings g_IniSettings;

// The defaults of the option table: the integers of entries 0 to 7, 9 and 10, the text of entry
// 8 (empty when the entry's is), every replay setting not found (their values stay).
void SetSystemIniDefaults(SystemIniSettings& settings, const std::vector<cEdIniOption>& vOptions);
// Reads the file over the settings; keys that do not occur keep what they held. 1 when the file
// was read to its "Exit" line (or a NUL byte, or 10000 lines); 0 when it could not be opened or
// ended before.
int ReadSystemIni(const char* pszPath, SystemIniSettings& settings, const std::vector<cEdIniOption>& vOptions);
// What both programs do at start: the defaults, then the file; a file that cannot be read to its
// end counts as absent as a whole and the defaults are set again. The result of the read.
int LoadSystemIni(const char* pszPath, SystemIniSettings& settings, const std::vector<cEdIniOption>& vOptions);
