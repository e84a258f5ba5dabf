// The flow page as page 4 of the character data window: a flow written there (a key
// condition, a wait and a line move) reaches the palette entry on OK, and survives a visit
// to page 1 on the way; an element of each of its three lists edited by double click or by
// its button stays through a visit to another flow and reaches the entry on OK.
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/FlowDataPage.h"
#include "model/flow/CmdKinds.h"
#include "model/palette/Palette.h"
#include "resources/editor/ConditionIds.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/FlowIds.h"
#include "tests/editor/harness/DataWndFixture.h"
#include "tests/editor/harness/EditorHarness.h"
#include <commctrl.h>
#include <functional>

namespace {
// Fixture for the flow page inside the real character data window, as against a page on a sheet of
// its own; each test drives the window the base fixture opens over common character 1.
class FlowCharaWndTest : public DataWndTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, so the palette filled below is what the window opens on.
        DataWndTest::SetUp();
        std::vector<cEdChara>& v = CommonPalette().m_vChara;
        // Three entries named K0, K1 and K2, so Common(1) is a middle entry with a neighbour on
        // each side.
        v.assign(3, cEdChara());
        for (size_t i = 0; i < v.size(); i++) v[i].m_strName = "K" + std::to_string(i);
        g_EditSession.m_nKind = LIST_CHARA;
    }
    void FlowCommand(WORD nId)
    {
        // Code 0 with the control's own handle as the last parameter, the form a clicked button's
        // command takes.
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nId, 0), (LPARAM)GetDlgItem(Page(), nId));
    }
    // No bounds check: n must stay below the three entries SetUp makes.
    cEdChara& Common(int n) { return CommonPalette().m_vChara[(size_t)n]; }
    // A list's notification as the list sends it to the page.
    void ListNotify(WORD nList, WORD nCode)
    {
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nList, nCode), (LPARAM)GetDlgItem(Page(), nList));
    }
    // A row clicked: the list's selection, then its notification.
    void SelectRow(WORD nList, int nRow)
    {
        HWND hList = GetDlgItem(Page(), nList);
        // Index -1 clears every row first, so in a multi-select list only nRow ends up selected.
        SendMessageA(hList, LB_SETSEL, FALSE, -1);
        SendMessageA(hList, LB_SETSEL, TRUE, nRow);
        // Anchor and caret are moved too, so a page that reads the focused row sees nRow.
        SendMessageA(hList, LB_SETANCHORINDEX, (WPARAM)nRow, 0);
        SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nRow, FALSE);
        // Selecting by message sends no notification of its own, so the page's LBN_SELCHANGE is
        // sent by hand.
        ListNotify(nList, LBN_SELCHANGE);
    }
};

// A flow with one start condition (character variable 1 is 9), one key condition (held 5 to 8)
// and one wait of 30.
cEdFlow FlowWithOneOfEach()
{
    cEdFlow f;
    // Defaults first, so each field the flow does not set below holds the value a new flow has.
    f.SetDefault();
    cCond c;
    c.m_cKind = COND_CHARA_VAR;
    c.m_sVarNo = 1;
    c.m_nValue = 9;
    f.m_vCond.push_back(c);
    cEdKeyCond k;
    k.SetDefault();
    k.m_sTimeMin = 5;
    k.m_sTimeMax = 8;
    f.m_vKeyCond.push_back(k);
    cEdCmd w;
    w.SetDefault();
    w.m_cKind = FlowCmd::Wait;
    w.m_sTime = 30;
    f.m_vCmd.push_back(w);
    return f;
}
} // namespace

TEST_F(FlowCharaWndTest, AnElementEditedByDoubleClickOrItsButtonStaysThroughAnotherFlowAndOk)
{
    // One case per list of the flow page: the list and its edit button, the caption of the dialog
    // that must open, what is typed there, and a test that the stored flow holds the edit.
    const struct sCase {
        const char* pszList;
        WORD nList, nEditButton;
        const char* pszDialog;
        std::function<void(HWND)> fnEdit;
        std::function<bool(const cEdFlow&)> fnEdited;
    } aCases[] = {
        {"start condition", IDC_FLOW_CONDLIST, IDC_FLOW_CONDEDIT, "キャラ変数条件",
         [](HWND h) {
             TypeInto(h, IDC_COND_VALUE, "3");
             ClickButton(h, IDC_COND_OK);
         },
         [](const cEdFlow& f) { return f.m_vCond.size() == 1 && f.m_vCond[0].m_nValue == 3; }},
        {"key condition", IDC_FLOW_KEYLIST, IDC_FLOW_KEYEDIT, "キー条件",
         [](HWND h) {
             TypeInto(h, IDC_KEYCOND_MIN, "2");
             ClickButton(h, IDC_KEYCOND_OK);
         },
         [](const cEdFlow& f) { return f.m_vKeyCond.size() == 1 && f.m_vKeyCond[0].m_sTimeMin == 2; }},
        {"command", IDC_FLOW_CMDLIST, IDC_FLOW_CMDEDIT, "ウエイト",
         [](HWND h) {
             TypeInto(h, IDC_CMD_TIME, "45");
             ClickButton(h, IDC_CMD_OK);
         },
         [](const cEdFlow& f) { return f.m_vCmd.size() == 1 && f.m_vCmd[0].m_sTime == 45; }},
    };
    // Both flows start as this value; after OK flow 1 must still equal it, proving the edit
    // reached flow 0 alone.
    const cEdFlow untouched = FlowWithOneOfEach();
    for (const sCase& c : aCases)
        for (bool bDoubleClick : {true, false}) {
            SCOPED_TRACE(std::string(c.pszList) + (bDoubleClick ? ", double click" : ", 編集"));
            // Two equal flows, so visiting flow 1 shows the row as it was before the edit, and
            // returning to flow 0 shows whether the edit was kept.
            Common(1).m_vFlow.assign(2, untouched);
            OpenChara(EDITSRC_COMMON, &Common(1), 1);
            ASSERT_TRUE(CharaWnd());
            // Zero-based: index 3 is the fourth page, the flow page.
            SelectPage(3);
            // Row 0 is selected so that both the double click and the edit button act on the
            // flow's one element.
            SelectRow(c.nList, 0);
            const std::string strRowBefore = cEditorHarness::ListRows(Page(), c.nList).at(0);
            // The script is in place before the command, so it is there when the dialog shows
            // during the send.
            cWindowScript script({{c.pszDialog, c.fnEdit}});
            if (bDoubleClick) ListNotify(c.nList, LBN_DBLCLK);
            else FlowCommand(c.nEditButton);
            // Asserted, not expected: if another dialog or none ran, the row checks after it mean
            // nothing.
            ASSERT_EQ(Texts{c.pszDialog}, script.Ran());
            const std::string strRowEdited = cEditorHarness::ListRows(Page(), c.nList).at(0);
            // The edit must change the row, e.g. the start condition's value going from 9 to 3.
            EXPECT_NE(strRowBefore, strRowEdited);
            // Another flow and back: the edit is in the flow, not only in its row.
            SelectRow(IDC_FLOW_LIST, 1);
            EXPECT_EQ(strRowBefore, cEditorHarness::ListRows(Page(), c.nList).at(0));
            SelectRow(IDC_FLOW_LIST, 0);
            EXPECT_EQ(strRowEdited, cEditorHarness::ListRows(Page(), c.nList).at(0));
            Press(PSBTN_OK);
            EXPECT_FALSE(IsOpen());
            ASSERT_EQ(2u, Common(1).m_vFlow.size());
            EXPECT_TRUE(c.fnEdited(Common(1).m_vFlow[0]));
            // Operator == on the whole flow: flow 1 matches the untouched value in every field.
            EXPECT_EQ(untouched, Common(1).m_vFlow[1]);
            // The window closes here so the next run can open it again over a freshly assigned
            // entry.
            CloseWnd();
        }
}

TEST_F(FlowCharaWndTest, AFlowWrittenOnPage4ReachesThePaletteEntryOnOk)
{
    OpenChara(EDITSRC_COMMON, &Common(1), 1);
    ASSERT_TRUE(CharaWnd());
    // Four pages, the flow page last.
    ASSERT_EQ(4u, CharaWnd()->m_vpPage.size());
    TCITEMA item = {};
    char szTab[16] = "";
    item.mask = TCIF_TEXT;
    item.pszText = szTab;
    item.cchTextMax = sizeof(szTab);
    // Reads the fourth tab's caption into szTab; cchTextMax keeps the copy within its 16 bytes.
    SendMessageA(PropSheet_GetTabControl(Sheet()), TCM_GETITEMA, 3, (LPARAM)&item);
    EXPECT_EQ(std::string("4"), szTab);
    SelectPage(3);
    ASSERT_EQ(CharaWnd()->m_Flow.pPage->m_hWnd, Page());
    // A new entry holds one empty flow; the "×N" in its row counts commands, so it reads ×0 here
    // and ×2 after the two commands below.
    EXPECT_EQ((Texts{"1 ×0 - -", std::string(64, '-')}), cEditorHarness::ListRows(Page(), IDC_FLOW_LIST));
    EXPECT_EQ("No.1", cEditorHarness::ItemText(Page(), IDC_FLOW_NUMBER));

    // RIGHT and Z set to their item 1 are stored below at key indexes 2 and 11.
    cWindowScript key({{"キー条件", [](HWND h) {
                            ChooseCombo(h, IDC_KEYCOND_RIGHT, 1);
                            ChooseCombo(h, IDC_KEYCOND_Z, 1);
                            ClickButton(h, IDC_KEYCOND_OK);
                        }}});
    FlowCommand(IDC_FLOW_KEYINSERT);
    EXPECT_EQ(Texts{"キー条件"}, key.Ran());
    // A new command takes two windows: the kind chooser, then the chosen kind's own dialog.
    cWindowScript wait({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Wait)); }},
                        {"ウエイト", [](HWND h) {
                             TypeInto(h, IDC_CMD_TIME, "30");
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    FlowCommand(IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "ウエイト"}), wait.Ran());
    // Direction item 3, speed 40 and time 20, read back from the stored command at the end.
    cWindowScript line({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::LineMove)); }},
                        {"直線移動", [](HWND h) {
                             ChooseCombo(h, IDC_MOVE_DIR, 3);
                             TypeInto(h, IDC_MOVE_SPEED, "40");
                             TypeInto(h, IDC_CMD_TIME, "20");
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    FlowCommand(IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "直線移動"}), line.Ran());
    // The key condition leaves the count alone; only the two commands raise it to ×2.
    EXPECT_EQ("1 ×2 - -", cEditorHarness::ListRows(Page(), IDC_FLOW_LIST)[0]);

    // Page 1 and back: the flow goes with the copy.
    SelectPage(0);
    SelectPage(3);
    EXPECT_EQ("1 ×2 - -", cEditorHarness::ListRows(Page(), IDC_FLOW_LIST)[0]);
    Press(PSBTN_OK);
    // Still one flow: the inserts went into the existing flow, not into new ones.
    ASSERT_EQ(1u, Common(1).m_vFlow.size());
    const cEdFlow& f = Common(1).m_vFlow[0];
    ASSERT_EQ(1u, f.m_vKeyCond.size());
    EXPECT_EQ(1, f.m_vKeyCond[0].m_vKey[2]);
    EXPECT_EQ(1, f.m_vKeyCond[0].m_vKey[11]);
    ASSERT_EQ(2u, f.m_vCmd.size());
    EXPECT_EQ(FlowCmd::Wait, f.m_vCmd[0].m_cKind);
    EXPECT_EQ(30, f.m_vCmd[0].m_sTime);
    EXPECT_EQ(FlowCmd::LineMove, f.m_vCmd[1].m_cKind);
    EXPECT_EQ(20, f.m_vCmd[1].m_sTime);
    ASSERT_TRUE(f.m_vCmd[1].m_pMove);
    EXPECT_EQ(3, f.m_vCmd[1].m_pMove->m_cDirection);
    EXPECT_EQ(40, f.m_vCmd[1].m_pMove->m_sSpeed);
}
