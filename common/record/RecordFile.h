// The versioned record file: a 32-bit data version, then the records. Reads are bounded by
// the file: a short read or an impossible count marks the file bad instead of reading on.
// Writes go to a temporary file beside the target, which replaces it only when all is written.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The data version this program writes (980) and the version of the file read last.
extern int g_nDataVersion;
extern int g_nFileVersion;
extern int g_bNewerFile;   // the last open refused a file for its version
extern int g_bStripCR;     // remove CR bytes from string fields when reading
extern std::string g_strDummy;  // stands in for data that some versions stored and is dropped
extern int g_nDummy;

const int DATA_VERSION = 980;

void SetDataVersion(int nVersion, int bStripCR);

class cRecFile {
public:
    ~cRecFile();

    // Reading: a failed read fills the buffer with zeros and marks the file bad.
    bool Read(void* pBuf, size_t nBytes);
    int32_t ReadInt32();
    uint32_t ReadUInt32();
    // Bytes left to read.
    long long Remaining() const;
    // A count of elements of at least nMinBytes each that cannot fit in the rest marks the file bad.
    bool CheckCount(long long nCount, long long nMinBytes);

    bool Write(const void* pBuf, size_t nBytes);
    void WriteInt32(int32_t n) { Write(&n, 4); }
    void WriteUInt32(uint32_t n) { Write(&n, 4); }

    bool IsBad() const { return m_bBad; }
    void SetBad() { m_bBad = true; }
    bool IsWriting() const { return m_bWrite; }

    // Memory files: the same encoding without a disk (snapshots, tests).
    static cRecFile* OpenMemory(const std::vector<char>& vBytes);
    // An exact image of a record in memory (the snapshot that puts a record back after a
    // failed load): readers that keep a vector when its stored count is 0 empty it instead.
    void SetExactImage(bool bExact) { m_bExact = bExact; }
    bool IsExactImage() const { return m_bExact; }
    static cRecFile* CreateMemory();
    const std::vector<char>& Bytes() const { return m_vMem; }

    // Disk files (use OpenRecordFile / CreateRecordFile).
    static cRecFile* OpenDisk(const char* pszPath);
    static cRecFile* CreateDisk(const char* pszPath);
    // Closes; a written file replaces its target only when nothing failed. 1 on success.
    int Finish();
    // Closes and drops a file being written.
    void Abandon();

private:
    cRecFile();
    FILE* m_fp;
    bool m_bWrite;
    bool m_bBad;
    bool m_bMemory;
    bool m_bExact;
    long long m_nSize;  // reading: the file's size
    long long m_nPos;
    std::vector<char> m_vMem;
    std::string m_strPath;
    std::string m_strTempPath;
};

// Null for a missing file, or one newer than g_nDataVersion (g_bNewerFile set then).
cRecFile* OpenRecordFile(const char* pszPath);
// Null while the fatal flag is set or when the file cannot be created; the data version is
// written first.
cRecFile* CreateRecordFile(const char* pszPath);
// Closes the file; for a written file this is the moment it replaces the old one.
// Returns 1 when everything read or written was whole.
int CloseFile(cRecFile*& fp);
