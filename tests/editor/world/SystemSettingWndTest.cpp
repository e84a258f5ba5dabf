// The system settings sheet in the running editor on the default project with the sample stage
// open: opened by the stage editor's "システム(&S)", its pages driven as a user drives them (typing,
// clicks, combo choices, the sheet's Apply, OK and Cancel), and what reaches the System record,
// data\System.dat, the screen and the stage editor's windows.
#include "common/music/BgmManager.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/SystemSettingPages.h"
#include "editor/world/SystemSettingWnd.h"
#include "model/database/Database.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "model/system/SystemLabels.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include "tests/editor/harness/WindowShot.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <functional>
#include <memory>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
const char* const SYSTEM_DAT = "data\\System.dat";
const char* const LOAD_FAILED = "読み込み失敗！";

class SystemSettingTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_vTone = ReadFileBytes("tone.ogg");  // made by the build beside the test's folder
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        CreateDirectoryA("e_data", nullptr);
        cEditConfig config;
        config.SetDefault();
        config.m_strLastStage = SAMPLE;
        ASSERT_EQ(1, config.SaveToFile("e_data\\EditConfig.dat"));
        m_pEd.reset(new cEditorHarness());
        ASSERT_TRUE(m_pEd->Start());
        m_pEd->Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd);
    }
    void TearDown() override
    {
        m_pEd.reset();
        m_pCwd.reset();
    }

    cEditorHarness& Ed() { return *m_pEd; }
    // "プロジェクト(&P)" → "システム(&S)".
    void Open()
    {
        Ed().Command(g_lpStageEditWnd->m_hWnd, ID_SYSTEM);
        ASSERT_TRUE(Wnd());
        ASSERT_TRUE(Sheet());
    }
    cSystemSettingWnd* Wnd()
    {
        return g_lpStageEditWnd ? static_cast<cSystemSettingWnd*>(g_lpStageEditWnd->m_pSystemSettingWnd) : nullptr;
    }
    HWND Sheet() { return cEditorHarness::FindWnd(nullptr, "システムの設定"); }
    // Shows tab nTab (0 for "1") and gives its page window.
    HWND Tab(int nTab)
    {
        SendMessageA(Sheet(), PSM_SETCURSEL, (WPARAM)nTab, 0);
        Ed().Pump(20);
        return (HWND)SendMessageA(Sheet(), PSM_GETCURRENTPAGEHWND, 0, 0);
    }
    void Press(int nButton)
    {
        PostMessageA(Sheet(), PSM_PRESSBUTTON, (WPARAM)nButton, 0);
        Ed().Pump(100);
    }
    void Apply() { Press(PSBTN_APPLYNOW); }
    void Type(HWND hPage, int nId, const std::string& strText)
    {
        SetDlgItemTextA(hPage, nId, strText.c_str());
        Ed().Pump(10);
    }
    void Click(HWND hPage, int nId)
    {
        SendMessageA(GetDlgItem(hPage, nId), BM_CLICK, 0, 0);
        Ed().Pump(20);
    }
    void Choose(HWND hPage, int nId, int nPos)
    {
        HWND hCombo = GetDlgItem(hPage, nId);
        SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nPos, 0);
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), (LPARAM)hCombo);
        Ed().Pump(20);
    }
    static bool Enabled(HWND hPage, int nId) { return IsWindowEnabled(GetDlgItem(hPage, nId)) != 0; }
    bool ApplyEnabled() { return IsWindowEnabled(GetDlgItem(Sheet(), 0x3021)) != 0; }
    // The record as the player reads it from the saved file.
    cEdSystem Saved()
    {
        cEdSystem sys;
        EXPECT_EQ(1, sys.LoadFromFile(SYSTEM_DAT));
        return sys;
    }

    std::vector<unsigned char> m_vTone;
    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    std::unique_ptr<cEditorHarness> m_pEd;
};

}  // namespace

TEST_F(SystemSettingTest, OpensAsTenTabsOverTheHiddenEditorAndCancelChangesNothing)
{
    const std::vector<unsigned char> before = ReadFileBytes(SYSTEM_DAT);
    ASSERT_FALSE(before.empty());
    const std::string strTitle = g_System.m_strTitle;
    HWND hBlocks = cEditorHarness::FindWnd(nullptr, "[コモン]ブロックパレット");
    ASSERT_TRUE(IsWindowVisible(hBlocks));

    Open();
    HWND hTabs = (HWND)SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0);
    ASSERT_EQ(10, (int)SendMessageA(hTabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < 10; i++) {
        char sz[16] = "";
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = sz;
        item.cchTextMax = sizeof(sz);
        SendMessageA(hTabs, TCM_GETITEMA, (WPARAM)i, (LPARAM)&item);
        EXPECT_EQ(std::to_string(i + 1), std::string(sz));
    }
    EXPECT_FALSE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
    EXPECT_FALSE(IsWindowVisible(hBlocks));

    HWND hPage = Tab(0);
    EXPECT_EQ(strTitle, cEditorHarness::ItemText(hPage, 1317));
    Type(hPage, 1317, "べつのタイトル");
    Press(PSBTN_CANCEL);
    EXPECT_FALSE(Sheet());
    EXPECT_EQ(nullptr, g_lpStageEditWnd->m_pSystemSettingWnd);
    EXPECT_EQ(strTitle, g_System.m_strTitle);
    EXPECT_EQ(before, ReadFileBytes(SYSTEM_DAT));
    // The stage editor and its tool windows are back.
    EXPECT_TRUE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(g_lpStageEditWnd->m_hWnd));
    EXPECT_TRUE(IsWindowVisible(hBlocks));
}

// Tab "1" as the screen shows it in the dialog font of the Wine set-up: every label whole, no
// line drawn over another, the underscores of names drawn.
TEST_F(SystemSettingTest, GeneralTabShowsAsReviewed)
{
    Open();
    HWND hPage = Tab(0);
    ASSERT_TRUE(hPage);
    // The sheet is taller than some screens: at the top, the whole tab is on the screen.
    SetWindowPos(Sheet(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The focus on the tabs: a caret blinking in the title box would come and go in the picture.
    SetFocus((HWND)SendMessageA(Sheet(), PSM_GETTABCONTROL, 0, 0));
    RedrawWindow(hPage, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Ed().Pump(50);
    const std::string strDir = WinePath(KORVANE_BUILD_DIR) + "\\shots";
    CreateDirectoryA(strDir.c_str(), nullptr);
    EXPECT_EQ("", CompareWithGolden(hPage, "editor/SystemGeneralTab.png", strDir + "\\SystemGeneralTab.png"));
}

TEST_F(SystemSettingTest, ApplyStoresTheShownTabsAndSavesWhatThePlayerReads)
{
    g_System.m_vText[0] = "せかい";     // tab "5", never shown
    g_System.m_vLives[PLAY_FOURTH] = 42;  // no tab shows it
    Open();
    HWND h1 = Tab(0);
    Type(h1, 1317, "新しいゲーム");
    HWND h4 = Tab(3);
    Type(h4, 1007, "はじめる");
    HWND h8 = Tab(7);
    ASSERT_EQ(0, cEditorHarness::ItemChecked(h8, 1495));
    Click(h8, 1495);
    EXPECT_EQ(0, g_System.m_bCompat818Lives) << "stored before Apply";
    Apply();
    // Tab "4" answers no Apply of its own: the first tab stored it.
    EXPECT_EQ("新しいゲーム", g_System.m_strTitle);
    EXPECT_EQ("はじめる", g_System.m_vTitleMenu[0].m_strText);
    EXPECT_EQ(1, g_System.m_bCompat818Lives);
    EXPECT_EQ(0, g_System.m_bCompat836SummonBlocked);
    EXPECT_EQ("せかい", g_System.m_vText[0]);
    EXPECT_EQ(42, g_System.m_vLives[PLAY_FOURTH]);

    const cEdSystem saved = Saved();
    EXPECT_EQ("新しいゲーム", saved.m_strTitle);
    EXPECT_EQ("はじめる", saved.m_vTitleMenu[0].m_strText);
    EXPECT_EQ("せかい", saved.m_vText[0]);
    EXPECT_EQ(1, saved.m_bCompat818Lives);
    EXPECT_TRUE(Sheet()) << "Apply keeps the sheet";

    // Any command makes Apply available again, a click of a play button too.
    EXPECT_FALSE(ApplyEnabled());
    HWND h3 = Tab(2);
    Click(h3, 1350);
    EXPECT_TRUE(ApplyEnabled());
    Press(PSBTN_OK);
    EXPECT_FALSE(Sheet());
}

TEST_F(SystemSettingTest, OneOkAfterAnEditSavesAndCloses)
{
    Open();
    HWND hPage = Tab(0);
    // Typed as the user types: the edit has the focus, then the OK button is clicked.
    HWND hEdit = GetDlgItem(hPage, 1317);
    SetFocus(hEdit);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    for (char ch : std::string("Quest")) SendMessageA(hEdit, WM_CHAR, (WPARAM)(unsigned char)ch, 1);
    Ed().Pump(20);
    ASSERT_EQ("Quest", cEditorHarness::ItemText(hPage, 1317));
    const std::vector<unsigned char> vBefore = ReadFileBytes(SYSTEM_DAT);
    SendMessageA(GetDlgItem(Sheet(), IDOK), BM_CLICK, 0, 0);
    // The user does nothing more: the sheet goes all the same.
    Ed().PumpPosted();
    EXPECT_FALSE(Sheet()) << "one OK closes the sheet";
    EXPECT_EQ(nullptr, g_lpStageEditWnd->m_pSystemSettingWnd);
    EXPECT_EQ("Quest", Saved().m_strTitle);
    EXPECT_NE(vBefore, ReadFileBytes(SYSTEM_DAT));
    EXPECT_TRUE(Ed().Boxes().empty());
}

TEST_F(SystemSettingTest, NumbersAndTextsAreClampedAtApply)
{
    struct sCase {
        int nTab, nId;
        const char* pszTyped;
        int nWant;
        const int* pnField;
    };
    const sCase cases[] = {
        {0, 1327, "0", 1, &g_System.m_nOneUpScore},          {0, 1327, "1000000", 999999, &g_System.m_nOneUpScore},
        {0, 1329, "33", 32, &g_System.m_nEffectSpeed},       {1, 1336, "100", 99, &g_System.m_nWorldCount},
        {1, 1321, "0", 1, &g_System.m_vLives[0]},            {5, 1426, "100", 99, &g_System.m_vIniOption[1].m_nDefault},
        {5, 1426, "-1", 0, &g_System.m_vIniOption[1].m_nDefault},
    };
    Open();
    for (const sCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszTyped) + " in " + std::to_string(c.nId));
        Type(Tab(c.nTab), c.nId, c.pszTyped);
        Apply();
        EXPECT_EQ(c.nWant, *c.pnField);
    }
    HWND h3 = Tab(2);
    Choose(h3, 1409, 1);
    Type(h3, 1410, "300");
    Apply();
    EXPECT_EQ(255, g_System.m_byTransR);

    // A key is cut to 64 bytes; the title keeps 30 characters, a double-byte one counting one.
    Type(Tab(5), 1419, std::string(70, 'k'));
    std::string strTitle;
    for (int i = 0; i < 31; i++) strTitle += "剣";
    Type(Tab(0), 1317, strTitle);
    Type(Tab(3), 1002, "ワールドスコア");
    Apply();
    EXPECT_EQ(std::string(64, 'k'), g_System.m_vIniOption[1].m_strKey);
    EXPECT_EQ(strTitle.substr(0, 60), g_System.m_strTitle);
    EXPECT_EQ("ワールドス", g_System.m_vStatusItem[0].m_strLabel);
}

TEST_F(SystemSettingTest, DependentControlsFollowTheirBoxes)
{
    g_System.m_bClearOneUp = 1;
    g_System.m_nOneUpScore = 250;
    g_System.m_vLives[PLAY_CHALLENGE] = 5;
    g_System.m_vLivesInfinite[PLAY_CHALLENGE] = 1;
    Open();
    HWND h1 = Tab(0);
    EXPECT_TRUE(Enabled(h1, 1327));
    Click(h1, 1357);
    EXPECT_FALSE(Enabled(h1, 1327));
    EXPECT_EQ("250", cEditorHarness::ItemText(h1, 1327));
    Click(h1, 1356);
    EXPECT_FALSE(Enabled(h1, 1358));
    EXPECT_FALSE(Enabled(h1, 1456));

    HWND h2 = Tab(1);
    // Infinite lives by default: the lives edits are grey and keep their numbers.
    EXPECT_FALSE(Enabled(h2, 1330));
    EXPECT_EQ("5", cEditorHarness::ItemText(h2, 1330));
    Click(h2, 1328);
    EXPECT_TRUE(Enabled(h2, 1330));
    EXPECT_EQ("5", cEditorHarness::ItemText(h2, 1330));
    ASSERT_EQ(1, cEditorHarness::ItemChecked(h2, 1320));
    Click(h2, 1320);
    EXPECT_FALSE(Enabled(h2, 1356));
    EXPECT_FALSE(Enabled(h2, 1358));
    EXPECT_EQ(0, cEditorHarness::ItemChecked(h2, 1356));
    Click(h2, 1342);  // free mode's ranking off: its criteria keep their marks
    EXPECT_FALSE(Enabled(h2, 1339));
    EXPECT_EQ(1, cEditorHarness::ItemChecked(h2, 1339));

    HWND h3 = Tab(2);
    EXPECT_FALSE(Enabled(h3, 1410));
    Choose(h3, 1409, 1);
    EXPECT_TRUE(Enabled(h3, 1410) && Enabled(h3, 1412) && Enabled(h3, 1414));
    Click(h3, 1327);  // stock of the graphic off: its reset box goes grey
    EXPECT_FALSE(Enabled(h3, 1457));

    HWND h4 = Tab(3);
    Click(h4, 1361);  // score item hidden
    EXPECT_FALSE(Enabled(h4, 1362) || Enabled(h4, 1003) || Enabled(h4, 1363));
    Click(h4, 1388);
    EXPECT_FALSE(Enabled(h4, 1024) || Enabled(h4, 1027));
    Click(h4, 1396);
    EXPECT_FALSE(Enabled(h4, 1507));

    Apply();
    EXPECT_EQ(0, g_System.m_bClearOneUp);
    EXPECT_EQ(250, g_System.m_nOneUpScore);
    EXPECT_EQ(0, g_System.m_bDeathToMap);
    EXPECT_EQ(0, g_System.m_bMapShowLives);
    EXPECT_EQ(1, g_System.m_vRanking[PLAY_FREE].m_bbColumn[0]);
    EXPECT_EQ(0, g_System.m_vRanking[PLAY_FREE].m_bOn);
}

TEST_F(SystemSettingTest, TheFontSampleIsDrawnInTheChosenFaceAndWithABadNumber)
{
    g_System.m_nFont = 500;  // no face of the list: the combo shows none
    Open();
    HWND h1 = Tab(0);
    EXPECT_EQ(-1, cEditorHarness::ComboSel(h1, 1454));
    cSysGeneralPage& page = *static_cast<cSysGeneralPage*>(Wnd()->m_apPage[0]);
    cGdiBmp& sample = page.m_Sample.m_Ctrl.m_Back;
    auto count = [&](COLORREF c) {
        int n = 0;
        for (int y = 0; y < SYS_FONT_SAMPLE_H; y++)
            for (int x = 0; x < SYS_FONT_SAMPLE_W; x++) n += GetPixel(sample.GetDC(), x, y) == c;
        return n;
    };
    auto check = [&](const char* pszWhen) {
        const int nWhite = count(RGB(255, 255, 255)), nBlack = count(RGB(0, 0, 0));
        EXPECT_GT(nWhite, 50) << pszWhen;
        EXPECT_GT(nBlack, SYS_FONT_SAMPLE_W * SYS_FONT_SAMPLE_H / 2) << pszWhen;
    };
    check("default face for a bad number");
    // A changed combo redraws the sample at once.
    sample.Fill(RGB(255, 0, 0));
    Choose(h1, 1454, 60);
    EXPECT_EQ(0, count(RGB(255, 0, 0)));
    check("ＭＳ Ｐゴシック");
    // What reaches the screen is the surface.
    HDC hdc = GetDC(GetDlgItem(h1, 1076));
    int nWhite = 0;
    for (int x = 0; x < 200; x++)
        for (int y = 0; y < SYS_FONT_SAMPLE_H; y++) nWhite += GetPixel(hdc, x, y) == RGB(255, 255, 255);
    ReleaseDC(GetDlgItem(h1, 1076), hdc);
    EXPECT_GT(nWhite, 20);
    Apply();
    EXPECT_EQ(60, g_System.m_nFont);
}

TEST_F(SystemSettingTest, MusicAndSoundRowsPlayAndChoose)
{
    ASSERT_FALSE(m_vTone.empty());
    CreateDirectoryA("bgm", nullptr);
    ASSERT_TRUE(WriteFileBytes("bgm\\tone.ogg", m_vTone));
    g_Database.m_vBgm.resize(2);
    g_Database.m_vBgm[1].m_strName = "テーマ";
    g_Database.m_vBgm[1].m_strPath = ".\\bgm\\tone.ogg";
    g_Database.m_vBgm[1].m_nVolume = 100;
    g_System.m_vSoundFile[3] = ".\\wave\\old.wav";
    Open();
    HWND h3 = Tab(2);
    HWND hCombo = GetDlgItem(h3, 1349);
    ASSERT_EQ(2, (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0));
    char sz[64] = "";
    SendMessageA(hCombo, CB_GETLBTEXT, 0, (LPARAM)sz);
    EXPECT_STREQ("なし", sz);
    SendMessageA(hCombo, CB_GETLBTEXT, 1, (LPARAM)sz);
    EXPECT_STREQ("001 テーマ", sz);

    Ed().ClearBoxes();
    Click(h3, 1350);  // "再生" on "なし"
    EXPECT_TRUE(Ed().Boxes().empty());
    EXPECT_EQ(-1, g_BgmManager.GetOggList().GetPlayingChannel());
    Choose(h3, 1349, 1);
    Click(h3, 1350);
    EXPECT_TRUE(Ed().Boxes().empty());
    EXPECT_EQ(BGM_CHANNEL_OGG, g_BgmManager.GetChannelState(0));
    EXPECT_EQ(0, g_BgmManager.GetOggList().GetPlayingChannel());

    Click(h3, 1357);  // an empty sound row plays nothing
    EXPECT_TRUE(Ed().Boxes().empty());
    Type(h3, 1355, "wave\\note.txt");
    Click(h3, 1357);
    ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size());
    EXPECT_EQ(LOAD_FAILED, Ed().Boxes()[0].strText);

    // "参照" shows the chosen file relative to the project; the record waits for Apply.
    Ed().QueueFile(m_Dir.Path() + "wave\\chosen.wav");
    Click(h3, 1365);
    ASSERT_EQ(1u, Ed().FileDialogs().size());
    EXPECT_EQ("効果音の選択", Ed().FileDialogs()[0].strTitle);
    EXPECT_EQ(".\\wave\\chosen.wav", cEditorHarness::ItemText(h3, 1364));
    Press(PSBTN_CANCEL);
    // The sheet goes by its own later messages; a busy machine takes a while.
    for (int i = 0; i < 600 && Sheet(); i++) Ed().Pump(50);
    ASSERT_EQ(nullptr, Sheet());
    EXPECT_EQ(".\\wave\\old.wav", g_System.m_vSoundFile[3]);
    // Closing the sheet stopped the music.
    EXPECT_EQ(-1, g_BgmManager.GetOggList().GetPlayingChannel());
}

TEST_F(SystemSettingTest, TheOptionDescriptionIsStoredByItsOwnOk)
{
    const std::vector<unsigned char> before = ReadFileBytes(SYSTEM_DAT);
    g_System.m_strHelp = "古い説明";
    Open();
    HWND h4 = Tab(3);
    Ed().AnswerDialogSteps("オプションの説明", {1508, 1001});  // "デフォルトに戻す", then "ｷｬﾝｾﾙ"
    Click(h4, 1507);
    ASSERT_EQ(1u, Ed().DialogsAnswered().size());
    EXPECT_EQ("古い説明", g_System.m_strHelp);
    Ed().AnswerDialogSteps("オプションの説明", {1508, 1000});  // then "OK"
    Click(h4, 1507);
    ASSERT_EQ(2u, Ed().DialogsAnswered().size());
    EXPECT_EQ(SysDefaultReplayHelp, g_System.m_strHelp);
    // The sheet's Cancel does not take it back; the file gets it at the next Apply.
    Press(PSBTN_CANCEL);
    EXPECT_EQ(SysDefaultReplayHelp, g_System.m_strHelp);
    EXPECT_EQ(before, ReadFileBytes(SYSTEM_DAT));
}

TEST_F(SystemSettingTest, ARenamedIniKeyIsWhatTheProgramsLookUp)
{
    Open();
    HWND h6 = Tab(5);
    EXPECT_EQ("WindowMode", cEditorHarness::ItemText(h6, 1419));
    Type(h6, 1419, "Mado");
    Press(PSBTN_OK);
    ASSERT_TRUE(WriteFileBytes("Test.ini", {'W', 'i', 'n', 'd', 'o', 'w', 'M', 'o', 'd', 'e', '=', '0', '\r', '\n',
                                            'M', 'a', 'd', 'o', '=', '1', '\r', '\n', 'E', 'x', 'i', 't', '\r', '\n'}));
    const cEdSystem saved = Saved();
    SystemIniSettings ini;
    EXPECT_EQ(1, LoadSystemIni("Test.ini", ini, saved.m_vIniOption));
    EXPECT_EQ(1, ini.WindowMode);
    // A file that still uses the old word gets the entry's default.
    ASSERT_TRUE(WriteFileBytes("Old.ini", {'W', 'i', 'n', 'd', 'o', 'w', 'M', 'o', 'd', 'e', '=', '1', '\r', '\n',
                                           'E', 'x', 'i', 't', '\r', '\n'}));
    EXPECT_EQ(1, LoadSystemIni("Old.ini", ini, saved.m_vIniOption));
    EXPECT_EQ(saved.m_vIniOption[1].m_nDefault, ini.WindowMode);
}

TEST_F(SystemSettingTest, AFailedSaveIsReportedOnceAndKeepsTheSheet)
{
    Open();
    Type(Tab(0), 1317, "保存できない");
    Tab(1);  // a second page that applies
    HANDLE hLock = CreateFileA(SYSTEM_DAT, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hLock);
    Ed().ClearBoxes();
    Press(PSBTN_OK);
    CloseHandle(hLock);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ(std::string(SYSTEM_DAT) + " の保存に失敗しました！", Ed().Boxes()[0].strText);
    EXPECT_TRUE(Sheet()) << "the sheet stays open";
    // Once the file can be written, OK saves and closes.
    Press(PSBTN_OK);
    for (int i = 0; i < 20 && Sheet(); i++) Ed().Pump(50);
    EXPECT_EQ(1u, Ed().Boxes().size());
    EXPECT_FALSE(Sheet());
    EXPECT_EQ("保存できない", Saved().m_strTitle);
}

// A sheet that Cancel, its close box or OK ended goes from the screen with no further input:
// after the button's own messages only what the close itself posted passes the editor's loop,
// as when the user does not move the mouse afterwards.
TEST_F(SystemSettingTest, AnEndedSheetGoesWithNoFurtherInput)
{
    const struct {
        const char* pszHow;
        std::function<void(HWND)> fnEnd;
    } aCases[] = {
        {"Cancel", [](HWND h) { SendMessageA(h, PSM_PRESSBUTTON, PSBTN_CANCEL, 0); }},
        {"the close box", [](HWND h) { SendMessageA(h, WM_SYSCOMMAND, SC_CLOSE, 0); }},
        {"OK", [](HWND h) { SendMessageA(h, PSM_PRESSBUTTON, PSBTN_OK, 0); }},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszHow);
        Open();
        HWND hSheet = Sheet();
        Ed().Pump(50);
        c.fnEnd(hSheet);
        Ed().PumpPosted();
        EXPECT_FALSE(IsWindow(hSheet));
        EXPECT_EQ(nullptr, Wnd());
        if (IsWindow(hSheet)) Press(PSBTN_CANCEL);  // the next case opens its own
    }
}
