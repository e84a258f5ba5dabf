// KeyConfig.dat: the built-in table, the 108-byte file read raw with its checks, and polling
// through the table.
#include "common/log/Log.h"
#include "game/shell/input/PadPoll.h"
#include "tests/game/input/FakeInput.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

std::vector<unsigned char> TableBytes(const sKeyConfig& t)
{
    const unsigned char* p = (const unsigned char*)&t;
    return std::vector<unsigned char>(p, p + sizeof(t));
}

// A key table file: (source, code) per entry, the rest of the 12 entries zero.
cBytes KeyFile(const std::vector<std::pair<int, int>>& vEntries, int nCount, int nPlayers, int bUse)
{
    cBytes b;
    for (int i = 0; i < KEY_TABLE_ENTRIES; i++) {
        if ((size_t)i < vEntries.size()) b.I32(vEntries[i].first).I16(vEntries[i].second).I16(0x5A5A);
        else b.I32(0).I16(0).I16(0);
    }
    b.I32(nCount).I32(nPlayers).I32(bUse);
    return b;
}

// The report log of one test, in a folder of its own.
struct cReport {
    cTempDir dir;
    std::string strPath = dir / "Report_Game.txt";
    cReport() { SetReportFile(strPath.c_str()); }
    std::string Text() const { return ReadFileText(strPath); }
};

}  // namespace

TEST(KeyConfig, BuiltInTableByteForByte)
{
    sKeyConfig t;
    memset(&t, 0x77, sizeof(t));
    SetDefaultKeyConfig(t);
    cBytes golden = KeyFile({{8, 37}, {8, 39}, {8, 38}, {8, 40}, {8, 'Z'}, {8, 'X'}, {8, 'C'}, {8, 'V'},
                             {8, 'A'}, {8, 'S'}, {8, 'D'}, {8, 'F'}}, 12, 1, 0);
    std::vector<unsigned char> v = golden.Get();
    for (int i = 0; i < 12; i++) v[8 * i + 6] = v[8 * i + 7] = 0;  // the unread word is zero here
    EXPECT_EQ(v, TableBytes(t));
}

TEST(KeyConfig, FileReadRawIntoTheTable)
{
    cTempDir dir;
    std::string strPath = dir / "KeyConfig.dat";
    cBytes file = KeyFile({{8, 'J'}, {0, 512}, {0, 1024}, {8, VK_DOWN}, {0, 4}, {8, 'K'}}, 6, 1, 1);
    ASSERT_EQ(108u, file.Get().size());
    ASSERT_TRUE(WriteFileBytes(strPath, file.Get()));
    sKeyConfig t;
    SetDefaultKeyConfig(t);
    ASSERT_TRUE(LoadKeyConfig(strPath.c_str(), t));
    EXPECT_EQ(file.Get(), TableBytes(t));

    // A longer file: its first 108 bytes are the table.
    std::vector<unsigned char> v = file.Get();
    v.push_back(1);
    ASSERT_TRUE(WriteFileBytes(strPath, v));
    ASSERT_TRUE(LoadKeyConfig(strPath.c_str(), t));
    EXPECT_EQ(file.Get(), TableBytes(t));
}

TEST(KeyConfig, MissingOrShortFileLeavesTheTable)
{
    cReport report;
    cTempDir dir;
    sKeyConfig t, before;
    SetDefaultKeyConfig(t);
    before = t;
    EXPECT_FALSE(LoadKeyConfig((dir / "none.dat").c_str(), t));
    EXPECT_EQ(TableBytes(before), TableBytes(t));
    EXPECT_EQ("", report.Text());

    std::string strPath = dir / "KeyConfig.dat";
    std::vector<unsigned char> v = KeyFile({{0, 1}}, 12, 1, 1).Get();
    v.resize(107);
    ASSERT_TRUE(WriteFileBytes(strPath, v));
    EXPECT_FALSE(LoadKeyConfig(strPath.c_str(), t));
    EXPECT_EQ(TableBytes(before), TableBytes(t));
    EXPECT_NE(std::string::npos, report.Text().find("KeyConfig.dat の読み込みに失敗しました！（107 バイト"));
}

TEST(KeyConfig, CountsHeldToTheTable)
{
    struct { int nCount, nPlayers, nWantCount; bool bLogged; } cases[] = {
        {12, 1, 12, false}, {4, 1, 4, false}, {7, 1, 7, false}, {3, 1, 4, true}, {0, 1, 4, true},
        {-5, 1, 4, true}, {13, 1, 12, true}, {0x7FFFFFFF, 1, 12, true}, {12, 2, 12, true}, {12, 0, 12, true},
    };
    cTempDir dir;
    std::string strPath = dir / "KeyConfig.dat";
    for (auto& c : cases) {
        cReport report;
        ASSERT_TRUE(WriteFileBytes(strPath, KeyFile({}, c.nCount, c.nPlayers, 1).Get()));
        sKeyConfig t;
        ASSERT_TRUE(LoadKeyConfig(strPath.c_str(), t));
        EXPECT_EQ(c.nWantCount, t.nCount) << c.nCount;
        EXPECT_EQ(1, t.nPlayers);
        EXPECT_EQ(c.bLogged, !report.Text().empty()) << c.nCount << " " << c.nPlayers;
    }
}

TEST(KeyConfig, PollThroughTheTableWithKeysAndJoystickCodes)
{
    cReport report;
    cFakeInput in;
    in.m_bJoy = true;
    in.m_Caps.wXmax = in.m_Caps.wYmax = 65535;
    in.m_Info.dwXpos = in.m_Info.dwYpos = 32767;
    std::vector<cPadRecord> v(1);
    ResetJoypadEnum();
    EnumJoypads(nullptr, 60, v);
    ASSERT_EQ(1, v[0].m_bPresent);

    // left 'J', right = joystick right, up = joystick up, down arrow; button 1 = joystick
    // button 3, button 2 'K', button 3 a device that does not exist.
    sKeyConfig t;
    SetDefaultKeyConfig(t);
    t.aEntry[0] = {8, 'J', 0};
    t.aEntry[1] = {0, KEY_CODE_RIGHT, 0};
    t.aEntry[2] = {0, KEY_CODE_UP, 0};
    t.aEntry[3] = {8, VK_DOWN, 0};
    t.aEntry[4] = {0, 4, 0};
    t.aEntry[5] = {8, 'K', 0};
    t.aEntry[6] = {3, 1, 0};
    t.nCount = 7;
    t.bUse = 1;

    struct { std::set<int> keys; DWORD x, y, buttons; WORD wDir, wButton; int nNumDir; } cases[] = {
        {{}, 32767, 32767, 0, 0, 0, 5},
        {{'J', VK_DOWN}, 65535, 0, 0, KEY_LEFT | KEY_UP, 0, 1},   // left before right, up before down
        {{VK_DOWN}, 65535, 32767, 4, KEY_RIGHT | KEY_DOWN, KEY_B1, 9},
        {{'K', 'Z', VK_LEFT}, 32767, 32767, 1 | 2, 0, KEY_B2, 5},  // built-in keys do not count here
    };
    for (auto& c : cases) {
        in.m_Keys = c.keys;
        in.m_Info.dwXpos = c.x;
        in.m_Info.dwYpos = c.y;
        in.m_Info.dwButtons = c.buttons;
        PollWithKeyTable(v, t);
        EXPECT_EQ(c.wDir, v[0].m_wDir);
        EXPECT_EQ(c.wButton, v[0].m_wButton);
        EXPECT_EQ(c.nNumDir, v[0].m_nNumDir);
    }
    EXPECT_TRUE(TestJoystickCode(v[0], 0) == false);

    // The entry with no device was "not held" every time and logged once.
    std::string strLog = report.Text();
    size_t nAt = strLog.find("項目 6 の入力元 3 はありません");
    ASSERT_NE(std::string::npos, nAt);
    EXPECT_EQ(std::string::npos, strLog.find("項目 6", nAt + 1));

    // A count beyond the entries never walks past them.
    t.nCount = 1000;
    in.m_Keys = {'K'};
    PollWithKeyTable(v, t);
    EXPECT_EQ(KEY_B2, v[0].m_wButton);
}
