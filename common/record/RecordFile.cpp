/*
 * Implements the record file over either a disk FILE or an in-memory byte vector, with a sticky
 * bad flag that every read and write checks first, so after one failure later steps do nothing and
 * reads return zeros. OpenRecordFile reads the leading 32-bit version and refuses files newer than
 * g_nDataVersion, and CreateRecordFile writes that version first. Disk writes go to a ".tmp~" file
 * beside the target, which only Finish, reached through CloseFile, moves over the target. Abandon,
 * also run by the destructor, drops a file still open.
 */
#include "common/record/RecordFile.h"
#include "common/log/Log.h"
#include <windows.h>
#include <cstring>

int g_nDataVersion = DATA_VERSION;
int g_nFileVersion = 0;
int g_bNewerFile = 0;
int g_bStripCR = 0;
std::string g_strDummy;
int g_nDummy = 0;

void SetDataVersion(int nVersion, int bStripCR)
{
    g_nDataVersion = nVersion;
    g_bStripCR = bStripCR;
    // A new version setting makes an earlier refusal stale, so the flag is cleared.
    g_bNewerFile = 0;
}

cRecFile::cRecFile() : m_fp(nullptr), m_bWrite(false), m_bBad(false), m_bMemory(false), m_bExact(false), m_nSize(0), m_nPos(0) {}

cRecFile::~cRecFile()
{
    if (m_fp) Abandon();
}

cRecFile* cRecFile::OpenMemory(const std::vector<char>& vBytes)
{
    cRecFile* p = new cRecFile();
    p->m_bMemory = true;
    p->m_vMem = vBytes;
    p->m_nSize = (long long)vBytes.size();
    return p;
}

cRecFile* cRecFile::CreateMemory()
{
    cRecFile* p = new cRecFile();
    p->m_bMemory = true;
    p->m_bWrite = true;
    return p;
}

cRecFile* cRecFile::OpenDisk(const char* pszPath)
{
    FILE* fp = fopen(pszPath, "rb");
    if (!fp) return nullptr;
    cRecFile* p = new cRecFile();
    p->m_fp = fp;
    p->m_strPath = pszPath;
    if (_fseeki64(fp, 0, SEEK_END) == 0) p->m_nSize = _ftelli64(fp);
    _fseeki64(fp, 0, SEEK_SET);
    // _ftelli64 gives -1 on failure; clamping to 0 keeps Remaining non-negative, so every read is
    // then refused.
    if (p->m_nSize < 0) p->m_nSize = 0;
    return p;
}

cRecFile* cRecFile::CreateDisk(const char* pszPath)
{
    std::string strTemp = std::string(pszPath) + ".tmp~";
    FILE* fp = fopen(strTemp.c_str(), "wb");
    if (!fp) return nullptr;
    cRecFile* p = new cRecFile();
    p->m_fp = fp;
    p->m_bWrite = true;
    p->m_strPath = pszPath;
    p->m_strTempPath = strTemp;
    return p;
}

bool cRecFile::Read(void* pBuf, size_t nBytes)
{
    // The bounds check comes before any copy: asking for 8 bytes with 5 remaining zeroes the
    // buffer and marks the file bad, and every later read is refused.
    if (m_bBad || m_bWrite || (long long)nBytes > Remaining()) {
        m_bBad = true;
        memset(pBuf, 0, nBytes);
        return false;
    }
    if (m_bMemory) {
        memcpy(pBuf, m_vMem.data() + m_nPos, nBytes);
    } else if (fread(pBuf, 1, nBytes, m_fp) != nBytes) {
        m_bBad = true;
        memset(pBuf, 0, nBytes);
        return false;
    }
    m_nPos += (long long)nBytes;
    return true;
}

int32_t cRecFile::ReadInt32()
{
    int32_t n = 0;
    Read(&n, 4);
    return n;
}

uint32_t cRecFile::ReadUInt32()
{
    uint32_t n = 0;
    Read(&n, 4);
    return n;
}

long long cRecFile::Remaining() const { return m_nSize - m_nPos; }

bool cRecFile::CheckCount(long long nCount, long long nMinBytes)
{
    // Example: 1000 elements of at least 8 bytes with 4000 bytes remaining gives 1000 > 500, so
    // the file goes bad; dividing the remainder rather than multiplying the count cannot overflow.
    if (nCount < 0 || (nMinBytes > 0 && nCount > Remaining() / nMinBytes)) m_bBad = true;
    return !m_bBad;
}

bool cRecFile::Write(const void* pBuf, size_t nBytes)
{
    if (m_bBad || !m_bWrite) {
        m_bBad = true;
        return false;
    }
    if (m_bMemory) {
        const char* p = static_cast<const char*>(pBuf);
        m_vMem.insert(m_vMem.end(), p, p + nBytes);
    } else if (nBytes && fwrite(pBuf, 1, nBytes, m_fp) != nBytes) {
        m_bBad = true;
        return false;
    }
    m_nPos += (long long)nBytes;
    return true;
}

int cRecFile::Finish()
{
    // A memory file has nothing to close; the result is only whether a step went bad.
    if (m_bMemory) return m_bBad ? 0 : 1;
    if (!m_fp) return 0;
    if (!m_bWrite) {
        fclose(m_fp);
        m_fp = nullptr;
        return m_bBad ? 0 : 1;
    }
    // A write error may surface only at the flush, so that result and the stream error flag are
    // checked as well.
    bool bOk = !m_bBad && fflush(m_fp) == 0 && !ferror(m_fp);
    if (fclose(m_fp) != 0) bOk = false;
    m_fp = nullptr;
    // A read-only file or a folder of that name is not replaced (Wine would replace the former).
    DWORD dwAttr = GetFileAttributesA(m_strPath.c_str());
    if (dwAttr != INVALID_FILE_ATTRIBUTES && (dwAttr & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        bOk = false;
    // MOVEFILE_WRITE_THROUGH makes the call return only after the move is flushed to disk.
    if (bOk && (g_bFatal || !MoveFileExA(m_strTempPath.c_str(), m_strPath.c_str(),
                                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)))
        bOk = false;
    // On any failure the target stays as it was and the partial temporary file is removed.
    if (!bOk) DeleteFileA(m_strTempPath.c_str());
    return bOk ? 1 : 0;
}

void cRecFile::Abandon()
{
    if (!m_fp) return;
    fclose(m_fp);
    m_fp = nullptr;
    if (m_bWrite) DeleteFileA(m_strTempPath.c_str());
}

cRecFile* OpenRecordFile(const char* pszPath)
{
    char szPath[MAX_PATH];
    lstrcpynA(szPath, (pszPath && pszPath[0]) ? pszPath : "err", MAX_PATH);
    cRecFile* fp = cRecFile::OpenDisk(szPath);
    if (!fp) return nullptr;
    g_nFileVersion = fp->ReadInt32();
    // Comparing as unsigned makes a negative stored version look larger than any version, so it is
    // refused as newer.
    if (fp->IsBad() || (uint32_t)g_nFileVersion > (uint32_t)g_nDataVersion) {
        // A file too short to hold its version is no file of ours either.
        if (!fp->IsBad()) g_bNewerFile = 1;
        delete fp;
        return nullptr;
    }
    g_bNewerFile = 0;
    return fp;
}

cRecFile* CreateRecordFile(const char* pszPath)
{
    if (g_bFatal || !pszPath || !pszPath[0]) return nullptr;
    cRecFile* fp = cRecFile::CreateDisk(pszPath);
    if (!fp) return nullptr;
    fp->WriteInt32(g_nDataVersion);
    return fp;
}

int CloseFile(cRecFile*& fp)
{
    // Nulling the caller's pointer keeps a second CloseFile harmless; it then returns 0.
    if (!fp) return 0;
    int r = fp->Finish();
    delete fp;
    fp = nullptr;
    return r;
}
