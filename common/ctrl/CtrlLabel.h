// A static text of a page: the page sets its text and shows or hides it.
#pragma once
#include "common/ctrl/CtrlElem.h"

class cCtrlLabel : public cCtrl {
public:
    typedef sIdBinder Binder;
    typedef cCtrlElem<cCtrlLabel> Elem;

    cCtrlLabel() { m_nKind = CTRL_LABEL; }
    void Bind(cDlgWnd* pOwner, const Binder& bind) { Attach(pOwner, bind.nId); }
};
