// A drop-down list bound to one integer of the edited record: the list shows labels, the
// variable holds a number, and the number of the first label is the control's minimum.
// The labels are the page's (a static array ended by an empty string, or a vector); the
// control keeps pointers only, and the page refills it (SetLabels) when it changes a vector.
#pragma once
#include "common/ctrl/ComboRules.h"
#include "common/ctrl/CtrlElem.h"
#include <string>
#include <vector>

template <class T>
class cBindCombo : public cCtrl {
public:
    struct Binder {
        WORD nId;
        T* pVal;
        const std::string* pLabels;
        const std::vector<std::string>* pvLabels;
        int nMin;
        void Set(WORD id, T* val, const std::string* labels, int min)
        {
            nId = id;
            pVal = val;
            pLabels = labels;
            pvLabels = nullptr;
            nMin = min;
        }
        void Set(WORD id, T* val, const std::vector<std::string>* labels, int min)
        {
            nId = id;
            pVal = val;
            pLabels = nullptr;
            pvLabels = labels;
            nMin = min;
        }
    };
    typedef cCtrlElem<cBindCombo> Elem;

    cBindCombo() : m_pVal(nullptr), m_pLabels(nullptr), m_pvLabels(nullptr), m_nMin(0) { m_nKind = CTRL_COMBO; }

    void Bind(cDlgWnd* pOwner, const Binder& bind)
    {
        Attach(pOwner, bind.nId);
        m_pVal = bind.pVal;
        m_nMin = bind.nMin;
        m_pLabels = nullptr;
        m_pvLabels = nullptr;
        if (bind.pLabels) SetLabels(bind.pLabels);
        else if (bind.pvLabels) SetLabels(bind.pvLabels);
    }

    // Refills the list, keeping the selected value where the new labels have it.
    void SetLabels(const std::string* pLabels)
    {
        m_pLabels = pLabels;
        m_pvLabels = nullptr;
        Refill(GetSelData());
    }
    void SetLabels(const std::vector<std::string>* pvLabels)
    {
        m_pvLabels = pvLabels;
        m_pLabels = nullptr;
        Refill(GetSelData());
    }

    int GetSelData() { return PosToData((int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0)); }
    void SetSelData(int nValue) { SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)SelPos(DataToPos(nValue)), 0); }
    int PosToData(int nPos) const { return ComboPosToData(nPos, m_nMin); }
    int DataToPos(int nValue) const { return ComboDataToPos((int)(T)nValue, m_nMin); }
    int LabelCount() const { return m_pLabels ? ComboLabelCount(m_pLabels) : ComboLabelCount(m_pvLabels); }

    // A variable below the new minimum is raised to it; the selected value stays selected
    // where the shifted list still has it.
    void SetMin(int nMin)
    {
        sComboSetMin r = ComboSetMin(m_pVal ? (int)*m_pVal : nMin, GetSelData(), nMin, LabelCount());
        m_nMin = nMin;
        if (m_pVal) *m_pVal = (T)r.nVar;
        if (m_pLabels || m_pvLabels) Refill(r.nSel);
        else Adjust();
    }
    void Adjust()
    {
        int nSel = GetSelData();
        int nWant = ComboAdjustedData(nSel, m_nMin, LabelCount());
        if (nWant != nSel) SetSelData(nWant);
    }

    void DataToCtrl() override
    {
        if (m_pVal) SendMessageA(m_hWnd, CB_SETCURSEL, (WPARAM)SelPos(DataToPos((int)*m_pVal)), 0);
    }
    // The position passes through T before the minimum is added, as the variable holds it.
    void CtrlToData() override
    {
        if (!m_pVal || !MayStore()) return;
        *m_pVal = (T)(int)SendMessageA(m_hWnd, CB_GETCURSEL, 0, 0);
        *m_pVal = (T)PosToData((int)*m_pVal);
    }

    T* m_pVal;
    const std::string* m_pLabels;
    const std::vector<std::string>* m_pvLabels;
    int m_nMin;

private:
    int SelPos(int nPos) { return ComboSelPos(nPos, (int)SendMessageA(m_hWnd, CB_GETCOUNT, 0, 0)); }
    // Inserted at the end: a sorting combo box must not move a label from its value.
    void Refill(int nKeep)
    {
        SendMessageA(m_hWnd, CB_RESETCONTENT, 0, 0);
        if (m_pLabels) {
            for (const std::string* p = m_pLabels; !p->empty(); p++)
                SendMessageA(m_hWnd, CB_INSERTSTRING, (WPARAM)-1, (LPARAM)p->c_str());
        } else if (m_pvLabels) {
            for (const std::string& s : *m_pvLabels)
                SendMessageA(m_hWnd, CB_INSERTSTRING, (WPARAM)-1, (LPARAM)s.c_str());
        }
        SetSelData(ComboRefillData(nKeep, m_nMin, LabelCount()));
    }
};
