// Tab 4 of the database window, "エフェクト": effects, each a bitmap cut into cells of one size
// and an ordered list of frames (a cell and its display time). Beyond the page scheme the page
// has the bitmap chooser, the name that follows the file name, the cell size, "巨大化を許可" and
// the frame list, which shows and edits the frames of the current record itself: its edits
// reach the working list only when the record list stores the current record.
#pragma once
#include "common/ctrl/CtrlEditVal.h"
#include "editor/database/DbPage.h"
#include "model/database/EffectRecords.h"

class cEffectAnimeWnd;

class cDbEffectPage : public cDbPage<cEdEffect> {
public:
    cDbEffectPage(cWnd* pParent, cWndManager* pManager);

    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    cCtrlList<cEdEffectFrame>::Elem m_lstFrame;
    cEffectAnimeWnd* m_pAnimeWnd;  // the frame window while it runs

protected:
    void SyncDependent() override { SyncNameWithFile(); }
    bool OnPageCommand(WPARAM wParam) override;
    cCtrlListBase* InnerList() override { return &m_lstFrame.m_Ctrl; }
    void OnInnerListCmd(WPARAM wParam) override;
};
