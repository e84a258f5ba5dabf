// The dialogs of the wait (207 "ウエイト") and of the seven movement kinds: line (208), ground
// turn (259), circle (260), rush (261), homing (214), off-screen avoidance (262) and the
// disabling of movement (273), which runs the off-screen class on a template that holds only
// the time group. The movements keep their settings in the command's move record.
#pragma once
#include "editor/flow/CmdDlg.h"

// The time group of every dialog here: parallel 1117, time 1113 (1..9999), clone 1115.
void BindTimeGroup(cEdCmd& cmd, std::vector<CmdEdit16>& vEdit, std::vector<CmdCheck8>& vCheck);

class cWaitCmdDlg : public cCmdDlg {
public:
    cWaitCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<CmdEdit16> m_vEdit16;
    std::vector<CmdCheck8> m_vCheck;
};

// What the movement dialogs share: their control vectors, the speed, inertia and animation
// groups with their rules, and the OK checks of the speed group.
class cMoveCmdDlg : public cCmdDlg {
public:
    cMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;

    cEdMove* Move() const { return Cmd()->m_pMove.get(); }

    std::vector<CmdEdit16> m_vEdit16;
    std::vector<CmdEditDbl> m_vEditDbl;
    std::vector<CmdCheck8> m_vCheck;
    std::vector<CmdCombo8> m_vCombo8;
    std::vector<CmdCombo16> m_vCombo16;
    std::vector<CmdLabel> m_vLabel;
    std::vector<std::string> m_vAnimeLabels;

protected:
    void BindSpeedGroup();
    void BindInertiaGroup();
    void BindAnimeGroup(WORD nTypeId);
    // The three groups of the templates that have them all, the animation type on 1264.
    void BindMoveGroups();
    // The three groups' dependent controls from the controls' current values.
    void UpdateGroups(WORD nAnimeTypeId);
    void EnableAll(const std::vector<std::pair<WORD, bool>>& vEnable);
    void EnableById(WORD nId, bool bEnable);
    int ComboSel(WORD nId);
    int Checked(WORD nId);
    int EditValue(WORD nId);
    double CurrentRatio();
    bool CheckOk() override;
    // Binding only: the kinds without a speed group skip it.
    int m_bSpeedGroup;
};

class cLineMoveCmdDlg : public cMoveCmdDlg {
public:
    cLineMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};

class cGroundTurnMoveCmdDlg : public cMoveCmdDlg {
public:
    cGroundTurnMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                          cCtrl* pAnchor, int bCenter);
};

class cCircleMoveCmdDlg : public cMoveCmdDlg {
public:
    cCircleMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                      cCtrl* pAnchor, int bCenter);
    void OnCtrlChange() override;
};

class cRushMoveCmdDlg : public cMoveCmdDlg {
public:
    cRushMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
};

class cHomingMoveCmdDlg : public cMoveCmdDlg {
public:
    cHomingMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                      cCtrl* pAnchor, int bCenter);
};

// Kinds 7 (template 262) and 8 (template 273, the time group only: the other bindings find
// no control there, and OK keeps the move record as it was, since nothing reads it for kind 8).
class cOffscreenMoveCmdDlg : public cMoveCmdDlg {
public:
    cOffscreenMoveCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
};
