// The player object of the Vox stand-in: an Ogg Vorbis file through the system's wave output.
#pragma once
#include "common/music/VoxApi.h"
#include "tools/standins/vox/VoxDecoder.h"
#include <mmsystem.h>
#include <vector>

class cVoxPlayer final : public iVox {
public:
    cVoxPlayer();
    BOOL __stdcall Load(const char* pszPath) override;
    BOOL __stdcall Play() override;
    BOOL __stdcall Stop() override;
    BOOL __stdcall Close() override;
    BOOL __stdcall SetLoop(int nCount) override;
    BOOL __stdcall Pause() override;
    BOOL __stdcall SetVolume(float fVolume) override;
    float __stdcall GetVolume() override;
    BOOL __stdcall IsPlaying() override;
    void __stdcall Delete() override;

private:
    ~cVoxPlayer();  // through Delete only
    enum { STATE_STOPPED, STATE_PLAYING, STATE_PAUSED };
    enum { BUFFER_COUNT = 4 };
    static unsigned __stdcall FeedThread(void* pArg);
    void Feed();
    // Decodes into buffer i and queues it; false once the song has nothing more.
    bool Queue(int i);
    // Ends the feeding thread and closes the wave output.
    void CloseOutput();

    cVoxDecoder m_Decoder;
    HWAVEOUT m_hWave;
    HANDLE m_hEvent;
    HANDLE m_hThread;
    volatile LONG m_bQuit;
    volatile LONG m_nState;
    float m_fVolume;
    WAVEHDR m_Header[BUFFER_COUNT];
    bool m_bQueued[BUFFER_COUNT];
    std::vector<short> m_vBuffer[BUFFER_COUNT];
    // The feeding thread and the caller both reach the decoder and the volume.
    CRITICAL_SECTION m_Lock;
};
