// Playback of a MIDI file image through the system's MIDI stream output, fed from two
// buffers by a thread of the player's own.
#pragma once
#include "common/music/BgmSlot.h"
#include "common/music/MidiFile.h"
#include "common/util/Thread.h"
#include <mmsystem.h>
#include <vector>

const int MIDI_STREAM_BUFFER_SIZE = 24000;
// The event word of the end-of-track event in a stream buffer (with its callback flag).
const DWORD MIDI_STREAM_END_WORD = 0x40002FFF;

// The system's MIDI stream calls; a test may put a device of its own behind them.
struct sMidiStreamApi {
    UINT(WINAPI* pfnNumDevs)();
    MMRESULT(WINAPI* pfnOpen)(LPHMIDISTRM, LPUINT, DWORD, DWORD_PTR, DWORD_PTR, DWORD);
    MMRESULT(WINAPI* pfnClose)(HMIDISTRM);
    MMRESULT(WINAPI* pfnProperty)(HMIDISTRM, LPBYTE, DWORD);
    MMRESULT(WINAPI* pfnOut)(HMIDISTRM, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* pfnRestart)(HMIDISTRM);
    MMRESULT(WINAPI* pfnStop)(HMIDISTRM);
    MMRESULT(WINAPI* pfnPause)(HMIDISTRM);
    MMRESULT(WINAPI* pfnReset)(HMIDIOUT);
    MMRESULT(WINAPI* pfnPrepare)(HMIDIOUT, LPMIDIHDR, UINT);
    MMRESULT(WINAPI* pfnUnprepare)(HMIDIOUT, LPMIDIHDR, UINT);
};
// Null restores the system's calls.
void SetMidiStreamApi(const sMidiStreamApi* pApi);

// Converts image events from nPos into a stream buffer of nBufSize bytes (cleared first) and
// moves nPos past the events taken. The last event written carries the callback flag when the
// buffer is full or the song ends. Returns the bytes written.
size_t FillStreamBuffer(const std::vector<BYTE>& vImage, size_t& nPos, BYTE* pBuf, size_t nBufSize);

class cMidiStream : public cMidiFile {
public:
    explicit cMidiStream(const char* pszPath);
    ~cMidiStream() override;

    void Play(int bLoop);
    void Stop(int bPause);
    // False when the file was refused or the stream device could not be opened.
    bool IsReady() const { return HasImage() && m_hStream != nullptr; }
    int GetState() const { return m_nState; }
    size_t GetPosition() const { return m_nPos; }
    DWORD GetThreadId() const { return m_Thread.GetThreadId(); }

    enum { STATE_STOPPED = 0, STATE_PLAYING = 1, STATE_PAUSED = 2 };

private:
    friend unsigned __stdcall MidiStreamThread(void* pArg);
    bool Open();
    void FillBuffer();
    bool AtEnd() const { return m_nPos >= m_vImage.size(); }
    void OnPositionCallback(const MIDIHDR* pHeader);
    void OnBufferDone();
    // Logs a failed stream call; true when the call succeeded.
    bool Check(MMRESULT nResult, const char* pszCall);

    HMIDISTRM m_hStream;
    BYTE* m_pBuffer[2];
    MIDIHDR m_Header[2];
    int m_nNextBuffer;
    size_t m_nPos;
    volatile int m_nState;
    int m_bLoop;
    cThread m_Thread{"MidiStream"};
    // The stream thread and the caller's thread both move the position, buffers and state.
    CRITICAL_SECTION m_Lock;
};

// One stream player per channel of the music manager.
class cMidiStreamList {
public:
    cMidiStreamList() {}
    ~cMidiStreamList() { Clear(); }
    void SetCount(int nCount);
    int GetCount() const { return (int)m_vPlayers.size(); }
    cMidiStream* GetPlayer(int nChannel) const;
    void StopAll(int bPause);
    int Play(int nChannel, const sBgmSlot* pSlot, int bLoop);
    // Deletes every player and empties the list.
    void Clear();

private:
    void DeleteAll();
    std::vector<cMidiStream*> m_vPlayers;
    cMidiStreamList(const cMidiStreamList&) = delete;
    cMidiStreamList& operator=(const cMidiStreamList&) = delete;
};
