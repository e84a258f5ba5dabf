// The animation tabs and the pattern window in the running editor: the sample ranges by kind
// and their resynchronisation, the preview stepped by the database window's idle hook, the
// pattern window's rows, limits, list commands, OK and Cancel, and the basic animation set tab's
// motions, offsets and Apply.
#include "common/ctrl/ListCmdIds.h"
#include "tests/editor/database/AnimFixture.h"

TEST_F(AnimTest, SampleRangesFollowTheKindAndKeepEachRecordsValues)
{
    StartWithAnimes({MakeAnime("chara", 1, 5, 3, {MakePattern(0, 1)}),
                     MakeAnime("special", 4, 1, 100, {MakePattern(0, 1)})},
                    4);
    Open();
    HWND hPage = Page(1);
    EXPECT_EQ((std::vector<std::string>{"ブロック", "キャラ", "アイテム", "ショット", "専用bmp"}),
              ComboLabels(hPage, IDC_DBA_SAMPLE_KIND));
    EXPECT_EQ("3", cEditorHarness::ItemText(hPage, IDC_DBA_START));
    // A special bitmap record chosen after a character one shows its own start cell.
    SelectRows(hPage, IDC_DB_LIST_ANIME, 1, 1, 1);
    Ed().Pump(30);
    EXPECT_EQ("100", cEditorHarness::ItemText(hPage, IDC_DBA_START));
    EXPECT_EQ(100, AnimePage()->m_vWork[2].m_sSampleStart);
    EXPECT_FALSE(IsItemEnabled(hPage, IDC_DBA_PICK));
    // Numbers 1..(special bitmaps - 1), start cells 0..239.
    SetText(hPage, IDC_DBA_SAMPLE_NO, "9");
    EXPECT_EQ("3", cEditorHarness::ItemText(hPage, IDC_DBA_SAMPLE_NO));
    SetText(hPage, IDC_DBA_START, "500");
    EXPECT_EQ("239", cEditorHarness::ItemText(hPage, IDC_DBA_START));
    SetText(hPage, IDC_DBA_START, "100");
    // To キャラ: the start cell is clamped into 0..19 and stored so.
    ChooseKind(hPage, 1);
    EXPECT_EQ("19", cEditorHarness::ItemText(hPage, IDC_DBA_START));
    EXPECT_EQ(19, AnimePage()->m_vWork[2].m_sSampleStart);
    EXPECT_EQ(1, AnimePage()->m_vWork[2].m_cSampleKind);
    EXPECT_TRUE(IsItemEnabled(hPage, IDC_DBA_PICK));
    SetText(hPage, IDC_DBA_SAMPLE_NO, "150");
    EXPECT_EQ("119", cEditorHarness::ItemText(hPage, IDC_DBA_SAMPLE_NO));
    // Block, item and shot have no start cell.
    for (int nKind : {0, 2, 3}) {
        ChooseKind(hPage, nKind);
        EXPECT_FALSE(IsItemEnabled(hPage, IDC_DBA_START)) << nKind;
        EXPECT_TRUE(IsItemEnabled(hPage, IDC_DBA_PICK)) << nKind;
    }
    ChooseKind(hPage, 1);
    EXPECT_TRUE(IsItemEnabled(hPage, IDC_DBA_START));
}

TEST_F(AnimTest, FewerThanTwoSpecialBitmapsLeaveTheNumberOne)
{
    StartWithAnimes({MakeAnime("special", 4, 1, 0, {MakePattern(0, 1)})}, 1);
    Open();
    HWND hPage = Page(1);
    SetText(hPage, IDC_DBA_SAMPLE_NO, "5");
    EXPECT_EQ("1", cEditorHarness::ItemText(hPage, IDC_DBA_SAMPLE_NO));
}

TEST_F(AnimTest, PreviewStepsOnTheIdlePassesOfTheAnimationTabs)
{
    StartWithAnimes({MakeAnime("walk", 1, 1, 0, {MakePattern(0, 5), MakePattern(1, 0)}),
                     MakeAnime("other", 1, 1, 0, {MakePattern(2, 1)})});
    Open();
    HWND hPage = Page(1);
    cAnimeSampleCtrls& sample = AnimePage()->m_Sample;
    // Cells 0 and 1 of the sample must look different for the test to see the steps.
    {
        cGdiBmp a, b;
        DrawExpected(a, 1, 1, 0);
        DrawExpected(b, 1, 1, 1);
        ASSERT_FALSE(SamePixels(a, 0, 0, b, 0, 0, 32, 32));
    }
    SelectRowNow(hPage, IDC_DB_LIST_ANIME, 0);
    // Display time 5: thirty ticks of cell 0 (the one shown before the first step among them),
    // one of cell 1 (time 0), then cell 0 again.
    for (int i = 0; i < 29; i++) Db()->OnIdle(1);
    EXPECT_TRUE(PreviewShows(sample, 1, 1, 0));
    Db()->OnIdle(1);
    EXPECT_TRUE(PreviewShows(sample, 1, 1, 1));
    Db()->OnIdle(1);
    EXPECT_TRUE(PreviewShows(sample, 1, 1, 0));
    // Another tab's idle pass does not step it.
    const int nStep = g_AnimePlayer.GetStep(), nCounter = g_AnimePlayer.GetCounter();
    Page(7);
    for (int i = 0; i < 40; i++) Db()->OnIdle(1);
    EXPECT_EQ(nStep, g_AnimePlayer.GetStep());
    EXPECT_EQ(nCounter, g_AnimePlayer.GetCounter());
}

TEST_F(AnimTest, ATabSwitchKeepsTheOtherTabsAnimationUntilACommand)
{
    StartWithAnimes({MakeAnime("one", 1, 1, 0, {MakePattern(7, 2)})});
    Open();
    HWND hSet = Page(0);
    SelectRowNow(hSet, IDC_DB_LIST_ANIMESET, 0);
    const tAnimePatternList vSet = AnimePreviewPatterns(SetPage()->m_Current.m_vMotion[0]);
    ASSERT_EQ(vSet.size(), g_AnimePlayer.GetPatterns().size());
    EXPECT_EQ(vSet[0].size(), g_AnimePlayer.GetPatterns()[0].size());
    EXPECT_EQ(vSet[0][0].m_nCell, g_AnimePlayer.GetPatterns()[0][0].m_nCell);
    HWND hPage = Page(1);
    EXPECT_EQ(vSet[0][0].m_nCell, g_AnimePlayer.GetPatterns()[0][0].m_nCell);
    SelectRowNow(hPage, IDC_DB_LIST_ANIME, 0);
    ASSERT_EQ(2u, g_AnimePlayer.GetPatterns()[0].size());
    EXPECT_EQ(7, g_AnimePlayer.GetPatterns()[0][0].m_nCell);
    EXPECT_EQ(12, g_AnimePlayer.GetPatterns()[0][0].m_nFrames);
}

TEST_F(AnimTest, PatternWindowEditsTheStepsAndWritesThemBackOnOk)
{
    StartWithAnimes({MakeAnime("a", 1, 1, 0, {MakePattern(3, 5, 1), MakePattern(3, 5, 0)})});
    Open();
    HWND hPage = Page(1);
    std::vector<std::string> vRows;
    bool bCheckOn = false;
    std::string strTime;
    int nAfterFull = 0, nAfterDelete = 0;
    cWindowScript script({{"アニメパターン", [&](HWND h) {
                               vRows = cEditorHarness::ListRows(h, IDC_AP_LIST);
                               bCheckOn = IsItemEnabled(h, IDC_AP_COMMAND);
                               // Cells 0..299; a time of 0 is shown as 1.
                               TypeInto(h, IDC_AP_CELL, "400");
                               TypeInto(h, IDC_AP_TIME, "0");
                               strTime = cEditorHarness::ItemText(h, IDC_AP_TIME);
                               // 99 steps at most: the insert then changes nothing.
                               for (int i = 0; i < 100; i++) ClickButton(h, IDC_AP_INSERT);
                               nAfterFull = (int)SendDlgItemMessageA(h, IDC_AP_LIST, LB_GETCOUNT, 0, 0);
                               // Deleting every step keeps one.
                               SendDlgItemMessageA(h, IDC_AP_LIST, LB_SETSEL, TRUE, -1);
                               SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_AP_LIST, LBN_SELCHANGE),
                                            (LPARAM)GetDlgItem(h, IDC_AP_LIST));
                               ClickButton(h, IDC_AP_DELETE);
                               nAfterDelete = (int)SendDlgItemMessageA(h, IDC_AP_LIST, LB_GETCOUNT, 0, 0);
                               // The list's keys while it has the focus: Ctrl+I inserts (40033),
                               // Ctrl+C and Ctrl+V copy and paste, Delete (40032) deletes.
                               SetFocus(GetDlgItem(h, IDC_AP_LIST));
                               TypeInto(h, IDC_AP_CELL, "3");
                               TypeInto(h, IDC_AP_TIME, "5");
                               ClickCheck(h, IDC_AP_COMMAND);
                               SendMessageA(h, WM_COMMAND, ID_LIST1_COPY, 0);
                               SendMessageA(h, WM_COMMAND, ID_LIST1_PASTE, 0);
                               SendMessageA(h, WM_COMMAND, ID_LIST1_INSERT, 0);
                               SendMessageA(h, WM_KEYDOWN, VK_DELETE, 0);
                               ClickButton(h, IDC_AP_OK);
                           }}});
    Click(hPage, IDC_DBA_PATTERN_EDIT);
    ASSERT_EQ(1u, script.Ran().size());
    EXPECT_EQ((std::vector<std::string>{"実行 3-5", "3-5", std::string(64, '-')}), vRows);
    EXPECT_TRUE(bCheckOn);
    EXPECT_EQ("1", strTime);
    EXPECT_EQ(99 + 1, nAfterFull);
    EXPECT_EQ(1 + 1, nAfterDelete);
    const std::vector<cEdAnimePattern>& v = AnimePage()->m_vWork[1].m_vPattern;
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ("実行 3-5", PatternRowText(v[0]));
    EXPECT_EQ("実行 3-5", PatternRowText(v[1]));
    // The edited record is the page's, on its way to the project at Apply.
    EXPECT_EQ(2u, AnimePage()->m_Current.m_vPattern.size());
}

TEST_F(AnimTest, PatternWindowCancelDiscardsButAnEmptyAnimationKeepsItsNewStep)
{
    StartWithAnimes({MakeAnime("a", 1, 1, 0, {MakePattern(3, 5)}), MakeAnime("empty", 1, 1, 0, {})});
    Open();
    HWND hPage = Page(1);
    cWindowScript script({{"アニメパターン",
                           [](HWND h) {
                               ClickButton(h, IDC_AP_INSERT);
                               ClickButton(h, IDC_AP_CANCEL);
                           }},
                          {"アニメパターン", [&](HWND h) {
                               EXPECT_EQ((std::vector<std::string>{"0-1", std::string(64, '-')}),
                                         cEditorHarness::ListRows(h, IDC_AP_LIST));
                               PostMessageA(h, WM_CLOSE, 0, 0);
                           }}});
    Click(hPage, IDC_DBA_PATTERN_EDIT);
    ASSERT_EQ(1u, AnimePage()->m_vWork[1].m_vPattern.size());
    EXPECT_EQ(3, AnimePage()->m_vWork[1].m_vPattern[0].m_nFrame);
    SelectRows(hPage, IDC_DB_LIST_ANIME, 1, 1, 1);
    Click(hPage, IDC_DBA_PATTERN_EDIT);
    ASSERT_EQ(2u, script.Ran().size());
    ASSERT_EQ(1u, AnimePage()->m_vWork[2].m_vPattern.size());
    EXPECT_EQ("0-1", PatternRowText(AnimePage()->m_vWork[2].m_vPattern[0]));
}

TEST_F(AnimTest, SetTabNewSetMotionsPatternsAndApplyFromAnotherTab)
{
    Start();
    Open();
    HWND hPage = Page(0);
    const size_t nSets = SetPage()->m_vWork.size();
    Click(hPage, IDC_DB_NEW);
    ASSERT_EQ(nSets + 1, SetPage()->m_vWork.size());
    EXPECT_EQ((std::vector<std::string>{"立ち ×1", "立ち移動 ×1", "飛行 ×1", "飛行移動 ×1"}),
              Rows(hPage, IDC_DBA_MOTIONS));
    EXPECT_EQ("0", cEditorHarness::ItemText(hPage, IDC_DBA_FLY));
    EXPECT_EQ("4", cEditorHarness::ItemText(hPage, IDC_DBA_INVINCIBLE));
    EXPECT_EQ("8", cEditorHarness::ItemText(hPage, IDC_DBA_BLOCK));
    EXPECT_EQ("キャラ", ComboText(hPage, IDC_DBA_SAMPLE_KIND));
    SetText(hPage, IDC_DBA_SAMPLE_NO, "1");
    SetText(hPage, IDC_DBA_FLY, "1");

    // Motion 2 ("飛行") in the pattern window: no command box, and its preview shifted by the
    // flying offset.
    SendDlgItemMessageA(hPage, IDC_DBA_MOTIONS, LB_SETCURSEL, 2, 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DBA_MOTIONS, LBN_SELCHANGE), 0);
    bool bCheckOn = true, bShifted = false, bDistinct = false;
    cWindowScript script({{"アニメパターン",
                           [&](HWND h) {
                               bCheckOn = IsItemEnabled(h, IDC_AP_COMMAND);
                               TypeInto(h, IDC_AP_CELL, "0");
                               auto* p = static_cast<cAnimePatternWnd*>(cLiveWnd<cAnimePatternWnd>::s_pLive);
                               p->Paint();
                               cGdiBmp want, unshifted;
                               DrawExpected(want, 1, 1, 0 + 0 + 1);
                               DrawExpected(unshifted, 1, 1, 0 + 0);
                               bDistinct = !SamePixels(want, 0, 0, unshifted, 0, 0, 32, 32);
                               bShifted = SamePixels(p->m_Preview.m_Ctrl.m_Back, 0, 0, want, 0, 0, 32, 32);
                               ClickButton(h, IDC_AP_INSERT);
                               ClickButton(h, IDC_AP_INSERT);
                               ClickButton(h, IDC_AP_OK);
                           }},
                          {"アニメパターン", [](HWND h) { ClickButton(h, IDC_AP_CANCEL); }}});
    Click(hPage, IDC_DBA_MOTION_EDIT);
    EXPECT_FALSE(bCheckOn);
    EXPECT_TRUE(bShifted);
    EXPECT_TRUE(bDistinct);
    EXPECT_EQ("飛行 ×3", Rows(hPage, IDC_DBA_MOTIONS)[2]);
    const cEdAnimeSet& set = SetPage()->m_vWork[nSets];
    EXPECT_EQ(3u, set.m_vMotion[MOTION_FLY].m_vPattern.size());

    // Cancel keeps the patterns, and the opened motion carries motion 0's sample.
    SendDlgItemMessageA(hPage, IDC_DBA_MOTIONS, LB_SETCURSEL, 1, 0);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DBA_MOTIONS, LBN_SELCHANGE), 0);
    Click(hPage, IDC_DBA_MOTION_EDIT);
    ASSERT_EQ(2u, script.Ran().size());
    EXPECT_EQ(1u, SetPage()->m_vWork[nSets].m_vMotion[MOTION_MOVE].m_vPattern.size());
    EXPECT_EQ(1, SetPage()->m_vWork[nSets].m_vMotion[MOTION_MOVE].m_sSampleNo);
    EXPECT_EQ(3u, SetPage()->m_vWork[nSets].m_vMotion[MOTION_FLY].m_vPattern.size());

    // Apply with the animation tab shown saves the sets through tab 0.
    Page(1);
    Press(PSBTN_APPLYNOW);
    std::vector<cEdAnimeSet> vSaved;
    ASSERT_EQ(1, LoadListFile(vSaved, "data\\database\\AnimeSet.dat"));
    ASSERT_EQ(nSets + 1, vSaved.size());
    EXPECT_EQ(3u, vSaved[nSets].m_vMotion[MOTION_FLY].m_vPattern.size());
    EXPECT_EQ(1, vSaved[nSets].m_nFlyShift);
    EXPECT_EQ(1, vSaved[nSets].m_vMotion[0].m_sSampleNo);
}
