/*
 * Maps command kinds to their chooser buttons and dialog templates, and sizes a command's
 * parameters to its kind. It also holds the windowless rules of the wait and movement dialogs:
 * starting values, the distance ratio, the OK check on that ratio, and the controls each speed or
 * direction choice enables. MoveOkCheck and SpeedGroupRules take a ratio such as MoveRatio
 * returns.
 */
#include "editor/flow/CmdDlgRules.h"
#include "resources/editor/ItemDataIds.h"
#include "common/util/StrUtil.h"
#include "model/flow/CmdKinds.h"
#include "resources/editor/FlowIds.h"

namespace {
// Templates of kinds 1 to 39.
const WORD KIND_TEMPLATES[FlowCmd::Count] = {0,   207, 208, 259, 260, 261, 214, 262, 273, 263, 243, 209, 224, 258,
                                             256, 257, 225, 245, 244, 239, 264, 265, 215, 266, 281, 268, 232, 230,
                                             227, 234, 213, 231, 233, 238, 240, 228, 229, 252, 279, 280};
} // namespace

WORD CmdKindButtonId(int nEntry)
{
    if (nEntry < 1 || nEntry >= CMD_KIND_ENTRIES) return 0;
    // Button ids skip one number after entry 32: entry 1 gives 1267, entry 32 gives 1298 and entry
    // 33 gives 1300. Entries outside 1..45 give 0.
    return (WORD)(nEntry <= 32 ? 1266 + nEntry : 1267 + nEntry);
}

// Index 0, and anything from FlowCmd::Count up, give 0 without reading the table.
WORD CmdKindTemplate(int nKind) { return nKind > 0 && nKind < FlowCmd::Count ? KIND_TEMPLATES[nKind] : 0; }

bool CmdKindHasDialog(int nKind) { return nKind >= FlowCmd::Wait && nKind <= FlowCmd::Loop; }

WORD ItemCmdKindTemplate(int nItemKind)
{
    if (nItemKind == ItemCmd::FlowChange) return IDD_FLOW_CHANGE;
    return CmdKindTemplate(ItemKindToFlowKind(nItemKind));
}

bool ItemCmdKindHasDialog(int nItemKind)
{
    return nItemKind == ItemCmd::FlowChange || CmdKindHasDialog(ItemKindToFlowKind(nItemKind));
}

void FitCmdParams(cEdCmd& cmd)
{
    // Any set other than the flow set counts as the item-effect set. resize keeps the leading
    // values, drops extra ones and appends zeros, and a count of 0 or less empties the vector.
    const int nCount = CmdParamCount(cmd.m_cSet == CMDSET_FLOW ? CMDSET_FLOW : CMDSET_ITEM, cmd.m_cKind);
    cmd.m_vParam.resize((size_t)(nCount > 0 ? nCount : 0), 0);
}

void SetNewCmdDefaults(cEdCmd& cmd, int nKind)
{
    switch (nKind) {
    case FlowCmd::Wait:
        cmd.m_sTime = 1;
        break;
    case FlowCmd::CircleMove:
        cmd.NewMove();
        cmd.m_sTime = 1;
        cmd.m_pMove->m_cSpeedSpec = 1;
        cmd.m_pMove->m_sSpeed = 20;
        cmd.m_pMove->m_sAngle = 0;
        cmd.m_pMove->m_sDistance = 360;
        cmd.m_pMove->m_sAccuracy = 6;
        break;
    case FlowCmd::LineMove:
    case FlowCmd::GroundTurnMove:
    case FlowCmd::RushMove:
    case FlowCmd::HomingMove:
    case FlowCmd::OffscreenMove:
    case FlowCmd::DisableMove:
        cmd.NewMove();
        cmd.m_sTime = 1;
        cmd.m_pMove->m_sMaxSpeed = 200;
        if (nKind == FlowCmd::HomingMove) cmd.m_pMove->m_sAccuracy = 0;
        break;
    default:
        break;
    }
}

double MoveRatio(int nSpeedType, int nDistance, int nDistUnit, int nTime, int nSpeed)
{
    // Distance unit 1 is already in dots; otherwise the distance is multiplied by 16. For example,
    // distance 5 in unit 0 over time 40 gives 80 / 40 = 2.0.
    const double dDots = nDistUnit == 1 ? (double)nDistance : 16.0 * nDistance;
    // Type 2 divides by the speed and any other type by the time, after narrowing to short. A zero
    // divisor returns 0.0.
    const short sDivisor = (short)(nSpeedType == 2 ? nSpeed : nTime);
    return sDivisor ? dDots / sDivisor : 0.0;
}

const char* const MOVE_SPEED_REFUSAL = "「距離÷速度」を0.10以上、または-0.10以下にして下さい！";
const char* const MOVE_TIME_WARNING =
    "なるべく「距離÷時間」を-600～600にして下さい！\nそうしないと速度制限がかかって、移動距離も指定した「距離」"
    "より短くなります。\nそれでもこの設定でよろしいですか？";

int MoveOkCheck(int nSpeedType, double dRatio)
{
    // The check is a negated range, so only ratios at or beyond ±0.1 pass: 0.05 is refused, and
    // -0.1 passes. Type 1 warns only strictly outside ±600, so 600 passes, and type 0 never
    // objects.
    if (nSpeedType == 2 && !(dRatio <= -0.1 || dRatio >= 0.1)) return MOVECHECK_REFUSE;
    if (nSpeedType == 1 && (dRatio < -600.0 || dRatio > 600.0)) return MOVECHECK_WARN;
    return MOVECHECK_OK;
}

sSpeedGroupRules SpeedGroupRules(int nSpeedType, double dRatio)
{
    sSpeedGroupRules r;
    // Type 0 opens time and speed, type 1 time and distance, and type 2 speed and distance. The
    // ratio and hint texts are filled only for types 1 and 2.
    const bool bTime = nSpeedType != 2;
    const bool bSpeed = nSpeedType != 1;
    const bool bDist = nSpeedType != 0;
    r.vEnable = {{IDC_CMD_TIME, bTime},      {IDC_CMD_TIMECLONE, bTime},    {IDC_MOVE_SPEED, bSpeed},
                 {IDC_MOVE_SPEEDCLONE, bSpeed}, {IDC_MOVE_DIST, bDist},    {IDC_MOVE_DISTCLONE, bDist},
                 {IDC_MOVE_DISTUNIT, bDist}};
    r.bShowRatio = bDist;
    if (nSpeedType == 1) {
        FormatString(r.strRatio, "距離(dot)÷時間　＝　%0.1lf (※分身は無視)", dRatio);
        r.strHint = "※距離(dot)÷時間を-600～600にすること";
    } else if (nSpeedType == 2) {
        FormatString(r.strRatio, "距離(dot)÷速度　＝　%0.2lf (※分身は無視)", dRatio);
        r.strHint = "※距離(dot)÷速度を0.10以上(-0.10以下)にすること";
    }
    return r;
}

sLineMoveOut LineMoveRules(const sLineMoveIn& in)
{
    sLineMoveOut r;
    r.bUncheckMirrors = false;
    // Setting by direction leaves only the direction controls working. The mirror-rotation box
    // closes for direction 12.
    if (in.nDirType == 0) {
        r.vEnable = {{IDC_MOVE_DIR, true},         {IDC_MOVE_TURNREVERSE, true}, {IDC_MOVE_COORDTYPE, false},
                     {IDC_MOVE_TARGETUNIT, false}, {IDC_MOVE_USETARGETX, false}, {IDC_MOVE_TARGETX, false},
                     {IDC_MOVE_TARGETDOTX, false}, {IDC_MOVE_MIRRORX, false},    {IDC_MOVE_USETARGETY, false},
                     {IDC_MOVE_TARGETY, false},    {IDC_MOVE_TARGETDOTY, false}, {IDC_MOVE_MIRRORY, false},
                     {IDC_MOVE_UNTILTARGET, false}, {IDC_MOVE_NOJITTER, false},
                     {IDC_MOVE_MIRRORROT, in.nDir != 12}};
        return r;
    }
    const bool bFixed = in.nCoordType == 2 || in.nCoordType == 3;
    r.bUncheckMirrors = bFixed;
    r.vEnable = {{IDC_MOVE_DIR, false},         {IDC_MOVE_TURNREVERSE, false}, {IDC_MOVE_COORDTYPE, true},
                 {IDC_MOVE_TARGETUNIT, true},   {IDC_MOVE_USETARGETX, true},   {IDC_MOVE_USETARGETY, true},
                 {IDC_MOVE_UNTILTARGET, true},  {IDC_MOVE_NOJITTER, true},     {IDC_MOVE_MIRRORX, !bFixed},
                 {IDC_MOVE_MIRRORY, !bFixed}};
    // An unused axis takes its edits and its mirror box out as well.
    r.vEnable.push_back({IDC_MOVE_TARGETX, in.bTargetX != 0});
    r.vEnable.push_back({IDC_MOVE_TARGETDOTX, in.bTargetX != 0});
    // This second entry for the same mirror box comes after the !bFixed one, so an unused axis
    // ends with its mirror disabled when the list is applied in order.
    if (!in.bTargetX) r.vEnable.push_back({IDC_MOVE_MIRRORX, false});
    r.vEnable.push_back({IDC_MOVE_TARGETY, in.bTargetY != 0});
    r.vEnable.push_back({IDC_MOVE_TARGETDOTY, in.bTargetY != 0});
    if (!in.bTargetY) r.vEnable.push_back({IDC_MOVE_MIRRORY, false});
    r.vEnable.push_back({IDC_MOVE_MIRRORROT, true});
    return r;
}
