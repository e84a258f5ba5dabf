// A page of a data window that edits a palette entry of kind T (block, character or item):
// its copy of the entry, the list copy that ← and → step through, the inherit checks that the
// copy's inherit kind allows, and the sheet's notices. The window's first page writes the copy
// back on OK and Apply; a page that is left shares its copy with the window's other pages.
#pragma once
#include "common/ctrl/PageHelpers.h"
#include "common/util/Container.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/data/DataPage.h"
#include "editor/app/data/DataSheet.h"
#include "editor/flow/CondListPanel.h"
#include "resources/editor/DataWndIds.h"

// Runs every handler that is not a button's, so that ranges and enablings follow the values.
template <class P>
void RunHandlers(const std::vector<cBindRec<P>>& vBind, P& page)
{
    for (const cBindRec<P>& b : vBind)
        if (b.m_nKind != CTRL_BUTTON && b.m_pfnHandler) b.m_pfnHandler(page);
}

template <class T>
class cEntryPage : public cDataPage {
public:
    // rpEdited: the editor's pointer to the entry the window edits (it follows the arrows);
    // rnPageLast: where the page shown is kept when the sheet closes; pfnSheet: the window open.
    cEntryPage(WORD wTemplate, cWnd* pParent, cWndManager* pManager, int nPage, T*& rpEdited, int& rnPageLast,
               cDataSheet* (*pfnSheet)())
        : cDataPage(wTemplate, pParent, pManager), m_nPage(nPage), m_pListCopy(nullptr), m_rpEdited(rpEdited),
          m_rnPageLast(rnPageLast), m_pfnSheet(pfnSheet)
    {
    }

    virtual void InitCtrls(T* pRec) = 0;
    virtual void RunChangeHandlers() = 0;
    virtual void DrawPreview() = 0;
    virtual void OnSetActive() = 0;
    // The copy to the window's other pages (a window of one page has none).
    virtual void ShareCopy() {}
    // OK or Apply: the window's first page writes its copy back; the others write nothing.
    virtual void WriteBack() {}
    // After an inherit check was clicked and its group follows it.
    virtual void AfterInheritClick() { EnableInheritChecks(); }

    // ← and →: the copy into the list copy, the next entry (wrapping, never entry 0) shown.
    void StepEntry(int nStep)
    {
        if (!m_pListCopy || m_pListCopy->size() < 2) return;
        CtrlsToData();
        VecAt(*m_pListCopy, g_nEditIndex) = m_Copy;
        g_nEditIndex = NeighbourEntry(g_nEditIndex, nStep, (int)m_pListCopy->size());
        m_rpEdited = &VecAt(*m_pListCopy, g_nEditIndex);
        InitCtrls(m_rpEdited);
        DataToCtrls();
        UpdateAllInheritGroups();
        RunChangeHandlers();
        SetNumberText(Ctrl(IDC_DATA_NUMBER), g_nEditIndex);
        InvalidateRect(m_hWnd, nullptr, TRUE);
    }
    // Controls into the copy, the parent's values for the groups that follow it, shown again.
    void ApplyInheritanceToCopy()
    {
        CtrlsToData();
        m_Copy.ApplyInheritance();
        DataToCtrls();
    }
    // PSN_KILLACTIVE: the controls into the copy and the copy to the other pages.
    void HandOver()
    {
        CtrlsToData();
        ShareCopy();
    }
    // The groups' checks on this page, as the copy's inherit kind allows.
    void EnableInheritChecks()
    {
        const BOOL bEnable = m_Copy.m_cInheritKind != INHERIT_NONE ? TRUE : FALSE;
        for (cBindCheck<unsigned char>::Elem& e : m_vInherit) e.m_Ctrl.Enable(bEnable);
        RunChangeHandlers();
    }
    // A click on an inherit check (when now set, the parent's values come in), else the first
    // binder record the command is a change of.
    template <class P>
    void CommandToBinders(P& page, const std::vector<cBindRec<P>>& vBind, WPARAM wParam)
    {
        const WORD nId = LOWORD(wParam);
        const int nGroup = GroupOfCheck(nId);
        if (nGroup >= 0 && HIWORD(wParam) == BN_CLICKED) {
            if (IsChecked(nId)) ApplyInheritanceToCopy();
            UpdateInheritGroup(nGroup);
            AfterInheritClick();
            return;
        }
        for (const cBindRec<P>& b : vBind) {
            if (!b.IsChange(wParam)) continue;
            if (b.m_pfnHandler) b.m_pfnHandler(page);
            break;
        }
    }
    // The inherit kind chosen: none clears and disables every inherit check and flag and runs
    // the other handlers (P's binder records); a palette enables them and lists its entries
    // as parents (vLabels). Then the parent's values come in.
    template <class P>
    void InheritKindChanged(P& page, const std::vector<cBindRec<P>>& vBind, std::vector<std::string>& vLabels)
    {
        const int nKind = ComboData(IDC_DATA_INHERIT_KIND);
        m_Copy.m_cInheritKind = (signed char)nKind;
        if (nKind == INHERIT_NONE) {
            EnableItem(IDC_DATA_INHERIT_PARENT, false);
            for (cBindCheck<unsigned char>::Elem& e : m_vInherit) {
                e.m_Ctrl.SetCheck(0);
                e.m_Ctrl.Enable(FALSE);
            }
            UpdateAllInheritGroups();
            SetAllFlags(m_Copy.m_bbInherit, 0);
            for (const cBindRec<P>& b : vBind)
                if (b.m_nKind != CTRL_BUTTON && b.m_pfnHandler && b.m_nId != IDC_DATA_INHERIT_KIND) b.m_pfnHandler(page);
        } else {
            EnableItem(IDC_DATA_INHERIT_PARENT, SourceCanInherit(g_nEditSource));
            for (cBindCheck<unsigned char>::Elem& e : m_vInherit) e.m_Ctrl.Enable(TRUE);
            if (cBindCombo<short>* pParent = FindCtrl(m_vCombo16, IDC_DATA_INHERIT_PARENT))
                FillPaletteLabels<T>(vLabels, nKind, *pParent);
        }
        ApplyInheritanceToCopy();
    }
    // The set-up of a first page: its condition list and controls registered, the inherit
    // kind and parent offered where the source can inherit, the copy shown.
    void InitFirstPage(std::vector<cCondListPanel::Elem>& vList)
    {
        AddCtrls(vList);
        AddAllCtrls();
        vList[0].m_Ctrl.SetPageKeys();
        if (!SourceCanInherit(g_nEditSource)) {
            EnableItem(IDC_DATA_INHERIT_KIND, false);
            EnableItem(IDC_DATA_INHERIT_PARENT, false);
        }
        ShowEntryNumber();
        DataToCtrls();
        UpdateAllInheritGroups();
        RunChangeHandlers();
        m_bInit = 1;
        m_bReady = 1;
    }
    // The end of every command: the lists redraw and the sheet hears of the change.
    void EndCommand()
    {
        RedrawList();
        NotifyChanged();
    }
    // The sheet's notices and the close box, after the base procedure (its result).
    LRESULT PageNotify(HWND hWnd, UINT uMsg, WPARAM, LPARAM lParam, LRESULT result)
    {
        if (uMsg == WM_CLOSE) {
            End(0);
            return 1;
        }
        if (uMsg != WM_NOTIFY) return result;
        switch (((const NMHDR*)lParam)->code) {
        case PSN_SETACTIVE:
            if (m_bInit) OnSetActive();
            return 1;
        case PSN_KILLACTIVE:
            HandOver();
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, FALSE);
            return 1;
        case PSN_APPLY:
            KeepPage();
            WriteBack();
            SetWindowLongPtrA(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
            return 1;
        case PSN_RESET: KeepPage(); return 1;
        }
        return result;
    }
    // The procedure of a first page with a condition list: its menu, the editor's condition
    // clipboard taken at the start and given back at the end, when the edited pointer goes
    // back to the palette's entry and the stage editor hears that the window closed
    // (pfnClosed), unless the window goes with its owner.
    LRESULT CondPageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, cCondListPanel& panel,
                         void (cStageEditWnd::*pfnClosed)())
    {
        if (uMsg == WM_CONTEXTMENU && ShowCondListMenu(panel, lParam)) return 1;
        if (uMsg == WM_DESTROY) {
            cDataSheet* pSheet = m_pfnSheet();
            const bool bQuiet = pSheet && pSheet->m_bQuiet;
            LRESULT r = BaseWndProc(hWnd, uMsg, wParam, lParam);
            EndCondPage(panel, m_rpEdited, bQuiet, pfnClosed);
            return r;
        }
        LRESULT result = BaseWndProc(hWnd, uMsg, wParam, lParam);
        if (uMsg == WM_INITDIALOG) panel.TakeClipboard(g_vCondClipboard);
        return PageNotify(hWnd, uMsg, wParam, lParam, result);
    }
    void Paint() override
    {
        if (m_bInit) DrawPreview();
    }

    int m_nPage;
    T m_Copy;
    std::vector<T>* m_pListCopy;

private:
    void KeepPage()
    {
        cDataSheet* pSheet = m_pfnSheet();
        if (!pSheet) return;
        const int nPage = pSheet->GetCurPage();
        if (nPage == m_rnPageLast) return;
        m_rnPageLast = nPage;
        // Written at once, so that the page outlives an editor that does not end normally.
        SaveEditConfig();
    }

    T*& m_rpEdited;
    int& m_rnPageLast;
    cDataSheet* (*m_pfnSheet)();
};
