// What the dialogs from "消滅" to "ループ" share: controls bound to the command's integer
// parameters (value edits, check boxes, combo boxes on label arrays or vectors, sliders), the
// byte and text fields, labels, buttons and images; enabling by control id; and the current
// values of the controls that their change handlers read.
#pragma once
#include "common/ctrl/BindSlider.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlText.h"
#include "editor/flow/CmdDlg.h"
#include "editor/flow/CmdDlgRules.h"

typedef cCtrlEditVal<int>::Elem CmdEdit32;
typedef cBindCheck<int>::Elem CmdCheck32;
typedef cBindCombo<int>::Elem CmdCombo32;
typedef cBindSlider::Elem CmdSlider;
typedef cCtrlButton::Elem CmdButton;
typedef cCtrlImage::Elem CmdImage;
typedef cCtrlText::Elem CmdText;

class cParamCmdDlg : public cCmdDlg {
public:
    // A new command gets its kind's starting values before anything is bound.
    cParamCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<CmdEdit32> m_vEdit;
    std::vector<CmdCheck32> m_vCheck;
    std::vector<CmdCheck8> m_vCheck8;
    std::vector<CmdCombo32> m_vCombo;
    std::vector<CmdSlider> m_vSlider;
    std::vector<CmdLabel> m_vLabel;
    std::vector<CmdButton> m_vButton;
    std::vector<CmdImage> m_vImage;
    std::vector<CmdText> m_vText;

protected:
    int* Param(int k) { return &Cmd()->m_vParam[(size_t)k]; }
    // Bindings to parameter k (or to a variable of the dialog).
    void BindEdit(WORD nId, int* pVal, int nMin, int nMax, WORD nSpinId);
    void BindCheck(WORD nId, int* pVal);
    void BindCombo(WORD nId, int* pVal, const std::string* pLabels, int nFirst);
    void BindCombo(WORD nId, int* pVal, const std::vector<std::string>* pvLabels, int nFirst);
    void BindSlider(WORD nId, int* pVal, int nMin, int nMax, int nPage, WORD nEditId);
    void BindButton(WORD nId);
    void BindImage(WORD nId, int nX, int nY);
    // Where an effect or a picture shows: parameters 1 to 7 (position, coordinates, offsets, in
    // front of the characters, scale) and the coordinate unit in parameter nUnitParam.
    void BindPlacement(int nUnitParam);
    // OK stores the controls; then the command runs beside the flow unless parameter
    // nPauseParam pauses it. True when the command ended the dialog.
    bool CommandWithPause(WPARAM wParam, LPARAM lParam, int nPauseParam);

    // New limits for a value edit and its up-down button; a value outside them is brought in.
    void SetEditRange(WORD nId, int nMin, int nMax);
    void EnableById(WORD nId, bool bEnable);
    void EnableAll(const CtrlEnables& vEnable);
    int ComboValue(WORD nId);
    int Checked(WORD nId);
    int EditValue(WORD nId);
    bool IsClick(WPARAM wParam, WORD nId) const { return LOWORD(wParam) == nId && HIWORD(wParam) == BN_CLICKED; }
};
