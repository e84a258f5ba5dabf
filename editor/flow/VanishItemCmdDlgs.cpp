/*
 * Builds the vanish and get-item command dialogs on cParamCmdDlg's parameter binding. The vanish
 * dialog enables its controls from the chosen target through VanishEnables. The get-item dialog
 * keeps its item combo in step with the chosen palette: the labels come from the common palette's
 * items or the open stage's, and are rebuilt when the palette changes.
 */
#include "editor/flow/VanishItemCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "editor/app/EditSession.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/flow/FlowLabels.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ShowCmdIds.h"

cVanishCmdDlg::cVanishCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                             cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cVanishCmdDlg>();
    ComboP(IDC_VANISH_WHAT, 0, VanishWhatLabels, 0);
    EditP(IDC_VANISH_FORCE, 1, 0, 7, IDC_VANISH_FORCE_SPIN);
    ComboP(IDC_VANISH_RANGE, 2, VanishRangeLabels, 0);
    CheckP(IDC_VANISH_RETURN, 3);
}

void cVanishCmdDlg::OnCtrlChange() { EnableAll(VanishEnables(Sel(IDC_VANISH_WHAT))); }

namespace {
// The item list of a palette value: 0 the common palette, 1 the open stage's; none otherwise.
const std::vector<cEdItem>* ItemList(int nPalette)
{
    // Any palette value other than 0 or 1 gives null, and both callers then leave the item labels
    // untouched.
    if (nPalette == 0) return &g_CommonPalette.m_vItem;
    if (nPalette == 1) return &g_Stage.m_Palette.m_vItem;
    return nullptr;
}
} // namespace

cGetItemCmdDlg::cGetItemCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                               cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cGetItemCmdDlg>();
    // The labels are filled from the stored palette before the item combo binds to them; an
    // unknown palette leaves the list empty.
    if (const std::vector<cEdItem>* pList = ItemList(ParamValue(0))) MakeDataLabels(m_vItemLabels, *pList);
    ComboP(IDC_GETITEM_PALETTE, 0, GetItemPaletteLabels(g_nEditSource), 0);
    ComboP(IDC_GETITEM_ITEM, 1, &m_vItemLabels, 1);
    Label(IDC_GETITEM_NOTE);
}

void cGetItemCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cParamCmdDlg::OnInit(wParam, lParam);
    // The note is shown only when GetItemNoteShown accepts the current set of open character, item
    // and flow editors, and is hidden otherwise.
    const bool bShown = GetItemNoteShown(g_lpCharaEditWnd != nullptr, g_lpItemEditWnd != nullptr,
                                         g_lpEditFlows != nullptr);
    FindCtrl(m_vLabel, IDC_GETITEM_NOTE)->Show(bShown ? 1 : 0);
}

void cGetItemCmdDlg::OnCtrlChange()
{
    if (const std::vector<cEdItem>* pList = ItemList(Sel(IDC_GETITEM_PALETTE)))
        SetDataCombo(m_vCombo32, IDC_GETITEM_ITEM, m_vItemLabels, *pList);
}
