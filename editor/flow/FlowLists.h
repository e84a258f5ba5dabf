// The lists of a flow page: the flows of a character, the key conditions of a flow and the
// commands of a flow (or of an item effect). Each is the editor's record list for its record
// type; the flow list keeps the page's current flow in step with its selected row, and the
// key condition and command lists open their editing dialogs.
#pragma once
#include "common/ctrl/CtrlList.h"
#include "editor/flow/EditContext.h"
#include "model/flow/EdFlow.h"

class cKeyCondDlg;
class cCmdKindWnd;
class cItemCmdKindWnd;

class cFlowList : public cCtrlList<cEdFlow> {
public:
    typedef cCtrlElem<cFlowList> Elem;
    // The current flow written back into its row, the rows refilled: 1; 0 when no flow row is
    // current (the separator row shows a default flow whose changes have no row to go to).
    int CommitCurrent() { return StoreCurrent() ? 1 : 0; }
    // One of the preset id groups (style 0 or 1, set 1 to 4); 0 and the ids unchanged otherwise.
    int SetAccelPreset(WORD nTable, int nStyle, int nSet) { return SetAccelSet(nTable, nStyle, nSet) ? 1 : 0; }
    int SetPopupPreset(WORD nMenu, int nStyle, int nSet) { return SetMenuSet(nMenu, nStyle, nSet) ? 1 : 0; }
    int SetAccelAndMenu(WORD nTable, WORD nMenu, int nStyle, int nSet)
    {
        const int bAccel = SetAccelPreset(nTable, nStyle, nSet);
        const int bMenu = SetPopupPreset(nMenu, nStyle, nSet);
        return bAccel && bMenu;
    }
};

class cKeyCondList : public cCtrlList<cEdKeyCond> {
public:
    typedef cCtrlElem<cKeyCondList> Elem;
    // Runs the key condition dialog on the current row, held in pSlot meanwhile (nShowMode 1
    // hides, 2 disables the manager's windows); centred over pAnchor, or over the list when
    // bCenter and no anchor is given. Its end code; 0 when no row is current.
    INT_PTR Edit(cKeyCondDlg*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager, int nShowMode,
                 int bCenter, cCtrl* pAnchor);
    // The dialog made, run modally and deleted; the rows refilled after OK.
    INT_PTR OpenKeyCondDlg(cKeyCondDlg*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                           int nShowMode, int bCenter, cCtrl* pAnchor);
};

class cCmdList : public cCtrlList<cEdCmd> {
public:
    typedef cCtrlElem<cCmdList> Elem;
    // The command kind chooser on the current row, as cKeyCondList::Edit.
    INT_PTR EditCmd(cCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                    int nShowMode, int bCenter, cCtrl* pAnchor);
    INT_PTR OpenCmdKindWnd(cCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                           int nShowMode, int bCenter, cCtrl* pAnchor);
    // The item-effect command chooser on the current row, as EditCmd.
    INT_PTR EditItemCmd(cItemCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx, cWndManager* pManager,
                        int nShowMode, int bCenter, cCtrl* pAnchor);
    INT_PTR OpenItemCmdKindWnd(cItemCmdKindWnd*& pSlot, WORD nTemplate, const cEditContext& ctx,
                               cWndManager* pManager, int nShowMode, int bCenter, cCtrl* pAnchor);
};
