// The upgrade of System files of older data versions, as golden results: the value fields of
// every version from 0 to 980, the lists of a very old file, and the lists the scenes index by
// fixed numbers, which a read always leaves at least at their default lengths.
#include "common/log/Log.h"
#include "model/system/EdSystem.h"
#include "tests/model/system/SysFile.h"
#include "tests/model/system/SysTestUtil.h"
#include <gtest/gtest.h>

namespace {
// What the upgrade gives field nField of a file of version v when nLow <= v < nBelow. Later
// rows see the results of earlier ones.
struct sValueStep {
    // Field number, 1-based, used directly as an index into the vector ExpectedValues builds, so
    // it must lie in 1..SYS_FIELD_COUNT.
    int nField;
    // First version the row applies to. The range is half-open, so {48, 617, 637, 0} covers
    // versions 617 to 636.
    int nLow;
    // First version the row no longer applies to. A file of exactly this version keeps what the
    // read gave the field.
    int nBelow;
    // Either a literal below COPY_OF (the largest here is 177) or an offset from COPY_OF or
    // ONE_IF_ZERO that names another field.
    int nValue;
};
// ExpectedValues tests ONE_IF_ZERO before COPY_OF. The markers therefore only decode right while
// COPY_OF plus any field number stays below ONE_IF_ZERO and every literal stays below COPY_OF.
const int COPY_OF = 1000;      // nValue - COPY_OF: the field whose value is copied
const int ONE_IF_ZERO = 2000;  // nValue - ONE_IF_ZERO: 1 when that field is 0, else 0

// Row order matters where a row reads another field. Field 44 reads field 34, which an earlier row
// sets to 0 below 187, so version 186 gets 1. At 187 field 34 keeps a nonzero value, so field 44
// gets 0. Field 12 copies field 11, which is set to 1 below 184. Field 83 has two rows: 0 below
// 656, then 1 up to 844.
const sValueStep s_aSteps[] = {
    {9, 0, 113, 0},     {15, 0, 157, 0},    {24, 0, 167, 1},    {25, 0, 167, 1},    {28, 0, 167, 1},
    {29, 0, 167, 1},    {8, 0, 170, 0},     {11, 0, 184, 1},    {1, 0, 185, 1},     {34, 0, 187, 0},
    {35, 0, 187, 0},    {36, 0, 187, 177},  {37, 0, 187, 0},    {26, 0, 188, 1},    {30, 0, 188, 1},
    {32, 0, 188, 1},    {19, 0, 191, 0},    {20, 0, 191, 0},    {33, 0, 192, 1},    {6, 0, 205, 60},
    {38, 0, 214, 1},    {27, 0, 224, 0},    {31, 0, 224, 0},    {40, 0, 261, 1},    {41, 0, 272, 0},
    {42, 0, 287, 0},    {44, 0, 289, ONE_IF_ZERO + 34},         {43, 0, 515, 16},   {46, 0, 525, 1},
    {47, 0, 555, 1},    {48, 0, 617, 1},    {48, 617, 637, 0},  {49, 0, 669, 1},    {93, 0, 670, 0},
    {94, 0, 670, 2},    {50, 0, 677, 1},    {51, 0, 695, 1},    {52, 0, 696, 1},    {53, 0, 697, 1},
    {54, 0, 721, 1},    {55, 0, 728, 1},    {56, 0, 733, 1},    {57, 0, 744, 1},    {58, 0, 749, 1},
    {59, 0, 752, 1},    {45, 0, 757, 0},    {60, 0, 763, 1},    {61, 0, 763, 1},    {62, 0, 768, 1},
    {63, 0, 773, 1},    {64, 0, 781, 1},    {65, 0, 782, 1},    {66, 0, 783, 1},    {67, 0, 793, 1},
    {68, 0, 805, 1},    {69, 0, 808, 1},    {70, 0, 818, 1},    {71, 0, 818, 1},    {72, 0, 819, 1},
    {16, 0, 821, 0},    {73, 0, 822, 1},    {74, 0, 827, 1},    {75, 0, 831, 1},    {76, 817, 833, 1},
    {77, 0, 837, 1},    {3, 0, 838, 1},     {78, 0, 839, 1},    {79, 0, 841, 1},    {80, 0, 845, 1},
    {81, 0, 845, 1},    {82, 0, 845, 1},    {83, 0, 656, 0},    {83, 656, 845, 1},  {10, 0, 855, 1},
    {84, 0, 861, 1},    {85, 0, 875, 1},    {86, 822, 894, 1},  {87, 0, 895, 1},    {88, 890, 896, 1},
    {89, 0, 897, 1},    {90, 0, 904, 1},    {91, 0, 912, 1},    {92, 0, 913, 1},    {17, 0, 932, 0},
    {12, 0, 943, COPY_OF + 11},             {14, 0, 943, 1},    {7, 0, 966, 0},
};

// Neither value is 0, 1 or any literal of s_aSteps, so a field that reads as STORED or PREVIOUS
// shows that no row touched it. The two differ, so a value taken from the file is told apart from
// one left in the record.
const int STORED = 7;    // every field a file stores holds this
const int PREVIOUS = 5;  // every field the record holds before the read

// Builds the expected value of every field after reading a version-v file whose fields all hold
// STORED over a record whose fields all hold PREVIOUS. Slot 0 is unused and stays 0.
std::vector<int> ExpectedValues(int v)
{
    std::vector<int> vExp(SYS_FIELD_COUNT + 1);
    // The starting point is the read without any upgrade: a field the version stores takes the
    // file's value, and any other keeps the record's.
    for (int n = 1; n <= SYS_FIELD_COUNT; n++) vExp[(size_t)n] = SysFieldStored(n, v) ? STORED : PREVIOUS;
    // The current version takes no step, so it reads exactly as stored.
    if (v >= DATA_VERSION) return vExp;
    for (const sValueStep& s : s_aSteps) {
        if (v < s.nLow || v >= s.nBelow) continue;
        int nValue = s.nValue;
        // Reading vExp here, rather than the starting values, is what lets a row see the results
        // of the rows above it.
        if (nValue >= ONE_IF_ZERO) nValue = vExp[(size_t)(nValue - ONE_IF_ZERO)] == 0 ? 1 : 0;
        else if (nValue >= COPY_OF) nValue = vExp[(size_t)(nValue - COPY_OF)];
        vExp[(size_t)s.nField] = nValue;
    }
    return vExp;
}
}

// Every version from 0 to DATA_VERSION is read through the same setup and compared field by field
// against ExpectedValues. Field 39 is neither set nor compared.
TEST(SystemUpgrade, ValueFieldsOfEveryVersion)
{
    cKeepMusicList keep(2);
    for (int v = 0; v <= DATA_VERSION; v++) {
        cSysFile f;
        f.nVersion = v;
        // Every field of the file holds STORED, whichever of them version v actually writes.
        for (int n = 1; n <= SYS_FIELD_COUNT; n++) f.vValues[(size_t)n] = STORED;
        cEdSystem rec;
        for (int n = 1; n <= SYS_FIELD_COUNT; n++)
            if (n != 39) SetSysField(rec, n, PREVIOUS);
        // The ASSERT stops at the first version that fails to decode and names it, instead of
        // piling up one failure per field.
        ASSERT_TRUE(DecodeRecord(rec, f.Record(), v)) << "version " << v;
        const std::vector<int> vExp = ExpectedValues(v);
        for (int n = 1; n <= SYS_FIELD_COUNT; n++) {
            if (n != 39) {
                ASSERT_EQ(vExp[(size_t)n], GetSysField(rec, n)) << "version " << v << ", field " << n;
            }
        }
    }
    // g_bFatal must still be 0 after all versions have been read.
    EXPECT_EQ(0, g_bFatal);
}

// The range-gated steps and the steps that depend on the version or on other fields, by name.
TEST(SystemUpgrade, RangeGatedSteps)
{
    cKeepMusicList keep(2);
    struct sCase {
        int nVersion;
        int nField;
        int nExpected;
    };
    // Cases sit on both sides of each range edge. Field 76's row covers 817 to 832, so 816 keeps
    // PREVIOUS, 817 and 832 get 1, and 833 reads STORED. From 184 on, field 11 reads STORED, so
    // field 12's copy of it looks the same as field 12 read straight from the file at 943.
    const sCase aCases[] = {
        {100, 76, PREVIOUS}, {100, 86, PREVIOUS}, {100, 88, PREVIOUS}, {100, 83, 0}, {100, 48, 1},
        {150, 24, 1},        {150, 26, 1},        {150, 76, PREVIOUS},  {150, 86, PREVIOUS}, {150, 88, PREVIOUS},
        {615, 48, 1},        {616, 48, 1},        {617, 48, 0},         {620, 48, 0},        {637, 48, STORED},
        {600, 83, 0},        {655, 83, 0},        {656, 83, 1},         {700, 83, 1},        {845, 83, STORED},
        {816, 76, PREVIOUS}, {817, 76, 1},        {820, 76, 1},         {832, 76, 1},        {833, 76, STORED},
        {820, 86, PREVIOUS}, {820, 88, PREVIOUS}, {821, 86, PREVIOUS},  {822, 86, 1},        {893, 86, 1},
        {894, 86, STORED},   {895, 86, STORED},   {889, 88, PREVIOUS},  {890, 88, 1},        {893, 88, 1},
        {895, 88, 1},        {896, 88, STORED},   {186, 44, 1},         {187, 44, 0},        {289, 44, STORED},
        {183, 12, 1},        {184, 12, STORED},   {942, 12, STORED},    {943, 12, STORED},   {979, 7, STORED},
    };
    for (const sCase& c : aCases) {
        cSysFile f;
        f.nVersion = c.nVersion;
        // Same setup as ValueFieldsOfEveryVersion, with one version and one field checked per
        // case.
        for (int n = 1; n <= SYS_FIELD_COUNT; n++) f.vValues[(size_t)n] = STORED;
        cEdSystem rec;
        for (int n = 1; n <= SYS_FIELD_COUNT; n++) {
            if (n != 39) SetSysField(rec, n, PREVIOUS);
        }
        ASSERT_TRUE(DecodeRecord(rec, f.Record(), c.nVersion));
        EXPECT_EQ(c.nExpected, GetSysField(rec, c.nField)) << "version " << c.nVersion << ", field " << c.nField;
    }
}

namespace {
// A file of version 100 with the lists of its time: words, menus, stock flags and options.
cSysFile VeryOldFile()
{
    // Version 100 is below every nBelow in s_aSteps, so every row that starts at 0 applies to it.
    cSysFile f;
    f.nVersion = 100;
    f.strTitle = "昔のゲーム";
    // 22 flags. The read inserts one flag at each of 16, 14 and 9, with values 1, 0 and 0, giving
    // the 25 the test expects.
    f.vStock = {1, 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1, 0, 1, 0, 1};
    // Five status items. The third number of each reads back as m_nDigits, as item B's 6 shows.
    f.vItems = {{1, 0, 5, 0, 0, 0, "A"}, {0, 1, 6, 0, 0, 0, "B"}, {1, 1, 0, 0, 0, 0, "C"},
                {1, 1, 0, 0, 0, 0, "D"}, {1, 0, 2, 0, 0, 0, "E"}};
    f.vLives = {3, 4, 6, 9};
    // 28 words. After the read, the list as a whole equals the default m_vText.
    f.vWords = {"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間",
                "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる", "タイトルへ戻る", "やっぱりやめる",
                "しゅうりょう", "つづける", "リトライ", "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る",
                "スペースキーで終了", "F3キーでランキングへ登録", "旧21", "旧22", "旧23", "旧24", "旧25", "旧26", "旧27"};
    f.vSounds = std::vector<std::string>(17, "");
    f.vSounds[3] = "wave\\err.wav";
    // Four BGM numbers, which the read extends to six.
    f.vBgm = {2, 3, 4, 5};
    f.vTitleMenu = {{1, "はじめから"}, {1, "つづきから"}, {1, "チャレンジ"}, {1, "フリー"},
                    {1, "リプレイ"},   {0, "オプション"}, {1, "おわり"}};
    f.vMapMenu = {{1, "セーブ"}, {1, "もどる"}, {0, "タイトルへ"}};
    f.vOptionMenu = {{1, "カラー"}, {1, "BGM"}, {1, "SE"}, {1, "ランキング登録"}, {1, "ランキング登録名"}, {1, "もどる"}};
    // Five option rows of the time. The read places them among the eleven rows of the current
    // table.
    f.vIni = {{0, 0, "WindowMode", ""}, {0, 0, "Bpp", ""}, {0, 3, "VSync", ""}, {0, 1, "ShowFps", ""},
              {1, 0, "FreeStage", ""}};
    return f;
}
}

TEST(SystemUpgrade, VeryOldFileGetsEveryStep)
{
    cKeepMusicList keep(6);
    cEdSystem rec;
    ASSERT_TRUE(DecodeRecord(rec, VeryOldFile().Record(), 100));
    cEdSystem def;

    EXPECT_EQ("昔のゲーム", rec.m_strTitle);
    EXPECT_EQ(def.m_strHelp, rec.m_strHelp);
    EXPECT_EQ(0, rec.m_bShowHelp);
    // Flags inserted at 16, 14 and 9, in that order.
    EXPECT_EQ(std::vector<unsigned char>({1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1,
                                          1, 1, 1, 0, 1, 0, 1}),
              rec.m_bbStock);
    // The reset flags are not in this file. All 25 come back 0, matching the stock list's new
    // length.
    EXPECT_EQ(std::vector<unsigned char>(25, 0), rec.m_bbStockReset);
    ASSERT_EQ(5u, rec.m_vStatusItem.size());
    for (int i = 0; i < 5; i++) {
        const cEdSysItem& it = rec.m_vStatusItem[(size_t)i];
        EXPECT_EQ(1, it.m_bShowNumber) << i;
        EXPECT_EQ(i == 2 || i == 3 ? 33 : 0, it.m_nWarnValue) << i;
        EXPECT_EQ(i == 2 || i == 3 ? 1 : 0, it.m_bWarnPercent) << i;
    }
    EXPECT_EQ("C", rec.m_vStatusItem[2].m_strLabel);
    EXPECT_EQ(6, rec.m_vStatusItem[1].m_nDigits);
    EXPECT_EQ(std::vector<int>({3, 4, 6, 9}), rec.m_vLives);
    // Of the four infinite-lives flags, only the last is on after the read.
    EXPECT_EQ(std::vector<int>({0, 0, 0, 1}), rec.m_vLivesInfinite);
    ASSERT_EQ(4u, rec.m_vRanking.size());
    // The read grows the ranking list to four entries. The first three show their first three
    // columns, the fourth none.
    for (int i = 0; i < 4; i++) {
        const unsigned char b = i < 3 ? 1 : 0;
        EXPECT_EQ(std::vector<unsigned char>({b, b, b, 0, 0}), rec.m_vRanking[(size_t)i].m_bbColumn) << i;
    }
    // Every inserted word ends where the defaults have it; the replay help is set in place.
    EXPECT_EQ(def.m_vText, rec.m_vText);
    EXPECT_EQ("wave\\err.wav", rec.m_vSoundFile[3]);
    // The sound list stays at the 17 entries stored, with the one path still at index 3.
    EXPECT_EQ(17u, rec.m_vSoundFile.size());
    // The two added BGM numbers repeat the last stored one, 5, and every loop flag is on.
    EXPECT_EQ(std::vector<int>({2, 3, 4, 5, 5, 5}), rec.m_vBgmNo);
    EXPECT_EQ(std::vector<unsigned char>(6, 1), rec.m_bbBgmLoop);

    ASSERT_EQ(7u, rec.m_vTitleMenu.size());
    EXPECT_EQ("おわり", rec.m_vTitleMenu[6].m_strText);
    EXPECT_EQ(0, rec.m_vTitleMenu[5].m_bShown);
    // The three stored items keep their order and visibility, and オートセーブ is inserted second,
    // shown.
    const std::vector<std::pair<int, std::string>> vMap = {{1, "セーブ"}, {1, "オートセーブ"}, {1, "もどる"}, {0, "タイトルへ"}};
    ASSERT_EQ(vMap.size(), rec.m_vMapMenu.size());
    for (size_t i = 0; i < vMap.size(); i++) {
        EXPECT_EQ(vMap[i].first, rec.m_vMapMenu[i].m_bShown) << i;
        EXPECT_EQ(vMap[i].second, rec.m_vMapMenu[i].m_strText) << i;
    }
    // Six stored items become ten. ゲームパッド goes in second, and three hidden replay items go in
    // before もどる, which stays last.
    const std::vector<std::pair<int, std::string>> vOption = {
        {1, "カラー"}, {1, "ゲームパッド"}, {1, "BGM"}, {1, "SE"}, {1, "ランキング登録"}, {1, "ランキング登録名"},
        {0, "リプレイ自動保存"}, {0, "リプレイ再生順"}, {0, "リプレイのメッセージ自動進行秒数"}, {1, "もどる"}};
    ASSERT_EQ(vOption.size(), rec.m_vOptionMenu.size());
    for (size_t i = 0; i < vOption.size(); i++) {
        EXPECT_EQ(vOption[i].first, rec.m_vOptionMenu[i].m_bShown) << i;
        EXPECT_EQ(vOption[i].second, rec.m_vOptionMenu[i].m_strText) << i;
    }
    EXPECT_EQ(def.m_vRankingKind, rec.m_vRankingKind);
    EXPECT_EQ(def.m_vReplaySaveKind, rec.m_vReplaySaveKind);
    EXPECT_EQ(def.m_vReplayOrderKind, rec.m_vReplayOrderKind);

    // The five stored keys end up among eleven. Direct3D is added first with default 1, and the
    // stored VSync default 3 becomes 2, while WindowMode, Bpp, ShowFps and FreeStage keep their
    // defaults.
    const std::vector<std::pair<std::string, int>> vIni = {
        {"Direct3D", 1},        {"WindowMode", 0}, {"Bpp", 0},     {"VSync", 2},   {"D3D_FontCache", 0},
        {"DD_FontCache", 1},    {"DD_VideoStretch", 0}, {"ShowFps", 1}, {"FreeStage", 0}, {"English", 0},
        {"Midi_DirectMusic", 1}};
    ASSERT_EQ(vIni.size(), rec.m_vIniOption.size());
    for (size_t i = 0; i < vIni.size(); i++) {
        EXPECT_EQ(vIni[i].first, rec.m_vIniOption[i].m_strKey) << i;
        EXPECT_EQ(vIni[i].second, rec.m_vIniOption[i].m_nDefault) << i;
        // Only FreeStage, at index 8, keeps the value kind 1 it was stored with.
        EXPECT_EQ(i == 8 ? 1 : 0, rec.m_vIniOption[i].m_nValueKind) << i;
    }
    EXPECT_EQ(0, g_bFatal);
}

// The option table of version 280 gets Direct3D defaulting to 1, not 2, and VSync lowered to 2.
TEST(SystemUpgrade, OptionTableOfVersion280)
{
    cKeepMusicList keep(2);
    // Starts from the default file and swaps in a version-280 option table of five rows.
    cSysFile f = DefaultSysFile();
    f.nVersion = 280;
    f.vIni = {{0, 1, "WindowMode", ""}, {0, 16, "Bpp", ""}, {0, 3, "VSync", ""}, {0, 0, "ShowFps", ""},
              {1, 0, "FreeStage", "stage.stgk"}};
    cEdSystem rec;
    ASSERT_TRUE(DecodeRecord(rec, f.Record(), 280));
    const char* const apszKeys[11] = {"Direct3D",        "WindowMode", "Bpp",       "VSync",   "D3D_FontCache", "DD_FontCache",
                                      "DD_VideoStretch", "ShowFps",    "FreeStage", "English", "Midi_DirectMusic"};
    // The stored defaults 1, 16, 3 and 0 of WindowMode, Bpp, VSync and ShowFps land at indexes 1,
    // 2, 3 and 7, with VSync lowered from 3 to 2. The added keys take their fixed defaults.
    const int anDefaults[11] = {1, 1, 16, 2, 0, 1, 0, 0, 0, 0, 1};
    ASSERT_EQ(11u, rec.m_vIniOption.size());
    for (int i = 0; i < 11; i++) {
        EXPECT_EQ(apszKeys[i], rec.m_vIniOption[(size_t)i].m_strKey) << i;
        EXPECT_EQ(anDefaults[i], rec.m_vIniOption[(size_t)i].m_nDefault) << i;
    }
    // FreeStage moves from index 4 to index 8 together with its string default and value kind.
    EXPECT_EQ("stage.stgk", rec.m_vIniOption[8].m_strDefault);
    EXPECT_EQ(1, rec.m_vIniOption[8].m_nValueKind);
}

TEST(SystemUpgrade, MusicOfVersion900TakesTheFreeModesForReplayAndOptions)
{
    cKeepMusicList keep(9);
    cSysFile f = DefaultSysFile();
    f.nVersion = 900;
    // Four stored BGM numbers and four loop flags, as a version-900 file holds them.
    f.vBgm = {2, 3, 4, 5};
    f.vBgmLoop = {1, 0, 1, 0};
    cEdSystem rec;
    ASSERT_TRUE(DecodeRecord(rec, f.Record(), 900));
    // The two added numbers repeat the last stored one, 5, and the two added loop flags come back
    // 0.
    EXPECT_EQ(std::vector<int>({2, 3, 4, 5, 5, 5}), rec.m_vBgmNo);
    EXPECT_EQ(std::vector<unsigned char>({1, 0, 1, 0, 0, 0}), rec.m_bbBgmLoop);
}

// Above the last threshold nothing is upgraded: the file reads as it is stored.
TEST(SystemUpgrade, Version979ReadsAsStored)
{
    cKeepMusicList keep(2);
    cSysFile f = DefaultSysFile();
    f.nVersion = 979;
    // Field 7 is set to 0 and option item 1 is changed, so the byte comparison shows that both
    // pass through the read as stored.
    f.vValues[7] = 0;
    // Ten option items, the length a read of an older file grows the menu to, so nothing is
    // inserted.
    f.vOptionMenu.resize(10);
    f.vOptionMenu[1] = {0, "パッド"};
    cEdSystem rec;
    ASSERT_TRUE(DecodeRecord(rec, f.Record(), 979));
    // Re-encoding at the current version must give the file's own bytes. nVersion now matches so
    // that the version number is not the one difference.
    f.nVersion = DATA_VERSION;
    EXPECT_TRUE(SameBytes(f.Record(), EncodeRecord(rec)));
}

// A file older than the ranking settings, read over a record that holds fewer than four of
// them: the upgrade sizes the list before it sets their columns.
TEST(SystemUpgrade, RankingColumnsOfAnOldFileOverAShortList)
{
    cKeepMusicList keep(2);
    // The very old file, relabelled 150, is read over a record whose ranking list has two entries,
    // the second with only two columns.
    cSysFile f = VeryOldFile();
    f.nVersion = 150;
    cEdSystem rec;
    rec.m_vRanking.resize(2);
    rec.m_vRanking[1].m_bbColumn.resize(2);
    ASSERT_TRUE(DecodeRecord(rec, f.Record(), 150));
    // The read must size the list and its columns before it writes them, and g_bFatal stays 0.
    EXPECT_EQ(0, g_bFatal);
    ASSERT_EQ(4u, rec.m_vRanking.size());
    // Entry 0 gets its first three columns on and entry 1 its first two. Entry 2 comes back off,
    // and entry 3 comes back with five columns all 0.
    EXPECT_EQ(std::vector<unsigned char>({1, 1, 1, 0, 0}), rec.m_vRanking[0].m_bbColumn);
    EXPECT_EQ(std::vector<unsigned char>({1, 1, 0, 0, 0}), rec.m_vRanking[1].m_bbColumn);
    EXPECT_EQ(0, rec.m_vRanking[2].m_bOn);
    EXPECT_EQ(std::vector<unsigned char>(5, 0), rec.m_vRanking[3].m_bbColumn);
}

// Lists that the scenes index by fixed numbers come back at least at their default lengths,
// the missing entries holding their defaults; longer lists are kept.
TEST(SystemUpgrade, ShortListsArePaddedWithTheDefaults)
{
    cKeepMusicList keep(2);
    cSysFile f = DefaultSysFile();
    // Every list below is set shorter than its default, except the option menu, which is set
    // longer, and the title menu and replay save kinds, which are emptied.
    f.vStock = {0, 0};
    f.vItems.resize(1);
    f.vLives = {9};
    f.vLivesInfinite = {0, 0};
    f.vRanking = {{0, {0, 0}}};
    f.vWords = {"世界", "面"};
    f.vSounds = {"a.wav"};
    f.vBgmLoop = {0};
    f.vTitleMenu.clear();
    f.vMapMenu = {{0, "保存"}};
    f.vOptionMenu.resize(12, {1, "余分"});
    f.vRankingKinds = {"手動"};
    f.vReplaySaveKinds.clear();
    f.vIni = {{0, 1, "D3D", ""}};
    cEdSystem rec;
    ASSERT_TRUE(DecodeRecord(rec, f.Record()));
    cEdSystem def;

    // Two stored stock flags become 25. The stored 0s stay at indexes 0 and 1, and index 13 takes
    // its default, 1.
    EXPECT_EQ(25u, rec.m_bbStock.size());
    EXPECT_EQ(0, rec.m_bbStock[1]);
    EXPECT_EQ(1, rec.m_bbStock[13]);
    ASSERT_EQ(5u, rec.m_vStatusItem.size());
    EXPECT_EQ("人", rec.m_vStatusItem[4].m_strLabel);
    // The one stored life count, 9, stays first, and entries 1 to 3 take the defaults 5, 5 and 99.
    EXPECT_EQ(std::vector<int>({9, 5, 5, 99}), rec.m_vLives);
    EXPECT_EQ(std::vector<int>({0, 0, 1, 1}), rec.m_vLivesInfinite);
    ASSERT_EQ(4u, rec.m_vRanking.size());
    EXPECT_EQ(std::vector<unsigned char>(5, 0), rec.m_vRanking[0].m_bbColumn);
    EXPECT_EQ(1, rec.m_vRanking[1].m_bOn);
    EXPECT_EQ(std::vector<unsigned char>(5, 1), rec.m_vRanking[2].m_bbColumn);
    // Two words become 39. The stored ones keep indexes 0 and 1, and the rest are the defaults, as
    // スコア at 2 and the last word at 38 show.
    ASSERT_EQ(39u, rec.m_vText.size());
    EXPECT_EQ("面", rec.m_vText[1]);
    EXPECT_EQ("スコア", rec.m_vText[2]);
    EXPECT_EQ("ファイル名順↑", rec.m_vText[38]);
    ASSERT_EQ(17u, rec.m_vSoundFile.size());
    EXPECT_EQ("a.wav", rec.m_vSoundFile[0]);
    // The one stored loop flag, 0, stays first, and the five added flags are on.
    EXPECT_EQ(std::vector<unsigned char>({0, 1, 1, 1, 1, 1}), rec.m_bbBgmLoop);
    ASSERT_EQ(7u, rec.m_vTitleMenu.size());
    EXPECT_EQ("しゅうりょう", rec.m_vTitleMenu[6].m_strText);
    ASSERT_EQ(4u, rec.m_vMapMenu.size());
    EXPECT_EQ(0, rec.m_vMapMenu[0].m_bShown);
    EXPECT_EQ("タイトルへ", rec.m_vMapMenu[3].m_strText);
    // All twelve stored option items are kept, the last of them 余分.
    ASSERT_EQ(12u, rec.m_vOptionMenu.size());
    EXPECT_EQ("余分", rec.m_vOptionMenu[11].m_strText);
    ASSERT_EQ(4u, rec.m_vRankingKind.size());
    EXPECT_EQ("手動", rec.m_vRankingKind[0]);
    EXPECT_EQ(def.m_vRankingKind[3], rec.m_vRankingKind[3]);
    EXPECT_EQ(def.m_vReplaySaveKind, rec.m_vReplaySaveKind);
    // The one stored row keeps its key D3D at index 0. Ten more rows follow, up to
    // Midi_DirectMusic, with FreeStage's value kind 1 at index 8.
    ASSERT_EQ(11u, rec.m_vIniOption.size());
    EXPECT_EQ("D3D", rec.m_vIniOption[0].m_strKey);
    EXPECT_EQ("Midi_DirectMusic", rec.m_vIniOption[10].m_strKey);
    EXPECT_EQ(1, rec.m_vIniOption[8].m_nValueKind);
    EXPECT_EQ(0, g_bFatal);
}
