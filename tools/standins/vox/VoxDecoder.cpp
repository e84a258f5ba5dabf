/*
 * Wraps an stb_vorbis stream and refuses files with more than two channels, then hands out
 * interleaved 16-bit frames. At the end of the stream Read seeks back to the start while the loop
 * count allows, so one call can span the seam between passes. m_nLoop is the setting and
 * m_nLoopsLeft the passes still owed; Open, SetLoop and Rewind refill the latter from the former.
 */
#include "tools/standins/vox/VoxDecoder.h"
#include "common/music/VoxApi.h"
#include <stb/stb_vorbis.h>

cVoxDecoder::cVoxDecoder() : m_pVorbis(nullptr), m_nChannels(0), m_nSampleRate(0), m_nLoop(0), m_nLoopsLeft(0) {}

cVoxDecoder::~cVoxDecoder() { Close(); }

bool cVoxDecoder::Open(const char* pszPath)
{
    Close();
    int nError = 0;
    m_pVorbis = stb_vorbis_open_filename(pszPath, &nError, nullptr);
    if (!m_pVorbis) return false;
    stb_vorbis_info info = stb_vorbis_get_info(m_pVorbis);
    m_nChannels = info.channels;
    m_nSampleRate = (int)info.sample_rate;
    // The wave output takes one or two channels.
    if (m_nChannels < 1 || m_nChannels > 2 || m_nSampleRate <= 0) {
        Close();
        return false;
    }
    // Close keeps the loop setting, so SetLoop works whether it comes before or after Open.
    m_nLoopsLeft = m_nLoop;
    return true;
}

void cVoxDecoder::Close()
{
    if (m_pVorbis) stb_vorbis_close(m_pVorbis);
    m_pVorbis = nullptr;
    m_nChannels = m_nSampleRate = 0;
}

void cVoxDecoder::SetLoop(int nCount)
{
    m_nLoop = nCount < 0 ? 0 : nCount;
    m_nLoopsLeft = m_nLoop;
}

void cVoxDecoder::Rewind()
{
    if (m_pVorbis) stb_vorbis_seek_start(m_pVorbis);
    m_nLoopsLeft = m_nLoop;
}

int cVoxDecoder::Read(short* pOut, int nFrames, float fVolume)
{
    if (!m_pVorbis) return 0;
    int nDone = 0;
    bool bRestarted = false;
    while (nDone < nFrames) {
        // The decoder returns frames, one sample per channel each, and 0 at the end of the stream.
        int n = stb_vorbis_get_samples_short_interleaved(m_pVorbis, m_nChannels, pOut + nDone * m_nChannels,
                                                         (nFrames - nDone) * m_nChannels);
        if (n > 0) {
            nDone += n;
            bRestarted = false;
            continue;
        }
        // The end of a pass: another pass when the loop count allows (an empty file ends).
        if (bRestarted || m_nLoopsLeft == 0) break;
        // E.g. a loop count of 2 plays three passes: the first and two more.
        if (m_nLoopsLeft != VOX_LOOP_FOREVER) m_nLoopsLeft--;
        stb_vorbis_seek_start(m_pVorbis);
        bRestarted = true;
    }
    if (fVolume < 1.0f) {
        // Volume is applied after decoding by truncating multiplication; 1.0 or more leaves the
        // samples unchanged.
        for (int i = 0; i < nDone * m_nChannels; i++) pOut[i] = (short)((float)pOut[i] * fVolume);
    }
    return nDone;
}
