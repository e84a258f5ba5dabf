// The event layer of the world map editor in the running editor on the default project: the
// event palette's templates and options, events placed with the real cursor, the world event
// dialog on templates and placed events, the undo steps this records, and the events as the
// saved world map holds them.
#include "common/wnd/GenericDlgIds.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorPictures.h"
#include "editor/world/EventPaletteWnd.h"
#include "editor/world/WorldEventDlg.h"
#include "editor/world/WorldMapWnd.h"
#include "model/stage/ValInfo.h"
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/WorldEventIds.h"
#include "resources/editor/WorldIds.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <memory>

namespace {
// Title that cWindowScript and AnswerDialog match to find the world event dialog each time it
// opens; the scripts in the tests below answer the dialog by this title.
const char* const EVENT_DLG = "イベント";

// Every test gets a fresh project in a temporary directory, the editor started on it, the world
// map open with its placed events cleared, and the event layer active with its palette showing.
class EventLayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The project is made before the directory change and the start, and the working directory
        // becomes the project so that relative paths such as "data\\WorldMap.dat" and
        // "e_data\\EditConfig.dat" resolve inside it.
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        ASSERT_TRUE(m_Ed.Start());
        m_Ed.Pump(100);
        m_Ed.Command(m_Ed.StageEditor(), ID_WORLD_MAP);
        ASSERT_TRUE(g_lpWorldMapWnd);
        // Clearing the default project's events makes counts start at zero and lets auto numbering
        // hand out 1, 2, 3 in the tests below.
        g_World.m_vEvents.clear();
        // Switching to the event layer creates the palette; it must also be the top-level window
        // found by its own title, not only a member of the map window.
        m_Ed.Command(g_lpWorldMapWnd->m_hWnd, CMD_WORLD_BTN_EVENTS);
        ASSERT_TRUE(Palette());
        ASSERT_EQ(Palette(), cEditorHarness::FindWnd(nullptr, "イベントパレット"));
    }
    void TearDown() override
    {
        // The editor is stopped while the project directory is still current; only then is the
        // previous working directory restored.
        m_Ed.Stop();
        m_pCwd.reset();
    }
    cWorldMapWnd& W() { return *g_lpWorldMapWnd; }
    // Null while the event layer is closed, which TheOptionsAreKeptInTheEditorConfiguration checks
    // after switching back to chips.
    HWND Palette() { return W().m_pEventPalette ? W().m_pEventPalette->m_hWnd : nullptr; }
    cEventPaletteWnd& P() { return *static_cast<cEventPaletteWnd*>(W().m_pEventPalette); }
    // Turns a map cell into client coordinates at the cell's centre: 32-pixel cells shifted by the
    // view origin and the scroll. Example: view (10,20), scroll (1,0), cell (3,2) gives x = 10 +
    // 2*32 + 16 = 90, y = 20 + 2*32 + 16 = 100.
    void AtCell(UINT uMsg, int x, int y, WPARAM wKeys = 0)
    {
        cWorldMapWnd& w = W();
        m_Ed.MouseAt(w.m_hWnd, uMsg, w.m_nViewX + (x - w.m_nScrollX) * 32 + 16, w.m_nViewY + (y - w.m_nScrollY) * 32 + 16,
                     wKeys);
    }
    void ClickCell(int x, int y)
    {
        // The move comes first so the map's cursor sits on the cell before the button goes down
        // and up.
        AtCell(WM_MOUSEMOVE, x, y);
        AtCell(WM_LBUTTONDOWN, x, y, MK_LBUTTON);
        AtCell(WM_LBUTTONUP, x, y);
    }
    // The palette's check boxes as the user clicks them, until they show these states.
    void SetOptions(int bEditPlaced, int bEditBefore, int bAuto)
    {
        // Only boxes whose state differs are clicked, because a click toggles; calling this twice
        // with the same values therefore clicks nothing the second time.
        const int anId[3] = {IDC_EP_EDIT_PLACED, IDC_EP_EDIT_BEFORE, IDC_EP_AUTO_NUMBER};
        const int anWant[3] = {bEditPlaced, bEditBefore, bAuto};
        for (int i = 0; i < 3; i++)
            if (cEditorHarness::ItemChecked(Palette(), anId[i]) != anWant[i]) {
                ClickCheck(Palette(), anId[i]);
                m_Ed.Pump(10);
            }
    }
    // Rows chosen in the template list as a click with Ctrl chooses them.
    void SelectRows(std::initializer_list<int> vRows)
    {
        HWND hList = GetDlgItem(Palette(), IDC_EP_LIST);
        // Index -1 clears every selection, so only the given rows end up chosen.
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        int nLast = 0;
        for (int r : vRows) {
            SendMessageA(hList, LB_SETSEL, TRUE, r);
            nLast = r;
        }
        // The caret goes to the last given row, where a Ctrl click would leave it; the palette
        // reads it as the current row.
        SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nLast, 0);
        // LB_SETSEL sends no notification to the parent, so the selection change a click would
        // cause is sent by hand.
        SendMessageA(Palette(), WM_COMMAND, MAKEWPARAM(IDC_EP_LIST, LBN_SELCHANGE), (LPARAM)hList);
        m_Ed.Pump(10);
    }
    // Null where no event occupies the cell.
    const cEdWorldEvent* EventAt(int x, int y) { return g_World.FindEventAt(x, y); }
    // Undo steps are counted as the length of the world edit state's undo list.
    static size_t UndoSteps() { return g_WorldEditState.m_lstUndoCells.size(); }

    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    cEditorHarness m_Ed;
};

// Writes one event as the only template of a fresh cEdWorld and returns the file's bytes, so two
// events compare field by field, pages included; a failed save gives an empty string.
std::string Encoded(cEdWorldEvent& e)
{
    cTempDir dir;
    cEdWorld w;
    w.m_vTemplates.assign(1, e);
    const std::string s = dir / "w.dat";
    if (!w.SaveToFile(s.c_str())) return std::string();
    const std::vector<unsigned char> vBytes = ReadFileBytes(s);
    return std::string(vBytes.begin(), vBytes.end());
}
} // namespace

TEST_F(EventLayerTest, AutoNumbersPlacedWorldsAndARePlacedEventKeepsItsFreeNumber)
{
    // Auto numbering only: no dialog opens, so each click places directly.
    SetOptions(0, 0, 1);
    SelectRows({0});
    ASSERT_EQ(0, g_WorldEditState.m_nSelIndex);
    const int anX[3] = {2, 5, 8};
    // Placed left to right, the events at x = 2, 5 and 8 receive world numbers 1, 2 and 3.
    for (int x : anX) ClickCell(x, 3);
    ASSERT_EQ(3u, g_World.m_vEvents.size());
    for (int i = 0; i < 3; i++) {
        ASSERT_TRUE(EventAt(anX[i], 3));
        EXPECT_EQ(i + 1, EventAt(anX[i], 3)->m_vPages[0].m_nWorldNo);
    }
    EXPECT_EQ(3u, UndoSteps()) << "one step per placing click";
    // Placed again on the second event: it replaces it and keeps 2, the smallest free number.
    ClickCell(5, 3);
    ASSERT_EQ(3u, g_World.m_vEvents.size());
    EXPECT_EQ(2, EventAt(5, 3)->m_vPages[0].m_nWorldNo);
}

TEST_F(EventLayerTest, TheSeparatorRowChoosesNothingToPlace)
{
    // Auto numbering only, so a click with a real template chosen would place at once.
    SetOptions(0, 0, 1);
    const int nRows = (int)g_World.m_vTemplates.size();
    // The list holds one row per template and then the separator, so index nRows is the separator
    // row.
    SelectRows({nRows});  // the line of dashes
    EXPECT_EQ(-1, g_WorldEditState.m_nSelIndex);
    ClickCell(4, 4);
    EXPECT_TRUE(g_World.m_vEvents.empty());
}

TEST_F(EventLayerTest, EditBeforePlacingPlacesOnlyOnOk)
{
    // Edit before placing on, the other options off: every placing click opens the dialog first.
    SetOptions(0, 1, 0);
    SelectRows({0});
    {
        // Scoped so it is gone before the second click, which must meet only the OK script below.
        cWindowScript cancel({{EVENT_DLG, [](HWND h) { ClickButton(h, IDCANCEL); }}});
        ClickCell(6, 6);
        EXPECT_EQ(1u, cancel.Ran().size());
    }
    EXPECT_FALSE(EventAt(6, 6)) << "cancelled: nothing placed";
    // A cancelled dialog records no undo step as well as placing nothing.
    EXPECT_EQ(0u, UndoSteps());
    cWindowScript script({{EVENT_DLG, [](HWND h) {
                               TypeInto(h, IDC_WE_NAME, "ほこら");
                               ClickButton(h, IDOK);
                           }}});
    ClickCell(6, 6);
    ASSERT_EQ(1u, script.Ran().size());
    ASSERT_TRUE(EventAt(6, 6));
    EXPECT_EQ("ほこら", EventAt(6, 6)->m_strName);
    EXPECT_EQ(1u, UndoSteps()) << "the OK is the step";
}

TEST_F(EventLayerTest, EditIfPlacedOpensTheDialogOnTheEventAndOnlyItsOkIsAStep)
{
    // The first placement happens with edit-if-placed off, so it gets number 1 with no dialog.
    SetOptions(0, 0, 1);
    SelectRows({0});
    ClickCell(3, 3);
    ASSERT_TRUE(EventAt(3, 3));
    const size_t nSteps = UndoSteps();
    // With edit-if-placed on, a click on the occupied cell opens the dialog on that event instead
    // of placing again.
    SetOptions(1, 0, 1);
    // 99 is a value no step count reaches here, so an unchanged value shows the script never ran.
    size_t nDuring = 99;
    cWindowScript script({{EVENT_DLG, [&](HWND h) {
                               nDuring = UndoSteps();
                               EXPECT_EQ("1", cEditorHarness::ItemText(h, IDC_WE_WORLD_NO));
                               TypeInto(h, IDC_WE_WORLD_NAME, "はじまりの森");
                               ClickButton(h, IDOK);
                           }}});
    ClickCell(3, 3);
    ASSERT_EQ(1u, script.Ran().size());
    EXPECT_EQ(nSteps, nDuring) << "the press records nothing";
    EXPECT_EQ(nSteps + 1, UndoSteps());
    ASSERT_EQ(1u, g_World.m_vEvents.size());
    EXPECT_EQ("はじまりの森", EventAt(3, 3)->m_vPages[0].m_strWorldName);
    // Ctrl+Z on the map undoes the dialog's single step, bringing back the empty world name.
    m_Ed.PressKey(W().m_hWnd, 'Z', KEYMOD_CTRL);
    EXPECT_EQ("", EventAt(3, 3)->m_vPages[0].m_strWorldName) << "the edit is undone as one step";
}

TEST_F(EventLayerTest, InsertThenCancelRemovesOnlyTheNewTemplate)
{
    // "ﾃﾞｰﾀ数" 3: two default templates appended.
    cWindowScript count({{"データ数", [](HWND h) {
                              // A count of 3 grows the list from the one default template to
                              // three.
                              TypeInto(h, IDC_INPUT_EDIT, "3");
                              ClickButton(h, IDC_INPUT_OK);
                          }}});
    ClickButton(Palette(), IDC_EP_COUNT);
    m_Ed.Pump(20);
    ASSERT_EQ(3u, g_World.m_vTemplates.size());
    g_World.m_vTemplates[1].m_strName = "二";
    g_World.m_vTemplates[2].m_strName = "三";
    // Two rows chosen; after the cancelled insert the names must still be in their old order.
    SelectRows({0, 2});
    {
        cWindowScript cancel({{EVENT_DLG, [](HWND h) { ClickButton(h, IDCANCEL); }}});
        ClickButton(Palette(), IDC_EP_INSERT);
        m_Ed.Pump(20);
        EXPECT_EQ(1u, cancel.Ran().size());
    }
    ASSERT_EQ(3u, g_World.m_vTemplates.size());
    EXPECT_EQ("デフォルト", g_World.m_vTemplates[0].m_strName);
    EXPECT_EQ("二", g_World.m_vTemplates[1].m_strName);
    EXPECT_EQ("三", g_World.m_vTemplates[2].m_strName);

    // OK keeps it, named, before the current row.
    cWindowScript script({{EVENT_DLG, [](HWND h) {
                               TypeInto(h, IDC_WE_NAME, "新");
                               ClickButton(h, IDOK);
                           }}});
    // With row 1 current, OK inserts the new template at index 1 and pushes "二" down to index 2.
    SelectRows({1});
    ClickButton(Palette(), IDC_EP_INSERT);
    m_Ed.Pump(20);
    ASSERT_EQ(4u, g_World.m_vTemplates.size());
    EXPECT_EQ("新", g_World.m_vTemplates[1].m_strName);
    EXPECT_EQ("二", g_World.m_vTemplates[2].m_strName);
    // Four templates plus the separator make five rows; each row shows a one-based number before
    // the name, so index 1 reads "2 新".
    const std::vector<std::string> vRows = cEditorHarness::ListRows(Palette(), IDC_EP_LIST);
    ASSERT_EQ(5u, vRows.size());
    EXPECT_EQ("2 新", vRows[1]);
}

TEST_F(EventLayerTest, SelectionsEditsAndDeletionsMarkTheMapModified)
{
    // Each case resets the modified flag and checks that its action sets it again.
    const struct {
        const char* pszWhat;
        std::function<void()> fn;
    } cases[] = {
        {"selection", [&] { SelectRows({0}); }},
        {"edit", [&] {
             m_Ed.AnswerDialog(EVENT_DLG, IDCANCEL);
             ClickButton(Palette(), IDC_EP_EDIT);
             m_Ed.Pump(20);
         }},
        {"delete refused at one template", [&] {
             ClickButton(Palette(), IDC_EP_DELETE);
             m_Ed.Pump(20);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_EditSession.m_bWorldModified = 0;
        c.fn();
        EXPECT_EQ(1, g_EditSession.m_bWorldModified);
    }
    EXPECT_EQ(1u, g_World.m_vTemplates.size()) << "the last template stays";
}

TEST_F(EventLayerTest, TheOptionsAreKeptInTheEditorConfiguration)
{
    // Edit-placed on, edit-before and auto numbering off.
    SetOptions(1, 0, 0);
    // Back to the chip layer: the palette goes and saves the configuration.
    m_Ed.Command(W().m_hWnd, CMD_WORLD_BTN_CHIPS);
    ASSERT_FALSE(W().m_pEventPalette);
    cEditConfig saved;
    // The three world settings follow the palette's boxes in order: edit-placed, edit-before, auto
    // numbering.
    ASSERT_EQ(1, saved.LoadFromFile("e_data\\EditConfig.dat"));
    EXPECT_EQ(1, saved.m_anWorldSetting[0]);
    EXPECT_EQ(0, saved.m_anWorldSetting[1]);
    EXPECT_EQ(0, saved.m_anWorldSetting[2]);
    EXPECT_EQ(1, saved.m_aPlace[PLACE_WORLD_EVENT].m_bValid);
    SetOptions(0, 1, 1);  // the palette is gone: nothing changes
    m_Ed.Command(W().m_hWnd, CMD_WORLD_BTN_EVENTS);
    // Reopening the layer restores the boxes from the configuration, not from the clicks made
    // while it was closed.
    EXPECT_EQ(1, cEditorHarness::ItemChecked(Palette(), IDC_EP_EDIT_PLACED));
    EXPECT_EQ(0, cEditorHarness::ItemChecked(Palette(), IDC_EP_AUTO_NUMBER));
    PostMessageA(Palette(), WM_CLOSE, 0, 0);
    m_Ed.Pump(20);
    // A posted WM_CLOSE leaves the palette open.
    EXPECT_TRUE(IsWindowVisible(Palette())) << "the palette has no close";
}

TEST_F(EventLayerTest, ARoadOrWallHasNoNumberAndCancelLeavesTheTemplateExactly)
{
    cEdWorldEvent& t = g_World.m_vTemplates[0];
    // Page 0 becomes a numbered, named, passable world; page 1 copies it with number 12, and
    // strBefore snapshots the whole template.
    t.m_vPages[0].m_nWorldNo = 7;
    t.m_vPages[0].m_strWorldName = "みずうみ";
    t.m_vPages[0].m_bPassable = 1;
    t.m_vPages.push_back(t.m_vPages[0]);
    t.m_vPages[1].m_nWorldNo = 12;
    const std::string strBefore = Encoded(t);
    SelectRows({0});
    // One graphic entry per 32-pixel row of the world event picture; for example, a picture 256
    // pixels high gives 8 entries.
    const int nPictureRows = g_bmpEditor[EBMP_WORLD_EVENT].GetHeight() / 32;
    cWindowScript script({{EVENT_DLG, [&](HWND h) {
        const std::vector<std::string> vRows = cEditorHarness::ListRows(h, IDC_WE_PAGES);
        // Two pages give three rows in the page list.
        ASSERT_EQ(3u, vRows.size());
        EXPECT_EQ("1 ワールド番号 7", vRows[0]);
        EXPECT_EQ("2 ワールド番号 12", vRows[1]);
        EXPECT_EQ((size_t)nPictureRows, ComboLabels(h, IDC_WE_GRAPHIC).size());
        const std::vector<std::string> vCond = ComboLabels(h, IDC_WE_COND_VAR);
        const std::vector<std::string> vVar = ComboLabels(h, IDC_WE_VAR_VAR);
        // The condition combo has VAR_COUNT entries: "no condition" at index 0, then variables
        // with three-digit numbers, so variable 1 sits at index 1 and at index 0 of the variation
        // combo.
        ASSERT_EQ((size_t)VAR_COUNT, vCond.size());
        EXPECT_EQ("変数条件なし", vCond[0]);
        EXPECT_EQ("001 " + g_CommonVarList[1].m_strName, vCond[1]);
        EXPECT_EQ(vCond[1], vVar[0]) << "the variation combo starts at variable 1";

        cWorldEventDlg& d = *static_cast<cWorldEventDlg*>(W().m_pEventDlg);
        const cGdiBmp& pic = g_bmpEditor[EBMP_WORLD_EVENT];
        // Draws the preview and compares its pixel at (16,16) with the picture's pixel in column 0
        // (16,16) and column 1 (48,16), giving 0, 32, or -1 if neither matches. GdiFlush makes
        // batched drawing land before GetPixel reads.
        auto previewX = [&]() {
            d.DrawPreview();
            GdiFlush();
            const COLORREF c = GetPixel(d.m_Preview.m_Ctrl.m_Back.GetDC(), 16, 16) & 0xFFFFFF;
            if (c == (GetPixel(pic.GetDC(), 16, 16) & 0xFFFFFF)) return 0;
            if (c == (GetPixel(pic.GetDC(), 48, 16) & 0xFFFFFF)) return 32;
            return -1;
        };
        EXPECT_EQ(0, previewX());
        // Type 1 forces the number to 0 and switches the preview to column 1; the world fields
        // grey out but keep their values, and browse stays enabled.
        ChooseCombo(h, IDC_WE_TYPE, 1);  // "道"
        EXPECT_EQ("0", cEditorHarness::ItemText(h, IDC_WE_WORLD_NO));
        EXPECT_EQ(32, previewX()) << "column 1 as soon as the number shows 0";
        for (int nId : {IDC_WE_WORLD_NO, IDC_WE_WORLD_NAME, IDC_WE_START_STAGE, IDC_WE_VARIATION, IDC_WE_VAR_VAR,
                        IDC_WE_VAR_VAR_NAME, IDC_WE_VAR_VALUE, IDC_WE_PASSABLE, IDC_WE_REPLAYABLE, IDC_WE_GAME_CLEAR})
            EXPECT_FALSE(IsItemEnabled(h, nId)) << nId;
        EXPECT_TRUE(IsItemEnabled(h, IDC_WE_BROWSE));
        EXPECT_EQ("みずうみ", cEditorHarness::ItemText(h, IDC_WE_WORLD_NAME)) << "greyed, kept";
        EXPECT_EQ("1 ワールド番号 0", cEditorHarness::ListRows(h, IDC_WE_PAGES)[0]);
        // Type 2 also greys the number, and type 0 enables it again.
        ChooseCombo(h, IDC_WE_TYPE, 2);  // "壁"
        EXPECT_FALSE(IsItemEnabled(h, IDC_WE_WORLD_NO));
        ChooseCombo(h, IDC_WE_TYPE, 0);
        EXPECT_TRUE(IsItemEnabled(h, IDC_WE_WORLD_NO));
        EXPECT_TRUE(IsItemEnabled(h, IDC_WE_PASSABLE));
        // A page is inserted and the name changed, and then everything is cancelled; the byte
        // comparison below proves nothing of this reached the template.
        ClickButton(h, IDC_WE_INSERT);
        TypeInto(h, IDC_WE_NAME, "別名");
        ClickButton(h, IDCANCEL);
    }}});
    ClickButton(Palette(), IDC_EP_EDIT);
    m_Ed.Pump(20);
    ASSERT_EQ(1u, script.Ran().size());
    EXPECT_EQ(strBefore, Encoded(g_World.m_vTemplates[0])) << "Cancel leaves the template exactly";

    // The same on OK: the road is stored with number 0 and its other values unchanged.
    cWindowScript ok({{EVENT_DLG, [](HWND h) {
                           ChooseCombo(h, IDC_WE_TYPE, 1);
                           ClickButton(h, IDOK);
                       }}});
    ClickButton(Palette(), IDC_EP_EDIT);
    m_Ed.Pump(20);
    const cEdWorldPage& p = g_World.m_vTemplates[0].m_vPages[0];
    // On OK the road keeps its name and passability with number 0, and page 1 keeps its 12.
    EXPECT_EQ(1, p.m_nType);
    EXPECT_EQ(0, p.m_nWorldNo);
    EXPECT_EQ("みずうみ", p.m_strWorldName);
    EXPECT_EQ(1, p.m_bPassable);
    EXPECT_EQ(12, g_World.m_vTemplates[0].m_vPages[1].m_nWorldNo);
}

TEST_F(EventLayerTest, ARenameIsSavedAtOnceAndKeptAfterCancel)
{
    SelectRows({0});
    cWindowScript script({{EVENT_DLG, [](HWND h) {
                               // Index 0 has no variable name to edit, so the name button only
                               // beeps; the script's three entries run in order: the dialog, the
                               // name input, then the dialog again.
                               ChooseCombo(h, IDC_WE_COND_VAR, 0);
                               ClickButton(h, IDC_WE_COND_VAR_NAME);  // "変数条件なし": a beep only
                               ChooseCombo(h, IDC_WE_COND_VAR, 2);
                               ClickButton(h, IDC_WE_COND_VAR_NAME);
                           }},
                          {"変数名の入力", [](HWND h) {
                               TypeInto(h, IDC_INPUT_EDIT, "難易度");
                               ClickButton(h, IDC_INPUT_OK);
                           }},
                          {EVENT_DLG, [](HWND h) {
                               // The new name shows at once in both variable combos.
                               EXPECT_EQ("002 難易度", ComboText(h, IDC_WE_COND_VAR));
                               EXPECT_EQ("002 難易度", ComboLabels(h, IDC_WE_VAR_VAR)[1]);
                               ClickButton(h, IDCANCEL);
                           }}});
    ClickButton(Palette(), IDC_EP_EDIT);
    m_Ed.Pump(50);
    ASSERT_EQ(3u, script.Ran().size());
    std::vector<cValInfo> vRead;
    // The rename went to the variable file at once, so it is read back even though the event
    // dialog was cancelled.
    ASSERT_EQ(1, LoadValInfoList(vRead, "data\\GValInfo.dat"));
    ASSERT_GT(vRead.size(), 2u);
    EXPECT_EQ("難易度", vRead[2].m_strName);
    EXPECT_EQ(0, g_World.m_vTemplates[0].m_vPages[0].m_nCondVar) << "the event itself was cancelled";
}

TEST_F(EventLayerTest, TheStageChooserListsStageFilesAndShowsTheChoiceRelative)
{
    SelectRows({0});
    // The queued path answers the next file dialog; the dialog records title, initial directory
    // and filter, and the chosen file shows with ".\\" in front.
    m_Ed.QueueFile("data\\stgk\\Sample.stgk_980");
    cWindowScript script({{EVENT_DLG, [](HWND h) {
                               ClickButton(h, IDC_WE_BROWSE);
                               EXPECT_EQ(".\\data\\stgk\\Sample.stgk_980", cEditorHarness::ItemText(h, IDC_WE_START_STAGE));
                               ClickButton(h, IDOK);
                           }}});
    ClickButton(Palette(), IDC_EP_EDIT);
    m_Ed.Pump(20);
    ASSERT_EQ(1u, script.Ran().size());
    ASSERT_EQ(1u, m_Ed.FileDialogs().size());
    const sFileDialogCall& d = m_Ed.FileDialogs()[0];
    EXPECT_EQ("ステージファイルの選択", d.strTitle);
    EXPECT_EQ("data\\stgk", d.strInitDir);
    EXPECT_EQ("StageFile ( *.stgk_* )|*.stgk_*", d.strFilter) << "the dialog lists the stage files";
    EXPECT_EQ(".\\data\\stgk\\Sample.stgk_980", g_World.m_vTemplates[0].m_vPages[0].m_strStartStage);
}

TEST_F(EventLayerTest, EventsPlacedAndEditedAreSavedAsTheReaderTakesThem)
{
    SetOptions(0, 0, 1);
    SelectRows({0});
    // Auto numbering gives the event at (2,2) number 1 and the event at (4,2) number 2.
    ClickCell(2, 2);
    ClickCell(4, 2);
    // With edit-if-placed on, the next click on (4,2) opens the dialog on that event.
    SetOptions(1, 0, 1);
    cWindowScript script({{EVENT_DLG, [](HWND h) {
                               TypeInto(h, IDC_WE_NAME, "塔");
                               TypeInto(h, IDC_WE_WORLD_NAME, "天の塔");
                               TypeInto(h, IDC_WE_NEED_WORLD, "1");
                               ChooseCombo(h, IDC_WE_GAME_CLEAR, 1);
                               // The inserted page is switched to type 2 after the event's own
                               // page has been filled in.
                               ClickButton(h, IDC_WE_INSERT);
                               ChooseCombo(h, IDC_WE_TYPE, 2);
                               ClickButton(h, IDOK);
                           }}});
    ClickCell(4, 2);
    ASSERT_EQ(1u, script.Ran().size());
    // Ctrl+S writes the world map and clears the modified flag; the file is then read back by a
    // separate cEdWorld.
    m_Ed.PressKey(W().m_hWnd, 'S', KEYMOD_CTRL);
    EXPECT_EQ(0, g_EditSession.m_bWorldModified);

    cEdWorld read;
    ASSERT_EQ(1, read.LoadFromFile("data\\WorldMap.dat"));
    ASSERT_EQ(2u, read.m_vEvents.size());
    const cEdWorldEvent* pTower = read.FindEventAt(4, 2);
    ASSERT_TRUE(pTower);
    EXPECT_EQ("塔", pTower->m_strName);
    ASSERT_EQ(2u, pTower->m_vPages.size());
    EXPECT_EQ(2, pTower->m_vPages[0].m_nType) << "the inserted page comes first";
    EXPECT_EQ(0, pTower->m_vPages[0].m_nWorldNo);
    EXPECT_EQ("天の塔", pTower->m_vPages[1].m_strWorldName);
    EXPECT_EQ(1, pTower->m_vPages[1].m_nNeedWorld);
    EXPECT_EQ(1, pTower->m_vPages[1].m_nGameClear);
    // The event's original page keeps number 2 after moving to index 1.
    EXPECT_EQ(2, pTower->m_vPages[1].m_nWorldNo);
    EXPECT_EQ(1, read.FindEventAt(2, 2)->m_vPages[0].m_nWorldNo);
}

TEST_F(EventLayerTest, MapAndPaletteShareWhatIsCutOrCopied)
{
    SetOptions(0, 0, 1);
    SelectRows({0});
    ClickCell(3, 3);
    ASSERT_TRUE(EventAt(3, 3));
    g_World.m_vTemplates[0].m_strName = "ひな形";
    // A command of popup 163 on a cell, as the popup gives it: the cell and the event under
    // the cursor taken when it opened.
    auto popupCommand = [&](int x, int y, WORD nCmd) {
        AtCell(WM_MOUSEMOVE, x, y);
        g_WorldEditState.m_pEventAtCursor = g_World.FindEventAt(x, y);
        W().m_Cursor.Push(1);
        m_Ed.Command(W().m_hWnd, nCmd);
    };
    popupCommand(3, 3, CMD_WORLD_EV_COPY);
    popupCommand(7, 7, CMD_WORLD_EV_PASTE);
    ASSERT_TRUE(EventAt(7, 7));
    // The paste at (7,7) takes number 2, the smallest free one after the copied event's 1.
    EXPECT_EQ(2, EventAt(7, 7)->m_vPages[0].m_nWorldNo);

    // The event copied on the map pastes into the template list.
    HWND hList = GetDlgItem(Palette(), IDC_EP_LIST);
    SelectRows({0});
    SetFocus(hList);
    // Ctrl+V in the focused list inserts the map's copied event before row 0, so the renamed
    // template moves to index 1.
    m_Ed.PressKey(hList, 'V', KEYMOD_CTRL);
    ASSERT_EQ(2u, g_World.m_vTemplates.size());
    EXPECT_EQ(1, g_World.m_vTemplates[0].m_vPages[0].m_nWorldNo);
    EXPECT_EQ("ひな形", g_World.m_vTemplates[1].m_strName);

    // A template copied there pastes on the map.
    g_World.m_vTemplates[1].m_strName = "ほこら";
    SelectRows({1});
    SetFocus(hList);
    // Ctrl+C in the list fills the clipboard the map shares, so the map's paste below places the
    // template.
    m_Ed.PressKey(hList, 'C', KEYMOD_CTRL);
    EXPECT_EQ(1, g_WorldEditState.m_bHasClipboard);
    popupCommand(9, 9, CMD_WORLD_EV_PASTE);
    ASSERT_TRUE(EventAt(9, 9));
    EXPECT_EQ("ほこら", EventAt(9, 9)->m_strName);
}

TEST_F(EventLayerTest, ThePopupGreysWhatNeedsAnEventUnderTheCursorAndPasteUntilACutOrCopy)
{
    SetOptions(0, 0, 1);
    SelectRows({0});
    ClickCell(3, 3);
    ASSERT_TRUE(EventAt(3, 3));
    ASSERT_EQ(0, g_WorldEditState.m_bHasClipboard);
    // The real right button on a cell of the active map; the popup's items as it shows them,
    // and the item chosen there (0: the popup closed without a choice).
    auto rightClick = [&](int x, int y, UINT nChoice) {
        AtCell(WM_MOUSEMOVE, x, y);
        SetForegroundWindow(W().m_hWnd);
        m_Ed.Pump(10);
        const size_t nBefore = m_Ed.PopupsSeen().size();
        m_Ed.AnswerPopup(nChoice);
        m_Ed.RealClick(MOUSE_RIGHT);
        m_Ed.Pump(30);
        // Returns the command-to-state map of the popup only when exactly one new popup was seen,
        // otherwise an empty map.
        return m_Ed.PopupsSeen().size() == nBefore + 1 ? m_Ed.PopupsSeen().back() : std::map<UINT, UINT>();
    };
    const UINT anOnEvent[] = {CMD_WORLD_EV_EDIT, CMD_WORLD_EV_CUT, CMD_WORLD_EV_COPY, CMD_WORLD_EV_DELETE};
    struct sCase {
        const char* pszWhat;
        int x, y;
        UINT nChoice;
        bool bOnEventEnabled, bPasteEnabled;
    };
    // The cases depend on their order: the copy in case 2 enables paste in case 3, and case 3's
    // paste puts an event on (6,6) for case 4.
    const sCase aCases[] = {
        {"an empty cell, nothing cut or copied", 6, 6, 0, false, false},
        {"the event, nothing cut or copied; copied there", 3, 3, CMD_WORLD_EV_COPY, true, false},
        {"an empty cell after the copy; pasted there", 6, 6, CMD_WORLD_EV_PASTE, false, true},
        {"the pasted event", 6, 6, 0, true, true},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        const std::map<UINT, UINT> m = rightClick(c.x, c.y, c.nChoice);
        ASSERT_FALSE(m.empty()) << "no popup opened";
        for (UINT nId : anOnEvent) {
            ASSERT_TRUE(m.count(nId)) << nId;
            // Items that need an event are greyed exactly when no event is under the cursor.
            EXPECT_EQ(c.bOnEventEnabled ? 0u : (UINT)MF_GRAYED, m.at(nId) & MF_GRAYED) << nId;
        }
        ASSERT_TRUE(m.count(CMD_WORLD_EV_PASTE));
        EXPECT_EQ(c.bPasteEnabled ? 0u : (UINT)MF_GRAYED, m.at(CMD_WORLD_EV_PASTE) & MF_GRAYED);
    }
    ASSERT_TRUE(EventAt(6, 6)) << "the popup's paste placed the copy";
    // The pasted copy takes the next number, one above the event it was copied from.
    EXPECT_EQ(EventAt(3, 3)->m_vPages[0].m_nWorldNo, EventAt(6, 6)->m_vPages[0].m_nWorldNo - 1);
}
