// The kind chooser and the seven condition dialogs run modally from a page, their controls
// set as a user sets them.
#include "common/util/ProjectPaths.h"
#include "common/wnd/GenericDlgIds.h"
#include "resources/editor/ConditionIds.h"
#include "model/flow/FlowLabels.h"
#include "model/stage/OpenStage.h"
#include "model/stage/ValInfo.h"
#include "tests/editor/harness/DataWndFixture.h"

// The condition editors run on the data pages that host them.
typedef DataWndTest CondWndTest;

namespace {
// Returns the selected combo item's text, or an empty string when nothing is selected, since
// CB_GETCURSEL gives CB_ERR (-1) then.
std::string Sel(HWND hDlg, int nId)
{
    HWND hCombo = GetDlgItem(hDlg, nId);
    const int n = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
    if (n < 0) return "";
    char sz[512] = "";
    SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)n, (LPARAM)sz);
    return sz;
}

// Reads the control's text; GetDlgItemTextA cuts it to fit the buffer.
std::string Text(HWND hDlg, int nId)
{
    char sz[512] = "";
    GetDlgItemTextA(hDlg, nId, sz, sizeof(sz));
    return sz;
}

// BM_GETCHECK gives 0 unchecked, 1 checked, 2 indeterminate.
int Checked(HWND hDlg, int nId) { return (int)SendDlgItemMessageA(hDlg, nId, BM_GETCHECK, 0, 0); }
} // namespace

TEST_F(CondWndTest, TheChooserOffersDistanceOnPagesOnlyWithTheCharacterPalette)
{
    OpenPage();
    struct sCase {
        int nPaletteKind;
        int nListKind;
        bool bOffered;
    } aCases[] = {{0, CONDLIST_PAGE, false}, {2, CONDLIST_PAGE, false}, {1, CONDLIST_PAGE, true},
                  {0, CONDLIST_FLOWSTART, true}, {0, CONDLIST_FLOWOP, true}};
    for (const sCase& c : aCases) {
        g_EditSession.m_nKind = c.nPaletteKind;
        Texts vLabels;
        // Starts opposite the expected value, so the check fails if the chooser never opened.
        bool bEnabled = !c.bOffered;
        // A new script each iteration, so every case answers its own chooser.
        cWindowScript script({{"条件", [&](HWND h) {
                                   for (int id = IDC_CONDKIND_1; id <= IDC_CONDKIND_7; id++) vLabels.push_back(Text(h, id));
                                   bEnabled = IsItemEnabled(h, IDC_CONDKIND_7);
                                   // Closing the chooser cancels, so NewCond returns false and
                                   // adds nothing.
                                   SendMessageA(h, WM_CLOSE, 0, 0);
                               }}});
        EXPECT_FALSE(Panel().NewCond(KindSlot(), &m_Manager, c.nListKind));
        EXPECT_EQ(c.bOffered, bEnabled) << c.nPaletteKind << " " << c.nListKind;
        // All seven kinds are always listed; only the distance button's enabled state varies.
        EXPECT_EQ((Texts{"コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件", "ステータス条件2",
                         "ステータス条件3", "距離条件"}),
                  vLabels);
        EXPECT_TRUE(Conds().empty());
    }
}

TEST_F(CondWndTest, AnExistingConditionOpensItsDialogAtOnce)
{
    cCond c;
    c.m_cKind = COND_CHARA_VAR;
    c.m_sVarNo = 4;
    c.m_nValue = 7;
    // Compare value 3 is shown as 以下.
    c.m_cCompare = 3;
    m_vSeed = {c};
    OpenPage();
    // With row 0 selected the edit opens that kind's dialog directly, skipping the chooser.
    Select({0});
    cWindowScript script({{"キャラ変数条件", [](HWND h) {
                               EXPECT_EQ("4 キャラ変数-4", Sel(h, IDC_COND_CHARAVAR));
                               EXPECT_EQ("7", Text(h, IDC_COND_VALUE));
                               EXPECT_EQ("以下", Sel(h, IDC_COND_COMPARE));
                               // Changes made before Cancel must not reach the stored condition.
                               ChooseCombo(h, IDC_COND_CHARAVAR, 0);
                               TypeInto(h, IDC_COND_VALUE, "99");
                               ClickButton(h, IDC_COND_CANCEL);
                           }}});
    // 0 is the result for a cancelled edit.
    EXPECT_EQ(0, Panel().EditCurrent(KindSlot(), &m_Manager, CONDLIST_PAGE));
    EXPECT_EQ((Texts{"キャラ変数条件"}), script.Ran()) << "the chooser never shows";
    EXPECT_EQ(c, Conds()[0]);
    // OK stores what the dialog shows; a double click edits as the edit button does.
    cWindowScript ok({{"キャラ変数条件", [](HWND h) {
                           // Item 7 is variable 8: the variable number is the combo index plus
                           // one.
                           ChooseCombo(h, IDC_COND_CHARAVAR, 7);
                           ClickButton(h, IDC_COND_OK);
                       }}});
    Command(1044, LBN_DBLCLK);
    EXPECT_EQ(8, Conds()[0].m_sVarNo);
    // The row is rebuilt from the stored condition, with the value and comparison kept.
    EXPECT_EQ("キャラ変数条件 ： キャラ変数 「8 キャラ変数-8」が 7 以下", Rows()[0]);
}

TEST_F(CondWndTest, WithoutADataWindowAKindIsTakenWithoutADialog)
{
    // With no data window the chooser's button is taken as the kind and no kind dialog follows.
    OpenDataWindow(CONDHOST_NONE);
    OpenPage();
    cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_2); }}});
    EXPECT_TRUE(Panel().NewCond(KindSlot(), &m_Manager, CONDLIST_PAGE));
    ASSERT_EQ(1u, Conds().size());
    // Button 2 gives the stage variable kind.
    EXPECT_EQ(COND_STAGE_VAR, Conds()[0].m_cKind);
    EXPECT_EQ((Texts{"条件"}), script.Ran());
}

TEST_F(CondWndTest, ANewDistanceConditionAndItsDisplayOptions)
{
    // Palette kind 1 makes the distance kind available on a page.
    g_EditSession.m_nKind = 1;
    OpenPage();
    cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_7); }},
                          {"距離条件", [](HWND h) {
                               // A new distance condition starts at distance 10 and offset 0 with
                               // both boxes ticked, hidden.
                               EXPECT_EQ("10", Text(h, IDC_DISTCOND_DIST));
                               EXPECT_EQ("0", Text(h, IDC_DISTCOND_OFFSET));
                               EXPECT_EQ(1, Checked(h, IDC_DISTCOND_UNBORN));
                               EXPECT_EQ(1, Checked(h, IDC_DISTCOND_TRANSPARENT));
                               EXPECT_EQ("表示しない", Sel(h, IDC_DISTCOND_SHOW));
                               EXPECT_EQ((Texts{"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹"}),
                                         ComboLabels(h, IDC_DISTCOND_COLOR));
                               for (int id : {IDC_DISTCOND_COLOR, IDC_DISTCOND_UNBORN, IDC_DISTCOND_TRANSPARENT})
                                   EXPECT_FALSE(IsItemEnabled(h, id)) << id;
                               // Display item 2 opens colour and both boxes, and item 0 closes
                               // them again.
                               ChooseCombo(h, IDC_DISTCOND_SHOW, 2);
                               for (int id : {IDC_DISTCOND_COLOR, IDC_DISTCOND_UNBORN, IDC_DISTCOND_TRANSPARENT})
                                   EXPECT_TRUE(IsItemEnabled(h, id)) << id;
                               ChooseCombo(h, IDC_DISTCOND_SHOW, 0);
                               EXPECT_FALSE(IsItemEnabled(h, IDC_DISTCOND_COLOR));
                               ChooseCombo(h, IDC_DISTCOND_SHOW, 1);
                               ChooseCombo(h, IDC_DISTCOND_COLOR, 7);
                               // 55 typed is clamped to 40 when stored.
                               TypeInto(h, IDC_DISTCOND_DIST, "55");
                               TypeInto(h, IDC_DISTCOND_OFFSET, "-3");
                               ClickButton(h, IDC_COND_OK);
                           }}});
    Command(1041);
    ASSERT_EQ(2u, script.Ran().size());
    ASSERT_EQ(1u, Conds().size());
    const cCond& c = Conds()[0];
    EXPECT_EQ(COND_DISTANCE, c.m_cKind);
    EXPECT_EQ(40, c.m_nValue) << "the distance stays within 0..40";
    // The offset goes into m_sRightVarNo, the display item into m_cLeftSrc and the colour into
    // m_cIndex; the two boxes left ticked give the remaining 1s.
    EXPECT_EQ(-3, c.m_sRightVarNo);
    EXPECT_EQ(1, c.m_cLeftSrc);
    EXPECT_EQ(7, c.m_cIndex);
    EXPECT_EQ(1, c.m_cRightSrc);
    EXPECT_EQ(1, c.m_cRightTarget);
}

TEST_F(CondWndTest, TheStateConditionChangesItsListsWithTheTarget)
{
    OpenPage();
    cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_5); }},
                          {"ステータス条件2", [](HWND h) {
                               EXPECT_EQ("主人公", Sel(h, IDC_STATECOND_TARGET));
                               EXPECT_EQ("透明", Sel(h, IDC_STATECOND_STATE));
                               EXPECT_EQ("OFF", Sel(h, IDC_STATECOND_VALUE));
                               // Target 5 swaps the state list for the two scroll states and their
                               // value names.
                               ChooseCombo(h, IDC_STATECOND_TARGET, 5);
                               EXPECT_EQ((Texts{"横スクロール", "縦スクロール"}), ComboLabels(h, IDC_STATECOND_STATE));
                               EXPECT_EQ("横スクロール", Sel(h, IDC_STATECOND_STATE));
                               EXPECT_EQ("主人公の位置に合わせてスクロール", Sel(h, IDC_STATECOND_VALUE));
                               // Back on a character target the state and value lists are restored
                               // to their first items.
                               ChooseCombo(h, IDC_STATECOND_TARGET, 2);
                               EXPECT_EQ("透明", Sel(h, IDC_STATECOND_STATE));
                               EXPECT_EQ("OFF", Sel(h, IDC_STATECOND_VALUE));
                               // 巨大化: its values start at 1.
                               ChooseCombo(h, IDC_STATECOND_STATE, 4);
                               EXPECT_EQ("しない", ComboLabels(h, IDC_STATECOND_VALUE)[0]);
                               ChooseCombo(h, IDC_STATECOND_VALUE, 2);
                               ClickButton(h, IDC_COND_OK);
                           }}});
    Command(1041);
    ASSERT_EQ(1u, Conds().size());
    EXPECT_EQ(2, Conds()[0].m_cTarget);
    EXPECT_EQ(5, Conds()[0].m_cIndex);
    EXPECT_EQ(3, Conds()[0].m_sVarNo);
    EXPECT_EQ("ステータス条件2 ： ターゲット2 の 巨大化 が ×9 である", Rows()[0]);
}

TEST_F(CondWndTest, AnExistingScrollStateKeepsItsValue)
{
    cCond c;
    // Target 5, state 0, value 1 is a scroll state with its value not at the first item.
    c.m_cKind = COND_STATE;
    c.m_cTarget = 5;
    c.m_cIndex = 0;
    c.m_sVarNo = 1;
    m_vSeed = {c};
    OpenPage();
    Select({0});
    cWindowScript script({{"ステータス条件2", [](HWND h) {
                               EXPECT_EQ("横スクロール", Sel(h, IDC_STATECOND_STATE));
                               // Refilling the lists for target 5 keeps the stored value instead
                               // of resetting it, so OK stores the condition unchanged.
                               EXPECT_EQ("オートスクロール", Sel(h, IDC_STATECOND_VALUE));
                               ClickButton(h, IDC_COND_OK);
                           }}});
    Command(1042);
    EXPECT_EQ(c, Conds()[0]);
}

TEST_F(CondWndTest, TheStatusConditionFollowsItsStatus)
{
    OpenPage();
    cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_4); }},
                          {"ステータス条件", [](HWND h) {
                               EXPECT_EQ((Texts{"ステータス", "変数"}), ComboLabels(h, IDC_STCOND_SUBJECT));
                               EXPECT_EQ("システム", ComboLabels(h, IDC_STCOND_TARGET).back());
                               EXPECT_EQ("1 キャラ変数-1", Sel(h, IDC_STCOND_VAR));
                               // Status 0 takes a variable, so its variable combo is open and
                               // renaming starts disabled.
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_VAR));
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_RENAME));
                               // HP takes a percentage; the variable combo turns off.
                               ChooseCombo(h, IDC_STCOND_STATUS, 1);  // HP
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_PERCENT));
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_VAR));
                               SendDlgItemMessageA(h, IDC_STCOND_PERCENT, BM_SETCHECK, BST_CHECKED, 0);
                               TypeInto(h, IDC_STCOND_VALUE, "500");
                               // Switching to キャラID turns the percentage off and clears it, and
                               // the 500 typed is clamped to 99.
                               ChooseCombo(h, IDC_STCOND_STATUS, 5);  // キャラID
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_PERCENT));
                               EXPECT_EQ(0, Checked(h, IDC_STCOND_PERCENT));
                               EXPECT_EQ("99", Text(h, IDC_STCOND_VALUE));
                               // Y with an absolute or screen coordinate asks for the giant's point.
                               ChooseCombo(h, IDC_STCOND_STATUS, 7);
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_COORD));
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_GIANT));
                               ChooseCombo(h, IDC_STCOND_COORD, 1);
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_GIANT));
                               ChooseCombo(h, IDC_STCOND_COORD, 0);
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_GIANT));
                               ChooseCombo(h, IDC_STCOND_COORD, 2);
                               // Status 6 keeps the coordinate open but never the giant box.
                               ChooseCombo(h, IDC_STCOND_STATUS, 6);
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_COORD));
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_GIANT)) << "X never";
                               ChooseCombo(h, IDC_STCOND_STATUS, 5);
                               // The system's statuses: HP's place is the horizontal scroll
                               // speed, which takes no percentage.
                               ChooseCombo(h, IDC_STCOND_STATUS, 1);
                               SendDlgItemMessageA(h, IDC_STCOND_PERCENT, BM_SETCHECK, BST_CHECKED, 0);
                               // For target 5 slot 1 becomes the horizontal scroll speed, which
                               // has no percentage.
                               ChooseCombo(h, IDC_STCOND_TARGET, 5);
                               EXPECT_EQ("横スクロール速度", Sel(h, IDC_STCOND_STATUS));
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_PERCENT));
                               EXPECT_EQ(0, Checked(h, IDC_STCOND_PERCENT));
                               EXPECT_EQ("横スクロール速度", ComboLabels(h, IDC_STCOND_STATUS)[1]);
                               ChooseCombo(h, IDC_STCOND_STATUS, 1);
                               TypeInto(h, IDC_STCOND_VALUE, "1000");
                               ChooseCombo(h, IDC_STCOND_TARGET, 0);
                               ChooseCombo(h, IDC_STCOND_STATUS, 5);
                               // The right side: a variable of the stage.
                               ChooseCombo(h, IDC_STCOND_OPERAND, 3);
                               EXPECT_FALSE(IsItemEnabled(h, IDC_STCOND_VALUE));
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_VARKIND2));
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_RENAME2));
                               ChooseCombo(h, IDC_STCOND_OPERAND, 0);
                               // 500 is typed with キャラID still chosen, so the clamp also applies
                               // when OK stores it.
                               TypeInto(h, IDC_STCOND_VALUE, "500");
                               ClickButton(h, IDC_COND_OK);
                           }}});
    Command(1041);
    ASSERT_EQ(2u, script.Ran().size());
    ASSERT_EQ(1u, Conds().size());
    EXPECT_EQ(5, Conds()[0].m_cIndex);
    EXPECT_EQ(99, Conds()[0].m_nValue) << "500 is beyond キャラID's -99..99";
    EXPECT_EQ(0, Conds()[0].m_cPercent);
    EXPECT_EQ("ステータス条件 ： 主人公 の キャラID が 99 である", Rows()[0]);
}

TEST_F(CondWndTest, RenamingACommonVariableIn196WritesItsFileAtOnce)
{
    cCond c;
    c.m_cKind = COND_COMMON_VAR;
    c.m_sVarNo = 5;
    m_vSeed = {c};
    OpenPage();
    Select({0});
    cWindowScript script({{"コモン変数条件", [](HWND h) {
                               // Common variable 5 is listed with its name as 005 残機.
                               EXPECT_EQ("005 残機", Sel(h, IDC_COND_COMMONVAR));
                               // Rename opens the name input box.
                               ClickButton(h, IDC_COND_RENAME);
                           }},
                          {"変数名の入力", [](HWND h) {
                               TypeInto(h, IDC_INPUT_EDIT, "ライフ");
                               ClickButton(h, IDC_INPUT_OK);
                           }},
                          {"コモン変数条件", [](HWND h) {
                               // The combo shows the new name at once.
                               EXPECT_EQ("005 ライフ", Sel(h, IDC_COND_COMMONVAR));
                               ClickButton(h, IDC_COND_CANCEL);
                           }}});
    Command(1042);
    ASSERT_EQ(3u, script.Ran().size());
    EXPECT_EQ("ライフ", g_CommonVarList[5].m_strName);
    std::vector<cValInfo> vRead;
    // 1 means read; the names file is written at the rename, though the condition itself is
    // cancelled afterwards.
    ASSERT_EQ(1, LoadValInfoList(vRead, "data\\GValInfo.dat")) << "written at the rename";
    // The whole list is written, keeping the other names such as variable 3.
    ASSERT_EQ((size_t)VAR_COUNT, vRead.size());
    EXPECT_EQ("ライフ", vRead[5].m_strName);
    EXPECT_EQ("所持金", vRead[3].m_strName);
    EXPECT_EQ(c, Conds()[0]) << "the condition itself was cancelled";
    // A successful write shows no message box.
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(CondWndTest, AFailedWriteOfTheNamesIsReported)
{
    cCond c;
    c.m_cKind = COND_COMMON_VAR;
    c.m_sVarNo = 3;
    m_vSeed = {c};
    OpenPage();
    Select({0});
    // Removes an empty data folder if one is left, so the folders below can be made.
    RemoveDirectoryA("data");
    // A folder where the file should be: the names cannot be written.
    CreateDirectoryA("data", nullptr);
    // A directory with the file's name makes writing the names file fail.
    CreateDirectoryA("data\\GValInfo.dat", nullptr);
    cWindowScript script({{"コモン変数条件", [](HWND h) { ClickButton(h, IDC_COND_RENAME); }},
                          {"変数名の入力", [](HWND h) {
                               TypeInto(h, IDC_INPUT_EDIT, "お金");
                               ClickButton(h, IDC_INPUT_OK);
                           }},
                          {"コモン変数条件", [](HWND h) { ClickButton(h, IDC_COND_OK); }}});
    Command(1042);
    // Removed after the run so the directory does not stay in the file's place.
    RemoveDirectoryA("data\\GValInfo.dat");
    ASSERT_EQ(3u, script.Ran().size());
    // The failure is shown in one message box naming the file.
    EXPECT_EQ((Texts{"「data\\GValInfo.dat」の保存に失敗しました！"}), BoxTexts());
    EXPECT_EQ("お金", g_CommonVarList[3].m_strName) << "the name stays for the save at the end";
}

TEST_F(CondWndTest, RenamingIn269WritesNothingAndNothingSelectedBeeps)
{
    cCond c;
    c.m_cKind = COND_STATUS;
    c.m_cLeftSrc = 1;
    // Left source 1 makes the status side a common variable, listed by its name.
    c.m_sVarNo = 5;
    m_vSeed = {c};
    OpenPage();
    Select({0});
    cWindowScript script({{"ステータス条件", [](HWND h) {
                               EXPECT_EQ("005 残機", Sel(h, IDC_STCOND_VAR));
                               EXPECT_TRUE(IsItemEnabled(h, IDC_STCOND_RENAME));
                               ClickButton(h, IDC_STCOND_RENAME);
                           }},
                          {"変数名の入力", [](HWND h) {
                               TypeInto(h, IDC_INPUT_EDIT, "ライフ");
                               ClickButton(h, IDC_INPUT_OK);
                           }},
                          {"ステータス条件", [](HWND h) {
                               EXPECT_EQ("005 ライフ", Sel(h, IDC_STCOND_VAR));
                               // The right side's variable combo with nothing chosen.
                               ChooseCombo(h, IDC_STCOND_OPERAND, 3);
                               // Index -1 clears the combo's selection.
                               SendDlgItemMessageA(h, IDC_STCOND_VAR2, CB_SETCURSEL, (WPARAM)-1, 0);
                               // With nothing selected the rename shows no input box, so three
                               // scripts run in all.
                               ClickButton(h, IDC_STCOND_RENAME2);
                               ClickButton(h, IDC_COND_OK);
                           }}});
    Command(1042);
    ASSERT_EQ(3u, script.Ran().size()) << "no input box for nothing selected";
    EXPECT_EQ("ライフ", g_CommonVarList[5].m_strName);
    // No names file is written here.
    EXPECT_FALSE(FileExistsT("data\\GValInfo.dat")) << "saved when the editor ends";
}

TEST_F(CondWndTest, TheSituationConditionAndTheStageVariables)
{
    // Named before the page opens so the stage variable combo shows it.
    g_Stage.m_vVarInfo[2].m_strName = "扉";
    OpenPage();
    {
        cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_6); }},
                              {"ステータス条件3", [](HWND h) {
                                   EXPECT_EQ((Texts{"主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4"}),
                                             ComboLabels(h, IDC_STATECOND_TARGET));
                                   // State 3 with compare 1 is shown as 画面内にいる でないなら.
                                   ChooseCombo(h, IDC_STATECOND_STATE, 3);
                                   ChooseCombo(h, IDC_COND_COMPARE, 1);
                                   ClickButton(h, IDC_COND_OK);
                               }}});
        Command(1041);
    }
    {
        cWindowScript script({{"条件", [](HWND h) { ClickButton(h, IDC_CONDKIND_2); }},
                              {"ステージ変数条件", [](HWND h) {
                                   // Stage variable 1 has no name, so only its number and a space
                                   // show.
                                   EXPECT_EQ("001 ", Sel(h, IDC_COND_STAGEVAR));
                                   // Item 1 is stage variable 2, listed as 002 扉.
                                   ChooseCombo(h, IDC_COND_STAGEVAR, 1);
                                   // -2000000 is stored as -999999, the bottom of the value range.
                                   TypeInto(h, IDC_COND_VALUE, "-2000000");
                                   ClickButton(h, IDC_COND_OK);
                               }}});
        Command(1041);
    }
    ASSERT_EQ(2u, Conds().size());
    // The second came after the first: a confirmed new condition moves the selection on.
    EXPECT_EQ("ステータス条件3 ： 主人公 が 画面内にいる でないなら", Rows()[0]);
    EXPECT_EQ("ステージ変数条件 ： 「002 扉」 が -999999 である", Rows()[1]);
}
