/*
 * Holds a stage's five ranking lists as records that read and write through the shared field
 * machinery, and maps a play mode and stage key to the list's file. LoadRanking resets on any
 * failure and normalises on success, so callers see five lists of twenty places. EnterRankings
 * normalises again before inserting, then saves. FormatClearTime and the number helpers serve the
 * result screens.
 */
#include "game/data/Ranking.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "common/util/StrUtil.h"
#include "common/log/Log.h"
#include "game/data/SaveData.h"
#include "model/system/SysRecords.h"

cRankEntry::cRankEntry() : m_bUsed(0), m_nValue(0)
{
    // Fields are registered at construction so the entry can be read or written at once; the
    // version argument is not used.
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
    // Entries are read only when the record part was read cleanly; otherwise m_vEntry keeps its
    // previous contents.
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

int cRanking::FindPos(int nValue) const
{
    for (size_t i = 0; i < m_vEntry.size(); i++) {
        const cRankEntry& e = m_vEntry[i];
        // An unused place takes any value regardless of order, so a list fills from the front
        // before values are compared.
        if (!e.m_bUsed) return (int)i;
        // The comparison is strict, so ties go after existing entries: in a high-first list 900,
        // 800, 800, a new 800 gets index 3.
        if (m_bHighFirst ? e.m_nValue < nValue : e.m_nValue > nValue) return (int)i;
    }
    return -1;
}

void cRanking::Insert(const std::string& strName, int nValue)
{
    const int nPos = FindPos(nValue);
    if (nPos < 0) return;
    cRankEntry e;
    e.m_bUsed = 1;
    e.m_strName = strName;
    e.m_nValue = nValue;
    // The list grows by one and pop_back drops the old last entry. FindPos only returns an index
    // inside the list, so the insert position is always valid.
    m_vEntry.insert(m_vEntry.begin() + nPos, e);
    m_vEntry.pop_back();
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

namespace {
// The default order of each list by index: only index 2, the clear time, ranks lowest first.
const int s_anHighFirst[RANK_LIST_COUNT] = {1, 1, 0, 1, 1};
}

void cRankingFile::Reset()
{
    cEdRecord::Reset();
    m_vRanking.clear();
    // Clearing before the resize makes every list freshly constructed, with nothing kept from a
    // previous read.
    m_vRanking.resize(RANK_LIST_COUNT);
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        ResetRankList(m_vRanking[(size_t)i]);
        m_vRanking[(size_t)i].m_bHighFirst = s_anHighFirst[i];
    }
}

void cRankingFile::Normalize()
{
    const size_t nHad = m_vRanking.size();
    m_vRanking.resize(RANK_LIST_COUNT);
    // Only lists added by the resize get the default order; lists read from the file keep their
    // stored flag.
    for (size_t i = nHad; i < m_vRanking.size(); i++) {
        ResetRankList(m_vRanking[i]);
        m_vRanking[i].m_bHighFirst = s_anHighFirst[i];
    }
    // Every list is trimmed or padded to 20 places; padded places are default entries with m_bUsed
    // 0.
    for (auto& r : m_vRanking) r.m_vEntry.resize(RANK_ENTRY_COUNT);
}

void cRankingFile::ReadFields(cRecFile* fp)
{
    // The version is taken before any nested record is read, so the test below sees the file's own
    // version.
    const int nVersion = g_nFileVersion;
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadRecordVector(m_vRanking, fp);
    if (fp->IsBad() || nVersion > 180) return;
    // Files up to 180 held three kinds; HP and SP left rank the highest first.
    m_vRanking.resize(RANK_LIST_COUNT);
    m_vRanking[RANK_HP_LEFT].m_bHighFirst = 1;
    m_vRanking[RANK_SP_LEFT].m_bHighFirst = 1;
}

void cRankingFile::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vRanking, fp);
}

int CountDigits(int nValue)
{
    // The magnitude is taken in long long so INT_MIN negates without overflow: -2147483648 becomes
    // 2147483648, which fits in unsigned int.
    const long long nMag = nValue < 0 ? -(long long)nValue : (long long)nValue;
    return CountDigits((unsigned int)nMag);
}

void NumberToText(std::string& strOut, int nValue, int nMinDigits, bool bKeepZeros, bool bPlus)
{
    NumToStr(strOut, nValue, nMinDigits, bKeepZeros, bPlus);
}

bool MakeRankingPath(std::string& strOut, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA,
                     int nTagB)
{
    // Cleared first, so every false return leaves strOut empty.
    strOut.clear();
    static const int s_anFolder[] = {PATH_USER_STORY, PATH_USER_CHALLENGE, PATH_USER_FREE};
    if (nPlayMode < 0 || nPlayMode > 2) return false;
    std::string strName = strStage;
    // Only story mode adds the page tag; challenge and free use the plain key.
    if (nPlayMode == 0) MakeStageNameTag(strName, nTagFlag, nTagA, nTagB);
    StripFolderStr(strName);
    std::string strPath = std::string(g_PathNames[s_anFolder[nPlayMode]]) + strName + g_FormatNames[FORMAT_RKG];
    if (strPath.size() >= MAX_PATH) return false;
    strOut = strPath;
    return true;
}

bool LoadRanking(cRankingFile& rf, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA, int nTagB)
{
    std::string strPath;
    if (!MakeRankingPath(strPath, nPlayMode, strStage, nTagFlag, nTagA, nTagB) ||
        !rf.LoadFromFile(strPath.c_str())) {
        // Any failure, including a file that reads only partly, resets the whole record so no
        // half-read lists remain.
        rf.Reset();
        return false;
    }
    rf.Normalize();
    return true;
}

bool SaveRanking(cRankingFile& rf, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA, int nTagB)
{
    std::string strPath;
    if (!MakeRankingPath(strPath, nPlayMode, strStage, nTagFlag, nTagA, nTagB)) return false;
    if (rf.SaveToFile(strPath.c_str())) return true;
    // The failure is logged only while g_bFatal is not set.
    if (!g_bFatal) LogMessage("ランキングファイル %s の保存に失敗しました。", strPath.c_str());
    return false;
}

bool EnterRankings(cRankingFile& rf, const int (&anPos)[RANK_LIST_COUNT], const int (&anValue)[RANK_LIST_COUNT],
                   const std::string& strName, int nPlayMode, const std::string& strStage, int nTagFlag, int nTagA,
                   int nTagB)
{
    // Normalising guarantees indices 0 to 4 exist before the inserts.
    rf.Normalize();
    for (int i = 0; i < RANK_LIST_COUNT; i++)
        if (anPos[i] != -1) rf.m_vRanking[(size_t)i].Insert(strName, anValue[i]);
    return SaveRanking(rf, nPlayMode, strStage, nTagFlag, nTagA, nTagB);
}

void FormatClearTime(std::string& strOut, int nHundredths)
{
    std::string strMin, strSec, strHund;
    // For example, 12345 hundredths gives 12345 / 6000 = 2 minutes, 123 % 60 = 3 seconds and 45
    // hundredths, so "02:03.45". Minutes are not capped, so 600000 gives "100:00.00".
    NumberToText(strMin, nHundredths / 6000, 2, true, false);
    NumberToText(strSec, nHundredths / 100 % 60, 2, true, false);
    NumberToText(strHund, nHundredths % 100, 2, true, false);
    strOut = strMin + ":" + strSec + "." + strHund;
}
