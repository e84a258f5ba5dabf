#include "common/record/EdRecord.h"
#include "common/log/Log.h"
#include "common/util/Path.h"
#include <windows.h>
#include <algorithm>
#include <cstring>

cEdRecord& cEdRecord::operator=(const cEdRecord& src)
{
    // The table stays this record's own; derived classes copy their members after this.
    RegisterFields(g_nDataVersion);
    const_cast<cEdRecord&>(src).PrepareFields(g_nDataVersion);
    return *this;
}

void cEdRecord::ClearFields()
{
    m_vValues.clear();
    m_vStrings.clear();
}

void cEdRecord::AddValue(void* p, int nCount, int nSize)
{
    m_vValues.push_back(sValueField{this, p, nCount, (signed char)nSize});
}

void cEdRecord::AddFieldString(std::string& str, int n)
{
    for (int i = 0; i < n; i++) m_vStrings.push_back(sStringField{this, &str});
}

void cEdRecord::Reset()
{
    RegisterFields(g_nDataVersion);
    for (auto& f : m_vValues) memset(f.pAddr, 0, (size_t)f.nSize * (size_t)f.nCount);
    for (auto& s : m_vStrings) s.pStr->clear();
}

void cEdRecord::CopyFrom(cEdRecord& src)
{
    RegisterFields(g_nDataVersion);
    src.RegisterFields(g_nDataVersion);
    size_t nValues = std::min(m_vValues.size(), src.m_vValues.size());
    for (size_t i = 0; i < nValues; i++) {
        size_t nBytes = (size_t)m_vValues[i].nSize * (size_t)m_vValues[i].nCount;
        size_t nSrcBytes = (size_t)src.m_vValues[i].nSize * (size_t)src.m_vValues[i].nCount;
        memcpy(m_vValues[i].pAddr, src.m_vValues[i].pAddr, std::min(nBytes, nSrcBytes));
    }
    size_t nStrings = std::min(m_vStrings.size(), src.m_vStrings.size());
    for (size_t i = 0; i < nStrings; i++) *m_vStrings[i].pStr = *src.m_vStrings[i].pStr;
}

void cEdRecord::ReadFields(cRecFile* fp)
{
    RegisterFields(g_nFileVersion);
    int32_t nCount = fp->ReadInt32();
    // More fields than this version registered, or a negative count: the file is damaged.
    if (!fp->IsBad() && (nCount < 0 || (size_t)nCount > m_vValues.size())) fp->SetBad();
    for (int32_t i = 0; i < nCount && !fp->IsBad(); i++) {
        const sValueField& f = m_vValues[(size_t)i];
        fp->Read(f.pAddr, (size_t)f.nSize * (size_t)f.nCount);
    }
    if (!fp->IsBad()) ReadStrings(fp);
    if (g_nDataVersion != g_nFileVersion) RegisterFields(g_nDataVersion);
}

void ReadStringField(cRecFile* fp, std::string& str)
{
    int32_t nLen = fp->ReadInt32();
    if (fp->IsBad()) return;
    if (nLen == 1) {
        str.clear();
        return;
    }
    if (nLen < 1 || nLen > fp->Remaining()) {
        fp->SetBad();
        return;
    }
    std::vector<char> vBuf((size_t)nLen);
    if (!fp->Read(vBuf.data(), (size_t)nLen)) return;
    size_t nText = strnlen(vBuf.data(), (size_t)nLen);
    str.assign(vBuf.data(), nText);
}

void WriteStringField(cRecFile* fp, const std::string& str)
{
    size_t nText = strlen(str.c_str());  // up to the first NUL
    fp->WriteInt32((int32_t)(nText + 1));
    if (nText) {
        fp->Write(str.c_str(), nText);
        fp->Write("", 1);
    }
}

void cEdRecord::ReadStrings(cRecFile* fp)
{
    int32_t nCount = fp->ReadInt32();
    if (!fp->IsBad() && (nCount < 0 || (size_t)nCount > m_vStrings.size())) fp->SetBad();
    for (int32_t i = 0; i < nCount && !fp->IsBad(); i++) ReadStringField(fp, *m_vStrings[(size_t)i].pStr);
    if (g_bStripCR) StripCR();
}

void cEdRecord::WriteFields(cRecFile* fp)
{
    RegisterFields(g_nDataVersion);
    fp->WriteInt32((int32_t)m_vValues.size());
    for (auto& f : m_vValues) fp->Write(f.pAddr, (size_t)f.nSize * (size_t)f.nCount);
    WriteStrings(fp);
}

void cEdRecord::WriteStrings(cRecFile* fp)
{
    fp->WriteInt32((int32_t)m_vStrings.size());
    for (auto& s : m_vStrings) WriteStringField(fp, *s.pStr);
}

void cEdRecord::StripCR()
{
    for (auto& s : m_vStrings) s.pStr->erase(std::remove(s.pStr->begin(), s.pStr->end(), '\r'), s.pStr->end());
}

int cEdRecord::LoadFromFile(const char* pszPath)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return 0;
    const int nFileVersion = g_nFileVersion;

    // A snapshot in the record's own encoding puts it back when the file turns out damaged.
    cRecFile* pSnap = cRecFile::CreateMemory();
    g_nFileVersion = g_nDataVersion;
    WriteFields(pSnap);
    g_nFileVersion = nFileVersion;

    ReadFields(fp);
    int bOk = CloseFile(fp);
    if (!bOk) {
        cRecFile* pBack = cRecFile::OpenMemory(pSnap->Bytes());
        pBack->SetExactImage(true);
        const int bStrip = g_bStripCR;
        g_bStripCR = 0;
        g_nFileVersion = g_nDataVersion;
        ReadFields(pBack);
        g_nFileVersion = nFileVersion;
        g_bStripCR = bStrip;
        delete pBack;
    }
    delete pSnap;
    return bOk;
}

int cEdRecord::SaveToFile(const char* pszPath)
{
    if (g_bFatal) return 0;
    cRecFile* fp = CreateRecordFile(pszPath);
    if (!fp) return 0;
    WriteFields(fp);
    return CloseFile(fp);
}

int cEdRecord::LoadNewestVersion(const char* pszPath, const char* pszExt)
{
    char szFound[MAX_PATH];
    if (!FindNewestVersionFile(szFound, pszPath, pszExt)) return 0;
    return LoadFromFile(szFound);
}

int CompareRecords(cEdRecord& a, cEdRecord& b)
{
    // Registered afresh, so a record copied by its default copy constructor compares too.
    a.RegisterFields(g_nDataVersion);
    b.RegisterFields(g_nDataVersion);
    a.PrepareFields(g_nDataVersion);
    b.PrepareFields(g_nDataVersion);
    if (a.m_vValues.size() != b.m_vValues.size() || a.m_vStrings.size() != b.m_vStrings.size()) return 0;
    for (size_t i = 0; i < a.m_vValues.size(); i++) {
        const sValueField& fa = a.m_vValues[i];
        const sValueField& fb = b.m_vValues[i];
        for (int k = 0; k < fa.nCount; k++) {
            switch (fa.nSize) {
            case 1:
                if (static_cast<const int8_t*>(fa.pAddr)[k] != static_cast<const int8_t*>(fb.pAddr)[k]) return 0;
                break;
            case 2:
                if (static_cast<const int16_t*>(fa.pAddr)[k] != static_cast<const int16_t*>(fb.pAddr)[k]) return 0;
                break;
            case 4:
                if (static_cast<const int32_t*>(fa.pAddr)[k] != static_cast<const int32_t*>(fb.pAddr)[k]) return 0;
                break;
            case 8:
                if (static_cast<const double*>(fa.pAddr)[k] != static_cast<const double*>(fb.pAddr)[k]) return 0;
                break;
            default:
                break;
            }
        }
    }
    for (size_t i = 0; i < a.m_vStrings.size(); i++)
        if (lstrcmpA(a.m_vStrings[i].pStr->c_str(), b.m_vStrings[i].pStr->c_str()) != 0) return 0;
    return 1;
}

namespace {
// Plain values stored as they are held: a count of 0 or less keeps the vector as it was,
// except in an exact image, where it stands for an empty vector.
template <class T>
void ReadPlainVector(std::vector<T>& v, cRecFile* fp)
{
    int32_t nCount = fp->ReadInt32();
    if (fp->IsBad()) return;
    if (nCount <= 0) {
        if (fp->IsExactImage()) v.clear();
        return;
    }
    if (!fp->CheckCount(nCount, (long long)sizeof(T))) return;
    v.resize((size_t)nCount);
    fp->Read(v.data(), (size_t)nCount * sizeof(T));
}

template <class T>
void WritePlainVector(const std::vector<T>& v, cRecFile* fp)
{
    fp->WriteUInt32((uint32_t)v.size());
    if (!v.empty()) fp->Write(v.data(), v.size() * sizeof(T));
}
}

void ReadIntVector(std::vector<int>& v, cRecFile* fp) { ReadPlainVector(v, fp); }
void WriteIntVector(const std::vector<int>& v, cRecFile* fp) { WritePlainVector(v, fp); }
void ReadFlagVector(std::vector<unsigned char>& v, cRecFile* fp) { ReadPlainVector(v, fp); }
void WriteFlagVector(const std::vector<unsigned char>& v, cRecFile* fp) { WritePlainVector(v, fp); }

void ReadStringVector(std::vector<std::string>& v, cRecFile* fp)
{
    uint32_t nCount = fp->ReadUInt32();
    v.clear();
    if (fp->IsBad() || !fp->CheckCount(nCount, 4)) return;
    v.resize(nCount);
    for (auto& s : v) {
        ReadStringField(fp, s);
        if (fp->IsBad()) return;
    }
}

void WriteStringVector(const std::vector<std::string>& v, cRecFile* fp)
{
    fp->WriteUInt32((uint32_t)v.size());
    for (auto& s : v) WriteStringField(fp, s);
}
