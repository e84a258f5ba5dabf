/*
 * Builds the wait dialog and the movement dialogs by binding each dialog control to a field of the
 * edited command or of its move record. Every constructor appends bound wrappers to the control
 * vectors. OnInit later hands each vector to the base with AddCtrls and then calls FinishInit, so
 * all binding is done in the constructors. cMoveCmdDlg owns the vectors and the speed, inertia and
 * animation groups; each movement kind binds the groups it has plus its own controls. After a
 * control changes, OnCtrlChange re-derives which controls are enabled from the controls' live
 * values, and CheckOk can refuse OK or ask for confirmation based on the speed ratio.
 */
#include "editor/flow/MoveCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "common/log/MessageBox.h"
#include "editor/flow/CmdDlgRules.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/MoveShotLabels.h"
#include "resources/editor/FlowIds.h"

// Appends two value edits and one check to the given vectors. The time edit accepts 1 to 9999 and
// its clone −500 to 500, and both spin buttons step by 1. The wait dialog and the cMoveCmdDlg
// constructor call this before any kind-specific binding, so these three wrappers come first in
// their vectors.
void BindTimeGroup(cEdCmd& cmd, std::vector<CmdEdit16>& vEdit, std::vector<CmdCheck8>& vCheck)
{
    vEdit.emplace_back();
    vEdit.back().SetBind(IDC_CMD_TIME, &cmd.m_sTime, (short)1, (short)9999, IDC_CMD_TIME_SPIN, (short)1);
    vEdit.emplace_back();
    vEdit.back().SetBind(IDC_CMD_TIMECLONE, &cmd.m_sTimeClone, (short)-500, (short)500, IDC_CMD_TIMECLONE_SPIN,
                         (short)1);
    vCheck.emplace_back();
    vCheck.back().SetBind(IDC_CMD_PARALLEL, &cmd.m_cParallel);
}

// --- wait -------------------------------------------------------------------------------------

cWaitCmdDlg::cWaitCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cWaitCmdDlg>();
    cEdCmd& cmd = *Cmd();
    // Only a new command is reset, to the wait kind's defaults, and this happens before its fields
    // are bound; an existing command keeps its own values.
    if (m_Context.m_bNew) SetNewCmdDefaults(cmd, FlowCmd::Wait);
    BindTimeGroup(cmd, m_vEdit16, m_vCheck);
}

void cWaitCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    // The base OnInit runs first, then both bound vectors are registered, and FinishInit comes
    // last.
    cCmdDlg::OnInit(wParam, lParam);
    AddCtrls(m_vEdit16);
    AddCtrls(m_vCheck);
    FinishInit();
}

// Every command, OK included, goes to BaseCommand; its result is not used here.
void cWaitCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }

// --- the movements' shared groups ---------------------------------------------------------------

cMoveCmdDlg::cMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_bSpeedGroup(1)
{
    cEdCmd& cmd = *Cmd();
    // The defaults are those of the command's own kind (m_cKind), so this one constructor serves
    // every movement kind.
    if (m_Context.m_bNew) SetNewCmdDefaults(cmd, cmd.m_cKind);
    // A movement without its record (a damaged file) gets a default one to edit.
    if (!cmd.m_pMove) cmd.NewMove();
    // The vectors hold every control of the largest dialog, so that binding never moves them.
    m_vEdit16.reserve(24);
    // As a worked count, the line move binds 12 value edits, 13 checks and 7 byte combos, and the
    // rush and homing moves bind 13 edits each. All of these fit within the reserved sizes.
    m_vEditDbl.reserve(1);
    m_vCheck.reserve(16);
    m_vCombo8.reserve(8);
    m_vCombo16.reserve(1);
    m_vLabel.reserve(2);
    // The time group is bound here for every movement kind, so its wrappers come before each
    // subclass's own bindings.
    BindTimeGroup(cmd, m_vEdit16, m_vCheck);
}

void cMoveCmdDlg::BindSpeedGroup()
{
    // The speed group binds speed and its clone (−200 to 200), distance (1 to 64) with its clone
    // (−40 to 40), and the speed type and distance unit combos. The two labels have no field;
    // UpdateGroups writes their text and shows or hides them.
    cEdMove& m = *Move();
    m_vCombo8.emplace_back();
    m_vCombo8.back().SetBind(IDC_MOVE_SPEEDTYPE, &m.m_cSpeedSpec, SpeedSpecLabels, 0);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_SPEED, &m.m_sSpeed, (short)-200, (short)200, IDC_MOVE_SPEED_SPIN, (short)1);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_SPEEDCLONE, &m.m_sSpeedClone, (short)-200, (short)200,
                             IDC_MOVE_SPEEDCLONE_SPIN, (short)1);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_DIST, &m.m_sDistance, (short)1, (short)64, IDC_MOVE_DIST_SPIN, (short)1);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_DISTCLONE, &m.m_sDistanceClone, (short)-40, (short)40, IDC_MOVE_DISTCLONE_SPIN,
                             (short)1);
    m_vCombo8.emplace_back();
    m_vCombo8.back().SetBind(IDC_MOVE_DISTUNIT, &m.m_cDistanceUnit, UnitHblDotLabels, 0);
    m_vLabel.emplace_back();
    m_vLabel.back().SetBind(IDC_MOVE_RATIO);
    m_vLabel.emplace_back();
    m_vLabel.back().SetBind(IDC_MOVE_HINT);
}

void cMoveCmdDlg::BindInertiaGroup()
{
    // A max speed of 0 to 200 and a turn factor edited as a double from 0.0 to 9.9 in steps of
    // 0.1. UpdateGroups enables both only while the inertia check is set.
    cEdMove& m = *Move();
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_MOVE_INERTIA, &m.m_cInertia);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_MAXSPEED, &m.m_sMaxSpeed, (short)0, (short)200, IDC_MOVE_MAXSPEED_SPIN,
                             (short)1);
    m_vEditDbl.emplace_back();
    m_vEditDbl.back().SetBind(IDC_MOVE_TURNFACTOR, &m.m_dTurnFactor, 0.0, 9.9, IDC_MOVE_TURNFACTOR_SPIN, 0.1);
}

void cMoveCmdDlg::BindAnimeGroup(WORD nTypeId)
{
    // Each dialog that binds this group rebuilds the animation list from the database, headed by
    // an entry that leaves the animation unchanged.
    FillDataCombo(m_vAnimeLabels, g_Database.m_vAnime, "なし（変更しない）", 0, 2, 0);
    m_vCombo8.emplace_back();
    // The animation type is stored in the move record, but the chosen animation is stored in the
    // command's own 16-bit m_sAnime. nTypeId lets the circle move bind its own type combo.
    m_vCombo8.back().SetBind(nTypeId, &Move()->m_cAnimeMode, MoveAnimeLabels, 0);
    m_vCombo16.emplace_back();
    m_vCombo16.back().SetBind(IDC_MOVE_ANIME, &Cmd()->m_sAnime, &m_vAnimeLabels, 0);
}

void cMoveCmdDlg::BindMoveGroups()
{
    // The line, ground turn, rush, homing and off-screen dialogs call this. The circle move binds
    // its own speed controls and only the animation group.
    BindSpeedGroup();
    BindInertiaGroup();
    BindAnimeGroup(IDC_MOVE_ANIMETYPE);
}

void cMoveCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    // All six vectors are registered after the base OnInit; a kind that leaves a vector empty adds
    // nothing from it.
    cCmdDlg::OnInit(wParam, lParam);
    AddCtrls(m_vEdit16);
    AddCtrls(m_vEditDbl);
    AddCtrls(m_vCheck);
    AddCtrls(m_vCombo8);
    AddCtrls(m_vCombo16);
    AddCtrls(m_vLabel);
    FinishInit();
}

void cMoveCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam) { BaseCommand(wParam, lParam); }

void cMoveCmdDlg::EnableById(WORD nId, bool bEnable)
{
    // Searches the edit, double edit, check and byte and 16-bit combo vectors in that order and
    // enables only the first match. Labels are not searched, and an id found in none of these
    // vectors goes to ReportMissingCtrl.
    const BOOL b = bEnable ? TRUE : FALSE;
    for (CmdEdit16& e : m_vEdit16)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.Enable(b);
    for (CmdEditDbl& e : m_vEditDbl)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.Enable(b);
    for (CmdCheck8& e : m_vCheck)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.Enable(b);
    for (CmdCombo8& e : m_vCombo8)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.Enable(b);
    for (CmdCombo16& e : m_vCombo16)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.Enable(b);
    ReportMissingCtrl(nId);
}

void cMoveCmdDlg::EnableAll(const std::vector<std::pair<WORD, bool>>& vEnable)
{
    // Pairs are applied in list order, so a later pair for the same id overrides an earlier one.
    for (const auto& e : vEnable) EnableById(e.first, e.second);
}

int cMoveCmdDlg::ComboSel(WORD nId)
{
    // Each reader returns 0 when no control of its type carries the id; EditValue(IDC_MOVE_DIST)
    // is one example, in a dialog that bound no distance edit. ComboSel gives the selected item's
    // data.
    cBindCombo<signed char>* p = FindCtrl(m_vCombo8, nId);
    return p ? p->GetSelData() : 0;
}

int cMoveCmdDlg::Checked(WORD nId)
{
    cBindCheck<signed char>* p = FindCtrl(m_vCheck, nId);
    return p ? p->GetCheck() : 0;
}

int cMoveCmdDlg::EditValue(WORD nId)
{
    // Reads the edit's current value through ReadValue rather than the bound field, so the rules
    // follow input that OK has not yet stored.
    cCtrlEditVal<short>* p = FindCtrl(m_vEdit16, nId);
    return p ? (int)p->ReadValue() : 0;
}

double cMoveCmdDlg::CurrentRatio()
{
    // Gives MoveRatio the speed type, distance, distance unit, time and speed as the controls show
    // them now; any of these that has no control gives 0.
    const int nType = ComboSel(IDC_MOVE_SPEEDTYPE);
    return MoveRatio(nType, EditValue(IDC_MOVE_DIST), ComboSel(IDC_MOVE_DISTUNIT), EditValue(IDC_CMD_TIME),
                     EditValue(IDC_MOVE_SPEED));
}

void cMoveCmdDlg::UpdateGroups(WORD nAnimeTypeId)
{
    const int nType = ComboSel(IDC_MOVE_SPEEDTYPE);
    // The speed rules come first. The inertia and animation enables are set afterwards, so for
    // those three ids they replace whatever r.vEnable set.
    const sSpeedGroupRules r = SpeedGroupRules(nType, CurrentRatio());
    EnableAll(r.vEnable);
    // Both labels are shown or hidden together, and their text is rewritten only while they are
    // shown, so hidden labels keep their last text.
    for (CmdLabel& l : m_vLabel) l.m_Ctrl.Show(r.bShowRatio ? 1 : 0);
    if (r.bShowRatio) {
        FindCtrl(m_vLabel, IDC_MOVE_RATIO)->SetText(r.strRatio.c_str());
        FindCtrl(m_vLabel, IDC_MOVE_HINT)->SetText(r.strHint.c_str());
    }
    const bool bInertia = Checked(IDC_MOVE_INERTIA) != 0;
    EnableById(IDC_MOVE_MAXSPEED, bInertia);
    EnableById(IDC_MOVE_TURNFACTOR, bInertia);
    // The animation combo is enabled only when the type combo's selected data is 2; any other
    // value disables it.
    EnableById(IDC_MOVE_ANIME, ComboSel(nAnimeTypeId) == 2);
}

// The ground turn, rush, homing and off-screen dialogs do not override this, so they get only the
// shared group rules.
void cMoveCmdDlg::OnCtrlChange() { UpdateGroups(IDC_MOVE_ANIMETYPE); }

bool cMoveCmdDlg::CheckOk()
{
    // The circle move clears m_bSpeedGroup and so passes without a ratio check.
    if (!m_bSpeedGroup) return true;
    // A refusal shows an error and returns false. A warning asks yes or no, and any answer other
    // than No accepts. Every other result accepts.
    switch (MoveOkCheck(ComboSel(IDC_MOVE_SPEEDTYPE), CurrentRatio())) {
    case MOVECHECK_REFUSE:
        ErrorBoxF("%s", MOVE_SPEED_REFUSAL);
        return false;
    case MOVECHECK_WARN:
        return ShowMessageBox(m_hWnd, MOVE_TIME_WARNING, "警告", MB_YESNO | MB_ICONWARNING) != IDNO;
    default:
        return true;
    }
}

// --- line move -----------------------------------------------------------------------------------

cLineMoveCmdDlg::cLineMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cMoveCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cLineMoveCmdDlg>();
    cEdMove& m = *Move();
    // The shared groups are bound before the line-specific controls. The lambdas below only
    // shorten the emplace-then-bind pairs.
    BindMoveGroups();
    auto combo = [&](WORD nId, signed char* p, const std::string* pLabels) {
        m_vCombo8.emplace_back();
        m_vCombo8.back().SetBind(nId, p, pLabels, 0);
    };
    auto check = [&](WORD nId, signed char* p) {
        m_vCheck.emplace_back();
        m_vCheck.back().SetBind(nId, p);
    };
    auto edit = [&](WORD nId, short* p, short nMin, short nMax, WORD nSpin) {
        m_vEdit16.emplace_back();
        m_vEdit16.back().SetBind(nId, p, nMin, nMax, nSpin, (short)1);
    };
    combo(IDC_MOVE_DIRTYPE, &m.m_cSpecType, MoveSpecLabels);
    combo(IDC_MOVE_DIR, &m.m_cDirection, DirectionLabels);
    check(IDC_MOVE_TURNREVERSE, &m.m_cReverseOnTurn);
    combo(IDC_MOVE_COORDTYPE, &m.m_cTargetType, MoveTargetTypeLabels);
    combo(IDC_MOVE_TARGETUNIT, &m.m_cTargetUnit, UnitBlDotLabels);
    check(IDC_MOVE_USETARGETX, &m.m_cUseTargetX);
    // Target coordinates range over ±16383 and their dot offsets over ±640. The angle and its
    // clone below range over ±7200.
    edit(IDC_MOVE_TARGETX, &m.m_sTargetX, -16383, 16383, IDC_MOVE_TARGETX_SPIN);
    edit(IDC_MOVE_TARGETDOTX, &m.m_sTargetDotX, -640, 640, IDC_MOVE_TARGETDOTX_SPIN);
    check(IDC_MOVE_MIRRORX, &m.m_cMirrorX);
    check(IDC_MOVE_USETARGETY, &m.m_cUseTargetY);
    edit(IDC_MOVE_TARGETY, &m.m_sTargetY, -16383, 16383, IDC_MOVE_TARGETY_SPIN);
    edit(IDC_MOVE_TARGETDOTY, &m.m_sTargetDotY, -640, 640, IDC_MOVE_TARGETDOTY_SPIN);
    check(IDC_MOVE_MIRRORY, &m.m_cMirrorY);
    check(IDC_MOVE_UNTILTARGET, &m.m_cUntilArrive);
    check(IDC_MOVE_NOJITTER, &m.m_cNoJitter);
    edit(IDC_MOVE_ANGLE, &m.m_sAngle, -7200, 7200, IDC_MOVE_ANGLE_SPIN);
    edit(IDC_MOVE_ANGLECLONE, &m.m_sAngleClone, -7200, 7200, IDC_MOVE_ANGLECLONE_SPIN);
    check(IDC_MOVE_MIRRORROT, &m.m_cMirrorAngle);
    check(IDC_MOVE_NOMOVEX, &m.m_cNoMoveX);
    check(IDC_MOVE_NOMOVEY, &m.m_cNoMoveY);
    check(IDC_MOVE_KEEPFACING, &m.m_cKeepFacing);
}

void cLineMoveCmdDlg::OnCtrlChange()
{
    sLineMoveIn in;
    // Only the five values LineMoveRules needs are read, all from the live controls.
    in.nDirType = ComboSel(IDC_MOVE_DIRTYPE);
    in.nDir = ComboSel(IDC_MOVE_DIR);
    in.nCoordType = ComboSel(IDC_MOVE_COORDTYPE);
    in.bTargetX = Checked(IDC_MOVE_USETARGETX);
    in.bTargetY = Checked(IDC_MOVE_USETARGETY);
    const sLineMoveOut r = LineMoveRules(in);
    if (r.bUncheckMirrors) {
        // Both mirror checks are bound in this constructor, so FindCtrl finds them. They are
        // unchecked before the enable list is applied.
        FindCtrl(m_vCheck, IDC_MOVE_MIRRORX)->SetCheck(0);
        FindCtrl(m_vCheck, IDC_MOVE_MIRRORY)->SetCheck(0);
    }
    EnableAll(r.vEnable);
    // UpdateGroups runs last, so for any id that both rule sets name, the shared group's setting
    // wins.
    UpdateGroups(IDC_MOVE_ANIMETYPE);
}

// --- ground turn move ------------------------------------------------------------------------------

cGroundTurnMoveCmdDlg::cGroundTurnMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                             cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cMoveCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cGroundTurnMoveCmdDlg>();
    // The ground turn has the time group and the three shared groups only, with the base
    // OnCtrlChange applying their rules.
    BindMoveGroups();
}

// --- circle move -----------------------------------------------------------------------------------

cCircleMoveCmdDlg::cCircleMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                     cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cMoveCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cCircleMoveCmdDlg>();
    // Clearing m_bSpeedGroup makes CheckOk skip the ratio check, because this dialog binds no
    // distance controls for MoveRatio to use.
    m_bSpeedGroup = 0;
    cEdMove& m = *Move();
    auto check = [&](WORD nId, signed char* p) {
        m_vCheck.emplace_back();
        m_vCheck.back().SetBind(nId, p);
    };
    auto edit = [&](WORD nId, short* p, short nMin, short nMax, WORD nSpin) {
        m_vEdit16.emplace_back();
        m_vEdit16.back().SetBind(nId, p, nMin, nMax, nSpin, (short)1);
    };
    m_vCombo8.emplace_back();
    // The rotation combo stores into the record's m_cDirection.
    m_vCombo8.back().SetBind(IDC_CIRCLE_ROTATION, &m.m_cDirection, RotationLabels, 0);
    check(IDC_MOVE_MIRRORX, &m.m_cMirrorX);
    check(IDC_MOVE_MIRRORY, &m.m_cMirrorY);
    check(IDC_CIRCLE_NOMOVEX, &m.m_cNoMoveX);
    check(IDC_MOVE_NOMOVEY, &m.m_cNoMoveY);
    check(IDC_MOVE_KEEPFACING, &m.m_cKeepFacing);
    m_vCombo8.emplace_back();
    m_vCombo8.back().SetBind(IDC_MOVE_SPEEDTYPE, &m.m_cSpeedSpec, CircleSpecLabels, 0);
    // The move record's fields are reused here. Speed ranges over ±180, m_sAngle holds the start
    // angle and m_sDistance the end angle (both ±7200), and m_sAccuracy holds the radius (0 to 20,
    // clone ±20).
    edit(IDC_MOVE_SPEED, &m.m_sSpeed, -180, 180, IDC_MOVE_SPEED_SPIN);
    edit(IDC_MOVE_SPEEDCLONE, &m.m_sSpeedClone, -180, 180, IDC_MOVE_SPEEDCLONE_SPIN);
    edit(IDC_CIRCLE_START, &m.m_sAngle, -7200, 7200, IDC_CIRCLE_START_SPIN);
    edit(IDC_CIRCLE_STARTCLONE, &m.m_sAngleClone, -7200, 7200, IDC_CIRCLE_STARTCLONE_SPIN);
    edit(IDC_CIRCLE_END, &m.m_sDistance, -7200, 7200, IDC_CIRCLE_END_SPIN);
    edit(IDC_CIRCLE_ENDCLONE, &m.m_sDistanceClone, -7200, 7200, IDC_CIRCLE_ENDCLONE_SPIN);
    edit(IDC_CIRCLE_RADIUS, &m.m_sAccuracy, 0, 20, IDC_CIRCLE_RADIUS_SPIN);
    edit(IDC_CIRCLE_RADIUSCLONE, &m.m_sAccuracyClone, -20, 20, IDC_CIRCLE_RADIUSCLONE_SPIN);
    // The animation type has its own id here. UpdateGroups is never called for this dialog,
    // because it overrides OnCtrlChange.
    BindAnimeGroup(IDC_MOVE_CIRCLE_ANIMETYPE);
}

void cCircleMoveCmdDlg::OnCtrlChange()
{
    // For example, speed type data 1 enables the speed pair and disables the time pair; any other
    // value does the reverse.
    const bool bBySpeed = ComboSel(IDC_MOVE_SPEEDTYPE) == 1;
    EnableAll({{IDC_CMD_TIME, !bBySpeed},
               {IDC_CMD_TIMECLONE, !bBySpeed},
               {IDC_MOVE_SPEED, bBySpeed},
               {IDC_MOVE_SPEEDCLONE, bBySpeed},
               {IDC_MOVE_ANIME, ComboSel(IDC_MOVE_CIRCLE_ANIMETYPE) == 2}});
}

// --- rush and homing moves ------------------------------------------------------------------------

namespace {
// The target and its offset, shared by the rush and the homing move (all always enabled).
void BindTargetOffset(cEdMove& m, std::vector<CmdEdit16>& vEdit, std::vector<CmdCheck8>& vCheck,
                      std::vector<CmdCombo8>& vCombo)
{
    vCombo.emplace_back();
    vCombo.back().SetBind(IDC_MOVE_TARGET, &m.m_cTargetNo, TargetNoLabels, 0);
    auto edit = [&](WORD nId, short* p, WORD nSpin) {
        vEdit.emplace_back();
        // Every offset here ranges over ±640, narrower than the line move's ±16383 target
        // coordinates.
        vEdit.back().SetBind(nId, p, (short)-640, (short)640, nSpin, (short)1);
    };
    auto check = [&](WORD nId, signed char* p) {
        vCheck.emplace_back();
        vCheck.back().SetBind(nId, p);
    };
    edit(IDC_MOVE_TARGETX, &m.m_sTargetX, IDC_MOVE_TARGETX_SPIN);
    edit(IDC_MOVE_TARGETDOTX, &m.m_sTargetDotX, IDC_MOVE_TARGETDOTX_SPIN);
    check(IDC_MOVE_MIRRORX, &m.m_cMirrorX);
    edit(IDC_MOVE_TARGETY, &m.m_sTargetY, IDC_MOVE_TARGETY_SPIN);
    edit(IDC_MOVE_TARGETDOTY, &m.m_sTargetDotY, IDC_MOVE_TARGETDOTY_SPIN);
    check(IDC_MOVE_MIRRORY, &m.m_cMirrorY);
    check(IDC_CIRCLE_NOMOVEX, &m.m_cNoMoveX);
    check(IDC_MOVE_NOMOVEY, &m.m_cNoMoveY);
    check(IDC_MOVE_KEEPFACING, &m.m_cKeepFacing);
}
} // namespace

cRushMoveCmdDlg::cRushMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cMoveCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cRushMoveCmdDlg>();
    cEdMove& m = *Move();
    BindMoveGroups();
    // The order is: shared groups, then target and offset, then the rush's angle pair and angle
    // mirror.
    BindTargetOffset(m, m_vEdit16, m_vCheck, m_vCombo8);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_ANGLE, &m.m_sAngle, (short)-7200, (short)7200, IDC_MOVE_ANGLE_SPIN, (short)1);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_MOVE_ANGLECLONE, &m.m_sAngleClone, (short)-7200, (short)7200,
                             IDC_MOVE_ANGLECLONE_SPIN, (short)1);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_MOVE_MIRRORROT, &m.m_cMirrorAngle);
}

cHomingMoveCmdDlg::cHomingMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                     cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cMoveCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cHomingMoveCmdDlg>();
    cEdMove& m = *Move();
    BindMoveGroups();
    BindTargetOffset(m, m_vEdit16, m_vCheck, m_vCombo8);
    m_vEdit16.emplace_back();
    // The radius and its clone, stored in m_sAccuracy, both range from 0 to 10.
    m_vEdit16.back().SetBind(IDC_HOMING_RADIUS, &m.m_sAccuracy, (short)0, (short)10, IDC_HOMING_RADIUS_SPIN, (short)1);
    m_vEdit16.emplace_back();
    m_vEdit16.back().SetBind(IDC_HOMING_RADIUSCLONE, &m.m_sAccuracyClone, (short)0, (short)10,
                             IDC_HOMING_RADIUSCLONE_SPIN, (short)1);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_MOVE_NOJITTER, &m.m_cNoJitter);
}

// --- off-screen avoidance and the disabling of movement ------------------------------------------

cOffscreenMoveCmdDlg::cOffscreenMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                           cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cMoveCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cOffscreenMoveCmdDlg>();
    cEdMove& m = *Move();
    BindMoveGroups();
    m_vCombo8.emplace_back();
    // Beyond the shared groups, only a direction combo and the keep-facing check are bound.
    m_vCombo8.back().SetBind(IDC_MOVE_DIR, &m.m_cDirection, DirectionLabels, 0);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_MOVE_KEEPFACING, &m.m_cKeepFacing);
}

void cOffscreenMoveCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Commands other than OK, and OK in the template of kind 7, take the plain path.
    if (LOWORD(wParam) != IDC_CMD_OK || m_wTemplate != IDD_CMD_NOMOVE) {
        BaseCommand(wParam, lParam);
        return;
    }
    // The template of kind 8 has the time group only: the move record keeps what it held
    // instead of what the absent controls read as.
    const cEdMove keep = *Move();
    if (BaseCommand(wParam, lParam)) *Move() = keep;
}
