/*
 * Draws game text through whichever context exists: Direct3D uses a D3DX font inside a sprite,
 * DirectDraw draws with a GDI font on a screen-sized work surface and blits the result, and the
 * null mode draws only what the caches and icons can blit. Fonts with a cell size lay text out on
 * a fixed grid. With caching on they keep two FastFont sheets: a 16 by 16 sheet indexed by byte
 * code, and a two-byte sheet filled from a preload list and then on demand. Create must run before
 * any drawing, lists the font in lstDDFont and fills the caches; OnRestore redraws the sheets
 * after a loss, and Release undoes Create.
 */
#include "game/graphics/Font.h"
#include "common/log/Log.h"
#include "common/util/StrUtil.h"
#include "game/graphics/DDLib.h"
#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <string>

// Fonts that Create has listed, each at most once; Release removes them.
std::list<Font*> lstDDFont;
Font g_Font[FONT_COUNT];
DDSURFACEDATA g_FontDigitSD[FONT_COUNT];

// Two-byte characters that BuildFullCache adds to the full-width sheet in this order on a first
// build, until a cell no longer fits.
const char* const g_szFullCacheList =
    "０１２３４５６７８９ー～、。．！？「」（）｛｝・…※→↑↓←＋－＝○●×ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚあいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめも"
    "やゆよらりるれろわをんがぎぐげござじずぜぞだぢづでどばびぶべぼぱぴぷぺぽぁぃぅぇぉっゃゅょアイウエオカキクケコサシスセソ"
    "タチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワヲンガギグゲゴザジズゼゾダヂヅデ"
    "ド"
    "バビブベボヴパピプペポァィゥェォッャュョ□■☆★％＆＜＞：";

namespace {

// Only the face with exactly this name, compared byte for byte with the font's face, gets the
// bracket shift in KernOffset.
const char* const kPGothic = "ＭＳ Ｐゴシック";
// DrawChars advances a cell over this two-byte blank without drawing it.
const char* const kFullSpace = "　";

// Tells whether the record can be drawn with in the current mode: in Direct3D its own part or its
// base record's part counts, in DirectDraw only a made surface counts, and in the null mode a
// nonzero width is enough.
bool HasDevicePart(const DDSURFACEDATA* lpSD)
{
    if (!lpSD) return false;
    if (lpDTCon) return lpSD->lpDT != nullptr || (lpSD->lpBaseSD && lpSD->lpBaseSD->lpDT);
    if (lpDDCon) return lpSD->lpDDPart && lpSD->lpDDPart->lpSurface;
    return bDDNullMode && lpSD->nWidth > 0;  // the null mode keeps only sizes
}

// Returns null in Direct3D, in the null mode, without a surface or when GetDC fails, so every
// caller must test the handle before drawing and pass that same handle to ReleaseSurfaceDC.
HDC SurfaceDC(DDSURFACEDATA* lpSD)
{
    HDC hDC = nullptr;
    if (lpDDCon && lpSD && lpSD->lpDDPart && lpSD->lpDDPart->lpSurface)
        if (lpSD->lpDDPart->lpSurface->GetDC(&hDC) != DD_OK) hDC = nullptr;
    return hDC;
}

void ReleaseSurfaceDC(DDSURFACEDATA* lpSD, HDC hDC)
{
    if (hDC) lpSD->lpDDPart->lpSurface->ReleaseDC(hDC);
}

// Scales a 16-bit channel up to 0..255 by its channel maximum: with nMax 31, a value of 31 gives
// 255 and 16 gives 131. At any other depth, or with no maximum, the value passes through
// unchanged.
DWORD ChannelTo255(BYTE v, int nMax)
{
    if (nDDBpp != 16 || nMax <= 0) return v;
    DWORD d = (DWORD)v * 255 / (DWORD)nMax;
    return d > 255 ? 255 : d;
}

// The frame rectangle around a box, as four fills of the given thickness.
void DrawFrameRect(DDSURFACEDATA* lpTarget, int x, int y, int w, int h, int t, int nColor)
{
    // Top and bottom span the whole width, while the sides fill only the height left between them,
    // so corners are not filled twice; w 20, h 10, t 2 gives two sides of 2 by 6 starting at y+2.
    if (t <= 0 || w <= 0 || h <= 0) return;
    DDFillRect(lpTarget, x, y, w, t, (DWORD)nColor);
    DDFillRect(lpTarget, x, y + h - t, w, t, (DWORD)nColor);
    DDFillRect(lpTarget, x, y + t, t, h - 2 * t, (DWORD)nColor);
    DDFillRect(lpTarget, x + w - t, y + t, t, h - 2 * t, (DWORD)nColor);
}

// The length of the line starting at p (up to '\n' or the end), never splitting a pair.
int LineLength(const char* p)
{
    // The result is a byte count, and callers pass it directly as the length for measuring or
    // drawing one line.
    int n = 0;
    while (p[n] && p[n] != '\n') n += IsSjisPair(p + n) ? 2 : 1;
    return n;
}

}  // namespace

// --- rules without a device ---

void MeasureCellText(const char* pszText, int nCellW, int nCellH, int* pW, int* pH)
{
    // nLines starts at 1, so empty text still measures one cell high and a trailing '\n' adds an
    // empty line; "AB\nC" with 8 by 16 cells gives 16 by 32.
    int nWidest = 0, nLine = 0, nLines = 1;
    for (const char* p = pszText ? pszText : ""; *p;) {
        if (*p == '\n') {
            nLines++;
            nLine = 0;
            p++;
            continue;
        }
        // A two-byte character takes one cell, the same as a single byte.
        p += IsSjisPair(p) ? 2 : 1;
        nWidest = std::max(nWidest, ++nLine);
    }
    if (pW) *pW = nWidest * nCellW;
    if (pH) *pH = nLines * nCellH;
}

// Sizes the full-width sheet in cells: Direct3D fits a 1024-pixel square and DirectDraw fits the
// back buffer, with 32 columns at most and 32 or 30 rows. 24-pixel cells give 42 by 42, capped to
// 32 by 32, in Direct3D, and 26 by 20 on a 640 by 480 back buffer. A zero cell size gives 0 by 0.
void FullCacheGrid(bool bD3D, int nCellW, int nCellH, int nBackW, int nBackH, int* pCols, int* pRows)
{
    int nCols = 0, nRows = 0;
    if (nCellW > 0 && nCellH > 0) {
        if (bD3D) {
            nCols = std::min(1024 / nCellW, 32);
            nRows = std::min(1024 / nCellH, 32);
        } else {
            nCols = std::min(nBackW / nCellW, 32);
            nRows = std::min(nBackH / nCellH, 30);
        }
    }
    *pCols = nCols;
    *pRows = nRows;
}

int Font::CentreBox(int nPos, int nPictureSize, int nBoxSize)
{
    // 10000 asks for centring on the picture: a 640-wide picture and a 200-wide box give 220; any
    // other position is kept as it is.
    return nPos == 10000 ? nPictureSize / 2 - nBoxSize / 2 : nPos;
}

// --- glyph caches ---

BOOL FastFont::Create(int nKind, int nCellW, int nCellH, int nCols, int nRows)
{
    // Releasing first lets the same cache be created again; with a zero or negative size it
    // returns FALSE and stays empty.
    Release();
    if (nCellW <= 0 || nCellH <= 0 || nCols <= 0 || nRows <= 0) return FALSE;
    m_nKind = nKind;
    m_nCellW = nCellW;
    m_nCellH = nCellH;
    m_nCols = nCols;
    m_nRows = nRows;
    // m_nMax is the number of cells on the sheet, and AddGlyph stops at it.
    m_nMax = nCols * nRows;
    return DDCreateSurface(&m_sdSheet, nCols * nCellW, nRows * nCellH, TRUE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr)
               ? TRUE
               : FALSE;
}

void FastFont::Release()
{
    DDReleaseSurface(&m_sdSheet);
    m_lstGlyph.clear();
    m_nCount = 0;
}

int FastFont::AddGlyph(const char* pszText)
{
    // Only two-byte characters are taken. A full sheet, a null pointer or a single byte returns 0
    // and changes nothing. Duplicates are not checked here, so callers test FindGlyph first.
    if (m_nCount >= m_nMax || !pszText || !IsSjisPair(pszText)) return 0;
    FASTGLYPH g = {};
    g.sz[0] = pszText[0];
    g.sz[1] = pszText[1];
    g.nIndex = m_nCount;
    // Cells fill row by row: with 32 columns and 24-pixel cells, index 32 lands at x 0, y 24.
    g.x = m_nCount % m_nCols * m_nCellW;
    g.y = m_nCount / m_nCols * m_nCellH;
    m_lstGlyph.push_back(g);
    m_nCount++;
    return 1;
}

const FASTGLYPH* FastFont::FindGlyph(const char* pszChar) const
{
    // Linear search in insertion order; the pointer refers into the std::list, whose elements do
    // not move, so it stays valid until Release clears the list.
    for (const FASTGLYPH& g : m_lstGlyph)
        if (g.sz[0] == pszChar[0] && g.sz[1] == pszChar[1]) return &g;
    return nullptr;
}

void FastFont::DrawCode(DDSURFACEDATA* lpDst, int x, int y, BYTE byCode, int nFlags)
{
    if (m_nCols <= 0) return;
    // The byte picks the cell directly: on the 16-column half sheet, code 0x41 sits in column 1,
    // row 4.
    DDBlt(lpDst, x, y, m_nCellW, m_nCellH, &m_sdSheet, byCode % m_nCols * m_nCellW, byCode / m_nCols * m_nCellH,
          nFlags);
}

int FastFont::DrawGlyph(DDSURFACEDATA* lpDst, int x, int y, const char* pszChar, int nFlags)
{
    const FASTGLYPH* g = FindGlyph(pszChar);
    // A return of 0 tells DrawChars that the character is not on the sheet, so it can add it or
    // draw it as text.
    if (!g) return 0;
    DDBlt(lpDst, x, y, m_nCellW, m_nCellH, &m_sdSheet, g->x, g->y, nFlags);
    return 1;
}

// --- the font ---

BOOL Font::Create(const char* pszFace, int nFontW, int nFontH, int nCellW, int nCellH, int nColorNum, BOOL bShadow,
                  DDSURFACEDATA* lpBoxSD, int nFrameWidth, int nFrameColor, DDSURFACEDATA* lpIconSD, int nCacheMode)
{
    // A second creation replaces the device objects instead of leaking them.
    if (lpFont) lpFont->Release();
    if (m_lpSprite) m_lpSprite->Release();
    if (m_hFont) DeleteObject(m_hFont);
    lpFont = nullptr;
    m_lpSprite = nullptr;
    m_hFont = nullptr;

    // The face is copied into the font's own buffer, so the caller's string need not outlive
    // Create; lstrcpynA cuts it to fit and terminates it.
    lstrcpynA(m_szFace, pszFace ? pszFace : "", sizeof(m_szFace));
    TrimBrokenDbcsTail(m_szFace);
    m_lpszFace = m_szFace;
    m_nFontW = nFontW;
    m_nFontH = nFontH;
    m_nCellW = nCellW;
    m_nCellH = nCellH;
    // The colour is a palette index, masked to 0..255 so that it always indexes palDD.
    m_nColorNum = nColorNum & 255;
    m_bShadow = bShadow;
    m_lpBoxSD = lpBoxSD;
    m_nFrameWidth = nFrameWidth;
    m_nFrameColor = nFrameColor;
    m_lpIconSD = lpIconSD;
    m_bIcon = lpIconSD != nullptr;
    m_nCacheMode = nCacheMode;

    const PALETTEENTRY& e = palDD[m_nColorNum];
    if (lpDTCon) {
        // Direct3D colours are opaque ARGB. The shadow is the same colour at 40 percent per
        // channel, so red 200 gives 80.
        m_dwColor = 0xFF000000u | (DWORD)e.peRed << 16 | (DWORD)e.peGreen << 8 | e.peBlue;
        m_dwShadowColor = 0xFF000000u | (DWORD)(int)(e.peRed * 0.4f) << 16 | (DWORD)(int)(e.peGreen * 0.4f) << 8 |
                          (DWORD)(int)(e.peBlue * 0.4f);
        D3DXFONT_DESCA desc = {};
        // Only the height reaches the D3DX font; nFontW is used only by the GDI fonts.
        desc.Height = nFontH;
        desc.Width = 0;
        desc.Weight = 400;
        desc.MipLevels = 1;
        desc.Italic = FALSE;
        desc.CharSet = SHIFTJIS_CHARSET;
        desc.OutputPrecision = OUT_DEFAULT_PRECIS;
        desc.Quality = DEFAULT_QUALITY;
        desc.PitchAndFamily = DEFAULT_PITCH;
        lstrcpynA(desc.FaceName, m_szFace, sizeof(desc.FaceName));
        TrimBrokenDbcsTail(desc.FaceName);
        // Without a device both D3DX objects stay null, and DrawChar and DrawD3DText then return
        // without drawing.
        if (lpDevice) {
            D3DXCreateFontIndirectA(lpDevice, &desc, &lpFont);
            D3DXCreateSprite(lpDevice, &m_lpSprite);
        }
    } else {
        // GDI takes a COLORREF, built from the palette entry and scaled up by ChannelTo255 in
        // 16-bit modes.
        m_dwColor = RGB(ChannelTo255(e.peRed, cfTexture.nMaxR), ChannelTo255(e.peGreen, cfTexture.nMaxG),
                        ChannelTo255(e.peBlue, cfTexture.nMaxB));
        if (lpDDCon)
            m_hFont = CreateFontA(nFontH, nFontW, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                  OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, m_szFace);
    }

    // The work surface is screen sized and made only when missing, so it survives a second Create.
    // A failure is fatal only in DirectDraw, where all text is drawn through it.
    if (!HasDevicePart(&m_sdWork)) {
        BYTE bMade = DDCreateSurface(&m_sdWork, nDDWidth, nDDHeight, TRUE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr);
        if (!bMade && lpDDCon) {
            LogError("DDCreateSurface Font::Work");
            FatalQuit();
            return FALSE;
        }
    }

    // Each creation takes the next font serial of the current context; in the null mode m_nSerial
    // keeps its old value.
    int* pSerial = lpDTCon ? &lpDTCon->nFontSerial : lpDDCon ? &lpDDCon->nFontSerial : nullptr;
    if (pSerial) m_nSerial = (*pSerial)++;
    // A second Create of the same font does not list it twice.
    if (std::find(lstDDFont.begin(), lstDDFont.end(), this) == lstDDFont.end()) lstDDFont.push_back(this);

    // The caches are always rebuilt from nothing on a creation.
    DeleteCaches();
    if (m_nCacheMode && m_nCellW > 0 && m_nCellH > 0) {
        m_lpFastFont_Half = new FastFont;
        // The half cache is always 16 by 16 cells, one cell per byte code.
        if (!m_lpFastFont_Half->Create(FastFont::KIND_HALF, m_nCellW, m_nCellH, 16, 16)) {
            LogError("m_lpFastFont_Half Err");
            DeleteCaches();
            FatalQuit();
            return FALSE;
        }
        int nCols, nRows;
        // A back buffer with zero size has not been made yet, so the screen size is used instead.
        FullCacheGrid(lpDTCon != nullptr, m_nCellW, m_nCellH, sdBackBuffer.nWidth ? sdBackBuffer.nWidth : nDDWidth,
                      sdBackBuffer.nHeight ? sdBackBuffer.nHeight : nDDHeight, &nCols, &nRows);
        m_lpFastFont_Full = new FastFont;
        if (!m_lpFastFont_Full->Create(FastFont::KIND_FULL, m_nCellW, m_nCellH, nCols, nRows)) {
            LogError("m_lpFastFont_Full Err");
            DeleteCaches();
            FatalQuit();
            return FALSE;
        }
        // The half sheet is built first, then the full one; both are drawn through DrawText with
        // caching switched off inside.
        BuildHalfCache();
        BuildFullCache(FALSE);
    } else if (m_nCacheMode) {
        // Caching was asked for with no cell size: the message is logged and the font draws
        // without caches.
        LogError("※フォントクラスで文字間が未設定！");
    }
    return TRUE;
}

void Font::DeleteCaches()
{
    // Each sheet is released before its cache is deleted, and the pointer is nulled so that
    // DrawText's cache test sees it gone.
    for (FastFont** pp : {&m_lpFastFont_Half, &m_lpFastFont_Full}) {
        if (*pp) {
            (*pp)->Release();
            delete *pp;
            *pp = nullptr;
        }
    }
}

// Frees everything Create made but keeps the description fields, so Create can be called again.
void Font::Release()
{
    DeleteCaches();
    if (lpFont) lpFont->Release();
    if (m_lpSprite) m_lpSprite->Release();
    if (m_hFont) DeleteObject(m_hFont);
    lpFont = nullptr;
    m_lpSprite = nullptr;
    m_hFont = nullptr;
    DDReleaseSurface(&m_sdWork);
    // The record is reset so that the next Create's HasDevicePart test makes a new work surface.
    m_sdWork = DDSURFACEDATA();
    lstDDFont.remove(this);
}

// Icons need an icon picture that can be drawn and a cell width to step by.
bool Font::IconsReady() const { return m_bIcon && m_nCellW > 0 && HasDevicePart(m_lpIconSD); }

int Font::KernOffset(const char* p, int nBytes) const
{
    // Only the one named face, and never centred characters, is shifted. For a single byte the *p
    // test keeps the terminator out, since strchr would match it. A 24-pixel cell shifts a bracket
    // by 6.
    if (m_bCenterChar || !m_lpszFace || strcmp(m_lpszFace, kPGothic) != 0) return 0;
    if (nBytes == 1) return strchr("(){}", *p) && *p ? m_nCellW / 4 : 0;
    for (const char* s : {"（", "）", "｛", "｝"})
        if (p[0] == s[0] && p[1] == s[1]) return m_nCellW / 4;
    return 0;
}

int Font::BracketShift(const char* p, HDC hDC) const
{
    // k is either 0 or a quarter of the cell width.
    int k = KernOffset(p, 2);
    if (k == 0) return 0;
    // The shift centres a narrow bracket in its cell. The face that the name gives may be a
    // substitute whose bracket fills the whole cell: shifted by the fixed quarter it would run
    // into the next character, so it moves only by half of the room its own width leaves.
    int w = 0;
    if (lpDTCon && lpFont) {
        RECT rc = {0, 0, 0, 0};
        // DT_CALCRECT only measures the character and draws nothing.
        lpFont->DrawTextA(nullptr, p, 2, &rc, DT_CALCRECT, 0xFFFFFFFF);
        w = rc.right - rc.left;
    } else if (hDC) {
        SIZE sz = {};
        if (GetTextExtentPoint32A(hDC, p, 2, &sz)) w = sz.cx;
    }
    // With no measure the quarter cell is used. With a 24-pixel cell the quarter is 6: a bracket
    // 16 wide moves (24-16)/2 = 4, and one 24 wide moves 0.
    if (w <= 0) return k;
    return std::max(0, std::min(k, (m_nCellW - w) / 2));
}

void Font::BuildHalfCache()
{
    FastFont* ff = m_lpFastFont_Half;
    if (!ff) return;
    // An empty first line, then fifteen lines of sixteen codes from 16 to 255, so code n lands in
    // row n/16, column n%16, where DrawCode looks for it.
    std::string s = "\n";  // row 0 stays empty
    for (int r = 1; r < 16; r++) {
        for (int c = 0; c < 16; c++) s += (char)(r * 16 + c);
        s += '\n';
    }
    // Cleared to 0 first so that unused cells and old glyphs are blank.
    DDFillSurface(&ff->m_sdSheet, 0);
    BOOL bIcon = m_bIcon;
    int nCache = m_nCacheMode;
    // Icons and caching are off while the sheet is drawn, so DrawText renders real glyphs and does
    // not blit from the sheet being built; the saved values are put back afterwards.
    m_bIcon = FALSE;
    m_nCacheMode = 0;
    // Lead bytes stand for themselves here: each code takes its own cell.
    m_bSingleBytes = true;
    DrawText(&ff->m_sdSheet, 0, 0, s.c_str(), TRUE);
    m_bSingleBytes = false;
    m_bIcon = bIcon;
    m_nCacheMode = nCache;
}

void Font::BuildFullCache(BOOL bRebuild)
{
    FastFont* ff = m_lpFastFont_Full;
    if (!ff || ff->m_nCols <= 0) return;
    if (!bRebuild)
        for (const char* p = g_szFullCacheList; *p && IsSjisPair(p); p += 2)
            if (!ff->FindGlyph(p) && !ff->AddGlyph(p)) break;
    std::string s;
    int nInLine = 0;
    for (const FASTGLYPH& g : ff->m_lstGlyph) {
        // A line breaks after every m_nCols glyphs, so each glyph is drawn into the cell that
        // AddGlyph computed for its index.
        if (nInLine == ff->m_nCols) {
            s += '\n';
            nInLine = 0;
        }
        s.append(g.sz, 2);
        nInLine++;
    }
    DDFillSurface(&ff->m_sdSheet, 0);
    BOOL bIcon = m_bIcon;
    int nCache = m_nCacheMode;
    m_bIcon = FALSE;
    m_nCacheMode = 0;
    DrawText(&ff->m_sdSheet, 0, 0, s.c_str(), TRUE);
    m_bIcon = bIcon;
    m_nCacheMode = nCache;
}

// Cell text is measured by counting characters only; no device is needed.
void Font::GetTextSize(const char* pszText, int* pW, int* pH) { MeasureCellText(pszText, m_nCellW, m_nCellH, pW, pH); }

int ProportionalHeight(int nLines, int nTallestLine, int nLineStep)
{
    // Lines follow each other by the step; the last one keeps its whole height, so that a glyph
    // that reaches below the step (the underscore of a small font) is not cut off.
    if (nLines <= 0) return 0;
    // Three lines with a step of 16 and a tallest line of 18 give 2*16+18 = 50.
    return (nLines - 1) * nLineStep + std::max(nLineStep, nTallestLine);
}

void Font::MeasureText(HDC hDC, const char* pszText, int* pW, int* pH)
{
    int nWidest = 0, nLines = 0, nTallest = 0;
    for (const char* p = pszText ? pszText : "";;) {
        int n = LineLength(p);
        SIZE sz = {};
        // Empty lines and a null hDC add no width but still count as lines, so with no DC the
        // height is lines times the cell height.
        if (hDC && n > 0) GetTextExtentPoint32A(hDC, p, n, &sz);
        nWidest = std::max(nWidest, (int)sz.cx);
        nTallest = std::max(nTallest, (int)sz.cy);
        nLines++;
        p += n;
        if (*p != '\n') break;
        p++;
    }
    *pW = nWidest;
    *pH = ProportionalHeight(nLines, nTallest, m_nCellH);
}

// Cells by count; proportional text with GDI on the work surface (or a screen DC in Direct3D).
void Font::MeasureAny(const char* pszText, int* pW, int* pH)
{
    // A cell width makes every font measure by count, whatever the mode.
    if (m_nCellW) {
        GetTextSize(pszText, pW, pH);
        return;
    }
    // In DirectDraw the work surface's DC carries the font. When the DC cannot be had, MeasureText
    // gets null and only counts lines.
    if (lpDDCon) {
        HDC hDC = SurfaceDC(&m_sdWork);
        HFONT hOld = hDC ? (HFONT)SelectObject(hDC, m_hFont) : nullptr;
        MeasureText(hDC, pszText, pW, pH);
        if (hDC) {
            SelectObject(hDC, hOld);
            ReleaseSurfaceDC(&m_sdWork, hDC);
        }
        return;
    }
    // D3DX measures each line with DT_CALCRECT, and the height follows the same rule as
    // MeasureText.
    if (lpDTCon && lpFont) {
        int nWidest = 0, nLines = 0, nTallest = 0;
        for (const char* p = pszText ? pszText : "";;) {
            int n = LineLength(p);
            RECT rc = {0, 0, 0, 0};
            if (n > 0) lpFont->DrawTextA(nullptr, p, n, &rc, DT_CALCRECT, 0xFFFFFFFF);
            nWidest = std::max(nWidest, (int)(rc.right - rc.left));
            nTallest = std::max(nTallest, (int)(rc.bottom - rc.top));
            nLines++;
            p += n;
            if (*p != '\n') break;
            p++;
        }
        *pW = nWidest;
        *pH = ProportionalHeight(nLines, nTallest, m_nCellH);
        return;
    }
    // No device to draw with (the null mode): the face measured by GDI as DirectDraw draws it.
    HDC hDC = CreateCompatibleDC(nullptr);
    HFONT hFont = hDC ? CreateFontA(m_nFontH, m_nFontW, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, m_szFace)
                      : nullptr;
    HGDIOBJ hOld = hFont ? SelectObject(hDC, hFont) : nullptr;
    // Without a font the DC is not passed on, so nothing is measured with the DC's default font.
    MeasureText(hFont ? hDC : nullptr, pszText, pW, pH);
    if (hFont) {
        SelectObject(hDC, hOld);
        DeleteObject(hFont);
    }
    if (hDC) DeleteDC(hDC);
}

// Only the width is kept; the height is dropped.
int Font::TextWidth(const char* pszText)
{
    int w = 0, h = 0;
    MeasureAny(pszText, &w, &h);
    return w;
}

void Font::DrawText(DDSURFACEDATA* lpTarget, int x, int y, const char* pszText, BOOL bNoIcon)
{
    if (!lpTarget || !pszText) return;
    // The cache builders pass TRUE, so that lower-case letters draw as text and not as icons.
    BOOL bIcon = bNoIcon ? FALSE : m_bIcon;
    bool bCache = m_nCacheMode && m_lpFastFont_Half && m_lpFastFont_Full;
    if (lpDTCon) {
        // The caches hold cells only: proportional text is drawn by D3DX, in the sprite.
        const bool bD3DXText = !bCache || m_nCellW == 0;
        DDUseBaseSurface(lpTarget);
        DDRedirectBack(lpTarget);
        if (!lpTarget->lpDT) return;
        DDSURFACEDATA* lpDef = lpDTCon->lpDefTargetSD;
        if (lpTarget->lpDT->nMemType != DTMEMORYTYPE_VIDEO_RT && !lpTarget->lpDT->bRenderTarget) {
            // A system-memory texture cannot be a render target: draw through the work surface.
            int w, h;
            MeasureAny(pszText, &w, &h);
            // Clipped to the work surface so the final blit never reads outside it; longer text is
            // cut off.
            w = std::min(w, m_sdWork.nWidth);
            h = std::min(h, m_sdWork.nHeight);
            if (w <= 0 || h <= 0) return;
            DDFillRect(&m_sdWork, 0, 0, w, h, 0);
            // The sprite opens only when the scene has begun and the work surface became the
            // target; otherwise DrawChars still runs, and cached glyphs are still blitted.
            bool bSprite = bD3DXText && m_lpSprite && DDBeginScene() && DDSetRenderTarget(0, &m_sdWork);
            if (bSprite) BeginSprite();
            DrawChars(&m_sdWork, nullptr, 0, 0, lpTarget, x, y, pszText, bIcon);
            if (bSprite) m_lpSprite->End();
            // An empty string makes DrawIcons return at once, so icons are skipped when bIcon is
            // off.
            DrawIcons(&m_sdWork, 0, 0, bIcon ? pszText : "");
            // The default target is put back only when the target was changed for the sprite.
            if (bSprite && lpDef) DDSetRenderTarget(0, lpDef);
            // The drawn rectangle is copied from the work surface's corner to x, y on the target.
            DDBlt(lpTarget, x, y, w, h, &m_sdWork, 0, 0, 1);
            return;
        }
        // A render-target texture is drawn on directly at the given position, with no work surface
        // in between.
        bool bSprite = bD3DXText && m_lpSprite && DDBeginScene() && DDSetRenderTarget(0, lpTarget);
        if (bSprite) BeginSprite();
        DrawChars(lpTarget, nullptr, x, y, lpTarget, x, y, pszText, bIcon);
        if (bSprite) m_lpSprite->End();
        if (bIcon) DrawIcons(lpTarget, x, y, pszText);
        if (bSprite && lpDef) DDSetRenderTarget(0, lpDef);
        return;
    }
    // GDI draws into the cleared work surface at 0, 0 and the area is then blitted to x, y, while
    // cache blits inside DrawChars go straight to the target.
    if (lpDDCon) {
        int w, h;
        MeasureAny(pszText, &w, &h);
        w = std::min(w, m_sdWork.nWidth);
        h = std::min(h, m_sdWork.nHeight);
        if (w > 0 && h > 0) {
            DDFillRect(&m_sdWork, 0, 0, w, h, 0);
            HDC hDC = SurfaceDC(&m_sdWork);
            HFONT hOld = nullptr;
            if (hDC) {
                hOld = (HFONT)SelectObject(hDC, m_hFont);
                // With a transparent background only the glyph pixels are set on the cleared
                // surface.
                SetBkMode(hDC, TRANSPARENT);
                SetTextColor(hDC, m_dwColor);
            }
            DrawChars(&m_sdWork, hDC, 0, 0, lpTarget, x, y, pszText, bIcon);
            if (hDC) {
                SelectObject(hDC, hOld);
                ReleaseSurfaceDC(&m_sdWork, hDC);
            }
            DDBlt(lpTarget, x, y, w, h, &m_sdWork, 0, 0, 1);
        }
        // Icons are drawn straight to the target after the text blit, so they lie over it.
        if (bIcon) DrawIcons(lpTarget, x, y, pszText);
        return;
    }
    if (bDDNullMode) {
        // No text drawing without a device; the caches and icons still draw by blits.
        DrawChars(&m_sdWork, nullptr, 0, 0, lpTarget, x, y, pszText, bIcon);
        if (bIcon) DrawIcons(lpTarget, x, y, pszText);
    }
}

// Takes two positions: GDI and D3DX characters go to lpSD at x, y, and cache blits go to lpTarget
// at tx, ty. Callers that draw through the work surface pass 0, 0 and the real target; the others
// pass the target twice. Everything drawn in between goes into one batch.
void Font::DrawChars(DDSURFACEDATA* lpSD, HDC hDC, int x, int y, DDSURFACEDATA* lpTarget, int tx, int ty,
                     const char* pszText, BOOL bIcon)
{
    DDBeginBatch(TRUE);
    // Cached drawing also needs a target to blit to.
    bool bCache = m_nCacheMode && m_lpFastFont_Half && m_lpFastFont_Full && lpTarget;
    // Lower-case letters are left to DrawIcons only when the icon picture can be drawn; otherwise
    // they are drawn as text.
    bool bIconCells = bIcon && HasDevicePart(m_lpIconSD);
    if (m_nCellW) {
        int c = 0, l = 0;
        for (const char* p = pszText; *p;) {
            // While m_bSingleBytes is set every byte is one cell, and lead bytes too draw alone.
            if (!m_bSingleBytes && IsSjisPair(p)) {
                if (!(p[0] == kFullSpace[0] && p[1] == kFullSpace[1])) {
                    if (bCache) {
                        // On a miss the character is added to the sheet and blitted from there;
                        // when the sheet is full it is drawn as text instead.
                        if (!m_lpFastFont_Full->DrawGlyph(lpTarget, tx + c, ty + l, p, 1)) {
                            if (m_lpFastFont_Full->AddGlyph(p)) {
                                AddToFullCache(p);
                                m_lpFastFont_Full->DrawGlyph(lpTarget, tx + c, ty + l, p, 1);
                            } else {
                                DrawChar(lpSD, hDC, x + c + BracketShift(p, hDC), y + l, p, 2);
                            }
                        }
                    } else {
                        DrawChar(lpSD, hDC, x + c + BracketShift(p, hDC), y + l, p, 2);
                    }
                }
                // Every two-byte character takes one cell, the blank included.
                c += m_nCellW;
                p += 2;
                continue;
            }
            char ch = *p++;
            if (ch == '\n') {
                c = 0;
                l += m_nCellH;
                continue;
            }
            // Spaces and icon letters only advance the cell; DrawIcons fills icon cells
            // afterwards.
            if (ch == ' ' || (bIconCells && ch >= 'a' && ch <= 'z')) {
                c += m_nCellW;
                continue;
            }
            if (bCache) {
                m_lpFastFont_Half->DrawCode(lpTarget, tx + c, ty + l, (BYTE)ch, 1);
            } else {
                // p has already moved past the character, so p - 1 points at it.
                DrawChar(lpSD, hDC, x + c + KernOffset(p - 1, 1), y + l, p - 1, 1);
            }
            c += m_nCellW;
        }
    } else {
        // Proportional text: each line is drawn whole at the left edge, and lines are m_nCellH
        // apart.
        for (const char* p = pszText;;) {
            int n = LineLength(p);
            if (n > 0) {
                if (lpDTCon) {
                    std::string line(p, (size_t)n);
                    // The copy is terminated, so -1 draws the line up to its end.
                    DrawD3DText(x, y, line.c_str(), -1);
                } else if (hDC) {
                    TextOutA(hDC, x, y, p, n);
                }
            }
            y += m_nCellH;
            p += n;
            if (*p != '\n') break;
            p++;
        }
    }
    DDFlushBatch();
}

// Draws a character that has just been added to the full-width cache into its cell of the sheet.
void Font::AddToFullCache(const char* pszChar)
{
    // AddGlyph has just run, so the glyph should be on the sheet; without it nothing is drawn.
    FastFont* ff = m_lpFastFont_Full;
    const FASTGLYPH* g = ff->FindGlyph(pszChar);
    if (!g) return;
    if (lpDTCon) {
        // The single-character path begins its own scene and sprite on the sheet (caches are on).
            DrawChar(&ff->m_sdSheet, nullptr, g->x + BracketShift(pszChar, nullptr), g->y, pszChar, 2);
        } else if (lpDDCon) {
        // In 8-bit DirectDraw the text colour's palette entry is set from palDD while GDI draws,
        // and then set back from palDDShow.
        bool b8 = nDDBpp == 8 && lpDDPalette;
        if (b8) lpDDPalette->SetEntries(0, (DWORD)m_nColorNum, 1, &palDD[m_nColorNum]);
        HDC hDC = SurfaceDC(&ff->m_sdSheet);
        if (hDC) {
            HFONT hOld = (HFONT)SelectObject(hDC, m_hFont);
            SetBkMode(hDC, TRANSPARENT);
            SetTextColor(hDC, m_dwColor);
            DrawChar(&ff->m_sdSheet, hDC, g->x + BracketShift(pszChar, hDC), g->y, pszChar, 2);
            SelectObject(hDC, hOld);
            ReleaseSurfaceDC(&ff->m_sdSheet, hDC);
        }
        if (b8) lpDDPalette->SetEntries(0, (DWORD)m_nColorNum, 1, &palDDShow[m_nColorNum]);
    }
}

// Placement: centred on the measured size when m_bCenterChar is set; a single byte moves right by
// an eighth of the cell and down by a sixteenth minus 1; a pair sits at the cell corner. A
// 16-pixel cell puts a single byte at x+2, y+0.
void Font::DrawChar(DDSURFACEDATA* lpSD, HDC hDC, int x, int y, const char* pszText, int nBytes)
{
    if (lpDTCon) {
        if (!lpFont) return;
        // With caches on no sprite is open around the text: open one for this character.
        bool bOwn = m_nCacheMode && m_lpSprite && DDBeginScene() && DDSetRenderTarget(0, lpSD);
        if (bOwn) BeginSprite();
        // Copied into a terminated buffer so that a single byte is drawn alone.
        char sz[3] = {pszText[0], nBytes == 2 ? pszText[1] : '\0', '\0'};
        int px, py;
        if (m_bCenterChar) {
            RECT rc = {0, 0, 0, 0};
            lpFont->DrawTextA(nullptr, sz, nBytes, &rc, DT_CALCRECT, m_dwColor);
            px = x + m_nCellW / 2 - (rc.right - rc.left) / 2;
            py = y + m_nCellH / 2 - (rc.bottom - rc.top) / 2;
        } else if (nBytes == 1) {
            px = x + m_nCellW / 8;
            py = y + m_nCellH / 16 - 1;
        } else {
            px = x;
            py = y;
        }
        DrawD3DText(px, py, sz, nBytes);
        if (bOwn) {
            m_lpSprite->End();
            if (lpDTCon->lpDefTargetSD) DDSetRenderTarget(0, lpDTCon->lpDefTargetSD);
        }
        return;
    }
    // GDI drawing needs the caller's DC, with the font and colour already selected.
    if (!hDC) return;
    int px, py;
    if (m_bCenterChar) {
        SIZE sz = {};
        GetTextExtentPoint32A(hDC, pszText, nBytes, &sz);
        px = x + m_nCellW / 2 - (int)sz.cx / 2;
        py = y + m_nCellH / 2 - (int)sz.cy / 2;
    } else if (nBytes == 1) {
        px = x + m_nCellW / 8;
        py = y + m_nCellH / 16 - 1;
    } else {
        px = x;
        py = y;
    }
    TextOutA(hDC, px, py, pszText, nBytes);
}

void Font::BeginSprite()
{
    // Alpha blending lets the glyph edges mix with what lies beneath.
    m_lpSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE);
    // The sprite filters linearly, and pixel centres lie half a texel off the glyph's texels:
    // each texel would be spread over four pixels at a quarter, and a small glyph such as the
    // full stop of the 10-pixel font would fade into the background. Texel for pixel instead.
    if (lpDevice) {
        lpDevice->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_POINT);
        lpDevice->SetSamplerState(0, D3DSAMP_MAGFILTER, D3DTEXF_POINT);
    }
}

void Font::DrawD3DText(int x, int y, const char* pszText, int nCount)
{
    if (!lpFont) return;
    if (m_bShadow) {
        // The shadow is offset by a sixteenth of the cell height, at least 1 pixel (24-pixel cells
        // give 1, 32 give 2), and is drawn first so that the text covers it.
        int s = std::max(m_nCellH / 16, 1);
        // With DT_NOCLIP a zero-size rectangle only fixes the top-left corner, and the text is not
        // clipped.
        RECT rc = {x + s, y + s, x + s, y + s};
        lpFont->DrawTextA(m_lpSprite, pszText, nCount, &rc, DT_NOCLIP, m_dwShadowColor);
    }
    RECT rc = {x, y, x, y};
    lpFont->DrawTextA(m_lpSprite, pszText, nCount, &rc, DT_NOCLIP, m_dwColor);
}

void Font::DrawIcons(DDSURFACEDATA* lpTarget, int x, int y, const char* pszText)
{
    if (!IconsReady() || !pszText || !*pszText) return;
    DDBeginBatch(TRUE);
    int c = 0, l = 0;
    for (const char* p = pszText; *p;) {
        // Pairs advance a cell but draw nothing, so icons stay in line with the text layout.
        if (IsSjisPair(p)) {
            c += m_nCellW;
            p += 2;
            continue;
        }
        char ch = *p++;
        if (ch == '\n') {
            c = 0;
            l += m_nCellH;
            continue;
        }
        if (ch >= 'a' && ch <= 'z')
            DDBlt(lpTarget, x + c, y + l, m_nCellW, m_nCellH, m_lpIconSD, m_nCellW * (ch - 'a'), 0, 1);
        c += m_nCellW;
    }
    DDFlushBatch();
}

void Font::Printf(DDSURFACEDATA* lpTarget, int x, int y, const char* pszFormat, ...)
{
    // The formatted text is written into this 256-byte buffer before drawing.
    char sz[256];
    va_list args;
    va_start(args, pszFormat);
    FormatInto(sz, sizeof(sz), pszFormat, args);
    va_end(args);
    DrawText(lpTarget, x, y, sz, FALSE);
}

void Font::DrawFrame(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight)
{
    x = CentreBox(x, m_lpBoxSD ? m_lpBoxSD->nWidth : 0, nWidth);
    y = CentreBox(y, m_lpBoxSD ? m_lpBoxSD->nHeight : 0, nHeight);
    // The box picture is copied from its corner at the box's size, and the frame then goes around
    // it.
    if (m_lpBoxSD) DDBlt(lpTarget, x, y, nWidth, nHeight, m_lpBoxSD, 0, 0, 1);
    int t = m_nFrameWidth;
    // The frame lies outside the box: a 100-wide box with t 2 gives a 104-wide frame starting 2
    // pixels to the left.
    DrawFrameRect(lpTarget, x - t, y - t, nWidth + 2 * t, nHeight + 2 * t, t, m_nFrameColor);
}

void Font::DrawBox(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight, const char* pszText, int nMargin,
                   int nColorNum)
{
    if (!pszText) pszText = "";
    // A zero width or height is taken from the measured text, and the margin is added to the width
    // only.
    if (nWidth == 0 || nHeight == 0) {
        int w, h;
        MeasureAny(pszText, &w, &h);
        if (nWidth == 0) nWidth = nMargin + w;
        if (nHeight == 0) nHeight = h;
    }
    x = CentreBox(x, m_lpBoxSD ? m_lpBoxSD->nWidth : 0, nWidth);
    y = CentreBox(y, m_lpBoxSD ? m_lpBoxSD->nHeight : 0, nHeight);
    if (m_lpBoxSD) DDBlt(lpTarget, x, y, nWidth, nHeight, m_lpBoxSD, 0, 0, 1);
    // A colour other than the font's own applies to the text drawn now (cached glyphs keep theirs).
    DWORD dwColor = m_dwColor;
    // The same colour, or an index outside 0..255, leaves the font's colour unchanged.
    if (nColorNum != m_nColorNum && nColorNum >= 0 && nColorNum <= 255) {
        const PALETTEENTRY& e = palDD[nColorNum];
        m_dwColor = lpDTCon ? 0xFF000000u | (DWORD)e.peRed << 16 | (DWORD)e.peGreen << 8 | e.peBlue
                            : RGB(ChannelTo255(e.peRed, cfTexture.nMaxR), ChannelTo255(e.peGreen, cfTexture.nMaxG),
                                  ChannelTo255(e.peBlue, cfTexture.nMaxB));
    }
    DrawText(lpTarget, x + nMargin, y, pszText, FALSE);
    // Restored so that the other colour lasts only for this call.
    m_dwColor = dwColor;
    int t = m_nFrameWidth;
    DrawFrameRect(lpTarget, x - t, y - t, nWidth + 2 * t, nHeight + 2 * t, t, m_nFrameColor);
}

void Font::DrawTextIn(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight, const char* pszText,
                      int nMargin)
{
    // Uses the font's own colour, so DrawBox changes nothing.
    DrawBox(lpTarget, x, y, nWidth, nHeight, pszText, nMargin, m_nColorNum);
}

void Font::PrintfBox(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight, const char* pszFormat, ...)
{
    // Boxed text gets a 512-byte buffer.
    char sz[512];
    va_list args;
    va_start(args, pszFormat);
    FormatInto(sz, sizeof(sz), pszFormat, args);
    va_end(args);
    DrawBox(lpTarget, x, y, nWidth, nHeight, sz, 0, m_nColorNum);
}

// In Direct3D only sheets flagged bRestored are redrawn, and the flag is then cleared. In
// DirectDraw lost surfaces are restored, and both sheets are redrawn on every call.
void Font::OnRestore()
{
    FastFont* aCaches[2] = {m_lpFastFont_Half, m_lpFastFont_Full};
    if (lpDTCon) {
        for (int i = 0; i < 2; i++) {
            if (!aCaches[i] || !aCaches[i]->m_sdSheet.bRestored) continue;
            if (i == 0) BuildHalfCache();
            else BuildFullCache(TRUE);
            aCaches[i]->m_sdSheet.bRestored = FALSE;
        }
        return;
    }
    if (!lpDDCon) return;
    // The work surface's contents are not redrawn: each use clears it first.
    if (m_sdWork.lpDDPart && m_sdWork.lpDDPart->lpSurface &&
        m_sdWork.lpDDPart->lpSurface->IsLost() == DDERR_SURFACELOST)
        m_sdWork.lpDDPart->lpSurface->Restore();
    for (int i = 0; i < 2; i++) {
        FastFont* ff = aCaches[i];
        if (!ff || !ff->m_sdSheet.lpDDPart || !ff->m_sdSheet.lpDDPart->lpSurface) continue;
        IDirectDrawSurface7* s = ff->m_sdSheet.lpDDPart->lpSurface;
        if (s->IsLost() == DDERR_SURFACELOST) s->Restore();
        if (i == 0) BuildHalfCache();
        else BuildFullCache(TRUE);
    }
}

// --- the three fonts ---

BOOL CreateFonts(Font* lpFonts, const DDFONTDEF* lpDefs, int nCount)
{
    // A slot number outside the picture table gives null, which means no box or no icons for that
    // font.
    auto slot = [](int n) -> DDSURFACEDATA* {
        return lpPictureSD && n >= 0 && n < nPictureCount ? &lpPictureSD[n] : nullptr;
    };
    for (int i = 0; i < nCount; i++) {
        const DDFONTDEF& d = lpDefs[i];
        // CreateFonts returns TRUE whatever each Create returned.
        lpFonts[i].Create(d.szFace, d.nCharWidth, d.nCharHeight, d.nCellWidth, d.nCellHeight, d.nColor, d.nValue5,
                          slot(d.nFrameSlot), d.nValue7, d.nColor2, slot(d.nSymbolSlot), d.nCacheMode);
    }
    return TRUE;
}

BOOL CreateFontSurfaces(DDSURFACEDATA* lpStrips, const DDSURFACEDEF* lpDefs, int nCount, Font* lpFonts,
                        const DDFONTDEF* lpFontDefs)
{
    for (int i = 0; i < nCount; i++) {
        const DDFONTDEF& f = lpFontDefs[i];
        const DDSURFACEDEF& d = lpDefs[i];
        // The strip is ten cells wide, one cell for each digit.
        if (!DDCreateSurface(&lpStrips[i], 10 * f.nCellWidth, f.nCellHeight, d.nColorKey, d.nSysMem, d.nMemType,
                             nullptr))
            return FALSE;
        BindFontSurface(&lpStrips[i], &lpFonts[i]);
    }
    return TRUE;
}

void BindFontSurface(DDSURFACEDATA* lpStrip, Font* lpFont)
{
    // Digits 0 to 9 are drawn in order after clearing, so with cell text digit d sits at d times
    // the cell width.
    DDFillSurface(lpStrip, 0);
    lpFont->DrawText(lpStrip, 0, 0, "0123456789", FALSE);
}

void ReleaseFonts(Font* lpFonts, int nCount)
{
    // Each font is released in turn, which also removes it from lstDDFont.
    for (int i = 0; i < nCount; i++) lpFonts[i].Release();
}
