// The ranking records of a stage's ranking file, and the number texts of the result screens,
// the option values and the zero-filled numbers in file names.
//
// Ranking file (after the data version): the file record's own part (no fields), uint32 count
// of lists, then each list: its record part (m_bHighFirst), uint32 count of entries and each
// entry's record part (m_bUsed, m_nValue, m_strName).
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

const int RANK_LIST_COUNT = 5;     // score, remaining time, clear time, remaining HP, remaining SP
const int RANK_ENTRY_COUNT = 20;

class cRankEntry : public cEdRecord {
public:
    cRankEntry();
    void RegisterFields(int nVersion) override;

    int m_bUsed;    // the place holds a result
    int m_nValue;
    std::string m_strName;
};

class cRanking : public cEdRecord {
public:
    cRanking();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // The entry part of ReadFields: as many entries as the file holds.
    void ReadEntries(cRecFile* fp);

    int m_bHighFirst;  // 1: higher values rank first
    std::vector<cRankEntry> m_vEntry;
};

// 20 empty places ranked lowest first.
void ResetRankList(cRanking& list);

class cRankingFile : public cEdRecord {
public:
    cRankingFile();
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // Five lists of 20 empty places; only the clear time ranks lowest first.
    void Reset();

    std::vector<cRanking> m_vRanking;
};

// Decimal digits of the number, its sign not counted.
int CountDigits(int nValue);
// At least nMinDigits digits, leading zeros blanked unless kept, a minus sign for a negative
// number and a plus sign for another one when asked.
void NumberToText(std::string& strOut, int nValue, int nMinDigits, bool bKeepZeros, bool bPlus);
