// A window's own scroll bar as a bound control: the host's standard bar of one orientation,
// or a scroll bar control of the owner's dialog.
#pragma once
#include "common/ctrl/Ctrl.h"
#include "common/ctrl/CtrlElem.h"

class cScrollBar : public cCtrl {
public:
    struct Binder {
        WORD nId;
        HWND* phHost;  // none: the dialog item nId is the bar
        int nBar;      // SB_HORZ or SB_VERT, with a host
        int nValue;    // kept, not used by the bar
        int nMin;
        int nMax;
        int nPage;
        BOOL bRedraw;
        void Set(WORD id, HWND* host, int bar, int value, int min, int max, int page, BOOL redraw)
        {
            nId = id;
            phHost = host;
            nBar = bar;
            nValue = value;
            nMin = min;
            nMax = max;
            nPage = page;
            bRedraw = redraw;
        }
    };
    typedef cCtrlElem<cScrollBar> Elem;

    cScrollBar();
    ~cScrollBar() override;
    void Bind(cDlgWnd* pOwner, const Binder& bind);
    int GetPos();
    void SetPos(int nPos);
    void SetRange(int nMin, int nMax);
    void SetPage(int nPage);
    // Moves by nDelta (the bar clamps it); returns the new position.
    int ScrollBy(int nDelta);

    HWND* m_phHost;
    int m_nBar;
    int m_nValue;
    int m_nMin;
    int m_nMax;
    int m_nPage;
    BOOL m_bRedraw;

private:
    HWND BarWindow() const;
    int BarKind() const;
    static LRESULT CALLBACK ScrollProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
};

// The new position of a scroll bar for a WM_HSCROLL/WM_VSCROLL request code; codes that do
// not move the bar (SB_THUMBPOSITION, SB_ENDSCROLL) keep the position.
int CalcScrollPos(int nCode, const SCROLLINFO& si);
