// The flow data page (template 201): the flows of one character and, for the selected flow,
// its ID, group, memo, timing, start conditions, key conditions and commands. As page 4 of
// the character data window it edits the window's character; opened by an item's
// flow-change command it is a modal dialog "フローデータ" over that command's flows. It works
// on an edit copy that it hands back when it is left (or on OK).
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindCombo.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlEditVal.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/CtrlLabel.h"
#include "common/ctrl/CtrlText.h"
#include "common/ctrl/PageHelpers.h"
#include "common/wnd/DlgWnd.h"
#include "editor/flow/CondListPanel.h"
#include "editor/flow/FlowLists.h"
#include "editor/flow/FlowPageRules.h"
#include "model/palette/PaletteEntry.h"

class cCondKindWnd;
class cKeyCondDlg;
class cCmdKindWnd;

class cFlowDataPage : public cDlgWnd {
public:
    cFlowDataPage(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    ~cFlowDataPage() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void Paint() override;
    void OnInit(WPARAM wParam, LPARAM lParam) override;

    // The page's edit copy from a character (which gains a default flow when it has none), or
    // without one from the flows of the flow-change command (g_lpEditFlows).
    void InitCtrls(cEdChara* pChara);
    void OnSetActive();
    static void OnPrevEntry(cFlowDataPage& page);
    static void OnNextEntry(cFlowDataPage& page);
    static void OnTimingChanged(cFlowDataPage& page);
    static void OnTargetCheckChanged(cFlowDataPage& page);
    void RunChangeHandlers();
    void EnableInheritChecks();
    void UpdateInheritGroup();
    // The row of a command: the open data window's flow page formats it with its table; with
    // no data window open (or no flow page in it) the row stays empty.
    static void CmdRowText(std::string& strOut, int nIndex, const cEdCmd* pCmd);

    cFlowList& FlowList() { return m_vFlowList[0].m_Ctrl; }
    cCondListPanel& CondPanel() { return m_vCondList[0].m_Ctrl; }
    cKeyCondList& KeyList() { return m_vKeyList[0].m_Ctrl; }
    cCmdList& CmdList() { return m_vCmdList[0].m_Ctrl; }

    int m_bCharaRole;  // 0: the flows of an item's flow-change command
    cEdChara m_EditChara;
    std::vector<cEdFlow> m_vWorkFlows;
    cEdFlow m_CurFlow;
    std::vector<cFlowList::Elem> m_vFlowList;
    std::vector<cCondListPanel::Elem> m_vCondList;
    std::vector<cKeyCondList::Elem> m_vKeyList;
    std::vector<cCmdList::Elem> m_vCmdList;
    std::vector<cCtrlEditVal<signed char>::Elem> m_vEdit;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<cBindCheck<unsigned char>::Elem> m_vInherit;
    std::vector<cBindCheck<signed char>::Elem> m_vCheck;
    std::vector<cBindCombo<signed char>::Elem> m_vCombo;
    std::vector<cCtrlImage::Elem> m_vImage;
    std::vector<cCtrlButton::Elem> m_vButton;
    std::vector<cCtrlLabel::Elem> m_vLabel;
    cBindRec<cFlowDataPage> m_aBindRec[4];
    CmdTextFn m_pfnCmdText[CMD_TEXT_TABLE_SIZE];
    // The palette list that ← and → step through (character role from a palette).
    std::vector<cEdChara>* m_pvStepList;
    cCondKindWnd* m_pCondKindWnd;
    cKeyCondDlg* m_pKeyCondDlg;
    cCmdKindWnd* m_pCmdKindWnd;
    int m_bInit;

private:
    void StepEntry(int nStep);
    void BindAll();
    void AttachAll(bool bRegister);
    void InsertKeyCond();
    void EditKeyCond();
    void InsertCmd();
    void EditCmd();
    void StoreBoundCtrls();
    bool OfferToLists(WPARAM wParam);
};

// The flow page that exists now (at most one does), or null.
cFlowDataPage* LiveFlowDataPage();
