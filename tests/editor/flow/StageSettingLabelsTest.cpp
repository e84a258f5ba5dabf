// The stage settings' label tables: exactly their labels up to the end marker.
#include "editor/app/StageSettingLabels.h"
#include "model/flow/LabelArray.h"
#include <gtest/gtest.h>

// Each table is compared whole against its expected labels, so a label added, dropped or reordered
// before the end marker fails the test. The shot-precision table is the exception: it is only
// counted and checked at one position.
TEST(StageSettingLabels, EachTableHoldsItsLabels)
{
    typedef std::vector<std::string> Texts;
    EXPECT_EQ((Texts{"主人公の位置に合わせてスクロール", "オートスクロール"}), LabelVector(g_strScrollModeLabels));
    EXPECT_EQ((Texts{"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）"}), LabelVector(g_strExtendXLabels));
    EXPECT_EQ((Texts{"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）"}), LabelVector(g_strExtendYLabels));
    // Six labels, where the one at index 5 names precision 5. Index and shown value therefore
    // agree from 0.
    EXPECT_EQ(6, LabelCount(g_strShotPrecisionLabels));
    EXPECT_EQ("5 (対応速度=最大300)", g_strShotPrecisionLabels[5]);
    EXPECT_EQ((Texts{"中央", "下"}), LabelVector(g_strHitPosLabels));
    EXPECT_EQ((Texts{"中", "下"}), LabelVector(g_strHitPosShortLabels));
    EXPECT_EQ((Texts{"表示しない", "表示する", "枠のみ表示"}), LabelVector(g_strHitShowLabels));
    EXPECT_EQ((Texts{"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹"}), LabelVector(g_strHitColorLabels));
    EXPECT_EQ((Texts{"水平方向", "垂直方向"}), LabelVector(g_strWheelDirLabels));
}

// Nineteen labels in two runs. Levels 1 to 10 have limit 60 × n (level 1 gives 60, level 10 gives
// 600) and sit at indexes 0–9. Levels 1 to 9 again, all at limit 600, sit at indexes 10–18.
TEST(StageSettingLabels, CollisionLevelsStoredFromOne)
{
    ASSERT_EQ(19, LabelCount(g_strHitLevelLabels));
    for (int n = 1; n <= 10; n++)
        EXPECT_EQ("レベル" + std::to_string(n) + " (速度制限=" + std::to_string(60 * n) + ")", g_strHitLevelLabels[n - 1]);
    for (int n = 1; n <= 9; n++)
        EXPECT_EQ("レベル" + std::to_string(n) + " (速度制限=600)", g_strHitLevelLabels[9 + n]);
    // Stored value 11 is list position 10 (the minimum is 1).
    EXPECT_EQ("レベル1 (速度制限=600)", g_strHitLevelLabels[11 - 1]);
}
