// What OK of the stage options does with a new undo count, without its window: a raise is
// refused when the free memory cannot hold the new steps' snapshots (one undo and one redo
// snapshot per step); any other change reallocates the history with the new count; the same
// count leaves the history as it is.
#pragma once

struct sUndoCountChange {
    int nCount;   // the count the stage keeps
    int bRefused; // the raise was refused: the count stays, the memory box is shown
    int bAlloc;   // the history is allocated again with nCount
};

sUndoCountChange DecideUndoCountChange(int nOld, int nNew, unsigned long long nSnapshotBytes,
                                       unsigned long long nFreeBytes);

extern const char* const STAGE_OPTION_MEMORY_TEXT;
