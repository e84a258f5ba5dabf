// The dialogs of "グラフィックの変更" (232, with its chip preview), "基本アニメセットの変更"
// (230), "アニメの実行" (227), "エフェクトの実行" (234), "キャラエフェクトの実行" (213) and
// "画面エフェクトの実行" (231).
#pragma once
#include "editor/flow/ParamCmdDlg.h"

// Graphic change dialog: kind, number and shift in parameters 0 to 2, a pick button, and a preview
// redrawn on paint and on every control change.
class cGraphicCmdDlg : public cParamCmdDlg {
public:
    cGraphicCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    // Handles the pick button's click; other commands go through BaseCommand.
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnCtrlChange() override;
    // The character the controls describe now, drawn on the preview.
    void DrawPreview();
};

// Picks the base animation set, parameter 0, from the database's set list.
class cAnimeSetCmdDlg : public cParamCmdDlg {
public:
    cAnimeSetCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                    cCtrl* pAnchor, int bCenter);
    // Labels of the set combo; the combo holds this vector's address, so it must live as long as
    // the dialog.
    std::vector<std::string> m_vLabels;
};

// Picks an animation in parameter 0 and an end check in parameter 1.
class cAnimeCmdDlg : public cParamCmdDlg {
public:
    cAnimeCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                 cCtrl* pAnchor, int bCenter);
    std::vector<std::string> m_vLabels;
};

// Effect dialog: the effect in parameter 0, placement controls and a pause check in parameter 8;
// the enabled controls follow the effect and position.
class cEffectCmdDlg : public cParamCmdDlg {
public:
    cEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                  cCtrl* pAnchor, int bCenter);
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnCtrlChange() override;
    std::vector<std::string> m_vLabels;
};

// The character and the screen effect: the effect of their list, how it runs, and a loop.
class cRunEffectCmdDlg : public cParamCmdDlg {
public:
    // Binds nothing itself; each derived constructor calls BindRunEffect with its own combo and
    // database list.
    cRunEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                     cCtrl* pAnchor, int bCenter);
    std::vector<std::string> m_vLabels;

protected:
    // Its definition is in the .cpp, so it is instantiated only for the lists its callers there
    // pass.
    template <class R>
    void BindRunEffect(WORD nEffectId, const std::vector<R>& vList);
};

// Runs a character effect chosen from the database's character effects.
class cCharaEffectCmdDlg : public cRunEffectCmdDlg {
public:
    cCharaEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                       cCtrl* pAnchor, int bCenter);
};

// Runs a screen effect chosen from the database's screen effects.
class cScreenEffectCmdDlg : public cRunEffectCmdDlg {
public:
    cScreenEffectCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                        cCtrl* pAnchor, int bCenter);
};
