/*
 * Defines the session record that carries a story or challenge play's progress, with its stage
 * results and per-world records, and reads and writes it as a save file. ReadFields resets the
 * session, reads the registered fields and then the appended lists in a fixed order, upgrades
 * older files and normalises against g_World and g_System. WriteFields normalises before writing,
 * so both depend on g_World and g_System being loaded. Loading goes through a scratch record, so a
 * failed read leaves the live record unchanged. The stage-key helpers turn a stage path into the
 * key that stage results and ranking files share.
 */
#include "game/data/SaveData.h"
#include "game/data/WorldLookup.h"
#include "game/data/PlayGlobals.h"
#include "game/data/Ranking.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "common/util/ProjectPaths.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>


// --- the small records ------------------------------------------------------------------------

cStageResult::cStageResult() : m_nPageFlag(0), m_nPageKeyA(0), m_nPageKeyB(0), m_nScore(0)
{
    // Registered with the current data version, so a new result writes the full layout.
    RegisterFields(g_nDataVersion);
}

void cStageResult::RegisterFields(int nVersion)
{
    ClearFields();
    // The field list depends on the version passed in: from 759 the page tag comes before the
    // score and the key after the path, while older layouts hold only score and path.
    if (nVersion >= 759) {
        AddFieldInt(&m_nPageFlag);
        AddFieldInt(&m_nPageKeyA);
        AddFieldInt(&m_nPageKeyB);
    }
    AddFieldInt(&m_nScore);
    AddFieldString(m_strStagePath);
    if (nVersion >= 759) AddFieldString(m_strStageKey);
}

void cStageResult::ReadFields(cRecFile* fp)
{
    const int nVersion = g_nFileVersion;
    cEdRecord::ReadFields(fp);
    // Older results have no key, so the path is copied into it and the page flag is cleared; keyed
    // lookups then match untagged stages.
    if (nVersion < 759) {
        m_strStageKey = m_strStagePath;
        m_nPageFlag = 0;
    }
}

cWorldRecord::cWorldRecord() : m_bCleared(0), m_nValue(0)
{
    RegisterFields(g_nDataVersion);
}

void cWorldRecord::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_bCleared);
    AddFieldInt(&m_nValue);
}

cSaveSlot::cSaveSlot() : m_bUsed(0), m_stSaved()
{
    RegisterFields(g_nDataVersion);
}

void cSaveSlot::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_bUsed);
}

// --- the session record -----------------------------------------------------------------------

cSaveData::cSaveData() : m_stSaved()
{
    // Starts with no world records; NormalizeSaveData sizes them later from the System record's
    // world count.
    ResetSession(0);
}

void cSaveData::RegisterFields(int nVersion)
{
    const int v = nVersion;
    ClearFields();
    AddFieldInt(&m_bStockSaved);
    AddFieldInt(&m_nMapX);
    AddFieldInt(&m_nMapY);
    // Both fields take the same place in the field order; an older file's value lands in
    // m_nMapEventKindOld and leaves m_nMapEventKind untouched.
    AddFieldInt(v >= 916 ? &m_nMapEventKind : &m_nMapEventKindOld);
    AddFieldInt(&m_nWorldClearCount);
    if (v >= 915) AddFieldInt(&m_nResumeMode);
    AddFieldString(m_strStagePath);
    if (v >= 724) AddFieldString(m_strStageKey);
    if (v >= 758) {
        AddFieldInt(&m_nPageFlag);
        AddFieldInt(&m_nPageKeyA);
        AddFieldInt(&m_nPageKeyB);
    }
    AddFieldInt(&m_nWorldNo);
    AddFieldInt(&m_nStageNo);
    AddFieldInt(&m_nStartLives);
    AddFieldInt(&m_nLives);
    AddFieldInt(&m_nScore);
    AddFieldInt(&m_nTotalScore);
    AddFieldInt(&m_nResultTotal);
    AddFieldInt(&m_nTotalTimeLeft);
    AddFieldInt(&m_nTotalClearTime);
    if (v >= 182) {
        AddFieldInt(&m_nTotalHp);
        AddFieldInt(&m_nTotalSp);
    }
    AddFieldInt(&m_bFirstPart);
    if (v >= 915) {
        AddFieldInt(&m_nNextStage);
        AddFieldString(m_strNextStagePath);
    }
    AddFieldInt(&m_nBgmNo);
    if (v >= 166) AddFieldInt(&m_nBgmParam);
    if (v >= 194) AddFieldInt(&m_nMapState);
    if (v >= 190) AddFieldInt(&m_bMapReturn);
    if (v >= 191) {
        AddFieldInt(&m_nMapSaveX);
        AddFieldInt(&m_nMapSaveY);
    }
    AddFieldInt(&m_nOpenWorlds);
    if (v >= 915) {
        AddFieldInt(&m_nSnapLives);
        AddFieldInt(&m_nSnapTotalScore);
    }
    AddFieldInt(&m_nSaveSlot);
    if (v >= 169) AddFieldInt(&m_bAutoSave);
    AddFieldString(m_strRankName);
    AddFieldInt(&m_nRankView);
    AddFieldInt(&m_nRankColumn);
    if (v >= 678) {
        AddFieldInt(&m_bNextStart);
        AddFieldInt(&m_nNextStartX);
        AddFieldInt(&m_nNextStartY);
    }
    if (v >= 679) AddFieldInt(&m_nNextStartDir);
    if (v >= 944) AddFieldInt(&m_nNextOption);
}

void cSaveData::ResetSession(int nWorlds)
{
    Reset();
    m_nMapEventKindOld = 0;
    ResetStock();
    m_vWorldFlag.assign(SAVE_WORLD_FLAG_COUNT, 0);
    // World 0 is always open in a fresh session.
    VecAt(m_vWorldFlag, 0) = 1;
    m_vCommonVar.assign(SAVE_COMMON_VAR_COUNT, 0);
    m_vStageResult.clear();
    // A negative world count gives an empty list.
    m_vWorldRecord.assign((size_t)std::max(nWorlds, 0), cWorldRecord());
    m_nOpenWorlds = 1;
    // -1 means the session has not been saved to a slot yet.
    m_nSaveSlot = -1;
    m_strRankName = "aaa";
}

namespace {
// A list of 32-bit values: int32 count, then the values; a count of 0 or less leaves it empty.
void ReadSaveInts(std::vector<int>& v, cRecFile* fp)
{
    v.clear();
    int32_t nCount = fp->ReadInt32();
    // A bad count returns before the resize, leaving the list empty.
    if (fp->IsBad() || nCount <= 0 || !fp->CheckCount(nCount, 4)) return;
    v.resize((size_t)nCount);
    // The values are read as one raw block of 4 bytes each, straight into the vector's storage.
    fp->Read(v.data(), v.size() * 4);
}

void WriteSaveInts(const std::vector<int>& v, cRecFile* fp)
{
    fp->WriteInt32((int32_t)v.size());
    if (!v.empty()) fp->Write(v.data(), v.size() * 4);
}

// A list of records: count, then the records, each built as it is read; a count of 0 or
// less leaves it empty.
template <class T>
void ReadSaveRecords(std::vector<T>& v, cRecFile* fp)
{
    const int32_t nCount = fp->ReadInt32();
    // A negative count is passed on as 0.
    ReadRecords(v, nCount > 0 ? (uint32_t)nCount : 0u, fp);
}

template <class T>
void WriteSaveRecords(std::vector<T>& v, cRecFile* fp)
{
    fp->WriteUInt32((uint32_t)v.size());
    for (auto& e : v) e.WriteFields(fp);
}
}

void cSaveData::ReadFields(cRecFile* fp)
{
    // Kept before any nested read, because the character records change g_nFileVersion while
    // reading their own upgrades.
    const int nVersion = g_nFileVersion;
    // The reset comes first, so fields an older file does not hold keep fresh-session values.
    ResetSession(0);
    cEdRecord::ReadFields(fp);
    static_assert(sizeof(SYSTEMTIME) == 16, "the save time is 16 bytes");
    // The save time follows the registered fields as a raw 16-byte block.
    if (!fp->IsBad()) fp->Read(&m_stSaved, sizeof(m_stSaved));
    if (!fp->IsBad() && nVersion >= 501) ReadSaveInts(m_vStockMark, fp);
    // The character records read their own upgrades by the file's version.
    if (!fp->IsBad()) ReadSaveRecords(m_vStockChara, fp);
    // g_nFileVersion is put back after each nested list, so the next list reads with this file's
    // version.
    g_nFileVersion = nVersion;
    if (!fp->IsBad()) ReadSaveRecords(m_vStageResult, fp);
    g_nFileVersion = nVersion;
    if (!fp->IsBad()) ReadSaveRecords(m_vWorldRecord, fp);
    if (!fp->IsBad()) ReadSaveInts(m_vWorldFlag, fp);
    if (!fp->IsBad()) ReadSaveInts(m_vCommonVar, fp);
    if (!fp->IsBad() && nVersion >= 915) ReadSaveInts(m_vSnapVar, fp);
    g_nFileVersion = nVersion;
    // A damaged file stops here, partly read, with no upgrade or normalisation.
    if (fp->IsBad()) return;
    if (nVersion < DATA_VERSION) Upgrade(nVersion);
    NormalizeSaveData();
}

void cSaveData::Upgrade(int v)
{
    // Each test fills what files before that version lacked. A version-185 file, for example,
    // passes every test from 190 on, so it gets the map return and save position cleared, the map
    // state cleared, all stock marks set and the variables padded.
    if (v < 166) m_nBgmParam = 1;
    if (v < 169) m_bAutoSave = 0;
    if (v < 182) m_nTotalHp = m_nTotalSp = 0;
    if (v < 190) m_bMapReturn = 0;
    if (v < 191) m_nMapSaveX = m_nMapSaveY = 0;
    if (v < 194) m_nMapState = 0;
    if (v < 501) m_vStockMark.assign(STOCK_ITEM_COUNT, 1);
    if (v < 754) {
        // resize keeps the variables read and pads to 1000. The snapshot variables are replaced
        // outright, because files of these versions never held them.
        m_vCommonVar.resize(1000, 0);
        m_vSnapVar.assign(1000, 0);
    }
    if (v < 804) {
        // Guards the empty list before world 0 is reopened.
        if (m_vWorldFlag.empty()) m_vWorldFlag.resize(1, 0);
        m_vWorldFlag[0] = 1;
    }
}

void cSaveData::WriteFields(cRecFile* fp)
{
    // Normalising first means a written file never holds a map position outside the world or more
    // world records than the System record lists.
    NormalizeSaveData();
    cEdRecord::WriteFields(fp);
    fp->Write(&m_stSaved, sizeof(m_stSaved));
    WriteSaveInts(m_vStockMark, fp);
    WriteSaveRecords(m_vStockChara, fp);
    WriteSaveRecords(m_vStageResult, fp);
    WriteSaveRecords(m_vWorldRecord, fp);
    WriteSaveInts(m_vWorldFlag, fp);
    WriteSaveInts(m_vCommonVar, fp);
    WriteSaveInts(m_vSnapVar, fp);
}

void cSaveData::NormalizeSaveData()
{
    if (m_nMapX < 0) m_nMapX = 0;
    if (m_nMapY < 0) m_nMapY = 0;
    // An X at or past the width jumps back to the start X rather than to the edge: with width 20,
    // an X of 25 becomes m_nStartX.
    if (m_nMapX >= g_World.m_nWidth) m_nMapX = g_World.m_nStartX;
    if (m_nMapY >= g_World.m_nHeight) m_nMapY = g_World.m_nStartY;
    const int nWorlds = std::max(g_System.m_nWorldCount, 0);
    // The world records are trimmed or padded to the System record's world count, and the
    // open-world count never exceeds it.
    m_vWorldRecord.resize((size_t)nWorlds);
    if (m_nOpenWorlds > nWorlds) m_nOpenWorlds = nWorlds;
}

// --- save files -------------------------------------------------------------------------------

void MakeSaveFileName(char* pszOut, int nSlot)
{
    // Slot 0 gives "...01.dat"; snprintf bounds the name to MAX_PATH.
    snprintf(pszOut, MAX_PATH, "%s%02d.dat", g_PathNames[PATH_USER_STORY_FILE], nSlot + 1);
}

int cSaveData::Capture(int nSlot)
{
    // A bad slot is reported (and stops all saving) before anything is written.
    cSaveSlot& slot = VecAt(g_SaveSlots, nSlot);
    // The total is recounted against the current world map before it is written.
    RecountTotal();
    // The old time is kept so a failed save restores it; the slot table changes only on success.
    const SYSTEMTIME stOld = m_stSaved;
    GetLocalTime(&m_stSaved);
    char szPath[MAX_PATH];
    MakeSaveFileName(szPath, nSlot);
    if (!SaveToFile(szPath)) {
        m_stSaved = stOld;
        if (!g_bFatal) LogAndShowError("%s の保存に失敗しました！", szPath);
        return 0;
    }
    slot.m_bUsed = 1;
    slot.m_stSaved = m_stSaved;
    return 1;
}

void cSaveData::ApplyModeLives(int nMode)
{
    // A mode with infinite lives sets both counts to UNLIMITED_LIVES. A file saved with unlimited
    // lives under a mode that is now limited takes that mode's count instead, and m_nStartLives is
    // left as read.
    if (VecAt(g_System.m_vLivesInfinite, nMode)) {
        m_nStartLives = m_nLives = UNLIMITED_LIVES;
    } else if (m_nLives == UNLIMITED_LIVES) {
        m_nLives = VecAt(g_System.m_vLives, nMode);
    }
}

int cSaveData::LoadChecked(const char* pszPath, int nMode)
{
    // Read into a scratch record: a failed read leaves this one as it was. The read itself
    // takes an allocation failure for damage; the scratch record needs memory too, and without
    // it the file is refused the same way. The hand-over moves the lists, never copies them.
    try {
        cSaveData loaded;
        // Returning here leaves *this exactly as before the call.
        if (!ReadFileInPlace(loaded, pszPath)) return 0;
        *this = std::move(loaded);
    } catch (const std::bad_alloc&) {
        LogError("out of memory while loading a save file");
        return 0;
    }
    // Lives follow the current System settings, not those in force when the file was saved.
    ApplyModeLives(nMode);
    return 1;
}

int cSaveData::LoadFromSlot(int nSlot)
{
    char szPath[MAX_PATH];
    MakeSaveFileName(szPath, nSlot);
    // Slot files use mode 0's lives settings; the challenge file uses mode 1's.
    return LoadChecked(szPath, 0);
}

int cSaveData::LoadFromPath()
{
    return LoadChecked(g_PathNames[PATH_USER_CHALLENGE_FILE], 1);
}

void ScanSaveSlots(std::vector<cSaveSlot>& vSlots)
{
    for (auto& slot : vSlots) {
        // Every slot is cleared first, so a slot whose file is gone or unreadable shows as unused.
        slot.m_bUsed = 0;
        slot.m_stSaved = SYSTEMTIME();
    }
    try {
        // One scratch record serves every slot; each read starts with ResetSession, so nothing
        // carries over from the previous file.
        cSaveData scratch;
        for (size_t i = 0; i < vSlots.size(); i++) {
            char szPath[MAX_PATH];
            MakeSaveFileName(szPath, (int)i);
            // A damaged file, or one that asks for more memory than there is, cannot be
            // continued from: it shows as unused.
            if (ReadFileInPlace(scratch, szPath)) {
                vSlots[i].m_bUsed = 1;
                vSlots[i].m_stSaved = scratch.m_stSaved;
            }
        }
    } catch (const std::bad_alloc&) {
        // No memory even for the scratch record: the slots not read show as unused.
        LogError("out of memory while scanning the save slots");
    }
}

// --- stage keys and results -------------------------------------------------------------------

void MakeStageNameTag(std::string& strKey, int nFlag, int nKeyA, int nKeyB)
{
    // A flag of 0 leaves the key untouched.
    if (nFlag == 0) return;
    // A trailing dot is moved after the tag: "stage01." with keys 7 and 2 becomes
    // "stage01_c007_2.".
    const bool bDot = !strKey.empty() && strKey.back() == '.';
    if (bDot) strKey.pop_back();
    std::string strA;
    NumberToText(strA, nKeyA, 3, true, false);
    strKey += "_c" + strA + "_" + std::to_string(nKeyB);
    if (bDot) strKey += '.';
}

void cSaveData::SetPlayStage(const std::string& strPath, int nPageFlag, int nPageKeyA, int nPageKeyB)
{
    m_nPageFlag = nPageFlag;
    m_nPageKeyA = nPageKeyA;
    m_nPageKeyB = nPageKeyB;
    m_bFirstPart = 0;
    // Neither '-', '1' nor '.' can be the trail byte of a double-byte character.
    std::string strKey;
    size_t nHyphen = std::string::npos;
    // The backward scan finds the last "-1" pair; a path shorter than two bytes skips the loop.
    for (size_t i = strPath.size(); i >= 2; i--) {
        if (strPath[i - 2] == '-' && strPath[i - 1] == '1') {
            nHyphen = i - 2;
            break;
        }
    }
    if (nHyphen != std::string::npos) {
        m_bFirstPart = 1;
        // For example, "stage03-1.stg" marks the first part and gives the key "stage03.".
        strKey = strPath.substr(0, nHyphen) + ".";
    } else {
        size_t nDot = strPath.rfind('.');
        // Otherwise the key runs up to and including the last dot, so "stage04.stg" gives
        // "stage04."; a path with no dot gives an empty key.
        if (nDot != std::string::npos) strKey = strPath.substr(0, nDot + 1);
    }
    m_strStagePath = strKey;
    m_strStageKey = strKey;
    // m_strStagePath stays untagged while m_strStageKey carries the page tag, so one stage file on
    // different map pages keeps separate results.
    if (m_nPageFlag != 0) MakeStageNameTag(m_strStageKey, m_nPageFlag, m_nPageKeyA, m_nPageKeyB);
}

void cSaveData::AddStageResult(const std::string& strPath, const std::string& strKey, int nPageFlag, int nPageKeyA,
                               int nPageKeyB, int nScore)
{
    // For an existing key only a better score is kept, and the total grows by the gain: stored 500
    // and new 800 add 300, while a new 400 changes nothing.
    for (auto& r : m_vStageResult) {
        if (r.m_strStageKey != strKey) continue;
        if (r.m_nScore < nScore) {
            m_nResultTotal += nScore - r.m_nScore;
            r.m_nScore = nScore;
        }
        return;
    }
    cStageResult r;
    r.m_strStagePath = strPath;
    r.m_strStageKey = strKey;
    r.m_nPageFlag = nPageFlag;
    r.m_nPageKeyA = nPageKeyA;
    r.m_nPageKeyB = nPageKeyB;
    r.m_nScore = nScore;
    m_vStageResult.push_back(r);
    m_nResultTotal += nScore;
}

int cSaveData::FindStageResult(const std::string& strKey) const
{
    for (auto& r : m_vStageResult)
        if (r.m_strStageKey == strKey) return r.m_nScore;
    // A stage without a result reads as 0, the same as a stored score of 0.
    return 0;
}

void cSaveData::RecountTotal()
{
    int nTotal = 0;
    for (auto& r : m_vStageResult) {
        // Only results whose stage FindStageEvent still finds on g_World count, so the total drops
        // results of stages no longer on the map.
        if (FindStageEvent(g_World, r.m_strStagePath, r.m_nPageFlag, r.m_nPageKeyA, r.m_nPageKeyB))
            nTotal += r.m_nScore;
    }
    m_nResultTotal = nTotal;
}

void cSaveData::ResetWorldProgress()
{
    // Another world clear is counted, every world flag is cleared, world 0 reopens and the
    // position returns to the world start.
    m_nWorldClearCount++;
    std::fill(m_vWorldFlag.begin(), m_vWorldFlag.end(), 0);
    if (m_vWorldFlag.empty()) m_vWorldFlag.resize(1, 0);
    m_vWorldFlag[0] = 1;
    m_nMapX = g_World.m_nStartX;
    m_nMapY = g_World.m_nStartY;
}

void cSaveData::StepToOpenStage(int nMode, int nSteps)
{
    const std::vector<unsigned char>& vCols = VecAt(g_System.m_vRanking, nMode).m_bbColumn;
    // Columns past the mode's column list count as disabled.
    auto enabled = [&](int c) { return (size_t)c < vCols.size() && vCols[(size_t)c] != 0; };
    int nEnabled = 0;
    for (int c = 0; c < SAVE_RANK_COLUMN_COUNT; c++) nEnabled += enabled(c) ? 1 : 0;
    // With no enabled column, m_nRankColumn is left unchanged.
    if (nEnabled == 0) return;
    auto wrap = [](int c) { return c < 0 ? SAVE_RANK_COLUMN_COUNT - 1 : (c >= SAVE_RANK_COLUMN_COUNT ? 0 : c); };
    // wrap turns any negative value into the last column and any value past the end into column 0.
    int c = wrap(m_nRankColumn);
    // Each step lands on the next enabled column, so whole rounds change nothing.
    const int nDir = nSteps < 0 ? -1 : 1;
    // The count is taken in long long so negating INT_MIN cannot overflow.
    long long nCount = nSteps < 0 ? -(long long)nSteps : (long long)nSteps;
    nCount %= nEnabled;
    // A nonzero step count that is a whole number of rounds still takes one full round. With 3
    // enabled columns, 7 steps take 1 step and -3 steps take 3 steps back; a round leaves an
    // enabled start column in place but moves a disabled one to an enabled column.
    if (nSteps != 0 && nCount == 0) nCount = nEnabled;
    for (long long k = 0; k < nCount; k++) {
        do c = wrap(c + nDir);
        while (!enabled(c));
    }
    while (!enabled(c)) c = wrap(c + 1);
    // A zero step count still moves a disabled column forward to the next enabled one.
    m_nRankColumn = c;
}
