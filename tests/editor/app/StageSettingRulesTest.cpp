// The stage settings window's rules without a window: the memory estimate of a new size (in
// 64 bits) and its texts, the widths hidden beyond the scroll limits, the layer list's rows and
// the hit range notes.
#include "editor/app/StageSettingRules.h"
#include "editor/app/UndoHistory.h"
#include <gtest/gtest.h>

TEST(StageSettingRules, TheMemoryEstimateCountsTwoNewSnapshotsAgainstTheCurrentOneAndTheFreeMemory)
{
    const unsigned long long s20 = cUndoHistory::SnapshotBytes(20, 15);
    const unsigned long long s40 = cUndoHistory::SnapshotBytes(40, 30);
    ASSERT_GT(s20, 0u);
    ASSERT_GT(s40, s20);
    const struct {
        const char* name;
        int w, h;
        unsigned long long nFree;
        unsigned long long nUse, nLimit;
        int nPossible;
    } aCases[] = {
        {"the same size, room for three more", 20, 15, 4 * s20, 2 * s20, 5 * s20, 3},
        {"growing, room for one", 40, 30, 3 * s40 - s20, 2 * s40, 3 * s40, 1},
        {"growing beyond the memory", 40, 30, s40, 2 * s40, s40 + s20, 0},
        {"nothing free", 20, 15, 0, 2 * s20, s20, 0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.name);
        const sMemoryEstimate est = EstimateMemory(c.w, c.h, 20, 15, c.nFree);
        EXPECT_EQ(c.nUse, est.nUse);
        EXPECT_EQ(c.nLimit, est.nLimit);
        EXPECT_EQ(c.nPossible, est.nPossible);
    }
    // The largest stages do not wrap: their snapshots pass 4 GB and stay counted.
    const unsigned long long sHuge = cUndoHistory::SnapshotBytes(30000, 30000);
    const sMemoryEstimate est = EstimateMemory(30000, 30000, 20, 15, 0);
    EXPECT_GT(sHuge, 0xFFFFFFFFull);
    EXPECT_EQ(2 * sHuge, est.nUse);
    EXPECT_EQ(0, est.nPossible);
    // A free memory beyond what an int counts gives the largest count, not a negative one.
    EXPECT_EQ(0x7FFFFFFF, EstimateMemory(20, 15, 20, 15, 0x7FFFFFFFull * s20 * 4).nPossible);
}

TEST(StageSettingRules, TheMemoryAndUndoTextsShowKilobytesAndTheCountThatFits)
{
    sMemoryEstimate est;
    est.nUse = 2048;
    est.nLimit = 1024ull * 5000;
    est.nPossible = 1;
    EXPECT_EQ("        2 KB\r\n     5000 KB\r\n", MemoryText(est));
    EXPECT_EQ("※元に戻せる回数 3 → 1", UndoNoteText(3, 1));
    EXPECT_EQ("", UndoNoteText(3, 3));
    EXPECT_EQ("", UndoNoteText(3, 40));
    EXPECT_EQ("※元に戻せる回数 3 → 0", UndoNoteText(3, 0));
}

TEST(StageSettingRules, HiddenWidthsFollowTheScrollLimitsClampedToTheStage)
{
    const struct {
        int w, h;
        int anLimit[4];
        int anHidden[4];
    } aCases[] = {
        // W 30, right limit 25: 4 blocks beyond it; left 15 hides 10, the most a 30-wide stage scrolls.
        {30, 15, {0, 25, 0, 14}, {0, 4, 0, 0}},
        {30, 15, {15, 29, 0, 14}, {10, 0, 0, 0}},
        // Limits beyond the stage are clamped to it.
        {20, 15, {50, 99, 50, 99}, {0, 0, 0, 0}},
        {40, 30, {5, 30, 3, 20}, {5, 9, 3, 9}},
    };
    for (const auto& c : aCases) {
        int anOut[4] = {-1, -1, -1, -1};
        HiddenWidths(c.w, c.h, c.anLimit, anOut);
        for (int i = 0; i < 4; i++) EXPECT_EQ(c.anHidden[i], anOut[i]) << c.w << "x" << c.h << " side " << i;
    }
    EXPECT_EQ("隠れる幅 4(bl)", HiddenWidthText(4));
    EXPECT_EQ("隠れる幅 10(bl)", HiddenWidthText(10));
}

TEST(StageSettingRules, LayerRowsAndHitRangeNotes)
{
    cEdStageBack colour;
    colour.m_bShown = 1;
    colour.m_bByColor = 1;
    colour.m_nColorNo = 16;
    EXPECT_EQ("○ 色番号16", FormatBackRow(colour));
    cEdStageBack picture;
    picture.m_bShown = 0;
    picture.m_bByColor = 0;
    picture.m_strImage = "bmp\\back\\sky.bmp";
    EXPECT_EQ("‐ bmp\\back\\sky.bmp", FormatBackRow(picture));
    EXPECT_EQ(" (16,24,下)", HitRangeNote(16, 24, 1));
    EXPECT_EQ(" (8,8)", HitRangeNote(8, 8, -1));
}
