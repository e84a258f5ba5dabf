// Record encodings in memory for the model tests.
#pragma once
#include "common/record/EdRecord.h"
#include "tests/support/TestSupport.h"
#include <vector>

// The record's encoding at the current data version (no file version word).
template <class T>
std::vector<unsigned char> EncodeRecord(T& rec)
{
    cRecFile* fp = cRecFile::CreateMemory();
    rec.WriteFields(fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

// The encoding of a copy (for records built in place).
template <class T>
std::vector<unsigned char> Enc(T rec)
{
    return EncodeRecord(rec);
}

// The record's encoding in the layout of an older data version.
template <class T>
std::vector<unsigned char> EncodeAt(T rec, int nVersion)
{
    const int nOld = g_nDataVersion;
    g_nDataVersion = nVersion;
    std::vector<unsigned char> v = EncodeRecord(rec);
    g_nDataVersion = nOld;
    return v;
}

// Reads the bytes as a record of a file of nVersion; true when they were read whole and
// nothing was left over.
template <class T>
bool DecodeRecord(T& rec, const std::vector<unsigned char>& vBytes, int nVersion = DATA_VERSION)
{
    cRecFile* fp = cRecFile::OpenMemory(std::vector<char>(vBytes.begin(), vBytes.end()));
    const int nOld = g_nFileVersion;
    g_nFileVersion = nVersion;
    rec.ReadFields(fp);
    g_nFileVersion = nOld;
    bool bOk = !fp->IsBad() && fp->Remaining() == 0;
    delete fp;
    return bOk;
}

// The memory the test program has committed now and at most so far, in bytes (0 when the
// system cannot tell). A file that asks for gigabytes shows here; a test never times anything.
struct sCommitted {
    size_t nNow;
    size_t nPeak;
};
inline sCommitted CommittedMemory()
{
    struct sCounters {
        DWORD cb;
        DWORD PageFaultCount;
        SIZE_T PeakWorkingSetSize, WorkingSetSize, QuotaPeakPagedPoolUsage, QuotaPagedPoolUsage,
            QuotaPeakNonPagedPoolUsage, QuotaNonPagedPoolUsage, PagefileUsage, PeakPagefileUsage;
    } c = {};
    c.cb = sizeof(c);
    typedef BOOL(WINAPI * tGet)(HANDLE, void*, DWORD);
    tGet pfn = (tGet)(void*)GetProcAddress(GetModuleHandleA("kernel32.dll"), "K32GetProcessMemoryInfo");
    if (!pfn || !pfn(GetCurrentProcess(), &c, sizeof(c))) return sCommitted{0, 0};
    return sCommitted{c.PagefileUsage, c.PeakPagefileUsage};
}
inline size_t PeakCommittedBytes() { return CommittedMemory().nPeak; }
// What the tests allow a hostile file to make the program commit.
const size_t HOSTILE_FILE_MEMORY_BOUND = (size_t)512 << 20;
