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

struct sFieldTable;

// A record holds nothing but its members: the field table of its class for a data version is
// built once, from the class's RegisterFields, and shared by every record of that class. The
// table locates members by their offset in the record, so a copy, wherever it lies, always
// reads and writes its own members; fields registered outside the record (the placeholders)
// are kept by their address.
class cEdRecord {
public:
    cEdRecord() {}
    cEdRecord(const cEdRecord&) noexcept {}
    cEdRecord& operator=(const cEdRecord& src);
    virtual ~cEdRecord();

    virtual void PrepareFields(int nVersion) {}
    // Registers the members in file order for a version; what it registers depends on the
    // version alone, as the table is shared. The generic operations call it once per class
    // and version; a direct call makes a table for that one record, kept until it is gone.
    virtual void RegisterFields(int nVersion) {}
    virtual void ReadFields(cRecFile* fp);
    virtual void WriteFields(cRecFile* fp);

    void Reset();
    // Copies field i of the source into field i of this record, for every field of both.
    void CopyFrom(cEdRecord& src);
    void ReadStrings(cRecFile* fp);
    void WriteStrings(cRecFile* fp);
    void StripCR();

    // 0 when the file is missing, newer, or damaged; the record is then exactly as it was.
    int LoadFromFile(const char* pszPath);
    // 0 while the fatal flag is set or when the file could not be written whole.
    int SaveToFile(const char* pszPath);
    int LoadNewestVersion(const char* pszPath, const char* pszExt);

    // The table as it stands: the one a direct call of RegisterFields made, else the table of
    // the current data version. The descriptors stay valid until the record's next call of
    // these or its destruction (a record that never asks holds none).
    int ValueFieldCount() const;
    int StringFieldCount() const;
    const std::vector<sValueField>& ValueFields() const;
    const std::vector<sStringField>& StringFields() const;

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

    // A load reads the file into a record that NewForLoad makes and hands it to TakeLoaded
    // only when the whole file was read, so a failed load leaves this record untouched. A
    // class that makes none (the default) is put back from a snapshot of its encoding instead,
    // which is exact for records whose writing changes nothing.
    virtual cEdRecord* NewForLoad() const { return nullptr; }
    virtual void TakeLoaded(cEdRecord& read) {}

    // This record's table for a data version (built on first use).
    const sFieldTable& Fields(int nVersion);

private:
    void AddValue(void* p, int nCount, int nSize);
    const sFieldTable& CurrentFields() const;

    friend int CompareRecords(cEdRecord& a, cEdRecord& b);
};

static_assert(sizeof(long) == 4, "stored integer fields are 32-bit");
static_assert(sizeof(bool) == 1, "stored flags are one byte");

// Reads a record file straight into the record: for a record made for the load, which the
// caller drops when this returns 0 (missing, newer, damaged, or more than memory holds).
int ReadFileInPlace(cEdRecord& rec, const char* pszPath);

// 1 when every value field and string field is equal.
int CompareRecords(cEdRecord& a, cEdRecord& b);

// --- encodings written after the base part ---------------------------------------------------

void ReadStringField(cRecFile* fp, std::string& str);
void WriteStringField(cRecFile* fp, const std::string& str);

// nCount records stored one after another, read into v (whatever it held is gone, its storage
// too). Every element holds at least its two field counts. The elements are built one by one
// as they are read, so a count that the file's bytes do not back costs no memory, and what a
// list holds follows the bytes read: storage that an element's own lists had before their
// read (a prototype's defaults) is released by their own read.
template <class T>
void ReadRecords(std::vector<T>& v, uint32_t nCount, cRecFile* fp)
{
    std::vector<T>().swap(v);
    if (fp->IsBad() || !fp->CheckCount(nCount, 8)) return;
    const T proto;
    for (uint32_t i = 0; i < nCount; i++) {
        v.push_back(proto);
        v.back().ReadFields(fp);
        if (fp->IsBad()) return;
    }
}

// Vector of records: uint32 count, then each element's encoding.
template <class T>
void ReadRecordVector(std::vector<T>& v, cRecFile* fp)
{
    const uint32_t nCount = fp->ReadUInt32();
    ReadRecords(v, nCount, fp);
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

// Optional record held by a shared pointer: uint32 1 and the record, or uint32 0 alone.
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
