// The palette entries' stored fields as the tables of their layout give them, for building
// golden bytes independently of the records' own registration.
#pragma once
#include "tests/model/ModelState.h"
#include <map>

// One value field: its number in the layout's table (the name, number 3, is the string), its
// width in bytes and the data version from which it is stored.
struct sFieldSpec {
    int nNo;
    int nWidth;
    int nFrom;
};

extern const std::vector<sFieldSpec> BlockFields;
extern const std::vector<sFieldSpec> CharaFields;
extern const std::vector<sFieldSpec> ItemFields;

// The base part of an entry stored at nVersion: field k holds k unless overridden.
std::vector<unsigned char> EntryBase(const std::vector<sFieldSpec>& vFields, int nVersion,
                                     const std::map<int, long long>& mOver, const std::string& strName);

// The number of value fields and their bytes at nVersion.
int FieldCount(const std::vector<sFieldSpec>& vFields, int nVersion);
int FieldBytes(const std::vector<sFieldSpec>& vFields, int nVersion);

// Flags set at the given indices, the others 0.
cFlagVector FlagsAt(int nCount, std::initializer_list<int> vSet);
std::vector<int> SetFlagIndices(const cFlagVector& v);
