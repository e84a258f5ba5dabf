/*
 * Plays a decoded Vorbis file through the wave output using a ring of buffers, a tenth of a second
 * each. Play opens the device with an event callback, fills and queues the buffers, and starts a
 * feed thread that waits on the event and refills each buffer the device marks done, until the
 * decoder runs dry and no buffer is left queued. The lock guards the decoder and volume, which
 * host calls and the feed thread share. CloseOutput joins the thread before resetting the device,
 * and Load, Stop and Close each go through it, so the feed thread ends before its output closes.
 */
#include "tools/standins/vox/VoxPlayer.h"
#include <process.h>
#include <cstring>

// Auto-reset event: the device signals it as buffers finish, and CloseOutput signals it to wake
// the thread so it can quit.
cVoxPlayer::cVoxPlayer()
    : m_hWave(nullptr), m_hEvent(CreateEventA(nullptr, FALSE, FALSE, nullptr)), m_hThread(nullptr), m_bQuit(0),
      m_nState(STATE_STOPPED), m_fVolume(1.0f)
{
    InitializeCriticalSection(&m_Lock);
    memset(m_Header, 0, sizeof(m_Header));
    memset(m_bQueued, 0, sizeof(m_bQueued));
}

cVoxPlayer::~cVoxPlayer()
{
    CloseOutput();
    if (m_hEvent) CloseHandle(m_hEvent);
    DeleteCriticalSection(&m_Lock);
}

void __stdcall cVoxPlayer::Delete()
{
    Close();
    // The object comes from new in CreateVox, so Delete frees it and the caller must not use the
    // pointer afterwards.
    delete this;
}

BOOL __stdcall cVoxPlayer::Load(const char* pszPath)
{
    // Playback stops first, so the feed thread never reads the decoder while it is being replaced.
    CloseOutput();
    EnterCriticalSection(&m_Lock);
    bool bOk = pszPath && m_Decoder.Open(pszPath);
    LeaveCriticalSection(&m_Lock);
    return bOk;
}

BOOL __stdcall cVoxPlayer::Close()
{
    CloseOutput();
    EnterCriticalSection(&m_Lock);
    m_Decoder.Close();
    // Loop count and volume are dropped too, so the next Load starts with no repeats at full
    // volume.
    m_Decoder.SetLoop(0);
    m_fVolume = 1.0f;
    LeaveCriticalSection(&m_Lock);
    return TRUE;
}

BOOL __stdcall cVoxPlayer::SetLoop(int nCount)
{
    EnterCriticalSection(&m_Lock);
    m_Decoder.SetLoop(nCount);
    LeaveCriticalSection(&m_Lock);
    return TRUE;
}

BOOL __stdcall cVoxPlayer::SetVolume(float fVolume)
{
    EnterCriticalSection(&m_Lock);
    // The new volume applies to buffers filled from now on; queued ones play at the old volume.
    m_fVolume = fVolume < 0.0f ? 0.0f : (fVolume > 1.0f ? 1.0f : fVolume);
    LeaveCriticalSection(&m_Lock);
    return TRUE;
}

float __stdcall cVoxPlayer::GetVolume() { return m_fVolume; }

BOOL __stdcall cVoxPlayer::IsPlaying() { return m_nState == STATE_PLAYING; }

BOOL __stdcall cVoxPlayer::Pause()
{
    // Pause only holds the device; the feed thread keeps running, and refilling resumes when Play
    // restarts it.
    if (m_nState != STATE_PLAYING || !m_hWave) return FALSE;
    waveOutPause(m_hWave);
    m_nState = STATE_PAUSED;
    return TRUE;
}

BOOL __stdcall cVoxPlayer::Stop()
{
    CloseOutput();
    EnterCriticalSection(&m_Lock);
    // Rewind also refills the remaining passes, so the next Play starts the song over.
    m_Decoder.Rewind();
    LeaveCriticalSection(&m_Lock);
    return TRUE;
}

BOOL __stdcall cVoxPlayer::Play()
{
    // From a pause the device resumes where it stopped, with the same buffers and thread.
    if (m_nState == STATE_PAUSED && m_hWave) {
        waveOutRestart(m_hWave);
        m_nState = STATE_PLAYING;
        return TRUE;
    }
    if (m_nState == STATE_PLAYING) return TRUE;
    CloseOutput();  // a song that ended by itself still holds its output
    if (!m_Decoder.IsOpen()) return FALSE;

    WAVEFORMATEX wf;
    memset(&wf, 0, sizeof(wf));
    wf.wFormatTag = WAVE_FORMAT_PCM;
    wf.nChannels = (WORD)m_Decoder.GetChannels();
    wf.nSamplesPerSec = (DWORD)m_Decoder.GetSampleRate();
    wf.wBitsPerSample = 16;
    wf.nBlockAlign = (WORD)(wf.nChannels * 2);
    wf.nAvgBytesPerSec = wf.nSamplesPerSec * wf.nBlockAlign;
    if (waveOutOpen(&m_hWave, WAVE_MAPPER, &wf, (DWORD_PTR)m_hEvent, 0, CALLBACK_EVENT) != MMSYSERR_NOERROR) {
        m_hWave = nullptr;
        return FALSE;
    }
    // A tenth of a second per buffer.
    size_t nSamples = (size_t)(m_Decoder.GetSampleRate() / 10 * m_Decoder.GetChannels());
    // E.g. 44100 Hz stereo gives 4410 frames, 8820 samples per buffer; each buffer and header
    // starts cleared and unqueued.
    for (int i = 0; i < BUFFER_COUNT; i++) {
        m_vBuffer[i].assign(nSamples, 0);
        memset(&m_Header[i], 0, sizeof(WAVEHDR));
        m_bQueued[i] = false;
    }
    // The state is set before queuing so IsPlaying is true at once; a song shorter than the ring
    // leaves the later buffers unqueued.
    m_nState = STATE_PLAYING;
    for (int i = 0; i < BUFFER_COUNT; i++)
        if (!Queue(i)) break;
    // Cleared before the thread starts, because CloseOutput leaves it set.
    m_bQuit = 0;
    m_hThread = (HANDLE)_beginthreadex(nullptr, 0, FeedThread, this, 0, nullptr);
    if (!m_hThread) {
        CloseOutput();
        return FALSE;
    }
    return TRUE;
}

bool cVoxPlayer::Queue(int i)
{
    WAVEHDR& hdr = m_Header[i];
    // A finished buffer is unprepared before it is refilled, since the header is cleared and
    // prepared again below.
    if (hdr.dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(m_hWave, &hdr, sizeof(WAVEHDR));
    m_bQueued[i] = false;
    EnterCriticalSection(&m_Lock);
    int nChannels = m_Decoder.GetChannels();
    // Read under the lock because SetLoop and SetVolume may run on the host thread at the same
    // time.
    int nFrames = nChannels ? m_Decoder.Read(m_vBuffer[i].data(), (int)m_vBuffer[i].size() / nChannels, m_fVolume) : 0;
    LeaveCriticalSection(&m_Lock);
    // No frames means the last pass has ended, and the buffer stays unqueued.
    if (nFrames <= 0) return false;
    memset(&hdr, 0, sizeof(WAVEHDR));
    hdr.lpData = (LPSTR)m_vBuffer[i].data();
    hdr.dwBufferLength = (DWORD)(nFrames * nChannels * (int)sizeof(short));
    if (waveOutPrepareHeader(m_hWave, &hdr, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return false;
    if (waveOutWrite(m_hWave, &hdr, sizeof(WAVEHDR)) != MMSYSERR_NOERROR) return false;
    m_bQueued[i] = true;
    return true;
}

unsigned __stdcall cVoxPlayer::FeedThread(void* pArg)
{
    ((cVoxPlayer*)pArg)->Feed();
    return 0;
}

void cVoxPlayer::Feed()
{
    bool bSongEnded = false;
    while (!m_bQuit) {
        // The timeout makes the thread check the buffers every 50 ms even without a signal.
        WaitForSingleObject(m_hEvent, 50);
        if (m_bQuit) break;
        bool bAnyQueued = false;
        for (int i = 0; i < BUFFER_COUNT; i++) {
            if (m_bQueued[i] && (m_Header[i].dwFlags & WHDR_DONE)) {
                // After one refill fails no more are tried, and each buffer that finishes later is
                // only retired, so the queue drains.
                if (bSongEnded || !Queue(i)) {
                    bSongEnded = true;
                    m_bQueued[i] = false;
                }
            }
            bAnyQueued = bAnyQueued || m_bQueued[i];
        }
        if (!bAnyQueued) {
            // Played to the end: the output stays open until the next Play, Stop or Close.
            m_nState = STATE_STOPPED;
            break;
        }
    }
}

void cVoxPlayer::CloseOutput()
{
    if (m_hThread) {
        InterlockedExchange(&m_bQuit, 1);
        // Wakes the thread from its wait so it sees the quit flag without waiting out the timeout.
        SetEvent(m_hEvent);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    if (m_hWave) {
        // waveOutReset hands back all queued buffers as done, after which every prepared header
        // can be unprepared before the device closes.
        waveOutReset(m_hWave);
        for (int i = 0; i < BUFFER_COUNT; i++) {
            if (m_Header[i].dwFlags & WHDR_PREPARED) waveOutUnprepareHeader(m_hWave, &m_Header[i], sizeof(WAVEHDR));
            m_bQueued[i] = false;
        }
        waveOutClose(m_hWave);
        m_hWave = nullptr;
    }
    // The state becomes stopped after every call, whether or not an output was open.
    m_nState = STATE_STOPPED;
}
