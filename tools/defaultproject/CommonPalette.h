// The common palette of the default project: every block, character and item the project's
// stages are made of, so that a new user builds a stage that plays from the palettes alone
// (the hero with the key flows that walk, jump and shoot, the sample's enemies with their
// flows, its lift, items and blocks). The default stages place these entries the way the
// editor places a common palette entry: a copy that follows its entry in everything but where
// it appears, its facing, group and carried item.
#pragma once
#include "model/palette/Palette.h"

// Entry numbers in the common palette's lists (0 is the empty entry of every list).
enum eCommonBlock { COMMON_BLOCK_GROUND = 1, COMMON_BLOCK_BRICK, COMMON_BLOCK_SPIKES, COMMON_BLOCK_SPRING, COMMON_BLOCK_COUNT };
enum eCommonChara {
    COMMON_CHARA_HERO = 1, COMMON_CHARA_WALKER, COMMON_CHARA_JUMPER, COMMON_CHARA_BAT, COMMON_CHARA_LIFT,
    COMMON_CHARA_COUNT
};
enum eCommonItem { COMMON_ITEM_SCORE = 1, COMMON_ITEM_RECOVERY, COMMON_ITEM_KEY, COMMON_ITEM_GOAL, COMMON_ITEM_COUNT };

// The score the common palette's score item adds.
const int COMMON_SCORE = 100;

// Fills the palette with the default project's entries.
void BuildCommonPalette(cEdPalette& plt);

// A placement of common palette entry n, as the editor makes one with the project's default
// inheritance: the palette that is the common palette now (the global one, or the one a
// cCommonPaletteOverride names) gives the entry.
cEdBlock PlacedBlock(int n);
cEdChara PlacedChara(int n);
cEdItem PlacedItem(int n);
// A placed score item that adds nScore instead of its entry's score: it follows the entry in
// everything but its effect.
cEdItem PlacedScoreItem(int nScore);

// Makes the common palette of the running program (g_CommonPalette) the default project's:
// for programs that build the default stages without reading the project from its folder, so
// that the stages they write are read back with the entries they follow.
void UseDefaultCommonPalette();
