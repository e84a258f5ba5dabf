// Helpers shared by the test programs.
#pragma once
#include <windows.h>
#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

struct sCapturedBox {
    HWND hOwner;
    std::string strText;
    std::string strCaption;
    UINT uType;
};

// While alive, message boxes are recorded instead of shown and answer nAnswer.
class cBoxCapture {
public:
    explicit cBoxCapture(int nAnswer = IDOK);
    ~cBoxCapture();
    const std::vector<sCapturedBox>& Boxes() const;
    void SetAnswer(int nAnswer);
};

// A fresh folder under the working folder, deleted with everything in it at the end.
class cTempDir {
public:
    cTempDir();
    ~cTempDir();
    const std::string& Path() const { return m_strPath; }  // ends with a backslash
    std::string operator/(const std::string& strName) const { return m_strPath + strName; }

private:
    std::string m_strPath;
};

// Runs the test with the given folder as the current folder.
class cChangeDir {
public:
    explicit cChangeDir(const std::string& strDir);
    ~cChangeDir();

private:
    std::string m_strOld;
};

std::vector<unsigned char> ReadFileBytes(const std::string& strPath);
bool WriteFileBytes(const std::string& strPath, const std::vector<unsigned char>& vBytes);
std::string ReadFileText(const std::string& strPath);
bool FileExistsT(const std::string& strPath);
// The names (without folder) of the files that match a wildcard pattern such as "dir\\*.ext".
std::vector<std::string> FilesMatching(const std::string& strPattern);
// A unix path (of the build, say) as Wine sees it: on drive Z:, with backslashes.
std::string WinePath(const std::string& strUnix);
// A unix path the build hands over in an environment variable (a file one test program writes
// and another reads), as Wine sees it; "" when the variable is not set.
std::string HandedOnPath(const char* pszVariable);
// A file checked in under tests/fixtures/ (rel with '/'), as the program under Wine opens it;
// "" when the tests were not started with the source folder named.
std::string FixturePath(const std::string& strRel);

// Little-endian building of golden byte arrays.
class cBytes {
public:
    cBytes& I8(int n);
    cBytes& I16(int n);
    cBytes& I32(long long n);
    cBytes& F64(double d);
    cBytes& Str(const std::string& s);  // the string-field encoding
    cBytes& Raw(const std::vector<unsigned char>& v);
    const std::vector<unsigned char>& Get() const { return m_v; }
    std::vector<char> Chars() const { return std::vector<char>(m_v.begin(), m_v.end()); }

private:
    std::vector<unsigned char> m_v;
};

// Clears the global state that one test may leave for the next (fatal flag, main window,
// version globals).
void ResetGlobalsForTest();

// A hidden top-level window that counts the WM_CLOSE messages it receives (the fatal paths
// close the main window); with bMain it is g_hMainWnd while it lives.
class cCloseCounter {
public:
    explicit cCloseCounter(bool bMain = false);
    ~cCloseCounter();
    HWND Wnd() const { return m_hWnd; }
    // Pumps the pending messages first.
    int Closes();

private:
    HWND m_hWnd;
    bool m_bMain;
};

// Pumps this thread's messages for about nMs milliseconds.
void PumpMessages(int nMs);
// Sleeps a millisecond at a time until fnDone() holds; false when it did not within dwMaxMs of
// the system's clock (a thread the test waits on that stopped fails the test instead of holding it).
bool WaitUntil(const std::function<bool()>& fnDone, DWORD dwMaxMs = 60000);

// Registers a window class of this program with the procedure (again: no harm), for a test's
// own windows.
void RegisterTestClass(const char* pszClass, WNDPROC pfnProc);

// A w x h picture of 32 bits a pixel, its top row first, whose pixels the test reads (or
// draws) through *ppBits (blue, green, red, unused); null when it cannot be made.
HBITMAP CreateTopDownBitmap32(HDC hDC, int w, int h, void** ppBits);

// Answers a dialog (class #32770: the system's, or one of the program's own) from a thread of its
// own while the test shows it: finds it by its title (an empty title: the first visible dialog
// of this process), waits until it is ready (the button to press; the file name box when a name
// is to be typed; a static text reading strStatus when one is given), types strName into the
// file name box when not empty and presses the button nButton (IDOK, IDCANCEL or the dialog's
// own). Both waits together poll for the state in real time until the test's bound is near
// (SetTestBound in Watchdog.h): the answerer leaves the test a quarter of the time it had left,
// half a minute at most, so that it fails by itself before the watchdog ends the program; with
// the default bound it waits four and a half minutes at most. A slow machine, or a new Wine
// prefix, shows its first dialog late; a test whose dialog takes longer still (Wine's folder
// chooser walking its tree) gives itself a longer bound. A wait that runs out presses no button
// (the dialog is closed as its close box closes it) and fails the test, naming the state it
// waited for, when the answerer is joined (or destroyed).
class cDialogAnswerer {
public:
    cDialogAnswerer(const std::string& strTitle, const std::string& strName, int nButton,
                    const std::string& strStatus = "");
    ~cDialogAnswerer();
    // Waits for the answer; true when the dialog was found and answered. A dialog that was not
    // answered fails the test here.
    bool Join();

private:
    std::atomic<bool> m_bAnswered{false};
    // Why the dialog was not answered; written by the answering thread before it ends, read
    // after it is joined.
    std::string m_strFailure;
    bool m_bReported = false;
    std::thread m_thread;
};
