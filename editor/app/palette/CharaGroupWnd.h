// The character group info window (template 271, "キャラのグループ情報"): one push-like box per
// group number 0..59, pressed for every number a placed character of the open stage carries.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/wnd/DlgWnd.h"
#include "editor/app/palette/CharaGroups.h"

class cStageEditWnd;

class cCharaGroupWnd : public cDlgWnd {
public:
    cCharaGroupWnd(cStageEditWnd* pParent, cWndManager* pManager);
    ~cCharaGroupWnd() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The boxes of the numbers in use pressed, the others released.
    void Paint() override;

    int m_anGroup[CHARA_GROUPS];
    std::vector<cBindCheck<int>::Elem> m_vBox;
    cStageEditWnd* m_pStageEdit;
};

void CreateGroupWindow(cStageEditWnd* pOwner);
