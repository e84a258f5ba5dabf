// Entry of every test program: the program's own data version, boxes that never block, a
// listener that resets the global words between tests, and the watchdog that ends the program
// when a test hangs.
#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/util/Thread.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {
int RefuseBox(HWND, const char* pszText, const char* pszCaption, UINT)
{
    // A box that no test expected: record it on the console and answer as if cancelled.
    fprintf(stderr, "unexpected message box: [%s] %s\n", pszCaption ? pszCaption : "", pszText ? pszText : "");
    return IDCANCEL;
}

class cResetListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        ResetGlobalsForTest();
        SetMessageBoxSink(RefuseBox);
    }
};

// Every moment of the run is under a bound: a test's own from its start to its end, and the
// default bound from there to the next test's start (a suite's tear-down and set-up, or the
// program's end).
class cWatchdogListener : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& info) override
    {
        ArmWatchdog(("the test " + FullName(info)).c_str());
    }
    void OnTestEnd(const testing::TestInfo& info) override
    {
        ArmWatchdog(("what follows the test " + FullName(info) + " (a tear-down, a set-up or the program's end)").c_str());
    }
    static std::string FullName(const testing::TestInfo& info)
    {
        return std::string(info.test_suite_name()) + "." + info.name();
    }
};
}

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new cResetListener);
    testing::UnitTest::GetInstance()->listeners().Append(new cWatchdogListener);
    SetDataVersion(DATA_VERSION, 0);
    SetMessageBoxSink(RefuseBox);
    StartWatchdog();
    int nResult = RUN_ALL_TESTS();
    StopWatchdog();
    // A thread of the program still running now would be killed in the middle of its work when
    // the process ends, and a lock it held then can hang that end after every test has passed:
    // name it and fail instead.
    for (const std::string& str : cThread::StillRunning()) {
        fprintf(stderr, "thread still running after the tests: %s\n", str.c_str());
        nResult = 1;
    }
    // The process ends here, its results printed, without the unwinding of an ordinary exit:
    // Wine kills a process whose unix side lingers more than about half a second after its
    // Windows side has ended (the native graphics libraries take that long to go on a busy
    // machine), and the test would then fail with a killed status after every test passed.
    fflush(stdout);
    fflush(stderr);
    TerminateProcess(GetCurrentProcess(), (UINT)nResult);
    return nResult;
}
