/*
 * Builds the system sounds in code and writes them as WAVE files. DefaultSoundSamples picks a list
 * of notes for sound n, and AddNote renders each note into one growing sample vector; a single
 * noise seed is shared across the notes of that sound. WaveFile puts a 44-byte RIFF header in
 * front of the samples through PutTag, Put16 and Put32. WriteDefaultSounds renders each sound in
 * turn and writes it to its path in g_apszDefaultSoundFiles.
 */
#include "tools/defaultproject/DefaultSounds.h"
#include "tools/defaultproject/PixelArt.h"
#include <cmath>
#include "tools/defaultproject/LittleEndian.h"

// Entry n is the file for case n of DefaultSoundSamples, so reordering either list pairs each file
// with a different sound.
const char* const g_apszDefaultSoundFiles[DEFAULT_SOUND_COUNT] = {
    "wave\\system\\Cursor.wav",     "wave\\system\\Decide.wav",     "wave\\system\\Cancel.wav",
    "wave\\system\\Error.wav",      "wave\\system\\Menu.wav",       "wave\\system\\Save.wav",
    "wave\\system\\Page.wav",       "wave\\system\\Damage.wav",     "wave\\system\\Miss.wav",
    "wave\\system\\EnemyDown.wav",  "wave\\system\\BlockJump.wav",  "wave\\system\\Message.wav",
    "wave\\system\\MessageNext.wav", "wave\\system\\Warning.wav",   "wave\\system\\StageClear.wav",
    "wave\\system\\ExtraLife.wav",  "wave\\system\\Ranking.wav",
};

namespace {

const double PI = 3.14159265358979323846;

enum eWave { SQUARE, TRIANGLE, SINE, NOISE, BELL };

// One tone: a pitch gliding from f0 to f1 over its length, with a short attack and a decay.
struct sNote {
    eWave wave;
    double f0, f1;   // Hz
    int nMs;         // length
    double dVolume;  // 0..1
    double dDecay;   // 0 keeps the level, larger fades faster
};

// Appends a note; noise comes from a fixed LCG so the files are the same on every build.
void AddNote(std::vector<short>& v, const sNote& n, unsigned& nSeed)
{
    // The sample count is truncated from the length: 30 ms at 22050 Hz gives 661 samples, and a
    // length of 0 appends nothing.
    const int nCount = n.nMs * DEFAULT_SOUND_RATE / 1000;
    const int nAttack = DEFAULT_SOUND_RATE / 500;    // 2 ms: no click at the start
    const int nRelease = DEFAULT_SOUND_RATE / 200;   // 5 ms: none at the end
    double dPhase = 0, dHeld = 0, dNoiseAcc = 0;
    for (int i = 0; i < nCount; i++) {
        // t runs from 0 towards 1 over the note and drives both the pitch glide and the decay.
        double t = (double)i / nCount;
        double f = n.f0 + (n.f1 - n.f0) * t;
        // The phase advances by the fraction of a cycle that one sample covers and is wrapped into
        // [0, 1), so each waveform below is read off a single cycle.
        dPhase += f / DEFAULT_SOUND_RATE;
        dPhase -= std::floor(dPhase);
        double s = 0;
        switch (n.wave) {
        case SQUARE: s = dPhase < 0.5 ? 0.6 : -0.6; break;
        // Rises from -1 at phase 0 to 1 at phase 0.5, then falls back to -1.
        case TRIANGLE: s = dPhase < 0.5 ? 4 * dPhase - 1 : 3 - 4 * dPhase; break;
        case SINE: s = std::sin(2 * PI * dPhase); break;
        // The weights 0.7 and 0.3 add up to 1, so the tone plus its partial at 3.01 times the
        // pitch never exceeds a magnitude of 1.
        case BELL: s = 0.7 * std::sin(2 * PI * dPhase) + 0.3 * std::sin(2 * PI * dPhase * 3.01); break;
        case NOISE: {
            // The pitch sets how often a new random level is taken: lower is rougher.
            double dStep = f / DEFAULT_SOUND_RATE;
            dNoiseAcc += dStep;
            // Without i == 0, the held level would stay 0 until the accumulator first reached 1.
            if (dNoiseAcc >= 1 || i == 0) {
                dNoiseAcc -= std::floor(dNoiseAcc);
                nSeed = nSeed * 1103515245u + 12345u;
                // Fifteen bits of the seed are mapped onto -1..1: 0 gives -1 and the largest value
                // gives 1.
                dHeld = ((nSeed >> 16) & 0x7FFF) / 16383.5 - 1;
            }
            s = dHeld * 0.7;
            break;
        }
        }
        // An exponential fade over the note: a decay of 3 ends near e^-3, about 0.05 of the start,
        // and a decay of 0 keeps the full level.
        double env = std::exp(-n.dDecay * t);
        if (i < nAttack) env *= (double)i / nAttack;
        // A linear ramp over the last 110 samples, so the final sample is 1/110 of its level.
        if (i > nCount - nRelease) env *= (double)(nCount - i) / nRelease;
        // Every factor is at most 1 in magnitude, so scaling by 30000 stays within the range of a
        // short.
        v.push_back((short)std::lround(s * env * n.dVolume * 30000));
    }
}


// Writes exactly four characters with no terminator, as RIFF chunk identifiers need.
void PutTag(std::vector<unsigned char>& v, const char* psz)
{
    for (int i = 0; i < 4; i++) v.push_back((unsigned char)psz[i]);
}

}  // namespace

// Any n outside 0..16 reaches the default case and returns an empty vector.
std::vector<short> DefaultSoundSamples(int n)
{
    // Notes of the C major scale used by the chimes.
    const double C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.5, E6 = 1318.5, G6 = 1568.0;
    std::vector<short> vs;
    // The seed differs for each sound, and it is passed by reference, so later notes of the same
    // sound continue one random sequence.
    unsigned nSeed = 0x4B52u + (unsigned)n;
    // Notes are appended back to back, with no gap between them.
    auto Play = [&](std::initializer_list<sNote> notes) {
        for (const sNote& note : notes) AddNote(vs, note, nSeed);
    };
    switch (n) {
    case 0: Play({{SQUARE, 1200, 1200, 30, 0.35, 2}}); break;                                      // cursor move
    case 1: Play({{SQUARE, 880, 880, 45, 0.4, 1}, {SQUARE, 1320, 1320, 80, 0.4, 3}}); break;       // decide
    case 2: Play({{SQUARE, 700, 700, 45, 0.4, 1}, {SQUARE, 440, 440, 80, 0.4, 3}}); break;         // cancel
    case 3: Play({{SQUARE, 140, 130, 220, 0.45, 1}}); break;                                       // error
    // Menu: a rising C5, G5, C6 arpeggio, the last note longest.
    case 4: Play({{TRIANGLE, C5, C5, 50, 0.6, 1}, {TRIANGLE, G5, G5, 50, 0.6, 1}, {TRIANGLE, C6, C6, 90, 0.6, 3}}); break;
    case 5: Play({{BELL, G5, G5, 120, 0.6, 2}, {BELL, C6, C6, 380, 0.6, 4}}); break;              // save
    case 6: Play({{NOISE, 9000, 3000, 90, 0.4, 3}}); break;                                        // page
    case 7: Play({{NOISE, 6000, 1500, 80, 0.6, 2}, {SQUARE, 300, 120, 120, 0.4, 3}}); break;       // damage
    // Miss: three falling slides, the first two with no decay, the last one long and fading.
    case 8: Play({{SQUARE, 900, 700, 120, 0.4, 0}, {SQUARE, 700, 500, 120, 0.4, 0}, {SQUARE, 500, 80, 500, 0.4, 2}}); break;
    case 9: Play({{NOISE, 5000, 800, 220, 0.65, 3}}); break;                                       // enemy defeated
    case 10: Play({{TRIANGLE, 200, 900, 160, 0.7, 1}}); break;                                     // block jump
    case 11: Play({{BELL, E6, E6, 90, 0.5, 2}, {BELL, C6, C6, 260, 0.5, 4}}); break;               // message
    case 12: Play({{SQUARE, 1800, 1800, 18, 0.25, 2}}); break;                                     // message next
    case 13: Play({{SINE, 1000, 1000, 110, 0.6, 0.5}}); break;                                     // warning count
    case 14: Play({{SQUARE, C5, C5, 110, 0.35, 0.5}, {SQUARE, E5, E5, 110, 0.35, 0.5}, {SQUARE, G5, G5, 110, 0.35, 0.5},
                  {SQUARE, C6, C6, 500, 0.35, 2}}); break;                                        // stage clear
    case 15: Play({{TRIANGLE, E6, E6, 60, 0.6, 0}, {TRIANGLE, G6, G6, 60, 0.6, 0}, {TRIANGLE, E6 * 2, E6 * 2, 60, 0.6, 0},
                  {TRIANGLE, C6 * 2, C6 * 2, 60, 0.6, 0}, {TRIANGLE, G6 * 2 * 0.5, G6, 160, 0.6, 2}}); break;
    case 16: Play({{BELL, C6, C6, 100, 0.55, 1}, {BELL, E6, E6, 100, 0.55, 1}, {BELL, G6, G6, 400, 0.55, 4}}); break;
    default: break;
    }
    return vs;
}

std::vector<unsigned char> WaveFile(const std::vector<short>& vSamples, int nRate)
{
    // Two bytes per 16-bit mono sample.
    const unsigned nData = (unsigned)(vSamples.size() * 2);
    std::vector<unsigned char> v;
    v.reserve(44 + nData);
    PutTag(v, "RIFF");
    // The RIFF size counts everything after the first 8 bytes: 36 header bytes plus the data, for
    // a whole file of 44 + nData.
    Put32(v, 36 + nData);
    PutTag(v, "WAVE");
    PutTag(v, "fmt ");
    Put32(v, 16);
    Put16(v, 1);                      // PCM
    Put16(v, 1);                      // mono
    Put32(v, (unsigned)nRate);
    Put32(v, (unsigned)nRate * 2);    // bytes a second
    Put16(v, 2);                      // block alignment
    Put16(v, 16);                     // bits per sample
    PutTag(v, "data");
    Put32(v, nData);
    // The cast keeps the two's-complement bits, so each signed sample is written little-endian.
    for (short s : vSamples) Put16(v, (unsigned short)s);
    return v;
}

int WriteDefaultSounds()
{
    // Stops at the first file that fails and returns 0; files written before it are left in place.
    for (int n = 0; n < DEFAULT_SOUND_COUNT; n++)
        if (!WriteFileWhole(g_apszDefaultSoundFiles[n], WaveFile(DefaultSoundSamples(n), DEFAULT_SOUND_RATE))) return 0;
    return 1;
}
