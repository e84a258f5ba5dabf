// A static picture used as a preview: the page draws into the back buffer and copies it to
// the screen side, which draws on the control itself. Whenever the control must be painted
// (shown, uncovered) it shows the back buffer, so that it never waits for the page's next
// drawing.
#pragma once
#include "common/ctrl/CtrlElem.h"
#include "common/wnd/GdiBmp.h"

class cCtrlImage : public cCtrl {
public:
    struct Binder {
        WORD nId;
        int nWidth;   // 0 with nHeight 0: the size the template gives
        int nHeight;
        int nX;       // dialog units; -1 with nY -1: where the template puts it
        int nY;
        void Set(WORD id, int width, int height, int x, int y)
        {
            nId = id;
            nWidth = width;
            nHeight = height;
            nX = x;
            nY = y;
        }
    };
    typedef cCtrlElem<cCtrlImage> Elem;

    cCtrlImage();
    cCtrlImage(cCtrlImage&& other) noexcept;
    ~cCtrlImage() override;
    void Bind(cDlgWnd* pOwner, const Binder& bind);

    cGdiBmp m_Screen;  // holds the control window's own device context
    cGdiBmp m_Back;    // 32-bit, of the drawing size

private:
    void ReleaseScreen();
    void ReleaseSubclass();
    HWND m_hScreenWnd;  // the window whose context the screen side holds
    cCtrlImage(const cCtrlImage&) = delete;
    cCtrlImage& operator=(const cCtrlImage&) = delete;
};
