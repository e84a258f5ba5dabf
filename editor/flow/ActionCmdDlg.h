// What the action command dialogs (kinds 9 to 23) share: one vector per kind of bound control,
// binding helpers on the command's fields and its integer parameters, and lookups by control
// id for the dependent-control rules. A parameter the command does not have (the item-effect
// set keeps fewer) binds nothing: its control shows nothing and stores nothing.
#pragma once
#include "common/ctrl/BindSlider.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlText.h"
#include "editor/flow/CmdDlg.h"
#include "editor/flow/CmdDlgRules.h"

typedef cCtrlEditVal<int>::Elem CmdEdit32;
typedef cCtrlEditVal<signed char>::Elem CmdEdit8;
typedef cBindCheck<int>::Elem CmdCheck32;
typedef cBindCombo<int>::Elem CmdCombo32;
typedef cCtrlButton::Elem CmdButton;
typedef cCtrlText::Elem CmdTextElem;
typedef cCtrlImage::Elem CmdImage;
typedef cBindSlider::Elem CmdSlider;

class cActionCmdDlg : public cCmdDlg {
public:
    cActionCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                  cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The flow kind whose dialog this is (an item-effect kind counts as the flow kind it
    // stands for).
    int FlowKind() const;
    // Parameter k of the command, or null when the command has no such parameter.
    int* Param(int k) const;

    std::vector<CmdEdit16> m_vEdit16;
    std::vector<CmdEdit8> m_vEdit8;
    std::vector<CmdEdit32> m_vEdit32;
    std::vector<CmdCheck8> m_vCheck8;
    std::vector<CmdCheck32> m_vCheck32;
    std::vector<CmdCombo8> m_vCombo8;
    std::vector<CmdCombo16> m_vCombo16;
    std::vector<CmdCombo32> m_vCombo32;
    std::vector<CmdLabel> m_vLabel;
    std::vector<CmdButton> m_vButton;
    std::vector<CmdTextElem> m_vText;
    std::vector<CmdImage> m_vImage;
    std::vector<CmdSlider> m_vSlider;
    std::vector<std::string> m_vAnimeLabels;
    std::vector<std::string> m_vSoundLabels;

protected:
    void Edit16(WORD nId, short* p, int nMin, int nMax, WORD nSpin);
    void Edit8(WORD nId, signed char* p, int nMin, int nMax, WORD nSpin);
    void Edit32(WORD nId, int* p, int nMin, int nMax, WORD nSpin);
    void Check8(WORD nId, signed char* p);
    void Combo8(WORD nId, signed char* p, const std::string* pLabels, int nFirst);
    void Combo8(WORD nId, signed char* p, const std::vector<std::string>* pvLabels, int nFirst);
    void Combo16(WORD nId, short* p, const std::vector<std::string>* pvLabels, int nFirst);
    void Label(WORD nId);
    void Button(WORD nId);
    // On parameter k; nothing when the command lacks it.
    void EditP(WORD nId, int k, int nMin, int nMax, WORD nSpin);
    void CheckP(WORD nId, int k);
    void ComboP(WORD nId, int k, const std::string* pLabels, int nFirst);
    void ComboP(WORD nId, int k, const std::vector<std::string>* pvLabels, int nFirst);
    // The time group (parallel 1117, time 1113 1..9999, clone 1115).
    void BindTime();
    // Animation 1263 ("なし（変更しない）" first), sound 1131 ("なし" first) and, when asked,
    // "使用者が画面外なら再生しない" 1435.
    void BindAnimeSound(int bMute);
    // Runs after the controls show the command and before the change handler's first run.
    virtual void PrepareInit() {}

    // The bound control of an id (a miss is reported, as FindCtrl does).
    cCtrl* CtrlOf(WORD nId);
    void EnableId(WORD nId, bool bEnable);
    void EnableAll(const CtrlEnables& v);
    // The current value of a combo box (its data), a check box, a value edit.
    int Sel(WORD nId);
    int Checked(WORD nId);
    void SetChecked(WORD nId, int nState);
    int EditValue(WORD nId);
    void SetEditValue(WORD nId, int nValue);
    void SetEditRange(WORD nId, int nMin, int nMax);
};
