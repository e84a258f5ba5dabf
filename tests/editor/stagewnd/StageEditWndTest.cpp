// The stage editor window in the running editor: started on a project folder with the sample
// stage (or none) open, driven by its menu commands, keys, wheel and the frame; every box
// answered by the harness.
#include "common/log/Log.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "common/wnd/GenericDlgIds.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <memory>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
const char* const SAVE_CAPTION = "保存確認";
const char* const STAGE_QUESTION = "ステージが変更された可能性があります。\n保存しますか？";
const char* const COMMON_QUESTION = "コモンパレットが変更された可能性があります。\n保存しますか？";

class StageEditorTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true)); }
    void TearDown() override
    {
        m_pEd.reset();
        m_pCwd.reset();
    }
    // Starts the editor with the sample stage open (as the stage last edited) or none; with
    // nFreeMemory, the free physical memory the editor measures.
    void Start(bool bStage, unsigned long long nFreeMemory = 0)
    {
        m_pEd.reset();
        if (!m_pCwd) m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        CreateDirectoryA("e_data", nullptr);
        cEditConfig config;
        if (FileExistsT("e_data\\EditConfig.dat")) {
            ASSERT_EQ(1, config.LoadFromFile("e_data\\EditConfig.dat"));
        }
        config.m_strLastStage = bStage ? SAMPLE : "";
        ASSERT_EQ(1, config.SaveToFile("e_data\\EditConfig.dat"));
        m_pEd.reset(new cEditorHarness());
        if (nFreeMemory) m_pEd->SetFreeMemory(nFreeMemory);
        ASSERT_TRUE(m_pEd->Start());
        m_pEd->Pump(100);
        ASSERT_TRUE(g_lpStageEditWnd != nullptr);
        ASSERT_EQ(bStage ? 1 : 0, g_EditSession.m_bStageOpen);
    }
    cEditorHarness& Ed() { return *m_pEd; }
    cStageEditWnd& Wnd() { return *g_lpStageEditWnd; }
    HWND Hwnd() { return g_lpStageEditWnd->m_hWnd; }
    void Command(int nId) { Ed().Command(Hwnd(), (WORD)nId); }
    bool MenuEnabled(int nId) { return !(cEditorHarness::MenuState(Hwnd(), (UINT)nId) & (MF_GRAYED | MF_DISABLED)); }
    bool MenuChecked(int nId) { return (cEditorHarness::MenuState(Hwnd(), (UINT)nId) & MF_CHECKED) != 0; }
    bool ButtonEnabled(int nId) { return SendMessageA(Wnd().m_hToolBar, TB_ISBUTTONENABLED, (WPARAM)nId, 0) != 0; }
    bool ButtonChecked(int nId) { return SendMessageA(Wnd().m_hToolBar, TB_ISBUTTONCHECKED, (WPARAM)nId, 0) != 0; }
    // The view between the bars is 640 x 480: 20 x 15 cells.
    void ExpectViewOf640x480()
    {
        RECT rcView;
        GetClientRect(Wnd().m_View.m_Ctrl.m_hWnd, &rcView);
        EXPECT_EQ(640, rcView.right);
        EXPECT_EQ(480, rcView.bottom);
    }
    size_t Placed() const
    {
        return g_Stage.m_vCellBlock.HeldCount() + g_Stage.m_vCellChara.HeldCount() + g_Stage.m_vCellItem.HeldCount();
    }
    size_t Held(int nLayer) const
    {
        return nLayer == 0 ? g_Stage.m_vCellBlock.HeldCount()
                           : nLayer == 1 ? g_Stage.m_vCellChara.HeldCount() : g_Stage.m_vCellItem.HeldCount();
    }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    std::unique_ptr<cEditorHarness> m_pEd;
};

TEST_F(StageEditorTest, TheWindowOfTheSampleStage)
{
    Start(true);
    EXPECT_EQ("コルヴァン  data\\stgk\\Sample.stgk_980", cEditorHarness::Caption(Hwnd()));
    RECT rc;
    GetWindowRect(Hwnd(), &rc);
    EXPECT_EQ(50, rc.left);
    EXPECT_EQ(50, rc.top);
    ExpectViewOf640x480();
    // What reaches the screen there is the window's own picture (the stage view's drawing: its
    // guides of the screen centre and its white grid), not the static's face.
    InvalidateRect(Wnd().m_View.m_Ctrl.m_hWnd, nullptr, TRUE);
    Ed().Pump(50);
    HDC hDC = GetDC(Wnd().m_View.m_Ctrl.m_hWnd);
    EXPECT_EQ(RGB(255, 64, 32), GetPixel(hDC, 304, 100));
    EXPECT_EQ(RGB(255, 255, 255), GetPixel(hDC, 0, 100));
    ReleaseDC(Wnd().m_View.m_Ctrl.m_hWnd, hDC);
    EXPECT_TRUE(GetMenu(Hwnd()) != nullptr);
    EXPECT_TRUE(IsWindowVisible(Wnd().m_hToolBar));
    EXPECT_TRUE(IsWindowVisible(Wnd().m_hStatusBar));
    // Ten buttons and three separators.
    EXPECT_EQ(13, (int)SendMessageA(Wnd().m_hToolBar, TB_BUTTONCOUNT, 0, 0));
    // The player starts near the middle of the view.
    int x, y;
    ASSERT_TRUE(g_Stage.FindPlayer(x, y));
    EXPECT_EQ(std::max(0, std::min(x - 10, g_Stage.m_nWidth - 20)), Wnd().m_HScroll.m_Ctrl.GetPos());
    EXPECT_EQ(std::max(0, std::min(y - 7, g_Stage.m_nHeight - 15)), Wnd().m_VScroll.m_Ctrl.GetPos());
}

TEST_F(StageEditorTest, TheWindowOpensWhereItWasLastClosed)
{
    Start(false);
    SetWindowPos(Hwnd(), nullptr, 120, 90, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Ed().Pump(20);
    SendMessageA(Hwnd(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(Ed().RunUntilEnd(2000));
    Start(false);
    RECT rc;
    GetWindowRect(Hwnd(), &rc);
    EXPECT_EQ(120, rc.left);
    EXPECT_EQ(90, rc.top);
    ExpectViewOf640x480();
}

TEST_F(StageEditorTest, MenuItemsAndButtonsFollowWhetherAStageIsOpen)
{
    struct sItem {
        int nId;
        bool bWithout, bWith;  // enabled without a stage, with the sample (undo: no history yet)
    } items[] = {{ID_FILE_NEW, true, true},        {ID_FILE_OPEN, true, true},       {ID_FILE_CLOSE, false, true},
                 {ID_FILE_SAVE, false, true},      {ID_FILE_SAVE_NEW, false, true},  {ID_SAVE_COMMON, true, true},
                 {ID_KIND_CHARA, false, true},     {ID_CLEAR_ITEMS, false, true},    {ID_CLEAR_ALL, true, true},
                 {ID_VIEW_COMMON, true, true},     {ID_STAGE_SETTINGS, false, true}, {ID_STAGE_OPTION, false, true},
                 {ID_DATABASE, true, true},        {ID_TESTPLAY, false, true},       {ID_TESTPLAY_GAME, true, true},
                 {ID_BMP_CONVERT, true, true},     {ID_STAGE_UNDO, false, false},     {ID_STAGE_REDO, false, false}};
    struct sButton {
        int nId;
        bool bWithout, bWith;
    } buttons[] = {{ID_FILE_NEW, true, true},          {ID_FILE_OPEN, true, true},        {ID_FILE_SAVE, false, true},
                   {ID_BTN_KIND_BLOCK, false, true},   {ID_BTN_KIND_ITEM, false, true},   {ID_BTN_TESTPLAY, false, true},
                   {ID_BTN_TESTPLAY_GAME, true, true}, {ID_STAGE_UNDO, false, false}};
    for (int bStage = 0; bStage < 2; bStage++) {
        Start(bStage != 0);
        for (const sItem& it : items) EXPECT_EQ(bStage ? it.bWith : it.bWithout, MenuEnabled(it.nId)) << it.nId;
        for (const sButton& b : buttons) EXPECT_EQ(bStage ? b.bWith : b.bWithout, ButtonEnabled(b.nId)) << b.nId;
        EXPECT_EQ(bStage != 0, ButtonChecked(ID_BTN_KIND_BLOCK));
        EXPECT_TRUE(MenuChecked(ID_KIND_BLOCK));
        // The commands that need a stage do nothing without one.
        if (!bStage) {
            Command(ID_CLEAR_ALL);
            Command(ID_KIND_ITEM);
            EXPECT_EQ(0u, Ed().Boxes().size());
            EXPECT_EQ(LIST_BLOCK, g_EditSession.m_nKind);
        }
        Ed().Stop();
    }
}

TEST_F(StageEditorTest, TwoWheelNotchesUpScrollTwoCellsAndAnyTurnDownOne)
{
    Start(true);
    ASSERT_GE(g_Stage.m_nWidth, 40);
    cScrollBar& h = Wnd().m_HScroll.m_Ctrl;
    SendMessageA(Hwnd(), WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 10), (LPARAM)h.m_hWnd);
    h.SetPos(10);
    SendMessageA(Hwnd(), WM_HSCROLL, SB_ENDSCROLL, 0);
    ASSERT_EQ(10, Wnd().m_nLeft);
    struct sCase {
        short nDelta;
        int nLeft;
    } cases[] = {{240, 8}, {120, 7}, {-120, 8}, {-360, 9}, {-1200, 10}};
    for (const sCase& c : cases) {
        SendMessageA(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)c.nDelta), 0);
        EXPECT_EQ(c.nLeft, Wnd().m_nLeft) << c.nDelta;
        EXPECT_EQ(c.nLeft, h.GetPos()) << c.nDelta;
    }
    // With the stage's vertical setting the rows move, and Ctrl swaps the two.
    const int nTop = Wnd().m_nTop;
    g_Stage.m_nWheelDir = 1;
    SendMessageA(Hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(std::min(nTop + 1, g_Stage.m_nHeight - 15), Wnd().m_nTop);
    EXPECT_EQ(10, Wnd().m_nLeft);
}

TEST_F(StageEditorTest, AClearAnsweredNoRecordsNoStepAndYesIsUndoneOverAllThreeLayers)
{
    Start(true);
    const size_t nBlocks = Held(0), nCharas = Held(1), nItems = Held(2);
    ASSERT_GT(nBlocks, 0u);
    ASSERT_GT(nCharas, 0u);
    ASSERT_GT(nItems, 0u);
    Ed().AnswerBox("データクリアの確認", IDNO);
    Ed().AnswerBox("データクリアの確認", IDYES);
    Command(ID_CLEAR_ALL);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？", Ed().Boxes()[0].strText);
    EXPECT_EQ(nBlocks + nCharas + nItems, Placed());
    EXPECT_EQ(0, g_EditSession.m_Undo.UndoDepth());
    EXPECT_FALSE(MenuEnabled(ID_STAGE_UNDO));
    EXPECT_EQ(0, g_EditSession.m_bStageModified);

    Command(ID_CLEAR_ALL);
    EXPECT_EQ(0u, Placed());
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
    EXPECT_TRUE(MenuEnabled(ID_STAGE_UNDO));
    EXPECT_TRUE(ButtonEnabled(ID_STAGE_UNDO));
    EXPECT_FALSE(MenuEnabled(ID_STAGE_REDO));
    // Ctrl+Z, through the editor's loop and the window's accelerators, brings all three
    // layers back; Ctrl+Y takes them away again.
    SetForegroundWindow(Hwnd());
    SetFocus(Hwnd());
    Ed().PressKey(Hwnd(), 'Z', KEYMOD_CTRL);
    EXPECT_EQ(nBlocks, Held(0));
    EXPECT_EQ(nCharas, Held(1));
    EXPECT_EQ(nItems, Held(2));
    EXPECT_FALSE(MenuEnabled(ID_STAGE_UNDO));
    EXPECT_TRUE(ButtonEnabled(ID_STAGE_REDO));
    Ed().PressKey(Hwnd(), 'Y', KEYMOD_CTRL);
    EXPECT_EQ(0u, Placed());
    // Clearing only the items keeps the blocks and characters.
    Command(ID_STAGE_UNDO);
    Command(ID_CLEAR_ITEMS);
    EXPECT_EQ(nBlocks, Held(0));
    EXPECT_EQ(nCharas, Held(1));
    EXPECT_EQ(0u, Held(2));
    Command(ID_STAGE_UNDO);
    EXPECT_EQ(nItems, Held(2));
}

// Too little free memory for the stage's undo steps: the editor lowers the stage's count to
// what fits and undoes that many steps.
TEST_F(StageEditorTest, LowFreeMemoryLowersTheOpenStagesUndoCount)
{
    Start(true);
    const int nPitch = g_Stage.m_nPitch, nHeight = g_Stage.m_nHeight, nCount = g_Stage.m_nUndoCount;
    ASSERT_GE(nCount, 1);
    Ed().Stop();
    const unsigned long long nSnap = cUndoHistory::SnapshotBytes(nPitch, nHeight);
    // One byte short of the stage's count: one step fewer fits.
    Start(true, nSnap + 2 * nSnap * (unsigned long long)nCount - 1);
    EXPECT_EQ(nCount - 1, g_Stage.m_nUndoCount);
    Ed().AnswerBox("データクリアの確認", IDYES);
    for (int i = 0; i <= nCount; i++) Command(ID_CLEAR_ALL);
    EXPECT_EQ(nCount - 1, g_EditSession.m_Undo.UndoDepth());
    EXPECT_EQ(nCount > 1, MenuEnabled(ID_STAGE_UNDO));
    EXPECT_EQ(0, (int)g_bFatal);
}

TEST_F(StageEditorTest, ClosingWithNothingChangedAsksNothingAndEndsTheEditor)
{
    Start(true);
    SendMessageA(Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Ed().RunUntilEnd(2000));
    EXPECT_EQ(0u, Ed().Boxes().size());
}

TEST_F(StageEditorTest, ClosingAsksForTheUnsavedCommonPaletteAndCancelKeepsTheEditor)
{
    Start(true);
    g_EditSession.m_bCommonModified = 1;
    g_CommonPalette.m_vBlock[1].m_strName = "renamed in the editor";
    // Cancel, cancel, then yes.
    Ed().AnswerBox(SAVE_CAPTION, IDCANCEL);
    Ed().AnswerBox(SAVE_CAPTION, IDCANCEL);
    Ed().AnswerBox(SAVE_CAPTION, IDYES);
    SendMessageA(Hwnd(), WM_CLOSE, 0, 0);
    Ed().Pump(50);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ(COMMON_QUESTION, Ed().Boxes()[0].strText);
    EXPECT_TRUE(Ed().Running());
    EXPECT_TRUE(IsWindow(Hwnd()));

    // Through the frame (Escape, the task bar): the quit question, then the save question.
    Ed().AnswerBox("終了確認", IDYES);
    Ed().PressKey(Ed().Frame(), VK_ESCAPE);
    Ed().Pump(50);
    EXPECT_EQ(1u, Ed().BoxesTitled("終了確認").size());
    EXPECT_EQ(2u, Ed().BoxesTitled(SAVE_CAPTION).size());
    EXPECT_TRUE(Ed().Running());

    SendMessageA(Hwnd(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(Ed().RunUntilEnd(2000));
    cEdPalette saved;
    ASSERT_EQ(1, saved.LoadFromFile("data\\CommonPalette.cpltk"));
    EXPECT_EQ("renamed in the editor", saved.m_vBlock[1].m_strName);
}

// A save the user asked for that did not happen keeps the editor, and the palette stays
// marked as changed.
TEST_F(StageEditorTest, AFailedCommonPaletteSaveNamesTheFileAndKeepsTheWork)
{
    Start(true);
    g_EditSession.m_bCommonModified = 1;
    // A folder in the file's place: the file cannot be written.
    ASSERT_TRUE(DeleteFileA("data\\CommonPalette.cpltk"));
    ASSERT_TRUE(CreateDirectoryA("data\\CommonPalette.cpltk", nullptr));
    Ed().AnswerBox(SAVE_CAPTION, IDYES);
    SendMessageA(Hwnd(), WM_CLOSE, 0, 0);
    Ed().Pump(50);
    ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size());
    EXPECT_EQ("data\\CommonPalette.cpltk の保存に失敗しました！", Ed().BoxesTitled("エラー")[0].strText);
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    EXPECT_TRUE(Ed().Running());
    // The menu's palette save keeps the mark as well, until the file can be written.
    Command(ID_SAVE_COMMON);
    EXPECT_EQ(2u, Ed().BoxesTitled("エラー").size());
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    ASSERT_TRUE(RemoveDirectoryA("data\\CommonPalette.cpltk"));
    Command(ID_SAVE_COMMON);
    EXPECT_EQ(0, g_EditSession.m_bCommonModified);
    EXPECT_TRUE(FileExistsT("data\\CommonPalette.cpltk"));
}

// New, open and close ask to save first; a cancel, to the stage's question or to the common
// palette's, leaves everything as it was: no dialog, no rebuild, the stage and its history.
TEST_F(StageEditorTest, NewOpenAndCloseAskToSaveAndACancelChangesNothing)
{
    Start(true);
    struct sCase {
        int bStageModified;
        const char* pszBox;
    } cases[] = {{1, STAGE_QUESTION}, {0, COMMON_QUESTION}};
    Ed().AnswerBox("データクリアの確認", IDYES);
    Command(ID_CLEAR_BLOCKS);
    ASSERT_EQ(1, g_EditSession.m_Undo.UndoDepth());
    const size_t nPlaced = Placed();
    Ed().AnswerBox(SAVE_CAPTION, IDCANCEL);
    for (const sCase& c : cases)
        for (int nCmd : {ID_FILE_NEW, ID_ACC_NEW, ID_FILE_OPEN, ID_ACC_OPEN, ID_FILE_CLOSE}) {
            Ed().ClearBoxes();
            cStageEditWnd* pBefore = g_lpStageEditWnd;
            g_EditSession.m_bStageModified = c.bStageModified;
            g_EditSession.m_bCommonModified = 1;
            Command(nCmd);
            Ed().Pump(200);
            ASSERT_EQ(1u, Ed().Boxes().size()) << nCmd;
            EXPECT_EQ(c.pszBox, Ed().Boxes()[0].strText) << nCmd;
            EXPECT_EQ(0u, Ed().FileDialogs().size()) << nCmd;
            EXPECT_EQ(pBefore, g_lpStageEditWnd) << nCmd;  // not rebuilt
            EXPECT_EQ(1, g_EditSession.m_bStageOpen) << nCmd;
            EXPECT_EQ(SAMPLE, g_EditSession.m_strStagePath) << nCmd;
            EXPECT_EQ(nPlaced, Placed()) << nCmd;
            EXPECT_EQ(1, g_EditSession.m_Undo.UndoDepth()) << nCmd;
            EXPECT_EQ(c.bStageModified, g_EditSession.m_bStageModified) << nCmd;
            EXPECT_EQ(1, g_EditSession.m_bCommonModified) << nCmd;
            EXPECT_TRUE(IsWindowEnabled(Hwnd())) << nCmd;
        }
    g_EditSession.m_bStageModified = g_EditSession.m_bCommonModified = 0;
}

TEST_F(StageEditorTest, CloseAnsweredNoDropsTheStageAndTheEditorIsBuiltAnew)
{
    Start(true);
    g_EditSession.m_bStageModified = 1;
    Ed().AnswerBox(SAVE_CAPTION, IDNO);
    Command(ID_FILE_CLOSE);
    Ed().Pump(300);
    EXPECT_EQ(1u, Ed().BoxesTitled(SAVE_CAPTION).size());
    EXPECT_EQ(0, g_EditSession.m_bStageOpen);
    EXPECT_EQ("", g_EditSession.m_strStagePath);
    EXPECT_EQ(0u, Placed());
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    // The frame built the window anew: its title names no stage.
    ASSERT_TRUE(g_lpStageEditWnd != nullptr);
    EXPECT_EQ("コルヴァン", cEditorHarness::Caption(Hwnd()));
    EXPECT_FALSE(MenuEnabled(ID_FILE_CLOSE));
    EXPECT_FALSE(ButtonEnabled(ID_BTN_KIND_BLOCK));
}

TEST_F(StageEditorTest, PaletteKindsFromTheMenuTheButtonsAndSpace)
{
    Start(true);
    Command(ID_KIND_CHARA);
    EXPECT_EQ(LIST_CHARA, g_EditSession.m_nKind);
    EXPECT_TRUE(MenuChecked(ID_KIND_CHARA));
    EXPECT_FALSE(MenuChecked(ID_KIND_BLOCK));
    EXPECT_TRUE(ButtonChecked(ID_BTN_KIND_CHARA));
    Command(ID_BTN_KIND_ITEM);
    EXPECT_EQ(LIST_ITEM, g_EditSession.m_nKind);
    EXPECT_TRUE(ButtonChecked(ID_BTN_KIND_ITEM));
    EXPECT_FALSE(ButtonChecked(ID_BTN_KIND_CHARA));
    SetForegroundWindow(Hwnd());
    SetFocus(Hwnd());
    Ed().PressKey(Hwnd(), VK_SPACE);
    EXPECT_EQ(LIST_BLOCK, g_EditSession.m_nKind);
    EXPECT_TRUE(MenuChecked(ID_KIND_BLOCK));
}

// The commands that open another window give the editor back enabled and shown when that
// window closes.
TEST_F(StageEditorTest, WindowCommandsGiveTheEditorBack)
{
    Start(true);
    // The modal ones are answered as soon as they are up; the database and system settings
    // sheets stay open until the user closes them (their own tests close them).
    Ed().AnswerDialog("ステージオプション", IDC_INPUT_CANCEL);
    Ed().AnswerDialog("ビットマップ変換ツール", IDC_INPUT_OK);
    for (int nCmd : {ID_STAGE_SETTINGS, ID_LOAD_STAGE_PALETTE, ID_SAVE_STAGE_PALETTE, ID_STAGE_OPTION, ID_WORLD_MAP,
                     ID_PRJ_OPTION, ID_BMP_CONVERT}) {
        Command(nCmd);
        // The stage settings and project options sheets and the world map window stand in
        // for the editor until they are closed.
        if (nCmd == ID_STAGE_SETTINGS) {
            HWND hSheet = cEditorHarness::FindWnd(nullptr, "ステージの設定");
            ASSERT_TRUE(hSheet);
            SendMessageA(hSheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
            Ed().Pump(100);
            EXPECT_FALSE(IsWindow(hSheet));
        }
        if (nCmd == ID_PRJ_OPTION) {
            HWND hOptions = cEditorHarness::FindWnd(nullptr, "プロジェクトオプション");
            ASSERT_TRUE(hOptions);
            Ed().PressSheetButton(hOptions, PSBTN_CANCEL);
            EXPECT_FALSE(IsWindow(hOptions));
        }
        if (nCmd == ID_WORLD_MAP) {
            HWND hWorld = cEditorHarness::FindWnd(nullptr, "ワールドマップ");
            ASSERT_TRUE(hWorld);
            EXPECT_FALSE(IsWindowVisible(Hwnd()));
            SendMessageA(hWorld, WM_CLOSE, 0, 0);
            Ed().Pump(50);
            EXPECT_FALSE(IsWindow(hWorld));
        }
        EXPECT_TRUE(IsWindowEnabled(Hwnd())) << nCmd;
        EXPECT_TRUE(IsWindowVisible(Hwnd())) << nCmd;
    }
    EXPECT_EQ((std::vector<std::string>{"ステージオプション", "ビットマップ変換ツール"}), Ed().DialogsAnswered());
    EXPECT_EQ(0, (int)g_bFatal);
    EXPECT_TRUE(Ed().Running());
}
}
