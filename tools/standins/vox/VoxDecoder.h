// An Ogg Vorbis file decoded to 16-bit samples, repeated as often as its loop count says.
#pragma once
#include <windows.h>

struct stb_vorbis;

class cVoxDecoder {
public:
    cVoxDecoder();
    ~cVoxDecoder();
    bool Open(const char* pszPath);
    void Close();
    bool IsOpen() const { return m_pVorbis != nullptr; }
    int GetChannels() const { return m_nChannels; }
    int GetSampleRate() const { return m_nSampleRate; }

    // Repeats after the end: VOX_LOOP_FOREVER, or the number of further passes.
    void SetLoop(int nCount);
    void Rewind();
    // Up to nFrames frames (one sample per channel each) into pOut, scaled by fVolume;
    // 0 once the last pass has ended.
    int Read(short* pOut, int nFrames, float fVolume);

private:
    stb_vorbis* m_pVorbis;
    int m_nChannels;
    int m_nSampleRate;
    int m_nLoop;
    int m_nLoopsLeft;
    cVoxDecoder(const cVoxDecoder&) = delete;
    cVoxDecoder& operator=(const cVoxDecoder&) = delete;
};
