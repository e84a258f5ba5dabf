// Base of every stored record: a table of the plain value members and string members,
// registered per data version, through which generic code reads, writes, resets, copies and
// compares the record. What a class stores beyond plain values it writes after the base part.
#pragma once
#include "common/record/RecordFile.h"
#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

class cEdRecord;

struct sValueField {
    cEdRecord* pOwner;
    void* pAddr;
    int nCount;
    signed char nSize;  // 1, 2, 4 or 8 (8 is a double)
};

struct sStringField {
    cEdRecord* pOwner;
    std::string* pStr;
};

class cEdRecord {
public:
    cEdRecord() {}
    // A copy gets its own table at its next use, never the source's.
    cEdRecord(const cEdRecord&) {}
    cEdRecord& operator=(const cEdRecord& src);
    virtual ~cEdRecord() {}

    virtual void PrepareFields(int nVersion) {}
    virtual void RegisterFields(int nVersion) {}
    virtual void ReadFields(cRecFile* fp);
    virtual void WriteFields(cRecFile* fp);

    void Reset();
    void CopyFrom(cEdRecord& src);
    void ReadStrings(cRecFile* fp);
    void WriteStrings(cRecFile* fp);
    void StripCR();

    // 0 when the file is missing, newer, or damaged; the record is then as it was.
    int LoadFromFile(const char* pszPath);
    // 0 while the fatal flag is set or when the file could not be written whole.
    int SaveToFile(const char* pszPath);
    int LoadNewestVersion(const char* pszPath, const char* pszExt);

    int ValueFieldCount() const { return (int)m_vValues.size(); }
    int StringFieldCount() const { return (int)m_vStrings.size(); }
    const std::vector<sValueField>& ValueFields() const { return m_vValues; }
    const std::vector<sStringField>& StringFields() const { return m_vStrings; }

protected:
    void ClearFields();
    void AddFieldChar(char* p, int nCount = 1) { AddValue(p, nCount, 1); }
    void AddFieldChar(signed char* p, int nCount = 1) { AddValue(p, nCount, 1); }
    void AddFieldChar(unsigned char* p, int nCount = 1) { AddValue(p, nCount, 1); }
    void AddFieldChar(bool* p, int nCount = 1) { AddValue(p, nCount, 1); }
    void AddFieldShort(short* p, int nCount = 1) { AddValue(p, nCount, 2); }
    void AddFieldShort(unsigned short* p, int nCount = 1) { AddValue(p, nCount, 2); }
    void AddFieldInt(int* p, int nCount = 1) { AddValue(p, nCount, 4); }
    void AddFieldInt(unsigned int* p, int nCount = 1) { AddValue(p, nCount, 4); }
    void AddFieldInt(long* p, int nCount = 1) { AddValue(p, nCount, 4); }
    void AddFieldInt(unsigned long* p, int nCount = 1) { AddValue(p, nCount, 4); }
    void AddFieldDouble(double* p, int nCount = 1) { AddValue(p, nCount, 8); }
    void AddFieldString(std::string& str, int n = 1);

private:
    void AddValue(void* p, int nCount, int nSize);
    std::vector<sValueField> m_vValues;
    std::vector<sStringField> m_vStrings;

    friend int CompareRecords(cEdRecord& a, cEdRecord& b);
};

static_assert(sizeof(long) == 4, "stored integer fields are 32-bit");
static_assert(sizeof(bool) == 1, "stored flags are one byte");

// 1 when every value field and string field is equal.
int CompareRecords(cEdRecord& a, cEdRecord& b);

// --- encodings written after the base part ---------------------------------------------------

void ReadStringField(cRecFile* fp, std::string& str);
void WriteStringField(cRecFile* fp, const std::string& str);

// Vector of records: uint32 count, then each element's encoding.
template <class T>
void ReadRecordVector(std::vector<T>& v, cRecFile* fp)
{
    uint32_t nCount = fp->ReadUInt32();
    v.clear();
    // Every element holds at least its two field counts.
    if (fp->IsBad() || !fp->CheckCount(nCount, 8)) return;
    T proto;
    v.assign(nCount, proto);
    for (auto& e : v) {
        e.ReadFields(fp);
        if (fp->IsBad()) return;
    }
}

template <class T>
void WriteRecordVector(std::vector<T>& v, cRecFile* fp)
{
    fp->WriteUInt32((uint32_t)v.size());
    for (auto& e : v) e.WriteFields(fp);
}

// Vectors of 32-bit integers and of one-byte flags: uint32 count, then the values. A count of
// 0, or one negative as a signed number, is followed by nothing and leaves the vector as it
// was (a record's defaults stand in for what the file did not store).
void ReadIntVector(std::vector<int>& v, cRecFile* fp);
void WriteIntVector(const std::vector<int>& v, cRecFile* fp);
void ReadFlagVector(std::vector<unsigned char>& v, cRecFile* fp);
void WriteFlagVector(const std::vector<unsigned char>& v, cRecFile* fp);
// Vector of strings: uint32 count, then each as a string field.
void ReadStringVector(std::vector<std::string>& v, cRecFile* fp);
void WriteStringVector(const std::vector<std::string>& v, cRecFile* fp);

// Optional record: uint32 1 and the record, or uint32 0 alone.
template <class T>
void ReadSharedRecord(boost::shared_ptr<T>& p, cRecFile* fp)
{
    uint32_t nFlag = fp->ReadUInt32();
    if (fp->IsBad() || nFlag == 0) {
        p.reset();
        return;
    }
    p.reset(new T());
    p->ReadFields(fp);
}

template <class T>
void WriteSharedRecord(const boost::shared_ptr<T>& p, cRecFile* fp)
{
    fp->WriteUInt32(p ? 1u : 0u);
    if (p) p->WriteFields(fp);
}
