#include "editor/database/EffectKindPages.h"
#include "common/wnd/BmpSettings.h"
#include "model/database/Database.h"
#include "resources/editor/DbEffectIds.h"

namespace {
const WORD s_anParamIds[EFFECT_PARAM_COUNT] = {IDC_KE_PARAM1, IDC_KE_PARAM2, IDC_KE_PARAM3, IDC_KE_PARAM4,
                                               IDC_KE_PARAM5};
const WORD s_anSpinIds[EFFECT_PARAM_COUNT] = {IDC_KE_SPIN1, IDC_KE_SPIN2, IDC_KE_SPIN3, IDC_KE_SPIN4, IDC_KE_SPIN5};
// The five parameter labels, then the note.
const WORD s_anLabelIds[EFFECT_PARAM_COUNT + 1] = {IDC_KE_LABEL1, IDC_KE_LABEL2, IDC_KE_LABEL3,
                                                   IDC_KE_LABEL4, IDC_KE_LABEL5, IDC_KE_NOTE};
const int KIND_COLOR_CHANGE = 13;  // "色変化", whose parameter 4 is a palette colour
const int SWATCH_SIZE = 32;
}

template <class T>
cDbEffectKindPage<T>::cDbEffectKindPage(int nTab, std::vector<T>* pvSource, eEffectFamily family, cWnd* pParent,
                                        cWndManager* pManager)
    : cDbPage<T>(g_aDbTabs[nTab], pvSource, pParent, pManager), m_Family(family), m_nShownKind(-1)
{
    m_vValue.resize(EFFECT_PARAM_COUNT);
    for (int p = 0; p < EFFECT_PARAM_COUNT; p++)
        m_vValue[(size_t)p].SetBind(s_anParamIds[p], &this->m_Current.m_anParam[p], 0, EFFECT_PARAM_WIDE,
                                    s_anSpinIds[p], 1);
    m_vCombo.resize(1);
    m_vCombo[0].SetBind(IDC_KE_KIND, &this->m_Current.m_nKind, EffectKindNames(family), 1);
    m_vLabel.resize(EFFECT_PARAM_COUNT + 1);
    for (int i = 0; i <= EFFECT_PARAM_COUNT; i++) m_vLabel[(size_t)i].SetBind(s_anLabelIds[i]);
}

template <class T>
void cDbEffectKindPage<T>::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbPage<T>::OnInit(wParam, lParam);
    this->m_bReady = 0;
    this->AddCtrls(m_vValue);
    this->AddCtrls(m_vCombo);
    this->AddCtrls(m_vLabel);
    // The first record is shown with the widest ranges, then narrowed to its kind.
    WidenParamRanges();
    this->DataToCtrls();
    UpdateKindView(true, true);
    this->m_bReady = 1;
}

template <class T>
void cDbEffectKindPage<T>::WidenParamRanges()
{
    for (auto& e : m_vValue) e.m_Ctrl.SetRange(-EFFECT_PARAM_WIDE, EFFECT_PARAM_WIDE);
}

template <class T>
void cDbEffectKindPage<T>::UpdateKindView(bool bRanges, bool bDefaults)
{
    const int nKind = (signed char)m_vCombo[0].m_Ctrl.GetSelData();
    const sEffectKindView view = MakeEffectKindView(m_Family, nKind);
    // The numbers rewritten here are only shown: the record takes them with the next store of
    // the bound controls, which the page's command runs when the user chose the kind.
    const int bWasUpdating = this->m_bUpdating;
    this->m_bUpdating = 1;
    m_vLabel[EFFECT_PARAM_COUNT].m_Ctrl.SetText(view.strNote.c_str());
    for (int p = 0; p < EFFECT_PARAM_COUNT; p++) {
        cCtrlEditVal<int>& edit = m_vValue[(size_t)p].m_Ctrl;
        m_vLabel[(size_t)p].m_Ctrl.SetText(view.astrLabel[p].c_str());
        edit.Enable(view.abEnabled[p]);
        if (bRanges) {
            edit.SetRange(view.anMin[p], view.anMax[p]);
            edit.OnChange();
        }
    }
    OnKindShown(nKind);
    if (bDefaults && KindViewPutsDefaults(m_nShownKind, nKind))
        for (int p = 0; p < EFFECT_PARAM_COUNT; p++) m_vValue[(size_t)p].m_Ctrl.SetValue(view.anDefault[p]);
    // Showing a record makes its kind the shown one too: a later notice of the combo box (it
    // takes the focus, its list opens) must not put defaults over the record's parameters.
    m_nShownKind = nKind;
    this->m_bUpdating = bWasUpdating;
}

template <class T>
void cDbEffectKindPage<T>::ShowCurrent(WPARAM wParam)
{
    this->RefreshCtrlsExcept(wParam, &this->m_lstRec.m_Ctrl);
    if (this->m_bReady) UpdateKindView(true, false);
}

template <class T>
void cDbEffectKindPage<T>::ShowSelected(WPARAM wParam)
{
    WidenParamRanges();
    this->m_lstRec.m_Ctrl.SyncSel();
    ShowCurrent(wParam);
}

template <class T>
void cDbEffectKindPage<T>::RecordsChanged(WPARAM wParam)
{
    WidenParamRanges();
    ShowCurrent(wParam);
}

template <class T>
bool cDbEffectKindPage<T>::OnPageCommand(WPARAM wParam)
{
    if (LOWORD(wParam) == IDC_KE_KIND && this->m_bReady) UpdateKindView(true, true);
    return true;
}

template class cDbEffectKindPage<cEdCharaEffect>;
template class cDbEffectKindPage<cEdScreenEffect>;

// --- the character effect page ---------------------------------------------------------------

cDbCharaEffectPage::cDbCharaEffectPage(cWnd* pParent, cWndManager* pManager)
    : cDbEffectKindPage<cEdCharaEffect>(DBTAB_CHARAEFFECT, &g_Database.m_vCharaEffect, EFFECT_FAMILY_CHARA, pParent,
                                        pManager)
{
    UseLiveProc<cDbCharaEffectPage>();
    m_Swatch.SetBind(IDC_KE_SWATCH, SWATCH_SIZE, SWATCH_SIZE, -1, -1);
}

void cDbCharaEffectPage::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDbEffectKindPage<cEdCharaEffect>::OnInit(wParam, lParam);
    AttachCtrl(m_Swatch);
    OnKindShown(m_nShownKind);
}

LRESULT cDbCharaEffectPage::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT r = cDbEffectKindPage<cEdCharaEffect>::WndProc(hWnd, uMsg, wParam, lParam);
    if (!r && uMsg != WM_NOTIFY) return 0;
    DrawSwatch();
    return 1;
}

void cDbCharaEffectPage::OnKindShown(int nKind)
{
    m_Swatch.m_Ctrl.Show(nKind == KIND_COLOR_CHANGE);
    if (nKind == KIND_COLOR_CHANGE) DrawSwatch();
}

void cDbCharaEffectPage::DrawSwatch()
{
    if (!m_hWnd || !m_bReady || !m_Swatch.m_Ctrl.m_Screen.GetDC()) return;
    if ((signed char)m_vCombo[0].m_Ctrl.GetSelData() != KIND_COLOR_CHANGE) return;
    // Parameter 4 as shown; a number the palette does not have shows its nearest entry.
    int nColor = m_vValue[3].m_Ctrl.ReadValue();
    nColor = nColor < 0 ? 0 : nColor > 255 ? 255 : nColor;
    cGdiBmp& back = m_Swatch.m_Ctrl.m_Back;
    back.FillRGB(g_BmpSettings.aPalette[nColor]);
    m_Swatch.m_Ctrl.m_Screen.Blt(0, 0, SWATCH_SIZE, SWATCH_SIZE, back, 0, 0, 1);
}

// --- the screen effect page ------------------------------------------------------------------

cDbScreenEffectPage::cDbScreenEffectPage(cWnd* pParent, cWndManager* pManager)
    : cDbEffectKindPage<cEdScreenEffect>(DBTAB_SCREFFECT, &g_Database.m_vScreenEffect, EFFECT_FAMILY_SCREEN, pParent,
                                         pManager)
{
    UseLiveProc<cDbScreenEffectPage>();
}
