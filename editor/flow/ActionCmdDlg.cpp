/*
 * Base of the action command dialogs. Each subclass binds its controls, through the helpers here,
 * to fields and parameters of the edited command, and OnInit adds every bound vector, shows the
 * values and lets the enable rules run. The lookups by control id search only the vectors these
 * helpers fill; a miss calls ReportMissingCtrl and gives -1, 0, null or nothing.
 */
#include "editor/flow/ActionCmdDlg.h"
#include "common/ctrl/DataLabels.h"
#include "model/database/Database.h"
#include "model/database/SoundPreview.h"
#include "model/flow/CmdKinds.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"

cActionCmdDlg::cActionCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                             cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
}

int cActionCmdDlg::FlowKind() const
{
    const cEdCmd* pCmd = Cmd();
    // 0 when the dialog has no command.
    return pCmd ? EffectiveFlowKind(pCmd->m_cSet, pCmd->m_cKind) : 0;
}

int* cActionCmdDlg::Param(int k) const
{
    cEdCmd* pCmd = Cmd();
    // An index outside the command's parameters gives null, and EditP, CheckP and ComboP then bind
    // nothing for that control.
    if (!pCmd || k < 0 || k >= (int)pCmd->m_vParam.size()) return nullptr;
    return &pCmd->m_vParam[(size_t)k];
}

void cActionCmdDlg::Edit16(WORD nId, short* p, int nMin, int nMax, WORD nSpin)
{
    m_vEdit16.emplace_back();
    // The range is cast to the field's width, 16 bits here and 8 bits in Edit8, with a step of 1.
    m_vEdit16.back().SetBind(nId, p, (short)nMin, (short)nMax, nSpin, (short)1);
}

void cActionCmdDlg::Edit8(WORD nId, signed char* p, int nMin, int nMax, WORD nSpin)
{
    m_vEdit8.emplace_back();
    m_vEdit8.back().SetBind(nId, p, (signed char)nMin, (signed char)nMax, nSpin, (signed char)1);
}

void cActionCmdDlg::Edit32(WORD nId, int* p, int nMin, int nMax, WORD nSpin)
{
    m_vEdit32.emplace_back();
    m_vEdit32.back().SetBind(nId, p, nMin, nMax, nSpin, 1);
}

void cActionCmdDlg::Check8(WORD nId, signed char* p)
{
    m_vCheck8.emplace_back();
    m_vCheck8.back().SetBind(nId, p);
}

void cActionCmdDlg::Combo8(WORD nId, signed char* p, const std::string* pLabels, int nFirst)
{
    m_vCombo8.emplace_back();
    m_vCombo8.back().SetBind(nId, p, pLabels, nFirst);
}

void cActionCmdDlg::Combo8(WORD nId, signed char* p, const std::vector<std::string>* pvLabels, int nFirst)
{
    m_vCombo8.emplace_back();
    m_vCombo8.back().SetBind(nId, p, pvLabels, nFirst);
}

void cActionCmdDlg::Combo16(WORD nId, short* p, const std::vector<std::string>* pvLabels, int nFirst)
{
    m_vCombo16.emplace_back();
    m_vCombo16.back().SetBind(nId, p, pvLabels, nFirst);
}

void cActionCmdDlg::Label(WORD nId)
{
    m_vLabel.emplace_back();
    m_vLabel.back().SetBind(nId);
}

void cActionCmdDlg::Button(WORD nId)
{
    m_vButton.emplace_back();
    m_vButton.back().SetBind(nId);
}

void cActionCmdDlg::EditP(WORD nId, int k, int nMin, int nMax, WORD nSpin)
{
    // Parameters are ints, so EditP binds through the 32-bit edits.
    if (int* p = Param(k)) Edit32(nId, p, nMin, nMax, nSpin);
}

void cActionCmdDlg::CheckP(WORD nId, int k)
{
    int* p = Param(k);
    if (!p) return;
    m_vCheck32.emplace_back();
    m_vCheck32.back().SetBind(nId, p);
}

void cActionCmdDlg::ComboP(WORD nId, int k, const std::string* pLabels, int nFirst)
{
    int* p = Param(k);
    if (!p) return;
    m_vCombo32.emplace_back();
    m_vCombo32.back().SetBind(nId, p, pLabels, nFirst);
}

void cActionCmdDlg::ComboP(WORD nId, int k, const std::vector<std::string>* pvLabels, int nFirst)
{
    int* p = Param(k);
    if (!p) return;
    m_vCombo32.emplace_back();
    m_vCombo32.back().SetBind(nId, p, pvLabels, nFirst);
}

void cActionCmdDlg::BindTime()
{
    // Both BindTime and BindAnimeSound expect Cmd() to give a command.
    cEdCmd& cmd = *Cmd();
    Check8(IDC_CMD_PARALLEL, &cmd.m_cParallel);
    // The duration runs from 1 to 9999; the clone time may go 500 either way.
    Edit16(IDC_CMD_TIME, &cmd.m_sTime, 1, 9999, IDC_CMD_TIME_SPIN);
    Edit16(IDC_CMD_TIMECLONE, &cmd.m_sTimeClone, -500, 500, IDC_CMD_TIMECLONE_SPIN);
}

void cActionCmdDlg::BindAnimeSound(int bMute)
{
    cEdCmd& cmd = *Cmd();
    // The label lists are members, so they outlive the combos bound to them.
    FillDataCombo(m_vAnimeLabels, g_Database.m_vAnime, "なし（変更しない）", 0, 2, 0);
    FillDataCombo(m_vSoundLabels, g_Database.m_vSound, "なし", 0, 2, 0);
    Combo16(IDC_MOVE_ANIME, &cmd.m_sAnime, &m_vAnimeLabels, 0);
    Combo16(IDC_ACT_SOUND, &cmd.m_sSound, &m_vSoundLabels, 0);
    // Only dialogs that pass bMute get the on-screen-only box.
    if (bMute) Check8(IDC_ACT_MUTE, &cmd.m_cSoundOnlyOnScreen);
}

void cActionCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cCmdDlg::OnInit(wParam, lParam);
    AddCtrls(m_vEdit16);
    AddCtrls(m_vEdit8);
    AddCtrls(m_vEdit32);
    AddCtrls(m_vCheck8);
    AddCtrls(m_vCheck32);
    AddCtrls(m_vCombo8);
    AddCtrls(m_vCombo16);
    AddCtrls(m_vCombo32);
    AddCtrls(m_vLabel);
    AddCtrls(m_vButton);
    AddCtrls(m_vText);
    AddCtrls(m_vImage);
    AddCtrls(m_vSlider);
    // The controls show the command's values before PrepareInit and OnCtrlChange run, and m_bReady
    // is set last, so setting a sound combo here plays nothing.
    DataToCtrls();
    PrepareInit();
    OnCtrlChange();
    m_bReady = 1;
}

void cActionCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // A sound chosen is heard at once ("なし" plays nothing).
    if (LOWORD(wParam) == IDC_ACT_SOUND && HIWORD(wParam) == CBN_SELCHANGE && m_bReady)
        PlaySelectedSound(m_hWnd, m_vCombo16, IDC_ACT_SOUND);
    BaseCommand(wParam, lParam);
}

cCtrl* cActionCmdDlg::CtrlOf(WORD nId)
{
    // The first control with the id wins; on a miss EnableId and SetChecked do nothing, and
    // Checked gives 0.
    for (cCtrl* p : m_vpCtrl)
        if (p->m_nId == nId) return p;
    ReportMissingCtrl(nId);
    return nullptr;
}

void cActionCmdDlg::EnableId(WORD nId, bool bEnable)
{
    if (cCtrl* p = CtrlOf(nId)) p->Enable(bEnable ? TRUE : FALSE);
}

void cActionCmdDlg::EnableAll(const CtrlEnables& v)
{
    for (const auto& e : v) EnableId(e.first, e.second);
}

namespace {
template <class E>
bool SelIn(std::vector<E>& v, WORD nId, int& nOut)
{
    for (E& e : v)
        if (e.m_Ctrl.m_nId == nId) {
            nOut = e.m_Ctrl.GetSelData();
            return true;
        }
    return false;
}
template <class E>
bool EditIn(std::vector<E>& v, WORD nId, int& nOut)
{
    for (E& e : v)
        if (e.m_Ctrl.m_nId == nId) {
            nOut = (int)e.m_Ctrl.ReadValue();
            return true;
        }
    return false;
}
} // namespace

int cActionCmdDlg::Sel(WORD nId)
{
    int n = -1;
    // Combos are searched 8-bit, then 16-bit, then 32-bit, and the first with the id gives its
    // GetSelData.
    if (SelIn(m_vCombo8, nId, n) || SelIn(m_vCombo16, nId, n) || SelIn(m_vCombo32, nId, n)) return n;
    ReportMissingCtrl(nId);
    return -1;
}

int cActionCmdDlg::Checked(WORD nId)
{
    cCtrl* p = CtrlOf(nId);
    return p ? p->GetCheck() : 0;
}

void cActionCmdDlg::SetChecked(WORD nId, int nState)
{
    if (cCtrl* p = CtrlOf(nId)) p->SetCheck(nState);
}

int cActionCmdDlg::EditValue(WORD nId)
{
    int n = 0;
    // Edits are searched in the same order, and the first with the id gives its ReadValue as an
    // int.
    if (EditIn(m_vEdit16, nId, n) || EditIn(m_vEdit8, nId, n) || EditIn(m_vEdit32, nId, n)) return n;
    ReportMissingCtrl(nId);
    return 0;
}

void cActionCmdDlg::SetEditValue(WORD nId, int nValue)
{
    // The value is cast to the edit's width before it is set, so an 8-bit edit takes only -128 to
    // 127 unchanged.
    for (CmdEdit16& e : m_vEdit16)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.SetValue((short)nValue);
    for (CmdEdit8& e : m_vEdit8)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.SetValue((signed char)nValue);
    for (CmdEdit32& e : m_vEdit32)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.SetValue(nValue);
    ReportMissingCtrl(nId);
}

void cActionCmdDlg::SetEditRange(WORD nId, int nMin, int nMax)
{
    // Both bounds are cast to the edit's width in the same way as in SetEditValue.
    for (CmdEdit16& e : m_vEdit16)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.SetRange((short)nMin, (short)nMax);
    for (CmdEdit8& e : m_vEdit8)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.SetRange((signed char)nMin, (signed char)nMax);
    for (CmdEdit32& e : m_vEdit32)
        if (e.m_Ctrl.m_nId == nId) return e.m_Ctrl.SetRange(nMin, nMax);
    ReportMissingCtrl(nId);
}
