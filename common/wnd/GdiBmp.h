// Off-screen GDI bitmaps of the editor: a top-down DIB section in a memory device context,
// with an optional mask section of the same format for transparent drawing.
#pragma once
#include <windows.h>
#include <cstdio>

// What LoadBitmapFile loads. The name "E" asks for a blank picture of the given size and depth.
struct sBmpLoadRequest {
    char szFile[MAX_PATH];
    int nDepth;       // for "E"
    int bMask;
    int nCellWidth;   // mirror cells, in the file's pixels
    int nCellHeight;
    int nWidth;       // for "E"
    int nHeight;
    int nReduce;      // whole reduction factor; below 1 counts as 1
    int nMulWidth;    // a reduced load keeps a multiple of these
    int nMulHeight;
};

class cGdiBmp {
public:
    cGdiBmp();
    ~cGdiBmp();
    cGdiBmp(cGdiBmp&& other) noexcept;
    cGdiBmp& operator=(cGdiBmp&& other) noexcept;

    // Depth 8 is shown with the palette of the bitmap settings (entry 0 black, 255 white);
    // 16, 24 and 32 take their colours from the pixels. The picture starts white.
    bool Create(int nWidth, int nHeight, int nDepth, int bMask);
    bool Load(const char* pszFile, int nDepth, int bMask, int nCellWidth, int nCellHeight,
              int nReduce, int nMulWidth, int nMulHeight);
    // On failure the message is shown and the picture stays as it was.
    bool LoadBitmapFile(const sBmpLoadRequest& req);
    void Release();
    // Draws through a context that someone else owns (a control's); Release forgets it.
    void AttachDC(HDC hDC);

    // Through the source's mask (AND, then OR) when it has one and bNoMask is 0.
    void Blt(int x, int y, int nWidth, int nHeight, const cGdiBmp& src, int nSrcX, int nSrcY, int bNoMask = 0);
    void StretchBlt(int x, int y, int nWidth, int nHeight, const cGdiBmp& src, int nSrcX, int nSrcY,
                    int nSrcWidth, int nSrcHeight, int bNoMask = 0);

    // The pen of the fill stays selected.
    void Fill(COLORREF color);
    void FillRGB(const RGBQUAD& entry);
    void CreateFont(const char* pszFace, int nWidth, int nHeight);
    // Lines end at "\n", each next one 20 pixels lower.
    void DrawText(int x, int y, const char* pszText, COLORREF color, int nBkMode);
    void DrawTextF(int x, int y, const char* pszFormat, ...) __attribute__((format(printf, 4, 5)));
    bool SetPen(int nStyle, int nWidth, COLORREF color);
    void ReleasePen();
    void Line(int x1, int y1, int x2, int y2);
    void Frame(int x, int y, int nWidth, int nHeight);
    void DrawGrid(int x, int y, int nWidth, int nHeight, int nCellWidth, int nCellHeight, COLORREF color);

    HDC GetDC() const { return m_hDC; }
    HDC GetMaskDC() const { return m_hMaskDC; }
    HBITMAP GetBitmap() const { return m_hBmp; }
    bool HasMask() const { return m_hMaskDC != nullptr; }
    // Rows top-down, GetStride() bytes apart; call GdiFlush before reading after drawing.
    BYTE* GetBits() const { return m_pBits; }
    BYTE* GetMaskBits() const { return m_pMaskBits; }
    int GetStride() const;
    int GetBitCount() const { return m_bm.bmBitsPixel; }
    const BITMAP& GetBitmapInfo() const { return m_bm; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    int GetCellWidth() const { return m_nCellWidth; }
    int GetCellHeight() const { return m_nCellHeight; }
    HFONT GetFont() const { return m_hFont; }

private:
    bool ReadFile(const sBmpLoadRequest& req, const char* pszName, FILE* fp);
    void TakePicture(cGdiBmp& other);
    void TakeAll(cGdiBmp& other);
    void ClearMembers();
    void ReleaseFont();

    HDC m_hDC;
    HBITMAP m_hBmp;
    HGDIOBJ m_hOldBmp;
    BITMAP m_bm;
    BYTE* m_pBits;
    int m_nWidth;
    int m_nHeight;
    int m_nCellWidth;
    int m_nCellHeight;
    HFONT m_hFont;
    HDC m_hMaskDC;
    HBITMAP m_hMaskBmp;
    HGDIOBJ m_hOldMaskBmp;
    BYTE* m_pMaskBits;
    HPEN m_hPen;
    HGDIOBJ m_hOldPen;

    cGdiBmp(const cGdiBmp&) = delete;
    cGdiBmp& operator=(const cGdiBmp&) = delete;
};
