// Label arrays of the palette entries' enumerated fields. Most store the position; the exempt
// faction stores position - 1 and the giant size position + 1. Command and condition tables
// share several of them (the state choices, the graphic source, the obtained-item source).
#pragma once
#include <string>

extern const std::string GraphicKindLabels[6];       // "ブロック" .. "専用bmp"
extern const std::string BlockActionLabels[7];
extern const std::string BlockTypeLabels[4];
extern const std::string MarkDisplayLabels[4];
extern const std::string ExemptFactionLabels[10];    // "なし" stands for -1
extern const std::string OnOffLabels[3];
extern const std::string ItemSourceLabels[4];        // "なし", common palette, stage palette
extern const std::string ItemSourceCommonLabels[3];  // an entry of the common palette: no stage palette
extern const std::string ControlLabels[3];
extern const std::string PlayerNoLabels[2];
extern const std::string FlyingLabels[5];
extern const std::string InvincibleLabels[4];
extern const std::string GiantSizeLabels[11];        // "しない" stands for 1
extern const std::string GiantSizeSpLabels[10];      // "×4" stands for 2 (special character bitmaps)
extern const std::string SightAreaLabels[6];
extern const std::string BodyHitRangeLabels[5];
extern const std::string ActionAreaLabels[5];
extern const std::string ActionModeLabels[4];
extern const std::string PickUpLabels[4];
extern const std::string EffectRunLabels[4];
extern const std::string InheritLabels[4];
extern const std::string InheritCommonLabels[3];
extern const std::string InheritStageLabels[3];
extern const std::string InheritNoneLabels[2];
