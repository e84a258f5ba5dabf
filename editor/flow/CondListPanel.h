// The condition list of the block, character and item pages, the flow page and the flow
// operation dialog: one row of CondToText per condition, at most 99, with the separator row
// after the last for appending, multiple selection, cut, copy, paste and delete with a copy
// buffer of its own, and the kind chooser to make or edit a condition. The host window gives
// its commands to OnHostCommand and its right clicks to OnHostContextMenu.
#pragma once
#include "common/ctrl/CtrlList.h"
#include "editor/flow/EditContext.h"
#include "model/flow/Cond.h"
#include <vector>

class cCondKindWnd;

// The most conditions a list holds.
const int COND_LIST_MAX = 99;

// The host's own controls and the list's new-condition keys.
struct sCondHostIds {
    WORD nList;
    WORD nNew;         // "挿入"
    WORD nEdit;        // "編集"
    WORD nDelete;      // "削除"
    WORD nInsertKey;   // Ctrl+I of the list's accelerator table
    WORD nInsertMenu;  // "新規挿入" of the list's popup menu
};
// The block, character and item pages: list 1044 with 1041, 1042 and 1043.
extern const sCondHostIds COND_PAGE_IDS;

class cCondListPanel : public cCtrlList<cCond> {
public:
    typedef cCtrlElem<cCondListPanel> Elem;

    // Every host binds its list the same way; pvSource is the flow operation command's
    // conditions (the pages edit their working vector directly and pass none).
    static void MakeBinder(Binder& bind, WORD nId, std::vector<cCond>* pvSource, std::vector<cCond>* pvWork);

    // At the host's set-up: keys of accelerator table nTable and popup menu nMenu (cut, copy,
    // paste, delete; the insert key and item reach the host as New), then row 0 selected.
    void SetHostKeys(WORD nTable, WORD nCut, WORD nCopy, WORD nPaste, WORD nDelete, WORD nMenu, WORD nMenuCut,
                     WORD nMenuCopy, WORD nMenuPaste, WORD nMenuDelete);
    // The data pages' keys: table 108 and menu 115.
    void SetPageKeys();

    // Runs the kind chooser (template nTemplate) on the current row, held in pSlot meanwhile;
    // nShowMode 1 hides, 2 disables the manager's windows while it runs; the chooser opens
    // centred over pAnchor, or over the list when bCenter and no anchor is given. Its end code,
    // 0 when no condition row is current.
    INT_PTR Edit(cCondKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager, int nShowMode,
                 int bCenter, cCtrl* pAnchor);
    // A new condition at the current row (row 0 when none is selected), edited at once; a
    // cancelled chooser takes exactly that row away again. False when nothing was added.
    bool NewCond(cCondKindWnd*& pSlot, cWndManager* pManager, int nListKind);
    // The current condition edited; its end code, 0 when no condition row is current.
    INT_PTR EditCurrent(cCondKindWnd*& pSlot, cWndManager* pManager, int nListKind);

    // A WM_COMMAND of the host: its new, edit and delete buttons, the list's double click and
    // selection change, the keys and the popup menu. bRefuseDistance: a paste of a buffer that
    // holds a distance condition is refused with a box (the block and item pages, where the
    // distance condition does not apply). True when the command was the list's.
    bool OnHostCommand(WPARAM wParam, const sCondHostIds& ids, cCondKindWnd*& pSlot, cWndManager* pManager,
                       int nListKind, int bRefuseDistance);
    // A right click at a screen point: over a row, the row is selected and the popup shown.
    bool OnHostContextMenu(POINT pt);

    // The editor-wide buffer comes in when the host's window is made and goes back when it is
    // destroyed, so that conditions move between data windows.
    void TakeClipboard(const std::vector<cCond>& vClip) { m_vClip = vClip; }
    void GiveClipboard(std::vector<cCond>& vClip) const { vClip = m_vClip; }
    bool IsPasteCommand(WPARAM wParam) const;
};

// True when the buffer holds a distance condition.
bool CondClipHoldsDistance(const std::vector<cCond>& vClip);
