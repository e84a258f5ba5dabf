/*
 * Builds expected palette-entry bytes from per-layout field tables, independent of the records'
 * own encoders. EntryBase writes the number of fields stored at a version, then each such field at
 * its width, then a 32-bit 1 and the name. FieldCount and FieldBytes apply the same version
 * filter, so a test can size the expected bytes without building them. FlagsAt and SetFlagIndices
 * convert between index lists and flag vectors so that inheritance flags compare as short lists.
 */
#include "tests/model/PaletteTestUtil.h"

// Number 3 is absent from every table because the name is written as the string after the values;
// every block field has nFrom 0, so the block layout is the same at every version.
const std::vector<sFieldSpec> BlockFields = {
    {1, 1, 0}, {2, 2, 0}, {4, 1, 0}, {5, 1, 0}, {6, 2, 0}, {7, 1, 0}, {8, 2, 0}, {9, 1, 0}, {10, 1, 0},
    {11, 1, 0}, {12, 2, 0}, {13, 1, 0}, {14, 1, 0}, {15, 1, 0}, {16, 4, 0}, {17, 1, 0}, {18, 2, 0}, {19, 1, 0},
};

// Six fields start later than 0, so the count depends on the version: of the 53 entries, 50 are
// stored at version 200 (34, 37 and 43 start at 285, 210 and 201) and all 53 from 285.
const std::vector<sFieldSpec> CharaFields = {
    {1, 1, 0},    {2, 2, 0},    {4, 1, 0},    {5, 1, 0},    {6, 1, 0},    {7, 1, 0},    {8, 2, 0},
    {9, 2, 0},    {10, 2, 0},   {11, 2, 0},   {12, 1, 0},   {13, 1, 0},   {14, 2, 0},   {15, 1, 0},
    {16, 2, 0},   {17, 2, 0},   {18, 1, 0},   {19, 1, 0},   {20, 2, 0},   {21, 1, 196}, {22, 1, 0},
    {23, 2, 0},   {24, 1, 196}, {25, 1, 0},   {26, 2, 0},   {27, 1, 0},   {28, 1, 0},   {29, 1, 0},
    {30, 1, 0},   {31, 1, 0},   {32, 1, 0},   {33, 1, 0},   {34, 1, 285}, {35, 1, 0},   {36, 1, 0},
    {37, 1, 210}, {38, 1, 0},   {39, 1, 0},   {40, 4, 0},   {41, 4, 0},   {42, 2, 0},   {43, 1, 201},
    {44, 4, 0},   {45, 1, 0},   {46, 2, 0},   {47, 4, 168}, {48, 1, 0},   {49, 4, 0},   {50, 1, 0},
    {51, 1, 0},   {52, 2, 0},   {53, 1, 0},   {54, 1, 0},
};

const std::vector<sFieldSpec> ItemFields = {
    {1, 1, 0},  {2, 2, 0},  {4, 1, 0},  {5, 1, 0},  {6, 2, 0},  {7, 2, 0},  {8, 2, 0},  {9, 1, 0},  {10, 2, 0},
    {11, 1, 0}, {12, 1, 0}, {13, 1, 0}, {14, 2, 0}, {15, 1, 0}, {16, 1, 0}, {17, 1, 0}, {18, 2, 0},
};

std::vector<unsigned char> EntryBase(const std::vector<sFieldSpec>& vFields, int nVersion,
                                     const std::map<int, long long>& mOver, const std::string& strName)
{
    cBytes b;
    // The count goes first and must use the same version filter as the loop, or a reader would
    // expect a different number of values.
    b.I32(FieldCount(vFields, nVersion));
    for (const sFieldSpec& f : vFields) {
        if (nVersion < f.nFrom) continue;
        auto it = mOver.find(f.nNo);
        // A field's default value is its own number, so a value that lands in the wrong place
        // shows up as a mismatch.
        long long n = it == mOver.end() ? f.nNo : it->second;
        switch (f.nWidth) {
        case 1: b.I8((int)n); break;
        case 2: b.I16((int)n); break;
        // Width 4, and any width other than 1 or 2, is written as 32 bits.
        default: b.I32(n); break;
        }
    }
    return b.I32(1).Str(strName).Get();
}

int FieldCount(const std::vector<sFieldSpec>& vFields, int nVersion)
{
    int n = 0;
    // The comparison adds 1 for each field stored at nVersion.
    for (const sFieldSpec& f : vFields) n += nVersion >= f.nFrom;
    return n;
}

int FieldBytes(const std::vector<sFieldSpec>& vFields, int nVersion)
{
    int n = 0;
    for (const sFieldSpec& f : vFields)
        if (nVersion >= f.nFrom) n += f.nWidth;
    return n;
}

cFlagVector FlagsAt(int nCount, std::initializer_list<int> vSet)
{
    cFlagVector v((size_t)nCount, 0);
    // Every index must lie in [0, nCount): operator[] does no bounds check.
    for (int i : vSet) v[(size_t)i] = 1;
    return v;
}

std::vector<int> SetFlagIndices(const cFlagVector& v)
{
    std::vector<int> vOut;
    for (size_t i = 0; i < v.size(); i++)
        if (v[i]) vOut.push_back((int)i);
    return vOut;
}
