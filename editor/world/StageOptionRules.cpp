/*
 * Keeps the window-free undo count rule, which takes the snapshot size and the free memory as
 * numbers rather than reading them itself.
 */
#include "editor/world/StageOptionRules.h"

const char* const STAGE_OPTION_MEMORY_TEXT = "メモリ不足により、「元に戻せる回数」が変更できませんでした！";

sUndoCountChange DecideUndoCountChange(int nOld, int nNew, unsigned long long nSnapshotBytes,
                                       unsigned long long nFreeBytes)
{
    if (nNew > nOld) {
        // Counts are 0 to 9, so the product cannot wrap.
        const unsigned long long nNeed = nSnapshotBytes * (unsigned long long)(nNew - nOld) * 2;
        if (nFreeBytes < nNeed) return {nOld, 1, 0};
        return {nNew, 0, 1};
    }
    if (nNew < nOld) return {nNew, 0, 1};
    return {nNew, 0, 0};
}
