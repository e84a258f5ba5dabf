// Base of the bound controls: one dialog item tied to one variable of the edited record.
#pragma once
#include <windows.h>
#include <string>

class cDlgWnd;

// The value each control class stores in m_nKind; the owner's routing tests it.
enum {
    CTRL_LABEL = 0,
    CTRL_BUTTON = 1,
    CTRL_EDITVAL = 2,
    CTRL_TEXT = 3,
    CTRL_IMAGE = 4,
    CTRL_CHECK = 5,
    CTRL_COMBO = 7,
    CTRL_LIST = 8,
    CTRL_SPIN = 9,
    CTRL_SLIDER = 10,
    CTRL_SCROLL = 11,
};

class cCtrl {
public:
    cCtrl();
    cCtrl(const cCtrl& src) = default;
    // Assignment takes over only the window, the id and the tooltip text.
    cCtrl& operator=(const cCtrl& src);
    virtual ~cCtrl();

    virtual void Enable(BOOL bEnable);
    virtual void DataToCtrl() {}
    // Overrides do nothing while the owner's updating flag is set.
    virtual void CtrlToData() {}
    virtual void OnChange() {}
    virtual LRESULT OnNotify(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT OnScroll(WPARAM wParam, LPARAM lParam) { return 0; }
    virtual void Redraw() {}
    virtual void Commit() {}
    virtual void OnCommandDone() {}
    virtual void OnKeyDown(WPARAM wKey, LPARAM lParam, int bCtrlHeld) {}

    // Ties the object to dialog item nId of the owner.
    void Attach(cDlgWnd* pOwner, WORD nId);
    void UpdatePos();
    void SetSize(int cx, int cy);
    // (x, y) in the owner's client area.
    void MoveTo(int x, int y);

    // True when a screen point lies inside the window rectangle, all four edges included.
    bool ContainsPoint(POINT pt);
    void Show(int bShow);
    bool IsEnabled();
    bool HasStyle(DWORD dwBits);
    void RemoveStyle(DWORD dwBits);
    int GetCheck();
    void SetCheck(int nState);

    void SetText(const char* pszText);
    // The text of the bound dialog item, through its dialog and item number.
    void SetDlgText(const std::string& str);
    void SetTextF(const char* pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void GetText(std::string& strOut);

protected:
    // CtrlToData stores only when the control has a window and its owner is not filling the
    // controls: a missing dialog item must not wipe the bound variable.
    bool MayStore() const;

public:
    HWND m_hWnd;
    WNDPROC m_lpfnPrevProc;  // kept by the classes that subclass their window
    cDlgWnd* m_pOwner;
    HWND m_hOwner;
    int m_nKind;
    WORD m_nId;
    int m_nScreenX, m_nScreenY;  // window rectangle's top-left on the screen
    int m_nX, m_nY;              // the same in the owner's client area
    int m_bReentry;              // set while the control rewrites its own window
    std::string m_strTip;
};

// A control id that a page asked for and did not bind: reported, the fatal flag set and the
// main window destroyed.
void ReportMissingCtrl(WORD nId);
