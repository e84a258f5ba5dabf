// The new stage dialog in the running editor (Ctrl+N), with its controls set and its boxes
// answered by the script: an empty stage, the newest version of a template, the four stage
// palette choices, the confirmation and the files that are missing or unreadable.
#include "tests/editor/app/EditorAppFixture.h"
#include "tests/editor/harness/DialogScript.h"
#include "editor/app/EditConfig.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/StageLifeIds.h"

namespace {
// The stage every test opens first. ExpectSampleKept checks that this path survives a refused or
// failed new stage.
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
// This is the caption the script waits for.
const char* const NEW_STAGE = "ステージの新規作成";

// Holds what the script reads from the dialog before changing it. The defaults are the opposite of
// what the empty-template test expects: -1, TRUE and FALSE against 1, FALSE and TRUE. A script
// that never ran therefore fails those checks.
struct sDlgSeen {
    std::vector<std::string> vLabels;
    int nChoice = -1;
    BOOL bFileEnabled = TRUE;
    BOOL bFileEnabledOn3 = FALSE;
};

class NewStageTest : public EditorAppTest {
protected:
    // Writes the last-stage setting before Start, so the editor opens strStage at startup.
    void StartOn(const std::string& strStage)
    {
        MakeProject();
        WriteConfigLastStage(strStage);
        ASSERT_TRUE(Ed().Start());
        Ed().Pump(100);
    }
    // CB_SETCURSEL does not notify the parent window. The test therefore sends CBN_SELCHANGE
    // itself, so the dialog enables or disables its controls as it would for a pick by the user.
    static void Choose(HWND hDlg, int nChoice)
    {
        HWND hCombo = GetDlgItem(hDlg, IDC_NEWSTAGE_PALETTE);
        SendMessageA(hCombo, CB_SETCURSEL, (WPARAM)nChoice, 0);
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_NEWSTAGE_PALETTE, CBN_SELCHANGE), (LPARAM)hCombo);
    }
    // Ctrl+N with the template, the palette choice and the palette file typed in, then OK.
    void NewStage(const std::string& strTemplate, int nChoice, const std::string& strFile = "")
    {
        // The lambda captures by value, which copies strTemplate, strFile and nChoice and also the
        // this pointer. Through that pointer it writes m_seen while the dialog is open.
        cWindowScript script({{NEW_STAGE, [=](HWND hDlg) {
            char sz[256];
            HWND hCombo = GetDlgItem(hDlg, IDC_NEWSTAGE_PALETTE);
            m_seen.vLabels.clear();
            // The count is read again on each pass. Every label must fit in the 256-byte buffer.
            for (int i = 0; i < (int)SendMessageA(hCombo, CB_GETCOUNT, 0, 0); i++) {
                SendMessageA(hCombo, CB_GETLBTEXT, (WPARAM)i, (LPARAM)sz);
                m_seen.vLabels.push_back(sz);
            }
            m_seen.nChoice = (int)SendMessageA(hCombo, CB_GETCURSEL, 0, 0);
            m_seen.bFileEnabled = IsWindowEnabled(GetDlgItem(hDlg, IDC_NEWSTAGE_PALETTE_FILE));
            // Choice 3 is selected just long enough to read whether the browse button is enabled.
            // Then the wanted choice is set.
            Choose(hDlg, 3);
            m_seen.bFileEnabledOn3 = IsWindowEnabled(GetDlgItem(hDlg, IDC_NEWSTAGE_BROWSE_PALETTE));
            Choose(hDlg, nChoice);
            SetDlgItemTextA(hDlg, IDC_NEWSTAGE_TEMPLATE, strTemplate.c_str());
            SetDlgItemTextA(hDlg, IDC_NEWSTAGE_PALETTE_FILE, strFile.c_str());
            // OK is posted rather than sent, so it runs after this step has returned and the
            // dialog has finished handling the text it was given.
            PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_STAGELIFE_OK, BN_CLICKED), 0);
        }}});
        // Ctrl+N opens the dialog. Any confirmation box it raises must have been answered with
        // AnswerBox beforehand.
        Ed().PressKey(Ed().StageEditor(), 'N', KEYMOD_CTRL);
        Ed().Pump(200);
    }
    void ExpectSampleKept(int nWidth, int nUndoDepth)
    {
        EXPECT_EQ(SAMPLE, g_EditSession.m_strStagePath);
        EXPECT_EQ(nWidth, g_Stage.m_nWidth);
        // The undo history depth, and the undo buffer slots matching the stage's undo count, show
        // whether the history was emptied and rebuilt.
        EXPECT_EQ(nUndoDepth, g_EditSession.m_Undo.UndoDepth());
        EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
    }

    sDlgSeen m_seen;
};
} // namespace

TEST_F(NewStageTest, AnEmptyTemplateGivesTheEmptyStage)
{
    StartOn(SAMPLE);
    Ed().AnswerBox("新規作成の確認", IDYES);
    NewStage("", 0);
    EXPECT_EQ((std::vector<std::string>{"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                        "ステージパレットファイルからコピー"}),
              m_seen.vLabels);
    // The dialog opens on choice 1, with the palette file box disabled until choice 3.
    EXPECT_EQ(1, m_seen.nChoice);
    EXPECT_FALSE(m_seen.bFileEnabled);
    EXPECT_TRUE(m_seen.bFileEnabledOn3);
    ASSERT_EQ(1u, Ed().BoxesTitled("新規作成の確認").size());
    EXPECT_EQ("現在のステージは破棄されます。\n新規作成しますか？\n", Ed().BoxesTitled("新規作成の確認")[0].strText);

    EXPECT_EQ(1, g_EditSession.m_bStageOpen);
    // A new stage has no file yet, so its path is empty and it is not marked modified.
    EXPECT_EQ("", g_EditSession.m_strStagePath);
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    EXPECT_EQ(20, g_Stage.m_nWidth);
    EXPECT_EQ(15, g_Stage.m_nHeight);
    ASSERT_EQ(1u, g_Stage.m_vBack.size());
    EXPECT_EQ(1, g_Stage.m_vBack[0].m_bByColor);
    EXPECT_EQ(16, g_Stage.m_vBack[0].m_nColorNo);
    EXPECT_EQ(1, g_Stage.m_vBack[0].m_bShown);
    EXPECT_EQ(2u, g_Stage.m_Palette.m_vBlock.size());
    EXPECT_EQ(2u, g_Stage.m_Palette.m_vChara.size());
    EXPECT_EQ(2u, g_Stage.m_Palette.m_vItem.size());
    EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
    // The choices are kept in the configuration file.
    cEditConfig cfg;
    ASSERT_TRUE(cfg.LoadFromFile("e_data\\EditConfig.dat"));
    // After OK the choice and template are written to the configuration file, so the next dialog
    // offers them.
    EXPECT_EQ(0, cfg.m_nNewPalette);
    EXPECT_EQ("", cfg.m_strNewTemplate);
}

TEST_F(NewStageTest, TheNewestVersionOfATemplateIsRead)
{
    MakeProject();
    // Version 900 is no stage at all: reading it would fail.
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\t.stgk_900", {'x'}));
    ASSERT_TRUE(CopyFileA(SAMPLE, "data\\stgk\\t.stgk_980", FALSE));
    WriteConfigLastStage(SAMPLE);
    ASSERT_TRUE(Ed().Start());
    Ed().Pump(100);
    const int nWidth = g_Stage.m_nWidth;
    g_Stage.m_nWidth = 0;  // shows that the stage was read again
    Ed().AnswerBox("新規作成の確認", IDYES);
    // The dialog names the _900 file, which cannot be read, yet no error box appears and the width
    // comes back. So the _980 file beside it is the one read.
    NewStage("data\\stgk\\t.stgk_900", 0);
    EXPECT_TRUE(Ed().BoxesTitled("エラー").empty());
    EXPECT_EQ(nWidth, g_Stage.m_nWidth);
    EXPECT_EQ("", g_EditSession.m_strStagePath);
    EXPECT_TRUE(g_Stage.HasPlayer());
}

TEST_F(NewStageTest, TheCommonPaletteCopiedInheritsEntryByEntry)
{
    StartOn(SAMPLE);
    g_CommonPalette.m_vBlock.resize(5);
    // The stage defaults make new entries inherit from the common palette. Choice 2 then copies
    // the five common blocks.
    g_PrjOption.m_nDefInheritKind[SIT_STAGE][LIST_BLOCK] = INHERIT_COMMON;
    g_Stage.m_Palette.m_vBlock.at(0).m_strName = "not default";
    Ed().AnswerBox("新規作成の確認", IDYES);
    NewStage("", 2);
    ASSERT_EQ(5u, g_Stage.m_Palette.m_vBlock.size());
    // Entry 0 inherits nothing and loses the name set above. Entries 1 to 4 each inherit from the
    // common entry of the same number.
    EXPECT_EQ(INHERIT_NONE, g_Stage.m_Palette.m_vBlock[0].m_cInheritKind);
    EXPECT_EQ("", g_Stage.m_Palette.m_vBlock[0].m_strName);
    for (int i = 1; i < 5; i++) {
        EXPECT_EQ(INHERIT_COMMON, g_Stage.m_Palette.m_vBlock[i].m_cInheritKind) << i;
        EXPECT_EQ(i, g_Stage.m_Palette.m_vBlock[i].m_sInheritNo) << i;
    }
}

TEST_F(NewStageTest, AStagePaletteFileIsReadBeforeAnythingChanges)
{
    StartOn(SAMPLE);
    const int nWidth = g_Stage.m_nWidth;
    Ed().AnswerBox("新規作成の確認", IDYES);
    NewStage("", 3, "data\\pltk\\none.pltk");
    ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size());
    EXPECT_EQ("ステージパレットファイル data\\pltk\\none.pltk が見つかりません！", Ed().BoxesTitled("エラー")[0].strText);
    // A missing palette file leaves the sample, its width and its empty history untouched.
    ExpectSampleKept(nWidth, 0);

    // An unreadable file ends the dialog the same way instead of ending the editor.
    Ed().ClearBoxes();
    ASSERT_TRUE(WriteFileBytes("data\\pltk\\bad.pltk", {'x', 'y'}));
    NewStage("", 3, "data\\pltk\\bad.pltk");
    ASSERT_TRUE(Ed().Running());
    ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size());
    EXPECT_EQ("ステージパレットファイル data\\pltk\\bad.pltk の読み込みに失敗しました！",
              Ed().BoxesTitled("エラー")[0].strText);
    ExpectSampleKept(nWidth, 0);

    // A whole file becomes the new stage's palette.
    g_Stage.m_Palette.m_vBlock.push_back(g_Stage.m_Palette.m_vBlock.at(1));
    // A return of 1 counts as a successful save here.
    ASSERT_EQ(1, SaveStagePalette("data\\pltk\\good.pltk"));
    const size_t nBlocks = g_Stage.m_Palette.m_vBlock.size();
    NewStage("", 3, "data\\pltk\\good.pltk");
    EXPECT_EQ(20, g_Stage.m_nWidth);
    // The new stage keeps the default width of 20, while its blocks come from the file.
    EXPECT_EQ(nBlocks, g_Stage.m_Palette.m_vBlock.size());
}

TEST_F(NewStageTest, NoToTheQuestionOrAMissingTemplateKeepsTheStage)
{
    StartOn(SAMPLE);
    const int nWidth = g_Stage.m_nWidth;
    Ed().AnswerBox("データクリアの確認", IDYES);
    // The clear leaves one undo step, so the tests can tell whether the history was kept or
    // emptied.
    Ed().Command(Ed().StageEditor(), ID_CLEAR_ITEMS);
    ASSERT_EQ(1, g_EditSession.m_Undo.UndoDepth());
    g_EditSession.m_bStageModified = 0;

    Ed().AnswerBox("新規作成の確認", IDNO);
    NewStage("", 0);
    // Answering No keeps the stage and its one undo step.
    ExpectSampleKept(nWidth, 1);

    Ed().AnswerBox("新規作成の確認", IDYES);
    NewStage("data\\stgk\\none.stgk_980", 0);
    ASSERT_EQ(1u, Ed().BoxesTitled("エラー").size());
    // The missing template is reported, yet the stage stays. Unlike the No answer, the history
    // depth drops to 0.
    EXPECT_EQ("ステージファイル data\\stgk\\none.stgk_980 が見つかりません！", Ed().BoxesTitled("エラー")[0].strText);
    // The history was emptied on the way and its buffers are there again.
    ExpectSampleKept(nWidth, 0);
}
