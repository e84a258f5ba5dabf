/*
 * Holds the installed hooks behind a static do-nothing default, so PlayHooks() and the sound
 * forwarders never see null.
 */
#include "game/engine/PlayHooks.h"
#include <windows.h>

// The high bit is set while the key is held down.
bool cPlayHooks::IsKeyDown(int nVirtKey) { return (GetAsyncKeyState(nVirtKey) & 0x8000) != 0; }

static cPlayHooks s_NoHooks;
static cPlayHooks* s_pHooks = &s_NoHooks;

cPlayHooks& PlayHooks() { return *s_pHooks; }

cPlayHooks* SetPlayHooks(cPlayHooks* pHooks)
{
    // Gives null rather than the default, so passing the result back reinstalls the default.
    cPlayHooks* pOld = s_pHooks == &s_NoHooks ? nullptr : s_pHooks;
    s_pHooks = pHooks ? pHooks : &s_NoHooks;
    return pOld;
}

void PlaySE(int nSound) { s_pHooks->PlaySE(nSound); }
void PlayUserSE(int nSound) { s_pHooks->PlayUserSE(nSound); }
void SendMusicRequest(int nMusic, int nLoop) { s_pHooks->SendMusicRequest(nMusic, nLoop); }
