// The rules of the database's world chip page without its window: what its Apply leaves in
// the world record, the limits of its fields and the picture cell its
// preview shows for the number typed.
#pragma once
#include "model/world/World.h"
#include <windows.h>
#include <vector>

const int WORLD_CHIP_COUNT_MAX = 999;   // "データ数" 1..999
const int WORLD_CHIP_GRAPHIC_MAX = 74;  // fifteen rows of five cells
const int WORLD_CHIP_NAME_CHARS = 8;    // "名称", a double-byte character counting as one

// Before the page's Apply hands its list to the world: every chip numbered by its place. Cells
// naming a chip no longer listed become chip 0 when the world is next written or read.
void NumberWorldChips(std::vector<cEdWorldChip>& vChips);
// The graphic number as it is stored: 0..74.
int ClampWorldChipGraphic(int nGraphic);
// The corner in the map chip picture of the cell the preview shows for the text of the
// graphic edit as typed (before it is stored): the number clamped as it would be stored,
// 0 for a text that is no number.
POINT WorldChipPreviewCell(const char* pszTyped);
