// The condition dialogs' rules that need no window: the values a new condition starts with,
// and which controls a dialog enables from the values its controls show.
#pragma once
#include "model/flow/Cond.h"
#include "model/flow/FlowLabels.h"
#include <windows.h>
#include <string>
#include <vector>

// The defaults a new condition of the kind gets before its dialog shows.
void SetNewCondDefaults(cCond& cond, int nKind);

// Distance condition: colour and the two "show even if" boxes matter only while the range is
// shown (display combo not at "表示しない").
bool DistRangeOptionsEnabled(int nShowSel);

// Status condition: what its controls show now.
struct sStatusCondIn {
    int nSubject, nTarget, nStatus, nCoord, nVarKind;
    int nOperand, nTarget2, nStatus2, nCoord2, nVarKind2;
};
// Which labels a variable combo shows.
enum eVarLabels { VARLABELS_NONE = 0, VARLABELS_CHARA = 1, VARLABELS_COMMON = 2, VARLABELS_STAGE = 3 };
struct sStatusCondOut {
    std::vector<std::pair<WORD, bool>> vEnable;  // every dependent control and whether it is enabled
    int nLeftVarLabels;                          // eVarLabels of 1402 (NONE: left as they are)
    int nRightVarLabels;                         // of 1051
    const cStatusInfo* pLeftStatus;              // the left status entry shown, or null
    bool bPercent;                               // "％で指定" may be ticked
};
sStatusCondOut StatusCondRules(const sStatusCondIn& in);
// The subject and operand labels: with return values when a flow is edited.
const std::string* StatusSubjectLabels(bool bReturnValues);
const std::string* StatusOperandLabels(bool bReturnValues);

// State condition: the labels and the value of the first state offered for a character
// target (1, "透明", without "消滅") or for the system (0, the horizontal scroll).
int FirstStateOf(int nTarget);
// True when a target change moves between the characters (0..4) and the system (5).
bool CrossesSystemTarget(int nOld, int nNew);
// The state labels offered for a target: the character states from "透明" on, or the scroll
// states.
std::vector<std::string> StateLabelsFor(int nTarget);
