// The first start's copy of default\ into data\.
#include "common/util/DefaultData.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
void MakeDefaultTree()
{
    CreateDirectoryA("default", nullptr);
    CreateDirectoryA("default\\database", nullptr);
    CreateDirectoryA("default\\stgk", nullptr);
    WriteFileBytes("default\\System.dat", {1, 2, 3});
    WriteFileBytes("default\\database\\Anime.dat", {4});
    WriteFileBytes("default\\stgk\\表-1.stgk_980", {5, 6});
}

// The exact text and caption the question box must show; they are compared byte for byte.
const char* const QUESTION = "データが存在しません！デフォルトデータを作成しますか？\n";
const char* const CAPTION = "デフォルトデータ作成の確認";
}

class DefaultData : public testing::Test {
protected:
    cTempDir m_Dir;
    cChangeDir m_Cwd{m_Dir.Path()};
    cCloseCounter m_Owner;
    HWND m_hOwner = m_Owner.Wnd();
};

TEST_F(DefaultData, CopiesDefaultWhenTheUserAgrees)
{
    MakeDefaultTree();
    cBoxCapture boxes(IDYES);
    EXPECT_EQ(1, CreateDefaultData(m_hOwner));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(QUESTION, boxes.Boxes()[0].strText);
    EXPECT_EQ(CAPTION, boxes.Boxes()[0].strCaption);
    EXPECT_EQ((UINT)MB_YESNO, boxes.Boxes()[0].uType);
    EXPECT_EQ(m_hOwner, boxes.Boxes()[0].hOwner);
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), ReadFileBytes("data\\System.dat"));
    EXPECT_EQ((std::vector<unsigned char>{4}), ReadFileBytes("data\\database\\Anime.dat"));
    EXPECT_EQ((std::vector<unsigned char>{5, 6}), ReadFileBytes("data\\stgk\\表-1.stgk_980"));
    EXPECT_TRUE(FileExistsT("default\\System.dat"));
    // After a successful copy, neither staging folder is left behind.
    EXPECT_FALSE(FileExistsT("data.new~"));
    EXPECT_FALSE(FileExistsT("data.copy~"));

    // Once data\ exists nothing is asked and nothing is touched.
    WriteFileBytes("data\\System.dat", {9});
    // It still reports success, but the box count stays at one.
    EXPECT_EQ(1, CreateDefaultData(m_hOwner));
    EXPECT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ((std::vector<unsigned char>{9}), ReadFileBytes("data\\System.dat"));
}

TEST_F(DefaultData, NothingIsMadeWithoutDefaultOrWithoutConsent)
{
    cBoxCapture boxes(IDYES);
    EXPECT_EQ(0, CreateDefaultData(m_hOwner));  // no default\: no question either
    EXPECT_TRUE(boxes.Boxes().empty());

    MakeDefaultTree();
    boxes.SetAnswer(IDNO);
    EXPECT_EQ(0, CreateDefaultData(m_hOwner));
    EXPECT_EQ(1u, boxes.Boxes().size());
    EXPECT_FALSE(FileExistsT("data"));
    EXPECT_FALSE(FileExistsT("data.new~"));
}

TEST_F(DefaultData, AFailedCopyLeavesNoDataFolder)
{
    MakeDefaultTree();
    // A file that no one else may open stops the copy part-way.
    HANDLE h = CreateFileA("default\\stgk\\表-1.stgk_980", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    cBoxCapture boxes(IDYES);
    // With share mode 0, reading this file fails during the copy, so the call returns 0 and the
    // partial copy must be removed.
    EXPECT_EQ(0, CreateDefaultData(m_hOwner));
    CloseHandle(h);
    EXPECT_FALSE(FileExistsT("data"));
    EXPECT_FALSE(FileExistsT("data.new~"));
    EXPECT_FALSE(FileExistsT("data.copy~"));
    // A failed copy leaves the source untouched.
    EXPECT_TRUE(FileExistsT("default\\stgk\\表-1.stgk_980"));

    // Once the file is free the next start makes the whole copy.
    EXPECT_EQ(1, CreateDefaultData(m_hOwner));
    EXPECT_EQ((std::vector<unsigned char>{5, 6}), ReadFileBytes("data\\stgk\\表-1.stgk_980"));
}
