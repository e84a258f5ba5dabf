// The action command dialogs (kinds 9 to 23) on the running editor: each opened from its
// chooser button on the flow page, changed and confirmed, opened again and cancelled, the
// stage written with them; and the shot, sword, summon, flow operation and stage clear
// dialogs as the user meets them.
#include "tests/editor/flow/ActionCmdFixture.h"

// --- every dialog, from its button -----------------------------------------------------------------

TEST_F(ActionCmdTest, EachDialogOpensFromItsButtonStoresOnOkAndCancelsCleanly)
{
    OpenPage();
    // Each case pairs a command kind with the control changes a user makes in its dialog and the
    // checks on what gets stored, so one loop can drive every kind the same way.
    struct sCase {
        int nKind;
        std::function<void(HWND)> fnChange;
        std::function<void(const cEdCmd&)> fnCheck;
    };
    // The checks also fix how choices are stored: the sword case picks giant item 2 and expects
    // m_cGiant 3. The message case expects the typed Japanese text back unchanged in m_strText.
    const std::vector<sCase> vCases = {
        {FlowCmd::Turn, [](HWND h) { Choose(h, IDC_TURN_DIR, 3); },
         [](const cEdCmd& c) { EXPECT_EQ(3, c.m_vParam[0]); }},
        {FlowCmd::Jump,
         [](HWND h) {
             // Only the type and the high speed are set here; the other three of the five expected
             // parameters (7, 0, 4) are what the dialog fills in unchanged.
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
             // The destination is chosen before the number is typed; the stage clear test below
             // shows the number field starts disabled.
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
    // Each kind is inserted, checked, reopened and cancelled in turn, so rows accumulate and every
    // command stays in the flow for the save at the end.
    for (const sCase& c : vCases) {
        // Failures inside the loop carry the dialog's caption, which names the kind that failed.
        SCOPED_TRACE(Caption(c.nKind));
        // Taken before the insert: the new command must land at this index, the end of the list.
        const size_t nRow = Cur().m_vCmd.size();
        // The lambda runs in the kind's dialog opened from its chooser button; OK comes last so
        // the dialog closes and stores the change.
        Insert(c.nKind, [&](HWND h) {
            c.fnChange(h);
            Press(h, IDC_CMD_OK);
        });
        // Without the new row, indexing nRow below would read past the vector, so the test stops
        // here.
        ASSERT_EQ(nRow + 1, Cur().m_vCmd.size());
        // A copy, so the comparison after the cancelled reopen is made against the values as first
        // stored.
        const cEdCmd cmd = Cur().m_vCmd[nRow];
        EXPECT_EQ(c.nKind, cmd.m_cKind);
        // The parameter vector has the flow set's declared count even for kinds whose data lives
        // in m_pShot or m_pMove.
        EXPECT_EQ(CmdParamCount(CMDSET_FLOW, c.nKind), (int)cmd.m_vParam.size());
        c.fnCheck(cmd);
        // The page's list row must match the text built from the stored command, so the list is
        // refreshed on OK.
        EXPECT_EQ(CmdLine(cmd), Rows(IDC_FLOW_CMDLIST)[nRow]);
        // Opened again, changed and cancelled: the command stays as it was.
        Reopen((int)nRow, Caption(c.nKind), [&](HWND h) {
            c.fnChange(h);
            // The time field is typed into on every dialog on top of the kind's own change, and
            // Cancel must discard both.
            TypeInto(h, IDC_CMD_TIME, "77");
            Press(h, IDC_CMD_CANCEL);
        });
        // Whole-command equality catches any field the dialog wrote before Cancel was pressed.
        EXPECT_EQ(cmd, Cur().m_vCmd[nRow]);
    }

    // The stage as written and read again holds the commands.
    std::vector<cEdChara>& vChara = g_Stage.m_Palette.m_vChara;
    // Palette character 1 must exist to hold the flow; resize only grows the vector and keeps
    // existing entries.
    if (vChara.size() < 2) vChara.resize(2);
    // The edited flow becomes character 1's only flow, the one the read stage is checked against.
    vChara[1].m_vFlow.assign(1, Cur());
    // 1 means success; the same name is turned into the file's path by StageFilePath for reading
    // below.
    ASSERT_EQ(1, SaveStageFile("data\\stgk\\Actions", nullptr));
    // A fresh stage, so nothing read back can come from g_Stage's in-memory state.
    std::unique_ptr<cEdStage> pRead(new cEdStage());
    ASSERT_EQ(1, pRead->LoadFromFile(StageFilePath("data\\stgk\\Actions").c_str()));
    ASSERT_GE(pRead->m_Palette.m_vChara.size(), 2u);
    ASSERT_EQ(1u, pRead->m_Palette.m_vChara[1].m_vFlow.size());
    // Every command of every kind survives the write and read unchanged.
    EXPECT_EQ(Cur().m_vCmd, pRead->m_Palette.m_vChara[1].m_vFlow[0].m_vCmd);
}

// --- shot and sword ----------------------------------------------------------------------------------

TEST_F(ActionCmdTest, TheShotsFormationSetsItsParametersAndItsAim)
{
    OpenPage();
    Insert(FlowCmd::Shot, [](HWND h) {
        EXPECT_EQ("直進A", ComboText(h, IDC_SHOT_FORMATION));
        EXPECT_EQ("間隔(hbl)", H::ItemText(h, IDC_SHOT_FORMLABEL1));
        // The first formation has one parameter, so the second stays off.
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_FORM2));
        // 5 is typed before the switch; the 30 below shows a formation change loads the new
        // formation's default instead of keeping the old value.
        TypeInto(h, IDC_SHOT_FORM1, "5");
        Choose(h, IDC_SHOT_FORMATION, 2);
        EXPECT_EQ("角度", H::ItemText(h, IDC_SHOT_FORMLABEL1));
        EXPECT_EQ("30", H::ItemText(h, IDC_SHOT_FORM1));
        EXPECT_TRUE(IsItemEnabled(h, IDC_SHOT_FORM1));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_FORM2));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_FORM3));
        TypeInto(h, IDC_SHOT_FORM1, "500");
        // The range clamp runs on the kill-focus notice, so it is sent directly: 500 typed becomes
        // 180, the top of the range.
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_SHOT_FORM1, EN_KILLFOCUS), 0);
        EXPECT_EQ("180", H::ItemText(h, IDC_SHOT_FORM1)) << "the range of 拡散 is 0..180";
        Choose(h, IDC_SHOT_FORMATION, 0);
        // Back on formation 0 the field reads 0, not the 5 typed earlier, so each switch resets
        // it.
        EXPECT_EQ("0", H::ItemText(h, IDC_SHOT_FORM1));
        Choose(h, IDC_SHOT_FORMATION, 3);
        // Formation 3 forces aiming at a target and locks that box, while the aim kind, the target
        // number and the second formation field open up.
        EXPECT_EQ(1, H::ItemChecked(h, IDC_SHOT_AIMTARGET));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_AIMTARGET));
        EXPECT_TRUE(IsItemEnabled(h, IDC_SHOT_AIMKIND));
        EXPECT_TRUE(IsItemEnabled(h, IDC_SHOT_AIMTARGETNO)) << "the object is ターゲット";
        EXPECT_TRUE(IsItemEnabled(h, IDC_SHOT_FORM2)) << "列の数";
        TypeInto(h, IDC_SHOT_FORM2, "7");
        Choose(h, IDC_SHOT_MOVETYPE, 8);
        // Trajectory 8 relabels its first field and loads 4 as its default.
        EXPECT_EQ("波の最大(hbl)", H::ItemText(h, IDC_SHOT_MOVELABEL1));
        EXPECT_EQ("4", H::ItemText(h, IDC_SHOT_MOVE1));
        TypeInto(h, IDC_SHOT_MOVE3, "90");
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    const cEdShot s = *Cur().m_vCmd[0].m_pShot;
    // Form field 2 and move field 3 are stored at indices 1 and 2 of their arrays.
    EXPECT_EQ(3, s.m_cFormation);
    EXPECT_EQ(7, s.m_sFormParam[1]);
    EXPECT_EQ(1, s.m_cAimAtTarget);
    EXPECT_EQ(90, s.m_sMoveParam[2]);
    // Opened again, the shot keeps its formation and trajectory values.
    Reopen(0, "ショット", [](HWND h) {
        EXPECT_EQ("7", H::ItemText(h, IDC_SHOT_FORM2));
        EXPECT_EQ("90", H::ItemText(h, IDC_SHOT_MOVE3));
        Press(h, IDC_CMD_CANCEL);
    });
}

TEST_F(ActionCmdTest, TheSwordsTimeIsItsTypesTimeAtMost9999)
{
    cEdSwordType type;
    // Two positions of 6000 give 12000, above the cap, so the dialog shows 9999; the one-position
    // type gives 12.
    type.m_vPos.resize(2);
    type.m_vPos[0].m_nTime = 6000;
    type.m_vPos[1].m_nTime = 6000;
    cEdSwordType shortType;
    shortType.m_vPos.resize(1);
    shortType.m_vPos[0].m_nTime = 12;
    // The short type is first, so the dialog opens on it and shows 12.
    g_Database.m_vSwordType = {shortType, type};
    OpenPage();
    Insert(FlowCmd::Sword, [](HWND h) {
        EXPECT_EQ("12", H::ItemText(h, IDC_CMD_TIME));
        // The time is derived from the type, so the user cannot type it.
        EXPECT_FALSE(IsItemEnabled(h, IDC_CMD_TIME));
        Choose(h, IDC_SWORD_TYPE, 1);
        EXPECT_EQ("9999", H::ItemText(h, IDC_CMD_TIME));
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(9999, Cur().m_vCmd[0].m_sTime);
    // The chosen type's index, 1, is kept in the shot's m_cMoveType.
    EXPECT_EQ(1, Cur().m_vCmd[0].m_pShot->m_cMoveType);
}

// --- palettes ---------------------------------------------------------------------------------------

TEST_F(ActionCmdTest, ACommonEntryOffersTheCommonPaletteOnly)
{
    OpenPage();
    // With the common palette as the edit source the stage palette is offered nowhere below.
    ASSERT_EQ(EDITSRC_COMMON, g_nEditSource);
    Insert(FlowCmd::Shot, [](HWND h) {
        EXPECT_EQ((Texts{"なし", "コモンパレット"}), ComboLabels(h, IDC_SHOT_ITEMSRC));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_ITEM));
        Press(h, IDC_CMD_CANCEL);
    });
    // All three summon kinds offer the same single palette.
    for (int k : {FlowCmd::SummonBlock, FlowCmd::SummonChara, FlowCmd::SummonItem})
        Insert(k, [](HWND h) {
            EXPECT_EQ(Texts{"コモンパレット"}, ComboLabels(h, IDC_SUMMON_PALETTE));
            Press(h, IDC_CMD_CANCEL);
        });
    // Cancel on a newly inserted command removes it, so the four cancelled inserts leave the list
    // empty.
    EXPECT_TRUE(Cur().m_vCmd.empty()) << "cancelled new commands go";
}

TEST_F(ActionCmdTest, ThePaletteChosenFillsTheEntriesAndRemovingBlocksNeedsNone)
{
    OpenPage();
    // Set after the page opens; the dialogs read the source when they open, so both palettes are
    // offered.
    g_nEditSource = EDITSRC_STAGE;
    cPaletteLists& stage = g_Stage.m_Palette;
    // Three blocks with entry 0 left unnamed; the expected labels are built from the palettes by
    // MakeDataLabels, so the test does not fix their format.
    stage.m_vBlock.resize(3);
    stage.m_vBlock[1].m_strName = "床";
    stage.m_vBlock[2].m_strName = "壁";
    Texts vCommon, vStage;
    MakeDataLabels(vCommon, g_CommonPalette.m_vBlock);
    MakeDataLabels(vStage, stage.m_vBlock);
    Insert(FlowCmd::SummonBlock, [&](HWND h) {
        EXPECT_EQ((Texts{"コモンパレット", "ステージパレット"}), ComboLabels(h, IDC_SUMMON_PALETTE));
        EXPECT_EQ(vCommon, ComboLabels(h, IDC_SUMMON_ENTRY));
        // Changing the palette refills the entry list from that palette.
        Choose(h, IDC_SUMMON_PALETTE, 1);
        EXPECT_EQ(vStage, ComboLabels(h, IDC_SUMMON_ENTRY));
        Choose(h, IDC_SUMMON_ENTRY, 1);
        // Mode 1 removes blocks, so palette, entry and both failure options turn off.
        Choose(h, IDC_SUMMON_MODE, 1);
        for (int id : {IDC_SUMMON_PALETTE, IDC_SUMMON_ENTRY, IDC_SUMMON_FAILHERO, IDC_SUMMON_FAILENEMY})
            EXPECT_FALSE(IsItemEnabled(h, id)) << id;
        Choose(h, IDC_SUMMON_MODE, 2);
        EXPECT_TRUE(IsItemEnabled(h, IDC_SUMMON_ENTRY));
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    // Entry item 1 is stored as m_sEntry 2, one above the combo index, and palette 1 is the stage
    // palette.
    EXPECT_EQ(1, Cur().m_vCmd[0].m_pShot->m_cPalette);
    EXPECT_EQ(2, Cur().m_vCmd[0].m_pShot->m_sEntry);
    Insert(FlowCmd::SummonChara, [](HWND h) {
        // A new character summon starts with its life used at 100, and the faction opens only in
        // mode 2.
        EXPECT_EQ(1, H::ItemChecked(h, IDC_SHOT_USELIFE));
        EXPECT_EQ("100", H::ItemText(h, IDC_SHOT_LIFE));
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_FACTION));
        Choose(h, IDC_SUMMON_MODE, 2);
        EXPECT_TRUE(IsItemEnabled(h, IDC_SHOT_FACTION));
        Choose(h, IDC_SHOT_FORMATION, 3);
        Choose(h, IDC_SHOT_AIMKIND, 1);
        // With aim kind 1 the target number turns off; aim kind 0 turns it back on.
        EXPECT_FALSE(IsItemEnabled(h, IDC_SHOT_AIMTARGETNO)) << "the hero needs no target";
        Choose(h, IDC_SHOT_AIMKIND, 0);
        EXPECT_TRUE(IsItemEnabled(h, IDC_SHOT_AIMTARGETNO));
        Press(h, IDC_CMD_CANCEL);
    });
}

// --- flow operation and stage clear ----------------------------------------------------------------------

TEST_F(ActionCmdTest, TheFlowOperationEditsACopyOfItsConditions)
{
    OpenPage();
    // Emptied first, so the check at the end shows the dialog's copy of the conditions never
    // reaches the clipboard.
    g_vCondClipboard.clear();
    Insert(FlowCmd::FlowOp, [&](HWND h) {
        EXPECT_EQ(0, H::ItemChecked(h, IDC_FLOWOP_USE));
        // With conditions unticked the list and its buttons are all off.
        for (int id : {IDC_FLOWOP_LIST, IDC_FLOWOP_COMBINE, IDC_FLOWOP_INSERT, IDC_FLOWOP_EDIT, IDC_FLOWOP_DELETE})
            EXPECT_FALSE(IsItemEnabled(h, id)) << id;
        EXPECT_EQ("自分", ComboText(h, IDC_FLOWOP_WHOSE));
        EXPECT_EQ("このフロー", ComboText(h, IDC_FLOWOP_WHICH));
        EXPECT_EQ("開始", ComboText(h, IDC_FLOWOP_OP));
        EXPECT_EQ("-", ComboText(h, IDC_FLOWOP_ID));
        EXPECT_FALSE(IsItemEnabled(h, IDC_FLOWOP_ID));
        // Whose item 2 forces the which combo to the flow given by ID, locks it and opens the ID
        // field.
        Choose(h, IDC_FLOWOP_WHOSE, 2);
        EXPECT_EQ("指定IDのフロー", ComboText(h, IDC_FLOWOP_WHICH));
        EXPECT_FALSE(IsItemEnabled(h, IDC_FLOWOP_WHICH));
        EXPECT_TRUE(IsItemEnabled(h, IDC_FLOWOP_ID));
        ClickCheck(h, IDC_FLOWOP_USE);
        EXPECT_TRUE(IsItemEnabled(h, IDC_FLOWOP_LIST));
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(2, Cur().m_vCmd[0].m_vParam[1]);
    EXPECT_EQ(2, Cur().m_vCmd[0].m_vParam[3]);
    // Ticking the box is stored as the condition list being enabled.
    EXPECT_EQ(1, Cur().m_vCmd[0].m_pCondList->m_cEnabled);

    // A condition inserted and its chooser cancelled leaves the list; one confirmed is listed,
    // and Cancel leaves the command's conditions as they were.
    Texts vRowsAfterCancel, vRowsAfterOk;
    // The scripts below are queued by caption and run in order as each window opens during the
    // double click.
    ClearScripts();
    // Row 0 is selected so the double click below reopens the flow operation just stored.
    Select(IDC_FLOW_CMDLIST, {0});
    ScriptWindow("フローの操作", [](HWND h) { Press(h, IDC_FLOWOP_INSERT); });
    // Closing the kind chooser cancels the insert.
    ScriptWindow("条件", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); });
    ScriptWindow("フローの操作", [&](HWND h) {
        // Only the separator: the cancelled insert added no row.
        vRowsAfterCancel = H::ListRows(h, IDC_FLOWOP_LIST);
        Press(h, IDC_FLOWOP_INSERT);
    });
    // Kind 1 opens the common variable dialog, and its OK adds a condition above the separator.
    ScriptWindow("条件", [](HWND h) { Press(h, IDC_CONDKIND_1); });
    ScriptWindow("コモン変数条件", [](HWND h) { Press(h, IDC_COND_OK); });
    ScriptWindow("フローの操作", [&](HWND h) {
        vRowsAfterOk = H::ListRows(h, IDC_FLOWOP_LIST);
        // A copy made here belongs to the dialog.
        SendMessageA(h, WM_COMMAND, MAKEWPARAM(IDC_FLOWOP_LIST, LBN_SELCHANGE), 0);
        Press(h, IDC_CMD_CANCEL);
    });
    // The double click opens the dialog and returns after every queued script has run.
    Command(IDC_FLOW_CMDLIST, LBN_DBLCLK);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(Texts{SEPARATOR}, vRowsAfterCancel);
    ASSERT_EQ(2u, vRowsAfterOk.size());
    EXPECT_EQ(SEPARATOR, vRowsAfterOk[1]);
    // The confirmed condition went into the dialog's copy only, so Cancel leaves the stored list
    // empty.
    EXPECT_TRUE(Cur().m_vCmd[0].m_pCondList->m_vCond.empty()) << "Cancel keeps the command's conditions";
    EXPECT_TRUE(g_vCondClipboard.empty());
}

TEST_F(ActionCmdTest, TheStageClearsBrowseFillsAPathRelativeToTheProject)
{
    OpenPage();
    char szCur[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, szCur);
    // The chooser will return this absolute path under the current directory, which the dialog
    // must turn into a relative one.
    m_Ed.QueueFile(std::string(szCur) + "\\data\\stgk\\Next.stgk_980");
    Insert(FlowCmd::StageClear, [](HWND h) {
        // The number, browse button and facing start disabled, and the replay mark starts ticked.
        EXPECT_FALSE(IsItemEnabled(h, IDC_CLEAR_NUMBER));
        EXPECT_FALSE(IsItemEnabled(h, IDC_CLEAR_BROWSE));
        EXPECT_EQ("右向き", ComboText(h, IDC_CLEAR_FACING));
        EXPECT_FALSE(IsItemEnabled(h, IDC_CLEAR_FACING));
        EXPECT_EQ(1, H::ItemChecked(h, IDC_CLEAR_REPLAYMARK));
        // Destination 2 opens the browse button for the file chooser.
        Choose(h, IDC_CLEAR_DEST, 2);
        Press(h, IDC_CLEAR_BROWSE);
        // The current directory is stripped, leaving a path relative to the project.
        EXPECT_EQ("data\\stgk\\Next.stgk_980", H::ItemText(h, IDC_CLEAR_PATH));
        Press(h, IDC_CMD_OK);
    });
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ("data\\stgk\\Next.stgk_980", Cur().m_vCmd[0].m_strText);
}

