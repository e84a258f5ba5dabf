/*
 * Defines the global database and its whole-database load and save. ForEachList walks the ten
 * lists with their path indices in one fixed file order, and LoadAll, SaveAll and ListCount each
 * drive it with their own lambda. Loading stops at the first file that fails, while saving goes
 * through every file. FixFirstEntries runs after a successful load and before each save, so entry
 * 0 of both effect lists has kind 0.
 */
#include "model/database/Database.h"
#include "common/util/ProjectPaths.h"
#include "model/stage/LoadError.h"
#include "model/PlayDataOrder.h"

// Constructed at ORDER_DATABASE, so globals with a higher order may use it while they are built.
cEdDatabase g_Database GLOBAL_ORDER(ORDER_DATABASE);

template <class F>
bool cEdDatabase::ForEachList(F f)
{
    // The && chain short-circuits, so once f returns false no later list is visited.
    return f(m_vAnimeSet, PATH_DB_ANIMESET) && f(m_vAnime, PATH_DB_ANIME) && f(m_vCharaSp, PATH_DB_CHARAEXC) &&
           f(m_vSwordType, PATH_DB_SWORDTYPE) && f(m_vEffect, PATH_DB_EFFECT) &&
           f(m_vCharaEffect, PATH_DB_CHARAEFFECT) && f(m_vScreenEffect, PATH_DB_SCREFFECT) &&
           f(m_vPicture, PATH_DB_PICTURE) && f(m_vSound, PATH_DB_SOUND) && f(m_vBgm, PATH_DB_BGM);
}

cEdDatabase::cEdDatabase()
{
    SetDefault();
}

void cEdDatabase::SetDefault()
{
    Reset();
    m_vAnimeSet.assign(1, cEdAnimeSet());
    m_vAnime.assign(2, cEdAnime());
    m_vAnime[0].m_strName = "なし";
    m_vAnime[1].m_strName = "アクションA";
    m_vCharaSp.assign(2, cEdCharaSp());
    m_vSwordType.assign(1, cEdSwordType());
    m_vEffect.assign(2, cEdEffect());
    m_vCharaEffect.assign(2, cEdCharaEffect());
    m_vScreenEffect.assign(2, cEdScreenEffect());
    m_vPicture.assign(2, cEdPicture());
    m_vSound.assign(2, cEdSound());
    m_vBgm.assign(2, cEdBgm());
}

bool cEdDatabase::LoadAll(void (*pfnShowError)(const std::string& strPath))
{
    if (!pfnShowError) pfnShowError = ShowLoadError;
    bool bOk = ForEachList([pfnShowError](auto& v, int nPath) {
        const char* pszPath = g_PathNames[nPath];
        if (!LoadDbList(v, pszPath)) {
            pfnShowError(pszPath);
            return false;
        }
        // Old sword-type files keep only their first SWORDTYPE_OLD_LIMIT entries: a version-800
        // file with 200 entries is cut to 128.
        if (nPath == PATH_DB_SWORDTYPE && g_nFileVersion < SWORDTYPE_LIMIT_VERSION &&
            v.size() > (size_t)SWORDTYPE_OLD_LIMIT)
            v.resize((size_t)SWORDTYPE_OLD_LIMIT);
        return true;
    });
    // On failure FixFirstEntries is skipped, and the lists read before the failing one stay as
    // loaded.
    if (!bOk) return false;
    FixFirstEntries();
    return true;
}

bool cEdDatabase::SaveAll(bool bOnlyOlder, bool bDefaultFolder, std::vector<std::string>* pvFailed)
{
    FixFirstEntries();
    bool bAll = true;
    ForEachList([&](auto& v, int nPath) {
        // The path table names each default copy right after its data file.
        const char* pszPath = g_PathNames[bDefaultFolder ? nPath + 1 : nPath];
        // A file that cannot be opened for the version check counts as not older, so with
        // bOnlyOlder it is not written.
        if ((!bOnlyOlder || IsFileVersionOlder(pszPath, g_nDataVersion)) && !SaveDbList(v, pszPath)) {
            bAll = false;
            if (pvFailed) pvFailed->push_back(pszPath);
        }
        // Always true, so one failed file does not stop the rest from being written.
        return true;
    });
    return bAll;
}

void cEdDatabase::FixFirstEntries()
{
    if (!m_vCharaEffect.empty()) m_vCharaEffect[0].m_nKind = 0;
    if (!m_vScreenEffect.empty()) m_vScreenEffect[0].m_nKind = 0;
}

size_t cEdDatabase::ListCount(int nList) const
{
    // The lists in file order are numbered as eDbList numbers them.
    size_t nCount = 0;
    int i = 0;
    // ForEachList is non-const; the cast lets this const method reuse it, and the lambda only
    // reads sizes.
    const_cast<cEdDatabase*>(this)->ForEachList([&](auto& v, int) {
        // Counts lists up to the nList-th: nList 3 reaches m_vSwordType; a negative number or one
        // past the tenth never matches and the count stays 0.
        if (i++ != nList) return true;
        nCount = v.size();
        return false;
    });
    return nCount;
}

short cEdDatabase::GetSwordTime(int nSwordType) const
{
    if (nSwordType < 0 || (size_t)nSwordType >= m_vSwordType.size()) return 0;
    // Summed in long long and held at 9999 after each step, so the result always fits the short.
    long long nSum = 0;
    for (const auto& pos : m_vSwordType[(size_t)nSwordType].m_vPos) {
        nSum += pos.m_nTime;
        if (nSum > 9999) nSum = 9999;
    }
    return (short)nSum;
}

bool IsFileVersionOlder(const char* pszPath, int nVersion)
{
    // The comparison uses g_nFileVersion as left by opening this file.
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return false;
    CloseFile(fp);
    return g_nFileVersion < nVersion;
}
