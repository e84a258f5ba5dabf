/*
 * Binds a world chip's graphic number and "移動不可" box to m_Current, and draws the chip's graphic
 * from the map chip picture into a WORLD_CELL square preview. The preview reads the number from
 * the edit's text, so it is repainted on each edit change. Apply renumbers the chips by place
 * before the base stores the list.
 */
#include "editor/database/WorldChipPage.h"
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/WorldChipRules.h"
#include "editor/world/WorldMapRules.h"
#include "resources/editor/DatabaseIds.h"

cWorldChipPage::cWorldChipPage(const sDbTab& tab, std::vector<cEdWorldChip>* pvSource, cWnd* pParent,
                               cWndManager* pManager)
    : cDbPage<cEdWorldChip>(tab, pvSource, pParent, pManager)
{
    UseLiveProc<cWorldChipPage>();
    m_vValue.emplace_back();
    m_vValue.back().SetBind(IDC_DB_CHIP_GRAPHIC, &m_Current.m_nGraphic, 0, WORLD_CHIP_GRAPHIC_MAX,
                            IDC_DB_CHIP_GRAPHIC_SPIN, 1);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_DB_CHIP_NOPASS, &m_Current.m_bNoPass);
    m_Preview.SetBind(IDC_DB_CHIP_PREVIEW, WORLD_CELL, WORLD_CELL, -1, -1);
}

void cWorldChipPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    m_bReady = 0;
    cDbPage<cEdWorldChip>::OnInit(wParam, lParam);
    // m_bReady is cleared again after the base's OnInit, so the controls are added and filled
    // while it is 0.
    m_bReady = 0;
    AddCtrls(m_vValue);
    AddCtrl(m_Preview);
    DataToCtrls();
    m_bReady = 1;
    // Draws the first preview once the controls hold the record.
    Paint();
}

void cWorldChipPage::Paint()
{
    if (!m_hWnd || !m_Preview.m_Ctrl.m_Screen.GetDC()) return;
    char sz[32] = "";
    // Uses the edit's text rather than m_Current, so digits not yet stored are shown.
    GetDlgItemTextA(m_hWnd, IDC_DB_CHIP_GRAPHIC, sz, sizeof(sz));
    const POINT pt = WorldChipPreviewCell(sz);
    cGdiBmp& back = m_Preview.m_Ctrl.m_Back;
    back.FillRGB(g_BmpSettings.aPalette[0]);
    back.Blt(0, 0, WORLD_CELL, WORLD_CELL, g_bmpEditor[EBMP_WORLD_CHIP], pt.x, pt.y, 1);
    m_Preview.m_Ctrl.m_Screen.Blt(0, 0, WORLD_CELL, WORLD_CELL, back, 0, 0, 1);
}

void cWorldChipPage::Apply()
{
    // Numbering comes first, so the list the base applies carries numbers that match the chips'
    // places.
    NumberWorldChips(m_vWork);
    cDbPage<cEdWorldChip>::Apply();
}

bool cWorldChipPage::OnPageCommand(WPARAM wParam)
{
    // The preview follows the digits while they are typed.
    if (LOWORD(wParam) == IDC_DB_CHIP_GRAPHIC && HIWORD(wParam) == EN_CHANGE) Paint();
    return true;
}
