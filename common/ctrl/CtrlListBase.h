// What every record list control does whatever its record type: the list box and its
// subclassing, the rows, the selection kept in step with the list box, the keys, accelerators
// and popup menu, and the dispatch of their commands to the seven operations.
#pragma once
#include "common/ctrl/CtrlElem.h"
#include "common/ctrl/ListRules.h"
#include <string>

// The window property under which a subclassed list box keeps its control.
extern const char* const CTRL_LIST_CLASS;

class cCtrlListBase : public cCtrl {
public:
    cCtrlListBase();
    // A copy does not take over the popup menu, which stays with the control that loaded it.
    cCtrlListBase(const cCtrlListBase& src);
    cCtrlListBase& operator=(const cCtrlListBase& src);
    ~cCtrlListBase() override;

    // The operations, each true when done; a refusal beeps and changes nothing.
    virtual bool Cut() = 0;
    virtual bool Copy() = 0;
    virtual bool Paste() = 0;
    virtual bool Add() = 0;
    virtual bool Insert() = 0;
    virtual bool Clear() = 0;
    // nRow -1: the selection; bOnly: only the current row.
    virtual bool Delete(int nRow, int bOnly) = 0;
    virtual bool SetCount(int nCount) = 0;
    // The current record object becomes a copy of the current row's record (nothing for no
    // row or the extra row).
    virtual void SyncCurrent() = 0;
    // The opposite: the row's record becomes a copy of the current record object; false for
    // no row or the extra row.
    virtual bool StoreCurrent() = 0;
    virtual int DataSize() const = 0;

    void Redraw() override;
    void Commit() override;
    void OnKeyDown(WPARAM wKey, LPARAM lParam, int bCtrlHeld) override;

    // Rows and selection.
    void FillLines();
    void SelectItem(int nRow, int bCopy);
    void SelectNext(int bCopy);
    void ResetSel(int nRow, int bCopy);
    // After the user changed the selection: false when no record row is current.
    bool SyncSel();
    // A right click at a screen point: selects the row under it and tells the owner; false
    // off the rows.
    bool OnContextMenu(POINT pt);

    int GetCount();
    int GetCaretIndex();
    int GetAnchorIndex();
    // The current row as the list box has it; -1 for none.
    int GetCurSel();
    bool IsExtraRow(int nRow) const;
    // The record index of the current row; -1 for none or the extra row.
    int GetCurDataIndex();
    int CountSel() const { return m_Sel.CountSel(); }

    // Command ids in operation order; 0: the operation has none.
    void SetCmdIds(const WORD aIds[LISTOP_COUNT]);
    void SetCmdIds2(const WORD aIds[LISTOP_COUNT]);
    void SetCmdIds(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear, WORD nDelete);
    void SetCmdIds2(WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear, WORD nDelete);
    // The owner translates table nTable while the list has the focus.
    void SetAccel(WORD nTable, WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear,
                  WORD nDelete);
    // The popup menu is the first submenu of menu resource nMenu.
    void SetPopupMenu(WORD nMenu, WORD nCut, WORD nCopy, WORD nPaste, WORD nAdd, WORD nInsert, WORD nClear,
                      WORD nDelete);
    // The same with a predefined set (mode 0 or 1, set 1 to 4); other values are reported.
    bool SetAccelSet(WORD nTable, int nMode, int nSet);
    bool SetMenuSet(WORD nMenu, int nMode, int nSet);
    bool SetIdSets(WORD nTable, WORD nMenu, int nMode, int nSet);
    // A command of the owner: runs the first operation whose id it is, while the list has the
    // keyboard focus.
    bool OnAccel(WPARAM wParam);
    bool OnMenuCmd(WPARAM wParam);

    sListShape Shape() const { return sListShape{m_nFirst, m_nMin, m_nMax, m_bExtraRow}; }

    sListSel m_Sel;
    int m_bMulti;
    int m_bNumber;
    int m_nMin;
    int m_nMax;
    int m_nFirst;
    int m_bExtraRow;
    int m_bAllowNoSel;
    WORD m_anAccel[LISTOP_COUNT];
    WORD m_anMenu[LISTOP_COUNT];
    HMENU m_hPopup;  // the submenu shown; m_hMenu is the resource it came from
    int m_nOpCode;

protected:
    // The shape and flags of a binder; the selection starts empty.
    void BindShape(int bMulti, int bNumber, int nMin, int nMax, int nFirst, int bExtraRow, int bAllowNoSel);
    // Row text of record nIndex (before numbering).
    virtual void FormatRow(std::string& strOut, int nIndex) = 0;
    virtual void ResetCurrent() = 0;
    virtual bool HasCurrent() const = 0;
    void Subclass();
    void Refuse();
    bool RunOp(int nOp);
    void ApplySel();
    void ReleaseMenu();

    HMENU m_hMenu;

private:
    static LRESULT CALLBACK ListProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
