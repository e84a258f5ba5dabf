// The page scheme of the database window: what every tab shares, over the record type of its
// list. A page edits a working copy of one project list (numbered rows, "新規", "クリア",
// "データ数", the name edit, cut, copy and paste by keys and popup menu), shows the selected
// record in its bound controls, tells the sheet after every command that something may have
// changed, and writes the working copy back when the sheet applies.
#pragma once
#include "common/ctrl/BindCheck.h"
#include "common/ctrl/BindSlider.h"
#include "common/ctrl/CtrlButton.h"
#include "common/ctrl/CtrlList.h"
#include "common/ctrl/CtrlText.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/util/FileDialog.h"
#include "common/wnd/DlgWnd.h"
#include "common/wnd/GenericDlg.h"
#include "editor/database/DbRules.h"
#include "resources/editor/DatabaseIds.h"
#include <string>
#include <vector>

class cTabHolder;

// The duties of the first tab, which the database window does for the whole sheet: the apply
// of every page (the PSN_APPLY result) and the refresh of the editor when the sheet closes.
LRESULT DbSheetApply(cTabHolder* pHolder);
void DbSheetClosed();

template <class T>
class cDbPage : public cDlgWnd {
public:
    // pvSource: the project's list that the page edits; padded here so that one record shows.
    cDbPage(const sDbTab& tab, std::vector<T>* pvSource, cWnd* pParent, cWndManager* pManager)
        : cDlgWnd(tab.nDialog, pParent, WNDKIND_PAGE, pManager), m_Tab(tab), m_pvSource(pvSource), m_bFirstTab(0)
    {
        SetLayout(0, 0, 100, 100, 640, 480, 0, 0, 0, 0, 0, 0);
        PadDbList(*m_pvSource, m_Tab);
        m_vWork = *m_pvSource;
        m_lstRec.SetBind(m_Tab.nList, m_pvSource, &m_vWork, &m_Current, 1, &cDbPage::FormatRow, 1, 1, m_Tab.nMax,
                         m_Tab.nFirst, 1, 0);
        m_vText.emplace_back();
        m_vText.back().SetBind(IDC_DB_NAME, &m_Current.m_strName, m_Tab.nNameLen, 1);
        m_vButton.emplace_back();
        m_vButton.back().SetBind(IDC_DB_COUNT);
    }
    // The sheet owns the page's window; the page only lets go of it.
    ~cDbPage() override { m_vpCtrl.clear(); }

    void OnInit(WPARAM wParam, LPARAM lParam) override
    {
        cDlgWnd::OnInit(wParam, lParam);
        AddCtrl(m_lstRec);
        AddCtrls(m_vText);
        AddCtrls(m_vCheck);
        AddCtrls(m_vSlider);
        AddCtrls(m_vButton);
        m_lstRec.m_Ctrl.SetIdSets(IDR_LISTACCEL_0_1, IDR_LISTMENU_0_1, 0, 1);
        LoadCurrent();
        m_lstRec.m_Ctrl.ResetSel(0, 1);
        DataToCtrls();
        SyncDependent();
        m_bReady = 1;
    }

    LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override
    {
        LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
        if (CheckClick()) {
            POINT pt;
            GetCursorPos(&pt);
            if (m_lstRec.m_Ctrl.OnContextMenu(pt)) {
                if (m_lstRec.m_Ctrl.m_hPopup) TrackPopup(m_lstRec.m_Ctrl.m_hPopup);
            } else if (cCtrlListBase* pInner = InnerList()) {
                if (pInner->OnContextMenu(pt) && pInner->m_hPopup) TrackPopup(pInner->m_hPopup);
            }
        }
        switch (uMsg) {
        case WM_DESTROY:
            if (m_bFirstTab) DbSheetClosed();
            return 1;
        case WM_NOTIFY: {
            const NMHDR* pHdr = (const NMHDR*)lParam;
            if (!pHdr) break;
            if (pHdr->code == (UINT)PSN_SETACTIVE) {
                LoadCurrent();
            } else if (pHdr->code == (UINT)PSN_APPLY && m_bFirstTab) {
                SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, DbSheetApply(m_pTabHolder));
                return 1;
            }
            break;
        }
        }
        return r ? 1 : 0;
    }

    void OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        cDlgWnd::OnCommand(wParam, lParam);
        cCtrlList<T>& list = m_lstRec.m_Ctrl;
        const WORD nId = LOWORD(wParam);
        const WORD nCode = HIWORD(wParam);
        if (nId == m_Tab.nList) {
            if (nCode == LBN_SELCHANGE) ShowSelected(wParam);
        } else if (nId == IDC_DB_NEW && nCode == BN_CLICKED) {
            if (list.Add()) RecordsChanged(wParam);
        } else if (nId == IDC_DB_CLEAR && nCode == BN_CLICKED) {
            if (list.Clear()) RecordsChanged(wParam);
        } else if (nId == IDC_DB_COUNT && nCode == BN_CLICKED) {
            int n = (int)m_vWork.size() - m_Tab.nFirst;
            if (InputValueByCtrl(this, m_pWndManager, &n, 1, m_Tab.nMax, "データ数", FindCtrl(m_vButton, IDC_DB_COUNT),
                                 0) &&
                list.SetCount(n))
                RecordsChanged(wParam);
        } else if (!OnPageCommand(wParam)) {
            // The page ended the command: nothing stored, no change notice.
            return;
        }
        if (list.OnAccel(wParam) || list.OnMenuCmd(wParam)) RecordsChanged(wParam);
        else OnInnerListCmd(wParam);
        if (m_bReady) {
            SyncDependent();
            if (FindCtrlByCommand(wParam)) {
                for (cCtrl* pCtrl : m_vpCtrl)
                    if (pCtrl->m_nKind != CTRL_LIST) pCtrl->CtrlToData();
                list.StoreCurrent();
            }
        }
        RedrawList();
        if (m_hWnd) SendMessageA(GetParent(m_hWnd), PSM_CHANGED, (WPARAM)m_hWnd, 0);
    }

    // The working list into the project's list; a page never shown has nothing to give.
    void Apply()
    {
        if (m_hWnd) m_lstRec.m_Ctrl.CtrlToData();
    }
    // The selected record, or the first shown one when no record row is selected.
    void LoadCurrent()
    {
        int n = m_lstRec.m_Ctrl.GetCurDataIndex();
        if (n < 0) n = m_Tab.nFirst;
        if (n < (int)m_vWork.size()) m_Current = m_vWork[(size_t)n];
    }

    static void FormatRow(std::string& strOut, int, const T* pRec) { strOut = pRec->m_strName; }

    const sDbTab& m_Tab;
    std::vector<T>* m_pvSource;
    std::vector<T> m_vWork;
    T m_Current;
    typename cCtrlList<T>::Elem m_lstRec;
    std::vector<cCtrlText::Elem> m_vText;
    std::vector<typename cBindCheck<int>::Elem> m_vCheck;
    std::vector<cBindSlider::Elem> m_vSlider;
    std::vector<cCtrlButton::Elem> m_vButton;
    int m_bFirstTab;  // the page that answers the sheet's apply and its closing

protected:
    // The controls that follow others (names, ranges): at set-up and before every store.
    virtual void SyncDependent() {}
    // A command of the page's own controls; false ends the command at once.
    virtual bool OnPageCommand(WPARAM) { return true; }
    // The user selected rows of the record list: the selected record is shown.
    virtual void ShowSelected(WPARAM wParam)
    {
        m_lstRec.m_Ctrl.SyncSel();
        RefreshCtrlsExcept(wParam, &m_lstRec.m_Ctrl);
    }
    // A record list operation changed the records or the current one: it is shown.
    virtual void RecordsChanged(WPARAM wParam) { RefreshCtrlsExcept(wParam, &m_lstRec.m_Ctrl); }
    // A second list of the page (the parts of the current record): its popup menu when the
    // record list's refuses the click, and the list keys and menu items the record list did
    // not take.
    virtual cCtrlListBase* InnerList() { return nullptr; }
    virtual void OnInnerListCmd(WPARAM) {}

    // The file pages: the path edit 1003 with its chooser 1055 and the box 14390 that makes
    // the name follow the file name.
    void BindFileCtrls(std::string* pstrPath, int* pnSameAsFile)
    {
        m_vText.emplace_back();
        m_vText.back().SetBind(IDC_DB_PATH, pstrPath, MAX_PATH, 0);
        m_vCheck.emplace_back();
        m_vCheck.back().SetBind(IDC_DB_SAMEASFILE, pnSameAsFile);
        m_vButton.emplace_back();
        m_vButton.back().SetBind(IDC_DB_BROWSE);
    }
    // The box read from the control: on, the name edit is disabled and takes the file name of
    // the path edit (when it has an extension); off, the name edit is enabled and keeps its text.
    void SyncNameWithFile(WORD nPathId = IDC_DB_PATH)
    {
        cBindCheck<int>* pCheck = FindCtrl(m_vCheck, IDC_DB_SAMEASFILE);
        cCtrlText* pName = FindCtrl(m_vText, IDC_DB_NAME);
        cCtrlText* pPath = FindCtrl(m_vText, nPathId);
        if (!pCheck || !pName || !pPath) return;
        const bool bOn = pCheck->GetCheck() == BST_CHECKED;
        pName->Enable(!bOn);
        if (!bOn) return;
        std::string strPath, strName;
        pPath->GetString(strPath);
        if (NameFromFilePath(strPath, strName)) pName->SetString(strName);
    }
    // The chooser: a chosen file goes into the path edit as the record keeps it. False when it
    // has no path relative to the project (another drive): the command then ends.
    bool BrowseFile(const sDbChooser& chooser, WORD nPathId = IDC_DB_PATH)
    {
        char szPath[MAX_PATH];
        if (!OpenFileDialog(m_hWnd, szPath, MAX_PATH, chooser.pszStartDir, chooser.pszTitle, chooser.pszFilter,
                            chooser.pszDefExt, FALSE, nullptr))
            return true;
        std::string strPath = szPath;
        if (!MakeRecordPath(strPath)) return false;
        if (cCtrlText* pPath = FindCtrl(m_vText, nPathId)) pPath->SetString(strPath);
        return true;
    }
};

// The pages whose own controls come later: the scheme over their lists, as they are.
template <class T>
class cDbSchemePage : public cDbPage<T> {
public:
    cDbSchemePage(const sDbTab& tab, std::vector<T>* pvSource, cWnd* pParent, cWndManager* pManager)
        : cDbPage<T>(tab, pvSource, pParent, pManager)
    {
        this->template UseLiveProc<cDbSchemePage<T>>();
    }
};
