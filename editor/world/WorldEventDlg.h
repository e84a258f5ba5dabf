// The world event dialog "イベント": edits one world map event (a placed one or a template) on a
// working copy: its name and its 1 to 99 pages (world, road or wall; graphic, world number and
// name, start stage, appearance condition, variation, game clear). Only OK writes the copy back,
// with a step of the world map's undo; a common variable renamed through a "_" button is saved
// at once and stays renamed whatever the dialog's end.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlList.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/DlgWnd.h"
#include "editor/world/WorldEventRules.h"
#include <string>
#include <vector>

// A right click (WM_CONTEXTMENU's screen point) on a data row of the list selects it and tracks
// the list's popup menu.
void TrackListPopup(cDlgWnd& wnd, cCtrlListBase& list, LPARAM lParam);

class cWorldPageList : public cCtrlList<cEdWorldPage> {
public:
    typedef cCtrlElem<cWorldPageList> Elem;
};

class cWorldEventDlg : public cDlgWnd {
public:
    cWorldEventDlg(WORD wTemplate, cWnd* pOwner, int nKind, sWorldEventParam* pParam, cWndManager* pManager,
                   cCtrl* pAnchor, int bCenter);
    ~cWorldEventDlg() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    void UpdateCtrlStates();
    void DrawPreview();
    void BuildGraphicLabels();
    void BuildVarLabels();

    sWorldEventParam m_Param;
    cEdWorldEvent m_Work;
    std::vector<cEdWorldPage> m_vPages;
    cEdWorldPage m_Page;
    std::vector<std::string> m_vGraphicLabels;
    std::vector<std::string> m_vCondVarLabels;
    std::vector<std::string> m_vVarVarLabels;
    cWorldPageList::Elem m_List;
    std::vector<cCtrlEditVal<int>::Elem> m_vValue;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
    cCtrlImage::Elem m_Preview;
    std::vector<cCtrlButton::Elem> m_vButton;

private:
    void BrowseStage();
    // The "_" button beside combo nComboId renames the variable it shows.
    void RenameVariable(WORD nComboId, WORD nButtonId);
    void StoreCtrls();
    cCtrl* Ctrl(WORD nId);
};
