// The rules of the value-bound combo box that need no window: list position and data value,
// the number of labels, and the selection that a refill settles on.
#pragma once
#include <string>
#include <vector>

// Position p stands for the value p + nMin; position -1 (nothing selected) reads as nMin - 1.
inline int ComboPosToData(int nPos, int nMin) { return nPos + nMin; }
inline int ComboDataToPos(int nData, int nMin) { return nData - nMin; }
// The position to select for nPos in a list of nCount labels: -1 (none) outside the list.
int ComboSelPos(int nPos, int nCount);

// Labels of an array up to its empty end marker; of a vector, every element.
int ComboLabelCount(const std::string* pLabels);
int ComboLabelCount(const std::vector<std::string>* pvLabels);

// The value Adjust selects: below the minimum (nothing selected included) the minimum, above
// the last label the last label's value, else the value itself.
int ComboAdjustedData(int nSelData, int nMin, int nCount);
// The value a refill selects: nKeep where the new labels have a position for it, else (no
// position leaves nothing selected, which Adjust turns into) the first label's.
int ComboRefillData(int nKeep, int nMin, int nCount);

// SetMin: the variable raised to the new minimum, and the value selected afterwards (the one
// selected before, where the shifted list still has it).
struct sComboSetMin {
    int nVar;
    int nSel;
};
sComboSetMin ComboSetMin(int nVar, int nSelBefore, int nNewMin, int nCount);
