#include "game/data/Ranking.h"
#include "common/util/StrUtil.h"

cRankEntry::cRankEntry() : m_bUsed(0), m_nValue(0)
{
    RegisterFields(g_nDataVersion);
}

void cRankEntry::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_bUsed);
    AddFieldInt(&m_nValue);
    AddFieldString(m_strName);
}

cRanking::cRanking() : m_bHighFirst(0)
{
    ResetRankList(*this);
}

void cRanking::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_bHighFirst);
}

void cRanking::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadEntries(fp);
}

void cRanking::ReadEntries(cRecFile* fp)
{
    ReadRecordVector(m_vEntry, fp);
}

void cRanking::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vEntry, fp);
}

void ResetRankList(cRanking& list)
{
    list.Reset();
    list.m_vEntry.resize(RANK_ENTRY_COUNT);
    for (auto& e : list.m_vEntry) e.Reset();
}

cRankingFile::cRankingFile()
{
    Reset();
}

void cRankingFile::Reset()
{
    cEdRecord::Reset();
    static const int s_anHighFirst[RANK_LIST_COUNT] = {1, 1, 0, 1, 1};
    m_vRanking.clear();
    m_vRanking.resize(RANK_LIST_COUNT);
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        ResetRankList(m_vRanking[(size_t)i]);
        m_vRanking[(size_t)i].m_bHighFirst = s_anHighFirst[i];
    }
}

void cRankingFile::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadRecordVector(m_vRanking, fp);
}

void cRankingFile::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vRanking, fp);
}

int CountDigits(int nValue)
{
    const long long nMag = nValue < 0 ? -(long long)nValue : (long long)nValue;
    return CountDigits((unsigned int)nMag);
}

void NumberToText(std::string& strOut, int nValue, int nMinDigits, bool bKeepZeros, bool bPlus)
{
    NumToStr(strOut, nValue, nMinDigits, bKeepZeros, bPlus);
}
