// Preview of the database's sound files through MCI: WAVE files on "waveaudio", MIDI files
// on "sequencer".
#pragma once
#include <windows.h>
#include <mmsystem.h>
#include <string>
#include <vector>

class cMciSound {
public:
    cMciSound();
    ~cMciSound();

    // ppszNames ends with a null entry. False only when the table cannot be made.
    bool Open(const char* pszDeviceType, const char* const* ppszNames);
    bool OpenDevice(int nSlot, const char* pszDeviceType, const char* pszPath);
    void Play(HWND hWnd, int nSlot, int bNotify, int bKeepPosition, DWORD nPosition);
    void Stop(int bPause);
    void CloseAll();
    int Load(HWND hWnd, int nSlot, const char* pszPath, DWORD nPosition);

    int GetPlayingSlot() const { return m_nPlaying; }
    int GetCount() const { return (int)m_vSlots.size(); }
    MCIDEVICEID GetDeviceId(int nSlot) const;

    int m_bEnabled;

private:
    struct sSlot {
        MCI_OPEN_PARMSA open;
        std::string strType;
        std::string strElement;
    };
    bool OpenSlot(sSlot& slot, const char* pszDeviceType, const char* pszPath);
    void CloseSlot(int nSlot, bool bLogFailure);
    bool ValidSlot(int nSlot) const;

    std::vector<sSlot> m_vSlots;
    int m_nPlaying;

    cMciSound(const cMciSound&) = delete;
    cMciSound& operator=(const cMciSound&) = delete;
};
