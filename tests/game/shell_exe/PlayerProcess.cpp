#include "PlayerProcess.h"
#include "common/util/Folder.h"
#include <fstream>
#include <sstream>

namespace {
std::vector<sNotification> s_vNotes;

LRESULT CALLBACK EditorProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_COPYDATA) {
        const COPYDATASTRUCT* p = (const COPYDATASTRUCT*)lParam;
        // nValue stays -1 unless the payload is exactly four bytes. The sending window comes in
        // wParam, as WM_COPYDATA passes it.
        sNotification n = {p->dwData, -1, (HWND)wParam};
        if (p->cbData == sizeof(INT32) && p->lpData) n.nValue = *(const INT32*)p->lpData;
        s_vNotes.push_back(n);
        return 1;
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

struct sFind {
    DWORD dwPid;
    const char* pszClass;
    const char* pszCaption;
    bool bVisible;
    HWND hFound;
};

// Returns FALSE to stop EnumWindows at the first window of the process that passes every filter. A
// null class or caption skips that filter. Names are read into 256 bytes, so a longer name is cut
// and fails to match.
BOOL CALLBACK FindProc(HWND hWnd, LPARAM lParam)
{
    sFind* f = (sFind*)lParam;
    DWORD dwPid = 0;
    GetWindowThreadProcessId(hWnd, &dwPid);
    if (dwPid != f->dwPid) return TRUE;
    if (f->bVisible && !IsWindowVisible(hWnd)) return TRUE;
    char sz[256] = "";
    if (f->pszClass) {
        GetClassNameA(hWnd, sz, sizeof(sz));
        if (lstrcmpA(sz, f->pszClass) != 0) return TRUE;
    }
    if (f->pszCaption) {
        GetWindowTextA(hWnd, sz, sizeof(sz));
        if (lstrcmpA(sz, f->pszCaption) != 0) return TRUE;
    }
    f->hFound = hWnd;
    return FALSE;
}

// hFound stays null when nothing matches. Only top-level windows are seen, since EnumWindows lists
// only those.
HWND FindOf(DWORD dwPid, const char* pszClass, const char* pszCaption, bool bVisible)
{
    sFind f = {dwPid, pszClass, pszCaption, bVisible, nullptr};
    EnumWindows(FindProc, (LPARAM)&f);
    return f.hFound;
}

bool CopyFile1(const std::string& strFrom, const std::string& strTo)
{
    return CopyFileA(strFrom.c_str(), strTo.c_str(), FALSE) != 0;
}
}  // namespace

// strDir must end with a separator, because names are appended to it directly. The first failing
// copy returns false; System.ini is copied last and overwrites any existing one.
bool MakeProject(const std::string& strDir)
{
    const std::string strBuild = WinePath(KORVANE_BUILD_DIR) + "\\";
    if (!CopyFolder(nullptr, (strDir + "default").c_str(), (strBuild + "default").c_str())) return false;
    if (!CopyFolder(nullptr, (strDir + "data").c_str(), (strBuild + "default").c_str())) return false;
    if (!CopyFolder(nullptr, (strDir + "bmp").c_str(), (strBuild + "bmp").c_str())) return false;
    if (!CopyFolder(nullptr, (strDir + "wave").c_str(), (strBuild + "wave").c_str())) return false;
    return CopyFile1(strBuild + "System.ini", strDir + "System.ini");
}

// Rewrites the file line by line. Each line that starts with "key=" (case-sensitive, no leading
// space) becomes "key=value" with CR LF, and every other line is kept byte for byte. For example,
// "Bpp=32\r\n" becomes "Bpp=8\r\n". The file is rewritten even when no line matched, but the
// result is then false.
bool SetIniValue(const std::string& strDir, const std::string& strKey, const std::string& strValue)
{
    const std::string strPath = strDir + "System.ini";
    std::ifstream in(strPath.c_str(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    in.close();
    std::string s = ss.str(), out;
    bool bFound = false;
    size_t nPos = 0;
    while (nPos < s.size()) {
        size_t nEnd = s.find('\n', nPos);
        // A last line with no newline runs to the end of the file. For "A=1", size is 3, so nEnd
        // is 2 and substr(0, 3) takes the whole line.
        if (nEnd == std::string::npos) nEnd = s.size() - 1;
        std::string line = s.substr(nPos, nEnd - nPos + 1);
        if (line.compare(0, strKey.size() + 1, strKey + "=") == 0) {
            line = strKey + "=" + strValue + "\r\n";
            bFound = true;
        }
        out += line;
        nPos = nEnd + 1;
    }
    std::ofstream o(strPath.c_str(), std::ios::binary | std::ios::trunc);
    o << out;
    return bFound && o.good();
}

cEditorWindow::cEditorWindow()
{
    WNDCLASSA wc = {};
    wc.lpfnWndProc = EditorProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "Korvane_Editor";
    RegisterClassA(&wc);
    m_hWnd = CreateWindowA("Korvane_Editor", "コルヴァン", WS_POPUP, 9999, 9999, 10, 10, nullptr, nullptr, wc.hInstance,
                           nullptr);
    // Cleared after the window exists, so notes from an earlier test do not carry over.
    s_vNotes.clear();
}

cEditorWindow::~cEditorWindow()
{
    if (m_hWnd) DestroyWindow(m_hWnd);
}

const std::vector<sNotification>& cEditorWindow::Notifications() const { return s_vNotes; }
void cEditorWindow::Clear() { s_vNotes.clear(); }

// Always makes at least one pass, even for 0 ms. The unsigned tick difference stays right across a
// wrap of the tick count.
void Pump(DWORD nMs)
{
    DWORD dwStart = GetTickCount();
    do {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    } while (GetTickCount() - dwStart < nMs);
}

cPlayerProcess::cPlayerProcess() : m_pi() {}

cPlayerProcess::~cPlayerProcess()
{
    Kill();
}

// A process that is still running is ended with code 99 and given up to 5 s to go. Zeroing m_pi
// makes a second Kill, or the one in the destructor, return at once.
void cPlayerProcess::Kill()
{
    if (!m_pi.hProcess) return;
    if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_pi.hProcess, 99);
        WaitForSingleObject(m_pi.hProcess, 5000);
    }
    CloseHandle(m_pi.hProcess);
    CloseHandle(m_pi.hThread);
    m_pi = PROCESS_INFORMATION();
}

// CreateProcessA may write to its command line, so it gets a writable, zero-ended copy. The quotes
// keep a path with spaces whole. The project folder becomes the working directory.
bool cPlayerProcess::Start(const std::string& strProject, int nShow, const std::string& strArgs)
{
    std::string strCmd = "\"" + WinePath(KORVANE_GAME_EXE) + "\"";
    if (!strArgs.empty()) strCmd += " " + strArgs;
    std::vector<char> vCmd(strCmd.begin(), strCmd.end());
    vCmd.push_back(0);
    STARTUPINFOA si = {};
    si.cb = sizeof(si);
    si.dwFlags = STARTF_USESHOWWINDOW;
    si.wShowWindow = (WORD)nShow;
    return CreateProcessA(nullptr, vCmd.data(), nullptr, nullptr, FALSE, 0, nullptr, strProject.c_str(), &si,
                          &m_pi) != 0;
}

// On timeout it returns false and leaves *pCode untouched. After the exit, a final 50 ms pump
// dispatches notifications the player sent as it ended.
bool cPlayerProcess::WaitExit(DWORD nMs, DWORD* pCode)
{
    DWORD dwStart = GetTickCount();
    while (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
        if (GetTickCount() - dwStart > nMs) return false;
        Pump(10);
    }
    Pump(50);
    if (pCode) GetExitCodeProcess(m_pi.hProcess, pCode);
    return true;
}

HWND cPlayerProcess::WaitMainWindow(DWORD nMs)
{
    DWORD dwStart = GetTickCount();
    for (;;) {
        // Returns null early once the process has ended, instead of waiting out nMs.
        if (HWND h = FindOf(m_pi.dwProcessId, "Korvane", nullptr, true)) return h;
        if (GetTickCount() - dwStart > nMs || WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT) return nullptr;
        Pump(20);
    }
}

HWND cPlayerProcess::WaitDialog(const std::string& strCaption, DWORD nMs)
{
    DWORD dwStart = GetTickCount();
    for (;;) {
        // "#32770" is the standard dialog class, and "*" accepts any caption.
        if (HWND h = FindOf(m_pi.dwProcessId, "#32770", strCaption == "*" ? nullptr : strCaption.c_str(), true)) return h;
        if (GetTickCount() - dwStart > nMs || WaitForSingleObject(m_pi.hProcess, 0) != WAIT_TIMEOUT) return nullptr;
        Pump(20);
    }
}

// Joins the texts of the Static children in window order with no separator; buttons and other
// controls are skipped.
std::string DialogText(HWND hDlg)
{
    std::string s;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char szClass[64] = "";
        GetClassNameA(h, szClass, sizeof(szClass));
        if (lstrcmpiA(szClass, "Static") != 0) continue;
        char sz[1024] = "";
        GetWindowTextA(h, sz, sizeof(sz));
        s += sz;
    }
    return s;
}

// Posts without waiting, sending the same WM_COMMAND a clicked button sends, with the button's
// handle in lParam.
void PressButton(HWND hDlg, int nId)
{
    PostMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), (LPARAM)GetDlgItem(hDlg, nId));
}

