// The rules of the animation tabs and the pattern window that need no window: the preview
// animation built from an animation's patterns, the sample graphic's ranges by kind, the row
// texts of the pattern and motion lists, the flying offset of the set preview and the size
// choices of the character special bitmap tab.
#pragma once
#include "common/wnd/AnimePlayer.h"
#include "model/database/AnimeRecords.h"
#include "model/palette/PaletteEntry.h"
#include <string>

// The preview steps 60 times a second: a pattern shows for its display time (tenths of a
// second) times 6 steps, at least one, and a closing step loops back to the first pattern.
enum { ANIME_PREVIEW_RATE = 60, ANIME_TICKS_PER_TENTH = 6 };
tAnimePatternList AnimePreviewPatterns(const cEdAnime& anime);

// The previews are one 32 x 32 cell.
enum { ANIME_PREVIEW_SIZE = 32 };
// The character entry that draws a preview: the sample's kind and number at the cell, with
// no state that would shift the cell or choose a variant.
cEdChara PreviewEntry(int nGraphicKind, int nGraphicNo, int nCell);

// What the sample controls allow for a graphic kind: the start cell (disabled for kinds without
// cells), the sample number, and whether "一覧" has a sheet to open. nSpecialCount: records of
// the character special bitmap list, entry 0 among them.
struct sSampleRanges {
    int bStartEnabled;
    int nStartMin, nStartMax;
    int nNoMin, nNoMax;
    int bPickEnabled;
};
sSampleRanges SampleRanges(int nGraphicKind, int nSpecialCount);

// Limits of the pattern window and the set tab's offsets.
enum {
    PATTERN_MAX = 99,
    PATTERN_CELL_MAX = 299,
    PATTERN_TIME_MIN = 1,
    PATTERN_TIME_MAX = 9999,
    ANIMESET_SHIFT_MAX = 999,
};
// "実行 3-5" for a step that runs a command, else "3-5".
std::string PatternRowText(const cEdAnimePattern& pattern);
// "飛行 ×3": the motion's name and its pattern count.
std::string MotionRowText(const cEdAnime& motion);
// Whether the set's flying offset shifts the preview of a motion row ("飛行", "飛行移動").
inline bool MotionUsesFlyShift(int nMotionRow) { return nMotionRow == MOTION_FLY || nMotionRow == MOTION_FLYMOVE; }

// The huge size n (2 to 10) is chosen as its area n x n: combo position p holds n = p + 2.
enum { GIANT_SIZE_MIN = 2, GIANT_SIZE_MAX = 10 };
