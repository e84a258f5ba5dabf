// Files that hold one list of records: a data version, a 32-bit entry count, then each
// entry's record. The database files and the common variable names use this layout.
#pragma once
#include "common/record/EdRecord.h"
#include <cstddef>
#include <new>
#include <vector>

// Reads the entries over the list as it stands: a count of 0 or less leaves the list as it
// is; otherwise the list is resized to the count (new entries default, others kept) and each
// entry is read. A count the rest of the file cannot hold marks the file bad.
template <class T>
void ReadDbList(std::vector<T>& v, cRecFile* fp)
{
    int32_t nCount = fp->ReadInt32();
    if (fp->IsBad() || nCount <= 0) return;
    // Every entry holds at least its two field counts. Entries past the list's length are
    // added one by one as they are read, so a count the file's bytes do not back costs no
    // memory.
    if (!fp->CheckCount(nCount, 8)) return;
    const size_t n = (size_t)nCount;
    for (size_t i = 0; i < n; i++) {
        if (i == v.size()) v.emplace_back();
        v[i].ReadFields(fp);
        if (fp->IsBad()) return;
    }
    if (v.size() > n) v.erase(v.begin() + (std::ptrdiff_t)n, v.end());
}

template <class T>
void WriteDbList(std::vector<T>& v, cRecFile* fp)
{
    fp->WriteInt32((int32_t)v.size());
    for (auto& e : v) e.WriteFields(fp);
}

// Reads the file into a copy of the list, which replaces the list only when the whole file
// was read: a missing, newer, cut or damaged file leaves the list as it was. 1 or 0.
template <class T>
int LoadListFile(std::vector<T>& v, const char* pszPath)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return 0;
    std::vector<T> vRead;
    try {
        vRead = v;
        ReadDbList(vRead, fp);
        if (g_bStripCR)
            for (auto& e : vRead) e.StripCR();
    } catch (const std::bad_alloc&) {
        // A file that asks for more than memory holds is damaged.
        fp->SetBad();
    }
    if (!CloseFile(fp)) return 0;
    v.swap(vRead);
    return 1;
}

// 0 while the fatal flag is set or when the file could not be written whole; the old file
// then stays as it was.
template <class T>
int SaveListFile(std::vector<T>& v, const char* pszPath)
{
    cRecFile* fp = CreateRecordFile(pszPath);
    if (!fp) return 0;
    WriteDbList(v, fp);
    return CloseFile(fp);
}
