/*
 * Loads the MIDI player library from the running program's folder into one file-wide record of
 * entry points, and drives it for cGgsPlayer. Every call goes through Call, so an entry that the
 * library lacks returns GGS_ERR_MISSING instead of being called. Open loads the library and opens
 * a device. Play then adds a file to the library's song list under a number, sets the master
 * volume and starts it. UnloadMidiLibrary closes the device, frees the module and clears the
 * record.
 */
#include "common/music/GgsPlayer.h"
#include "common/music/BgmSlot.h"
#include "common/music/PlayerLibrary.h"
#include <cstdlib>
#include <cwchar>

namespace {
struct sGgsLibrary {
    HMODULE hModule;
    GgsOpenDeviceFunc pfnOpenDevice;
    GgsCloseDeviceFunc pfnCloseDevice;
    GgsAddDlsWFunc pfnAddDlsW;
    GgsAddDlsAFunc pfnAddDlsA;
    GgsPlayFunc pfnPlay;
    GgsStopFunc pfnStop;
    GgsPauseFunc pfnPause;
    GgsRestartFunc pfnRestart;
    GgsSetMasterTempoFunc pfnSetMasterTempo;
    GgsSetMasterVolumeFunc pfnSetMasterVolume;
    GgsSetMasterPitchFunc pfnSetMasterPitch;
    GgsGetPlayerStatusFunc pfnGetPlayerStatus;
    GgsAddListFromFileWFunc pfnAddListFromFileW;
    GgsAddListFromFileAFunc pfnAddListFromFileA;
    GgsAddListFromMemoryFunc pfnAddListFromMemory;
    GgsDeleteListItemFunc pfnDeleteListItem;
    GgsClearListFunc pfnClearList;
    GgsEnumListFunc pfnEnumList;
    GgsGetSmfInformationFunc pfnGetSmfInformation;
};
sGgsLibrary s_Lib;

// Looks an entry up by name; one the library lacks stays null.
template <class F>
void FindEntry(const char* pszName, F& pfn)
{
    pfn = (F)(void*)GetLibraryAccess().pfnFind(s_Lib.hModule, pszName);
}

// A call through an entry that the library lacks is skipped.
template <class F, class... A>
int Call(F pfn, A... args)
{
    return pfn ? pfn(args...) : GGS_ERR_MISSING;
}
}

int LoadMidiLibrary()
{
    // An already loaded library is kept and counted as success.
    if (s_Lib.hModule) return 0;
    wchar_t szModule[MAX_PATH], szDrive[_MAX_DRIVE], szDir[_MAX_DIR], szPath[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, szModule, MAX_PATH);
    // A result of MAX_PATH means the name was cut, so the folder cannot be taken from it.
    if (n == 0 || n >= MAX_PATH) return 1;
    _wsplitpath(szModule, szDrive, szDir, nullptr, nullptr);
    swprintf(szPath, MAX_PATH, L"%ls%ls%ls", szDrive, szDir, L"GuruGuruSMF4.dll");
    // The record is cleared before loading so that a failed load leaves hModule null and keeps no
    // entry from an earlier load.
    s_Lib = sGgsLibrary();
    s_Lib.hModule = GetLibraryAccess().pfnLoad(szPath);
    if (!s_Lib.hModule) return 1;
    FindEntry("GGS4OpenDevice", s_Lib.pfnOpenDevice);
    FindEntry("GGS4CloseDevice", s_Lib.pfnCloseDevice);
    FindEntry("GGS4AddDlsW", s_Lib.pfnAddDlsW);
    FindEntry("GGS4AddDlsA", s_Lib.pfnAddDlsA);
    FindEntry("GGS4Play", s_Lib.pfnPlay);
    FindEntry("GGS4Stop", s_Lib.pfnStop);
    FindEntry("GGS4Pause", s_Lib.pfnPause);
    FindEntry("GGS4Restart", s_Lib.pfnRestart);
    FindEntry("GGS4SetMasterTempo", s_Lib.pfnSetMasterTempo);
    FindEntry("GGS4SetMasterVolume", s_Lib.pfnSetMasterVolume);
    FindEntry("GGS4SetMasterPitch", s_Lib.pfnSetMasterPitch);
    FindEntry("GGS4GetPlayerStatus", s_Lib.pfnGetPlayerStatus);
    FindEntry("GGS4AddListFromFileW", s_Lib.pfnAddListFromFileW);
    FindEntry("GGS4AddListFromFileA", s_Lib.pfnAddListFromFileA);
    FindEntry("GGS4AddListFromMemory", s_Lib.pfnAddListFromMemory);
    FindEntry("GGS4DeleteListItem", s_Lib.pfnDeleteListItem);
    FindEntry("GGS4ClearList", s_Lib.pfnClearList);
    FindEntry("GGS4EnumList", s_Lib.pfnEnumList);
    FindEntry("GGS4GetSmfInformation", s_Lib.pfnGetSmfInformation);
    return 0;
}

void UnloadMidiLibrary()
{
    if (!s_Lib.hModule) return;
    if (s_Lib.pfnCloseDevice) s_Lib.pfnCloseDevice();
    GetLibraryAccess().pfnFree(s_Lib.hModule);
    s_Lib = sGgsLibrary();
}

bool IsMidiLibraryLoaded() { return s_Lib.hModule != nullptr; }

// Maps 0..100 percent onto -127..0: 100 gives 0, 50 gives 6350 / 100 - 127 = -64, and 0 gives
// -127. Out-of-range input is clamped, so 150 (which computes to 63) gives 0.
int GgsMasterVolume(int nVolume)
{
    int n = nVolume * 127 / 100 - 127;
    return n < -127 ? -127 : (n > 0 ? 0 : n);
}

int cGgsPlayer::Open(int nOption)
{
    if (LoadMidiLibrary() != 0) return 0;
    // A nonzero option opens the software synthesizer and zero opens the MIDI mapper. When the
    // device fails, the library stays loaded and the caller unloads it.
    if (Call(s_Lib.pfnOpenDevice, nOption ? GGS_DEVICE_SYNTH : GGS_DEVICE_MAPPER, (HWND) nullptr) != GGS_OK) return 0;
    m_nListNo = 0;
    m_nMasterVolume = 0;
    return 1;
}

void cGgsPlayer::Halt(int bPause)
{
    sGgsPlayerStatus status;
    Call(s_Lib.pfnGetPlayerStatus, &status, (int)sizeof(status));
    if (bPause)
        Call(s_Lib.pfnPause);
    else
        Call(s_Lib.pfnStop, 0);
}

int cGgsPlayer::Play(int nListNo, const char* pszPath, int bLoop, int nVolume)
{
    // The library's current song is paused first, even when the path is then refused.
    Halt(1);
    if (!IsMidExtension(pszPath)) return 0;
    if (Call(s_Lib.pfnAddListFromFileA, pszPath, (DWORD)0, nListNo) != GGS_OK) return 0;
    m_nMasterVolume = GgsMasterVolume(nVolume);
    Call(s_Lib.pfnSetMasterVolume, m_nMasterVolume);
    if (Call(s_Lib.pfnPlay, bLoop ? GGS_PLAY_LOOP : (DWORD)0, nListNo, 0, 0, 0) != GGS_OK) return 0;
    // The list number is recorded only once playing starts; a failed master-volume call does not
    // stop playing.
    m_nListNo = nListNo;
    return 1;
}
