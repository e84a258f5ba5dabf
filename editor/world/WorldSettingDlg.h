// The world settings dialog "ワールドマップの設定": the map's size, its start, its background
// colour and picture. The size edits work on copies that OK applies to the map (overlapping
// cells kept); the other controls are bound to the world record and stored only on OK.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include <vector>

class cWorldSettingDlg : public cDlgWnd {
public:
    cWorldSettingDlg(WORD wTemplate, cWnd* pOwner, int nKind, cWndManager* pManager);
    ~cWorldSettingDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The swatch in the colour of the number the colour edit shows.
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cCtrlImage::Elem> m_vPicture;
    int m_nNewWidth;
    int m_nNewHeight;
    int m_nColorEdit;  // the colour edit's place in m_vValue

private:
    void Browse();
    void Confirm();
};

// Loads the world map's background picture from the world record's path; an empty path leaves
// no picture.
void ReloadWorldBackground();
