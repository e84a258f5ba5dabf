// The stage settings window ("ステージの設定"): a modeless sheet of three pages over the open
// stage's record: the basic page (template 144) with the size, scrolling, time, gravity, music,
// captions, ranking and background layers; the advanced page (241) with the frame rate,
// collision and automatic vanishing; the hit range page (242). The pages show the stage's
// fields; only OK or Apply stores them (the width, the height and the layers are edited as
// copies and stored then too).
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlLabel.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/TabHolder.h"
#include "editor/app/StageBackList.h"
#include <string>
#include <vector>

class cStageBasicPage : public cDlgWnd {
public:
    cStageBasicPage(cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}

    // OK or Apply: the controls into the stage, then a new size applied.
    void Apply();

    int m_nWidth;
    int m_nHeight;
    std::vector<cEdStageBack> m_vBack;
    std::vector<std::string> m_vBgmLabels;

private:
    void FillBgmLabels();
    void OnSetActive();
    void UpdateEnables();
    // Frees the undo history and shows what the size in the edits would take.
    void UpdateMemoryInfo();
    void UpdateHiddenWidths();
    void PlayBgm();
    void Resize(int nWidth, int nHeight);

    cStageBackList::Elem m_List;
    std::vector<cCtrlEditVal<int>::Elem> m_vInt;
    std::vector<cCtrlEditVal<double>::Elem> m_vDouble;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlLabel::Elem> m_vLabel;
    std::vector<cCtrlButton::Elem> m_vButton;
};

// The advanced and hit range pages: controls bound straight to the stage, stored by the basic
// page's apply, and enabled by a rule of each page after every change.
class cStageBoundPage : public cDlgWnd {
public:
    using cDlgWnd::cDlgWnd;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}
    void Apply() { CtrlsToData(); }

protected:
    virtual void UpdateEnables() = 0;
};

class cStageAdvancedPage : public cStageBoundPage {
public:
    cStageAdvancedPage(cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;

protected:
    // Each side's check box enables its distance.
    void UpdateEnables() override;

private:
    std::vector<cCtrlEditVal<int>::Elem> m_vInt;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
};

class cStageHitRangePage : public cStageBoundPage {
public:
    cStageHitRangePage(cWnd* pParent, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;

protected:
    // A colour is chosen only for a range that is shown.
    void UpdateEnables() override;

private:
    std::vector<cCtrlEditVal<int>::Elem> m_vInt;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlLabel::Elem> m_vLabel;
};

class cStageSettingWnd : public cTabHolder {
public:
    cStageSettingWnd(cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwner);
    ~cStageSettingWnd() override;
    void OnInit();
    void ApplyAll();

    cStageBasicPage* m_pBasic;
    cStageAdvancedPage* m_pAdvanced;
    cStageHitRangePage* m_pHitRange;
};

// The settings window open, or null.
extern cStageSettingWnd* g_lpStageSettingWnd;
