// The rules of the stage settings window without a window: the memory estimate of a new size,
// the hidden widths beyond the scroll limits, the rows of the background layer list and the
// notes of the hit range page.
#pragma once
#include "model/stage/StageParts.h"
#include <string>

struct sMemoryEstimate {
    unsigned long long nUse;    // two snapshots of the new size
    unsigned long long nLimit;  // a snapshot of the current size and the free memory
    int nPossible;              // snapshots that fit beside them
};
// 64 bits throughout, so that the largest stage does not wrap.
sMemoryEstimate EstimateMemory(int nWidth, int nHeight, int nCurWidth, int nCurHeight, unsigned long long nFree);
// "%9u KB\r\n%9u KB\r\n" of the use and the limit.
std::string MemoryText(const sMemoryEstimate& est);
// "※元に戻せる回数 a → b" when fewer snapshots fit than the stage keeps; empty otherwise.
std::string UndoNoteText(int nUndoCount, int nPossible);

// The blocks hidden beyond each scroll limit (left, right, top, bottom) of a W x H stage, the
// limits clamped as the stage clamps them.
void HiddenWidths(int nWidth, int nHeight, const int anLimit[4], int anOut[4]);
std::string HiddenWidthText(int nBlocks);

// "○ 色番号16" or "‐ file.bmp": shown from the start or not, then the colour or the file.
std::string FormatBackRow(const cEdStageBack& back);

// The note a hit range caption gets: " (w,h,下)" with an anchor, " (w,h)" without.
std::string HitRangeNote(int nWidth, int nHeight, int nAnchor);
