#include "game/data/ShellRecords.h"
#include <algorithm>

cReplayRecord::cReplayRecord() : m_nSeed(0), m_bClear(0), m_anCounter(), m_nFileVersion(0)
{
    Clear();
}

void cReplayRecord::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldInt(&m_nSeed);
    if (nVersion >= 931) AddFieldInt(&m_bClear);
}

void cReplayRecord::Clear()
{
    Reset();
    m_vWordsA.clear();
    m_vWordsB.clear();
    m_vIntsA.clear();
    m_vIntsB.clear();
    m_vIntsC.clear();
    std::fill(m_anCounter, m_anCounter + REPLAY_COUNTER_COUNT, 0);
    m_nFileVersion = 0;
}

namespace {
// uint32 count, then the values; a count of 0 leaves the list empty. A count that the bytes
// left cannot hold (a negative one among them) refuses the file.
template <class T>
void ReadValues(std::vector<T>& v, cRecFile* fp)
{
    v.clear();
    int32_t nCount = fp->ReadInt32();
    if (fp->IsBad() || nCount == 0 || !fp->CheckCount(nCount, (long long)sizeof(T))) return;
    v.resize((size_t)nCount);
    fp->Read(v.data(), v.size() * sizeof(T));
}

template <class T>
void WriteValues(const std::vector<T>& v, cRecFile* fp)
{
    fp->WriteInt32((int32_t)v.size());
    if (!v.empty()) fp->Write(v.data(), v.size() * sizeof(T));
}
}

void cReplayRecord::ReadFields(cRecFile* fp)
{
    const int nVersion = g_nFileVersion;
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadValues(m_vWordsA, fp);
    if (!fp->IsBad()) ReadValues(m_vWordsB, fp);
    // A replay of an older version has no third list: nothing of another replay stays.
    if (nVersion >= 974) {
        if (!fp->IsBad()) ReadValues(m_vIntsC, fp);
    } else {
        m_vIntsC.clear();
    }
    if (!fp->IsBad()) ReadValues(m_vIntsA, fp);
    if (!fp->IsBad()) ReadValues(m_vIntsB, fp);
}

void cReplayRecord::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteValues(m_vWordsA, fp);
    WriteValues(m_vWordsB, fp);
    WriteValues(m_vIntsC, fp);
    WriteValues(m_vIntsA, fp);
    WriteValues(m_vIntsB, fp);
}
