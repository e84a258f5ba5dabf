#include "common/ctrl/CtrlImage.h"

cCtrlImage::cCtrlImage() : m_hScreenWnd(nullptr) { m_nKind = CTRL_IMAGE; }

cCtrlImage::cCtrlImage(cCtrlImage&& other) noexcept
    : cCtrl(other), m_Screen(std::move(other.m_Screen)), m_Back(std::move(other.m_Back)),
      m_hScreenWnd(other.m_hScreenWnd)
{
    other.m_hScreenWnd = nullptr;
}

cCtrlImage::~cCtrlImage() { ReleaseScreen(); }

// The context came from GetDC: it goes back to its window rather than being forgotten.
void cCtrlImage::ReleaseScreen()
{
    HDC hDC = m_Screen.GetDC();
    m_Screen.Release();
    if (hDC && m_hScreenWnd && IsWindow(m_hScreenWnd)) ReleaseDC(m_hScreenWnd, hDC);
    m_hScreenWnd = nullptr;
}

void cCtrlImage::Bind(cDlgWnd* pOwner, const Binder& bind)
{
    Attach(pOwner, bind.nId);
    ReleaseScreen();
    if (m_hWnd) {
        m_Screen.AttachDC(::GetDC(m_hWnd));
        m_hScreenWnd = m_hWnd;
    }
    int nWidth = bind.nWidth, nHeight = bind.nHeight;
    if (nWidth && nHeight) {
        SetSize(nWidth, nHeight);
    } else {
        RECT rc = {};
        GetClientRect(m_hWnd, &rc);
        nWidth = rc.right;
        nHeight = rc.bottom;
    }
    if (bind.nX != -1 && bind.nY != -1) {
        RECT rc = {4, 8, 0, 0};
        if (MapDialogRect(m_hOwner, &rc)) MoveTo(bind.nX * rc.left / 4, bind.nY * rc.top / 8);
    }
    m_Back.Release();
    m_Back.Create(nWidth, nHeight, 32, 0);
}
