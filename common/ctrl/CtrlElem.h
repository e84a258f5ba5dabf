// A control with its binder: how a page keeps each bound control before and after binding.
#pragma once
#include <utility>

template <class C>
struct cCtrlElem {
    C m_Ctrl;
    typename C::Binder m_Bind;

    // Fills every binder field, in the order the control class declares them.
    template <class... A>
    void SetBind(A&&... args)
    {
        m_Bind = typename C::Binder{std::forward<A>(args)...};
    }
};
