// The key condition dialog, the command kind chooser and the wait and movement dialogs, opened
// from the flow page's lists and driven as a user drives them.
#include "editor/flow/CmdKindWnd.h"
#include "editor/flow/KeyCondRules.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "tests/editor/flow/FlowPageFixture.h"

namespace {
// The text the command list is expected to show for cmd, from the same conversion the page uses.
std::string CmdLine(const cEdCmd& cmd)
{
    std::string s;
    CmdToText(s, cmd);
    return s;
}
} // namespace

TEST_F(FlowPageTest, ANewKeyConditionIsSetInItsDialogAndStoredOnOk)
{
    OpenPage();
    Texts vKeys;
    std::string strJudge;
    bool bMinEnabled = true, bMaxEnabled = true;
    std::string strMaxAfter;
    // The script reads the dialog's starting state before it changes anything, so the defaults are
    // checked as the new condition first shows them.
    ScriptWindow("キー条件", [&](HWND h) {
        // Every key combo's text is read, in the order KEYCOND_KEY_IDS lists them.
        for (WORD nId : KEYCOND_KEY_IDS) vKeys.push_back(ComboText(h, nId));
        strJudge = ComboText(h, IDC_KEYCOND_JUDGE);
        ChooseCombo(h, IDC_KEYCOND_LEFT, 1);
        ChooseCombo(h, IDC_KEYCOND_Z, 1);
        ChooseCombo(h, IDC_KEYCOND_RIGHT, 2);
        // Shortest 30 over a longest of 10: the longest follows.
        TypeInto(h, IDC_KEYCOND_MIN, "30");
        TypeInto(h, IDC_KEYCOND_MAX, "10");
        ChooseCombo(h, IDC_KEYCOND_JUDGE, 0);
        strMaxAfter = H::ItemText(h, IDC_KEYCOND_MAX);
        // "1～∞" takes both times out and keeps them.
        ClickCheck(h, IDC_KEYCOND_ANYTIME);
        // Enabled states are read after the check, which must take both time boxes out.
        bMinEnabled = IsItemEnabled(h, IDC_KEYCOND_MIN);
        bMaxEnabled = IsItemEnabled(h, IDC_KEYCOND_MAX);
        ClickButton(h, IDC_KEYCOND_OK);
    });
    Command(IDC_FLOW_KEYINSERT);
    EXPECT_EQ(Texts{"キー条件"}, ScriptsRan());
    // Every key combo starts at "--".
    EXPECT_EQ(Texts(KEY_STATE_COUNT, "--"), vKeys);
    EXPECT_EQ("全てのキーが真なら成立", strJudge);
    EXPECT_EQ("30", strMaxAfter);
    EXPECT_FALSE(bMinEnabled);
    EXPECT_FALSE(bMaxEnabled);
    ASSERT_EQ(1u, Cur().m_vKeyCond.size());
    const cEdKeyCond& k = Cur().m_vKeyCond[0];
    // LEFT lands at key index 1, RIGHT at 2 and Z at 11.
    EXPECT_EQ(1, k.m_vKey[1]);
    EXPECT_EQ(2, k.m_vKey[2]);
    EXPECT_EQ(1, k.m_vKey[11]);
    EXPECT_EQ(30, k.m_sTimeMin);
    // Shortest 30 and longest 30: the longest was raised to the shortest before OK, and the check
    // that took the boxes out kept both.
    EXPECT_EQ(30, k.m_sTimeMax);
    EXPECT_EQ(1, k.m_cTimeOpen);
    // RIGHT at state 2 does not show in the row, while the two keys at state 1 appear joined by
    // "+".
    EXPECT_EQ((Texts{"1～∞ ： ← + Z ", SEPARATOR}), Rows(IDC_FLOW_KEYLIST));
    // The flow's row and its record in the working copy follow at once.
    EXPECT_EQ(Cur(), m_pPage->m_vWorkFlows[0]);

    // OK at once stores times of at least 1; the new condition lands after the first.
    ClearScripts();
    ScriptWindow("キー条件", [](HWND h) { ClickButton(h, IDC_KEYCOND_OK); });
    Command(IDC_FLOW_KEYINSERT);
    ASSERT_EQ(2u, Cur().m_vKeyCond.size());
    // Typed nothing, yet both times stored as 1.
    EXPECT_EQ(1, Cur().m_vKeyCond[1].m_sTimeMin);
    EXPECT_EQ(1, Cur().m_vKeyCond[1].m_sTimeMax);
    // The second row lists no keys, since every combo stayed at "--".
    EXPECT_EQ((Texts{"1～∞ ： ← + Z ", "1～1 ： ", SEPARATOR}), Rows(IDC_FLOW_KEYLIST));
}

TEST_F(FlowPageTest, ACancelledNewKeyConditionLeavesOnlyTheOthers)
{
    OpenPage();
    // Two equal conditions of 5 to 8, each made by its own scripted dialog.
    for (int i = 0; i < 2; i++) {
        ScriptWindow("キー条件", [](HWND h) {
            TypeInto(h, IDC_KEYCOND_MIN, "5");
            TypeInto(h, IDC_KEYCOND_MAX, "8");
            ClickButton(h, IDC_KEYCOND_OK);
        });
        Command(IDC_FLOW_KEYINSERT);
    }
    ASSERT_EQ(2u, Cur().m_vKeyCond.size());
    const std::vector<cEdKeyCond> vBefore = Cur().m_vKeyCond;
    // Both rows selected, the new one inserted before the first, then cancelled.
    Select(IDC_FLOW_KEYLIST, {0, 1});
    ScriptWindow("キー条件", [](HWND h) { ClickButton(h, IDC_KEYCOND_CANCEL); });
    Command(IDC_FLOW_KEYINSERT);
    // The dialog did run; the check below shows the cancel left nothing of it.
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(vBefore, Cur().m_vKeyCond);
    // Both rows as before, with no row for the cancelled insert.
    EXPECT_EQ((Texts{"5～8 ： ", "5～8 ： ", SEPARATOR}), Rows(IDC_FLOW_KEYLIST));
    // An existing one edited and cancelled stays as it was.
    Select(IDC_FLOW_KEYLIST, {1});
    ScriptWindow("キー条件", [](HWND h) {
        // A key changed before the cancel, so a dropped change would show in the comparison below.
        ChooseCombo(h, IDC_KEYCOND_F, 1);
        ClickButton(h, IDC_KEYCOND_CANCEL);
    });
    Command(IDC_FLOW_KEYEDIT);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(vBefore, Cur().m_vKeyCond);
}

TEST_F(FlowPageTest, TheChooserOffersEveryKindAndRunsTheWaitDialog)
{
    OpenPage();
    Texts vLabels;
    std::vector<bool> vEnabled;
    int nHidden = 0;
    std::string strTime;
    ScriptWindow("コマンド", [&](HWND h) {
        // Kind 0 is skipped; hidden buttons are only counted, visible ones have their label and
        // enabled state recorded in order.
        for (int k = 1; k < CMD_KIND_ENTRIES; k++) {
            const WORD nId = CmdKindButtonId(k);
            if (!IsItemVisible(h, nId)) {
                nHidden++;
                continue;
            }
            vLabels.push_back(H::ItemText(h, nId));
            vEnabled.push_back(IsItemEnabled(h, nId));
        }
        // Wait is then chosen, so the same run also covers its dialog.
        ClickButton(h, CmdKindButtonId(FlowCmd::Wait));
    });
    ScriptWindow("ウエイト", [&](HWND h) {
        strTime = H::ItemText(h, IDC_CMD_TIME);
        TypeInto(h, IDC_CMD_TIME, "30");
        ClickButton(h, IDC_CMD_OK);
    });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_EQ((Texts{"コマンド", "ウエイト"}), ScriptsRan());
    // 39 visible kind buttons and 6 hidden ones.
    ASSERT_EQ(39u, vLabels.size());
    EXPECT_EQ(6, nHidden);
    // Indexing by k - 1 holds only while every button from 1 to Count - 1 is visible, since hidden
    // ones leave no gap in vLabels.
    for (int k = 1; k < FlowCmd::Count; k++) {
        EXPECT_EQ(GetCmdKind(CMDSET_FLOW, k).m_strLabel, vLabels[(size_t)k - 1]) << k;
        EXPECT_TRUE(vEnabled[(size_t)k - 1]) << "every kind has its dialog: " << k;
    }
    // A new wait's time box starts at 1.
    EXPECT_EQ("1", strTime);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    const cEdCmd cmd = Cur().m_vCmd[0];
    EXPECT_EQ(CMDSET_FLOW, cmd.m_cSet);
    EXPECT_EQ(FlowCmd::Wait, cmd.m_cKind);
    EXPECT_EQ(30, cmd.m_sTime);
    // The list row is exactly what CmdToText makes of the stored command.
    EXPECT_EQ((Texts{CmdLine(cmd), SEPARATOR}), Rows(IDC_FLOW_CMDLIST));
    EXPECT_EQ("1 ×1 - -", Rows(IDC_FLOW_LIST)[0]);

    // An existing command opens its own dialog, the chooser unseen; cancel changes nothing.
    ClearScripts();
    Select(IDC_FLOW_CMDLIST, {0});
    ScriptWindow("ウエイト", [](HWND h) {
        TypeInto(h, IDC_CMD_TIME, "99");
        ClickButton(h, IDC_CMD_CANCEL);
    });
    // A double click on the selected row opens the command's dialog directly.
    Command(IDC_FLOW_CMDLIST, LBN_DBLCLK);
    EXPECT_EQ(Texts{"ウエイト"}, ScriptsRan());
    // No window captioned with the chooser's caption exists after the double click.
    EXPECT_FALSE(H::FindWnd(nullptr, "コマンド"));
    EXPECT_EQ(cmd, Cur().m_vCmd[0]);

    // The chooser's close box ends it with 0: the new command goes again.
    ClearScripts();
    // The chooser is shut by its close box rather than by a kind button.
    ScriptWindow("コマンド", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    // Still the one wait: nothing was inserted.
    EXPECT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(cmd, Cur().m_vCmd[0]);
}

TEST_F(FlowPageTest, SpeedAndDistanceRefusesARatioUnderOneTenth)
{
    OpenPage();
    std::string strRatio;
    bool bOpenAfterRefusal = false;
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::LineMove)); });
    ScriptWindow("直線移動", [&](HWND h) {
        // A new line move shows time 1 and maximum speed 200.
        EXPECT_EQ("1", H::ItemText(h, IDC_CMD_TIME));
        EXPECT_EQ("200", H::ItemText(h, IDC_MOVE_MAXSPEED));
        // Speed type item 2 and distance unit item 0, the pairing the refusal is about.
        ChooseCombo(h, IDC_MOVE_SPEEDTYPE, 2);
        ChooseCombo(h, IDC_MOVE_DISTUNIT, 0);
        TypeInto(h, IDC_MOVE_DIST, "1");
        // With distance 1, the shown -0.10 at speed -160 puts 161 at about 0.099, just under the
        // bound, and speed 0 is refused as well; each OK brings one box and leaves the dialog
        // open.
        for (const char* psz : {"161", "0"}) {
            TypeInto(h, IDC_MOVE_SPEED, psz);
            ClickButton(h, IDC_CMD_OK);
        }
        bOpenAfterRefusal = IsWindow(h) && IsWindowVisible(h);
        // -160 sits exactly on the -0.10 bound and is accepted.
        TypeInto(h, IDC_MOVE_SPEED, "-160");
        strRatio = H::ItemText(h, IDC_MOVE_RATIO);
        ClickButton(h, IDC_CMD_OK);
    });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_TRUE(bOpenAfterRefusal);
    std::vector<std::string> vTexts;
    // The boxes the harness captured, in the order they came.
    for (const sCapturedBox& b : m_Ed.Boxes()) vTexts.push_back(b.strText);
    // One box per refused OK: two in all.
    EXPECT_EQ(Texts(2, "「距離÷速度」を0.10以上、または-0.10以下にして下さい！"), vTexts);
    EXPECT_EQ("距離(dot)÷速度　＝　-0.10 (※分身は無視)", strRatio);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    const cEdMove& m = *Cur().m_vCmd[0].m_pMove;
    EXPECT_EQ(2, m.m_cSpeedSpec);
    // The accepted speed is stored as typed, sign included.
    EXPECT_EQ(-160, m.m_sSpeed);
    EXPECT_EQ(1, m.m_sDistance);
}

TEST_F(FlowPageTest, TimeAndDistanceWarnsAndTheUserDecides)
{
    OpenPage();
    // Answers are queued in order: the first warning gets No, the second Yes.
    m_Ed.AnswerBox("警告", IDNO);
    m_Ed.AnswerBox("警告", IDYES);
    std::string strRatio;
    bool bOpenAfterNo = false;
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::GroundTurnMove)); });
    ScriptWindow("地上折り返し移動", [&](HWND h) {
        // Speed type item 1, set by time and distance.
        ChooseCombo(h, IDC_MOVE_SPEEDTYPE, 1);
        TypeInto(h, IDC_MOVE_DIST, "64");
        TypeInto(h, IDC_CMD_TIME, "1");
        strRatio = H::ItemText(h, IDC_MOVE_RATIO);
        ClickButton(h, IDC_CMD_OK);
        // After No the dialog must still exist; the second OK, answered Yes, closes it and stores
        // the command.
        bOpenAfterNo = IsWindow(h) != FALSE;
        ClickButton(h, IDC_CMD_OK);
    });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ("距離(dot)÷時間　＝　1024.0 (※分身は無視)", strRatio);
    EXPECT_TRUE(bOpenAfterNo);
    // One warning per OK: two in all.
    ASSERT_EQ(2u, m_Ed.BoxesTitled("警告").size());
    EXPECT_EQ(MOVE_TIME_WARNING, m_Ed.BoxesTitled("警告")[0].strText);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ(64, Cur().m_vCmd[0].m_pMove->m_sDistance);
    EXPECT_EQ(1, Cur().m_vCmd[0].m_pMove->m_cSpeedSpec);
}

TEST_F(FlowPageTest, TheLineMoveTargetKindLocksTheMirrorsAndTheInputDirectionTheRotationMirror)
{
    OpenPage();
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::LineMove)); });
    ScriptWindow("直線移動", [&](HWND h) {
        // By direction: the input direction takes out the rotation mirror.
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_MIRRORROT));
        ChooseCombo(h, IDC_MOVE_DIR, 12);
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_MIRRORROT));
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_COORDTYPE));
        // By target coordinates on the screen: both mirrors unchecked and locked.
        ChooseCombo(h, IDC_MOVE_DIRTYPE, 1);
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_MIRRORROT));
        // The X mirror starts checked before the coordinate kind is changed.
        EXPECT_EQ(1, H::ItemChecked(h, IDC_MOVE_MIRRORX));
        // Item 3 of the coordinate kind is the screen-target kind that clears and locks both
        // mirrors.
        ChooseCombo(h, IDC_MOVE_COORDTYPE, 3);
        EXPECT_EQ(0, H::ItemChecked(h, IDC_MOVE_MIRRORX));
        EXPECT_EQ(0, H::ItemChecked(h, IDC_MOVE_MIRRORY));
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_MIRRORX));
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_MIRRORY));
        // Back to a relative kind: offered again, still unchecked.
        ChooseCombo(h, IDC_MOVE_COORDTYPE, 1);
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_MIRRORX));
        EXPECT_EQ(0, H::ItemChecked(h, IDC_MOVE_MIRRORX));
        // Inertia and the animation of its own.
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_MAXSPEED));
        ClickCheck(h, IDC_MOVE_INERTIA);
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_MAXSPEED));
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_TURNFACTOR));
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_ANIME));
        // Animation type item 2 enables the animation box.
        ChooseCombo(h, IDC_MOVE_ANIMETYPE, 2);
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_ANIME));
        ClickButton(h, IDC_CMD_OK);
    });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    const cEdMove& m = *Cur().m_vCmd[0].m_pMove;
    // The stored record keeps the last choices: direction kind 1, target kind 1, both mirrors 0,
    // inertia on and animation mode 2.
    EXPECT_EQ(1, m.m_cSpecType);
    EXPECT_EQ(1, m.m_cTargetType);
    EXPECT_EQ(0, m.m_cMirrorX);
    EXPECT_EQ(0, m.m_cMirrorY);
    EXPECT_EQ(1, m.m_cInertia);
    EXPECT_EQ(2, m.m_cAnimeMode);
}

TEST_F(FlowPageTest, ANewCircleMoveShowsItsDefaultsWithTheTimeTakenOut)
{
    OpenPage();
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::CircleMove)); });
    ScriptWindow("円移動", [&](HWND h) {
        // A new circle move shows speed 20, start 0, end 360 and radius 6.
        EXPECT_EQ("20", H::ItemText(h, IDC_MOVE_SPEED));
        EXPECT_EQ("0", H::ItemText(h, IDC_CIRCLE_START));
        EXPECT_EQ("360", H::ItemText(h, IDC_CIRCLE_END));
        EXPECT_EQ("6", H::ItemText(h, IDC_CIRCLE_RADIUS));
        EXPECT_EQ("速度を指定", ComboText(h, IDC_MOVE_SPEEDTYPE));
        // With speed given, both time boxes are out and the speed box is in.
        EXPECT_FALSE(IsItemEnabled(h, IDC_CMD_TIME));
        EXPECT_FALSE(IsItemEnabled(h, IDC_CMD_TIMECLONE));
        EXPECT_TRUE(IsItemEnabled(h, IDC_MOVE_SPEED));
        // Item 0 swaps them: time in, speed out.
        ChooseCombo(h, IDC_MOVE_SPEEDTYPE, 0);
        EXPECT_TRUE(IsItemEnabled(h, IDC_CMD_TIME));
        EXPECT_FALSE(IsItemEnabled(h, IDC_MOVE_SPEED));
        ClickButton(h, IDC_CMD_CANCEL);
    });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_TRUE(Cur().m_vCmd.empty()) << "a cancelled new command goes again";
}

// Kind 8 runs the kind-7 class on a template with the time group only.
TEST_F(FlowPageTest, TheDisablingOfMovementRunsOnItsTimeGroupAlone)
{
    OpenPage();
    bool bSpeedTypeThere = true;
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::DisableMove)); });
    ScriptWindow("移動の無効化", [&](HWND h) {
        // The speed type control is absent from this dialog.
        bSpeedTypeThere = GetDlgItem(h, IDC_MOVE_SPEEDTYPE) != nullptr;
        TypeInto(h, IDC_CMD_TIME, "12");
        ClickButton(h, IDC_CMD_OK);
    });
    Command(IDC_FLOW_CMDINSERT);
    EXPECT_TRUE(ScriptsDone());
    EXPECT_FALSE(bSpeedTypeThere);
    // No box came up although controls the class uses are absent.
    EXPECT_TRUE(m_Ed.Boxes().empty()) << "no missing control stops the editor";
    EXPECT_TRUE(m_Ed.Running());
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    const cEdCmd& cmd = Cur().m_vCmd[0];
    EXPECT_EQ(FlowCmd::DisableMove, cmd.m_cKind);
    EXPECT_EQ(12, cmd.m_sTime);
    // The move record keeps the new command's values: nothing of the absent controls.
    cEdCmd fresh;
    fresh.SetDefault();
    fresh.m_cKind = FlowCmd::DisableMove;
    // The expected record is built the way a new command of this kind is made, so any field the
    // dialog wrote from its absent controls would differ.
    SetNewCmdDefaults(fresh, FlowCmd::DisableMove);
    ASSERT_TRUE(cmd.m_pMove);
    EXPECT_EQ(*fresh.m_pMove, *cmd.m_pMove);
}

TEST_F(FlowPageTest, EveryMovementDialogOpensOverTheCommandListAndKeepsWhatItShows)
{
    OpenPage();
    struct sCase {
        int nKind;
        const char* pszCaption;
    } aCases[] = {{FlowCmd::RushMove, "突撃移動"}, {FlowCmd::HomingMove, "誘導移動"},
                  {FlowCmd::OffscreenMove, "画面外回避移動"}};
    RECT rcList;
    // The list's place is taken once; each dialog's centre is compared with it.
    GetWindowRect(GetDlgItem(Page(), IDC_FLOW_CMDLIST), &rcList);
    for (const sCase& c : aCases) {
        // Each case starts with no steps, so the chooser step of the last case cannot match.
        ClearScripts();
        POINT ptCentre = {0, 0};
        ScriptWindow("コマンド", [&](HWND h) { ClickButton(h, CmdKindButtonId(c.nKind)); });
        ScriptWindow(c.pszCaption, [&](HWND h) {
            RECT rc;
            GetWindowRect(h, &rc);
            // The centre is taken while the dialog is shown, before OK closes it.
            ptCentre = {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
            ClickButton(h, IDC_CMD_OK);
        });
        Command(IDC_FLOW_CMDINSERT);
        EXPECT_TRUE(ScriptsDone()) << c.pszCaption;
        // Centred over the list, unless the screen's edge pushed it.
        EXPECT_NEAR((rcList.left + rcList.right) / 2, ptCentre.x, 200) << c.pszCaption;
    }
    ASSERT_EQ(3u, Cur().m_vCmd.size());
    EXPECT_EQ(FlowCmd::RushMove, Cur().m_vCmd[0].m_cKind);
    EXPECT_EQ(FlowCmd::HomingMove, Cur().m_vCmd[1].m_cKind);
    // A new homing move keeps accuracy 0.
    EXPECT_EQ(0, Cur().m_vCmd[1].m_pMove->m_sAccuracy);
    EXPECT_EQ(FlowCmd::OffscreenMove, Cur().m_vCmd[2].m_cKind);
    // A new offscreen move keeps maximum speed 200.
    EXPECT_EQ(200, Cur().m_vCmd[2].m_pMove->m_sMaxSpeed);
}
