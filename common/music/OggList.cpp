/*
 * Keeps one Vox.dll player object per channel, of which at most one plays at a time. LoadVox loads
 * the library and finds CreateVox, and Resize then builds the players with it. Play stops the
 * playing channel and loads a file on another. Release stops, deletes every player and frees the
 * library.
 */
#include "common/music/OggList.h"
#include "common/log/MessageBox.h"
#include "common/music/PlayerLibrary.h"
#include <new>

cOggList::cOggList() : m_nPlaying(-1), m_hVox(nullptr), m_pfnCreateVox(nullptr) {}

cOggList::~cOggList() { Release(); }

int cOggList::LoadVox()
{
    if (!m_hVox) m_hVox = GetLibraryAccess().pfnLoad(L"Vox.dll");
    // The library is loaded once, but CreateVox is looked up again on each call.
    if (m_hVox) m_pfnCreateVox = (CreateVoxFunc)(void*)GetLibraryAccess().pfnFind(m_hVox, "CreateVox");
    if (!m_pfnCreateVox) {
        ErrorBoxF("oggの初期化に失敗！");
        return 0;
    }
    return 1;
}

void cOggList::DeletePlayers()
{
    for (iVox* p : m_vPlayers)
        if (p) p->Delete();
    m_vPlayers.clear();
}

int cOggList::Resize(int nCount)
{
    Stop();
    DeletePlayers();
    // With no CreateVox or a count of zero or less, the table stays empty and the call still
    // succeeds.
    if (!m_pfnCreateVox || nCount <= 0) return 1;
    try {
        m_vPlayers.reserve((size_t)nCount);
    } catch (const std::bad_alloc&) {
        OutOfMemoryQuit();
        return 0;
    }
    for (int i = 0; i < nCount; i++) {
        iVox* p = m_pfnCreateVox();
        if (!p) {
            OutOfMemoryQuit();
            return 0;
        }
        m_vPlayers.push_back(p);
    }
    return 1;
}

int cOggList::Play(int nChannel, const sBgmSlot* pSlot, int bLoop, int nVolume)
{
    if (!pSlot || !pSlot->szPath[0]) return 0;
    // Without players (no Vox.dll) or outside the table there is nothing to play on.
    if (nChannel < 0 || nChannel >= (int)m_vPlayers.size()) return 0;
    Stop();
    iVox* p = m_vPlayers[(size_t)nChannel];
    p->Close();
    if (!p->Load(pSlot->szPath)) {
        m_nPlaying = -1;
        return 0;
    }
    // nVolume is a percentage: 50 gives 0.5. At 100 or more nothing is set, because Close has
    // already restored full volume.
    if (nVolume < 100) p->SetVolume((float)(nVolume * 0.01));
    p->SetLoop(bLoop ? VOX_LOOP_FOREVER : 0);
    p->Play();
    m_nPlaying = nChannel;
    return 1;
}

void cOggList::Stop()
{
    if (m_nPlaying < 0) return;
    // Guards against an index beyond the current table.
    if (m_nPlaying < (int)m_vPlayers.size()) m_vPlayers[(size_t)m_nPlaying]->Stop();
    m_nPlaying = -1;
}

void cOggList::Release()
{
    Stop();
    DeletePlayers();
    if (m_hVox) GetLibraryAccess().pfnFree(m_hVox);
    m_hVox = nullptr;
    m_pfnCreateVox = nullptr;
}
