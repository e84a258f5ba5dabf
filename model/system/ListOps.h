// The list operations of the upgrades of old files: lists keep their length, and an entry
// added at a fixed position pushes the last one out.
#pragma once
#include "common/util/Container.h"
#include <cstddef>
#include <vector>

// Exactly n entries: new ones are default (0, the empty string, a default record).
template <class T>
void ResizeList(std::vector<T>& v, int n)
{
    v.resize((size_t)n);
}

// Entries k to the one before the last move up one place; the last is lost and entry k keeps
// its old value.
template <class T>
void ShiftUp(std::vector<T>& v, int k)
{
    for (int i = (int)v.size() - 2; i >= k; i--) v[(size_t)i + 1] = v[(size_t)i];
}

// ShiftUp, then entry k set. The entry is taken by value: it may be a copy of an entry of v.
template <class T>
void InsertEntry(std::vector<T>& v, int k, typename std::vector<T>::value_type entry)
{
    ShiftUp(v, k);
    VecAt(v, k) = entry;
}

// A list shorter than its default gets the default's entries from its own length on.
template <class T>
void PadList(std::vector<T>& v, const std::vector<T>& vDefault)
{
    if (v.size() < vDefault.size()) v.insert(v.end(), vDefault.begin() + (std::ptrdiff_t)v.size(), vDefault.end());
}
