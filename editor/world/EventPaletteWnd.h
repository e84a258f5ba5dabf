// The event palette "イベントパレット": the tool window beside the world map editor while its
// event layer is active. It lists the world's event templates (1 to 99), inserts, edits,
// deletes, copies and pastes them, sets their number, chooses the one a click on the map
// places, and holds the event layer's three options of the editor configuration.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlList.h"
#include "common/wnd/DlgWnd.h"
#include "model/world/WorldEvent.h"
#include <vector>

class cWorldEventDlg;
struct sWorldEventParam;

class cWorldEventList : public cCtrlList<cEdWorldEvent> {
public:
    typedef cCtrlElem<cWorldEventList> Elem;
    // The world event dialog on the current template, held in pSlot while it runs, with every
    // managed window disabled; its end code, 0 when no template row is current.
    INT_PTR EditByWindow(cDlgWnd*& pSlot, WORD wTemplate, sWorldEventParam* pParam, cWndManager* pManager, int nMode);
};

class cEventPaletteWnd : public cDlgWnd {
public:
    cEventPaletteWnd(WORD wTemplate, cWnd* pOwner, int nKind, cWndManager* pManager);
    ~cEventPaletteWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The palette has no drawing surface.
    void Paint() override {}
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The list's selection to the world map edit state; the map counts as modified.
    void ApplySelection();

    cWorldEventList::Elem m_List;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cCtrlButton::Elem> m_vButton;

private:
    INT_PTR EditCurrent(int bNew);
    void InsertAndEdit();
    void SetCountByInput();
};
