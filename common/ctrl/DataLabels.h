// Numbered labels for combo boxes that choose an entry of a project list (database lists,
// palette lists, variable names): "%s %s" of the zero-padded entry number and the entry's
// name. Any record type with an m_strName serves.
#pragma once
#include "common/ctrl/BindCombo.h"
#include "common/util/StrUtil.h"
#include <string>
#include <vector>

// An entry as a label: its number nNumber padded to at least nDigits, a blank, its name.
template <class R>
void DataLabel(std::string& strOut, int nNumber, int nDigits, const R& rec)
{
    std::string strNum;
    PadNumber(strNum, nNumber, nDigits);
    FormatString(strOut, "%s %s", strNum.c_str(), rec.m_strName.c_str());
}

// One label per entry 1 to n-1 of a list whose entry 0 stands for none, numbered from 001; a
// combo showing them is bound with minimum 1, so its value is the entry number.
template <class R>
void MakeDataLabels(std::vector<std::string>& vLabels, const std::vector<R>& vList)
{
    vLabels.resize(vList.empty() ? 0 : vList.size() - 1);
    for (size_t i = 1; i < vList.size(); i++) DataLabel(vLabels[i - 1], (int)i, 3, vList[i]);
}

// One label per entry nFirst to the last: entry nFirst shows pszFirstText when one is given,
// every other entry i its number nOffset + i padded to at least nDigits and its name.
template <class R>
void FillDataCombo(std::vector<std::string>& vLabels, const std::vector<R>& vList, const char* pszFirstText,
                   int nFirst, int nDigits, int nOffset)
{
    int nCount = (int)vList.size() - nFirst;
    vLabels.resize((size_t)(nCount > 0 ? nCount : 0));
    for (int i = nFirst; i < (int)vList.size(); i++) {
        std::string& strLabel = vLabels[(size_t)(i - nFirst)];
        if (i == nFirst && pszFirstText) FormatString(strLabel, "%s", pszFirstText);
        else DataLabel(strLabel, nOffset + i, nDigits, vList[(size_t)i]);
    }
}

// MakeDataLabels, then the combo with that id shows them.
template <class E, class R>
void SetDataCombo(std::vector<E>& vElems, WORD nId, std::vector<std::string>& vLabels, const std::vector<R>& vList)
{
    MakeDataLabels(vLabels, vList);
    if (typename E::Ctrl* pCombo = FindCtrl(vElems, nId)) pCombo->SetLabels(&vLabels);
}
