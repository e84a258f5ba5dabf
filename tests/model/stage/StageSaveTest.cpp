// The stage save: one player, the current extension, the work copy kept until the new file is
// whole, and the stage's file of an older version.
#include "common/log/Log.h"
#include "model/stage/StageFile.h"
#include "tests/model/stage/StageTestUtil.h"

namespace {

const char* const SAVED = "data\\stgk\\field.stgk_980";
const char* const OLD = "data\\stgk\\field.stgk_975";
const char* const WORK_COPY = "data\\work\\field.stgk_980";

class StageSave : public StageFolderTest {
protected:
    cEdChara& CharaAt(int x, int y) { return g_Stage.m_vCellChara[(size_t)g_Stage.CellIndex(x, y)]; }
};

} // namespace

TEST_F(StageSave, WritesUnderTheCurrentExtensionWithOnePlayer)
{
    EXPECT_EQ("stgk_980", StageFileExt());
    EXPECT_EQ("data\\stgk\\a.stgk_980", StageFilePath("data\\stgk\\a.stgk_975"));
    EXPECT_EQ("data\\stgk\\a.stgk_980", StageFilePath("data\\stgk\\a"));
    CharaAt(1, 1) = Chara(3, 0, "first");
    CharaAt(2, 1) = Chara(3, 0, "second");
    ASSERT_EQ(1, SaveStageFile("data\\stgk\\field.stgk_975", nullptr));
    EXPECT_TRUE(CharaAt(1, 1).IsEmptyEntry());
    cEdStage read;
    ASSERT_EQ(1, read.LoadFromFile(SAVED));
    EXPECT_TRUE(read.m_vCellChara[(size_t)read.CellIndex(1, 1)].IsEmptyEntry());
    EXPECT_EQ("second", read.m_vCellChara[(size_t)read.CellIndex(2, 1)].m_strName);
    EXPECT_FALSE(FileExistsT(WORK_COPY));
    EXPECT_EQ(1, CheckStageEndMark(SAVED));
}

TEST_F(StageSave, AnExistingFileIsReplacedAndItsCopyDeleted)
{
    g_Stage.m_strName = "first save";
    ASSERT_EQ(1, SaveStageFile(SAVED, SAVED));
    g_Stage.m_strName = "second save";
    ASSERT_EQ(1, SaveStageFile(SAVED, SAVED));
    cEdStage read;
    ASSERT_EQ(1, read.LoadFromFile(SAVED));
    EXPECT_EQ("second save", read.m_strName);
    EXPECT_FALSE(FileExistsT(WORK_COPY));
    EXPECT_TRUE(FileExistsT(SAVED)) << "the stage's own file is never taken for an old version";
}

TEST_F(StageSave, AFailedWriteLeavesTheFileAndNoCopy)
{
    g_Stage.m_strName = "on disk";
    ASSERT_EQ(1, SaveStageFile(SAVED, nullptr));
    const std::vector<unsigned char> vOnDisk = ReadFileBytes(SAVED);
    ASSERT_TRUE(WriteFileBytes(OLD, {1, 2, 3}));
    g_PrjOption.m_nOldStageFile = OLD_STAGE_DELETE;

    // A target that cannot be replaced.
    SetFileAttributesA(SAVED, FILE_ATTRIBUTE_READONLY);
    g_Stage.m_strName = "not written";
    EXPECT_EQ(0, SaveStageFile(SAVED, OLD));
    SetFileAttributesA(SAVED, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(vOnDisk, ReadFileBytes(SAVED));
    EXPECT_FALSE(FileExistsT(WORK_COPY)) << "the file is whole: its copy goes";
    EXPECT_TRUE(FileExistsT(OLD)) << "the old version is left alone";

    // A read-only copy left behind by an earlier save is replaced, and goes with the save.
    ASSERT_TRUE(WriteFileBytes(WORK_COPY, {4, 5, 6}));
    SetFileAttributesA(WORK_COPY, FILE_ATTRIBUTE_READONLY);
    g_Stage.m_strName = "written";
    EXPECT_EQ(1, SaveStageFile(SAVED, nullptr));
    EXPECT_FALSE(FileExistsT(WORK_COPY));
    cEdStage read;
    ASSERT_EQ(1, read.LoadFromFile(SAVED));
    EXPECT_EQ("written", read.m_strName);

    // While the fatal flag is set nothing is written.
    const std::vector<unsigned char> vWritten = ReadFileBytes(SAVED);
    g_bFatal = 1;
    EXPECT_EQ(0, SaveStageFile(SAVED, nullptr));
    g_bFatal = 0;
    EXPECT_EQ(vWritten, ReadFileBytes(SAVED));
}

TEST_F(StageSave, TheOlderVersionFileIsMovedKeptOrDeleted)
{
    const struct {
        int nOption;
        bool bInStgk, bInOldVer;
    } cases[] = {{OLD_STAGE_MOVE, false, true}, {OLD_STAGE_KEEP, true, false}, {OLD_STAGE_DELETE, false, false}};
    for (const auto& c : cases) {
        DeleteFileA("data\\stgk\\old_ver\\field.stgk_975");
        DeleteFileA(SAVED);
        ASSERT_TRUE(WriteFileBytes(OLD, {9, 8, 7}));
        g_PrjOption.m_nOldStageFile = c.nOption;
        ASSERT_EQ(1, SaveStageFile(OLD, OLD));
        EXPECT_TRUE(FileExistsT(SAVED)) << c.nOption;
        EXPECT_EQ(c.bInStgk, FileExistsT(OLD)) << c.nOption;
        EXPECT_EQ(c.bInOldVer, FileExistsT("data\\stgk\\old_ver\\field.stgk_975")) << c.nOption;
    }
    // The new path full, as a save dialog gives it, and the old one relative, as it is kept.
    DeleteFileA(SAVED);
    ASSERT_TRUE(WriteFileBytes(OLD, {9, 8, 7}));
    g_PrjOption.m_nOldStageFile = OLD_STAGE_DELETE;
    char szFull[MAX_PATH] = "";
    ASSERT_NE(0u, GetFullPathNameA(SAVED, MAX_PATH, szFull, nullptr));
    ASSERT_EQ(1, SaveStageFile(szFull, OLD));
    EXPECT_TRUE(FileExistsT(SAVED));
    EXPECT_FALSE(FileExistsT(OLD));
    // Saved under another name, the old file is not touched.
    ASSERT_TRUE(WriteFileBytes(OLD, {9, 8, 7}));
    g_PrjOption.m_nOldStageFile = OLD_STAGE_DELETE;
    ASSERT_EQ(1, SaveStageFile("data\\stgk\\other.stgk_980", OLD));
    EXPECT_TRUE(FileExistsT(OLD));
}
