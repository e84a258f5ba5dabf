// The state behind the entries of the GuruGuruSMF4 stand-in: the song list, the MIDI output
// device and the thread that plays the current song.
#pragma once
#include "common/music/GgsApi.h"
#include "tools/standins/ggs/GgsSequencer.h"
#include <map>
#include <vector>

class cGgsLibrary {
public:
    cGgsLibrary();
    ~cGgsLibrary();

    int OpenDevice(int nDevice);
    void CloseDevice();
    int AddListFromFile(const char* pszPath, int nListNo);
    int AddListFromMemory(const void* pData, int nSize, int nListNo);
    int DeleteListItem(int nListNo);
    int ClearList();
    int EnumList(int* pListNos, int nMax);
    int GetSmfInformation(sGgsSmfInformation* pInfo, int nSize, int nListNo);
    int Play(DWORD dwOption, int nListNo, int nInterval, int nFadeIn, int nKeyShift);
    int Stop(int nFadeOut);
    int Pause();
    int Restart();
    int SetMasterTempo(float fTempo);
    int SetMasterVolume(int nVolume);
    int SetMasterPitch(int nPitch);
    int GetPlayerStatus(sGgsPlayerStatus* pStatus, int nSize);

private:
    class cDeviceOutput : public iMidiOutput {
    public:
        HMIDIOUT m_hOut = nullptr;
        void Send(DWORD nMessage) override;
        void SendLong(const BYTE* pData, size_t nSize) override;
    };
    static unsigned __stdcall PlayThread(void* pArg);
    void RunClock();

    cDeviceOutput m_Output;
    cGgsSequencer m_Sequencer;
    std::map<int, std::vector<BYTE>> m_Songs;
    HANDLE m_hThread;
    volatile LONG m_bQuit;
    // The entries and the playing thread share the sequencer.
    CRITICAL_SECTION m_Lock;
};
