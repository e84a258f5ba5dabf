// The project database: ten lists of records, each stored in its own file under
// data\database\ (a data version, the entry count, then each entry). Palette entries, commands,
// the stage and the System record refer to its entries by index.
#pragma once
#include "common/record/EdRecord.h"
#include "model/database/AnimeRecords.h"
#include "model/database/EffectRecords.h"
#include "model/database/FileRecords.h"
#include "model/database/ListFile.h"
#include "model/database/SwordType.h"
#include <string>
#include <vector>

class cEdDatabase : public cEdRecord {
public:
    cEdDatabase();
    // Registers nothing: the database is stored as its ten files, never as one record.
    void RegisterFields(int nVersion) override { ClearFields(); }
    void SetDefault();

    // Reads the ten files in order; the first that cannot be read is reported with
    // pfnShowError (the editor's ShowLoadError unless the program names its own) and ends the
    // load with false, its list and the later ones unchanged.
    bool LoadAll(void (*pfnShowError)(const std::string& strPath) = nullptr);
    // Writes the ten files; with bOnlyOlder only those on disk of an older data version;
    // with bDefaultFolder the copies in default\database\ instead. False when a file that was
    // due could not be written; its path then goes to pvFailed when one is given.
    bool SaveAll(bool bOnlyOlder, bool bDefaultFolder = false, std::vector<std::string>* pvFailed = nullptr);
    // Entry 0 of the character and screen effects is always "no effect".
    void FixFirstEntries();
    // Number of entries of a list named by its eDbList number; 0 for any other number.
    size_t ListCount(int nList) const;
    // Total display time of a sword type in tenths of a second, held at 9999; 0 for an index
    // that names no sword type.
    short GetSwordTime(int nSwordType) const;

    std::vector<cEdAnimeSet> m_vAnimeSet;
    std::vector<cEdAnime> m_vAnime;
    std::vector<cEdCharaSp> m_vCharaSp;
    std::vector<cEdSwordType> m_vSwordType;
    std::vector<cEdEffect> m_vEffect;
    std::vector<cEdCharaEffect> m_vCharaEffect;
    std::vector<cEdScreenEffect> m_vScreenEffect;
    std::vector<cEdPicture> m_vPicture;
    std::vector<cEdSound> m_vSound;
    std::vector<cEdBgm> m_vBgm;

private:
    // Calls f(list, path index) for each list in file order while f returns true; false when
    // f stopped it.
    template <class F>
    bool ForEachList(F f);
};

// Sword-type files of versions before this held at most 128 entries that counted.
const int SWORDTYPE_LIMIT_VERSION = 828;
const int SWORDTYPE_OLD_LIMIT = 128;

extern cEdDatabase g_Database;

// One database file into or out of a list. A file that fails to read leaves the list as it
// was (read into a copy, swapped in on success).
template <class T>
int LoadDbList(std::vector<T>& v, const char* pszPath)
{
    return LoadListFile(v, pszPath);
}

template <class T>
int SaveDbList(std::vector<T>& v, const char* pszPath)
{
    return SaveListFile(v, pszPath);
}

// True when the file opens and its data version is below nVersion.
bool IsFileVersionOlder(const char* pszPath, int nVersion);
