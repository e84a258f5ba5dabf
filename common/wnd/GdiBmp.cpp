/*
 * Keeps a picture as a top-down DIB section selected into its own memory context, optionally
 * paired with a mask section of the same size and format, and draws between such pictures with
 * GDI. Create makes the sections. LoadBitmapFile reads a file into a scratch object through
 * ReadFile and, only on success, moves the picture over with TakePicture, so the font and the old
 * picture survive a failed load. Release frees the picture, the mask and the pen but not the font,
 * which ReleaseFont and the destructor handle. Moving hands every handle over and leaves the
 * source empty.
 */
#include "common/wnd/GdiBmp.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "common/util/StrUtil.h"
#include "common/wnd/BmpFile.h"
#include "common/wnd/BmpPixels.h"
#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <new>

namespace {
const char* const CANNOT_READ = "%s が読み込めません！";
const char* const BAD_DEPTH = "%s の読み込みに失敗しました！\n対応していない色数です。";

struct sDibInfo {
    BITMAPINFOHEADER bmih;
    RGBQUAD aColors[256];
};

// On success the section is selected into a fresh memory context, and hOld keeps the context's
// previous bitmap for FreeSection. If the context cannot be made, the section is deleted again so
// nothing is left half made.
bool MakeSection(const sDibInfo& info, HDC& hDC, HBITMAP& hBmp, HGDIOBJ& hOld, BYTE*& pBits)
{
    void* pv = nullptr;
    hBmp = CreateDIBSection(nullptr, (const BITMAPINFO*)&info, DIB_RGB_COLORS, &pv, nullptr, 0);
    if (!hBmp) return false;
    hDC = CreateCompatibleDC(nullptr);
    if (!hDC) {
        DeleteObject(hBmp);
        hBmp = nullptr;
        return false;
    }
    hOld = SelectObject(hDC, hBmp);
    pBits = (BYTE*)pv;
    return true;
}

// Only a pair made by MakeSection is freed; a context with no bitmap, as AttachDC leaves, is just
// forgotten. The old bitmap goes back in first, since GDI does not delete a bitmap still selected
// into a context.
void FreeSection(HDC& hDC, HBITMAP& hBmp, HGDIOBJ& hOld, BYTE*& pBits)
{
    if (hDC && hBmp) {
        SelectObject(hDC, hOld);
        DeleteObject(hBmp);
        DeleteDC(hDC);
    }
    hDC = nullptr;
    hBmp = nullptr;
    hOld = nullptr;
    pBits = nullptr;
}
} // namespace

cGdiBmp::cGdiBmp() { ClearMembers(); }

cGdiBmp::~cGdiBmp()
{
    Release();
    ReleaseFont();
}

cGdiBmp::cGdiBmp(cGdiBmp&& other) noexcept
{
    // The members are cleared first so that the Release inside TakeAll finds nothing of its own to
    // free.
    ClearMembers();
    TakeAll(other);
}

cGdiBmp& cGdiBmp::operator=(cGdiBmp&& other) noexcept
{
    // Self-move is skipped, since Release would free the very handles about to be taken.
    if (this != &other) {
        Release();
        ReleaseFont();
        TakeAll(other);
    }
    return *this;
}

void cGdiBmp::ClearMembers()
{
    m_hDC = nullptr;
    m_hBmp = nullptr;
    m_hOldBmp = nullptr;
    memset(&m_bm, 0, sizeof(m_bm));
    m_pBits = nullptr;
    m_nWidth = m_nHeight = 0;
    m_nCellWidth = m_nCellHeight = 0;
    m_hFont = nullptr;
    m_hMaskDC = nullptr;
    m_hMaskBmp = nullptr;
    m_hOldMaskBmp = nullptr;
    m_pMaskBits = nullptr;
    m_hPen = nullptr;
    m_hOldPen = nullptr;
}

void cGdiBmp::TakeAll(cGdiBmp& other)
{
    // The pen is read before TakePicture, because TakePicture clears the source's pen along with
    // the rest; this object's own pen is freed by the Release inside TakePicture.
    HPEN hPen = other.m_hPen;
    HGDIOBJ hOldPen = other.m_hOldPen;
    TakePicture(other);
    m_hFont = other.m_hFont;
    m_hPen = hPen;
    m_hOldPen = hOldPen;
    other.ClearMembers();
}

// The picture, its mask and their sizes; the font stays.
void cGdiBmp::TakePicture(cGdiBmp& other)
{
    Release();
    m_hDC = other.m_hDC;
    m_hBmp = other.m_hBmp;
    m_hOldBmp = other.m_hOldBmp;
    m_bm = other.m_bm;
    m_pBits = other.m_pBits;
    m_nWidth = other.m_nWidth;
    m_nHeight = other.m_nHeight;
    m_nCellWidth = other.m_nCellWidth;
    m_nCellHeight = other.m_nCellHeight;
    m_hMaskDC = other.m_hMaskDC;
    m_hMaskBmp = other.m_hMaskBmp;
    m_hOldMaskBmp = other.m_hOldMaskBmp;
    m_pMaskBits = other.m_pMaskBits;
    // The source keeps its font handle and still owns it; TakeAll takes it afterwards.
    HFONT hFont = other.m_hFont;
    other.ClearMembers();
    other.m_hFont = hFont;
}

bool cGdiBmp::Create(int nWidth, int nHeight, int nDepth, int bMask)
{
    Release();
    if (nWidth <= 0 || nHeight <= 0) return false;
    // Other depths would need a colour table that is not made here.
    if (nDepth != 8 && nDepth != 16 && nDepth != 24 && nDepth != 32) return false;

    sDibInfo info;
    memset(&info, 0, sizeof(info));
    info.bmih.biSize = sizeof(BITMAPINFOHEADER);
    info.bmih.biWidth = nWidth;
    // A negative height makes the section top-down, so row 0 is at the start of the bits.
    info.bmih.biHeight = -nHeight;
    info.bmih.biPlanes = 1;
    info.bmih.biBitCount = (WORD)nDepth;
    info.bmih.biCompression = BI_RGB;
    if (nDepth == 8) {
        info.bmih.biClrUsed = 256;
        memcpy(info.aColors, g_BmpSettings.aPalette, sizeof(info.aColors));
        // The mask colours: the AND keeps what white lets through, the OR leaves black.
        info.aColors[0].rgbBlue = info.aColors[0].rgbGreen = info.aColors[0].rgbRed = 0;
        info.aColors[255].rgbBlue = info.aColors[255].rgbGreen = info.aColors[255].rgbRed = 255;
    }
    if (!MakeSection(info, m_hDC, m_hBmp, m_hOldBmp, m_pBits)) return false;
    // The mask is made from the same header, so at 8 bits it shares the palette with its black
    // entry 0 and white entry 255.
    if (bMask && !MakeSection(info, m_hMaskDC, m_hMaskBmp, m_hOldMaskBmp, m_pMaskBits)) {
        Release();
        return false;
    }
    // m_bm must be filled before the fill below, because GetStride reads its width and bit count.
    GetObjectA(m_hBmp, sizeof(m_bm), &m_bm);
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    // All bits set is white at each depth: index 255, which the palette makes white, at 8 bits,
    // and full channels at the others.
    memset(m_pBits, 0xFF, (size_t)GetStride() * (size_t)nHeight);
    return true;
}

int cGdiBmp::GetStride() const { return BmpStride(m_bm.bmWidth, m_bm.bmBitsPixel); }

bool cGdiBmp::Load(const char* pszFile, int nDepth, int bMask, int nCellWidth, int nCellHeight,
                   int nReduce, int nMulWidth, int nMulHeight)
{
    if (!pszFile) pszFile = "";
    // Longer names are turned away before strcpy, so the copy always fits in szFile with its
    // terminator.
    if (strlen(pszFile) >= MAX_PATH) {
        ErrorBoxF(CANNOT_READ, pszFile);
        return false;
    }
    sBmpLoadRequest req;
    // Fields Load does not set stay zero, so the name "E" given here reaches Create with a 0 x 0
    // size, which fails and shows the message.
    memset(&req, 0, sizeof(req));
    strcpy(req.szFile, pszFile);
    req.nDepth = nDepth;
    req.bMask = bMask;
    req.nCellWidth = nCellWidth;
    req.nCellHeight = nCellHeight;
    req.nReduce = nReduce;
    req.nMulWidth = nMulWidth;
    req.nMulHeight = nMulHeight;
    return LoadBitmapFile(req);
}

bool cGdiBmp::LoadBitmapFile(const sBmpLoadRequest& req)
{
    char szName[MAX_PATH];
    memcpy(szName, req.szFile, sizeof(szName));
    // The copy is ended at the last byte in case the request's name fills the whole array.
    szName[MAX_PATH - 1] = 0;
    if (!szName[0]) return false;
    if (StrEqual(szName, "E")) {
        if (Create(req.nWidth, req.nHeight, req.nDepth, req.bMask)) return true;
        ErrorBoxF(CANNOT_READ, szName);
        return false;
    }
    FILE* fp = fopen(szName, "rb");
    if (!fp) {
        ErrorBoxF(CANNOT_READ, szName);
        return false;
    }
    // Read into a new picture, so that a failure leaves the old one.
    cGdiBmp bmp;
    bool bOk = bmp.ReadFile(req, szName, fp);
    fclose(fp);
    // TakePicture frees the old sections and moves the new ones in; the scratch object is left
    // empty, so its destructor frees none of the picture.
    if (bOk) TakePicture(bmp);
    return bOk;
}

bool cGdiBmp::ReadFile(const sBmpLoadRequest& req, const char* pszName, FILE* fp)
{
    BYTE aHead[BMP_HEAD_BYTES];
    long long nFileSize = BmpFileSize(fp);
    // When the file size cannot be found, no header is read and CheckBmpHeaders gets 0 bytes.
    size_t nHead = nFileSize < 0 ? 0 : fread(aHead, 1, sizeof(aHead), fp);
    sBmpLayout layout;
    eBmpCheck check = CheckBmpHeaders(aHead, nHead, nFileSize, layout);
    if (check == BMP_BAD_DEPTH) {
        ErrorBoxF(BAD_DEPTH, pszName);
        return false;
    }
    sBmpGeometry geo = ComputeBmpGeometry(layout.nWidth, layout.nHeight, req.nReduce, req.nMulWidth,
                                          req.nMulHeight, req.nCellWidth, req.nCellHeight);
    if (check != BMP_OK) {
        ErrorBoxF(CANNOT_READ, pszName);
        return false;
    }
    // The picture takes the reduced size from the geometry and the file's own depth, so req.nDepth
    // plays no part in a file load.
    if (!Create(geo.nWidth, geo.nHeight, layout.nBitCount, req.bMask)) {
        // Only an 8-bit picture that cannot be made is reported; 24 and 32 bits fail quietly.
        if (layout.nBitCount == 8) ErrorBoxF(CANNOT_READ, pszName);
        return false;
    }

    // Bytes per pixel: 3 at 24 bits, 1 at 8.
    int nBytes = layout.nBitCount / 8;
    size_t nStride = (size_t)GetStride();
    bool bOk;
    // At factor 1 the rows go straight into the section, stride apart; otherwise the kept area is
    // read into a packed buffer and then reduced into the section.
    if (geo.nFactor == 1) {
        bOk = ReadBmpRows(fp, layout, geo.nKeepWidth, geo.nKeepHeight, m_pBits, nStride);
    } else {
        size_t nRowBytes = (size_t)geo.nKeepWidth * (size_t)nBytes;
        // The size is formed in 64 bits and checked against SIZE_MAX, so a product too big for
        // size_t counts as no memory. For example, 1000 pixels kept at 24 bits over 800 rows is
        // 3000 x 800 = 2,400,000 bytes.
        unsigned long long nTotal = (unsigned long long)nRowBytes * (unsigned long long)geo.nKeepHeight;
        BYTE* pKeep = nTotal <= SIZE_MAX ? new (std::nothrow) BYTE[(size_t)nTotal] : nullptr;
        if (!pKeep) {
            OutOfMemoryQuit();
            return false;
        }
        bOk = ReadBmpRows(fp, layout, geo.nKeepWidth, geo.nKeepHeight, pKeep, nRowBytes);
        if (bOk) ReduceBmpPixels(pKeep, nRowBytes, m_pBits, nStride, geo.nWidth, geo.nHeight, nBytes, geo.nFactor);
        delete[] pKeep;
    }
    if (!bOk) {
        ErrorBoxF(CANNOT_READ, pszName);
        return false;
    }

    m_nCellWidth = geo.nCellWidth;
    m_nCellHeight = geo.nCellHeight;
    MirrorBmpCells(m_pBits, nStride, m_nWidth, m_nHeight, nBytes, m_nCellWidth, m_nCellHeight);
    // BuildBmpMask reads the pixels before ClearTransparentPixels runs on them.
    if (m_pMaskBits) BuildBmpMask(m_pBits, m_pMaskBits, nStride, m_nWidth, m_nHeight, layout.nBitCount, g_BmpSettings);
    ClearTransparentPixels(m_pBits, nStride, m_nWidth, m_nHeight, layout.nBitCount, g_BmpSettings.rgbTrans);
    return true;
}

void cGdiBmp::Release()
{
    // The pen goes first, while m_hDC is still there to take its old pen back.
    ReleasePen();
    FreeSection(m_hDC, m_hBmp, m_hOldBmp, m_pBits);
    FreeSection(m_hMaskDC, m_hMaskBmp, m_hOldMaskBmp, m_pMaskBits);
    memset(&m_bm, 0, sizeof(m_bm));
    m_nWidth = m_nHeight = 0;
    m_nCellWidth = m_nCellHeight = 0;
}

void cGdiBmp::AttachDC(HDC hDC)
{
    // The previous picture is freed first; the given context itself is never deleted, because
    // FreeSection frees only a context that has a bitmap.
    Release();
    m_hDC = hDC;
}

void cGdiBmp::Blt(int x, int y, int nWidth, int nHeight, const cGdiBmp& src, int nSrcX, int nSrcY, int bNoMask)
{
    if (!m_hDC || !src.m_hDC) return;
    // The AND through the mask keeps the destination where the mask is white and clears it where
    // black; the OR then paints the picture in, so black picture pixels over white mask leave the
    // destination as it was.
    if (src.m_hMaskDC && !bNoMask) {
        BitBlt(m_hDC, x, y, nWidth, nHeight, src.m_hMaskDC, nSrcX, nSrcY, SRCAND);
        BitBlt(m_hDC, x, y, nWidth, nHeight, src.m_hDC, nSrcX, nSrcY, SRCPAINT);
    } else {
        BitBlt(m_hDC, x, y, nWidth, nHeight, src.m_hDC, nSrcX, nSrcY, SRCCOPY);
    }
}

void cGdiBmp::StretchBlt(int x, int y, int nWidth, int nHeight, const cGdiBmp& src, int nSrcX, int nSrcY,
                         int nSrcWidth, int nSrcHeight, int bNoMask)
{
    if (!m_hDC || !src.m_hDC) return;
    // Dropping pixels keeps each shrunk picture pixel in step with its mask pixel.
    SetStretchBltMode(m_hDC, COLORONCOLOR);
    if (src.m_hMaskDC && !bNoMask) {
        ::StretchBlt(m_hDC, x, y, nWidth, nHeight, src.m_hMaskDC, nSrcX, nSrcY, nSrcWidth, nSrcHeight, SRCAND);
        ::StretchBlt(m_hDC, x, y, nWidth, nHeight, src.m_hDC, nSrcX, nSrcY, nSrcWidth, nSrcHeight, SRCPAINT);
    } else {
        ::StretchBlt(m_hDC, x, y, nWidth, nHeight, src.m_hDC, nSrcX, nSrcY, nSrcWidth, nSrcHeight, SRCCOPY);
    }
}

void cGdiBmp::Fill(COLORREF color)
{
    if (!SetPen(PS_SOLID, 1, color)) return;
    // Each row is one line from x 0 to m_nWidth; LineTo leaves out its end point, so columns 0 to
    // m_nWidth - 1 are drawn.
    for (int y = 0; y < m_nHeight; y++) Line(0, y, m_nWidth, y);
}

void cGdiBmp::FillRGB(const RGBQUAD& entry) { Fill(RGB(entry.rgbRed, entry.rgbGreen, entry.rgbBlue)); }

void cGdiBmp::ReleaseFont()
{
    if (m_hFont) DeleteObject(m_hFont);
    m_hFont = nullptr;
}

void cGdiBmp::CreateFont(const char* pszFace, int nWidth, int nHeight)
{
    ReleaseFont();
    // CreateFontA takes the height before the width. A failed creation leaves m_hFont null, and
    // DrawText then keeps the context's own font.
    m_hFont = ::CreateFontA(nHeight, nWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, pszFace);
}

void cGdiBmp::DrawText(int x, int y, const char* pszText, COLORREF color, int nBkMode)
{
    if (!m_hDC || !pszText) return;
    SetTextColor(m_hDC, color);
    SetBkMode(m_hDC, nBkMode);
    HGDIOBJ hOldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    // Each pass draws one line. The terminator ends the loop; any other end character is stepped
    // over, and the next line goes 20 pixels lower. For "ab\ncd" at y 10, "ab" is drawn at 10 and
    // "cd" at 30.
    for (const char* p = pszText;; y += 20) {
        int n = LineLength(p);
        TextOutA(m_hDC, x, y, p, n);
        if (!p[n]) break;
        p += n + 1;
    }
    if (hOldFont) SelectObject(m_hDC, hOldFont);
}

void cGdiBmp::DrawTextF(int x, int y, const char* pszFormat, ...)
{
    char szBuf[256];
    va_list args;
    va_start(args, pszFormat);
    // The text is formatted into a 256-byte buffer and passed through TrimBrokenDbcsTail, then
    // drawn white on a transparent background.
    FormatInto(szBuf, sizeof(szBuf), pszFormat, args);
    va_end(args);
    TrimBrokenDbcsTail(szBuf);
    DrawText(x, y, szBuf, RGB(255, 255, 255), TRANSPARENT);
}

bool cGdiBmp::SetPen(int nStyle, int nWidth, COLORREF color)
{
    // Any earlier pen of this object is released first, so at most one of its pens is selected at
    // a time.
    ReleasePen();
    if (!m_hDC) return false;
    m_hPen = CreatePen(nStyle, nWidth, color);
    if (!m_hPen) return false;
    m_hOldPen = SelectObject(m_hDC, m_hPen);
    // A dotted pen on a transparent background leaves the gaps between dots undrawn.
    if (nStyle == PS_DOT) SetBkMode(m_hDC, TRANSPARENT);
    return true;
}

void cGdiBmp::ReleasePen()
{
    if (!m_hPen) return;
    // The old pen is selected back before the delete, since GDI does not delete a pen still
    // selected into a context.
    if (m_hDC && m_hOldPen) SelectObject(m_hDC, m_hOldPen);
    DeleteObject(m_hPen);
    m_hPen = nullptr;
    m_hOldPen = nullptr;
}

void cGdiBmp::Line(int x1, int y1, int x2, int y2)
{
    if (!m_hDC) return;
    MoveToEx(m_hDC, x1, y1, nullptr);
    LineTo(m_hDC, x2, y2);
}

void cGdiBmp::Frame(int x, int y, int nWidth, int nHeight)
{
    if (!m_hDC) return;
    // The last column and row lie inside the rectangle: for x 0 and width 10 the right edge is at
    // 9.
    int x2 = x + nWidth - 1;
    int y2 = y + nHeight - 1;
    MoveToEx(m_hDC, x, y, nullptr);
    LineTo(m_hDC, x2, y);
    LineTo(m_hDC, x2, y2);
    LineTo(m_hDC, x, y2);
    LineTo(m_hDC, x, y);
}

void cGdiBmp::DrawGrid(int x, int y, int nWidth, int nHeight, int nCellWidth, int nCellHeight, COLORREF color)
{
    // A zero cell size would divide by zero in the loop bounds below.
    if (nCellWidth == 0 || nCellHeight == 0) return;
    if (!SetPen(PS_SOLID, 1, color)) return;
    // Lines go at each whole cell step from 0 to nWidth, then at the last column: for width 64 and
    // cell 16, at x + 0, 16, 32, 48, 64 and x + 63.
    for (int i = 0; i <= nWidth / nCellWidth; i++) Line(x + i * nCellWidth, y, x + i * nCellWidth, y + nHeight);
    Line(x + nWidth - 1, y, x + nWidth - 1, y + nHeight);
    for (int i = 0; i <= nHeight / nCellHeight; i++) Line(x, y + i * nCellHeight, x + nWidth, y + i * nCellHeight);
    Line(x, y + nHeight - 1, x + nWidth, y + nHeight - 1);
    // Unlike Fill, the grid's pen is released when drawing ends.
    ReleasePen();
}
