// The layout of the story save-slot list: what the list draws where, so that the drawing is
// a plain walk over the items.
#pragma once
#include "game/data/SaveData.h"
#include <string>
#include <vector>

const int SLOT_LIST_WIDTH = 320;
const int SLOT_LIST_ROW_HEIGHT = 16;
const int SLOT_LIST_SEPARATOR_COLOR = 240;  // palette index

struct sSlotListItem {
    enum eKind { FRAME, TEXT, LINE };
    eKind nKind;
    int x, y, w, h;      // w and h of a frame or a line
    std::string strText;
    int nColor;          // palette index of a line
};

// "YYYY/MM/DD hh:mm\n" of a used slot, an empty text for an unused one.
std::string FormatSaveDateText(const cSaveSlot& slot);
// A text frame of count rows at (x, y); in row i the slot number first + i + 1 and its date
// when that slot exists; a separator line between two rows.
std::vector<sSlotListItem> LayoutSaveSlotList(int x, int y, const std::vector<cSaveSlot>& vSlots, int nFirst,
                                              int nCount);
