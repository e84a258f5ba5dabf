// The character data window "キャラデータ": a property sheet of four pages, each on its own copy
// of the character: page 1 (template 140: inheritance, name, operation, force, identity,
// appearance conditions, clones, offsets), page 2 (200: display and state), page 3 (143:
// abilities, action condition, group, score) and the flow page, which the flow editor makes.
// A page that is left hands its copy to the others; OK or Apply writes page 1's copy back,
// Cancel drops every page's and every visited entry's edits.
#pragma once
#include "editor/app/data/EntryPage.h"

class cCondKindWnd;
class cCharaDataWnd;

// What the three character pages share: the copy, the list copy of page 1 they step through,
// and the controls offered only to a computer character.
class cCharaPage : public cEntryPage<cEdChara> {
public:
    cCharaPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager, int nPage);

    virtual void UpdateOperationDependents() = 0;
    void ShareCopy() override;
    void AfterInheritClick() override;
    // A set of controls enabled only for a computer character, unless its group is inherited.
    void EnableForComputer(std::initializer_list<WORD> ids, WORD nInheritCheck, bool bComputer);
    bool IsComputer() const { return m_Copy.m_cControl != 0; }
    // The copy in the controls with every enabling that follows from it (pages 2 and 3).
    void ShowCopy();
};

class cCharaDataPage1 : public cCharaPage {
public:
    cCharaDataPage1(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cCharaDataPage1() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    void InitCtrls(cEdChara* pRec) override;
    void RunChangeHandlers() override;
    void UpdateOperationDependents() override;
    void DrawPreview() override;
    void OnSetActive() override;
    void AfterInheritClick() override;
    void WriteBack() override;
    void MakeParentLabels();
    void OnInheritKindChanged();
    cCondListPanel& Panel() { return m_vList[0].m_Ctrl; }

    std::vector<cEdChara> m_vListCopy;
    std::vector<cCondListPanel::Elem> m_vList;
    cCondKindWnd* m_pKindWnd;
    std::vector<std::string> m_vParentLabels;
    std::vector<cBindRec<cCharaDataPage1>> m_vBind;
};

class cCharaDataPage2 : public cCharaPage {
public:
    cCharaDataPage2(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cCharaDataPage2() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    void InitCtrls(cEdChara* pRec) override;
    void RunChangeHandlers() override;
    void UpdateOperationDependents() override;
    void DrawPreview() override;
    void OnSetActive() override;
    void OnSight();

    std::vector<std::string> m_vAnimeLabels;
    std::vector<std::string> m_vEffectLabels;
    std::vector<cBindRec<cCharaDataPage2>> m_vBind;
};

class cCharaDataPage3 : public cCharaPage {
public:
    cCharaDataPage3(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cCharaDataPage3() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    void InitCtrls(cEdChara* pRec) override;
    void RunChangeHandlers() override;
    void UpdateOperationDependents() override;
    void DrawPreview() override;
    void OnSetActive() override;
    void OnGroup();

    std::vector<std::string> m_vEffectLabels;
    std::vector<cBindRec<cCharaDataPage3>> m_vBind;
};

// The fourth page, the flow page, is the flow editor's: its page object, the copy of the
// character it edits (handed over like the other pages'), and the condition list over which
// condition dialogs open while it shows (null when it has none). A null page leaves the window
// with three pages.
struct sCharaFlowPage {
    cDlgWnd* pPage;
    cEdChara* pCopy;
    cCtrl* (*pfnCondAnchor)(cDlgWnd* pPage);
};
sCharaFlowPage CreateCharaFlowPage(cWnd* pParent, cWndManager* pManager);

class cCharaDataWnd : public cDataSheet {
public:
    cCharaDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot);
    ~cCharaDataWnd() override;
    void OnInit();
    // The record (a page's copy, given a default flow when it has none) into the copies of
    // every page but nPage (0 to 3; above 3 none).
    void ApplyPage(cEdChara& rec, int nPage);

    cCharaDataPage1* m_pPage1;
    cCharaDataPage2* m_pPage2;
    cCharaDataPage3* m_pPage3;
    sCharaFlowPage m_Flow;
};

