// The choices of the stage settings pages' combo boxes, each an array of labels ended by an
// empty string; a combo stores the position of its label plus the minimum of its binding.
// The scroll mode and colour tables are the data model's own arrays (the scroll states and
// the distance range colours show the same words), so the two never drift apart.
#pragma once
#include <string>

extern const std::string* const g_strScrollModeLabels;  // 0 follow the hero, 1 automatic
extern const std::string g_strExtendXLabels[3];           // 0 right, 1 left
extern const std::string g_strExtendYLabels[3];           // 0 bottom, 1 top
extern const std::string g_strHitLevelLabels[20];         // stored 1..19
extern const std::string g_strShotPrecisionLabels[7];     // 0..5
extern const std::string g_strHitPosLabels[3];            // 0 centre, 1 bottom
extern const std::string g_strHitPosShortLabels[3];       // notes only
extern const std::string g_strHitShowLabels[4];           // 0 hidden, 1 shown, 2 frame only
extern const std::string* const g_strHitColorLabels;      // 0..7
extern const std::string g_strWheelDirLabels[3];          // 0 horizontal, 1 vertical
