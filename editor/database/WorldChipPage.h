// Tab 10 of the database window, "ワールドチップ": the world map's chip list (it lives in the
// world record and is saved with data\WorldMap.dat). Beyond the page scheme each chip has its
// graphic in the map chip picture, shown beside it as typed, and its "移動不可" box.
#pragma once
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "editor/database/DbPage.h"
#include "model/database/WorldChip.h"

class cWorldChipPage : public cDbPage<cEdWorldChip> {
public:
    cWorldChipPage(const sDbTab& tab, std::vector<cEdWorldChip>* pvSource, cWnd* pParent, cWndManager* pManager);

    void OnInit(WPARAM wParam, LPARAM lParam) override;
    // The preview of the graphic number now in its edit.
    void Paint() override;
    // The chips numbered by their place, then the working list into the world's.
    void Apply();

    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    cCtrlImage::Elem m_Preview;

protected:
    bool OnPageCommand(WPARAM wParam) override;
};
