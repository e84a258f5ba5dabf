// The project options window "プロジェクトオプション": a modeless property sheet of the pages
// "全般" (the game program for test play, old stage files, the backup at start and the
// project's default block, character and item entries) and "継承のデフォルト" (the inherit
// kinds and flags that new and placed palette entries get). Apply or OK stores both pages into
// the options record and saves data\PrjOption.dat; Cancel stores nothing.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/TabHolder.h"
#include "model/palette/PaletteEntry.h"
#include <vector>

class cStageEditWnd;

class cPrjGeneralPage : public cDlgWnd {
public:
    cPrjGeneralPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cPrjGeneralPage() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The path edit follows "自動で取得", the hour edit the backup check box.
    void UpdateCtrlStates();

    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlButton::Elem> m_vButton;
    // The block and character data windows opened on the default entries, the last of each.
    cTabHolder* m_apDataWnd[LIST_TYPE_COUNT];

private:
    void BrowseGame();
    void OpenDefaultEntry(int nListType);
};

// An inherit kind combo: the "ステージ→配置" row's second label is kind 2.
class cInheritKindCombo : public cBindCombo<int> {
public:
    typedef cCtrlElem<cInheritKindCombo> Elem;
    void DataToCtrl() override;
    void CtrlToData() override;
    int m_nSituation = 0;
};

class cInheritDefaultPage : public cDlgWnd {
public:
    cInheritDefaultPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cInheritDefaultPage() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override {}
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<cBindCheck<unsigned char>::Elem> m_vCheck;
    std::vector<cInheritKindCombo::Elem> m_vCombo;
};

class cPrjOptionWnd : public cTabHolder {
public:
    cPrjOptionWnd(int nKind, cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwnerVar);
    ~cPrjOptionWnd() override;
    // Makes the two pages and the sheet; false when the sheet was not made.
    bool OnInit();
    // Stores both pages (those that have a window) and saves data\PrjOption.dat; false after
    // the error box when the file could not be written.
    bool Apply();

    cPrjGeneralPage* m_pGeneral;
    cInheritDefaultPage* m_pInherit;
};

// The stage editor's command 40062: opens the sheet anew over the hidden editor.
void OpenPrjOptionWnd(cStageEditWnd* pOwner);

extern const char* const PRJ_OPTION_CAPTION;  // "プロジェクトオプション"
