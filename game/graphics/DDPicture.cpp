// Pictures from bitmap files: loading into surface records, picture sets, the transparent
// colour and the palette taken from a bitmap, mirrored cells and palette-index maps.
#include "game/graphics/DDPicture.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/StrUtil.h"
#include "game/graphics/DDBatchInternal.h"
#include "game/graphics/DDBmpImage.h"
#include "game/graphics/DDLib.h"
#include <d3dx9.h>
#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>

namespace {

// A triple becomes 0xRRGGBB.
DWORD RgbOf(const RGBTRIPLE& t) { return (DWORD)t.rgbtRed << 16 | (DWORD)t.rgbtGreen << 8 | t.rgbtBlue; }

// An 8-bit channel is scaled to 0..nMax, rounding down. For example, with nMax 31, 255 gives 31
// and 128 gives 15.
DWORD Scale(DWORD c, int nMax) { return (c & 0xFF) * (DWORD)nMax / 255; }

void TextureFailure()
{
    // Shows the device's texture error text, if it has any, before quitting.
    if (lpDTCon && lpDTCon->strTextureErr[0]) ErrorBox(lpDTCon->strTextureErr);
    FatalQuit();
}


// Returns a reference to the slot that holds the palette-index map, so callers can replace or free
// it in place. A record with neither part gets a static slot that is reset to null on each call,
// so nothing written to it stays with the record.
BYTE*& MapSlot(DDSURFACEDATA* lpSD)
{
    static BYTE* s_pNone = nullptr;
    if (lpSD->lpDT) return lpSD->lpDT->lpPalIndex;
    if (lpSD->lpDDPart) return lpSD->lpDDPart->lpPalIndex;
    s_pNone = nullptr;
    return s_pNone;
}

void ClearMap(DDSURFACEDATA* lpSD)
{
    BYTE*& p = MapSlot(lpSD);
    delete[] p;
    p = nullptr;
}

// Writes the picture into the texture's level 0 through a lock.
bool FillTexture(IDirect3DTexture9* pTex, const sDDBmpImage& img)
{
    D3DLOCKED_RECT lr;
    if (FAILED(pTex->LockRect(0, &lr, nullptr, 0))) {
        LogErrorF("FAILED( lpTexture->LockRect(0, &lock, NULL, 0) )");
        return false;
    }
    D3DSURFACE_DESC desc;
    pTex->GetLevelDesc(0, &desc);
    // Texture pixels are 16 or 32 bits wide; any other depth is written as 32.
    int nBpp = nDDBpp == 16 ? 16 : 32;
    // At 16 bits the key is rgbTransmitSys, which DDSetTransmit(file) sets from the picture's
    // colour; at other depths it is rgbTransmit.
    DWORD dwKey = RgbOf(nBpp == 16 ? lpDTCon->rgbTransmitSys : lpDTCon->rgbTransmit);
    int w = std::min(img.nWidth, (int)desc.Width), h = std::min(img.nHeight, (int)desc.Height);
    // Every row is cleared across the whole texture width, so padding beyond the picture stays 0.
    // That is the same value DDTexturePixel gives the key colour.
    for (int y = 0; y < (int)desc.Height; y++) {
        BYTE* row = (BYTE*)lr.pBits + (size_t)y * (size_t)lr.Pitch;
        memset(row, 0, (size_t)desc.Width * (size_t)(nBpp / 8));
        if (y >= h) continue;
        for (int x = 0; x < w; x++) {
            DWORD dw = DDTexturePixel(img.Rgb(x, y), dwKey, nBpp, cfTexture);
            if (nBpp == 16) ((WORD*)row)[x] = (WORD)dw;
            else ((DWORD*)row)[x] = dw;
        }
    }
    pTex->UnlockRect(0);
    return true;
}

void RecordFile(DDSURFACEDATA* lpSD, const char* pszFile)
{
    // The copy is skipped when the argument is the record's own buffer.
    if (lpSD->szFile != pszFile) lstrcpynA(lpSD->szFile, pszFile ? pszFile : "", sizeof(lpSD->szFile));
}

// The image is taken by value because the cells are turned over in it below.
int CreateD3DFromImage(DDSURFACEDATA* lpSD, sDDBmpImage img, const char* pszFile, BOOL bTransmit,
                       int nD3DMemType, DDSURFACEDATA* lpBaseSD, int nMirrorW, int nMirrorH, BOOL bRecreate)
{
    lpSD->DDAllocDevicePart();
    DTSURFACE* pDT = lpSD->lpDT;
    // A recreate keeps the name, file, memory type and vertex buffer, and rebuilds only the
    // texture.
    if (!bRecreate) {
        lstrcpynA(lpSD->szName, "OffScreenFromFile", sizeof(lpSD->szName));
        RecordFile(lpSD, pszFile);
        pDT->nMemType = nD3DMemType;
        pDT->lpSurface = nullptr;
        pDT->lpSystemSurface = nullptr;
        pDT->lpTexture = nullptr;
        pDT->bTransmit = bTransmit == 1;
        lpSD->lpBaseSD = nullptr;  // a record used before may have shared another's picture
        if (!lpBaseSD) {
            // Only a record with a picture of its own gets a serial and a vertex buffer.
            pDT->nSerial = lpDTCon->nSerial++;
            if (FAILED(lpDevice->CreateVertexBuffer(DDQUAD_BYTES, D3DUSAGE_WRITEONLY, DDFVF_VERTEX, D3DPOOL_MANAGED,
                                                    &pDT->lpVB, nullptr))) {
                pDT->lpVB = nullptr;
                LogErrorF("CreateVertexBuffer Err %x", 0u);
                return 0;
            }
        }
    }
    // A shared record takes the picture's size and no texture of its own; 0 means success.
    if (lpBaseSD) {
        lpSD->lpBaseSD = lpBaseSD;
        lpSD->nWidth = lpSD->nTexWidth = img.nWidth;
        lpSD->nHeight = lpSD->nTexHeight = img.nHeight;
        return 0;
    }
    // A picture of its own is stored already turned over in its cells. Left to right, the
    // library's mirror draw turns the cells over from a plain copy once the texture exists; a
    // picture also turned top to bottom (which that draw does not do) is turned over here.
    const bool bDrawMirror = nMirrorW > 0 && nMirrorH == 0;
    // The unturned copy is needed only when the cells are turned over by the draw; in the other
    // case an empty image is held.
    const sDDBmpImage imgPlain = bDrawMirror ? img : sDDBmpImage();
    if (!bDrawMirror) DDMirrorImageCells(img, nMirrorW, nMirrorH);
    int nTexW = img.nWidth, nTexH = img.nHeight;
    // The texture size can differ from the picture's. nWidth/nHeight keep the picture's size
    // below, and nTexWidth/nTexHeight the texture's.
    DDFitTextureSize(nTexW, nTexH);
    // A size the device rejects is only logged, and creation goes on.
    if (!DDCheckTextureSize(nTexW, nTexH))
        LogErrorF("上記の理由でテクスチャの描画が失敗する可能性があります。(%s)", pszFile);
    // The textures of an earlier load or of the record being recreated are released before new
    // ones are made.
    if (pDT->lpSurface) pDT->lpSurface->Release();
    if (pDT->lpTexture) pDT->lpTexture->Release();
    pDT->lpSurface = nullptr;
    pDT->lpTexture = nullptr;

    int nType = nD3DMemType;
    if (nType == DTMEMORYTYPE_VIDEO_NORT) {
        LogErrorF("DDCreateSurfaceFromFile Err DTMEMORYTYPE_VIDEO_NORTの指定は未対応です。"
                  "DTMEMORYTYPE_VIDEO_RTでテクスチャを作成します。");
        nType = DTMEMORYTYPE_VIDEO_RT;
    }
    HRESULT hr;
    if (nType == DTMEMORYTYPE_VIDEO_RT) {
        // The RT type also makes a managed texture with usage 0, and the record is marked as no
        // render target.
        pDT->bRenderTarget = FALSE;
        hr = D3DXCreateTexture(lpDevice, (UINT)nTexW, (UINT)nTexH, 1, 0, lpDTCon->fmtTexture, D3DPOOL_MANAGED,
                               &pDT->lpTexture);
        // Running out of video memory falls through to the system-memory attempt below; any other
        // failure returns its HRESULT.
        if (hr == D3DERR_OUTOFVIDEOMEMORY) {
            LogErrorF("VRAM不足のためシステムメモリにテクスチャを作成します。(%s)", pszFile);
            nType = DTMEMORYTYPE_SYSTEM;
        } else if (FAILED(hr)) {
            pDT->lpTexture = nullptr;
            LogErrorF("テクスチャの作成に失敗。(%s)", pszFile);
            return hr;
        }
    }
    // On a recreate no system-memory texture is made, so lpTexture stays null and the function
    // returns 1 below. This also happens after a video-memory shortage.
    if (nType == DTMEMORYTYPE_SYSTEM && !bRecreate) {
        pDT->bRenderTarget = FALSE;
        hr = D3DXCreateTexture(lpDevice, (UINT)nTexW, (UINT)nTexH, 1, D3DUSAGE_DYNAMIC, lpDTCon->fmtTexture,
                               D3DPOOL_SYSTEMMEM, &pDT->lpTexture);
        if (FAILED(hr)) {
            pDT->lpTexture = nullptr;
            LogErrorF("D3DXCreateTextureFromFileEx Err %lx %s", (unsigned long)hr, pszFile);
            TextureFailure();
            return hr;
        }
    }
    // 1 when no texture exists at this point.
    if (!pDT->lpTexture) return 1;
    pDT->nMemType = nType;
    if (!FillTexture(pDT->lpTexture, img)) return 1;
    hr = pDT->lpTexture->GetSurfaceLevel(0, &pDT->lpSurface);
    if (FAILED(hr)) {
        pDT->lpSurface = nullptr;
        return hr;
    }
    // desc keeps the real texture size after fitting.
    pDT->lpTexture->GetLevelDesc(0, &pDT->desc);
    lpSD->nWidth = img.nWidth;
    lpSD->nHeight = img.nHeight;
    lpSD->nTexWidth = (int)pDT->desc.Width;
    lpSD->nTexHeight = (int)pDT->desc.Height;
    // For a left-to-right mirror, a plain texture is built in a temporary record (no base, no
    // mirror, not a recreate). DDCreateMirror draws it turned over into this record, and the
    // temporary record is then released. A failure in either step returns 1.
    if (bDrawMirror) {
        DDSURFACEDATA sdPlain;
        const int nPlain = CreateD3DFromImage(&sdPlain, imgPlain, pszFile, bTransmit, nD3DMemType, nullptr, 0, 0,
                                              FALSE);
        const BYTE bMirrored = nPlain == 0 && DDCreateMirror(lpSD, &sdPlain, nMirrorW, nMirrorH);
        DDReleaseSurface(&sdPlain);
        if (!bMirrored) {
            LogError("CreateMirror Err");
            return 1;
        }
    }
    // Only a first create adds the record to lstDTTarget; a recreate does not add it again.
    if (!bRecreate) lstDTTarget.push_back(lpSD);
    return 0;
}

// DirectDraw: the picture into a surface of the same size through a lock.
BYTE CopyImage(DDSURFACEDATA* lpSD, sDDBmpImage img, const char* pszFile, int nDepth, BOOL bPalIndex, int nMirrorW,
               int nMirrorH)
{
    // DirectDraw surfaces always store the picture already turned over in its cells.
    DDMirrorImageCells(img, nMirrorW, nMirrorH);
    DDSURFACEDESC2 desc;
    void* pBits = nullptr;
    BOOL bLocked = DDLock(lpSD, &desc, &pBits, nDepth);
    // At 8 bits the picture must match the surface size. On a mismatch or a failed lock no pixels
    // are written, but the record still takes the picture's size and file, and TRUE is returned.
    if (nDepth == 8 && (!bLocked || img.nWidth != lpSD->nWidth || img.nHeight != lpSD->nHeight)) {
        LogErrorF("CopyBitmap Err %s Surface(%d,%d) Bmp(%d,%d)", pszFile, lpSD->nWidth, lpSD->nHeight, img.nWidth,
                  img.nHeight);
        pBits = nullptr;
    }
    if (bLocked && pBits) {
        int w = std::min(img.nWidth, (int)desc.dwWidth), h = std::min(img.nHeight, (int)desc.dwHeight);
        // Without a DirectDraw context the key colour is 0.
        DWORD dwKey = lpDDCon ? RgbOf(lpDDCon->rgbTransmitSys) : 0;
        for (int y = 0; y < h; y++) {
            BYTE* row = (BYTE*)pBits + (size_t)y * (size_t)desc.lPitch;
            for (int x = 0; x < w; x++) {
                switch (nDepth) {
                // An 8-bit bitmap's indices are copied as they are. A true-colour pixel is matched
                // to the palette entry of the same colour, or to 0 when none matches.
                case 8: row[x] = img.nBitCount == 8 ? img.Index(x, y) : DDPalIndexOf(img.Rgb(x, y), false); break;
                // Only the key colour becomes dwTransmit; other colours are moved off it.
                case 16: ((WORD*)row)[x] = DDDirectDraw16Pixel(img.Rgb(x, y), dwKey, dwTransmit, cfTexture); break;
                case 24: {
                    DWORD c = img.Rgb(x, y);
                    // 24-bit pixels are stored as blue, green, red in byte order.
                    row[3 * x] = (BYTE)c;
                    row[3 * x + 1] = (BYTE)(c >> 8);
                    row[3 * x + 2] = (BYTE)(c >> 16);
                    break;
                }
                case 32: ((DWORD*)row)[x] = img.Rgb(x, y); break;
                default: break;
                }
            }
        }
    }
    // The lock is released on every path after it succeeds, including the 8-bit mismatch.
    if (bLocked) lpSD->lpDDPart->lpSurface->Unlock(nullptr);
    // A failed lock above 8 bits returns FALSE before the record is changed.
    if (!bLocked && nDepth != 8) return FALSE;
    lpSD->nWidth = img.nWidth;
    lpSD->nHeight = img.nHeight;
    lpSD->nMirrorW = nMirrorW;
    lpSD->nMirrorH = nMirrorH;
    RecordFile(lpSD, pszFile);
    // The map is made only above 8 bits; at 8 bits the pixels are already palette numbers, so any
    // old map is freed.
    if (bPalIndex && nDepth != 8) return DDMakePalIndex(MapSlot(lpSD), lpSD) ? TRUE : FALSE;
    ClearMap(lpSD);
    return TRUE;
}

int CreateFromImage(DDSURFACEDATA* lpSD, const sDDBmpImage& img, const char* pszFile, BOOL bTransmit, int nDepth,
                    int nMemoryType, int nD3DMemType, DDSURFACEDATA* lpBaseSD, BOOL bPalIndex, int nMirrorW,
                    int nMirrorH, BOOL bRecreate)
{
    // Direct3D is tried first, then DirectDraw, then the null mode; without any of them the result
    // is 4.
    if (lpDTCon) {
        int nCode = CreateD3DFromImage(lpSD, img, pszFile, bTransmit, nD3DMemType, lpBaseSD, nMirrorW, nMirrorH,
                                       bRecreate);
        if (nCode != 0) return nCode;
        lpSD->nMirrorW = nMirrorW;
        lpSD->nMirrorH = nMirrorH;
        lpSD->nMemoryType = nMemoryType;
        if (bPalIndex && nDepth != 8) DDMakePalIndex(lpSD->lpDT->lpPalIndex, lpSD);
        else ClearMap(lpSD);
        return 0;
    }
    if (lpDDCon && lpDD) {
        // 4 when the surface cannot be made and 8 when the copy fails, the same codes
        // DDCreateSurfaceFromFile uses.
        if (!DDCreateSurface(lpSD, img.nWidth, img.nHeight, bTransmit, nMemoryType, nD3DMemType, nullptr)) return 4;
        if (!CopyImage(lpSD, img, pszFile, nDepth, bPalIndex, nMirrorW, nMirrorH)) return 8;
        lpSD->nMemoryType = nMemoryType;
        return 0;
    }
    // The null mode records size, file, mirror cells and sharing only; no pixels are kept.
    if (bDDNullMode) {
        if (!bRecreate) lstrcpynA(lpSD->szName, "OffScreenFromFile", sizeof(lpSD->szName));
        RecordFile(lpSD, pszFile);
        lpSD->nWidth = lpSD->nTexWidth = img.nWidth;
        lpSD->nHeight = lpSD->nTexHeight = img.nHeight;
        lpSD->nMirrorW = nMirrorW;
        lpSD->nMirrorH = nMirrorH;
        lpSD->nMemoryType = nMemoryType;
        lpSD->lpBaseSD = lpBaseSD;
        return 0;
    }
    return 4;
}

bool ReadForLoad(const char* pszFile, sDDBmpImage& img)
{
    if (DDReadBmpFile(pszFile, img)) return true;
    // A null or empty name fails without a log line.
    if (pszFile && pszFile[0]) LogErrorF("LoadImage Err %s", pszFile);
    return false;
}

}  // namespace

DWORD DDTexturePixel(DWORD dwRgb, DWORD dwKeyRgb, int nBpp, const DDCOLORFMT& f)
{
    // Only the low 24 bits count, so any alpha in the source is ignored.
    dwRgb &= 0xFFFFFF;
    // The key colour becomes 0 in both formats, which has no alpha.
    if (dwRgb == dwKeyRgb) return 0;
    // 32 bits: the colour with full alpha.
    if (nBpp != 16) return 0xFF000000u | dwRgb;
    // 16 bits: each channel is scaled to its width, and the alpha bit is set when the format's
    // alpha maximum is odd. For example, in 565 white gives 0xFFFF.
    return Scale(dwRgb >> 16, f.nMaxR) << f.nShiftR | Scale(dwRgb >> 8, f.nMaxG) << f.nShiftG |
           Scale(dwRgb, f.nMaxB) << f.nShiftB | (DWORD)(f.nMaxA & 1) << f.nShiftA;
}

WORD DDDirectDraw16Pixel(DWORD dwRgb, DWORD dwKeyRgb, DWORD dwTrans, const DDCOLORFMT& f)
{
    dwRgb &= 0xFFFFFF;
    // The key colour gives dwTransmit directly.
    if (dwRgb == dwKeyRgb) return (WORD)dwTrans;
    DWORD b = Scale(dwRgb, f.nMaxB);
    DWORD dw = Scale(dwRgb >> 16, f.nMaxR) << f.nShiftR | Scale(dwRgb >> 8, f.nMaxG) << f.nShiftG | b << f.nShiftB;
    // Any other colour that scales to dwTransmit has its blue moved by one step (down at the
    // maximum, up otherwise), so only the key colour is transparent.
    if (dw == dwTrans) {
        b = b == (DWORD)f.nMaxB ? b - 1 : b + 1;
        dw = (dw & ~((DWORD)f.nMaxB << f.nShiftB)) | b << f.nShiftB;
    }
    return (WORD)dw;
}

BYTE DDPalIndexOf(DWORD dwPixel, bool bTransparentRecord)
{
    // Direct3D at 16 bits widens the channels back to 0..255 and matches them against palDD. For
    // example, 5-bit red 31 gives 255 and 15 gives 123. For a transparent record a zero pixel is
    // entry 0.
    if (lpDTCon && nDDBpp == 16) {
        if (bTransparentRecord && (dwPixel & 0xFFFF) == 0) return 0;
        const DDCOLORFMT& f = cfTexture;
        auto widen = [&](int nShift, int nMax) { return nMax ? ((dwPixel >> nShift) & (DWORD)nMax) * 255 / (DWORD)nMax : 0; };
        DWORD r = widen(f.nShiftR, f.nMaxR), g = widen(f.nShiftG, f.nMaxG), b = widen(f.nShiftB, f.nMaxB);
        for (int i = 0; i < 256; i++)
            if (palDD[i].peRed == r && palDD[i].peGreen == g && palDD[i].peBlue == b) return (BYTE)i;
        return 0;
    }
    // DirectDraw at 16 bits compares each entry's 16-bit value with the pixel.
    if (!lpDTCon && nDDBpp == 16) {
        for (int i = 0; i < 256; i++)
            if (DDPalToRGB16(&palDD[i]) == (WORD)dwPixel) return (BYTE)i;
        return 0;
    }
    // Other depths compare 0xRRGGBB directly; no match gives 0.
    BYTE r = (BYTE)(dwPixel >> 16), g = (BYTE)(dwPixel >> 8), b = (BYTE)dwPixel;
    for (int i = 0; i < 256; i++)
        if (palDD[i].peRed == r && palDD[i].peGreen == g && palDD[i].peBlue == b) return (BYTE)i;
    return 0;
}

int DDMakePalIndex(BYTE*& lpMap, DDSURFACEDATA* lpSD)
{
    if (!lpSD) return 0;
    DDSURFACEDATA* lpLock = lpSD;
    DDSurfaceLock lock;
    // A failed lock quits for lack of memory.
    if (!lock.Lock(lpLock) || !lock.m_pBits) {
        LogErrorF("DDMakePalIndex Lock Err %s", lpSD->szFile);
        OutOfMemoryQuit();
        return 0;
    }
    size_t nPitch = (size_t)lock.m_nPitch;
    // One byte per pixel, with the lock's pitch in pixels so that rows line up with the surface.
    // The map is zero-filled, so any pixel outside the copied area reads 0.
    BYTE* pMap = new (std::nothrow) BYTE[(size_t)lpSD->nHeight * nPitch + 1]();
    if (!pMap) {
        OutOfMemoryQuit();
        return 0;
    }
    // The old map is freed only once the new one exists; a failed allocation leaves it in place.
    delete[] lpMap;
    lpMap = pMap;
    // Only Direct3D records with bTransmit treat a zero 16-bit pixel as entry 0.
    bool bTransparent = lpSD->lpDT && lpSD->lpDT->bTransmit;
    int nBytes = lock.m_nBytesPerPixel;
    // Pictures repeat few colours: each is searched once.
    std::unordered_map<DWORD, BYTE> seen;
    const DDSURFACEDATA* pLocked = lock.m_lpSD;
    // The area is the smaller of the record's size and that of the record the lock reports.
    int w = std::min(lpSD->nWidth, pLocked->nWidth), h = std::min(lpSD->nHeight, pLocked->nHeight);
    for (int y = 0; y < h; y++) {
        // The pitch is in pixels, so it is multiplied by the bytes per pixel to give the byte
        // offset.
        const BYTE* row = (const BYTE*)lock.m_pBits + (size_t)y * nPitch * (size_t)nBytes;
        for (int x = 0; x < w; x++) {
            DWORD dw;
            if (nBytes == 2) dw = ((const WORD*)row)[x];
            else if (nBytes == 4) dw = ((const DWORD*)row)[x] & 0xFFFFFF;
            else if (nBytes == 3) dw = (DWORD)row[3 * x] | (DWORD)row[3 * x + 1] << 8 | (DWORD)row[3 * x + 2] << 16;
            else dw = row[x];
            auto it = seen.find(dw);
            BYTE n = it != seen.end() ? it->second : (seen[dw] = DDPalIndexOf(dw, bTransparent));
            pMap[(size_t)y * nPitch + (size_t)x] = n;
        }
    }
    return 1;
}

int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* pszFile, BOOL bTransmit, int nDepth, int nMemoryType,
                            int nD3DMemType, DDSURFACEDATA* lpBaseSD, BOOL bPalIndex, int nMirrorW, int nMirrorH,
                            BOOL bRecreate)
{
    // 4 without a record and 8 when the file cannot be read; in both cases the record is left as
    // it was.
    if (!lpSD) return 4;
    sDDBmpImage img;
    if (!ReadForLoad(pszFile, img)) return 8;
    return CreateFromImage(lpSD, img, pszFile, bTransmit, nDepth, nMemoryType, nD3DMemType, lpBaseSD, bPalIndex,
                           nMirrorW, nMirrorH, bRecreate);
}

BYTE CopyBitmap(DDSURFACEDATA* lpSD, const char* pszFile, int nDepth, BOOL bPalIndex, int nMirrorW, int nMirrorH)
{
    // Direct3D has no copy path, and DirectDraw needs a surface that already exists.
    if (lpDTCon || !lpSD || !pszFile || !pszFile[0]) return FALSE;
    if (!lpSD->lpDDPart || !lpSD->lpDDPart->lpSurface) return FALSE;
    sDDBmpImage img;
    if (!ReadForLoad(pszFile, img)) return FALSE;
    std::string strFile = pszFile;  // the record's own name may be the argument
    return CopyImage(lpSD, img, strFile.c_str(), nDepth, bPalIndex, nMirrorW, nMirrorH);
}

BYTE DDLoadSurfaceSet(DDSURFACEDATA* lpSD, const int* pSlots, int nCount)
{
    if (!lpSD || !pSlots || !lpPictureDef) return FALSE;
    for (int i = 0; i < nCount; i++) {
        int s = pSlots[i];
        if (s < 0 || s >= nPictureCount) {
            LogErrorF("DDLoadSurfaceSet Err slot %d", s);
            return FALSE;
        }
        const DDSURFACEDEF& def = lpPictureDef[s];
        // nCopy makes the slot share its partner's picture. A partner that is out of range, or
        // that is the slot itself, gives the slot a picture of its own.
        int nPartner = def.nCopy ? SurfacePartner(s) : -1;
        DDSURFACEDATA* lpBase = nPartner >= 0 && nPartner < nPictureCount && nPartner != s ? &lpSD[nPartner] : nullptr;
        // A slot with the empty name gets a blank surface of its set size. If that fails, an
        // optional slot is passed over and any other quits.
        if (StrEqual(def.szFileName, SURFACE_EMPTY_NAME)) {
            DDReleaseSurface(&lpSD[s]);
            lpSD[s].lpBaseSD = nullptr;
            if (!DDCreateSurface(&lpSD[s], def.nWidth, def.nHeight, def.nColorKey, def.nSysMem, def.nMemType, lpBase)) {
                if (def.nOptional) continue;
                OutOfMemoryQuit();
                return FALSE;
            }
            continue;
        }
        // The file is read and checked before the slot lets go of its picture: a file that
        // fails leaves the slot as it was.
        sDDBmpImage img;
        int nCode = 8;
        if (ReadForLoad(def.szFileName, img)) {
            DDReleaseSurface(&lpSD[s]);
            lpSD[s].lpBaseSD = nullptr;
            // The depth follows the display's nDDBpp, and nFlag asks for the palette-index map.
            nCode = CreateFromImage(&lpSD[s], img, def.szFileName, def.nColorKey, nDDBpp, def.nSysMem, def.nMemType,
                                    lpBase, def.nFlag, def.nMirrorW, def.nMirrorH, FALSE);
        }
        if (!DDCheckError(nCode) && !def.nOptional) {
            ErrorBoxF("%s の読み込みに失敗！", def.szFileName);
            return FALSE;
        }
    }
    return TRUE;
}

int DDSetTransmit(BYTE bRed, BYTE bGreen, BYTE bBlue)
{
    // Direct3D keys by alpha, so the pixel-side keys are reset to 0 and dwTransColorBack holds the
    // opaque colour; for example, (255, 0, 255) gives 0xFFFF00FF.
    if (lpDTCon) {
        lpDTCon->rgbTransmit.rgbtRed = bRed;
        lpDTCon->rgbTransmit.rgbtGreen = bGreen;
        lpDTCon->rgbTransmit.rgbtBlue = bBlue;
        LogErrorF("SetTrans lpDTCon->rgbTransmit.rgbtRed = %d,lpDTCon->rgbTransmit.rgbtGreen = "
                  "%d,lpDTCon->rgbTransmit.rgbtBlue = %d",
                  bRed, bGreen, bBlue);
        lpDTCon->dwTransColor = 0;
        lpDTCon->dwTransColorBack = 0xFF000000u + ((DWORD)bRed << 16) + ((DWORD)bGreen << 8) + bBlue;
        lpDTCon->wTransColor16 = 0;
        lpDTCon->wTransmit_16 = 0;
        dwTransmit = 0;
        // The channels are masked, not scaled, so callers pass them already in the format's
        // widths, as DDSetTransmit(file) does.
        if (nDDBpp == 16) {
            const DDCOLORFMT& f = cfTexture;
            lpDTCon->wTransmit_16 = (WORD)(((DWORD)bBlue & (DWORD)f.nMaxB) << f.nShiftB |
                                           ((DWORD)bGreen & (DWORD)f.nMaxG) << f.nShiftG |
                                           ((DWORD)bRed & (DWORD)f.nMaxR) << f.nShiftR | (DWORD)(f.nMaxA & 1) << f.nShiftA);
        }
        return 1;
    }
    if (lpDDCon) {
        // DirectDraw at 32 bits keys on 0xRRGGBB, and at 16 bits the channels are scaled and
        // packed; 8 and 24 bits leave dwTransmit as it was.
        if (nDDBpp == 32) {
            dwTransmit = (DWORD)bRed << 16 | (DWORD)bGreen << 8 | bBlue;
            lpDDCon->rgbTransmit.rgbtBlue = bBlue;
            lpDDCon->rgbTransmit.rgbtGreen = bGreen;
            lpDDCon->rgbTransmit.rgbtRed = bRed;
        } else if (nDDBpp == 16) {
            const DDCOLORFMT& f = cfTexture;
            DWORD r = Scale(bRed, f.nMaxR), g = Scale(bGreen, f.nMaxG), b = Scale(bBlue, f.nMaxB);
            dwTransmit = r << f.nShiftR | g << f.nShiftG | b << f.nShiftB;
            LogErrorF("※16bit色で　DDSetTransmit(BYTE cbRed,BYTE cbGreen,BYTE cbBlue)　は未対応！");
            // With the error log on, the 16-bit key is also shown widened back to 0..255.
            if (IsErrorLogOn())
                ErrorBoxF("Tr %lu RGB32(%d,%d,%d) -> RGB16(%lu,%lu,%lu)", (unsigned long)dwTransmit, bRed, bGreen, bBlue,
                          f.nMaxR ? (unsigned long)(r * 255 / f.nMaxR) : 0ul,
                          f.nMaxG ? (unsigned long)(g * 255 / f.nMaxG) : 0ul,
                          f.nMaxB ? (unsigned long)(b * 255 / f.nMaxB) : 0ul);
        }
    }
    return 1;
}

int DDSetTransmit(const char* pszFile)
{
    sDDBmpImage img;
    if (!DDReadBmpFile(pszFile, img)) {
        LogErrorF("%s 作成失敗！", pszFile ? pszFile : "");
        return 0;
    }
    // The top-left pixel names the transparent colour.
    DWORD dwRgb = img.Rgb(0, 0);
    BYTE r = (BYTE)(dwRgb >> 16), g = (BYTE)(dwRgb >> 8), b = (BYTE)dwRgb;
    if (lpDTCon) {
        if (nDDBpp == 16) {
            const DDCOLORFMT& f = cfTexture;
            if (img.nBitCount == 8) {
                // For an 8-bit bitmap rgbTransmitSys takes palette entry 0 rather than the pixel's
                // colour.
                lpDTCon->rgbTransmitSys = {img.aColors[0].rgbBlue, img.aColors[0].rgbGreen, img.aColors[0].rgbRed};
            } else {
                lpDTCon->rgbTransmitSys = {b, g, r};
            }
            // Direct3D keys by alpha: the pixel value is kept only until the colour is set.
            dwTransmit = DDTexturePixel(dwRgb, DD_NO_KEY, 16, f);
            // The channels are scaled first because the RGB form masks them into the format.
            DDSetTransmit((BYTE)Scale(r, f.nMaxR), (BYTE)Scale(g, f.nMaxG), (BYTE)Scale(b, f.nMaxB));
            LogErrorF("SetTrans(filename) lpDTCon->wTransmit_16 = (%x)", (unsigned)lpDTCon->wTransmit_16);
        } else {
            DDSetTransmit(r, g, b);
        }
        return 1;
    }
    if (lpDDCon) {
        switch (nDDBpp) {
        // DirectDraw at 8 bits keys on the pixel's palette index.
        case 8: dwTransmit = img.Index(0, 0); break;
        case 16:
            lpDDCon->rgbTransmitSys = {b, g, r};
            // DD_NO_KEY is given in both key places, so the colour is converted without the key
            // test.
            dwTransmit = DDDirectDraw16Pixel(dwRgb, DD_NO_KEY, DD_NO_KEY, cfTexture);
            break;
        case 32:
            dwTransmit = dwRgb;
            lpDDCon->rgbTransmit = {b, g, r};
            lpDDCon->rgbTransmitSys = {b, g, r};
            break;
        default: break;
        }
    }
    return 1;
}

BYTE DDLoadPaletteFromFile(PALETTEENTRY* pPal, const char* pszFile, int)
{
    if (!pPal) return FALSE;
    sDDBmpImage img;
    if (!DDReadBmpFile(pszFile, img)) return FALSE;
    bool bDD8 = false;
    if (img.nBitCount == 8) {
        if (lpDDCon && nDDBpp == 8) {
            for (int i = 0; i < 256; i++) {
                // The first and last ten entries are marked PC_EXPLICIT and the other 236
                // PC_RESERVED.
                pPal[i] = {img.aColors[i].rgbRed, img.aColors[i].rgbGreen, img.aColors[i].rgbBlue,
                           (BYTE)(i < 10 || i >= 246 ? PC_EXPLICIT : PC_RESERVED)};
            }
            if (lpDDPalette) lpDDPalette->SetEntries(0, 0, 256, pPal);
            bDD8 = true;
        } else if (lpDTCon || bDDNullMode || lpDDCon) {
            // DirectDraw at 16 bits (and the null mode, which follows its colour rules) keeps the
            // channels in the surface format's own widths: the fills, the text colours and the
            // colour effects all read the table in that form there.
            const bool bWidths = !lpDTCon && nDDBpp == 16;
            const DDCOLORFMT& f = cfTexture;
            // For example, red 255 in a 5-bit channel becomes 31.
            auto width = [bWidths](BYTE c, int nMax) { return bWidths ? (BYTE)(c * nMax / 255) : c; };
            for (int i = 0; i < 256; i++)
                pPal[i] = {width(img.aColors[i].rgbRed, f.nMaxR), width(img.aColors[i].rgbGreen, f.nMaxG),
                           width(img.aColors[i].rgbBlue, f.nMaxB), 255};
        }
    }
    // A picture without a colour table carries the palette as a 16 x 16 block of pixels.
    if (!bDD8 && img.nBitCount != 8 && (nDDBpp == 16 || nDDBpp == 24 || nDDBpp == 32) && (lpDTCon || lpDDCon)) {
        // The picture goes into a temporary system-memory record that DDSetPalette_UnPal reads.
        // The record is released whether or not it was made.
        DDSURFACEDATA sdTemp;
        if (CreateFromImage(&sdTemp, img, pszFile, FALSE, nDDBpp, 1, DTMEMORYTYPE_SYSTEM, nullptr, FALSE, 0, 0,
                            FALSE) == 0)
            DDSetPalette_UnPal(pPal, &sdTemp);
        DDReleaseSurface(&sdTemp);
    }
    return TRUE;
}

BYTE DDReloadSurface(DDSURFACEDATA* lpSD, int nDepth)
{
    // Direct3D reports success without reading anything.
    if (lpDTCon) return 1;
    // The null mode adds a RELOAD record instead of reading the file.
    if (lpSD && bDDNullMode) {
        sDDDrawRecord rec = {};
        rec.nKind = sDDDrawRecord::RELOAD;
        rec.lpDst = lpSD;
        DDRecordNullDraw(rec);
        return TRUE;
    }
    if (!lpSD || !lpSD->lpDDPart) return FALSE;
    // The reload keeps a map only if the record had one, and uses the record's stored mirror
    // cells.
    BOOL bMap = lpSD->lpDDPart->lpPalIndex != nullptr;
    return CopyBitmap(lpSD, lpSD->szFile, nDepth, bMap, lpSD->nMirrorW, lpSD->nMirrorH);
}

int GetBitmapFileSize(BOOL* pbLarger, const char* pszFile, int nWidth, int nHeight)
{
    // Direct3D returns 1 without reading, and pbLarger is left as it was.
    if (lpDTCon) return 1;
    sDDBmpImage img;
    if (!DDReadBmpFile(pszFile, img)) {
        if (pbLarger) *pbLarger = FALSE;
        return 0;
    }
    // TRUE when either side is larger than the given size.
    if (pbLarger) *pbLarger = img.nWidth > nWidth || img.nHeight > nHeight;
    return 1;
}

BYTE DDCreateMirror(DDSURFACEDATA* lpSD, DDSURFACEDATA* lpSrc, int nMirrorW, int nMirrorH)
{
    // Only Direct3D left-to-right mirroring is drawn.
    if (!lpDTCon || !lpSD || !lpSrc || nMirrorW <= 0 || nMirrorH != 0) return FALSE;
    // A render-target record is first cleared to the transparent colour.
    if (lpSD->lpDT && lpSD->lpDT->bRenderTarget && DDBeginScene() && DDSetRenderTarget(0, lpSD)) {
        lpDevice->Clear(0, nullptr, D3DCLEAR_TARGET, lpDTCon->dwTransColor, 1.0f, 0);
        if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
    }
    // Each cell is drawn from its right edge with a negative width, which turns it over. For
    // example, with 32-wide cells, cell 1 draws source x 64 with width -32 at x 32. A partial last
    // cell is not drawn.
    for (int k = 0; k < lpSrc->nWidth / nMirrorW; k++) {
        int x = k * nMirrorW;
        DDDrawTexture(lpSD, x, 0, nMirrorW, lpSrc->nHeight, lpSrc, x + nMirrorW, 0, -nMirrorW, lpSrc->nHeight, 0);
    }
    return TRUE;
}
