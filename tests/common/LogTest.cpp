// Report log, error log, message boxes, the fatal flag and the system report.
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "common/util/FileDialog.h"
#include "common/record/EdRecord.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstring>


// SetReportFile empties a file that already exists and returns 1. Each of the three log calls
// returns 1 and appends its text followed by "\r\n". LogLine writes its text as it stands: it
// takes no arguments, and its "%s" reaches the file unchanged.
TEST(ReportLog, CreatedEmptyAndAppendedLineByLine)
{
    cTempDir dir;
    std::string strLog = dir / "Report.txt";
    // The three bytes written here are gone after SetReportFile, which shows that the file was
    // truncated rather than appended to.
    ASSERT_TRUE(WriteFileBytes(strLog, {'o', 'l', 'd'}));
    ASSERT_EQ(1, SetReportFile(strLog.c_str()));
    EXPECT_EQ("", ReadFileText(strLog));
    EXPECT_EQ(1, LogMessage("App : ver %s", "980"));
    EXPECT_EQ(1, LogLine("100%s literal"));
    EXPECT_EQ(1, LogBoth("n=%d", 5));
    EXPECT_EQ("App : ver 980\r\n100%s literal\r\nn=5\r\n", ReadFileText(strLog));

    // A deleted report is not made again.
    ASSERT_TRUE(DeleteFileA(strLog.c_str()));
    // With the report file deleted, both calls return 0 and the file stays absent, as the check
    // two lines down confirms.
    EXPECT_EQ(0, LogMessage("gone"));
    EXPECT_EQ(0, LogLine("gone"));
    EXPECT_FALSE(FileExistsT(strLog));

    // A path through folders that do not exist cannot be opened, so SetReportFile returns 0.
    EXPECT_EQ(0, SetReportFile((dir / "no\\such\\folder.txt").c_str()));
}

// The 3000-character argument reaches the file as only 1023 characters plus "\r\n". Formatted text
// is cut to that length rather than written past it.
TEST(ReportLog, LongFormattedTextIsCutNotOverflowed)
{
    cTempDir dir;
    std::string strLog = dir / "Report.txt";
    ASSERT_EQ(1, SetReportFile(strLog.c_str()));
    std::string strLong(3000, 'x');
    EXPECT_EQ(1, LogBoth("%s", strLong.c_str()));
    EXPECT_EQ(std::string(1023, 'x') + "\r\n", ReadFileText(strLog));

    // A double-byte character that does not fit whole is left out, not halved.
    ASSERT_EQ(1, SetReportFile(strLog.c_str()));
    // Here 1022 'x' plus the two bytes of "表" make 1024 bytes, but only one byte is left after the
    // 1022. The whole pair is dropped, and 1022 'x' remain.
    std::string strText = std::string(1022, 'x') + "表";
    EXPECT_EQ(1, LogBoth("%s", strText.c_str()));
    EXPECT_EQ(std::string(1022, 'x') + "\r\n", ReadFileText(strLog));
    // ErrorBoxF cuts its text the same way: the captured box holds the same 1022 'x' without the
    // lead byte.
    cBoxCapture boxes;
    ErrorBoxF("%s", strText.c_str());
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(std::string(1022, 'x'), boxes.Boxes()[0].strText);
}

// The error log is switched by the first argument of SetErrorLogFile. With 0, LogError, LogErrorF
// and ErrorBoxLogF all return 0, and they neither create the file nor show a box. With 1, the
// first line empties the old content. LogError keeps "%s" as literal text, while LogErrorF formats
// its arguments.
TEST(ErrorLog, OffByDefaultThenFirstLineTruncates)
{
    cTempDir dir;
    std::string strLog = dir / "EC.txt";
    SetErrorLogFile(0, strLog.c_str());
    EXPECT_EQ(0, LogError("nothing"));
    EXPECT_EQ(0, LogErrorF("%d", 1));
    EXPECT_FALSE(FileExistsT(strLog));
    {
        cBoxCapture boxes;
        EXPECT_EQ(0, ErrorBoxLogF("hidden %d", 1));
        EXPECT_TRUE(boxes.Boxes().empty());
    }

    ASSERT_TRUE(WriteFileBytes(strLog, {'o', 'l', 'd', '\n'}));
    SetErrorLogFile(1, strLog.c_str());
    EXPECT_EQ(1, LogError("first %s"));
    EXPECT_EQ(1, LogErrorF("second %d", 2));
    EXPECT_EQ("first %s\r\nsecond 2\r\n", ReadFileText(strLog));
    // This turns the error log off again, so the tests that follow start with it off.
    SetErrorLogFile(0, "EC_Editor.txt");
}

// Every error-box variant uses the caption "エラー" and MB_OK. The F variants format their arguments,
// and ErrorBoxOwnerF accepts a null owner.
TEST(MessageBoxes, ErrorBoxesHaveTheirCaptionAndText)
{
    cBoxCapture boxes;
    ErrorBox("テスト");
    ErrorBoxF("%s:%d", "a", 3);
    ErrorBoxOwnerF(nullptr, "owner %d", 4);
    ASSERT_EQ(3u, boxes.Boxes().size());
    EXPECT_EQ("テスト", boxes.Boxes()[0].strText);
    EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption);
    EXPECT_EQ((UINT)MB_OK, boxes.Boxes()[0].uType);
    EXPECT_EQ("a:3", boxes.Boxes()[1].strText);
    EXPECT_EQ("owner 4", boxes.Boxes()[2].strText);
}

// cBoxCapture answers each captured box with the value it was given, and SetAnswer changes that
// value. ConfirmQuit returns true for IDYES and false for IDNO. Its second argument picks the
// language: FALSE gives the Japanese text and caption, TRUE the English ones. Both use MB_YESNO.
TEST(MessageBoxes, ConfirmQuitAsksYesOrNo)
{
    cBoxCapture boxes(IDYES);
    EXPECT_TRUE(ConfirmQuit(nullptr, FALSE));
    boxes.SetAnswer(IDNO);
    EXPECT_FALSE(ConfirmQuit(nullptr, TRUE));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("終了しますか？\n", boxes.Boxes()[0].strText);
    EXPECT_EQ("終了確認", boxes.Boxes()[0].strCaption);
    EXPECT_EQ((UINT)MB_YESNO, boxes.Boxes()[0].uType);
    EXPECT_EQ("Would you like to quit?\n", boxes.Boxes()[1].strText);
    EXPECT_EQ("End confirmation", boxes.Boxes()[1].strCaption);
}

// LogAndShowError formats once and sends the same text to a box and to the report with "\r\n".
// Once the report file is gone, it returns 0 and the box count stays at 1, so no box is shown
// either.
TEST(MessageBoxes, LogAndShowErrorWritesBoth)
{
    cTempDir dir;
    ASSERT_EQ(1, SetReportFile((dir / "r.txt").c_str()));
    cBoxCapture boxes;
    EXPECT_EQ(1, LogAndShowError("失敗 %d", 7));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("失敗 7", boxes.Boxes()[0].strText);
    EXPECT_EQ("失敗 7\r\n", ReadFileText(dir / "r.txt"));
    // Without a report log nothing happens at all.
    DeleteFileA((dir / "r.txt").c_str());
    EXPECT_EQ(0, LogAndShowError("x"));
    EXPECT_EQ(1u, boxes.Boxes().size());
}

// OutOfMemoryQuit shows one error box, sets g_bFatal to 1 and closes the main window exactly once.
// While the flag is set, a record save returns 0 and creates no file.
TEST(FatalFlag, OutOfMemoryQuitStopsSavingAndClosesTheMainWindow)
{
    cTempDir dir;
    cCloseCounter wnd(true);
    cBoxCapture boxes;
    OutOfMemoryQuit();
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ("メモリが不足しています！", boxes.Boxes()[0].strText);
    EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption);
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(1, wnd.Closes());

    // This is the smallest record that can be saved: one int field and nothing else.
    class cOne : public cEdRecord {
        int m_n = 0;
        void RegisterFields(int) override
        {
            ClearFields();
            AddFieldInt(&m_n);
        }
    } rec;
    EXPECT_EQ(0, rec.SaveToFile((dir / "x.dat").c_str()));
    EXPECT_FALSE(FileExistsT(dir / "x.dat"));
}

// LogErrorQuit with the error log off still sets g_bFatal and closes the window it was given once.
// It also leaves no log file in the current folder.
TEST(FatalFlag, LogErrorQuitClosesEvenWithTheLogOff)
{
    cCloseCounter wnd;
    SetErrorLogFile(0, "EC_Game.txt");
    LogErrorQuit(wnd.Wnd(), "thrown %s", "text");
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(1, wnd.Closes());
    EXPECT_FALSE(FileExistsT("EC_Game.txt"));
}

// --- system report ---------------------------------------------------------------------------

namespace {
// This holds the version that FakeVersion hands out. cFakeProbe sets it, so only one fake probe
// can be meaningful at a time.
OSVERSIONINFOA s_version;
BOOL FakeVersion(OSVERSIONINFOA* p)
{
    *p = s_version;
    return TRUE;
}
void FakeCpu(sCpuInfo* p)
{
    lstrcpyA(p->szVendor, "GenuineIntel");
    lstrcpyA(p->szBrand, "Test CPU @ 2.50GHz");
}
// The clock reads just under 2.5 GHz, and the report shows "2499". 2499999999 / 1000000 is
// 2499.999999, so the MHz figure is cut, not rounded.
double FakeClock() { return 2499999999.0; }
void FakeMemory(MEMORYSTATUS* p)
{
    ZeroMemory(p, sizeof(*p));
    p->dwLength = sizeof(*p);
    p->dwTotalPhys = 512u * 1048576u + 524288u;  // 512.5 MB
    p->dwAvailPhys = 100u * 1048576u;
    p->dwTotalVirtual = 2048u * 1048576u;
    p->dwAvailVirtual = 1024u * 1048576u + 786432u;  // 1024.75 MB
}

OSVERSIONINFOA Version(DWORD nPlatform, DWORD nMajor, DWORD nMinor, DWORD nBuild, const char* pszSp)
{
    OSVERSIONINFOA v = {};
    v.dwOSVersionInfoSize = sizeof(v);
    v.dwPlatformId = nPlatform;
    v.dwMajorVersion = nMajor;
    v.dwMinorVersion = nMinor;
    v.dwBuildNumber = nBuild;
    lstrcpyA(v.szCSDVersion, pszSp);
    return v;
}

// This installs the fake readings for its lifetime and puts the default probe back in its
// destructor. A failing check therefore cannot leave the fakes in place for later tests.
class cFakeProbe {
public:
    explicit cFakeProbe(const OSVERSIONINFOA& v)
    {
        s_version = v;
        SetSystemProbe(sSystemProbe{FakeVersion, FakeCpu, FakeClock, FakeMemory});
    }
    ~cFakeProbe() { SetSystemProbe(GetDefaultSystemProbe()); }
};
} // namespace

// Each case gives the platform, major, minor, build and service-pack text, the expected name and
// the expected reported major and minor. An empty service pack leaves two spaces before "PID".
// Platform 1 reports major 1 with its own minor (4.10 gives 1,10) unless the minor is unknown
// (4.50 gives 4,50). Platform 0 reports 1,0.
TEST(SystemReport, WindowsVersionNames)
{
    struct sCase {
        DWORD nPlatform, nMajor, nMinor, nBuild;
        const char* pszSp;
        const char* pszText;
        int nRepMajor, nRepMinor;
    } cases[] = {
        {0, 3, 1, 0, "", "Windows 3.1  PID 0 Build 0", 1, 0},
        {1, 4, 0, 950, "", "Windows 95  PID 1 Build 950", 1, 0},
        {1, 4, 10, 1998, "A", "Windows 98 A PID 1 Build 1998", 1, 10},
        {1, 4, 90, 3000, "", "Windows Me  PID 1 Build 3000", 1, 90},
        {1, 4, 50, 1, "", "Windows ？ (4.50)  PID 1 Build 1", 4, 50},
        {2, 4, 0, 1381, "", "Windows NT 4.0  PID 2 Build 1381", 4, 0},
        {2, 5, 1, 2600, "Service Pack 3", "Windows XP Service Pack 3 PID 2 Build 2600", 5, 1},
        {2, 5, 2, 3790, "", "Windows XP Professional x64 Edition ?  PID 2 Build 3790", 5, 2},
        {2, 6, 1, 7601, "Service Pack 1", "Windows 7 Service Pack 1 PID 2 Build 7601", 6, 1},
        {2, 6, 3, 9600, "", "Windows 8.1？  PID 2 Build 9600", 6, 3},
        {2, 6, 4, 1, "", "Windows 8.X？ (6,4)  PID 2 Build 1", 6, 4},
        {2, 10, 0, 19045, "", "Windows 10.0？  PID 2 Build 19045", 10, 0},
        {2, 11, 2, 5, "", "Windows ？ (11.2)  PID 2 Build 5", 11, 2},
        {3, 1, 2, 5, "", "Windows ？ (1.2)  PID 3 Build 5", 1, 2},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.pszText);
        cFakeProbe probe(Version(c.nPlatform, c.nMajor, c.nMinor, c.nBuild, c.pszSp));
        char szText[256];
        // Both values start at -1, so a call that never writes them fails the checks.
        int nMajor = -1, nMinor = -1;
        GetWindowsVersionName(szText, &nMajor, &nMinor);
        EXPECT_STREQ(c.pszText, szText);
        EXPECT_EQ(c.nRepMajor, nMajor);
        EXPECT_EQ(c.nRepMinor, nMinor);
    }
}

// Comparisons use the reported numbers, not the raw ones. The 4.10 system reports itself as 1.10,
// so it matches IsWindowsVersion(1, 10) and fails IsWindowsVersionAtLeast(6, 0).
TEST(SystemReport, VersionComparisons)
{
    {
        cFakeProbe probe(Version(2, 6, 1, 7601, "Service Pack 1"));
        EXPECT_TRUE(IsWindowsVersionAtLeast(6, 0));
        EXPECT_TRUE(IsWindowsVersionAtLeast(6, 1));
        EXPECT_FALSE(IsWindowsVersionAtLeast(6, 2));
        EXPECT_TRUE(IsWindowsVersion(6, 1));
    }
    {
        cFakeProbe probe(Version(1, 4, 10, 1998, ""));
        EXPECT_FALSE(IsWindowsVersionAtLeast(6, 0));
        EXPECT_TRUE(IsWindowsVersion(1, 10));
    }
}

// The report's first six lines come from the fake probe. The disk, display and font lines read the
// real machine, so the expected text rebuilds them with the same calls and formats.
TEST(SystemReport, LinesWithInjectedReadings)
{
    cTempDir dir;
    ASSERT_EQ(1, SetReportFile((dir / "r.txt").c_str()));
    cFakeProbe probe(Version(2, 6, 1, 7601, "Service Pack 1"));
    ASSERT_EQ(1, WriteSystemReport());

    char szDisk[64], szDisplay[64], szFont[128];
    snprintf(szDisk, sizeof(szDisk), "HD Free : %3.fMB\r\n", (double)GetDiskFreeBytes(nullptr) / 1048576.0);
    snprintf(szDisplay, sizeof(szDisplay), "Display : (%d,%d)\r\n", GetSystemMetrics(SM_CXSCREEN),
             GetSystemMetrics(SM_CYSCREEN));
    LOGFONTA lf = {};
    SystemParametersInfoA(SPI_GETICONTITLELOGFONT, sizeof(lf), &lf, 0);
    snprintf(szFont, sizeof(szFont), "System Font : %s (%d,%d) %u\r\n", lf.lfFaceName, (int)lf.lfWidth,
             (int)lf.lfHeight, (unsigned)lf.lfPitchAndFamily);
    std::string strExpected = std::string("OS : Windows 7 Service Pack 1 PID 2 Build 7601\r\n") +
                              "CPU : GenuineIntel Test CPU @ 2.50GHz 2499\r\n" +
                              "Mem Total : 512.500MB\r\n" +
                              "Mem Free : 100MB\r\n" +
                              "Vir Total : 2048.000MB\r\n" +
                              "Vir Free : 1025MB\r\n" + szDisk + szDisplay + szFont;
    EXPECT_EQ(strExpected, ReadFileText(dir / "r.txt"));
}

TEST(SystemReport, RealCpuIdentification)
{
    sCpuInfo cpu;
    GetDefaultSystemProbe().pfnGetCpuIds(&cpu);
    // The CPUID vendor string is always 12 characters long.
    EXPECT_EQ(12u, strlen(cpu.szVendor));
}

TEST(SystemReport, CpuClockFromTheCounterReadings)
{
    // The first read starts the span; the cost of one read (5 counts) is taken off once.
    EXPECT_DOUBLE_EQ(3.0e9, CpuClockFromReadings(100, 105, 10000105, 10000000, 3000000000ull));
    // With the same start and read cost, the span is 105 - 100 - 5 = 0 counts, so the clock is 0.
    EXPECT_DOUBLE_EQ(0.0, CpuClockFromReadings(100, 105, 105, 10000000, 3000000000ull));
    // A fourth argument of 0 yields 0.0. The first case shows how the clock is derived otherwise:
    // 10000105 - 100 - 5 = 10000000 counts, and 10000000 × 3000000000 / 10000000 gives 3.0e9.
    EXPECT_DOUBLE_EQ(0.0, CpuClockFromReadings(100, 105, 200, 0, 3000000000ull));
}
