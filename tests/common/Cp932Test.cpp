/*
 * Checks that narrow literals are compiled as code page 932 bytes and that the process runs with
 * ANSI code page 932.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <cstring>

TEST(Cp932, LiteralsCompileToCodePage932)
{
    const unsigned char expected[] = {0x83, 0x47, 0x83, 0x89, 0x81, 0x5B, 0};
    EXPECT_EQ(0, memcmp("エラー", expected, sizeof(expected)));
    // ソ has 0x5C as its trail byte.
    EXPECT_EQ(0, memcmp("ソ", "\x83\x5C", 3));
}

TEST(Cp932, WineRunsWithCodePage932)
{
    EXPECT_EQ(932u, GetACP());
    EXPECT_TRUE(IsDBCSLeadByte(0x83));
}
