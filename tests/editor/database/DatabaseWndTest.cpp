// The database window and its page scheme through the running editor: the eleven tabs over
// their lists, the rows, the list commands by buttons and keys, the change notice, Apply, OK
// and Cancel with the files they write or leave, and the tool windows after closing.
#include "tests/editor/database/DbWndFixture.h"
#include "common/ctrl/ListCmdIds.h"
#include "common/util/ProjectPaths.h"

namespace {
const char* const DB_FILES[] = {"data\\database\\AnimeSet.dat", "data\\database\\Anime.dat",
                                "data\\database\\Bmp_CharaExc.dat", "data\\database\\SwordType.dat",
                                "data\\database\\Effect.dat", "data\\database\\CharaEffect.dat",
                                "data\\database\\ScrEffect.dat", "data\\database\\Picture.dat",
                                "data\\database\\Sound.dat", "data\\database\\Bgm.dat", "data\\WorldMap.dat"};

struct sTabCase {
    int nDialog;
    int nList;
    int nFirst;
    int nMax;
    const char* pszCaption;
};
const sTabCase TABS[] = {
    {212, 1159, 0, 999, "基本アニメセット"}, {226, 1160, 1, 999, "アニメ"},     {141, 1054, 1, 999, "キャラの専用bmp"},
    {222, 1207, 0, 128, "ソードタイプ"},     {211, 1158, 1, 999, "エフェクト"}, {210, 1157, 1, 999, "キャラエフェクト"},
    {235, 1224, 1, 999, "画面エフェクト"},   {237, 1232, 1, 9999, "ピクチャー"}, {199, 1057, 1, 9999, "効果音"},
    {220, 1198, 0 + 1, 999, "BGM"},          {283, 1486, 0, 999, "ワールドチップ"},
};

std::string TabCaption(HWND hSheet, int nTab)
{
    HWND hTab = (HWND)SendMessageA(hSheet, PSM_GETTABCONTROL, 0, 0);
    char sz[128] = "";
    TCITEMA item = {};
    item.mask = TCIF_TEXT;
    item.pszText = sz;
    item.cchTextMax = sizeof(sz);
    SendMessageA(hTab, TCM_GETITEMA, (WPARAM)nTab, (LPARAM)&item);
    return sz;
}

TEST_F(DbWndTest, OpensElevenTabsOverTheirListsWithTheOtherWindowsHidden)
{
    Start([] {
        // Lists shorter than the page shows: the opening pads the project's own list.
        std::vector<cEdBgm> vBgm(1);
        ASSERT_EQ(1, SaveListFile(vBgm, "data\\database\\Bgm.dat"));
    });
    ASSERT_EQ(1u, g_Database.m_vBgm.size());
    Open();
    EXPECT_FALSE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
    HWND hTab = (HWND)SendMessageA(m_hSheet, PSM_GETTABCONTROL, 0, 0);
    ASSERT_EQ(11, (int)SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(2u, g_Database.m_vBgm.size());
    for (int i = 0; i < 11; i++) {
        const sTabCase& c = TABS[i];
        EXPECT_EQ(c.pszCaption, TabCaption(m_hSheet, i));
        HWND hPage = Page(i);
        ASSERT_TRUE(hPage != nullptr) << i;
        ASSERT_TRUE(GetDlgItem(hPage, c.nList) != nullptr) << i;
        cDlgWnd* pPage = Db()->m_vpPage[(size_t)i];
        EXPECT_EQ(c.nDialog, pPage->m_wTemplate);
        cCtrlListBase* pList = ListOf(pPage);
        ASSERT_TRUE(pList != nullptr);
        EXPECT_EQ(c.nFirst, pList->m_nFirst) << i;
        EXPECT_EQ(c.nMax, pList->m_nMax) << i;
        const int nShown = pList->DataSize() - c.nFirst;
        EXPECT_GE(nShown, 1) << i;
        EXPECT_EQ((size_t)nShown + 1, Rows(hPage, c.nList).size()) << i;
        EXPECT_EQ(std::string(64, '-'), Rows(hPage, c.nList).back()) << i;
        // The count dialog's bounds: one record at least, the tab's maximum at most.
        EXPECT_FALSE(pList->SetCount(c.nMax + 1)) << i;
        EXPECT_FALSE(pList->SetCount(0)) << i;
    }
}

TEST_F(DbWndTest, RowsAreNumberedToTheDigitsOfTheShownCount)
{
    struct sCase {
        int nShown;
        const char* pszFirst;
        const char* pszLast;
    } aCases[] = {{9, "1 n1", "9 n9"}, {10, "01 n1", "10 n10"}, {120, "001 n1", "120 n120"}};
    for (const sCase& c : aCases) {
        StartWithList<cEdPicture>("data\\database\\Picture.dat", c.nShown);
        Open();
        HWND hPage = Page(7);
        std::vector<std::string> vRows = Rows(hPage, IDC_DB_LIST_PICTURE);
        ASSERT_EQ((size_t)c.nShown + 1, vRows.size());
        EXPECT_EQ(c.pszFirst, vRows.front());
        EXPECT_EQ(c.pszLast, vRows[(size_t)c.nShown - 1]);
        EXPECT_EQ(std::string(64, '-'), vRows.back());
        m_pEd.reset();
        m_pCwd.reset();
    }
}

TEST_F(DbWndTest, KeysActOnlyWhileTheListHasTheFocus)
{
    StartWithList<cEdPicture>("data\\database\\Picture.dat", 3);
    Open();
    HWND hPage = Page(7);
    cCtrlListBase* pList = ListOf(Db()->m_vpPage[7]);
    SelectRows(hPage, IDC_DB_LIST_PICTURE, 1, 1, 1);
    // Delete clears the selected record and keeps the count.
    ListKey(hPage, IDC_DB_LIST_PICTURE, VK_DELETE, 0);
    std::vector<std::string> vRows = Rows(hPage, IDC_DB_LIST_PICTURE);
    ASSERT_EQ(4u, vRows.size());
    EXPECT_EQ("1 n1", vRows[0]);
    EXPECT_EQ("2 ", vRows[1]);
    EXPECT_EQ("3 n3", vRows[2]);
    // Ctrl+I appends a record.
    ListKey(hPage, IDC_DB_LIST_PICTURE, 'I', KEYMOD_CTRL);
    EXPECT_EQ(5u, Rows(hPage, IDC_DB_LIST_PICTURE).size());
    EXPECT_EQ(5, pList->DataSize());
    // With the focus in the name edit the same keys edit text, not the list.
    SetFocus(GetDlgItem(hPage, IDC_DB_NAME));
    Ed().PressKey(GetDlgItem(hPage, IDC_DB_NAME), 'I', KEYMOD_CTRL);
    Ed().PressKey(GetDlgItem(hPage, IDC_DB_NAME), VK_DELETE, 0);
    EXPECT_EQ(5, pList->DataSize());
    EXPECT_EQ("1 n1", Rows(hPage, IDC_DB_LIST_PICTURE)[0]);
}

TEST_F(DbWndTest, CutCopyAndPasteKeepTheOrderAndTheLimits)
{
    StartWithList<cEdPicture>("data\\database\\Picture.dat", 5);
    Open();
    HWND hPage = Page(7);
    cCtrlListBase* pList = ListOf(Db()->m_vpPage[7]);
    // Three rows copied and pasted on row 0 go before it, in their order.
    SelectRows(hPage, IDC_DB_LIST_PICTURE, 2, 4, 2);
    ListKey(hPage, IDC_DB_LIST_PICTURE, 'C', KEYMOD_CTRL);
    SelectRows(hPage, IDC_DB_LIST_PICTURE, 0, 0, 0);
    ListKey(hPage, IDC_DB_LIST_PICTURE, 'V', KEYMOD_CTRL);
    std::vector<std::string> vRows = Rows(hPage, IDC_DB_LIST_PICTURE);
    ASSERT_EQ(9u, vRows.size());
    const char* const aAfter[] = {"1 n3", "2 n4", "3 n5", "4 n1", "5 n2", "6 n3", "7 n4", "8 n5"};
    for (int i = 0; i < 8; i++) EXPECT_EQ(aAfter[i], vRows[(size_t)i]);
    // On the separator row the paste appends.
    SelectRows(hPage, IDC_DB_LIST_PICTURE, 8, 8, 8);
    ListKey(hPage, IDC_DB_LIST_PICTURE, 'V', KEYMOD_CTRL);
    vRows = Rows(hPage, IDC_DB_LIST_PICTURE);
    ASSERT_EQ(12u, vRows.size());
    EXPECT_EQ("09 n3", vRows[8]);
    EXPECT_EQ("11 n5", vRows[10]);
    // Cut of every row copies them all but leaves one record.
    SelectRows(hPage, IDC_DB_LIST_PICTURE, 0, 10, 0);
    ListKey(hPage, IDC_DB_LIST_PICTURE, 'X', KEYMOD_CTRL);
    EXPECT_EQ(2, pList->DataSize());
    EXPECT_EQ(2u, Rows(hPage, IDC_DB_LIST_PICTURE).size());
}

TEST_F(DbWndTest, FullListsRefuseNewRecordsAtTheirMaximum)
{
    StartWithList<cEdBgm>("data\\database\\Bgm.dat", 998);
    Open();
    HWND hPage = Page(9);
    cCtrlListBase* pList = ListOf(Db()->m_vpPage[9]);
    // Room for one: a paste of three inserts the first alone.
    SelectRows(hPage, IDC_DB_LIST_BGM, 4, 6, 4);
    ListKey(hPage, IDC_DB_LIST_BGM, 'C', KEYMOD_CTRL);
    SelectRows(hPage, IDC_DB_LIST_BGM, 0, 0, 0);
    ListKey(hPage, IDC_DB_LIST_BGM, 'V', KEYMOD_CTRL);
    EXPECT_EQ(1000, pList->DataSize());
    std::vector<std::string> vRows = Rows(hPage, IDC_DB_LIST_BGM);
    ASSERT_EQ(1000u, vRows.size());
    EXPECT_EQ("001 n5", vRows[0]);
    EXPECT_EQ("002 n1", vRows[1]);
    // 999 shown: "新規", Ctrl+I and Paste add nothing, and 1000 is no count.
    Click(hPage, IDC_DB_NEW);
    ListKey(hPage, IDC_DB_LIST_BGM, 'I', KEYMOD_CTRL);
    ListKey(hPage, IDC_DB_LIST_BGM, 'V', KEYMOD_CTRL);
    EXPECT_EQ(1000, pList->DataSize());
    EXPECT_EQ(1000u, Rows(hPage, IDC_DB_LIST_BGM).size());
    EXPECT_FALSE(pList->SetCount(1000));
}

TEST_F(DbWndTest, EveryCommandTellsTheSheetAndNestedCommandsAreDropped)
{
    Start();
    Open();
    HWND hPage = Page(7);
    ForgetChanges();
    ASSERT_FALSE(ApplyEnabled());
    // A selection change alters nothing, and is told all the same.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_DB_LIST_PICTURE, LBN_SELCHANGE),
                 (LPARAM)GetDlgItem(hPage, IDC_DB_LIST_PICTURE));
    Ed().Pump(20);
    EXPECT_TRUE(ApplyEnabled());
    // Typing a path with the box on sets the name from inside the command; the name edit's
    // own notice is dropped, and the store that follows takes both texts.
    Check(hPage, IDC_DB_SAMEASFILE, 1);
    SetText(hPage, IDC_DB_PATH, ".\\bmp\\picture\\title.bmp");
    EXPECT_EQ("title", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    EXPECT_EQ("1 title", Rows(hPage, IDC_DB_LIST_PICTURE)[0]);
}

TEST_F(DbWndTest, ApplyWritesEveryFileAndKeepsListsOfPagesNeverShown)
{
    Start();
    Open();
    for (const char* psz : DB_FILES) ASSERT_TRUE(DeleteFileA(psz)) << psz;
    HWND hPage = Page(7);
    SetText(hPage, IDC_DB_NAME, "edited");
    // A list whose page was never shown is not taken from the page.
    g_Database.m_vSound.resize(3);
    g_Database.m_vSound[2].m_strName = "kept";
    Press(PSBTN_APPLYNOW);
    for (const char* psz : DB_FILES) EXPECT_TRUE(FileExistsT(psz)) << psz;
    ASSERT_GE(g_Database.m_vPicture.size(), 2u);
    EXPECT_EQ("edited", g_Database.m_vPicture[1].m_strName);
    std::vector<cEdPicture> vPictures;
    ASSERT_EQ(1, LoadListFile(vPictures, "data\\database\\Picture.dat"));
    EXPECT_EQ("edited", vPictures[1].m_strName);
    std::vector<cEdSound> vSounds;
    ASSERT_EQ(1, LoadListFile(vSounds, "data\\database\\Sound.dat"));
    ASSERT_EQ(3u, vSounds.size());
    EXPECT_EQ("kept", vSounds[2].m_strName);
    // OK applies as well, and the sheet goes; the tool windows come back.
    SetText(hPage, IDC_DB_NAME, "again");
    Press(PSBTN_OK);
    Ed().Pump(100);
    EXPECT_TRUE(g_lpStageEditWnd->m_pDatabaseWnd == nullptr);
    EXPECT_TRUE(cEditorHarness::FindWnd("#32770", "データベース") == nullptr);
    EXPECT_EQ("again", g_Database.m_vPicture[1].m_strName);
    EXPECT_TRUE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
    EXPECT_TRUE(IsWindowEnabled(g_lpStageEditWnd->m_hWnd));
}

TEST_F(DbWndTest, CancelLeavesMemoryAndFilesAsTheyWere)
{
    Start();
    std::vector<std::vector<unsigned char>> vBefore;
    for (const char* psz : DB_FILES) vBefore.push_back(ReadFileBytes(psz));
    const std::vector<cEdPicture> vPictures = g_Database.m_vPicture;
    const std::vector<cEdCharaEffect> vEffects = g_Database.m_vCharaEffect;
    Open();
    HWND hPage = Page(7);
    Click(hPage, IDC_DB_NEW);
    SetText(hPage, IDC_DB_NAME, "edited");
    hPage = Page(5);
    SetText(hPage, IDC_DB_NAME, "edited");
    Press(PSBTN_CANCEL);
    Ed().Pump(100);
    EXPECT_TRUE(g_lpStageEditWnd->m_pDatabaseWnd == nullptr);
    ASSERT_EQ(vPictures.size(), g_Database.m_vPicture.size());
    EXPECT_EQ(vPictures[1].m_strName, g_Database.m_vPicture[1].m_strName);
    ASSERT_EQ(vEffects.size(), g_Database.m_vCharaEffect.size());
    EXPECT_EQ(vEffects[1].m_strName, g_Database.m_vCharaEffect[1].m_strName);
    for (size_t i = 0; i < vBefore.size(); i++) EXPECT_EQ(vBefore[i], ReadFileBytes(DB_FILES[i])) << DB_FILES[i];
    EXPECT_TRUE(IsWindowVisible(g_lpStageEditWnd->m_hWnd));
}

TEST_F(DbWndTest, AFailedSaveIsShownAndKeepsTheSheetOpen)
{
    Start();
    Open();
    const std::vector<unsigned char> vBefore = ReadFileBytes("data\\database\\Sound.dat");
    SetFileAttributesA("data\\database\\Sound.dat", FILE_ATTRIBUTE_READONLY);
    HWND hPage = Page(8);
    Click(hPage, IDC_DB_NEW);
    Ed().ClearBoxes();
    Press(PSBTN_OK);
    Ed().Pump(100);
    SetFileAttributesA("data\\database\\Sound.dat", FILE_ATTRIBUTE_NORMAL);
    std::vector<sCapturedBox> vBoxes = Ed().BoxesTitled("エラー");
    ASSERT_EQ(1u, vBoxes.size());
    EXPECT_EQ("data\\database\\Sound.dat の保存に失敗しました！", vBoxes[0].strText);
    EXPECT_TRUE(cEditorHarness::FindWnd("#32770", "データベース") != nullptr);
    EXPECT_TRUE(g_lpStageEditWnd->m_pDatabaseWnd != nullptr);
    EXPECT_EQ(vBefore, ReadFileBytes("data\\database\\Sound.dat"));
    // Once the file can be written, OK saves and closes.
    Press(PSBTN_OK);
    Ed().Pump(100);
    EXPECT_TRUE(g_lpStageEditWnd->m_pDatabaseWnd == nullptr);
    std::vector<cEdSound> vSounds;
    ASSERT_EQ(1, LoadListFile(vSounds, "data\\database\\Sound.dat"));
    EXPECT_EQ(g_Database.m_vSound.size(), vSounds.size());
}

TEST_F(DbWndTest, ContextMenuSelectsOnlyDataRows)
{
    StartWithList<cEdPicture>("data\\database\\Picture.dat", 3);
    Open();
    HWND hPage = Page(7);
    cCtrlListBase* pList = ListOf(Db()->m_vpPage[7]);
    HWND hList = GetDlgItem(hPage, IDC_DB_LIST_PICTURE);
    RECT rc;
    GetWindowRect(hList, &rc);
    const int nItem = (int)SendMessageA(hList, LB_GETITEMHEIGHT, 0, 0);
    // Row 2: (y - 2) / row height from the top row.
    POINT pt = {rc.left + 10, rc.top + 2 + 2 * nItem + 1};
    EXPECT_TRUE(pList->OnContextMenu(pt));
    EXPECT_EQ(2, pList->GetCurSel());
    EXPECT_EQ("n3", cEditorHarness::ItemText(hPage, IDC_DB_NAME));
    // Below the rows: no menu.
    POINT ptBelow = {rc.left + 10, rc.top + 2 + 6 * nItem + 1};
    EXPECT_FALSE(pList->OnContextMenu(ptBelow));
    ASSERT_TRUE(pList->m_hPopup != nullptr);
    EXPECT_EQ(5, GetMenuItemCount(pList->m_hPopup));
    EXPECT_EQ((UINT)ID_LISTMENU1_CUT, GetMenuItemID(pList->m_hPopup, 0));
    EXPECT_EQ((UINT)ID_LISTMENU1_CLEAR, GetMenuItemID(pList->m_hPopup, 4));
    // The menu's command clears the row the click selected.
    SetFocus(hList);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(ID_LISTMENU1_CLEAR, 0), 0);
    Ed().Pump(20);
    EXPECT_EQ("3 ", Rows(hPage, IDC_DB_LIST_PICTURE)[2]);
}
} // namespace
