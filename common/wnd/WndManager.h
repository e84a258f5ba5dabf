// The window manager: the modeless windows and open tab holders of the program, the main
// loop's message filter, and hiding or disabling them all while another window runs.
#pragma once
#include <windows.h>
#include <list>

class cWnd;
class cTabHolder;

// A holder with the opener's variable that points to it, whatever holder class that
// variable is declared as.
struct sHolderEntry {
    cTabHolder* pHolder;
    void* pOwnerVar;
    cTabHolder* (*pfnGetOwner)(void* pOwnerVar);
    void (*pfnClearOwner)(void* pOwnerVar);
};

template <class T>
struct cHolderSlot {
    static cTabHolder* Get(void* pVar) { return *(T**)pVar; }
    static void Clear(void* pVar) { *(T**)pVar = nullptr; }
};

class cWndManager {
public:
    cWndManager();
    ~cWndManager();

    void Register(cWnd* pWnd);
    bool Unregister(cWnd* pWnd);
    bool IsListed(cWnd* pWnd) const;
    template <class T>
    void AddHolder(cTabHolder* pHolder, T** ppOwner)
    {
        m_lHolder.push_back(sHolderEntry{pHolder, ppOwner, &cHolderSlot<T>::Get, &cHolderSlot<T>::Clear});
    }
    bool RemoveHolder(cTabHolder* pHolder);

    // The main loop's filter: true when the message was consumed.
    bool PreTranslate(MSG* pMsg);
    void ShowAll(BOOL bShow);
    void EnableAll(BOOL bEnable);

    std::list<cWnd*> m_lWnd;
    std::list<sHolderEntry> m_lHolder;

private:
    cWndManager(const cWndManager&) = delete;
    cWndManager& operator=(const cWndManager&) = delete;
};

// Whether a window's accelerators act now: a page while its sheet is active and it is the
// sheet's current page, any other window while it is the active window.
bool IsAccelWindowCurrent(int nKind, HWND hWnd, HWND hSheet, HWND hActive, HWND hSheetPage);
// Whether an entry of a current window translates: its target is the window itself, or the
// target control has the focus.
bool IsAccelTargetReady(HWND hWnd, HWND hTarget, HWND hFocus);
