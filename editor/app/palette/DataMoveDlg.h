// The data move dialog (template 138, "データの移動"): entries first ～ last 番を destination
// 番へ operation, run modally over a palette window on that window's list.
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/wnd/GenericDlg.h"
#include "editor/app/palette/DataMove.h"

// Cancel (1001) and the close box end it with 0 as every generic dialog does.
class cDataMoveDlg : public cGenericDlg {
public:
    // nSel: the selected entry, which follows the list's new end (m_nSelAfter after OK).
    cDataMoveDlg(cWnd* pParent, cWndManager* pManager, int nCount, int bStage, int nKind, int nSel, int x, int y);
    void OnInit(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_bStage;
    int m_nKind;
    int m_nCount;
    int m_nFirst;
    int m_nLast;
    int m_nDest;
    int m_nOp;
    int m_nSelAfter;

private:
    // The destination means nothing to a delete.
    void EnableDest();

    std::vector<cCtrlEditVal<int>::Elem> m_vEdit;
    std::vector<cBindCombo<int>::Elem> m_vCombo;
};

extern const std::string g_strDataMoveOpLabels[4];
