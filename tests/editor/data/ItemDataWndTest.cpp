// The item data window standing open: the graphic ranges of page 1, the refused distance
// condition, the size as stored, stepping to the last entry; on the effect page the
// item-effect chooser, the flow change dialog and its flow page editing the command's flows
// in place, and the effect rows as the model writes them.
#include "common/ctrl/ListCmdIds.h"
#include "editor/app/EditConfig.h"
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/FlowPageRules.h"
#include "model/database/Database.h"
#include "model/flow/CmdText.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ItemDataIds.h"
#include "resources/editor/ShowCmdIds.h"
#include "tests/editor/harness/DataWndFixture.h"
#include "tests/editor/harness/EditorHarness.h"
#include <commctrl.h>

namespace {
// Reads at most 255 characters of the control's text.
std::string Text(HWND h, int nId)
{
    char sz[256] = "";
    GetDlgItemTextA(h, nId, sz, sizeof(sz));
    return sz;
}

// UDM_GETRANGE32 fills both ends through pointers, and both stay 0 if the message is not handled.
std::pair<int, int> SpinRange(HWND h, int nSpin)
{
    int nMin = 0, nMax = 0;
    SendDlgItemMessageA(h, nSpin, UDM_GETRANGE32, (WPARAM)&nMin, (LPARAM)&nMax);
    return {nMin, nMax};
}

// A flow change as a new one holds it: item set, flow change kind, the two values 0 and 0, and no
// flows.
cEdCmd FlowChangeCmd()
{
    cEdCmd c;
    c.m_cSet = CMDSET_ITEM;
    c.m_cKind = ItemCmd::FlowChange;
    c.m_vParam = {0, 0};
    return c;
}

// The command's text as the model writes it; an effect row must end with exactly this text.
std::string CmdLine(const cEdCmd& cmd)
{
    std::string s;
    CmdToText(s, cmd);
    return s;
}

// The caption of the dialog an item-effect kind from 2 on opens: its flow kind's.
std::string ItemKindCaption(int nItemKind)
{
    // Item kind k stands for flow kind k + ItemCmd::FLOW_KIND_OFFSET, and that flow kind's label
    // is the caption the test scripts wait for.
    return GetCmdKind(CMDSET_FLOW, nItemKind + ItemCmd::FLOW_KIND_OFFSET).m_strLabel;
}

// A flow page's command list: the end row chosen and a new command inserted there.
void InsertAtFlowEnd(HWND hPage)
{
    HWND hList = GetDlgItem(hPage, IDC_FLOW_CMDLIST);
    // The last row is the end row, so selecting it and inserting appends after every existing
    // command.
    const int nEnd = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0) - 1;
    // With wParam FALSE and index -1, LB_SETSEL clears every selection in the multi-select list
    // before the end row is chosen.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, nEnd);
    // The anchor and caret go on the same row, so the page reads the selection as one row and not
    // a range.
    SendMessageA(hList, LB_SETANCHORINDEX, (WPARAM)nEnd, 0);
    SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nEnd, FALSE);
    // Changing the selection by message does not notify the parent, so LBN_SELCHANGE is sent by
    // hand for the page to see the new row.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_FLOW_CMDLIST, LBN_SELCHANGE), (LPARAM)hList);
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(IDC_FLOW_CMDINSERT, BN_CLICKED), 0);
}

// Every test starts from four common items, each set to its defaults and named I0 to I3, with
// graphic numbers 1 to 4.
class ItemDataWndTest : public DataWndTest {
protected:
    void SetUp() override
    {
        DataWndTest::SetUp();
        std::vector<cEdItem>& v = CommonPalette().m_vItem;
        v.assign(4, cEdItem());
        for (size_t i = 0; i < v.size(); i++) {
            v[i].SetDefault();
            v[i].m_strName = "I" + std::to_string(i);
            v[i].m_sGraphicNo = (short)(i + 1);
        }
    }
    cEdItem& Common(int n) { return CommonPalette().m_vItem[(size_t)n]; }
    // The effect page; its m_Copy is the working copy that only OK or Apply writes back to the
    // entry.
    cItemDataPage2& Effects() { return *ItemWnd()->m_pPage2; }
    HWND EffectList() { return GetDlgItem(Page(), IDC_ID2_CMD_LIST); }
    // Every row of the effect list, the end row included, so an empty effect list gives one row.
    Texts EffectRows()
    {
        Texts v;
        const int n = (int)SendMessageA(EffectList(), LB_GETCOUNT, 0, 0);
        for (int i = 0; i < n; i++) {
            char sz[512] = "";
            SendMessageA(EffectList(), LB_GETTEXT, (WPARAM)i, (LPARAM)sz);
            v.push_back(sz);
        }
        return v;
    }
    // Selects one row in the same way as InsertAtFlowEnd and sends the page the selection change.
    void SelectEffect(int nRow)
    {
        SendMessageA(EffectList(), LB_SETSEL, FALSE, -1);
        SendMessageA(EffectList(), LB_SETSEL, TRUE, nRow);
        SendMessageA(EffectList(), LB_SETCARETINDEX, (WPARAM)nRow, FALSE);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(IDC_ID2_CMD_LIST, LBN_SELCHANGE), (LPARAM)EffectList());
    }
    // Sends a button click with no control handle, so the page acts as if its button had been
    // pressed.
    void PageCommand(WORD nId) { SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), 0); }
    // The effect row's text after its row number: the command's text as the model writes it.
    std::string RowTail(int nRow, const std::string& strExpected)
    {
        const Texts v = EffectRows();
        if (nRow < 0 || nRow >= (int)v.size()) return "<no row " + std::to_string(nRow) + ">";
        const std::string& s = v[(size_t)nRow];
        return s.size() < strExpected.size() ? s : s.substr(s.size() - strExpected.size());
    }
};

TEST_F(ItemDataWndTest, TheGraphicKindNarrowsNumberAndFrame)
{
    // One special bitmap past entry 0's none is missing: the number still ranges over 1..1.
    g_Database.m_vCharaSp.resize(1);
    OpenItem(EDITSRC_COMMON, &Common(2), 2);
    HWND h = Page();
    ChooseCombo(h, IDC_DATA_GRAPHIC_KIND, 1);  // キャラ
    EXPECT_TRUE(IsItemEnabled(h, IDC_DATA_CELL));
    // The character kind has cells 0..39 and numbers 1..119, and the picker is enabled for it.
    EXPECT_EQ(std::make_pair(0, 39), SpinRange(h, IDC_ID1_CELL_SPIN));
    EXPECT_EQ(std::make_pair(1, 119), SpinRange(h, IDC_ID1_GRAPHIC_NO_SPIN));
    EXPECT_TRUE(IsItemEnabled(h, IDC_DATA_GRAPHIC_PICK));
    ChooseCombo(h, IDC_DATA_GRAPHIC_KIND, 4);  // 専用bmp
    EXPECT_EQ(std::make_pair(1, 1), SpinRange(h, IDC_ID1_GRAPHIC_NO_SPIN));
    EXPECT_EQ(std::make_pair(0, 239), SpinRange(h, IDC_ID1_CELL_SPIN));
    EXPECT_FALSE(IsItemEnabled(h, IDC_DATA_GRAPHIC_PICK));
    EXPECT_EQ("1", Text(h, IDC_DATA_GRAPHIC_NO));
    // The database grows after the window is open, and choosing kind 4 again reads the new count:
    // 6 gives 1..5.
    g_Database.m_vCharaSp.resize(6);
    for (int nKind : {0, 2, 3}) {
        ChooseCombo(h, IDC_DATA_GRAPHIC_KIND, nKind);
        EXPECT_FALSE(IsItemEnabled(h, IDC_DATA_CELL)) << nKind;
    }
    ChooseCombo(h, IDC_DATA_GRAPHIC_KIND, 4);
    EXPECT_EQ(std::make_pair(1, 5), SpinRange(h, IDC_ID1_GRAPHIC_NO_SPIN));
}

TEST_F(ItemDataWndTest, ADistanceConditionIsNotPastedIntoAnItem)
{
    cCond dist;
    dist.m_cKind = COND_DISTANCE;
    // A clipboard holding only a distance condition, which an item refuses with a message box and
    // a character accepts.
    g_vCondClipboard = {dist};
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    ItemWnd()->m_pPage1->Panel().SelectItem(0, 1);
    Key(ID_LIST1_PASTE);
    EXPECT_EQ((Texts{"「距離条件」の貼り付けはできません！"}), BoxTexts());
    // The refused paste leaves the item page's appearance conditions empty.
    EXPECT_TRUE(ItemWnd()->m_pPage1->m_Copy.m_vAppearCond.empty());
    // The same clipboard pastes on a character's page.
    CloseWnd();
    cEdChara c;
    c.m_cControl = 1;
    OpenChara(EDITSRC_DEFAULT, &c);
    CharaWnd()->m_pPage1->Panel().SelectItem(0, 1);
    Key(ID_LIST1_PASTE);
    EXPECT_EQ(1u, CharaWnd()->m_pPage1->m_Copy.m_vAppearCond.size());
}

TEST_F(ItemDataWndTest, SizeNoneIsStoredAsOneAndTheArrowsWrap)
{
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    // From entry 1 the previous arrow wraps to entry 3, the last of 1 to 3.
    ClickButton(Page(), IDC_DATA_PREV);
    EXPECT_EQ(3, g_nEditIndex);
    EXPECT_EQ("No.3", Text(Page(), IDC_DATA_NUMBER));
    EXPECT_EQ("I3", Text(Page(), IDC_DATA_NAME));
    SelectPage(1);
    // The entry changes after the window has loaded it, so the 1 found after OK must come from the
    // window's own choice of position 0.
    Common(3).m_cSize = 5;
    ChooseCombo(Page(), IDC_ID2_SIZE, 0);
    EXPECT_EQ("しない", ComboText(Page(), IDC_ID2_SIZE));
    Press(PSBTN_OK);
    EXPECT_EQ(1, Common(3).m_cSize);
    EXPECT_EQ(1, g_EditSession.m_bCommonModified);
    // The page showing at OK, page 1, is remembered for items.
    EXPECT_EQ(1, g_nItemPageLast);
}

TEST_F(ItemDataWndTest, TheChooserOffersTheTwentyFourKindsAndACancelLeavesTheList)
{
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    SelectPage(1);
    Texts vLabels;
    int nHidden = 0;
    cWindowScript script({{"コマンド", [&](HWND h) {
                               // The scan covers the chooser's buttons from the first id to the
                               // last, skipping one. Visible buttons give labels and hidden ones
                               // are counted: 45 ids with 21 hidden leaves 24 shown, which must
                               // match kinds 1 to ItemCmd::Count - 1 in order.
                               for (int id = 1267; id <= 1312; id++) {
                                   if (id == 1299) continue;
                                   if (IsItemVisible(h, id)) vLabels.push_back(Text(h, id));
                                   else nHidden++;
                               }
                               // Closing the chooser instead of choosing must add no effect.
                               SendMessageA(h, WM_CLOSE, 0, 0);
                           }}});
    PageCommand(IDC_ID2_CMD_INSERT);
    EXPECT_EQ((Texts{"コマンド"}), script.Ran());
    Texts vExpected;
    for (int k = 1; k < ItemCmd::Count; k++) vExpected.push_back(cCmdKindTable[k].m_strLabel);
    EXPECT_EQ(vExpected, vLabels);
    EXPECT_EQ(21, nHidden);
    EXPECT_TRUE(Effects().m_Copy.m_vCmd.empty());
    EXPECT_EQ(1, EffectRows().size()) << "only the end row";
}

// "フローの変更": a new one holds 0 and 0; the operation enables what it uses; "フローの設定"
// gives the command a flow and edits it in place, its OK replacing the flows, ｷｬﾝｾﾙ leaving
// them; the flow change dialog's Cancel then leaves them too, only the window's Cancel drops
// them.
TEST_F(ItemDataWndTest, AFlowChangeEditsItsFlowsInPlace)
{
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    SelectPage(1);
    const cEdItem before = Common(1);
    std::vector<std::vector<int>> vParams;
    std::vector<bool> vIdOn, vFlowsOn;
    std::string strTitle;
    bool bHidden = false;
    size_t nFlowsBefore = 99;
    bool bGlobalAfter = true;
    // The chooser picks its first button, the flow change. Its dialog steps through the three
    // operations and the flow page's OK, then OKs itself; the flow page records what it starts
    // with and renames the flow's memo.
    cWindowScript script(
        {{"コマンド", [&](HWND h) { ClickButton(h, 1267); }},
         {"フローの変更",
          [&](HWND h) {
              EXPECT_EQ("追加", ComboText(h, IDC_FLOWCHG_OP));
              EXPECT_EQ("全て削除", ComboText(h, IDC_FLOWCHG_ID));
              // Operation 0 enables only the flows button, 1 enables both, and 2 enables only the
              // ID combo, as checked below.
              for (int nOp : {0, 1, 2}) {
                  ChooseCombo(h, IDC_FLOWCHG_OP, nOp);
                  vIdOn.push_back(IsItemEnabled(h, IDC_FLOWCHG_ID));
                  vFlowsOn.push_back(IsItemEnabled(h, IDC_FLOWCHG_FLOWS));
              }
              ChooseCombo(h, IDC_FLOWCHG_OP, 0);
              ClickButton(h, IDC_FLOWCHG_FLOWS);
              // By the time the flow page returns, the global pointer to the flows being edited
              // must be cleared again.
              bGlobalAfter = g_lpEditFlows != nullptr;
              ClickButton(h, IDC_CMD_OK);
          }},
         {"フローデータ",
          [&](HWND h) {
              // The flows that the flow page edits are reached through g_lpEditFlows while it is
              // open.
              nFlowsBefore = g_lpEditFlows ? g_lpEditFlows->size() : 0;
              // These controls are hidden because the flows belong to a command and not to a
              // palette entry.
              bHidden = !IsItemVisible(h, IDC_FLOW_PREV) && !IsItemVisible(h, IDC_FLOW_NUMBER) &&
                        !IsItemVisible(h, IDC_FLOW_PREVIEW) && !IsItemVisible(h, IDC_FLOW_INHERIT);
              TypeInto(h, IDC_FLOW_MEMO, "効果のフロー");
              ClickButton(h, IDC_FLOW_OK);
          }}});
    PageCommand(IDC_ID2_CMD_INSERT);
    EXPECT_EQ((Texts{"コマンド", "フローの変更", "フローデータ"}), script.Ran());
    EXPECT_EQ((std::vector<bool>{false, true, true}), vIdOn);
    EXPECT_EQ((std::vector<bool>{true, true, false}), vFlowsOn);
    // A new flow change has no flows, so the flow page is given one to edit.
    EXPECT_EQ(1u, nFlowsBefore) << "a command without flows gets one";
    EXPECT_TRUE(bHidden);
    EXPECT_FALSE(bGlobalAfter);
    ASSERT_EQ(1u, Effects().m_Copy.m_vCmd.size());
    const cEdCmd& cmd = Effects().m_Copy.m_vCmd[0];
    EXPECT_EQ(CMDSET_ITEM, cmd.m_cSet);
    EXPECT_EQ(ItemCmd::FlowChange, cmd.m_cKind);
    EXPECT_EQ((std::vector<int>{0, 0}), cmd.m_vParam);
    ASSERT_EQ(1u, cmd.m_vFlow.size());
    EXPECT_EQ("効果のフロー", cmd.m_vFlow[0].m_strMemo);
    std::string strRow;
    CmdToText(strRow, cmd);
    // The first row ends with the command's text; the row number before it is not compared.
    EXPECT_EQ(strRow, EffectRows()[0].substr(EffectRows()[0].size() - strRow.size()));

    // Edited again: the page's OK, then the dialog's ｷｬﾝｾﾙ; the flows keep the page's edit.
    SelectEffect(0);
    cWindowScript again({{"フローの変更",
                          [&](HWND h) {
                              ClickButton(h, IDC_FLOWCHG_FLOWS);
                              ClickButton(h, IDC_CMD_CANCEL);
                          }},
                         {"フローデータ", [&](HWND h) {
                              TypeInto(h, IDC_FLOW_MEMO, "二度目");
                              ClickButton(h, IDC_FLOW_OK);
                          }}});
    PageCommand(IDC_ID2_CMD_EDIT);
    EXPECT_EQ((Texts{"フローの変更", "フローデータ"}), again.Ran()) << "the chooser never shows";
    // The flow page's OK has already replaced the flows, so the dialog's Cancel afterwards does
    // not undo them.
    EXPECT_EQ("二度目", Effects().m_Copy.m_vCmd[0].m_vFlow[0].m_strMemo);
    // The page's ｷｬﾝｾﾙ leaves the flows as they were.
    cWindowScript cancel({{"フローの変更",
                           [&](HWND h) {
                               ClickButton(h, IDC_FLOWCHG_FLOWS);
                               ClickButton(h, IDC_CMD_OK);
                           }},
                          {"フローデータ", [&](HWND h) {
                               TypeInto(h, IDC_FLOW_MEMO, "捨てる");
                               ClickButton(h, IDC_FLOW_CANCEL);
                           }}});
    PageCommand(IDC_ID2_CMD_EDIT);
    EXPECT_EQ("二度目", Effects().m_Copy.m_vCmd[0].m_vFlow[0].m_strMemo);
    EXPECT_EQ(nullptr, g_lpEditFlows);
    // Only the window's Cancel drops them, with its copy.
    Press(PSBTN_CANCEL);
    EXPECT_EQ(before, Common(1));
}

TEST_F(ItemDataWndTest, AFlowCopiedOnACharacterPagePastesIntoAFlowChange)
{
    cEdFlow flow;
    flow.SetDefault();
    flow.m_strMemo = "キャラから";
    // The flow clipboard is shared between pages, so a flow copied on a character's page is
    // available here.
    g_vFlowClipboard = {flow};
    cEdItem& it = Common(2);
    it.m_vCmd = {FlowChangeCmd()};
    OpenItem(EDITSRC_COMMON, &it, 2);
    SelectPage(1);
    SelectEffect(0);
    cWindowScript script({{"フローの変更", [&](HWND h) {
                               ClickButton(h, IDC_FLOWCHG_FLOWS);
                               ClickButton(h, IDC_CMD_OK);
                           }},
                          {"フローデータ", [&](HWND h) {
                               // The list must have focus before the paste command arrives; code 1
                               // in the high word is how WM_COMMAND marks an accelerator.
                               SetFocus(GetDlgItem(h, IDC_FLOW_LIST));
                               SendMessageA(h, WM_COMMAND, MAKEWPARAM(ID_LIST1_PASTE, 1), 0);
                               ClickButton(h, IDC_FLOW_OK);
                           }}});
    PageCommand(IDC_ID2_CMD_EDIT);
    Press(PSBTN_OK);
    ASSERT_EQ(1u, it.m_vCmd.size());
    bool bFound = false;
    // The pasted flow is added next to the flow the command already has, so it is searched for and
    // not taken by position.
    for (const cEdFlow& f : it.m_vCmd[0].m_vFlow) bFound = bFound || f.m_strMemo == "キャラから";
    EXPECT_TRUE(bFound);
}

// Real parts: a placed item gets a flow change whose flow (copied on a character's page) shows
// a message; the stage is saved and read back by the model. The player's play tests play the
// same bytes (tests/fixtures/ItemFlowChange.stgk_980): the hero who takes the item runs it.
TEST_F(ItemDataWndTest, AFlowChangeWrittenThroughTheWindowIsSavedAndReadBack)
{
    // A 20 by 15 stage with a floor of solid blocks along row 14, a player hero at cell (1, 13)
    // and an item on the same cell.
    g_Stage.Reset();
    g_Stage.SetSize(20, 15, 0, 0);
    g_Stage.m_dGravity = 0.4;
    g_Stage.SetHitLevel(10);
    cEdBlock block;
    block.SetDefault();
    block.m_sGraphicNo = 1;
    block.m_cBlockType = 1;
    for (int c = 0; c < 20; c++) {
        cEdBlock b = block;
        b.m_sCellX = (short)c;
        b.m_sCellY = 14;
        g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(c, 14)] = b;
    }
    cEdChara hero;
    hero.SetDefault();
    hero.m_sGraphicNo = 1;
    hero.m_cControl = 0;
    hero.m_cFaceRight = 1;
    hero.m_cSize = 1;
    hero.m_nHp = 100;
    hero.m_sCellX = 1;
    hero.m_sCellY = 13;
    hero.m_nOnItemCell = -1;
    g_Stage.SetCharaCellXY(1, 13, hero);
    // The window edits this cell's item in the stage itself, opened below with EDITSRC_CELL.
    cEdItem& it = g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(1, 13)];
    it.SetDefault();
    it.m_sGraphicNo = 1;
    it.m_cSize = 1;
    it.m_sCellX = 1;
    it.m_sCellY = 13;

    cEdCmd msg;
    msg.m_cSet = CMDSET_FLOW;
    msg.m_cKind = FlowCmd::Message;
    // The message command gets as many values as the model counts for its kind, so the indexes set
    // below are in range.
    msg.m_vParam.assign((size_t)CmdParamCount(CMDSET_FLOW, FlowCmd::Message), 0);
    msg.m_vParam[6] = 1;
    msg.m_vParam[7] = 3;
    msg.m_strText = "アイテムの力";
    cEdFlow flow;
    flow.SetDefault();
    flow.m_strMemo = "取得後";
    flow.m_vCmd = {msg};
    // The flow with the message goes on the clipboard, and the flow page below pastes it into the
    // new flow change.
    g_vFlowClipboard = {flow};

    OpenItem(EDITSRC_CELL, &it);
    SelectPage(1);
    cWindowScript script({{"コマンド", [](HWND h) { ClickButton(h, 1267); }},
                          {"フローの変更", [](HWND h) {
                               ClickButton(h, IDC_FLOWCHG_FLOWS);
                               ClickButton(h, IDC_CMD_OK);
                           }},
                          {"フローデータ", [](HWND h) {
                               SetFocus(GetDlgItem(h, IDC_FLOW_LIST));
                               SendMessageA(h, WM_COMMAND, MAKEWPARAM(ID_LIST1_PASTE, 1), 0);
                               ClickButton(h, IDC_FLOW_OK);
                           }}});
    PageCommand(IDC_ID2_CMD_INSERT);
    EXPECT_EQ((Texts{"コマンド", "フローの変更", "フローデータ"}), script.Ran());
    Press(PSBTN_OK);
    // OK on a cell's item marks the stage modified, not the common palette.
    EXPECT_EQ(1, g_EditSession.m_bStageModified);

    cTempDir dir;
    const std::string strPath = dir / "ItemFlowChange.stgk_980";
    ASSERT_TRUE(g_Stage.SaveToFile(strPath.c_str()));
    // Reset before loading, so everything checked afterwards comes from the file.
    g_Stage.Reset();
    ASSERT_TRUE(g_Stage.LoadFromFile(strPath.c_str()));
    const cEdItem& back = g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(1, 13)];
    ASSERT_EQ(1u, back.m_vCmd.size());
    EXPECT_EQ(CMDSET_ITEM, back.m_vCmd[0].m_cSet);
    EXPECT_EQ(ItemCmd::FlowChange, back.m_vCmd[0].m_cKind);
    // The command's default flow and the pasted one.
    ASSERT_EQ(2u, back.m_vCmd[0].m_vFlow.size());
    std::string strText;
    for (const cEdFlow& f : back.m_vCmd[0].m_vFlow)
        if (f.m_strMemo == "取得後" && f.m_vCmd.size() == 1u) strText = f.m_vCmd[0].m_strText;
    EXPECT_EQ("アイテムの力", strText);

    // The player's test plays the checked-in copy: it must be these very bytes.
    const std::string strFixture = FixturePath("ItemFlowChange.stgk_980");
    ASSERT_FALSE(strFixture.empty());
    // With the variable set, the fixture is first overwritten with this save, so the comparison
    // below passes and the checked-in copy is renewed.
    if (getenv("KORVANE_WRITE_FIXTURES")) WriteFileBytes(strFixture, ReadFileBytes(strPath));
    EXPECT_EQ(ReadFileBytes(strFixture), ReadFileBytes(strPath));
}

// "ワープ" among the item effects carries no integer: its dialog opens without the return-value
// box, OKs without a word, and opens and OKs again the same way.
TEST_F(ItemDataWndTest, AWarpEffectHoldsNoParameterAndItsDialogOpensAndOksCleanly)
{
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    SelectPage(1);
    std::vector<bool> vReturnShown;
    auto ok = [&](HWND h) {
        vReturnShown.push_back(IsItemVisible(h, IDC_ACT_RETURN));
        ClickButton(h, IDC_CMD_OK);
    };
    // The warp's dialog is opened from the chooser through the button for item kind 5.
    cWindowScript script({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(5)); }}, {"ワープ", ok}});
    PageCommand(IDC_ID2_CMD_INSERT);
    EXPECT_EQ((Texts{"コマンド", "ワープ"}), script.Ran());
    ASSERT_EQ(1u, Effects().m_Copy.m_vCmd.size());
    const cEdCmd warp = Effects().m_Copy.m_vCmd[0];
    EXPECT_EQ(CMDSET_ITEM, warp.m_cSet);
    EXPECT_EQ(5, warp.m_cKind);
    // Kind 5 has no values, and the model counts 0 for it; the warp keeps its data in its own
    // record.
    EXPECT_TRUE(warp.m_vParam.empty());
    EXPECT_NE(nullptr, warp.m_pMove) << "the warp's own record";
    ASSERT_FALSE(CmdLine(warp).empty());
    EXPECT_EQ(CmdLine(warp), RowTail(0, CmdLine(warp)));

    SelectEffect(0);
    cWindowScript again({{"ワープ", ok}});
    PageCommand(IDC_ID2_CMD_EDIT);
    EXPECT_EQ((Texts{"ワープ"}), again.Ran());
    // The return-value box stays hidden both on insert and on edit.
    EXPECT_EQ((std::vector<bool>{false, false}), vReturnShown);
    // OK on an unchanged dialog gives back a command equal to the one stored before.
    EXPECT_EQ(warp, Effects().m_Copy.m_vCmd[0]);
    // No message box appeared along the way.
    EXPECT_TRUE(BoxTexts().empty());
    Press(PSBTN_OK);
    ASSERT_EQ(1u, Common(1).m_vCmd.size());
    EXPECT_EQ(warp, Common(1).m_vCmd[0]);
}

// An existing effect of kind 13 ("アニメの実行") opens dialog 227 at once on edit, showing its
// values; its set and kind stay.
TEST_F(ItemDataWndTest, AnExistingAnimationEffectOpensItsOwnDialogAtOnce)
{
    cEdCmd anime;
    anime.m_cSet = CMDSET_ITEM;
    anime.m_cKind = 13;
    // An existing kind-13 effect with two values; its dialog must show them, as the checked end
    // box shows.
    anime.m_vParam = {1, 1};
    Common(2).m_vCmd = {anime};
    OpenItem(EDITSRC_COMMON, &Common(2), 2);
    SelectPage(1);
    SelectEffect(0);
    int nEnd = -1;
    cWindowScript script({{"アニメの実行", [&](HWND h) {
                               nEnd = (int)IsDlgButtonChecked(h, IDC_ANIMECMD_END);
                               ClickButton(h, IDC_CMD_OK);
                           }}});
    PageCommand(IDC_ID2_CMD_EDIT);
    // Like the flow change, an existing kind-13 effect skips the chooser when edited.
    EXPECT_EQ((Texts{"アニメの実行"}), script.Ran()) << "the chooser never shows";
    EXPECT_EQ(1, nEnd);
    ASSERT_EQ(1u, Effects().m_Copy.m_vCmd.size());
    const cEdCmd& cmd = Effects().m_Copy.m_vCmd[0];
    EXPECT_EQ(CMDSET_ITEM, cmd.m_cSet);
    EXPECT_EQ(13, cmd.m_cKind);
    EXPECT_EQ(anime.m_vParam, cmd.m_vParam);
    EXPECT_EQ(CmdLine(cmd), RowTail(0, CmdLine(cmd)));
    EXPECT_TRUE(BoxTexts().empty());
}

// "ステータスの操作" as an item effect (kind 7) has no return values to read; the same dialog for
// a command in a flow of a "フローの変更" has them on both sides.
TEST_F(ItemDataWndTest, ReturnValuesAreOfferedOnlyInTheFlowsOfAFlowChange)
{
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    SelectPage(1);
    Texts vEffectLeft, vEffectRight, vFlowLeft, vFlowRight;
    // Kind 7 inserted directly as an item effect: the dialog's left and right sides offer no
    // return value.
    cWindowScript effect({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(7)); }},
                          {"ステータスの操作", [&](HWND h) {
                               vEffectLeft = ComboLabels(h, IDC_SOP_LKIND);
                               vEffectRight = ComboLabels(h, IDC_SOP_RKIND);
                               ClickButton(h, IDC_CMD_OK);
                           }}});
    PageCommand(IDC_ID2_CMD_INSERT);
    EXPECT_EQ((Texts{"コマンド", "ステータスの操作"}), effect.Ran());
    EXPECT_EQ((Texts{"ステータス", "変数"}), vEffectLeft);
    EXPECT_EQ((Texts{"定数", "乱数", "ステータス", "変数"}), vEffectRight);
    ASSERT_EQ(1u, Effects().m_Copy.m_vCmd.size());
    EXPECT_EQ(CMDSET_ITEM, Effects().m_Copy.m_vCmd[0].m_cSet);
    EXPECT_EQ(7, Effects().m_Copy.m_vCmd[0].m_cKind);

    // The same dialog reached inside a flow change's flow: the chooser picks the flow change, its
    // flow page inserts at the end, which opens the chooser again for the flow's status command.
    cWindowScript flow({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(ItemCmd::FlowChange)); }},
                        {"フローの変更",
                         [](HWND h) {
                             ClickButton(h, IDC_FLOWCHG_FLOWS);
                             ClickButton(h, IDC_CMD_OK);
                         }},
                        {"フローデータ",
                         [](HWND h) {
                             InsertAtFlowEnd(h);
                             ClickButton(h, IDC_FLOW_OK);
                         }},
                        {"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::StatusOp)); }},
                        {"ステータスの操作", [&](HWND h) {
                             vFlowLeft = ComboLabels(h, IDC_SOP_LKIND);
                             vFlowRight = ComboLabels(h, IDC_SOP_RKIND);
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    PageCommand(IDC_ID2_CMD_INSERT);
    EXPECT_EQ((Texts{"コマンド", "フローの変更", "フローデータ", "コマンド", "ステータスの操作"}), flow.Ran());
    // Inside the flow, both sides gain 戻り値 at the end.
    EXPECT_EQ((Texts{"ステータス", "変数", "戻り値"}), vFlowLeft);
    EXPECT_EQ((Texts{"定数", "乱数", "ステータス", "変数", "戻り値"}), vFlowRight);
    ASSERT_EQ(2u, Effects().m_Copy.m_vCmd.size());
    // The flow change is the second effect, after the kind 7 inserted first.
    const cEdCmd& change = Effects().m_Copy.m_vCmd[1];
    ASSERT_EQ(ItemCmd::FlowChange, change.m_cKind);
    ASSERT_FALSE(change.m_vFlow.empty());
    ASSERT_FALSE(change.m_vFlow[0].m_vCmd.empty());
    // The status command was inserted at the flow's end, so it is the last command of the first
    // flow.
    EXPECT_EQ(CMDSET_FLOW, change.m_vFlow[0].m_vCmd.back().m_cSet);
    EXPECT_EQ(FlowCmd::StatusOp, change.m_vFlow[0].m_vCmd.back().m_cKind);
}

// Every item-effect kind from 2 on, inserted from its button and its dialog OKed unchanged,
// stores set 1, its kind and the values of the new command of the flow kind it stands for
// (inserted the same way in a flow of a "フローの変更"), cut to the item kind's count; each row
// is the command's text.
TEST_F(ItemDataWndTest, EveryEffectKindStoresTheNewValuesOfItsFlowKind)
{
    // The flow kinds' new commands, OKed unchanged in a flow change's flow.
    OpenItem(EDITSRC_COMMON, &Common(1), 1);
    SelectPage(1);
    // The reference run: one flow change whose flow page inserts, at its end, one new command of
    // each flow kind that an item kind stands for, each dialog OKed unchanged. The steps follow
    // the chooser and dialog pairs in order.
    std::vector<cWindowScript::sStep> vRef = {
        {"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(ItemCmd::FlowChange)); }},
        {"フローの変更",
         [](HWND h) {
             ClickButton(h, IDC_FLOWCHG_FLOWS);
             ClickButton(h, IDC_CMD_OK);
         }},
        {"フローデータ", [](HWND h) {
             for (int k = 2; k < ItemCmd::Count; k++) InsertAtFlowEnd(h);
             ClickButton(h, IDC_FLOW_OK);
         }}};
    Texts vRefRan = {"コマンド", "フローの変更", "フローデータ"};
    for (int k = 2; k < ItemCmd::Count; k++) {
        const int nFlowKind = k + ItemCmd::FLOW_KIND_OFFSET;
        vRef.push_back({"コマンド", [nFlowKind](HWND h) { ClickButton(h, CmdKindButtonId(nFlowKind)); }});
        vRef.push_back({ItemKindCaption(k), [](HWND h) { ClickButton(h, IDC_CMD_OK); }});
        vRefRan.push_back("コマンド");
        vRefRan.push_back(ItemKindCaption(k));
    }
    {
        cWindowScript ref(vRef);
        // The block ends the reference script before the per-kind scripts are made.
        PageCommand(IDC_ID2_CMD_INSERT);
        ASSERT_EQ(vRefRan, ref.Ran());
    }
    ASSERT_EQ(1u, Effects().m_Copy.m_vCmd.size());
    ASSERT_FALSE(Effects().m_Copy.m_vCmd[0].m_vFlow.empty());
    const std::vector<cEdCmd> vFlowNew = Effects().m_Copy.m_vCmd[0].m_vFlow[0].m_vCmd;
    ASSERT_GE(vFlowNew.size(), (size_t)(ItemCmd::Count - 2));
    // The flow may already hold commands before the inserted ones, so the inserted ones are the
    // last ItemCmd::Count - 2, in the order of k. If ItemCmd::Count were 25, 23 are inserted, and
    // a flow of 24 commands gives nFirst 1.
    const size_t nFirst = vFlowNew.size() - (size_t)(ItemCmd::Count - 2);

    for (int k = 2; k < ItemCmd::Count; k++) {
        const std::string strKind = ItemKindCaption(k);
        bool bEnabled = false;
        // Each item kind is inserted from its own chooser button, and its dialog must be enabled
        // when it opens.
        cWindowScript script({{"コマンド", [k](HWND h) { ClickButton(h, CmdKindButtonId(k)); }},
                              {strKind, [&](HWND h) {
                                   bEnabled = IsWindowEnabled(h) != 0;
                                   ClickButton(h, IDC_CMD_OK);
                               }}});
        PageCommand(IDC_ID2_CMD_INSERT);
        ASSERT_EQ((Texts{"コマンド", strKind}), script.Ran()) << k;
        EXPECT_TRUE(bEnabled) << strKind;
        // Row 0 holds the reference flow change, so kind 2 is at row 1 and kind k at row k - 1.
        const int nRow = k - 1;
        ASSERT_EQ((size_t)nRow + 1, Effects().m_Copy.m_vCmd.size()) << strKind;
        const cEdCmd& stored = Effects().m_Copy.m_vCmd[(size_t)nRow];
        const cEdCmd& flowNew = vFlowNew[nFirst + (size_t)(k - 2)];
        ASSERT_EQ(k + ItemCmd::FLOW_KIND_OFFSET, flowNew.m_cKind) << strKind;
        // The flow kind's new values are cut, or padded with zeros, to the item kind's count in
        // cCmdKindTable before comparing.
        std::vector<int> vExpected = flowNew.m_vParam;
        vExpected.resize((size_t)cCmdKindTable[k].m_nNum);
        EXPECT_EQ(CMDSET_ITEM, stored.m_cSet) << strKind;
        EXPECT_EQ(k, stored.m_cKind) << strKind;
        EXPECT_EQ(vExpected, stored.m_vParam) << strKind;
        EXPECT_EQ(CmdLine(stored), RowTail(nRow, CmdLine(stored))) << strKind;
    }
    // No kind showed a message box.
    EXPECT_TRUE(BoxTexts().empty());
}

// Which dialog each item-effect kind opens, without a window.
TEST(ItemCmdRules, KindsOpenTheDialogOfTheFlowKindTheyStandFor)
{
    // The flow change has its own dialog. Kinds 2 to Count - 1 open the dialog of the command kind
    // 15 above them, kind 13 opens template 227, and kind 0 and out-of-range kinds open none.
    EXPECT_EQ(IDD_FLOW_CHANGE, ItemCmdKindTemplate(ItemCmd::FlowChange));
    for (int k = 2; k < ItemCmd::Count; k++) EXPECT_EQ(CmdKindTemplate(k + 15), ItemCmdKindTemplate(k)) << k;
    EXPECT_EQ(0, ItemCmdKindTemplate(0));
    EXPECT_EQ(0, ItemCmdKindTemplate(ItemCmd::Count));
    EXPECT_EQ(227, ItemCmdKindTemplate(13));
    EXPECT_TRUE(ItemCmdKindHasDialog(ItemCmd::FlowChange));
    // Value counts: 0 for the warp, 2 for the flow change, and 1 for flow kind 20.
    EXPECT_EQ(0, CmdParamCount(CMDSET_ITEM, 5));
    EXPECT_EQ(1, CmdParamCount(CMDSET_FLOW, 20));
    EXPECT_EQ(2, CmdParamCount(CMDSET_ITEM, ItemCmd::FlowChange));
    CmdTextFn aTable[CMD_TEXT_TABLE_SIZE];
    FillItemCmdTextTable(aTable);
    EXPECT_EQ(nullptr, aTable[0]);
    // The item text table fills entries 1 to ItemCmd::Count - 1 and leaves entry 0 and everything
    // past the last kind empty.
    for (int k = 1; k < CMD_TEXT_TABLE_SIZE; k++) EXPECT_EQ(k < ItemCmd::Count, aTable[k] != nullptr) << k;
}
} // namespace
