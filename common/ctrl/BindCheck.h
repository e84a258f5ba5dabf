// A check box bound to an int, signed char or unsigned char variable. A three-state box
// stores 2 when it is indeterminate.
#pragma once
#include "common/ctrl/CtrlElem.h"

template <class T>
class cBindCheck : public cCtrl {
public:
    struct Binder {
        WORD nId;
        T* pVal;
        void Set(WORD id, T* val)
        {
            nId = id;
            pVal = val;
        }
    };
    typedef cCtrlElem<cBindCheck> Elem;

    cBindCheck() : m_pVal(nullptr) { m_nKind = CTRL_CHECK; }

    void Bind(cDlgWnd* pOwner, const Binder& bind)
    {
        Attach(pOwner, bind.nId);
        m_pVal = bind.pVal;
    }
    // The variable's own signedness decides the extension to the check state.
    void DataToCtrl() override
    {
        if (m_pVal) SetCheck((int)*m_pVal);
    }
    void CtrlToData() override
    {
        if (m_pVal && MayStore()) *m_pVal = (T)GetCheck();
    }

    T* m_pVal;
};
