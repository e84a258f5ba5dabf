// The stage editor's file commands in the running editor: Ctrl+S over the open file, a stage of
// an older version saved again under this version's extension, Save As, the open dialog, an
// unreadable stage or palette file, and the stage palette's export and import.
#include "tests/editor/app/EditorAppFixture.h"
#include "common/util/FileDialog.h"
#include "common/util/Path.h"
#include "editor/app/EditSession.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditWnd.h"
#include "model/stage/OpenStage.h"
#include "model/system/PrjOption.h"
#include "resources/editor/StageEditIds.h"

namespace {
// Every test except the two that open a copied older file starts on this stage. Its extension ends
// in the version number 980, which the save dialog's filter and proposed name also carry.
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
// These bytes are not a stage. Writing them over a file lets a later read show whether a save
// wrote it, and they make an unreadable file for the stage and palette loaders.
const std::vector<unsigned char> JUNK = {'n', 'o', 't', ' ', 'a', ' ', 's', 't', 'a', 'g', 'e'};

// The project folder, as the system's file dialogs begin the paths they give.
std::string CurrentDir()
{
    // The process's current directory, read through Win32. The palette messages name their file by
    // this absolute path, while the stage messages give the relative one.
    char sz[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, sz);
    return sz;
}

// True for a file longer than eight bytes whose last four bytes match a fixed tail. Every written
// stage or Save As result is checked this way; JUNK never matches.
bool EndsWithMark(const std::vector<unsigned char>& v)
{
    return v.size() > 8 && v[v.size() - 4] == 0x15 && v[v.size() - 3] == 0xCD && v[v.size() - 2] == 0x5B &&
           v[v.size() - 1] == 0x07;
}

class StageFilesTest : public EditorAppTest {
protected:
    // A change the user made to the stage: a block placed in the top-left cell.
    void ChangeStage()
    {
        // Palette block 1 goes into cell 0 directly, without going through the editor's tools, so
        // the modified flag is also set by hand. This makes Ctrl+S treat the stage as changed.
        g_Stage.m_vCellBlock.Set(0, g_Stage.m_Palette.m_vBlock.at(1));
        g_EditSession.m_bStageModified = 1;
    }
};
} // namespace

// The first Ctrl+S comes while nothing is modified, so the JUNK left in the file proves nothing
// was written and no dialog opened. Only after ChangeStage does the second press write.
TEST_F(StageFilesTest, CtrlSWritesOnlyAChangedStageThroughAWorkCopyThatGoes)
{
    StartOnStage(SAMPLE);
    HWND hStage = Ed().StageEditor();
    // The file is replaced behind the editor's back: a save that wrote would show.
    ASSERT_TRUE(WriteFileBytes(SAMPLE, JUNK));
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    EXPECT_EQ(JUNK, ReadFileBytes(SAMPLE));
    EXPECT_TRUE(Ed().FileDialogs().empty());

    ChangeStage();
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    const std::vector<unsigned char> v = ReadFileBytes(SAMPLE);
    EXPECT_NE(JUNK, v);
    EXPECT_TRUE(EndsWithMark(v));
    // After a successful save, no copy is left in the work folder.
    EXPECT_TRUE(Tree("data\\work").empty());
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
    EXPECT_TRUE(Ed().FileDialogs().empty());
    EXPECT_TRUE(Ed().Boxes().empty());
}

TEST_F(StageFilesTest, AnOlderVersionSavedAgainGoesByTheProjectOption)
{
    // Each case pairs a project option with where the older 975 file ends up. With move it goes
    // into old_ver, with keep it stays in place, and with delete it is gone.
    const struct {
        int nOption;
        bool bOldThere, bInOldVer;
    } aCases[] = {{OLD_STAGE_MOVE, false, true}, {OLD_STAGE_KEEP, true, false}, {OLD_STAGE_DELETE, false, false}};
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.nOption);
        // Each case after the first gets a fresh fixture, so every project and editor starts
        // clean.
        if (&c != aCases) {
            TearDown();
            SetUp();
        }
        MakeProject();
        // The older version is made by copying the default sample under the 975 extension. The
        // editor still starts on SAMPLE, and the 975 file is then opened through Ctrl+O.
        ASSERT_TRUE(CopyFileA("default\\stgk\\Sample.stgk_980", "data\\stgk\\x.stgk_975", FALSE));
        WriteConfigLastStage(SAMPLE);
        ASSERT_TRUE(Ed().Start());
        Ed().Pump(100);
        HWND hStage = Ed().StageEditor();
        // Opened through the open dialog, which lists every version of a stage.
        Ed().QueueFile("data\\stgk\\x.stgk_975");
        Ed().PressKey(hStage, 'O', KEYMOD_CTRL);
        Ed().Pump(200);
        hStage = Ed().StageEditor();
        ASSERT_EQ("data\\stgk\\x.stgk_975", g_EditSession.m_strStagePath);
        const sFileDialogCall& open = Ed().FileDialogs().at(0);
        EXPECT_EQ("読み込むファイルの選択", open.strTitle);
        EXPECT_EQ("data\\stgk", open.strInitDir);
        EXPECT_EQ("StageFile ( *.stgk_ )|*.stgk_*", open.strFilter);

        // The option is set only after the open, just before the save. Saving a 975 stage goes
        // through a save dialog that proposes the same name with 980.
        g_PrjOption.m_nOldStageFile = c.nOption;
        ChangeStage();
        Ed().QueueFile("data\\stgk\\x.stgk_980");
        Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
        // Two dialogs are recorded: the open at index 0 and the save at index 1.
        ASSERT_EQ(2u, Ed().FileDialogs().size());
        const sFileDialogCall& save = Ed().FileDialogs().at(1);
        EXPECT_EQ(FILEDLG_SAVE, save.nKind);
        EXPECT_EQ("data\\stgk\\x.stgk_980", save.strProposed);
        EXPECT_EQ("StageFile ( *.stgk_980 )|*.stgk_980", save.strFilter);
        EXPECT_TRUE(EndsWithMark(ReadFileBytes("data\\stgk\\x.stgk_980")));
        EXPECT_EQ("data\\stgk\\x.stgk_980", g_EditSession.m_strStagePath);
        EXPECT_EQ(c.bOldThere, FileExists("data\\stgk\\x.stgk_975") != 0);
        EXPECT_EQ(c.bInOldVer, FileExists("data\\stgk\\old_ver\\x.stgk_975") != 0);
    }
}

TEST_F(StageFilesTest, AReadOnlyStageFileIsNamedAndTheChangeStaysToBeSaved)
{
    StartOnStage(SAMPLE);
    HWND hStage = Ed().StageEditor();
    const std::vector<unsigned char> vBefore = ReadFileBytes(SAMPLE);
    // The read-only attribute makes the write fail. It is taken off again before any ASSERT,
    // because a failing ASSERT returns early and would otherwise leave the file read-only.
    ASSERT_TRUE(SetFileAttributesA(SAMPLE, FILE_ATTRIBUTE_READONLY));
    ChangeStage();
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    SetFileAttributesA(SAMPLE, FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("ステージファイル data\\stgk\\Sample.stgk_980 の保存に失敗しました！", Ed().Boxes()[0].strText);
    EXPECT_EQ(vBefore, ReadFileBytes(SAMPLE));
    EXPECT_TRUE(Tree("data\\work").empty()) << "no stale copy for a later load to take";
    // The failed save keeps the flag at 1, so the change is still waiting to be saved.
    EXPECT_EQ(1, g_EditSession.m_bStageModified);

    // Writable again: the next Ctrl+S writes the change.
    Ed().ClearBoxes();
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    EXPECT_TRUE(Ed().Boxes().empty());
    EXPECT_NE(vBefore, ReadFileBytes(SAMPLE));
    EXPECT_TRUE(EndsWithMark(ReadFileBytes(SAMPLE)));
    EXPECT_TRUE(Tree("data\\work").empty());
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
}

TEST_F(StageFilesTest, SaveAsAsksWithAnEmptyNameAndLeavesTheOldFile)
{
    StartOnStage(SAMPLE);
    const std::vector<unsigned char> vBefore = ReadFileBytes(SAMPLE);
    ChangeStage();
    Ed().QueueFile("data\\stgk\\copy.stgk_980");
    // Save As proposes an empty name, writes only the chosen file, and the session then follows
    // the new path.
    Ed().Command(Ed().StageEditor(), ID_FILE_SAVE_NEW);
    ASSERT_EQ(1u, Ed().FileDialogs().size());
    EXPECT_EQ("", Ed().FileDialogs()[0].strProposed);
    EXPECT_EQ("保存先のファイルの選択", Ed().FileDialogs()[0].strTitle);
    EXPECT_EQ(vBefore, ReadFileBytes(SAMPLE));
    EXPECT_TRUE(EndsWithMark(ReadFileBytes("data\\stgk\\copy.stgk_980")));
    EXPECT_EQ("data\\stgk\\copy.stgk_980", g_EditSession.m_strStagePath);
    EXPECT_EQ(0, g_EditSession.m_bStageModified);
}

TEST_F(StageFilesTest, AStageWithoutAPlayerIsSavedAfterTheWarning)
{
    StartOnStage(SAMPLE);
    HWND hStage = Ed().StageEditor();
    // The answer is queued before the command, because the clear command asks for confirmation in
    // a box.
    Ed().AnswerBox("データクリアの確認", IDYES);
    Ed().Command(hStage, ID_CLEAR_CHARAS);
    ASSERT_FALSE(g_Stage.HasPlayer());
    // JUNK is written over the file first, so the tail check at the end shows the save still wrote
    // after the warning.
    ASSERT_TRUE(WriteFileBytes(SAMPLE, JUNK));
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    const auto v = Ed().BoxesTitled("警告");
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ("まだプレイヤーが配置されていないので遊ぶことはできません！", v[0].strText);
    EXPECT_TRUE(EndsWithMark(ReadFileBytes(SAMPLE)));
}

TEST_F(StageFilesTest, ACancelledSaveDialogWarnsWhenTheFileWasRenamed)
{
    MakeProject();
    ASSERT_TRUE(CopyFileA("default\\stgk\\Sample.stgk_980", "data\\stgk\\x.stgk_975", FALSE));
    WriteConfigLastStage("data\\stgk\\x.stgk_975");
    ASSERT_TRUE(Ed().Start());
    Ed().Pump(100);
    ASSERT_EQ("data\\stgk\\x.stgk_975", g_EditSession.m_strStagePath);
    HWND hStage = Ed().StageEditor();
    ChangeStage();
    // Still there: the cancel says nothing.
    Ed().QueueFile("");
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    EXPECT_TRUE(Ed().BoxesTitled("警告").empty());
    EXPECT_EQ(1, g_EditSession.m_bStageModified);

    // Once the open file is renamed, the session's path points at nothing, and the same cancel now
    // warns that the name may have changed.
    ASSERT_TRUE(MoveFileA("data\\stgk\\x.stgk_975", "data\\stgk\\y.stgk_975"));
    Ed().QueueFile("");
    Ed().PressKey(hStage, 'S', KEYMOD_CTRL);
    const auto v = Ed().BoxesTitled("警告");
    ASSERT_EQ(1u, v.size());
    EXPECT_NE(std::string::npos, v[0].strText.find("現在編集中のステージのファイル名が変更された可能性があります。"));
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
}

TEST_F(StageFilesTest, AnUnreadableStageFileKeepsTheOpenStageAndItsUndo)
{
    StartOnStage(SAMPLE);
    ASSERT_TRUE(WriteFileBytes("data\\stgk\\bad.stgk_980", JUNK));
    const int nWidth = g_Stage.m_nWidth;
    Ed().QueueFile("data\\stgk\\bad.stgk_980");
    Ed().PressKey(Ed().StageEditor(), 'O', KEYMOD_CTRL);
    Ed().Pump(100);
    ASSERT_TRUE(Ed().Running());
    bool bNamed = false;
    // The failure message may be one of several boxes. It only has to name the bad file.
    for (const sCapturedBox& b : Ed().Boxes()) bNamed = bNamed || b.strText.find("bad.stgk_980") != std::string::npos;
    EXPECT_TRUE(bNamed);
    EXPECT_EQ(SAMPLE, g_EditSession.m_strStagePath);
    EXPECT_EQ(nWidth, g_Stage.m_nWidth);
    // The undo history still has as many slots as the stage's undo count, so the failed load
    // neither emptied nor rebuilt it.
    EXPECT_EQ(g_Stage.m_nUndoCount, g_EditSession.m_Undo.m_Undo.Slots());
}

TEST_F(StageFilesTest, TheStagePaletteGoesToAFileAndComesBack)
{
    StartOnStage(SAMPLE);
    HWND hStage = Ed().StageEditor();
    const std::string strName = g_Stage.m_Palette.m_vBlock.at(1).m_strName;
    Ed().QueueFile("data\\pltk\\p.pltk");
    Ed().Command(hStage, ID_SAVE_STAGE_PALETTE);
    ASSERT_TRUE(FileExists("data\\pltk\\p.pltk"));
    EXPECT_EQ("data\\pltk\\", Ed().FileDialogs().at(0).strInitDir);
    EXPECT_EQ("StagePaletteFile ( *.pltk )|*.pltk", Ed().FileDialogs().at(0).strFilter);

    // The name is changed after the export, so only an import that really read the file brings the
    // old name back.
    g_Stage.m_Palette.m_vBlock.at(1).m_strName = "changed";
    Ed().QueueFile("data\\pltk\\p.pltk");
    Ed().Command(hStage, ID_LOAD_STAGE_PALETTE);
    Ed().Pump(200);
    EXPECT_EQ(strName, g_Stage.m_Palette.m_vBlock.at(1).m_strName);
    // The rebuild of the stage editor keeps the import as a change to be saved.
    EXPECT_EQ(1, g_EditSession.m_bStageModified);
    EXPECT_TRUE(Ed().Boxes().empty());

    // An unreadable file is named and changes nothing; the editor goes on.
    ASSERT_TRUE(WriteFileBytes("data\\pltk\\bad.pltk", JUNK));
    // If the bad file were taken in, this marker name would be overwritten.
    g_Stage.m_Palette.m_vBlock.at(1).m_strName = "kept";
    Ed().QueueFile("data\\pltk\\bad.pltk");
    Ed().Command(Ed().StageEditor(), ID_LOAD_STAGE_PALETTE);
    ASSERT_TRUE(Ed().Running());
    EXPECT_EQ("kept", g_Stage.m_Palette.m_vBlock.at(1).m_strName);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("ステージパレットファイル " + CurrentDir() + "\\data\\pltk\\bad.pltk の読み込みに失敗しました！",
              Ed().Boxes()[0].strText);

    // A palette that cannot be written says so, naming the file.
    Ed().ClearBoxes();
    // The folder does not exist, so the palette write fails. The message again carries the
    // absolute path built from CurrentDir.
    Ed().QueueFile("nofolder\\p.pltk");
    Ed().Command(Ed().StageEditor(), ID_SAVE_STAGE_PALETTE);
    ASSERT_EQ(1u, Ed().Boxes().size());
    EXPECT_EQ("ステージパレットファイル " + CurrentDir() + "\\nofolder\\p.pltk の保存に失敗しました！",
              Ed().Boxes()[0].strText);
}
