// A control with its binder: how a page keeps each bound control before and after binding,
// and the operations that every element type has.
#pragma once
#include "common/ctrl/Ctrl.h"
#include <utility>
#include <vector>

template <class C>
struct cCtrlElem {
    typedef C Ctrl;
    C m_Ctrl;
    typename C::Binder m_Bind;

    // Fills every binder field, in the order the control class declares them; the binder's
    // Set takes typed arguments so that plain numbers convert as in any call.
    template <class... A>
    void SetBind(A&&... args)
    {
        m_Bind.Set(std::forward<A>(args)...);
    }
    // The binder of a text of several lines (text fields only).
    template <class... A>
    void SetBindLines(A&&... args)
    {
        m_Bind.SetLines(std::forward<A>(args)...);
    }
};

// The binder of the controls that are bound by their id alone.
struct sIdBinder {
    WORD nId;
    void Set(WORD id) { nId = id; }
};

// The control of the first element whose id is nId; a miss is reported (fatal) and gives null.
template <class E>
typename E::Ctrl* FindCtrl(std::vector<E>& vElems, WORD nId)
{
    for (size_t i = 0; i < vElems.size(); i++)
        if (vElems[i].m_Ctrl.m_nId == nId) return &vElems[i].m_Ctrl;
    ReportMissingCtrl(nId);
    return nullptr;
}

// Through the virtual Enable, so that a value edit takes its up-down button along.
template <class E>
void EnableCtrl(std::vector<E>& vElems, WORD nId, BOOL bEnable)
{
    if (typename E::Ctrl* pCtrl = FindCtrl(vElems, nId)) pCtrl->Enable(bEnable);
}

template <class E>
void ShowCtrl(std::vector<E>& vElems, WORD nId, int bShow)
{
    if (typename E::Ctrl* pCtrl = FindCtrl(vElems, nId)) pCtrl->Show(bShow);
}
