// Variable names: the list file and the project's 1000 common variables.
#include "model/stage/ValInfo.h"
#include "tests/model/ModelTestUtil.h"
#include <gtest/gtest.h>

// An all-empty list of 1000 names round-trips through the file, and its exact size and opening
// bytes are pinned.
TEST(ValInfo, ThousandEmptyNamesSaveTo12008BytesAndReload)
{
    cTempDir dir;
    const std::string strPath = dir / "GValInfo.dat";
    // The header count of 1000 is written from the vector's size.
    std::vector<cValInfo> v(VAR_COUNT);
    ASSERT_EQ(1, SaveListFile(v, strPath.c_str()));
    std::vector<unsigned char> bytes = ReadFileBytes(strPath);
    // The size is an 8-byte header plus 1000 entries of 12 bytes each when the names are empty.
    ASSERT_EQ(12008u, bytes.size());
    // The file opens with the words 980 and 1000, followed by the first entry as 0, 1 and then 1
    // for its empty name.
    EXPECT_EQ(cBytes().I32(980).I32(1000).I32(0).I32(1).I32(1).Get(),
              std::vector<unsigned char>(bytes.begin(), bytes.begin() + 20));

    std::vector<cValInfo> back;
    ASSERT_EQ(1, LoadValInfoList(back, strPath.c_str()));
    EXPECT_EQ(1000u, back.size());
}

TEST(ValInfo, TenNamesGrowToTheProjectsThousand)
{
    cTempDir dir;
    const std::string strPath = dir / "GValInfo.dat";
    cBytes b;
    // The header here starts with 700 rather than 980, and the loader still accepts it.
    b.I32(700).I32(10);
    for (int i = 0; i < 10; i++) b.I32(0).I32(1).Str(i == 3 ? "スコア" : "");
    ASSERT_TRUE(WriteFileBytes(strPath, b.Get()));

    std::vector<cValInfo> v;
    ASSERT_EQ(1, LoadValInfoList(v, strPath.c_str()));
    // LoadValInfoList keeps exactly the count stored in the file.
    ASSERT_EQ(10u, v.size());
    EXPECT_EQ("スコア", v[3].m_strName);

    ASSERT_EQ(1, LoadCommonVarList(strPath.c_str()));
    // LoadCommonVarList pads the global list up to 1000 and keeps the loaded names at their
    // indexes.
    ASSERT_EQ(1000u, g_CommonVarList.size());
    EXPECT_EQ("スコア", g_CommonVarList[3].m_strName);
    ASSERT_EQ(1, SaveListFile(g_CommonVarList, strPath.c_str()));
    // The single name adds 7 bytes to the all-empty size.
    EXPECT_EQ(12008u + 6u + 1u, ReadFileBytes(strPath).size());
}

TEST(ValInfo, FailedOrEmptyReadsKeepTheList)
{
    cTempDir dir;
    const std::string strPath = dir / "GValInfo.dat";
    std::vector<cValInfo> v(3);
    v[1].m_strName = "keep";

    // A missing file returns 0.
    EXPECT_EQ(0, LoadValInfoList(v, (dir / "missing.dat").c_str()));
    ASSERT_TRUE(WriteFileBytes(strPath, cBytes().I32(980).I32(0).Get()));
    // A count of 0 returns success but leaves the three entries as they were.
    EXPECT_EQ(1, LoadValInfoList(v, strPath.c_str()));
    // The header promises two entries but the file ends partway through the second, so the load
    // fails.
    ASSERT_TRUE(WriteFileBytes(strPath, cBytes().I32(980).I32(2).I32(0).I32(1).Str("x").I32(0).Get()));
    EXPECT_EQ(0, LoadValInfoList(v, strPath.c_str()));
    // A first word of 981 is refused, and the refusal sets g_bNewerFile.
    ASSERT_TRUE(WriteFileBytes(strPath, cBytes().I32(981).I32(1).I32(0).I32(1).Str("x").Get()));
    EXPECT_EQ(0, LoadValInfoList(v, strPath.c_str()));
    EXPECT_EQ(1, g_bNewerFile);

    // None of the reads above replaced or resized the list.
    ASSERT_EQ(3u, v.size());
    EXPECT_EQ("keep", v[1].m_strName);
    EXPECT_EQ("", v[0].m_strName);
}
