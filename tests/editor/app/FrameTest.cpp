// The frame window through its messages: off the screen, the quit question with the save
// questions after it, the player's notices, the rebuild of the stage editor, and the search
// for the player program among the programs of the folder.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/log/Log.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/GameProgram.h"
#include "editor/app/MainFrame.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
} // namespace

TEST_F(EditorAppTest, TheFrameIsOffTheScreenAndAsksBeforeQuitting)
{
    MakeProject();
    WriteConfigLastStage(SAMPLE);
    ASSERT_TRUE(Ed().Start());
    HWND hFrame = Ed().Frame();
    ASSERT_TRUE(hFrame != nullptr);
    EXPECT_EQ(hFrame, FindWindowA("Korvane_Editor", nullptr));
    RECT rc;
    GetWindowRect(hFrame, &rc);
    EXPECT_EQ(9999, rc.left);
    EXPECT_EQ(9999, rc.top);
    EXPECT_GE(rc.left, GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_TRUE(IsWindowVisible(hFrame));

    // Escape asks; no keeps the editor.
    Ed().AnswerBox("終了確認", IDNO);
    Ed().PressKey(hFrame, VK_ESCAPE);
    ASSERT_EQ(1u, Ed().BoxesTitled("終了確認").size());
    EXPECT_EQ("終了しますか？\n", Ed().BoxesTitled("終了確認")[0].strText);
    EXPECT_EQ(hFrame, Ed().BoxesTitled("終了確認")[0].hOwner);
    EXPECT_TRUE(Ed().Running());

    // Yes with unsaved changes: the save question, whose cancel keeps the editor.
    g_EditSession.m_bStageModified = 1;
    Ed().AnswerBox("終了確認", IDYES);
    Ed().AnswerBox("保存確認", IDCANCEL);
    Ed().PressKey(hFrame, VK_ESCAPE);
    ASSERT_EQ(1u, Ed().BoxesTitled("保存確認").size());
    EXPECT_EQ("ステージが変更された可能性があります。\n保存しますか？", Ed().BoxesTitled("保存確認")[0].strText);
    EXPECT_TRUE(Ed().Running());
    EXPECT_EQ(1, g_EditSession.m_bStageModified);

    // Closed from the task bar (WM_CLOSE): yes, then no to saving, ends the editor.
    Ed().AnswerBox("保存確認", IDNO);
    PostMessageA(hFrame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(Ed().RunUntilEnd(3000));
    EXPECT_EQ(3u, Ed().BoxesTitled("終了確認").size());
    EXPECT_EQ(2u, Ed().BoxesTitled("保存確認").size());
    EXPECT_EQ(0, Ed().ExitCode());
}

TEST_F(EditorAppTest, ThePlayersEndMakesTheUndoHistoryAgainOnlyForANamedStage)
{
    MakeProject();
    WriteConfigLastStage(SAMPLE);
    ASSERT_TRUE(Ed().Start());
    HWND hFrame = Ed().Frame();
    ASSERT_GT(g_Stage.m_nUndoCount, 0);

    // The test play freed the history; the player's start changes nothing.
    g_EditSession.m_Undo.Clear();
    g_bTestPlayRunning = 1;
    SendPlayerNotice(hFrame, COPYDATA_PLAYER_STARTED, 1);
    EXPECT_EQ(0, g_EditSession.m_Undo.m_Undo.Slots());
    EXPECT_EQ(1, g_bTestPlayRunning);
    SendPlayerNotice(hFrame, 7, 1);
    EXPECT_EQ(1, g_bTestPlayRunning);
    // Its end makes it again and brings the stage editor to the front.
    SendPlayerNotice(hFrame, COPYDATA_PLAYER_ENDED, 1);
    EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
    EXPECT_EQ(0, g_bTestPlayRunning);
    EXPECT_EQ(Ed().StageEditor(), GetActiveWindow());

    // Without a named stage only the flag is cleared.
    g_EditSession.m_Undo.Clear();
    g_EditSession.m_strStagePath.clear();
    g_bTestPlayRunning = 1;
    SendPlayerNotice(hFrame, COPYDATA_PLAYER_ENDED, 0);
    EXPECT_EQ(0, g_EditSession.m_Undo.m_Undo.Slots());
    EXPECT_EQ(0, g_bTestPlayRunning);
    Ed().Stop();
}

TEST_F(EditorAppTest, ARebuildKeepsTheStageItsOpenFlagAndItsUnsavedChanges)
{
    MakeProject();
    WriteConfigLastStage(SAMPLE);
    ASSERT_TRUE(Ed().Start());
    HWND hOld = Ed().StageEditor();
    ASSERT_TRUE(hOld != nullptr);
    g_EditSession.m_bStageModified = 1;
    g_EditSession.m_bCommonModified = 1;
    g_EditSession.m_nKind = LIST_ITEM;
    g_EditSession.m_nPenTool = PEN_FILL;
    PostMessageA(Ed().Frame(), WM_USER, 1, 0);
    Ed().Pump(400);
    HWND hNew = Ed().StageEditor();
    ASSERT_TRUE(hNew != nullptr);
    EXPECT_FALSE(IsWindow(hOld));
    EXPECT_EQ(SAMPLE, g_EditSession.m_strStagePath);
    EXPECT_EQ(1, g_EditSession.m_bStageOpen);
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    EXPECT_EQ(LIST_BLOCK, g_EditSession.m_nKind);
    EXPECT_EQ(PEN_NORMAL, g_EditSession.m_nPenTool);
    EXPECT_EQ(std::string("コルヴァン  ") + SAMPLE, cEditorHarness::Caption(hNew));

    // The kept changes still lead to the save question when the editor is closed.
    Ed().AnswerBox("保存確認", IDCANCEL);
    PostMessageA(hNew, WM_CLOSE, 0, 0);
    Ed().Pump(100);
    EXPECT_EQ(1u, Ed().BoxesTitled("保存確認").size());
    EXPECT_TRUE(Ed().Running());
    Ed().Stop();
}

TEST_F(EditorAppTest, ThePlayerProgramIsFoundByItsStringNeverTheEditor)
{
    MakeProject();
    const std::string strGame = WinePath(KORVANE_GAME_EXE), strEditor = WinePath(KORVANE_EDITOR_EXE);
    // The editor alone: no program carries "GAME".
    ASSERT_TRUE(CopyFileA(strEditor.c_str(), "Korvane.exe", FALSE));
    ASSERT_TRUE(WriteFileBytes("Broken.exe", {'M', 'Z', 0, 0}));
    std::string strFound = "x";
    g_PrjOption.m_nAutoFindGame = 1;
    EXPECT_FALSE(FindGameProgram(strFound));
    EXPECT_EQ("", strFound);

    ASSERT_TRUE(CopyFileA(strGame.c_str(), "Korvane_Game.exe", FALSE));
    EXPECT_TRUE(FindGameProgram(strFound));
    EXPECT_EQ("Korvane_Game.exe", strFound);

    // A configured path counts only when its file exists, whatever the folder holds.
    g_PrjOption.m_nAutoFindGame = 0;
    g_PrjOption.m_strGamePath = "Missing.exe";
    EXPECT_FALSE(FindGameProgram(strFound));
    EXPECT_EQ("", strFound);
    g_PrjOption.m_strGamePath = "Korvane.exe";
    EXPECT_TRUE(FindGameProgram(strFound));
    EXPECT_EQ("Korvane.exe", strFound);
    g_PrjOption.m_strGamePath.clear();
    EXPECT_FALSE(FindGameProgram(strFound));
    g_PrjOption.SetDefault();
}
