// The picture, sound effect and music pages in the running editor: the name that follows the
// file name, the file choosers, the volume slider and the previews.
#include "tests/editor/database/DbWndFixture.h"
#include "tests/editor/harness/DialogScript.h"
#include "common/music/BgmManager.h"
#include "editor/app/EditorApp.h"

namespace {
std::string CurrentDir()
{
    char sz[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, sz);
    return sz;
}

TEST_F(DbWndTest, PictureNameFollowsTheChosenFile)
{
    Start();
    Open();
    HWND hPage = Page(7);
    Check(hPage, IDC_DB_SAMEASFILE, 1);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hPage, IDC_DB_NAME)));
    Ed().QueueFile(CurrentDir() + "\\bmp\\picture\\title.bmp");
    Click(hPage, IDC_DB_BROWSE);
    ASSERT_EQ(1u, Ed().FileDialogs().size());
    EXPECT_EQ("ビットマップの選択", Ed().FileDialogs()[0].strTitle);
    EXPECT_EQ("bmp\\picture\\", Ed().FileDialogs()[0].strInitDir);
    EXPECT_EQ(".\\bmp\\picture\\title.bmp", cEditorHarness::ItemText(hPage, IDC_DB_PATH));
    EXPECT_EQ("title", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    cDbPage<cEdPicture>* pPage = static_cast<cDbPage<cEdPicture>*>(Db()->m_vpPage[7]);
    EXPECT_EQ("title", pPage->m_vWork[1].m_strName);
    EXPECT_EQ(".\\bmp\\picture\\title.bmp", pPage->m_vWork[1].m_strPath);
    EXPECT_EQ(1, pPage->m_vWork[1].m_nNameFromFile);
    // A folder with a dot and a file name without one: the name stays.
    SetText(hPage, IDC_DB_PATH, "pic.old\\title2");
    EXPECT_EQ("title", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    // The second byte of 表 is 0x5C and separates nothing.
    SetText(hPage, IDC_DB_PATH, "\x95\x5C.bmp");
    EXPECT_EQ("\x95\x5C", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    EXPECT_EQ("\x95\x5C", pPage->m_vWork[1].m_strName);
    // Off: the name edit is enabled again and keeps the name.
    Check(hPage, IDC_DB_SAMEASFILE, 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hPage, IDC_DB_NAME)));
    EXPECT_EQ("\x95\x5C", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
}

TEST_F(DbWndTest, ChoosersKeepProjectRelativePathsAndRefuseOtherDrives)
{
    Start();
    Open();
    struct sCase {
        int nTab;
        const char* pszTitle;
        const char* pszStart;
        const char* pszName;  // a file the chooser lists
    } aCases[] = {{7, "ビットマップの選択", "bmp\\picture\\", "a.bmp"},
                  {8, "効果音の選択", "wave", "a.wav"},
                  {9, "BGMの選択", "bgm\\", "a.ogg"}};
    const std::string strCur = CurrentDir();
    for (const sCase& c : aCases) {
        const std::string strOther =
            std::string(1, strCur[0] == 'Z' || strCur[0] == 'z' ? 'C' : 'Z') + ":\\x\\" + c.pszName;
        const std::string strShown = std::string("..\\shared\\") + c.pszName;
        HWND hPage = Page(c.nTab);
        Ed().QueueFile(BesideCurrentDir(std::string("shared\\") + c.pszName));
        Click(hPage, IDC_DB_BROWSE);
        EXPECT_EQ(c.pszTitle, Ed().FileDialogs().back().strTitle);
        EXPECT_EQ(c.pszStart, Ed().FileDialogs().back().strInitDir);
        EXPECT_EQ(strShown, cEditorHarness::ItemText(hPage, IDC_DB_PATH)) << c.nTab;
        // Another drive: nothing changes and the sheet hears of no change. The click is sent,
        // not posted, and nothing is handled between it and the check: a page tells its sheet
        // after every command, a focus or text notice included, so a notice left in the queue
        // would say nothing of the refused choice.
        ForgetChanges();
        Ed().QueueFile(strOther);
        ClickButton(hPage, IDC_DB_BROWSE);
        EXPECT_EQ(strShown, cEditorHarness::ItemText(hPage, IDC_DB_PATH)) << c.nTab;
        EXPECT_FALSE(ApplyEnabled()) << c.nTab;
        // Cancelled: nothing changes.
        Ed().QueueFile("");
        Click(hPage, IDC_DB_BROWSE);
        EXPECT_EQ(strShown, cEditorHarness::ItemText(hPage, IDC_DB_PATH)) << c.nTab;
    }
}

TEST_F(DbWndTest, VolumeSliderShowsAndStoresThePercentage)
{
    Start([] {
        std::vector<cEdBgm> v(3);
        v[1].m_nVolume = 150;  // outside the slider's range
        v[2].m_nVolume = 35;
        ASSERT_EQ(1, SaveListFile(v, "data\\database\\Bgm.dat"));
    });
    Open();
    HWND hPage = Page(9);
    HWND hBar = GetDlgItem(hPage, IDC_DB_VOLUME);
    EXPECT_EQ(0, (int)SendMessageA(hBar, TBM_GETRANGEMIN, 0, 0));
    EXPECT_EQ(100, (int)SendMessageA(hBar, TBM_GETRANGEMAX, 0, 0));
    EXPECT_EQ(10, (int)SendMessageA(hBar, TBM_GETPAGESIZE, 0, 0));
    EXPECT_EQ(1, (int)SendMessageA(hBar, TBM_GETLINESIZE, 0, 0));
    EXPECT_EQ(100, (int)SendMessageA(hBar, TBM_GETPOS, 0, 0));
    EXPECT_EQ("100", cEditorHarness::ItemText(hPage, IDC_DB_VOLUME_EDIT));
    // Showing the record stored nothing.
    cDbPage<cEdBgm>* pPage = static_cast<cDbPage<cEdBgm>*>(Db()->m_vpPage[9]);
    EXPECT_EQ(150, pPage->m_vWork[1].m_nVolume);
    SelectRows(hPage, IDC_DB_LIST_BGM, 1, 1, 1);
    EXPECT_EQ(35, (int)SendMessageA(hBar, TBM_GETPOS, 0, 0));
    EXPECT_EQ("35", cEditorHarness::ItemText(hPage, IDC_DB_VOLUME_EDIT));
    EXPECT_EQ(150, pPage->m_vWork[1].m_nVolume);
    // The user's move: the number follows and the record takes it.
    SendMessageA(hBar, TBM_SETPOS, TRUE, 60);
    SendMessageA(hPage, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 60), (LPARAM)hBar);
    Ed().Pump(20);
    EXPECT_EQ("60", cEditorHarness::ItemText(hPage, IDC_DB_VOLUME_EDIT));
    EXPECT_EQ(60, pPage->m_vWork[2].m_nVolume);
}

TEST_F(DbWndTest, MusicPreviewPlaysReportsFailuresAndStopsWithTheWindow)
{
    const std::string strTone = m_strTestDir + "\\tone.ogg";
    Start([&] {
        CreateDirectoryA("bgm", nullptr);
        ASSERT_TRUE(CopyFileA(strTone.c_str(), "bgm\\tone.ogg", FALSE)) << strTone;
    });
    Open();
    HWND hPage = Page(9);
    Ed().ClearBoxes();
    // No path: nothing plays and nothing is said.
    Click(hPage, IDC_DB_PLAY);
    EXPECT_TRUE(Ed().Boxes().empty());
    EXPECT_EQ(-1, g_BgmManager.GetCurrentSlot());
    // A file that is not there, and one that is no music.
    for (const char* psz : {".\\bgm\\missing.ogg", ".\\bmp\\Block.bmp"}) {
        SetText(hPage, IDC_DB_PATH, psz);
        Ed().ClearBoxes();
        Click(hPage, IDC_DB_PLAY);
        ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size()) << psz;
        EXPECT_EQ("読み込み失敗！", Ed().BoxesTitled("エラー")[0].strText);
    }
    SetText(hPage, IDC_DB_PATH, ".\\bgm\\tone.ogg");
    Ed().ClearBoxes();
    Click(hPage, IDC_DB_PLAY);
    EXPECT_TRUE(Ed().Boxes().empty());
    EXPECT_EQ(0, g_BgmManager.GetCurrentSlot());
    EXPECT_EQ(0, g_BgmManager.GetOggList().GetPlayingChannel());
    Press(PSBTN_CANCEL);
    Ed().Pump(100);
    EXPECT_TRUE(g_lpStageEditWnd->m_pDatabaseWnd == nullptr);
    EXPECT_EQ(-1, g_BgmManager.GetOggList().GetPlayingChannel());
}

TEST_F(DbWndTest, SoundPreviewChoosesTheDeviceByExtension)
{
    StartWithList<cEdSound>("data\\database\\Sound.dat", 9999);
    Open();
    HWND hPage = Page(8);
    Ed().ClearBoxes();
    Click(hPage, IDC_DB_PLAY);
    EXPECT_TRUE(Ed().Boxes().empty());
    SetText(hPage, IDC_DB_PATH, ".\\wave\\free.mp3");
    Click(hPage, IDC_DB_PLAY);
    ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size());
    EXPECT_EQ("読み込み失敗！", Ed().BoxesTitled("エラー")[0].strText);
    // 9999 sound effects: "新規" adds none.
    cCtrlListBase* pList = ListOf(Db()->m_vpPage[8]);
    Click(hPage, IDC_DB_NEW);
    EXPECT_EQ(10000, pList->DataSize());
}
} // namespace
