// The ten pages of the system settings window. Every page binds its controls straight to the
// System record (no working copy); the controls store into it only when the page's Apply runs,
// which the sheet's Apply or OK triggers for all pages at once.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include "editor/world/SystemSettingRules.h"
#include <string>
#include <vector>

class cSysPage : public cDlgWnd {
public:
    cSysPage(int nTab, WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cSysPage() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    void OnSetActive();
    // Enables and disables controls by the states the check boxes and combos show.
    void UpdateCtrls();
    // Every control of the page stores its value into its field (nothing before the page
    // has a window).
    void Apply();

    // The bound control with this number, or null.
    cCtrl* FindBound(WORD nId);

    int m_nTab;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindCheck<unsigned char>::Elem> m_vCheckByte;
    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cCtrlEditVal<unsigned char>::Elem> m_vValueByte;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    std::vector<cCtrlButton::Elem> m_vButton;

protected:
    // Fills the control vectors from the tab's binding table; the derived constructor calls it
    // once its own labels exist.
    void BindTable(const std::vector<std::string>* pvMusicLabels);
    // A click (notification 0) of one of the page's own buttons; true when it was one.
    virtual bool OnButton(WORD nId) { return false; }
};

class cSysGeneralPage : public cSysPage {
public:
    cSysGeneralPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The font sample in the combo's face.
    void Paint() override;

    cCtrlImage::Elem m_Sample;
};

class cSysStockSoundPage : public cSysPage {
public:
    cSysStockSoundPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    void PlayBgm(int nRow);
    void BrowseSound(int nRow);
    void PlaySound(int nRow);

    std::vector<std::string> m_vstrMusicLabels;

protected:
    bool OnButton(WORD nId) override;
};

class cSysOptionHelpWnd;

class cSysDisplayMenuPage : public cSysPage {
public:
    cSysDisplayMenuPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cSysDisplayMenuPage() override;
    void OpenOptionHelp();

    cSysOptionHelpWnd* m_pHelpWnd;

protected:
    bool OnButton(WORD nId) override;
};

// A page with only bound controls: its binding table and nothing of its own. T is the page
// class, whose live-object pointer its dialog procedure uses.
template <class T, int TAB>
class cSysPlainPage : public cSysPage {
public:
    cSysPlainPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager)
        : cSysPage(TAB, wTemplate, pParent, nKind, pManager)
    {
        UseLiveProc<T>();
        BindTable(nullptr);
    }
};

class cSysPlayModePage : public cSysPlainPage<cSysPlayModePage, SYSTAB_PLAYMODE> {
public:
    using cSysPlainPage::cSysPlainPage;
};
class cSysTermPage : public cSysPlainPage<cSysTermPage, SYSTAB_TERM> {
public:
    using cSysPlainPage::cSysPlainPage;
};
class cSysIniPage : public cSysPlainPage<cSysIniPage, SYSTAB_INI> {
public:
    using cSysPlainPage::cSysPlainPage;
};
class cSysCompatPage1 : public cSysPlainPage<cSysCompatPage1, SYSTAB_COMPAT1> {
public:
    using cSysPlainPage::cSysPlainPage;
};
class cSysCompatPage2 : public cSysPlainPage<cSysCompatPage2, SYSTAB_COMPAT2> {
public:
    using cSysPlainPage::cSysPlainPage;
};
class cSysCompatPage3 : public cSysPlainPage<cSysCompatPage3, SYSTAB_COMPAT3> {
public:
    using cSysPlainPage::cSysPlainPage;
};
class cSysCompatPage4 : public cSysPlainPage<cSysCompatPage4, SYSTAB_COMPAT4> {
public:
    using cSysPlainPage::cSysPlainPage;
};

// Dialog 287 "オプションの説明": the option description, stored into the record at its own OK.
class cSysOptionHelpWnd : public cDlgWnd {
public:
    cSysOptionHelpWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor, int bCenter);
    ~cSysOptionHelpWnd() override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cCtrlButton::Elem> m_vButton;
};
