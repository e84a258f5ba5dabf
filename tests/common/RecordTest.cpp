// The record base and the versioned record file: layout, version gates, copies, comparison.
#include "common/log/Log.h"
#include "common/record/EdRecord.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// One field of each width, an array, two strings, and one field that exists only from 200 on.
class cTestRec : public cEdRecord {
public:
    signed char m_c = 0;
    short m_s = 0;
    int m_n = 0;
    double m_d = 0;
    int m_a[3] = {0, 0, 0};
    int m_nNew = 0;
    std::string m_str;
    std::string m_str2;

    cTestRec() { Reset(); }
    void RegisterFields(int nVersion) override
    {
        ClearFields();
        AddFieldChar(&m_c);
        AddFieldShort(&m_s);
        AddFieldInt(&m_n);
        AddFieldDouble(&m_d);
        AddFieldInt(m_a, 3);
        if (nVersion >= 200) AddFieldInt(&m_nNew);
        AddFieldString(m_str);
        AddFieldString(m_str2);
    }
    void Fill()
    {
        m_c = -5;
        m_s = 1000;
        m_n = 123456;
        m_d = 2.5;
        m_a[0] = 1;
        m_a[1] = 2;
        m_a[2] = 3;
        m_nNew = 77;
        m_str = "abc";
        m_str2 = "";
    }
};

// A record with vectors after its base part.
class cTestListRec : public cEdRecord {
public:
    int m_nId = 0;
    std::vector<cTestRec> m_vItems;
    std::vector<int> m_vInts;
    std::vector<unsigned char> m_vFlags;
    std::vector<std::string> m_vTexts;
    boost::shared_ptr<cTestRec> m_pOpt;

    cTestListRec() { Reset(); }
    void RegisterFields(int) override
    {
        ClearFields();
        AddFieldInt(&m_nId);
    }
    void ReadFields(cRecFile* fp) override
    {
        cEdRecord::ReadFields(fp);
        ReadRecordVector(m_vItems, fp);
        ReadIntVector(m_vInts, fp);
        ReadFlagVector(m_vFlags, fp);
        ReadStringVector(m_vTexts, fp);
        ReadSharedRecord(m_pOpt, fp);
    }
    void WriteFields(cRecFile* fp) override
    {
        cEdRecord::WriteFields(fp);
        WriteRecordVector(m_vItems, fp);
        WriteIntVector(m_vInts, fp);
        WriteFlagVector(m_vFlags, fp);
        WriteStringVector(m_vTexts, fp);
        WriteSharedRecord(m_pOpt, fp);
    }
};

std::vector<unsigned char> GoldenBody()
{
    return cBytes()
        .I32(6)
        .I8(-5)
        .I16(1000)
        .I32(123456)
        .F64(2.5)
        .I32(1).I32(2).I32(3)
        .I32(77)
        .I32(2)
        .I32(4).I8('a').I8('b').I8('c').I8(0)
        .I32(1)
        .Get();
}

std::vector<unsigned char> Golden(int nVersion) { return cBytes().I32(nVersion).Raw(GoldenBody()).Get(); }

std::vector<unsigned char> Encode(cEdRecord& rec)
{
    cRecFile* fp = cRecFile::CreateMemory();
    rec.WriteFields(fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

} // namespace

TEST(RecordFile, SavesTheGoldenLayoutAndReadsItBack)
{
    cTempDir dir;
    cTestRec rec;
    rec.Fill();
    ASSERT_EQ(1, rec.SaveToFile((dir / "t.dat").c_str()));
    EXPECT_EQ(Golden(980), ReadFileBytes(dir / "t.dat"));
    EXPECT_FALSE(FileExistsT(dir / "t.dat.tmp~"));

    cTestRec back;
    ASSERT_EQ(1, back.LoadFromFile((dir / "t.dat").c_str()));
    EXPECT_EQ(1, CompareRecords(rec, back));
    EXPECT_EQ(980, g_nFileVersion);
    EXPECT_EQ(0, g_bNewerFile);
}

TEST(RecordFile, StringEncodings)
{
    cTestRec rec;
    rec.m_str = "";
    rec.m_str2 = "abc";
    std::vector<unsigned char> v = Encode(rec);
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 0, 0, 4, 0, 0, 0, 'a', 'b', 'c', 0}),
              std::vector<unsigned char>(v.end() - 12, v.end()));
}

TEST(RecordFile, RefusesNewerVersions)
{
    cTempDir dir;
    for (long long nVersion : {981LL, 0x80000000LL, 0xFFFFFFFFLL}) {
        SCOPED_TRACE(nVersion);
        ASSERT_TRUE(WriteFileBytes(dir / "n.dat", Golden((int)nVersion)));
        cTestRec rec;
        rec.m_n = 42;
        g_bNewerFile = 0;
        EXPECT_EQ(0, rec.LoadFromFile((dir / "n.dat").c_str()));
        EXPECT_EQ(1, g_bNewerFile);
        EXPECT_EQ(42, rec.m_n);
        // The file was closed: it can be deleted.
        EXPECT_TRUE(DeleteFileA((dir / "n.dat").c_str()));
    }
    ASSERT_TRUE(WriteFileBytes(dir / "o.dat", Golden(980)));
    cTestRec rec;
    EXPECT_EQ(1, rec.LoadFromFile((dir / "o.dat").c_str()));
    EXPECT_EQ(0, g_bNewerFile);
}

TEST(RecordFile, OlderVersionReadsItsFieldsAndSavesTheCurrentLayout)
{
    cTempDir dir;
    // Version 150 had no m_nNew: five value fields.
    std::vector<unsigned char> old = cBytes()
                                         .I32(150)
                                         .I32(5)
                                         .I8(-5)
                                         .I16(1000)
                                         .I32(123456)
                                         .F64(2.5)
                                         .I32(1).I32(2).I32(3)
                                         .I32(2)
                                         .Str("abc")
                                         .Str("")
                                         .Get();
    ASSERT_TRUE(WriteFileBytes(dir / "old.dat", old));
    cTestRec rec;
    rec.m_nNew = 77;
    ASSERT_EQ(1, rec.LoadFromFile((dir / "old.dat").c_str()));
    EXPECT_EQ(150, g_nFileVersion);
    EXPECT_EQ(77, rec.m_nNew);
    EXPECT_EQ(123456, rec.m_n);
    EXPECT_EQ(6, rec.ValueFieldCount());  // registered for 980 again
    ASSERT_EQ(1, rec.SaveToFile((dir / "new.dat").c_str()));
    EXPECT_EQ(Golden(980), ReadFileBytes(dir / "new.dat"));
}

TEST(RecordFile, ZeroValueCountKeepsValues)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "z.dat", cBytes().I32(980).I32(0).I32(1).Str("x").Get()));
    cTestRec rec;
    rec.Fill();
    ASSERT_EQ(1, rec.LoadFromFile((dir / "z.dat").c_str()));
    EXPECT_EQ(123456, rec.m_n);
    EXPECT_EQ("x", rec.m_str);
    EXPECT_EQ("", rec.m_str2);
}

TEST(RecordFile, LoadNewestVersionPicksTheHighestNumber)
{
    cTempDir dir;
    cTestRec a, b;
    a.m_n = 975;
    b.m_n = 980;
    ASSERT_EQ(1, a.SaveToFile((dir / "Stage1.ext_975").c_str()));
    ASSERT_EQ(1, b.SaveToFile((dir / "Stage1.ext_980").c_str()));
    cTestRec rec;
    ASSERT_EQ(1, rec.LoadNewestVersion((dir / "Stage1.stgk").c_str(), "ext"));
    EXPECT_EQ(980, rec.m_n);
    EXPECT_EQ(0, rec.LoadNewestVersion((dir / "Stage2.stgk").c_str(), "ext"));
}

TEST(RecordFile, NothingIsWrittenWhileFatal)
{
    cTempDir dir;
    g_bFatal = 1;
    cTestRec rec;
    EXPECT_EQ(0, rec.SaveToFile((dir / "f.dat").c_str()));
    EXPECT_EQ(nullptr, CreateRecordFile((dir / "g.dat").c_str()));
    EXPECT_FALSE(FileExistsT(dir / "f.dat"));
    EXPECT_FALSE(FileExistsT(dir / "f.dat.tmp~"));
    EXPECT_FALSE(FileExistsT(dir / "g.dat.tmp~"));
}

TEST(RecordFile, StripCROnRead)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "cr.dat", cBytes().I32(980).I32(0).I32(1).Str("a\r\nb").Get()));
    cTestRec rec;
    SetDataVersion(980, 1);
    ASSERT_EQ(1, rec.LoadFromFile((dir / "cr.dat").c_str()));
    EXPECT_EQ("a\nb", rec.m_str);
    SetDataVersion(980, 0);
    ASSERT_EQ(1, rec.LoadFromFile((dir / "cr.dat").c_str()));
    EXPECT_EQ("a\r\nb", rec.m_str);
}

TEST(RecordBase, CompareCopyAndReset)
{
    cTestRec rec;
    rec.Fill();
    cTestRec copy = rec;  // default copy: the table is registered afresh
    EXPECT_EQ(1, CompareRecords(rec, copy));
    copy.m_str = "abd";
    EXPECT_EQ(0, CompareRecords(rec, copy));
    copy = rec;
    EXPECT_EQ(1, CompareRecords(rec, copy));
    copy.m_a[2] = 4;  // every element of an array takes part
    EXPECT_EQ(0, CompareRecords(rec, copy));
    copy.m_a[2] = 3;
    copy.m_d = 2.25;
    EXPECT_EQ(0, CompareRecords(rec, copy));

    // The copy's table describes the copy: saving it writes its own values.
    cTestRec other = rec;
    other.m_n = 9;
    EXPECT_EQ(123456, rec.m_n);
    std::vector<unsigned char> v = Encode(other);
    EXPECT_EQ(9, v[4 + 1 + 2] | (v[4 + 1 + 2 + 1] << 8));

    cTestRec target;
    target.CopyFrom(rec);
    EXPECT_EQ(1, CompareRecords(rec, target));

    target.Reset();
    EXPECT_EQ(0, target.m_n);
    EXPECT_EQ(0, target.m_a[1]);
    EXPECT_EQ("", target.m_str);
}

TEST(RecordEncodings, VectorsAndOptionalRecordRoundTrip)
{
    cTempDir dir;
    cTestListRec rec;
    rec.m_nId = 5;
    rec.m_vItems.resize(2);
    rec.m_vItems[1].Fill();
    rec.m_vInts = {1, -2, 3};
    rec.m_vFlags = {1, 0, 1, 1};
    rec.m_vTexts = {"", "テキスト"};
    rec.m_pOpt.reset(new cTestRec());
    rec.m_pOpt->m_n = 11;
    ASSERT_EQ(1, rec.SaveToFile((dir / "l.dat").c_str()));

    cTestListRec back;
    ASSERT_EQ(1, back.LoadFromFile((dir / "l.dat").c_str()));
    EXPECT_EQ(5, back.m_nId);
    ASSERT_EQ(2u, back.m_vItems.size());
    EXPECT_EQ(1, CompareRecords(rec.m_vItems[1], back.m_vItems[1]));
    EXPECT_EQ(rec.m_vInts, back.m_vInts);
    EXPECT_EQ(rec.m_vFlags, back.m_vFlags);
    EXPECT_EQ(rec.m_vTexts, back.m_vTexts);
    ASSERT_TRUE(back.m_pOpt);
    EXPECT_EQ(11, back.m_pOpt->m_n);

    // Without the optional record only the word 0 is stored.
    rec.m_pOpt.reset();
    std::vector<unsigned char> v = Encode(rec);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0}), std::vector<unsigned char>(v.end() - 4, v.end()));
}

TEST(RecordEncodings, ZeroOrNegativeVectorCountKeepsTheVector)
{
    // Older writers stored a negative count for an empty vector: nothing follows it, and the
    // vector keeps what the record held (its defaults).
    std::vector<unsigned char> bytes = cBytes()
                                           .I32(1).I32(5).I32(0)  // base part
                                           .I32(0)                // items
                                           .I32(-1)               // ints
                                           .I32(0)                // flags
                                           .I32(0)                // texts
                                           .I32(0)                // optional
                                           .Get();
    cRecFile* fp = cRecFile::OpenMemory(std::vector<char>(bytes.begin(), bytes.end()));
    g_nFileVersion = 980;
    cTestListRec rec;
    rec.m_vInts = {4};
    rec.m_vFlags = {1, 0, 1};
    rec.ReadFields(fp);
    EXPECT_FALSE(fp->IsBad());
    EXPECT_EQ(0, fp->Remaining());
    EXPECT_EQ((std::vector<int>{4}), rec.m_vInts);
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 1}), rec.m_vFlags);
    delete fp;
}

TEST(RecordEncodings, FailedLoadPutsBackEmptyVectors)
{
    // Int and flag vectors keep their values when a file stores a count of 0; a record put
    // back after a failed load must still get its own empty vectors again.
    cTempDir dir;
    std::vector<unsigned char> bytes = cBytes()
                                           .I32(980)
                                           .I32(1).I32(5).I32(0)  // base part
                                           .I32(0)                // items
                                           .I32(2).I32(1).I32(2)  // ints
                                           .I32(1).I8(1)          // flags
                                           .I32(3).Str("a")       // texts: two are missing
                                           .Get();
    ASSERT_TRUE(WriteFileBytes(dir / "v.dat", bytes));
    cTestListRec rec;
    rec.m_nId = 8;
    EXPECT_EQ(0, rec.LoadFromFile((dir / "v.dat").c_str()));
    EXPECT_EQ(8, rec.m_nId);
    EXPECT_TRUE(rec.m_vInts.empty());
    EXPECT_TRUE(rec.m_vFlags.empty());
    EXPECT_TRUE(rec.m_vTexts.empty());
}

namespace {
// A record with a placeholder: a field registered outside the record.
class cDummyRec : public cEdRecord {
public:
    int m_n = 0;
    cDummyRec() { Reset(); }
    void RegisterFields(int) override
    {
        ClearFields();
        AddFieldInt(&m_n);
        AddFieldInt(&g_nDummy);
    }
};

cTestRec s_StaticRec;  // a record in static storage, as the program's global records are
} // namespace

// Field tables are shared by the records of a class: every record, wherever it lies, reads
// and writes its own members, and a copy never touches its source.
TEST(RecordBase, ACopyKeepsItsOwnFields)
{
    cTestRec rec;
    rec.Fill();
    const std::vector<unsigned char> golden = Encode(rec);
    cTestRec copy = rec;
    // The source changes after the copy; the copy saves what it was given.
    rec.m_n = 5;
    rec.m_a[1] = 9;
    rec.m_str = "changed";
    EXPECT_EQ(golden, Encode(copy));
    rec.Fill();
    EXPECT_EQ(golden, Encode(rec));

    // A record in static storage, one on the heap and one on the stack, used in turn, keep
    // apart; copying between them matches field by field.
    s_StaticRec.Reset();
    std::unique_ptr<cTestRec> pHeap(new cTestRec());
    pHeap->CopyFrom(rec);
    EXPECT_EQ(golden, Encode(*pHeap));
    s_StaticRec.CopyFrom(*pHeap);
    pHeap->Reset();
    EXPECT_EQ(golden, Encode(s_StaticRec));
    EXPECT_EQ(0, pHeap->m_n);
    EXPECT_EQ("", pHeap->m_str);
    EXPECT_EQ(1, CompareRecords(s_StaticRec, rec));
    EXPECT_EQ(0, CompareRecords(s_StaticRec, *pHeap));
    cTestRec fromStatic(s_StaticRec);
    s_StaticRec.Reset();
    EXPECT_EQ(golden, Encode(fromStatic));

    // Copies in a vector that moves its elements still write their own values.
    std::vector<cTestRec> v(1, rec);
    for (int i = 0; i < 100; i++) {
        v.push_back(rec);
        v.back().m_n = i;
    }
    for (int i = 0; i < 100; i++) EXPECT_EQ(i, v[(size_t)i + 1].m_n);
    EXPECT_EQ(golden, Encode(v[0]));
    std::vector<unsigned char> one = Encode(v[50]);
    EXPECT_EQ(49, one[7] | (one[8] << 8));
}

TEST(RecordBase, PlaceholdersStayOutsideTheRecord)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "d.dat", cBytes().I32(980).I32(2).I32(7).I32(1234).I32(0).Get()));
    g_nDummy = 0;
    cDummyRec a, b;
    ASSERT_EQ(1, a.LoadFromFile((dir / "d.dat").c_str()));
    EXPECT_EQ(7, a.m_n);
    EXPECT_EQ(0, b.m_n);
    EXPECT_EQ(1234, g_nDummy);
    // The writer writes the placeholder's current content.
    std::vector<unsigned char> v = Encode(b);
    EXPECT_EQ((std::vector<unsigned char>{2, 0, 0, 0, 0, 0, 0, 0, 0xD2, 0x04, 0, 0, 0, 0, 0, 0}), v);
    b.CopyFrom(a);
    EXPECT_EQ(7, b.m_n);
    ASSERT_EQ(2u, a.ValueFields().size());
    EXPECT_EQ(&a.m_n, a.ValueFields()[0].pAddr);
    EXPECT_EQ(&g_nDummy, a.ValueFields()[1].pAddr);
    EXPECT_EQ(&b.m_n, b.ValueFields()[0].pAddr);
    g_nDummy = 0;
}

namespace {
// A record that normalises itself when written, and loads through a record of its own class.
class cNormalisingRec : public cTestRec {
public:
    int m_nWrites = 0;
    void WriteFields(cRecFile* fp) override
    {
        m_nWrites++;
        if (m_n > 100) m_n = 100;
        cTestRec::WriteFields(fp);
    }

protected:
    cEdRecord* NewForLoad() const override { return new cNormalisingRec(*this); }
    void TakeLoaded(cEdRecord& read) override { static_cast<cTestRec&>(*this) = static_cast<cTestRec&>(read); }
};
} // namespace

// A failed load leaves the record exactly as it was (not normalised) and writes nothing; a
// load that succeeds reads the file once, over the record's own values.
TEST(RecordFile, AFailedLoadLeavesTheRecordUntouched)
{
    cTempDir dir;
    std::vector<unsigned char> whole = Golden(150);
    const long nNewAt = 4 + 4 + 1 + 2 + 4 + 8 + 12;  // version, count, then the fields before m_nNew
    whole.erase(whole.begin() + nNewAt, whole.begin() + nNewAt + 4);
    whole[4] = 5;  // version 150: five value fields, no m_nNew
    ASSERT_TRUE(WriteFileBytes(dir / "whole.dat", whole));
    ASSERT_TRUE(WriteFileBytes(dir / "cut.dat", std::vector<unsigned char>(whole.begin(), whole.end() - 3)));

    cNormalisingRec rec;
    rec.m_n = 500;
    rec.m_nNew = 42;
    rec.m_str = "mine";
    EXPECT_EQ(0, rec.LoadFromFile((dir / "cut.dat").c_str()));
    EXPECT_EQ(500, rec.m_n);
    EXPECT_EQ("mine", rec.m_str);
    EXPECT_EQ(42, rec.m_nNew);
    EXPECT_EQ(0, rec.m_nWrites);

    EXPECT_EQ(1, rec.LoadFromFile((dir / "whole.dat").c_str()));
    EXPECT_EQ(123456, rec.m_n);
    EXPECT_EQ("abc", rec.m_str);
    EXPECT_EQ(42, rec.m_nNew);  // not stored at 150: kept
    EXPECT_EQ(0, rec.m_nWrites);
}
