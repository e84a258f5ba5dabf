// The picture-slot and font tables, filled before main in the order slots, fonts, digits.
#include "common/log/Log.h"
#include "common/util/StrUtil.h"
#include "game/data/FontDefs.h"
#include "game/data/SurfaceDefs.h"
#include "model/system/SystemLabels.h"
#include <cstring>

// One definition per picture slot, built from s_aSlot. As namespace-scope data it is all zeros
// until s_InitTables runs.
DDSURFACEDEF g_SurfaceDef[SURFACE_SLOTS];
DDFONTDEF g_FontDef[FONT_COUNT];
// Three more definitions, which InitExtraSurfaceDefs sets to an empty file name with colour key 1
// and every other number 0.
DDSURFACEDEF g_ExtraSurfaceDef[3];

namespace {

// A copy that fits the field, cut before a character that does not fit whole.
void CopyCut(char* pszTo, size_t nSize, const char* pszFrom)
{
    // Copies at most nSize - 1 bytes. strncpy leaves no terminator when the source is that long,
    // so the last byte is set to 0 below. A null source gives an empty string, and nSize must be
    // at least 1.
    strncpy(pszTo, pszFrom ? pszFrom : "", nSize - 1);
    pszTo[nSize - 1] = 0;
    TrimBrokenDbcsTail(pszTo);
}

// A slot row: the file, then the ten numbers SetSurfaceDef takes after it, in the same order.
struct sSlot {
    const char* pszFile;
    // an[0] to an[9] are nColorKey, nSysMem, nMemType, nCopy, nFlag, nOptional, nMirrorW,
    // nMirrorH, nWidth and nHeight. For example, {1, 0, 0, 1, 0, 0, 32, 0, 0, 0} is colour key 1,
    // nCopy 1 and nMirrorW 32, and the "E" rows give sizes such as 640 by 480.
    int an[10];
};

// Slots 4 to 21: a character or shot sheet and the same sheet mirrored cell by cell; 22 to 39
// repeat them in system memory. 56 to 63 are placeholders of the background layers.
const sSlot s_aSlot[SURFACE_SLOTS] = {
    {"bmp\\plt\\Palette.bmp", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Debug.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Block.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Block.bmp", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Character1.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Character1.bmp", {1, 0, 0, 1, 0, 0, 32, 0, 0, 0}},
    {"bmp\\Character2.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character2.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character3.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character3.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character4.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character4.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character5.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character5.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character6.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character6.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character7.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character7.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character8.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character8.bmp", {1, 0, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Shot.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Shot.bmp", {1, 0, 0, 1, 0, 0, 16, 0, 0, 0}},
    {"bmp\\Character1.bmp", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Character1.bmp", {1, 1, 0, 1, 0, 0, 32, 0, 0, 0}},
    {"bmp\\Character2.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character2.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character3.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character3.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character4.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character4.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character5.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character5.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character6.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character6.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character7.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character7.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Character8.bmp", {1, 1, 0, 1, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Character8.bmp", {1, 1, 0, 1, 0, 1, 32, 0, 0, 0}},
    {"bmp\\Shot.bmp", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Shot.bmp", {1, 1, 0, 1, 0, 0, 16, 0, 0, 0}},
    {"bmp\\Item.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Item.bmp", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Item_Mini.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Mark.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Mark.bmp", {1, 1, 0, 1, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Loading.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Window.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\StatusWindow.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Title.bmp", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\GameMode.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"bmp\\Accessory.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Symbol.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\Word.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\WorldMapChip.bmp", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\WorldEvent.bmp", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"bmp\\WorldBack.bmp", {0, 1, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その1.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その2.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その3.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その4.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その5.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その6.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その7.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"背景その8.bmp", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
    {"E", {1, 1, 0, 0, 0, 0, 0, 0, 256, 960}},
    {"E", {1, 1, 0, 0, 0, 0, 0, 0, 256, 960}},
    {"E", {1, 1, 0, 0, 0, 0, 0, 0, 640, 480}},
    {"E", {0, 1, 0, 0, 0, 0, 0, 0, 640, 480}},
    {"E", {1, 0, 0, 0, 0, 0, 0, 0, 640, 480}},
    {"E", {1, 1, 0, 1, 0, 0, 0, 0, 640, 480}},
    {"E", {1, 0, 2, 0, 0, 0, 0, 0, 1024, 1024}},
    {"E", {1, 1, 1, 0, 0, 0, 0, 0, 1024, 1024}},
};

// The constructor runs during dynamic initialisation of s_InitTables. s_aSlot is a constant
// aggregate of literals and numbers, so it is already filled by then.
struct cInitTables {
    cInitTables()
    {
        InitSurfaceDefs();
        InitFontDefs();
        InitExtraSurfaceDefs();
    }
} s_InitTables;

}  // namespace

// Writes each argument to the field of the same name, cutting the file name to fit. It returns def
// so that a caller can assign the result in one expression.
DDSURFACEDEF& SetSurfaceDef(DDSURFACEDEF& def, const char* pszFile, int nColorKey, int nSysMem, int nMemType,
                            int nCopy, int nFlag, int nOptional, int nMirrorW, int nMirrorH, int nWidth, int nHeight)
{
    CopyCut(def.szFileName, sizeof(def.szFileName), pszFile);
    def.nColorKey = nColorKey;
    def.nSysMem = nSysMem;
    def.nMemType = nMemType;
    def.nCopy = nCopy;
    def.nFlag = nFlag;
    def.nOptional = nOptional;
    def.nMirrorW = nMirrorW;
    def.nMirrorH = nMirrorH;
    def.nWidth = nWidth;
    def.nHeight = nHeight;
    return def;
}

void InitSurfaceDefs()
{
    for (int i = 0; i < SURFACE_SLOTS; i++) {
        const sSlot& s = s_aSlot[i];
        // Starts zeroed so that any field SetSurfaceDef leaves alone stays 0.
        DDSURFACEDEF def = {};
        g_SurfaceDef[i] = SetSurfaceDef(def, s.pszFile, s.an[0], s.an[1], s.an[2], s.an[3], s.an[4], s.an[5],
                                        s.an[6], s.an[7], s.an[8], s.an[9]);
    }
}

void InitExtraSurfaceDefs()
{
    for (DDSURFACEDEF& def : g_ExtraSurfaceDef) {
        DDSURFACEDEF d = {};
        def = SetSurfaceDef(d, "", 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    }
}

// Returns the slot whose file this slot repeats, or -1. Odd slots 3 to 21 give the slot before
// them (5 gives 4, 3 gives 2). Slots 22 to 39 give the plain sheet in 4 to 20, two slots per
// sheet: 25 gives 4 + 3 / 2 * 2 = 6. Even slots 4 to 20 and every slot not listed give -1.
int SurfacePartner(int nSlot)
{
    if (nSlot >= 3 && nSlot <= 21) return nSlot % 2 ? nSlot - 1 : -1;  // mirrored sheets
    if (nSlot >= 22 && nSlot <= 39) return 4 + (nSlot - 22) / 2 * 2;     // system-memory copies
    if (nSlot == 41) return 40;
    if (nSlot == 44) return 43;
    if (nSlot == 69) return 68;
    return -1;
}

void InitFontDefs()
{
    // Each row is character height, cell width, cell height and cache mode. Fonts 0 and 1 leave
    // the cache to System.ini (mode 2); font 2 draws 30-pixel characters in 32-pixel cells with no
    // cache.
    static const int anSize[FONT_COUNT][4] = {{10, 10, 10, 2}, {16, 16, 16, 2}, {30, 32, 32, 0}};
    for (int i = 0; i < FONT_COUNT; i++) {
        DDFONTDEF def = {};
        CopyCut(def.szFace, sizeof(def.szFace), "ＭＳ ゴシック");
        def.nCharWidth = 0;
        def.nCharHeight = anSize[i][0];
        def.nCellWidth = anSize[i][1];
        def.nCellHeight = anSize[i][2];
        def.nColor = 241;
        def.nValue5 = 1;
        // In s_aSlot, slot 46 holds Window.bmp and slot 51 holds Symbol.bmp.
        def.nFrameSlot = 46;
        def.nValue7 = 1;
        def.nColor2 = 240;
        def.nSymbolSlot = 51;
        def.nCacheMode = anSize[i][3];
        g_FontDef[i] = def;
    }
}

void ApplyFontSettings(int nFont, bool bDirect3D, int nD3DFontCache, int nDDFontCache)
{
    // The count comes from the array's own size, so FontNameLabels has to be an array, not a
    // pointer. The log line names the face that is already in place.
    const int nFaces = (int)(sizeof(FontNameLabels) / sizeof(FontNameLabels[0]));
    bool bFace = nFont >= 0 && nFont < nFaces;
    if (!bFace) LogBoth("フォント番号 %d はありません。%s を使います。", nFont, g_FontDef[0].szFace);
    for (DDFONTDEF& def : g_FontDef) {
        if (bFace) CopyCut(def.szFace, sizeof(def.szFace), FontNameLabels[nFont].c_str());
        // Only modes still at FONT_CACHE_BY_INI change. Font 2 keeps 0, and a mode resolved by an
        // earlier call stays unless it was resolved to 2.
        if (def.nCacheMode == FONT_CACHE_BY_INI) def.nCacheMode = bDirect3D ? nD3DFontCache : nDDFontCache;
    }
}
