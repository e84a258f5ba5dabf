// "アニメ": the small modal window that edits one frame of an effect, its cell ("コマ") and its
// display time. It edits the frame in the effect page's current record in place, and only OK
// writes it.
#pragma once
#include "common/ctrl/CtrlEditVal.h"
#include "editor/database/DbPartList.h"
#include "model/database/EffectRecords.h"

class cEffectAnimeWnd : public cDbPartWnd {
public:
    // pOwner: the frame list, over which the window opens centred (bCenter).
    cEffectAnimeWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pOwner, int bCenter);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // A frame needs nothing when a control changes.
    void OnCtrlChanged() override {}

    cEdEffectFrame* m_pFrame;
    std::vector<cCtrlEditVal<int>::Elem> m_vValue;

private:
    cEdEffectFrame m_Unused;  // edited in place of a frame when no effect page is open
};
