/*
 * Builds the shot and sword command dialogs on a shared base that binds edits, checks and combos
 * to the fields of the command's shot record. The base constructor fills a new command's defaults
 * and makes sure the record exists, so every later binding through Shot() has a record to point
 * at. The shot dialog keeps two parameter groups, formation and trajectory, whose labels, ranges
 * and defaults ApplyParams derives from the chosen entry. OnCtrlChange refreshes which dependent
 * controls are enabled. The sword dialog keeps its time edit in step with the chosen sword type.
 * Both dialogs share the hit group, whose item list is rebuilt only when the chosen item palette
 * changes.
 */
#include "editor/flow/ShotSwordCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorPictures.h"
#include "editor/app/data/GraphicPick.h"
#include "editor/flow/ActionCmdRules.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "model/palette/Palette.h"
#include "model/palette/PaletteLabels.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"

// --- shared by the shot, the sword and the summons ---------------------------------------------

cShotRecCmdDlg::cShotRecCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cActionCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nEntrySrc(-1)
{
    cEdCmd& cmd = *Cmd();
    // A new command gets its kind's starting values before any binding below reads the command or
    // its record.
    if (m_Context.m_bNew) SetNewActionCmdDefaults(cmd, FlowKind());
    // A shot kind without its record (a damaged file) gets a default one to edit.
    if (!cmd.m_pShot) cmd.NewShot();
    // The formation group starts with nApplied -1, so its first ApplyParams counts as no change
    // and keeps the stored parameter values.
    m_Form = {{IDC_SHOT_FORM1, IDC_SHOT_FORM2, IDC_SHOT_FORM3},
              {IDC_SHOT_FORMLABEL1, IDC_SHOT_FORMLABEL2, IDC_SHOT_FORMLABEL3},
              -1};
}

// The parameter edits get a broad 0..999 range here, which ApplyParams later narrows for each
// formation. The labels are registered with no text, and ApplyParams writes it.
void cShotRecCmdDlg::BindFormation()
{
    cEdShot& s = Shot();
    Combo8(IDC_SHOT_FORMATION, &s.m_cFormation, FormationLabels, 0);
    Edit16(IDC_SHOT_FORM1, &s.m_sFormParam[0], 0, 999, IDC_SHOT_FORM1_SPIN);
    Edit16(IDC_SHOT_FORM2, &s.m_sFormParam[1], 0, 999, IDC_SHOT_FORM2_SPIN);
    Edit16(IDC_SHOT_FORM3, &s.m_sFormParam[2], 0, 999, IDC_SHOT_FORM3_SPIN);
    for (WORD id : m_Form.anLabel) Label(id);
    // The count runs from 1 to 127, within a signed 8-bit field.
    Edit8(IDC_SHOT_COUNT, &s.m_cCount, 1, 127, IDC_SHOT_COUNT_SPIN);
    Combo8(IDC_SHOT_DIR, &s.m_cDirection, DirectionLabels, 0);
    Combo8(IDC_SHOT_AIMKIND, &s.m_cAimTarget, AimTargetLabels, 0);
    Combo8(IDC_SHOT_AIMTARGETNO, &s.m_cAimTargetNo, TargetNoLabels, 0);
}

// Each of the three slots takes its label, range, default and use flag from fnParam(nChoice, k). A
// negative choice, meaning no selection, leaves the group untouched. The first applied choice is
// never a change: with nApplied -1 and choice 4, the stored values stay. A later switch from 4 to
// 2 writes choice 2's defaults into all three edits.
void cShotRecCmdDlg::ApplyParams(sParamGroup& g, int nChoice, const cParamInfo& (*fnParam)(int, int))
{
    if (nChoice < 0) return;
    const bool bChanged = g.nApplied != -1 && g.nApplied != nChoice;
    for (int k = 0; k < 3; k++) {
        const cParamInfo& info = fnParam(nChoice, k);
        if (cCtrl* pLabel = CtrlOf(g.anLabel[k])) pLabel->SetText(info.m_strLabel.c_str());
        SetEditRange(g.anEdit[k], info.m_sMin, info.m_sMax);
        // Defaults overwrite the edits only on a real change. Otherwise each edit keeps its own
        // value and is committed under the new range.
        if (bChanged) SetEditValue(g.anEdit[k], info.m_sDefault);
        else if (cCtrl* pEdit = CtrlOf(g.anEdit[k])) pEdit->Commit();
        // Slots that the choice does not use are disabled rather than hidden.
        EnableId(g.anEdit[k], info.IsUsed());
    }
    // Once the choice is recorded, applying the same choice again keeps whatever values the user
    // typed.
    g.nApplied = nChoice;
}

void cShotRecCmdDlg::BindHitGroup()
{
    cEdShot& s = Shot();
    // The effect list comes from the database's effects, with one extra leading entry.
    FillDataCombo(m_vEffectLabels, g_Database.m_vEffect, "なし", 0, 2, 0);
    Combo16(IDC_SHOT_EFFECT, &s.m_sEffect, &m_vEffectLabels, 0);
    Check8(IDC_SHOT_ATTACK, &s.m_cAttack);
    Combo8(IDC_SHOT_FLOWID, &s.m_cFlowId, FlowIdAllLabels, 0);
    // An entry of the common palette cannot name the stage palette's items.
    Combo8(IDC_SHOT_ITEMSRC, &s.m_cDropSrc, g_nEditSource == EDITSRC_COMMON ? ItemSourceCommonLabels : ItemSourceLabels,
           0);
    // Drop source 2 reads the stage palette (entry source 1); every other source reads the common
    // palette (0). For example, m_cDropSrc 2 gives m_nEntrySrc 1 and the stage item list.
    m_nEntrySrc = s.m_cDropSrc == 2 ? 1 : 0;
    FillEntries(m_vEntryLabels, PK_ITEM, m_nEntrySrc);
    Combo16(IDC_SHOT_ITEM, &s.m_sDropItem, &m_vEntryLabels, 1);
}

// The flow combo is usable only while attack is checked. The item combo is usable only for sources
// 1 and 2, which map to palettes 0 and 1. Source 0 leaves the list as it was.
void cShotRecCmdDlg::UpdateHitGroup()
{
    EnableId(IDC_SHOT_FLOWID, Checked(IDC_SHOT_ATTACK) != 0);
    const int nSrc = Sel(IDC_SHOT_ITEMSRC);
    EnableId(IDC_SHOT_ITEM, nSrc == 1 || nSrc == 2);
    if (nSrc == 1 || nSrc == 2) RefillEntries(IDC_SHOT_ITEM, PK_ITEM, nSrc - 1);
}

// An nSrc of 1 selects the stage palette; any other value selects the common one. Any kind other
// than block or chara falls to the item list. The method is static and writes only vLabels.
void cShotRecCmdDlg::FillEntries(std::vector<std::string>& vLabels, int nKind, int nSrc)
{
    // The cast gives both branches of the conditional one common reference type.
    const cPaletteLists& p = nSrc == 1 ? static_cast<const cPaletteLists&>(g_Stage.m_Palette) : g_CommonPalette;
    switch (nKind) {
    case PK_BLOCK: MakeDataLabels(vLabels, p.m_vBlock); break;
    case PK_CHARA: MakeDataLabels(vLabels, p.m_vChara); break;
    default: MakeDataLabels(vLabels, p.m_vItem); break;
    }
}

// Does nothing when the palette is already shown. Otherwise it rebuilds the shared label vector
// and re-points every 16-bit combo with this id at it, so the control reloads its entries.
void cShotRecCmdDlg::RefillEntries(WORD nComboId, int nKind, int nSrc)
{
    if (nSrc == m_nEntrySrc) return;
    m_nEntrySrc = nSrc;
    FillEntries(m_vEntryLabels, nKind, nSrc);
    for (CmdCombo16& e : m_vCombo16)
        if (e.m_Ctrl.m_nId == nComboId) e.m_Ctrl.SetLabels(&m_vEntryLabels);
}

// --- shot -----------------------------------------------------------------------------------------

cShotCmdDlg::cShotCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cShotRecCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cShotCmdDlg>();
    // The trajectory group also starts with nApplied -1, so its first apply keeps the command's
    // stored parameters.
    m_Move = {{IDC_SHOT_MOVE1, IDC_SHOT_MOVE2, IDC_SHOT_MOVE3},
              {IDC_SHOT_MOVELABEL1, IDC_SHOT_MOVELABEL2, IDC_SHOT_MOVELABEL3},
              -1};
    cEdShot& s = Shot();
    BindTime();
    // The graphic number runs from 1 to 120; Paint reads this edit to pick the preview chip.
    Edit16(IDC_SHOT_GRAPHIC, &s.m_sGraphic, 1, 120, IDC_SHOT_GRAPHIC_SPIN);
    Button(IDC_SHOT_PICK);
    // A single image control holds the 16x16 preview; Paint reaches it as m_vImage[0].
    m_vImage.emplace_back();
    m_vImage.back().SetBind(IDC_SHOT_PREVIEW, 16, 16, -1, -1);
    Check8(IDC_SHOT_TRANSPARENT, &s.m_cTransparent);
    Edit8(IDC_SHOT_Z, &s.m_cZ, 0, 7, IDC_SHOT_Z_SPIN);
    BindFormation();
    Edit8(IDC_SHOT_CLONES, &s.m_cClones, 0, 20, IDC_SHOT_CLONES_SPIN);
    Check8(IDC_SHOT_AIMTARGET, &s.m_cAimAtTarget);
    // Angles are bounded at plus or minus 7200 in the stored unit.
    Edit16(IDC_SHOT_ANGLE, &s.m_sAngle, -7200, 7200, IDC_SHOT_ANGLE_SPIN);
    Edit16(IDC_SHOT_ANGLECLONE, &s.m_sAngleClone, -7200, 7200, IDC_SHOT_ANGLECLONE_SPIN);
    Check8(IDC_SHOT_MIRRORROT, &s.m_cMirrorAngle);
    Edit16(IDC_SHOT_SPREAD, &s.m_sSpread, 0, 180, IDC_SHOT_SPREAD_SPIN);
    Check8(IDC_SHOT_ANGLEPOS, &s.m_cAngleMovesPos);
    Edit16(IDC_SHOT_OFFSETX, &s.m_sOffsetX, -640, 640, IDC_SHOT_OFFSETX_SPIN);
    Edit16(IDC_SHOT_OFFSETXCLONE, &s.m_sOffsetXClone, -640, 640, IDC_SHOT_OFFSETXCLONE_SPIN);
    Check8(IDC_SHOT_MIRRORX, &s.m_cMirrorX);
    Edit16(IDC_SHOT_OFFSETY, &s.m_sOffsetY, -640, 640, IDC_SHOT_OFFSETY_SPIN);
    Edit16(IDC_SHOT_OFFSETYCLONE, &s.m_sOffsetYClone, -640, 640, IDC_SHOT_OFFSETYCLONE_SPIN);
    Check8(IDC_SHOT_MIRRORY, &s.m_cMirrorY);
    BindAnimeSound(1);
    Edit8(IDC_SHOT_FACTION, &s.m_cFaction, 0, 7, IDC_SHOT_FACTION_SPIN);
    Check8(IDC_SHOT_SAMEFACTION, &s.m_cSameFaction);
    Combo8(IDC_SHOT_GIANT, &s.m_cGiant, GiantSizeLabels, 1);
    Combo8(IDC_SHOT_MOVETYPE, &s.m_cMoveType, MoveTypeLabels, 0);
    Edit16(IDC_SHOT_MOVE1, &s.m_sMoveParam[0], 0, 999, IDC_SHOT_MOVE1_SPIN);
    Edit16(IDC_SHOT_MOVE2, &s.m_sMoveParam[1], 0, 999, IDC_SHOT_MOVE2_SPIN);
    Edit16(IDC_SHOT_MOVE3, &s.m_sMoveParam[2], 0, 999, IDC_SHOT_MOVE3_SPIN);
    for (WORD id : m_Move.anLabel) Label(id);
    Combo8(IDC_SHOT_MOVETARGET, &s.m_cMoveTargetNo, TargetNoLabels, 0);
    Check8(IDC_SHOT_SCROLLSYNC, &s.m_cAutoScrollSync);
    Edit16(IDC_SHOT_SPEED, &s.m_sSpeed, -200, 200, IDC_SHOT_SPEED_SPIN);
    Edit16(IDC_SHOT_SPEEDCLONE, &s.m_sSpeedClone, -200, 200, IDC_SHOT_SPEEDCLONE_SPIN);
    Check8(IDC_SHOT_USEACCEL, &s.m_cUseAccel);
    Edit16(IDC_SHOT_ACCEL, &s.m_sAccel, -200, 200, IDC_SHOT_ACCEL_SPIN);
    Edit16(IDC_SHOT_ACCELCLONE, &s.m_sAccelClone, -200, 200, IDC_SHOT_ACCELCLONE_SPIN);
    Check8(IDC_SHOT_USERANGE, &s.m_cUseRange);
    Edit16(IDC_SHOT_RANGE, &s.m_sRange, 0, 64, IDC_SHOT_RANGE_SPIN);
    // Unlike the range itself, the clone's range step can be negative, from -40 to 40.
    Edit16(IDC_SHOT_RANGECLONE, &s.m_sRangeClone, -40, 40, IDC_SHOT_RANGECLONE_SPIN);
    Check8(IDC_SHOT_KEEPATEND, &s.m_cKeepAtEnd);
    Check8(IDC_SHOT_USELIFE, &s.m_cUseLife);
    Edit16(IDC_SHOT_LIFE, &s.m_sLife, 1, 999, IDC_SHOT_LIFE_SPIN);
    Edit16(IDC_SHOT_LIFECLONE, &s.m_sLifeClone, -99, 99, IDC_SHOT_LIFECLONE_SPIN);
    Check8(IDC_SHOT_VANISH, &s.m_cShotVanish);
    Edit8(IDC_SHOT_VANISHVALUE, &s.m_cVanishValue, 1, 9, IDC_SHOT_VANISHVALUE_SPIN);
    Check8(IDC_SHOT_PIERCEBLOCK, &s.m_cPierceBlock);
    Check8(IDC_SHOT_PIERCECHARA, &s.m_cPierceChara);
    Check8(IDC_SHOT_PIERCEBLOCKCHARA, &s.m_cPierceBlockChara);
    Edit32(IDC_SHOT_POWER, &s.m_nPower, -999999, 999999, IDC_SHOT_POWER_SPIN);
    Edit8(IDC_SHOT_IMPACT, &s.m_cImpact, -20, 20, IDC_SHOT_IMPACT_SPIN);
    // The hit group is bound last, after every control it depends on.
    BindHitGroup();
}

void cShotCmdDlg::PrepareInit()
{
    // The first updates keep the command's parameter values; only later changes reset them.
    OnCtrlChange();
    // UpdateFormation runs after OnCtrlChange, so its forced aim check and full enable list
    // override the aim-target-number enabling done there.
    UpdateFormation();
    UpdateTrajectory();
}

// ShotAimRules takes the formation, aim kind and aim check. It may force the aim check, and it
// returns the enable list for the aim controls before the formation parameters are applied.
void cShotCmdDlg::UpdateFormation()
{
    const int nForm = Sel(IDC_SHOT_FORMATION);
    if (nForm < 0) return;
    const sShotAimRules r = ShotAimRules(nForm, Sel(IDC_SHOT_AIMKIND), Checked(IDC_SHOT_AIMTARGET));
    if (r.bForceAim) SetChecked(IDC_SHOT_AIMTARGET, r.nAimCheck);
    EnableAll(r.vEnable);
    ApplyParams(m_Form, nForm, GetFormationParam);
}

void cShotCmdDlg::UpdateTrajectory()
{
    const int nType = Sel(IDC_SHOT_MOVETYPE);
    if (nType < 0) return;
    // The move-target combo applies only to move types 3 and 6; for example, type 5 disables it.
    EnableId(IDC_SHOT_MOVETARGET, nType == 3 || nType == 6);
    ApplyParams(m_Move, nType, GetMoveTypeParam);
}

// Of the aim rules, only the aim-target-number enable is applied here. The full rules and the
// parameter reset run only on a formation change, so ordinary edits never reset the formation
// parameters.
void cShotCmdDlg::OnCtrlChange()
{
    const int nForm = Sel(IDC_SHOT_FORMATION);
    if (nForm >= 0) {
        const sShotAimRules r = ShotAimRules(nForm, Sel(IDC_SHOT_AIMKIND), Checked(IDC_SHOT_AIMTARGET));
        for (const auto& e : r.vEnable)
            if (e.first == IDC_SHOT_AIMTARGETNO) EnableId(e.first, e.second);
    }
    // The faction edit is disabled while the same-faction box is checked.
    EnableId(IDC_SHOT_FACTION, !Checked(IDC_SHOT_SAMEFACTION));
    EnableId(IDC_SHOT_ACCEL, Checked(IDC_SHOT_USEACCEL) != 0);
    EnableId(IDC_SHOT_ACCELCLONE, Checked(IDC_SHOT_USEACCEL) != 0);
    const bool bRange = Checked(IDC_SHOT_USERANGE) != 0;
    // The range value, its clone step and the keep-at-end box all follow the range check.
    EnableAll({{IDC_SHOT_RANGE, bRange}, {IDC_SHOT_RANGECLONE, bRange}, {IDC_SHOT_KEEPATEND, bRange}});
    const bool bLife = Checked(IDC_SHOT_USELIFE) != 0;
    EnableAll({{IDC_SHOT_LIFE, bLife}, {IDC_SHOT_LIFECLONE, bLife}});
    EnableId(IDC_SHOT_VANISHVALUE, Checked(IDC_SHOT_VANISH) != 0);
    UpdateHitGroup();
}

void cShotCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const WORD nId = LOWORD(wParam);
    // Once the dialog is ready, these two combos go straight to cDlgWnd::OnCommand, bypassing
    // cActionCmdDlg::OnCommand. Their groups are rebuilt only on a selection change. Before the
    // dialog is ready, the combos take the normal path at the end.
    if (m_bReady && nId == IDC_SHOT_FORMATION) {
        cDlgWnd::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == CBN_SELCHANGE) UpdateFormation();
        return;
    }
    if (m_bReady && nId == IDC_SHOT_MOVETYPE) {
        cDlgWnd::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == CBN_SELCHANGE) UpdateTrajectory();
        return;
    }
    if (nId == IDC_SHOT_PICK && HIWORD(wParam) == BN_CLICKED) {
        // The pick dialog opens on the number currently typed in the edit.
        int nNo = EditValue(IDC_SHOT_GRAPHIC);
        // Stored in the command only on OK, as a typed number.
        if (OpenGraphicPickDlg(&nNo, 3, this, CtrlOf(IDC_SHOT_PICK))) SetEditValue(IDC_SHOT_GRAPHIC, nNo);
        return;
    }
    cActionCmdDlg::OnCommand(wParam, lParam);
}

// Draws the 16x16 chip for the typed graphic number onto a black back buffer, then copies that
// buffer to the screen. If the editor's shot bitmap has no DC, the preview stays black. Nothing is
// drawn before the dialog is ready or while the image has no window or DC.
void cShotCmdDlg::Paint()
{
    if (!m_bReady || m_vImage.empty()) return;
    cCtrlImage& img = m_vImage[0].m_Ctrl;
    if (!img.m_hWnd || !img.m_Back.GetDC()) return;
    const POINT pt = ShotChipSource(EditValue(IDC_SHOT_GRAPHIC));
    img.m_Back.Fill(RGB(0, 0, 0));
    if (g_bmpEditor[EBMP_SHOT].GetDC()) img.m_Back.Blt(0, 0, 16, 16, g_bmpEditor[EBMP_SHOT], pt.x, pt.y, 1);
    img.m_Screen.Blt(0, 0, 16, 16, img.m_Back, 0, 0, 1);
}

// --- sword ----------------------------------------------------------------------------------------

cSwordCmdDlg::cSwordCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                           cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cShotRecCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cSwordCmdDlg>();
    cEdCmd& cmd = *Cmd();
    cEdShot& s = Shot();
    // Parallel and time are bound on the command itself; every other control here is bound on its
    // shot record.
    Check8(IDC_CMD_PARALLEL, &cmd.m_cParallel);
    Edit16(IDC_CMD_TIME, &cmd.m_sTime, 1, 9999, IDC_CMD_TIME_SPIN);
    Edit8(IDC_SHOT_FACTION, &s.m_cFaction, 0, 7, IDC_SHOT_FACTION_SPIN);
    Check8(IDC_SHOT_SAMEFACTION, &s.m_cSameFaction);
    // Every sword type is one, from index 0, numbered from 01.
    FillDataCombo(m_vSwordLabels, g_Database.m_vSwordType, nullptr, 0, 2, 1);
    // The sword type is stored in the shot record's move-type field.
    Combo8(IDC_SWORD_TYPE, &s.m_cMoveType, &m_vSwordLabels, 0);
    Combo8(IDC_SHOT_GIANT, &s.m_cGiant, GiantSizeLabels, 1);
    Edit32(IDC_SHOT_POWER, &s.m_nPower, -999999, 999999, IDC_SHOT_POWER_SPIN);
    Edit8(IDC_SHOT_IMPACT, &s.m_cImpact, -20, 20, IDC_SHOT_IMPACT_SPIN);
    Check8(IDC_SHOT_TRANSPARENT, &s.m_cTransparent);
    Edit8(IDC_SHOT_Z, &s.m_cZ, 0, 7, IDC_SHOT_Z_SPIN);
    BindAnimeSound(1);
    BindHitGroup();
}

// Overwrites the time edit with the database's time for the chosen type. With no selection, the
// time is left as it is.
void cSwordCmdDlg::ShowSwordTime()
{
    const int nType = Sel(IDC_SWORD_TYPE);
    if (nType >= 0) SetEditValue(IDC_CMD_TIME, g_Database.GetSwordTime(nType));
}

void cSwordCmdDlg::OnCtrlChange()
{
    EnableId(IDC_SHOT_FACTION, !Checked(IDC_SHOT_SAMEFACTION));
    UpdateHitGroup();
}

void cSwordCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The time is refreshed before the base handles the message, and only on a real selection
    // change once the dialog is ready.
    if (m_bReady && LOWORD(wParam) == IDC_SWORD_TYPE && HIWORD(wParam) == CBN_SELCHANGE) ShowSwordTime();
    cActionCmdDlg::OnCommand(wParam, lParam);
}
