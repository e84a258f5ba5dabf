/*
 * Loads the editor's palettes and pictures from fixed files under bmp, plus the open stage's first
 * background and the world map's background, then composes the graphic picker's chip sheets from
 * the loaded sheets. A request table, built once at static initialisation, holds one load request
 * per slot. LoadEditorPictures copies each request into g_EditorBmpLoad, puts in the background
 * file names, loads into g_bmpEditor and then calls ComposeChipSheets. ComposeChipSheets reads
 * slots that must already be loaded, and it fills with palette colour 0, which LoadEditorPalettes
 * also makes the transparent index.
 */
#include "editor/app/EditorPictures.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/wnd/BmpSettings.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include <cstring>

cGdiBmp g_bmpEditor[EDITOR_BMP_COUNT];
std::vector<cGdiBmp> g_vbmpCharaExc;
RGBQUAD g_aPalette2[256];

namespace {
const char* const PALETTE_BMP = "bmp\\plt\\Palette.bmp";
const char* const PALETTE2_BMP = "bmp\\plt\\Palette2.bmp";
const char* const NO_PALETTE = "パレットの生成に失敗！\n%s が見つかりません！";

// Every request starts zero-filled with nReduce 1; the table gives a non-zero nMirrorWidth to the
// mirrored slot of a pair (32 for characters, 16 for shots) and 0 to the plain one.
sBmpLoadRequest Request(const char* pszFile, int bMask, int nMirrorWidth)
{
    sBmpLoadRequest req;
    memset(&req, 0, sizeof(req));
    lstrcpynA(req.szFile, pszFile, MAX_PATH);
    req.bMask = bMask;
    req.nCellWidth = nMirrorWidth;
    req.nReduce = 1;
    return req;
}

// A blank 256 x 480 picture of 8 bits with a mask: a chip sheet filled by composition.
sBmpLoadRequest Blank()
{
    // The 256 x 480 size leaves room for the composed rows: the shot sheet's furthest cell ends at
    // x 248 and y 472.
    sBmpLoadRequest req = Request("E", 1, 0);
    req.nDepth = 8;
    req.nWidth = 256;
    req.nHeight = 480;
    return req;
}

struct sEditorBmpTable {
    sBmpLoadRequest a[EDITOR_BMP_COUNT];
    sEditorBmpTable()
    {
        a[EBMP_BACK] = Request("bmp\\Back.bmp", 0, 0);
        a[EBMP_BLOCK] = Request("bmp\\Block.bmp", 1, 0);
        for (int i = 0; i < 8; i++) {
            char szName[MAX_PATH];
            wsprintfA(szName, "bmp\\Character%d.bmp", i + 1);
            // Slot 2 + 2i is the sheet as stored and 3 + 2i the same file with a 32-pixel mirror
            // width, so character 3 (i = 2) fills slots 6 and 7.
            a[EBMP_CHARA + 2 * i] = Request(szName, 1, 0);
            a[EBMP_CHARA + 2 * i + 1] = Request(szName, 1, 32);
        }
        a[EBMP_ITEM] = Request("bmp\\Item.bmp", 1, 0);
        a[EBMP_ITEM_MINI] = Request("bmp\\Item_Mini.bmp", 1, 0);
        a[EBMP_SHOT] = Request("bmp\\Shot.bmp", 1, 0);
        a[EBMP_SHOT_MIRRORED] = Request("bmp\\Shot.bmp", 1, 16);
        a[EBMP_MARK] = Request("bmp\\Mark.bmp", 1, 0);
        a[EBMP_WORLD_BACK] = Request("bmp\\WorldBack.bmp", 0, 0);
        a[EBMP_WORLD_CHIP] = Request("bmp\\WorldMapChip.bmp", 1, 0);
        a[EBMP_WORLD_EVENT] = Request("bmp\\WorldEvent.bmp", 1, 0);
        a[EBMP_SYMBOL] = Request("bmp\\Symbol.bmp", 1, 0);
        a[EBMP_ACCESSORY] = Request("bmp\\Accessory.bmp", 1, 0);
        for (int i = EBMP_SHEET_BLOCK; i <= EBMP_SHEET_MARK; i++) a[i] = Blank();
    }
};
const sEditorBmpTable s_Table;

void ComposeChipSheets()
{
    cGdiBmp* b = g_bmpEditor;
    // Each sheet is first filled with palette colour 0, the colour LoadEditorPalettes makes the
    // transparent index, so cells that nothing is copied into hold that colour.
    for (int i = EBMP_SHEET_BLOCK; i <= EBMP_SHEET_MARK; i++) b[i].FillRGB(g_BmpSettings.aPalette[0]);
    b[EBMP_SHEET_BLOCK].Blt(0, 0, b[EBMP_BLOCK].GetWidth(), b[EBMP_BLOCK].GetHeight(), b[EBMP_BLOCK], 0, 0);
    for (int i = 0; i < 8; i++) {
        const cGdiBmp& chara = b[EBMP_CHARA + 2 * i];
        b[EBMP_SHEET_CHARA].Blt(32 * i, 0, 32, chara.GetHeight(), chara, 0, 0);
        // Column i takes the first 32 pixels of character sheet i + 1, and the left 32 pixels of
        // the item sheet's 64-pixel column i: for i = 3, item source x 192 goes to x 96.
        b[EBMP_SHEET_ITEM].Blt(32 * i, 0, 32, b[EBMP_ITEM].GetHeight(), b[EBMP_ITEM], 64 * i, 0);
    }
    for (int i = 0; i < 4; i++)
        for (int k = 0; k < 30; k++)
            b[EBMP_SHEET_SHOT].Blt(32 * (k / 15) + 64 * i + 8, 32 * (k % 15) + 8, 16, 16, b[EBMP_SHOT], 32 * i, 16 * k);
    b[EBMP_SHEET_MARK].Blt(0, 0, b[EBMP_MARK].GetWidth(), b[EBMP_MARK].GetHeight(), b[EBMP_MARK], 0, 0);
}
} // namespace

sBmpLoadRequest g_EditorBmpLoad[EDITOR_BMP_COUNT] = {};

bool LoadEditorPalettes()
{
    if (!LoadPaletteFromBmp(PALETTE_BMP)) {
        ErrorBoxF(NO_PALETTE, PALETTE_BMP);
        return false;
    }
    // The key indices come from Palette.bmp's entries 0 (transparent) and 15 (mask); the
    // transparent RGB set at the end comes from the System record instead.
    SetTransIndexByColor(g_BmpSettings.aPalette[0]);
    SetMaskIndexByColor(g_BmpSettings.aPalette[15]);
    if (!ReadBmpInfo(g_aPalette2, PALETTE2_BMP)) {
        ErrorBoxF(NO_PALETTE, PALETTE2_BMP);
        // Of the two palette failures, only this one also sets g_bFatal.
        g_bFatal = 1;
        return false;
    }
    RGBTRIPLE rgb;
    rgb.rgbtRed = g_System.m_byTransR;
    rgb.rgbtGreen = g_System.m_byTransG;
    rgb.rgbtBlue = g_System.m_byTransB;
    SetTransColor(rgb);
    return true;
}

bool LoadEditorPictures()
{
    for (int i = 0; i < EDITOR_BMP_COUNT; i++) {
        sBmpLoadRequest& req = g_EditorBmpLoad[i];
        // g_EditorBmpLoad keeps the request actually used, including the background file name put
        // in below.
        req = s_Table.a[i];
        const bool bBackground = i == EBMP_BACK || i == EBMP_WORLD_BACK;
        if (bBackground) {
            const std::string* pFile = nullptr;
            if (i == EBMP_WORLD_BACK) pFile = &g_World.m_strBackBmp;
            else if (!g_Stage.m_vBack.empty()) pFile = &g_Stage.m_vBack[0].m_strImage;
            lstrcpynA(req.szFile, pFile ? pFile->c_str() : "", MAX_PATH);
            // An empty background layer list or an empty name leaves the slot released rather than
            // failing.
            if (!req.szFile[0]) {
                g_bmpEditor[i].Release();
                continue;
            }
        }
        // A background that fails to load is passed over; any other failure returns at once,
        // leaving later slots unloaded and the chip sheets not composed.
        if (!g_bmpEditor[i].LoadBitmapFile(req) && !bBackground) return false;
    }
    ComposeChipSheets();
    return true;
}

bool LoadBitmapList(std::vector<cGdiBmp>& vPictures, const std::vector<cEdCharaSp>& vEntries)
{
    // Old pictures are released before the resize; entry 0's two slots and those of entries with
    // an empty path stay empty.
    for (cGdiBmp& bmp : vPictures) bmp.Release();
    vPictures.clear();
    vPictures.resize(vEntries.size() * 2);
    for (size_t i = 1; i < vEntries.size(); i++) {
        const cEdCharaSp& e = vEntries[i];
        if (e.m_strPath.empty()) continue;
        // A giant entry of size 2 loads with nReduce 2, 64 x 64 cells and a 64-pixel mirror width;
        // any other entry uses 1 and 32.
        const int n = e.m_nGiant ? e.m_nGiantSize : 1;
        for (int bMirror = 0; bMirror < 2; bMirror++) {
            sBmpLoadRequest req = Request(e.m_strPath.c_str(), 1, bMirror ? 32 * n : 0);
            req.nDepth = 8;
            req.nReduce = n;
            req.nMulWidth = req.nMulHeight = 32 * n;
            // Entry i's unmirrored picture goes to slot 2i and its mirrored one to 2i + 1; the
            // first failure returns false and keeps the pictures already loaded.
            if (!vPictures[2 * i + (size_t)bMirror].LoadBitmapFile(req)) {
                ErrorBoxF("%s の読み込みに失敗！", e.m_strPath.c_str());
                return false;
            }
        }
    }
    return true;
}
