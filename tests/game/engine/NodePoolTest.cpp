// The pool of the stage's list nodes: nodes one after another, a freed node used again first,
// and the blocks but one given back once the last node has gone (little held between stages).
#include "game/engine/NodePool.h"
#include <gtest/gtest.h>
#include <list>
#include <vector>

namespace {

struct sBig {
    char m_a[1000];
    int m_nId;
};

TEST(NodePool, NodesFollowEachOtherAreReusedAndTheBlocksButOneGoWithTheLastNode)
{
    cPoolAllocator<sBig> al;
    cNodePool& pool = cPoolAllocator<sBig>::Pool();
    ASSERT_EQ(0u, pool.LiveCount());
    std::vector<sBig*> v;
    for (int i = 0; i < 1000; i++) v.push_back(al.allocate(1));  // several blocks
    EXPECT_GT(pool.BlockCount(), 1u);
    EXPECT_EQ(1000u, pool.LiveCount());
    // Within a block each node follows the one before at the same distance.
    EXPECT_EQ((char*)v[1] - (char*)v[0], (char*)v[2] - (char*)v[1]);
    EXPECT_GE((char*)v[1] - (char*)v[0], (ptrdiff_t)sizeof(sBig));
    // A freed node is the next one handed out.
    al.deallocate(v[5], 1);
    sBig* p = al.allocate(1);
    EXPECT_EQ(v[5], p);
    for (sBig* q : v) al.deallocate(q, 1);
    EXPECT_EQ(0u, pool.LiveCount());
    EXPECT_EQ(1u, pool.BlockCount());
    // The block kept serves from its start again.
    sBig* pFirst = al.allocate(1);
    EXPECT_EQ(v[0], pFirst);
    al.deallocate(pFirst, 1);
    // Arrays of a few elements come from pools of their length.
    sBig* pPair = al.allocate(2);
    EXPECT_EQ(1u, cPoolAllocator<sBig>::Pool(2).LiveCount());
    al.deallocate(pPair, 2);
    EXPECT_EQ(0u, cPoolAllocator<sBig>::Pool(2).LiveCount());

    // Lists of these nodes, emptied and filled again, keep their values whole.
    std::list<int, cPoolAllocator<int>> a, b;
    for (int round = 0; round < 2; round++) {
        for (int i = 0; i < 5000; i++) (i % 2 ? a : b).push_back(i);
        a.remove_if([](int n) { return n % 3 == 0; });
        long long nSum = 0;
        for (int n : a) nSum += n;
        for (int n : b) nSum += n;
        // 0 + .. + 4999, less the odd multiples of 3 (3 + 9 + .. + 4995).
        EXPECT_EQ(12497500 - 2081667, nSum) << round;
        a.clear();
        b.clear();
    }
}

}  // namespace
