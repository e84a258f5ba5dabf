// Label tables through which the editor shows conditions; the comparison, operation and
// character-variable words serve the command descriptions too.
#pragma once
#include <string>

const int COND_KIND_COUNT = 8;  // kinds 1..7; 0 is no condition
// Indexed by kind: entry 0 is the empty string and there is no end marker.
extern const std::string CondKindLabels[COND_KIND_COUNT];
// The name of a stored kind: empty outside 1..7.
const std::string& CondKindLabel(int nKind);

extern const std::string CondModeLabels[3];       // all true / one or more true
extern const std::string DistTargetLabels[6];     // "主人公", "ターゲット1".."ターゲット4"
extern const std::string DistDirectionLabels[8];  // "横" .. "円"
extern const std::string DistRangeLabels[3];      // "以内", "外"
extern const std::string DistDisplayLabels[4];    // display mode of the distance range
extern const std::string DistColorLabels[9];      // its colour
extern const std::string CharaVarLabels[9];       // position p is character variable p + 1
extern const std::string CompareLabels[9];        // comparison words
extern const std::string NegationLabels[3];       // "なら", "でないなら"
extern const std::string OperationLabels[8];      // operators of the variable and status operations
