/*
 * Keeps a static control showing the page's drawing. Bind takes the control's device context for
 * the screen side, subclasses the window, resizes or moves it when the binder asks, and creates a
 * 32-bit back buffer of the drawing size. ImageProc paints from that buffer. The move constructor
 * hands the window property to the new object, and the destructor restores the procedure and
 * releases the context.
 */
#include "common/ctrl/CtrlImage.h"

namespace {
const char* const CTRL_IMAGE_PROP = "KORVANE_CTRL_IMAGE";

// The static control would paint itself empty whenever it is shown or uncovered, wiping what
// its page drew; it shows the back buffer instead, which holds the page's last drawing.
LRESULT CALLBACK ImageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    cCtrlImage* pCtrl = (cCtrlImage*)GetPropA(hWnd, CTRL_IMAGE_PROP);
    if (!pCtrl || !pCtrl->m_lpfnPrevProc) return DefWindowProcA(hWnd, uMsg, wParam, lParam);
    WNDPROC lpfnPrev = pCtrl->m_lpfnPrevProc;
    switch (uMsg) {
    case WM_DESTROY:
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, (LONG_PTR)lpfnPrev);
        RemovePropA(hWnd, CTRL_IMAGE_PROP);
        pCtrl->m_lpfnPrevProc = nullptr;
        break;
    case WM_ERASEBKGND:
        // Claiming the erase as done stops the background from flashing before WM_PAINT copies the
        // buffer; with no buffer yet, the static erases itself as usual.
        if (pCtrl->m_Back.GetDC()) return 1;
        break;
    case WM_PAINT:
        if (HDC hBack = pCtrl->m_Back.GetDC()) {
            PAINTSTRUCT ps;
            HDC hDC = BeginPaint(hWnd, &ps);
            // The whole buffer is copied from the origin at its own size, whatever part of the
            // window needs painting.
            BitBlt(hDC, 0, 0, pCtrl->m_Back.GetWidth(), pCtrl->m_Back.GetHeight(), hBack, 0, 0, SRCCOPY);
            EndPaint(hWnd, &ps);
            return 0;
        }
        break;
    }
    return CallWindowProcA(lpfnPrev, hWnd, uMsg, wParam, lParam);
}
}  // namespace

cCtrlImage::cCtrlImage() : m_hScreenWnd(nullptr) { m_nKind = CTRL_IMAGE; }

cCtrlImage::cCtrlImage(cCtrlImage&& other) noexcept
    : cCtrl(other), m_Screen(std::move(other.m_Screen)), m_Back(std::move(other.m_Back)),
      m_hScreenWnd(other.m_hScreenWnd)
{
    other.m_hScreenWnd = nullptr;
    // Cleared so that the moved-from object's destructor neither restores the procedure nor
    // releases the context of a window now owned here.
    other.m_lpfnPrevProc = nullptr;
    // The window's procedure finds the control where it lives now.
    if (m_hWnd && m_lpfnPrevProc && IsWindow(m_hWnd) && GetPropA(m_hWnd, CTRL_IMAGE_PROP) == &other)
        SetPropA(m_hWnd, CTRL_IMAGE_PROP, this);
}

cCtrlImage::~cCtrlImage()
{
    ReleaseSubclass();
    ReleaseScreen();
}

void cCtrlImage::ReleaseSubclass()
{
    // Restores only while the window exists and its property still names this object, as in
    // ReleaseEditVal.
    if (m_hWnd && m_lpfnPrevProc && IsWindow(m_hWnd) && GetPropA(m_hWnd, CTRL_IMAGE_PROP) == this) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_lpfnPrevProc);
        RemovePropA(m_hWnd, CTRL_IMAGE_PROP);
    }
    m_lpfnPrevProc = nullptr;
}

// The context came from GetDC: it goes back to its window rather than being forgotten.
void cCtrlImage::ReleaseScreen()
{
    // The context is read before Release, which forgets it.
    HDC hDC = m_Screen.GetDC();
    m_Screen.Release();
    if (hDC && m_hScreenWnd && IsWindow(m_hScreenWnd)) ReleaseDC(m_hScreenWnd, hDC);
    m_hScreenWnd = nullptr;
}

void cCtrlImage::Bind(cDlgWnd* pOwner, const Binder& bind)
{
    // A rebind first undoes the previous subclass and releases the previous context before the new
    // item is taken.
    ReleaseSubclass();
    Attach(pOwner, bind.nId);
    ReleaseScreen();
    if (m_hWnd) {
        m_Screen.AttachDC(::GetDC(m_hWnd));
        m_hScreenWnd = m_hWnd;
        SetPropA(m_hWnd, CTRL_IMAGE_PROP, this);
        m_lpfnPrevProc = (WNDPROC)SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, (LONG_PTR)ImageProc);
    }
    int nWidth = bind.nWidth, nHeight = bind.nHeight;
    // Only when both sizes are nonzero is the control resized; otherwise the drawing takes the
    // template's client size.
    if (nWidth && nHeight) {
        SetSize(nWidth, nHeight);
    } else {
        RECT rc = {};
        GetClientRect(m_hWnd, &rc);
        nWidth = rc.right;
        nHeight = rc.bottom;
    }
    if (bind.nX != -1 && bind.nY != -1) {
        // MapDialogRect turns 4 horizontal and 8 vertical dialog units into pixels, which scales
        // the binder's position. Example: rc.left 6 and nX 20 give 20 * 6 / 4 = 30 pixels.
        RECT rc = {4, 8, 0, 0};
        if (MapDialogRect(m_hOwner, &rc)) MoveTo(bind.nX * rc.left / 4, bind.nY * rc.top / 8);
    }
    m_Back.Release();
    // The back buffer is rebuilt on every bind at the drawing size, so earlier drawings are lost.
    m_Back.Create(nWidth, nHeight, 32, 0);
}
