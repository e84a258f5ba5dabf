// The item data window "アイテムデータ": a property sheet of two pages, each on its own copy of
// the item: page 1 (template 202: inheritance, name, appearance conditions, offsets, display)
// and page 2 (203: size, pick-up, sound and the effect, a list of item-effect commands). A
// page that is left hands its copy to the other; OK or Apply writes page 1's copy back, Cancel
// drops every page's and every visited entry's edits.
#pragma once
#include "editor/app/data/EntryPage.h"
#include "editor/flow/FlowLists.h"
#include "editor/flow/FlowPageRules.h"
#include "model/flow/CmdKinds.h"

class cCondKindWnd;
class cItemCmdKindWnd;

class cItemDataPage1 : public cEntryPage<cEdItem> {
public:
    cItemDataPage1(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cItemDataPage1() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    void InitCtrls(cEdItem* pRec) override;
    void RunChangeHandlers() override { RunHandlers(m_vBind, *this); }
    void DrawPreview() override;
    void OnSetActive() override;
    void ShareCopy() override;
    void AfterInheritClick() override { RunChangeHandlers(); }
    // OK or Apply: page 1's copy (and the list copy) to where the item came from.
    void WriteBack() override;
    void MakeParentLabels();
    void OnInheritKindChanged();
    cCondListPanel& Panel() { return m_vList[0].m_Ctrl; }

    std::vector<cEdItem> m_vListCopy;
    std::vector<cCondListPanel::Elem> m_vList;
    cCondKindWnd* m_pKindWnd;
    std::vector<std::string> m_vParentLabels;
    std::vector<cBindRec<cItemDataPage1>> m_vBind;
};

class cItemDataPage2 : public cEntryPage<cEdItem> {
public:
    cItemDataPage2(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    ~cItemDataPage2() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;

    void InitCtrls(cEdItem* pRec) override;
    void RunChangeHandlers() override { RunHandlers(m_vBind, *this); }
    void DrawPreview() override;
    void OnSetActive() override;
    void ShareCopy() override;
    // The row of an effect command: the formatter of its kind from the open item window's
    // effect page; with no item window open the row stays empty.
    static void CmdRowText(std::string& strOut, int nIndex, const cEdCmd* pCmd);
    cCmdList& CmdList() { return m_vCmdList[0].m_Ctrl; }
    void InsertCmd();
    void EditCmd();

    std::vector<cCmdList::Elem> m_vCmdList;
    CmdTextFn m_pfnCmdText[CMD_TEXT_TABLE_SIZE];
    std::vector<std::string> m_vSoundLabels;
    std::vector<cBindRec<cItemDataPage2>> m_vBind;
    // The item-effect command chooser while it runs (the condition editors ask for it).
    cItemCmdKindWnd* m_pChooser;
};

class cItemDataWnd : public cDataSheet {
public:
    cItemDataWnd(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot);
    ~cItemDataWnd() override;
    void OnInit();
    // The record into the copy of the other page: index 0 (page 1's) goes to page 2, index 1
    // to page 1; any other index copies nothing.
    void ApplyPage(const cEdItem& rec, int nPage);

    cItemDataPage1* m_pPage1;
    cItemDataPage2* m_pPage2;
};
