/*
 * Plays one parsed MIDI image in time: Advance takes elapsed milliseconds, converts them to ticks
 * through cTickClock, sends each event whose tick is reached and keeps the fractional tick for the
 * next call. Tempo events only change the clock. Channel volume controllers are stored per channel
 * and re-sent scaled by master volume and any fade. Notes outside the drum channel are shifted by
 * key shift plus master pitch. Start copies the image and resets per-song state; Stop, Pause and
 * pitch changes send all-notes-off so nothing keeps sounding. Measure walks an image the same way
 * without sending, to report its length and note range.
 */
#include "tools/standins/ggs/GgsSequencer.h"
#include "common/music/MidiFile.h"
#include <cmath>
#include <cstring>

namespace {
// Microseconds per quarter note, in force until a tempo event arrives.
const DWORD DEFAULT_TEMPO = 500000;
const BYTE DEFAULT_CHANNEL_VOLUME = 100;
// Channel index 9, MIDI channel 10, is left untransposed because in General MIDI its note numbers
// choose drum sounds, not pitches.
const int DRUM_CHANNEL = 9;

WORD ImageDivision(const std::vector<BYTE>& vImage)
{
    // Reads the division big-endian from bytes 12 and 13; an image shorter than the event start
    // gives 0, which TicksPerMs treats as 480.
    return vImage.size() >= MIDI_IMAGE_EVENTS_POS ? (WORD)((vImage[12] << 8) | vImage[13]) : 0;
}

bool IsEndOfTrack(const sMidiImageEvent& ev) { return ev.pEvent[0] == 0xFF && ev.pEvent[1] == 0x2F; }

bool IsTempo(const sMidiImageEvent& ev) { return ev.pEvent[0] == 0xFF && ev.pEvent[1] == 0x51 && ev.nEventSize == 6; }

DWORD TempoOf(const sMidiImageEvent& ev)
{
    // The three data bytes after the type and length bytes give microseconds per quarter note,
    // most significant first.
    return ((DWORD)ev.pEvent[3] << 16) | ((DWORD)ev.pEvent[4] << 8) | ev.pEvent[5];
}
}

cTickClock::cTickClock(WORD nDivision) : m_nDivision(nDivision), m_nTempo(DEFAULT_TEMPO) {}

double cTickClock::TicksPerMs() const
{
    if (m_nDivision & 0x8000) {
        // SMPTE: frames per second (29 stands for 29.97) times ticks per frame.
        int nFps = -(signed char)(m_nDivision >> 8);
        double dFps = nFps == 29 ? 29.97 : nFps;
        double d = dFps * (m_nDivision & 0xFF) / 1000.0;
        // Zero ticks per frame would make every tick-to-time division infinite, so 1 tick per ms
        // is used instead.
        return d > 0 ? d : 1.0;
    }
    int nDivision = m_nDivision ? m_nDivision : 480;
    // Metrical time is ticks per quarter over the quarter's length; e.g. 480 ticks at 500000 µs
    // gives 480 * 1000 / 500000 = 0.96 ticks per ms.
    return nDivision * 1000.0 / m_nTempo;
}

cGgsSequencer::cGgsSequencer(iMidiOutput* pOutput)
    : m_pOutput(pOutput), m_nPos(0), m_dTick(0), m_nNextTick(0), m_dTimeMs(0), m_Clock(0),
      m_nState(GGS_STATE_STOPPED), m_bLoop(false), m_nLoopCount(0), m_nInterval(0), m_dIntervalLeft(0),
      m_nKeyShift(0), m_nMasterVolume(0), m_nMasterPitch(0), m_fMasterTempo(1.0f), m_dFadeInTotal(0),
      m_dFadeInDone(0), m_dFadeOutTotal(0), m_dFadeOutDone(0)
{
    // Volumes start at 100, and -1 never equals a rounded volume, so the first SendVolumes sends
    // all 16 channels.
    memset(m_bChannelVolume, DEFAULT_CHANNEL_VOLUME, sizeof(m_bChannelVolume));
    for (int& n : m_nSentVolume) n = -1;
}

void cGgsSequencer::Start(const std::vector<BYTE>& vImage, bool bLoop, int nInterval, int nFadeIn, int nKeyShift)
{
    // The notes of the song being replaced are released before its image is dropped.
    if (m_nState != GGS_STATE_STOPPED) AllNotesOff();
    m_vImage = vImage;
    m_Clock = cTickClock(ImageDivision(m_vImage));
    m_bLoop = bLoop;
    // A negative interval or fade-in counts as none.
    m_nInterval = nInterval > 0 ? nInterval : 0;
    m_nKeyShift = nKeyShift;
    m_dFadeInTotal = nFadeIn > 0 ? nFadeIn : 0;
    m_dFadeInDone = 0;
    m_dFadeOutTotal = m_dFadeOutDone = 0;
    m_nLoopCount = 0;
    m_dIntervalLeft = 0;
    memset(m_bChannelVolume, DEFAULT_CHANNEL_VOLUME, sizeof(m_bChannelVolume));
    for (int& n : m_nSentVolume) n = -1;
    // Puts the cursor on the first event and takes that event's delta as the first due tick.
    Rewind();
    m_nState = GGS_STATE_PLAYING;
    // With a fade-in set this sends 0 on every channel, because Gain scales by done over total,
    // which starts at 0.
    SendVolumes();
}

void cGgsSequencer::Rewind()
{
    // Each pass starts at the first event with the default tempo, and the song's tempo events are
    // replayed as it reaches them again.
    m_nPos = MIDI_IMAGE_EVENTS_POS;
    m_dTick = 0;
    m_dTimeMs = 0;
    m_Clock.SetTempo(DEFAULT_TEMPO);
    sMidiImageEvent ev;
    // An image with no events gives tick 0, and the next Advance stops at once.
    m_nNextTick = ReadImageEvent(m_vImage, m_nPos, ev) ? ev.nDelta : 0;
}

void cGgsSequencer::Stop(int nFadeOut)
{
    // Only a playing song can fade, and Advance calls Stop(0) when the fade completes; a paused
    // song stops at once.
    if (m_nState == GGS_STATE_PLAYING && nFadeOut > 0) {
        m_dFadeOutTotal = nFadeOut;
        m_dFadeOutDone = 0;
        return;
    }
    if (m_nState != GGS_STATE_STOPPED) AllNotesOff();
    m_nState = GGS_STATE_STOPPED;
    m_dFadeOutTotal = m_dFadeOutDone = 0;
    // Rewinding drops the reported tick and time back to 0.
    if (!m_vImage.empty()) Rewind();
}

void cGgsSequencer::Pause()
{
    if (m_nState != GGS_STATE_PLAYING) return;
    m_nState = GGS_STATE_PAUSED;
    // Notes are released, and Restart does not sound them again, so held notes stay silent until
    // their next note-on.
    AllNotesOff();
}

void cGgsSequencer::Restart()
{
    if (m_nState == GGS_STATE_PAUSED) m_nState = GGS_STATE_PLAYING;
}

void cGgsSequencer::SetMasterVolume(int nVolume)
{
    // Master volume is an attenuation from -127, silent, to 0, full; e.g. -27 gives a gain of
    // 100/127.
    m_nMasterVolume = nVolume < -127 ? -127 : (nVolume > 0 ? 0 : nVolume);
    if (m_nState != GGS_STATE_STOPPED) SendVolumes();
}

// The factor multiplies elapsed time in Advance, from a quarter to four times the file's speed.
void cGgsSequencer::SetMasterTempo(float fTempo) { m_fMasterTempo = fTempo < 0.25f ? 0.25f : (fTempo > 4.0f ? 4.0f : fTempo); }

void cGgsSequencer::SetMasterPitch(int nPitch)
{
    // Notes sounding now would be released on other keys.
    if (m_nState == GGS_STATE_PLAYING) AllNotesOff();
    // Up to two octaves either way, added to the song's own key shift.
    m_nMasterPitch = nPitch < -24 ? -24 : (nPitch > 24 ? 24 : nPitch);
}

double cGgsSequencer::Gain() const
{
    double d = (127.0 + m_nMasterVolume) / 127.0;
    // Fade-in ramps linearly, e.g. 500 ms into a 2000 ms fade multiplies by 0.25, and adds no
    // factor once it has completed.
    if (m_dFadeInTotal > 0 && m_dFadeInDone < m_dFadeInTotal) d *= m_dFadeInDone / m_dFadeInTotal;
    // Fade-out runs the other way and holds at 0 once it has run out.
    if (m_dFadeOutTotal > 0) d *= m_dFadeOutDone < m_dFadeOutTotal ? 1.0 - m_dFadeOutDone / m_dFadeOutTotal : 0.0;
    return d;
}

void cGgsSequencer::SendVolumes()
{
    double dGain = Gain();
    for (int ch = 0; ch < 16; ch++) {
        // E.g. volume 100 at gain 0.5 sends 50; values equal to the last one sent are skipped, so
        // calls on every Advance during a fade send only real changes.
        int n = (int)std::lround(m_bChannelVolume[ch] * dGain);
        if (n == m_nSentVolume[ch]) continue;
        m_nSentVolume[ch] = n;
        // Controller 7, channel volume, for channel ch, with the value as the second data byte.
        m_pOutput->Send((DWORD)(0xB0 | ch) | (7u << 8) | ((DWORD)n << 16));
    }
}

void cGgsSequencer::AllNotesOff()
{
    // Controller 123 is the standard all-notes-off message.
    for (int ch = 0; ch < 16; ch++) m_pOutput->Send((DWORD)(0xB0 | ch) | (123u << 8));
}

void cGgsSequencer::Dispatch(const BYTE* p, size_t nSize)
{
    BYTE bStatus = p[0];
    if (bStatus == 0xFF) return;  // tempo is taken by Advance; other meta events send nothing
    if (bStatus == 0xF0 || bStatus == 0xF7) {
        DWORD nLen = 0;
        // The data after a system exclusive status starts with a variable-length count; the bytes
        // sent are the status followed by that many data bytes, without the count, and a count
        // that cannot be read sends nothing.
        int nVar = ReadVarLen(p + 1, &nLen, nSize - 1);
        if (nVar == 0) return;
        std::vector<BYTE> vData(1, bStatus);
        vData.insert(vData.end(), p + 1 + nVar, p + 1 + nVar + nLen);
        m_pOutput->SendLong(vData.data(), vData.size());
        return;
    }
    if (bStatus >= 0xF0) return;  // system messages have no place in a file
    int nChannel = bStatus & 0x0F, nType = bStatus & 0xF0;
    BYTE b1 = nSize > 1 ? p[1] : 0, b2 = nSize > 2 ? p[2] : 0;
    // File volume controllers are stored, not passed on directly, and then resent through
    // SendVolumes so master volume and fades scale them.
    if (nType == 0xB0 && b1 == 7) {
        m_bChannelVolume[nChannel] = b2;
        m_nSentVolume[nChannel] = -1;
        SendVolumes();
        return;
    }
    if ((nType == 0x80 || nType == 0x90 || nType == 0xA0) && nChannel != DRUM_CHANNEL) {
        // Applies to note off, note on and key pressure; a note shifted outside 0 to 127 is
        // dropped, e.g. note 120 with a shift of +12.
        int nNote = b1 + Transpose();
        if (nNote < 0 || nNote > 127) return;
        b1 = (BYTE)nNote;
    }
    m_pOutput->Send((DWORD)bStatus | ((DWORD)b1 << 8) | ((DWORD)b2 << 16));
}

void cGgsSequencer::Advance(double dMs)
{
    if (m_nState != GGS_STATE_PLAYING) return;
    // Both fade clocks count together, and a completed fade-in no longer scales in Gain.
    if (m_dFadeInTotal > 0 || m_dFadeOutTotal > 0) {
        m_dFadeInDone += dMs;
        m_dFadeOutDone += dMs;
        SendVolumes();
        if (m_dFadeOutTotal > 0 && m_dFadeOutDone >= m_dFadeOutTotal) {
            Stop(0);
            return;
        }
    }
    // The gap between loop passes uses up time first, and time left over plays into the new pass;
    // e.g. 5 ms of gap with 12 ms elapsed plays 7 ms.
    if (m_dIntervalLeft > 0) {
        m_dIntervalLeft -= dMs;
        if (m_dIntervalLeft > 0) return;
        dMs = -m_dIntervalLeft;
        m_dIntervalLeft = 0;
    }
    // At a master tempo of 2.0, each real millisecond covers two of song time.
    double dLeft = dMs * m_fMasterTempo;
    sMidiImageEvent ev;
    while (ReadImageEvent(m_vImage, m_nPos, ev)) {
        double dTicksPerMs = m_Clock.TicksPerMs();
        // Milliseconds until the event at the cursor falls due, at the tempo now in force.
        double dToNext = ((double)m_nNextTick - m_dTick) / dTicksPerMs;
        // The event is not yet due: partial ticks are kept so the next call continues from that
        // exact point.
        if (dToNext > dLeft) {
            m_dTick += dLeft * dTicksPerMs;
            m_dTimeMs += dLeft;
            return;
        }
        dLeft -= dToNext;
        m_dTimeMs += dToNext;
        m_dTick = (double)m_nNextTick;
        if (IsEndOfTrack(ev)) {
            // A song of no length cannot repeat: it would never let time pass.
            if (!m_bLoop || m_nNextTick == 0) {
                Stop(0);
                return;
            }
            // Before each new pass notes are released and the loop count goes up; with an
            // interval, the rest of this call's time is dropped and the gap begins.
            AllNotesOff();
            m_nLoopCount++;
            Rewind();
            if (m_nInterval > 0) {
                m_dIntervalLeft = m_nInterval;
                return;
            }
            // Without an interval the new pass uses the time still left in this call.
            continue;
        }
        if (IsTempo(ev))
            m_Clock.SetTempo(TempoOf(ev));
        else
            Dispatch(ev.pEvent, ev.nEventSize);
        // The cursor passes the event only after it is handled, and the next delta is added so
        // m_nNextTick stays an absolute tick within the pass.
        m_nPos = ev.nNextPos;
        sMidiImageEvent next;
        if (ReadImageEvent(m_vImage, m_nPos, next)) m_nNextTick += next.nDelta;
    }
    Stop(0);  // an image without its end event ends here
}

void cGgsSequencer::GetStatus(sGgsPlayerStatus& status) const
{
    status.nState = m_nState;
    // Tick and time are truncated to whole numbers.
    status.nTempo = (int)m_Clock.GetTempo();
    status.nTick = (int)m_dTick;
    status.nTime = (int)m_dTimeMs;
    status.nLoopCount = m_nLoopCount;
}

bool cGgsSequencer::Measure(const std::vector<BYTE>& vImage, sGgsSmfInformation& info)
{
    memset(&info, 0, sizeof(info));
    // -1 stays in these fields while no note-on has been seen.
    info.nFirstNoteTick = info.nFirstNoteTime = -1;
    info.nLastNoteTick = info.nLastNoteTime = -1;
    WORD nDivision = ImageDivision(vImage);
    info.nTimeBase = nDivision;
    cTickClock clock(nDivision);
    unsigned long long nTick = 0;
    double dMs = 0;
    sMidiImageEvent ev;
    for (size_t nPos = MIDI_IMAGE_EVENTS_POS; ReadImageEvent(vImage, nPos, ev); nPos = ev.nNextPos) {
        nTick += ev.nDelta;
        // Each delta is converted at the tempo before its event, so a tempo event affects only
        // later deltas.
        dMs += ev.nDelta / clock.TicksPerMs();
        if (IsTempo(ev)) clock.SetTempo(TempoOf(ev));
        // A note-on with velocity 0 acts as a note off and is not counted.
        bool bNoteOn = (ev.pEvent[0] & 0xF0) == 0x90 && ev.nEventSize == 3 && ev.pEvent[2] > 0;
        if (bNoteOn) {
            if (info.nFirstNoteTick < 0) {
                info.nFirstNoteTick = (int)nTick;
                info.nFirstNoteTime = (int)dMs;
            }
            info.nLastNoteTick = (int)nTick;
            info.nLastNoteTime = (int)dMs;
        }
        if (IsEndOfTrack(ev)) {
            info.nTotalTick = (int)nTick;
            info.nTotalTime = (int)std::lround(dMs);
            return true;
        }
    }
    // Running out of events without an end-of-track event reports failure.
    return false;
}
