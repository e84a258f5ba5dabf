// Path text helpers: folders, names and extensions cut without splitting double-byte
// characters, relative and absolute paths, versioned names.
#include "common/util/Path.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {
std::string Apply(void (*pfn)(char*), const std::string& str)
{
    char szBuf[MAX_PATH];
    lstrcpynA(szBuf, str.c_str(), MAX_PATH);
    pfn(szBuf);
    return szBuf;
}
}

// "表" and "ソ" end in the byte 0x5C, which is no folder separator there.
TEST(Path, StripFileName)
{
    struct {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        {"data\\stgk\\Stage1.ext_980", "data\\stgk\\"},
        {"Stage1", ""},
        {"\\root", "\\"},
        {"data\\表", "data\\"},
        {"表\\a", "表\\"},
        {"data\\ソ表", "data\\"},
        {"", ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(c.pszOut, Apply(StripFileName, c.pszIn));
    }
}

TEST(Path, StripFolder)
{
    struct {
        const char* pszIn;
        const char* pszOut;
    } cases[] = {
        {"data\\stgk\\Stage1.ext_980", "Stage1.ext_980"},
        {"abc\\表", "表"},
        {"abc\\ソ.bmp", "ソ.bmp"},
        {"folder\\", "folder\\"},    // a separator in the last place does not count
        {"a\\b\\", "b\\"},
        {"x", "x"},
        {"plain", "plain"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.pszIn);
        EXPECT_EQ(c.pszOut, Apply(StripFolder, c.pszIn));
    }
    std::string str = "bmp\\表\\ソ";
    StripFolderStr(str);
    EXPECT_EQ("ソ", str);
}

TEST(Path, Extensions)
{
    char szOut[MAX_PATH];
    EXPECT_EQ(1, ReplaceExtension(szOut, "data\\Stage1.stgk", "stgk_980"));
    EXPECT_STREQ("data\\Stage1.stgk_980", szOut);
    EXPECT_EQ(1, ReplaceExtension(szOut, "a.b.c", nullptr));
    EXPECT_STREQ("a.b", szOut);
    // Only a dot in the last component is an extension.
    EXPECT_EQ(0, ReplaceExtension(szOut, "a.b\\c", "x"));
    EXPECT_STREQ("a.b\\c", szOut);
    EXPECT_EQ(1, ReplaceExtension(szOut, "a.b\\c.d", "x"));
    EXPECT_STREQ("a.b\\c.x", szOut);

    char szPath[MAX_PATH] = "Stage1.ext_980";
    EXPECT_EQ(1, GetExtension(szOut, szPath));
    EXPECT_STREQ("ext_980", szOut);
    EXPECT_EQ(1, StripExtension(szPath));
    EXPECT_STREQ("Stage1", szPath);
    EXPECT_EQ(0, StripExtension(szPath));
    EXPECT_EQ(0, GetExtension(szOut, "dir.x\\noext"));

    std::string str = "x\\y.bmp";
    EXPECT_EQ(1, StripExtensionStr(str));
    EXPECT_EQ("x\\y", str);

    EXPECT_TRUE(HasExtension("a\\b.wav", "wav"));
    EXPECT_FALSE(HasExtension("a\\b.wav", "mid"));
    EXPECT_FALSE(HasExtension("a.wav\\b", "wav"));
}

TEST(Path, CountCharsAndLines)
{
    EXPECT_EQ(3, CountChars("a\r\nb"));
    EXPECT_EQ(2, CountChars("表ソ"));
    EXPECT_EQ(0, CountChars(""));
    EXPECT_EQ(3, LineLength("abc\ndef"));
    EXPECT_EQ(2, LineLength("ab"));
    EXPECT_TRUE(IsDbcsPair("表"));
    EXPECT_FALSE(IsDbcsPair("a"));
    EXPECT_FALSE(IsDbcsPair("\x83"));  // a lead byte without its trail byte
}

TEST(Path, RelativeAndAbsolute)
{
    cTempDir dir;
    cChangeDir cd(dir.Path());
    CreateDirectoryA("data", nullptr);

    char szPath[MAX_PATH];
    lstrcpyA(szPath, "data\\x.dat");
    EXPECT_EQ(1, MakeAbsolutePath(szPath));
    EXPECT_EQ(dir.Path() + "data\\x.dat", std::string(szPath));
    EXPECT_EQ(1, MakeAbsolutePath(szPath));  // stays
    EXPECT_EQ(dir.Path() + "data\\x.dat", std::string(szPath));

    EXPECT_EQ(1, MakeRelativePath(szPath, TRUE));
    EXPECT_STREQ("data\\x.dat", szPath);
    std::string str = dir.Path() + "data\\x.dat";
    EXPECT_EQ(1, MakeRelativePathStr(str, FALSE));
    EXPECT_EQ(".\\data\\x.dat", str);

    // Another drive has no relative path: the path stays absolute.
    lstrcpyA(szPath, "Q:\\elsewhere\\x.dat");
    EXPECT_EQ(0, MakeRelativePath(szPath, TRUE));
    EXPECT_STREQ("Q:\\elsewhere\\x.dat", szPath);
}

TEST(Path, FindNewestVersionFile)
{
    cTempDir dir;
    for (const char* pszName : {"Stage1.stgk_975", "Stage1.stgk_980", "Stage1.stgk_98", "Other.stgk_999"})
        WriteFileBytes(dir / pszName, {1});
    char szOut[MAX_PATH];
    ASSERT_EQ(1, FindNewestVersionFile(szOut, (dir / "Stage1.x").c_str(), "stgk"));
    EXPECT_EQ(dir / "Stage1.stgk_980", std::string(szOut));
    EXPECT_EQ(0, FindNewestVersionFile(szOut, (dir / "Stage2.x").c_str(), "stgk"));
    std::string str;
    ASSERT_EQ(1, FindNewestVersionFileStr(str, dir / "Other.pltk", "stgk"));
    EXPECT_EQ(dir / "Other.stgk_999", str);
    // Without a dot the name is taken as it stands: "Other_999" does not exist.
    EXPECT_EQ(0, FindNewestVersionFileStr(str, dir / "Other", "stgk"));
}

TEST(Path, EndsWithSeparator)
{
    EXPECT_TRUE(EndsWithSeparator("data\\"));
    EXPECT_TRUE(EndsWithSeparator("data/"));
    EXPECT_TRUE(EndsWithSeparator("ａ\\"));  // the pair 82 81, then a real separator
    EXPECT_TRUE(EndsWithSeparator("表\\"));
    EXPECT_FALSE(EndsWithSeparator("表"));
    EXPECT_FALSE(EndsWithSeparator("data\\ソ"));
    EXPECT_FALSE(EndsWithSeparator(""));
    EXPECT_FALSE(EndsWithSeparator(nullptr));
}
