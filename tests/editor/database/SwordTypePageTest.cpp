// The sword type page (tab 3) and its window "ソードの位置" in the running editor: the position
// list is the current record's own, insert and edit through the window with its ranges, the
// keys of the two lists, the name from the left bitmap, and the limit of 128 sword types.
#include "common/wnd/GenericDlgIds.h"
#include "editor/database/SwordPosWnd.h"
#include "editor/database/SwordTypePage.h"
#include "resources/editor/DbEffectIds.h"
#include "tests/editor/database/DbWndFixture.h"
#include "tests/editor/harness/DialogScript.h"

namespace {
// Each list box ends with a separator of 64 dashes after its records, so 5 positions make 6 rows.
const std::string SEP(64, '-');
typedef std::vector<std::string> Texts;

// A default position with only its time set, so positions in a list can be told apart by time
// through WorkTimes.
cEdSwordPos TimedPos(int nTime)
{
    cEdSwordPos pos;
    pos.m_nTime = nTime;
    return pos;
}

class SwordTypePageTest : public DbWndTest {
protected:
    template <class F>
    void StartWithTypes(F fnTypes)
    {
        // Writes the sword type file before the editor starts, filled by fnTypes. SaveListFile
        // must return 1, then the database window opens on the sword type tab.
        Start([&] {
            std::vector<cEdSwordType> v;
            fnTypes(v);
            ASSERT_EQ(1, SaveListFile(v, "data\\database\\SwordType.dat"));
        });
        Open();
        m_hPage = Page(DBTAB_SWORDTYPE);
        ASSERT_TRUE(m_hPage != nullptr);
    }
    cDbSwordTypePage& P() { return *Db()->m_pSwordTypePage; }
    Texts Positions() { return Rows(m_hPage, IDC_SW_POSITIONS); }
    // Reads the times of record n's positions from the page's working copy m_vWork, not from the
    // file, so edits are visible before Apply.
    std::vector<int> WorkTimes(int n)
    {
        std::vector<int> v;
        for (const cEdSwordPos& pos : P().m_vWork[(size_t)n].m_vPos) v.push_back(pos.m_nTime);
        return v;
    }
    // Makes row nRow the first, last and caret row of the selection at once.
    void SelectType(int nRow) { SelectRows(m_hPage, IDC_DB_LIST_SWORDTYPE, nRow, nRow, nRow); }
    void SelectPositions(int nFirst, int nLast, int nCaret)
    {
        SelectRows(m_hPage, IDC_SW_POSITIONS, nFirst, nLast, nCaret);
    }
    // The caret row of the position list is the row the page treats as current after an insert.
    int CaretPosition() { return (int)SendDlgItemMessageA(m_hPage, IDC_SW_POSITIONS, LB_GETCARETINDEX, 0, 0); }
    // The window answered by typing the display time and pressing a button (0: the close box).
    static cWindowScript::sStep TimeStep(const char* pszTime, int nButton)
    {
        // A null pszTime leaves the time as shown. Button 0 sends WM_CLOSE instead of clicking,
        // which stands for the close box.
        return {"ソードの位置", [=](HWND h) {
                    if (pszTime) TypeInto(h, IDC_SP_TIME, pszTime);
                    if (nButton == 0) SendMessageA(h, WM_CLOSE, 0, 0);
                    else ClickButton(h, nButton);
                }};
    }

    HWND m_hPage = nullptr;
};

// A file with no records still loads as one default type, shown as "1 " (number and empty name)
// before the separator. Cancel discards the session.
TEST_F(SwordTypePageTest, AnEmptyListGetsOneDefaultType)
{
    StartWithTypes([](std::vector<cEdSwordType>&) {});
    ASSERT_EQ(1u, g_Database.m_vSwordType.size());
    EXPECT_EQ((Texts{"1 ", SEP}), Rows(m_hPage, IDC_DB_LIST_SWORDTYPE));
    EXPECT_EQ((Texts{"前(0,0) 横0 縦0 時間1", SEP}), Positions());
    Press(PSBTN_CANCEL);
}

TEST_F(SwordTypePageTest, ThePositionWindowInsertsEditsAndClamps)
{
    StartWithTypes([](std::vector<cEdSwordType>& v) {
        v.resize(2);
        v[0].m_strName = "five";
        v[0].m_vPos.clear();
        for (int t = 1; t <= 5; t++) v[0].m_vPos.push_back(TimedPos(t));
        v[1].m_strName = "one";
        v[1].m_vPos[0].m_nOffsetX = 16;
        v[1].m_vPos[0].m_nOffsetY = -8;
        v[1].m_vPos[0].m_nWidth = 32;
        v[1].m_vPos[0].m_nHeight = 16;
        v[1].m_vPos[0].m_nTime = 3;
        // Direction 7 has no name, so this record's row shows "?" while its fields stay intact.
        v[1].m_vPos[0].m_nDir = 7;  // no direction has this number
    });
    // Record 0's five positions plus the separator make 6 rows.
    EXPECT_EQ(6u, Positions().size());
    SelectType(1);
    EXPECT_EQ((Texts{"?(16,-8) 横32 縦16 時間3", SEP}), Positions());
    SelectType(0);
    EXPECT_EQ(6u, Positions().size());
    // "挿入" on row 2, OK: the new position is row 2 and row 3 current; a second one goes to 3.
    // The window shows a new position's values and clamps what is typed.
    std::map<int, std::pair<int, int>> mRanges;
    std::string strDir, strX, strW;
    int nFlipX = -1, nFlipY = -1;
    Texts vDirs;
    RECT rcWnd = {};
    // Row 2 (time 3) is where the first insert goes.
    SelectPositions(2, 2, 2);
    {
        // The first window records the spin ranges, the shown direction, the flip boxes and the
        // window rectangle, then types values: 400 for X is clamped to 320, -5 for width to 0, and
        // 700 for source X to 639.
        cWindowScript script({{"ソードの位置", [&](HWND h) {
                                   for (int id : {IDC_SP_OFFSETX_SPIN, IDC_SP_OFFSETY_SPIN, IDC_SP_WIDTH_SPIN,
                                                  IDC_SP_HEIGHT_SPIN, IDC_SP_SRCX_SPIN, IDC_SP_SRCY_SPIN,
                                                  IDC_SP_TIME_SPIN}) {
                                       int nMin = 0, nMax = 0;
                                       SendDlgItemMessageA(h, id, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
                                       mRanges[id] = {nMin, nMax};
                                   }
                                   strDir = ComboText(h, IDC_SP_DIR);
                                   vDirs = ComboLabels(h, IDC_SP_DIR);
                                   GetWindowRect(h, &rcWnd);
                                   nFlipX = cEditorHarness::ItemChecked(h, IDC_SP_FLIPX);
                                   nFlipY = cEditorHarness::ItemChecked(h, IDC_SP_FLIPY);
                                   // Index 2 of the direction combo is 上, which the row text at
                                   // the end shows.
                                   ChooseCombo(h, IDC_SP_DIR, 2);
                                   TypeInto(h, IDC_SP_OFFSETX, "400");
                                   TypeInto(h, IDC_SP_OFFSETY, "-7");
                                   ClickCheck(h, IDC_SP_FLIPY);
                                   TypeInto(h, IDC_SP_WIDTH, "-5");
                                   TypeInto(h, IDC_SP_HEIGHT, "16");
                                   TypeInto(h, IDC_SP_SRCX, "700");
                                   TypeInto(h, IDC_SP_SRCY, "8");
                                   TypeInto(h, IDC_SP_TIME, "12");
                                   strX = cEditorHarness::ItemText(h, IDC_SP_OFFSETX);
                                   strW = cEditorHarness::ItemText(h, IDC_SP_WIDTH);
                                   ClickButton(h, IDC_SP_OK);
                               }},
                              TimeStep("13", IDC_SP_OK)});
        Click(m_hPage, IDC_SW_INSERT);
        // After the first insert the caret sits on row 3, so the second insert lands there. Times
        // go from 1,2,3,4,5 to 1,2,12,3,4,5, then to 1,2,12,13,3,4,5.
        EXPECT_EQ(3, CaretPosition());
        Click(m_hPage, IDC_SW_INSERT);
        EXPECT_EQ(2u, script.Ran().size());
    }
    EXPECT_EQ((std::map<int, std::pair<int, int>>{{IDC_SP_OFFSETX_SPIN, {-320, 320}},
                                                  {IDC_SP_OFFSETY_SPIN, {-240, 240}},
                                                  {IDC_SP_WIDTH_SPIN, {0, 640}},
                                                  {IDC_SP_HEIGHT_SPIN, {0, 480}},
                                                  {IDC_SP_SRCX_SPIN, {0, 639}},
                                                  {IDC_SP_SRCY_SPIN, {0, 479}},
                                                  {IDC_SP_TIME_SPIN, {0, 999}}}),
              mRanges);
    EXPECT_EQ("前", strDir);
    EXPECT_EQ((Texts{"前", "後", "上", "下"}), vDirs);
    // Over the position list, inside the work area.
    RECT rcList, rcWork;
    GetWindowRect(GetDlgItem(m_hPage, IDC_SW_POSITIONS), &rcList);
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcWork, 0);
    EXPECT_TRUE(rcWnd.left >= rcWork.left && rcWnd.top >= rcWork.top && rcWnd.right <= rcWork.right &&
                rcWnd.bottom <= rcWork.bottom);
    const POINT ptList = {(rcList.left + rcList.right) / 2, (rcList.top + rcList.bottom) / 2};
    EXPECT_TRUE(PtInRect(&rcWnd, ptList));
    // A new position's window shows the X flip checked and the Y flip unchecked. Clicking the Y
    // flip box is what makes the stored m_nFlipY 1.
    EXPECT_EQ(1, nFlipX);
    EXPECT_EQ(0, nFlipY);
    EXPECT_EQ("320", strX);
    EXPECT_EQ("0", strW);
    EXPECT_EQ((std::vector<int>{1, 2, 12, 13, 3, 4, 5}), WorkTimes(0));
    const cEdSwordPos& made = P().m_vWork[0].m_vPos[2];
    EXPECT_EQ(2, made.m_nDir);
    EXPECT_EQ(320, made.m_nOffsetX);
    EXPECT_EQ(-7, made.m_nOffsetY);
    EXPECT_EQ(1, made.m_nFlipX);
    EXPECT_EQ(1, made.m_nFlipY);
    EXPECT_EQ(0, made.m_nWidth);
    EXPECT_EQ(16, made.m_nHeight);
    EXPECT_EQ(639, made.m_nSrcX);
    EXPECT_EQ(8, made.m_nSrcY);
    EXPECT_EQ(12, made.m_nTime);
    EXPECT_EQ("上(320,-7) 横0 縦16 時間12", Positions()[2]);
    // "ｷｬﾝｾﾙ" and the close box leave everything as it was, on an edit and on an insert.
    for (int nButton : {IDC_SP_CANCEL, 0}) {
        // For each of Cancel and the close box, an edit on row 0 typing 77 and an insert typing 78
        // must both leave the times unchanged.
        cWindowScript script({TimeStep("77", nButton), TimeStep("78", nButton)});
        SelectPositions(0, 0, 0);
        Click(m_hPage, IDC_SW_EDIT);
        Click(m_hPage, IDC_SW_INSERT);
        EXPECT_EQ(2u, script.Ran().size());
        EXPECT_EQ((std::vector<int>{1, 2, 12, 13, 3, 4, 5}), WorkTimes(0)) << nButton;
    }
    // On the separator "挿入" appends, and the separator stays current.
    SelectPositions(7, 7, 7);
    {
        cWindowScript script({TimeStep("20", IDC_SP_OK), TimeStep("21", IDC_SP_OK)});
        Click(m_hPage, IDC_SW_INSERT);
        Click(m_hPage, IDC_SW_INSERT);
        EXPECT_EQ(2u, script.Ran().size());
    }
    // Both appended positions follow the old last one in the order made: 20, then 21.
    EXPECT_EQ((std::vector<int>{1, 2, 12, 13, 3, 4, 5, 20, 21}), WorkTimes(0));
    // Ctrl+I inserts a default position (time 0) without the window.
    SelectPositions(0, 0, 0);
    {
        cWindowScript script({TimeStep(nullptr, IDC_SP_OK)});
        ListKey(m_hPage, IDC_SW_POSITIONS, 'I', KEYMOD_CTRL);
        Ed().Pump(100);
        EXPECT_TRUE(script.Ran().empty());
    }
    // The new position with time 0 goes at row 0, ahead of the old first one.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 12, 13, 3, 4, 5, 20, 21}), WorkTimes(0));
    EXPECT_EQ("前(0,0) 横0 縦0 時間0", Positions()[0]);
    // Delete on the position list removes down to one; on the record list it resets the type.
    SelectPositions(0, 10, 0);
    ListKey(m_hPage, IDC_SW_POSITIONS, VK_DELETE, 0);
    EXPECT_EQ((std::vector<int>{21}), WorkTimes(0));
    SelectType(1);
    // Delete on the record list keeps the record count at 2 but turns type 1 into a fresh type:
    // empty name and one position with time 1.
    ListKey(m_hPage, IDC_DB_LIST_SWORDTYPE, VK_DELETE, 0);
    ASSERT_EQ(2u, P().m_vWork.size());
    EXPECT_EQ("", P().m_vWork[1].m_strName);
    EXPECT_EQ((std::vector<int>{1}), WorkTimes(1));
    EXPECT_EQ((Texts{"前(0,0) 横0 縦0 時間1", SEP}), Positions());
    Press(PSBTN_CANCEL);
}

TEST_F(SwordTypePageTest, NameFollowsTheLeftBitmapAndAStoredDirectionIsKept)
{
    StartWithTypes([](std::vector<cEdSwordType>& v) {
        v.resize(1);
        // Direction 9 is outside the four names; the test checks that it survives a save.
        v[0].m_vPos[0].m_nDir = 9;
    });
    char szCur[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szCur);
    // With "same as file" checked, the name edit is disabled and the name follows the left bitmap.
    // The absolute path of katana.bmp is shown relative as ".\bmp\sword\katana.bmp", and the name
    // becomes "katana".
    Check(m_hPage, IDC_DB_SAMEASFILE, 1);
    EXPECT_FALSE(IsItemEnabled(m_hPage, IDC_DB_NAME));
    Ed().QueueFile(std::string(szCur) + "\\bmp\\sword\\katana.bmp");
    Click(m_hPage, IDC_SW_BROWSELEFT);
    ASSERT_EQ(1u, Ed().FileDialogs().size());
    EXPECT_EQ("bmp\\sword\\", Ed().FileDialogs()[0].strInitDir);
    EXPECT_EQ("ビットマップの選択", Ed().FileDialogs()[0].strTitle);
    EXPECT_EQ(".\\bmp\\sword\\katana.bmp", cEditorHarness::ItemText(m_hPage, IDC_SW_BMPLEFT));
    EXPECT_EQ("katana", cEditorHarness::ItemText(m_hPage, IDC_DB_NAME));
    Ed().QueueFile(std::string(szCur) + "\\bmp\\sword\\wakizashi.bmp");
    // Choosing the right bitmap leaves the name as it was.
    Click(m_hPage, IDC_SW_BROWSERIGHT);
    EXPECT_EQ(".\\bmp\\sword\\wakizashi.bmp", cEditorHarness::ItemText(m_hPage, IDC_SW_BMPRIGHT));
    EXPECT_EQ("katana", cEditorHarness::ItemText(m_hPage, IDC_DB_NAME));
    // Unchecking re-enables the name edit and keeps the name taken from the file.
    Check(m_hPage, IDC_DB_SAMEASFILE, 0);
    EXPECT_TRUE(IsItemEnabled(m_hPage, IDC_DB_NAME));
    EXPECT_EQ("katana", cEditorHarness::ItemText(m_hPage, IDC_DB_NAME));
    // The unnamed direction is shown as "?" and written back as it was.
    EXPECT_EQ("?(0,0) 横0 縦0 時間1", Positions()[0]);
    // Apply writes the file, which is then loaded back to check the name, the right bitmap and the
    // unchanged direction 9.
    Press(PSBTN_APPLYNOW);
    std::vector<cEdSwordType> vSaved;
    ASSERT_EQ(1, LoadListFile(vSaved, "data\\database\\SwordType.dat"));
    ASSERT_EQ(1u, vSaved.size());
    EXPECT_EQ("katana", vSaved[0].m_strName);
    EXPECT_EQ(".\\bmp\\sword\\wakizashi.bmp", vSaved[0].m_strBmpRight);
    EXPECT_EQ(9, vSaved[0].m_vPos[0].m_nDir);
    Press(PSBTN_CANCEL);
}

TEST_F(SwordTypePageTest, AtMost128SwordTypes)
{
    StartWithTypes([](std::vector<cEdSwordType>& v) { v.resize(128); });
    // At 128 records "New" adds nothing.
    Click(m_hPage, IDC_DB_NEW);
    EXPECT_EQ(128u, P().m_vWork.size());
    {
        // Asking the count dialog for 129 records also leaves the list at 128.
        cWindowScript script({{"データ数", [](HWND h) {
                                   TypeInto(h, IDC_INPUT_EDIT, "129");
                                   ClickButton(h, IDC_INPUT_OK);
                               }}});
        Click(m_hPage, IDC_DB_COUNT);
        EXPECT_EQ(1u, script.Ran().size());
    }
    EXPECT_EQ(128u, P().m_vWork.size());
    Press(PSBTN_CANCEL);
}
} // namespace
