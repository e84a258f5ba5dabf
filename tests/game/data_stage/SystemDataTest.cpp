// The System record as the player has it: a fresh record's defaults and vocabulary, System
// files of older versions read through the player's loader with their switches and lists, and
// the services the scenes call (ranking columns, warning levels, the boxes of terms).
#include "common/log/Log.h"
#include "common/record/RecordFile.h"
#include "game/data/SystemRules.h"
#include "tests/model/system/SysFile.h"
#include "tests/model/system/SysTestUtil.h"
#include <set>

namespace {

// sSwitch pairs a switch's printable name with a pointer-to-member into cEdSystem. One table then
// drives the default check, the per-version check and the read-as-stored check, each reading the
// value through rec.*pField.
struct sSwitch {
    const char* pszName;
    int cEdSystem::*pField;
};
// SWITCH(x) turns x into the name string and pastes m_b in front of it to form the member. Each
// name is therefore the member name without its m_b prefix. The version cases match against these
// names, so a misspelt name there counts as a switch expected to be 0.
#define SWITCH(name) {#name, &cEdSystem::m_b##name}
// The compatibility switches in file order (positions 38, 40, 46 to 92).
const sSwitch s_aSwitches[] = {
    SWITCH(Compat212ScrollRush),     SWITCH(Compat260FlyGiantPos),     SWITCH(Compat523FlowCheck),
    SWITCH(Compat554Thunder),        SWITCH(Compat616BlockSummon),     SWITCH(Compat668KeyCond),
    SWITCH(Compat676BlockRide),      SWITCH(Compat694MoveSpeed),       SWITCH(Flag696),
    SWITCH(Compat696PreStageFlow),   SWITCH(Compat720WarpInput),       SWITCH(Compat722RushAngle),
    SWITCH(Compat732DistY),          SWITCH(Compat734FlowRepeat),      SWITCH(Compat747ComJump),
    SWITCH(Compat751CodeExec),       SWITCH(Compat759DamageTiming),    SWITCH(Compat759NoEffectShot),
    SWITCH(Compat759RelMove),        SWITCH(Compat772NoMoveAxis),      SWITCH(Compat780CeilImpact),
    SWITCH(Compat781ScrollWarp),     SWITCH(Compat782TurnReverse),     SWITCH(Compat792LeaveFall),
    SWITCH(Compat804GroundTurn),     SWITCH(Compat807BlockCharaCeil),  SWITCH(Compat816BlockCharaFix),
    SWITCH(Compat817OnBlock),        SWITCH(Compat818Lives),           SWITCH(Compat821WarpCoord),
    SWITCH(Compat825StockReset),     SWITCH(Compat829FlyGiantChange),  SWITCH(Compat832PictureFollow),
    SWITCH(Compat836SummonBlocked),  SWITCH(Compat837BlockCharaTouch), SWITCH(Compat840MultiImpact),
    SWITCH(Compat844HeroShortJump),  SWITCH(Compat844EnemyShortJump),  SWITCH(Compat844JumpHeight),
    SWITCH(Compat656RideFall),       SWITCH(Compat860CondCheck),       SWITCH(Compat873KeyHold),
    SWITCH(Compat890WarpScreen),     SWITCH(Compat890BigCoord),        SWITCH(Compat890WalkBigCodeY),
    SWITCH(Compat896WalkVertImpact), SWITCH(Compat903FlowPause),       SWITCH(Compat911Crush),
    SWITCH(Compat912WarpTarget),
};
#undef SWITCH

// Each test builds a cSysFile, writes it into a fresh temporary directory and reads it back with
// the record's own loader, so the whole read and upgrade path runs.
class SystemFile : public testing::Test {
protected:
    void SetUp() override { SetDataVersion(DATA_VERSION, 1); }  // the player strips CR from texts
    // Reads the file through the record loader, as the player's start-up does.
    bool Load(cEdSystem& rec, const cSysFile& f)
    {
        const std::string strPath = m_Dir / "System.dat";
        // The write and the read are joined with &&, so a failed write never reaches LoadFromFile.
        // A load counts as a success only when it returns exactly 1. The fixed file name means a
        // second Load in one test overwrites the first file.
        return WriteFileBytes(strPath, f.File()) && rec.LoadFromFile(strPath.c_str()) == 1;
    }
    cTempDir m_Dir;
    cKeepMusicList m_Music{6};
};

// Texts and Shown reduce a menu list to its strings or its visibility flags, so a whole menu
// compares in one EXPECT_EQ. Shown widens m_bShown to int.
std::vector<std::string> Texts(const std::vector<cEdSysText>& v)
{
    std::vector<std::string> vOut;
    for (const cEdSysText& t : v) vOut.push_back(t.m_strText);
    return vOut;
}
std::vector<int> Shown(const std::vector<cEdSysText>& v)
{
    std::vector<int> vOut;
    for (const cEdSysText& t : v) vOut.push_back(t.m_bShown);
    return vOut;
}

// These are the 39 terms a fresh record holds in m_vText, in index order. The version-150 test
// picks its stored subset by these indices, and the box tests use the terms from index 19 and 26
// onwards.
const char* const DEFAULT_WORDS[39] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる", "オートセーブＯＮ", "オートセーブＯＦＦ",
    "保存先が不明です！一度は「セーブ」して下さい！", "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける",
    "リトライ", "マップへ戻る", "次のリプレイへ", "前のリプレイへ", "リプレイの選択へ", "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了", "F3キーでランキングへ登録",
    "Cキー：ソートの切り替え", "Vキー：エクスプローラーで開く", "Aキー：ファイル情報の更新", "更新日時順↓（推奨）",
    "更新日時順↑", "ファイル名順↓", "ファイル名順↑"};

// The fresh record's m_strHelp equals this text exactly, CRLF pairs included. Only a file read
// drops the '\r' characters, as Version966ReadsAsStored checks.
const char* const HELP =
    "「手動登録」によるランキング登録はステージクリア時にF3キーを押しましょう。\r\n\r\n"
    "リプレイは自動保存の設定に関係なくF1・F2キーでも手動保存できます。\r\n"
    "F1キー:現在プレイ中のステージにおける今回のプレイを保存\r\n"
    "F2キー:現在プレイ中のステージにおける1つ前のプレイを保存\r\n\r\n"
    "「リプレイ再生順」の「ソート順＆ステージクリアのみ」では、ファイル名の最後が\r\n"
    "「_CLEAR_」となっているリプレイのみが再生対象となります。";

// The option list of a file before 286: five entries, VSync defaulting to 3.
std::vector<sOldIni> OldIni()
{
    // The first field matches the value kind ExpectOptions checks (1 only for FreeStage) and the
    // second is the default. After an upgrade these five entries become the eleven of
    // ExpectOptions: VSync's stored 3 ends as 2.
    return {{0, 0, "WindowMode", ""}, {0, 0, "Bpp", ""}, {0, 3, "VSync", ""}, {0, 1, "ShowFps", ""}, {1, 0, "FreeStage", ""}};
}

// Every record checked here ends with these eleven options in this order. Only Direct3D's default
// varies: 2 for a fresh record or a current file, 1 for files upgraded from the five-entry list of
// versions 150 and 285. The value kind is 1 only at index 8 (FreeStage).
void ExpectOptions(const cEdSystem& rec, int nDirect3D)
{
    const std::vector<std::pair<std::string, int>> vIni = {
        {"Direct3D", nDirect3D}, {"WindowMode", 0}, {"Bpp", 0}, {"VSync", 2}, {"D3D_FontCache", 0}, {"DD_FontCache", 1},
        {"DD_VideoStretch", 0}, {"ShowFps", 1}, {"FreeStage", 0}, {"English", 0}, {"Midi_DirectMusic", 1}};
    // ASSERT rather than EXPECT, so a size mismatch stops the check before m_vIniOption is indexed
    // past its end.
    ASSERT_EQ(vIni.size(), rec.m_vIniOption.size());
    for (size_t i = 0; i < vIni.size(); i++) {
        EXPECT_EQ(vIni[i].first, rec.m_vIniOption[i].m_strKey) << i;
        EXPECT_EQ(vIni[i].second, rec.m_vIniOption[i].m_nDefault) << i;
        EXPECT_EQ(i == 8 ? 1 : 0, rec.m_vIniOption[i].m_nValueKind) << i;
        EXPECT_EQ("", rec.m_vIniOption[i].m_strDefault) << i;
    }
}

} // namespace

TEST(SystemDefaults, AFreshRecordHoldsTheWholeVocabulary)
{
    cEdSystem s;
    // Each pair is a member and its expected value in a fresh record. Both nonzero and zero
    // defaults are listed, so a changed default of either kind shows up here.
    const std::pair<int cEdSystem::*, int> aNumbers[] = {
        {&cEdSystem::m_nOneUpScore, 100},     {&cEdSystem::m_bPauseHide, 1},        {&cEdSystem::m_nFont, 60},
        {&cEdSystem::m_bTextShadow, 1},       {&cEdSystem::m_bReplaySave, 1},       {&cEdSystem::m_bTitlePicture, 1},
        {&cEdSystem::m_bStartChooseFile, 1},  {&cEdSystem::m_bShowHelp, 1},         {&cEdSystem::m_bShareLives, 1},
        {&cEdSystem::m_bDeathToMap, 1},       {&cEdSystem::m_bMapShowLives, 1},     {&cEdSystem::m_nWorldCount, 40},
        {&cEdSystem::m_bAllWorlds, 1},        {&cEdSystem::m_bStoryHighScore, 1},   {&cEdSystem::m_bStoryTotalScore, 1},
        {&cEdSystem::m_bStoryResetVars, 1},   {&cEdSystem::m_bStoryRetry, 1},       {&cEdSystem::m_bStoryToMap, 1},
        {&cEdSystem::m_bChallengeHighScore, 1}, {&cEdSystem::m_bChallengeTotalScore, 1},
        {&cEdSystem::m_bChallengeResetVars, 1}, {&cEdSystem::m_bChallengeRetry, 1}, {&cEdSystem::m_bFreeResetVars, 1},
        {&cEdSystem::m_nEffectSpeed, 16},     {&cEdSystem::m_nFullBppDD, 2},        {&cEdSystem::m_bClearOneUp, 0},
        {&cEdSystem::m_bSpacePause, 0},       {&cEdSystem::m_bSymbolText, 0},       {&cEdSystem::m_bEvenPitch, 0},
        {&cEdSystem::m_bTestFlowAlways, 0},   {&cEdSystem::m_nCharaDrawType, 0},    {&cEdSystem::m_bReplayKeySave, 0},
        {&cEdSystem::m_nReplayNameForm, 0},   {&cEdSystem::m_bOldFileDialog, 0},    {&cEdSystem::m_bStageAutoSave, 0},
        {&cEdSystem::m_bTestResetVars, 0},    {&cEdSystem::m_nBitmapColors, 0},     {&cEdSystem::m_bOpDeathEffect, 0},
        {&cEdSystem::m_bInvincibleEffect, 0}, {&cEdSystem::m_bColorAnime, 0},       {&cEdSystem::m_nFullBppD3D, 0},
        {&cEdSystem::m_bFreeStageToTitle, 0},
    };
    for (const auto& n : aNumbers) EXPECT_EQ(n.second, s.*n.first);
    // In a fresh record, every entry of s_aSwitches starts at 0.
    for (const sSwitch& sw : s_aSwitches) EXPECT_EQ(0, s.*sw.pField) << sw.pszName;
    EXPECT_EQ(0, s.m_byTransR);
    EXPECT_EQ(0, s.m_byTransG);
    EXPECT_EQ(0, s.m_byTransB);
    EXPECT_EQ("", s.m_strTitle);
    EXPECT_EQ(HELP, s.m_strHelp);

    // The 25 stock flags of a new project, by index. Compare the version-150 result, where three
    // of these positions are inserted into an older list.
    EXPECT_EQ(std::vector<unsigned char>({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0}),
              s.m_bbStock);
    // Only positions 11 and 12 are set by default. A version-150 upgrade leaves all 25 at 0
    // instead.
    EXPECT_EQ(std::vector<unsigned char>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              s.m_bbStockReset);
    // There are four entries per mode, and mode 3 differs: 99 lives here and ranking off below.
    EXPECT_EQ(std::vector<int>({5, 5, 5, 99}), s.m_vLives);
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1}), s.m_vLivesInfinite);
    ASSERT_EQ(4u, s.m_vRanking.size());
    // Modes 0 to 2 rank with all five columns on, and mode 3 has every column off.
    for (size_t m = 0; m < 4; m++) {
        const unsigned char b = m < 3 ? 1 : 0;
        EXPECT_EQ(b, s.m_vRanking[m].m_bOn) << m;
        EXPECT_EQ(std::vector<unsigned char>(5, b), s.m_vRanking[m].m_bbColumn) << m;
    }
    // Each pair is the label and digit count of one of the five status items. All five share the
    // same show, symbol and warning defaults checked below.
    const std::pair<const char*, int> aItems[] = {{"スコア", 4}, {"スコア", 3}, {"HP", 0}, {"SP", 0}, {"人", 2}};
    ASSERT_EQ(5u, s.m_vStatusItem.size());
    for (size_t i = 0; i < 5; i++) {
        const cEdSysItem& it = s.m_vStatusItem[i];
        EXPECT_EQ(aItems[i].first, it.m_strLabel) << i;
        EXPECT_EQ(aItems[i].second, it.m_nDigits) << i;
        EXPECT_EQ(1, it.m_bShow) << i;
        EXPECT_EQ(1, it.m_bSymbol) << i;
        EXPECT_EQ(0, it.m_bShowNumber) << i;
        EXPECT_EQ(0, it.m_nWarnValue) << i;
        EXPECT_EQ(0, it.m_bWarnPercent) << i;
    }
    // There are six BGM slots, all number 0 and looping, and seventeen empty sound file names.
    EXPECT_EQ(std::vector<int>(6, 0), s.m_vBgmNo);
    EXPECT_EQ(std::vector<unsigned char>(6, 1), s.m_bbBgmLoop);
    EXPECT_EQ(std::vector<std::string>(17), s.m_vSoundFile);
    EXPECT_EQ(std::vector<std::string>(DEFAULT_WORDS, DEFAULT_WORDS + 39), s.m_vText);
    EXPECT_EQ(std::vector<std::string>({"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"}),
              Texts(s.m_vTitleMenu));
    EXPECT_EQ(std::vector<std::string>({"セーブ", "オートセーブ", "もどる", "タイトルへ"}), Texts(s.m_vMapMenu));
    EXPECT_EQ(std::vector<std::string>({"カラー", "ゲームパッド", "BGM", "SE", "ランキング登録", "ランキング登録名",
                                        "リプレイ自動保存", "リプレイ再生順", "リプレイのメッセージ自動進行秒数", "もどる"}),
              Texts(s.m_vOptionMenu));
    // Every entry of the three menus starts shown.
    for (const auto* pMenu : {&s.m_vTitleMenu, &s.m_vMapMenu, &s.m_vOptionMenu})
        EXPECT_EQ(std::vector<int>(pMenu->size(), 1), Shown(*pMenu));
    EXPECT_EQ(std::vector<std::string>({"手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）",
                                        "自動登録（登録名固定）"}),
              s.m_vRankingKind);
    EXPECT_EQ(std::vector<std::string>({"自動保存しない", "ステージクリア時のみ", "全て保存"}), s.m_vReplaySaveKind);
    EXPECT_EQ(std::vector<std::string>({"ソート順", "ソート順＆ステージクリアのみ", "同じリプレイをリピート"}),
              s.m_vReplayOrderKind);
    // A fresh record expects the Direct3D default of 2, unlike the 1 of an upgraded file.
    ExpectOptions(s, 2);
}

TEST_F(SystemFile, EachVersionGetsItsCompatibilitySwitches)
{
    // sAllOld is every switch except the four added last in the file's history. A version-150 file
    // gets all of these forced on.
    const std::set<std::string> sAllOld = [] {
        std::set<std::string> s;
        for (const sSwitch& sw : s_aSwitches) s.insert(sw.pszName);
        for (const char* p : {"Compat656RideFall", "Compat832PictureFollow", "Compat890WarpScreen", "Compat890WalkBigCodeY"})
            s.erase(p);
        return s;
    }();
    // Version 285 gets the same set minus the two oldest switches.
    std::set<std::string> s285 = sAllOld;
    s285.erase("Compat212ScrollRush");
    s285.erase("Compat260FlyGiantPos");
    const struct {
        int nVersion;
        std::set<std::string> sOn;
    } aCases[] = {
        {150, sAllOld},
        {285, s285},
        {821, {"Compat821WarpCoord", "Compat825StockReset", "Compat829FlyGiantChange", "Compat832PictureFollow",
               "Compat836SummonBlocked", "Compat837BlockCharaTouch", "Compat840MultiImpact", "Compat844HeroShortJump",
               "Compat844EnemyShortJump", "Compat844JumpHeight", "Compat656RideFall", "Compat860CondCheck",
               "Compat873KeyHold", "Compat890BigCoord", "Compat896WalkVertImpact", "Compat903FlowPause",
               "Compat911Crush", "Compat912WarpTarget"}},
        {893, {"Compat890WarpScreen", "Compat890BigCoord", "Compat890WalkBigCodeY", "Compat896WalkVertImpact",
               "Compat903FlowPause", "Compat911Crush", "Compat912WarpTarget"}},
        // 895 stores the warp switch (0 here) and keeps it.
        {895, {"Compat890WalkBigCodeY", "Compat896WalkVertImpact", "Compat903FlowPause", "Compat911Crush",
               "Compat912WarpTarget"}},
        {966, {}},
    };
    // Each case starts from the default file and changes only the version. The 966 case reads as
    // stored and expects every switch 0, which shows DefaultSysFile stores them as 0. Any 1 seen
    // in the other cases was therefore set by the loader's upgrade.
    for (const auto& c : aCases) {
        cSysFile f = DefaultSysFile();
        f.nVersion = c.nVersion;
        cEdSystem rec;
        ASSERT_TRUE(Load(rec, f)) << c.nVersion;
        for (const sSwitch& sw : s_aSwitches)
            EXPECT_EQ(c.sOn.count(sw.pszName) ? 1 : 0, rec.*sw.pField) << "version " << c.nVersion << ": " << sw.pszName;
    }
    // None of these loads may raise the global fatal flag.
    EXPECT_EQ(0, g_bFatal);
}

// A file of version 150 holds the lists of its time: every entry added since lands where a new
// project has it.
TEST_F(SystemFile, Version150ListsGrowIntoTheirCurrentPlaces)
{
    cSysFile f = DefaultSysFile();
    f.nVersion = 150;
    // Only 21 of the 39 words are stored. The loader must insert the other 18 defaults at their
    // own indices so that m_vText matches DEFAULT_WORDS exactly.
    const int aOldWords[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 17, 18, 19, 20, 21, 28, 29, 30, 31};
    f.vWords.clear();
    for (int n : aOldWords) f.vWords.push_back(DEFAULT_WORDS[n]);
    f.vStock.clear();
    // The 22 stored flags hold 10 to 31, so each survivor can be traced. An insert at 16 puts the
    // new flag at 16. The insert at 14 pushes it to 17 and the insert at 9 to 18. The two later
    // flags land at 15 and 9, each 0.
    for (int i = 10; i < 32; i++) f.vStock.push_back(i);
    // The stored map menu lacks the autosave entry, which the upgrade inserts at position 1 and
    // shows.
    f.vMapMenu = {{1, "セーブ"}, {1, "もどる"}, {1, "タイトルへ"}};
    f.vOptionMenu = {{1, "カラー"}, {1, "BGM"}, {1, "SE"}, {1, "ランキング登録"}, {1, "ランキング登録名"}, {1, "もどる"}};
    f.vLives = {3, 4, 6, 9};
    f.vBgm = {2, 3, 4, 5};
    f.vIni = OldIni();
    cEdSystem rec;
    ASSERT_TRUE(Load(rec, f));
    EXPECT_EQ(std::vector<std::string>(DEFAULT_WORDS, DEFAULT_WORDS + 39), rec.m_vText);
    // Inserted at 16, then 14, then 9: the flag added first ends at 18 (defence).
    EXPECT_EQ(std::vector<unsigned char>({10, 11, 12, 13, 14, 15, 16, 17, 18, 0, 19, 20, 21, 22, 23, 0, 24, 25, 1, 26, 27,
                                          28, 29, 30, 31}),
              rec.m_bbStock);
    // All 25 reset flags end 0 after the upgrade, although a fresh record sets 11 and 12.
    EXPECT_EQ(std::vector<unsigned char>(25, 0), rec.m_bbStockReset);
    EXPECT_EQ(std::vector<std::string>({"セーブ", "オートセーブ", "もどる", "タイトルへ"}), Texts(rec.m_vMapMenu));
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1}), Shown(rec.m_vMapMenu));
    EXPECT_EQ(std::vector<std::string>({"カラー", "ゲームパッド", "BGM", "SE", "ランキング登録", "ランキング登録名",
                                        "リプレイ自動保存", "リプレイ再生順", "リプレイのメッセージ自動進行秒数", "もどる"}),
              Texts(rec.m_vOptionMenu));
    // Of the four option entries the upgrade adds, only the pad entry at 1 is shown. The three
    // replay entries at 6 to 8 arrive hidden.
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1, 1, 1, 0, 0, 0, 1}), Shown(rec.m_vOptionMenu));
    EXPECT_EQ(std::vector<int>({3, 4, 6, 9}), rec.m_vLives);
    // Stored lives are kept. The infinite flags end 0 for modes 0 to 2 and 1 for mode 3.
    EXPECT_EQ(std::vector<int>({0, 0, 0, 1}), rec.m_vLivesInfinite);
    ASSERT_EQ(4u, rec.m_vRanking.size());
    for (size_t m = 0; m < 4; m++) {
        const unsigned char b = m < 3 ? 1 : 0;
        // Only the three columns of that time are on for modes 0 to 2. The two columns added later
        // start off, unlike a fresh record's five.
        EXPECT_EQ(std::vector<unsigned char>({b, b, b, 0, 0}), rec.m_vRanking[m].m_bbColumn) << m;
    }
    // The four stored BGM numbers become six. Both added slots hold 5, the value of the last
    // stored slot, not the fresh default 0.
    EXPECT_EQ(std::vector<int>({2, 3, 4, 5, 5, 5}), rec.m_vBgmNo);
    EXPECT_EQ(std::vector<unsigned char>(6, 1), rec.m_bbBgmLoop);
    ExpectOptions(rec, 1);
    EXPECT_EQ(1, rec.m_bStoryHighScore);
    EXPECT_EQ(1, rec.m_bStoryResetVars);
    // After this upgrade the help display is off, although a fresh record has it on.
    EXPECT_EQ(0, rec.m_bShowHelp);
    EXPECT_EQ(HELP, rec.m_strHelp) << "set by the upgrade, after the read";
}

TEST_F(SystemFile, Version285OptionsEndAsTheElevenOfANewProject)
{
    cSysFile f = DefaultSysFile();
    f.nVersion = 285;
    f.vIni = OldIni();
    cEdSystem rec;
    ASSERT_TRUE(Load(rec, f));
    // Version 285 still has the five-entry option list and is upgraded to the same eleven, with
    // Direct3D at 1.
    ExpectOptions(rec, 1);
}

// From 966 nothing is upgraded: the file reads as stored (texts without their carriage returns).
TEST_F(SystemFile, Version966ReadsAsStored)
{
    cSysFile f = DefaultSysFile();
    f.nVersion = 966;
    // File positions 38 to 92 except 39 are written as 1, which covers every position given for
    // s_aSwitches. Each switch must then read back as 1, so no upgrade clears it.
    for (int n = 38; n <= 92; n++)
        if (n != 39) f.vValues[(size_t)n] = 1;
    // Each of these stored values would be replaced by an upgrade in an older version, so reading
    // them back unchanged shows the read skipped the upgrade.
    f.vWords[21] = "もう一度";
    f.vOptionMenu[6].bShown = 0;
    f.vIni[0].nDefault = 0;
    f.vLives = {1, 2, 3, 4};
    cEdSystem rec;
    ASSERT_TRUE(Load(rec, f));
    for (const sSwitch& sw : s_aSwitches) EXPECT_EQ(1, rec.*sw.pField) << sw.pszName;
    EXPECT_EQ("もう一度", rec.m_vText[21]);
    EXPECT_EQ(0, rec.m_vOptionMenu[6].m_bShown);
    EXPECT_EQ(0, rec.m_vIniOption[0].m_nDefault);
    EXPECT_EQ(std::vector<int>({1, 2, 3, 4}), rec.m_vLives);
    // The stored help loses every '\r' but keeps its blank lines, so "\n\n" must still be found.
    EXPECT_EQ(std::string::npos, rec.m_strHelp.find('\r'));
    EXPECT_NE(std::string::npos, rec.m_strHelp.find("\n\n"));
}

TEST_F(SystemFile, ListsStoredShortOrEmptyArePaddedWithTheDefaults)
{
    cSysFile f = DefaultSysFile();
    // The title menu is cut to 2 entries, the words to 20, the option menu emptied and the options
    // cut to 3. Each list must come back at its full default length: 7, 39, 10 and 11.
    f.vTitleMenu.resize(2);
    f.vWords.resize(20);
    f.vOptionMenu.clear();
    f.vIni.resize(3);
    cEdSystem rec;
    ASSERT_TRUE(Load(rec, f));
    EXPECT_EQ(std::vector<std::string>({"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"}),
              Texts(rec.m_vTitleMenu));
    EXPECT_EQ(std::vector<std::string>(DEFAULT_WORDS, DEFAULT_WORDS + 39), rec.m_vText);
    EXPECT_EQ(10u, rec.m_vOptionMenu.size());
    ExpectOptions(rec, 2);
}

TEST(SystemRules, RankingColumnsAndWarningLevels)
{
    cEdSystem s;
    s.m_vRanking[1].m_bbColumn = {1, 0, 1, 0, 0};
    s.m_vRanking[2].m_bOn = 0;
    // CountRankingColumns gives 0 for a mode whose m_bOn is 0 and otherwise counts its set
    // columns. Mode 0 gives 5, and mode 1 with {1,0,1,0,0} gives 2. Mode 2 gives 0 despite five
    // set columns, because it is switched off.
    EXPECT_EQ(5, CountRankingColumns(s, 0));
    EXPECT_EQ(2, CountRankingColumns(s, 1));
    EXPECT_EQ(0, CountRankingColumns(s, 2)) << "a mode without ranking";
    EXPECT_EQ(0, CountRankingColumns(s, 3));

    s.m_vStatusItem[2].m_nWarnValue = 33;
    s.m_vStatusItem[2].m_bWarnPercent = 1;
    s.m_vStatusItem[3].m_nWarnValue = 40;
    // Item 2 warns in percent at 33. Every case fits value × 100 ≤ 33 × max: 6600 ≤ 6600 for
    // 66/200 gives 1, and 100 > 99 for 1/3 gives 0. Item 3 compares the raw value with 40 whatever
    // the max, so 41/50 gives 0 and −5 gives 1.
    const int aCases[][4] = {
        // item, value, max, result
        {2, 33, 100, 1}, {2, 34, 100, 0}, {2, 1, 3, 0}, {2, 0, 3, 1}, {2, 66, 200, 1}, {2, 67, 200, 0},
        {3, 40, 100, 1}, {3, 41, 50, 0},  {3, -5, 1, 1},
    };
    for (const auto& c : aCases) EXPECT_EQ(c[3], IsWarnLevel(s, c[0], c[1], c[2])) << c[0] << " " << c[1] << "/" << c[2];
    EXPECT_EQ(0, g_bFatal);
}

TEST(SystemRules, AModeWithoutARankingSettingIsACheckedAccessFailure)
{
    // Only two ranking settings exist, so asking for mode 3 goes past the end. The test expects
    // the global fatal flag set and one close counted by main. The count still returns 2, from
    // element 0's {1,1,0,0,0}.
    cCloseCounter main(true);
    cEdSystem s;
    s.m_vRanking.resize(2);
    s.m_vRanking[0].m_bbColumn = {1, 1, 0, 0, 0};
    EXPECT_EQ(2, CountRankingColumns(s, 3)) << "goes on with element 0";
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(1, main.Closes());
}

TEST(SystemRules, BoxesOfTerms)
{
    cEdSystem s;
    // With 16-pixel cells, the longest of the three terms from index 19 is 6 cells (96 pixels).
    // Half of that gives 320 − 48 = 272. With the last argument 1 the term gains a cell: 320 − 56
    // = 264. A count of 0 leaves the centre unchanged.
    EXPECT_EQ(272, CenterSysTextX(s, 320, 19, 3, 0));  // "しゅうりょう" is 6 characters
    EXPECT_EQ(264, CenterSysTextX(s, 320, 19, 3, 1));
    EXPECT_EQ(320, CenterSysTextX(s, 320, 19, 0, 0));

    sSysTextBox box;
    // The box is placed at the given x and y. It is 6 × 16 + 8 wide and 3 × 16 high, and its text
    // holds each term followed by '\n'.
    ASSERT_TRUE(LayoutSysTextBox(s, 272, 200, 19, 3, 0, box));
    EXPECT_EQ(272, box.nX);
    EXPECT_EQ(200, box.nY);
    EXPECT_EQ(96 + 8, box.nWidth);  // and half a cell after the longest term
    EXPECT_EQ(48, box.nHeight);
    EXPECT_EQ("しゅうりょう\nつづける\nリトライ\n", box.strText);

    // A term with a line break counts its characters without it; a "%" stays a percent sign.
    s.m_vText[26] = "100%\nOK";
    s.m_vText[27] = "ab";
    // With the last argument 1, each term gets a leading space. "100%\nOK" counts 6 characters
    // plus that space, so 7 cells plus 8 gives the width. Height stays 2 × 16 for two terms,
    // although the text spans three lines. A count of 0 returns false.
    ASSERT_TRUE(LayoutSysTextBox(s, 0, 0, 26, 2, 1, box));
    EXPECT_EQ(16 * (6 + 1) + 8, box.nWidth);
    EXPECT_EQ(32, box.nHeight);
    EXPECT_EQ(" 100%\nOK\n ab\n", box.strText);
    EXPECT_EQ(320 - 8 * 7, CenterSysTextX(s, 320, 26, 2, 1));
    EXPECT_FALSE(LayoutSysTextBox(s, 0, 0, 26, 0, 0, box));
}
