#include "game/shell/PaletteAnime.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/data/SurfaceDefs.h"
#include "game/shell/MenuCmds.h"
#include "game/shell/PaletteVariant.h"
#include "game/shell/stage/ActorDraw.h"
#include "model/system/EdSystem.h"
#include <cstring>
#include <vector>

cPaletteAnime g_PaletteAnime;

void cPulseColors::Reset()
{
    for (int i = 0; i < COUNT; i++) {
        m_anValue[i] = 0;
        m_abRising[i] = true;
    }
    m_nCycle = 0;
}

void MakePulseTable(const int* anValue, int nCycle, DDBLENDPAIR* pTable)
{
    auto Argb = [](int r, int g, int b) { return 0xFF000000u | (DWORD)(r & 0xFF) << 16 | (DWORD)(g & 0xFF) << 8 | (DWORD)(b & 0xFF); };
    const int* P = anValue - 1;  // P[1] .. P[9]
    pTable[0] = {0, 0};
    pTable[1] = {Argb(P[1], P[1], P[1]), PULSE_OP_ADD};
    pTable[2] = {Argb(P[2], P[2], P[2]), PULSE_OP_SUBTRACT};
    pTable[3] = {Argb(P[3], 0, 0), PULSE_OP_ADD};
    pTable[4] = {Argb(0, P[4], 0), PULSE_OP_ADD};
    pTable[5] = {Argb(0, 0, P[5]), PULSE_OP_ADD};
    pTable[6] = {Argb(P[6], P[6], 0), PULSE_OP_ADD};
    pTable[7] = {Argb(P[7], 0, P[7] / 4), PULSE_OP_ADD};
    pTable[8] = {Argb(P[8] / 4, 0, P[8]), PULSE_OP_ADD};
    switch (nCycle) {
    case 1: pTable[9] = {Argb(0, P[9], 0), PULSE_OP_ADD}; break;
    case 2: pTable[9] = {Argb(0, 0, P[9]), PULSE_OP_ADD}; break;
    case 3: pTable[9] = {Argb(P[9], P[9], 0), PULSE_OP_ADD}; break;
    default: pTable[9] = {Argb(P[9], 0, 0), PULSE_OP_ADD}; break;
    }
}

void cPulseColors::Step(int nSpeed, DDBLENDPAIR* pTable)
{
    MakePulseTable(m_anValue, m_nCycle, pTable);
    for (int i = 0; i < COUNT; i++) {
        if (PingPong(m_anValue[i], m_abRising[i], nSpeed, 0, 255) && i == COUNT - 1) m_nCycle = (m_nCycle + 1) % 4;
    }
}

bool LoadHbtPalette(int n)
{
    if (DDIsDirect3D() || nDDBpp != 8) return true;
    // Both halves are read into copies first: a failure leaves the table and the palette
    // as they were, never one of the new variant with the other of the old.
    const std::string strPath = HbtFilePath(n);
    std::vector<BYTE> vTable(byDDBlendTable, byDDBlendTable + sizeof(byDDBlendTable));
    if (!DDLoadPaletteFile(vTable.data(), strPath.c_str())) {
        ErrorBoxF("%s の読み込みに失敗！", strPath.c_str());
        return false;
    }
    PALETTEENTRY aPal[256];
    memcpy(aPal, palDD, sizeof(aPal));
    if (!DDLoadPaletteFromFile(aPal, g_SurfaceDef[0].szFileName, 0)) {
        LogError("DDLoadPaletteFromFile失敗");
        return false;
    }
    // The turning variants are the drawing library's palette rotation; the others repeat one
    // block (the default project's generator makes the same tables without the library).
    if (n > 0 && n < 12) DDRotatePalette(aPal, HBT_FIRST, HBT_LAST, n * HBT_BLOCK, 0, aPal);
    else MakeHbtPalette(aPal, n, aPal);
    memcpy(byDDBlendTable, vTable.data(), sizeof(byDDBlendTable));
    memcpy(palDD, aPal, sizeof(palDD));
    memcpy(palDDShow, palDD, sizeof(palDDShow));
    // Entries 0 to 254; the last entry is not set here.
    if (lpDDPalette) lpDDPalette->SetEntries(0, 0, 255, palDDShow);
    return true;
}

void StepPaletteAnimation()
{
    cPaletteAnime& a = g_PaletteAnime;
    if (DDIsDirect3D()) {
        a.m_Pulse.Step(g_System.m_nEffectSpeed, g_InvincibleColor);
        return;
    }
    if (!g_System.m_bColorAnime || nDDBpp != 8) return;
    if (++a.m_nCounter < PALETTE_ANIME_FRAMES) return;
    a.m_nCounter = 0;
    // The work palette turns with the shown one, so that a fade, which makes the shown palette
    // from the work palette, keeps the animation where it is.
    RotateAnimatedEntries(palDD);
    RotateAnimatedEntries(palDDShow);
    if (lpDDPalette) lpDDPalette->SetEntries(0, ANIME_FIRST, ANIME_COUNT, &palDDShow[ANIME_FIRST]);
}
