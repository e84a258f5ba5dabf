// Windows made from a dialog template: pages of tab holders, dialogs, tool windows.
#pragma once
#include "common/ctrl/Ctrl.h"
#include "common/ctrl/CtrlElem.h"
#include "common/ctrl/CtrlImage.h"
#include "common/ctrl/ScrollBar.h"
#include "common/wnd/Hook.h"
#include "common/wnd/Wnd.h"
#include <commctrl.h>
#include <vector>

class cTabHolder;

// Run flags of DoModal and Create: what happens to the window manager's other windows.
enum { RUNFLAG_HIDEALL = 2, RUNFLAG_DISABLEALL = 4 };

// The window property under which a subclassed dialog keeps its object.
extern const char* const DLG_CLASS;

// The dialog item ids of the built-in horizontal and vertical scroll bars of every template
// with a scrolled view (the editor uses 1008 and 1009).
extern WORD g_nHScrollBarId;
extern WORD g_nVScrollBarId;
void SetScrollBarIds(WORD nHorz, WORD nVert);

// One tool bar button as the tool bar takes it, with its tooltip text.
struct ToolButton {
    TBBUTTON tb;
    const char* pszTip;
};
void SetToolButton(ToolButton& btn, int nImage, int nCmd, BYTE bState, BYTE bStyle, const char* pszTip);

class cDlgWnd : public cWnd {
public:
    cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, int x, int y);
    cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cCtrl* pAnchor, int bCenter);
    cDlgWnd(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager, cWnd* pAnchor, int bCenter);
    ~cDlgWnd() override;

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT BaseWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    void RedrawList() override;
    // Set-up at WM_INITDIALOG: concrete classes call it first, add their controls, show the
    // data and then set the ready flag.
    virtual void OnInit(WPARAM wParam, LPARAM lParam);

    void SetDialog(WORD wTemplate, cWnd* pParent, cWndManager* pManager);
    // Uses the class's live-object pointer and static procedure (cLiveWnd<T>).
    template <class T>
    void UseLiveProc()
    {
        cLiveWnd<T>::Set(this);
        m_lpfnDlgProc = cLiveWnd<T>::DlgProc;
    }

    INT_PTR DoModal(int nFlags);
    // A page's template run as a modal dialog of its own: the template's child and disabled
    // styles give way to a popup with a caption and a close box.
    INT_PTR DoModalPopup(int nFlags);
    void Create(int nFlags, int bShow);
    void End(INT_PTR nResult);
    void Destroy();
    void CenterOnDesktop();

    // Binding of a page's controls at WM_INITDIALOG. AddCtrls also registers each control,
    // so the owner routes window events to it: the vector must not grow afterwards, because
    // the owner keeps the controls' addresses.
    template <class E>
    int AttachCtrls(std::vector<E>& vElems)
    {
        for (size_t i = 0; i < vElems.size(); i++) AttachCtrl(vElems[i]);
        return (int)vElems.size();
    }
    template <class E>
    int AddCtrls(std::vector<E>& vElems)
    {
        for (size_t i = 0; i < vElems.size(); i++) AddCtrl(vElems[i]);
        return (int)vElems.size();
    }
    template <class E>
    void AttachCtrl(E& elem)
    {
        elem.m_Ctrl.Bind(this, elem.m_Bind);
    }
    template <class E>
    void AddCtrl(E& elem)
    {
        elem.m_Ctrl.Bind(this, elem.m_Bind);
        m_vpCtrl.push_back(&elem.m_Ctrl);
    }

    void DataToCtrls();
    void DataToCtrlsExcept(cCtrl* pCtrl);
    void RefreshCtrls(WPARAM wValue);
    void RefreshCtrlsExcept(WPARAM wValue, cCtrl* pCtrl);
    void CtrlsToData();
    // The id of the first bound control that a WM_COMMAND concerns, or 0.
    WORD FindCtrlByCommand(WPARAM wParam);

    void AddStdToolButtons(ToolButton* pButtons, int nCount);
    void AddBmpToolButtons(ToolButton* pButtons, int nCount, const char* pszBmpFile);
    void AddToolTip(ToolButton* pButton, int nPos);

    // Drag auto-scroll: moves the built-in bars toward a cursor outside the view.
    void UpdateScroll(int& nHorzPos, int& nVertPos);

    int m_bModeless;
    int m_nRunFlags;
    WNDPROC m_lpfnOrgProc;  // the window procedure replaced by the pass-through one
    INT_PTR m_nResult;
    cHook m_Hook;
    cWnd* m_lpParentClass;
    cTabHolder* m_pTabHolder;
    // The drawing view: a window with a scrolled view binds it to a dialog item of its own.
    cCtrlImage::Elem m_View;
    cScrollBar::Elem m_HScroll;
    cScrollBar::Elem m_VScroll;
    int m_bUpdating;  // set while DataToCtrls runs: controls then store nothing
    std::vector<cCtrl*> m_vpCtrl;

private:
    void InitDlg(WORD wTemplate, cWnd* pParent, int nKind, cWndManager* pManager);
    // The modal run of the template, or of a template in memory when one is given.
    INT_PTR RunModal(int nFlags, const void* pTemplate);
    void BindScrollBar(cScrollBar::Elem& elem, WORD nId, int nBar);
    void PlaceScrollBars();
    void OnScrollMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);
    void OnKeyDownMessage(WPARAM wParam, LPARAM lParam);
    // Posts a message that lets the editor's loop take away a sheet this page's notice ended.
    void PostSheetEnd(const NMHDR& hdr);
    void RestoreOthers();
    static LRESULT CALLBACK PassThroughProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};
