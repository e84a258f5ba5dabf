// The animations and effects of the database as ready motions for the animation player, one
// per database number, built once after the database is loaded. Starting an animation or an
// effect copies one motion out of its table.
#pragma once
#include "common/wnd/AnimePlayer.h"

extern tAnimePatternList AnimePatternTable;
extern tAnimePatternList EffectPatternTable;

// Motion i from animation i: each pattern a step of its time x 6 frames, then the closing
// step. Animation 0 shows a cell a frame in an uninterruptible loop; every other animation
// plays once and ends, its steps from the first "コマンドを実行する" pattern on marked
// uninterruptible.
void BuildAnimeFrameTables(tAnimePatternList& vTable);
// The same from the effects' frames; effect frames carry no command mark.
void BuildEffectFrameTables(tAnimePatternList& vTable);
