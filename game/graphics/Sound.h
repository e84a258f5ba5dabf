// Sound effects on DirectSound: each sound is read once from a WAVE file into a static buffer
// plus duplicates sharing its samples, and a play restarts the next buffer in turn, so one
// sound can be heard several times at once.
#pragma once
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>
#include <vector>

// One sound entry. Not loaded: no buffer array; loaded: nCount buffers; failed: the array is
// there with nCount 0 (its first buffer plays when it was made).
struct DSSOUNDDATA {
    char szFileName[MAX_PATH];
    IDirectSoundBuffer** lplpBuffer;  // [0] from the file, the rest duplicates of it
    int nCount;
    int nNext;                        // the buffer that the next play uses
};

// What an entry is loaded from.
struct DSSOUNDDEF {
    char szFileName[MAX_PATH];
    int nCount;   // buffers to make (at least 1)
    int nVolume;  // hundredths of a decibel, -10000 to 0; 0 leaves full volume
    int nFlag;    // set to 1 by the start-up; not read here
};

// A WAVE file in memory.
struct DSWAVEDATA {
    BYTE* lpData;
    DWORD dwSize;
    WAVEFORMATEX wf;
};

// The layer's one state. Every operation does nothing while lpDS is null.
struct DSSTATE {
    BOOL bFound;                  // a sound device was enumerated
    IDirectSound* lpDS;
    IDirectSoundBuffer* lpPrimary;
    HWND hWnd;
    std::vector<DSSOUNDDATA>* pTable;
    std::vector<DSSOUNDDEF>* pDefs;
};
extern DSSTATE g_DS;

const int DS_VOLUME_MIN = -10000;
const int DS_VOLUME_MAX = 0;

// The sound-effect volume setting 0 to 10 in hundredths of a decibel (held to 0..10).
int SeVolumeFromSetting(int nSetting);

bool DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels);
int DSLoadAll(std::vector<DSSOUNDDATA>* pTable, std::vector<DSSOUNDDEF>* pDefs, int nVolume);
bool DSLoadSound(DSSOUNDDATA* pSound, const char* pszFile, int nCount, int nVolume);
bool DSCreateSoundBuffer(IDirectSoundBuffer** lplpBuffer, const char* pszFile);
bool DSLoadWave(const char* pszFile, DSWAVEDATA* pWave);
void DSReleaseWave(DSWAVEDATA* pWave);
bool DSDuplicateBuffer(IDirectSoundBuffer** lplpBuffer, IDirectSoundBuffer* lpSource);
void DSPlay(DSSOUNDDATA* pSound, DWORD dwFlags);
int DSSetVolume(DSSOUNDDATA* pSound, int nBuffer, int nVolume, char bRelative);
int DSGetVolume(DSSOUNDDATA* pSound, int nBuffer);
// Entry n of the table for a menu move: option 1 with left or right, option 2 with up or down
// (both apart, so a diagonal with option 3 plays it twice).
void PlayCursorSound(const WORD* pwKey, int nOptions, int n);

void ReleaseSound(DSSOUNDDATA* pSound);
// Every entry of the table, then the primary buffer and the device.
void ReleaseAllSounds();
