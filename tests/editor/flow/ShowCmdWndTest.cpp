// The dialogs from "消滅" to "ループ" opened from the flow page's command chooser and driven as a
// user drives them: each one opens from its button, shows a new command's values, stores a
// change on OK (the row is the command's text, and a saved stage holds it) and leaves the flow
// as it was on Cancel; then the behaviour each dialog has of its own.
#include "common/music/BgmManager.h"
#include "common/wnd/GenericDlgIds.h"
#include "editor/app/EditorApp.h"
#include "editor/flow/CmdKindWnd.h"
#include "editor/flow/ShowCmdRules.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageFile.h"
#include "model/stage/ValInfo.h"
#include "resources/editor/ShowCmdIds.h"
#include "tests/editor/flow/FlowPageFixture.h"
#include <commctrl.h>

// Commands as the failures show them: the fields these dialogs set.
void PrintTo(const cEdCmd& c, std::ostream* os)
{
    *os << "{set " << (int)c.m_cSet << " kind " << (int)c.m_cKind << " time " << c.m_sTime << " par "
        << (int)c.m_cParallel << " mute " << (int)c.m_cSoundOnlyOnScreen << " p";
    // Google Test uses this overload when a failed comparison prints a cEdCmd, and every parameter
    // slot is printed in order, so a failure shows which slot differs.
    for (int v : c.m_vParam) *os << " " << v;
    *os << " text '" << c.m_strText << "'}";
}

namespace {
// Builds the text a command's list row should show with the same CmdToText the list uses, so the
// row checks follow any change to that text instead of fixing strings here.
std::string CmdLine(const cEdCmd& cmd)
{
    std::string s;
    CmdToText(s, cmd);
    return s;
}

// A new command of the kind as its dialog sets it up, before anything is changed.
cEdCmd NewOfKind(int nKind)
{
    // The kind is set before the two setup calls because they take only the command and can learn
    // the kind only from m_cKind.
    cEdCmd cmd;
    cmd.m_cKind = (signed char)nKind;
    FitCmdParams(cmd);
    SetNewShowCmdDefaults(cmd);
    return cmd;
}

// The kind's label in the flow command set is also the caption ScriptWindow waits for, so renaming
// a kind changes both together.
const char* Caption(int nKind) { return GetCmdKind(CMDSET_FLOW, nKind).m_strLabel.c_str(); }

// The colour of a pixel of a control as its window shows it.
COLORREF PixelOf(HWND hDlg, int nId, int x, int y)
{
    // The coordinates are in the control's own client area, not the dialog's, and the DC is
    // released before returning.
    HWND h = GetDlgItem(hDlg, nId);
    HDC hDC = GetDC(h);
    const COLORREF c = GetPixel(hDC, x, y);
    ReleaseDC(h, hDC);
    return c;
}

// Every pixel of the 32 x 32 preview, as the window shows it.
std::vector<COLORREF> PreviewOf(HWND hDlg, int nId)
{
    // Reads the pixels row by row, 32 x 32 = 1024 values, so two previews compare as whole images
    // with ==.
    std::vector<COLORREF> v;
    for (int y = 0; y < 32; y++)
        for (int x = 0; x < 32; x++) v.push_back(PixelOf(hDlg, nId, x, y));
    return v;
}

// TBM_SETPOS only moves the thumb and does not notify the parent, so the same WM_HSCROLL a drag
// would end with is sent by hand, carrying the bar's handle so the dialog knows which slider
// moved.
void MoveSlider(HWND hDlg, int nId, int nPos)
{
    HWND hBar = GetDlgItem(hDlg, nId);
    SendMessageA(hBar, TBM_SETPOS, TRUE, nPos);
    SendMessageA(hDlg, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, nPos), (LPARAM)hBar);
}

class ShowCmdTest : public FlowPageTest {
protected:
    void SetUp() override
    {
        // The start directory is recorded before the base SetUp runs, so it stays the directory
        // the test began in whatever that setup does; the BGM test copies tone.ogg from it.
        char szCur[MAX_PATH];
        GetCurrentDirectoryA(MAX_PATH, szCur);
        m_strTestDir = szCur;
        FlowPageTest::SetUp();
        // Every test works on the flow page opened here.
        OpenPage();
    }
    // A new command of the kind inserted through the chooser, its dialog run by fn.
    void InsertNew(int nKind, std::function<void(HWND)> fn)
    {
        // Earlier scripts are dropped so ScriptsRan afterwards lists only this insert's windows,
        // in the order they appeared.
        ClearScripts();
        // The separator row chosen: the new command goes to the end.
        Select(IDC_FLOW_CMDLIST, {(int)Cur().m_vCmd.size()});
        // The chooser's script clicks the kind's button, and that opens the dialog scripted next;
        // if the chooser opened something else, the second script would never run.
        ScriptWindow("コマンド", [nKind](HWND h) { ClickButton(h, CmdKindButtonId(nKind)); });
        ScriptWindow(Caption(nKind), std::move(fn));
        // The insert runs the whole scripted sequence before returning, so the flow and the list
        // can be checked straight after.
        Command(IDC_FLOW_CMDINSERT);
    }
    // The selected command opened again: its own dialog, the chooser unseen.
    void EditExisting(size_t nRow, int nKind, std::function<void(HWND)> fn)
    {
        // Only the kind's dialog is scripted here, so if a double-click reached the chooser too,
        // ScriptsRan would not equal the single caption the caller expects.
        ClearScripts();
        Select(IDC_FLOW_CMDLIST, {(int)nRow});
        ScriptWindow(Caption(nKind), std::move(fn));
        Command(IDC_FLOW_CMDLIST, LBN_DBLCLK);
    }
    Texts BoxTexts() const
    {
        // Only the text of each captured message box is kept; tests call ClearBoxes first, so the
        // list holds just the boxes their own steps raised.
        Texts v;
        for (const sCapturedBox& b : m_Ed.Boxes()) v.push_back(b.strText);
        return v;
    }
    std::string m_strTestDir;
};

// One case per dialog: fnChange drives a single control, and fnExpect applies that same change to
// a copy of the command first stored, giving the command OK must store.
struct sKindCase {
    int nKind;
    std::function<void(HWND)> fnChange;
    std::function<void(cEdCmd&)> fnExpect;  // the change the command shows after OK
};

// One entry per kind in the covered range; note that for Sound the mute box starts ticked, so
// clicking it clears m_cSoundOnlyOnScreen, and the colour sliders hold red, green and blue in
// slots 0, 1 and 2.
const sKindCase KIND_CASES[] = {
    {FlowCmd::Vanish, [](HWND h) { ChooseCombo(h, IDC_VANISH_WHAT, 3); }, [](cEdCmd& c) { c.m_vParam[0] = 3; }},
    {FlowCmd::GetItem, [](HWND h) { ClickButton(h, IDC_GETITEM_ITEM); }, [](cEdCmd&) {}},
    {FlowCmd::Graphic, [](HWND h) { TypeInto(h, IDC_GRAPHIC_NO, "5"); }, [](cEdCmd& c) { c.m_vParam[1] = 5; }},
    {FlowCmd::AnimeSet,
     [](HWND h) {
         ChooseCombo(h, IDC_ANIMECMD_SET, 1);
         // Combo index 1 shows as "002": entries are numbered from 1 in three digits, here with
         // the name the test gives set 1.
         EXPECT_EQ("002 跳ねる", ComboText(h, IDC_ANIMECMD_SET));
     },
     [](cEdCmd& c) { c.m_vParam[0] = 1; }},
    {FlowCmd::Anime, [](HWND h) { ClickCheck(h, IDC_ANIMECMD_END); }, [](cEdCmd& c) { c.m_vParam[1] = 1; }},
    {FlowCmd::Effect, [](HWND h) { ClickCheck(h, IDC_EFFECT_PAUSE); },
     [](cEdCmd& c) {
         c.m_vParam[8] = 1;
         // Ticking pause also clears m_cParallel, just as the unchanged picture below pairs its
         // pause with a parallel of 0.
         c.m_cParallel = 0;
     }},
    {FlowCmd::CharaEffect, [](HWND h) { ChooseCombo(h, IDC_EFFECT_PLAYMODE, 2); },
     [](cEdCmd& c) { c.m_vParam[1] = 2; }},
    {FlowCmd::ScreenEffect, [](HWND h) { ClickCheck(h, IDC_EFFECT_LOOP); }, [](cEdCmd& c) { c.m_vParam[2] = 1; }},
    {FlowCmd::Picture,
     [](HWND h) {
         ChooseCombo(h, IDC_PICTURE_TIMEKIND, 2);
         TypeInto(h, IDC_PICTURE_TIME, "25");
         ClickCheck(h, IDC_EFFECT_PAUSE);
     },
     [](cEdCmd& c) {
         // Timed: the pause that "進行キーが押されるまで表示" set is taken off again.
         c.m_vParam[8] = 2;
         c.m_vParam[9] = 25;
         c.m_vParam[10] = 0;
         // With the pause off, the picture runs parallel again, the reverse of the 0 that
         // StoredUnchanged gives an unchanged picture.
         c.m_cParallel = 1;
     }},
    {FlowCmd::ScreenColor, [](HWND h) { MoveSlider(h, IDC_COLOR_G, 128); }, [](cEdCmd& c) { c.m_vParam[1] = 128; }},
    {FlowCmd::Back, [](HWND h) { ChooseCombo(h, IDC_BACK_SHOW, 2); }, [](cEdCmd& c) { c.m_vParam[1] = 2; }},
    {FlowCmd::Sound, [](HWND h) { ClickCheck(h, IDC_SOUNDCMD_MUTE); }, [](cEdCmd& c) { c.m_cSoundOnlyOnScreen = 0; }},
    {FlowCmd::Bgm, [](HWND h) { ClickCheck(h, IDC_BGMCMD_LOOP); }, [](cEdCmd& c) { c.m_vParam[1] = 1; }},
    {FlowCmd::Code, [](HWND h) { TypeInto(h, IDC_CODE_TEXT, "hp = hp + 10"); },
     [](cEdCmd& c) { c.m_strText = "hp = hp + 10"; }},
    {FlowCmd::Arrange, [](HWND h) { ChooseCombo(h, IDC_ARRANGE_OP, 1); }, [](cEdCmd& c) { c.m_vParam[2] = 1; }},
    {FlowCmd::Loop, [](HWND h) { TypeInto(h, IDC_LOOP_COUNT, "5"); }, [](cEdCmd& c) { c.m_vParam[0] = 5; }},
};

// What OK on an unchanged new command stores besides the new values: a picture shown until the
// advance key pauses the flow, and the flash count starts at its least, 1.
cEdCmd StoredUnchanged(int nKind)
{
    // These slots differ from NewOfKind because OK raises them; they are patched here, not in
    // KIND_CASES, so the kind cases apply their changes on top of what was really stored.
    cEdCmd c = NewOfKind(nKind);
    if (nKind == FlowCmd::ScreenColor) c.m_vParam[7] = 1;
    if (nKind == FlowCmd::Picture) {
        c.m_vParam[10] = 1;
        c.m_cParallel = 0;
    }
    return c;
}
} // namespace

TEST_F(ShowCmdTest, EveryKindOpensFromItsButtonStoresItsValuesOnOkAndNothingOnCancel)
{
    // A second animation set to choose; the first shows as "001".
    g_Database.m_vAnimeSet.resize(2);
    g_Database.m_vAnimeSet[1].m_strName = "跳ねる";
    // Grows by one command per kind and always mirrors the flow's whole command list, since the
    // flow is never reset between kinds.
    std::vector<cEdCmd> vExpected;
    for (const sKindCase& c : KIND_CASES) {
        const std::string strKind = Caption(c.nKind);
        // Unchanged: the dialog shows and stores the new command's values.
        bool bEnabled = false;
        std::string strAnimeSet;
        InsertNew(c.nKind, [&](HWND h) {
            // Read before OK closes the dialog; the combo text is gone afterwards.
            if (c.nKind == FlowCmd::AnimeSet) strAnimeSet = ComboText(h, IDC_ANIMECMD_SET);
            ClickButton(h, IDC_CMD_OK);
        });
        if (c.nKind == FlowCmd::AnimeSet) {
            EXPECT_EQ(0u, strAnimeSet.find("001 ")) << "set 0 shows as 001";
        }
        // The exact sequence matters: the chooser first, then the kind's own dialog, and nothing
        // else.
        ASSERT_EQ((Texts{"コマンド", strKind}), ScriptsRan()) << strKind;
        ASSERT_EQ(vExpected.size() + 1, Cur().m_vCmd.size()) << strKind;
        cEdCmd expected = StoredUnchanged(c.nKind);
        // Only the fields the dialogs set are compared here; the stored copy then becomes the
        // baseline, so text and flags OK left alone take part in later whole-command comparisons.
        const cEdCmd stored = Cur().m_vCmd.back();
        EXPECT_EQ(expected.m_vParam, stored.m_vParam) << strKind;
        EXPECT_EQ(expected.m_sTime, stored.m_sTime) << strKind;
        EXPECT_EQ(expected.m_cParallel, stored.m_cParallel) << strKind;
        EXPECT_EQ(CMDSET_FLOW, stored.m_cSet) << strKind;
        EXPECT_EQ(c.nKind, stored.m_cKind) << strKind;
        vExpected.push_back(stored);

        // Opened again and changed: the change arrives, the row is the command's text.
        EditExisting(vExpected.size() - 1, c.nKind, [&](HWND h) {
            // The reopened dialog must take input; a dialog left disabled would not let a user do
            // what the script does.
            bEnabled = IsWindowEnabled(h) != 0;
            c.fnChange(h);
            ClickButton(h, IDC_CMD_OK);
        });
        ASSERT_EQ(Texts{strKind}, ScriptsRan()) << strKind;
        EXPECT_TRUE(bEnabled);
        // fnExpect changes the baseline in place, so vExpected keeps matching the flow for the
        // later cancel checks and the saved stage.
        c.fnExpect(vExpected.back());
        EXPECT_EQ(vExpected.back(), Cur().m_vCmd.back()) << strKind;
        // The row index equals the command index because the separator comes after every command.
        EXPECT_EQ(CmdLine(Cur().m_vCmd.back()), Rows(IDC_FLOW_CMDLIST)[vExpected.size() - 1]) << strKind;

        // Changed and cancelled, or closed by its box: nothing moves.
        EditExisting(vExpected.size() - 1, c.nKind, [&](HWND h) {
            c.fnChange(h);
            // Cancel comes after a real change, so a dialog that wrote into the command before OK
            // would fail here.
            ClickButton(h, IDC_CMD_CANCEL);
        });
        EXPECT_EQ(vExpected.back(), Cur().m_vCmd.back()) << strKind;
        InsertNew(c.nKind, [&](HWND h) {
            c.fnChange(h);
            // The close box on a new command must add nothing, so the whole list still equals
            // vExpected.
            SendMessageA(h, WM_CLOSE, 0, 0);
        });
        // All queued scripts ran, so the close really reached the kind's dialog.
        EXPECT_TRUE(ScriptsDone()) << strKind;
        EXPECT_EQ(vExpected, Cur().m_vCmd) << strKind << ": the cancelled new command goes again";
    }
    Texts vRows;
    for (const cEdCmd& cmd : vExpected) vRows.push_back(CmdLine(cmd));
    // The list ends with the separator row after the command rows.
    vRows.push_back(SEPARATOR);
    EXPECT_EQ(vRows, Rows(IDC_FLOW_CMDLIST));

    // The flow in a stage palette character: the saved stage reads back with every command.
    g_Stage.m_Palette.m_vChara.resize(2);
    g_Stage.m_Palette.m_vChara[1].m_vFlow = {Cur()};
    // The folder may already exist; that failure is ignored, and the save below is what is
    // checked.
    CreateDirectoryA("data\\stgk", nullptr);
    ASSERT_EQ(1, SaveStageFile("data\\stgk\\ShowCmds", nullptr));
    cEdStage read;
    // The same base name goes through StageFilePath to find the file the save wrote.
    ASSERT_EQ(1, read.LoadFromFile(StageFilePath("data\\stgk\\ShowCmds").c_str()));
    ASSERT_EQ(2u, read.m_Palette.m_vChara.size());
    ASSERT_EQ(1u, read.m_Palette.m_vChara[1].m_vFlow.size());
    // Whole commands are compared, text and flags included, so each field the dialogs set must
    // survive a save and load.
    EXPECT_EQ(vExpected, read.m_Palette.m_vChara[1].m_vFlow[0].m_vCmd);
}

TEST_F(ShowCmdTest, GraphicNumberRangesOffsetPickAndThePreviewFollowTheInputs)
{
    // Two special bitmaps leave 1..1; "専用bmp" takes the chip picker out.
    g_Database.m_vCharaSp.resize(2);
    std::vector<COLORREF> vChara1, vChara2, vAfterRestore;
    // Each flag starts at the opposite of what the test expects, so a script that never reached
    // its check still fails.
    bool bPickSpecial = true, bShiftBlock = true, bShiftChara = false, bPickChara = false;
    std::string strNoSpecial, strShiftChara;
    InsertNew(FlowCmd::Graphic, [&](HWND h) {
        EXPECT_EQ("キャラ", ComboText(h, IDC_GRAPHIC_KIND));
        EXPECT_EQ("1", H::ItemText(h, IDC_GRAPHIC_NO));
        EXPECT_EQ("0", H::ItemText(h, IDC_GRAPHIC_SHIFT));
        bShiftChara = IsItemEnabled(h, IDC_GRAPHIC_SHIFT);
        bPickChara = IsItemEnabled(h, IDC_GRAPHIC_PICK);
        // The dialog is painted now, so pixels read back come from its drawing and not from
        // whatever was on screen before.
        UpdateWindow(h);
        TypeInto(h, IDC_GRAPHIC_NO, "1");
        vChara1 = PreviewOf(h, IDC_GRAPHIC_PREVIEW);
        TypeInto(h, IDC_GRAPHIC_NO, "2");
        vChara2 = PreviewOf(h, IDC_GRAPHIC_PREVIEW);
        // 30 is typed before 5 so the field handles the larger value first; only the final text,
        // "5", is checked.
        TypeInto(h, IDC_GRAPHIC_SHIFT, "30");
        TypeInto(h, IDC_GRAPHIC_SHIFT, "5");
        strShiftChara = H::ItemText(h, IDC_GRAPHIC_SHIFT);
        ChooseCombo(h, IDC_GRAPHIC_KIND, 4);
        // 9 is out of the 1..1 range of the special bitmaps, and the field ends on "1".
        TypeInto(h, IDC_GRAPHIC_NO, "9");
        bPickSpecial = IsItemEnabled(h, IDC_GRAPHIC_PICK);
        strNoSpecial = H::ItemText(h, IDC_GRAPHIC_NO);
        ChooseCombo(h, IDC_GRAPHIC_KIND, 0);
        // Kind 0 disables the shift field.
        bShiftBlock = IsItemEnabled(h, IDC_GRAPHIC_SHIFT);
        ChooseCombo(h, IDC_GRAPHIC_KIND, 1);
        TypeInto(h, IDC_GRAPHIC_NO, "1");
        TypeInto(h, IDC_GRAPHIC_SHIFT, "0");
        // Kind, number and shift are set back to their first values, and the preview must match
        // the first picture again.
        vAfterRestore = PreviewOf(h, IDC_GRAPHIC_PREVIEW);
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_TRUE(ScriptsDone());
    EXPECT_TRUE(bShiftChara);
    EXPECT_TRUE(bPickChara);
    EXPECT_NE(vChara1, vChara2) << "the preview follows the number as it is typed";
    EXPECT_EQ(vChara1, vAfterRestore);
    // A vector filled with the first pixel is a blank image; the preview must differ from it.
    EXPECT_NE(std::vector<COLORREF>(vChara1.size(), vChara1[0]), vChara1) << "character 1 draws something";
    EXPECT_EQ("5", strShiftChara);
    EXPECT_FALSE(bPickSpecial);
    EXPECT_EQ("1", strNoSpecial) << "the special bitmap number keeps to 1..1";
    EXPECT_FALSE(bShiftBlock);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    // Holds what the last inputs left: kind index 1, number 1, shift 0.
    EXPECT_EQ((std::vector<int>{1, 1, 0}), Cur().m_vCmd[0].m_vParam);
}

TEST_F(ShowCmdTest, EffectEraseAndCoordinatePositions)
{
    bool bCoordCentre = true, bCoordStage = false, bAnyAfterErase = true;
    std::string strEffect, strPos;
    InsertNew(FlowCmd::Effect, [&](HWND h) {
        strEffect = ComboText(h, IDC_EFFECT_EFFECT);
        strPos = ComboText(h, IDC_EFFECT_POS);
        EXPECT_EQ("100", H::ItemText(h, IDC_EFFECT_SCALE));
        EXPECT_EQ(1, H::ItemChecked(h, IDC_EFFECT_FRONT));
        EXPECT_EQ(0, H::ItemChecked(h, IDC_EFFECT_PAUSE));
        // Either coordinate control enabled while the position is screen centre counts as a
        // failure.
        bCoordCentre = IsItemEnabled(h, IDC_EFFECT_X) || IsItemEnabled(h, IDC_EFFECT_UNIT);
        // Position index 5, the stage-coordinate choice, must enable X, Y and the unit together.
        ChooseCombo(h, IDC_EFFECT_POS, 5);
        EXPECT_EQ("ステージ座標で指定（左上を指定）", ComboText(h, IDC_EFFECT_POS));
        bCoordStage = IsItemEnabled(h, IDC_EFFECT_X) && IsItemEnabled(h, IDC_EFFECT_Y) &&
                      IsItemEnabled(h, IDC_EFFECT_UNIT);
        // Effect index 0 is the erase, after which every listed control must be disabled.
        ChooseCombo(h, IDC_EFFECT_EFFECT, 0);
        bAnyAfterErase = false;
        // Enabled states are ORed, so one enabled control is enough to fail.
        for (WORD nId : {IDC_EFFECT_POS, IDC_EFFECT_UNIT, IDC_EFFECT_X, IDC_EFFECT_Y, IDC_EFFECT_DX, IDC_EFFECT_DY,
                         IDC_EFFECT_SCALE, IDC_EFFECT_FRONT, IDC_EFFECT_PAUSE})
            bAnyAfterErase = bAnyAfterErase || IsItemEnabled(h, nId);
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(0u, strEffect.find("001 ")) << strEffect;
    EXPECT_EQ("画面中央に表示", strPos);
    EXPECT_FALSE(bCoordCentre);
    EXPECT_TRUE(bCoordStage);
    EXPECT_FALSE(bAnyAfterErase);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    // The erase stores effect 0 and keeps the command parallel.
    EXPECT_EQ(0, Cur().m_vCmd[0].m_vParam[0]);
    EXPECT_EQ(1, Cur().m_vCmd[0].m_cParallel);
    EXPECT_EQ(CmdLine(Cur().m_vCmd[0]), Rows(IDC_FLOW_CMDLIST)[0]);
}

TEST_F(ShowCmdTest, PictureEraseLeavesTheIdAndAnUnchangedPictureWaits)
{
    Texts vEnabledAfterErase;
    InsertNew(FlowCmd::Picture, [&](HWND h) {
        EXPECT_EQ("進行キーが押されるまで表示", ComboText(h, IDC_PICTURE_TIMEKIND));
        EXPECT_EQ(1, H::ItemChecked(h, IDC_EFFECT_PAUSE));
        EXPECT_EQ("10", H::ItemText(h, IDC_PICTURE_TIME));
        EXPECT_FALSE(IsItemEnabled(h, IDC_PICTURE_ID));
        // Ticking USEID is what enables the ID field, which starts disabled.
        ClickCheck(h, IDC_PICTURE_USEID);
        ChooseCombo(h, IDC_PICTURE_PICTURE, 0);
        EXPECT_EQ("ピクチャーの消去(ID非設定なら全消去)", ComboText(h, IDC_PICTURE_PICTURE));
        for (WORD nId : {IDC_PICTURE_PICTURE, IDC_PICTURE_USEID, IDC_PICTURE_ID, IDC_EFFECT_POS, IDC_EFFECT_UNIT,
                         IDC_EFFECT_X, IDC_EFFECT_Y, IDC_EFFECT_DX, IDC_EFFECT_DY, IDC_EFFECT_FRONT,
                         IDC_PICTURE_FOLLOW, IDC_EFFECT_SCALE, IDC_PICTURE_TIMEKIND, IDC_PICTURE_TIME,
                         IDC_PICTURE_FLASH, IDC_EFFECT_PAUSE})
            if (IsItemEnabled(h, nId)) vEnabledAfterErase.push_back(std::to_string(nId));
        // A flash by time lasts one frame: the time is 1 and fixed.
        ChooseCombo(h, IDC_PICTURE_PICTURE, 1);
        ChooseCombo(h, IDC_PICTURE_TIMEKIND, 2);
        ClickCheck(h, IDC_PICTURE_FLASH);
        EXPECT_EQ("1", H::ItemText(h, IDC_PICTURE_TIME));
        EXPECT_FALSE(IsItemEnabled(h, IDC_PICTURE_TIME));
        // Cancel: none of this may reach the flow, which stays empty.
        ClickButton(h, IDC_CMD_CANCEL);
    });
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ((Texts{std::to_string(IDC_PICTURE_PICTURE), std::to_string(IDC_PICTURE_USEID),
                     std::to_string(IDC_PICTURE_ID)}),
              vEnabledAfterErase);
    EXPECT_TRUE(Cur().m_vCmd.empty());
}

TEST_F(ShowCmdTest, ScreenColourRestoreAndAPureRedPreview)
{
    COLORREF cRed = 0, cRedFull = 0;
    bool bAnyAfterRestore = true;
    InsertNew(FlowCmd::ScreenColor, [&](HWND h) {
        EXPECT_EQ("50", H::ItemText(h, IDC_COLOR_PCT_EDIT));
        EXPECT_EQ("0", H::ItemText(h, IDC_COLOR_R_EDIT));
        // Red 255 with green and blue at their 0 default and 50 percent; the centre pixel must
        // still be pure red.
        MoveSlider(h, IDC_COLOR_R, 255);
        cRed = PixelOf(h, IDC_COLOR_PREVIEW, 16, 16);
        MoveSlider(h, IDC_COLOR_PCT, 100);
        // At 100 percent a pixel near the corner gives the same red, since the preview ignores the
        // percentage.
        cRedFull = PixelOf(h, IDC_COLOR_PREVIEW, 5, 27);
        ClickCheck(h, IDC_COLOR_FLASH);
        EXPECT_TRUE(IsItemEnabled(h, IDC_COLOR_FLASHCOUNT));
        // Restore disables every colour and flash control and unticks flash.
        ClickCheck(h, IDC_COLOR_RESTORE);
        bAnyAfterRestore = false;
        for (WORD nId : {IDC_COLOR_R, IDC_COLOR_G, IDC_COLOR_B, IDC_COLOR_PCT, IDC_COLOR_FLASH, IDC_COLOR_FLASHCOUNT})
            bAnyAfterRestore = bAnyAfterRestore || IsItemEnabled(h, nId);
        EXPECT_EQ(0, H::ItemChecked(h, IDC_COLOR_FLASH));
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(RGB(255, 0, 0), cRed);
    EXPECT_EQ(RGB(255, 0, 0), cRedFull) << "the percentage is not applied to the preview";
    EXPECT_FALSE(bAnyAfterRestore);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    const std::vector<int>& p = Cur().m_vCmd[0].m_vParam;
    // The stored slots keep red 255 and 100 percent even though restore disabled their controls.
    EXPECT_EQ(255, p[0]);
    EXPECT_EQ(100, p[3]);
    EXPECT_EQ(1, p[4]);
    EXPECT_EQ(0, p[6]);
    EXPECT_EQ(CmdLine(Cur().m_vCmd[0]), Rows(IDC_FLOW_CMDLIST)[0]);
}

TEST_F(ShowCmdTest, ASoundPlaysWhenChosenAndNotWhenChosenAgain)
{
    // Entries 1 and 2 point to files that do not exist, so playing either raises the load-failure
    // box.
    g_Database.m_vSound.resize(3);
    for (size_t i = 1; i < 3; i++) g_Database.m_vSound[i].m_strPath = "wave\\missing" + std::to_string(i) + ".wav";
    Texts vAfterFirst, vAfterSame;
    m_Ed.ClearBoxes();
    InsertNew(FlowCmd::Sound, [&](HWND h) {
        EXPECT_EQ(1, H::ItemChecked(h, IDC_SOUNDCMD_MUTE));
        EXPECT_EQ(0, H::ComboSel(h, IDC_SOUNDCMD_SOUND));
        // Opening the dialog plays nothing; each new choice plays at once.
        EXPECT_TRUE(m_Ed.Boxes().empty());
        // Choosing raises the box at once; choosing the same entry again adds no second box, so
        // both snapshots hold one text.
        ChooseCombo(h, IDC_SOUNDCMD_SOUND, 1);
        vAfterFirst = BoxTexts();
        ChooseCombo(h, IDC_SOUNDCMD_SOUND, 1);
        vAfterSame = BoxTexts();
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(Texts{"読み込み失敗！"}, vAfterFirst) << "the missing file was tried at once";
    EXPECT_EQ(Texts{"読み込み失敗！"}, vAfterSame);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    // Slot 0 holds the combo index plus one: index 1 is stored as 2.
    EXPECT_EQ(2, Cur().m_vCmd[0].m_vParam[0]);
}

TEST_F(ShowCmdTest, BgmPreviewPlaysStopsWithTheDialogAndReportsAFileThatCannotPlay)
{
    CreateDirectoryA("bgm", nullptr);
    // The preview needs a real playable file, copied from the directory the test started in.
    ASSERT_TRUE(CopyFileA((m_strTestDir + "\\tone.ogg").c_str(), "bgm\\tone.ogg", FALSE));
    g_Database.m_vBgm.resize(3);
    g_Database.m_vBgm[1].m_strPath = ".\\bgm\\tone.ogg";
    g_Database.m_vBgm[1].m_nVolume = 80;
    g_Database.m_vBgm[2].m_strPath = ".\\bgm\\missing.ogg";
    // The three ways a dialog can end, each of which must stop the preview.
    struct {
        const char* pszHow;
        std::function<void(HWND)> fnEnd;
    } aEnds[] = {{"OK", [](HWND h) { ClickButton(h, IDC_CMD_OK); }},
                 {"Cancel", [](HWND h) { ClickButton(h, IDC_CMD_CANCEL); }},
                 {"close box", [](HWND h) { SendMessageA(h, WM_CLOSE, 0, 0); }}};
    for (const auto& e : aEnds) {
        int nPlaying = -1, nAfterStop = -1;
        bool bOpenAfterFailure = false;
        Texts vFailure;
        m_Ed.ClearBoxes();
        InsertNew(FlowCmd::Bgm, [&](HWND h) {
            EXPECT_EQ(0u, ComboText(h, IDC_BGMCMD_BGM).find("001 "));
            EXPECT_EQ(0, H::ItemChecked(h, IDC_BGMCMD_LOOP));
            ClickButton(h, IDC_BGMCMD_PLAY);
            // The playing tone is on channel 0.
            nPlaying = g_BgmManager.GetOggList().GetPlayingChannel();
            // "BGMの停止" plays nothing and leaves the preview playing.
            ChooseCombo(h, IDC_BGMCMD_BGM, 0);
            ClickButton(h, IDC_BGMCMD_PLAY);
            nAfterStop = g_BgmManager.GetOggList().GetPlayingChannel();
            // Entry 2's missing file raises a box, and the dialog stays open afterwards.
            ChooseCombo(h, IDC_BGMCMD_BGM, 2);
            ClickButton(h, IDC_BGMCMD_PLAY);
            vFailure = BoxTexts();
            bOpenAfterFailure = IsWindow(h) && IsWindowVisible(h);
            ChooseCombo(h, IDC_BGMCMD_BGM, 1);
            // The tone is played again before the dialog ends, so the final check proves that
            // ending it stops a preview that is playing.
            ClickButton(h, IDC_BGMCMD_PLAY);
            e.fnEnd(h);
        });
        EXPECT_TRUE(ScriptsDone()) << e.pszHow;
        EXPECT_EQ(0, nPlaying) << e.pszHow;
        EXPECT_EQ(0, nAfterStop) << e.pszHow;
        EXPECT_EQ(Texts{"読み込み失敗！"}, vFailure) << e.pszHow;
        EXPECT_TRUE(bOpenAfterFailure) << e.pszHow;
        EXPECT_EQ(-1, g_BgmManager.GetOggList().GetPlayingChannel()) << e.pszHow << " stops the preview";
    }
    // Only the OK round adds a command; Cancel and the close box add none.
    ASSERT_EQ(1u, Cur().m_vCmd.size()) << "only the OK kept its command";
    // BGM index 1 with loop left off.
    EXPECT_EQ((std::vector<int>{1, 0}), Cur().m_vCmd[0].m_vParam);
}

TEST_F(ShowCmdTest, ARefusedCodeLineKeepsTheDialogOpenAndAFailedNameFileIsReported)
{
    // Every common variable starts from a default cValInfo, so the rename is the only name set.
    g_CommonVarList.assign(VAR_COUNT, cValInfo());
    bool bOpenAfterRefusal = false;
    std::string strKept, strRenamed;
    Texts vRefusal;
    m_Ed.ClearBoxes();
    // The names file cannot be written where a folder stands in its place.
    DeleteFileA("data\\GValInfo.dat");
    // A folder with the file's name makes writing it fail, while the rename in memory still goes
    // ahead.
    CreateDirectoryA("data\\GValInfo.dat", nullptr);
    ClearScripts();
    // The code dialog has two turns, one on each side of the name input, so the queue is written
    // out here instead of using InsertNew.
    ScriptWindow("コマンド", [](HWND h) { ClickButton(h, CmdKindButtonId(FlowCmd::Code)); });
    ScriptWindow("コードの実行", [&](HWND h) {
        TypeInto(h, IDC_CODE_TEXT, "hp = = 3 +");
        ClickButton(h, IDC_CMD_OK);
        // The refused line raises at least one box, and OK leaves the dialog open with its text
        // kept.
        vRefusal = BoxTexts();
        bOpenAfterRefusal = IsWindow(h) && IsWindowVisible(h);
        strKept = H::ItemText(h, IDC_CODE_TEXT);
        // Cleared so that afterwards the only box left is the save failure.
        m_Ed.ClearBoxes();
        // Common variable 2 renamed from here.
        ChooseCombo(h, IDC_CODE_COMMONVAR, 1);
        ClickButton(h, IDC_CODE_COMMONRENAME);
    });
    ScriptWindow("変数名の入力", [](HWND h) {
        TypeInto(h, IDC_INPUT_EDIT, "得点");
        ClickButton(h, IDC_INPUT_OK);
    });
    ScriptWindow("コードの実行", [&](HWND h) {
        strRenamed = ComboText(h, IDC_CODE_COMMONVAR);
        TypeInto(h, IDC_CODE_TEXT, "C2 = rand(0,5)");
        ClickButton(h, IDC_CMD_OK);
    });
    Command(IDC_FLOW_CMDINSERT);
    // The folder is removed so later tests can write the names file again.
    RemoveDirectoryA("data\\GValInfo.dat");
    EXPECT_TRUE(ScriptsDone());
    EXPECT_FALSE(vRefusal.empty()) << "the checker said why";
    EXPECT_TRUE(bOpenAfterRefusal);
    EXPECT_EQ("hp = = 3 +", strKept);
    EXPECT_EQ("002 得点", strRenamed);
    EXPECT_EQ("得点", g_CommonVarList[2].m_strName);
    // The save failure is the only box, and the command is still stored after it.
    EXPECT_EQ(Texts{"「data\\GValInfo.dat」の保存に失敗しました！"}, BoxTexts());
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    EXPECT_EQ("C2 = rand(0,5)", Cur().m_vCmd[0].m_strText);
    EXPECT_EQ(CmdLine(Cur().m_vCmd[0]), Rows(IDC_FLOW_CMDLIST)[0]);
}

TEST_F(ShowCmdTest, ArrangementRefusesKindsWithoutSettingsAndOffersCharacterVariables)
{
    Texts vUnsupported, vCharaVars;
    bool bAnyUnsupported = true, bRenameChara = true, bRenameCommon = false;
    std::string strKind, strVar;
    InsertNew(FlowCmd::Arrange, [&](HWND h) {
        strKind = ComboText(h, IDC_ARRANGE_KIND);
        strVar = ComboText(h, IDC_ARRANGE_VAR);
        bRenameCommon = IsItemEnabled(h, IDC_ARRANGE_RENAME);
        ChooseCombo(h, IDC_ARRANGE_VARKIND, 2);
        vCharaVars = ComboLabels(h, IDC_ARRANGE_VAR);
        bRenameChara = IsItemEnabled(h, IDC_ARRANGE_RENAME);
        bAnyUnsupported = false;
        // The kind combo lists kinds from 1, so kind k is at index k - 1; Wait is chosen last at
        // Wait - 1.
        for (int nKind : {FlowCmd::Code, FlowCmd::Arrange, FlowCmd::Loop}) {
            ChooseCombo(h, IDC_ARRANGE_KIND, nKind - 1);
            vUnsupported.push_back(ComboText(h, IDC_ARRANGE_PARAM));
            for (WORD nId : {IDC_ARRANGE_VARKIND, IDC_ARRANGE_VAR, IDC_ARRANGE_OP, IDC_ARRANGE_RENAME})
                bAnyUnsupported = bAnyUnsupported || IsItemEnabled(h, nId);
        }
        ChooseCombo(h, IDC_ARRANGE_KIND, FlowCmd::Wait - 1);
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ("直線移動", strKind);
    EXPECT_EQ(0u, strVar.find("001 ")) << strVar;
    EXPECT_TRUE(bRenameCommon);
    Texts vExpectedVars;
    // The character variables are listed as 8 entries, numbered 1 to 8.
    for (int i = 1; i <= 8; i++) vExpectedVars.push_back(std::to_string(i) + " キャラ変数-" + std::to_string(i));
    EXPECT_EQ(vExpectedVars, vCharaVars);
    EXPECT_FALSE(bRenameChara);
    // Each of the three kinds shows the same unsupported text, and for all of them the variable
    // controls are disabled.
    EXPECT_EQ(Texts(3, "×　非対応"), vUnsupported);
    EXPECT_FALSE(bAnyUnsupported);
    ASSERT_EQ(1u, Cur().m_vCmd.size());
    // Slot 0 holds the kind number, index + 1, and slot 3 the variable kind 2 chosen earlier.
    EXPECT_EQ(FlowCmd::Wait, Cur().m_vCmd[0].m_vParam[0]);
    EXPECT_EQ(2, Cur().m_vCmd[0].m_vParam[3]);
    EXPECT_EQ(CmdLine(Cur().m_vCmd[0]), Rows(IDC_FLOW_CMDLIST)[0]);
}

TEST_F(ShowCmdTest, GetItemOffersThePalettesOfItsSourceAndItsNoteOnlyInAFlow)
{
    Texts vPalettes;
    std::string strItem;
    bool bNote = false, bVanishForce = true;
    // A common palette entry's flow: common items only, and the note.
    InsertNew(FlowCmd::GetItem, [&](HWND h) {
        vPalettes = ComboLabels(h, IDC_GETITEM_PALETTE);
        strItem = ComboText(h, IDC_GETITEM_ITEM);
        bNote = IsItemVisible(h, IDC_GETITEM_NOTE);
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_EQ(Texts{"コモンパレット"}, vPalettes);
    // The default item is entry 1, so the palette needs at least two entries.
    ASSERT_GT(g_CommonPalette.m_vItem.size(), 1u);
    EXPECT_EQ("001 " + g_CommonPalette.m_vItem[1].m_strName, strItem);
    EXPECT_TRUE(bNote);
    InsertNew(FlowCmd::Vanish, [&](HWND h) {
        ChooseCombo(h, IDC_VANISH_WHAT, 3);
        // Vanish choice 3 disables both force and range.
        bVanishForce = IsItemEnabled(h, IDC_VANISH_FORCE) || IsItemEnabled(h, IDC_VANISH_RANGE);
        ClickButton(h, IDC_CMD_CANCEL);
    });
    EXPECT_FALSE(bVanishForce) << "子のショット";

    // A stage palette entry: both palettes, the list following the choice.
    g_nEditSource = EDITSRC_STAGE;
    g_Stage.m_Palette.m_vItem.resize(3);
    g_Stage.m_Palette.m_vItem[2].m_strName = "鍵";
    Texts vStageItems;
    InsertNew(FlowCmd::GetItem, [&](HWND h) {
        vPalettes = ComboLabels(h, IDC_GETITEM_PALETTE);
        ChooseCombo(h, IDC_GETITEM_PALETTE, 1);
        vStageItems = ComboLabels(h, IDC_GETITEM_ITEM);
        ChooseCombo(h, IDC_GETITEM_ITEM, 1);
        ClickButton(h, IDC_CMD_OK);
    });
    EXPECT_EQ((Texts{"コモンパレット", "ステージパレット"}), vPalettes);
    // A palette of 3 lists 2 items: entry 0 is not offered, and entry 2 shows as "002".
    ASSERT_EQ(2u, vStageItems.size());
    EXPECT_EQ("002 鍵", vStageItems[1]);
    ASSERT_EQ(2u, Cur().m_vCmd.size());
    // Palette index 1 and item choice 1 are stored as 1 and 2, the item as index + 1.
    EXPECT_EQ((std::vector<int>{1, 2}), Cur().m_vCmd[1].m_vParam);
    EXPECT_EQ(CmdLine(Cur().m_vCmd[1]), Rows(IDC_FLOW_CMDLIST)[1]);
}

TEST_F(ShowCmdTest, AnItemEffectCommandUsesTheSameDialogWithoutTheFlowNote)
{
    // As the item-effect chooser runs it: an item effect of kind 10 ("アイテムの取得"), while
    // an item data window is open and no flows of a flow change are edited.
    ClosePage();
    static char s_aItemWnd[1];
    // Set only for the launch below and cleared again right after it, so later tests see no item
    // window.
    g_lpItemEditWnd = reinterpret_cast<cItemDataWnd*>(s_aItemWnd);
    g_lpEditFlows = nullptr;
    cEdCmd cmd;
    cmd.m_cSet = CMDSET_ITEM;
    // Item-set kinds are flow kinds shifted by ItemCmd::FLOW_KIND_OFFSET.
    cmd.m_cKind = (signed char)(FlowCmd::GetItem - ItemCmd::FLOW_KIND_OFFSET);
    cEditContext ctx;
    ctx.m_lpRecord = &cmd;
    ctx.m_bNew = 1;
    // The chooser is built but never shown; Launch opens the GetItem dialog directly on the
    // command ctx points to.
    cCmdKindWnd chooser(IDD_CMD_KIND, nullptr, WNDKIND_DIALOG, ctx, &g_WndManager, nullptr, 1);
    bool bNote = true;
    ClearScripts();
    ScriptWindow("アイテムの取得", [&](HWND h) {
        bNote = IsItemVisible(h, IDC_GETITEM_NOTE);
        ClickButton(h, IDC_CMD_OK);
    });
    cCmdDlg* pSlot = nullptr;
    // Launch returns 1 after OK and leaves the slot null.
    EXPECT_EQ(1, chooser.Launch(pSlot, IDD_CMD_GETITEM, &g_WndManager));
    g_lpItemEditWnd = nullptr;
    EXPECT_TRUE(ScriptsDone());
    EXPECT_EQ(nullptr, pSlot);
    EXPECT_FALSE(bNote);
    EXPECT_EQ(CMDSET_ITEM, cmd.m_cSet);
    // The dialog writes into cmd directly and keeps the item set, with time 0 and parallel 1.
    EXPECT_EQ((std::vector<int>{0, 1}), cmd.m_vParam);
    EXPECT_EQ(0, cmd.m_sTime);
    EXPECT_EQ(1, cmd.m_cParallel);
}
