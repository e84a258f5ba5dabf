// "ソードの位置": the modal window that edits one position of a sword type: the attack
// direction, the offset with its two "右向きなら反転" boxes, the shown rectangle, its corner in
// the bitmap and the display time. It edits the position in the sword type page's current
// record in place, and only OK writes it.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "editor/database/DbPartList.h"
#include "model/database/SwordType.h"

class cSwordPosWnd : public cDbPartWnd {
public:
    // pOwner: the position list, over which the window opens centred (bCenter).
    cSwordPosWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pOwner, int bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // A position needs nothing when a control changes.
    void OnCtrlChanged() override {}

    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    cEdSwordPos* m_pPos;

private:
    cEdSwordPos m_Unused;  // edited in place of a position when no sword type page is open
};
