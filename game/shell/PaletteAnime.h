// The player's 8-bit palette variant (the option "カラー") and the palette animation that the
// scenes step once a frame: in 8-bit DirectDraw the entries 208 to 239 turn round, in Direct3D
// nine pulsing colours feed the invincibility colours' blend pairs.
#pragma once
#include "game/graphics/DDLib.h"

// The nine pulse values of Direct3D and the colour cycle of the ninth.
class cPulseColors {
public:
    static const int COUNT = 9;
    cPulseColors() { Reset(); }
    void Reset();
    // One frame: the table (entries 1 to 9 of pTable, entry 0 zero) from the values as they
    // stand, then every value moves by nSpeed between 0 and 255; the ninth turning at 0 moves
    // the colour cycle on.
    void Step(int nSpeed, DDBLENDPAIR* pTable);

    int m_anValue[COUNT];
    bool m_abRising[COUNT];
    int m_nCycle;  // entry 9's colour: 0 red, 1 green, 2 blue, 3 yellow
};

// The ten blend pairs from nine pulse values and the colour cycle: 1 grey added, 2 grey
// subtracted, 3 red, 4 green, 5 blue, 6 yellow, 7 purple, 8 violet, 9 by the cycle; opaque.
void MakePulseTable(const int* anValue, int nCycle, DDBLENDPAIR* pTable);

// Texture colour operations of the pairs (D3DTOP_ADD, D3DTOP_SUBTRACT).
const DWORD PULSE_OP_ADD = 7;
const DWORD PULSE_OP_SUBTRACT = 10;
// The frames between two turns of the animated entries.
const int PALETTE_ANIME_FRAMES = 6;

class cPaletteAnime {
public:
    cPaletteAnime() : m_nCounter(0) {}
    void Reset()
    {
        m_nCounter = 0;
        m_Pulse.Reset();
    }
    int m_nCounter;  // calls since the last turn of the entries
    cPulseColors m_Pulse;
};
extern cPaletteAnime g_PaletteAnime;

// 8-bit only (true at once otherwise): the blend table of variant n from bmp\hbt\ and the
// palette picture's colours turned into variant n become the work and the current palette.
// A file that cannot be read shows "%s の読み込みに失敗！" and changes nothing; false.
bool LoadHbtPalette(int n);
// Once a frame from the scenes' drawing.
void StepPaletteAnimation();
