#include "tests/support/TestSupport.h"
#include "tests/support/Watchdog.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "common/util/Folder.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
std::vector<sCapturedBox> s_vBoxes;
int s_nAnswer = IDOK;
int s_nCaptureDepth = 0;
MessageBoxSink s_pfnBefore = nullptr;

int CaptureBox(HWND hOwner, const char* pszText, const char* pszCaption, UINT uType)
{
    s_vBoxes.push_back(sCapturedBox{hOwner, pszText ? pszText : "", pszCaption ? pszCaption : "", uType});
    return s_nAnswer;
}
}

cBoxCapture::cBoxCapture(int nAnswer)
{
    s_nAnswer = nAnswer;
    if (s_nCaptureDepth++ == 0) {
        s_vBoxes.clear();
        s_pfnBefore = SetMessageBoxSink(CaptureBox);
    }
}

cBoxCapture::~cBoxCapture()
{
    if (--s_nCaptureDepth == 0) SetMessageBoxSink(s_pfnBefore);
}

const std::vector<sCapturedBox>& cBoxCapture::Boxes() const { return s_vBoxes; }
void cBoxCapture::SetAnswer(int nAnswer) { s_nAnswer = nAnswer; }

cTempDir::cTempDir()
{
    static int s_nSerial = 0;
    char szCur[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szCur);
    for (;;) {
        char szName[MAX_PATH + 64];
        snprintf(szName, sizeof(szName), "%s\\tmp_%lu_%d", szCur, GetCurrentProcessId(), ++s_nSerial);
        if (CreateDirectoryA(szName, nullptr)) {
            m_strPath = std::string(szName) + "\\";
            break;
        }
        // Only a name taken by an earlier folder is worth another try.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            fprintf(stderr, "cannot make a temporary folder in %s\n", szCur);
            abort();
        }
    }
}

cTempDir::~cTempDir()
{
    // Read-only files left by a test would stop the deletion.
    std::string strCmd;
    WIN32_FIND_DATAA fd;
    std::vector<std::string> vStack{m_strPath};
    while (!vStack.empty()) {
        std::string strDir = vStack.back();
        vStack.pop_back();
        HANDLE h = FindFirstFileA((strDir + "*").c_str(), &fd);
        if (h == INVALID_HANDLE_VALUE) continue;
        do {
            if (!strcmp(fd.cFileName, ".") || !strcmp(fd.cFileName, "..")) continue;
            std::string strPath = strDir + fd.cFileName;
            SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) vStack.push_back(strPath + "\\");
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    DeleteFolderTree(m_strPath.c_str());
}

cChangeDir::cChangeDir(const std::string& strDir)
{
    char szCur[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, szCur);
    m_strOld = szCur;
    SetCurrentDirectoryA(strDir.c_str());
}

cChangeDir::~cChangeDir() { SetCurrentDirectoryA(m_strOld.c_str()); }

std::vector<unsigned char> ReadFileBytes(const std::string& strPath)
{
    std::vector<unsigned char> v;
    FILE* fp = fopen(strPath.c_str(), "rb");
    if (!fp) return v;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), fp)) > 0) v.insert(v.end(), buf, buf + n);
    fclose(fp);
    return v;
}

bool WriteFileBytes(const std::string& strPath, const std::vector<unsigned char>& vBytes)
{
    FILE* fp = fopen(strPath.c_str(), "wb");
    if (!fp) return false;
    bool bOk = vBytes.empty() || fwrite(vBytes.data(), 1, vBytes.size(), fp) == vBytes.size();
    return fclose(fp) == 0 && bOk;
}

std::string ReadFileText(const std::string& strPath)
{
    std::vector<unsigned char> v = ReadFileBytes(strPath);
    return std::string(v.begin(), v.end());
}

bool FileExistsT(const std::string& strPath) { return GetFileAttributesA(strPath.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> FilesMatching(const std::string& strPattern)
{
    std::vector<std::string> v;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(strPattern.c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return v;
    do
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) v.push_back(fd.cFileName);
    while (FindNextFileA(h, &fd));
    FindClose(h);
    return v;
}

cBytes& cBytes::I8(int n)
{
    m_v.push_back((unsigned char)n);
    return *this;
}

cBytes& cBytes::I16(int n)
{
    for (int i = 0; i < 2; i++) m_v.push_back((unsigned char)((unsigned)n >> (8 * i)));
    return *this;
}

cBytes& cBytes::I32(long long n)
{
    for (int i = 0; i < 4; i++) m_v.push_back((unsigned char)((unsigned long long)n >> (8 * i)));
    return *this;
}

cBytes& cBytes::F64(double d)
{
    unsigned char b[8];
    memcpy(b, &d, 8);
    m_v.insert(m_v.end(), b, b + 8);
    return *this;
}

cBytes& cBytes::Str(const std::string& s)
{
    I32((long long)s.size() + 1);
    if (!s.empty()) {
        m_v.insert(m_v.end(), s.begin(), s.end());
        m_v.push_back(0);
    }
    return *this;
}

cBytes& cBytes::Raw(const std::vector<unsigned char>& v)
{
    m_v.insert(m_v.end(), v.begin(), v.end());
    return *this;
}

void ResetGlobalsForTest()
{
    g_bFatal = 0;
    g_hMainWnd = nullptr;
    SetDataVersion(DATA_VERSION, 0);
    g_nFileVersion = 0;
}

bool WaitUntil(const std::function<bool()>& fnDone, DWORD dwMaxMs)
{
    const DWORD dwStart = GetTickCount();
    while (!fnDone()) {
        if (GetTickCount() - dwStart > dwMaxMs) return false;
        Sleep(1);
    }
    return true;
}

void PumpMessages(int nMs)
{
    DWORD dwEnd = GetTickCount() + (DWORD)nMs;
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(1);
    } while ((int)(dwEnd - GetTickCount()) > 0);
}

void RegisterTestClass(const char* pszClass, WNDPROC pfnProc)
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = pszClass;
    RegisterClassA(&wc);
}

HBITMAP CreateTopDownBitmap32(HDC hDC, int w, int h, void** ppBits)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    *ppBits = nullptr;
    return CreateDIBSection(hDC, &bi, DIB_RGB_COLORS, ppBits, nullptr, 0);
}

namespace {
int s_nCloses = 0;
LRESULT CALLBACK CloseCounterProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CLOSE) {
        s_nCloses++;
        return 0;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}
}

cCloseCounter::cCloseCounter(bool bMain) : m_bMain(bMain)
{
    RegisterTestClass("KorvaneTestCloseCounter", CloseCounterProc);
    m_hWnd = CreateWindowA("KorvaneTestCloseCounter", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    s_nCloses = 0;
    if (m_bMain) g_hMainWnd = m_hWnd;
}

cCloseCounter::~cCloseCounter()
{
    if (m_bMain && g_hMainWnd == m_hWnd) g_hMainWnd = nullptr;
    DestroyWindow(m_hWnd);
}

int cCloseCounter::Closes()
{
    PumpMessages(20);
    return s_nCloses;
}

std::string FixturePath(const std::string& strRel)
{
    const char* pszRoot = getenv("KORVANE_TEST_SOURCE");
    if (!pszRoot || !*pszRoot) return "";
    // The source folder is a Unix path: Wine shows the Unix root as drive Z.
    std::string str = std::string(pszRoot[0] == '/' ? "Z:" : "") + pszRoot + "/tests/fixtures/" + strRel;
    for (char& c : str)
        if (c == '/') c = '\\';
    return str;
}

std::string WinePath(const std::string& strUnix)
{
    std::string s = "Z:" + strUnix;
    for (char& c : s)
        if (c == '/') c = '\\';
    return s;
}

std::string HandedOnPath(const char* pszVariable)
{
    const char* psz = getenv(pszVariable);
    return psz && *psz ? WinePath(psz) : std::string();
}

namespace {
bool HasStaticText(HWND hDlg, const std::string& strText)
{
    struct sSearch {
        const std::string* pText;
        bool bFound;
    } search = {&strText, false};
    EnumChildWindows(
        hDlg,
        [](HWND h, LPARAM lParam) -> BOOL {
            auto* p = reinterpret_cast<sSearch*>(lParam);
            char szText[MAX_PATH * 2];
            GetWindowTextA(h, szText, sizeof(szText));
            if (*p->pText == szText) p->bFound = true;
            return !p->bFound;
        },
        (LPARAM)&search);
    return search.bFound;
}

HWND FindSystemDialog(const std::string& strTitle)
{
    if (!strTitle.empty()) {
        HWND h = FindWindowA("#32770", strTitle.c_str());
        return h && IsWindowVisible(h) ? h : nullptr;
    }
    HWND hFound = nullptr;
    EnumWindows(
        [](HWND h, LPARAM lParam) -> BOOL {
            char szClass[16];
            DWORD dwPid = 0;
            GetWindowThreadProcessId(h, &dwPid);
            GetClassNameA(h, szClass, sizeof(szClass));
            if (dwPid == GetCurrentProcessId() && IsWindowVisible(h) && !lstrcmpA(szClass, "#32770")) {
                *reinterpret_cast<HWND*>(lParam) = h;
                return FALSE;
            }
            return TRUE;
        },
        (LPARAM)&hFound);
    return hFound;
}

// The file name box: the combo box of explorer-style dialogs, or the older edit.
HWND FileNameBox(HWND hDlg)
{
    HWND h = GetDlgItem(hDlg, 0x47C);
    return h ? h : GetDlgItem(hDlg, 0x480);
}

// The real time the answerer may wait for its dialog: up to near the end of the test's bound,
// leaving the test a quarter of what is left (half a minute at most) to get past the closed
// dialog to its failure before the watchdog ends the program.
DWORD AnswerBoundMs()
{
    const DWORD dwLeft = TestTimeLeftMs();
    return dwLeft - std::min<DWORD>(dwLeft / 4, 30000);
}

std::string Seconds(ULONGLONG qwMs) { return std::to_string((qwMs + 500) / 1000) + " s"; }

// How the answerer names the dialog in a failure.
std::string DialogName(const std::string& strTitle)
{
    return strTitle.empty() ? std::string("the first dialog of this process") : "the dialog '" + strTitle + "'";
}

// What a dialog still lacks for its answer ("" when it is ready), and how far it got (0 to 3).
// In the order a dialog shows them, so that a failure names the first thing it never showed.
struct sMissing {
    int nShown;
    std::string strWhat;
};
sMissing MissingState(HWND hDlg, const std::string& strName, int nButton, const std::string& strStatus)
{
    if (!GetDlgItem(hDlg, nButton)) return {0, "its button " + std::to_string(nButton)};
    if (!strName.empty() && !FileNameBox(hDlg)) return {1, "its file name box"};
    if (!strStatus.empty() && !HasStaticText(hDlg, strStatus)) return {2, "the status text '" + strStatus + "'"};
    return {3, ""};
}
}  // namespace

cDialogAnswerer::cDialogAnswerer(const std::string& strTitle, const std::string& strName, int nButton,
                                 const std::string& strStatus)
    : m_thread([this, strTitle, strName, nButton, strStatus, qwStart = GetTickCount64(), dwBound = AnswerBoundMs()] {
          auto timeUp = [&] { return GetTickCount64() - qwStart >= dwBound; };
          HWND hDlg = nullptr;
          while (!(hDlg = FindSystemDialog(strTitle)) && !timeUp()) Sleep(10);
          if (!hDlg) {
              m_strFailure = DialogName(strTitle) + " never showed (waited " + Seconds(dwBound) + ")";
              fprintf(stderr, "%s\n", m_strFailure.c_str());
              return;
          }
          // What a dialog that closes meanwhile lacked is the furthest state read while it was
          // there: a window gone has no button either, and a dialog being destroyed loses its
          // controls before the dialog itself goes, so a later reading may lack what an earlier
          // one found.
          sMissing missing = {0, "its button " + std::to_string(nButton)};
          while (IsWindow(hDlg)) {
              const sMissing now = MissingState(hDlg, strName, nButton, strStatus);
              if (!IsWindow(hDlg)) break;
              if (now.nShown >= missing.nShown) missing = now;
              if (missing.strWhat.empty() || timeUp()) break;
              Sleep(10);
          }
          const std::string strMissing = missing.strWhat;
          // A dialog that is not ready gets no answer: a button pressed on it would answer with
          // whatever it holds, and the test would go on as if the answer had been given. It is
          // closed instead, as its close box closes it, so that the test gets past it to the
          // failure; the reason goes to the console at once too, for a test that stays stuck.
          if (!strMissing.empty()) {
              m_strFailure = DialogName(strTitle) +
                             (IsWindow(hDlg) ? " never showed " + strMissing + " (waited " + Seconds(dwBound) + ")"
                                             : " closed before it showed " + strMissing);
              fprintf(stderr, "%s\n", m_strFailure.c_str());
              if (IsWindow(hDlg)) PostMessageA(hDlg, WM_CLOSE, 0, 0);
              return;
          }
          if (!strName.empty()) SendMessageA(FileNameBox(hDlg), WM_SETTEXT, 0, (LPARAM)strName.c_str());
          PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nButton));
          m_bAnswered = true;
      })
{
}

cDialogAnswerer::~cDialogAnswerer() { Join(); }

bool cDialogAnswerer::Join()
{
    if (m_thread.joinable()) m_thread.join();
    // Reported here, on the test's thread, where GoogleTest expects its failures; once.
    if (!m_strFailure.empty() && !m_bReported) {
        m_bReported = true;
        ADD_FAILURE() << m_strFailure;
    }
    return m_bAnswered;
}
