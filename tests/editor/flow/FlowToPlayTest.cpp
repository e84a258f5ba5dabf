// A flow written for the sample's hero on page 4 of its character data window (a key
// condition on C, a wait and a line move to the right) is saved in the stage by the stage
// editor's Ctrl+S and read back by the model with its kinds and values. The saved file is
// handed on (KORVANE_FLOW_STAGE) to the player's play test, which plays it.
#include "common/util/ProjectPaths.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/flow/CmdDlgRules.h"
#include "model/flow/CmdKinds.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/FlowIds.h"
#include "tests/editor/harness/DialogScript.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <cstdlib>

namespace {
typedef std::vector<std::string> Texts;

// Index of the key C in a key condition's keys (directions 0..9, then no button, Z, X, C).
const size_t KEY_C = 13;

HWND CurrentPage(HWND hSheet) { return (HWND)SendMessageA(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0); }

void PageCommand(cEditorHarness& ed, HWND hPage, WORD nId)
{
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hPage, nId));
    ed.Pump(50);
}

// Exactly one row of a multiple-selection list chosen, as the user's click leaves it.
void SelectOnly(cEditorHarness& ed, HWND hPage, WORD nList, int nRow)
{
    HWND hList = GetDlgItem(hPage, nList);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nRow);
    SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nRow, FALSE);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), (LPARAM)hList);
    ed.Pump(50);
}

TEST(FlowToPlay, AFlowWrittenOnPage4IsSavedInTheStageWithItsKindsAndValues)
{
    // A file of an earlier run is never played in place of this one's.
    const std::string strOut = HandedOnPath("KORVANE_FLOW_STAGE");
    if (!strOut.empty()) {
        DeleteFileA(strOut.c_str());
        DeleteFileA((strOut.substr(0, strOut.rfind('\\') + 1) + "CommonPalette.cpltk").c_str());
    }
    cTempDir dir;
    MakeEditorProjectOnSample(dir.Path());
    cChangeDir cwd(dir.Path());
    cEditorHarness ed;
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    ASSERT_TRUE(g_lpStageEditWnd);
    cStageEditWnd& w = *g_lpStageEditWnd;

    // The hero, the one character the player steers, in the view.
    int hx = -1, hy = -1;
    for (int y = w.m_nTop; y < w.m_nTop + 15 && hx < 0; y++)
        for (int x = w.m_nLeft; x < w.m_nLeft + 20 && hx < 0; x++) {
            const cEdChara& c = g_Stage.m_vCellChara.Get((size_t)g_Stage.CellIndex(x, y));
            if (!c.IsEmptyEntry() && c.m_cControl == 0) hx = x, hy = y;
        }
    ASSERT_GE(hx, 0) << "the sample shows its hero";
    const size_t nCell = (size_t)g_Stage.CellIndex(hx, hy);
    const size_t nFlows = g_Stage.m_vCellChara.Get(nCell).m_vFlow.size();
    HWND hStage = ed.StageEditor();
    ed.DoubleClick(hStage, w.m_nViewX + (hx - w.m_nLeft) * 32 + 16, w.m_nViewY + (hy - w.m_nTop) * 32 + 16,
                   MOUSE_RIGHT);
    HWND hSheet = cEditorHarness::FindWnd(nullptr, "キャラデータ");
    ASSERT_TRUE(hSheet != nullptr);
    // The placed hero follows the common palette's hero, flows included: it is given flows of
    // its own first, as the user does to change one placed copy alone.
    ChooseCombo(CurrentPage(hSheet), IDC_DATA_INHERIT_KIND, 0);
    SendMessageA(hSheet, PSM_SETCURSEL, 3, 0);
    ed.Pump(50);
    HWND hPage = CurrentPage(hSheet);
    ASSERT_EQ(nFlows + 1, cEditorHarness::ListRows(hPage, IDC_FLOW_LIST).size());

    // A new flow after the hero's own, on the row that appends.
    SelectOnly(ed, hPage, IDC_FLOW_LIST, (int)nFlows);
    PageCommand(ed, hPage, IDC_FLOW_INSERT);
    Texts vRows = cEditorHarness::ListRows(hPage, IDC_FLOW_LIST);
    ASSERT_EQ(nFlows + 2, vRows.size());
    EXPECT_EQ(std::to_string(nFlows + 1) + " ×0 - -", vRows[nFlows]);
    SelectOnly(ed, hPage, IDC_FLOW_LIST, (int)nFlows);

    cWindowScript key({{"キー条件", [](HWND h) {
                            ChooseCombo(h, IDC_KEYCOND_C, 1);
                            if (!cEditorHarness::ItemChecked(h, IDC_KEYCOND_ANYTIME)) ClickCheck(h, IDC_KEYCOND_ANYTIME);
                            ClickButton(h, IDC_KEYCOND_OK);
                        }}});
    PageCommand(ed, hPage, IDC_FLOW_KEYINSERT);
    EXPECT_EQ(Texts{"キー条件"}, key.Ran());
    EXPECT_EQ("1～∞ ： C ", cEditorHarness::ListRows(hPage, IDC_FLOW_KEYLIST).at(0));
    cWindowScript wait({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Wait)); }},
                        {"ウエイト", [](HWND h) {
                             TypeInto(h, IDC_CMD_TIME, "5");
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    PageCommand(ed, hPage, IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "ウエイト"}), wait.Ran());
    // The move goes after the wait: the separator row of the command list takes it.
    SelectOnly(ed, hPage, IDC_FLOW_CMDLIST, 1);
    cWindowScript line({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::LineMove)); }},
                        {"直線移動", [](HWND h) {
                             ChooseCombo(h, IDC_MOVE_DIR, 3);
                             TypeInto(h, IDC_MOVE_SPEED, "20");
                             TypeInto(h, IDC_CMD_TIME, "5");
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    PageCommand(ed, hPage, IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "直線移動"}), line.Ran());
    EXPECT_EQ(std::to_string(nFlows + 1) + " ×2 - -", cEditorHarness::ListRows(hPage, IDC_FLOW_LIST)[nFlows]);
    ed.PressSheetButton(hSheet, PSBTN_OK);
    ASSERT_FALSE(IsWindow(hSheet));

    // Saved by the stage editor over its file.
    ed.PressKey(ed.StageEditor(), 'S', KEYMOD_CTRL);
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    EXPECT_TRUE(ed.Boxes().empty());
    const std::string strPath = g_EditSession.m_strStagePath;
    ed.Stop();

    // The model reads the file back: the hero holds the flow as written.
    cEdStage st;
    ASSERT_EQ(1, st.LoadFromFile(strPath.c_str()));
    const cEdChara& hero = st.m_vCellChara.Get((size_t)st.CellIndex(hx, hy));
    ASSERT_EQ(nFlows + 1, hero.m_vFlow.size());
    const cEdFlow& f = hero.m_vFlow.back();
    ASSERT_EQ(1u, f.m_vKeyCond.size());
    const cEdKeyCond& kc = f.m_vKeyCond[0];
    for (size_t k = 0; k < kc.m_vKey.size(); k++) EXPECT_EQ(k == KEY_C ? 1 : 0, kc.m_vKey[k]) << k;
    EXPECT_EQ(1, kc.m_cTimeOpen);
    ASSERT_EQ(2u, f.m_vCmd.size());
    EXPECT_EQ(FlowCmd::Wait, f.m_vCmd[0].m_cKind);
    EXPECT_EQ(5, f.m_vCmd[0].m_sTime);
    EXPECT_EQ(FlowCmd::LineMove, f.m_vCmd[1].m_cKind);
    EXPECT_EQ(5, f.m_vCmd[1].m_sTime);
    ASSERT_TRUE(f.m_vCmd[1].m_pMove);
    EXPECT_EQ(3, f.m_vCmd[1].m_pMove->m_cDirection);
    EXPECT_EQ(20, f.m_vCmd[1].m_pMove->m_sSpeed);

    // Handed on to the player's play test.
    if (!strOut.empty()) {
        EXPECT_TRUE(CopyFileA(strPath.c_str(), strOut.c_str(), FALSE)) << strOut;
        // With the common palette the stage's other placed copies follow.
        const std::string strPalette = strOut.substr(0, strOut.rfind('\\') + 1) + "CommonPalette.cpltk";
        EXPECT_TRUE(CopyFileA((dir.Path() + g_PathNames[PATH_COMMONPALETTE]).c_str(), strPalette.c_str(), FALSE));
    }
}
} // namespace
