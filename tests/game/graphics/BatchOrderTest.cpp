// The sort keys of a draw batch: which draws of a flush come first.
#include "game/graphics/DDBatchInternal.h"
#include <gtest/gtest.h>

namespace {

// A Direct3D context without a device: batches collect, and a flush only removes them.
class BatchOrder : public ::testing::Test {
protected:
    // Installs a context with no device as the global one, so batches collect draws that nothing
    // can ever draw; a white draw colour is set before any draw is appended.
    void SetUp() override
    {
        m_con.dwDrawColor = 0xFFFFFFFF;
        lpDTCon = &m_con;
    }
    void TearDown() override
    {
        // Drops any batch a failed assertion left open, so the next test starts at depth 0.
        DDDropBatches();
        lpDTCon = nullptr;
    }
    void Draw(DDSURFACEDATA& src, int sx = 0, int sy = 0)
    {
        // Every draw is a keyed 16x16 copy to the same target. Success means the draw was
        // collected; false means it would have been drawn at once.
        ASSERT_TRUE(DDAppendDraw(&m_dst, 0, 0, 16, 16, &src, sx, sy, 16, 16, 1));
    }
    DTCON m_con = {};
    DDSURFACEDATA m_dst, a, b, c;
};

using Order = std::vector<int>;

TEST_F(BatchOrder, SortedBatchGroupsDrawsBySourceInOrderOfFirstUse)
{
    DDBeginBatch(TRUE);
    Draw(a);
    Draw(b);
    Draw(a);
    // Sorted: the draws from a (0 and 2) are grouped under a's first use, before b's draw 1.
    EXPECT_EQ((Order{0, 2, 1}), DDBatchDrawOrder());
    DDFlushBatch();

    DDBeginBatch(FALSE);
    Draw(a);
    Draw(b);
    Draw(a);
    EXPECT_EQ((Order{0, 1, 2}), DDBatchDrawOrder());
    DDFlushBatch();
    EXPECT_EQ(0, DDBatchDepth());
}

TEST_F(BatchOrder, RegisteredSourcesComeLastInOrderOfRegistration)
{
    DDBeginBatch(TRUE);
    DDBatchAddTexture(&b);
    Draw(a);
    Draw(b);
    Draw(c);
    Draw(b);
    // The unregistered draws 0 (a) and 2 (c) go first, then b's draws 1 and 3.
    EXPECT_EQ((Order{0, 2, 1, 3}), DDBatchDrawOrder());
    DDFlushBatch();

    DDBeginBatch(TRUE);
    DDBatchAddTexture(&b);
    DDBatchAddTexture(&a);
    DDBatchAddTexture(&b);  // already there
    Draw(a);
    Draw(b);
    // b was registered before a, so b's draw 1 precedes a's draw 0; the repeated registration
    // leaves b in its place.
    EXPECT_EQ((Order{1, 0}), DDBatchDrawOrder());
    DDFlushBatch();
}

TEST_F(BatchOrder, RegisteredPositionGivesItsKeyOnlyToDrawsFromThatPosition)
{
    DDBeginBatch(TRUE);
    DDBatchAddTextureEx(&a, 0, 208);
    Draw(a, 0, 208);
    Draw(a, 64, 208);  // an ordinary key of its own
    Draw(b);
    Draw(a, 0, 208);  // shares the first draw's key
    // The draws 0 and 3 at the registered position go last; the draw 1 from (64,208) sorts like an
    // ordinary source.
    EXPECT_EQ((Order{1, 2, 0, 3}), DDBatchDrawOrder());
    DDFlushBatch();
}

TEST_F(BatchOrder, RegistrationNeedsACollectingSortedBatch)
{
    DDBatchAddTexture(&b);  // no batch
    DDBeginBatch(TRUE);
    DDSuspendBatch();
    DDBatchAddTexture(&b);  // suspended
    EXPECT_FALSE(DDAppendDraw(&m_dst, 0, 0, 1, 1, &a, 0, 0, 1, 1, 0)) << "a suspended batch draws at once";
    DDResumeBatch();
    Draw(b);
    Draw(a);
    // Neither registration had any effect: the draws keep the order of first use.
    EXPECT_EQ((Order{0, 1}), DDBatchDrawOrder());
    DDFlushBatch();
}

TEST_F(BatchOrder, FlushRemovesTheInnerBatchEvenWhenEmptyOrSuspended)
{
    DDBeginBatch(FALSE);
    Draw(a);
    DDBeginBatch(TRUE);
    DDFlushBatch();  // empty
    EXPECT_EQ(1, DDBatchDepth());
    DDBeginBatch(TRUE);
    Draw(b);
    DDSuspendBatch();
    DDFlushBatch();  // suspended
    EXPECT_EQ(1, DDBatchDepth());
    Draw(c);  // into the enclosing batch again
    // The enclosing unsorted batch holds a and c; b left with the suspended inner batch.
    EXPECT_EQ((Order{0, 1}), DDBatchDrawOrder());
    DDFlushBatch();
    EXPECT_EQ(0, DDBatchDepth());
    EXPECT_FALSE(DDAppendDraw(&m_dst, 0, 0, 1, 1, &a, 0, 0, 1, 1, 0)) << "no batch: drawn at once";
}

TEST_F(BatchOrder, NothingIsCollectedWithoutDirect3D)
{
    lpDTCon = nullptr;
    DDBeginBatch(TRUE);
    // With no context, beginning a batch opens nothing.
    EXPECT_EQ(0, DDBatchDepth());
}

}  // namespace
