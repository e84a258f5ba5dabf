// The editor's pictures: the sheets of blocks, characters (each also mirrored, facing right),
// items, shots, marks and the world map, from which the palettes and the stage view are
// drawn, and the five chip sheets of the graphic picker composed from them.
#pragma once
#include "common/wnd/GdiBmp.h"
#include "model/database/FileRecords.h"
#include <vector>

const int EDITOR_BMP_COUNT = 33;
// Slots that other windows draw from.
enum eEditorBmp {
    EBMP_BACK = 0,          // the open stage's first background layer
    EBMP_BLOCK = 1,
    EBMP_CHARA = 2,         // 2 + 2i: character sheet i + 1, 3 + 2i: the same mirrored
    EBMP_ITEM = 18,
    EBMP_ITEM_MINI = 19,
    EBMP_SHOT = 20,
    EBMP_SHOT_MIRRORED = 21,
    EBMP_MARK = 22,
    EBMP_WORLD_BACK = 23,   // the world map's background picture
    EBMP_WORLD_CHIP = 24,
    EBMP_WORLD_EVENT = 25,
    EBMP_SYMBOL = 26,
    EBMP_ACCESSORY = 27,
    EBMP_SHEET_BLOCK = 28,  // the chip sheets of the graphic picker
    EBMP_SHEET_CHARA = 29,
    EBMP_SHEET_ITEM = 30,
    EBMP_SHEET_SHOT = 31,
    EBMP_SHEET_MARK = 32,
};

extern cGdiBmp g_bmpEditor[EDITOR_BMP_COUNT];
extern sBmpLoadRequest g_EditorBmpLoad[EDITOR_BMP_COUNT];
// Two pictures per character special bitmap of the database: facing left, facing right.
extern std::vector<cGdiBmp> g_vbmpCharaExc;
// The colour table of bmp\plt\Palette2.bmp.
extern RGBQUAD g_aPalette2[256];

// The palette of bmp\plt\Palette.bmp with its key colours, bmp\plt\Palette2.bmp and the
// transparent colour of the System record; false (after the box) when a palette is missing.
bool LoadEditorPalettes();
// Loads every slot (slot 0 from the open stage's first background layer, slot 23 from the
// world map's background) and composes the chip sheets. False after the loader's box when a
// sheet cannot be read; the two backgrounds may be missing.
bool LoadEditorPictures();
// (Re)loads two pictures per entry of the list from entry 1 on; false after a box naming the
// first file that could not be read.
bool LoadBitmapList(std::vector<cGdiBmp>& vPictures, const std::vector<cEdCharaSp>& vEntries);
