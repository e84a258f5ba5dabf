// Helpers shared by the records of the model.
#pragma once
#include "common/record/EdRecord.h"
#include <vector>

// Equality of two records of one class by their registered fields (the record comparison
// registers their tables afresh, so it takes them unqualified).
template <class T>
bool SameFields(const T& a, const T& b)
{
    return CompareRecords(const_cast<T&>(a), const_cast<T&>(b)) != 0;
}

// True while a file older than this program's data version is read: its records then run
// their upgrade steps, each comparing the file's version with a fixed threshold.
inline bool ReadingOlderData() { return (unsigned)g_nFileVersion < (unsigned)DATA_VERSION; }

// Equality of optional records: both absent, or both present and equal.
template <class T>
bool SameSharedRecord(const boost::shared_ptr<T>& a, const boost::shared_ptr<T>& b)
{
    if (!a || !b) return !a && !b;
    return *a == *b;
}

// True when a stored number names no element of a list of nCount: numbers are compared as
// unsigned, so a negative one counts as too large.
inline bool IndexOutside(long long nIndex, size_t nCount)
{
    return nIndex < 0 || (unsigned long long)nIndex >= nCount;
}

// What a reference past its list falls back to: entry 1, the first real entry, where the list
// has one; else entry 0.
inline int FallbackIndex(size_t nCount)
{
    return nCount > 1 ? 1 : 0;
}

// Makes room at k in a list that keeps its length: entries k to the one before the last move
// up one place, the last is lost, and entry k keeps its value until the caller sets it. The
// upgrades of commands (integer parameters) and of the System record (flags, texts, records)
// insert with it.
template <class T>
void InsertParamSlot(std::vector<T>& v, int k)
{
    if (k < 0) return;
    for (size_t j = v.size(); j-- > (size_t)k + 1;) v[j] = v[j - 1];
}
