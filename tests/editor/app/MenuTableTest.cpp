// Every item of the stage editor's menus and of the world map's menu, and the edit options
// command that no menu sends, reaches its handler: each row starts the editor afresh on the
// sample stage, sends the command and sees the window it opens or what it changed.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/TestPlay.h"
#include "editor/world/WorldMapWnd.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/support/Watchdog.h"
#include <commctrl.h>
#include <functional>

namespace {
// This is the stage the editor opens at the start of every row. The file save row deletes it and
// expects the save to write it back. The test play row expects this path as the only launch
// parameter.
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";

// Holds the parameters of each launch RecordLaunch receives, in order. The loop clears it before
// every row, so the two test play rows see only their own launch.
std::vector<std::string> s_vLaunchParams;
// Installed as the test play launcher for the whole table. It records the parameters instead of
// starting a process, and hands back an unsignaled manual-reset event as the process handle, so
// the caller gets a non-null handle.
BOOL RecordLaunch(SHELLEXECUTEINFOA* p)
{
    // A null parameter pointer is recorded as an empty string. The whole-game test play row
    // expects exactly this.
    s_vLaunchParams.push_back(p->lpParameters ? p->lpParameters : "");
    p->hProcess = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    return TRUE;
}

// The cells of a layer that hold an entry.
template <class tGrid> size_t Placed(const tGrid& grid)
{
    size_t n = 0;
    // Each cell whose entry is not empty adds one. For example, a layer of four cells with two
    // placed entries gives 2.
    for (size_t i = 0; i < grid.size(); i++) n += !grid.Get(i).IsEmptyEntry();
    return n;
}
// These helpers read the layers of the open stage in g_Stage, so they reflect whatever the last
// command changed.
size_t PlacedBlocks() { return Placed(g_Stage.m_vCellBlock); }
size_t PlacedCharas() { return Placed(g_Stage.m_vCellChara); }
size_t PlacedItems() { return Placed(g_Stage.m_vCellItem); }
size_t PaintedChips()
{
    size_t n = 0;
    // A world map cell counts as painted when its value is nonzero. The clear and undo rows
    // compare this count before and after.
    for (int c : g_World.m_vCells) n += c != 0;
    return n;
}

// A modal window of the caption, closed as its close box closes it.
cWindowScript::sStep CloseBox(const char* pszCaption)
{
    // The step sends WM_CLOSE to the window with this caption, as its close box does. This ends
    // the modal dialog without going through its OK path, so nothing it edits is applied.
    return {pszCaption, [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); }};
}

class MenuTableTest : public EditorAppTest {
protected:
    // Builds the project and records the sample as the last stage, so the editor opens it on
    // start. It also writes the file that the game path then names. The ASSERT below checks that
    // the stage really opened before any row relies on it.
    void StartOnSample()
    {
        MakeProject();
        WriteConfigLastStage(SAMPLE);
        ASSERT_TRUE(WriteFileBytes("player.exe", {'M', 'Z'}));
        ASSERT_TRUE(Ed().Start());
        // Lets the startup messages run before the open flag is read.
        Ed().Pump(100);
        ASSERT_EQ(1, g_EditSession.m_bStageOpen);
        // With the automatic game search off, test play uses the game path set on the next line.
        g_PrjOption.m_nAutoFindGame = 0;
        g_PrjOption.m_strGamePath = "player.exe";
        Ed().SetClock(10000);
    }
    // Finds the world map by its caption and returns null once the window is gone. The exit row
    // relies on that null.
    HWND World() { return cEditorHarness::FindWnd(nullptr, "ワールドマップ"); }
    void OpenWorld()
    {
        // Opens the world map through the stage editor's own command, the same one the
        // ID_WORLD_MAP row checks.
        Ed().Command(Ed().StageEditor(), ID_WORLD_MAP);
        ASSERT_TRUE(World());
    }
    // The view rows compare this value before and after the command rather than with a fixed
    // value. That way they hold whichever state the tool window starts in.
    static bool ToolShown(int nTool) { return IsWindowVisible(g_lpStageEditWnd->m_apToolWnd[nTool]->m_hWnd) != 0; }
};

// One table row. fnBefore runs after the editor has started, just before the command. fnCheck runs
// after the command and a pump. pszName appears only in the failure trace.
struct sMenuRow {
    WORD nId;
    const char* pszName;
    bool bWorld;                    // sent to the world map window (opened first)
    std::function<void(cEditorHarness&)> fnBefore;
    std::function<void(cEditorHarness&)> fnCheck;
};
} // namespace

TEST_F(MenuTableTest, EveryMenuItemReachesItsHandler)
{
    // The bound covers the whole table, because every row restarts the editor and most rows open a
    // window.
    SetTestBound(10 * 60, "every menu item of the stage editor and the world map, most opening a window: a minute and a "
                          "half beside other window tests, some four times that on a loaded machine");
    const auto nothing = [](cEditorHarness&) {};
    // Queues a Yes for the clear confirmation box before the command that raises it, so the clear
    // goes ahead.
    const auto clearYes = [](cEditorHarness& ed) { ed.AnswerBox("データクリアの確認", IDYES); };
    const auto modified = [](cEditorHarness&) {
        // Puts palette block 1 into cell 0 and marks the stage modified, so the save has a change
        // to write. The at() call throws if the palette has fewer than two blocks.
        g_Stage.m_vCellBlock.Set(0, g_Stage.m_Palette.m_vBlock.at(1));
        g_EditSession.m_bStageModified = 1;
    };
    // The script of the current row. The loop resets it before each row, so every row starts
    // without one.
    std::unique_ptr<cWindowScript> pScript;
    bool bShownBefore = false;
    std::vector<int> vCellsBefore;
    size_t nBlocksBefore = 0;

    const std::vector<sMenuRow> vRows = {
        // --- ファイル
        {ID_FILE_NEW, "ステージの新規作成", false,
         [&](cEditorHarness&) { pScript.reset(new cWindowScript({CloseBox("ステージの新規作成")})); },
         [&](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{"ステージの新規作成"}, pScript->Ran()); }},
        {ID_FILE_OPEN, "ステージを開く", false, [](cEditorHarness& ed) { ed.QueueFile(""); },
         [](cEditorHarness& ed) {
             ASSERT_EQ(1u, ed.FileDialogs().size());
             EXPECT_EQ("読み込むファイルの選択", ed.FileDialogs()[0].strTitle);
             EXPECT_EQ("StageFile ( *.stgk_ )|*.stgk_*", ed.FileDialogs()[0].strFilter);
         }},
        {ID_FILE_CLOSE, "ステージを閉じる", false, nothing,
         [](cEditorHarness&) {
             // Closing the stage clears both the open flag and the stored path.
             EXPECT_EQ(0, g_EditSession.m_bStageOpen);
             EXPECT_EQ("", g_EditSession.m_strStagePath);
         }},
        {ID_FILE_SAVE, "上書き保存", false,
         [&](cEditorHarness& ed) {
             modified(ed);
             // The file is deleted first, so FileExists afterwards proves that the save itself
             // wrote it.
             ASSERT_TRUE(DeleteFileA(SAMPLE));
         },
         [](cEditorHarness&) {
             EXPECT_TRUE(FileExists(SAMPLE));
             EXPECT_EQ(0, g_EditSession.m_bStageModified);
         }},
        {ID_FILE_SAVE_NEW, "新規保存", false, [](cEditorHarness& ed) { ed.QueueFile("data\\stgk\\menu.stgk_980"); },
         [](cEditorHarness& ed) {
             ASSERT_EQ(1u, ed.FileDialogs().size());
             EXPECT_EQ("保存先のファイルの選択", ed.FileDialogs()[0].strTitle);
             EXPECT_TRUE(FileExists("data\\stgk\\menu.stgk_980"));
             // Saving under a new name also makes that name the session's stage path.
             EXPECT_EQ("data\\stgk\\menu.stgk_980", g_EditSession.m_strStagePath);
         }},
        {ID_SAVE_COMMON, "コモンパレットの上書き保存", false,
         [](cEditorHarness&) {
             g_EditSession.m_bCommonModified = 1;
             // Same pattern for the common palette: mark it modified, remove its file, and expect
             // the save to recreate it and clear the flag.
             ASSERT_TRUE(DeleteFileA(g_PathNames[PATH_COMMONPALETTE]));
         },
         [](cEditorHarness&) {
             EXPECT_TRUE(FileExists(g_PathNames[PATH_COMMONPALETTE]));
             EXPECT_EQ(0, g_EditSession.m_bCommonModified);
         }},
        // --- 編集
        {ID_STAGE_UNDO, "元に戻す", false,
         [&](cEditorHarness& ed) {
             // The block count is remembered, then the blocks are cleared so that undo has a step
             // to reverse. The check expects the remembered count back.
             nBlocksBefore = PlacedBlocks();
             clearYes(ed);
             ed.Command(ed.StageEditor(), ID_CLEAR_BLOCKS);
             ASSERT_EQ(0u, PlacedBlocks());
         },
         [&](cEditorHarness&) { EXPECT_EQ(nBlocksBefore, PlacedBlocks()); }},
        {ID_STAGE_REDO, "やり直し", false,
         [&](cEditorHarness& ed) {
             clearYes(ed);
             ed.Command(ed.StageEditor(), ID_CLEAR_BLOCKS);
             // A clear followed by an undo leaves a step to redo. Redo must empty the blocks
             // again.
             ed.Command(ed.StageEditor(), ID_STAGE_UNDO);
             ASSERT_GT(PlacedBlocks(), 0u);
         },
         [](cEditorHarness&) { EXPECT_EQ(0u, PlacedBlocks()); }},
        {ID_KIND_BLOCK, "ブロック", false, [](cEditorHarness&) { g_EditSession.SelectPaletteKind(LIST_ITEM); },
         [](cEditorHarness&) { EXPECT_EQ(LIST_BLOCK, g_EditSession.m_nKind); }},
        {ID_KIND_CHARA, "キャラ", false, nothing,
         [](cEditorHarness&) { EXPECT_EQ(LIST_CHARA, g_EditSession.m_nKind); }},
        {ID_KIND_ITEM, "アイテム", false, nothing,
         [](cEditorHarness&) { EXPECT_EQ(LIST_ITEM, g_EditSession.m_nKind); }},
        {ID_CLEAR_ALL, "全ての配置データをクリア", false, clearYes,
         [](cEditorHarness&) {
             // Clearing everything empties all three layers.
             EXPECT_EQ(0u, PlacedBlocks());
             EXPECT_EQ(0u, PlacedCharas());
             EXPECT_EQ(0u, PlacedItems());
         }},
        {ID_CLEAR_BLOCKS, "全てのブロックをクリア", false, clearYes,
         [](cEditorHarness&) {
             EXPECT_EQ(0u, PlacedBlocks());
             // Each single clear must leave another layer in place. This relies on the sample
             // stage holding blocks, characters and items.
             EXPECT_GT(PlacedCharas(), 0u);
         }},
        {ID_CLEAR_CHARAS, "全てのキャラをクリア", false, clearYes,
         [](cEditorHarness&) {
             EXPECT_EQ(0u, PlacedCharas());
             EXPECT_GT(PlacedItems(), 0u);
         }},
        {ID_CLEAR_ITEMS, "全てのアイテムをクリア", false, clearYes,
         [](cEditorHarness&) {
             EXPECT_EQ(0u, PlacedItems());
             EXPECT_GT(PlacedBlocks(), 0u);
         }},
        // --- 表示
        {ID_VIEW_COMMON, "コモンパレット", false, [&](cEditorHarness&) { bShownBefore = ToolShown(TOOLWND_COMMON_BLOCK); },
         [&](cEditorHarness&) { EXPECT_NE(bShownBefore, ToolShown(TOOLWND_COMMON_BLOCK)); }},
        {ID_VIEW_STAGE, "ステージパレット", false, [&](cEditorHarness&) { bShownBefore = ToolShown(TOOLWND_STAGE_BLOCK); },
         [&](cEditorHarness&) { EXPECT_NE(bShownBefore, ToolShown(TOOLWND_STAGE_BLOCK)); }},
        // The group window belongs to the characters' palettes.
        {ID_VIEW_GROUP, "グループ情報", false,
         [&](cEditorHarness& ed) {
             // Switching to characters first shows the palettes the group window belongs to.
             ed.Command(ed.StageEditor(), ID_KIND_CHARA);
             bShownBefore = ToolShown(TOOLWND_GROUP);
         },
         [&](cEditorHarness&) { EXPECT_NE(bShownBefore, ToolShown(TOOLWND_GROUP)); }},
        // --- ステージ
        {ID_STAGE_SETTINGS, "ステージの設定", false, nothing,
         [](cEditorHarness& ed) {
             // The settings sheet is still open after the command returns. It is found by caption
             // and cancelled, so none of its changes is applied.
             HWND h = cEditorHarness::FindWnd(nullptr, "ステージの設定");
             ASSERT_TRUE(h);
             ed.PressSheetButton(h, PSBTN_CANCEL);
         }},
        {ID_LOAD_STAGE_PALETTE, "ステージパレットの読み込み", false, [](cEditorHarness& ed) { ed.QueueFile(""); },
         [](cEditorHarness& ed) {
             ASSERT_EQ(1u, ed.FileDialogs().size());
             EXPECT_EQ("StagePaletteFile ( *.pltk )|*.pltk", ed.FileDialogs()[0].strFilter);
         }},
        {ID_SAVE_STAGE_PALETTE, "ステージパレットの保存", false, [](cEditorHarness& ed) { ed.QueueFile("data\\pltk\\menu.pltk"); },
         [](cEditorHarness&) { EXPECT_TRUE(FileExists("data\\pltk\\menu.pltk")); }},
        {ID_STAGE_OPTION, "ステージオプション", false,
         [&](cEditorHarness&) { pScript.reset(new cWindowScript({CloseBox("ステージオプション")})); },
         [&](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{"ステージオプション"}, pScript->Ran()); }},
        // --- データ
        {ID_DATABASE, "データベース", false, nothing,
         [](cEditorHarness&) { EXPECT_TRUE(cEditorHarness::FindWnd(nullptr, "データベース")); }},
        {ID_WORLD_MAP, "ワールドマップ", false, nothing,
         [&](cEditorHarness&) { EXPECT_TRUE(World()); }},
        {ID_SYSTEM, "システム", false, nothing,
         [](cEditorHarness&) { EXPECT_TRUE(cEditorHarness::FindWnd(nullptr, "システムの設定")); }},
        {ID_PRJ_OPTION, "プロジェクトオプション", false, nothing,
         [](cEditorHarness&) { EXPECT_TRUE(cEditorHarness::FindWnd(nullptr, "プロジェクトオプション")); }},
        // --- テストプレイ
        {ID_TESTPLAY, "テストプレイ", false, nothing,
         [](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{SAMPLE}, s_vLaunchParams); }},
        {ID_TESTPLAY_GAME, "ゲーム全体のテストプレイ", false, nothing,
         [](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{""}, s_vLaunchParams); }},
        // --- ツール, and the edit options that no menu sends
        {ID_BMP_CONVERT, "ビットマップ変換ツール", false,
         [&](cEditorHarness&) { pScript.reset(new cWindowScript({CloseBox("ビットマップ変換ツール")})); },
         [&](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{"ビットマップ変換ツール"}, pScript->Ran()); }},
        {ID_EDIT_OPTION, "エディットオプション (no menu)", false,
         [&](cEditorHarness&) { pScript.reset(new cWindowScript({CloseBox("エディットオプション")})); },
         [&](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{"エディットオプション"}, pScript->Ran()); }},

        // --- the world map's menu
        {CMD_WORLD_SAVE, "上書き保存", true,
         [](cEditorHarness&) {
             // The world map is marked modified and its file removed, so the save must rewrite the
             // file and clear the flag. The result of DeleteFileA is not checked here.
             g_EditSession.m_bWorldModified = 1;
             DeleteFileA(g_PathNames[PATH_WORLDMAP]);
         },
         [](cEditorHarness&) {
             EXPECT_TRUE(FileExists(g_PathNames[PATH_WORLDMAP]));
             EXPECT_EQ(0, g_EditSession.m_bWorldModified);
         }},
        {CMD_WORLD_EXIT, "終了", true, nothing, [&](cEditorHarness&) { EXPECT_FALSE(World()); }},
        {CMD_WORLD_UNDO, "元に戻す", true,
         [&](cEditorHarness& ed) {
             // The cells are copied, then all chips are cleared, so that undo has a step. Undo
             // must restore every cell, not just the count.
             vCellsBefore = g_World.m_vCells;
             ASSERT_GT(PaintedChips(), 0u);
             clearYes(ed);
             ed.Command(World(), CMD_WORLD_CLEAR_CHIPS);
             ASSERT_EQ(0u, PaintedChips());
         },
         [&](cEditorHarness&) { EXPECT_EQ(vCellsBefore, g_World.m_vCells); }},
        {CMD_WORLD_REDO, "やり直し", true,
         [&](cEditorHarness& ed) {
             clearYes(ed);
             ed.Command(World(), CMD_WORLD_CLEAR_CHIPS);
             // A clear followed by an undo leaves a redo step. Redo must erase the chips again.
             ed.Command(World(), CMD_WORLD_UNDO);
             ASSERT_GT(PaintedChips(), 0u);
         },
         [](cEditorHarness&) { EXPECT_EQ(0u, PaintedChips()); }},
        {CMD_WORLD_LAYER_EVENT, "イベント", true, nothing,
         [&](cEditorHarness&) {
             // The event layer is layer 1, and its menu item gets the check mark.
             EXPECT_EQ(1, g_WorldEditState.m_nLayer);
             EXPECT_TRUE(cEditorHarness::MenuState(World(), CMD_WORLD_LAYER_EVENT) & MF_CHECKED);
         }},
        {CMD_WORLD_LAYER_CHIPS, "マップチップ", true,
         [&](cEditorHarness& ed) { ed.Command(World(), CMD_WORLD_LAYER_EVENT); },
         [&](cEditorHarness&) {
             EXPECT_EQ(0, g_WorldEditState.m_nLayer);
             EXPECT_TRUE(cEditorHarness::FindWnd(nullptr, "マップチップパレット"));
         }},
        {CMD_WORLD_CLEAR_CHIPS, "全てのマップチップをクリア", true,
         [&](cEditorHarness& ed) {
             ASSERT_GT(PaintedChips(), 0u);
             clearYes(ed);
         },
         [](cEditorHarness&) { EXPECT_EQ(0u, PaintedChips()); }},
        {CMD_WORLD_CLEAR_EVENTS, "全てのイベントをクリア", true,
         [&](cEditorHarness& ed) {
             // One default event is added so the clear has something to remove.
             cEdWorldEvent ev;
             ev.SetDefault();
             g_World.m_vEvents.push_back(ev);
             clearYes(ed);
         },
         [](cEditorHarness&) { EXPECT_TRUE(g_World.m_vEvents.empty()); }},
        {CMD_WORLD_SETTINGS, "ワールドマップの設定", true,
         [&](cEditorHarness&) { pScript.reset(new cWindowScript({CloseBox("ワールドマップの設定")})); },
         [&](cEditorHarness&) { EXPECT_EQ(std::vector<std::string>{"ワールドマップの設定"}, pScript->Ran()); }},
    };

    // The previous launcher is kept and put back after the loop.
    TestPlayLauncher pfnOld = SetTestPlayLauncher(RecordLaunch);
    for (const sMenuRow& r : vRows) {
        // Every failure inside the row is tagged with the command id and name.
        SCOPED_TRACE(std::to_string(r.nId) + " " + r.pszName);
        // Rows after the first get a fresh fixture through TearDown and SetUp. The first row uses
        // the fixture the framework set up, and the framework tears down after the last row.
        if (&r != &vRows.front()) {
            TearDown();
            SetUp();
        }
        // Launch records and any script left by the previous row are dropped before the editor
        // restarts.
        s_vLaunchParams.clear();
        pScript.reset();
        StartOnSample();
        if (r.bWorld) OpenWorld();
        // World rows open the world map first and send their command there; all other rows go to
        // the stage editor.
        HWND hTarget = r.bWorld ? World() : Ed().StageEditor();
        // The item is there, in the window's own menu (the edit options have none).
        if (r.nId != ID_EDIT_OPTION) {
            EXPECT_NE(-1, cEditorHarness::MenuState(hTarget, r.nId));
        }
        r.fnBefore(Ed());
        Ed().Command(hTarget, r.nId);
        Ed().Pump(100);
        r.fnCheck(Ed());
        // No command may end the editor.
        EXPECT_TRUE(Ed().Running());
    }
    SetTestPlayLauncher(pfnOld);
}
