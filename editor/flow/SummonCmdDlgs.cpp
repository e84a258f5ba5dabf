/*
 * Dialogs for summon commands, storing their settings in the command's shot record. The base binds
 * the palette and entry, the formation, the offsets with their mirror checks, the animation and
 * sound, and a life range for every kind but blocks. Its OnCtrlChange refills the entry list from
 * the chosen palette source and enables the life edit. PrepareInit runs that once and then
 * UpdateFormation. Formation selections are routed to UpdateFormation. The block, character and
 * item dialogs pass their palette kind, and the block and character dialogs bind extra fields and
 * extend OnCtrlChange after calling the base.
 */
#include "editor/flow/SummonCmdDlgs.h"
#include "editor/app/EditSession.h"
#include "editor/flow/ActionCmdRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"

cSummonCmdDlg::cSummonCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                             cWndManager* pManager, cCtrl* pAnchor, int bCenter, int nPaletteKind)
    : cShotRecCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nPaletteKind(nPaletteKind)
{
    cEdShot& s = Shot();
    BindTime();
    // A common palette entry can summon only from the common palette.
    Combo8(IDC_SUMMON_PALETTE, &s.m_cPalette, g_nEditSource == EDITSRC_COMMON ? SummonCommonLabels : SummonPaletteLabels,
           0);
    // The entry source is 1 only when the stored palette is 1; any other stored value lists source
    // 0.
    m_nEntrySrc = s.m_cPalette == 1 ? 1 : 0;
    // The entry labels are filled before the entry combo takes a pointer to them.
    FillEntries(m_vEntryLabels, nPaletteKind, m_nEntrySrc);
    Combo16(IDC_SUMMON_ENTRY, &s.m_sEntry, &m_vEntryLabels, 1);
    BindFormation();
    // Both offsets are limited to -640..640.
    Edit16(IDC_SHOT_OFFSETX, &s.m_sOffsetX, -640, 640, IDC_SHOT_OFFSETX_SPIN);
    Check8(IDC_SHOT_MIRRORX, &s.m_cMirrorX);
    Edit16(IDC_SHOT_OFFSETY, &s.m_sOffsetY, -640, 640, IDC_SHOT_OFFSETY_SPIN);
    Check8(IDC_SHOT_MIRRORY, &s.m_cMirrorY);
    BindAnimeSound(1);
    // Block summons bind no life fields, and OnCtrlChange checks the same kind before touching
    // IDC_SHOT_LIFE.
    if (nPaletteKind != PK_BLOCK) {
        Check8(IDC_SHOT_USELIFE, &s.m_cUseRange);
        Edit16(IDC_SHOT_LIFE, &s.m_sRange, 1, 9999, IDC_SHOT_LIFE_SPIN);
    }
}

void cSummonCmdDlg::PrepareInit()
{
    // Control enables and the entry list are set before the formation rules and parameters are
    // applied.
    OnCtrlChange();
    UpdateFormation();
}

void cSummonCmdDlg::UpdateFormation()
{
    const int nForm = Sel(IDC_SHOT_FORMATION);
    // With no formation selected, neither enables nor parameters change.
    if (nForm < 0) return;
    EnableAll(SummonAimRules(nForm, Sel(IDC_SHOT_AIMKIND), m_nPaletteKind == PK_CHARA));
    ApplyParams(m_Form, nForm, GetFormationParam);
}

void cSummonCmdDlg::OnCtrlChange()
{
    const int nSrc = Sel(IDC_SUMMON_PALETTE);
    // A palette selection other than 0 or 1 leaves the entry list as it is.
    if (nSrc == 0 || nSrc == 1) RefillEntries(IDC_SUMMON_ENTRY, m_nPaletteKind, nSrc);
    if (m_nPaletteKind != PK_BLOCK) EnableId(IDC_SHOT_LIFE, Checked(IDC_SHOT_USELIFE) != 0);
}

void cSummonCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only formation commands after the dialog is ready are taken here; everything else goes to
    // cActionCmdDlg::OnCommand.
    if (m_bReady && LOWORD(wParam) == IDC_SHOT_FORMATION) {
        cDlgWnd::OnCommand(wParam, lParam);
        if (HIWORD(wParam) == CBN_SELCHANGE) UpdateFormation();
        return;
    }
    cActionCmdDlg::OnCommand(wParam, lParam);
}

cSummonBlockCmdDlg::cSummonBlockCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                       cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cSummonCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter, PK_BLOCK)
{
    UseLiveProc<cSummonBlockCmdDlg>();
    cEdShot& s = Shot();
    Combo8(IDC_SUMMON_MODE, &s.m_cSummonMode, BlockSummonLabels, 0);
    Check8(IDC_SUMMON_FAILHERO, &s.m_cFailIfHero);
    Check8(IDC_SUMMON_FAILENEMY, &s.m_cFailIfEnemy);
}

void cSummonBlockCmdDlg::OnCtrlChange()
{
    cSummonCmdDlg::OnCtrlChange();
    const int nMode = Sel(IDC_SUMMON_MODE);
    // With no mode selected, only the base enables apply.
    if (nMode < 0) return;
    // Removing blocks needs neither a block nor a place free of characters.
    const bool b = nMode != 1;
    EnableAll({{IDC_SUMMON_PALETTE, b}, {IDC_SUMMON_ENTRY, b}, {IDC_SUMMON_FAILHERO, b}, {IDC_SUMMON_FAILENEMY, b}});
}

cSummonCharaCmdDlg::cSummonCharaCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                       cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cSummonCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter, PK_CHARA)
{
    UseLiveProc<cSummonCharaCmdDlg>();
    cEdShot& s = Shot();
    Combo8(IDC_SUMMON_MODE, &s.m_cFactionMode, FactionModeLabels, 0);
    // The faction is limited to 0..7; OnCtrlChange enables it only in mode 2.
    Edit8(IDC_SHOT_FACTION, &s.m_cFaction, 0, 7, IDC_SHOT_FACTION_SPIN);
    Check8(IDC_SUMMON_REVERSE, &s.m_cReverseFacing);
    Check8(IDC_SHOT_ATTACK, &s.m_cAttack);
    Combo8(IDC_SHOT_FLOWID, &s.m_cFlowId, FlowIdAllLabels, 0);
    Check8(IDC_SUMMON_NOSCORE, &s.m_cNoScore);
}

void cSummonCharaCmdDlg::OnCtrlChange()
{
    cSummonCmdDlg::OnCtrlChange();
    EnableId(IDC_SHOT_FACTION, Sel(IDC_SUMMON_MODE) == 2);
    EnableId(IDC_SHOT_FLOWID, Checked(IDC_SHOT_ATTACK) != 0);
    const int nForm = Sel(IDC_SHOT_FORMATION);
    // The character dialog reapplies the aim rules, with the character flag set, on every change
    // and not only on a formation change.
    if (nForm >= 0) EnableAll(SummonAimRules(nForm, Sel(IDC_SHOT_AIMKIND), true));
}

cSummonItemCmdDlg::cSummonItemCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                     cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cSummonCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter, PK_ITEM)
{
    // Items add no fields beyond those the base binds.
    UseLiveProc<cSummonItemCmdDlg>();
}
