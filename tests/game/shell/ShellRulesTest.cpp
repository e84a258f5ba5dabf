// The shell's rules that need no window: menu rows, the value swing, System.ini as the player
// applies it, the option texts and Boot.dat.
#include "common/log/Log.h"
#include "common/record/RecordFile.h"
#include "game/shell/BootData.h"
#include "game/shell/MenuCmds.h"
#include "game/shell/OptionTables.h"
#include "game/shell/PlayerIni.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

std::vector<cEdSysText> Menu(std::initializer_list<int> shown)
{
    std::vector<cEdSysText> v;
    for (int b : shown) v.push_back(cEdSysText(b, "x"));
    return v;
}

// The settings a System.ini gives the player for the default System record.
SystemIniSettings ReadIni(const std::string& strText, int* pnResult = nullptr)
{
    cTempDir dir;
    EXPECT_TRUE(WriteFileBytes(dir / "System.ini", std::vector<unsigned char>(strText.begin(), strText.end())));
    cEdSystem sys;
    SystemIniSettings s;
    memset(&s, 0x55, sizeof(s));
    int n = ReadPlayerIni((dir / "System.ini").c_str(), s, sys);
    if (pnResult) *pnResult = n;
    return s;
}

}  // namespace

TEST(MenuCmds, RowsMapToOfferedEntries)
{
    struct {
        std::vector<cEdSysText> vMenu;
        int nCount;
        int nRow;
        unsigned nEntry;
        bool bReported;
    } cases[] = {
        {Menu({0, 1, 0, 1}), 2, 0, 1, false},
        {Menu({0, 1, 0, 1}), 2, 1, 3, false},
        {Menu({0, 1, 0, 1}), 2, 2, 0, true},
        {Menu({0, 1, 0, 1}), 2, -1, 0, true},
        {Menu({1, 1, 1}), 3, 2, 2, false},
        {Menu({}), 0, 0, 0, true},
        {Menu({0, 0}), 0, 0, 0, true},
        {Menu({5, 0, -1}), 2, 1, 2, false},  // any non-zero flag offers the entry
    };
    SetErrorLogFile(1, "ErrorLog.txt");
    for (auto& c : cases) {
        SCOPED_TRACE(c.nRow);
        cBoxCapture boxes;
        EXPECT_EQ(c.nCount, CountEnabled(c.vMenu));
        EXPECT_EQ(c.nEntry, GetCmdNum(c.nRow, c.vMenu));
        ASSERT_EQ(c.bReported ? 1u : 0u, boxes.Boxes().size());
        if (c.bReported) {
            EXPECT_EQ("cCmd::GetCmdNum 番号が不正です！", boxes.Boxes()[0].strText);
        }
    }
    SetErrorLogFile(0, nullptr);
    // With the error log off nothing is shown; the result is the same.
    cBoxCapture boxes;
    EXPECT_EQ(0u, GetCmdNum(3, Menu({1})));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(MenuCmds, PingPongSwingsBetweenTheLimits)
{
    // Step 100 between 0 and 255 from 0: the value turns, unchanged, where the next step would
    // reach the maximum or not stay above the minimum; only the turn at the minimum reports.
    struct {
        int nValue;
        bool bRising;
        int nNewValue;
        bool bNewRising;
        bool bResult;
    } steps[] = {
        {0, true, 100, true, false},    {100, true, 200, true, false},  {200, true, 200, false, false},
        {200, false, 100, false, false}, {100, false, 100, true, true},  {100, true, 200, true, false},
    };
    int nValue = 0;
    bool bRising = true;
    for (auto& s : steps) {
        ASSERT_EQ(s.nValue, nValue);
        ASSERT_EQ(s.bRising, bRising);
        EXPECT_EQ(s.bResult, PingPong(nValue, bRising, 100, 0, 255));
        EXPECT_EQ(s.nNewValue, nValue);
        EXPECT_EQ(s.bNewRising, bRising);
    }
    // Exactly reaching a limit turns as well.
    int n = 250;
    bool b = true;
    EXPECT_FALSE(PingPong(n, b, 5, 0, 255));
    EXPECT_EQ(250, n);
    EXPECT_FALSE(b);
    n = 5;
    EXPECT_TRUE(PingPong(n, b, 5, 0, 255));
    EXPECT_EQ(5, n);
    EXPECT_TRUE(b);
}

TEST(PlayerIni, ReadsOverTheSystemRecordsDefaults)
{
    int nResult = 0;
    SystemIniSettings s = ReadIni("Direct3D=1\r\nWindowMode=1\r\nFreeStage=data\\stgk\\a.stgk_980\r\nExit\r\n", &nResult);
    EXPECT_EQ(1, nResult);
    EXPECT_EQ(1, s.Direct3D);
    EXPECT_EQ(1, s.WindowMode);
    EXPECT_EQ(2, s.VSync);  // the record's default
    EXPECT_EQ(1, s.ShowFps);
    // A file with CR LF line ends names its stage without the CR.
    EXPECT_STREQ("data\\stgk\\a.stgk_980", s.FreeStage);
    EXPECT_EQ(0, s.Replay_On.bFound);

    // No "Exit": reported, and nothing of the file stays.
    cBoxCapture boxes;
    s = ReadIni("Direct3D=0\r\nVSync=1\r\n", &nResult);
    EXPECT_EQ(0, nResult);
    EXPECT_EQ(2, s.Direct3D);
    EXPECT_EQ(2, s.VSync);
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("System.ini の読み込みに失敗しました！", boxes.Boxes()[0].strText);
}

TEST(PlayerIni, DrawModeAndScreenRules)
{
    struct {
        int nDirect3D, bNoAsk, nDrawMode;
        bool bAsk;
        int nResult;
    } cases[] = {
        {2, 0, 1, true, 1},  {2, 0, 0, true, 0},  {2, 1, 0, false, 0}, {2, 1, 1, false, 1},
        {5, 1, 7, false, 0},  // any answer but 1 is DirectDraw
        {1, 0, 0, false, 1}, {0, 0, 1, false, 0},  // chosen in the file: Boot.dat plays no part
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nDirect3D << " " << c.bNoAsk << " " << c.nDrawMode);
        SystemIniSettings s = {};
        s.Direct3D = c.nDirect3D;
        EXPECT_EQ(c.bAsk, StartDialogNeeded(s, c.bNoAsk));
        ApplyDrawModeChoice(s, c.nDrawMode);
        EXPECT_EQ(c.nResult, s.Direct3D);
    }

    struct {
        int nDirect3D, nWindowMode, nBpp;
        int nStretch, nMidi;
    } screens[] = {
        {0, 0, 8, 0, 0},  {0, 0, 16, 1, 0}, {0, 1, 8, 0, 1},
        {0, 2, 32, 1, 1}, {1, 0, 8, 0, 1},  {1, 0, 32, 1, 1},
    };
    for (auto& c : screens) {
        SCOPED_TRACE(testing::Message() << c.nDirect3D << " " << c.nWindowMode << " " << c.nBpp);
        SystemIniSettings s = {};
        s.Direct3D = c.nDirect3D;
        s.WindowMode = c.nWindowMode;
        s.DD_VideoStretch = 1;
        s.Midi_DirectMusic = 1;
        ApplyScreenModeRules(s, c.nBpp);
        EXPECT_EQ(c.nStretch, s.DD_VideoStretch);
        EXPECT_EQ(c.nMidi, s.Midi_DirectMusic);
    }
}

TEST(PlayerIni, ReplayKeys)
{
    // Replay_On: off hides the title's replay entry, on shows it and drops the file dialog.
    {
        cEdSystem sys;
        sys.m_bReplaySave = sys.m_bReplayKeySave = sys.m_bOldFileDialog = 1;
        SystemIniSettings s = ReadIni("Replay_On=0\nExit\n");
        ApplyIniReplaySwitch(s, sys);
        EXPECT_EQ(0, sys.m_bReplaySave);
        EXPECT_EQ(0, sys.m_bReplayKeySave);
        EXPECT_EQ(1, sys.m_bOldFileDialog);
        EXPECT_EQ(0, sys.m_vTitleMenu[TITLE_MENU_REPLAY].m_bShown);
        EXPECT_EQ(1, sys.m_vTitleMenu[TITLE_MENU_REPLAY - 1].m_bShown);

        s = ReadIni("Replay_On=7\nExit\n");
        ApplyIniReplaySwitch(s, sys);
        EXPECT_EQ(1, sys.m_bReplaySave);
        EXPECT_EQ(1, sys.m_bReplayKeySave);
        EXPECT_EQ(0, sys.m_bOldFileDialog);
        EXPECT_EQ(1, sys.m_vTitleMenu[TITLE_MENU_REPLAY].m_bShown);
    }
    // Without the key the record stays, but recording on still drops the file dialog.
    {
        cEdSystem sys;
        sys.m_bReplaySave = 0;
        sys.m_bOldFileDialog = 1;
        sys.m_vTitleMenu[TITLE_MENU_REPLAY].m_bShown = 0;
        ApplyIniReplaySwitch(ReadIni("Replay_On=-1\nExit\n"), sys);
        EXPECT_EQ(0, sys.m_bReplaySave);
        EXPECT_EQ(1, sys.m_bOldFileDialog);
        EXPECT_EQ(0, sys.m_vTitleMenu[TITLE_MENU_REPLAY].m_bShown);
        sys.m_bReplaySave = 1;
        ApplyIniReplaySwitch(ReadIni("Exit\n"), sys);
        EXPECT_EQ(0, sys.m_bOldFileDialog);
    }
    // The option keys replace the option values given and offer their menu entries.
    {
        cEdSystem sys;
        for (cEdSysText& t : sys.m_vOptionMenu) t.m_bShown = 0;
        cOptionData o;
        o.m_nReplayAutoSave = 1;
        o.m_nReplayOrder = 1;
        o.m_nReplayMsgSeconds = 4;
        ApplyIniReplayOptions(ReadIni("Replay_AutomaticSave=9\nReplay_AutomaticMessageProgress=25\nExit\n"), o, sys);
        EXPECT_EQ(2, o.m_nReplayAutoSave);
        EXPECT_EQ(1, o.m_nReplayOrder);
        EXPECT_EQ(20, o.m_nReplayMsgSeconds);
        EXPECT_EQ(1, sys.m_vOptionMenu[OPTION_MENU_REPLAY_AUTOSAVE].m_bShown);
        EXPECT_EQ(0, sys.m_vOptionMenu[OPTION_MENU_REPLAY_ORDER].m_bShown);
        EXPECT_EQ(1, sys.m_vOptionMenu[OPTION_MENU_REPLAY_MESSAGE].m_bShown);
        EXPECT_EQ(0, sys.m_vOptionMenu[0].m_bShown);
    }
}

TEST(OptionTables, MessageProgressTexts)
{
    struct {
        int nValue;
        const char* pszText;
    } cases[] = {{0, "0.0"}, {1, "0.5"}, {9, "4.5"}, {20, "10.0"}, {21, "OFF"}, {22, "OFF"}, {-1, "OFF"}};
    for (auto& c : cases) EXPECT_EQ(c.pszText, MessageProgressText(c.nValue)) << c.nValue;
    EXPECT_EQ("", MessageProgressChoices[22]);
}

TEST(BootData, FileLayoutAndDefaults)
{
    cTempDir dir;
    cBootData boot;
    EXPECT_EQ(1, boot.m_nDrawMode);
    EXPECT_EQ(0, boot.m_bNoAsk);
    // A missing file keeps the defaults.
    EXPECT_EQ(0, boot.LoadFromFile((dir / "Boot.dat").c_str()));
    EXPECT_EQ(1, boot.m_nDrawMode);

    boot.m_nDrawMode = 0;
    boot.m_bNoAsk = 1;
    ASSERT_EQ(1, boot.SaveToFile((dir / "Boot.dat").c_str()));
    EXPECT_EQ(cBytes().I32(980).I32(2).I32(0).I32(1).I32(0).Get(), ReadFileBytes(dir / "Boot.dat"));

    // Any older version has the same two fields.
    ASSERT_TRUE(WriteFileBytes(dir / "Boot.dat", cBytes().I32(100).I32(2).I32(1).I32(0).I32(0).Get()));
    cBootData older;
    older.m_nDrawMode = 0;
    ASSERT_EQ(1, older.LoadFromFile((dir / "Boot.dat").c_str()));
    EXPECT_EQ(1, older.m_nDrawMode);
    EXPECT_EQ(0, older.m_bNoAsk);

    // A truncated file leaves the record as it was.
    ASSERT_TRUE(WriteFileBytes(dir / "Boot.dat", cBytes().I32(980).I32(2).I32(0).Get()));
    cBootData cut;
    cut.m_bNoAsk = 1;
    EXPECT_EQ(0, cut.LoadFromFile((dir / "Boot.dat").c_str()));
    EXPECT_EQ(1, cut.m_nDrawMode);
    EXPECT_EQ(1, cut.m_bNoAsk);
}
