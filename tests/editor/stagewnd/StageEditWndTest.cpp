// The stage editor window as the user meets it: made under a frame window as the editor
// makes it, driven by its menu commands, keys and wheel; every box answered by the test.
#include "common/log/Log.h"
#include "common/wnd/WndManager.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "resources/editor/StageEditIds.h"
#include "tests/support/TestSupport.h"
#include "tools/defaultproject/ToolBarPictures.h"
#include <gtest/gtest.h>
#include <commctrl.h>

namespace {
// The frame: counts the rebuild requests (WM_USER 1) that reach it.
int s_nRebuilds = 0;
LRESULT CALLBACK FrameProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_USER && wParam == 1) s_nRebuilds++;
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

class StageEditWndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        InitCommonControls();
        g_Database.SetDefault();
        g_CommonPalette.SetDefault();
        g_PrjOption.SetDefault();
        RegisterOpenStage();
        g_Stage.Reset();
        g_EditSession.Reset();
        g_bTestPlayRunning = 0;
        s_nRebuilds = 0;
        WNDCLASSA wc = {};
        wc.lpfnWndProc = FrameProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "StageEditTestFrame";
        RegisterClassA(&wc);
        m_hFrame = CreateWindowExA(0, "StageEditTestFrame", "frame", WS_POPUP, 9999, 9999, 10, 10, nullptr, nullptr,
                                   wc.hInstance, nullptr);
        g_hMainWnd = m_hFrame;
        CreateDirectoryA("data", nullptr);
        // The editor's start-up names the built-in bars; the project brings the tool bar's
        // pictures.
        SetScrollBarIds(IDC_STAGE_HSCROLL, IDC_STAGE_VSCROLL);
        CreateDirectoryA("e_bmp", nullptr);
        ASSERT_EQ(1, WriteToolBarPictures());
    }
    void TearDown() override
    {
        Close();
        if (IsWindow(m_hFrame)) DestroyWindow(m_hFrame);
        g_hMainWnd = nullptr;
        g_EditSession.m_Undo.Clear();
        g_EditSession.Reset();
        g_Stage.Reset();
        ResetGlobalsForTest();
    }
    // A stage open under the given name, with undo allocated as the editor does after opening.
    void OpenSample(int nUndo = 3)
    {
        g_Stage.Reset();
        g_Stage.SetSize(100, 40, 0, 0);
        g_Stage.m_nUndoCount = nUndo;
        g_EditSession.m_bStageOpen = 1;
        g_EditSession.m_strStagePath = "data\\stgk\\Sample.stgk_980";
        g_EditSession.m_Undo.Alloc(nUndo, g_Stage.m_nPitch, g_Stage.m_nHeight);
    }
    cStageEditWnd& Make()
    {
        m_pWnd = new cStageEditWnd(IDD_STAGE_EDIT, nullptr, 1, &m_Manager);
        m_pWnd->SetDialog(IDD_STAGE_EDIT, nullptr, &m_Manager);
        m_pWnd->m_hWndParent = m_hFrame;
        g_lpStageEditWnd = m_pWnd;
        m_pWnd->Create(0, 1);
        Pump(50);
        return *m_pWnd;
    }
    void Close()
    {
        if (m_pWnd) delete m_pWnd;
        m_pWnd = nullptr;
        g_lpStageEditWnd = nullptr;
    }
    // The editor's loop: the window manager's accelerators first.
    void Pump(int nMs)
    {
        DWORD dwEnd = GetTickCount() + (DWORD)nMs;
        do {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (m_Manager.PreTranslate(&msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            Sleep(1);
        } while ((int)(dwEnd - GetTickCount()) > 0);
    }
    void Command(int nId)
    {
        SendMessageA(m_pWnd->m_hWnd, WM_COMMAND, (WPARAM)nId, 0);
        Pump(10);
    }
    UINT MenuState(int nId) { return GetMenuState(GetMenu(m_pWnd->m_hWnd), (UINT)nId, MF_BYCOMMAND); }
    bool MenuEnabled(int nId) { return !(MenuState(nId) & (MF_GRAYED | MF_DISABLED)); }
    bool ButtonEnabled(int nId)
    {
        return SendMessageA(m_pWnd->m_hToolBar, TB_ISBUTTONENABLED, (WPARAM)nId, 0) != 0;
    }
    bool ButtonChecked(int nId)
    {
        return SendMessageA(m_pWnd->m_hToolBar, TB_ISBUTTONCHECKED, (WPARAM)nId, 0) != 0;
    }
    // Ctrl and a key as the keyboard gives them, to the window in front.
    void TypeCtrlKey(cStageEditWnd& w, WORD wKey)
    {
        SetForegroundWindow(w.m_hWnd);
        SetActiveWindow(w.m_hWnd);
        SetFocus(w.m_hWnd);
        Pump(30);
        INPUT in[4] = {};
        for (INPUT& i : in) i.type = INPUT_KEYBOARD;
        in[0].ki.wVk = VK_CONTROL;
        in[1].ki.wVk = wKey;
        in[2].ki.wVk = wKey;
        in[2].ki.dwFlags = KEYEVENTF_KEYUP;
        in[3].ki.wVk = VK_CONTROL;
        in[3].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(4, in, sizeof(INPUT));
        Pump(100);
    }
    static cEdBlock Block(int n)
    {
        cEdBlock b;
        b.m_sGraphicNo = (short)n;
        return b;
    }
    void PlaceAll(int x, int y, int n)
    {
        const int i = g_Stage.CellIndex(x, y);
        g_Stage.m_vCellBlock.Set(i, Block(n));
        cEdChara c;
        c.m_sGraphicNo = (short)n;
        g_Stage.m_vCellChara.Set(i, c);
        cEdItem it;
        it.m_sGraphicNo = (short)n;
        g_Stage.m_vCellItem.Set(i, it);
    }
    size_t Placed() const
    {
        return g_Stage.m_vCellBlock.HeldCount() + g_Stage.m_vCellChara.HeldCount() + g_Stage.m_vCellItem.HeldCount();
    }

    HWND m_hFrame = nullptr;
    cWndManager m_Manager;
    cStageEditWnd* m_pWnd = nullptr;
};

TEST_F(StageEditWndTest, TitleSizeAndPlaceOfAStageWindow)
{
    OpenSample();
    cStageEditWnd& w = Make();
    char sz[256] = {};
    GetWindowTextA(w.m_hWnd, sz, sizeof(sz));
    EXPECT_STREQ("コルヴァン  data\\stgk\\Sample.stgk_980", sz);
    RECT rc;
    GetWindowRect(w.m_hWnd, &rc);
    EXPECT_EQ(50, rc.left);
    EXPECT_EQ(50, rc.top);
    // The view between the bars is 640 x 480: 20 x 15 cells.
    RECT rcView;
    GetClientRect(w.m_View.m_Ctrl.m_hWnd, &rcView);
    EXPECT_EQ(640, rcView.right);
    EXPECT_EQ(480, rcView.bottom);
    EXPECT_TRUE(GetMenu(w.m_hWnd) != nullptr);
    EXPECT_TRUE(IsWindowVisible(w.m_hToolBar));
    EXPECT_TRUE(IsWindowVisible(w.m_hStatusBar));
    EXPECT_EQ(10, (int)SendMessageA(w.m_hToolBar, TB_BUTTONCOUNT, 0, 0) - 3);  // ten buttons, three separators
}

TEST_F(StageEditWndTest, MenuItemsAndButtonsFollowWhetherAStageIsOpen)
{
    struct sItem {
        int nId;
        bool bWithout, bWith;  // enabled without a stage, with a stage (undo: with history)
    } items[] = {{ID_FILE_NEW, true, true},        {ID_FILE_OPEN, true, true},       {ID_FILE_CLOSE, false, true},
                 {ID_FILE_SAVE, false, true},      {ID_FILE_SAVE_NEW, false, true},  {ID_SAVE_COMMON, true, true},
                 {ID_KIND_CHARA, false, true},     {ID_CLEAR_ITEMS, false, true},    {ID_CLEAR_ALL, true, true},
                 {ID_VIEW_COMMON, true, true},     {ID_STAGE_SETTINGS, false, true}, {ID_STAGE_OPTION, false, true},
                 {ID_DATABASE, true, true},        {ID_TESTPLAY, false, true},       {ID_TESTPLAY_GAME, true, true},
                 {ID_BMP_CONVERT, true, true},     {ID_EDIT_UNDO, false, false},     {ID_EDIT_REDO, false, false}};
    struct sButton {
        int nId;
        bool bWithout, bWith;
    } buttons[] = {{ID_FILE_NEW, true, true},          {ID_FILE_OPEN, true, true},        {ID_FILE_SAVE, false, true},
                   {ID_BTN_KIND_BLOCK, false, true},   {ID_BTN_KIND_ITEM, false, true},   {ID_BTN_TESTPLAY, false, true},
                   {ID_BTN_TESTPLAY_GAME, true, true}, {ID_EDIT_UNDO, false, false}};
    for (int bStage = 0; bStage < 2; bStage++) {
        if (bStage) OpenSample();
        cStageEditWnd& w = Make();
        for (const sItem& it : items) EXPECT_EQ(bStage ? it.bWith : it.bWithout, MenuEnabled(it.nId)) << it.nId;
        for (const sButton& b : buttons) EXPECT_EQ(bStage ? b.bWith : b.bWithout, ButtonEnabled(b.nId)) << b.nId;
        EXPECT_EQ(bStage != 0, ButtonChecked(ID_BTN_KIND_BLOCK));
        EXPECT_TRUE(MenuState(ID_KIND_BLOCK) & MF_CHECKED);
        (void)w;
        Close();
    }
}

TEST_F(StageEditWndTest, TheWheelScrollsTwoCellsForTwoNotchesUpAndOneForAnyDown)
{
    OpenSample();
    cStageEditWnd& w = Make();
    cScrollBar& h = w.m_HScroll.m_Ctrl;
    h.SetPos(10);
    SendMessageA(w.m_hWnd, WM_HSCROLL, SB_THUMBPOSITION, 0);
    ASSERT_EQ(10, w.m_nLeft);
    struct sCase {
        short nDelta;
        int nLeft;
    } cases[] = {{240, 8}, {120, 7}, {-120, 8}, {-360, 9}, {-1200, 10}};
    for (const sCase& c : cases) {
        SendMessageA(w.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)c.nDelta), 0);
        EXPECT_EQ(c.nLeft, w.m_nLeft) << c.nDelta;
        EXPECT_EQ(c.nLeft, h.GetPos()) << c.nDelta;
    }
    // With the vertical setting the rows move.
    g_Stage.m_nWheelDir = 1;
    SendMessageA(w.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-120), 0);
    EXPECT_EQ(1, w.m_nTop);
    EXPECT_EQ(10, w.m_nLeft);
}

TEST_F(StageEditWndTest, AClearAnsweredNoRecordsNoStepAndYesIsUndoneOverAllThreeLayers)
{
    OpenSample();
    PlaceAll(3, 4, 5);
    PlaceAll(7, 1, 6);
    cStageEditWnd& w = Make();
    cBoxCapture boxes(IDNO);
    Command(ID_CLEAR_ALL);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？", boxes.Boxes()[0].strText);
    EXPECT_EQ("データクリアの確認", boxes.Boxes()[0].strCaption);
    EXPECT_EQ(6u, Placed());
    EXPECT_EQ(0, g_EditSession.m_Undo.UndoDepth());
    EXPECT_FALSE(MenuEnabled(ID_EDIT_UNDO));
    EXPECT_EQ(0, g_EditSession.m_bStageModified);

    boxes.SetAnswer(IDYES);
    Command(ID_CLEAR_ALL);
    EXPECT_EQ(0u, Placed());
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
    EXPECT_TRUE(MenuEnabled(ID_EDIT_UNDO));
    EXPECT_TRUE(ButtonEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(MenuEnabled(ID_EDIT_REDO));
    // Ctrl+Z, typed, reaches the command through the window's accelerators and brings all
    // three layers back.
    TypeCtrlKey(w, 'Z');
    EXPECT_EQ(6u, Placed());
    EXPECT_FALSE(MenuEnabled(ID_EDIT_UNDO));
    EXPECT_TRUE(MenuEnabled(ID_EDIT_REDO));
    Command(ID_EDIT_REDO);
    EXPECT_EQ(0u, Placed());
    // Only the items: the blocks and characters stay.
    Command(ID_EDIT_UNDO);
    Command(ID_CLEAR_ITEMS);
    EXPECT_EQ(4u, Placed());
    EXPECT_EQ(0u, g_Stage.m_vCellItem.HeldCount());
}

TEST_F(StageEditWndTest, ClosingAsksForTheUnsavedCommonPaletteAndCancelKeepsTheEditor)
{
    OpenSample();
    cStageEditWnd& w = Make();
    g_EditSession.m_bCommonModified = 1;
    g_CommonPalette.m_vBlock.resize(3);
    cBoxCapture boxes(IDCANCEL);
    SendMessageA(w.m_hWnd, WM_CLOSE, 0, 0);
    Pump(20);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("コモンパレットが変更された可能性があります。\n保存しますか？", boxes.Boxes()[0].strText);
    EXPECT_EQ("保存確認", boxes.Boxes()[0].strCaption);
    EXPECT_TRUE(IsWindow(w.m_hWnd));
    EXPECT_TRUE(IsWindow(m_hFrame));
    EXPECT_FALSE(FileExistsT("data\\CommonPalette.cpltk"));

    boxes.SetAnswer(IDYES);
    SendMessageA(w.m_hWnd, WM_CLOSE, 0, 0);
    Pump(20);
    EXPECT_FALSE(IsWindow(m_hFrame));
    cEdPalette saved;
    ASSERT_EQ(1, saved.LoadFromFile("data\\CommonPalette.cpltk"));
    EXPECT_EQ(3u, saved.m_vBlock.size());
    EXPECT_EQ(0, g_EditSession.m_bCommonModified);
    DeleteFileA("data\\CommonPalette.cpltk");
}

TEST_F(StageEditWndTest, ClosingWithNothingChangedAsksNothing)
{
    OpenSample();
    cStageEditWnd& w = Make();
    cBoxCapture boxes(IDCANCEL);
    SendMessageA(w.m_hWnd, WM_CLOSE, 0, 0);
    Pump(20);
    EXPECT_EQ(0u, boxes.Boxes().size());
    EXPECT_FALSE(IsWindow(m_hFrame));
}

// New, open and close ask to save first; a cancel, to the stage's question or to the common
// palette's, leaves everything as it was: no rebuild, the stage and its undo history kept.
TEST_F(StageEditWndTest, NewOpenAndCloseAskToSaveAndCancelChangesNothing)
{
    struct sCase {
        int bStageModified;
        const char* pszBox;
    } cases[] = {{1, "ステージが変更された可能性があります。\n保存しますか？"},
                 {0, "コモンパレットが変更された可能性があります。\n保存しますか？"}};
    for (const sCase& c : cases)
        for (int nCmd : {ID_FILE_NEW, ID_ACC_NEW, ID_FILE_OPEN, ID_ACC_OPEN, ID_FILE_CLOSE}) {
            OpenSample();
            PlaceAll(1, 1, 2);
            cStageEditWnd& w = Make();
            w.SaveUndo(UNDO_LAYER_ALL);
            g_EditSession.m_bStageModified = c.bStageModified;
            g_EditSession.m_bCommonModified = 1;
            s_nRebuilds = 0;
            cBoxCapture boxes(IDCANCEL);
            Command(nCmd);
            ASSERT_EQ(1u, boxes.Boxes().size()) << nCmd;
            EXPECT_EQ(c.pszBox, boxes.Boxes()[0].strText) << nCmd;
            EXPECT_EQ(1, g_EditSession.m_bStageOpen) << nCmd;
            EXPECT_EQ("data\\stgk\\Sample.stgk_980", g_EditSession.m_strStagePath) << nCmd;
            EXPECT_EQ(3u, Placed()) << nCmd;
            EXPECT_EQ(1, g_EditSession.m_Undo.UndoDepth()) << nCmd;
            EXPECT_EQ(c.bStageModified, g_EditSession.m_bStageModified) << nCmd;
            EXPECT_EQ(1, g_EditSession.m_bCommonModified) << nCmd;
            EXPECT_EQ(0, s_nRebuilds) << nCmd;
            EXPECT_TRUE(IsWindowEnabled(w.m_hWnd)) << nCmd;
            Close();
            g_EditSession.m_bCommonModified = 0;
        }
}

TEST_F(StageEditWndTest, CloseAnsweredNoDropsTheStageAndHasTheEditorRebuilt)
{
    OpenSample();
    PlaceAll(1, 1, 2);
    cStageEditWnd& w = Make();
    g_EditSession.m_bStageModified = 1;
    cBoxCapture boxes(IDNO);
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(0, g_EditSession.m_bStageOpen);
    EXPECT_EQ("", g_EditSession.m_strStagePath);
    EXPECT_EQ(0u, Placed());
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    EXPECT_EQ(1, s_nRebuilds);
    (void)w;
}

// A save the user asked for that did not happen keeps the editor open.
TEST_F(StageEditWndTest, AFailedSaveKeepsTheWorkAndTheEditor)
{
    OpenSample();
    cStageEditWnd& w = Make();
    g_EditSession.m_bCommonModified = 1;
    CreateDirectoryA("data\\CommonPalette.cpltk", nullptr);  // a folder in the file's place
    cBoxCapture boxes(IDYES);
    SendMessageA(w.m_hWnd, WM_CLOSE, 0, 0);
    Pump(20);
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("data\\CommonPalette.cpltk の保存に失敗しました！", boxes.Boxes()[1].strText);
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    EXPECT_TRUE(IsWindow(m_hFrame));
    EXPECT_TRUE(IsWindow(w.m_hWnd));
    // The palette command alone keeps the mark too.
    Command(ID_SAVE_COMMON);
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    RemoveDirectoryA("data\\CommonPalette.cpltk");
    Command(ID_SAVE_COMMON);
    EXPECT_EQ(0, g_EditSession.m_bCommonModified);
    DeleteFileA("data\\CommonPalette.cpltk");
}

TEST_F(StageEditWndTest, PaletteKindsFromMenuButtonsAndSpace)
{
    OpenSample();
    cStageEditWnd& w = Make();
    Command(ID_KIND_CHARA);
    EXPECT_EQ(LIST_CHARA, g_EditSession.m_nKind);
    EXPECT_TRUE(MenuState(ID_KIND_CHARA) & MF_CHECKED);
    EXPECT_FALSE(MenuState(ID_KIND_BLOCK) & MF_CHECKED);
    EXPECT_TRUE(ButtonChecked(ID_BTN_KIND_CHARA));
    Command(ID_BTN_KIND_ITEM);
    EXPECT_EQ(LIST_ITEM, g_EditSession.m_nKind);
    EXPECT_TRUE(ButtonChecked(ID_BTN_KIND_ITEM));
    EXPECT_FALSE(ButtonChecked(ID_BTN_KIND_CHARA));
    Command(ID_ACC_SPACE);
    EXPECT_EQ(LIST_BLOCK, g_EditSession.m_nKind);
    (void)w;
}
}
