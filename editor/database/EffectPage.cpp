#include "editor/database/EffectPage.h"
#include "editor/database/EffectFrameWnd.h"
#include "editor/database/EffectPageRules.h"
#include "model/database/Database.h"
#include "resources/editor/DbEffectIds.h"
#include <new>

namespace {
void FrameRow(std::string& strOut, int, const cEdEffectFrame* pFrame) { strOut = FormatEffectFrameRow(*pFrame); }
}

cDbEffectPage::cDbEffectPage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdEffect>(g_aDbTabs[DBTAB_EFFECT], &g_Database.m_vEffect, pParent, pManager), m_pAnimeWnd(nullptr)
{
    UseLiveProc<cDbEffectPage>();
    m_vValue.resize(2);
    m_vValue[0].SetBind(IDC_EF_WIDTH, &m_Current.m_nWidth, 1, 640, IDC_EF_WIDTH_SPIN, 1);
    m_vValue[1].SetBind(IDC_EF_HEIGHT, &m_Current.m_nHeight, 1, 480, IDC_EF_HEIGHT_SPIN, 1);
    BindFileCtrls(&m_Current.m_strPath, &m_Current.m_nNameFromFile);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_EF_ALLOWHUGE, &m_Current.m_nAllowEnlarge);
    // No list of its own: the frames of the current record, which the record list loads.
    m_lstFrame.SetBind(IDC_EF_FRAMES, nullptr, &m_Current.m_vFrame, nullptr, 1, FrameRow, 0, 1, EFFECT_FRAME_MAX, 0,
                       1, 0);
}

void cDbEffectPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbPage<cEdEffect>::OnInit(wParam, lParam);
    m_bReady = 0;
    AddCtrl(m_lstFrame);
    AddCtrls(m_vValue);
    m_lstFrame.m_Ctrl.SetIdSets(IDR_LISTACCEL_1_1, IDR_LISTMENU_1_1, 1, 1);
    m_lstFrame.m_Ctrl.ResetSel(0, 0);
    DataToCtrls();
    m_bReady = 1;
}

INT_PTR cDbEffectPage::EditFrame()
{
    cCtrlList<cEdEffectFrame>& frames = m_lstFrame.m_Ctrl;
    return frames.EditByWindow(m_pAnimeWnd, m_pWndManager, 0, [&]() {
        return new (std::nothrow) cEffectAnimeWnd(IDD_DB_EFFECT_FRAME, this, WNDKIND_DIALOG, m_pWndManager, &frames, 1);
    });
}

bool cDbEffectPage::InsertFrame()
{
    cCtrlList<cEdEffectFrame>& frames = m_lstFrame.m_Ctrl;
    return frames.InsertByWindow(m_pAnimeWnd, m_pWndManager, 0, [&]() {
        return new (std::nothrow) cEffectAnimeWnd(IDD_DB_EFFECT_FRAME, this, WNDKIND_DIALOG, m_pWndManager, &frames, 1);
    });
}

bool cDbEffectPage::OnPageCommand(WPARAM wParam)
{
    const WORD nId = LOWORD(wParam);
    const WORD nCode = HIWORD(wParam);
    cCtrlList<cEdEffectFrame>& frames = m_lstFrame.m_Ctrl;
    switch (nId) {
    case IDC_DB_BROWSE:
        return nCode != BN_CLICKED || BrowseFile(DBCHOOSER_EFFECT);
    case IDC_EF_FRAMES:
        if (nCode == LBN_SELCHANGE) frames.SyncSel();
        else if (nCode == LBN_DBLCLK && EditFrame()) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    case IDC_EF_INSERT:
        if (InsertFrame()) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    case IDC_EF_EDIT:
        if (EditFrame()) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    case IDC_EF_DELETE:
        if (frames.Delete(-1, 0)) m_lstRec.m_Ctrl.StoreCurrent();
        return true;
    }
    return true;
}

void cDbEffectPage::OnInnerListCmd(WPARAM wParam)
{
    cCtrlList<cEdEffectFrame>& frames = m_lstFrame.m_Ctrl;
    if (frames.OnAccel(wParam) || frames.OnMenuCmd(wParam)) m_lstRec.m_Ctrl.StoreCurrent();
}
