// The rules of the command dialogs from "消滅" to "ループ" that need no window: what a new
// command of these kinds holds, which controls the current choices enable, the ranges of the
// graphic command, the arrangement's list of settings and where the get-item dialog's palette
// and note apply. Item-effect commands follow the flow kind they stand for.
#pragma once
#include "editor/flow/CmdDlgRules.h"
#include "model/flow/EdCmd.h"
#include <string>
#include <vector>

// True for the flow kinds "消滅" (24) to "ループ" (39).
bool IsShowCmdKind(int nFlowKind);
// A new command of these kinds: time 0, parallel, then its kind's starting values (the kind the
// command follows, in either set). Other kinds are left as they are.
void SetNewShowCmdDefaults(cEdCmd& cmd);

// "消滅": the force and the range mean something only for characters and shots.
CtrlEnables VanishEnables(int nWhat);

// "アイテムの取得": a common palette entry can give only common palette items.
const std::string* GetItemPaletteLabels(int nEditSource);
// The note on flow-change items belongs to flow commands: a character's flows, or the flows
// of an item's "フローの変更".
bool GetItemNoteShown(bool bCharaWnd, bool bItemWnd, bool bItemFlows);

// "グラフィックの変更": the number's and the offset's ranges and what is enabled, by kind.
struct sGraphicCmdRules {
    int nNoMin, nNoMax;
    bool bShift;
    int nShiftMin, nShiftMax;  // when bShift
    bool bPick;
};
sGraphicCmdRules GraphicCmdRules(int nGraphicKind, int nSpecialCount);

// "エフェクトの実行": erasing (effect 0) takes every other input out; the coordinates and their
// unit apply to the coordinate positions (3 to 6).
CtrlEnables EffectEnables(int nEffect, int nPos);

// "ピクチャーの表示": enables and the states the display time forces.
struct sPictureRules {
    CtrlEnables vEnable;
    int nPause;     // -1 as it is, 0 unchecked, 1 checked
    bool bTimeOne;  // the time edit is set to 1 (a flash lasts one frame)
};
sPictureRules PictureRules(int nPicture, int nPos, int nTimeKind, int bFlash, int bUseId);

// "画面の色を変更": restoring the colour takes the colour and the flashes out.
struct sScreenColorRules {
    CtrlEnables vEnable;
    bool bUncheckFlash;
};
sScreenColorRules ScreenColorRules(int bRestore, int bFlash);

// Effects and pictures run beside the flow unless they pause it.
inline signed char ParallelUnlessPaused(int bPaused) { return bPaused ? 0 : 1; }

// "アレンジ": the names of the settings of a kind that can be arranged, or the one entry
// "×　非対応"; the variable names by variable kind; and what is enabled.
extern const char* const ARRANGE_UNSUPPORTED;
void ArrangeParamNames(std::vector<std::string>& vOut, int nKind);
void ArrangeKindLabels(std::vector<std::string>& vOut);
CtrlEnables ArrangeEnables(bool bCanArrange, int nVarKind);
