/*
 * Builds stage files byte by byte in the layout of any data version, and supplies the fixture and
 * entry helpers that the stage tests share. sStageFile::Bytes writes the parts in order through
 * cBytes: the version, the base part from StageBase, the ranking list, the vanishing areas from
 * PartBytes, the three palettes, the three grids, the background layers from BackBytes, the
 * variables and the end mark. StageBase and StageFieldCount walk StageFields with the same version
 * test, so the count that is written always matches the number of values that follow it.
 */
#include "tests/model/stage/StageTestUtil.h"
#include <windows.h>

// Rows are written in the order listed here, not sorted by number, so a row's position in this
// table decides where its value lands in the file.
const std::vector<sStageField> StageFields = {
    {1, 4, 0, 20},    {2, 4, 0, 32},    {3, 4, 0, 5},     {4, 4, 0, 15},    {5, 4, 0, 0},     {6, 4, 0, 0},
    {7, 4, 0, 0},     {8, 4, 0, 0},     {9, 4, 0, 0},     {10, 4, 0, 0},    {11, 4, 0, 0},    {12, 4, 0, 0},
    {13, 4, 0, 60},   {14, 4, 0, 0},    {15, 4, 0, 200},  {16, 4, 0, 20},   {17, 4, 0, 0},    {18, 4, 0, 0},
    {19, 4, 0, 0},    {20, 4, 0, 0},    {21, 8, 0, 0.4},  {22, 4, 0, 10},   {23, 4, 0, 0},    {24, 4, 0, 0},
    {25, 4, 166, 0},  {26, 4, 199, 0},  {27, 4, 0, 1},    {28, 4, 0, 0},    {29, 4, 0, 0},    {30, 4, 183, 1},
    {31, 4, 184, 0},  {32, 4, 968, 0},  {33, 4, 0, 0},    {34, 4, 225, 1},  {35, 4, 0, 1},    {36, 4, 0, 1},
    {37, 4, 200, 16}, {38, 4, 200, 24}, {39, 4, 200, 16}, {40, 4, 200, 16}, {41, 4, 0, 16},   {42, 4, 0, 24},
    {43, 4, 155, 16}, {44, 4, 155, 16}, {45, 4, 0, 12},   {46, 4, 0, 8},    {47, 4, 0, 16},   {48, 4, 0, 16},
    {49, 4, 200, 1},  {50, 4, 200, 0},  {51, 4, 155, 1},  {52, 4, 155, 0},  {53, 4, 200, 0},  {54, 4, 0, 0},
    {55, 4, 0, 0},    {56, 4, 0, 0},    {57, 4, 200, 0},  {58, 4, 0, 0},    {59, 4, 0, 0},    {60, 4, 0, 0},
    {61, 4, 200, 16}, {62, 4, 200, 24}, {63, 4, 200, 16}, {64, 4, 200, 16}, {65, 4, 0, 12},   {66, 4, 0, 24},
    {67, 4, 155, 12}, {68, 4, 155, 16}, {69, 4, 0, 30},   {70, 4, 0, 30},   {71, 4, 200, 1},  {72, 4, 200, 0},
    {73, 4, 155, 1},  {74, 4, 155, 0},  {75, 4, 0, 28},   {76, 4, 0, 28},   {77, 4, 0, 16},   {78, 4, 0, 16},
    {79, 4, 0, 16},   {80, 4, 0, 16},   {81, 4, 0, 16},   {82, 4, 0, 16},   {83, 4, 0, 16},   {84, 4, 0, 16},
    {85, 4, 0, 1},    {86, 4, 0, 640},  {87, 4, 0, 480},  {88, 4, 0, 10},   {89, 8, 0, 10.0}, {90, 8, 0, 100.0},
    {91, 8, 0, 60.0}, {92, 8, 0, 0.4 / 100.0}, {93, 8, 0, 6.0}, {94, 4, 0, 80}, {95, 4, 0, 1}, {96, 4, 0, 30},
    {97, 4, 0, 0},    {98, 4, 0, 30},   {99, 4, 0, 0},
};

int StageFieldCount(int nVersion)
{
    int n = 0;
    // Adds one for each field whose nFrom is at or below nVersion, using the bool as 0 or 1, so a
    // version counts every field introduced at or before it.
    for (const sStageField& f : StageFields) n += nVersion >= f.nFrom;
    return n;
}

std::vector<unsigned char> StageBase(int nVersion, const std::map<int, double>& mOver, const std::string& strName)
{
    cBytes b;
    // The count leads the values; it uses the same nFrom test as the loop below, so the two stay
    // in step.
    b.I32(StageFieldCount(nVersion));
    for (const sStageField& f : StageFields) {
        if (nVersion < f.nFrom) continue;
        auto it = mOver.find(f.nNo);
        const double d = it == mOver.end() ? f.dDefault : it->second;
        // Width 8 writes the double as is; any other width casts it to an integer first, which
        // truncates a fractional value toward zero.
        if (f.nWidth == 8) b.F64(d);
        else b.I32((long long)d);
    }
    return b.I32(1).Str(strName).Get();
}

std::vector<unsigned char> PartBytes(int nVersion, std::vector<int> v)
{
    cBytes b;
    // The count is 8 from version 125 and 5 before it; below 125 v[1..3] are skipped, so
    // {1,1,1,1,2,3,4,5} at 124 writes 5,1,2,3,4,5 and then the trailing 0. v must hold eight
    // values.
    b.I32(nVersion >= 125 ? 8 : 5).I32(v[0]);
    if (nVersion >= 125) b.I32(v[1]).I32(v[2]).I32(v[3]);
    for (int i = 4; i < 8; i++) b.I32(v[(size_t)i]);
    return b.I32(0).Get();
}

std::vector<unsigned char> BackBytes(int nVersion, const sBack& k)
{
    cBytes b;
    // The field count grows with the version: 5 before 61, 9 at 61, 10 from 62 and 12 from 876.
    // The writes below use the same thresholds, so the count matches what follows.
    int nFields = 5;
    if (nVersion >= 61) nFields = 9;
    if (nVersion >= 62) nFields = 10;
    if (nVersion >= 876) nFields = 12;
    b.I32(nFields);
    if (nVersion >= 62) b.I32(k.bShown);
    b.I32(k.bByColor).I32(k.nColorNo).I32(k.bFront);
    if (nVersion >= 61) b.F64(k.dScrollX).F64(k.dScrollY).I32(k.bAutoX).I32(k.bAutoY);
    else b.I32(77).I32(78);
    if (nVersion >= 876) b.F64(k.dAutoX).F64(k.dAutoY);
    if (nVersion >= 62) b.F64(k.dSpare1).F64(k.dSpare2);
    else if (nVersion == 61) b.I32(79).I32(80);
    return b.I32(1).Str(k.strImage).Get();
}

std::vector<unsigned char> sStageFile::Bytes() const
{
    cBytes b;
    b.I32(nVersion).Raw(StageBase(nVersion, mFields, strName));
    b.I32((long long)vRank.size());
    for (int n : vRank) b.I32(n);
    for (const auto& p : vParts) b.Raw(PartBytes(nVersion, p));
    // The block and item palettes always hold the single empty entry; the character palette holds
    // vPalCharas, or the empty entry alone if vPalCharas is empty.
    b.I32(1).Raw(EncodeAt(cEdBlock(), nVersion));
    if (vPalCharas.empty()) {
        b.I32(1).Raw(EncodeAt(cEdChara(), nVersion));
    } else {
        b.I32((long long)vPalCharas.size());
        for (const auto& e : vPalCharas) b.Raw(e);
    }
    b.I32(1).Raw(EncodeAt(cEdItem(), nVersion));
    // Each grid is written as a count followed by pairs of index and entry bytes, and the entry
    // bytes are copied exactly as given.
    for (const auto* pGrid : {&vBlocks, &vCharas, &vItems}) {
        b.I32((long long)pGrid->size());
        for (const auto& c : *pGrid) b.I32(c.first).Raw(c.second);
    }
    b.I32((long long)vBacks.size());
    for (const sBack& k : vBacks) b.Raw(BackBytes(nVersion, k));
    b.I32(nVars);
    // Only variable 1 gets a name, so a reader can check that the stored variables land at their
    // own indices.
    for (int i = 0; i < nVars; i++) b.I32(0).I32(1).Str(i == 1 ? "var one" : "");
    // The mark is written only above 172, so bEndMark has no effect for older versions.
    if (bEndMark && nVersion > 172) b.I32(123456789);
    return b.Get();
}

namespace {
std::string MakeProjectFolders(const cTempDir& dir)
{
    for (const char* p : {"data", "data\\stgk", "data\\stgk\\old_ver", "data\\work"})
        CreateDirectoryA((dir / p).c_str(), nullptr);
    return dir.Path();
}
}

// m_Dir is declared before m_Cd, so the temporary folder exists and holds the project folders
// before it becomes the current folder.
StageFolderTest::StageFolderTest() : m_Cd(MakeProjectFolders(m_Dir)) {}

cEdBlock Block(int nGraphic, const std::string& strName)
{
    cEdBlock e;
    e.m_sGraphicNo = (short)nGraphic;
    e.m_strName = strName;
    return e;
}

cEdChara Chara(int nGraphic, int nControl, const std::string& strName)
{
    cEdChara e;
    e.m_sGraphicNo = (short)nGraphic;
    e.m_cControl = (signed char)nControl;
    e.m_strName = strName;
    return e;
}

cEdItem Item(int nGraphic, const std::string& strName)
{
    cEdItem e;
    e.m_sGraphicNo = (short)nGraphic;
    e.m_strName = strName;
    return e;
}
