/*
 * Plain arithmetic behind cBindCombo's positions, label counts and refill choice, with no window
 * involved.
 */
#include "common/ctrl/ComboRules.h"

int ComboSelPos(int nPos, int nCount) { return (nPos >= 0 && nPos < nCount) ? nPos : -1; }

int ComboLabelCount(const std::string* pLabels)
{
    int n = 0;
    if (pLabels)
        while (!pLabels[n].empty()) n++;
    return n;
}

int ComboLabelCount(const std::vector<std::string>* pvLabels) { return pvLabels ? (int)pvLabels->size() : 0; }

int ComboAdjustedData(int nSelData, int nMin, int nCount)
{
    int nHigh = nMin + nCount - 1;
    if (nSelData < nMin) return nMin;
    if (nSelData > nHigh) return nHigh;
    return nSelData;
}

int ComboRefillData(int nKeep, int nMin, int nCount)
{
    // Example: 3 labels, minimum 1, nKeep 5 gives position 4, which is outside the list, so the
    // fallback nMin - 1 = 0 is adjusted to 1, the first label's value.
    return ComboSelPos(ComboDataToPos(nKeep, nMin), nCount) >= 0 ? nKeep : ComboAdjustedData(nMin - 1, nMin, nCount);
}

sComboSetMin ComboSetMin(int nVar, int nSelBefore, int nNewMin, int nCount)
{
    return sComboSetMin{nVar < nNewMin ? nNewMin : nVar, ComboRefillData(nSelBefore, nNewMin, nCount)};
}
