// The test programs' watchdog: a copy of this program whose test overruns its bound is ended,
// with a failing exit code, after it printed the test's name and where the test stood.
#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <cstdlib>

namespace {
// Set only for the copy of this program that the test below starts.
const char* const OVERRUN_VARIABLE = "KORVANE_WATCHDOG_OVERRUN";

// Waits in a function of this program of its own, so that the report's walk of the stack has a
// frame of the program to show.
__attribute__((noinline)) void WaitPastTheBound()
{
    for (ULONGLONG qwStart = GetTickCount64(); GetTickCount64() - qwStart < 60000;) Sleep(20);
}

class cOverrun : public testing::Test {
    void TestBody() override
    {
        SetTestBound(1, "the watchdog's own test overruns it on purpose");
        WaitPastTheBound();
        ADD_FAILURE() << "the watchdog did not end the program";
    }
};

// The overrunning test exists only in that copy: an ordinary run never meets it.
const bool s_bOverrunRegistered = getenv(OVERRUN_VARIABLE) && testing::RegisterTest(
    "WatchdogChild", "OverrunsItsBound", nullptr, nullptr, __FILE__, __LINE__, []() -> testing::Test* { return new cOverrun; });
}  // namespace

TEST(Watchdog, EndsAProgramWhoseTestOverrunsItsBoundNamingTheTestAndWhereItStood)
{
    cTempDir dir;
    // The copy's output goes to a file: a pipe that the copy filled would need a reader beside
    // the wait for its end.
    SECURITY_ATTRIBUTES sa = {sizeof(sa), nullptr, TRUE};
    HANDLE hOut = CreateFileA((dir / "out.txt").c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &sa, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hOut);
    char szExe[MAX_PATH];
    GetModuleFileNameA(nullptr, szExe, sizeof(szExe));
    std::string strCmd = "\"" + std::string(szExe) + "\" --gtest_filter=WatchdogChild.OverrunsItsBound";
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    si.hStdOutput = si.hStdError = hOut;
    PROCESS_INFORMATION pi = {};
    SetEnvironmentVariableA(OVERRUN_VARIABLE, "1");
    const BOOL bStarted = CreateProcessA(nullptr, &strCmd[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
    SetEnvironmentVariableA(OVERRUN_VARIABLE, nullptr);
    CloseHandle(hOut);
    ASSERT_TRUE(bStarted);
    // Its bound is a second; a busy machine takes some more to start a program under Wine.
    const DWORD dwWait = WaitForSingleObject(pi.hProcess, 120000);
    if (dwWait != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 10000);
    }
    DWORD dwCode = 0;
    GetExitCodeProcess(pi.hProcess, &dwCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    const std::string strOut = ReadFileText(dir / "out.txt");
    ASSERT_EQ(WAIT_OBJECT_0, dwWait) << strOut;
    EXPECT_EQ(WATCHDOG_EXIT_CODE, dwCode) << strOut;
    EXPECT_THAT(strOut, testing::HasSubstr("watchdog: the test WatchdogChild.OverrunsItsBound ran past its bound of 1 s "
                                           "(the watchdog's own test overruns it on purpose); the program ends"));
    // Where it stood: a walk of its stack down into this program's own code, to the function it
    // waited in.
    const std::string strName = szExe + std::string(szExe).find_last_of('\\') + 1;
    EXPECT_THAT(strOut, testing::HasSubstr("the thread that runs the tests stands at:\n  0x"));
    EXPECT_THAT(strOut, testing::ContainsRegex(" " + strName + "\\+0x\\w+ \\S*WaitPastTheBound\\S*\\+0x"));
}
