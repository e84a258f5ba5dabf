/*
 * Tests how a parsed single-track image becomes the 12-byte events of a Windows MIDI stream
 * buffer, and how cMidiStream drives a stream device. The device is a set of fakes installed
 * through SetMidiStreamApi. The fakes log each call as text and hold queued headers until the test
 * plays them. PlayOldestBuffer stands in for the driver by posting MM_MOM_POSITIONCB and
 * MM_MOM_DONE to the thread id that the stream passed at open, so every reaction of the stream
 * shows up as new logged calls. Call order matters: the fixture must install the fakes before any
 * cMidiStream is built, and the calls are checked by their index in the log.
 */
#include "common/music/MidiStream.h"
#include "tests/common/music/MusicTestSupport.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {
const tBytes END = {0xFF, 0x2F, 0x00};

// One decoded stream event; the stream-id word between the two fields is dropped.
struct sStreamEvent {
    DWORD nDelta;
    DWORD nWord;
};
// The 12-byte events of a buffer (long-message data skipped).
std::vector<sStreamEvent> EventsOf(const BYTE* p, size_t nBytes)
{
    std::vector<sStreamEvent> v;
    // Each event takes 12 bytes: delta, stream id, event word. A long message is followed by its
    // parameter bytes, rounded up to a multiple of 4. For 6 bytes of data this gives (6 + 3) & ~3
    // = 8.
    for (size_t i = 0; i + 12 <= nBytes;) {
        DWORD w[3];
        memcpy(w, p + i, 12);
        v.push_back({w[0], w[2]});
        i += 12;
        // Masking the top byte with 0xBF clears the MEVT_F_CALLBACK bit, so a flagged long message
        // is still recognised.
        if ((w[2] >> 24 & 0xBF) == MEVT_LONGMSG) i += ((w[2] & 0xFFFFFF) + 3) & ~3u;
    }
    return v;
}

// Note-on events of 4 bytes each: one-byte delta, status, key, velocity. The delta must stay below
// 128 to fit one variable-length byte. So 2000 notes take 8000 bytes of the image.
tBytes Notes(int nCount, int nDelta)
{
    tBytes v;
    for (int i = 0; i < nCount; i++) v.insert(v.end(), {(BYTE)nDelta, 0x90, 0x3C, 0x40});
    return v;
}
}

TEST(MidiStreamBuffer, WritesShortTempoLongAndEndEvents)
{
    tBytes vImage = ImageOf(480, Concat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20},
                                         {0x10, 0x90, 0x3C, 0x40},
                                         {0x05, 0xC0, 0x05},
                                         {0x00, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
                                         {0x20, 0xFF, 0x06, 0x01, 'A'},  // a marker: not sent, its time kept
                                         {0x08, 0x80, 0x3C, 0x00},
                                         {0x00},
                                         END}));
    // The 0xCC fill makes a clearing of the unused tail visible at vBuf[nBytes].
    std::vector<BYTE> vBuf(MIDI_STREAM_BUFFER_SIZE, 0xCC);
    size_t nPos = MIDI_IMAGE_EVENTS_POS;
    size_t nBytes = FillStreamBuffer(vImage, nPos, vBuf.data(), vBuf.size());
    // The whole image is consumed in one call, because all 80 bytes of events fit in one buffer.
    EXPECT_EQ(nPos, vImage.size());
    const BYTE expected[] = {
        0x00, 0, 0, 0, 0, 0, 0, 0, 0x20, 0xA1, 0x07, 0x01,  // tempo
        0x10, 0, 0, 0, 0, 0, 0, 0, 0x90, 0x3C, 0x40, 0x00,  // note on
        0x05, 0, 0, 0, 0, 0, 0, 0, 0xC0, 0x05, 0x00, 0x00,  // program change: one data byte
        0x00, 0, 0, 0, 0, 0, 0, 0, 0x06, 0x00, 0x00, 0x80,  // long message of 6 bytes
        0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7, 0x00, 0x00,     // status and data, padded to 4
        0x28, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3C, 0x00, 0x00,  // the marker's delta carried over
        0x00, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0x2F, 0x00, 0x40,  // the end word with its callback flag
    };
    // 80 bytes: six events of 12 bytes, plus the 8 padded data bytes of the long message.
    ASSERT_EQ(nBytes, sizeof(expected));
    EXPECT_EQ(tBytes(vBuf.begin(), vBuf.begin() + (long)nBytes), tBytes(expected, expected + sizeof(expected)));
    EXPECT_EQ(vBuf[nBytes], 0) << "the rest of the buffer is cleared";
}

TEST(MidiStreamBuffer, SplitsAcrossTwoBuffersWithTheCallbackOnTheLastEvent)
{
    // 2000 events fill a buffer exactly; a marker and one more note go to the next one.
    tBytes vImage = ImageOf(480, Concat({Notes(2000, 1), {0x07, 0xFF, 0x01, 0x01, 'x'}, {0x03, 0x90, 0x40, 0x40}, {0x00}, END}));
    std::vector<BYTE> vBuf(MIDI_STREAM_BUFFER_SIZE);
    size_t nPos = MIDI_IMAGE_EVENTS_POS;
    // 2000 events × 12 bytes = 24000, so the marker and the last note are left for a second call.
    ASSERT_EQ(FillStreamBuffer(vImage, nPos, vBuf.data(), vBuf.size()), 24000u);
    auto first = EventsOf(vBuf.data(), 24000);
    ASSERT_EQ(first.size(), 2000u);
    // The event word is little-endian: 0x90 status, 0x3C key, 0x40 velocity, and a top byte of 0.
    EXPECT_EQ(first[0].nWord, 0x00403C90u);
    // Only the last event of the full buffer carries the 0x40 callback byte.
    EXPECT_EQ(first[1999].nWord, 0x40403C90u);
    // The position stops right after the 2000th 4-byte note, just before the marker.
    EXPECT_EQ(nPos, MIDI_IMAGE_EVENTS_POS + 2000u * 4);

    ASSERT_EQ(FillStreamBuffer(vImage, nPos, vBuf.data(), vBuf.size()), 24u);
    auto second = EventsOf(vBuf.data(), 24);
    // The marker's delta 7 plus the note's delta 3 gives 10.
    EXPECT_EQ(second[0].nDelta, 10u);
    EXPECT_EQ(second[0].nWord, 0x00404090u);
    EXPECT_EQ(second[1].nWord, MIDI_STREAM_END_WORD);
    EXPECT_EQ(nPos, vImage.size());
}

TEST(MidiStreamBuffer, DropsASysexLongerThanAnyBufferKeepingItsTime)
{
    tBytes vSysex = {0xF0, 0x81, 0xEA, 0x30};  // 30000 bytes of data
    vSysex.resize(vSysex.size() + 30000, 0x01);
    tBytes vImage = ImageOf(480, Concat({{0x09}, vSysex, {0x01, 0x90, 0x3C, 0x40}, {0x00}, END}));
    std::vector<BYTE> vBuf(MIDI_STREAM_BUFFER_SIZE);
    size_t nPos = MIDI_IMAGE_EVENTS_POS;
    // 24 bytes are the note and the end word; the oversized sysex writes nothing.
    ASSERT_EQ(FillStreamBuffer(vImage, nPos, vBuf.data(), vBuf.size()), 24u);
    auto events = EventsOf(vBuf.data(), 24);
    // The sysex's delta 9 plus the note's delta 1 gives 10.
    EXPECT_EQ(events[0].nDelta, 10u);
    EXPECT_EQ(events[1].nWord, MIDI_STREAM_END_WORD);
}

namespace {
// A stream device that queues buffers and plays them only when the test says so.
struct sFakeDevice {
    // Filled from the callback argument of open. The fake treats it as the id of the stream's
    // thread, which it posts to and checks at close.
    DWORD dwThread = 0;
    std::vector<std::string> vCalls;
    std::vector<MIDIHDR*> vQueue;
    // Set by FakeClose: true if the thread could still be opened and had not yet signalled.
    bool bThreadAliveAtClose = true;
};
sFakeDevice* s_pDev = nullptr;
HMIDISTRM const FAKE_STREAM = (HMIDISTRM)0x5000;

void Call(const std::string& s) { s_pDev->vCalls.push_back(s); }
// Like a stop or reset on a real device, this hands back every queued header as done. It posts no
// MM_MOM_DONE.
void ReturnAll()
{
    for (MIDIHDR* p : s_pDev->vQueue) p->dwFlags = (p->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
    s_pDev->vQueue.clear();
}
UINT WINAPI FakeNumDevs() { return 1; }
MMRESULT WINAPI FakeOpen(LPHMIDISTRM ph, LPUINT, DWORD, DWORD_PTR dwCallback, DWORD_PTR, DWORD)
{
    Call("Open");
    // The callback argument is kept as a thread id; the tests post messages to it.
    s_pDev->dwThread = (DWORD)dwCallback;
    *ph = FAKE_STREAM;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeClose(HMIDISTRM)
{
    Call("Close");
    HANDLE h = OpenThread(SYNCHRONIZE, FALSE, s_pDev->dwThread);
    // A zero-timeout wait returns WAIT_TIMEOUT only while the thread runs. If OpenThread fails
    // because the id has gone, the result is false as well.
    s_pDev->bThreadAliveAtClose = h && WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
    if (h) CloseHandle(h);
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeProperty(HMIDISTRM, LPBYTE p, DWORD)
{
    Call("Property " + std::to_string(((MIDIPROPTIMEDIV*)p)->dwTimeDiv));
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeOut(HMIDISTRM, LPMIDIHDR p, UINT)
{
    // dwUser tells which of the stream's buffers is sent, so the log shows both the buffer index
    // and its byte count.
    Call("Out " + std::to_string(p->dwUser) + " " + std::to_string(p->dwBytesRecorded));
    p->dwFlags |= MHDR_INQUEUE;
    p->dwFlags &= ~MHDR_DONE;
    s_pDev->vQueue.push_back(p);
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeRestart(HMIDISTRM)
{
    Call("Restart");
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeStop(HMIDISTRM)
{
    Call("Stop");
    ReturnAll();
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakePause(HMIDISTRM)
{
    Call("Pause");
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeReset(HMIDIOUT)
{
    Call("Reset");
    ReturnAll();
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakePrepare(HMIDIOUT, LPMIDIHDR p, UINT)
{
    p->dwFlags |= MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
MMRESULT WINAPI FakeUnprepare(HMIDIOUT, LPMIDIHDR p, UINT)
{
    // A queued header is refused and not logged, so an "Unprepare" line appears only once the
    // buffer is back.
    if (p->dwFlags & MHDR_INQUEUE) return MIDIERR_STILLPLAYING;
    Call("Unprepare " + std::to_string(p->dwUser));
    p->dwFlags &= ~MHDR_PREPARED;
    return MMSYSERR_NOERROR;
}
// Positional initialisation: the order must follow the members of sMidiStreamApi.
const sMidiStreamApi s_FakeApi = {FakeNumDevs, FakeOpen,  FakeClose, FakeProperty, FakeOut,     FakeRestart,
                                  FakeStop,  FakePause, FakeReset,    FakePrepare, FakeUnprepare};

class MidiStreamPlayer : public testing::Test {
protected:
    void SetUp() override
    {
        // The stream thread appends while the test reads: no reallocation under it.
        m_Dev.vCalls.reserve(256);
        m_Dev.vQueue.reserve(64);
        s_pDev = &m_Dev;
        SetMidiStreamApi(&s_FakeApi);
        m_pCd = new cChangeDir(m_Dir.Path());
        // Two buffers' worth: 2001 notes and the end.
        WriteFileBytes("song.mid", cSmf().Header(0, 1, 480).Track(Concat({Notes(2001, 1), {0x00}, END})).Get());
    }
    void TearDown() override
    {
        delete m_pCd;
        SetMidiStreamApi(nullptr);
        s_pDev = nullptr;
    }
    // Waits until the device has seen nCalls calls in all.
    bool WaitCalls(size_t nCalls)
    {
        // Polls for up to about 2000 ms. The extra 20 ms lets surplus calls arrive, so the
        // exact-count check also catches calls beyond nCalls.
        for (int i = 0; i < 2000 && m_Dev.vCalls.size() < nCalls; i++) Sleep(1);
        Sleep(20);
        return m_Dev.vCalls.size() == nCalls;
    }
    // The device plays the oldest queued buffer: position callbacks for its flagged events,
    // then the buffer comes back.
    void PlayOldestBuffer()
    {
        ASSERT_FALSE(m_Dev.vQueue.empty());
        MIDIHDR* p = m_Dev.vQueue.front();
        for (DWORD nOff = 0; nOff + 12 <= p->dwBytesRecorded; nOff += 12) {
            DWORD nWord;
            memcpy(&nWord, p->lpData + nOff + 8, 4);
            if (nWord & MEVT_F_CALLBACK) {
                p->dwOffset = nOff;
                // dwOffset tells the stream which event fired. The 30 ms sleep lets its thread
                // react before the next callback.
                PostThreadMessageA(m_Dev.dwThread, MM_MOM_POSITIONCB, (WPARAM)FAKE_STREAM, (LPARAM)p);
                Sleep(30);
            }
        }
        // If handling the callback stopped or reset the stream, the queue was emptied or refilled
        // with other headers, and no done message is sent for p.
        if (!m_Dev.vQueue.empty() && m_Dev.vQueue.front() == p) {
            m_Dev.vQueue.erase(m_Dev.vQueue.begin());
            p->dwFlags = (p->dwFlags & ~MHDR_INQUEUE) | MHDR_DONE;
            PostThreadMessageA(m_Dev.dwThread, MM_MOM_DONE, (WPARAM)FAKE_STREAM, (LPARAM)p);
        }
    }
    std::vector<std::string> CallsFrom(size_t n) const
    {
        // n must not exceed the number of calls logged so far.
        return std::vector<std::string>(m_Dev.vCalls.begin() + (long)n, m_Dev.vCalls.end());
    }

    sFakeDevice m_Dev;
    cTempDir m_Dir;
    cChangeDir* m_pCd = nullptr;
};
}

TEST_F(MidiStreamPlayer, QueuesTheBeginningAtOpenAndTheSecondBufferAtPlay)
{
    cMidiStream stream("song.mid");
    ASSERT_TRUE(stream.IsReady());
    // Building the stream opens it, sets the time division from the file, and queues only the
    // first buffer.
    EXPECT_EQ(m_Dev.vCalls, (std::vector<std::string>{"Open", "Property 480", "Out 0 24000"}));
    stream.Play(0);
    // Log indices 3 and 4. The second buffer is sent only once playback starts.
    EXPECT_EQ(CallsFrom(3), (std::vector<std::string>{"Restart", "Out 1 24"}));
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_PLAYING);
    stream.Stop(1);
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_PAUSED);
    stream.Play(0);  // from pause: the stream goes on, nothing is queued again
    // Indices 5 and 6: Stop(1) pauses instead of stopping, and Play resumes with Restart alone.
    EXPECT_EQ(CallsFrom(5), (std::vector<std::string>{"Pause", "Restart"}));
}

TEST_F(MidiStreamPlayer, ASongWithTheLoopFlagStartsAgainAfterItsEndMarker)
{
    cMidiStream stream("song.mid");
    stream.Play(1);
    size_t n = m_Dev.vCalls.size();
    // Buffer 0's flagged last event gives a callback. Both buffers are already out and nothing is
    // left to read, so no call follows, and buffer 0 is not unprepared on its return.
    PlayOldestBuffer();  // nothing more to queue: the song is all in the two buffers
    ASSERT_TRUE(WaitCalls(n));
    PlayOldestBuffer();  // the end marker
    // Buffer 1's flagged end word triggers the loop. The stream stops, refills both buffers from
    // the start, and restarts, with Restart between the two sends.
    ASSERT_TRUE(WaitCalls(n + 6));
    EXPECT_EQ(CallsFrom(n), (std::vector<std::string>{"Stop", "Unprepare 0", "Out 0 24000", "Restart", "Unprepare 1",
                                                      "Out 1 24"}));
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_PLAYING);
}

TEST_F(MidiStreamPlayer, WithoutTheLoopFlagTheEndMarkerStopsAndRewinds)
{
    cMidiStream stream("song.mid");
    stream.Play(0);
    size_t n = m_Dev.vCalls.size();
    PlayOldestBuffer();
    PlayOldestBuffer();
    ASSERT_TRUE(WaitCalls(n + 3));
    // Without the loop flag the stream rewinds by queuing the first buffer again, but sends no
    // Restart and stays stopped.
    EXPECT_EQ(CallsFrom(n), (std::vector<std::string>{"Stop", "Unprepare 0", "Out 0 24000"}));
    EXPECT_EQ(stream.GetState(), cMidiStream::STATE_STOPPED);
}

TEST_F(MidiStreamPlayer, ABufferReturnedAfterItsCallbackIsRefilled)
{
    // Three buffers' worth: the refill waits for the device to give the first buffer back.
    WriteFileBytes("song.mid", cSmf().Header(0, 1, 480).Track(Concat({Notes(4500, 1), {0x00}, END})).Get());
    cMidiStream stream("song.mid");
    stream.Play(0);
    size_t n = m_Dev.vCalls.size();
    PlayOldestBuffer();
    ASSERT_TRUE(WaitCalls(n + 2));
    // 4500 notes: 2000 and 2000 fill two buffers, and the remaining 500 notes plus the end word
    // give 501 × 12 = 6012 bytes for the returned buffer 0.
    EXPECT_EQ(CallsFrom(n), (std::vector<std::string>{"Unprepare 0", "Out 0 6012"}));
}

TEST_F(MidiStreamPlayer, TheThreadHasEndedBeforeTheStreamIsClosed)
{
    cMidiStream* pStream = new cMidiStream("song.mid");
    pStream->Play(1);
    DWORD dwThread = pStream->GetThreadId();
    delete pStream;
    // Deleting the stream ends its thread before the device is closed.
    EXPECT_FALSE(m_Dev.bThreadAliveAtClose);
    std::vector<std::string> tail(m_Dev.vCalls.end() - 4, m_Dev.vCalls.end());
    // Reset returns the queued headers, so both can be unprepared before Close.
    EXPECT_EQ(tail, (std::vector<std::string>{"Reset", "Unprepare 0", "Unprepare 1", "Close"}));
    // Messages that reach the ended thread's id go nowhere.
    EXPECT_FALSE(PostThreadMessageA(dwThread, MM_MOM_POSITIONCB, 0, 0));
}

TEST(MidiStreamSystem, WithoutAMidiDeviceThePlayerFailsWithItsMessage)
{
    // rfind with position 0 tests whether the log text starts with the prefix.
    if (midiOutGetNumDevs() > 0) GTEST_SKIP() << "this machine has a MIDI device";
    cReportLog log;
    cTempDir dir;
    cChangeDir cd(dir.Path());
    WriteFileBytes("song.mid", cSmf().Header(0, 1, 480).Track(Concat({Notes(3, 1), {0x00}, END})).Get());
    cMidiStream stream("song.mid");
    EXPECT_TRUE(stream.HasImage());
    // The file is read, but no device could be opened.
    EXPECT_FALSE(stream.IsReady());
    stream.Play(1);  // does nothing
    EXPECT_EQ(log.Text().rfind("Midi song.mid Open ", 0), 0u) << log.Text();

    cMidiStreamList list;
    list.SetCount(1);
    sBgmSlot slot = {"song.mid", 100};
    // The list refuses to play the slot either way, whatever the case of the file name.
    EXPECT_EQ(list.Play(0, &slot, 1), 0);
    sBgmSlot wrongCase = {"song.MID", 100};
    EXPECT_EQ(list.Play(0, &wrongCase, 1), 0);
}
