// Root of the window classes: routing of window messages to virtual operations, the layout
// model of a window with a view between optional bars, and the mouse state over that view.
#pragma once
#include "common/wnd/FrameLayout.h"
#include "common/wnd/MouseState.h"
#include <windows.h>
#include <string>
#include <vector>

class cCtrl;
class cWndManager;

enum {
    WNDKIND_TOP = 0,     // made with CreateWindowEx
    WNDKIND_DIALOG = 1,  // made from a dialog template
    WNDKIND_PAGE = 2,    // a page of a tab holder
};

// -1000 for both coordinates: no requested position.
enum { WNDPOS_NONE = -1000 };

struct sAccelEntry {
    HACCEL hAccel;
    HWND hTarget;  // the window itself, or one of its controls (then only while it has the focus)
};

class cWnd {
public:
    cWnd();
    cWnd(int x, int y);
    cWnd(cCtrl* pAnchor, int bCenter);
    cWnd(cWnd* pAnchor, int bCenter);
    virtual ~cWnd();

    // Virtual operations in their fixed slot order.
    virtual void OnIdle() {}
    virtual void OnCommand(WPARAM wParam, LPARAM lParam) {}
    virtual void OnMouseMove(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDown(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonDblClk(WPARAM wParam, LPARAM lParam) {}
    virtual void OnLButtonUp(WPARAM wParam, LPARAM lParam) {}
    virtual void OnRButtonUp(WPARAM wParam, LPARAM lParam) {}
    // Every override calls BaseWndProc first; nonzero when the message was handled.
    virtual LRESULT WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) { return 0; }
    virtual LRESULT BaseWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    virtual void RedrawList() {}
    virtual void Paint() {}

    // Layout. Sizes given are the view's: the client area adds the bars around it.
    void SetLayout(int nClientW, int nClientH, int nMinW, int nMinH, int nMaxW, int nMaxH, DWORD dwStyle,
                   int nMenu, int nToolBar, int nStatus, int nReserved, int nScroll);
    void CalcFrame();
    void UpdateFrame();
    void AddStyle(DWORD dwBits);
    void RemoveStyle(DWORD dwBits);
    void Show(int bShow);
    void Enable(int bEnable);
    POINT GetWindowPos();
    void MoveTo(int x, int y);
    bool GetClientRect(RECT* prc);
    void SetClientSize(int nWidth, int nHeight);
    void SetClientRect(int x, int y, int nWidth, int nHeight);
    void GetFrameRects(MINMAXINFO* pInfo);
    int GetOuterWidth();
    int GetOuterHeight();
    int GetStatusBarHeight();
    int GetToolBarHeight();
    // The first placement at set-up: next to an anchor or at the requested position.
    void PlaceWindow();
    // A top-level dialog that crosses an edge of its monitor's work area is moved inside it
    // (when the window classes keep windows there, WorkArea.h).
    void KeepInWorkArea();

    // Mouse over the view.
    bool GetCursorInView(bool bWhole, int nMask);
    void UpdateMouse(int nMask);
    // True once when a right click ended over this window while it is the active one.
    bool CheckClick();
    void TrackPopup(HMENU hMenu);

    // Loads accelerator table nId and appends it with its target (the window or a control).
    int AddAccelerator(HWND hTarget, WORD nId);

    void SetMonitor(const char* pszName, int bOn);
    // Writes one message to the error log as the message monitor does.
    void MonitorMessage(UINT uMsg, WPARAM wParam, LPARAM lParam);

    int m_nKind;
    HWND m_hWnd;
    HINSTANCE m_hInst;
    WORD m_wTemplate;
    HWND m_hWndParent;
    HWND m_hSheet;  // set for pages by their tab holder
    DLGPROC m_lpfnDlgProc;
    void* m_pRegKey;  // the key under which the window manager lists a modeless window
    cWndManager* m_pWndManager;

    int m_nX, m_nY;  // window position on the screen
    int m_nViewX, m_nViewY, m_nViewW, m_nViewH;
    sMouseState m_Mouse;
    POINT m_ptPopup;
    sMouseState m_MousePrev;
    int m_bClickArmed;
    SIZE m_szRequest;  // requested view size, 0 = none
    RECT m_rcClient;
    SIZE m_szMin, m_szMax, m_szOuter;
    DWORD m_dwStyle;
    sLayoutOptions m_Layout;
    HWND m_hToolBar;
    HWND m_hStatusBar;
    sFrameExtras m_Frame;

    std::vector<sAccelEntry> m_vAccel;

    int m_bReady;        // set by each concrete class at the end of its own set-up
    int m_bLayoutFixed;  // set once the wanted bars exist
    int m_bInCommand;    // drops a WM_COMMAND that arrives while one is being handled
    std::string m_strMonitor;
    int m_bMonitor;
    int m_nReqX, m_nReqY;
    cCtrl* m_pAnchorCtrl;
    cWnd* m_pAnchorWnd;
    int m_bCenter;

    // The class-level pointer through which the class's static procedure reaches this object;
    // cleared when the object dies so that late messages find no object.
    cWnd** m_ppLive;

private:
    void Init();
    void FixLayoutOnce();
    void OnSize(WPARAM wParam, LPARAM lParam);
    int MeasuredMenuHeight();
    cWnd(const cWnd&) = delete;
    cWnd& operator=(const cWnd&) = delete;
};

// One static procedure and one live-object pointer per concrete window class T.
template <class T>
struct cLiveWnd {
    static cWnd* s_pLive;
    static void Set(cWnd* pWnd)
    {
        s_pLive = pWnd;
        pWnd->m_ppLive = &s_pLive;
    }
    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        return s_pLive ? (INT_PTR)s_pLive->WndProc(hWnd, uMsg, wParam, lParam) : 0;
    }
    static LRESULT CALLBACK TopProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        LRESULT r = s_pLive ? s_pLive->WndProc(hWnd, uMsg, wParam, lParam) : 0;
        return r ? r : DefWindowProcA(hWnd, uMsg, wParam, lParam);
    }
};
template <class T>
cWnd* cLiveWnd<T>::s_pLive = nullptr;
