/*
 * Binds the effect page's own controls to the working record m_Current: the cell size edits, the
 * bitmap path with its name-from-file box, the enlarge box and the frame list over the record's
 * frames. Commands go first to the bitmap chooser, then to the shared part-list handling, which
 * opens the frame window through m_pAnimeWnd.
 */
#include "editor/database/EffectPage.h"
#include "editor/database/EffectFrameWnd.h"
#include "editor/database/EffectPageRules.h"
#include "model/database/Database.h"
#include "resources/editor/DbEffectIds.h"

namespace {
void FrameRow(std::string& strOut, int, const cEdEffectFrame* pFrame) { strOut = FormatEffectFrameRow(*pFrame); }
// The frame list, its insert, edit and delete buttons and the frame dialog's template, in the form
// the shared part-list code takes.
const sPartListIds s_FrameIds = {IDC_EF_FRAMES, IDC_EF_INSERT, IDC_EF_EDIT, IDC_EF_DELETE, IDD_DB_EFFECT_FRAME};
}

cDbEffectPage::cDbEffectPage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdEffect>(g_aDbTabs[DBTAB_EFFECT], &g_Database.m_vEffect, pParent, pManager), m_pAnimeWnd(nullptr)
{
    UseLiveProc<cDbEffectPage>();
    m_vValue.resize(2);
    // Cells run from 1 x 1 up to 640 x 480, and each spin steps by 1.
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
    // m_bReady stays 0 while the frame list and edits are added and filled, and becomes 1 only
    // after DataToCtrls.
    m_bReady = 0;
    AddPartList(this, m_lstFrame);
    AddCtrls(m_vValue);
    DataToCtrls();
    m_bReady = 1;
}

bool cDbEffectPage::OnPageCommand(WPARAM wParam)
{
    // Other notifications of the browse button end here with true; a click answers with
    // BrowseFile's result.
    if (LOWORD(wParam) == IDC_DB_BROWSE) return HIWORD(wParam) != BN_CLICKED || BrowseFile(DBCHOOSER_EFFECT);
    RunPartListCommand(wParam, s_FrameIds, m_lstFrame.m_Ctrl, m_lstRec.m_Ctrl, m_pAnimeWnd, this);
    return true;
}

void cDbEffectPage::OnInnerListCmd(WPARAM wParam) { RunPartListKeys(wParam, m_lstFrame.m_Ctrl, m_lstRec.m_Ctrl); }
