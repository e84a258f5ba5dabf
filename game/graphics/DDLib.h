// The player's drawing library: one set of DD functions over Direct3D 9 and DirectDraw 7,
// and a null mode without window or device for headless play. Every function branches on
// the mode; an operation of one mode does nothing in the other.
#pragma once
#include "game/graphics/DrawState.h"
#include <list>
#include <vector>

// --- device set-up, presentation and release ---
BYTE DDInit(BOOL bD3D, HWND hWnd, int nWidth, int nHeight, int nBpp, BOOL bVSync, int nWindowMode,
            int nFlipMode, int nRefreshRate, BOOL bAskRefreshRate, DDSURFACEDATA* lpPictures,
            DDSURFACEDEF* lpDefs, int nCount);
void DDEnd();
void DDRelease();
// 0 when the Direct3D device is lost, else 1.
int DDFlip(int nFps, BOOL bShowFps, DDSURFACEDATA* lpSheet);
BYTE DDCheckInitError(int nCode);
// DirectDraw in a window: the back buffer's picture scaled onto the client area (rcDDClient)
// of the primary surface, the part of the client that lies off the screen left out. 0 when
// the blit failed.
int DDPresentToClient();
// The part of the client rectangle rcClient (screen coordinates) that lies on a screen of
// nScreenW x nScreenH, and the part of an nSrcW x nSrcH picture that scales onto it; false
// when nothing of the client is on the screen.
bool ClipPresentRects(const RECT& rcClient, int nScreenW, int nScreenH, int nSrcW, int nSrcH, RECT* pDst,
                      RECT* pSrc);
void DDSetRenderStates();

void DDSetBackRedirect(BOOL bOn);
int DDRedirectBack(DDSURFACEDATA*& lpSD);
void DDUseBaseSurface(DDSURFACEDATA*& lpSD);
void DDCopyBackRedirect(DDSURFACEDATA* lpDst, DDSURFACEDATA* lpSrc);

void DDSetDrawColor(DWORD dwColor);
void DDResetDrawColor();
void DDSetColorOp(DWORD dwOp);
void DDResetColorOp();
void DDSetAlphaOp(DWORD dwOp);
void DDResetAlphaOp();

// The null mode: sets the library up without window or device at the given size and depth.
BYTE DDInitNull(int nWidth, int nHeight, int nBpp, DDSURFACEDATA* lpPictures, DDSURFACEDEF* lpDefs,
                int nCount);
// What the null mode was asked to draw.
struct sDDDrawRecord {
    // RELOAD: lpDst's picture read again from its file (after a lost display).
    enum { BLT, FILL, RELOAD } nKind;
    const DDSURFACEDATA* lpDst;
    int x, y, w, h;
    const DDSURFACEDATA* lpSrc;  // null for a fill
    int sx, sy, sw, sh;
    int nFlags;
    DWORD dwColor;  // fill colour, or the draw colour of a blit
};
// Null: draws are forgotten.
void DDSetNullRecorder(std::vector<sDDDrawRecord>* pRecords);

// --- surfaces ---
BYTE DDCreateSurface(DDSURFACEDATA* lpSD, int nWidth, int nHeight, BOOL bTransmit, int nMemoryType,
                     int nD3DMemType, DDSURFACEDATA* lpBaseSD, BOOL bRecreate = FALSE);
BYTE DDCheckError(int nCode);
BYTE DDAddSurface(std::vector<DDSURFACEDATA>& vSD, std::vector<DDSURFACEDEF>& vDef, int nWidth,
                  int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType, DDSURFACEDATA* lpBaseSD);
BYTE DDAddSurfaceToList(std::list<DDSURFACEDATA>& lSD, std::list<DDSURFACEDEF>& lDef, int nWidth,
                        int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType,
                        DDSURFACEDATA* lpBaseSD);
BYTE DDSetSurfaceInList(std::list<DDSURFACEDATA>& lSD, std::list<DDSURFACEDEF>& lDef, int n,
                        int nWidth, int nHeight, BOOL bTransmit, int nMemoryType, int nD3DMemType,
                        DDSURFACEDATA* lpBaseSD);
int DDEraseSurface(std::list<DDSURFACEDATA>& lSD, std::list<DDSURFACEDEF>& lDef, DDSURFACEDATA* lpSD);
void DDReleaseSurface(DDSURFACEDATA* lpSD);
void DDReleaseSurfaceVec(std::vector<DDSURFACEDATA>& vSD);
void DDReleaseSurfaceList(std::list<DDSURFACEDATA>& lSD);
// Texture size rules of the device: powers of two and square textures when it asks for them.
void DDFitTextureSize(int& nWidth, int& nHeight);
void DDFitTextureSizeFor(int& nWidth, int& nHeight, BOOL bPow2, BOOL bSquareOnly);
int DDCheckTextureSize(int nWidth, int nHeight);

void DDFillRect(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwPalNum);
void DDFillSurface(DDSURFACEDATA* lpSD, DWORD dwPalNum);
void DDFillRectColor(DDSURFACEDATA* lpSD, int x, int y, int w, int h, DWORD dwColor);
void DDFillSurfaceColor(DDSURFACEDATA* lpSD, DWORD dwColor);

// --- palette colours and the pixel format ---
DWORD PalNumToRGB(DWORD dwPalNum);
WORD DDPalToRGB16(const PALETTEENTRY* pEntry);
void DDAnalysePixelFormat(DDCOLORFMT* pFmt);
// Channel shifts and maxima from the three channel masks (bits counted below nBitCount).
void DDColorFmtFromMasks(DDCOLORFMT* pFmt, DWORD dwR, DWORD dwG, DWORD dwB, DWORD dwBitCount);

// --- dialog mode ---
BOOL DDSetDialogBoxMode(BOOL bOn);

// --- scene, render target, draw batches and fills ---
BOOL DDBeginScene();
void DDEndScene();
BOOL DDSetRenderTarget(DWORD dwReserved, DDSURFACEDATA* lpSD);
void DDBeginBatch(BOOL bSort);
void DDFlushBatch();
void DDSuspendBatch();
void DDResumeBatch();
void DDBatchAddTexture(DDSURFACEDATA* lpSD);
void DDBatchAddTextureEx(DDSURFACEDATA* lpSD, int x, int y);
int DDBatchDepth();
// Forgets every open batch and the fill collection without drawing (the release).
void DDDropBatches();
void DDBeginFills();
void DDFlushFills();
bool DDFillsCollecting();

// --- blits, texture draws and locks ---
struct DDBLENDPAIR {
    DWORD dwColor;  // ARGB draw colour
    DWORD dwOp;     // texture-stage colour operation
};
HRESULT DDBlt(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
              int nFlags);
HRESULT DDBltBlend(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx,
                   int sy, int nFlags, const DDBLENDPAIR* pBlend);
HRESULT DDBltStretchBlend(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc,
                          int sx, int sy, int sw, int sh, int nFlags, const DDBLENDPAIR* pBlend);
HRESULT DDDrawTexture(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx,
                      int sy, int sw, int sh, int nFlags);
BOOL DDClipBlt(DDSURFACEDATA* lpDst, int& x, int& y, int& w, int& h, DDSURFACEDATA* lpSrc, int& sx,
               int& sy, int& sw, int& sh);
// The clip rules on plain sizes; bD3D picks the Direct3D rules of a stretched draw.
BOOL DDClipRect(bool bD3D, int nDstW, int nDstH, int nSrcW, int nSrcH, int& x, int& y, int& w, int& h,
                int& sx, int& sy, int& sw, int& sh);
void DDMirrorSourceRect(DDSURFACEDATA* lpSrc, int& sx, int& sy, int& sw, int& sh);
// The mirror rule on plain cell sizes.
void DDMirrorRect(int nMirrorW, int nMirrorH, int& sx, int& sy, int& sw, int& sh);
BOOL DDLock(DDSURFACEDATA* lpSD, DDSURFACEDESC2* pDesc, void** ppPixels, int nBpp);

// A locked surface; Unlock runs on every way out through the destructor.
class DDSurfaceLock {
public:
    DDSurfaceLock();
    ~DDSurfaceLock();
    BOOL Lock(DDSURFACEDATA* lpSD);
    void Unlock();

    DDSURFACEDATA* m_lpSD;
    void* m_pBits;
    int m_nBitsPerPixel;
    int m_nBytesPerPixel;
    int m_nPitch;  // in pixels
private:
    DDSurfaceLock(const DDSurfaceLock&) = delete;
    DDSurfaceLock& operator=(const DDSurfaceLock&) = delete;
};

// --- pictures from bitmap files ---
// 0 done, 4 surface not created, 8 bitmap not loaded (missing, damaged or of another depth:
// the record is then left as it was); other values are Direct3D failures that were logged.
int DDCreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* pszFile, BOOL bTransmit, int nDepth, int nMemoryType,
                            int nD3DMemType, DDSURFACEDATA* lpBaseSD, BOOL bPalIndex, int nMirrorW, int nMirrorH,
                            BOOL bRecreate = FALSE);
// Loads the given slots of lpPictureDef into the records; a required slot that fails shows
// "%s の読み込みに失敗！" and ends the set with FALSE, an optional one is passed over. A slot
// whose file fails keeps what it had.
BYTE DDLoadSurfaceSet(DDSURFACEDATA* lpSD, const int* pSlots, int nCount);
int DDSetTransmit(BYTE bRed, BYTE bGreen, BYTE bBlue);
// The transparent colour from the top-left pixel of a bitmap (the palette picture).
int DDSetTransmit(const char* pszFile);
BYTE DDLoadPaletteFromFile(PALETTEENTRY* pPal, const char* pszFile, int nUnused);
BYTE CopyBitmap(DDSURFACEDATA* lpSD, const char* pszFile, int nDepth, BOOL bPalIndex, int nMirrorW, int nMirrorH);
BYTE DDReloadSurface(DDSURFACEDATA* lpSD, int nDepth);
int GetBitmapFileSize(BOOL* pbLarger, const char* pszFile, int nWidth, int nHeight);
BYTE DDCreateMirror(DDSURFACEDATA* lpSD, DDSURFACEDATA* lpSrc, int nMirrorW, int nMirrorH);
// Replaces lpMap by the palette number of every pixel (0 where no entry matches).
int DDMakePalIndex(BYTE*& lpMap, DDSURFACEDATA* lpSD);

// --- per-pixel colour effects ---
BOOL DDIsFullScreenBackBuffer(const DDSURFACEDATA* lpSD);
int DDSetPalette_UnPal(PALETTEENTRY* pPal, DDSURFACEDATA* lpSD);
int DDFade_UnPal(DDSURFACEDATA* lpDst, int nLevel, BYTE bRed, BYTE bGreen, BYTE bBlue, DDSURFACEDATA* lpSrc);

// --- palettes, fades and restore ---
void DDBlendPalette(PALETTEENTRY* pDst, int nFirst, int nLast, int nFactor, BYTE bRed, BYTE bGreen, BYTE bBlue,
                    const PALETTEENTRY* pSrc);
void DDRotatePalette(PALETTEENTRY* pDst, int nFirst, int nLast, int nCount, int nDirection, const PALETTEENTRY* pSrc);
// The Direct3D overlay's alpha at a fade angle in degrees: 255 - trunc(sin(angle) x 255).
int DDFadeOverlayAlpha(double dAngle);
// One frame of a fade; TRUE on the call that drew its end. The angles persist between calls.
BYTE DDFadeOut(PALETTEENTRY* pDst, int nFirst, int nLast, BYTE bRed, BYTE bGreen, BYTE bBlue, double dStep,
               PALETTEENTRY* pSrc, BYTE bFinish);
BYTE DDFadeIn(PALETTEENTRY* pDst, int nFirst, int nLast, BYTE bRed, BYTE bGreen, BYTE bBlue, double dStep,
              PALETTEENTRY* pSrc, BYTE bFinish);
// The Direct3D lost-device restore (main thread) and the DirectDraw lost-surface restore.
BOOL DDRestoreSurface();
BOOL DDRestore();
// DirectDraw (and the null mode with its lost flag): whether the primary surface is lost, that is
// whether the display was taken away since the last restore.
BOOL DDPrimaryLost();
// DirectDraw: a lost surface is restored; one in video memory (memory type 0) is then read again
// from its bitmap file, or, without a file, marked re-created (bRestored) so that its owner draws
// it again. FALSE when DirectDraw refuses the restore. The vector and list forms walk a surface
// set and stop at the first refusal.
BOOL DDRestoreLostSurface(DDSURFACEDATA* lpSD);
BOOL DDRestoreSurfaceVec(std::vector<DDSURFACEDATA>& vSD);
BOOL DDRestoreSurfaceList(std::list<DDSURFACEDATA>& lSD);
// The end of a restore walk: the null mode's surfaces count as restored.
void DDEndRestore();

// --- drawing routines and raster effects ---
BOOL DDDrawFrameRect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int t, DWORD dwPalNum);
// The picture's (0, 0, w, h) with a frame of width b around it, outside the picture.
void DDBltFramed(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpPic, int b, DWORD dwPalNum);
int DDDigitCount(int nNumber);
// Where the first digit goes: right by the missing digits, half of that when centred.
int DDNumberStartX(int x, int nDigitW, int nNumber, int nMinDigits, BOOL bCentre);
void DDDrawNumber(DDSURFACEDATA* lpDst, int x, int y, int nDigitW, int nDigitH, DDSURFACEDATA* lpDigits, int sx,
                  int sy, int nFlags, int nNumber, int nMinDigits, BOOL bCentre);
void DDDrawCircle(DDSURFACEDATA* lpDst, int cx, int cy, int r, DWORD dwPalNum);
void DDPutPixel(DDSURFACEDATA* lpDst, int x, int y, DWORD dwPalNum);
// trunc(amplitude x sin(frequency x angle degrees)).
int DDWaveOffset(int nFrequency, double dAmplitude, double dAngle);
void DDBltWave(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nFrequency, double dAmplitude, int nPhase,
               int nBand, DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags, BOOL bVertical);
HRESULT DDBltSplit(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int nStrip, int nShift, DDSURFACEDATA* lpSrc,
                   int sx, int sy, int nFlags, BOOL bVertical);
// The squeeze and the picture of a turn-over at a counter; false when nothing is drawn.
bool DDTurnOverState(int nCounter, int w, int h, int nDirection, int* pSqueeze, bool* pSecond);
HRESULT DDBltTurnOver(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpFirst, int sx1, int sy1,
                      DDSURFACEDATA* lpSecond, int sx2, int sy2, int sw, int sh, int nFlags, int nCounter,
                      int nDirection);
void DDBltBurst(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy, int d,
                int nFlags);

// --- blur and mosaic ---
// TRUE without drawing for a radius or cell size of 0 (or below); FALSE when a lock failed.
BOOL DDBltBlur(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int rx, int ry, DDSURFACEDATA* lpSrc, int sx, int sy,
               int nFlags, const DDBLENDPAIR* pBlend);
BOOL DDBltMosaic(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int n, DDSURFACEDATA* lpSrc, int sx, int sy,
                 int nFlags, const DDBLENDPAIR* pBlend);

// --- colour effects ---
// The 8-bit blend table: entry a x 256 + b is the palette number that shows colours a and b mixed.
extern BYTE byDDBlendTable[65536];
// The weight of a colour change of strength 1 to 4 (0 otherwise): the quad's or the lock path's.
int DDColorChangeWeight(int nStrength, bool bQuad);
// One channel of the Direct3D lock path of a colour change.
int DDColorChangeChannel(int nSource, int nTint, int nStrength);
BYTE DDBltColorChange(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                      int nTransparent, const PALETTEENTRY* pPal, const BYTE* pTable, int nColor, int nStrength,
                      const DDBLENDPAIR* pBlend);
BYTE DDBltTranslucent(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                      int nTransparent, const BYTE* pTable, int nAlpha);
BYTE DDBltTranslucentEffect(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int sx, int sy,
                            int nTransparent, const BYTE* pTable);
int DDChangeColor(DDSURFACEDATA* lpDstSD, int x, int y, int nWidth, int nHeight, int nAlpha, BYTE bRed, BYTE bGreen,
                  BYTE bBlue);
int DDChangeColorEx(DDSURFACEDATA* lpDst, int x, int y, int w, int h, DDSURFACEDATA* lpSrc, int nAlpha, BYTE bRed,
                    BYTE bGreen, BYTE bBlue);
// Reads up to 65536 bytes of the blend table (DirectDraw; Direct3D reads nothing).
BYTE DDLoadPaletteFile(BYTE* pTable, const char* pszFile);

// --- disc, lens and rotation ---
void DDBltCircle(DDSURFACEDATA* lpDst, int x, int y, int nLimitX, int nLimitY, int nRadius, int nStrip,
                 DDSURFACEDATA* lpSrc, int sx, int sy, int nFlags);
// The source offset of a lens pixel along one axis: trunc(offset x height / z + 0.5).
int DDLensOffset(int nOffset, int nOther, int nHeight, int R);
// FALSE for a negative radius or height, a height not below sqrt(radius² + height²) (a radius
// of 0), or a failed lock.
BYTE DDBltLens(DDSURFACEDATA* lpDst, int x, int y, int nRadius, int nHeight, DDSURFACEDATA* lpSrc, int sx, int sy,
               int nTransparent, int nClear, const DDBLENDPAIR* pBlend);
// The source pixel (relative to the rectangle) that the rotation by pixels puts at (U, V); false
// outside the rectangle.
bool DDRotateSource(int U, int V, int w, int h, int px, int py, int nAngle, int* pOx, int* pOy);
BYTE DDBltRotate(DDSURFACEDATA* lpDst, int x, int y, int w, int h, int px, int py, int nAngle, DDSURFACEDATA* lpSrc,
                 int sx, int sy, int nTransparent);
