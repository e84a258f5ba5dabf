/*
 * Holds the label tables that the stage settings pages' combo boxes bind to. Each table ends with
 * an empty string. The scroll mode and hit colour tables are pointers to the model's own arrays,
 * not copies.
 */
#include "editor/app/StageSettingLabels.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"

// Only the address of ScrollModeLabels is taken here, so changing that array changes the scroll
// combos too.
const std::string* const g_strScrollModeLabels = ScrollModeLabels;
// Both extension tables are bound with a minimum of 0 to the editor configuration, not to the
// stage, so position 0 stores 0.
const std::string g_strExtendXLabels[3] LABELS_FIRST = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）", ""};
const std::string g_strExtendYLabels[3] LABELS_FIRST = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）", ""};
// Levels 1 to 10 limit the speed to 60 per level; the nine after them keep the limit of 600.
const std::string g_strHitLevelLabels[20] LABELS_FIRST = {
    "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)", "レベル3 (速度制限=180)", "レベル4 (速度制限=240)",
    "レベル5 (速度制限=300)", "レベル6 (速度制限=360)", "レベル7 (速度制限=420)", "レベル8 (速度制限=480)",
    "レベル9 (速度制限=540)", "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)", "レベル4 (速度制限=600)", "レベル5 (速度制限=600)", "レベル6 (速度制限=600)",
    "レベル7 (速度制限=600)", "レベル8 (速度制限=600)", "レベル9 (速度制限=600)", ""};
// Bound with a minimum of 0, so the first label stores 0 and the last real one stores 5.
const std::string g_strShotPrecisionLabels[7] LABELS_FIRST = {
    "最大 (当たり判定レベルと同じ)", "1 (対応速度=60)",  "2 (対応速度=最大120)", "3 (対応速度=最大180)",
    "4 (対応速度=最大240)",          "5 (対応速度=最大300)", ""};
// The short forms below are read only by HitRangeNote, at index 0 or 1.
const std::string g_strHitPosLabels[3] LABELS_FIRST = {"中央", "下", ""};
const std::string g_strHitPosShortLabels[3] LABELS_FIRST = {"中", "下", ""};
const std::string g_strHitShowLabels[4] LABELS_FIRST = {"表示しない", "表示する", "枠のみ表示", ""};
const std::string* const g_strHitColorLabels = DistColorLabels;
const std::string g_strWheelDirLabels[3] LABELS_FIRST = {"水平方向", "垂直方向", ""};
