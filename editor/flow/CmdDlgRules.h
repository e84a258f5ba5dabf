// The command editors' rules that need no window: the chooser's button and template of each
// command kind, the values a new command of the wait and movement kinds starts with, the
// distance ratio and the OK checks of the movements, and which of their controls the current
// choices enable.
#pragma once
#include "model/flow/EdCmd.h"
#include <windows.h>
#include <string>
#include <utility>
#include <vector>

// The chooser: entries 1..45 (1..39 the command kinds; 40..45 carry a button only).
const int CMD_KIND_ENTRIES = 46;
WORD CmdKindButtonId(int nEntry);
// The template of a kind's dialog (0 for no kind).
WORD CmdKindTemplate(int nKind);
// True for the kinds whose dialogs are built; the chooser's other buttons stay disabled.
bool CmdKindHasDialog(int nKind);

// The parameter vector sized to the kind's count (set 0: the flow kinds, else the item-effect
// kinds): surplus values go from the end, missing ones come as zeros.
void FitCmdParams(cEdCmd& cmd);
// The template of an item-effect kind's dialog: 217 for "フローの変更", the dialog of the flow
// kind that kinds 2 to 24 stand for, 0 for any other number.
WORD ItemCmdKindTemplate(int nItemKind);
// Whether the dialog of an item-effect kind is offered by the item-effect chooser.
bool ItemCmdKindHasDialog(int nItemKind);
// A new command of the kind gets its kind's records and defaults (kinds 1 to 8).
void SetNewCmdDefaults(cEdCmd& cmd, int nKind);

// Speed group: distance over time (type 1) or over speed (type 2), the distance in dots
// (sixteen per hbl), both divisors as signed 16-bit numbers; 0 for a divisor of 0.
double MoveRatio(int nSpeedType, int nDistance, int nDistUnit, int nTime, int nSpeed);
enum eMoveCheck { MOVECHECK_OK = 0, MOVECHECK_REFUSE = 1, MOVECHECK_WARN = 2 };
// Type 2 refuses a ratio between -0.1 and 0.1; type 1 warns outside -600..600.
int MoveOkCheck(int nSpeedType, double dRatio);
extern const char* const MOVE_SPEED_REFUSAL;
extern const char* const MOVE_TIME_WARNING;

typedef std::vector<std::pair<WORD, bool>> CtrlEnables;
struct sSpeedGroupRules {
    CtrlEnables vEnable;
    bool bShowRatio;       // 1440 and 1441 shown
    std::string strRatio;  // their texts
    std::string strHint;
};
sSpeedGroupRules SpeedGroupRules(int nSpeedType, double dRatio);

// Line move: what the direction group's controls show now.
struct sLineMoveIn {
    int nDirType;    // 0 by direction, 1 by target coordinates
    int nDir;        // 12: the input direction
    int nCoordType;  // 2 absolute, 3 screen
    int bTargetX;
    int bTargetY;
};
struct sLineMoveOut {
    CtrlEnables vEnable;
    bool bUncheckMirrors;  // absolute and screen targets have no side to mirror
};
sLineMoveOut LineMoveRules(const sLineMoveIn& in);
