// The 17 system sounds of a new project, made by code: short blips, chimes, sweeps and noise
// bursts as 22050 Hz 16-bit mono PCM WAVE files.
#pragma once
#include <vector>

const int DEFAULT_SOUND_RATE = 22050;
const int DEFAULT_SOUND_COUNT = 17;

// The file of system sound n, relative to the project folder, in the order of the System
// record's sound list (0 cursor move ... 16 ranking entry).
extern const char* const g_apszDefaultSoundFiles[DEFAULT_SOUND_COUNT];

// The 16-bit samples of system sound n.
std::vector<short> DefaultSoundSamples(int n);
// A whole RIFF WAVE file of mono 16-bit samples at the given rate.
std::vector<unsigned char> WaveFile(const std::vector<short>& vSamples, int nRate);
// Writes every sound; the wave\system folder must exist. 1 when all were written.
int WriteDefaultSounds();
