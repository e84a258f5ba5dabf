// The song player of the GuruGuruSMF4 stand-in: walks a single-track MIDI image in time and
// sends its events to a MIDI output, with the library's master volume, tempo and pitch.
#pragma once
#include "common/music/GgsApi.h"
#include <vector>

class iMidiOutput {
public:
    virtual ~iMidiOutput() {}
    virtual void Send(DWORD nMessage) = 0;                    // a short message
    virtual void SendLong(const BYTE* pData, size_t nSize) = 0;  // system exclusive
};

// Converts ticks to milliseconds along a song's tempo changes.
class cTickClock {
public:
    explicit cTickClock(WORD nDivision);
    void SetTempo(DWORD nMicroseconds) { m_nTempo = nMicroseconds ? nMicroseconds : 500000; }
    DWORD GetTempo() const { return m_nTempo; }
    double TicksPerMs() const;

private:
    WORD m_nDivision;
    DWORD m_nTempo;
};

class cGgsSequencer {
public:
    explicit cGgsSequencer(iMidiOutput* pOutput);

    void Start(const std::vector<BYTE>& vImage, bool bLoop, int nInterval, int nFadeIn, int nKeyShift);
    void Stop(int nFadeOut);
    void Pause();
    void Restart();
    void SetMasterVolume(int nVolume);
    void SetMasterTempo(float fTempo);
    void SetMasterPitch(int nPitch);
    // Sends everything that falls due in the next dMs milliseconds.
    void Advance(double dMs);
    void GetStatus(sGgsPlayerStatus& status) const;
    int GetState() const { return m_nState; }

    // Length, note range and time base of an image.
    static bool Measure(const std::vector<BYTE>& vImage, sGgsSmfInformation& info);

private:
    void Rewind();
    void Dispatch(const BYTE* pEvent, size_t nSize);
    void SendVolumes();
    void AllNotesOff();
    int Transpose() const { return m_nKeyShift + m_nMasterPitch; }
    double Gain() const;

    iMidiOutput* m_pOutput;
    std::vector<BYTE> m_vImage;
    size_t m_nPos;
    double m_dTick;       // ticks since the start of the pass
    unsigned long long m_nNextTick;  // tick of the event at m_nPos
    double m_dTimeMs;
    cTickClock m_Clock;
    int m_nState;
    bool m_bLoop;
    int m_nLoopCount;
    int m_nInterval;
    double m_dIntervalLeft;
    int m_nKeyShift;
    int m_nMasterVolume;
    int m_nMasterPitch;
    float m_fMasterTempo;
    double m_dFadeInTotal, m_dFadeInDone;
    double m_dFadeOutTotal, m_dFadeOutDone;
    BYTE m_bChannelVolume[16];
    int m_nSentVolume[16];
};
