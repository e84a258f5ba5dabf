// Helpers shared by the records of the model.
#pragma once
#include "common/record/EdRecord.h"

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
