// The play generator, the integer operations and the comparison codes.
#include "game/engine/IntOp.h"
#include "game/engine/PlayRandom.h"
#include <climits>
#include <cstdlib>
#include <gtest/gtest.h>

TEST(PlayRandom, RepeatsTheCLibraryGeneratorForTheSameSeed)
{
    for (unsigned nSeed : {0u, 1u, 12345u, 0xFFFFFFFFu}) {
        srand(nSeed);
        cPlayRandom r;
        r.Seed(nSeed);
        for (int i = 0; i < 200; i++) ASSERT_EQ(rand(), r.Next()) << "seed " << nSeed << " draw " << i;
    }
}

TEST(PlayRandom, RangeTakesEitherOrderAndTheWidestBounds)
{
    cPlayRandom r;
    r.Seed(7);
    for (int i = 0; i < 500; i++) {
        int a = r.Range(5, -3);
        ASSERT_GE(a, -3);
        ASSERT_LE(a, 5);
        int b = r.Range(INT_MIN, INT_MAX);  // a span of 2^32 neither overflows nor divides by 0
        (void)b;
        ASSERT_EQ(9, r.Range(9, 9));
    }
    // The same seed gives the same draws: a replay repeats its run.
    cPlayRandom a, b;
    a.Seed(99);
    b.Seed(99);
    for (int i = 0; i < 50; i++) ASSERT_EQ(a.Range(-1000, 1000), b.Range(-1000, 1000));
}

struct sIntOpCase {
    int nValue, nOperand, nOp, nMin, nMax;
    int nStored, nReturned;
};

TEST(ApplyIntOp, OperationsClampAndReturnTheUnclampedResult)
{
    const int M = 999999;
    const sIntOpCase cases[] = {
        {5, 150, INTOP_SET, 0, 100, 100, 150},           // stored clamped, unclamped returned
        {5, 3, INTOP_ADD, -M, M, 8, 8},
        {5, 3, INTOP_SUB, -M, M, 2, 2},
        {7, -3, INTOP_MUL, -M, M, -21, -21},
        {65537, 65536, INTOP_MUL, INT_MIN, INT_MAX, INT_MAX, INT_MAX},  // not 65536 by wrap-around
        {100000, 100000, INTOP_MUL, -M, M, M, INT_MAX},  // positive overflow: the maximum
        {-100000, 100000, INTOP_MUL, -M, M, -M, INT_MIN}, // negative overflow: the minimum
        {-65537, -65536, INTOP_MUL, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
        {7, 2, INTOP_DIV, -M, M, 3, 3},
        {-7, 2, INTOP_DIV, -M, M, -3, -3},               // truncating
        {7, 0, INTOP_DIV, -M, M, 7, 7},                  // by zero: unchanged
        {INT_MIN, -1, INTOP_DIV, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
        {-7, 3, INTOP_MOD, -M, M, -1, -1},               // as C's %
        {7, 0, INTOP_MOD, -M, M, 7, 7},
        {7, 50, INTOP_PERCENT, -M, M, 4, 4},             // 3.5 away from zero
        {-7, 50, INTOP_PERCENT, -M, M, -4, -4},
        {7, 1, 99, -M, M, 7, 7},                         // unknown code
        {-5, 0, INTOP_SET, 1, 10, 1, 0},                 // below the minimum
    };
    for (const sIntOpCase& c : cases) {
        int v = c.nValue;
        int r = ApplyIntOp(v, c.nOperand, c.nOp, c.nMin, c.nMax);
        EXPECT_EQ(c.nStored, v) << c.nValue << " op " << c.nOp << " " << c.nOperand;
        EXPECT_EQ(c.nReturned, r) << c.nValue << " op " << c.nOp << " " << c.nOperand;
    }
}

TEST(CompareByOp, CodesIncludingMultiples)
{
    EXPECT_TRUE(CompareByOp(5, 5, 0));
    EXPECT_TRUE(CompareByOp(5, 4, 1));
    EXPECT_TRUE(CompareByOp(5, 5, 2));
    EXPECT_TRUE(CompareByOp(4, 5, 3));
    EXPECT_FALSE(CompareByOp(5, 5, 4));
    EXPECT_TRUE(CompareByOp(4, 5, 5));
    EXPECT_TRUE(CompareByOp(7, 0, 6));    // value 0 always holds
    EXPECT_TRUE(CompareByOp(-6, 3, 6));   // -6 is a multiple of 3
    EXPECT_FALSE(CompareByOp(7, 3, 6));
    EXPECT_FALSE(CompareByOp(7, 0, 7));   // never with 0
    EXPECT_TRUE(CompareByOp(7, 3, 7));
    EXPECT_FALSE(CompareByOp(INT_MIN, -1, 7));
    EXPECT_FALSE(CompareByOp(1, 1, 8));
}
