// An edit box bound to one number of the edited record, with an optional up-down button.
// Typing keeps only what can form a number; integers are normalised at once, real values keep
// their typed form until the edit loses the focus and are then shown with the decimal places
// of the step.
#pragma once
#include "common/ctrl/CtrlSpin.h"
#include "common/ctrl/EditValRules.h"
#include <string>

// The window property under which a subclassed value edit keeps its control.
extern const char* const CTRL_EDITVAL_CLASS;
// Subclasses the control's edit once (until the edit is destroyed); the procedure lets only
// number characters through and turns full-width digits of the input method into digits.
void SubclassEditVal(cCtrl& ctrl);
// Gives the edit its own procedure back while the control still owns it.
void ReleaseEditVal(cCtrl& ctrl);

template <class T>
class cCtrlEditVal : public cCtrl {
public:
    static_assert(sEditValType<T>::nCode >= 0, "a value edit is bound to a number type");

    struct Binder {
        WORD nId;
        T* pVal;
        T min;
        T max;
        WORD nSpinId;  // 0: no up-down button
        T step;
        void Set(WORD id, T* val, T mn, T mx, WORD spinId, T stp)
        {
            nId = id;
            pVal = val;
            min = mn;
            max = mx;
            nSpinId = spinId;
            step = stp;
        }
    };
    typedef cCtrlElem<cCtrlEditVal> Elem;

    cCtrlEditVal()
        : m_pVal(nullptr), m_Min(0), m_Max(0), m_Step(1), m_nType(TypeCodeOf()),
          m_bReal(IsRealTypeCode(TypeCodeOf())), m_nDecimals(0), m_bEmpty(0)
    {
        m_nKind = CTRL_EDITVAL;
    }
    cCtrlEditVal(const cCtrlEditVal&) = default;
    cCtrlEditVal& operator=(const cCtrlEditVal&) = default;
    ~cCtrlEditVal() override { ReleaseEditVal(*this); }

    static int TypeCodeOf() { return sEditValType<T>::nCode; }

    void Bind(cDlgWnd* pOwner, const Binder& bind)
    {
        Attach(pOwner, bind.nId);
        RemoveStyle(ES_NUMBER);  // a minus sign and a point must be typable
        m_pVal = bind.pVal;
        m_Min = bind.min;
        m_Max = bind.max;
        m_Step = bind.step;
        m_nDecimals = DecimalsOf((double)m_Step);
        if (bind.nSpinId) {
            typename cCtrlSpin<T>::Binder spin;
            spin.Set(bind.nSpinId, bind.pVal, m_hWnd, bind.step, bind.min, bind.max);
            m_Spin.Bind(pOwner, spin);
            m_Spin.RemoveStyle(UDS_SETBUDDYINT);
        } else {
            m_Spin.m_hWnd = nullptr;
        }
        m_nType = TypeCodeOf();
        m_bReal = IsRealTypeCode(m_nType);
        SubclassEditVal(*this);
        if (m_pVal) SetValue(*m_pVal);
    }

    // Reads, filters and converts the typed text; updates the empty flag and the kept text.
    T ReadValue()
    {
        char szText[1024] = "";
        GetWindowTextA(m_hWnd, szText, sizeof(szText));
        sEditRead r = ReadEditText(szText, m_nType, m_nDecimals, (double)m_Min);
        m_bEmpty = r.bEmpty;
        m_strKept = r.strKept;
        return (T)r.dValue;
    }
    void ShowValue(T value, int bForce)
    {
        std::string strText;
        if (FormatEditValue((double)value, (double)m_Min, (double)m_Max, m_bReal, m_nDecimals, m_bEmpty, m_strKept,
                            bForce, strText))
            SetWindowTextA(m_hWnd, strText.c_str());
    }
    void SetValue(T value)
    {
        m_bEmpty = 0;
        m_strKept.clear();
        ShowValue(value, 1);
    }
    void SetRange(T min, T max)
    {
        m_Min = min;
        m_Max = max;
        if (m_Spin.m_hWnd) m_Spin.SetRange(min, max);
    }

    void Enable(BOOL bEnable) override
    {
        EnableWindow(m_hWnd, bEnable);
        if (m_Spin.m_hWnd) EnableWindow(m_Spin.m_hWnd, bEnable);
    }
    void DataToCtrl() override
    {
        if (m_pVal) SetValue(*m_pVal);
    }
    void CtrlToData() override
    {
        if (!m_pVal || !MayStore()) return;
        *m_pVal = (T)ClampEditValue((double)ReadValue(), (double)m_Min, (double)m_Max);
    }
    void OnChange() override
    {
        if (m_bReentry) return;
        m_bReentry = 1;
        DWORD dwStart = 0, dwEnd = 0;
        SendMessageA(m_hWnd, EM_GETSEL, (WPARAM)&dwStart, (LPARAM)&dwEnd);
        T value = ReadValue();
        if (!m_bEmpty) ShowValue(value, 0);
        SendMessageA(m_hWnd, EM_SETSEL, dwStart, dwEnd);
        m_bReentry = 0;
    }
    void Commit() override
    {
        if (m_bReentry) return;
        m_bReentry = 1;
        T value = ReadValue();
        if (m_bEmpty) {
            m_bEmpty = 0;
            m_strKept.clear();
            SetValue(m_Min > 0 ? m_Min : (T)0);
        } else {
            SetValue(value);
        }
        m_bReentry = 0;
    }
    LRESULT OnNotify(WPARAM wParam, LPARAM lParam) override
    {
        const NMHDR* pHdr = (const NMHDR*)lParam;
        if (!m_Spin.m_hWnd || !pHdr || wParam != m_Spin.m_nId || pHdr->code != UDN_DELTAPOS) return 0;
        const NMUPDOWN* pUd = (const NMUPDOWN*)lParam;
        double dNew = StepEditValue((double)ReadValue(), pUd->iDelta, (double)m_Spin.m_Step, (double)m_Min,
                                    (double)m_Max);
        m_bEmpty = 0;
        m_strKept.clear();
        SetValue((T)dNew);
        // The up-down button must neither move nor write its buddy: the edit has stepped.
        SetWindowLongPtrA(m_hOwner, DWLP_MSGRESULT, 1);
        return 1;
    }

    T* m_pVal;
    cCtrlSpin<T> m_Spin;
    T m_Min;
    T m_Max;
    T m_Step;
    int m_nType;
    int m_bReal;
    int m_nDecimals;
    int m_bEmpty;
    std::string m_strKept;
};
