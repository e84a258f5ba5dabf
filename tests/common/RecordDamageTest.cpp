// Damaged record files: every way a file can lie is refused, and the record stays as it was.
// Failed writes leave the old file in place.
#include "common/log/Log.h"
#include "common/record/EdRecord.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

// This record is nested in cHolder's vector. It registers one int and one string, so its own
// counts can be damaged inside the outer file.
class cItem : public cEdRecord {
public:
    int m_n = 0;
    std::string m_str;
    cItem() { Reset(); }
    void RegisterFields(int) override
    {
        ClearFields();
        AddFieldInt(&m_n);
        AddFieldString(m_str);
    }
};

// This record has a base part of one int and one string, followed by a record vector and an int
// vector. ReadFields and WriteFields must handle these three parts in the same order, or a good
// file would no longer round-trip.
class cHolder : public cEdRecord {
public:
    int m_nId = 0;
    std::string m_strName;
    std::vector<cItem> m_vItems;
    std::vector<int> m_vInts;
    cHolder() { Reset(); }
    void RegisterFields(int) override
    {
        ClearFields();
        AddFieldInt(&m_nId);
        AddFieldString(m_strName);
    }
    void ReadFields(cRecFile* fp) override
    {
        cEdRecord::ReadFields(fp);
        ReadRecordVector(m_vItems, fp);
        ReadIntVector(m_vInts, fp);
    }
    void WriteFields(cRecFile* fp) override
    {
        cEdRecord::WriteFields(fp);
        WriteRecordVector(m_vItems, fp);
        WriteIntVector(m_vInts, fp);
    }
    // Fill sets values that differ from GoodFile's, so any field a failed load had touched would
    // show up in ExpectUnchanged.
    void Fill()
    {
        m_nId = 3;
        m_strName = "original";
        m_vItems.resize(2);
        m_vItems[0].m_n = 10;
        m_vItems[1].m_str = "二";
        m_vInts = {7, 8};
    }
};

// The file is laid out as follows: version 980; value count 1 with 99; string count 1 with
// "loaded"; item count 1, holding its own value count 1 with 5 and string count 1 with "x"; then
// int count 2 with 1 and 2.
std::vector<unsigned char> GoodFile()
{
    return cBytes()
        .I32(980)
        .I32(1).I32(99)
        .I32(1).Str("loaded")
        .I32(1)                            // one item
        .I32(1).I32(5).I32(1).Str("x")     // the item
        .I32(2).I32(1).I32(2)              // ints
        .Get();
}

void ExpectUnchanged(const cHolder& h)
{
    EXPECT_EQ(3, h.m_nId);
    EXPECT_EQ("original", h.m_strName);
    ASSERT_EQ(2u, h.m_vItems.size());
    EXPECT_EQ(10, h.m_vItems[0].m_n);
    EXPECT_EQ("二", h.m_vItems[1].m_str);
    EXPECT_EQ((std::vector<int>{7, 8}), h.m_vInts);
}

} // namespace

TEST(RecordDamage, GoodFileLoads)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "g.dat", GoodFile()));
    cHolder h;
    h.Fill();
    ASSERT_EQ(1, h.LoadFromFile((dir / "g.dat").c_str()));
    EXPECT_EQ(99, h.m_nId);
    EXPECT_EQ("loaded", h.m_strName);
    ASSERT_EQ(1u, h.m_vItems.size());
    EXPECT_EQ("x", h.m_vItems[0].m_str);
    EXPECT_EQ((std::vector<int>{1, 2}), h.m_vInts);
}

// Every prefix is tried, from 0 bytes up to one byte short of the good file. Each is refused,
// leaves all of Fill's values in place and does not set the fatal flag.
TEST(RecordDamage, EveryTruncationIsRefusedAndLeavesTheRecord)
{
    cTempDir dir;
    std::vector<unsigned char> good = GoodFile();
    for (size_t nLen = 0; nLen < good.size(); nLen++) {
        SCOPED_TRACE(nLen);
        ASSERT_TRUE(WriteFileBytes(dir / "t.dat", std::vector<unsigned char>(good.begin(), good.begin() + nLen)));
        cHolder h;
        h.Fill();
        EXPECT_EQ(0, h.LoadFromFile((dir / "t.dat").c_str()));
        ExpectUnchanged(h);
        EXPECT_EQ(0, g_bFatal);
    }
}

TEST(RecordDamage, LyingCountsAreRefused)
{
    struct sCase {
        const char* pszName;
        std::vector<unsigned char> bytes;
    };
    // Every case starts with version 980 and damages exactly one count or length. For example, a
    // value count of 2 exceeds cHolder's single int. In the last case, the nested item claims 3
    // value fields where cItem registers one.
    const sCase cases[] = {
        {"more value fields than registered", cBytes().I32(980).I32(2).I32(1).I32(2).I32(0).I32(0).I32(0).Get()},
        {"negative value count", cBytes().I32(980).I32(-1).I32(0).I32(0).I32(0).Get()},
        {"more strings than registered", cBytes().I32(980).I32(1).I32(1).I32(2).Str("a").Str("b").I32(0).I32(0).Get()},
        {"string length 0", cBytes().I32(980).I32(1).I32(1).I32(1).I32(0).I32(0).I32(0).Get()},
        {"string length -5", cBytes().I32(980).I32(1).I32(1).I32(1).I32(-5).I32(0).I32(0).Get()},
        {"string beyond the file", cBytes().I32(980).I32(1).I32(1).I32(1).I32(100).I8('a').I8(0).Get()},
        {"vector count beyond the file", cBytes().I32(980).I32(1).I32(1).I32(1).Str("n").I32(0x10000000).I32(0).Get()},
        {"int vector count beyond the file", cBytes().I32(980).I32(1).I32(1).I32(1).Str("n").I32(0).I32(1000).I32(1).Get()},
        {"damage inside a nested record",
         cBytes().I32(980).I32(1).I32(1).I32(1).Str("n").I32(1).I32(3).I32(0).I32(0).Get()},
    };
    cTempDir dir;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(WriteFileBytes(dir / "c.dat", c.bytes));
        cHolder h;
        h.Fill();
        EXPECT_EQ(0, h.LoadFromFile((dir / "c.dat").c_str()));
        ExpectUnchanged(h);
        EXPECT_EQ(0, g_bFatal);
    }
}

TEST(RecordDamage, FailedWritesKeepTheOldFile)
{
    cTempDir dir;
    cHolder h;
    h.Fill();
    // A folder that does not exist.
    EXPECT_EQ(0, h.SaveToFile((dir / "missing\\x.dat").c_str()));

    // A read-only target cannot be replaced: the save reports it and the old bytes stay.
    ASSERT_TRUE(WriteFileBytes(dir / "ro.dat", GoodFile()));
    // The old file must survive a refused save. Its bytes are unchanged and no "ro.dat.tmp~" is
    // left beside it.
    ASSERT_TRUE(SetFileAttributesA((dir / "ro.dat").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(0, h.SaveToFile((dir / "ro.dat").c_str()));
    EXPECT_EQ(GoodFile(), ReadFileBytes(dir / "ro.dat"));
    EXPECT_FALSE(FileExistsT(dir / "ro.dat.tmp~"));
    // The read-only attribute is cleared so that the next save can replace the file.
    SetFileAttributesA((dir / "ro.dat").c_str(), FILE_ATTRIBUTE_NORMAL);

    // A writable target is replaced whole.
    ASSERT_EQ(1, h.SaveToFile((dir / "ro.dat").c_str()));
    cHolder back;
    // The file written by the successful save loads back into Fill's values, including the nested
    // item and the int vector.
    ASSERT_EQ(1, back.LoadFromFile((dir / "ro.dat").c_str()));
    ExpectUnchanged(back);
}

TEST(RecordDamage, AbandonedWriteLeavesNothing)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "a.dat", GoodFile()));
    // CreateRecordFile on an existing file, followed by a write and Abandon, must leave the old
    // bytes untouched and remove the temporary file.
    cRecFile* fp = CreateRecordFile((dir / "a.dat").c_str());
    ASSERT_NE(nullptr, fp);
    fp->WriteInt32(1);
    fp->Abandon();
    delete fp;
    EXPECT_EQ(GoodFile(), ReadFileBytes(dir / "a.dat"));
    EXPECT_FALSE(FileExistsT(dir / "a.dat.tmp~"));
}


namespace {
// Sets the fatal flag while its file is still being written, as a checked access that fails
// during a save does.
class cFatalMidWrite : public cHolder {
public:
    // The fatal flag is set after all the real fields are written, and one more word follows. The
    // save is still refused at that point, leaving the old file whole.
    void WriteFields(cRecFile* fp) override
    {
        cHolder::WriteFields(fp);
        g_bFatal = 1;
        fp->WriteInt32(0);
    }
};
} // namespace

TEST(RecordDamage, TheFatalFlagSetDuringAWriteKeepsTheOldFile)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir / "f.dat", GoodFile()));
    cFatalMidWrite rec;
    rec.Fill();
    EXPECT_EQ(0, rec.SaveToFile((dir / "f.dat").c_str()));
    EXPECT_EQ(GoodFile(), ReadFileBytes(dir / "f.dat"));
    EXPECT_FALSE(FileExistsT(dir / "f.dat.tmp~"));
    // The flag is cleared so that tests run after this one can still save.
    g_bFatal = 0;
}
