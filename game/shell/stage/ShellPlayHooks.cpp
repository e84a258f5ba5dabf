#include "game/shell/stage/ShellPlayHooks.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/shell/GameMessages.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"

namespace {
const int SYSTEM_SOUNDS = 17;  // entries 0..16; database sound n (from 1) is entry n + 16
}  // namespace

int SoundEntry(bool bSystem, int nSound, size_t nEntries)
{
    if (nSound < 0) return -1;
    if (bSystem && nSound >= SYSTEM_SOUNDS) return -1;
    const long long n = bSystem ? nSound : (long long)nSound + SYSTEM_SOUNDS - 1;
    return n < (long long)nEntries ? (int)n : -1;
}

// A request for an entry that does not exist would close the player on the main thread's
// checked access: it is logged here and dropped.
void cShellPlayHooks::PlaySE(int nSound)
{
    int n = SoundEntry(true, nSound, g_vSound.size());
    if (n < 0) {
        LogErrorF("system sound %d not available", nSound);
        return;
    }
    SendToMain(WM_GAME_SOUND, (WPARAM)n, 0);
}

void cShellPlayHooks::PlayUserSE(int nSound)
{
    int n = SoundEntry(false, nSound, g_vSound.size());
    if (n < 0) {
        LogErrorF("sound %d not available", nSound);
        return;
    }
    SendToMain(WM_GAME_SOUND, (WPARAM)n, 0);
}

void cShellPlayHooks::SendMusicRequest(int nMusic, int nLoop)
{
    // Channel 6 plays the music of a stage or a command; its loop flag goes with it.
    g_nEventBgmFlag = nLoop;
    SendToMain(WM_GAME_MUSIC, 6, (LPARAM)nMusic);
}

void cShellPlayHooks::ShowBox(const char* pszTitle, const char* pszText)
{
    ErrorBoxF("%s", pszText ? pszText : "");
}

void cShellPlayHooks::RequestClose()
{
    if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

void InstallShellPlayHooks()
{
    static cShellPlayHooks s_Hooks;
    SetPlayHooks(&s_Hooks);
}
