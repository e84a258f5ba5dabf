/*
 * Plays a MIDI file image through the Windows MIDI stream calls by turning its events into stream
 * buffers. cMidiStream loads the image, opens the mapper stream with callbacks sent to its own
 * thread, and alternates between two buffers: FillBuffer converts the next stretch of events with
 * FillStreamBuffer and queues one buffer. The callback flag on each buffer's last event makes the
 * thread refill the other buffer, and the end-of-track word stops the stream and restarts it when
 * looping. m_Lock serialises the thread's handlers with Play and Stop from the caller.
 * cMidiStreamList holds one player pointer per channel and makes a new player for each Play.
 */
#include "common/music/MidiStream.h"
#include "common/log/Log.h"
#include "common/music/BgmSlot.h"
#include "common/util/Container.h"
#include <cstring>

namespace {
// The initialiser order must match the member order of sMidiStreamApi, since the table is filled
// by position.
const sMidiStreamApi s_SystemApi = {midiOutGetNumDevs, midiStreamOpen,  midiStreamClose, midiStreamProperty, midiStreamOut,
                                    midiStreamRestart, midiStreamStop, midiStreamPause,  midiOutReset,
                                    midiOutPrepareHeader, midiOutUnprepareHeader};
const sMidiStreamApi* s_pApi = &s_SystemApi;

// memcpy stores or loads a DWORD at any byte offset of a buffer, with no alignment or aliasing
// requirement.
void PutWord(BYTE* p, DWORD n) { memcpy(p, &n, sizeof(n)); }
DWORD GetWord(const BYTE* p)
{
    DWORD n;
    memcpy(&n, p, sizeof(n));
    return n;
}

// The stream event word of an image event; false for events the stream does not take.
// A long message also gives its data (after the status byte) and its size with the status.
bool StreamEventWord(const sMidiImageEvent& ev, DWORD& nWord, const BYTE*& pLongData, size_t& nLong)
{
    const BYTE* p = ev.pEvent;
    pLongData = nullptr;
    nLong = 0;
    // Only end of track and a well-formed tempo event become stream events; all other meta events
    // return false and are dropped. Example: FF 51 03 07 A1 20 has size 6 and length byte 3, so
    // the word is MEVT_TEMPO in the top byte and 0x07A120 below it.
    if (p[0] == 0xFF) {
        if (p[1] == 0x2F) {
            nWord = MIDI_STREAM_END_WORD;
            return true;
        }
        if (p[1] == 0x51 && ev.nEventSize == 6 && p[2] == 3) {
            nWord = ((DWORD)MEVT_TEMPO << 24) | ((DWORD)p[3] << 16) | ((DWORD)p[4] << 8) | p[5];
            return true;
        }
        return false;
    }
    // Example: F0 05 and five data bytes gives nVar 1, nLen 5, nLong 6 (status plus data) and
    // pLongData at p+2. nLong must fit the 24-bit length of MEVT_LONGMSG.
    if (p[0] == 0xF0 || p[0] == 0xF7) {
        DWORD nLen = 0;
        int nVar = ReadVarLen(p + 1, &nLen, ev.nEventSize - 1);
        nLong = 1 + (size_t)nLen;
        if (nVar == 0 || nLong > 0xFFFFFF) return false;
        pLongData = p + 1 + nVar;
        nWord = ((DWORD)MEVT_LONGMSG << 24) | (DWORD)nLong;
        return true;
    }
    // Short message bytes go little-endian into the low three bytes, with a top byte of 0.
    // Example: 90 3C 64 becomes 0x00643C90; a two-byte C0 05 leaves the third byte 0.
    nWord = p[0];
    if (ev.nEventSize > 1) nWord |= (DWORD)p[1] << 8;
    if (ev.nEventSize > 2) nWord |= (DWORD)p[2] << 16;
    return true;
}
}

void SetMidiStreamApi(const sMidiStreamApi* pApi) { s_pApi = pApi ? pApi : &s_SystemApi; }

size_t FillStreamBuffer(const std::vector<BYTE>& vImage, size_t& nPos, BYTE* pBuf, size_t nBufSize)
{
    memset(pBuf, 0, nBufSize);
    size_t nOut = 0;
    // Offset of the last event word written, so the callback flag can go on it at the end; -1
    // means nothing was written.
    size_t nLastWord = (size_t)-1;
    // Events the stream does not take still take time: their delta goes to the next event.
    DWORD nCarry = 0;
    // nResume moves only when an event is written, so events dropped after the last written one
    // are read again by the next buffer and their carried delta is not lost.
    size_t nResume = nPos;
    sMidiImageEvent ev;
    bool bEnded = false, bFull = false;
    while (ReadImageEvent(vImage, nPos, ev)) {
        DWORD nWord = 0;
        const BYTE* pLongData = nullptr;
        size_t nLong = 0;
        bool bTaken = StreamEventWord(ev, nWord, pLongData, nLong);
        // Each event takes delta, stream id and event word (12 bytes), plus the long data rounded
        // up to 4. Example: nLong 6 gives 12 + 8 = 20.
        size_t nNeed = 12 + (pLongData ? (nLong + 3) & ~(size_t)3 : 0);
        if (!bTaken || nNeed > nBufSize) {
            // Unsent, or too long for any buffer: dropped with its time kept.
            nCarry += ev.nDelta;
            nPos = ev.nNextPos;
            continue;
        }
        if (nOut + nNeed > nBufSize) {
            nPos = nResume;  // the next buffer starts with this event (and any dropped before it)
            bFull = true;
            break;
        }
        // The delta includes the time of any events dropped just before this one; the second DWORD
        // is stream id 0.
        PutWord(pBuf + nOut, ev.nDelta + nCarry);
        PutWord(pBuf + nOut + 4, 0);
        PutWord(pBuf + nOut + 8, nWord);
        nLastWord = nOut + 8;
        if (pLongData) {
            // Status byte, then the nLong-1 data bytes; the padding stays zero from the memset.
            pBuf[nOut + 12] = ev.pEvent[0];
            memcpy(pBuf + nOut + 13, pLongData, nLong - 1);
        }
        nOut += nNeed;
        nCarry = 0;
        nPos = nResume = ev.nNextPos;
        // End of track closes the buffer even when room is left, so nothing after it is queued.
        if (nWord == MIDI_STREAM_END_WORD) {
            bEnded = true;
            break;
        }
    }
    // Past the last readable event nothing more can be sent.
    if (!bEnded && !bFull) nPos = vImage.size();
    // Only one event per buffer is flagged, so each buffer raises one position callback, and that
    // callback drives the refill.
    if (nLastWord != (size_t)-1) PutWord(pBuf + nLastWord, GetWord(pBuf + nLastWord) | MEVT_F_CALLBACK);
    return nOut;
}

// MM_MOM_POSITIONCB carries the buffer's MIDIHDR in lParam. The WM_APP that Open posts matches
// neither case and is ignored.
unsigned __stdcall MidiStreamThread(void* pArg)
{
    cMidiStream* pStream = (cMidiStream*)pArg;
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == MM_MOM_POSITIONCB)
            pStream->OnPositionCallback((const MIDIHDR*)msg.lParam);
        else if (msg.message == MM_MOM_DONE)
            pStream->OnBufferDone();
    }
    return 0;
}

cMidiStream::cMidiStream(const char* pszPath)
    : cMidiFile(pszPath), m_hStream(nullptr), m_nNextBuffer(0), m_nPos(MIDI_IMAGE_EVENTS_POS),
      m_nState(STATE_STOPPED), m_bLoop(0)
{
    // Initialised before Open, because Open and the thread's handlers take the lock.
    InitializeCriticalSection(&m_Lock);
    m_pBuffer[0] = m_pBuffer[1] = nullptr;
    memset(m_Header, 0, sizeof(m_Header));
    if (HasImage()) Open();
}

cMidiStream::~cMidiStream()
{
    // The thread goes first: once it has ended nothing can touch the buffers or the stream.
    m_Thread.Exit();
    if (m_hStream) {
        // Reset hands back the queued buffers before they are unprepared and the stream closes.
        Check(s_pApi->pfnReset((HMIDIOUT)m_hStream), "Reset");
        for (int i = 0; i < 2; i++) {
            if (m_Header[i].dwFlags & MHDR_PREPARED)
                Check(s_pApi->pfnUnprepare((HMIDIOUT)m_hStream, &m_Header[i], sizeof(MIDIHDR)), "Unprepare");
        }
        Check(s_pApi->pfnClose(m_hStream), "Close");
        m_hStream = nullptr;
    }
    // The destructor also frees the buffers when Open failed after allocating them.
    for (BYTE*& p : m_pBuffer) {
        delete[] p;
        p = nullptr;
    }
    DeleteCriticalSection(&m_Lock);
}

// Returns true on success. A failure is logged with the file name, the call name and the system's
// error text.
bool cMidiStream::Check(MMRESULT nResult, const char* pszCall)
{
    if (nResult == MMSYSERR_NOERROR) return true;
    char szText[512] = "";
    midiOutGetErrorTextA(nResult, szText, sizeof(szText));
    LogBoth("Midi %s %s %s", m_strName.c_str(), pszCall, szText);
    return false;
}

bool cMidiStream::Open()
{
    m_nNextBuffer = 0;
    for (int i = 0; i < 2; i++) {
        m_pBuffer[i] = new BYTE[MIDI_STREAM_BUFFER_SIZE];
        memset(&m_Header[i], 0, sizeof(MIDIHDR));
        m_Header[i].lpData = (LPSTR)m_pBuffer[i];
        m_Header[i].dwBufferLength = MIDI_STREAM_BUFFER_SIZE;
        // dwUser holds the buffer's index.
        m_Header[i].dwUser = (DWORD_PTR)i;
    }
    if (!m_Thread.Start(MidiStreamThread, this)) return false;
    // The device posts to the thread's queue: wait until the queue exists.
    while (!PostThreadMessageA(m_Thread.GetThreadId(), WM_APP, 0, 0)) {
        // The thread has already ended, so its queue will never exist: give up instead of waiting
        // forever.
        if (WaitForSingleObject(m_Thread.m_hThread, 0) != WAIT_TIMEOUT) return false;
        Sleep(1);
    }
    // The MIDI mapper is used as the single device, and callbacks go to the stream thread.
    UINT nDevice = MIDI_MAPPER;
    HMIDISTRM hStream = nullptr;
    // Without any MIDI output the stream is not even tried (some systems fail badly at it).
    MMRESULT nOpen = s_pApi->pfnNumDevs() == 0
                         ? MIDIERR_NODEVICE
                         : s_pApi->pfnOpen(&hStream, &nDevice, 1, m_Thread.GetThreadId(), 0, CALLBACK_THREAD);
    if (!Check(nOpen, "Open")) {
        m_Thread.Exit();
        return false;
    }
    // Callbacks may arrive from now on; the lock holds them off until the division is set and the
    // first buffer is queued.
    EnterCriticalSection(&m_Lock);
    m_hStream = hStream;
    MIDIPROPTIMEDIV prop;
    prop.cbStruct = sizeof(prop);
    // Stream deltas are read in the file's own ticks per quarter note (or SMPTE word).
    prop.dwTimeDiv = GetDivision();
    Check(s_pApi->pfnProperty(m_hStream, (LPBYTE)&prop, MIDIPROP_SET | MIDIPROP_TIMEDIV), "Property");
    m_nPos = MIDI_IMAGE_EVENTS_POS;
    m_nState = STATE_STOPPED;
    // The first buffer is queued while the stream waits stopped; it sounds only after the Restart
    // in Play.
    FillBuffer();
    LeaveCriticalSection(&m_Lock);
    return true;
}

void cMidiStream::FillBuffer()
{
    if (!m_hStream || AtEnd()) return;
    MIDIHDR& hdr = m_Header[m_nNextBuffer];
    // A buffer the device still holds is left alone and m_nNextBuffer does not advance, so the
    // next call tries the same buffer.
    if (hdr.dwFlags & MHDR_INQUEUE) return;
    if (hdr.dwFlags & MHDR_PREPARED) Check(s_pApi->pfnUnprepare((HMIDIOUT)m_hStream, &hdr, sizeof(MIDIHDR)), "Unprepare");
    size_t nBytes = FillStreamBuffer(m_vImage, m_nPos, m_pBuffer[m_nNextBuffer], MIDI_STREAM_BUFFER_SIZE);
    hdr.lpData = (LPSTR)m_pBuffer[m_nNextBuffer];
    hdr.dwBufferLength = MIDI_STREAM_BUFFER_SIZE;
    hdr.dwBytesRecorded = (DWORD)nBytes;
    hdr.dwUser = (DWORD_PTR)m_nNextBuffer;
    hdr.dwFlags = 0;
    hdr.lpNext = nullptr;
    hdr.reserved = 0;
    hdr.dwOffset = 0;
    memset(hdr.dwReserved, 0, sizeof(hdr.dwReserved));
    if (Check(s_pApi->pfnPrepare((HMIDIOUT)m_hStream, &hdr, sizeof(MIDIHDR)), "Prepare"))
        Check(s_pApi->pfnOut(m_hStream, &hdr, sizeof(MIDIHDR)), "Out");
    // Toggles after every fill, whether or not Prepare and Out succeeded.
    m_nNextBuffer ^= 1;
}

void cMidiStream::Play(int bLoop)
{
    if (!IsReady()) return;
    EnterCriticalSection(&m_Lock);
    m_bLoop = bLoop;
    // From stopped, one buffer already waits from Open or Stop, so only the second is filled here.
    // From paused, both buffers are still queued.
    if (m_nState != STATE_PLAYING) {
        Check(s_pApi->pfnRestart(m_hStream), "Restart");
        int nWas = m_nState;
        m_nState = STATE_PLAYING;
        if (nWas == STATE_STOPPED && !AtEnd()) FillBuffer();
    }
    LeaveCriticalSection(&m_Lock);
}

void cMidiStream::Stop(int bPause)
{
    if (!IsReady()) return;
    EnterCriticalSection(&m_Lock);
    if (!bPause) {
        Check(s_pApi->pfnStop(m_hStream), "Stop");
        m_nState = STATE_STOPPED;
        // Rewinds, so the following FillBuffer converts from the first event.
        m_nPos = MIDI_IMAGE_EVENTS_POS;
        // The song's beginning waits in a buffer for the next Play.
        FillBuffer();
    } else if (m_nState == STATE_PLAYING) {
        Check(s_pApi->pfnPause(m_hStream), "Pause");
        m_nState = STATE_PAUSED;
    }
    LeaveCriticalSection(&m_Lock);
}

void cMidiStream::OnPositionCallback(const MIDIHDR* pHeader)
{
    EnterCriticalSection(&m_Lock);
    int nIndex = -1;
    for (int i = 0; i < 2; i++)
        if (pHeader == &m_Header[i]) nIndex = i;
    // Messages of a stream that is already closed, or of no buffer of ours, are ignored.
    if (m_hStream && nIndex >= 0 && pHeader->dwOffset + 12 <= pHeader->dwBytesRecorded) {
        DWORD nWord = GetWord((const BYTE*)pHeader->lpData + pHeader->dwOffset + 8);
        // Only the low three bytes are compared, so the top byte (event type and flags) does not
        // matter.
        if ((nWord & 0xFFFFFF) == (MIDI_STREAM_END_WORD & 0xFFFFFF)) {
            // A critical section may be re-entered by its own thread, so Stop and Play can run
            // under the lock held here.
            Stop(0);
            if (m_bLoop) Play(1);
        } else if (!AtEnd()) {
            // Any other callback means a buffer's events have played, so the other buffer is
            // refilled.
            FillBuffer();
        }
    }
    LeaveCriticalSection(&m_Lock);
}

void cMidiStream::OnBufferDone()
{
    // A buffer that the device returned before its position callback was handled would
    // otherwise never be refilled.
    EnterCriticalSection(&m_Lock);
    // While paused or stopped, buffers are left for Play and Stop to queue.
    if (m_nState == STATE_PLAYING) FillBuffer();
    LeaveCriticalSection(&m_Lock);
}

cMidiStream* cMidiStreamList::GetPlayer(int nChannel) const
{
    if (nChannel < 0 || nChannel >= (int)m_vPlayers.size()) return nullptr;
    return m_vPlayers[(size_t)nChannel];
}

void cMidiStreamList::SetCount(int nCount)
{
    DeleteAll();
    // A negative or zero count leaves an empty list.
    m_vPlayers.assign((size_t)(nCount > 0 ? nCount : 0), nullptr);
}

void cMidiStreamList::StopAll(int bPause)
{
    for (cMidiStream* p : m_vPlayers)
        if (p) p->Stop(bPause);
}

void cMidiStreamList::DeleteAll()
{
    for (cMidiStream*& p : m_vPlayers) SafeDelete(p);
}

void cMidiStreamList::Clear()
{
    DeleteAll();
    m_vPlayers.clear();
}

int cMidiStreamList::Play(int nChannel, const sBgmSlot* pSlot, int bLoop)
{
    // Every player is paused and deleted first, so at most one player exists after this call.
    StopAll(1);
    DeleteAll();
    if (!pSlot || !IsMidExtension(pSlot->szPath)) return 0;
    if (m_vPlayers.empty()) return 0;
    cMidiStream*& pPlayer = VecAt(m_vPlayers, nChannel);
    pPlayer = new cMidiStream(pSlot->szPath);
    // A refused file or a stream device that does not open plays nothing.
    if (!pPlayer->IsReady()) return 0;
    pPlayer->Play(bLoop);
    return 1;
}
