// The MIDI player library GuruGuruSMF4.dll: its entries, looked up by name.
#pragma once
#include <windows.h>

// Results: 0 for success; GGS_ERR_MISSING is what a call through an entry that the loaded
// library lacks gives.
enum {
    GGS_OK = 0,
    GGS_ERR_DEVICE = 1,       // the device cannot be opened
    GGS_ERR_NOT_OPEN = 2,     // no device is open
    GGS_ERR_FILE = 3,         // the file cannot be read
    GGS_ERR_FORMAT = 4,       // not a standard MIDI file of format 0 or 1
    GGS_ERR_LIST = 5,         // no song under that list number
    GGS_ERR_ARGUMENT = 6,
    GGS_ERR_UNSUPPORTED = 7,
    GGS_ERR_MISSING = 15,
};

// Devices of GGS4OpenDevice: the system's MIDI mapper, or the software synthesizer (which a
// player without one may serve through the mapper too).
const int GGS_DEVICE_MAPPER = -1;
const int GGS_DEVICE_SYNTH = -1100;

// Options of GGS4Play.
const DWORD GGS_PLAY_LOOP = 1;

// 20 bytes, as GGS4GetPlayerStatus fills it.
struct sGgsPlayerStatus {
    int nState;  // GGS_STATE_*
    int nTempo;  // microseconds per quarter note
    int nTick;
    int nTime;   // milliseconds
    int nLoopCount;
};
enum { GGS_STATE_STOPPED = 0, GGS_STATE_PLAYING = 1, GGS_STATE_PAUSED = 2 };

struct sGgsSmfInformation {
    int nTimeBase;
    int nTotalTick;
    int nTotalTime;  // milliseconds
    int nFirstNoteTick;
    int nFirstNoteTime;
    int nLastNoteTick;
    int nLastNoteTime;
};

typedef int(__stdcall* GgsOpenDeviceFunc)(int nDevice, HWND hWnd);
typedef void(__stdcall* GgsCloseDeviceFunc)();
typedef int(__stdcall* GgsAddDlsWFunc)(const wchar_t* pszPath);
typedef int(__stdcall* GgsAddDlsAFunc)(const char* pszPath);
// nInterval: milliseconds of silence before each repeat; nFadeInTime: milliseconds;
// nKeyShift: semitones.
typedef int(__stdcall* GgsPlayFunc)(DWORD dwOption, int nListNo, int nInterval, int nFadeInTime, int nKeyShift);
typedef int(__stdcall* GgsStopFunc)(int nFadeOutTime);
typedef int(__stdcall* GgsPauseFunc)();
typedef int(__stdcall* GgsRestartFunc)();
typedef int(__stdcall* GgsSetMasterTempoFunc)(float fTempo);
typedef int(__stdcall* GgsSetMasterVolumeFunc)(int nVolume);  // -127 to 0
typedef int(__stdcall* GgsSetMasterPitchFunc)(int nPitch);    // semitones
typedef int(__stdcall* GgsGetPlayerStatusFunc)(sGgsPlayerStatus* pStatus, int nSize);
typedef int(__stdcall* GgsAddListFromFileWFunc)(const wchar_t* pszPath, DWORD dwOption, int nListNo);
typedef int(__stdcall* GgsAddListFromFileAFunc)(const char* pszPath, DWORD dwOption, int nListNo);
typedef int(__stdcall* GgsAddListFromMemoryFunc)(const void* pData, int nSize, DWORD dwOption, int nListNo);
typedef int(__stdcall* GgsDeleteListItemFunc)(int nListNo);
typedef int(__stdcall* GgsClearListFunc)();
// Writes up to nMax list numbers and returns how many songs the list holds.
typedef int(__stdcall* GgsEnumListFunc)(int* pListNos, int nMax);
typedef int(__stdcall* GgsGetSmfInformationFunc)(sGgsSmfInformation* pInfo, int nSize, int nListNo);
