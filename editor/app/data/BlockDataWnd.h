// The block data window "ブロックデータ": a property sheet of one page (template 137) that edits
// a working copy of a block: a placed cell, a stage or common palette entry or the project's
// default block. OK or Apply writes the copy back; ← and → step through a copy of the palette
// list, so that Cancel drops the edits of every entry visited.
#pragma once
#include "editor/app/data/EntryPage.h"

class cCondKindWnd;

class cBlockDataPage : public cEntryPage<cEdBlock> {
public:
    cBlockDataPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cBlockDataPage() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    // The working copy takes the entry and every control is bound to it (nothing for null).
    void InitCtrls(cEdBlock* pEntry) override;
    // Every handler that is not a button's, so that ranges and enablings follow the values.
    void RunChangeHandlers() override { RunHandlers(m_vBind, *this); }
    void DrawPreview() override;
    void OnSetActive() override;
    void AfterInheritClick() override;
    // OK or Apply: the working copy (and the list copy) to where the entry came from.
    void WriteBack() override;
    void FillParentLabels();
    void FillItemLabels();
    // Group i follows its check; a newly checked group takes the parent's values at once.
    void ApplyInherit();
    void OnActionChanged();
    cCondListPanel& Panel() { return m_vList[0].m_Ctrl; }

    unsigned char m_nLastAction;  // 255: none seen yet
    int m_nLastEntry;
    std::vector<cEdBlock> m_vListCopy;
    std::vector<cCondListPanel::Elem> m_vList;
    cCondKindWnd* m_pKindWnd;
    std::vector<std::string> m_vParentLabels;
    std::vector<std::string> m_vItemLabels;
    std::vector<cBindRec<cBlockDataPage>> m_vBind;

private:
    void OnInheritKind();
    void OnItemSource();
    void StepBlock(int nStep);
};

class cBlockDataWnd : public cDataSheet {
public:
    cBlockDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot);
    ~cBlockDataWnd() override;
    void OnInit();

    cBlockDataPage* m_pPage;
};

// The page of the open block window (null when none is open).
cBlockDataPage* OpenBlockPage();
