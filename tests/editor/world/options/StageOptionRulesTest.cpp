// The stage options' undo count at OK: a raise needs room for two snapshots per new step, a
// fall always reallocates, 0 releases the history, the same count touches nothing.
#include "editor/world/StageOptionRules.h"
#include <gtest/gtest.h>

TEST(StageOptionRules, UndoCountChanges)
{
    const unsigned long long SNAP = 1000;
    struct {
        int nOld, nNew;
        unsigned long long nFree;
        int nCount, bRefused, bAlloc;
    } cases[] = {
        {1, 3, 3999, 1, 1, 0},   // two more steps need 4000 bytes
        {1, 3, 4000, 3, 0, 1},
        {0, 9, 18000, 9, 0, 1},
        {0, 9, 17999, 0, 1, 0},
        {5, 2, 0, 2, 0, 1},      // lowering needs nothing
        {3, 0, 0, 0, 0, 1},      // 0: the history is released
        {4, 4, 0, 4, 0, 0},      // the same count: nothing allocated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nOld << " -> " << c.nNew << " with " << c.nFree);
        const sUndoCountChange r = DecideUndoCountChange(c.nOld, c.nNew, SNAP, c.nFree);
        EXPECT_EQ(c.nCount, r.nCount);
        EXPECT_EQ(c.bRefused, r.bRefused);
        EXPECT_EQ(c.bAlloc, r.bAlloc);
    }
    // A large stage's snapshot times the steps does not wrap.
    const sUndoCountChange big = DecideUndoCountChange(0, 9, 3000000000ULL, 50000000000ULL);
    EXPECT_EQ(1, big.bRefused);
}
