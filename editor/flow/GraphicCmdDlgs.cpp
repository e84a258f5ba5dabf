/*
 * Sets up the graphic, animation and effect command dialogs, each constructor binding controls to
 * numbered command parameters through the cParamCmdDlg helpers. The graphic dialog recomputes its
 * limits from GraphicCmdRules on every control change and then redraws a preview of a character
 * built from the current control values. Its pick button opens a chooser seeded with the number in
 * the edit box. The character and screen effect dialogs share one binding routine and differ only
 * in the effect combo and the database list.
 */
#include "editor/flow/GraphicCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/app/data/GraphicPick.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/database/Database.h"
#include "model/flow/FlowLabels.h"
#include "model/palette/PaletteLabels.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ShowCmdIds.h"

namespace {
// Side of the square copied from the preview's back buffer to its screen, in pixels.
const int PREVIEW_SIZE = 32;
}

// --- graphic ------------------------------------------------------------------------------------

cGraphicCmdDlg::cGraphicCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cGraphicCmdDlg>();
    // Kind, number and shift sit in parameters 0 to 2; the edit ranges given here are the starting
    // ones, and OnCtrlChange then keeps the values within the chosen kind's limits.
    ComboP(IDC_GRAPHIC_KIND, 0, GraphicKindLabels, 0);
    EditP(IDC_GRAPHIC_NO, 1, 1, 999, IDC_GRAPHIC_NO_SPIN);
    EditP(IDC_GRAPHIC_SHIFT, 2, -999, 999, IDC_GRAPHIC_SHIFT_SPIN);
    Button(IDC_GRAPHIC_PICK);
    Image(IDC_GRAPHIC_PREVIEW, 155, 12);
}

void cGraphicCmdDlg::OnCtrlChange()
{
    // The limits depend on the chosen kind and on the size of g_Database.m_vCharaSp, so the
    // number's range follows the database.
    const sGraphicCmdRules r = GraphicCmdRules(Sel(IDC_GRAPHIC_KIND), (int)g_Database.m_vCharaSp.size());
    KeepEditInRange(IDC_GRAPHIC_NO, r.nNoMin, r.nNoMax);
    EnableId(IDC_GRAPHIC_SHIFT, r.bShift);
    // The shift is kept in range only while it is enabled; a disabled shift keeps its value.
    if (r.bShift) KeepEditInRange(IDC_GRAPHIC_SHIFT, r.nShiftMin, r.nShiftMax);
    EnableId(IDC_GRAPHIC_PICK, r.bPick);
    // Redrawing on each change keeps the preview in step with the controls.
    DrawPreview();
}

void cGraphicCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // BaseCommand gets the command first; only a click on the pick button goes on.
    if (BaseCommand(wParam, lParam) || !IsClick(wParam, IDC_GRAPHIC_PICK)) return;
    cCtrlEditVal<int>* pNo = FindCtrl(m_vEdit32, IDC_GRAPHIC_NO);
    // The chooser starts from the number in the edit box, and the box changes only when
    // PickGraphic returns true, so a false return leaves it as it was.
    int nNo = pNo->ReadValue();
    if (PickGraphic(&nNo, Sel(IDC_GRAPHIC_KIND), this, FindCtrl(m_vButton, IDC_GRAPHIC_PICK)))
        pNo->SetValue(nNo);
}

void cGraphicCmdDlg::Paint() { DrawPreview(); }

void cGraphicCmdDlg::DrawPreview()
{
    // Nothing is drawn until the dialog is marked ready.
    if (!m_bReady) return;
    cCtrlImage* pImage = FindCtrl(m_vImage, IDC_GRAPHIC_PREVIEW);
    // Without the image window or a DC for its back buffer there is nothing to draw on.
    if (!pImage || !pImage->m_hWnd || !pImage->m_Back.GetDC()) return;
    // A character of this graphic with every other display setting at 0.
    cEdChara c;
    // The values come from the controls, not from the command, so the preview shows unsaved edits.
    c.m_cGraphicKind = (signed char)Sel(IDC_GRAPHIC_KIND);
    c.m_sGraphicNo = (short)EditValue(IDC_GRAPHIC_NO);
    c.m_sGraphicShift = (short)EditValue(IDC_GRAPHIC_SHIFT);
    c.m_sAnimeSet = 0;
    c.m_cFaceRight = 0;
    c.m_cFly = 0;
    c.m_cInvincible = 0;
    c.m_cBlockChara = 0;
    c.m_cMarkShow = 0;
    c.m_sMarkNo = 0;
    // The black fill clears the previous preview before the new one is drawn.
    pImage->m_Back.Fill(RGB(0, 0, 0));
    DrawEntryGraphic(pImage->m_Back, 0, 0, c, 0);
    // Only the top-left PREVIEW_SIZE square of the back buffer reaches the screen.
    pImage->m_Screen.Blt(0, 0, PREVIEW_SIZE, PREVIEW_SIZE, pImage->m_Back, 0, 0, 1);
}

// --- animation set and animation ----------------------------------------------------------------

cAnimeSetCmdDlg::cAnimeSetCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                 cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cAnimeSetCmdDlg>();
    // Entry 0 is a set like the others: it shows as "001".
    FillDataCombo(m_vLabels, g_Database.m_vAnimeSet, nullptr, 0, 3, 1);
    ComboP(IDC_ANIMECMD_SET, 0, &m_vLabels, 0);
}

cAnimeCmdDlg::cAnimeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                           cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cAnimeCmdDlg>();
    FillDataCombo(m_vLabels, g_Database.m_vAnime, nullptr, 1, 3, 0);
    ComboP(IDC_ANIMECMD_ANIME, 0, &m_vLabels, 1);
    CheckP(IDC_ANIMECMD_END, 1);
}

// --- effect -------------------------------------------------------------------------------------

cEffectCmdDlg::cEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                             cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cEffectCmdDlg>();
    // The combo offers "エフェクトの消去" as well as the database effects.
    FillDataCombo(m_vLabels, g_Database.m_vEffect, "エフェクトの消去", 0, 3, 0);
    ComboP(IDC_EFFECT_EFFECT, 0, &m_vLabels, 0);
    BindPlacement(9);
    CheckP(IDC_EFFECT_PAUSE, 8);
}

// The pause check sits in parameter 8, the slot CommandWithPause is told about.
void cEffectCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam) { CommandWithPause(wParam, lParam, 8); }

void cEffectCmdDlg::OnCtrlChange()
{
    // Which controls are enabled follows the chosen effect and position together, recomputed on
    // each change.
    EnableAll(EffectEnables(Sel(IDC_EFFECT_EFFECT), Sel(IDC_EFFECT_POS)));
}

// --- character and screen effects ---------------------------------------------------------------

cRunEffectCmdDlg::cRunEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                   cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
}

// Both run-effect dialogs get the same layout: the effect in parameter 0 with a "なし" choice, the
// play mode in 1 and the loop in 2.
template <class R>
void cRunEffectCmdDlg::BindRunEffect(WORD nEffectId, const std::vector<R>& vList)
{
    // The combo is given the label vector's address, so the labels live in the dialog object
    // itself.
    FillDataCombo(m_vLabels, vList, "なし", 0, 3, 0);
    ComboP(nEffectId, 0, &m_vLabels, 0);
    ComboP(IDC_EFFECT_PLAYMODE, 1, PlayModeLabels, 0);
    CheckP(IDC_EFFECT_LOOP, 2);
}

cCharaEffectCmdDlg::cCharaEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                       cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cRunEffectCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cCharaEffectCmdDlg>();
    // Only the combo id and the database list set this dialog apart from the screen effect one.
    BindRunEffect(IDC_EFFECT_CHARA, g_Database.m_vCharaEffect);
}

cScreenEffectCmdDlg::cScreenEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                         cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cRunEffectCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cScreenEffectCmdDlg>();
    BindRunEffect(IDC_EFFECT_SCREEN, g_Database.m_vScreenEffect);
}
