/*
 * Holds numbered music slots, each typed by SetFile from its file's extension as Ogg, MIDI or
 * neither, and channels whose state records which back-end last started on them. Init must come
 * first: it opens the MIDI player library, falls back to the system MIDI streams when that fails,
 * and sizes the slot and channel lists. Play picks the back-end by the slot's kind. Starting Ogg
 * halts MIDI and starting MIDI stops Ogg, and any failure silences both and forgets the current
 * slot. The slot arrays belong to the caller, and SetFile writes into them in place.
 */
#include "common/music/BgmManager.h"
#include "common/util/Container.h"
#include "common/util/Path.h"
#include <cstring>

namespace {
// lstrcpynA copies at most MAX_PATH - 1 characters and always ends the text, so a longer path is
// cut.
void SetSlot(sBgmSlot* pSlot, const char* pszPath, int nVolume)
{
    lstrcpynA(pSlot->szPath, pszPath, MAX_PATH);
    pSlot->nVolume = nVolume;
}
}

cBgmManager::cBgmManager()
    : m_bInit(0), m_pOggSlots(nullptr), m_pMidiSlots(nullptr), m_bMidiLibrary(0), m_nCurrentSlot(-1)
{
}

cBgmManager::~cBgmManager() { Release(); }

// Returns what LoadVox returns for the Ogg library. A MIDI library that fails to open does not
// fail Init; it only switches MIDI to the stream back-end.
int cBgmManager::Init(int nChannels, sBgmSlot* pOggSlots, sBgmSlot* pMidiSlots, int nSlots, int nMidiOption)
{
    m_bInit = 1;
    m_nCurrentSlot = -1;
    if (m_GgsPlayer.Open(nMidiOption)) {
        m_bMidiLibrary = 1;
    } else {
        m_bMidiLibrary = 0;
        UnloadMidiLibrary();  // loaded, but its device did not open
        m_MidiStreams.Clear();
    }
    // The lists are sized before the Ogg library is looked for: without it the manager still
    // plays MIDI and must index its slots and channels.
    m_pOggSlots = pOggSlots;
    m_pMidiSlots = pMidiSlots;
    // A negative slot count gives an empty list, so every later CheckSlot fails.
    m_vSlotKinds.assign((size_t)(nSlots > 0 ? nSlots : 0), BGM_KIND_NONE);
    int bVox = m_OggList.LoadVox();
    SetCount(nChannels);
    return bVox;
}

int cBgmManager::SetCount(int nChannels)
{
    if (nChannels < 0) nChannels = 0;
    m_MidiStreams.SetCount(nChannels);
    m_OggList.Resize(nChannels);
    m_vChannelStates.assign((size_t)nChannels, BGM_CHANNEL_SILENT);
    return 1;
}

bool cBgmManager::CheckSlot(int nSlot) const
{
    if (nSlot >= 0 && nSlot < (int)m_vSlotKinds.size() && m_pOggSlots && m_pMidiSlots) return true;
    ReportAccessFailure("err V[%d] ( %d , %d )", nSlot, (int)m_vSlotKinds.size(), (int)sizeof(int));
    return false;
}

int cBgmManager::GetSlotKind(int nSlot) const
{
    return nSlot >= 0 && nSlot < (int)m_vSlotKinds.size() ? m_vSlotKinds[(size_t)nSlot] : BGM_KIND_NONE;
}

int cBgmManager::GetChannelState(int nChannel) const
{
    return nChannel >= 0 && nChannel < (int)m_vChannelStates.size() ? m_vChannelStates[(size_t)nChannel]
                                                                      : BGM_CHANNEL_SILENT;
}

void cBgmManager::SetChannelState(int nChannel, int nState)
{
    if (nChannel >= 0 && nChannel < (int)m_vChannelStates.size()) m_vChannelStates[(size_t)nChannel] = nState;
}

// Examples: "a.MID" is stored in the MIDI slot as "a.mid", since IsMidExtension takes only lower
// case. "a.ogg" goes to the Ogg slot. "a.wav" goes to both with kind none and returns 0, so Play
// later tries Ogg and then MIDI. A null path, or one with no extension, clears both slots.
int cBgmManager::SetFile(int nSlot, const char* pszPath, int nVolume)
{
    if (!m_bInit) return 1;
    if (!CheckSlot(nSlot)) return 0;
    sBgmSlot* pOgg = &m_pOggSlots[nSlot];
    sBgmSlot* pMidi = &m_pMidiSlots[nSlot];
    int& nKind = m_vSlotKinds[(size_t)nSlot];
    char szExt[MAX_PATH];
    if (!pszPath || !GetExtension(szExt, pszPath)) {
        SetSlot(pOgg, "", 0);
        SetSlot(pMidi, "", 0);
        nKind = BGM_KIND_NONE;
        return 0;
    }
    if (strcmp(szExt, "mid") == 0 || strcmp(szExt, "MID") == 0) {
        char szPath[MAX_PATH];
        ReplaceExtension(szPath, pszPath, "mid");
        SetSlot(pMidi, szPath, nVolume);
        nKind = BGM_KIND_MIDI;
        return 1;
    }
    if (strcmp(szExt, "ogg") == 0 || strcmp(szExt, "OGG") == 0) {
        SetSlot(pOgg, pszPath, nVolume);
        nKind = BGM_KIND_OGG;
        return 1;
    }
    SetSlot(pOgg, pszPath, nVolume);
    SetSlot(pMidi, pszPath, nVolume);
    nKind = BGM_KIND_NONE;
    return 0;
}

void cBgmManager::HaltMidi(int bPause)
{
    if (m_bMidiLibrary)
        m_GgsPlayer.Halt(bPause);
    else
        m_MidiStreams.StopAll(bPause);
}

// MIDI is halted only after the Ogg file starts, so a failed start leaves the old MIDI song
// sounding.
int cBgmManager::PlayOgg(int nChannel, int nSlot, int bLoop, int bPauseMidi)
{
    const sBgmSlot& slot = m_pOggSlots[nSlot];
    if (!m_OggList.Play(nChannel, &slot, bLoop, slot.nVolume)) return 0;
    SetChannelState(nChannel, BGM_CHANNEL_OGG);
    HaltMidi(bPauseMidi);
    return 1;
}

int cBgmManager::PlayMidi(int nChannel, int nSlot, int bLoop)
{
    const sBgmSlot& slot = m_pMidiSlots[nSlot];
    int bPlayed = m_bMidiLibrary ? m_GgsPlayer.Play(nChannel, slot.szPath, bLoop, slot.nVolume)
                                 : m_MidiStreams.Play(nChannel, &slot, bLoop);
    if (!bPlayed) return 0;
    SetChannelState(nChannel, BGM_CHANNEL_MIDI);
    m_OggList.Stop();
    return 1;
}

int cBgmManager::Play(int nChannel, int nSlot, int bLoop, int bPauseOther, int bForce)
{
    if (!m_bInit) return 1;
    // Replaying the current slot is skipped unless forced. The slot is recorded before trying so
    // that the failure path below can reset it to -1, which lets the same slot be tried again.
    if (nSlot == m_nCurrentSlot && !bForce) return 1;
    m_nCurrentSlot = nSlot;
    if (CheckSlot(nSlot)) {
        switch (m_vSlotKinds[(size_t)nSlot]) {
        case BGM_KIND_OGG:
            // A typed Ogg slot always stops MIDI rather than pausing it; bPauseOther reaches only
            // untyped slots.
            if (PlayOgg(nChannel, nSlot, bLoop, 0)) return 1;
            break;
        case BGM_KIND_MIDI:
            if (PlayMidi(nChannel, nSlot, bLoop)) return 1;
            break;
        default:
            // A slot that SetFile never typed: its Ogg file, else its MIDI file.
            if (PlayOgg(nChannel, nSlot, bLoop, bPauseOther)) return 1;
            if (PlayMidi(nChannel, nSlot, bLoop)) return 1;
            break;
        }
    }
    SetChannelState(nChannel, BGM_CHANNEL_SILENT);
    m_nCurrentSlot = -1;
    m_OggList.Stop();
    HaltMidi(0);
    return 0;
}

void cBgmManager::Stop()
{
    if (!m_bInit) return;
    HaltMidi(0);
    m_OggList.Stop();
}

void cBgmManager::Release()
{
    m_OggList.Release();
    if (m_bMidiLibrary)
        UnloadMidiLibrary();
    else
        m_MidiStreams.Clear();
    m_bMidiLibrary = 0;
    m_vChannelStates.clear();
    m_nCurrentSlot = -1;
    m_bInit = 0;
}
