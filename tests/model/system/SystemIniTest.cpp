// System.ini: file texts mapped to the settings and the reader's result.
#include "common/log/Log.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <climits>
#include <cstring>
#include <functional>

namespace {
// Returns the text unchanged, so the file holds exactly these bytes and each case spells out its
// own LF or CR LF, or leaves it off.
std::string Ini(const std::string& strText) { return strText; }

// Settings before a read: the defaults of a new project over replay values of 9.
SystemIniSettings Defaults(const std::vector<cEdIniOption>& vTable)
{
    // Filling every byte with 0x55 makes any setting that SetSystemIniDefaults leaves alone stand
    // out from a real default.
    SystemIniSettings s;
    memset(&s, 0x55, sizeof(s));
    // The replay values are set to 9 first. The defaults keep these 9s and clear only the found
    // flags, as DefaultsComeFromTheOptionTable checks, so a found value can be told apart from an
    // untouched one.
    s.Replay_On.nValue = s.Replay_AutomaticSave.nValue = 9;
    s.Replay_PlaybackOrder.nValue = s.Replay_AutomaticMessageProgress.nValue = 9;
    SetSystemIniDefaults(s, vTable);
    return s;
}

::testing::AssertionResult SameSettings(const SystemIniSettings& a, const SystemIniSettings& b)
{
    // Walks the eleven option slots through member pointers and skips a slot with none. FreeStage
    // is a char buffer and is compared with strcmp below.
    for (int i = 0; i < 11; i++) {
        if (!IniOptionTargets[i]) continue;
        if (a.*IniOptionTargets[i] != b.*IniOptionTargets[i])
            return ::testing::AssertionFailure() << "option " << i << ": expected " << a.*IniOptionTargets[i]
                                                 << ", got " << b.*IniOptionTargets[i];
    }
    if (strcmp(a.FreeStage, b.FreeStage) != 0)
        return ::testing::AssertionFailure() << "FreeStage: expected [" << a.FreeStage << "], got [" << b.FreeStage << "]";
    // The four replay settings are compared by both found flag and value, and each failure is
    // named by ReplayIniKeys in the same order.
    const sIniReplay* apA[4] = {&a.Replay_On, &a.Replay_AutomaticSave, &a.Replay_PlaybackOrder,
                                &a.Replay_AutomaticMessageProgress};
    const sIniReplay* apB[4] = {&b.Replay_On, &b.Replay_AutomaticSave, &b.Replay_PlaybackOrder,
                                &b.Replay_AutomaticMessageProgress};
    for (int i = 0; i < 4; i++)
        if (apA[i]->bFound != apB[i]->bFound || apA[i]->nValue != apB[i]->nValue)
            return ::testing::AssertionFailure() << ReplayIniKeys[i] << ": expected {" << apA[i]->bFound << ", "
                                                 << apA[i]->nValue << "}, got {" << apB[i]->bFound << ", "
                                                 << apB[i]->nValue << "}";
    return ::testing::AssertionSuccess();
}

// Builds the long files needed to reach the 10000-line limit.
std::string Lines(int nCount, const std::string& strLine)
{
    std::string s;
    for (int i = 0; i < nCount; i++) s += strLine;
    return s;
}

// nResult is ReadSystemIni's return. expect applies the case's changes to a copy of the defaults,
// so the setting any case leaves alone must still match.
struct sIniCase {
    const char* pszName;
    std::string strText;
    int nResult;
    std::function<void(SystemIniSettings&)> expect;  // the changes from the defaults
};

// 259 bytes plus the terminator fill the 260-byte FreeStage buffer exactly.
const std::string s_str259(259, 'a');

// How the cases read: a value ends at a blank, a slash or a NUL. An empty or non-numeric value
// reads as 0, so "Bpp = 16" gives 0 and "12abc" gives 12. An out-of-range number saturates to
// INT_MAX or INT_MIN. Only an Exit line with its line feed returns 1, and so does reaching 10000
// lines.
const sIniCase s_aCases[] = {
    {"two options", Ini("Bpp=16\nVSync=0\nExit\n"), 1, [](SystemIniSettings& s) { s.Bpp = 16; s.VSync = 0; }},
    {"every option key", Ini("Direct3D=1\nWindowMode=1\nBpp=32\nVSync=1\nD3D_FontCache=2\nDD_FontCache=0\n"
                             "DD_VideoStretch=1\nShowFps=2\nFreeStage=st.stgk\nEnglish=1\nMidi_DirectMusic=0\nExit\n"),
     1,
     [](SystemIniSettings& s) {
         s.Direct3D = 1; s.WindowMode = 1; s.Bpp = 32; s.VSync = 1; s.D3D_FontCache = 2; s.DD_FontCache = 0;
         // "st.stgk" is longer than one character, so it is stored. A one-character FreeStage,
         // with or without a CR, leaves the default.
         s.DD_VideoStretch = 1; s.ShowFps = 2; strcpy(s.FreeStage, "st.stgk"); s.English = 1; s.Midi_DirectMusic = 0;
     }},
    {"blank after = ends the value", Ini("Bpp = 16\nExit\n"), 1, [](SystemIniSettings& s) { s.Bpp = 0; }},
    {"blanks and tabs before = are dropped", Ini("  ShowFps\t=0\n WindowMode =2\nExit\n"), 1,
     [](SystemIniSettings& s) { s.ShowFps = 0; s.WindowMode = 2; }},
    {"comment after a blank", Ini("ShowFps=0 this=is a comment\nExit\n"), 1, [](SystemIniSettings& s) { s.ShowFps = 0; }},
    {"slash ends the value and starts a line", Ini("Bpp=8/VSync=1\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Bpp = 8; s.VSync = 1; }},
    {"keys are case-sensitive", Ini("showfps=0\nbpp=16\nExit\n"), 1, [](SystemIniSettings&) {}},
    {"lines without = are ignored", Ini("[System]\nBpp\nBpp=24\nExit\n"), 1, [](SystemIniSettings& s) { s.Bpp = 24; }},
    {"unknown keys are ignored", Ini("Colors=16\n=5\nExit\n"), 1, [](SystemIniSettings&) {}},
    {"text then number", Ini("Bpp=12abc\nVSync=abc\nExit\n"), 1, [](SystemIniSettings& s) { s.Bpp = 12; s.VSync = 0; }},
    {"numbers saturate", Ini("Bpp=99999999999999999999\nVSync=-99999999999\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Bpp = INT_MAX; s.VSync = INT_MIN; }},
    {"free stage", Ini("FreeStage=stage1\nExit\n"), 1, [](SystemIniSettings& s) { strcpy(s.FreeStage, "stage1"); }},
    {"free stage of one character", Ini("FreeStage=a\nExit\n"), 1, [](SystemIniSettings&) {}},
    {"free stage of 259 bytes", Ini("FreeStage=" + s_str259 + "\nExit\n"), 1,
     [](SystemIniSettings& s) { strcpy(s.FreeStage, s_str259.c_str()); }},
    {"free stage of 260 bytes", Ini("FreeStage=" + s_str259 + "b\nExit\n"), 1, [](SystemIniSettings&) {}},
    {"free stage drops the CR of CR LF", Ini("FreeStage=stage1\r\nExit\r\n"), 1,
     [](SystemIniSettings& s) { strcpy(s.FreeStage, "stage1"); }},
    {"free stage of one character and a CR", Ini("FreeStage=a\r\nExit\r\n"), 1, [](SystemIniSettings&) {}},
    {"only the last CR of a value goes", Ini("FreeStage=st\r\r\nExit\r\n"), 1,
     [](SystemIniSettings& s) { strcpy(s.FreeStage, "st\r"); }},
    {"CR LF lines", Ini("Bpp=16\r\nExit\r\n"), 1, [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"Exit among blanks", Ini("Bpp=16\n \tExit \r\nVSync=0\n"), 1, [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"nothing after Exit is read", Ini("Exit\nBpp=16\n"), 1, [](SystemIniSettings&) {}},
    {"no Exit", Ini("Bpp=16\n"), 0, [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"Exit without a line feed", Ini("Bpp=16\nExit"), 0, [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"value at the end of the file", Ini("Bpp=16"), 0, [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"empty file", Ini(""), 0, [](SystemIniSettings&) {}},
    {"NUL in a key ends the file", Ini(std::string("Bpp=16\nVS\0ync=0\n", 17)), 1,
     [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"NUL ends a value", Ini(std::string("Bpp=16\0VSync=1\nExit\n", 20)), 1,
     [](SystemIniSettings& s) { s.Bpp = 16; s.VSync = 1; }},
    {"replay on", Ini("Replay_On=1\nReplay_AutomaticSave=0\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Replay_On = {1, 1}; s.Replay_AutomaticSave = {1, 0}; }},
    {"replay values of 3 and more are 2", Ini("Replay_On=3\nReplay_AutomaticSave=2\nReplay_PlaybackOrder=5\nExit\n"), 1,
     [](SystemIniSettings& s) {
         // Replay_On 3 and PlaybackOrder 5 both read as 2, and 2 itself is kept. Message progress
         // has its own cap: 21 is kept and 22 reads as 20.
         s.Replay_On = {1, 2}; s.Replay_AutomaticSave = {1, 2}; s.Replay_PlaybackOrder = {1, 2};
     }},
    {"negative replay values are not found", Ini("Replay_PlaybackOrder=-1\nReplay_AutomaticMessageProgress=-5\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Replay_PlaybackOrder = {0, 9}; s.Replay_AutomaticMessageProgress = {0, 9}; }},
    {"message progress 21 stays", Ini("Replay_AutomaticMessageProgress=21\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Replay_AutomaticMessageProgress = {1, 21}; }},
    {"message progress 22 is 20", Ini("Replay_AutomaticMessageProgress=22\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Replay_AutomaticMessageProgress = {1, 20}; }},
    {"message progress 99 is 20", Ini("Replay_AutomaticMessageProgress=99\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Replay_AutomaticMessageProgress = {1, 20}; }},
    {"replay number saturates", Ini("Replay_On=99999999999999\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Replay_On = {1, 2}; }},
    {"replay keys are case-sensitive", Ini("replay_on=1\nExit\n"), 1, [](SystemIniSettings&) {}},
    {"a line counts after 9999 others", Ini(Lines(9999, "x=1\n") + "Bpp=16\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"reading stops after 10000 lines", Ini(Lines(10000, "x=1\n") + "Bpp=16\nExit\n"), 1, [](SystemIniSettings&) {}},
    {"10000 lines without Exit", Ini(Lines(10000, "x\n")), 1, [](SystemIniSettings&) {}},
    {"a key too long for the buffer", Ini(std::string(3000, 'B') + "=1\nBpp=16\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Bpp = 16; }},
    {"a value too long for the buffer", Ini("Bpp=" + std::string(3000, '1') + "\nVSync=0\nExit\n"), 1,
     [](SystemIniSettings& s) { s.Bpp = INT_MAX; s.VSync = 0; }},
};
}

// Each number expected below is the default column of the option table row at that position, e.g.
// VSync 2 from row 3 and DD_FontCache 1 from row 5.
TEST(SystemIni, DefaultsComeFromTheOptionTable)
{
    cEdSystem sys;
    SystemIniSettings s = Defaults(sys.m_vIniOption);
    EXPECT_EQ(2, s.Direct3D);
    EXPECT_EQ(0, s.WindowMode);
    EXPECT_EQ(0, s.Bpp);
    EXPECT_EQ(2, s.VSync);
    EXPECT_EQ(0, s.D3D_FontCache);
    EXPECT_EQ(1, s.DD_FontCache);
    EXPECT_EQ(0, s.DD_VideoStretch);
    EXPECT_EQ(1, s.ShowFps);
    EXPECT_STREQ("", s.FreeStage);
    EXPECT_EQ(0, s.English);
    EXPECT_EQ(1, s.Midi_DirectMusic);
    EXPECT_EQ(0, s.Replay_On.bFound);
    EXPECT_EQ(9, s.Replay_On.nValue);
    EXPECT_EQ(0, s.Replay_AutomaticMessageProgress.bFound);

    // A project's own defaults; the position decides where a default goes, not the kind.
    sys.m_vIniOption[3].m_nDefault = 0;
    // Row 8 feeds FreeStage whatever its key, so the key "Start" changes nothing here.
    sys.m_vIniOption[8].SetText("Start", "first.stgk");
    // Row 9 is marked as text, yet its default number still goes to English.
    sys.m_vIniOption[9].m_nValueKind = INI_TEXT;
    sys.m_vIniOption[9].m_nDefault = 1;
    s = Defaults(sys.m_vIniOption);
    EXPECT_EQ(0, s.VSync);
    EXPECT_STREQ("first.stgk", s.FreeStage);
    EXPECT_EQ(1, s.English);

    // A default text the buffer cannot hold names no stage.
    sys.m_vIniOption[8].m_strDefault = std::string(300, 'x');
    s = Defaults(sys.m_vIniOption);
    EXPECT_STREQ("", s.FreeStage);
    // A default that is too long is dropped without raising the fatal flag.
    EXPECT_EQ(0, g_bFatal);
}

// A table of 3 rows instead of 11 still applies the rows it has (Direct3D 1) and raises g_bFatal.
// An empty table must also return without a crash.
TEST(SystemIni, ShortOptionTableIsReportedWithoutCrashing)
{
    std::vector<cEdIniOption> vTable(3);
    vTable[0].SetNumber("Direct3D", 1);
    SystemIniSettings s;
    memset(&s, 0, sizeof(s));
    SetSystemIniDefaults(s, vTable);
    EXPECT_EQ(1, s.Direct3D);
    EXPECT_EQ(1, g_bFatal);
    std::vector<cEdIniOption> vEmpty;
    SetSystemIniDefaults(s, vEmpty);
}

// All cases reuse one path, and each write replaces the previous text.
TEST(SystemIni, FileTexts)
{
    cTempDir dir;
    const std::string strPath = dir / "System.ini";
    cEdSystem sys;
    for (const sIniCase& c : s_aCases) {
        ASSERT_TRUE(WriteFileBytes(strPath, std::vector<unsigned char>(c.strText.begin(), c.strText.end())));
        // The expected settings and the ones handed to the reader come from separate Defaults
        // calls, so both start from the same state.
        SystemIniSettings expected = Defaults(sys.m_vIniOption);
        c.expect(expected);
        SystemIniSettings s = Defaults(sys.m_vIniOption);
        EXPECT_EQ(c.nResult, ReadSystemIni(strPath.c_str(), s, sys.m_vIniOption)) << c.pszName;
        EXPECT_TRUE(SameSettings(expected, s)) << c.pszName;
    }
}

// A missing file returns 0 and leaves even a non-default value such as Bpp 77, so the reader
// itself never resets to defaults.
TEST(SystemIni, MissingFileChangesNothing)
{
    cTempDir dir;
    cEdSystem sys;
    SystemIniSettings s = Defaults(sys.m_vIniOption);
    s.Bpp = 77;
    SystemIniSettings expected = s;
    EXPECT_EQ(0, ReadSystemIni((dir / "none.ini").c_str(), s, sys.m_vIniOption));
    EXPECT_TRUE(SameSettings(expected, s));
}

// The reader matches the table's keys, not fixed names. With row 2 renamed, "Bpp=32" is ignored
// and "ColorBits=16" sets Bpp. With row 1 keyed "Replay_On", one line sets both WindowMode and the
// replay setting.
TEST(SystemIni, KeysAreTheProjectsOwn)
{
    cTempDir dir;
    const std::string strPath = dir / "System.ini";
    cEdSystem sys;
    sys.m_vIniOption[2].m_strKey = "ColorBits";
    sys.m_vIniOption[1].m_strKey = "Replay_On";  // both an option key and a replay key
    const std::string strText = "Bpp=32\nColorBits=16\nReplay_On=1\nExit\n";
    ASSERT_TRUE(WriteFileBytes(strPath, std::vector<unsigned char>(strText.begin(), strText.end())));
    SystemIniSettings s = Defaults(sys.m_vIniOption);
    EXPECT_EQ(1, ReadSystemIni(strPath.c_str(), s, sys.m_vIniOption));
    EXPECT_EQ(16, s.Bpp);
    EXPECT_EQ(1, s.WindowMode);
    EXPECT_EQ(1, s.Replay_On.bFound);
    EXPECT_EQ(1, s.Replay_On.nValue);
}

// A file that cannot be read to its end counts as absent as a whole.
TEST(SystemIni, LoadFallsBackToTheDefaults)
{
    cTempDir dir;
    const std::string strPath = dir / "System.ini";
    cEdSystem sys;
    const std::string strText = "Bpp=16\nReplay_On=1\n";
    ASSERT_TRUE(WriteFileBytes(strPath, std::vector<unsigned char>(strText.begin(), strText.end())));
    SystemIniSettings s = Defaults(sys.m_vIniOption);
    // Without an Exit line, LoadSystemIni returns 0 and Bpp is the table default 0 rather than the
    // 16 in the file, and the replay line counts as not found.
    EXPECT_EQ(0, LoadSystemIni(strPath.c_str(), s, sys.m_vIniOption));
    EXPECT_EQ(0, s.Bpp);
    EXPECT_EQ(0, s.Replay_On.bFound);

    const std::string strGood = "Bpp=16\nExit\n";
    ASSERT_TRUE(WriteFileBytes(strPath, std::vector<unsigned char>(strGood.begin(), strGood.end())));
    // The same settings are reused: a complete file now replaces the fallback 0 with 16.
    EXPECT_EQ(1, LoadSystemIni(strPath.c_str(), s, sys.m_vIniOption));
    EXPECT_EQ(16, s.Bpp);
}

// A FreeStage value the 260-byte buffer cannot hold is not stored: the project's own default
// stays, and a value that fits still replaces it.
TEST(SystemIni, OverlongFreeStageKeepsTheProjectsDefault)
{
    cTempDir dir;
    const std::string strPath = dir / "System.ini";
    cEdSystem sys;
    sys.m_vIniOption[8].SetText("FreeStage", "first.stgk");
    const struct {
        std::string strValue;
        const char* pszExpected;
    } aCases[] = {
        {std::string(260, 'b'), "first.stgk"},
        {std::string(4000, 'b'), "first.stgk"},
        {s_str259, s_str259.c_str()},
    };
    // 260 and 4000 bytes both keep the project's "first.stgk", while 259 bytes replace it.
    for (const auto& c : aCases) {
        const std::string strText = "FreeStage=" + c.strValue + "\nExit\n";
        ASSERT_TRUE(WriteFileBytes(strPath, std::vector<unsigned char>(strText.begin(), strText.end())));
        SystemIniSettings s = Defaults(sys.m_vIniOption);
        EXPECT_EQ(1, LoadSystemIni(strPath.c_str(), s, sys.m_vIniOption)) << c.strValue.size();
        EXPECT_STREQ(c.pszExpected, s.FreeStage) << c.strValue.size();
    }
}
