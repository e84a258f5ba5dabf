// The play hooks of the program: the sounds and music that play asks for go to the main window
// (which alone plays them), a message box of play is shown, and a close request closes the
// main window. The nested frame loop is the event wait's.
#pragma once
#include "game/engine/PlayHooks.h"

class cShellPlayHooks : public cPlayHooks {
public:
    void PlaySE(int nSound) override;
    void PlayUserSE(int nSound) override;
    void SendMusicRequest(int nMusic, int nLoop) override;
    void ShowBox(const char* pszTitle, const char* pszText) override;
    void RequestClose() override;
};

// The sound entry of a system sound (0..16) or of a database sound n (entry n + 16); -1 when
// the entry list of nEntries has no such entry, which is then not asked for.
int SoundEntry(bool bSystem, int nSound, size_t nEntries);

// Installs the program's hooks once (the scene maker calls it before the stage scene exists).
void InstallShellPlayHooks();
