// The background layers of the stage settings' basic page: the list of up to eight layers
// (working on the page's copy of the stage's layers) and the modal layer dialog (template
// 136, "背景") that edits one of them.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlList.h"
#include "common/ctrl/CtrlText.h"
#include "common/wnd/GenericDlg.h"
#include "model/stage/StageParts.h"
#include <vector>

const int STAGE_BACK_MAX = 8;

class cStageBackDlg;

class cStageBackList : public cCtrlList<cEdStageBack> {
public:
    typedef cCtrlElem<cStageBackList> Elem;

    // List 1222 of the stage's layers, showing and editing pvWork.
    static void MakeBinder(Binder& bind, std::vector<cEdStageBack>* pvStage, std::vector<cEdStageBack>* pvWork);
    // The layer dialog on the current layer; false when no layer row is current.
    bool EditItem();
    // A new layer at the current row (appended on the last row) edited at once; a cancelled
    // dialog takes it away again. A full list beeps and opens nothing.
    bool InsertAndEdit();
    // The dialog's result; 0 without a current layer.
    INT_PTR OpenItemDlg();
    // A WM_COMMAND of the page that is the list's (its buttons, keys, popup items, double click
    // and selection change): true when it was.
    bool OnPageCommand(WPARAM wParam);

    cStageBackDlg* m_pDlg = nullptr;
};

class cStageBackDlg : public cGenericDlg {
public:
    // Edits the working layer at the list's current row.
    cStageBackDlg(cWnd* pParent, cWndManager* pManager, cStageBackList* pList);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    // The colour of the number in the edit, in the preview square.
    void Paint() override;

private:
    // A colour layer has no picture, scroll factors or automatic scrolling.
    void UpdateEnables();
    void Browse();

    cEdStageBack* m_pBack;
    std::vector<cBindCheck<int>::Elem> m_vCheck;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cCtrlEditVal<int>::Elem> m_vInt;
    std::vector<cCtrlEditVal<double>::Elem> m_vDouble;
    std::vector<cCtrlButton::Elem> m_vButton;
};
