// The shot (209 "ショット") and sword (224 "ソード") command dialogs, and what the summon
// dialogs share with them. Their settings live in the command's shot record.
#pragma once
#include "editor/flow/ActionCmdDlg.h"
#include "model/flow/MoveShotLabels.h"

// Three parameter edits whose labels, ranges and defaults follow a choice (a formation or a
// trajectory).
struct sParamGroup {
    WORD anEdit[3];
    WORD anLabel[3];
    int nApplied;  // the choice last applied, -1 before the first
};

// Palette lists by kind.
enum ePaletteKind { PK_BLOCK = 0, PK_CHARA = 1, PK_ITEM = 2 };

class cShotRecCmdDlg : public cActionCmdDlg {
public:
    cShotRecCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    cEdShot& Shot() const { return *Cmd()->m_pShot; }

    std::vector<std::string> m_vEffectLabels;
    std::vector<std::string> m_vEntryLabels;
    int m_nEntrySrc;  // the palette the entry list shows, -1 none yet

protected:
    // Formation 12641, its parameters 1041..1043 with labels 1151..1153, count 1069, direction
    // 1128, aim object 1136 and target 1484.
    void BindFormation();
    // Labels, ranges and enabling of a group from the choice's descriptors; the descriptors'
    // defaults replace the values when the choice changed from one applied before.
    void ApplyParams(sParamGroup& g, int nChoice, const cParamInfo& (*fnParam)(int, int));
    // Effect 1230, attack 1160 with its flow 1231, the item palette 1270 and item 12640.
    void BindHitGroup();
    void UpdateHitGroup();
    // The entry list of palette nSrc (0 common, 1 stage) of a kind, shown in the combo when
    // the palette differs from the one shown.
    void RefillEntries(WORD nComboId, int nKind, int nSrc);
    static void FillEntries(std::vector<std::string>& vLabels, int nKind, int nSrc);

    sParamGroup m_Form;
};

class cShotCmdDlg : public cShotRecCmdDlg {
public:
    cShotCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    void Paint() override;

    void UpdateFormation();
    void UpdateTrajectory();

    sParamGroup m_Move;

protected:
    void PrepareInit() override;
};

class cSwordCmdDlg : public cShotRecCmdDlg {
public:
    cSwordCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    // The time edit follows the chosen sword type.
    void ShowSwordTime();

    std::vector<std::string> m_vSwordLabels;

protected:
    void PrepareInit() override { ShowSwordTime(); }
};
