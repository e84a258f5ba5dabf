// The six palette windows and the character group window as the stage editor makes them:
// captions, size and places, picking with the mouse and the pen it gives, the popup's offers,
// the entry commands, the data move from the menu bar, and the group boxes.
#include "common/wnd/GenericDlgIds.h"
#include "editor/app/EditConfig.h"
#include "editor/app/palette/CharaGroupWnd.h"
#include "model/palette/Inherit.h"
#include "resources/editor/PaletteIds.h"
#include "tests/editor/view/StageViewFixture.h"

namespace {
class PaletteWndTest : public StageViewTest {
protected:
    void SetUp() override
    {
        StageViewTest::SetUp();
        OpenStage();
        g_CommonPalette.m_vBlock = NamedList<cEdBlock>(10);
        g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(4);
    }
    // A click on entry n of a palette window's view.
    void ClickEntry(cPaletteWnd& p, int n, UINT uMsg = WM_LBUTTONDOWN)
    {
        const int px = (n % 8) * 32 + 10, py = (n / 8 - p.m_nTopRow) * 32 + 10;
        SendMessageA(p.m_hWnd, uMsg, uMsg == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON,
                     MAKELPARAM(p.m_nViewX + px, p.m_nViewY + py));
    }
    void Command(cPaletteWnd& p, int nCmd) { SendMessageA(p.m_hWnd, WM_COMMAND, (WPARAM)nCmd, 0); }
    static bool ItemEnabled(HMENU h, int nCmd) { return !(GetMenuState(h, (UINT)nCmd, MF_BYCOMMAND) & MF_GRAYED); }
};

TEST_F(PaletteWndTest, SixCaptionsOfEightChipsBesideTheStageEditor)
{
    Make();
    const char* apszCaption[6] = {"[コモン]ブロックパレット", "[コモン]キャラパレット", "[コモン]アイテムパレット",
                                  "[ステージ]ブロックパレット", "[ステージ]キャラパレット", "[ステージ]アイテムパレット"};
    RECT rcEditor;
    GetWindowRect(m_pWnd->m_hWnd, &rcEditor);
    for (int i = 0; i < 6; i++) {
        cPaletteWnd& p = Palette(i);
        char sz[100] = "";
        GetWindowTextA(p.m_hWnd, sz, sizeof(sz));
        EXPECT_STREQ(apszCaption[i], sz);
        EXPECT_EQ(256, p.m_nViewW) << i;
        RECT rc;
        GetWindowRect(p.m_hWnd, &rc);
        EXPECT_EQ(rcEditor.right + 8, rc.left) << i;
        // Only the block palettes are on screen with the block kind.
        EXPECT_EQ(i % 3 == 0, IsWindowVisible(p.m_hWnd) != 0) << i;
    }
    RECT rcCommon, rcStage;
    GetWindowRect(Palette(TOOLWND_COMMON_BLOCK).m_hWnd, &rcCommon);
    GetWindowRect(Palette(TOOLWND_STAGE_BLOCK).m_hWnd, &rcStage);
    EXPECT_EQ(rcEditor.top + 8, rcCommon.top);
    EXPECT_EQ(rcEditor.top + (rcCommon.bottom - rcCommon.top) + 8, rcStage.top);
    // Ten entries: two rows.
    EXPECT_EQ(64, Palette(TOOLWND_COMMON_BLOCK).m_nViewH);
    // The tool bar: five pen buttons, a separator, two right-click buttons; the pen's pressed.
    HWND hBar = Palette(TOOLWND_COMMON_BLOCK).m_hToolBar;
    EXPECT_EQ(8, (int)SendMessageA(hBar, TB_BUTTONCOUNT, 0, 0));
    EXPECT_TRUE(SendMessageA(hBar, TB_ISBUTTONCHECKED, CMD_PEN_NORMAL, 0));
    EXPECT_TRUE(SendMessageA(hBar, TB_ISBUTTONCHECKED, CMD_RCLICK_EDIT, 0));
    // A pen button pressed in one window shows in its twin too.
    Command(Palette(TOOLWND_COMMON_BLOCK), CMD_PEN_FILL);
    EXPECT_EQ(PEN_FILL, g_EditSession.m_nPenTool);
    EXPECT_TRUE(SendMessageA(Palette(TOOLWND_STAGE_BLOCK).m_hToolBar, TB_ISBUTTONCHECKED, CMD_PEN_FILL, 0));
    EXPECT_FALSE(SendMessageA(Palette(TOOLWND_STAGE_BLOCK).m_hToolBar, TB_ISBUTTONCHECKED, CMD_PEN_NORMAL, 0));
}

// The picked entry is the pen, inheriting from it: a cell placed with it shows a later edit
// of the palette entry.
TEST_F(PaletteWndTest, PickedEntryInheritsIntoThePlacedCell)
{
    Make();
    ClickEntry(Palette(TOOLWND_COMMON_BLOCK), 9);
    EXPECT_EQ(0, g_EditSession.m_nSelPalette);
    EXPECT_EQ(9, g_nEditIndex);
    ASSERT_FALSE(g_EditSession.m_vPenBlock.empty());
    EXPECT_EQ(INHERIT_COMMON, g_EditSession.m_vPenBlock[0].m_cInheritKind);
    EXPECT_EQ(9, g_EditSession.m_vPenBlock[0].m_sInheritNo);
    char sz[100] = "";
    SendMessageA(Palette(TOOLWND_COMMON_BLOCK).m_hStatusBar, SB_GETTEXTA, 0, (LPARAM)sz);
    EXPECT_STREQ("9 : e9", sz);

    MouseAtCell(WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
    EXPECT_EQ(9, BlockAt(2, 2));
    // The entry edited through "編集" (its data window writes it back; the palette then
    // re-applies inheritance).
    g_CommonPalette.m_vBlock[9].m_sGraphicNo = 44;
    Command(Palette(TOOLWND_COMMON_BLOCK), CMD_PLT_EDIT);
    EXPECT_EQ(EDITSRC_COMMON, g_nEditSource);
    EXPECT_EQ(&g_CommonPalette.m_vBlock[9], g_lpEditBlock);
    EXPECT_EQ(44, BlockAt(2, 2));

    // From the stage palette with the stage's placement defaults.
    ClickEntry(Palette(TOOLWND_STAGE_BLOCK), 2);
    EXPECT_EQ(1, g_EditSession.m_nSelPalette);
    EXPECT_EQ(INHERIT_STAGE, g_EditSession.m_vPenBlock[0].m_cInheritKind);
    // A click past the list picks nothing.
    ClickEntry(Palette(TOOLWND_STAGE_BLOCK), 6);
    EXPECT_EQ(2, g_nEditIndex);
}

TEST_F(PaletteWndTest, PopupOfEntryZeroAndOfACutEntry)
{
    Make();
    cPaletteWnd& p = Palette(TOOLWND_COMMON_BLOCK);
    HMENU h = p.PreparePopup(0);
    ASSERT_TRUE(h);
    for (int nCmd : {CMD_PLT_EDIT, CMD_PLT_CUT, CMD_PLT_COPY, CMD_PLT_PASTE, CMD_PLT_INSERT_COPIED, CMD_PLT_INSERT_NEW,
                     CMD_PLT_DELETE, CMD_PLT_APPEND_COPIED})
        EXPECT_FALSE(ItemEnabled(h, nCmd)) << nCmd;
    EXPECT_TRUE(ItemEnabled(h, CMD_PLT_APPEND_NEW));
    EXPECT_FALSE(p.PreparePopup(10));  // past the list: no menu

    ClickEntry(p, 5);
    Command(p, CMD_PLT_CUT);
    h = p.PreparePopup(3);
    EXPECT_FALSE(ItemEnabled(h, CMD_PLT_PASTE));  // a cut entry is only inserted
    EXPECT_TRUE(ItemEnabled(h, CMD_PLT_INSERT_COPIED));
    EXPECT_TRUE(ItemEnabled(h, CMD_PLT_APPEND_COPIED));
    ClickEntry(p, 3);
    Command(p, CMD_PLT_PASTE);
    EXPECT_EQ("0,1,2,3,4,5,6,7,8,9", ListNames(g_CommonPalette.m_vBlock));
}

TEST_F(PaletteWndTest, CutInsertPasteAndDeleteThroughThePopupCommands)
{
    Make();
    cPaletteWnd& common = Palette(TOOLWND_COMMON_BLOCK);
    // Cut 5, insert before 2: it sits at 2, gone from 6.
    ClickEntry(common, 5);
    Command(common, CMD_PLT_CUT);
    ClickEntry(common, 2);
    Command(common, CMD_PLT_INSERT_COPIED);
    EXPECT_EQ("0,1,5,2,3,4,6,7,8,9", ListNames(g_CommonPalette.m_vBlock));
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);

    // Cut in the common palette, inserted in the stage palette: gone from the common one.
    ClickEntry(common, 8);
    Command(common, CMD_PLT_CUT);
    cPaletteWnd& stage = Palette(TOOLWND_STAGE_BLOCK);
    ClickEntry(stage, 1);
    Command(stage, CMD_PLT_INSERT_COPIED);
    EXPECT_EQ("0,8,1,2,3", ListNames(g_Stage.m_Palette.m_vBlock));
    EXPECT_EQ("0,1,5,2,3,4,6,7,9", ListNames(g_CommonPalette.m_vBlock));

    // A paste into the common palette drops the inheritance.
    g_Stage.m_Palette.m_vBlock[2].m_cInheritKind = INHERIT_COMMON;
    g_Stage.m_Palette.m_vBlock[2].m_sInheritNo = 1;
    ClickEntry(stage, 2);
    Command(stage, CMD_PLT_COPY);
    ClickEntry(common, 4);
    Command(common, CMD_PLT_PASTE);
    EXPECT_EQ(INHERIT_NONE, g_CommonPalette.m_vBlock[4].m_cInheritKind);

    // Deleting the selected entry selects entry 0.
    ClickEntry(common, 6);
    Command(common, CMD_PLT_DELETE);
    EXPECT_EQ(0, g_nEditIndex);
    EXPECT_EQ(8u, g_CommonPalette.m_vBlock.size());
    // Appending a new entry: the project's default entry at the end.
    Command(common, CMD_PLT_APPEND_NEW);
    EXPECT_EQ(9u, g_CommonPalette.m_vBlock.size());
    EXPECT_EQ(g_PrjOption.m_DefBlock.m_sGraphicNo, g_CommonPalette.m_vBlock[8].m_sGraphicNo);
}

TEST_F(PaletteWndTest, NewStageEntryInheritsFromItsOwnNumber)
{
    g_PrjOption.m_nDefInheritKind[SIT_STAGE][LIST_BLOCK] = INHERIT_COMMON;
    g_PrjOption.DefInheritCheck[SIT_STAGE][LIST_BLOCK].assign(BLOCK_INHERIT_COUNT, 1);
    Make();
    cPaletteWnd& stage = Palette(TOOLWND_STAGE_BLOCK);
    ClickEntry(stage, 2);
    Command(stage, CMD_PLT_INSERT_NEW);
    const cEdBlock& e = g_Stage.m_Palette.m_vBlock[2];
    EXPECT_EQ(INHERIT_COMMON, e.m_cInheritKind);
    EXPECT_EQ(2, e.m_sInheritNo);
    EXPECT_EQ("e2", e.m_strName);  // common entry 2's values
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
}

// The data move dialog from the menu bar, answered by a script once it is up.
HWND s_hMoveDlg = nullptr;
std::string s_strCountShown;
void CALLBACK AnswerMove(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND h = FindWindowA(nullptr, "データの移動");
    if (!h || !IsWindowVisible(h)) return;
    KillTimer(nullptr, nTimer);
    s_hMoveDlg = h;
    SetDlgItemTextA(h, IDC_MOVE_FIRST, "2");
    SetDlgItemTextA(h, IDC_MOVE_LAST, "3");
    SetDlgItemTextA(h, IDC_MOVE_DEST, "6");
    PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_MOVE_OK, BN_CLICKED), 0);
}

TEST_F(PaletteWndTest, DataMoveFromTheMenuBarKeepsCellsOnTheirNumbers)
{
    g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(10);
    cEdBlock cell = Entry<cEdBlock>(3);
    cEdBlock::SetInheritParent(cell, LIST_BLOCK, INHERIT_STAGE, 3, cFlagVector(BLOCK_INHERIT_COUNT, 1));
    g_Stage.m_vCellBlock.Set(g_Stage.CellIndex(1, 1), cell);
    Make();
    cPaletteWnd& stage = Palette(TOOLWND_STAGE_BLOCK);
    ClickEntry(stage, 9);
    s_hMoveDlg = nullptr;
    SetTimer(nullptr, 0, 20, AnswerMove);
    Command(stage, CMD_PLT_MOVE);
    ASSERT_TRUE(s_hMoveDlg);
    EXPECT_EQ("0,1,4,5,2,3,6,7,8,9", ListNames(g_Stage.m_Palette.m_vBlock));
    EXPECT_EQ(5, BlockAt(1, 1));  // follows the entry now numbered 3
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
}

// "データ数の変更" from the menu bar: the value dialog starts at count - 1; 1 leaves entries 0
// and 1.
void CALLBACK AnswerCount(HWND, UINT, UINT_PTR nTimer, DWORD)
{
    HWND h = FindWindowA(nullptr, "データ数");
    if (!h || !IsWindowVisible(h)) return;
    KillTimer(nullptr, nTimer);
    s_hMoveDlg = h;
    char sz[32] = "";
    GetDlgItemTextA(h, IDC_INPUT_EDIT, sz, sizeof(sz));
    s_strCountShown = sz;
    SetDlgItemTextA(h, IDC_INPUT_EDIT, "1");
    PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_INPUT_OK, BN_CLICKED), 0);
}

TEST_F(PaletteWndTest, CountOfOneLeavesEntriesZeroAndOne)
{
    Make();
    cPaletteWnd& common = Palette(TOOLWND_COMMON_BLOCK);
    s_hMoveDlg = nullptr;
    SetTimer(nullptr, 0, 20, AnswerCount);
    Command(common, CMD_PLT_COUNT);
    ASSERT_TRUE(s_hMoveDlg);
    EXPECT_EQ("9", s_strCountShown);
    EXPECT_EQ("0,1", ListNames(g_CommonPalette.m_vBlock));
    EXPECT_EQ(32, common.m_nViewH);  // one row
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
}

// A wheel notch scrolls one row: up with a turn away from the user, down towards.
TEST_F(PaletteWndTest, WheelScrollsOneRowANotch)
{
    g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(400);
    Make();
    cPaletteWnd& stage = Palette(TOOLWND_STAGE_BLOCK);
    ASSERT_LT(stage.m_nViewH, 50 * 32);  // the desktop bounds the window: it scrolls
    SendMessageA(stage.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(1, stage.m_nTopRow);
    SendMessageA(stage.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-360), 0);
    EXPECT_EQ(2, stage.m_nTopRow);
    SendMessageA(stage.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, 240), 0);
    EXPECT_EQ(0, stage.m_nTopRow);
    // Picking under the scrolled view: row 0 of the view is row 1 of the list.
    SendMessageA(stage.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0);
    ClickEntry(stage, 8 + 3);
    EXPECT_EQ(11, g_nEditIndex);
}

// Whenever Windows paints a palette drawn once (shown again, uncovered), its view shows the
// entries as last drawn: the picture control paints its back buffer rather than its empty face,
// with no mouse or idle step needed. The palettes of a newly opened stage are seen on the
// screen by the running editor's test (OpenedStagePaletteTest).
TEST_F(PaletteWndTest, APaletteShownAgainShowsItsLastDrawing)
{
    Make();
    cPaletteWnd& p = Palette(TOOLWND_COMMON_BLOCK);
    ASSERT_TRUE(IsWindowVisible(p.m_hWnd));
    p.Paint();
    HWND hView = p.m_View.m_Ctrl.m_hWnd;
    ASSERT_TRUE(hView != nullptr);
    ShowWindow(p.m_hWnd, SW_HIDE);
    ShowWindow(p.m_hWnd, SW_SHOW);
    RedrawWindow(p.m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump(50);
    HDC hDC = GetDC(hView);
    HDC hBack = p.m_View.m_Ctrl.m_Back.GetDC();
    ASSERT_TRUE(hBack != nullptr);
    int nSame = 0, nPoints = 0;
    for (int n = 0; n < 10; n++)
        for (int d : {4, 16, 27}) {
            const int x = (n % 8) * 32 + d, y = (n / 8) * 32 + d;
            nPoints++;
            nSame += GetPixel(hDC, x, y) == GetPixel(hBack, x, y);
        }
    ReleaseDC(hView, hDC);
    EXPECT_EQ(nPoints, nSame) << "the view shows what the palette drew";
    EXPECT_NE(GetSysColor(COLOR_3DFACE), GetPixel(hBack, 32 + 16, 16)) << "the drawing differs from an empty face";
}

// The places of the tool windows come back when the stage editor makes them again, and the
// group window's place is in the configuration file at once.
TEST_F(PaletteWndTest, PlacesReturnAfterARestart)
{
    Make();
    cDlgWnd* pGroup = m_pWnd->m_apToolWnd[TOOLWND_GROUP];
    SetWindowPos(Palette(TOOLWND_STAGE_BLOCK).m_hWnd, nullptr, 123, 234, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(pGroup->m_hWnd, nullptr, 345, 156, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CreateDirectoryA("e_data", nullptr);
    DeleteFileA("e_data\\EditConfig.dat");
    Close();
    EXPECT_TRUE(FileExistsT("e_data\\EditConfig.dat"));
    g_EditConfig.SetDefault();
    ASSERT_TRUE(LoadEditConfig());
    Make();
    RECT rc;
    GetWindowRect(m_pWnd->m_apToolWnd[TOOLWND_GROUP]->m_hWnd, &rc);
    EXPECT_EQ(345, rc.left);
    EXPECT_EQ(156, rc.top);
    GetWindowRect(Palette(TOOLWND_STAGE_BLOCK).m_hWnd, &rc);
    EXPECT_EQ(123, rc.left);
    EXPECT_EQ(234, rc.top);
}

TEST_F(PaletteWndTest, GroupWindowPressesTheNumbersInUse)
{
    Make();
    cCharaGroupWnd& g = *static_cast<cCharaGroupWnd*>(m_pWnd->m_apToolWnd[TOOLWND_GROUP]);
    char sz[100] = "";
    GetWindowTextA(g.m_hWnd, sz, sizeof(sz));
    EXPECT_STREQ("キャラのグループ情報", sz);
    GetDlgItemTextA(g.m_hWnd, 1453, sz, sizeof(sz));
    EXPECT_STREQ("0", sz);
    GetDlgItemTextA(g.m_hWnd, 1452, sz, sizeof(sz));
    EXPECT_STREQ("40", sz);
    GetDlgItemTextA(g.m_hWnd, 1472, sz, sizeof(sz));
    EXPECT_STREQ("59", sz);
    const int anGroup[][3] = {{1, 5, 1}, {2, 5, 1}, {3, 59, 1}, {4, 7, 0}, {5, 60, 1}};
    for (const auto& a : anGroup) {
        cEdChara c = Entry<cEdChara>(1);
        c.m_sGroupNo = (short)a[1];
        c.m_cGroup = (signed char)a[2];
        g_Stage.m_vCellChara.Set(g_Stage.CellIndex(a[0], 0), c);
    }
    g_EditSession.SelectPaletteKind(LIST_CHARA);
    EXPECT_TRUE(IsWindowVisible(g.m_hWnd));
    m_pWnd->RedrawPalettes();
    for (int k = 0; k < 60; k++)
        EXPECT_EQ(k == 5 || k == 59, IsDlgButtonChecked(g.m_hWnd, GroupBoxId(k)) == BST_CHECKED) << k;
    // A click does not press a box; closing only hides through the stage editor.
    SendMessageA(GetDlgItem(g.m_hWnd, GroupBoxId(3)), BM_CLICK, 0, 0);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(g.m_hWnd, GroupBoxId(3)));
    SendMessageA(g.m_hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(g.m_hWnd));
}
} // namespace
