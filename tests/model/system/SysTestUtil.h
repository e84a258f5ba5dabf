// Access to the System record's value fields by their number in the file layout.
#pragma once
#include "model/database/Database.h"
#include "model/system/EdSystem.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>
#include <algorithm>

// Field n of a record registered for the current version (field 39 is never registered then).
inline const sValueField& SysField(cEdSystem& rec, int nField)
{
    rec.RegisterFields(DATA_VERSION);
    return rec.ValueFields()[(size_t)(nField < 39 ? nField - 1 : nField - 2)];
}

inline int GetSysField(cEdSystem& rec, int nField)
{
    const sValueField& f = SysField(rec, nField);
    return f.nSize == 1 ? *static_cast<unsigned char*>(f.pAddr) : *static_cast<int*>(f.pAddr);
}

inline void SetSysField(cEdSystem& rec, int nField, int nValue)
{
    const sValueField& f = SysField(rec, nField);
    if (f.nSize == 1) *static_cast<unsigned char*>(f.pAddr) = (unsigned char)nValue;
    else *static_cast<int*>(f.pAddr) = nValue;
}

// Byte arrays compared with the first difference named.
inline ::testing::AssertionResult SameBytes(const std::vector<unsigned char>& vExpected,
                                            const std::vector<unsigned char>& vActual)
{
    size_t n = std::min(vExpected.size(), vActual.size());
    for (size_t i = 0; i < n; i++)
        if (vExpected[i] != vActual[i])
            return ::testing::AssertionFailure() << "first difference at byte " << i << ": expected "
                                                 << (int)vExpected[i] << ", got " << (int)vActual[i];
    if (vExpected.size() != vActual.size())
        return ::testing::AssertionFailure() << "sizes differ: expected " << vExpected.size() << ", got "
                                             << vActual.size();
    return ::testing::AssertionSuccess();
}

// Restores the database's music list after a test that sizes it.
class cKeepMusicList {
public:
    explicit cKeepMusicList(int nCount) : m_vOld(g_Database.m_vBgm) { g_Database.m_vBgm.resize((size_t)nCount); }
    ~cKeepMusicList() { g_Database.m_vBgm = m_vOld; }

private:
    std::vector<cEdBgm> m_vOld;
};
