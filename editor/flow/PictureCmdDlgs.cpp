/*
 * Implements three parameter-based dialogs. The picture dialog binds parameters 0 to 15 and
 * re-applies PictureRules whenever a control changes. The screen colour dialog binds sliders and
 * paints a preview from the slider positions. The background dialog binds a layer and a show or
 * hide choice.
 */
#include "editor/flow/PictureCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/database/Database.h"
#include "model/flow/FlowLabels.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ShowCmdIds.h"

// --- picture ------------------------------------------------------------------------------------

cPictureCmdDlg::cPictureCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cPictureCmdDlg>();
    // The picture list comes from the database, headed by an entry that erases pictures.
    FillDataCombo(m_vLabels, g_Database.m_vPicture, "ピクチャーの消去(ID非設定なら全消去)", 0, 3, 0);
    ComboP(IDC_PICTURE_PICTURE, 0, &m_vLabels, 0);
    // Parameters 1 to 7 hold the placement and 15 the unit. The rest follow: 8 time kind, 9 time
    // (1 to 9999), 10 pause, 11 follow, 12 use id, 13 id (0 to 999), 14 flash.
    BindPlacement(15);
    ComboP(IDC_PICTURE_TIMEKIND, 8, DisplayTimeLabels, 0);
    EditP(IDC_PICTURE_TIME, 9, 1, 9999, IDC_PICTURE_TIME_SPIN);
    CheckP(IDC_EFFECT_PAUSE, 10);
    CheckP(IDC_PICTURE_FOLLOW, 11);
    CheckP(IDC_PICTURE_USEID, 12);
    EditP(IDC_PICTURE_ID, 13, 0, 999, IDC_PICTURE_ID_SPIN);
    CheckP(IDC_PICTURE_FLASH, 14);
}

// Parameter 10 is the pause check bound below, so OK runs the command in parallel unless that
// check is set.
void cPictureCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam) { CommandWithPause(wParam, lParam, 10); }

void cPictureCmdDlg::OnCtrlChange()
{
    const sPictureRules r = PictureRules(Sel(IDC_PICTURE_PICTURE), Sel(IDC_EFFECT_POS),
                                         Sel(IDC_PICTURE_TIMEKIND), Checked(IDC_PICTURE_FLASH),
                                         Checked(IDC_PICTURE_USEID));
    // A negative nPause leaves the pause check as the user set it; 0 or above forces that value.
    if (r.nPause >= 0) FindCtrl(m_vCheck32, IDC_EFFECT_PAUSE)->SetCheck(r.nPause);
    if (r.bTimeOne) {
        cCtrlEditVal<int>* pTime = FindCtrl(m_vEdit32, IDC_PICTURE_TIME);
        // Only when it differs: the new text notifies the dialog, which runs this again.
        if (pTime->ReadValue() != 1) pTime->SetValue(1);
    }
    // Enables are applied after the forced values.
    EnableAll(r.vEnable);
}

// --- screen colour ------------------------------------------------------------------------------

cScreenColorCmdDlg::cScreenColorCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                                       cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cScreenColorCmdDlg>();
    // The colour sliders run from 0 to 255 with a page of 30, and the percent slider from 0 to 100
    // with a page of 10; each slider is tied to an edit.
    SliderP(IDC_COLOR_R, 0, 0, 255, 30, IDC_COLOR_R_EDIT);
    SliderP(IDC_COLOR_G, 1, 0, 255, 30, IDC_COLOR_G_EDIT);
    SliderP(IDC_COLOR_B, 2, 0, 255, 30, IDC_COLOR_B_EDIT);
    SliderP(IDC_COLOR_PCT, 3, 0, 100, 10, IDC_COLOR_PCT_EDIT);
    CheckP(IDC_COLOR_RESTORE, 4);
    EditP(IDC_COLOR_TIME, 5, 0, 999, IDC_COLOR_TIME_SPIN);
    CheckP(IDC_COLOR_FLASH, 6);
    EditP(IDC_COLOR_FLASHCOUNT, 7, 1, 99, IDC_COLOR_FLASHCOUNT_SPIN);
    Image(IDC_COLOR_PREVIEW, 124, 68);
}

void cScreenColorCmdDlg::OnCtrlChange()
{
    const sScreenColorRules r = ScreenColorRules(Checked(IDC_COLOR_RESTORE), Checked(IDC_COLOR_FLASH));
    // The flash check is cleared before the enables are applied.
    if (r.bUncheckFlash) FindCtrl(m_vCheck32, IDC_COLOR_FLASH)->SetCheck(0);
    EnableAll(r.vEnable);
}

void cScreenColorCmdDlg::Paint() { DrawPreview(); }

void cScreenColorCmdDlg::DrawPreview()
{
    // Painting can arrive before the dialog is ready, or before the preview has a window or a back
    // buffer DC; in those cases nothing is drawn.
    if (!m_bReady) return;
    cCtrlImage* pImage = FindCtrl(m_vImage, IDC_COLOR_PREVIEW);
    if (!pImage || !pImage->m_hWnd || !pImage->m_Back.GetDC()) return;
    // The colour comes from the live slider positions, not the stored parameters, so the preview
    // follows dragging before OK.
    const int r = FindCtrl(m_vSlider, IDC_COLOR_R)->GetPos();
    const int g = FindCtrl(m_vSlider, IDC_COLOR_G)->GetPos();
    const int b = FindCtrl(m_vSlider, IDC_COLOR_B)->GetPos();
    // The back buffer is filled with the colour, and then the whole buffer is copied to the
    // screen.
    pImage->m_Back.Fill(RGB(r, g, b));
    pImage->m_Screen.Blt(0, 0, pImage->m_Back.GetWidth(), pImage->m_Back.GetHeight(), pImage->m_Back, 0, 0, 1);
}

// --- background ---------------------------------------------------------------------------------

cBackCmdDlg::cBackCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cBackCmdDlg>();
    // The layer ranges from 1 to 8 in parameter 0, and parameter 1 picks show or hide.
    EditP(IDC_BACK_LAYER, 0, 1, 8, IDC_BACK_LAYER_SPIN);
    ComboP(IDC_BACK_SHOW, 1, ShowHideLabels, 0);
}
