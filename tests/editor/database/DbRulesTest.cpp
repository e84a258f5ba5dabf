// The database window's rules without a window: the name that follows a file name, the list
// padding, the paths the choosers store, and the save of the eleven files with its failures.
#include "common/record/RecordFile.h"
#include "common/util/ProjectPaths.h"
#include "editor/database/DbRules.h"
#include "model/database/Database.h"
#include "model/world/World.h"
#include "tests/editor/harness/EditorHarness.h"
#include <gtest/gtest.h>

namespace {
// One case for NameFromFilePath: the path, whether it yields a name, and the name expected when it
// does.
struct sNameCase {
    const char* pszPath;
    bool bNamed;
    const char* pszName;
};

TEST(DbRulesTest, NameFollowsTheFileNameWithoutFolderAndExtension)
{
    const sNameCase aCases[] = {
        {".\\bmp\\picture\\title.bmp", true, "title"},
        {".\\bgm\\Title.mid", true, "Title"},
        {"..\\other\\a.b.ogg", true, "a.b"},
        // A dot in a folder is no extension: the name stays.
        {"pic.old\\title", false, ""},
        {"title", false, ""},
        // 0x95 0x5C: the second byte of the character is no folder separator.
        {"\x95\x5C.bmp", true, "\x95\x5C"},
        {".\\bmp\\\x95\x5C.bmp", true, "\x95\x5C"},
    };
    for (const sNameCase& c : aCases) {
        // Seeding "kept" shows that a false return leaves the caller's name untouched, while a
        // true one replaces it whole; for example "..\\other\\a.b.ogg" gives "a.b", because only
        // the part after the last dot is dropped.
        std::string strName = "kept";
        EXPECT_EQ(c.bNamed, NameFromFilePath(c.pszPath, strName)) << c.pszPath;
        EXPECT_EQ(c.bNamed ? c.pszName : "kept", strName) << c.pszPath;
    }
}

TEST(DbRulesTest, PagesPadTheirListsToOneShownRecord)
{
    std::vector<cEdBgm> vBgm;
    // An empty BGM list grows to the hidden entry 0 plus one shown record, and that padded record
    // takes volume 100 and an empty path.
    PadDbList(vBgm, g_aDbTabs[DBTAB_BGM]);
    ASSERT_EQ(2u, vBgm.size());
    EXPECT_EQ(100, vBgm[1].m_nVolume);
    EXPECT_EQ("", vBgm[1].m_strPath);
    std::vector<cEdAnimeSet> vSets(3);
    vSets[2].m_strName = "kept";
    // Three entries already hold shown records, so padding adds none and keeps entry 2's name.
    PadDbList(vSets, g_aDbTabs[DBTAB_ANIMESET]);
    EXPECT_EQ(3u, vSets.size());
    std::vector<cEdWorldChip> vChips;
    // The world chip tab pads an empty list to a single entry only.
    PadDbList(vChips, g_aDbTabs[DBTAB_WORLDCHIP]);
    EXPECT_EQ(1u, vChips.size());
}

// Each test runs in a fresh project made current, and may change g_Database and g_World freely
// because both are copied here and put back in TearDown.
class DbProjectTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeEditorProject(m_Dir.Path(), true));
        m_pCwd.reset(new cChangeDir(m_Dir.Path()));
        m_SavedDb = g_Database;
        m_SavedWorld = g_World;
    }
    void TearDown() override
    {
        // Read-only flags set by MakeReadOnly are cleared before anything else, so the files are
        // writable again whatever the test left.
        for (int i = 0; i < (int)m_vReadOnly.size(); i++) SetFileAttributesA(m_vReadOnly[(size_t)i].c_str(), FILE_ATTRIBUTE_NORMAL);
        g_Database = m_SavedDb;
        g_World = m_SavedWorld;
        m_pCwd.reset();
    }
    void MakeReadOnly(const std::string& strPath)
    {
        // The path is recorded before the flag is set, so TearDown undoes it even when a later
        // assertion ends the test.
        m_vReadOnly.push_back(strPath);
        SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_READONLY);
    }
    cTempDir m_Dir;
    std::unique_ptr<cChangeDir> m_pCwd;
    cEdDatabase m_SavedDb;
    cEdWorld m_SavedWorld;
    std::vector<std::string> m_vReadOnly;
};

TEST_F(DbProjectTest, ChosenFilesAreKeptRelativeToTheProject)
{
    char szCur[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szCur);
    const std::string strCur = szCur;
    std::string strInside = strCur + "\\bmp\\picture\\title.bmp";
    // MakeRecordPath rewrites an absolute path in place, relative to the current folder: inside it
    // the result starts with ".\\", beside it with "..\\".
    ASSERT_TRUE(MakeRecordPath(strInside));
    EXPECT_EQ(".\\bmp\\picture\\title.bmp", strInside);
    char szBeside[MAX_PATH];
    // GetFullPathNameA only computes the absolute path, so the folder need not exist.
    GetFullPathNameA("..\\elsewhere\\a.ogg", MAX_PATH, szBeside, nullptr);
    std::string strBeside = szBeside;
    ASSERT_TRUE(MakeRecordPath(strBeside));
    EXPECT_EQ("..\\elsewhere\\a.ogg", strBeside);
    // A file of another drive has no path the project could keep.
    std::string strOther = std::string(1, strCur[0] == 'Z' || strCur[0] == 'z' ? 'C' : 'Z') + ":\\music\\a.ogg";
    const std::string strBefore = strOther;
    // No relative path can cross drives, so the call refuses with false.
    EXPECT_FALSE(MakeRecordPath(strOther));
    // A path that is relative already stays as it is.
    std::string strRel = ".\\wave\\a.wav";
    ASSERT_TRUE(MakeRecordPath(strRel));
    EXPECT_EQ(".\\wave\\a.wav", strRel);
}

TEST_F(DbProjectTest, SaveWritesTheTenFilesAndTheWorldMap)
{
    g_Database.m_vPicture.resize(3);
    g_Database.m_vPicture[2].m_strName = "saved";
    g_World.m_vChips.resize(2);
    g_World.m_vChips[1].m_strName = "chip";
    std::vector<std::string> vFailed;
    // Success means true with vFailed empty, and reading each file back checks what was written.
    EXPECT_TRUE(SaveDatabaseAndWorld(vFailed));
    EXPECT_TRUE(vFailed.empty());

    std::vector<cEdPicture> vRead;
    ASSERT_EQ(1, LoadListFile(vRead, g_PathNames[PATH_DB_PICTURE]));
    ASSERT_EQ(3u, vRead.size());
    EXPECT_EQ("saved", vRead[2].m_strName);
    cEdWorld world;
    ASSERT_EQ(1, world.LoadFromFile(g_PathNames[PATH_WORLDMAP]));
    ASSERT_EQ(2u, world.m_vChips.size());
    EXPECT_EQ("chip", world.m_vChips[1].m_strName);
}

TEST_F(DbProjectTest, AFileThatCannotBeWrittenIsNamedAndKeptWhole)
{
    const std::string strSound = g_PathNames[PATH_DB_SOUND];
    const std::string strWorld = g_PathNames[PATH_WORLDMAP];
    const std::vector<unsigned char> vSoundBefore = ReadFileBytes(strSound);
    const std::vector<unsigned char> vWorldBefore = ReadFileBytes(strWorld);
    // A non-empty original makes the byte comparisons below meaningful rather than two empty
    // vectors matching.
    ASSERT_FALSE(vSoundBefore.empty());
    MakeReadOnly(strSound);
    MakeReadOnly(strWorld);
    g_Database.m_vSound.resize(5);
    g_Database.m_vBgm.resize(4);
    g_World.m_vChips.resize(30);

    std::vector<std::string> vFailed;
    EXPECT_FALSE(SaveDatabaseAndWorld(vFailed));
    // The failed paths come back in save order, sound before world map, and each file keeps its
    // old bytes.
    EXPECT_EQ((std::vector<std::string>{strSound, strWorld}), vFailed);
    EXPECT_EQ(vSoundBefore, ReadFileBytes(strSound));
    EXPECT_EQ(vWorldBefore, ReadFileBytes(strWorld));
    // The files after the failed one were written all the same.
    std::vector<cEdBgm> vBgm;
    ASSERT_EQ(1, LoadListFile(vBgm, g_PathNames[PATH_DB_BGM]));
    // Four entries match the resize above, so this is the newly written list, not the project's
    // original file.
    EXPECT_EQ(4u, vBgm.size());
}
} // namespace
