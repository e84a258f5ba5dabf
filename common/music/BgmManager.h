// The music manager: numbered music slots played on channels through the Ogg player library,
// the MIDI player library or the system's MIDI stream output.
#pragma once
#include "common/music/BgmSlot.h"
#include "common/music/GgsPlayer.h"
#include "common/music/MidiStream.h"
#include "common/music/OggList.h"
#include <vector>

enum { BGM_KIND_NONE = 0, BGM_KIND_OGG = 1, BGM_KIND_MIDI = 2 };
enum { BGM_CHANNEL_SILENT = 0, BGM_CHANNEL_OGG = 1, BGM_CHANNEL_MIDI = 2 };

class cBgmManager {
public:
    cBgmManager();
    ~cBgmManager();

    // The slot arrays stay the caller's; nMidiOption is the Midi_DirectMusic choice.
    int Init(int nChannels, sBgmSlot* pOggSlots, sBgmSlot* pMidiSlots, int nSlots, int nMidiOption);
    int SetCount(int nChannels);
    int SetFile(int nSlot, const char* pszPath, int nVolume);
    int Play(int nChannel, int nSlot, int bLoop, int bPauseOther, int bForce);
    void Stop();
    void Release();

    int GetCurrentSlot() const { return m_nCurrentSlot; }
    int GetSlotKind(int nSlot) const;
    int GetChannelState(int nChannel) const;
    int GetSlotCount() const { return (int)m_vSlotKinds.size(); }
    int GetChannelCount() const { return (int)m_vChannelStates.size(); }
    bool UsesMidiLibrary() const { return m_bMidiLibrary != 0; }
    const cOggList& GetOggList() const { return m_OggList; }
    const cMidiStreamList& GetMidiStreams() const { return m_MidiStreams; }

    // First member: the player reads it to know whether the manager runs.
    int m_bInit;

private:
    bool CheckSlot(int nSlot) const;
    int PlayOgg(int nChannel, int nSlot, int bLoop, int bPauseMidi);
    int PlayMidi(int nChannel, int nSlot, int bLoop);
    void HaltMidi(int bPause);
    void SetChannelState(int nChannel, int nState);

    cOggList m_OggList;
    sBgmSlot* m_pOggSlots;
    sBgmSlot* m_pMidiSlots;
    int m_bMidiLibrary;
    cGgsPlayer m_GgsPlayer;
    cMidiStreamList m_MidiStreams;
    int m_nCurrentSlot;
    std::vector<int> m_vSlotKinds;
    std::vector<int> m_vChannelStates;

    cBgmManager(const cBgmManager&) = delete;
    cBgmManager& operator=(const cBgmManager&) = delete;
};
