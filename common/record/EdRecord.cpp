#include "common/record/EdRecord.h"
#include "common/log/Log.h"
#include "common/util/Path.h"
#include <windows.h>
#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <stdexcept>
#include <tuple>
#include <typeindex>
#include <unordered_map>

// A registered field: at an offset in the record, or (pAbs) at a fixed address outside it.
struct sValueSlot {
    ptrdiff_t nOffset;
    void* pAbs;
    int nCount;
    signed char nSize;
};

struct sStringSlot {
    ptrdiff_t nOffset;
    std::string* pAbs;
};

struct sFieldTable {
    std::vector<sValueSlot> vValues;
    std::vector<sStringSlot> vStrings;

    void* Value(const cEdRecord* p, size_t i) const
    {
        const sValueSlot& f = vValues[i];
        return f.pAbs ? f.pAbs : (void*)((const char*)p + f.nOffset);
    }
    size_t Bytes(size_t i) const { return (size_t)vValues[i].nSize * (size_t)vValues[i].nCount; }
    std::string* String(const cEdRecord* p, size_t i) const
    {
        const sStringSlot& f = vStrings[i];
        return f.pAbs ? f.pAbs : (std::string*)((const char*)p + f.nOffset);
    }
    void Clear()
    {
        vValues.clear();
        vStrings.clear();
    }
};

namespace {
// Members lie within this distance of their record's start; anything else registered is a
// fixed object (the placeholders).
const ptrdiff_t MAX_RECORD_SIZE = 1 << 20;

// A table being built: the record whose RegisterFields runs, and where its fields go.
struct sBuild {
    const cEdRecord* pRec;
    sFieldTable* pTable;
};
thread_local sBuild t_Build = {nullptr, nullptr};

// Tables shared by the records of one class, per data version. They live until the program
// ends, so a pointer to one stays valid without a lock once it was found.
struct sClassKey {
    std::type_index type;
    int nVersion;
    bool operator==(const sClassKey& o) const { return type == o.type && nVersion == o.nVersion; }
};
struct sClassKeyHash {
    size_t operator()(const sClassKey& k) const { return k.type.hash_code() * 31u + (size_t)(unsigned)k.nVersion; }
};
struct sPerRecord {
    sFieldTable* pDirect = nullptr;
    std::vector<sValueField> vValues;
    std::vector<sStringField> vStrings;
};

struct sRegistry {
    std::mutex lock;
    std::unordered_map<sClassKey, const sFieldTable*, sClassKeyHash> mapShared;
    // Tables of records in static storage built before any record of their class elsewhere:
    // their members cannot be told from other fixed objects, so they serve that record alone.
    std::map<std::tuple<const void*, std::type_index, int>, const sFieldTable*> mapStatic;
    // By record: the table a direct call of RegisterFields (not through the generic
    // operations) made, and the descriptors ValueFields and StringFields handed out.
    std::unordered_map<const cEdRecord*, sPerRecord> mapDirect;
};
// Never destroyed: records in static storage use it until the program's very end.
sRegistry& Registry()
{
    static sRegistry* s_p = new sRegistry();
    return *s_p;
}
std::atomic<int> s_nDirect(0);

// The last tables found by this thread, by class and version.
struct sCacheEntry {
    const std::type_info* pType;
    int nVersion;
    const sFieldTable* pTable;
};
const size_t CACHE_SIZE = 64;
thread_local sCacheEntry t_aCache[CACHE_SIZE] = {};

size_t CacheSlot(const std::type_info* pType, int nVersion)
{
    return (((size_t)pType >> 4) ^ ((size_t)(unsigned)nVersion * 2654435761u)) & (CACHE_SIZE - 1);
}

bool InImage(const void* p)
{
    MEMORY_BASIC_INFORMATION mbi;
    return VirtualQuery(p, &mbi, sizeof(mbi)) == sizeof(mbi) && mbi.Type == MEM_IMAGE;
}

// Runs the record's RegisterFields into a table holding the raw addresses.
sFieldTable* Register(cEdRecord* pRec, int nVersion, void (*pfnRegister)(cEdRecord*, int))
{
    sFieldTable* pTable = new sFieldTable();
    const sBuild saved = t_Build;
    t_Build = sBuild{pRec, pTable};
    pfnRegister(pRec, nVersion);
    t_Build = saved;
    return pTable;
}

// Turns raw addresses of members into offsets from the record.
void ToOffsets(sFieldTable& t, const cEdRecord* pRec)
{
    const char* pBase = (const char*)pRec;
    for (auto& f : t.vValues) {
        const ptrdiff_t d = (const char*)f.pAbs - pBase;
        if (d >= 0 && d < MAX_RECORD_SIZE && !InImage(f.pAbs)) {
            f.nOffset = d;
            f.pAbs = nullptr;
        }
    }
    for (auto& f : t.vStrings) {
        const ptrdiff_t d = (const char*)f.pAbs - pBase;
        if (d >= 0 && d < MAX_RECORD_SIZE && !InImage(f.pAbs)) {
            f.nOffset = d;
            f.pAbs = nullptr;
        }
    }
}

const sFieldTable* FindTable(cEdRecord* pRec, int nVersion, void (*pfnRegister)(cEdRecord*, int))
{
    const std::type_info& type = typeid(*pRec);
    sCacheEntry& e = t_aCache[CacheSlot(&type, nVersion)];
    if (e.pType == &type && e.nVersion == nVersion) return e.pTable;

    const sClassKey key{std::type_index(type), nVersion};
    {
        std::lock_guard<std::mutex> lock(Registry().lock);
        auto it = Registry().mapShared.find(key);
        if (it != Registry().mapShared.end()) {
            e = sCacheEntry{&type, nVersion, it->second};
            return it->second;
        }
    }
    if (InImage(pRec)) {
        const auto staticKey = std::make_tuple((const void*)pRec, std::type_index(type), nVersion);
        {
            std::lock_guard<std::mutex> lock(Registry().lock);
            auto it = Registry().mapStatic.find(staticKey);
            if (it != Registry().mapStatic.end()) return it->second;
        }
        // Raw addresses: right for this record, which never moves.
        sFieldTable* pTable = Register(pRec, nVersion, pfnRegister);
        std::lock_guard<std::mutex> lock(Registry().lock);
        auto r = Registry().mapStatic.emplace(staticKey, pTable);
        if (!r.second) delete pTable;
        return r.first->second;
    }
    sFieldTable* pTable = Register(pRec, nVersion, pfnRegister);
    ToOffsets(*pTable, pRec);
    std::lock_guard<std::mutex> lock(Registry().lock);
    auto r = Registry().mapShared.emplace(key, pTable);
    if (!r.second) delete pTable;  // another thread built it meanwhile
    e = sCacheEntry{&type, nVersion, r.first->second};
    return r.first->second;
}

void CallRegister(cEdRecord* p, int nVersion) { p->RegisterFields(nVersion); }
} // namespace

cEdRecord::~cEdRecord()
{
    if (s_nDirect.load() == 0) return;
    std::lock_guard<std::mutex> lock(Registry().lock);
    auto it = Registry().mapDirect.find(this);
    if (it == Registry().mapDirect.end()) return;
    delete it->second.pDirect;
    Registry().mapDirect.erase(it);
    s_nDirect--;
}

const sFieldTable& cEdRecord::Fields(int nVersion)
{
    if (s_nDirect.load() != 0) {
        std::lock_guard<std::mutex> lock(Registry().lock);
        auto it = Registry().mapDirect.find(this);
        if (it != Registry().mapDirect.end()) {
            delete it->second.pDirect;
            it->second.pDirect = nullptr;
        }
    }
    return *FindTable(this, nVersion, CallRegister);
}

const sFieldTable& cEdRecord::CurrentFields() const
{
    if (s_nDirect.load() != 0) {
        std::lock_guard<std::mutex> lock(Registry().lock);
        auto it = Registry().mapDirect.find(this);
        if (it != Registry().mapDirect.end() && it->second.pDirect) return *it->second.pDirect;
    }
    return *FindTable(const_cast<cEdRecord*>(this), g_nDataVersion, CallRegister);
}

namespace {
// The registry's entry of a record, made when missing (the lock held).
sPerRecord& PerRecord(const cEdRecord* pRec)
{
    auto r = Registry().mapDirect.emplace(pRec, sPerRecord());
    if (r.second) s_nDirect++;
    return r.first->second;
}
} // namespace

void cEdRecord::ClearFields()
{
    if (t_Build.pRec == this) {
        t_Build.pTable->Clear();
        return;
    }
    std::lock_guard<std::mutex> lock(Registry().lock);
    sPerRecord& r = PerRecord(this);
    if (!r.pDirect) r.pDirect = new sFieldTable();
    r.pDirect->Clear();
}

namespace {
// The table that registrations of pRec outside a build go to (raw addresses: the record
// does not move).
sFieldTable* DirectTable(const cEdRecord* pRec)
{
    std::lock_guard<std::mutex> lock(Registry().lock);
    sPerRecord& r = PerRecord(pRec);
    if (!r.pDirect) r.pDirect = new sFieldTable();
    return r.pDirect;
}
} // namespace

void cEdRecord::AddValue(void* p, int nCount, int nSize)
{
    sFieldTable* t = t_Build.pRec == this ? t_Build.pTable : DirectTable(this);
    t->vValues.push_back(sValueSlot{0, p, nCount, (signed char)nSize});
}

void cEdRecord::AddFieldString(std::string& str, int n)
{
    sFieldTable* t = t_Build.pRec == this ? t_Build.pTable : DirectTable(this);
    for (int i = 0; i < n; i++) t->vStrings.push_back(sStringSlot{0, &str});
}

int cEdRecord::ValueFieldCount() const { return (int)CurrentFields().vValues.size(); }
int cEdRecord::StringFieldCount() const { return (int)CurrentFields().vStrings.size(); }

const std::vector<sValueField>& cEdRecord::ValueFields() const
{
    const sFieldTable& t = CurrentFields();
    std::vector<sValueField> v;
    v.reserve(t.vValues.size());
    for (size_t i = 0; i < t.vValues.size(); i++)
        v.push_back(sValueField{const_cast<cEdRecord*>(this), t.Value(this, i), t.vValues[i].nCount, t.vValues[i].nSize});
    // Kept for the record until its table changes or it is destroyed.
    std::lock_guard<std::mutex> lock(Registry().lock);
    sPerRecord& r = PerRecord(this);
    const bool bSame = r.vValues.size() == v.size() &&
                       std::equal(v.begin(), v.end(), r.vValues.begin(), [](const sValueField& a, const sValueField& b) {
                           return a.pAddr == b.pAddr && a.nCount == b.nCount && a.nSize == b.nSize;
                       });
    if (!bSame) r.vValues.swap(v);
    return r.vValues;
}

const std::vector<sStringField>& cEdRecord::StringFields() const
{
    const sFieldTable& t = CurrentFields();
    std::vector<sStringField> v;
    v.reserve(t.vStrings.size());
    for (size_t i = 0; i < t.vStrings.size(); i++) v.push_back(sStringField{const_cast<cEdRecord*>(this), t.String(this, i)});
    std::lock_guard<std::mutex> lock(Registry().lock);
    sPerRecord& r = PerRecord(this);
    const bool bSame = r.vStrings.size() == v.size() &&
                       std::equal(v.begin(), v.end(), r.vStrings.begin(),
                                  [](const sStringField& a, const sStringField& b) { return a.pStr == b.pStr; });
    if (!bSame) r.vStrings.swap(v);
    return r.vStrings;
}

cEdRecord& cEdRecord::operator=(const cEdRecord& src)
{
    // Nothing of the table is copied: derived classes copy their members after this.
    Fields(g_nDataVersion);
    const_cast<cEdRecord&>(src).PrepareFields(g_nDataVersion);
    return *this;
}

void cEdRecord::Reset()
{
    const sFieldTable& t = Fields(g_nDataVersion);
    for (size_t i = 0; i < t.vValues.size(); i++) memset(t.Value(this, i), 0, t.Bytes(i));
    for (size_t i = 0; i < t.vStrings.size(); i++) t.String(this, i)->clear();
}

void cEdRecord::CopyFrom(cEdRecord& src)
{
    const sFieldTable& t = Fields(g_nDataVersion);
    const sFieldTable& ts = src.Fields(g_nDataVersion);
    // Field i to field i: each side's own descriptor locates its own member.
    const size_t nValues = std::min(t.vValues.size(), ts.vValues.size());
    for (size_t i = 0; i < nValues; i++) {
        void* pTo = t.Value(this, i);
        const void* pFrom = ts.Value(&src, i);
        if (pTo != pFrom) memmove(pTo, pFrom, std::min(t.Bytes(i), ts.Bytes(i)));
    }
    const size_t nStrings = std::min(t.vStrings.size(), ts.vStrings.size());
    for (size_t i = 0; i < nStrings; i++) {
        std::string* pTo = t.String(this, i);
        const std::string* pFrom = ts.String(&src, i);
        if (pTo != pFrom) *pTo = *pFrom;
    }
}

namespace {
void ReadStringsOf(cEdRecord* pRec, const sFieldTable& t, cRecFile* fp)
{
    int32_t nCount = fp->ReadInt32();
    if (!fp->IsBad() && (nCount < 0 || (size_t)nCount > t.vStrings.size())) fp->SetBad();
    for (int32_t i = 0; i < nCount && !fp->IsBad(); i++) ReadStringField(fp, *t.String(pRec, (size_t)i));
    if (g_bStripCR)
        for (size_t i = 0; i < t.vStrings.size(); i++) {
            std::string* p = t.String(pRec, i);
            p->erase(std::remove(p->begin(), p->end(), '\r'), p->end());
        }
}
} // namespace

void cEdRecord::ReadFields(cRecFile* fp)
{
    const sFieldTable& t = Fields(g_nFileVersion);
    int32_t nCount = fp->ReadInt32();
    // More fields than this version registered, or a negative count: the file is damaged.
    if (!fp->IsBad() && (nCount < 0 || (size_t)nCount > t.vValues.size())) fp->SetBad();
    for (int32_t i = 0; i < nCount && !fp->IsBad(); i++) fp->Read(t.Value(this, (size_t)i), t.Bytes((size_t)i));
    if (!fp->IsBad()) ReadStringsOf(this, t, fp);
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

void cEdRecord::ReadStrings(cRecFile* fp) { ReadStringsOf(this, Fields(g_nFileVersion), fp); }

void cEdRecord::WriteFields(cRecFile* fp)
{
    const sFieldTable& t = Fields(g_nDataVersion);
    fp->WriteInt32((int32_t)t.vValues.size());
    for (size_t i = 0; i < t.vValues.size(); i++) fp->Write(t.Value(this, i), t.Bytes(i));
    WriteStrings(fp);
}

void cEdRecord::WriteStrings(cRecFile* fp)
{
    const sFieldTable& t = Fields(g_nDataVersion);
    fp->WriteInt32((int32_t)t.vStrings.size());
    for (size_t i = 0; i < t.vStrings.size(); i++) WriteStringField(fp, *t.String(this, i));
}

void cEdRecord::StripCR()
{
    const sFieldTable& t = CurrentFields();
    for (size_t i = 0; i < t.vStrings.size(); i++) {
        std::string* p = t.String(this, i);
        p->erase(std::remove(p->begin(), p->end(), '\r'), p->end());
    }
}

namespace {
// Reads the record from the open file; an allocation that fails (a file that asks for more
// than memory holds) makes the file damaged instead of ending the program.
void ReadGuarded(cEdRecord& rec, cRecFile* fp)
{
    try {
        rec.ReadFields(fp);
    } catch (const std::bad_alloc&) {
        LogError("out of memory while reading a record file");
        fp->SetBad();
    } catch (const std::length_error&) {
        LogError("out of memory while reading a record file");
        fp->SetBad();
    }
}
} // namespace

int ReadFileInPlace(cEdRecord& rec, const char* pszPath)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return 0;
    ReadGuarded(rec, fp);
    return CloseFile(fp);
}

int cEdRecord::LoadFromFile(const char* pszPath)
{
    cRecFile* fp = OpenRecordFile(pszPath);
    if (!fp) return 0;
    const int nFileVersion = g_nFileVersion;

    cEdRecord* pRead = nullptr;
    try {
        pRead = NewForLoad();
    } catch (const std::bad_alloc&) {
        CloseFile(fp);
        return 0;
    }
    if (pRead) {
        // Read into a record of this class; this one takes it only when the file was whole.
        ReadGuarded(*pRead, fp);
        int bOk = CloseFile(fp);
        if (bOk) TakeLoaded(*pRead);
        delete pRead;
        return bOk;
    }

    // A snapshot in the record's own encoding puts it back when the file turns out damaged.
    cRecFile* pSnap = cRecFile::CreateMemory();
    g_nFileVersion = g_nDataVersion;
    WriteFields(pSnap);
    g_nFileVersion = nFileVersion;

    ReadGuarded(*this, fp);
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
    // The current version's tables, so a record copied by its default copy constructor
    // compares too.
    const sFieldTable& ta = a.Fields(g_nDataVersion);
    const sFieldTable& tb = b.Fields(g_nDataVersion);
    a.PrepareFields(g_nDataVersion);
    b.PrepareFields(g_nDataVersion);
    if (ta.vValues.size() != tb.vValues.size() || ta.vStrings.size() != tb.vStrings.size()) return 0;
    for (size_t i = 0; i < ta.vValues.size(); i++) {
        const void* pa = ta.Value(&a, i);
        const void* pb = tb.Value(&b, i);
        const int nSize = ta.vValues[i].nSize;
        for (int k = 0; k < ta.vValues[i].nCount; k++) {
            switch (nSize) {
            case 1:
                if (static_cast<const int8_t*>(pa)[k] != static_cast<const int8_t*>(pb)[k]) return 0;
                break;
            case 2:
                if (static_cast<const int16_t*>(pa)[k] != static_cast<const int16_t*>(pb)[k]) return 0;
                break;
            case 4:
                if (static_cast<const int32_t*>(pa)[k] != static_cast<const int32_t*>(pb)[k]) return 0;
                break;
            case 8:
                if (static_cast<const double*>(pa)[k] != static_cast<const double*>(pb)[k]) return 0;
                break;
            default:
                break;
            }
        }
    }
    for (size_t i = 0; i < ta.vStrings.size(); i++)
        if (lstrcmpA(ta.String(&a, i)->c_str(), tb.String(&b, i)->c_str()) != 0) return 0;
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
    // Built one by one as they are read: a count the bytes do not back costs no memory.
    for (uint32_t i = 0; i < nCount; i++) {
        v.emplace_back();
        ReadStringField(fp, v.back());
        if (fp->IsBad()) return;
    }
}

void WriteStringVector(const std::vector<std::string>& v, cRecFile* fp)
{
    fp->WriteUInt32((uint32_t)v.size());
    for (auto& s : v) WriteStringField(fp, s);
}
