// The database as the player loads it from data\database\: ten files of any data version, the
// failures that stop the start, and the working copies made afterwards.
#include "common/log/Log.h"
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"
#include "game/data/PlayerDatabase.h"
#include "tests/game/data_records/PlayerDataTest.h"

namespace {

// The files in load order. DbPath, WriteAll and Snapshot all use these same positions, so
// DbPath(4) is Effect.dat and Snapshot(...)[7] is the picture list.
const char* const s_apszFiles[10] = {"AnimeSet.dat", "Anime.dat",       "Bmp_CharaExc.dat", "SwordType.dat",
                                     "Effect.dat",   "CharaEffect.dat", "ScrEffect.dat",    "Picture.dat",
                                     "Sound.dat",    "Bgm.dat"};

// The path is relative: it resolves against the directory that SetUp switches into.
std::string DbPath(int i)
{
    return std::string("data\\database\\") + s_apszFiles[i];
}

// Encodes one list through a memory cRecFile with the current writer, copies its bytes out, and
// deletes the file object.
template <class T>
std::vector<unsigned char> EncodeList(std::vector<T>& v)
{
    cRecFile* fp = cRecFile::CreateMemory();
    WriteDbList(v, fp);
    std::vector<unsigned char> out(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return out;
}

// Every list of a database in the current encoding, to compare two databases.
std::vector<std::vector<unsigned char>> Snapshot(cEdDatabase& db)
{
    return {EncodeList(db.m_vAnimeSet), EncodeList(db.m_vAnime),        EncodeList(db.m_vCharaSp),
            EncodeList(db.m_vSwordType), EncodeList(db.m_vEffect),      EncodeList(db.m_vCharaEffect),
            EncodeList(db.m_vScreenEffect), EncodeList(db.m_vPicture), EncodeList(db.m_vSound),
            EncodeList(db.m_vBgm)};
}

// A database whose every list differs from the defaults.
cEdDatabase Sample()
{
    // Relies on the default list sizes. The animation list gets a third entry by push_back before
    // index 2 is used, and the screen effects likewise before index 2.
    cEdDatabase db;
    db.m_vAnimeSet[0].m_strName = "セット";
    db.m_vAnimeSet[0].m_nFlyShift = 12;
    db.m_vAnime.push_back(cEdAnime());
    db.m_vAnime[2].m_strName = "ジャンプ";
    db.m_vAnime[2].m_vPattern.resize(3);
    db.m_vAnime[2].m_vPattern[1].m_nFrame = 7;
    db.m_vCharaSp[1].m_strPath = "bmp\\chara_sp\\a.bmp";
    db.m_vCharaSp[1].m_nGiant = 1;
    db.m_vCharaSp[1].m_nGiantSize = 4;
    db.m_vSwordType[0].m_vPos.push_back(cEdSwordPos());
    db.m_vSwordType[0].m_vPos[1].m_nTime = 8;
    db.m_vEffect[1].m_nWidth = 48;
    db.m_vEffect[1].m_vFrame.resize(2);
    db.m_vCharaEffect[0].m_nKind = 5;
    db.m_vCharaEffect[1].m_nKind = 2;
    db.m_vCharaEffect[1].m_anParam[0] = 10;
    db.m_vCharaEffect[1].m_anParam[1] = 1;
    db.m_vCharaEffect[1].m_anParam[2] = 9;
    db.m_vScreenEffect.push_back(cEdScreenEffect());
    db.m_vScreenEffect[0].m_nKind = 3;
    db.m_vScreenEffect[2].m_nKind = 1;
    for (int i = 0; i < 5; i++) db.m_vScreenEffect[2].m_anParam[i] = 10 * (i + 1);
    db.m_vPicture[1].m_strName = "絵";
    db.m_vSound[1].m_strPath = "wave\\a.wav";
    db.m_vSound[1].m_nNameFromFile = 1;
    db.m_vBgm[1].m_nVolume = 40;
    return db;
}

// SetUp gives each test an empty data\database tree in a temporary directory, makes that directory
// current, and sends the report to Report_Game.txt there. TearDown deletes the directory changer
// before the base class runs, and resets g_Database so the next test starts from the defaults.
class DatabaseLoad : public PlayerData {
protected:
    void SetUp() override
    {
        PlayerData::SetUp();
        // CreateDirectoryA makes one level at a time, so data is made before data\database.
        CreateDirectoryA((m_dir / "data").c_str(), nullptr);
        CreateDirectoryA((m_dir / "data\\database").c_str(), nullptr);
        m_pCd = new cChangeDir(m_dir.Path());
        SetReportFile((m_dir / "Report_Game.txt").c_str());
        SetDataVersion(DATA_VERSION, 1);  // as the player's start-up
    }
    void TearDown() override
    {
        delete m_pCd;
        g_Database = cEdDatabase();
        PlayerData::TearDown();
    }

    // The ten files of db as the editor of nVersion wrote them.
    static void WriteAll(cEdDatabase& db, int nVersion)
    {
        int i = 0;
        auto one = [&](auto& v) {
            cFixtureWriter w(nVersion);
            w.List(v);
            ASSERT_TRUE(w.Save(DbPath(i++)));
        };
        one(db.m_vAnimeSet);
        one(db.m_vAnime);
        one(db.m_vCharaSp);
        one(db.m_vSwordType);
        one(db.m_vEffect);
        one(db.m_vCharaEffect);
        one(db.m_vScreenEffect);
        one(db.m_vPicture);
        one(db.m_vSound);
        one(db.m_vBgm);
    }

    // Collects the text of every captured message box, checking that each one carries the same
    // caption.
    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> v;
        for (const sCapturedBox& b : m_boxes.Boxes()) {
            EXPECT_EQ("エラー", b.strCaption);
            v.push_back(b.strText);
        }
        return v;
    }

    cTempDir m_dir;
    cChangeDir* m_pCd = nullptr;
    cBoxCapture m_boxes;
};

// The closing message that follows the message for whichever file failed.
const char* const s_pszGiveUp = "データベースの読み込みに失敗…";

} // namespace

TEST_F(DatabaseLoad, TenFilesOfTheCurrentVersion)
{
    cEdDatabase src = Sample();
    WriteAll(src, 980);
    ASSERT_EQ(1, LoadPlayerDatabase());
    EXPECT_TRUE(BoxTexts().empty());

    // Entry 0 of the two effect lists is no effect, whatever the file says.
    EXPECT_EQ(0, g_Database.m_vCharaEffect[0].m_nKind);
    EXPECT_EQ(0, g_Database.m_vScreenEffect[0].m_nKind);
    EXPECT_EQ(2, g_Database.m_vCharaEffect[1].m_nKind);
    src.FixFirstEntries();
    EXPECT_EQ(Snapshot(src), Snapshot(g_Database));

    // The working copies hold the entries played backwards; the database keeps them forwards.
    ASSERT_EQ(2u, g_vCharaEffectWork.size());
    // Character effect 1 has kind 2 and parameters {10,1,9}. Its work copy holds {10,9,1}, and
    // screen effect 2 of kind 1 turns {10..50} into {10,40,50,20,30}.
    EXPECT_EQ(9, g_vCharaEffectWork[1].m_anParam[1]);
    EXPECT_EQ(1, g_vCharaEffectWork[1].m_anParam[2]);
    EXPECT_EQ(1, g_Database.m_vCharaEffect[1].m_anParam[1]);
    ASSERT_EQ(3u, g_vScreenEffectWork.size());
    EXPECT_EQ((std::vector<int>{10, 40, 50, 20, 30}),
              std::vector<int>(g_vScreenEffectWork[2].m_anParam, g_vScreenEffectWork[2].m_anParam + 5));
    ASSERT_EQ(2u, g_vCharaEffectStateRev.size());
    EXPECT_EQ(&g_vCharaEffectWork[1], g_vCharaEffectStateRev[1].m_pEffect);
    EXPECT_EQ(&g_Database.m_vCharaEffect[1], g_vCharaEffectState[1].m_pEffect);
    EXPECT_EQ(3u, g_vScreenEffectState.size());
    // The motion tables are rebuilt from the loaded lists: three animations and two effects.
    EXPECT_EQ(3u, AnimePatternTable.size());
    EXPECT_EQ(2u, EffectPatternTable.size());
}

// The editor's database window saves through the database's own writer; the player reads
// those files back with every edit.
TEST_F(DatabaseLoad, WhatTheEditorSavesIsWhatThePlayerLoads)
{
    g_Database = Sample();
    g_Database.m_vPicture[1].m_strPath = ".\\bmp\\picture\\title.bmp";
    g_Database.m_vBgm[1].m_strName = "title";
    ASSERT_TRUE(g_Database.SaveAll(false));
    cEdDatabase saved = g_Database;
    g_Database = cEdDatabase();
    ASSERT_EQ(1, LoadPlayerDatabase());
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Snapshot(saved), Snapshot(g_Database));
    EXPECT_EQ(".\\bmp\\picture\\title.bmp", g_Database.m_vPicture[1].m_strPath);
    EXPECT_EQ(40, g_Database.m_vBgm[1].m_nVolume);
}

TEST_F(DatabaseLoad, MissingFileStopsTheLoadWithItsMessage)
{
    cEdDatabase src = Sample();
    WriteAll(src, 980);
    // Deleting Effect.dat (index 4) stops the load there. The four lists read before it hold src,
    // and Effect.dat and every later list keep their defaults.
    ASSERT_TRUE(DeleteFileA(DbPath(4).c_str()));
    const auto vDefaults = Snapshot(g_Database);

    EXPECT_EQ(0, LoadPlayerDatabase());
    EXPECT_EQ((std::vector<std::string>{"data\\database\\Effect.dat の読み込みに失敗しました！", s_pszGiveUp}),
              BoxTexts());
    const auto vNow = Snapshot(g_Database);
    const auto vSrc = Snapshot(src);
    for (int i = 0; i < 10; i++) EXPECT_EQ(i < 4 ? vSrc[(size_t)i] : vDefaults[(size_t)i], vNow[(size_t)i]) << i;
    const std::string strLog = ReadFileText(m_dir / "Report_Game.txt");
    EXPECT_NE(std::string::npos, strLog.find("data\\database\\Effect.dat の読み込みに失敗しました！"));
    EXPECT_NE(std::string::npos, strLog.find(s_pszGiveUp));
}

TEST_F(DatabaseLoad, NewerFileStopsTheLoadWithTheVersionText)
{
    cEdDatabase src = Sample();
    WriteAll(src, 980);
    // Anime.dat is rewritten one version above 980.
    cFixtureWriter w(981);
    w.List(src.m_vAnime);
    ASSERT_TRUE(w.Save(DbPath(1)));

    EXPECT_EQ(0, LoadPlayerDatabase());
    EXPECT_EQ((std::vector<std::string>{"data\\database\\Anime.dat の読み込みに失敗しました！\n"
                                        "実行ファイル(.exe)より上位のバージョンのファイルは使用できません。",
                                        s_pszGiveUp}),
              BoxTexts());
    // The animation list keeps its default two entries rather than Sample's three. The animation
    // set, read before it, has Sample's name.
    EXPECT_EQ(2u, g_Database.m_vAnime.size());
    EXPECT_EQ("セット", g_Database.m_vAnimeSet[0].m_strName);
}

// A cut or impossible file is refused as a whole: its list stays as it was and the load stops.
TEST_F(DatabaseLoad, DamagedFileIsRefusedAndItsListKept)
{
    cEdDatabase src = Sample();
    WriteAll(src, 980);
    std::vector<unsigned char> vPicture = ReadFileBytes(DbPath(7));
    // Cutting three bytes from Picture.dat makes the whole file refused. The picture list stays at
    // the defaults, and the screen effects, read earlier, hold Sample's three.
    vPicture.resize(vPicture.size() - 3);
    ASSERT_TRUE(WriteFileBytes(DbPath(7), vPicture));
    EXPECT_EQ(0, LoadPlayerDatabase());
    EXPECT_EQ((std::vector<std::string>{"data\\database\\Picture.dat の読み込みに失敗しました！", s_pszGiveUp}),
              BoxTexts());
    cEdDatabase defaults;
    EXPECT_EQ(Snapshot(defaults)[7], Snapshot(g_Database)[7]);
    EXPECT_EQ(3u, g_Database.m_vScreenEffect.size());

    // A sword type whose position count is beyond the file.
    cEdSwordType sword;
    sword.m_vPos.clear();
    cFixtureWriter body(980);
    body.Write(sword);
    std::vector<unsigned char> vSword = body.Body();
    vSword.resize(vSword.size() - 4);  // its position count 0
    cFixtureWriter w(980);
    // The file is a count of one sword type, that type's body without its position count, then a
    // position count of 100000, which the remaining bytes cannot hold.
    w.I32(1).Bytes(vSword).I32(100000);
    ASSERT_TRUE(w.Save(DbPath(3)));
    g_Database = cEdDatabase();
    EXPECT_EQ(0, LoadPlayerDatabase());
    // The sword list keeps its default single type with one position, and the failure does not set
    // the fatal flag.
    EXPECT_EQ(1u, g_Database.m_vSwordType.size());
    EXPECT_EQ(1u, g_Database.m_vSwordType[0].m_vPos.size());
    EXPECT_FALSE(g_bFatal);
}

TEST_F(DatabaseLoad, CountZeroKeepsTheDefaultsAndGoesOn)
{
    cEdDatabase src = Sample();
    WriteAll(src, 980);
    cFixtureWriter w(980);
    // A file holding only a count of 0 leaves the character effects at their two defaults (kinds 0
    // and 1). Loading still succeeds and goes on to Bgm.dat, whose volume of 40 is read.
    w.I32(0);
    ASSERT_TRUE(w.Save(DbPath(5)));
    ASSERT_EQ(1, LoadPlayerDatabase());
    ASSERT_EQ(2u, g_Database.m_vCharaEffect.size());
    EXPECT_EQ(0, g_Database.m_vCharaEffect[0].m_nKind);
    EXPECT_EQ(1, g_Database.m_vCharaEffect[1].m_nKind);
    EXPECT_EQ(40, g_Database.m_vBgm[1].m_nVolume);
}

TEST_F(DatabaseLoad, SwordTypesOfOldFilesAreCutTo128)
{
    for (int nVersion : {827, 828}) {
        cEdDatabase src;
        src.m_vSwordType.resize(130);
        src.m_vSwordType[127].m_strName = "最後";
        src.m_vSwordType[129].m_strName = "外";
        WriteAll(src, nVersion);
        g_Database = cEdDatabase();
        ASSERT_EQ(1, LoadPlayerDatabase()) << nVersion;
        // At 827 the 130 types are cut to the first 128; from 828 all 130 are kept. Type 127
        // survives either way.
        ASSERT_EQ(nVersion < 828 ? 128u : 130u, g_Database.m_vSwordType.size());
        EXPECT_EQ("最後", g_Database.m_vSwordType[127].m_strName);
    }
}

// Old files, each read as the editor of its version wrote it.
TEST_F(DatabaseLoad, OldVersions)
{
    cEdDatabase src = Sample();
    src.m_vAnimeSet[0].m_vMotion.resize(2);
    src.m_vAnimeSet[0].m_vMotion[0].m_strName = "立つ";
    src.m_vAnimeSet[0].m_vMotion[1].m_strName = "歩く";
    src.m_vAnimeSet[0].m_vMotion[1].m_vPattern[0].m_nFrame = 3;
    src.m_vSwordType[0].m_vPos[0].m_nFlipX = 0;
    src.m_vSwordType[0].m_vPos[0].m_nFlipY = 1;
    src.m_vCharaSp[1].m_nNameFromFile = 1;

    // At 118 the two written motions are read as four. The two added ones each have one pattern
    // with cell 0 and time 1. Sword positions keep their default flips (1 and 0) instead of the
    // written 0 and 1.
    WriteAll(src, 118);
    ASSERT_EQ(1, LoadPlayerDatabase());
    std::vector<cEdAnime>& vMotion = g_Database.m_vAnimeSet[0].m_vMotion;
    ASSERT_EQ(4u, vMotion.size());
    EXPECT_EQ("立つ", vMotion[0].m_strName);
    EXPECT_EQ("歩く", vMotion[1].m_strName);
    EXPECT_EQ(3, vMotion[1].m_vPattern[0].m_nFrame);
    EXPECT_EQ("飛行", vMotion[2].m_strName);
    EXPECT_EQ("飛行移動", vMotion[3].m_strName);
    for (size_t i : {2u, 3u}) {
        ASSERT_EQ(1u, vMotion[i].m_vPattern.size());
        EXPECT_EQ(0, vMotion[i].m_vPattern[0].m_nFrame);
        EXPECT_EQ(1, vMotion[i].m_vPattern[0].m_nTime);
    }
    EXPECT_EQ(0, g_Database.m_vAnimeSet[0].m_nFlyShift);  // not stored before 119
    // Before 138 a sword position stored no mirror flags: the defaults stand.
    EXPECT_EQ(1, g_Database.m_vSwordType[0].m_vPos[0].m_nFlipX);
    EXPECT_EQ(0, g_Database.m_vSwordType[0].m_vPos[0].m_nFlipY);

    src.m_vAnimeSet[0].m_vMotion.resize(5);
    src.m_vAnimeSet[0].m_vMotion[2].m_strName = "跳ぶ";
    g_Database = cEdDatabase();
    // At 127, five motions still come back as four: the first two as written, and index 2 the
    // added fly motion rather than the written one.
    WriteAll(src, 127);
    ASSERT_EQ(1, LoadPlayerDatabase());
    ASSERT_EQ(4u, g_Database.m_vAnimeSet[0].m_vMotion.size());
    EXPECT_EQ("飛行", g_Database.m_vAnimeSet[0].m_vMotion[2].m_strName);
    EXPECT_EQ("歩く", g_Database.m_vAnimeSet[0].m_vMotion[1].m_strName);

    src.m_vAnimeSet[0].m_vMotion.resize(1);
    g_Database = cEdDatabase();
    WriteAll(src, 128);
    ASSERT_EQ(1, LoadPlayerDatabase());
    EXPECT_EQ(1u, g_Database.m_vAnimeSet[0].m_vMotion.size());

    g_Database = cEdDatabase();
    WriteAll(src, 137);
    ASSERT_EQ(1, LoadPlayerDatabase());
    EXPECT_EQ(1, g_Database.m_vSwordType[0].m_vPos[0].m_nFlipX);
    EXPECT_EQ(0, g_Database.m_vSwordType[0].m_vPos[0].m_nFlipY);

    // 151: the character special bitmap stores neither its name flag nor its giant size.
    g_Database = cEdDatabase();
    WriteAll(src, 151);
    ASSERT_EQ(1, LoadPlayerDatabase());
    EXPECT_EQ(0, g_Database.m_vCharaSp[1].m_nNameFromFile);
    EXPECT_EQ(0, g_Database.m_vCharaSp[1].m_nGiant);
    // The giant size falls back to its default of 2, while the path, which is stored, is read.
    EXPECT_EQ(2, g_Database.m_vCharaSp[1].m_nGiantSize);
    EXPECT_EQ("bmp\\chara_sp\\a.bmp", g_Database.m_vCharaSp[1].m_strPath);

    // Before 153 the name flags are stored but dropped.
    for (int nVersion : {152, 153}) {
        g_Database = cEdDatabase();
        WriteAll(src, nVersion);
        ASSERT_EQ(1, LoadPlayerDatabase());
        EXPECT_EQ(nVersion < 153 ? 0 : 1, g_Database.m_vSound[1].m_nNameFromFile) << nVersion;
    }

    // 813: no music volume yet.
    g_Database = cEdDatabase();
    WriteAll(src, 813);
    ASSERT_EQ(1, LoadPlayerDatabase());
    // At 813 the volume stays at its default of 100, while the effect width of 48 is read.
    EXPECT_EQ(100, g_Database.m_vBgm[1].m_nVolume);
    EXPECT_EQ(48, g_Database.m_vEffect[1].m_nWidth);
}

// Up to 510 one parameter of some effect kinds is set to its later default.
TEST_F(DatabaseLoad, EffectParametersOfVersion510)
{
    struct sCase {
        bool bScreen;
        int nKind, nParam, nValue;
    };
    const sCase aCases[] = {
        {false, 4, 4, 2}, {false, 5, 4, 2}, {false, 10, 3, 2}, {true, 6, 4, 8}, {true, 7, 4, 10}, {true, 10, 3, 8},
    };
    for (const sCase& c : aCases)
        for (int nVersion : {510, 511}) {
            cEdCharaEffect ce;
            cEdScreenEffect se;
            // One reference lets the same lines set the kind and parameters on whichever of the
            // two records the case uses.
            cEdEffectParams& e = c.bScreen ? static_cast<cEdEffectParams&>(se) : ce;
            e.m_nKind = c.nKind;
            for (int i = 0; i < 5; i++) e.m_anParam[i] = 50 + i;
            int nGot = c.bScreen ? ThroughVersion(se, nVersion).m_anParam[c.nParam]
                                 : ThroughVersion(ce, nVersion).m_anParam[c.nParam];
            // At 510 the listed parameter is replaced, and at 511 it keeps 50 + its index. For
            // example, character kind 10's parameter 3 is 2 at 510 and 53 at 511.
            EXPECT_EQ(nVersion == 510 ? c.nValue : 50 + c.nParam, nGot)
                << (c.bScreen ? "screen " : "chara ") << c.nKind << " at " << nVersion;
        }
    // Other kinds keep their parameters.
    cEdCharaEffect ce;
    ce.m_nKind = 3;
    ce.m_anParam[4] = 77;
    EXPECT_EQ(77, ThroughVersion(ce, 510).m_anParam[4]);
}

TEST_F(DatabaseLoad, CarriageReturnsAreStripped)
{
    cEdDatabase src;
    src.m_vAnime[1].m_strName = "一行目\r\n二行目";
    src.m_vAnimeSet[0].m_vMotion[2].m_strName = "飛\r行";
    src.m_vPicture[1].m_strPath = "bmp\\\rpic.bmp";
    WriteAll(src, 980);
    ASSERT_EQ(1, LoadPlayerDatabase());
    // Carriage returns are removed wherever they stand: "\r\n" becomes "\n", and a lone "\r"
    // inside a name or path simply goes.
    EXPECT_EQ("一行目\n二行目", g_Database.m_vAnime[1].m_strName);
    EXPECT_EQ("飛行", g_Database.m_vAnimeSet[0].m_vMotion[2].m_strName);
    EXPECT_EQ("bmp\\pic.bmp", g_Database.m_vPicture[1].m_strPath);
}

TEST_F(DatabaseLoad, CopiesAreDeepAndEmptySubListsStayEmpty)
{
    cEdAnimeSet set;
    set.m_vMotion[0].m_vPattern[0].m_nFrame = 4;
    cEdAnimeSet copy(set);
    cEdAnimeSet assigned;
    assigned = set;
    copy.m_vMotion[0].m_vPattern[0].m_nFrame = 9;
    assigned.m_vMotion[0].m_vPattern.clear();
    // Changing the copy's pattern and clearing the assigned set's patterns leave the original's
    // single pattern as it was.
    EXPECT_EQ(4, set.m_vMotion[0].m_vPattern[0].m_nFrame);
    ASSERT_EQ(1u, set.m_vMotion[0].m_vPattern.size());

    cEdAnime none;
    none.m_vPattern.clear();
    // An empty pattern or frame list is read back empty, with no default entry put back.
    EXPECT_TRUE(ThroughVersion(none, 980).m_vPattern.empty());
    cEdEffect noFrames;
    noFrames.m_vFrame.clear();
    EXPECT_TRUE(ThroughVersion(noFrames, 980).m_vFrame.empty());
}
