// Palette blends and rotation and the fade steps, without a window.
#include "game/graphics/DDLib.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

TEST(FadeRules, OverlayAlphasOfAFadeInStepsOfTen)
{
    // Entry i is the alpha for angle 90 - 10 i: 0 at 90 degrees, 255 at 0, rising slowly at first.
    const int expected[] = {0, 4, 16, 35, 60, 92, 128, 168, 211, 255};
    for (int i = 0; i < 10; i++) EXPECT_EQ(expected[i], DDFadeOverlayAlpha(90 - 10 * i)) << i;
}

class NullFade : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        // No window is made here, so the fades and palettes run without drawing anything.
        ASSERT_TRUE(DDInitNull(640, 480, 32, nullptr, nullptr, 0));
        // Whatever an earlier test left: finish both fades so they start afresh.
        DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE);
        DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE);
    }
    void TearDown() override { DDRelease(); }
    // Calls until the fade ends; the number of calls.
    template <class F>
    int CallsToEnd(F fade)
    {
        // Returns the number of the call that ended the fade, or -1 after 100 calls, so a fade
        // that never ends fails the test instead of hanging it.
        for (int n = 1; n <= 100; n++)
            if (fade()) return n;
        return -1;
    }
};

TEST_F(NullFade, FadesTakeTenCallsAndAnAbandonedFadeContinues)
{
    auto out = [] { return DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 10, palDD, FALSE); };
    auto in = [] { return DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, FALSE); };
    EXPECT_EQ(10, CallsToEnd(out));
    EXPECT_EQ(10, CallsToEnd(out)) << "the next fade starts again";
    EXPECT_EQ(10, CallsToEnd(in));
    // A scene that ends after three steps of its fade-in leaves the angle there.
    for (int i = 0; i < 3; i++) EXPECT_FALSE(in());
    EXPECT_EQ(10, CallsToEnd(out)) << "fade-out and fade-in angles are separate";
    // The fade-in resumes where it was left, so 10 - 3 = 7 calls remain.
    EXPECT_EQ(7, CallsToEnd(in));
    EXPECT_TRUE(DDFadeIn(palDDShow, 0, 255, 0, 0, 0, 10, palDD, TRUE)) << "finish ends at once";
    // After the finishing call, the next fade-in starts over and takes all 10 calls.
    EXPECT_EQ(10, CallsToEnd(in));
    // A step that overshoots stops at the end.
    EXPECT_EQ(3, CallsToEnd([] { return DDFadeOut(palDDShow, 0, 255, 0, 0, 0, 50, palDD, FALSE); }));
}

TEST(PaletteRules, BlendMixesTowardTheColour)
{
    PALETTEENTRY src[256] = {}, dst[256] = {};
    src[3] = {200, 100, 0, 0};
    src[4] = {10, 20, 30, 7};
    dst[5] = {1, 2, 3, 4};
    struct { int nFactor; PALETTEENTRY expected; } cases[] = {
        {128, {100, 50, 0, PC_RESERVED}},
        {256, {200, 100, 0, PC_RESERVED}},
        {0, {40, 60, 80, PC_RESERVED}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nFactor);
        // Factor 128 halves the source (200,100 becomes 100,50), 256 keeps it, and 0 gives the
        // passed colour, so only the 0 case passes 40, 60, 80; every case expects the flags
        // PC_RESERVED.
        BYTE r = c.nFactor == 0 ? 40 : 0, g = c.nFactor == 0 ? 60 : 0, b = c.nFactor == 0 ? 80 : 0;
        // Entries 3 through 4 of src are mixed toward the colour and written into dst.
        DDBlendPalette(dst, 3, 4, c.nFactor, r, g, b, src);
        EXPECT_EQ(c.expected.peRed, dst[3].peRed);
        EXPECT_EQ(c.expected.peGreen, dst[3].peGreen);
        EXPECT_EQ(c.expected.peBlue, dst[3].peBlue);
        EXPECT_EQ(c.expected.peFlags, dst[3].peFlags);
    }
    EXPECT_EQ(1, dst[5].peRed) << "outside the range nothing changes";
    DDBlendPalette(dst, 5, 4, 0, 9, 9, 9, src);
    EXPECT_EQ(1, dst[5].peRed) << "first after last: nothing";
}

TEST(PaletteRules, RotationWrapsInsideTheRange)
{
    PALETTEENTRY src[256] = {};
    for (int i = 0; i < 256; i++) src[i].peRed = (BYTE)i;
    // Over the range 1..4, direction 0 moves each entry up one place with the last wrapping to
    // slot 1, and direction 1 moves them down; a count of 4, the range's length, changes nothing,
    // and direction 2 only copies.
    struct { int nDir; int nCount; BYTE expected[6]; } cases[] = {
        {0, 1, {0, 4, 1, 2, 3, 5}},
        {1, 1, {0, 2, 3, 4, 1, 5}},
        {0, 4, {0, 1, 2, 3, 4, 5}},
        {2, 1, {0, 1, 2, 3, 4, 5}},
    };
    // Depths 8, 16 and 32 must all rotate alike.
    for (int nBpp : {8, 16, 32}) {
        nDDBpp = nBpp;
        for (auto& c : cases) {
            SCOPED_TRACE(testing::Message() << nBpp << " bits, direction " << c.nDir << ", count " << c.nCount);
            PALETTEENTRY dst[256] = {};
            DDRotatePalette(dst, 1, 4, c.nCount, c.nDir, src);
            for (int i = 0; i < 6; i++) EXPECT_EQ(c.expected[i], dst[i].peRed) << i;
            EXPECT_EQ(255, dst[255].peRed) << "the rest copied";
        }
    }
    nDDBpp = 24;
    PALETTEENTRY dst[256] = {};
    DDRotatePalette(dst, 1, 4, 1, 0, src);
    EXPECT_EQ(0, dst[255].peRed) << "24 bits: nothing at all";
    // Sets the shared depth back to 0 once the test has finished changing it.
    nDDBpp = 0;
}

}  // namespace
