// F5 and F7 in the running editor with a fake clock and a launcher that records what the
// editor asks the shell to start: the checks before a launch and their texts, the saves, the
// undo history given to the player and taken back, the double launch, a failed launch and a
// player whose process ends without its notice.
#include "tests/editor/app/EditorAppFixture.h"
#include "tests/editor/harness/DialogScript.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/MainFrame.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/TestPlay.h"
#include "editor/app/palette/PaletteWnd.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/StageLifeIds.h"
#include <algorithm>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
const char* const DOUBLE_LAUNCH = "二重起動はできません！";

struct sLaunch {
    std::string strVerb, strFile, strParams;
    int nShow;
    ULONG fMask;
    HWND hOwner;
};
std::vector<sLaunch> s_vLaunches;
BOOL s_bLaunchOk = TRUE;
HANDLE s_hLastProcess = nullptr;

// The player's process is an event the test signals to end it.
BOOL FakeLaunch(SHELLEXECUTEINFOA* p)
{
    s_vLaunches.push_back(sLaunch{p->lpVerb ? p->lpVerb : "", p->lpFile ? p->lpFile : "",
                                  p->lpParameters ? p->lpParameters : "", p->nShow, p->fMask, p->hwnd});
    if (!s_bLaunchOk) return FALSE;
    s_hLastProcess = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    p->hProcess = s_hLastProcess;
    return TRUE;
}

class TestPlayTest : public EditorAppTest {
protected:
    void SetUp() override
    {
        EditorAppTest::SetUp();
        s_vLaunches.clear();
        s_bLaunchOk = TRUE;
        m_pfnOld = SetTestPlayLauncher(FakeLaunch);
    }
    void TearDown() override
    {
        EditorAppTest::TearDown();
        SetTestPlayLauncher(m_pfnOld);
    }
    // The editor on the stage, with a player program where the project options name it.
    void StartOn(const std::string& strStage, bool bMakeProject = true)
    {
        if (bMakeProject) MakeProject();
        WriteConfigLastStage(strStage);
        ASSERT_TRUE(WriteFileBytes("player.exe", {'M', 'Z'}));
        ASSERT_TRUE(Ed().Start());
        Ed().Pump(100);
        g_PrjOption.m_nAutoFindGame = 0;
        g_PrjOption.m_strGamePath = "player.exe";
        Ed().SetClock(10000);
    }
    void F5() { Ed().PressKey(Ed().StageEditor(), VK_F5); }
    void F7() { Ed().PressKey(Ed().StageEditor(), VK_F7); }
    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> v;
        for (const sCapturedBox& b : Ed().Boxes()) v.push_back(b.strText);
        return v;
    }
    int UndoSlots() { return g_EditSession.m_Undo.m_Undo.Slots(); }

    TestPlayLauncher m_pfnOld = nullptr;
};

bool StartsWith(const std::string& s, const std::string& strHead) { return s.compare(0, strHead.size(), strHead) == 0; }
} // namespace

TEST_F(TestPlayTest, F5SavesAndStartsThePlayerOnceUntilItEnds)
{
    StartOn(SAMPLE);
    ASSERT_GT(g_Stage.m_nUndoCount, 0);
    g_Stage.m_vCellBlock.Set(0, g_Stage.m_Palette.m_vBlock.at(1));
    g_EditSession.m_bStageModified = 1;
    g_EditSession.m_bCommonModified = 1;
    ASSERT_TRUE(DeleteFileA(g_PathNames[PATH_COMMONPALETTE]));
    F5();
    ASSERT_EQ(1u, s_vLaunches.size());
    const sLaunch& l = s_vLaunches[0];
    EXPECT_EQ("open", l.strVerb);
    EXPECT_EQ("player.exe", l.strFile);
    EXPECT_EQ(SAMPLE, l.strParams);
    EXPECT_EQ(SW_SHOW, l.nShow);
    EXPECT_TRUE(l.fMask & SEE_MASK_NOCLOSEPROCESS);
    EXPECT_EQ(Ed().Frame(), l.hOwner);
    EXPECT_EQ(1, g_bTestPlayRunning);
    EXPECT_EQ(0, UndoSlots());
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    EXPECT_EQ(0, g_EditSession.m_bCommonModified);
    EXPECT_TRUE(FileExists(g_PathNames[PATH_COMMONPALETTE]));
    EXPECT_EQ(g_Stage.m_Palette.m_vBlock.at(1).m_sGraphicNo, g_Stage.m_vCellBlock.Get(0).m_sGraphicNo);

    // A second press within three seconds is swallowed; later it is refused with the reason.
    Ed().SetClock(12999);
    F5();
    EXPECT_TRUE(Ed().Boxes().empty());
    Ed().SetClock(13000);
    F5();
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_TRUE(StartsWith(Ed().Boxes()[0].strText, DOUBLE_LAUNCH));
    EXPECT_EQ(1u, s_vLaunches.size());

    // The player's end gives the history back; the next F5 starts it again.
    SendPlayerNotice(Ed().Frame(), COPYDATA_PLAYER_ENDED, 1);
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(g_Stage.m_nUndoCount, UndoSlots());
    F5();
    EXPECT_EQ(2u, s_vLaunches.size());

    // A player that dies without its notice ends the test play all the same.
    ASSERT_TRUE(SetEvent(s_hLastProcess));
    Ed().Pump(800);
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(g_Stage.m_nUndoCount, UndoSlots());
    F5();
    EXPECT_EQ(3u, s_vLaunches.size());
    EXPECT_EQ(1u, Ed().Boxes().size());
}

TEST_F(TestPlayTest, EachRefusalSaysWhyAndLaunchesNothing)
{
    StartOn(SAMPLE);
    Ed().AnswerBox("データクリアの確認", IDYES);
    Ed().Command(Ed().StageEditor(), ID_CLEAR_CHARAS);
    Ed().ClearBoxes();
    // The stage never saved.
    g_EditSession.m_strStagePath.clear();
    F5();
    // No player placed.
    g_EditSession.m_strStagePath = SAMPLE;
    F5();
    const std::vector<std::string> v = BoxTexts();
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！", v[0]);
    EXPECT_EQ("プレイヤーが配置されていません！", v[1]);
    EXPECT_EQ("エラー", Ed().Boxes()[1].strCaption);
    EXPECT_TRUE(s_vLaunches.empty());
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(g_Stage.m_nUndoCount, UndoSlots());
}

TEST_F(TestPlayTest, AStageFileThatRefusesTheSaveIsNamedAndNotPlayed)
{
    StartOn(SAMPLE);
    g_EditSession.m_bStageModified = 1;
    ASSERT_TRUE(SetFileAttributesA(SAMPLE, FILE_ATTRIBUTE_READONLY));
    F5();
    SetFileAttributesA(SAMPLE, FILE_ATTRIBUTE_NORMAL);
    // The file is the reason, not the path: one box says so.
    EXPECT_EQ(std::vector<std::string>{"ステージファイル data\\stgk\\Sample.stgk_980 の保存に失敗しました！"}, BoxTexts());
    EXPECT_TRUE(s_vLaunches.empty());
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
}

TEST_F(TestPlayTest, AFailedSaveRefusesTheLaunch)
{
    MakeProject();
    ASSERT_TRUE(CopyFileA("default\\stgk\\Sample.stgk_980", "data\\stgk\\x.stgk_975", FALSE));
    StartOn("data\\stgk\\x.stgk_975", false);
    // The save of an older version asks for a file: cancelled.
    Ed().QueueFile("");
    F5();
    const std::vector<std::string> v = BoxTexts();
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！", v[0]);
    EXPECT_TRUE(s_vLaunches.empty());
    EXPECT_EQ(0, g_bTestPlayRunning);

    // A common palette that cannot be written is named; its changes stay marked.
    Ed().ClearBoxes();
    g_EditSession.m_strStagePath = SAMPLE;
    g_EditSession.m_bCommonModified = 1;
    ASSERT_TRUE(DeleteFileA(g_PathNames[PATH_COMMONPALETTE]));
    ASSERT_TRUE(CreateDirectoryA(g_PathNames[PATH_COMMONPALETTE], nullptr));
    F5();
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_NE(std::string::npos, Ed().Boxes()[0].strText.find(g_PathNames[PATH_COMMONPALETTE]));
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    EXPECT_TRUE(s_vLaunches.empty());
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(g_Stage.m_nUndoCount, UndoSlots());
}

TEST_F(TestPlayTest, AFailedLaunchGivesTheUndoHistoryBack)
{
    StartOn(SAMPLE);
    s_bLaunchOk = FALSE;
    F5();
    ASSERT_EQ(1u, s_vLaunches.size());
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("ゲームプログラムが呼び出せません！", Ed().Boxes()[0].strText);
    EXPECT_EQ(Ed().Frame(), Ed().Boxes()[0].hOwner);
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(g_Stage.m_nUndoCount, UndoSlots());
    // A new launch is possible at once.
    s_bLaunchOk = TRUE;
    F5();
    EXPECT_EQ(2u, s_vLaunches.size());
}

TEST_F(TestPlayTest, F7SavesAnOpenStageAndStartsTheWholeGame)
{
    StartOn(SAMPLE);
    g_EditSession.m_bStageModified = 1;
    ASSERT_TRUE(WriteFileBytes(SAMPLE, {'x'}));
    F7();
    ASSERT_EQ(1u, s_vLaunches.size());
    EXPECT_EQ("", s_vLaunches[0].strParams);
    EXPECT_EQ(SW_SHOW, s_vLaunches[0].nShow);
    EXPECT_GT(ReadFileBytes(SAMPLE).size(), 1u);
    EXPECT_EQ(0, UndoSlots());
    SendPlayerNotice(Ed().Frame(), COPYDATA_PLAYER_ENDED, 1);

    // With no stage open nothing is saved.
    Ed().Command(Ed().StageEditor(), ID_FILE_CLOSE);
    Ed().Pump(200);
    ASSERT_EQ(0, g_EditSession.m_bStageOpen);
    g_EditSession.m_bCommonModified = 1;
    ASSERT_TRUE(WriteFileBytes(g_PathNames[PATH_COMMONPALETTE], {'x'}));
    Ed().SetClock(20000);
    F7();
    ASSERT_EQ(2u, s_vLaunches.size());
    EXPECT_EQ("", s_vLaunches[1].strParams);
    EXPECT_EQ(std::vector<unsigned char>{'x'}, ReadFileBytes(g_PathNames[PATH_COMMONPALETTE]));
    EXPECT_TRUE(Ed().Boxes().empty());
}

TEST_F(TestPlayTest, AMissingPlayerIsReportedBeforeTheDoubleLaunch)
{
    StartOn(SAMPLE);
    F5();
    ASSERT_EQ(1, g_bTestPlayRunning);
    ASSERT_TRUE(DeleteFileA("player.exe"));
    F5();
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("ゲームプログラムが見つかりません！", Ed().Boxes()[0].strText);
    EXPECT_EQ(1u, s_vLaunches.size());
}

// The folder the build hands over, ending in a backslash; "" when it names none.
static std::string HandedOnFolder()
{
    const std::string s = HandedOnPath("KORVANE_FIRST_STAGE_DIR");
    return s.empty() ? s : s + "\\";
}

// A new user's first stage, made from the default project's palettes alone: Ctrl+N on an empty
// template, a floor drawn with the line pen from the common block palette's first entry, the
// common character palette's first entry (the hero) placed on it, saved and F5. The test play
// starts without a refusal, and the stage as saved, with the common palette the editor wrote,
// is handed on to the player's play test (FirstStageTest.cpp), where the hero walks right while
// right is held.
TEST_F(TestPlayTest, ANewStageMadeFromThePalettesTestPlaysAndItsHeroWalks)
{
    // Files of an earlier run are never played in place of this one's.
    if (!HandedOnFolder().empty())
        for (const char* psz : {"First.stgk_980", "CommonPalette.cpltk"}) DeleteFileA((HandedOnFolder() + psz).c_str());
    StartOn(SAMPLE);
    ASSERT_GT(g_CommonPalette.m_vChara.size(), 1u);
    const cEdChara& hero = g_CommonPalette.m_vChara[1];
    EXPECT_EQ(0, hero.m_cControl) << "the common palette's first character is played by the player";
    int nKeyFlows = 0;
    for (const cEdFlow& f : hero.m_vFlow) nKeyFlows += !f.m_vKeyCond.empty();
    EXPECT_GE(nKeyFlows, 3) << "walk left, walk right and jump at least";

    Ed().AnswerBox("新規作成の確認", IDYES);
    cWindowScript script({{"ステージの新規作成", [](HWND hDlg) {
        HWND hCombo = GetDlgItem(hDlg, IDC_NEWSTAGE_PALETTE);
        SendMessageA(hCombo, CB_SETCURSEL, 1, 0);  // データなし
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_NEWSTAGE_PALETTE, CBN_SELCHANGE), (LPARAM)hCombo);
        SetDlgItemTextA(hDlg, IDC_NEWSTAGE_TEMPLATE, "");
        PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_STAGELIFE_OK, BN_CLICKED), 0);
    }}});
    HWND hStage = Ed().StageEditor();
    Ed().PressKey(hStage, 'N', KEYMOD_CTRL);
    Ed().Pump(200);
    ASSERT_EQ("", g_EditSession.m_strStagePath);
    ASSERT_FALSE(g_Stage.HasPlayer());

    // The stage editor is made anew for the new stage.
    hStage = Ed().StageEditor();
    ASSERT_TRUE(g_lpStageEditWnd && g_lpStageEditWnd->m_hWnd == hStage);
    cStageEditWnd& w = *g_lpStageEditWnd;
    // The lowest row the window shows whole holds the floor, the hero stands above it.
    RECT rcClient = {};
    GetClientRect(hStage, &rcClient);
    const int nRows = std::min({g_Stage.m_nHeight, w.m_nViewH / 32, (int)(rcClient.bottom - w.m_nViewY) / 32});
    const int nCols = std::min({g_Stage.m_nWidth, w.m_nViewW / 32, (int)(rcClient.right - w.m_nViewX) / 32});
    ASSERT_GE(nRows, 3);
    ASSERT_GE(nCols, 8);
    const int nFloor = w.m_nTop + nRows - 1;
    auto cellX = [&](int c) { return w.m_nViewX + (c - w.m_nLeft) * 32 + 16; };
    auto cellY = [&](int r) { return w.m_nViewY + (r - w.m_nTop) * 32 + 16; };
    auto pick = [&](int nTool) {
        cPaletteWnd& pal = *static_cast<cPaletteWnd*>(w.m_apToolWnd[nTool]);
        Ed().Click(pal.m_hWnd, pal.m_nViewX + 32 + 5, pal.m_nViewY + 5);
        return &pal;
    };

    Ed().Command(hStage, ID_KIND_BLOCK);
    cPaletteWnd* pBlocks = pick(TOOLWND_COMMON_BLOCK);
    Ed().Command(pBlocks->m_hWnd, CMD_PEN_LINE);
    Ed().MouseAt(hStage, WM_LBUTTONDOWN, cellX(w.m_nLeft), cellY(nFloor), MK_LBUTTON);
    Ed().MouseAt(hStage, WM_MOUSEMOVE, cellX(w.m_nLeft + nCols - 1), cellY(nFloor), MK_LBUTTON);
    Ed().MouseAt(hStage, WM_LBUTTONUP, cellX(w.m_nLeft + nCols - 1), cellY(nFloor));
    for (int c = w.m_nLeft; c < w.m_nLeft + nCols; c++)
        EXPECT_FALSE(g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(c, nFloor)).IsEmptyEntry()) << c;
    Ed().Command(pBlocks->m_hWnd, CMD_PEN_NORMAL);

    Ed().Command(hStage, ID_KIND_CHARA);
    pick(TOOLWND_COMMON_CHARA);
    Ed().Click(hStage, cellX(w.m_nLeft + 1), cellY(nFloor - 1));
    ASSERT_TRUE(g_Stage.HasPlayer());

    Ed().QueueFile("data\\stgk\\First.stgk_980");
    Ed().Command(hStage, ID_FILE_SAVE_NEW);
    ASSERT_EQ("data\\stgk\\First.stgk_980", g_EditSession.m_strStagePath);
    Ed().ClearBoxes();
    F5();
    EXPECT_EQ(std::vector<std::string>{}, BoxTexts());
    ASSERT_EQ(1u, s_vLaunches.size());
    EXPECT_EQ("data\\stgk\\First.stgk_980", s_vLaunches[0].strParams);

    // Handed on to the player's play test, which plays the stage with this common palette.
    const std::string strOut = HandedOnFolder();
    ASSERT_FALSE(strOut.empty()) << "KORVANE_FIRST_STAGE_DIR names the folder the player's test reads";
    EXPECT_TRUE(CopyFileA("data\\stgk\\First.stgk_980", (strOut + "First.stgk_980").c_str(), FALSE));
    EXPECT_TRUE(CopyFileA(g_PathNames[PATH_COMMONPALETTE], (strOut + "CommonPalette.cpltk").c_str(), FALSE));
}
