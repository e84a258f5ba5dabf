// The database container and its ten files.
#include "model/database/Database.h"
#include "common/log/Log.h"
#include "common/util/ProjectPaths.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>

namespace {
// The ten database files, listed in the same order in which Snapshot writes the lists. The SaveAll
// and fatal-flag tests check every name for presence or absence under data\database\.
const char* const s_apszFiles[10] = {"AnimeSet.dat", "Anime.dat",       "Bmp_CharaExc.dat", "SwordType.dat",
                                     "Effect.dat",   "CharaEffect.dat", "ScrEffect.dat",    "Picture.dat",
                                     "Sound.dat",    "Bgm.dat"};

// The exact text that LoadAll must show in its one message box when Effect.dat has been deleted.
// The path in it is relative and has the same form that DbPath builds.
const char* const s_pszMissingText =
    "data\\database\\Effect.dat の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ同名のファイルをコピーして下さい。";

// A project folder with data\database\ as the current folder for the test's length.
class DatabaseFiles : public testing::Test {
protected:
    // Creates data before data\database because CreateDirectoryA makes only the last folder of a
    // path. It then enters the temporary project folder, so the database's relative paths resolve
    // inside it.
    void SetUp() override
    {
        CreateDirectoryA((m_dir / "data").c_str(), nullptr);
        CreateDirectoryA((m_dir / "data\\database").c_str(), nullptr);
        // Held by pointer so that it can be deleted in TearDown, which ends the change of folder
        // before the fixture and m_dir are destroyed.
        m_pCd = new cChangeDir(m_dir.Path());
    }
    void TearDown() override { delete m_pCd; }

    // For example, DbPath("Bgm.dat") gives data\database\Bgm.dat, relative to the folder that
    // SetUp entered.
    static std::string DbPath(const char* pszFile) { return std::string("data\\database\\") + pszFile; }

    // Every list, each in its encoding, to compare two databases.
    static std::vector<unsigned char> Snapshot(cEdDatabase& db)
    {
        // Encodes all ten lists one after another into a single memory file and copies the bytes
        // out before deleting it. Two databases give equal snapshots only when every list encodes
        // to the same bytes.
        cRecFile* fp = cRecFile::CreateMemory();
        WriteDbList(db.m_vAnimeSet, fp);
        WriteDbList(db.m_vAnime, fp);
        WriteDbList(db.m_vCharaSp, fp);
        WriteDbList(db.m_vSwordType, fp);
        WriteDbList(db.m_vEffect, fp);
        WriteDbList(db.m_vCharaEffect, fp);
        WriteDbList(db.m_vScreenEffect, fp);
        WriteDbList(db.m_vPicture, fp);
        WriteDbList(db.m_vSound, fp);
        WriteDbList(db.m_vBgm, fp);
        std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
        delete fp;
        return v;
    }

    cTempDir m_dir;
    cChangeDir* m_pCd = nullptr;
};

// A database whose every list differs from the defaults.
void Fill(cEdDatabase& db)
{
    db.m_vAnimeSet[0].m_strName = "セット";
    // A new database holds two animations, so the pushed one is index 2. The reload test expects
    // three animations and this name.
    db.m_vAnime.push_back(cEdAnime());
    db.m_vAnime[2].m_strName = "ジャンプ";
    db.m_vCharaSp[1].m_strPath = "bmp\\chara_sp\\a.bmp";
    db.m_vSwordType[0].m_vPos.push_back(cEdSwordPos());
    // 48 differs from the default width of 32. The missing-file test checks that 32 is still there
    // when Effect.dat could not be read.
    db.m_vEffect[1].m_nWidth = 48;
    db.m_vCharaEffect[1].m_nKind = 12;
    // The screen-effect list grows from two entries to three, which the reload test counts.
    db.m_vScreenEffect.push_back(cEdScreenEffect());
    db.m_vPicture[1].m_strName = "絵";
    db.m_vSound[1].m_strPath = "wave\\a.wav";
    db.m_vBgm[1].m_nVolume = 40;
}
}

// A fresh database holds one animation set and one sword type, and exactly two entries in each of
// the other eight lists.
TEST(Database, Defaults)
{
    cEdDatabase db;
    EXPECT_EQ(1u, db.m_vAnimeSet.size());
    EXPECT_EQ("飛行移動", db.m_vAnimeSet[0].m_vMotion[3].m_strName);
    ASSERT_EQ(2u, db.m_vAnime.size());
    EXPECT_EQ("なし", db.m_vAnime[0].m_strName);
    EXPECT_EQ("アクションA", db.m_vAnime[1].m_strName);
    EXPECT_EQ(2u, db.m_vCharaSp.size());
    EXPECT_EQ(1u, db.m_vSwordType.size());
    EXPECT_EQ(2u, db.m_vEffect.size());
    EXPECT_EQ(2u, db.m_vCharaEffect.size());
    EXPECT_EQ(2u, db.m_vScreenEffect.size());
    EXPECT_EQ(2u, db.m_vPicture.size());
    EXPECT_EQ(2u, db.m_vSound.size());
    EXPECT_EQ(2u, db.m_vBgm.size());
    EXPECT_EQ(0, db.ValueFieldCount());
}

TEST_F(DatabaseFiles, SaveAllWritesTheTenFilesAndTheyReloadEqual)
{
    cEdDatabase db;
    Fill(db);
    // With false, SaveAll writes every file. The last file test passes true to rewrite only files
    // of an older version.
    EXPECT_TRUE(db.SaveAll(false));
    for (const char* pszFile : s_apszFiles) EXPECT_TRUE(FileExistsT(DbPath(pszFile))) << pszFile;
    // Entry 0 of the effect lists was made "no effect" before writing.
    EXPECT_EQ(0, db.m_vCharaEffect[0].m_nKind);

    // Bgm.dat: version, count, then each record.
    std::vector<unsigned char> expected = cBytes()
                                              .I32(980).I32(2)
                                              .I32(2).I32(0).I32(100).I32(2).Str("").Str("")
                                              .I32(2).I32(0).I32(40).I32(2).Str("").Str("")
                                              .Get();
    // Reading the expected bytes: version 980 and count 2, then per record a value count of 2, the
    // name-from-file flag 0, the volume (100 by default, 40 as set by Fill), a string count of 2
    // and two empty strings.
    EXPECT_EQ(expected, ReadFileBytes(DbPath("Bgm.dat")));

    cEdDatabase back;
    ASSERT_TRUE(back.LoadAll());
    // Comparing whole snapshots catches any member of any list that does not survive a write
    // followed by a read.
    EXPECT_EQ(Snapshot(db), Snapshot(back));
    EXPECT_EQ(3u, back.m_vAnime.size());
    EXPECT_EQ("ジャンプ", back.m_vAnime[2].m_strName);
    EXPECT_EQ(3u, back.m_vScreenEffect.size());
}

TEST_F(DatabaseFiles, ACountOfZeroKeepsTheDefaults)
{
    cEdDatabase db;
    // LoadAll reads every file, so a full default set is saved first and only Sound.dat is then
    // replaced.
    ASSERT_TRUE(db.SaveAll(false));
    ASSERT_TRUE(WriteFileBytes(DbPath("Sound.dat"), cBytes().I32(980).I32(0).Get()));
    cEdDatabase back;
    back.m_vSound[1].m_strName = "kept";
    // A stored count of zero leaves the list as it was, changed name included, rather than
    // emptying it.
    ASSERT_TRUE(back.LoadAll());
    ASSERT_EQ(2u, back.m_vSound.size());
    EXPECT_EQ("kept", back.m_vSound[1].m_strName);
    back.SaveAll(false);
    std::vector<unsigned char> v = ReadFileBytes(DbPath("Sound.dat"));
    ASSERT_GE(v.size(), 8u);
    // v[4] is the low byte of the count that follows the four-byte version, so saving the kept
    // list writes a count of 2 again.
    EXPECT_EQ(2, v[4]);
}

namespace {
// A sword-type file of a version with nCount entries, each named by its number.
std::vector<unsigned char> SwordFile(int nVersion, int nCount)
{
    // Each entry is named by its index and carries one position whose time is also its index; the
    // caller checks that time at entry 99.
    cBytes b;
    b.I32(nVersion).I32(nCount);
    for (int i = 0; i < nCount; i++) {
        b.I32(1).I32(0).I32(3).Str(std::to_string(i)).Str("").Str("");
        b.I32(1).I32(10).I32(0).I32(0).I32(1).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(i).I32(0);
    }
    return b.Get();
}
}

// Version 827 with 200 entries loads only the first 128, so the last name is "127". Version 828
// keeps all 200. Version 500 with 100 entries is below the cut and keeps all 100. Entry 99 exists
// in every case.
TEST_F(DatabaseFiles, OldSwordTypeFilesAreCutTo128Entries)
{
    cEdDatabase db;
    ASSERT_TRUE(db.SaveAll(false));
    struct {
        int nVersion, nCount;
        size_t nLoaded;
    } aCases[] = {{827, 200, 128}, {828, 200, 200}, {500, 100, 100}};
    for (auto& t : aCases) {
        SCOPED_TRACE(t.nVersion);
        ASSERT_TRUE(WriteFileBytes(DbPath("SwordType.dat"), SwordFile(t.nVersion, t.nCount)));
        cEdDatabase back;
        ASSERT_TRUE(back.LoadAll());
        ASSERT_EQ(t.nLoaded, back.m_vSwordType.size());
        EXPECT_EQ(std::to_string(t.nLoaded - 1), back.m_vSwordType.back().m_strName);
        EXPECT_EQ(99, back.m_vSwordType[99].m_vPos[0].m_nTime);
    }
}

TEST_F(DatabaseFiles, FirstEffectEntriesAreNoEffectAfterLoading)
{
    cEdDatabase db;
    ASSERT_TRUE(db.SaveAll(false));
    // Entry 0 is stored with kind 5, parameters 1 to 5 and the name "e".
    ASSERT_TRUE(WriteFileBytes(DbPath("CharaEffect.dat"), cBytes()
                                                              .I32(980).I32(1)
                                                              .I32(2).I32(5).I32(1).I32(2).I32(3).I32(4).I32(5).I32(1).Str("e")
                                                              .Get()));
    cEdDatabase back;
    ASSERT_TRUE(back.LoadAll());
    ASSERT_EQ(1u, back.m_vCharaEffect.size());
    // Loading sets only the kind of entry 0 to "no effect". Its parameters (index 2 still holds 3)
    // and its name are read as stored.
    EXPECT_EQ(0, back.m_vCharaEffect[0].m_nKind);
    EXPECT_EQ(3, back.m_vCharaEffect[0].m_anParam[2]);
    EXPECT_EQ("e", back.m_vCharaEffect[0].m_strName);

    back.m_vScreenEffect[0].m_nKind = 3;
    // FixFirstEntries applies the same rule on demand, here to the screen-effect list.
    back.FixFirstEntries();
    EXPECT_EQ(0, back.m_vScreenEffect[0].m_nKind);
}

// LoadAll stops at the fifth file. The four lists read before it keep the saved values, and every
// list after it keeps its defaults. g_bFatal stays false, so, as the fatal-flag test shows, saving
// is still possible afterwards.
TEST_F(DatabaseFiles, AMissingFileStopsTheLoadWithItsMessage)
{
    cEdDatabase db;
    Fill(db);
    ASSERT_TRUE(db.SaveAll(false));
    ASSERT_TRUE(DeleteFileA(DbPath("Effect.dat").c_str()));

    cEdDatabase back;
    cBoxCapture boxes;
    EXPECT_FALSE(back.LoadAll());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(s_pszMissingText, boxes.Boxes()[0].strText);
    EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption);
    // The first four files were read; the others keep their defaults.
    EXPECT_EQ("セット", back.m_vAnimeSet[0].m_strName);
    EXPECT_EQ(3u, back.m_vAnime.size());
    EXPECT_EQ("bmp\\chara_sp\\a.bmp", back.m_vCharaSp[1].m_strPath);
    EXPECT_EQ(2u, back.m_vSwordType[0].m_vPos.size());
    // 32 is the default width, not the 48 that Fill saved, because Effect.dat was never read.
    EXPECT_EQ(32, back.m_vEffect[1].m_nWidth);
    EXPECT_EQ(1, back.m_vCharaEffect[1].m_nKind);
    EXPECT_EQ(2u, back.m_vScreenEffect.size());
    EXPECT_EQ("", back.m_vPicture[1].m_strName);
    EXPECT_EQ(100, back.m_vBgm[1].m_nVolume);
    EXPECT_FALSE(g_bFatal);
}

TEST_F(DatabaseFiles, ANewerFileIsRefusedWithTheVersionMessage)
{
    cEdDatabase db;
    ASSERT_TRUE(db.SaveAll(false));
    // Version 981 is one above the 980 that SaveAll writes.
    ASSERT_TRUE(WriteFileBytes(DbPath("AnimeSet.dat"), cBytes().I32(981).I32(0).Get()));
    cEdDatabase back;
    cBoxCapture boxes;
    EXPECT_FALSE(back.LoadAll());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("data\\database\\AnimeSet.dat の読み込みに失敗しました！\n"
              "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
              boxes.Boxes()[0].strText);
}

// Every damaged Anime.dat must fail the load with exactly one box. The animation list must stay
// exactly as it was before the load: two entries, the changed name and one pattern. The animation
// sets read earlier keep their loaded values.
TEST_F(DatabaseFiles, ADamagedFileLeavesTheListItHad)
{
    cEdDatabase db;
    Fill(db);
    ASSERT_TRUE(db.SaveAll(false));

    struct {
        const char* pszName;
        std::vector<unsigned char> vBytes;
    } aDamaged[] = {
        // Cut in the middle of the second entry.
        {"cut", ReadFileBytes(DbPath("Anime.dat"))},
        // A count no file can hold.
        {"huge count", cBytes().I32(980).I32(0x7FFFFFF0).Get()},
        // An entry with more value fields than its version has.
        {"bad field count", cBytes().I32(980).I32(1).I32(9).Get()},
        // Too short to hold a version.
        {"no version", cBytes().I8(1).Get()},
        // 8 MB of zeros whose count is as large as its bytes allow: each entry is more than
        // its two field counts, so the file ends first.
        {"8 MB of zeros", cBytes().I32(980).I32((8 << 20) / 8 - 1).Get()},
    };
    // (8 << 20) / 8 - 1 = 1048575 entries. At eight bytes each plus the eight-byte header, that is
    // exactly the 8388608 bytes of the file. Each entry needs more than eight bytes, so the data
    // runs out first.
    aDamaged[4].vBytes.resize((size_t)8 << 20, 0);
    // Resized after the array is built because the initializer has already copied the saved file.
    // Dropping its last 20 bytes leaves the final entry incomplete.
    aDamaged[0].vBytes.resize(aDamaged[0].vBytes.size() - 20);
    for (auto& d : aDamaged) {
        SCOPED_TRACE(d.pszName);
        ASSERT_TRUE(WriteFileBytes(DbPath("Anime.dat"), d.vBytes));
        cEdDatabase back;
        back.m_vAnime[1].m_strName = "before";
        cBoxCapture boxes;
        EXPECT_FALSE(back.LoadAll());
        EXPECT_EQ(1u, boxes.Boxes().size());
        ASSERT_EQ(2u, back.m_vAnime.size());
        EXPECT_EQ("なし", back.m_vAnime[0].m_strName);
        EXPECT_EQ("before", back.m_vAnime[1].m_strName);
        ASSERT_EQ(1u, back.m_vAnime[1].m_vPattern.size());
        EXPECT_EQ("セット", back.m_vAnimeSet[0].m_strName);
        EXPECT_FALSE(g_bFatal);
    }
    // The peak stays under the bound, so announced counts such as 0x7FFFFFF0 are not allocated
    // before the data backs them.
    EXPECT_LT(PeakCommittedBytes(), HOSTILE_FILE_MEMORY_BOUND);
}

// With true, SaveAll leaves Picture.dat untouched at version 980 even though its list changed in
// memory. It rewrites Sound.dat, whose version is older, with the changed name, and it does not
// recreate a deleted Bgm.dat.
TEST_F(DatabaseFiles, SavingOnlyOlderRewritesOnlyOlderFiles)
{
    cEdDatabase db;
    ASSERT_TRUE(db.SaveAll(false));
    cEdDatabase back;
    ASSERT_TRUE(back.LoadAll());
    back.m_vPicture[1].m_strName = "changed";
    back.m_vSound[1].m_strName = "changed";
    back.m_vBgm[1].m_strName = "changed";

    const std::vector<unsigned char> vPicture = ReadFileBytes(DbPath("Picture.dat"));
    EXPECT_TRUE(back.SaveAll(true));
    EXPECT_EQ(vPicture, ReadFileBytes(DbPath("Picture.dat")));

    // A sound file of version 979 is rewritten at 980; a missing music file stays missing.
    std::vector<unsigned char> vSound = ReadFileBytes(DbPath("Sound.dat"));
    // Only the low byte needs to change: 980 is 0x03D4 and 979 is 0x03D3, so both share the high
    // byte.
    vSound[0] = 979 & 0xFF;
    ASSERT_TRUE(WriteFileBytes(DbPath("Sound.dat"), vSound));
    ASSERT_TRUE(DeleteFileA(DbPath("Bgm.dat").c_str()));
    EXPECT_TRUE(back.SaveAll(true));
    EXPECT_EQ(vPicture, ReadFileBytes(DbPath("Picture.dat")));
    std::vector<unsigned char> vNew = ReadFileBytes(DbPath("Sound.dat"));
    ASSERT_GE(vNew.size(), 4u);
    EXPECT_EQ(980 & 0xFF, vNew[0]);
    EXPECT_NE(std::string::npos, std::string(vNew.begin(), vNew.end()).find("changed"));
    EXPECT_FALSE(FileExistsT(DbPath("Bgm.dat")));
}

TEST_F(DatabaseFiles, NothingIsWrittenWhileTheFatalFlagIsSet)
{
    cEdDatabase db;
    // While the flag is set, SaveAll returns false and writes none of the ten files.
    g_bFatal = 1;
    EXPECT_FALSE(db.SaveAll(false));
    for (const char* pszFile : s_apszFiles) EXPECT_FALSE(FileExistsT(DbPath(pszFile))) << pszFile;
}

// The result is the sum of the position times, held at 9999. 5000 + 4000 + 3000 gives 9999. 5000 +
// 4000 + 999 = 9999 stays 9999. With 998 the sum is 9998. With 0x7FFFFFFF in the sum the result is
// still 9999, not a wrapped value.
TEST(Database, SwordTimeIsHeldAt9999)
{
    cEdDatabase db;
    cEdSwordType& t = db.m_vSwordType[0];
    t.m_vPos.resize(3);
    t.m_vPos[0].m_nTime = 5000;
    t.m_vPos[1].m_nTime = 4000;
    t.m_vPos[2].m_nTime = 3000;
    EXPECT_EQ(9999, db.GetSwordTime(0));
    t.m_vPos[2].m_nTime = 999;
    EXPECT_EQ(9999, db.GetSwordTime(0));
    t.m_vPos[2].m_nTime = 998;
    EXPECT_EQ(9998, db.GetSwordTime(0));
    t.m_vPos[0].m_nTime = 0x7FFFFFFF;
    EXPECT_EQ(9999, db.GetSwordTime(0));
    // A stored sword-type number that names nothing.
    EXPECT_EQ(0, db.GetSwordTime(1));
    EXPECT_EQ(0, db.GetSwordTime(-1));
    EXPECT_FALSE(g_bFatal);
}
