// The editor's pictures: the sheets that the stage view, the palette windows, the data pages
// and the command dialogs draw entries from, loaded at start-up, and the character special
// bitmaps of the database (picture 2n the entry n, 2n + 1 its mirrored copy).
#pragma once
#include "common/wnd/GdiBmp.h"
#include <vector>

const int EDITOR_BMP_COUNT = 33;
enum eEditorSlot {
    SLOT_BACKGROUND = 0,
    SLOT_BLOCK = 1,
    SLOT_CHARA_FIRST = 2,   // character sheet p at 2 + 2p, its mirrored copy at 3 + 2p
    SLOT_CHARA_SHEETS = 8,
    SLOT_ITEM = 18,
    SLOT_ITEM_MINI = 19,
    SLOT_SHOT = 20,
    SLOT_SHOT_MIRROR = 21,
    SLOT_MARK = 22,
    SLOT_WORLD_BACKGROUND = 23,
    SLOT_PICK_BLOCK = 28,   // the chip picker's sheets: blocks, characters, items, shots, marks
    SLOT_PICK_MARK = 32
};

extern cGdiBmp g_bmpEditor[EDITOR_BMP_COUNT];
extern std::vector<cGdiBmp> g_vbmpCharaExc;
