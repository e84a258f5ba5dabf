// Pixel access of the per-pixel effects on locked surfaces: reading and writing at 16 and 32
// bits, the transparency of a pixel in each mode and the layouts of textures and of the
// 16-bit full-screen back buffer.
#pragma once
#include "game/graphics/DDLib.h"
#include <algorithm>

struct sPixelView {
    BYTE* pBits = nullptr;
    int nPitch = 0;  // in pixels
    int nBytes = 4;
    int nWidth = 0, nHeight = 0;

    bool From(const DDSurfaceLock& lock)
    {
        if (!lock.m_pBits || !lock.m_lpSD) return false;
        pBits = (BYTE*)lock.m_pBits;
        nPitch = lock.m_nPitch;
        nBytes = lock.m_nBytesPerPixel;
        nWidth = lock.m_lpSD->nWidth;
        nHeight = lock.m_lpSD->nHeight;
        return true;
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < nWidth && y < nHeight; }
    BYTE* At(int x, int y) const { return pBits + ((size_t)y * (size_t)nPitch + (size_t)x) * (size_t)nBytes; }
    DWORD Get(int x, int y) const
    {
        const BYTE* p = At(x, y);
        switch (nBytes) {
        case 1: return *p;
        case 2: return *(const WORD*)p;
        case 4: return *(const DWORD*)p;
        default: return 0;
        }
    }
    void Put(int x, int y, DWORD dw) const
    {
        BYTE* p = At(x, y);
        switch (nBytes) {
        case 1: *p = (BYTE)dw; break;
        case 2: *(WORD*)p = (WORD)dw; break;
        case 4: *(DWORD*)p = dw; break;
        default: break;
        }
    }
};

struct sRgb {
    int r, g, b;
};

// A source pixel left out by the transparent flag: Direct3D by its alpha (16 bits: neither bit
// 15 nor bit 13), DirectDraw by the transparent value.
inline bool DDPixelTransparent(DWORD p)
{
    if (lpDTCon) return nDDBpp == 16 ? (p & 0xA000) == 0 : (p >> 24) == 0;
    if (nDDBpp == 8) return (p & 0xFF) == (dwTransmit & 0xFF);
    if (nDDBpp == 16) return (p & 0xFFFF) == (dwTransmit & 0xFFFF);
    return (p & 0xFFFFFF) == (dwTransmit & 0xFFFFFF);
}

// Channel values: 16 bits in the texture format's widths, 32 bits the bytes.
inline sRgb DDSplit(DWORD p)
{
    if (nDDBpp == 16) {
        const DDCOLORFMT& f = cfTexture;
        return {(int)((p >> f.nShiftR) & (DWORD)f.nMaxR), (int)((p >> f.nShiftG) & (DWORD)f.nMaxG),
                (int)((p >> f.nShiftB) & (DWORD)f.nMaxB)};
    }
    return {(int)((p >> 16) & 0xFF), (int)((p >> 8) & 0xFF), (int)(p & 0xFF)};
}

// 16 bits: channel values back into a pixel; the alpha bit in Direct3D textures, the 5-6-5
// layout (green doubled) for the full-screen back buffer.
inline DWORD DDPack16(const sRgb& c, bool bBackBuffer)
{
    if (bBackBuffer) {
        const DDCOLORFMT& f = cfBack;
        return (DWORD)c.b << f.nShiftB | (DWORD)(c.g * 2) << f.nShiftG | (DWORD)c.r << f.nShiftR;
    }
    const DDCOLORFMT& f = cfTexture;
    DWORD dw = ((DWORD)c.r & (DWORD)f.nMaxR) << f.nShiftR | ((DWORD)c.g & (DWORD)f.nMaxG) << f.nShiftG |
               ((DWORD)c.b & (DWORD)f.nMaxB) << f.nShiftB;
    if (lpDTCon) dw |= (DWORD)(f.nMaxA & 1) << f.nShiftA;
    return dw;
}

// The colour a blend pair adds in Direct3D (operation 7 only), in channel values.
inline bool DDAddColour(const DDBLENDPAIR* pBlend, sRgb& add)
{
    if (!lpDTCon || !pBlend || pBlend->dwOp != D3DTOP_ADD) return false;
    int r = (int)((pBlend->dwColor >> 16) & 0xFF), g = (int)((pBlend->dwColor >> 8) & 0xFF),
        b = (int)(pBlend->dwColor & 0xFF);
    if (nDDBpp == 16) {
        const DDCOLORFMT& f = cfTexture;
        add = {r * f.nMaxR / 255, g * f.nMaxG / 255, b * f.nMaxB / 255};
    } else {
        add = {r, g, b};
    }
    return true;
}

inline void DDApplyAdd(sRgb& c, const sRgb& add)
{
    int nMaxR = 255, nMaxG = 255, nMaxB = 255;
    if (nDDBpp == 16) {
        nMaxR = cfTexture.nMaxR;
        nMaxG = cfTexture.nMaxG;
        nMaxB = cfTexture.nMaxB;
    }
    c.r = std::min(c.r + add.r, nMaxR);
    c.g = std::min(c.g + add.g, nMaxG);
    c.b = std::min(c.b + add.b, nMaxB);
}
