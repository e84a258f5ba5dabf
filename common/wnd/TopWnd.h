// Windows made with CreateWindowEx (the editor's frame window).
#pragma once
#include "common/wnd/Wnd.h"

class cTopWnd : public cWnd {
public:
    cTopWnd();
    LRESULT BaseWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) override;
    virtual void OnCreate(WPARAM wParam, LPARAM lParam) {}

    // Uses the class's live-object pointer; register the window class with TopProc().
    template <class T>
    void UseLiveProc()
    {
        cLiveWnd<T>::Set(this);
    }
    template <class T>
    static WNDPROC TopProc()
    {
        return cLiveWnd<T>::TopProc;
    }
};
