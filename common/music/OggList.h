// The Ogg back-end of the music manager: one player object of Vox.dll per channel.
#pragma once
#include "common/music/BgmSlot.h"
#include "common/music/VoxApi.h"
#include <vector>

class cOggList {
public:
    cOggList();
    ~cOggList();
    int LoadVox();
    int Resize(int nCount);
    int Play(int nChannel, const sBgmSlot* pSlot, int bLoop, int nVolume);
    void Stop();
    void Release();

    int GetCount() const { return (int)m_vPlayers.size(); }
    int GetPlayingChannel() const { return m_nPlaying; }
    bool IsLoaded() const { return m_pfnCreateVox != nullptr; }

private:
    void DeletePlayers();
    // Player objects made by CreateVox; each is released through its own Delete.
    std::vector<iVox*> m_vPlayers;
    // Channel started last, or -1 when nothing plays; Stop stops only that player.
    int m_nPlaying;
    // Vox.dll handle, null until LoadVox loads it; Release frees it.
    HMODULE m_hVox;
    CreateVoxFunc m_pfnCreateVox;
    cOggList(const cOggList&) = delete;
    cOggList& operator=(const cOggList&) = delete;
};
