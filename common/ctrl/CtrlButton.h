// A push button of a page; its clicks reach the page's own command handler.
#pragma once
#include "common/ctrl/CtrlElem.h"

class cCtrlButton : public cCtrl {
public:
    typedef sIdBinder Binder;
    typedef cCtrlElem<cCtrlButton> Elem;

    cCtrlButton() { m_nKind = CTRL_BUTTON; }
    void Bind(cDlgWnd* pOwner, const Binder& bind) { Attach(pOwner, bind.nId); }
};
