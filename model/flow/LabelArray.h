// Label arrays: static arrays of strings ended by an empty string, the marker at which combo
// boxes stop. A field that stores a choice stores the position of its label.
#pragma once
#include <string>
#include <vector>

// Label arrays are constructed before every other static object, so that tables which copy
// them at start-up (the state tables) find them built whatever the order of the files.
#define LABELS_FIRST __attribute__((init_priority(1000)))
// Tables built from label arrays come right after them.
#define TABLES_AFTER_LABELS __attribute__((init_priority(1100)))

// Number of labels before the end marker.
int LabelCount(const std::string* pLabels);
// The label at a position read from a file: the empty string for a position outside the
// array, so a damaged number shows nothing instead of reading past the table.
const std::string& LabelAt(const std::string* pLabels, int nIndex);
// True when nIndex names a label of the array.
bool IsLabelIndex(const std::string* pLabels, int nIndex);
// The labels up to the end marker, for controls that take a label vector.
std::vector<std::string> LabelVector(const std::string* pLabels);

// Element of a table of fixed size looked up by a stored number: null outside the table.
template <class T, int N>
const T* TableEntry(const T (&table)[N], int nIndex)
{
    return (nIndex >= 0 && nIndex < N) ? &table[nIndex] : nullptr;
}

template <class T, int N>
constexpr int TableSize(const T (&)[N])
{
    return N;
}
