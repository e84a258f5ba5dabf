// The flow page as page 4 of the character data window: a flow written there (a key
// condition, a wait and a line move) reaches the palette entry on OK, and survives a visit
// to page 1 on the way.
#include "editor/flow/CmdDlgRules.h"
#include "editor/flow/FlowDataPage.h"
#include "model/flow/CmdKinds.h"
#include "model/palette/Palette.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/FlowIds.h"
#include "tests/editor/harness/DataWndFixture.h"
#include "tests/editor/harness/EditorHarness.h"
#include <commctrl.h>

namespace {
class FlowCharaWndTest : public DataWndTest {
protected:
    void SetUp() override
    {
        DataWndTest::SetUp();
        std::vector<cEdChara>& v = CommonPalette().m_vChara;
        v.assign(3, cEdChara());
        for (size_t i = 0; i < v.size(); i++) v[i].m_strName = "K" + std::to_string(i);
        g_EditSession.m_nKind = LIST_CHARA;
    }
    void FlowCommand(WORD nId)
    {
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(nId, 0), (LPARAM)GetDlgItem(Page(), nId));
    }
    cEdChara& Common(int n) { return CommonPalette().m_vChara[(size_t)n]; }
};
} // namespace

TEST_F(FlowCharaWndTest, AFlowWrittenOnPage4ReachesThePaletteEntryOnOk)
{
    OpenChara(EDITSRC_COMMON, &Common(1), 1);
    ASSERT_TRUE(CharaWnd());
    ASSERT_EQ(4u, CharaWnd()->m_vpPage.size());
    TCITEMA item = {};
    char szTab[16] = "";
    item.mask = TCIF_TEXT;
    item.pszText = szTab;
    item.cchTextMax = sizeof(szTab);
    SendMessageA(PropSheet_GetTabControl(Sheet()), TCM_GETITEMA, 3, (LPARAM)&item);
    EXPECT_EQ(std::string("4"), szTab);
    SelectPage(3);
    ASSERT_EQ(CharaWnd()->m_Flow.pPage->m_hWnd, Page());
    EXPECT_EQ((Texts{"1 ×0 - -", std::string(64, '-')}), cEditorHarness::ListRows(Page(), IDC_FLOW_LIST));
    EXPECT_EQ("No.1", cEditorHarness::ItemText(Page(), IDC_FLOW_NUMBER));

    cWindowScript key({{"キー条件", [](HWND h) {
                            ChooseCombo(h, IDC_KEYCOND_RIGHT, 1);
                            ChooseCombo(h, IDC_KEYCOND_Z, 1);
                            ClickButton(h, IDC_KEYCOND_OK);
                        }}});
    FlowCommand(IDC_FLOW_KEYINSERT);
    EXPECT_EQ(Texts{"キー条件"}, key.Ran());
    cWindowScript wait({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Wait)); }},
                        {"ウエイト", [](HWND h) {
                             TypeInto(h, IDC_CMD_TIME, "30");
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    FlowCommand(IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "ウエイト"}), wait.Ran());
    cWindowScript line({{"コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::LineMove)); }},
                        {"直線移動", [](HWND h) {
                             ChooseCombo(h, IDC_MOVE_DIR, 3);
                             TypeInto(h, IDC_MOVE_SPEED, "40");
                             TypeInto(h, IDC_CMD_TIME, "20");
                             ClickButton(h, IDC_CMD_OK);
                         }}});
    FlowCommand(IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "直線移動"}), line.Ran());
    EXPECT_EQ("1 ×2 - -", cEditorHarness::ListRows(Page(), IDC_FLOW_LIST)[0]);

    // Page 1 and back: the flow goes with the copy.
    SelectPage(0);
    SelectPage(3);
    EXPECT_EQ("1 ×2 - -", cEditorHarness::ListRows(Page(), IDC_FLOW_LIST)[0]);
    Press(PSBTN_OK);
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
