// The block data window "ブロックデータ": a property sheet of one page (template 137) that edits
// a working copy of a block: a placed cell, a stage or common palette entry or the project's
// default block. OK or Apply writes the copy back; ← and → step through a copy of the palette
// list, so that Cancel drops the edits of every entry visited.
#pragma once
#include "common/wnd/TabHolder.h"
#include "editor/app/data/DataPage.h"
#include "editor/flow/CondListPanel.h"

class cCondKindWnd;

class cBlockDataPage : public cDataPage {
public:
    cBlockDataPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cBlockDataPage() override;

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;

    // The working copy takes the entry and every control is bound to it (nothing for null).
    void InitCtrls(cEdBlock* pEntry);
    void FillParentLabels();
    void FillItemLabels();
    // Group i follows its check; a newly checked group takes the parent's values at once.
    void ApplyInherit();
    // Every handler that is not a button's, so that ranges and enablings follow the values.
    void RefreshDependentCtrls();
    void OnActionChanged();
    void DrawPreview(WORD nId);
    // OK or Apply: the working copy (and the list copy) to where the entry came from.
    void WriteBack();
    cCondListPanel& Panel() { return m_vList[0].m_Ctrl; }

    unsigned char m_nLastAction;  // 255: none seen yet
    int m_nLastEntry;
    std::vector<cEdBlock> m_vListCopy;
    std::vector<cEdBlock>* m_pListCopy;
    cEdBlock m_Work;
    std::vector<cCondListPanel::Elem> m_vList;
    cCondKindWnd* m_pKindWnd;
    std::vector<std::string> m_vParentLabels;
    std::vector<std::string> m_vItemLabels;

    struct sBind {
        int nKind;
        WORD nId;
        void (cBlockDataPage::*pfn)();
    };
    std::vector<sBind> m_vBind;

private:
    void OnInheritKind();
    void OnGraphicKind();
    void OnPickGraphic();
    void OnMarkShow();
    void OnPickMark();
    void OnItemSource();
    void OnPrev() { GoNeighbourBlock(-1); }
    void OnNext() { GoNeighbourBlock(+1); }
    void OnPreviews();
    void GoNeighbourBlock(int nStep);
    void NewCond();
};

class cBlockDataWnd : public cTabHolder {
public:
    // ppSlot: the opener's member that keeps the window (cleared by the window manager when
    // the sheet has closed).
    cBlockDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot);
    ~cBlockDataWnd() override;
    void OnInit();

    cBlockDataPage* m_pPage;
    int m_bQuiet;  // set while the window goes with its owner: nobody to hand back to
};

// The page of the open block window (null when none is open).
cBlockDataPage* OpenBlockPage();
