#include "model/flow/LabelArray.h"

namespace {
// Local, so that lookups made while other static objects are built find it constructed.
const std::string& Empty()
{
    static const std::string s_strEmpty;
    return s_strEmpty;
}
}

int LabelCount(const std::string* pLabels)
{
    int n = 0;
    if (pLabels)
        while (!pLabels[n].empty()) n++;
    return n;
}

const std::string& LabelAt(const std::string* pLabels, int nIndex)
{
    if (!pLabels || nIndex < 0) return Empty();
    // Walk to the index so the end marker is never passed.
    for (int i = 0; i < nIndex; i++)
        if (pLabels[i].empty()) return Empty();
    return pLabels[nIndex];
}

bool IsLabelIndex(const std::string* pLabels, int nIndex) { return !LabelAt(pLabels, nIndex).empty(); }

std::vector<std::string> LabelVector(const std::string* pLabels)
{
    std::vector<std::string> v;
    for (int i = 0; pLabels && !pLabels[i].empty(); i++) v.push_back(pLabels[i]);
    return v;
}
