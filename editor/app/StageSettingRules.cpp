/*
 * Computes the figures the stage settings pages display, with no window involved. The figures are
 * the memory a resize needs, the note on lost undo steps, the blocks hidden outside the scroll
 * limits, and the caption text of background rows and hit ranges. The basic page calls these each
 * time a width, height or limit edit changes. The hit range page calls HitRangeNote once per
 * caption.
 */
#include "editor/app/StageSettingRules.h"
#include "common/util/StrUtil.h"
#include "editor/app/StageSettingLabels.h"
#include "editor/app/UndoHistory.h"
#include "model/stage/Stage.h"
#include <algorithm>

// A worked case: snapshots of 10 MB at the new size and 8 MB at the current size, with 100 MB
// free, give a use of 20 MB, a limit of 108 MB and (108 − 20) / 10 = 8 possible snapshots.
sMemoryEstimate EstimateMemory(int nWidth, int nHeight, int nCurWidth, int nCurHeight, unsigned long long nFree)
{
    sMemoryEstimate est;
    const unsigned long long s = cUndoHistory::SnapshotBytes(nWidth, nHeight);
    est.nUse = 2 * s;
    est.nLimit = cUndoHistory::SnapshotBytes(nCurWidth, nCurHeight) + nFree;
    // A limit below the use gives 0 rather than a wrapped unsigned difference, and s == 0 avoids a
    // division by zero.
    const unsigned long long n = est.nLimit < est.nUse || s == 0 ? 0 : (est.nLimit - est.nUse) / s;
    est.nPossible = (int)std::min<unsigned long long>(n, 0x7FFFFFFF);
    return est;
}

// Shifting right by 10 turns bytes into KB and drops the remainder, so 1536 bytes shows as 1 KB.
std::string MemoryText(const sMemoryEstimate& est)
{
    // In KB the figures fit 32 bits (a largest stage's snapshots are some 1.2 GB).
    return FormatString("%9u KB\r\n%9u KB\r\n", (unsigned)(est.nUse >> 10), (unsigned)(est.nLimit >> 10));
}

std::string UndoNoteText(int nUndoCount, int nPossible)
{
    // With 20 undo steps kept and only 8 fitting, the note reads "20 → 8". When nPossible is at
    // least nUndoCount the result is empty.
    return nPossible < nUndoCount ? FormatString("※元に戻せる回数 %d → %d", nUndoCount, nPossible) : std::string();
}

void HiddenWidths(int nWidth, int nHeight, const int anLimit[4], int anOut[4])
{
    // The right and bottom figures count the cells past the limit up to the last index. With W =
    // 100 and a right limit of 60, that is 100 − 60 − 1 = 39. A limit of 511 is clamped to 99,
    // which gives 0.
    anOut[0] = std::min(anLimit[0], nWidth - STAGE_VIEW_WIDTH);
    anOut[1] = nWidth - std::min(anLimit[1], nWidth - 1) - 1;
    anOut[2] = std::min(anLimit[2], nHeight - STAGE_VIEW_HEIGHT);
    anOut[3] = nHeight - std::min(anLimit[3], nHeight - 1) - 1;
}

std::string HiddenWidthText(int nBlocks) { return FormatString("隠れる幅 %d(bl)", nBlocks); }

std::string FormatBackRow(const cEdStageBack& back)
{
    std::string s = back.m_bShown ? "○" : "‐";
    if (back.m_bByColor) s += FormatString(" 色番号%d", back.m_nColorNo);
    else s += " " + back.m_strImage;
    return s;
}

std::string HitRangeNote(int nWidth, int nHeight, int nAnchor)
{
    // A negative anchor marks a row with no anchor choice. Any nonzero anchor takes the second
    // short label.
    if (nAnchor < 0) return FormatString(" (%d,%d)", nWidth, nHeight);
    return FormatString(" (%d,%d,%s)", nWidth, nHeight, g_strHitPosShortLabels[nAnchor ? 1 : 0].c_str());
}
