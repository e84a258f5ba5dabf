#include "common/ctrl/PageHelpers.h"
#include "common/ctrl/Ctrl.h"

bool IsCtrlChange(int nKind, WORD nId, WPARAM wParam)
{
    if (LOWORD(wParam) != nId) return false;
    WORD nCode = HIWORD(wParam);
    switch (nKind) {
    case CTRL_BUTTON:
    case CTRL_CHECK:
        return nCode == BN_CLICKED;
    case CTRL_EDITVAL:
    case CTRL_TEXT:
        return nCode == EN_CHANGE;
    case CTRL_COMBO:
        return nCode == CBN_SELCHANGE;
    case CTRL_LIST:
        return nCode == LBN_SELCHANGE;
    }
    return false;
}

int StepWrap(int* pnValue, int nStep, int nMin, int nMax)
{
    // Summed wide, so that a step never wraps through the int range instead of the given one.
    long long nSum = (long long)*pnValue + nStep;
    if (nSum < nMin) *pnValue = nMax;
    else if (nSum > nMax) *pnValue = nMin;
    else *pnValue = (int)nSum;
    return *pnValue;
}
