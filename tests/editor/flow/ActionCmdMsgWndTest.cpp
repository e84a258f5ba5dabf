// The message, warp, target and status operation dialogs on the running editor, as the user
// meets them, with the renaming of variables (a stage variable's new name is a change of the
// open stage, from every dialog that renames one) and the item-effect warp.
#include "editor/flow/CondHost.h"
#include "resources/editor/ShowCmdIds.h"
#include "resources/editor/StageEditIds.h"
#include "tests/editor/flow/ActionCmdFixture.h"

// --- message ----------------------------------------------------------------------------------------

TEST_F(ActionCmdTest, TheMessagesDisplayTimeDecidesWhetherItRunsInParallel)
{
    OpenPage();
    // Three message commands are appended in turn. The first sets the display time to position 1,
    // and the dialog clears its pause box in answer. The second keeps every default. The third
    // picks position 2, which enables the time edit; ticking instant then writes 1 into that edit
    // and locks it.
    Insert(FlowCmd::Message, [](HWND h) {
        EXPECT_EQ(1, H::ItemChecked(h, IDC_MSG_PAUSE));
        Choose(h, IDC_MSG_SHOWTIME, 1);
        EXPECT_EQ(0, H::ItemChecked(h, IDC_MSG_PAUSE));
        Press(h, IDC_CMD_OK);
    });
    Insert(FlowCmd::Message, [](HWND h) { Press(h, IDC_CMD_OK); });
    Insert(FlowCmd::Message, [](HWND h) {
        Choose(h, IDC_MSG_SHOWTIME, 2);
        EXPECT_TRUE(IsItemEnabled(h, IDC_CMD_TIME));
        ClickCheck(h, IDC_MSG_INSTANT);
        EXPECT_EQ("1", H::ItemText(h, IDC_CMD_TIME));
        EXPECT_FALSE(IsItemEnabled(h, IDC_CMD_TIME));
        Press(h, IDC_CMD_OK);
    });
    // Each Insert selects the row after the last command, so rows 0 to 2 follow the order of
    // insertion and the checks below can index them directly.
    ASSERT_EQ(3u, Cur().m_vCmd.size());
    EXPECT_EQ(1, Cur().m_vCmd[0].m_cParallel) << "until the stage ends: beside the flow";
    EXPECT_EQ(0, Cur().m_vCmd[1].m_cParallel) << "until the key: the flow waits";
    // The third command stores 1 here, the same value the locked time edit showed once instant was
    // ticked.
    EXPECT_EQ(1, Cur().m_vCmd[2].m_vParam[7]);
}

TEST_F(ActionCmdTest, TheMessageTextWrapsAt39CharactersAndHolds29Lines)
{
    OpenPage();
    std::string strFull;
    // Builds 29 one-character lines joined by CRLF (x, CRLF, x, and so on), the most the edit
    // accepts.
    for (int i = 0; i < 29; i++) strFull += i ? "\r\nx" : "x";
    Insert(FlowCmd::Message, [&](HWND h) {
        std::string strLine;
        // 39 copies of あ fill exactly one line, so the next character typed must start a second
        // line.
        for (int i = 0; i < 39; i++) strLine += "あ";
        // Empties the edit before each check, so the text from the wrap check does not count
        // toward the line limit.
        TypeInto(h, IDC_MSG_TEXT, "");
        TypeAtEnd(h, IDC_MSG_TEXT, strLine.c_str());
        TypeAtEnd(h, IDC_MSG_TEXT, "い");
        EXPECT_EQ(strLine + "\r\nい", H::ItemText(h, IDC_MSG_TEXT));
        TypeInto(h, IDC_MSG_TEXT, "");
        // Appending CRLF and y after the 29 full lines would make a 30th line, so the edit must
        // keep strFull unchanged.
        TypeAtEnd(h, IDC_MSG_TEXT, strFull.c_str());
        TypeAtEnd(h, IDC_MSG_TEXT, "\r\ny");
        EXPECT_EQ(strFull, H::ItemText(h, IDC_MSG_TEXT)) << "a 30th line is not taken";
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(strFull, Cur().m_vCmd[0].m_strText);
}

TEST_F(ActionCmdTest, RenamingACommonVariableWritesItsFileAtOnceAndAStageVariableNothing)
{
    OpenPage();
    // The common names file is deleted so that its presence afterwards shows the common rename
    // wrote it.
    DeleteFileA("data\\GValInfo.dat");
    // Known names are put at index 1 of both lists so the combos' 001 entries can be checked after
    // the renames.
    g_CommonVarList[1].m_strName = "残機";
    g_Stage.m_vVarInfo[1].m_strName = "扉";
    ClearScripts();
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Message)); });
    // The stage rename comes first, and the common rename follows later in the same dialog.
    ScriptWindow("メッセージ", [](HWND h) { Press(h, IDC_MSG_RENAMESTAGE); });
    ScriptWindow("変数名の入力", [](HWND h) {
        TypeInto(h, IDC_INPUT_EDIT, "門");
        Press(h, IDC_INPUT_OK);
    });
    // Starts true so that EXPECT_FALSE fails if this script never runs.
    bool bFileAfterStage = true;
    ScriptWindow("メッセージ", [&](HWND h) {
        // Read after the stage rename and before any common rename: the file must not exist yet.
        bFileAfterStage = FileExistsT("data\\GValInfo.dat");
        EXPECT_EQ("001 門", ComboText(h, IDC_MSG_STAGEVAR));
        // Nothing chosen: only a beep, no input box.
        SendDlgItemMessageA(h, IDC_MSG_COMMONVAR, CB_SETCURSEL, (WPARAM)-1, 0);
        Press(h, IDC_MSG_RENAMECOMMON);
        // Combo position 0 is the 001 entry, which is index 1 of g_CommonVarList, as vRead[1]
        // confirms below.
        Choose(h, IDC_MSG_COMMONVAR, 0);
        Press(h, IDC_MSG_RENAMECOMMON);
    });
    ScriptWindow("変数名の入力", [](HWND h) {
        TypeInto(h, IDC_INPUT_EDIT, "ライフ");
        Press(h, IDC_INPUT_OK);
    });
    ScriptWindow("メッセージ", [](HWND h) {
        EXPECT_EQ("001 ライフ", ComboText(h, IDC_MSG_COMMONVAR));
        Press(h, IDC_CMD_CANCEL);
    });
    // Every script is queued before this call. Inserting opens the chooser, and each window that
    // appears is handled by the next script in order.
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_FALSE(bFileAfterStage) << "the stage's names are saved with the stage";
    // The stage rename took effect in memory, even though the message dialog was cancelled.
    EXPECT_EQ("門", g_Stage.m_vVarInfo[1].m_strName);
    std::vector<cValInfo> vRead;
    // LoadValInfoList returns 1 when it reads the file.
    ASSERT_EQ(1, LoadValInfoList(vRead, "data\\GValInfo.dat")) << "written at the rename";
    ASSERT_GT(vRead.size(), 1u);
    EXPECT_EQ("ライフ", vRead[1].m_strName);
}

namespace {
// The flow page on the editor that has the sample stage open.
class StageRenameTest : public ActionCmdTest {
protected:
    // The editor starts with the sample stage open, which the loop below asserts before every
    // case.
    void MakeProject() override { MakeEditorProjectOnSample(m_Dir.Path()); }
};

struct sRenameCase {
    const char* pszCase;
    WORD nOpen;  // the flow page's button that opens the chooser
    // Caption of the chooser window that nOpen brings up.
    const char* pszChooser;
    // Button in that chooser that opens pszDialog.
    WORD nKindButton;
    const char* pszDialog;
    std::function<void(HWND)> fnRename;  // on the dialog: stage variable 1 chosen, its "_" pressed
    // Button that closes pszDialog without OK.
    WORD nCancel;
    bool bNameOk;  // the name dialog ends with OK
};
} // namespace

TEST_F(StageRenameTest, RenamingAStageVariableMarksTheStageSoThatClosingItAsksToSave)
{
    // Five dialogs rename stage variable 1 and confirm the name. The last case opens the name box
    // from the message dialog and cancels it, so neither the stage nor its file may change.
    const std::vector<sRenameCase> vCases = {
        {"メッセージ", IDC_FLOW_CMDINSERT, "コマンド", (WORD)CmdKindButtonId(FlowCmd::Message), "メッセージ",
         [](HWND h) { Press(h, IDC_MSG_RENAMESTAGE); }, IDC_CMD_CANCEL, true},
        {"ステータスの操作", IDC_FLOW_CMDINSERT, "コマンド", (WORD)CmdKindButtonId(FlowCmd::StatusOp), "ステータスの操作",
         [](HWND h) {
             // The status operation needs these three choices before its rename button acts on
             // stage variable 1.
             Choose(h, IDC_SOP_LKIND, 1);
             Choose(h, IDC_SOP_LVARKIND, 1);
             Choose(h, IDC_SOP_LVAR, 0);
             Press(h, IDC_SOP_LRENAME);
         },
         IDC_CMD_CANCEL, true},
        {"コードの実行", IDC_FLOW_CMDINSERT, "コマンド", (WORD)CmdKindButtonId(FlowCmd::Code), "コードの実行",
         [](HWND h) { Press(h, IDC_CODE_STAGERENAME); }, IDC_CMD_CANCEL, true},
        {"アレンジ", IDC_FLOW_CMDINSERT, "コマンド", (WORD)CmdKindButtonId(FlowCmd::Arrange), "アレンジ",
         [](HWND h) {
             Choose(h, IDC_ARRANGE_VARKIND, 1);
             Choose(h, IDC_ARRANGE_VAR, 0);
             Press(h, IDC_ARRANGE_RENAME);
         },
         IDC_CMD_CANCEL, true},
        {"ステージ変数条件", IDC_FLOW_CONDINSERT, "条件", IDC_CONDKIND_2, "ステージ変数条件",
         [](HWND h) { Press(h, IDC_COND_RENAME); }, IDC_COND_CANCEL, true},
        {"名前の入力を取り消す", IDC_FLOW_CMDINSERT, "コマンド", (WORD)CmdKindButtonId(FlowCmd::Message), "メッセージ",
         [](HWND h) { Press(h, IDC_MSG_RENAMESTAGE); }, IDC_CMD_CANCEL, false},
    };
    // The exact text of the save prompt, compared against what the box captured.
    const std::string strAsk = "ステージが変更された可能性があります。\n保存しますか？";
    for (size_t i = 0; i < vCases.size(); i++) {
        const sRenameCase& c = vCases[i];
        SCOPED_TRACE(c.pszCase);
        // From the second case on, the fixture is rebuilt so that the globals and the open stage
        // start fresh. The first case runs on the fixture's own setup.
        if (i) {
            TearDown();
            SetUp();
        }
        ASSERT_EQ(1, g_EditSession.m_bStageOpen);
        // Each case must start from an unmodified stage; otherwise the save prompt would prove
        // nothing.
        ASSERT_EQ(0, g_EditSession.m_bStageModified);
        // Kept so the cancelling case can check that the name did not change.
        const std::string strOld = g_Stage.m_vVarInfo.at(1).m_strName;
        // A name of its own for each case: the stage file may keep the last case's.
        const std::string strNew = "門番" + std::to_string(i);
        OpenPage();
        ScriptWindow(c.pszChooser, [&c](HWND h) { ClickButton(h, c.nKindButton); });
        ScriptWindow(c.pszDialog, c.fnRename);
        ScriptWindow("変数名の入力", [&c, &strNew](HWND h) {
            TypeInto(h, IDC_INPUT_EDIT, strNew.c_str());
            Press(h, c.bNameOk ? IDC_INPUT_OK : IDC_INPUT_CANCEL);
        });
        // The dialog itself is cancelled: the name was taken by the rename alone.
        ScriptWindow(c.pszDialog, [&c](HWND h) { Press(h, c.nCancel); });
        // The scripts run inside this call, and control returns only after the dialog is
        // cancelled.
        Command(c.nOpen);
        EXPECT_TRUE(ScriptsDone());
        ClosePage();
        // A confirmed name stays in g_Stage even though the dialog that asked for it was
        // cancelled.
        EXPECT_EQ(c.bNameOk ? strNew : strOld, g_Stage.m_vVarInfo[1].m_strName);

        // Closing the stage asks first; Yes writes the new name into the stage file.
        m_Ed.ClearBoxes();
        // Yes is registered before the close so the prompt is answered as soon as it appears.
        m_Ed.AnswerBox("保存確認", IDYES);
        m_Ed.Command(m_Ed.StageEditor(), ID_FILE_CLOSE);
        EXPECT_EQ(0, g_EditSession.m_bStageOpen);
        std::vector<std::string> vAsked;
        for (const sCapturedBox& b : m_Ed.Boxes()) vAsked.push_back(b.strCaption + ": " + b.strText);
        // Only a confirmed rename marks the stage, so the cancelling case must see no prompt at
        // all.
        EXPECT_EQ(c.bNameOk ? Texts{"保存確認: " + strAsk} : Texts{}, vAsked);
        cEdStage st;
        // Reloading the file shows that answering Yes wrote the new name to disk. In the
        // cancelling case the file still holds the old name.
        ASSERT_EQ(1, st.LoadFromFile(SAMPLE_STAGE));
        ASSERT_GT(st.m_vVarInfo.size(), 1u);
        EXPECT_EQ(c.bNameOk ? strNew : strOld, st.m_vVarInfo[1].m_strName);
    }
}

TEST_F(ActionCmdTest, AFailedWriteOfTheCommonNamesIsReportedWithTheFilesName)
{
    OpenPage();
    DeleteFileA("data\\GValInfo.dat");
    // A directory under the file's name makes the write of the common names fail.
    CreateDirectoryA("data\\GValInfo.dat", nullptr);
    m_Ed.ClearBoxes();
    ClearScripts();
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Message)); });
    ScriptWindow("メッセージ", [](HWND h) { Press(h, IDC_MSG_RENAMECOMMON); });
    ScriptWindow("変数名の入力", [](HWND h) {
        TypeInto(h, IDC_INPUT_EDIT, "お金");
        Press(h, IDC_INPUT_OK);
    });
    ScriptWindow("メッセージ", [](HWND h) { Press(h, IDC_CMD_CANCEL); });
    Command(IDC_FLOW_CMDINSERT);
    // Removed right after the command so that no directory is left where the file belongs.
    RemoveDirectoryA("data\\GValInfo.dat");
    EXPECT_TRUE(ScriptsDone());
    Texts vBoxes;
    for (const auto& b : m_Ed.Boxes()) vBoxes.push_back(b.strText);
    // Exactly one box appears, and it names the file that failed.
    EXPECT_EQ((Texts{"「data\\GValInfo.dat」の保存に失敗しました！"}), vBoxes);
    // The failed write does not undo the rename in memory.
    EXPECT_EQ("お金", g_CommonVarList[1].m_strName) << "the name stays for the save at the end";
}

// --- warp, target and status operations --------------------------------------------------------------

TEST_F(ActionCmdTest, AnItemEffectWarpHasNoReturnValueAndOpensAndOksCleanly)
{
    OpenPage();
    cEdCmd cmd;
    cmd.SetDefault();
    cmd.m_cSet = CMDSET_ITEM;
    // Item-effect commands store their kind as the flow kind minus FLOW_KIND_OFFSET, the same way
    // NewCmd stores it.
    cmd.m_cKind = (signed char)(FlowCmd::Warp - ItemCmd::FLOW_KIND_OFFSET);
    cEditContext ctx(&cmd, 1, 0);
    // The chooser is built directly around the item-effect command, without going through the flow
    // page.
    cCmdKindWnd chooser(IDD_CMD_KIND, nullptr, WNDKIND_DIALOG, ctx, &g_WndManager, nullptr, 1);
    cCmdDlg* pSlot = nullptr;
    // Starts true so that EXPECT_FALSE(bShown) fails if the script never runs.
    bool bShown = true;
    ClearScripts();
    ScriptWindow("ワープ", [&](HWND h) {
        bShown = IsItemVisible(h, IDC_ACT_RETURN);
        Choose(h, IDC_WARP_TYPE, 5);
        EXPECT_FALSE(IsItemEnabled(h, IDC_WARP_DIST));
        Press(h, IDC_CMD_OK);
    });
    // Launch returns 1 and leaves pSlot null once the dialog is closed with OK.
    EXPECT_EQ(1, chooser.Launch(pSlot, IDD_CMD_WARP, &g_WndManager));
    EXPECT_TRUE(ScriptsDone());
    EXPECT_FALSE(pSlot);
    EXPECT_FALSE(bShown);
    // The item-effect warp keeps an empty parameter list, so nothing is written past its end.
    EXPECT_TRUE(cmd.m_vParam.empty());
    ASSERT_TRUE(cmd.m_pMove);
    EXPECT_EQ(5, cmd.m_pMove->m_cSpecType);
    // The distance keeps its default of 2 even though the chosen type disabled its edit.
    EXPECT_EQ(2, cmd.m_pMove->m_sDistance);
}

TEST_F(ActionCmdTest, TheTargetsCharacterDecidesItsFilters)
{
    OpenPage();
    // Checks the defaults a new target starts from, then shows that position 2 enables the range
    // and filters and position 0 disables all ten controls in the list.
    Insert(FlowCmd::Target, [](HWND h) {
        EXPECT_EQ(1, H::ItemChecked(h, IDC_TGT_NOTSELF));
        EXPECT_EQ(0, H::ItemChecked(h, IDC_TGT_NOTINV1));
        EXPECT_EQ(1, H::ItemChecked(h, IDC_TGT_NOTINV2));
        EXPECT_EQ("1 キャラ変数-1", ComboText(h, IDC_TGT_VAR));
        Choose(h, IDC_TGT_WHO, 2);
        EXPECT_TRUE(IsItemEnabled(h, IDC_TGT_RANGE));
        EXPECT_TRUE(IsItemEnabled(h, IDC_TGT_NOTSELF));
        Choose(h, IDC_TGT_WHO, 0);
        for (int id : {IDC_TGT_RANGE, IDC_TGT_FACTION, IDC_TGT_ALLFACTIONS, IDC_TGT_NOTSELF, IDC_TGT_NOTINV1,
                       IDC_TGT_NOTINV2, IDC_TGT_NOTBLOCK, IDC_TGT_USEID, IDC_TGT_USEVAR, IDC_TGT_VAR})
            EXPECT_FALSE(IsItemEnabled(h, id)) << id;
        Press(h, IDC_CMD_OK);
    });
}

TEST_F(ActionCmdTest, TheStatusOperationFollowsItsLeftStatus)
{
    OpenPage();
    Insert(FlowCmd::StatusOp, [](HWND h) {
        EXPECT_EQ("自分", ComboText(h, IDC_SOP_LOBJ));
        EXPECT_EQ("キャラ変数", ComboText(h, IDC_SOP_LSTATUS));
        EXPECT_EQ("1 キャラ変数-1", ComboText(h, IDC_SOP_LVAR));
        EXPECT_EQ("＝", ComboText(h, IDC_SOP_OP));
        EXPECT_EQ(1, H::ItemChecked(h, IDC_SOP_BAR));
        // "戻り値" only where the flows have return values.
        const Texts vKinds = CanUseReturnValues() ? Texts{"ステータス", "変数", "戻り値"} : Texts{"ステータス", "変数"};
        EXPECT_EQ(vKinds, ComboLabels(h, IDC_SOP_LKIND));
        Choose(h, IDC_SOP_LSTATUS, 1);
        EXPECT_TRUE(IsItemEnabled(h, IDC_SOP_CALC));
        EXPECT_TRUE(IsItemEnabled(h, IDC_SOP_BAR));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SOP_PERCENT));
        // Object position 5 switches the status list so that it starts with 時間.
        Choose(h, IDC_SOP_LOBJ, 5);
        EXPECT_EQ("時間", ComboLabels(h, IDC_SOP_LSTATUS)[0]);
        Choose(h, IDC_SOP_LSTATUS, 0);
        // 5000 is out of range for 時間, and the OK stores the clamped value, 999.
        TypeInto(h, IDC_SOP_CONST, "5000");
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(5, Cur().m_vCmd[0].m_vParam[3]);
    EXPECT_EQ(999, Cur().m_vCmd[0].m_vParam[8]) << "the constant of 時間 stays within -999..999";
}

TEST_F(ActionCmdTest, TheSecondStatusOperationListsTheStatesValuesFromItsMinimum)
{
    OpenPage();
    Insert(FlowCmd::StatusOp2, [](HWND h) {
        // State position 5 lists しない and then the squares of 2 through 10, from ×4 up to ×100.
        Choose(h, IDC_SOP2_STATE, 5);
        EXPECT_EQ((Texts{"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100"}),
                  ComboLabels(h, IDC_SOP2_VALUE));
        EXPECT_EQ("しない", ComboText(h, IDC_SOP2_VALUE));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SOP2_KEEPPOS));
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(1, Cur().m_vCmd[0].m_vParam[2]) << "a stored 0 becomes 1";
    // A state index the system's table lacks is brought within it, never read outside.
    Cur().m_vCmd[0].m_vParam = {5, 5, 0, 0, 0, 0};
    // On reopening, the out-of-range state shows as 横スクロール, the first state of the system, whose
    // value list has two entries.
    Reopen(0, "ステータスの操作2", [](HWND h) {
        EXPECT_EQ("横スクロール", ComboText(h, IDC_SOP2_STATE)) << "the first state of the system";
        EXPECT_EQ((Texts{"主人公の位置に合わせてスクロール", "オートスクロール"}), ComboLabels(h, IDC_SOP2_VALUE));
        Choose(h, IDC_SOP2_OBJ, 0);
        Choose(h, IDC_SOP2_STATE, 3);
        EXPECT_TRUE(IsItemEnabled(h, IDC_SOP2_KEEPPOS)) << "飛行";
        Press(h, IDC_CMD_OK);
    });
    // State position 3 is stored in m_vParam[1].
    EXPECT_EQ(3, Cur().m_vCmd[0].m_vParam[1]);
}
