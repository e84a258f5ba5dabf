// The rules of the effect, character effect, screen effect and sword type pages that need no
// window: the row texts of their inner lists, the kind view a kind gives (note, labels, enabled
// edits, ranges and defaults, all from the model's effect tables), when a kind view puts in its
// defaults, and the bitmap choosers of the effect and sword pages.
#pragma once
#include "editor/database/DbRules.h"
#include "model/database/EffectRecords.h"
#include "model/database/SwordType.h"
#include <string>

// The frames of one effect and the positions of one sword type.
const int EFFECT_FRAME_MAX = 99;
const int SWORD_POS_MAX = 99;
const int EFFECT_PARAM_COUNT = 5;

// "%d-%d": the cell and the display time.
std::string FormatEffectFrameRow(const cEdEffectFrame& frame);
// "前(16,-8) 横32 縦16 時間3"; a direction outside the four names (a damaged file) shows "?".
std::string FormatSwordPosRow(const cEdSwordPos& pos);

// What a kind shows: its note and, per parameter, the label, whether the edit is enabled, the
// range and the value that choosing the kind puts in.
struct sEffectKindView {
    std::string strNote;
    std::string astrLabel[EFFECT_PARAM_COUNT];
    bool abEnabled[EFFECT_PARAM_COUNT];
    int anMin[EFFECT_PARAM_COUNT];
    int anMax[EFFECT_PARAM_COUNT];
    int anDefault[EFFECT_PARAM_COUNT];
};
// The two families of kinds.
enum eEffectFamily { EFFECT_FAMILY_CHARA, EFFECT_FAMILY_SCREEN };
// The kind view of kind nKind as the combo box yields it (0 for no selection: a stored kind
// outside the table); such a kind has an empty note and five disabled edits of range 0..0.
sEffectKindView MakeEffectKindView(eEffectFamily family, int nKind);
// The combo labels of a family, ended by an empty string.
const std::string* EffectKindNames(eEffectFamily family);
// The range a shown record gets before its kind narrows it, so that no stored value is clamped
// by the ranges of the kind shown before.
const int EFFECT_PARAM_WIDE = 9999;

// Whether a kind view of nKind puts the kind's defaults in: only when the user chose a kind
// other than the one shown (nShownKind, -1 before the first view).
bool KindViewPutsDefaults(int nShownKind, int nKind);

// The bitmap choosers of the effect page and of the sword type page.
extern const sDbChooser DBCHOOSER_EFFECT;
extern const sDbChooser DBCHOOSER_SWORD;
