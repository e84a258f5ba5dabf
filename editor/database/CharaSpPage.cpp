/*
 * Implements the character special bitmap tab on the shared page scheme. The file controls, the
 * huge check and the size combo bind to the current record. SyncDependent keeps the name following
 * the file and enables the size combo only while huge is checked. Apply runs the page's own apply,
 * then rebuilds the special bitmaps from the project's list.
 */
#include "editor/database/CharaSpPage.h"
#include "common/log/MessageBox.h"
#include "editor/app/EditorPictures.h"
#include "editor/database/AnimRules.h"
#include "model/database/Database.h"
#include "model/palette/PaletteLabels.h"

namespace {
const sDbChooser CHOOSER_CHARASP = {"bmp\\chara_sp\\", "専用bmpの選択", "BitmapFile ( *.bmp )\0*.bmp\0", "bmp"};
}

cDbCharaSpPage::cDbCharaSpPage(const sDbTab& tab, std::vector<cEdCharaSp>* pvSource, cWnd* pParent,
                               cWndManager* pManager)
    : cDbPage<cEdCharaSp>(tab, pvSource, pParent, pManager)
{
    UseLiveProc<cDbCharaSpPage>();
    BindFileCtrls(&m_Current.m_strPath, &m_Current.m_nNameFromFile);
    m_vCheck.emplace_back();
    m_vCheck.back().SetBind(IDC_DB_HUGE, &m_Current.m_nGiant);
    m_vCombo.emplace_back();
    m_vCombo.back().SetBind(IDC_DB_HUGESIZE, &m_Current.m_nGiantSize, GiantSizeSpLabels, GIANT_SIZE_MIN);
}

void cDbCharaSpPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbPage<cEdCharaSp>::OnInit(wParam, lParam);
    // m_bReady stays 0 while the combo is attached and filled, and SyncDependent sets the size
    // combo's enabled state before the page counts as ready.
    m_bReady = 0;
    AddCtrls(m_vCombo);
    DataToCtrls();
    SyncDependent();
    m_bReady = 1;
}

void cDbCharaSpPage::SyncDependent()
{
    SyncNameWithFile();
    cBindCombo<int>& size = m_vCombo[0].m_Ctrl;
    cBindCheck<int>* pHuge = FindCtrl(m_vCheck, IDC_DB_HUGE);
    // Read from the box itself, so that the size follows a click at once.
    if (size.m_hWnd && pHuge) size.Enable(pHuge->GetCheck() == BST_CHECKED);
}

bool cDbCharaSpPage::OnPageCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_DB_BROWSE && HIWORD(wParam) == BN_CLICKED) return BrowseFile(CHOOSER_CHARASP);
    return true;
}

void cDbCharaSpPage::Apply()
{
    cDbPage<cEdCharaSp>::Apply();
    // The bitmaps built before a file that cannot be read stay; the list keeps what was applied.
    if (!LoadBitmapList(g_vbmpCharaExc, g_Database.m_vCharaSp)) ErrorBoxF("キャラの専用bmpの生成に失敗しました！");
}
