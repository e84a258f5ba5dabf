// A trackbar bound to a 32-bit variable, with a value edit beside it that shows the position.
// Every change of position is told to the owner as WM_COMMAND with the slider's id; the
// variable is written only when the owner stores its controls.
#pragma once
#include "common/ctrl/CtrlEditVal.h"

class cBindSlider : public cCtrl {
public:
    struct Binder {
        WORD nId;
        int* pVal;
        int nMin;
        int nMax;
        int nPage;
        int nLine;
        WORD nEditId;  // 0: no companion edit
        void Set(WORD id, int* val, int min, int max, int page, int line, WORD editId)
        {
            nId = id;
            pVal = val;
            nMin = min;
            nMax = max;
            nPage = page;
            nLine = line;
            nEditId = editId;
        }
    };
    typedef cCtrlElem<cBindSlider> Elem;

    cBindSlider();
    void Bind(cDlgWnd* pOwner, const Binder& bind);
    void SetPos(int nValue);
    int GetPos();

    void Enable(BOOL bEnable) override;
    void DataToCtrl() override;
    void CtrlToData() override;
    LRESULT OnScroll(WPARAM wParam, LPARAM lParam) override;

    int* m_pVal;
    int m_nMin;
    int m_nMax;
    int m_nPage;
    int m_nLine;
    // Shows the value only: it is not registered with the owner, so what is typed into it
    // reaches neither the trackbar nor the variable.
    cCtrlEditVal<int> m_Edit;

private:
    void ShowInEdit(int nValue);
    void NotifyOwner();
};
