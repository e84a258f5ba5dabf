// The up-down button of a value edit. It never writes its buddy's text: the edit steps its own
// value when the button notifies a click.
#pragma once
#include "common/ctrl/CtrlElem.h"
#include "common/ctrl/EditValRules.h"
#include <commctrl.h>

template <class T>
class cCtrlSpin : public cCtrl {
public:
    struct Binder {
        WORD nId;
        T* pVal;
        HWND hBuddy;
        T step;
        T min;
        T max;
        void Set(WORD id, T* val, HWND buddy, T stp, T mn, T mx)
        {
            nId = id;
            pVal = val;
            hBuddy = buddy;
            step = stp;
            min = mn;
            max = mx;
        }
    };
    typedef cCtrlElem<cCtrlSpin> Elem;

    cCtrlSpin() : m_pVal(nullptr), m_hBuddy(nullptr), m_Step(1), m_Min(0), m_Max(0), m_bSigned(0)
    {
        m_nKind = CTRL_SPIN;
    }

    void Bind(cDlgWnd* pOwner, const Binder& bind)
    {
        Attach(pOwner, bind.nId);
        m_hBuddy = bind.hBuddy;
        m_pVal = bind.pVal;
        m_Step = bind.step;
        SetRange(bind.min, bind.max);
    }
    // The up-down's own range as well; what the control answers.
    LRESULT SetRange(T min, T max)
    {
        m_Min = min;
        m_Max = max;
        m_bSigned = min < 0 ? 1 : 0;
        return SendMessageA(m_hWnd, UDM_SETRANGE32, (WPARAM)TruncToInt32((double)min),
                            (LPARAM)TruncToInt32((double)max));
    }

    T* m_pVal;
    HWND m_hBuddy;
    T m_Step;
    T m_Min;
    T m_Max;
    int m_bSigned;  // the range reaches below 0
};
