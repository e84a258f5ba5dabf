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

    // Where a new value would rank: the first free place, or the first place whose value it
    // beats (an equal value ranks after those already there); -1 when it does not rank.
    int FindPos(int nValue) const;
    // Inserts the value at its place and drops the last entry, so the list keeps its length;
    // a value that does not rank changes nothing.
    void Insert(const std::string& strName, int nValue);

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
    // Exactly five lists of exactly 20 places, whatever a file held: surplus lists and
    // places dropped, missing ones added empty (a missing list with its default order).
    void Normalize();

    std::vector<cRanking> m_vRanking;
};

// "user_data\<mode folder>\<stage name>rkg" for play modes 0 to 2 (story, challenge, free):
// the stage's plain key ("...\stage01.") without its folder; in story mode the world-map page
// tag is put before its final dot first. false for any other mode (no ranking file) or a path
// longer than MAX_PATH.
bool MakeRankingPath(std::string& strOut, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA,
                     int nTagB);
// Loads the stage's ranking file, always leaving five lists of 20 places: a missing, damaged
// or newer file, or a mode without a file, gives empty rankings and false.
bool LoadRanking(cRankingFile& rf, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA, int nTagB);
// Saves it (nothing while the fatal flag is set); false when nothing was written.
bool SaveRanking(cRankingFile& rf, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA, int nTagB);

// The ranking registration modes 0 and 2 ask for the name at each entry; 1 and 3 enter the
// fixed name of the options.
inline bool RankingNameAsked(int nRankMode) { return nRankMode == 0 || nRankMode == 2; }
// The entries of one clear: the name with each kind's value into every kind whose rank
// position is not -1, then the stage's ranking file saved. false when the save failed.
bool EnterRankings(cRankingFile& rf, const int (&anPos)[RANK_LIST_COUNT], const int (&anValue)[RANK_LIST_COUNT],
                   const std::string& strName, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA,
                   int nTagB);

// Hundredths of a second as "mm:ss.hh", the minutes at least two digits (6530: "01:05.30").
void FormatClearTime(std::string& strOut, int nHundredths);

// Decimal digits of the number, its sign not counted.
int CountDigits(int nValue);
// At least nMinDigits digits, leading zeros blanked unless kept, a minus sign for a negative
// number and a plus sign for another one when asked.
void NumberToText(std::string& strOut, int nValue, int nMinDigits, bool bKeepZeros, bool bPlus);
