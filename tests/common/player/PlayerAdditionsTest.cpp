/*
 * Checks three helpers against real files and threads. MakeNumberedName puts " (n)" before the
 * extension of a path's last part and truncates into small buffers. FileExists and GetFileTimes
 * are run on a temporary directory. cThread is started, suspended, resumed and waited on. The
 * thread test shares two atomic globals with its worker function, so it resets them before Start
 * and releases the worker before WaitEnd.
 */
#include "common/util/FileExtras.h"
#include "common/util/Path.h"
#include "common/util/Thread.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <atomic>

namespace {

TEST(PlayerAdditions, MakeNumberedName)
{
    // Each row gives the input path, the number, the expected return and the expected output; when
    // the result is FALSE the output is the input copied unchanged.
    struct {
        const char* pszPath;
        int n;
        BOOL bResult;
        const char* pszOut;
    } cases[] = {
        {"user_data\\rplk\\b.x", 3, TRUE, "user_data\\rplk\\b (3).x"},
        {"a.rplk_980", 12, TRUE, "a (12).rplk_980"},
        {"folder.d\\noext", 2, FALSE, "folder.d\\noext"},  // a dot in a folder is no extension
        {"plain", 1, FALSE, "plain"},
        {"表\\ソ.txt", 2, TRUE, "表\\ソ (2).txt"},            // 0x5C trail bytes stay characters
    };
    for (auto& c : cases) {
        char sz[MAX_PATH];
        EXPECT_EQ(c.bResult, MakeNumberedName(sz, sizeof(sz), c.pszPath, c.n)) << c.pszPath;
        EXPECT_STREQ(c.pszOut, sz);
    }
    // A buffer too small for the result is cut, never overrun.
    char szSmall[8];
    // The 'Z' fill shows which bytes were written: with a size of 6, "abcde" and its terminator
    // fill indexes 0 to 5, so index 6 must still be 'Z'.
    memset(szSmall, 'Z', sizeof(szSmall));
    MakeNumberedName(szSmall, 6, "abcdef.txt", 1);
    EXPECT_STREQ("abcde", szSmall);
    EXPECT_EQ('Z', szSmall[6]);
}

TEST(PlayerAdditions, FileExistsAndFileTimes)
{
    cTempDir dir;
    std::string strFile = dir / "f.dat";
    EXPECT_FALSE(FileExists(strFile.c_str()));
    FILETIME c, a, w;
    // GetFileTimes fails for a missing file, just as FileExists does.
    EXPECT_FALSE(GetFileTimes(strFile.c_str(), &c, &a, &w));
    ASSERT_TRUE(WriteFileBytes(strFile, {1, 2, 3}));
    EXPECT_TRUE(FileExists(strFile.c_str()));
    // FileExists is also true for a directory.
    EXPECT_TRUE(FileExists(dir.Path().c_str()));
    // Set a known write time and read it back.
    HANDLE h = CreateFileA(strFile.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    FILETIME known = {0x12345678, 0x01D00000};
    ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &known));
    CloseHandle(h);
    ASSERT_TRUE(GetFileTimes(strFile.c_str(), &c, &a, &w));
    EXPECT_EQ(known.dwLowDateTime, w.dwLowDateTime);
    EXPECT_EQ(known.dwHighDateTime, w.dwHighDateTime);
    // Opened without sharing: a file held open by another writer cannot be read.
    HANDLE hHeld = CreateFileA(strFile.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, hHeld);
    EXPECT_FALSE(GetFileTimes(strFile.c_str(), &c, &a, &w));
    CloseHandle(hHeld);
}

// Shared with CountUntilReleased; the test resets both before each start because globals keep
// their values between tests.
std::atomic<int> s_nRelease{0};
std::atomic<int> s_nCounter{0};

// Worker that counts up about once per millisecond until s_nRelease is set, so the counter shows
// whether the thread is running.
unsigned __stdcall CountUntilReleased(void*)
{
    while (!s_nRelease.load()) {
        s_nCounter++;
        Sleep(1);
    }
    return 0;
}

TEST(PlayerAdditions, ThreadWaitEndAndSuspend)
{
    cThread th;
    // Suspend and WaitEnd on a cThread that was never started both return without a thread to act
    // on.
    EXPECT_TRUE(th.Suspend());  // never started
    th.WaitEnd();               // nothing to wait for
    s_nRelease = 0;
    s_nCounter = 0;
    ASSERT_TRUE(th.Start(CountUntilReleased, nullptr));
    ASSERT_TRUE(WaitUntil([] { return s_nCounter.load() != 0; }));
    ASSERT_TRUE(th.Suspend());
    int nAt = s_nCounter.load();
    // With a Sleep(1) per iteration, 30 ms is many iterations, so an unchanged count shows the
    // thread is stopped.
    Sleep(30);
    EXPECT_EQ(nAt, s_nCounter.load()) << "a suspended thread does not run";
    ASSERT_TRUE(th.Resume());
    ASSERT_TRUE(WaitUntil([&] { return s_nCounter.load() != nAt; }));
    // The worker must be released before WaitEnd, otherwise it loops forever and the wait never
    // returns; WaitEnd then clears m_hThread.
    s_nRelease = 1;
    th.WaitEnd();
    EXPECT_EQ(nullptr, th.m_hThread);
}

}  // namespace
