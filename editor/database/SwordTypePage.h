// Tab 3 of the database window, "ソードタイプ": sword types, each a name, a bitmap for a wielder
// facing left and one for facing right, and the ordered positions of the sword (direction,
// offset, shown rectangle and display time). Beyond the page scheme the page has the two bitmap
// choosers, the name that follows the left bitmap's file name, and the position list, which
// shows and edits the positions of the current record itself: its edits reach the working list
// only when the record list stores the current record.
#pragma once
#include "editor/database/DbPage.h"
#include "model/database/SwordType.h"

class cSwordPosWnd;

class cDbSwordTypePage : public cDbPage<cEdSwordType> {
public:
    cDbSwordTypePage(cWnd* pParent, cWndManager* pManager);

    void OnInit(WPARAM wParam, LPARAM lParam) override;

    cCtrlList<cEdSwordPos>::Elem m_lstPos;
    cSwordPosWnd* m_pPosWnd;  // the position window while it runs

protected:
    void SyncDependent() override;
    bool OnPageCommand(WPARAM wParam) override;
    cCtrlListBase* InnerList() override { return &m_lstPos.m_Ctrl; }
    void OnInnerListCmd(WPARAM wParam) override;
};
