// Drawing routines and raster effects in the null mode: what each asks to be drawn, where.
#include "game/graphics/DDLib.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <set>
#include <utility>

namespace {

// Each test starts the null mode at 640 × 480 and creates two 64 × 64 surfaces. A recorder then
// captures every draw request into m_rec. TearDown detaches the recorder before DDRelease.
class NullDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        ASSERT_TRUE(DDInitNull(640, 480, 32, nullptr, nullptr, 0));
        ASSERT_TRUE(DDCreateSurface(&m_src, 64, 64, TRUE, 0, 0, nullptr));
        ASSERT_TRUE(DDCreateSurface(&m_other, 64, 64, TRUE, 0, 0, nullptr));
        DDSetNullRecorder(&m_rec);
    }
    void TearDown() override
    {
        DDSetNullRecorder(nullptr);
        DDRelease();
    }
    DDSURFACEDATA m_src, m_other;
    std::vector<sDDDrawRecord> m_rec;
};

TEST(DrawRules, NumberPlacementAndDigitCounts)
{
    // 0 counts as one digit, and the largest int as ten.
    EXPECT_EQ(1, DDDigitCount(0));
    EXPECT_EQ(1, DDDigitCount(9));
    EXPECT_EQ(2, DDDigitCount(10));
    EXPECT_EQ(10, DDDigitCount(2147483647));
    // 7 is one digit in a field of 3, so it starts (3 − 1) × 16 = 32 right. Centring halves that
    // to 16. A value wider than its field gets no negative shift.
    EXPECT_EQ(100 + 32, DDNumberStartX(100, 16, 7, 3, FALSE));
    EXPECT_EQ(100 + 16, DDNumberStartX(100, 16, 7, 3, TRUE));
    EXPECT_EQ(100 + 8, DDNumberStartX(100, 16, 7, 2, TRUE)) << "half of one digit";
    EXPECT_EQ(100, DDNumberStartX(100, 16, 12345, 3, FALSE)) << "no room is made backwards";
}

TEST(DrawRules, WaveOffsetsAndTurnOverCounters)
{
    const int wave[] = {8, 0, -8, 0};
    // Over 90° steps the offsets are 8, 0, −8 and 0: the amplitude times the sine of the angle.
    for (int k = 0; k < 4; k++) EXPECT_EQ(wave[k], DDWaveOffset(1, 8.0, 90.0 * (k + 1))) << k;
    // For size 64 the squeeze equals the counter up to 31. At 32 and 63 the second phase is
    // flagged, with 63 − counter. At 96 the first phase shows again, with 31. Direction 1 repeats
    // the cases using the height.
    struct { int nCounter, nSqueeze; bool bSecond; } cases[] = {
        {0, 0, false}, {16, 16, false}, {31, 31, false}, {32, 31, true}, {63, 0, true}, {96, 31, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.nCounter);
        int v = -1;
        bool bSecond = false;
        ASSERT_TRUE(DDTurnOverState(c.nCounter, 64, 10, 0, &v, &bSecond));
        EXPECT_EQ(c.nSqueeze, v);
        EXPECT_EQ(c.bSecond, bSecond);
        ASSERT_TRUE(DDTurnOverState(c.nCounter, 10, 64, 1, &v, &bSecond)) << "the same vertically";
        EXPECT_EQ(c.nSqueeze, v);
    }
    int v;
    bool b;
    EXPECT_FALSE(DDTurnOverState(5, 64, 64, 2, &v, &b)) << "other directions draw nothing";
    EXPECT_FALSE(DDTurnOverState(5, 1, 64, 0, &v, &b)) << "a width below 2 would divide by zero";
    EXPECT_FALSE(DDTurnOverState(5, 64, 0, 1, &v, &b));
}

TEST_F(NullDraw, NumberDrawsEachDigitFromTheStrip)
{
    // 407 in a 5-digit field starts 2 × 16 right, at 132. Each digit d is taken from the strip at
    // sx = 16d, sy 30, and the flags 1 pass through.
    DDDrawNumber(&sdBackBuffer, 100, 50, 16, 20, &m_src, 0, 30, 1, 407, 5, FALSE);
    ASSERT_EQ(3u, m_rec.size());
    const int digits[] = {4, 0, 7};
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(132 + 16 * i, m_rec[i].x);
        EXPECT_EQ(50, m_rec[i].y);
        EXPECT_EQ(16 * digits[i], m_rec[i].sx);
        EXPECT_EQ(30, m_rec[i].sy);
        EXPECT_EQ(16, m_rec[i].w);
        EXPECT_EQ(20, m_rec[i].h);
        EXPECT_EQ(1, m_rec[i].nFlags);
    }
    m_rec.clear();
    DDDrawNumber(&sdBackBuffer, 0, 0, 16, 20, &m_src, 0, 0, 0, 0, 0, FALSE);
    ASSERT_EQ(1u, m_rec.size()) << "0 is one digit";
    EXPECT_EQ(0, m_rec[0].sx);
}

TEST_F(NullDraw, FramesAndCircles)
{
    // A 30 × 40 frame 2 thick becomes four fills: top, bottom at 20 + 40 − 2 = 58, left, and right
    // at 10 + 30 − 2 = 38.
    DDDrawFrameRect(&sdBackBuffer, 10, 20, 30, 40, 2, 9);
    ASSERT_EQ(4u, m_rec.size());
    const int rects[4][4] = {{10, 20, 30, 2}, {10, 58, 30, 2}, {10, 20, 2, 40}, {38, 20, 2, 40}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(sDDDrawRecord::FILL, m_rec[i].nKind);
        EXPECT_EQ(rects[i][0], m_rec[i].x);
        EXPECT_EQ(rects[i][1], m_rec[i].y);
        EXPECT_EQ(rects[i][2], m_rec[i].w);
        EXPECT_EQ(rects[i][3], m_rec[i].h);
        EXPECT_EQ(9u, m_rec[i].dwColor);
    }
    m_rec.clear();
    // The picture is blitted first, then the frame. The first frame strip starts 3 up and left of
    // the picture, at 97, and is the picture's 20 plus 3 on each side (26) wide.
    DDBltFramed(&sdBackBuffer, 100, 100, 20, 10, &m_src, 3, 4);
    ASSERT_EQ(5u, m_rec.size());
    EXPECT_EQ(sDDDrawRecord::BLT, m_rec[0].nKind);
    EXPECT_EQ(1, m_rec[0].nFlags);
    EXPECT_EQ(97, m_rec[1].x) << "the frame lies outside the picture";
    EXPECT_EQ(97, m_rec[1].y);
    EXPECT_EQ(26, m_rec[1].w);
    EXPECT_EQ(3, m_rec[1].h);

    m_rec.clear();
    DDDrawCircle(&sdBackBuffer, 50, 50, 0, 1);
    EXPECT_TRUE(m_rec.empty()) << "radius 0 draws nothing";
    // Radius 1 gives exactly the four orthogonal neighbours as 1-wide points. For radius 5, every
    // point lies between distance 4 and 6.
    DDDrawCircle(&sdBackBuffer, 50, 50, 1, 1);
    std::set<std::pair<int, int>> pts;
    for (const sDDDrawRecord& r : m_rec) {
        EXPECT_EQ(1, r.w);
        pts.insert({r.x, r.y});
    }
    std::set<std::pair<int, int>> four = {{51, 50}, {49, 50}, {50, 51}, {50, 49}};
    EXPECT_EQ(four, pts) << "radius 1: the four neighbours of the centre";
    m_rec.clear();
    DDDrawCircle(&sdBackBuffer, 50, 50, 5, 1);
    for (const sDDDrawRecord& r : m_rec) {
        int dx = r.x - 50, dy = r.y - 50, d2 = dx * dx + dy * dy;
        EXPECT_TRUE(d2 >= 16 && d2 <= 36) << dx << "," << dy;
    }
    // Points at x 640 and −1 lie off the 640-wide destination and record nothing. Only the
    // in-bounds (639,479) is added.
    DDPutPixel(&sdBackBuffer, 640, 0, 1);
    DDPutPixel(&sdBackBuffer, -1, 0, 1);
    size_t n = m_rec.size();
    DDPutPixel(&sdBackBuffer, 639, 479, 1);
    EXPECT_EQ(n + 1, m_rec.size()) << "only points inside the destination";
}

TEST_F(NullDraw, WaveSplitTurnOverAndBurstGeometry)
{
    // Each of the four 1-high rows is shifted by the same offsets DDWaveOffset gave at 90°, 180°,
    // 270° and 360°, and reads the matching source row.
    DDBltWave(&sdBackBuffer, 100, 200, 32, 4, 1, 8.0, 0, 1, &m_src, 5, 6, 1, FALSE);
    ASSERT_EQ(4u, m_rec.size());
    const int offsets[] = {8, 0, -8, 0};
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(100 + offsets[k], m_rec[k].x) << k;
        EXPECT_EQ(200 + k, m_rec[k].y);
        EXPECT_EQ(6 + k, m_rec[k].sy);
        EXPECT_EQ(1, m_rec[k].h);
    }
    m_rec.clear();
    // In column mode a width of 5 in bands of 2 gives bands at 0, 2 and 4, the last one 1 wide. A
    // band size of 0 draws nothing.
    DDBltWave(&sdBackBuffer, 0, 0, 5, 10, 1, 4.0, 0, 2, &m_src, 0, 0, 0, TRUE);
    ASSERT_EQ(3u, m_rec.size()) << "columns in bands of 2, the last one narrower";
    EXPECT_EQ(1, m_rec[2].w);
    EXPECT_EQ(4, m_rec[2].sx);
    m_rec.clear();
    DDBltWave(&sdBackBuffer, 0, 0, 5, 10, 1, 4.0, 0, 0, &m_src, 0, 0, 0, TRUE);
    EXPECT_TRUE(m_rec.empty()) << "band size 0";

    // A width of 100 in strips of 30 draws strips at 0, 30 and 60 and leaves out the remaining 10
    // columns. The odd strip is drawn first, 5 up, and the even strips 5 down. A strip size of 0
    // gives one 100-wide blit.
    DDBltSplit(&sdBackBuffer, 10, 10, 100, 20, 30, 5, &m_src, 0, 0, 1, TRUE);
    ASSERT_EQ(3u, m_rec.size()) << "three strips of 30, the last 10 columns left out";
    EXPECT_EQ(40, m_rec[0].x) << "odd strips first, moved up";
    EXPECT_EQ(5, m_rec[0].y);
    EXPECT_EQ(10, m_rec[1].x);
    EXPECT_EQ(15, m_rec[1].y);
    EXPECT_EQ(70, m_rec[2].x);
    EXPECT_EQ(60, m_rec[2].sx);
    m_rec.clear();
    DDBltSplit(&sdBackBuffer, 10, 10, 100, 20, 0, 5, &m_src, 0, 0, 1, TRUE);
    ASSERT_EQ(1u, m_rec.size()) << "strip size 0: one plain blit";
    EXPECT_EQ(100, m_rec[0].w);
    m_rec.clear();

    // Counter 40 is in the second phase, so the second surface is drawn. It is squeezed by 23 on
    // each side, to x 33 and width 64 − 46 = 18, from its full 64-wide source.
    DDBltTurnOver(&sdBackBuffer, 10, 10, 64, 32, &m_src, 1, 2, &m_other, 3, 4, 64, 32, 1, 40, 0);
    ASSERT_EQ(1u, m_rec.size());
    EXPECT_EQ(&m_other, m_rec[0].lpSrc);
    EXPECT_EQ(10 + 23, m_rec[0].x);  // counter 40: s - 8 - 1
    EXPECT_EQ(64 - 46, m_rec[0].w);
    EXPECT_EQ(3, m_rec[0].sx);
    EXPECT_EQ(64, m_rec[0].sw);
    m_rec.clear();

    // The 21 × 11 picture splits into four 10 × 5 quarters, each pushed out by 3. Left quarters
    // sit at 97 and right ones at 100 + 10 + 3 = 113; top rows are at 97 and bottom rows at 108.
    DDBltBurst(&sdBackBuffer, 100, 100, 21, 11, &m_src, 0, 0, 3, 1);
    ASSERT_EQ(4u, m_rec.size());
    const int q[4][4] = {{97, 97, 0, 0}, {113, 97, 10, 0}, {97, 108, 0, 5}, {113, 108, 10, 5}};
    for (int i = 0; i < 4; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(q[i][0], m_rec[i].x);
        EXPECT_EQ(q[i][1], m_rec[i].y);
        EXPECT_EQ(q[i][2], m_rec[i].sx);
        EXPECT_EQ(q[i][3], m_rec[i].sy);
        EXPECT_EQ(10, m_rec[i].w);
        EXPECT_EQ(5, m_rec[i].h);
    }
}

}  // namespace
