// The list operations of the upgrades of old files: lists keep their length, and an entry
// added at a fixed position pushes the last one out.
#pragma once
#include "common/util/Container.h"
#include "model/flow/RecordHelpers.h"
#include <cstddef>
#include <vector>

// Exactly n entries: new ones are default (0, the empty string, a default record).
template <class T>
void ResizeList(std::vector<T>& v, int n)
{
    v.resize((size_t)n);
}

// InsertParamSlot, then entry k set. The entry is taken by value: it may be a copy of an entry of v.
template <class T>
void InsertEntry(std::vector<T>& v, int k, typename std::vector<T>::value_type entry)
{
    InsertParamSlot(v, k);
    VecAt(v, k) = entry;
}

// A list shorter than its default gets the default's entries from its own length on.
template <class T>
void PadList(std::vector<T>& v, const std::vector<T>& vDefault)
{
    if (v.size() < vDefault.size()) v.insert(v.end(), vDefault.begin() + (std::ptrdiff_t)v.size(), vDefault.end());
}
