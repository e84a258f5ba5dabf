// The action command dialogs' rules that need no window: the values a new command of kinds 9
// to 23 starts with, the shot's picture source, and which controls the current choices of the
// shot, summon, flow operation, stage clear, message, warp, target and status operation
// dialogs enable.
#pragma once
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/CondHost.h"
#include "model/flow/EdCmd.h"

// A new command of flow kind nFlowKind (9..23; an item-effect command passes the flow kind it
// stands for) gets its kind's records and defaults. Parameters the command lacks stay absent.
void SetNewActionCmdDefaults(cEdCmd& cmd, int nFlowKind);

// The 16 x 16 chip n of the shot sheet: its top left corner on the sheet.
POINT ShotChipSource(int n);

// Shot: the formation's aim controls. bForceAim: the aim box 1063 is forced to nAimCheck.
struct sShotAimRules {
    CtrlEnables vEnable;
    bool bForceAim;
    int nAimCheck;
};
sShotAimRules ShotAimRules(int nFormation, int nAimKind, int bAimChecked);
// Summons: the aim object and target (bChara: the character summon's stricter target rule).
CtrlEnables SummonAimRules(int nFormation, int nAimKind, bool bChara);

// Flow operation: bUse "条件あり", whose flows and which flows now. bForceSpecific: the
// which-flows combo is set to "指定IDのフロー".
struct sFlowOpRules {
    CtrlEnables vEnable;
    bool bForceSpecific;
};
sFlowOpRules FlowOpRules(int bUse, int nWhose, int nWhich);
CtrlEnables StageClearRules(int nDest, int bForcePos, int bMapPos);

// Message.
struct sMessageIn {
    int bErase, bVars, bAutoUpdate, nPos, nShowTime, bInstant, bChoices, bUseId;
};
struct sMessageOut {
    CtrlEnables vEnable;
    int nPause;      // -1 leave, else the pause box's forced state
    bool bTimeOne;   // the time edit shows 1
};
sMessageOut MessageRules(const sMessageIn& in);
// OK: a message that pauses runs alone; one that does not pause runs beside the flow.
inline signed char MessageParallel(int nPause) { return nPause ? 0 : 1; }

// Warp. bMirrorXOff / bMirrorYOff: the mirror box is unchecked.
struct sWarpOut {
    CtrlEnables vEnable;
    bool bMirrorXOff;
    bool bMirrorYOff;
};
sWarpOut WarpRules(int nType, int bUseX, int bUseY, int nCoordType);

// Target, by the character chosen (-1: none selected: nothing changes).
CtrlEnables TargetRules(int nWho, int bAllFactions, int bUseId, int bUseVar);

// Status operation: a command counts as a flow command (its lists offer "戻り値") while a
// character's flow page, or an item effect's flow-change flows, are edited.
bool IsFlowCmdFor(const sCondHost& host, int nSet);

// Second status operation: the state index shown for an object; a stored index outside the
// object's state table becomes its first state, so that no label is read from outside.
int ClampStateIndex(int nObject, int nState);
