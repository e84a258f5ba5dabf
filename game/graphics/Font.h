// The player's text: fonts drawing in fixed cells (or proportional lines), with two glyph
// caches per font so that a cached character costs one blit instead of a text call.
#pragma once
#include "game/data/FontDefs.h"
#include "game/graphics/DDTypes.h"
#include <d3dx9.h>
#include <list>
#include <vector>

// Code page 932 character classes.
inline bool IsSjisLead(BYTE c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
inline bool IsSjisTrail(BYTE c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
// A lead byte followed by a valid trail byte.
inline bool IsSjisPair(const char* p) { return IsSjisLead((BYTE)p[0]) && IsSjisTrail((BYTE)p[1]); }

// The size of a text in cells: the widest line in characters (a double-byte character counts
// one, a line break none) times nCellW, and the number of lines times nCellH.
void MeasureCellText(const char* pszText, int nCellW, int nCellH, int* pW, int* pH);
// The height of proportional text of nLines lines, each nLineStep below the one before, whose
// tallest line measures nTallestLine: the last line keeps its whole height.
int ProportionalHeight(int nLines, int nTallestLine, int nLineStep);

// The full-width cache's grid: Direct3D sheets are at most 1024 pixels (32 cells) each way;
// DirectDraw sheets fit the back buffer (at most 32 columns and 30 rows).
void FullCacheGrid(bool bD3D, int nCellW, int nCellH, int nBackW, int nBackH, int* pCols, int* pRows);

// The built-in list of common full-width characters that a full-width cache starts with.
extern const char* const g_szFullCacheList;

struct FASTGLYPH {
    char sz[4];  // the character, terminated
    int nIndex;
    int x, y;    // its cell in the sheet
};

// A glyph cache: cells of one size in a sheet surface.
class FastFont {
public:
    enum { KIND_HALF = 0, KIND_FULL = 1 };
    // Creates the sheet of nCols x nRows cells; FALSE when it cannot be made.
    BOOL Create(int nKind, int nCellW, int nCellH, int nCols, int nRows);
    void Release();
    // 1 when the two-byte character was added, 0 when the cache is full.
    int AddGlyph(const char* pszText);
    const FASTGLYPH* FindGlyph(const char* pszChar) const;
    void DrawCode(DDSURFACEDATA* lpDst, int x, int y, BYTE byCode, int nFlags);
    // 1 when the glyph was cached (and drawn), else 0.
    int DrawGlyph(DDSURFACEDATA* lpDst, int x, int y, const char* pszChar, int nFlags);

    int m_nKind = 0;
    int m_nCellW = 0, m_nCellH = 0;
    int m_nCols = 0, m_nRows = 0;
    int m_nMax = 0;
    DDSURFACEDATA m_sdSheet;
    std::vector<FASTGLYPH> m_lstGlyph;
    int m_nCount = 0;
};

class Font {
public:
    // Returns FALSE (after setting the fatal flag) when the font cannot draw at all.
    BOOL Create(const char* pszFace, int nFontW, int nFontH, int nCellW, int nCellH, int nColorNum, BOOL bShadow,
                DDSURFACEDATA* lpBoxSD, int nFrameWidth, int nFrameColor, DDSURFACEDATA* lpIconSD, int nCacheMode);
    // Gives back the device objects, the caches and the work surface; the font can be made again.
    void Release();

    void DrawText(DDSURFACEDATA* lpTarget, int x, int y, const char* pszText, BOOL bNoIcon = FALSE);
    void Printf(DDSURFACEDATA* lpTarget, int x, int y, const char* pszFormat, ...)
        __attribute__((format(printf, 5, 6)));
    void DrawFrame(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight);
    void DrawTextIn(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight, const char* pszText,
                    int nMargin);
    void DrawBox(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight, const char* pszText, int nMargin,
                 int nColorNum);
    void PrintfBox(DDSURFACEDATA* lpTarget, int x, int y, int nWidth, int nHeight, const char* pszFormat, ...)
        __attribute__((format(printf, 7, 8)));
    void GetTextSize(const char* pszText, int* pW, int* pH);
    // The width of the text as the font draws it now: in its cells, or in proportional lines
    // measured with its face.
    int TextWidth(const char* pszText);
    void OnRestore();

    // Where the box's top-left corner goes: a coordinate of 10000 centres the box on the box picture.
    static int CentreBox(int nPos, int nPictureSize, int nBoxSize);
    // The quarter-cell shift of brackets in the proportional face (0 when centred or another face).
    int KernOffset(const char* p, int nBytes) const;
    // KernOffset of a double-byte character as drawn: at most half the room that the glyph's
    // measured width leaves in its cell (a bracket as wide as the cell is not moved).
    int BracketShift(const char* p, HDC hDC) const;

    int m_nSerial = 0;
    HFONT m_hFont = nullptr;
    int m_anReserved[2] = {};
    ID3DXFont* lpFont = nullptr;
    ID3DXSprite* m_lpSprite = nullptr;
    const char* m_lpszFace = nullptr;
    int m_nFontW = 0, m_nFontH = 0;
    int m_nCellW = 0, m_nCellH = 0;
    int m_nColorNum = 0;
    DWORD m_dwColor = 0;
    BOOL m_bShadow = FALSE;
    DWORD m_dwShadowColor = 0;
    BOOL m_bCenterChar = FALSE;
    DDSURFACEDATA m_sdWork;
    DDSURFACEDATA* m_lpBoxSD = nullptr;
    int m_nFrameWidth = 0;
    int m_nFrameColor = 0;
    DDSURFACEDATA* m_lpIconSD = nullptr;
    BOOL m_bIcon = FALSE;
    int m_nCacheMode = 0;
    FastFont* m_lpFastFont_Half = nullptr;
    FastFont* m_lpFastFont_Full = nullptr;

private:
    void DeleteCaches();
    void BuildHalfCache();
    void BuildFullCache(BOOL bRebuild);
    void DrawChars(DDSURFACEDATA* lpSD, HDC hDC, int x, int y, DDSURFACEDATA* lpTarget, int tx, int ty,
                   const char* pszText, BOOL bIcon);
    void DrawChar(DDSURFACEDATA* lpSD, HDC hDC, int x, int y, const char* pszText, int nBytes);
    // Begins the sprite that D3DX draws the glyphs with, copying each glyph texel for pixel.
    void BeginSprite();
    void DrawD3DText(int x, int y, const char* pszText, int nCount);
    void DrawIcons(DDSURFACEDATA* lpTarget, int x, int y, const char* pszText);
    // Proportional text measured with GDI on the DC (no cells).
    void MeasureText(HDC hDC, const char* pszText, int* pW, int* pH);
    void MeasureAny(const char* pszText, int* pW, int* pH);
    void AddToFullCache(const char* pszChar);
    bool IconsReady() const;

    char m_szFace[256] = {};
    bool m_bSingleBytes = false;  // the half-width cache's build: every byte is its own cell
};

// Every created font, for the lost-device restore.
extern std::list<Font*> lstDDFont;
// The three fonts and their digit strips.
extern Font g_Font[FONT_COUNT];
extern DDSURFACEDATA g_FontDigitSD[FONT_COUNT];

// Creates the fonts from their definitions (picture-slot numbers become picture records).
BOOL CreateFonts(Font* lpFonts, const DDFONTDEF* lpDefs, int nCount);
// One strip of the ten digits per font, ten cells wide and one cell high.
BOOL CreateFontSurfaces(DDSURFACEDATA* lpStrips, const DDSURFACEDEF* lpDefs, int nCount, Font* lpFonts,
                        const DDFONTDEF* lpFontDefs);
void BindFontSurface(DDSURFACEDATA* lpStrip, Font* lpFont);
void ReleaseFonts(Font* lpFonts, int nCount);
