// The rules of the animation tabs, the pattern window and the chip picker without a window:
// the chip under a point and the sheet a graphic kind opens, the preview animation's timing,
// the sample ranges by kind and the row texts.
#include "editor/database/AnimRules.h"
#include "editor/database/GraphicPickRules.h"
#include <gtest/gtest.h>

TEST(GraphicPickRules, ChipsRunDownEachColumn)
{
    struct {
        int x, y, nChip;
    } aCases[] = {{0, 0, 0}, {0, 32, 1}, {32, 0, 15}, {255, 479, 119}, {31, 0, 0}, {31, 31, 0},
                  {32, 31, 15}, {64, 40, 31}, {224, 0, 105}};
    for (const auto& c : aCases) EXPECT_EQ(c.nChip, ChipAtPoint(c.x, c.y)) << c.x << "," << c.y;
    // Every chip's cell holds the chip, from its corner to the pixel before the next cell.
    for (int n = 0; n < 120; n++) {
        const POINT pt = ChipCellOrigin(n);
        EXPECT_EQ(n, ChipAtPoint(pt.x, pt.y));
        EXPECT_EQ(n, ChipAtPoint(pt.x + 31, pt.y + 31));
    }
}

TEST(GraphicPickRules, OnlyTheFourSheetKindsOpenASheet)
{
    struct {
        int nKind, nSheet;
    } aCases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, -1}, {-1, -1}, {5, -1}, {100, -1}};
    for (const auto& c : aCases) EXPECT_EQ(c.nSheet, SheetOfGraphicKind(c.nKind)) << c.nKind;
    EXPECT_TRUE(IsPickSheet(4));
    EXPECT_FALSE(IsPickSheet(5));
    EXPECT_FALSE(IsPickSheet(-1));
}

namespace {
cEdAnimePattern Pattern(int nCell, int nTime, int bCmd = 0)
{
    cEdAnimePattern p;
    p.m_nFrame = nCell;
    p.m_nTime = nTime;
    p.m_nExecCmd = bCmd;
    return p;
}
// The cells the preview shows on nTicks steps of the player, as runs of {cell, ticks}.
std::vector<std::pair<int, int>> Runs(const cEdAnime& anime, int nTicks)
{
    cAnimePlayer player;
    player.SetPatterns(AnimePreviewPatterns(anime));
    std::vector<std::pair<int, int>> v;
    // The first tick shows the cell the player starts on; each later one steps it.
    for (int i = 0; i < nTicks; i++) {
        const int nCell = i == 0 ? player.GetCell() : player.Step();
        if (v.empty() || v.back().first != nCell) v.push_back({nCell, 0});
        v.back().second++;
    }
    return v;
}
}

TEST(AnimPreview, EachPatternShowsSixTicksPerTenthAndTheAnimationLoops)
{
    cEdAnime anime;
    anime.m_vPattern = {Pattern(3, 5), Pattern(7, 0), Pattern(1, 1)};
    const tAnimePatternList v = AnimePreviewPatterns(anime);
    ASSERT_EQ(1u, v.size());
    ASSERT_EQ(4u, v[0].size());
    EXPECT_EQ(30, v[0][0].m_nFrames);
    EXPECT_EQ(ANIME_LOOP, v[0][3].m_nCell);
    // Half a second, one tick for a time of 0, six ticks, and again from the start.
    const std::vector<std::pair<int, int>> vRuns = Runs(anime, 30 + 1 + 6 + 30 + 1 + 6);
    const std::vector<std::pair<int, int>> vWant = {{3, 30}, {7, 1}, {1, 6}, {3, 30}, {7, 1}, {1, 6}};
    EXPECT_EQ(vWant, vRuns);
}

TEST(AnimPreview, SampleRangesFollowTheGraphicKind)
{
    struct {
        int nKind, nSpecial;
        sSampleRanges want;
    } aCases[] = {
        {0, 5, {0, 0, 0, 1, 119, 1}},   {1, 5, {1, 0, 19, 1, 119, 1}}, {2, 5, {0, 0, 0, 1, 119, 1}},
        {3, 5, {0, 0, 0, 1, 119, 1}},   {4, 5, {1, 0, 239, 1, 4, 0}},  {4, 2, {1, 0, 239, 1, 1, 0}},
        // Fewer than two special bitmaps: the number still has the range 1..1.
        {4, 1, {1, 0, 239, 1, 1, 0}},   {4, 0, {1, 0, 239, 1, 1, 0}},
    };
    for (const auto& c : aCases) {
        const sSampleRanges r = SampleRanges(c.nKind, c.nSpecial);
        EXPECT_EQ(c.want.bStartEnabled, r.bStartEnabled) << c.nKind;
        if (r.bStartEnabled) {
            EXPECT_EQ(c.want.nStartMin, r.nStartMin) << c.nKind;
            EXPECT_EQ(c.want.nStartMax, r.nStartMax) << c.nKind;
        }
        EXPECT_EQ(c.want.nNoMin, r.nNoMin) << c.nKind << " " << c.nSpecial;
        EXPECT_EQ(c.want.nNoMax, r.nNoMax) << c.nKind << " " << c.nSpecial;
        EXPECT_EQ(c.want.bPickEnabled, r.bPickEnabled) << c.nKind;
    }
}

TEST(AnimPreview, RowTextsOfStepsAndMotions)
{
    EXPECT_EQ("実行 3-5", PatternRowText(Pattern(3, 5, 1)));
    EXPECT_EQ("3-5", PatternRowText(Pattern(3, 5, 0)));
    EXPECT_EQ("0-1", PatternRowText(cEdAnimePattern()));
    cEdAnimeSet set;
    set.m_vMotion[MOTION_FLY].m_vPattern.resize(3);
    EXPECT_EQ("飛行 ×3", MotionRowText(set.m_vMotion[MOTION_FLY]));
    EXPECT_EQ("立ち ×1", MotionRowText(set.m_vMotion[MOTION_STAND]));
    EXPECT_FALSE(MotionUsesFlyShift(MOTION_STAND));
    EXPECT_FALSE(MotionUsesFlyShift(MOTION_MOVE));
    EXPECT_TRUE(MotionUsesFlyShift(MOTION_FLY));
    EXPECT_TRUE(MotionUsesFlyShift(MOTION_FLYMOVE));
}
