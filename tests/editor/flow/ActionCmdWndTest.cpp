// The action command dialogs (kinds 9 to 23) on the running editor: each opened from its
// chooser button on the flow page, changed and confirmed, opened again and cancelled; and the
// behaviours of the shot, summon, flow operation, stage clear, message, warp and status
// operation dialogs as the user meets them.
#include "common/wnd/GenericDlgIds.h"
#include "editor/flow/CmdKindWnd.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include "model/stage/StageLoad.h"
#include "model/stage/ValInfo.h"
#include "resources/editor/ActionCmdIds.h"
#include "tests/editor/flow/FlowPageFixture.h"

namespace {
std::string CmdLine(const cEdCmd& cmd)
{
    std::string s;
    CmdToText(s, cmd);
    return s;
}

std::string Caption(int nKind) { return GetCmdKind(CMDSET_FLOW, nKind).m_strLabel; }

class ActionCmdTest : public FlowPageTest {
protected:
    // A new command of the kind: the chooser's button, then fn on its dialog.
    void Insert(int nKind, std::function<void(HWND)> fn)
    {
        ClearScripts();
        ScriptWindow("コマンド", [nKind](HWND h) { ClickButton(h, CmdKindButtonId(nKind)); });
        ScriptWindow(Caption(nKind), std::move(fn));
        Command(IDC_FLOW_CMDINSERT);
        EXPECT_TRUE(ScriptsDone()) << Caption(nKind);
    }
    // The command at row nRow opened again (its dialog at once).
    void Reopen(int nRow, const std::string& strCaption, std::function<void(HWND)> fn)
    {
        ClearScripts();
        Select(IDC_FLOW_CMDLIST, {nRow});
        ScriptWindow(strCaption, std::move(fn));
        Command(IDC_FLOW_CMDLIST, LBN_DBLCLK);
        EXPECT_TRUE(ScriptsDone()) << strCaption;
    }
    // Appends a character at the end of an edit as typing does.
    static void TypeAtEnd(HWND h, int nId, const char* pszText)
    {
        HWND hEdit = GetDlgItem(h, nId);
        const int n = GetWindowTextLengthA(hEdit);
        SendMessageA(hEdit, EM_SETSEL, (WPARAM)n, (LPARAM)n);
        SendMessageA(hEdit, EM_REPLACESEL, TRUE, (LPARAM)pszText);
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(nId, EN_CHANGE), (LPARAM)hEdit);
    }
    static void Choose(HWND h, int nId, int nPos)
    {
        ChooseCombo(h, nId, nPos);
    }
    static void Press(HWND h, int nId) { ClickButton(h, nId); }
};
} // namespace

// --- every dialog, from its button -----------------------------------------------------------------

TEST_F(ActionCmdTest, EachDialogOpensFromItsButtonStoresOnOkAndCancelsCleanly)
{
    OpenPage();
    struct sCase {
        int nKind;
        std::function<void(HWND)> fnChange;
        std::function<void(const cEdCmd&)> fnCheck;
    };
    const std::vector<sCase> vCases = {
        {FlowCmd::Turn, [](HWND h) { Choose(h, IDC_TURN_DIR, 3); },
         [](const cEdCmd& c) { EXPECT_EQ(3, c.m_vParam[0]); }},
        {FlowCmd::Jump,
         [](HWND h) {
             Choose(h, IDC_JUMP_TYPE, 2);
             TypeInto(h, IDC_JUMP_HIGHSPEED, "150");
         },
         [](const cEdCmd& c) { EXPECT_EQ((std::vector<int>{2, 150, 7, 0, 4}), c.m_vParam); }},
        {FlowCmd::Shot, [](HWND h) { TypeInto(h, IDC_SHOT_GRAPHIC, "31"); },
         [](const cEdCmd& c) { EXPECT_EQ(31, c.m_pShot->m_sGraphic); }},
        {FlowCmd::Sword, [](HWND h) { Choose(h, IDC_SHOT_GIANT, 2); },
         [](const cEdCmd& c) { EXPECT_EQ(3, c.m_pShot->m_cGiant); }},
        {FlowCmd::SummonBlock, [](HWND h) { Choose(h, IDC_SUMMON_MODE, 2); },
         [](const cEdCmd& c) { EXPECT_EQ(2, c.m_pShot->m_cSummonMode); }},
        {FlowCmd::SummonChara, [](HWND h) { ClickCheck(h, IDC_SUMMON_NOSCORE); },
         [](const cEdCmd& c) { EXPECT_EQ(0, c.m_pShot->m_cNoScore); }},
        {FlowCmd::SummonItem, [](HWND h) { TypeInto(h, IDC_SHOT_OFFSETX, "16"); },
         [](const cEdCmd& c) { EXPECT_EQ(16, c.m_pShot->m_sOffsetX); }},
        {FlowCmd::FlowOp, [](HWND h) { Choose(h, IDC_FLOWOP_OP, 1); },
         [](const cEdCmd& c) { EXPECT_EQ(1, c.m_vParam[0]); }},
        {FlowCmd::StageClear,
         [](HWND h) {
             Choose(h, IDC_CLEAR_DEST, 1);
             TypeInto(h, IDC_CLEAR_NUMBER, "5");
         },
         [](const cEdCmd& c) {
             EXPECT_EQ(1, c.m_vParam[0]);
             EXPECT_EQ(5, c.m_vParam[1]);
         }},
        {FlowCmd::GameWait, [](HWND h) { TypeInto(h, IDC_CMD_TIME, "45"); },
         [](const cEdCmd& c) { EXPECT_EQ(45, c.m_vParam[0]); }},
        {FlowCmd::Message, [](HWND h) { TypeInto(h, IDC_MSG_TEXT, "こんにちは"); },
         [](const cEdCmd& c) { EXPECT_EQ("こんにちは", c.m_strText); }},
        {FlowCmd::Warp, [](HWND h) { TypeInto(h, IDC_WARP_DIST, "9"); },
         [](const cEdCmd& c) { EXPECT_EQ(9, c.m_pMove->m_sDistance); }},
        {FlowCmd::Target, [](HWND h) { Choose(h, IDC_TGT_SLOT, 2); },
         [](const cEdCmd& c) { EXPECT_EQ(2, c.m_vParam[0]); }},
        {FlowCmd::StatusOp, [](HWND h) { TypeInto(h, IDC_SOP_CONST, "7"); },
         [](const cEdCmd& c) { EXPECT_EQ(7, c.m_vParam[8]); }},
        {FlowCmd::StatusOp2, [](HWND h) { Choose(h, IDC_SOP2_STATE, 1); },
         [](const cEdCmd& c) { EXPECT_EQ(1, c.m_vParam[1]); }},
    };
    for (const sCase& c : vCases) {
        SCOPED_TRACE(Caption(c.nKind));
        const size_t nRow = Cur().m_vCmd.size();
        Insert(c.nKind, [&](HWND h) {
            c.fnChange(h);
            Press(h, IDC_CMD_OK);
        });
        ASSERT_EQ(nRow + 1, Cur().m_vCmd.size());
        const cEdCmd cmd = Cur().m_vCmd[nRow];
        EXPECT_EQ(c.nKind, cmd.m_cKind);
        EXPECT_EQ(CmdParamCount(CMDSET_FLOW, c.nKind), (int)cmd.m_vParam.size());
        c.fnCheck(cmd);
        EXPECT_EQ(CmdLine(cmd), Rows(IDC_FLOW_CMDLIST)[nRow]);
        // Opened again, changed and cancelled: the command stays as it was.
        Reopen((int)nRow, Caption(c.nKind), [&](HWND h) {
            c.fnChange(h);
            TypeInto(h, IDC_CMD_TIME, "77");
            Press(h, IDC_CMD_CANCEL);
        });
        EXPECT_EQ(cmd, Cur().m_vCmd[nRow]);
    }

    // The stage as written and read again holds the commands.
    std::vector<cEdChara>& vChara = g_Stage.m_Palette.m_vChara;
    ASSERT_GE(vChara.size(), 2u);
    vChara[1].m_vFlow.assign(1, Cur());
    ASSERT_EQ(1, SaveStageFile("data\\stgk\\Actions", nullptr));
    vChara[1].m_vFlow.clear();
    ASSERT_EQ(1, LoadStageInThread(StageFilePath("data\\stgk\\Actions").c_str(), 0));
    ASSERT_EQ(1u, g_Stage.m_Palette.m_vChara[1].m_vFlow.size());
    EXPECT_EQ(Cur().m_vCmd, g_Stage.m_Palette.m_vChara[1].m_vFlow[0].m_vCmd);
}
