// The MIDI player library back-end of the music manager.
#pragma once
#include "common/music/GgsApi.h"

// 0 when the library is loaded (now or before), 1 when it cannot be loaded. The library is
// looked for beside the running program; entries it lacks stay null.
int LoadMidiLibrary();
void UnloadMidiLibrary();
bool IsMidiLibraryLoaded();

// The master volume the library gets for a slot volume in percent (0 at 100, -127 at 0).
int GgsMasterVolume(int nVolume);

class cGgsPlayer {
public:
    cGgsPlayer() : m_nListNo(0), m_nMasterVolume(0) {}
    // nOption: the Midi_DirectMusic choice.
    int Open(int nOption);
    void Halt(int bPause);
    int Play(int nListNo, const char* pszPath, int bLoop, int nVolume);

    int m_nListNo;
    int m_nMasterVolume;
};
