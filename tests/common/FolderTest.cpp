// Folder listing, deletion and the copy that replaces a backup only once the new copy is whole.
#include "common/util/Folder.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <algorithm>

namespace {
void MakeTree(const std::string& strRoot, const char* pszTag)
{
    CreateDirectoryA(strRoot.c_str(), nullptr);
    CreateDirectoryA((strRoot + "\\sub").c_str(), nullptr);
    CreateDirectoryA((strRoot + "\\sub\\deep").c_str(), nullptr);
    WriteFileBytes(strRoot + "\\a.dat", {'a', (unsigned char)pszTag[0]});
    WriteFileBytes(strRoot + "\\sub\\表.dat", {'b', (unsigned char)pszTag[0]});
    WriteFileBytes(strRoot + "\\sub\\deep\\c.txt", {'c'});
}
}

TEST(Folder, EnumFiles)
{
    cTempDir dir;
    MakeTree(dir / "t", "1");
    WriteFileBytes(dir / "t\\b.dat", {1});
    std::vector<std::string> v{"kept"};
    ASSERT_EQ(1, EnumFiles(v, (dir / "t").c_str(), "dat"));
    std::sort(v.begin() + 1, v.end());
    EXPECT_EQ((std::vector<std::string>{"kept", dir / "t\\a.dat", dir / "t\\b.dat"}), v);
    EXPECT_EQ(0, EnumFiles(v, (dir / "t\\").c_str(), "wav"));
    EXPECT_EQ(0, EnumFiles(v, (dir / "none").c_str(), "dat"));
}

TEST(Folder, DeleteFolderTree)
{
    cTempDir dir;
    MakeTree(dir / "t", "1");
    EXPECT_EQ(1, DeleteFolderTree((dir / "t").c_str()));
    EXPECT_FALSE(FileExistsT(dir / "t"));
    EXPECT_EQ(0, DeleteFolderTree((dir / "t").c_str()));
    EXPECT_EQ(0, DeleteFolderTree(nullptr));
}

TEST(Folder, DeleteFolderTreeStopsAtAFileThatCannotGo)
{
    cTempDir dir;
    MakeTree(dir / "t", "1");
    ASSERT_TRUE(SetFileAttributesA((dir / "t\\sub\\deep\\c.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(0, DeleteFolderTree((dir / "t").c_str()));
    EXPECT_TRUE(FileExistsT(dir / "t\\sub\\deep\\c.txt"));
    EXPECT_TRUE(FileExistsT(dir / "t"));
}

TEST(Folder, CopyFolderMakesAFreshCopy)
{
    cTempDir dir;
    MakeTree(dir / "data", "N");
    // The old backup holds a file that the source does not have.
    MakeTree(dir / "data_backup", "O");
    WriteFileBytes(dir / "data_backup\\stale.dat", {9});

    ASSERT_EQ(1, CopyFolder(nullptr, (dir / "data_backup\\").c_str(), (dir / "data\\").c_str()));
    EXPECT_EQ((std::vector<unsigned char>{'a', 'N'}), ReadFileBytes(dir / "data_backup\\a.dat"));
    EXPECT_EQ((std::vector<unsigned char>{'b', 'N'}), ReadFileBytes(dir / "data_backup\\sub\\表.dat"));
    EXPECT_TRUE(FileExistsT(dir / "data_backup\\sub\\deep\\c.txt"));
    EXPECT_FALSE(FileExistsT(dir / "data_backup\\stale.dat"));
    EXPECT_FALSE(FileExistsT(dir / "data_backup.new~"));
    EXPECT_FALSE(FileExistsT(dir / "data_backup.old~"));

    // Without an earlier copy.
    ASSERT_EQ(1, CopyFolder(nullptr, (dir / "second").c_str(), (dir / "data").c_str()));
    EXPECT_TRUE(FileExistsT(dir / "second\\sub\\deep\\c.txt"));
}

TEST(Folder, FailedCopyKeepsTheOldBackup)
{
    cTempDir dir;
    MakeTree(dir / "data_backup", "O");
    EXPECT_EQ(0, CopyFolder(nullptr, (dir / "data_backup\\").c_str(), (dir / "missing\\").c_str()));
    EXPECT_EQ((std::vector<unsigned char>{'a', 'O'}), ReadFileBytes(dir / "data_backup\\a.dat"));
}

// "表" and "ソ" end in the byte 0x5C; "ａ" ends in 0x81, a lead byte's value.
TEST(Folder, DoubleByteNamesKeepTheirSeparators)
{
    cTempDir dir;
    MakeTree(dir / "表", "1");
    CreateDirectoryA((dir / "表\\ソ").c_str(), nullptr);
    WriteFileBytes(dir / "表\\ソ\\x.dat", {1});
    // A sibling whose name starts with the same character must not be taken for a child.
    CreateDirectoryA((dir / "表表").c_str(), nullptr);
    WriteFileBytes(dir / "表表\\keep.dat", {2});

    EXPECT_EQ(1, DeleteFolderTree((dir / "表").c_str()));
    EXPECT_FALSE(FileExistsT(dir / "表"));
    EXPECT_TRUE(FileExistsT(dir / "表表\\keep.dat"));

    CreateDirectoryA((dir / "ａ").c_str(), nullptr);
    WriteFileBytes(dir / "ａ\\a.dat", {1});
    std::vector<std::string> v;
    ASSERT_EQ(1, EnumFiles(v, (dir / "ａ\\").c_str(), "dat"));
    EXPECT_EQ((std::vector<std::string>{dir / "ａ\\a.dat"}), v);
    v.clear();
    ASSERT_EQ(1, EnumFiles(v, (dir / "表表").c_str(), "dat"));
    EXPECT_EQ((std::vector<std::string>{dir / "表表\\keep.dat"}), v);

    // A backup whose old copy holds such a folder is still replaced.
    MakeTree(dir / "data", "N");
    MakeTree(dir / "data_backup", "O");
    CreateDirectoryA((dir / "data_backup\\ソ").c_str(), nullptr);
    WriteFileBytes(dir / "data_backup\\ソ\\old.dat", {3});
    ASSERT_EQ(1, CopyFolder(nullptr, (dir / "data_backup\\").c_str(), (dir / "data\\").c_str()));
    EXPECT_FALSE(FileExistsT(dir / "data_backup\\ソ"));
    EXPECT_FALSE(FileExistsT(dir / "data_backup.old~"));
}

// A copy that fails part-way, and a swap that fails, leave the previous backup whole and no
// folder of the copy behind.
TEST(Folder, FailedCopyOrSwapKeepsThePreviousBackupWhole)
{
    cTempDir dir;
    MakeTree(dir / "data", "N");
    MakeTree(dir / "data_backup", "O");
    const auto expectOldBackup = [&] {
        EXPECT_EQ((std::vector<unsigned char>{'a', 'O'}), ReadFileBytes(dir / "data_backup\\a.dat"));
        EXPECT_EQ((std::vector<unsigned char>{'b', 'O'}), ReadFileBytes(dir / "data_backup\\sub\\表.dat"));
        EXPECT_TRUE(FileExistsT(dir / "data_backup\\sub\\deep\\c.txt"));
        EXPECT_FALSE(FileExistsT(dir / "data_backup.new~"));
        EXPECT_FALSE(FileExistsT(dir / "data_backup.old~"));
    };

    // A file of the source that nobody may read.
    HANDLE hLocked = CreateFileA((dir / "data\\sub\\deep\\c.txt").c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hLocked);
    EXPECT_EQ(0, CopyFolder(nullptr, (dir / "data_backup\\").c_str(), (dir / "data\\").c_str()));
    CloseHandle(hLocked);
    expectOldBackup();

    // The old backup cannot be moved aside: a folder of its name-to-be holds a read-only file
    // that cannot be removed.
    CreateDirectoryA((dir / "data_backup.old~").c_str(), nullptr);
    WriteFileBytes(dir / "data_backup.old~\\ro.dat", {1});
    SetFileAttributesA((dir / "data_backup.old~\\ro.dat").c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(0, CopyFolder(nullptr, (dir / "data_backup\\").c_str(), (dir / "data\\").c_str()));
    EXPECT_EQ((std::vector<unsigned char>{'a', 'O'}), ReadFileBytes(dir / "data_backup\\a.dat"));
    EXPECT_FALSE(FileExistsT(dir / "data_backup.new~"));
    SetFileAttributesA((dir / "data_backup.old~\\ro.dat").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(1, DeleteFolderTree((dir / "data_backup.old~").c_str()));
    expectOldBackup();

    // With nothing in the way the copy replaces it.
    ASSERT_EQ(1, CopyFolder(nullptr, (dir / "data_backup\\").c_str(), (dir / "data\\").c_str()));
    EXPECT_EQ((std::vector<unsigned char>{'a', 'N'}), ReadFileBytes(dir / "data_backup\\a.dat"));
}
