// The editor's start and end through its windows: the default data question, the report, the
// dialog scale and the start-up backup, a failed project load, the saves at the end, a second
// instance, the fatal end and the stage last edited.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/record/RecordFile.h"
#include "common/util/Folder.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/SheetSize.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "model/system/PrjOption.h"
#include <algorithm>

namespace {
// Stage path that several tests write into the editor configuration as the last stage; its 980
// suffix is the same number as the "App : ver 980" report line checked in the first test.
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";

// This matches whole lines only, so "Sheet Rate : OK" is not found inside a longer report line.
bool HasLine(const std::vector<std::string>& v, const std::string& s) { return std::find(v.begin(), v.end(), s) != v.end(); }

// e_data\SheetSize.dat as a start on this system and font has left it.
void WriteCurrentSheetSize()
{
    // The record carries this system's Windows version and icon title font, so a start on the same
    // machine treats the scale as already measured.
    cSheetSizeRecord rec;
    GetWindowsVersionName(nullptr, &rec.m_nWinMajor, &rec.m_nWinMinor);
    LOGFONTA font = IconTitleFont();
    rec.m_strFontFace = font.lfFaceName;
    rec.m_nFontWidth = font.lfWidth;
    rec.m_nFontHeight = font.lfHeight;
    // These rates are distinctive, so finding g_dSheetRateX equal to 1.5 after a start shows the
    // editor took the stored rate.
    rec.m_dRateX = 1.5;
    rec.m_dRateY = 0.75;
    // The result is ignored because e_data may already exist; only the save below is asserted.
    CreateDirectoryA("e_data", nullptr);
    ASSERT_TRUE(rec.SaveToFile(g_PathNames[PATH_SHEETSIZE]));
}

std::string ConfigLastStage()
{
    cEditConfig cfg;
    // Preset to a marker, so the empty result expected after a failed project load has to come
    // from the configuration file and not from a default value.
    cfg.m_strLastStage = "<unread>";
    cfg.LoadFromFile(g_PathNames[PATH_EDITCONFIG]);
    return cfg.m_strLastStage;
}

void WriteVarNames(size_t nCount)
{
    // nCount must be at least 2 because index 1 is named. The editor's list reads back as 1000
    // entries whether the file holds 999 or 1001, so a count other than 1000 left on disk shows
    // the editor never saved the names.
    std::vector<cValInfo> v(nCount);
    v[1].m_strName = "score";
    ASSERT_TRUE(SaveListFile(v, g_PathNames[PATH_GVALINFO]));
}

size_t VarNamesOnDisk()
{
    std::vector<cValInfo> v;
    // Both a failed load and an empty list give 0.
    return LoadValInfoList(v, g_PathNames[PATH_GVALINFO]) ? v.size() : 0;
}

void SetBackupOptions(int bOn, int nHours, int nLast)
{
    cPrjOption opt;
    // This needs MakeProject first, because only three fields change and the rest of the project
    // options are kept.
    ASSERT_TRUE(opt.LoadFromFile(g_PathNames[PATH_PRJOPTION]));
    opt.m_nBackupOnStart = bOn;
    opt.m_nBackupHours = nHours;
    opt.m_nLastBackup = nLast;
    ASSERT_TRUE(opt.SaveToFile(g_PathNames[PATH_PRJOPTION]));
}
} // namespace

TEST_F(EditorAppTest, AProjectWithOnlyDefaultDataAsksAndCopiesIt)
{
    MakeProject(false);
    // The answer is registered before Start because the question is shown during the start.
    Ed().AnswerBox("デフォルトデータ作成の確認", IDYES);
    ASSERT_TRUE(Ed().Start());
    ASSERT_EQ(1u, Ed().BoxesTitled("デフォルトデータ作成の確認").size());
    EXPECT_EQ("データが存在しません！デフォルトデータを作成しますか？\n", Ed().Boxes()[0].strText);
    EXPECT_EQ((UINT)MB_YESNO, Ed().Boxes()[0].uType);
    Ed().Stop();
    // data\ is default\ as it was: the editor wrote back nothing of an up-to-date project.
    const auto vData = Tree("data"), vDefault = Tree("default");
    // Comparing sizes first gives a short failure message before the full comparison of the two
    // trees.
    EXPECT_EQ(vDefault.size(), vData.size());
    EXPECT_TRUE(vDefault == vData);
    for (const char* psz : g_EditorFolders) EXPECT_TRUE(FolderExists(psz)) << psz;
    for (const char* psz : g_ProjectFolders) EXPECT_TRUE(FolderExists(psz)) << psz;
    // This pins the combined folder count at 24, so adding or dropping a folder in either list
    // shows up here.
    EXPECT_EQ(24u, sizeof(g_EditorFolders) / sizeof(g_EditorFolders[0]) + sizeof(g_ProjectFolders) / sizeof(g_ProjectFolders[0]));

    const std::vector<std::string> vReport = ReportLines();
    ASSERT_FALSE(vReport.empty());
    EXPECT_EQ("App : ver 980", vReport[0]);

    // The next start asks nothing.
    Ed().ClearBoxes();
    ASSERT_TRUE(Ed().Start());
    Ed().Stop();
    EXPECT_TRUE(Ed().BoxesTitled("デフォルトデータ作成の確認").empty());
}

TEST_F(EditorAppTest, DecliningTheDefaultDataEndsTheStartWithoutData)
{
    MakeProject(false);
    Ed().AnswerBox("デフォルトデータ作成の確認", IDNO);
    EXPECT_FALSE(Ed().Start());
    EXPECT_EQ(0, Ed().ExitCode());
    EXPECT_FALSE(FolderExists("data"));
    EXPECT_TRUE(Ed().Frame() == nullptr);
    EXPECT_EQ(1u, Ed().Boxes().size());

    // Neither data\ nor default\: no question, no window.
    ASSERT_TRUE(DeleteFolderTree("default"));
    Ed().ClearBoxes();
    EXPECT_FALSE(Ed().Start());
    EXPECT_TRUE(Ed().Boxes().empty());
    EXPECT_TRUE(Ed().Frame() == nullptr);
}

TEST_F(EditorAppTest, TheFirstStartMeasuresTheScaleAndOnlyALaterStartBacksUp)
{
    MakeProject();
    // Backup is switched on with interval 0, which the options test shows backs up on every start.
    // Even so, the first start makes no backup because the scale has not yet been measured.
    SetBackupOptions(1, 0, 0);
    ASSERT_TRUE(Ed().Start());
    Ed().Stop();
    EXPECT_FALSE(HasLine(ReportLines(), "Sheet Rate : OK"));
    EXPECT_FALSE(FolderExists("data_backup"));
    EXPECT_FALSE(FolderExists("e_data_backup"));
    cSheetSizeRecord rec;
    ASSERT_TRUE(rec.LoadFromFile(g_PathNames[PATH_SHEETSIZE]));
    // The factors are 393 and 235 over the measuring sheet's client size in whole pixels.
    ASSERT_GT(rec.m_dRateX, 0.0);
    ASSERT_GT(rec.m_dRateY, 0.0);
    // Each stored rate is 393 or 235 divided by a whole pixel count. For example, a rate of 1.5
    // gives 393 / 1.5 = 262, which (long)(262 + 0.5) returns unchanged.
    const double dW = 393.0 / rec.m_dRateX, dH = 235.0 / rec.m_dRateY;
    EXPECT_NEAR(dW, (double)(long)(dW + 0.5), 1e-6);
    EXPECT_NEAR(dH, (double)(long)(dH + 0.5), 1e-6);
    EXPECT_GT(dW, 100.0);
    EXPECT_GT(dH, 100.0);
    EXPECT_EQ(IconTitleFont().lfHeight, rec.m_nFontHeight);
    char szRates[128];
    // %lf prints six decimals, giving a line such as "Sheet Rate = (1.500000,0.750000)".
    snprintf(szRates, sizeof(szRates), "Sheet Rate = (%lf,%lf)", rec.m_dRateX, rec.m_dRateY);
    EXPECT_TRUE(HasLine(ReportLines(), szRates));

    // The record now matches this system, so the report says OK and the interval-0 backup runs.
    ASSERT_TRUE(Ed().Start());
    Ed().Stop();
    EXPECT_TRUE(HasLine(ReportLines(), "Sheet Rate : OK"));
    EXPECT_TRUE(FolderExists("data_backup"));
    EXPECT_TRUE(FileExistsT("data_backup\\System.dat"));
    EXPECT_TRUE(FileExistsT("e_data_backup\\SheetSize.dat"));
}

TEST_F(EditorAppTest, TheStartUpBackupFollowsTheProjectOptions)
{
    struct {
        const char* pszCase;
        int bOn, nHours, nLastFromNow;  // the last backup, in minutes relative to now
        bool bBackup;
    } aCase[] = {
        {"off", 0, 0, -100000, false},
        {"interval 0", 1, 0, 0, true},
        {"computer restarted (now < last)", 1, 24, 30, true},
        {"60 hours passed", 1, 60, -3600, true},
        {"one minute short", 1, 60, -3599, false},
    };
    // The clock counts milliseconds: 5000 minutes is 300,000,000 ms.
    const DWORD dwNow = 5000u * 60000u;  // minute 5000 since the computer started
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.pszCase);
        MakeProject();
        WriteCurrentSheetSize();
        // The last backup is stored in minutes. For "60 hours passed" it is 5000 - 3600 = 1400,
        // exactly 3600 minutes (60 hours) earlier. For "one minute short" it is 3599 minutes
        // earlier, which is not enough.
        SetBackupOptions(c.bOn, c.nHours, 5000 + c.nLastFromNow);
        // The extra 1234 ms is under a minute, so the start still counts minute 5000, which is the
        // value expected below.
        Ed().SetClock(dwNow + 1234);
        ASSERT_TRUE(Ed().Start());
        EXPECT_DOUBLE_EQ(1.5, g_dSheetRateX);
        Ed().Stop();
        EXPECT_EQ(c.bBackup, FolderExists("data_backup") != 0);
        EXPECT_EQ(c.bBackup, FolderExists("e_data_backup") != 0);
        cPrjOption opt;
        ASSERT_TRUE(opt.LoadFromFile(g_PathNames[PATH_PRJOPTION]));
        // A backup stamps minute 5000; without one, the stored time is left as written.
        EXPECT_EQ(c.bBackup ? 5000 : 5000 + c.nLastFromNow, opt.m_nLastBackup);
        if (c.bBackup) {
            // The backup holds the options with the new time.
            cPrjOption backed;
            ASSERT_TRUE(backed.LoadFromFile("data_backup\\PrjOption.dat"));
            EXPECT_EQ(5000, backed.m_nLastBackup);
        }
        DeleteFolderTree("data_backup");
        DeleteFolderTree("e_data_backup");
        // Each case runs TearDown and SetUp by hand, because gtest runs them only once around the
        // whole test.
        TearDown();
        SetUp();
    }
}

TEST_F(EditorAppTest, AFailedProjectLoadSaysWhyForgetsTheLastStageAndEnds)
{
    const char* const ANIME_SET = "data\\database\\AnimeSet.dat";
    enum eDamage { MISSING, NEWER, TRUNCATED };
    struct {
        const char* pszCase;
        eDamage nDamage;
        const char* pszFile;  // the file the first box names
        const char* pszText;
    } aCase[] = {
        {"System.dat missing", MISSING, "data\\System.dat",
         "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！"},
        {"System.dat of a newer version", NEWER, "data\\System.dat", "プロジェクトのロードに失敗しました！"},
        {"AnimeSet.dat cut in half", TRUNCATED, ANIME_SET,
         "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！"},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.pszCase);
        MakeProject();
        WriteConfigLastStage(SAMPLE);
        // 999 names on disk serve as a marker: if the count is still 999 afterwards, the names
        // were never saved.
        WriteVarNames(999);
        const std::vector<unsigned char> vAnimeSet = ReadFileBytes(ANIME_SET);
        // More than 16 bytes guarantees the truncated half is non-empty and still shorter than the
        // original.
        ASSERT_GT(vAnimeSet.size(), 16u);
        bool bDamaged = false;
        switch (c.nDamage) {
        // The first 32-bit value written is 981, one above the 980 in the stage suffix, followed
        // by two zeros.
        case NEWER: bDamaged = WriteFileBytes("data\\System.dat", cBytes().I32(981).I32(0).I32(0).Get()); break;
        case MISSING: bDamaged = DeleteFileA("data\\System.dat") != 0; break;
        case TRUNCATED:
            bDamaged = WriteFileBytes(ANIME_SET, std::vector<unsigned char>(vAnimeSet.begin(), vAnimeSet.begin() + vAnimeSet.size() / 2));
            break;
        }
        ASSERT_TRUE(bDamaged);
        EXPECT_FALSE(Ed().Start());
        EXPECT_EQ(0, Ed().ExitCode());
        // The first box names the damaged file; the second gives the general text under the "エラー"
        // caption.
        ASSERT_EQ(2u, Ed().Boxes().size());
        EXPECT_NE(std::string::npos, Ed().Boxes()[0].strText.find(c.pszFile));
        EXPECT_EQ(c.pszText, Ed().Boxes()[1].strText);
        EXPECT_EQ("エラー", Ed().Boxes()[1].strCaption);
        EXPECT_TRUE(g_bFatal);
        // The configuration was saved first with no last stage; nothing else was written.
        EXPECT_EQ("", ConfigLastStage());
        EXPECT_EQ(999u, VarNamesOnDisk());
        EXPECT_TRUE(Ed().Frame() == nullptr);
        // g_bFatal is global state, so it is cleared before the mended start and the next case.
        g_bFatal = 0;
        if (c.nDamage == TRUNCATED) {
            // The database mended, the next start opens no stage: the failed one forgot it.
            ASSERT_TRUE(WriteFileBytes(ANIME_SET, vAnimeSet));
            Ed().ClearBoxes();
            ASSERT_TRUE(Ed().Start());
            // The start succeeds yet opens no stage, because the failed load already saved an
            // empty last stage.
            EXPECT_EQ(0, g_EditSession.m_bStageOpen);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(EditorAppTest, TheEndSavesTheConfigurationAndTheNamesOnlyAfterAWholeStart)
{
    // Both 999 and 1001 names load as a list of 1000 and are saved back at 1000.
    for (size_t nNames : {999u, 1001u}) {
        SCOPED_TRACE(nNames);
        MakeProject();
        WriteConfigLastStage(SAMPLE);
        WriteVarNames(nNames);
        ASSERT_TRUE(Ed().Start());
        EXPECT_EQ(1000u, g_CommonVarList.size());
        EXPECT_EQ("score", g_CommonVarList[1].m_strName);
        // The stage in use at the end is the next start's.
        g_EditSession.m_strStagePath = "data\\stgk\\Hill.stgk_980";
        Ed().Stop();
        EXPECT_EQ("data\\stgk\\Hill.stgk_980", ConfigLastStage());
        EXPECT_EQ(1000u, VarNamesOnDisk());
        TearDown();
        SetUp();
    }

    // A fatal error on the way: nothing is saved at the end.
    MakeProject();
    WriteConfigLastStage(SAMPLE);
    WriteVarNames(999);
    ASSERT_TRUE(Ed().Start());
    // The configuration file is deleted, so its absence after Stop proves nothing was saved.
    ASSERT_TRUE(DeleteFileA(g_PathNames[PATH_EDITCONFIG]));
    g_bFatal = 1;
    Ed().Stop();
    EXPECT_FALSE(FileExistsT(g_PathNames[PATH_EDITCONFIG]));
    EXPECT_EQ(999u, VarNamesOnDisk());
    g_bFatal = 0;
}

TEST_F(EditorAppTest, ASecondStartAsksAndEndsUnlessTheUserInsists)
{
    MakeProject();
    // A mutex under this name, held by the test process, makes the editor's start see a running
    // instance.
    HANDLE hFirst = CreateMutexA(nullptr, FALSE, "エディター");
    ASSERT_TRUE(hFirst != nullptr);
    Ed().AnswerBox("二重起動", IDNO);
    EXPECT_FALSE(Ed().Start());
    EXPECT_EQ(0, Ed().ExitCode());
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n", Ed().Boxes()[0].strText);
    EXPECT_EQ((UINT)MB_YESNO, Ed().Boxes()[0].uType);
    EXPECT_TRUE(Ed().Frame() == nullptr);
    // Declining ends the start before the configuration is written.
    EXPECT_FALSE(FileExistsT("e_data\\EditConfig.dat"));

    Ed().AnswerBox("二重起動", IDYES);
    EXPECT_TRUE(Ed().Start());
    EXPECT_TRUE(Ed().Frame() != nullptr);
    Ed().Stop();
    // Closing the handle lets the next start find no other instance.
    CloseHandle(hFirst);

    // Alone, the start asks nothing.
    Ed().ClearBoxes();
    EXPECT_TRUE(Ed().Start());
    Ed().Stop();
    EXPECT_TRUE(Ed().BoxesTitled("二重起動").empty());
}

TEST_F(EditorAppTest, OutOfMemoryAsksToQuitButNotToSave)
{
    MakeProject();
    WriteConfigLastStage(SAMPLE);
    ASSERT_TRUE(Ed().Start());
    ASSERT_EQ(1, g_EditSession.m_bStageOpen);
    // Both modified flags are set and the configuration is deleted, so a normal end would ask to
    // save and would write files.
    g_EditSession.m_bStageModified = 1;
    g_EditSession.m_bCommonModified = 1;
    ASSERT_TRUE(DeleteFileA(g_PathNames[PATH_EDITCONFIG]));
    Ed().AnswerBox("終了確認", IDYES);
    // This answer is registered but expected to go unused; the empty "保存確認" list below confirms no
    // save was asked.
    Ed().AnswerBox("保存確認", IDYES);
    OutOfMemoryQuit();
    // Waits up to 3000 ms for the editor to end after confirming the quit.
    EXPECT_TRUE(Ed().RunUntilEnd(3000));
    ASSERT_EQ(1u, Ed().BoxesTitled("終了確認").size());
    EXPECT_EQ("終了しますか？\n", Ed().BoxesTitled("終了確認")[0].strText);
    EXPECT_TRUE(Ed().BoxesTitled("保存確認").empty());
    EXPECT_FALSE(FileExistsT(g_PathNames[PATH_EDITCONFIG]));
    g_bFatal = 0;
}

TEST_F(EditorAppTest, TheLastStageOpensThroughTheStageReader)
{
    struct {
        const char* pszCase;
        const char* pszPath;
        std::vector<unsigned char> vBytes;  // written first unless empty
        bool bOpened;
        size_t nBoxes;
    } aCase[] = {
        {"opens", SAMPLE, {}, true, 0},
        {"gone", "data\\stgk\\Gone.stgk_980", {}, false, 0},
        {"unreadable", "data\\stgk\\Bad.stgk_980", {1, 2, 3, 4, 5, 6, 7}, false, 1},
        {"none", "", {}, false, 0},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.pszCase);
        MakeProject();
        if (!c.vBytes.empty()) {
            ASSERT_TRUE(WriteFileBytes(c.pszPath, c.vBytes));
        }
        WriteConfigLastStage(c.pszPath);
        ASSERT_TRUE(Ed().Start());
        // Lets messages left by the start run before the stage state is checked.
        Ed().Pump(50);
        EXPECT_EQ(c.nBoxes, Ed().Boxes().size());
        if (c.nBoxes) {
            EXPECT_EQ(std::string("ステージファイル ") + c.pszPath + " の読み込みに失敗しました！", Ed().Boxes()[0].strText);
        }
        EXPECT_EQ(c.bOpened ? 1 : 0, g_EditSession.m_bStageOpen);
        // A failed or missing stage leaves the session path empty.
        EXPECT_EQ(c.bOpened ? c.pszPath : "", g_EditSession.m_strStagePath);
        const std::string strTitle = cEditorHarness::Caption(Ed().StageEditor());
        // When a stage is open, the window caption adds two spaces and the stage path to the name.
        EXPECT_EQ(c.bOpened ? std::string("コルヴァン  ") + c.pszPath : std::string("コルヴァン"), strTitle);
        if (c.bOpened) {
            EXPECT_EQ(1, g_Stage.m_bLoaded);
        } else if (*c.pszPath) {
            // A failed open leaves a fresh 32 x 32 stage.
            EXPECT_EQ(32, g_Stage.m_nWidth);
            EXPECT_EQ(32, g_Stage.m_nHeight);
        }
        // The undo history is made for the stage in every case.
        EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
        Ed().Stop();
        TearDown();
        SetUp();
    }
}
