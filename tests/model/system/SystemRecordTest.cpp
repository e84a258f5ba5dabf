// The System record: its file layout, the version gates of its fields and members, the music
// numbers it repairs, and its save that rewrites only older files.
#include "common/log/Log.h"
#include "model/flow/LabelArray.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemLabels.h"
#include "tests/model/system/SysFile.h"
#include "tests/model/system/SysTestUtil.h"
#include <gtest/gtest.h>

// A fresh record registered at the current version has to produce the hand-built default layout
// byte for byte.
TEST(SystemRecord, FreshRecordWritesTheDefaultLayout)
{
    // The music list is sized 2 for the test and restored afterwards, because the record repairs
    // music numbers against it.
    cKeepMusicList keep(2);
    cEdSystem rec;
    rec.RegisterFields(DATA_VERSION);
    // 95 field numbers less field 39 give 94 fields.
    EXPECT_EQ(94, rec.ValueFieldCount());
    EXPECT_EQ(2, rec.StringFieldCount());
    int nBytes = 0;
    for (const sValueField& f : rec.ValueFields()) nBytes += f.nSize * f.nCount;
    // 91 int32 fields and the three colour bytes: 91 × 4 + 3 = 367.
    EXPECT_EQ(367, nBytes);

    EXPECT_EQ(39u, rec.m_vText.size());
    EXPECT_EQ(7u, rec.m_vTitleMenu.size());
    EXPECT_EQ(4u, rec.m_vMapMenu.size());
    EXPECT_EQ(10u, rec.m_vOptionMenu.size());
    EXPECT_EQ(std::vector<std::string>(17), rec.m_vSoundFile);
    EXPECT_EQ(std::vector<int>(6, 0), rec.m_vBgmNo);
    EXPECT_EQ(std::vector<unsigned char>(6, 1), rec.m_bbBgmLoop);

    EXPECT_TRUE(SameBytes(DefaultSysFile().Record(), EncodeRecord(rec)));
}

// SetDefault has to undo a changed font, a resized text list, an emptied ini table and changed
// ranking columns, and match the constructor's bytes.
TEST(SystemRecord, ConstructorAndSetDefaultAgree)
{
    cKeepMusicList keep(2);
    cEdSystem rec;
    rec.m_nFont = 3;
    rec.m_vText.resize(50);
    rec.m_vIniOption.clear();
    rec.m_vRanking[3].m_bbColumn.assign(9, 1);
    rec.SetDefault();
    EXPECT_TRUE(SameBytes(DefaultSysFile().Record(), EncodeRecord(rec)));
}

// Every version registers exactly the fields the layout gives it, field 39 only from 221 to 259.
TEST(SystemRecord, FieldsRegisteredPerVersion)
{
    // One record is re-registered for each version in turn, so a registration must not keep fields
    // from the previous version.
    cEdSystem rec;
    for (int v = 0; v <= DATA_VERSION; v++) {
        int nExpected = 0;
        for (int n = 1; n <= SYS_FIELD_COUNT; n++) nExpected += SysFieldStored(n, v) ? 1 : 0;
        rec.RegisterFields(v);
        ASSERT_EQ(nExpected, rec.ValueFieldCount()) << "version " << v;
        ASSERT_EQ(v >= 932 ? 2 : 1, rec.StringFieldCount()) << "version " << v;
    }
}

TEST(SystemRecord, Field39IsReadAndDroppedOnlyInItsVersions)
{
    cKeepMusicList keep(2);
    // 220 and 260 lie just outside field 39's range, and 221 and 259 are its edges.
    for (int v : {220, 221, 259, 260}) {
        cSysFile f = DefaultSysFile();
        f.nVersion = v;
        f.vValues[38] = 0;
        f.vValues[39] = 4242;
        f.vLives = {7, 8, 9, 10};
        cEdSystem rec;
        ASSERT_TRUE(DecodeRecord(rec, f.Record(), v)) << "version " << v;
        // The lives after the field arrive intact only if the reader takes exactly the bytes each
        // version stores.
        EXPECT_EQ(std::vector<int>({7, 8, 9, 10}), rec.m_vLives) << "version " << v;
        EXPECT_EQ(0, rec.m_bCompat212ScrollRush) << "version " << v;
        // Written back in the current layout, without the field.
        const std::vector<unsigned char> vOut = EncodeRecord(rec);
        // The count word is little-endian, so 94 sits in byte 0 and 0 in byte 1.
        EXPECT_EQ(94, vOut[0] | vOut[1] << 8);
    }
}

// With a list of 5, only numbers 0 to 4 are kept. In the file values, 5, -1 and 100 read as 0,
// while 4 and 3 stay.
TEST(SystemRecord, MusicNumbersPastTheListBecomeZero)
{
    cKeepMusicList keep(5);
    cSysFile f = DefaultSysFile();
    f.vBgm = {4, 0, 5, -1, 3, 100};
    cEdSystem rec;
    ASSERT_TRUE(DecodeRecord(rec, f.Record()));
    EXPECT_EQ(std::vector<int>({4, 0, 0, 0, 3, 0}), rec.m_vBgmNo);

    // Encoding repairs too: 5, -1 and 6 are written as 0, and the record's own list changes to
    // match.
    rec.m_vBgmNo = {5, 4, -1, 1, 0, 6};
    f.vBgm = {0, 4, 0, 1, 0, 0};
    EXPECT_TRUE(SameBytes(f.Record(), EncodeRecord(rec)));
    EXPECT_EQ(std::vector<int>({0, 4, 0, 1, 0, 0}), rec.m_vBgmNo);
}

// A save and load through a real file must give back the same encoding, including a map menu that
// grew to five entries.
TEST(SystemRecord, ChangedRecordRoundTrips)
{
    cKeepMusicList keep(9);
    cTempDir dir;
    cEdSystem rec;
    rec.m_strTitle = "ゲーム";
    rec.m_strHelp = "説明\r\n二行目";
    rec.m_nOneUpScore = 999999;
    rec.m_byTransG = 255;
    rec.m_bCompat912WarpTarget = 1;
    rec.m_nFullBppDD = 1;
    rec.m_bbStock[24] = 1;
    rec.m_bbStockReset[0] = 1;
    rec.m_vStatusItem[2].m_nWarnValue = 50;
    rec.m_vLives[3] = 1;
    rec.m_vLivesInfinite[0] = 0;
    rec.m_vRanking[1].m_bbColumn[2] = 0;
    rec.m_vText[38] = "名前順";
    rec.m_vSoundFile[16] = "wave\\rank.wav";
    rec.m_vBgmNo[5] = 8;
    rec.m_bbBgmLoop[0] = 0;
    rec.m_vTitleMenu[6].m_bShown = 0;
    rec.m_vMapMenu.push_back(cEdSysText(1, "追加"));
    rec.m_vOptionMenu[9].m_strText = "戻る";
    rec.m_vRankingKind[0] = "手動";
    rec.m_vReplaySaveKind[2] = "全部";
    rec.m_vReplayOrderKind[1] = "クリアのみ";
    rec.m_vIniOption[2].SetNumber("ColorBits", 16);
    rec.m_vIniOption[8].SetText("FreeStage", "stage1.stgk_980");
    const std::string strPath = dir / "System.dat";
    ASSERT_EQ(1, rec.SaveToFile(strPath.c_str()));

    cEdSystem back;
    ASSERT_EQ(1, back.LoadFromFile(strPath.c_str()));
    EXPECT_TRUE(SameBytes(EncodeRecord(rec), EncodeRecord(back)));
    EXPECT_EQ("stage1.stgk_980", back.m_vIniOption[8].m_strDefault);
    EXPECT_EQ(5u, back.m_vMapMenu.size());
}

// Members an old file does not store keep what the record held; the upgrade then fills them.
TEST(SystemRecord, ResetFlagsComeWithVersion501)
{
    cKeepMusicList keep(2);
    cSysFile f = DefaultSysFile();
    f.vStockReset = std::vector<int>(25, 1);
    for (int v : {500, 501}) {
        f.nVersion = v;
        cEdSystem rec;
        ASSERT_TRUE(DecodeRecord(rec, f.Record(), v));
        // A 500 file stores no reset flags, so the fresh record's zeros stay. A 501 file brings
        // its 25 ones.
        EXPECT_EQ(std::vector<unsigned char>(25, v >= 501 ? 1 : 0), rec.m_bbStockReset) << "version " << v;
    }
}

// A stored count of 0 leaves the record's flag and integer lists as they were rather than emptying
// them.
TEST(SystemRecord, StoredCountOfZeroKeepsFlagAndIntegerLists)
{
    cKeepMusicList keep(2);
    cSysFile f = DefaultSysFile();
    f.vStock.clear();
    f.vLives.clear();
    f.vBgmLoop.clear();
    cEdSystem rec;
    rec.m_bbStock.assign(25, 1);
    rec.m_vLives = {1, 2, 3, 4};
    rec.m_bbBgmLoop.assign(6, 0);
    ASSERT_TRUE(DecodeRecord(rec, f.Record()));
    EXPECT_EQ(std::vector<unsigned char>(25, 1), rec.m_bbStock);
    EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), rec.m_vLives);
    EXPECT_EQ(std::vector<unsigned char>(6, 0), rec.m_bbBgmLoop);
}

TEST(SystemRecord, DamagedFilesLeaveTheRecordAsItWas)
{
    cKeepMusicList keep(2);
    cTempDir dir;
    const std::string strPath = dir / "System.dat";
    cEdSystem rec;
    rec.m_strTitle = "前のまま";
    rec.m_vText[0] = "前";
    const std::vector<unsigned char> vBefore = EncodeRecord(rec);

    const std::vector<unsigned char> vWhole = DefaultSysFile().File();
    std::vector<std::vector<unsigned char>> vDamaged;
    // Cut lengths: 6 bytes, 200 bytes, half the file, and one byte short of the end.
    for (size_t nCut : {(size_t)6, (size_t)200, vWhole.size() / 2, vWhole.size() - 1})
        vDamaged.push_back(std::vector<unsigned char>(vWhole.begin(), vWhole.begin() + (std::ptrdiff_t)nCut));
    // A word count far beyond what the file holds: the file up to the word count, whose 11
    // empty lists from the words on take the last 44 bytes, then the count and nothing else.
    cSysFile g = DefaultSysFile();
    for (auto* pv : {&g.vWords, &g.vSounds, &g.vRankingKinds, &g.vReplaySaveKinds, &g.vReplayOrderKinds}) pv->clear();
    g.vBgm.clear();
    g.vBgmLoop.clear();
    g.vTitleMenu.clear();
    g.vMapMenu.clear();
    g.vOptionMenu.clear();
    g.vIni.clear();
    std::vector<unsigned char> vHuge = g.File();
    vHuge.resize(vHuge.size() - 44);
    // A word count of 0x7fffffff follows, with no bytes after it.
    vDamaged.push_back(cBytes().Raw(vHuge).I32(0x7fffffff).Get());

    for (size_t i = 0; i < vDamaged.size(); i++) {
        ASSERT_TRUE(WriteFileBytes(strPath, vDamaged[i]));
        // Every damaged file has to fail the load with 0 and leave the record's encoding exactly
        // as it was before.
        EXPECT_EQ(0, rec.LoadFromFile(strPath.c_str())) << "case " << i;
        EXPECT_TRUE(SameBytes(vBefore, EncodeRecord(rec))) << "case " << i;
    }
    EXPECT_EQ(0, g_bFatal);
}

TEST(SystemRecord, NewerFileIsRefused)
{
    cKeepMusicList keep(2);
    cTempDir dir;
    const std::string strPath = dir / "System.dat";
    cSysFile f = DefaultSysFile();
    // 981 is one above the current version 980, the one DefaultSysFile writes and SaveFile
    // matches.
    std::vector<unsigned char> v = cBytes().I32(981).Raw(f.Record()).Get();
    ASSERT_TRUE(WriteFileBytes(strPath, v));
    cEdSystem rec;
    EXPECT_EQ(0, rec.LoadFromFile(strPath.c_str()));
    EXPECT_EQ(1, g_bNewerFile);
}

class SystemSave : public testing::Test {
protected:
    // SaveFile writes to the relative path data\System.dat, so a data folder is made in the
    // temporary directory and the test runs from there.
    void SetUp() override
    {
        CreateDirectoryA((m_dir / "data").c_str(), nullptr);
        m_pCd = new cChangeDir(m_dir.Path());
    }
    // TearDown runs before the members' destructors, so the directory change is undone while m_dir
    // still exists.
    void TearDown() override { delete m_pCd; }

    cKeepMusicList m_keep{2};
    cTempDir m_dir;
    cChangeDir* m_pCd = nullptr;
    const std::string m_strPath = "data\\System.dat";
};

// With true, a file already at the current version is left alone even though the title changed.
// With false, the record is written anyway.
TEST_F(SystemSave, OnlyIfOldLeavesACurrentFile)
{
    cEdSystem rec;
    ASSERT_EQ(1, rec.SaveFile(false));
    const std::vector<unsigned char> vCurrent = ReadFileBytes(m_strPath);
    EXPECT_TRUE(SameBytes(DefaultSysFile().File(), vCurrent));

    rec.m_strTitle = "変更";
    EXPECT_EQ(1, rec.SaveFile(true));
    EXPECT_EQ(vCurrent, ReadFileBytes(m_strPath));

    EXPECT_EQ(1, rec.SaveFile(false));
    EXPECT_TRUE(SameBytes(cBytes().I32(DATA_VERSION).Raw(EncodeRecord(rec)).Get(), ReadFileBytes(m_strPath)));
}

TEST_F(SystemSave, OnlyIfOldRewritesAnOlderFile)
{
    cSysFile f = DefaultSysFile();
    f.nVersion = 975;
    ASSERT_TRUE(WriteFileBytes(m_strPath, f.File()));
    cEdSystem rec;
    ASSERT_EQ(1, rec.LoadFromFile(m_strPath.c_str()));
    // The 975 file is rewritten because its version is older.
    EXPECT_EQ(1, rec.SaveFile(true));
    // A file of 975 holds every field and member: rewritten, only its version word changes.
    EXPECT_TRUE(SameBytes(DefaultSysFile().File(), ReadFileBytes(m_strPath)));
}

TEST_F(SystemSave, NothingIsWrittenWhileFatal)
{
    cEdSystem rec;
    ASSERT_EQ(1, rec.SaveFile(false));
    const std::vector<unsigned char> vBefore = ReadFileBytes(m_strPath);
    rec.m_strTitle = "変更";
    // While the fatal flag is set, SaveFile returns 0 and the earlier file stays byte for byte.
    g_bFatal = 1;
    EXPECT_EQ(0, rec.SaveFile(false));
    EXPECT_EQ(vBefore, ReadFileBytes(m_strPath));
}

TEST(SystemRecord, LabelTables)
{
    EXPECT_EQ(2, LabelCount(CharaDrawTypeLabels));
    EXPECT_EQ("互換性重視", CharaDrawTypeLabels[1]);
    EXPECT_EQ(2, LabelCount(ReplayFileNameLabels));
    EXPECT_EQ(2, LabelCount(BitmapFormatLabels));
    EXPECT_EQ("1677万色(24bit) カラーパレットなし", BitmapFormatLabels[1]);
    EXPECT_EQ(2, LabelCount(D3DBppLabels));
    EXPECT_EQ(3, LabelCount(DDBppLabels));
    EXPECT_EQ("8bit(256色)", DDBppLabels[2]);
    EXPECT_EQ(122, LabelCount(FontNameLabels));
    EXPECT_EQ("System", FontNameLabels[0]);
    EXPECT_EQ("ＭＳ Ｐゴシック", FontNameLabels[60]);
    EXPECT_EQ("メイリオ", FontNameLabels[100]);
    EXPECT_EQ("Sydnie", FontNameLabels[121]);
}
