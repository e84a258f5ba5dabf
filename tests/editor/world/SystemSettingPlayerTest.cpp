// What the system settings window saves is what the player shows: the game title set on tab "1"
// is the caption of Korvane_Game.exe's window when it starts on the project, and the terms of
// tab "5" are in the record it reads.
#include "editor/app/StageEditWnd.h"
#include "editor/world/SystemSettingWnd.h"
#include "model/system/EdSystem.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include "tests/game/shell_exe/PlayerProcess.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

TEST(SystemSettingPlayer, ThePlayerStartsWithTheTitleTheSheetSaved)
{
    cTempDir dir;
    ASSERT_TRUE(MakeEditorProject(dir.Path(), true));
    {
        cChangeDir cwd(dir.Path());
        cEditorHarness ed;
        ASSERT_TRUE(ed.Start());
        ed.Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd);
        ed.Command(g_lpStageEditWnd->m_hWnd, ID_SYSTEM);
        HWND hSheet = cEditorHarness::FindWnd(nullptr, SYSTEM_SETTING_CAPTION);
        ASSERT_TRUE(hSheet);
        HWND hPage = (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
        SetDlgItemTextA(hPage, 1317, "剣と魔法の大冒険");
        SendMessageA(hSheet, PSM_SETCURSEL, 4, 0);
        ed.Pump(20);
        hPage = (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0);
        SetDlgItemTextA(hPage, 1375, "せかい");
        PostMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
        ed.Pump(100);
        ASSERT_FALSE(cEditorHarness::FindWnd(nullptr, SYSTEM_SETTING_CAPTION));
        ed.Stop();
    }
    // The record as the player's start reads it.
    cEdSystem sys;
    ASSERT_EQ(1, sys.LoadFromFile((dir.Path() + "data\\System.dat").c_str()));
    EXPECT_EQ("剣と魔法の大冒険", sys.m_strTitle);
    EXPECT_EQ("せかい", sys.m_vText[0]);

    cPlayerProcess player;
    ASSERT_TRUE(player.Start(dir.Path(), SW_SHOWNORMAL));
    HWND hGame = player.WaitMainWindow(60000);
    ASSERT_TRUE(hGame);
    char szCaption[128] = "";
    GetWindowTextA(hGame, szCaption, sizeof(szCaption));
    EXPECT_STREQ("剣と魔法の大冒険", szCaption);
    PostMessageA(hGame, WM_KEYDOWN, VK_ESCAPE, 0);
    DWORD dwCode = 99;
    EXPECT_TRUE(player.WaitExit(30000, &dwCode));
}
