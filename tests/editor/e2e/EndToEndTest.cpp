// The editor and the player as real processes, as the user runs them: Korvane.exe started on a
// fresh copy of the project as ./run editor makes it, driven from outside by the messages the
// user's mouse and keys send to its windows (and its boxes answered by caption), its test play
// in Korvane_Game.exe seen on the screen, and every edit read back afterwards through the
// player's own readers.
#include "game/data/PaletteAccess.h"
#include "game/data/PlayerDatabase.h"
#include "game/data/PlayStage.h"
#include "game/data/PlayerRead.h"
#include "game/data/StageLoad.h"
#include "common/util/Folder.h"
#include "common/util/ProjectPaths.h"
#include "editor/world/WorldMapRules.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/world/World.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/DatabaseIds.h"
#include "resources/editor/PaletteIds.h"
#include "resources/editor/StageEditIds.h"
#include "resources/editor/WorldEventIds.h"
#include "resources/editor/WorldIds.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <commctrl.h>
#include <tlhelp32.h>
#include <winternl.h>
#include <functional>
#include <map>
#include <set>

namespace {
const char* const SAMPLE = "data\\stgk\\Sample.stgk_980";
const char* const STAGE_TITLE = "コルヴァン";
const char* const PLAYER_CLASS = "Korvane";
const char* const BLOCK_NAME = "遠くの床";
const char* const PICTURE_NAME = "遠景の絵";
const char* const EVENT_NAME = "ほこら";
const int CELL = 32;
const int WAIT_MS = 30000;

// Polls until the condition holds, at most nMs.
bool WaitFor(const std::function<bool()>& fnDone, int nMs = WAIT_MS)
{
    const DWORD dwEnd = GetTickCount() + (DWORD)nMs;
    while (!fnDone()) {
        if ((int)(GetTickCount() - dwEnd) >= 0) return false;
        Sleep(50);
    }
    return true;
}

std::string Text(HWND hWnd)
{
    char sz[512] = "";
    SendMessageTimeoutA(hWnd, WM_GETTEXT, sizeof(sz), (LPARAM)sz, SMTO_NORMAL, 5000, nullptr);
    return sz;
}

std::string ClassOf(HWND hWnd)
{
    char sz[128] = "";
    GetClassNameA(hWnd, sz, sizeof(sz));
    return sz;
}

// --- the project, as ./run editor makes it ----------------------------------------------------

void CopyMatching(const std::string& strFrom, const std::string& strPattern, const std::string& strTo)
{
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((strFrom + strPattern).c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        // A file the project has already is the user's own: it stays.
        CopyFileA((strFrom + fd.cFileName).c_str(), (strTo + fd.cFileName).c_str(), TRUE);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
}

// The two programs and the sound libraries beside each other, default\ as the build wrote it,
// data\ copied from it as after the first start, and the pictures, sounds and System.ini.
bool MakeRunEditorProject(const std::string& strDir)
{
    const std::string strBuild = WinePath(KORVANE_BUILD_DIR) + "\\";
    const std::string strBin = strBuild + "bin\\";
    if (!CopyFileA(WinePath(KORVANE_EDITOR_EXE).c_str(), (strDir + "Korvane.exe").c_str(), FALSE)) return false;
    if (!CopyFileA(WinePath(KORVANE_GAME_EXE).c_str(), (strDir + "Korvane_Game.exe").c_str(), FALSE)) return false;
    CopyMatching(strBin, "*.dll", strDir);
    if (!CopyFolder(nullptr, (strDir + "default").c_str(), (strBuild + "default").c_str())) return false;
    if (!CopyFolder(nullptr, (strDir + "data").c_str(), (strDir + "default").c_str())) return false;
    for (const char* psz : {"bmp", "bmp\\plt", "bmp\\hbt", "wave", "wave\\system", "e_bmp"})
        CreateDirectoryA((strDir + psz).c_str(), nullptr);
    CopyMatching(strBuild + "bmp\\plt\\", "Palette*.bmp", strDir + "bmp\\plt\\");
    CopyMatching(strBuild, "System.ini", strDir);
    CopyMatching(strBuild + "bmp\\", "*.bmp", strDir + "bmp\\");
    CopyMatching(strBuild + "bmp\\hbt\\", "*.dat", strDir + "bmp\\hbt\\");
    CopyMatching(strBuild + "e_bmp\\", "*.bmp", strDir + "e_bmp\\");
    CopyMatching(strBuild + "wave\\system\\", "*.wav", strDir + "wave\\system\\");
    return true;
}

// When the file was last written; 0 when it is not there. Asked of the file system without
// opening the file: a reader would keep the program from replacing it.
unsigned long long WriteTime(const std::string& strPath)
{
    WIN32_FILE_ATTRIBUTE_DATA fad;
    if (!GetFileAttributesExA(strPath.c_str(), GetFileExInfoStandard, &fad)) return 0;
    return ((unsigned long long)fad.ftLastWriteTime.dwHighDateTime << 32) | fad.ftLastWriteTime.dwLowDateTime;
}

// --- windows of a process --------------------------------------------------------------------

// The visible top-level window of the process with the class (any when null) whose caption is
// the text (bPrefix: begins with it).
HWND FindTop(DWORD nPid, const char* pszClass, const std::string& strCaption, bool bPrefix = false)
{
    struct sFind {
        DWORD nPid;
        const char* pszClass;
        const std::string* pCaption;
        bool bPrefix;
        HWND hFound;
    } f = {nPid, pszClass, &strCaption, bPrefix, nullptr};
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            sFind& f = *reinterpret_cast<sFind*>(lParam);
            DWORD nPid = 0;
            GetWindowThreadProcessId(hWnd, &nPid);
            if ((f.nPid && nPid != f.nPid) || !IsWindowVisible(hWnd)) return TRUE;
            if (f.pszClass && ClassOf(hWnd) != f.pszClass) return TRUE;
            char sz[512] = "";
            GetWindowTextA(hWnd, sz, sizeof(sz));
            const std::string s = sz;
            if (f.bPrefix ? s.compare(0, f.pCaption->size(), *f.pCaption) != 0 : s != *f.pCaption) return TRUE;
            f.hFound = hWnd;
            return FALSE;
        },
        (LPARAM)&f);
    return f.hFound;
}

HWND WaitTop(DWORD nPid, const char* pszClass, const std::string& strCaption, bool bPrefix = false)
{
    HWND h = nullptr;
    WaitFor([&] { return (h = FindTop(nPid, pszClass, strCaption, bPrefix)) != nullptr; });
    return h;
}

// Every visible top-level window of the process, for a failure's message.
std::string TopWindows(DWORD nPid)
{
    std::pair<DWORD, std::string> p(nPid, "");
    EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto& p = *reinterpret_cast<std::pair<DWORD, std::string>*>(lParam);
            DWORD nPid = 0;
            GetWindowThreadProcessId(hWnd, &nPid);
            if (nPid != p.first || !IsWindowVisible(hWnd)) return TRUE;
            char sz[512] = "";
            GetWindowTextA(hWnd, sz, sizeof(sz));
            p.second += " [" + ClassOf(hWnd) + " \"" + sz + "\"]";
            return TRUE;
        },
        (LPARAM)&p);
    return p.second;
}

// A child's rectangle in its parent's client area.
RECT ChildRect(HWND hParent, int nId)
{
    RECT rc = {0, 0, 0, 0};
    HWND h = GetDlgItem(hParent, nId);
    if (!h) return rc;
    GetWindowRect(h, &rc);
    MapWindowPoints(nullptr, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

int ScrollPos(HWND hParent, int nId) { return (int)SendMessageA(GetDlgItem(hParent, nId), SBM_GETPOS, 0, 0); }

// A button press and release at a client point, sent as the mouse sends them; the real cursor
// is put there first for the windows that read it.
void ClickAt(HWND hWnd, int x, int y, bool bRight = false)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    const LPARAM lPos = MAKELPARAM(x, y);
    SendMessageA(hWnd, WM_MOUSEMOVE, 0, lPos);
    SendMessageA(hWnd, bRight ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, bRight ? MK_RBUTTON : MK_LBUTTON, lPos);
    SendMessageA(hWnd, bRight ? WM_RBUTTONUP : WM_LBUTTONUP, 0, lPos);
}

void PressKey(HWND hWnd, UINT nKey)
{
    const UINT nScan = MapVirtualKeyA(nKey, 0);
    PostMessageA(hWnd, WM_KEYDOWN, nKey, (LPARAM)(1 | (nScan << 16)));
    PostMessageA(hWnd, WM_KEYUP, nKey, (LPARAM)(1 | (nScan << 16) | (1u << 30) | (1u << 31)));
}

void Command(HWND hWnd, int nId) { PostMessageA(hWnd, WM_COMMAND, MAKEWPARAM(nId, 0), 0); }

// A modal window of the process answered from another thread once it shows: the editor's
// thread is inside the window's own loop meanwhile, so the test's sent message that opened
// it returns only after the answer.
class cAnswerer {
public:
    cAnswerer(DWORD nPid, const std::string& strCaption, std::function<void(HWND)> fn)
        : m_nPid(nPid), m_strCaption(strCaption), m_fn(std::move(fn))
    {
        m_hThread = CreateThread(nullptr, 0, Run, this, 0, nullptr);
    }
    ~cAnswerer() { Join(); }
    // True when the window showed and was answered.
    bool Join()
    {
        if (m_hThread) {
            WaitForSingleObject(m_hThread, WAIT_MS + 5000);
            CloseHandle(m_hThread);
            m_hThread = nullptr;
        }
        return m_bAnswered;
    }

private:
    static DWORD WINAPI Run(LPVOID p)
    {
        cAnswerer& a = *static_cast<cAnswerer*>(p);
        HWND h = WaitTop(a.m_nPid, "#32770", a.m_strCaption);
        if (h) {
            a.m_fn(h);
            a.m_bAnswered = true;
        }
        return 0;
    }
    DWORD m_nPid;
    std::string m_strCaption;
    std::function<void(HWND)> m_fn;
    HANDLE m_hThread = nullptr;
    volatile bool m_bAnswered = false;
};

// The command line another process was started with, read from its process parameters.
std::string CommandLineOf(DWORD nPid)
{
    typedef LONG(NTAPI * QueryFn)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
    QueryFn pfnQuery = (QueryFn)(void*)GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQueryInformationProcess");
    HANDLE hProc = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, nPid);
    std::string strOut;
    PROCESS_BASIC_INFORMATION pbi = {};
    PEB peb = {};
    RTL_USER_PROCESS_PARAMETERS params = {};
    if (pfnQuery && hProc && pfnQuery(hProc, ProcessBasicInformation, &pbi, sizeof(pbi), nullptr) == 0 &&
        ReadProcessMemory(hProc, pbi.PebBaseAddress, &peb, sizeof(peb), nullptr) &&
        ReadProcessMemory(hProc, peb.ProcessParameters, &params, sizeof(params), nullptr)) {
        std::wstring w(params.CommandLine.Length / sizeof(WCHAR), L'\0');
        if (ReadProcessMemory(hProc, params.CommandLine.Buffer, &w[0], params.CommandLine.Length, nullptr)) {
            char sz[2048] = "";
            WideCharToMultiByte(CP_ACP, 0, w.c_str(), (int)w.size(), sz, sizeof(sz) - 1, nullptr, nullptr);
            strOut = sz;
        }
    }
    if (hProc) CloseHandle(hProc);
    return strOut;
}

// --- the screen ------------------------------------------------------------------------------

struct sShot {
    int w = 0, h = 0;
    std::vector<DWORD> px;  // top-down, 0x00RRGGBB
    DWORD At(int x, int y) const { return px[(size_t)y * (size_t)w + (size_t)x]; }
};

// The screen's pixels in a rectangle of screen coordinates.
sShot Grab(const RECT& rc)
{
    sShot s;
    s.w = rc.right - rc.left;
    s.h = rc.bottom - rc.top;
    if (s.w <= 0 || s.h <= 0) return sShot();
    HDC hScreen = GetDC(nullptr);
    HDC hMem = CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = s.w;
    bi.bmiHeader.biHeight = -s.h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBmp = CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    HGDIOBJ hOld = SelectObject(hMem, hBmp);
    BitBlt(hMem, 0, 0, s.w, s.h, hScreen, rc.left, rc.top, SRCCOPY);
    GdiFlush();
    const DWORD* p = static_cast<const DWORD*>(pBits);
    s.px.assign(p, p + (size_t)s.w * (size_t)s.h);
    for (DWORD& d : s.px) d &= 0xFFFFFF;
    SelectObject(hMem, hOld);
    DeleteObject(hBmp);
    DeleteDC(hMem);
    ReleaseDC(nullptr, hScreen);
    return s;
}

sShot GrabClient(HWND hWnd, const RECT& rcClient)
{
    RECT rc = rcClient;
    MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return Grab(rc);
}

// Kept beside the build for whoever reads a failure.
void Keep(const sShot& s, const char* pszName)
{
    if (s.px.empty()) return;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER bh = {};
    bh.biSize = sizeof(bh);
    bh.biWidth = s.w;
    bh.biHeight = -s.h;
    bh.biPlanes = 1;
    bh.biBitCount = 32;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof(fh) + sizeof(bh);
    fh.bfSize = fh.bfOffBits + (DWORD)(s.px.size() * 4);
    std::vector<unsigned char> v((const unsigned char*)&fh, (const unsigned char*)&fh + sizeof(fh));
    v.insert(v.end(), (const unsigned char*)&bh, (const unsigned char*)&bh + sizeof(bh));
    v.insert(v.end(), (const unsigned char*)s.px.data(), (const unsigned char*)(s.px.data() + s.px.size()));
    const std::string strDir = WinePath(KORVANE_BUILD_DIR) + "\\shots";
    CreateDirectoryA(strDir.c_str(), nullptr);
    WriteFileBytes(strDir + "\\" + pszName, v);
}

// The whole screen kept, for a failure's message.
std::string KeepScreen(const char* pszName)
{
    RECT rc = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    Keep(Grab(rc), pszName);
    return std::string("; the screen is in shots\\") + pszName;
}

// A chip's picture: the pixels that are not the backdrop it was drawn on.
struct sChip {
    std::vector<std::pair<POINT, DWORD>> vPx;
};

sChip ChipFrom(const sShot& s, int x0, int y0, DWORD dwBack)
{
    sChip c;
    // A border of four pixels is left out: a palette frames its chosen entry.
    for (int y = 4; y < CELL - 4; y++)
        for (int x = 4; x < CELL - 4; x++) {
            const DWORD d = s.At(x0 + x, y0 + y);
            if (d != dwBack) c.vPx.push_back({POINT{x, y}, d});
        }
    return c;
}

DWORD MostCommon(const sShot& s)
{
    std::map<DWORD, int> m;
    for (DWORD d : s.px) m[d]++;
    DWORD best = 0;
    int n = -1;
    for (auto& e : m)
        if (e.second > n) best = e.first, n = e.second;
    return best;
}

bool ChipAt(const sShot& s, const sChip& c, int x, int y)
{
    if (c.vPx.empty() || x < 0 || y < 0 || x + CELL > s.w || y + CELL > s.h) return false;
    for (const auto& p : c.vPx)
        if (s.At(x + p.first.x, y + p.first.y) != p.second) return false;
    return true;
}

// Every corner where the chip's pixels are drawn.
std::set<std::pair<int, int>> FindChip(const sShot& s, const sChip& c)
{
    std::set<std::pair<int, int>> found;
    if (c.vPx.empty()) return found;
    for (int y = 0; y + CELL <= s.h; y++)
        for (int x = 0; x + CELL <= s.w; x++) {
            if (ChipAt(s, c, x, y)) found.insert({x, y});
        }
    return found;
}

// --- the test --------------------------------------------------------------------------------

class EndToEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MakeRunEditorProject(m_Dir.Path()));
        UsePlayerReadRules();
    }
    void TearDown() override
    {
        // A failed check leaves no program behind: the players the editor started, then the
        // editor.
        if (m_pi.hProcess) EndChildren(m_pi.dwProcessId);
        if (m_hPlayer) {
            TerminateProcess(m_hPlayer, 9);
            WaitForSingleObject(m_hPlayer, 10000);
            CloseHandle(m_hPlayer);
        }
        if (m_pi.hProcess) {
            if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(m_pi.hProcess, 9);
                WaitForSingleObject(m_pi.hProcess, 10000);
            }
            CloseHandle(m_pi.hProcess);
            CloseHandle(m_pi.hThread);
        }
    }
    static void EndChildren(DWORD nParent)
    {
        HANDLE hSnap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (hSnap == INVALID_HANDLE_VALUE) return;
        PROCESSENTRY32 pe = {};
        pe.dwSize = sizeof(pe);
        for (BOOL b = Process32First(hSnap, &pe); b; b = Process32Next(hSnap, &pe)) {
            if (pe.th32ParentProcessID != nParent) continue;
            HANDLE hProc = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pe.th32ProcessID);
            if (!hProc) continue;
            TerminateProcess(hProc, 9);
            WaitForSingleObject(hProc, 10000);
            CloseHandle(hProc);
        }
        CloseHandle(hSnap);
    }
    void StartEditor()
    {
        STARTUPINFOA si = {};
        si.cb = sizeof(si);
        std::string strExe = m_Dir / "Korvane.exe";
        std::string strCmd = "\"" + strExe + "\"";
        ASSERT_TRUE(CreateProcessA(strExe.c_str(), &strCmd[0], nullptr, nullptr, FALSE, 0, nullptr,
                                   m_Dir.Path().c_str(), &si, &m_pi));
    }
    DWORD Pid() const { return m_pi.dwProcessId; }
    bool EditorRunning() const { return WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT; }
    HWND StageEditor() { return FindTop(Pid(), "#32770", STAGE_TITLE, true); }
    // The process's windows, for the message of a failed wait.
    std::string Windows() { return "windows of the editor:" + TopWindows(Pid()); }

    // The stage read as the player reads it (the current folder is the project): the common
    // palette first, whose entries the placed cells inherit from.
    static bool ReadStage()
    {
        if (LoadCommonPalette() != 1) return false;
        g_Stage.Reset();
        return LoadStageFile(SAMPLE, 0, nullptr, nullptr, 0) == 1;
    }

    // The cells that hold a block, a character or an item in the stage read.
    static std::set<std::pair<int, int>> UsedCells()
    {
        std::set<std::pair<int, int>> s;
        auto add = [&](const auto& list) {
            for (size_t i = 0; i < list.size(); i++)
                if (!list[i].IsEmptyEntry()) s.insert({list[i].m_sCellX, list[i].m_sCellY});
        };
        add(g_Stage.m_vCellBlock);
        add(g_Stage.m_vCellChara);
        add(g_Stage.m_vCellItem);
        return s;
    }

    // F5 on the stage editor: the player's window, once its screen shows the chip at nAtLeast
    // places steadily (the same places in five shots in a row, as a play that has settled
    // shows them); the places, and the shot kept.
    HWND PlayAndShoot(HWND hStage, const sChip& chip, size_t nAtLeast, std::set<std::pair<int, int>>& found,
                      const char* pszShot)
    {
        PressKey(hStage, VK_F5);
        // The player hands its start to the editor's window by a sent message before it shows
        // its own: a visible window means the editor took the notice.
        HWND hPlayer = WaitTop(0, PLAYER_CLASS, "", true);
        if (!hPlayer) return nullptr;
        DWORD nPid = 0;
        GetWindowThreadProcessId(hPlayer, &nPid);
        m_hPlayer = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, nPid);
        m_strPlayerCmd = CommandLineOf(nPid);
        char szImage[MAX_PATH] = "";
        DWORD nLen = MAX_PATH;
        if (m_hPlayer && QueryFullProcessImageNameA(m_hPlayer, 0, szImage, &nLen)) m_strPlayerImage = szImage;
        RECT rc;
        int nSame = 0;
        std::set<std::pair<int, int>> last;
        sShot s;
        const bool bSettled = WaitFor([&] {
            GetClientRect(hPlayer, &rc);
            s = GrabClient(hPlayer, rc);
            found = FindChip(s, chip);
            nSame = found.size() >= nAtLeast && found == last ? nSame + 1 : 0;
            last = found;
            return nSame >= 4;
        });
        Keep(s, pszShot);
        return bSettled ? hPlayer : nullptr;
    }
    // Escape ends the play. The player tells the editor by a sent message while its window is
    // being destroyed: once the window is gone, the editor has taken the notice.
    static bool EndPlay(HWND hPlayer)
    {
        PressKey(hPlayer, VK_ESCAPE);
        return WaitFor([&] { return !IsWindow(hPlayer); });
    }
    // The player's exit code once it has ended; -1 while it runs.
    int PlayerExit()
    {
        if (!m_hPlayer || WaitForSingleObject(m_hPlayer, WAIT_MS) != WAIT_OBJECT_0) return -1;
        DWORD nExit = 0;
        GetExitCodeProcess(m_hPlayer, &nExit);
        CloseHandle(m_hPlayer);
        m_hPlayer = nullptr;
        return (int)nExit;
    }
    static bool UndoEnabled(HWND hStage)
    {
        return SendMessageA(GetDlgItem(hStage, IDC_STAGE_TOOLBAR), TB_ISBUTTONENABLED, ID_STAGE_UNDO, 0) != 0;
    }

    cTempDir m_Dir;
    PROCESS_INFORMATION m_pi = {};
    HANDLE m_hPlayer = nullptr;
    std::string m_strPlayerCmd;    // the last player's command line
    std::string m_strPlayerImage;  // and its program file
};

TEST_F(EndToEndTest, EditsMadeInTheRunningEditorArePlayedAndReadByThePlayer)
{
    // What the project holds before the editor starts, as the player reads it.
    cChangeDir cwd(m_Dir.Path());
    ASSERT_TRUE(ReadStage());
    // The player reads the placed cells as lists of entries that name their cells.
    const int nPlayerEntry = FindPlayerEntry(g_Stage);
    ASSERT_GE(nPlayerEntry, 0);
    const int nPlayerX = g_Stage.m_vCellChara[(size_t)nPlayerEntry].m_sCellX;
    const int nPlayerY = g_Stage.m_vCellChara[(size_t)nPlayerEntry].m_sCellY;
    const int nStageW = g_Stage.m_nWidth, nStageH = g_Stage.m_nHeight;
    const std::set<std::pair<int, int>> used = UsedCells();
    ASSERT_EQ(1, LoadPlayerDatabase());
    ASSERT_GE(g_Database.m_vPicture.size(), 2u);
    const std::string strOldPicture = g_Database.m_vPicture[1].m_strName;
    ASSERT_NE(PICTURE_NAME, strOldPicture);
    ASSERT_EQ(1, g_World.LoadFromFile(g_PathNames[PATH_WORLDMAP]));
    const cEdWorld worldBefore = g_World;

    StartEditor();
    HWND hStage = WaitTop(Pid(), "#32770", STAGE_TITLE, true);
    ASSERT_TRUE(hStage) << Windows();
    HWND hFrame = FindTop(Pid(), "Korvane_Editor", STAGE_TITLE);
    ASSERT_TRUE(hFrame) << Windows();

    // --- the sample stage opened through the file dialog -----------------------------------
    Command(hStage, ID_FILE_OPEN);
    HWND hOpen = WaitTop(Pid(), "#32770", "読み込むファイルの選択");
    ASSERT_TRUE(hOpen) << Windows();
    HWND hName = GetDlgItem(hOpen, 0x47C);  // the file name box of the explorer dialog
    if (!hName) hName = GetDlgItem(hOpen, 0x480);
    ASSERT_TRUE(hName);
    const std::string strSample = m_Dir / SAMPLE;
    SendMessageA(hName, WM_SETTEXT, 0, (LPARAM)strSample.c_str());
    PostMessageA(hOpen, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(hOpen, IDOK));
    const std::string strTitle = std::string(STAGE_TITLE) + "  " + SAMPLE;
    // The stage editor is made anew for the stage it opens.
    hStage = WaitTop(Pid(), "#32770", strTitle);
    ASSERT_TRUE(hStage) << Windows();
    HWND hCommon = WaitTop(Pid(), nullptr, "[コモン]ブロックパレット");
    ASSERT_TRUE(hCommon) << Windows();

    // Common block 1's chip as its palette draws it (the view's cell 1 of its first row).
    const RECT rcPalView = ChildRect(hCommon, IDC_PALETTE_VIEW);
    // The palettes draw themselves in the idle step of an active editor that follows a message,
    // as the user's click and the mouse's moves bring them.
    SetForegroundWindow(hStage);
    sShot palette;
    ASSERT_TRUE(WaitFor([&] {
        PostMessageA(hCommon, WM_NULL, 0, 0);
        palette = GrabClient(hCommon, rcPalView);
        return std::set<DWORD>(palette.px.begin(), palette.px.end()).size() > 4;
    })) << "the common block palette is drawn" << KeepScreen("e2e_screen.bmp");
    Keep(palette, "e2e_palette.bmp");
    const sChip chip = ChipFrom(palette, CELL, 0, MostCommon(palette));
    ASSERT_GE(chip.vPx.size(), 100u) << "common block 1 draws a chip";

    // --- a play of the stage as it was: where the chip is on the player's screen -------------
    std::set<std::pair<int, int>> before, after;
    HWND hPlayer = PlayAndShoot(hStage, chip, 1, before, "e2e_play_before.bmp");
    ASSERT_TRUE(hPlayer) << Windows();
    // The program beside the editor, its only parameter the open stage's path.
    EXPECT_EQ(0, lstrcmpiA((m_Dir / "Korvane_Game.exe").c_str(), m_strPlayerImage.c_str())) << m_strPlayerImage;
    const size_t nArgs = m_strPlayerCmd[0] == '"' ? m_strPlayerCmd.find('"', 1) + 1 : m_strPlayerCmd.find(' ');
    ASSERT_LT(nArgs, m_strPlayerCmd.size()) << m_strPlayerCmd;
    EXPECT_EQ(std::string(" ") + SAMPLE, m_strPlayerCmd.substr(nArgs)) << m_strPlayerCmd;
    ASSERT_TRUE(EndPlay(hPlayer));

    // --- common block 1 picked and placed on an empty cell in view, above the player ----------
    const RECT rcView = ChildRect(hStage, IDC_STAGEEDIT_VIEW);
    const int nLeft = ScrollPos(hStage, IDC_STAGE_HSCROLL), nTop = ScrollPos(hStage, IDC_STAGE_VSCROLL);
    const int nCols = (rcView.right - rcView.left) / CELL, nRows = (rcView.bottom - rcView.top) / CELL;
    int bx = -1, by = -1;
    for (int dy = -2; dy >= -5 && bx < 0; dy--)
        for (int dx : {3, -3, 4, -4, 5, -5, 2, -2}) {
            const int x = nPlayerX + dx, y = nPlayerY + dy;
            if (x < nLeft || y < nTop || x >= nLeft + nCols || y >= nTop + nRows || x >= nStageW || y >= nStageH ||
                used.count({x, y}))
                continue;
            bx = x, by = y;
            break;
        }
    ASSERT_GE(bx, 0) << "an empty cell near the player at " << nPlayerX << "," << nPlayerY;
    ClickAt(hCommon, rcPalView.left + CELL + 5, rcPalView.top + 5);
    ClickAt(hStage, rcView.left + (bx - nLeft) * CELL + 16, rcView.top + (by - nTop) * CELL + 16);
    ASSERT_TRUE(WaitFor([&] {
        PostMessageA(hStage, WM_NULL, 0, 0);
        return ChipAt(GrabClient(hStage, rcView), chip, (bx - nLeft) * CELL, (by - nTop) * CELL);
    })) << "the stage view shows the block placed at " << bx << "," << by << KeepScreen("e2e_place.bmp");
    // The placing is a step to undo: the end notice gave the editor back the undo history that
    // the play had taken (the watch on the player's process comes only every half second).
    EXPECT_TRUE(UndoEnabled(hStage)) << "the editor has its undo history back after the play";
    EXPECT_EQ(0, PlayerExit());

    // --- common block 1 renamed in its data window (a right click on the palette) -------------
    ClickAt(hCommon, rcPalView.left + CELL + 5, rcPalView.top + 5, true);
    HWND hData = WaitTop(Pid(), "#32770", "ブロックデータ");
    ASSERT_TRUE(hData) << Windows();
    EXPECT_FALSE(IsWindowEnabled(hStage)) << "the other windows wait for the data window";
    HWND hDataPage = (HWND)SendMessageA(hData, PSM_GETCURRENTPAGEHWND, 0, 0);
    ASSERT_TRUE(hDataPage);
    EXPECT_EQ("No.1", Text(GetDlgItem(hDataPage, IDC_DATA_NUMBER)));
    SendMessageA(GetDlgItem(hDataPage, IDC_DATA_NAME), WM_SETTEXT, 0, (LPARAM)BLOCK_NAME);
    SendMessageA(hData, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitFor([&] {
        // The loop takes a closed sheet away at its next message, as the mouse's next move brings.
        PostMessageA(hFrame, WM_NULL, 0, 0);
        return !IsWindow(hData) && IsWindowEnabled(hStage);
    })) << Windows();

    // --- picture 1 renamed on the database window, applied ---------------------------------
    Command(hStage, ID_DATABASE);
    HWND hDb = WaitTop(Pid(), "#32770", "データベース");
    ASSERT_TRUE(hDb) << Windows();
    SendMessageA(hDb, PSM_SETCURSEL, 7, 0);
    HWND hPicPage = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        hPicPage = (HWND)SendMessageA(hDb, PSM_GETCURRENTPAGEHWND, 0, 0);
        return hPicPage && Text(GetDlgItem(hPicPage, IDC_DB_NAME)) == strOldPicture;
    })) << "the picture page shows picture 1";
    SendMessageA(GetDlgItem(hPicPage, IDC_DB_NAME), WM_SETTEXT, 0, (LPARAM)PICTURE_NAME);
    const std::string strPictures = m_Dir / "data\\database\\Picture.dat";
    const unsigned long long nPicturesWritten = WriteTime(strPictures);
    SendMessageA(hDb, PSM_PRESSBUTTON, PSBTN_APPLYNOW, 0);
    ASSERT_TRUE(WaitFor([&] { return WriteTime(strPictures) != nPicturesWritten; })) << "Apply writes the pictures";
    // Cancel after Apply keeps what was applied.
    SendMessageA(hDb, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
    ASSERT_TRUE(WaitFor([&] {
        PostMessageA(hFrame, WM_NULL, 0, 0);
        return !IsWindow(hDb) && IsWindowVisible(hStage) && IsWindowEnabled(hStage);
    })) << Windows();

    // --- the world map: a chip painted, an event placed, saved ------------------------------
    Command(hStage, ID_WORLD_MAP);
    HWND hWorld = WaitTop(Pid(), "#32770", "ワールドマップ");
    ASSERT_TRUE(hWorld) << Windows();
    HWND hChips = WaitTop(Pid(), nullptr, "マップチップパレット");
    ASSERT_TRUE(hChips) << Windows();
    const RECT rcChipView = ChildRect(hChips, IDC_WORLD_VIEW);
    const int nChip = ChipAtPalettePos(2 * CELL + 5, CELL + 5, 0);
    ASSERT_LT(nChip, (int)worldBefore.m_vChips.size());
    const RECT rcWorldView = ChildRect(hWorld, IDC_WORLD_VIEW);
    const int nWorldLeft = ScrollPos(hWorld, IDC_WORLD_HSCROLL), nWorldTop = ScrollPos(hWorld, IDC_WORLD_VSCROLL);
    // Two cells in view: one whose chip is another, one without an event.
    int cx = -1, cy = -1, ex = -1, ey = -1;
    for (int y = nWorldTop + 1; y < nWorldTop + 6 && y < worldBefore.m_nHeight; y++)
        for (int x = nWorldLeft + 1; x < nWorldLeft + 8 && x < worldBefore.m_nWidth; x++) {
            if (worldBefore.HasEventAt(x, y)) continue;
            if (cx < 0 && worldBefore.m_vCells[(size_t)worldBefore.CellIndex(x, y)] != nChip) cx = x, cy = y;
            else if (ex < 0 && cx >= 0 && (x != cx || y != cy)) ex = x, ey = y;
        }
    ASSERT_TRUE(cx >= 0 && ex >= 0);
    auto worldPoint = [&](int x, int y) {
        return POINT{rcWorldView.left + (x - nWorldLeft) * CELL + 16, rcWorldView.top + (y - nWorldTop) * CELL + 16};
    };
    ClickAt(hChips, rcChipView.left + 2 * CELL + 5, rcChipView.top + CELL + 5);
    POINT pt = worldPoint(cx, cy);
    ClickAt(hWorld, pt.x, pt.y);

    Command(hWorld, CMD_WORLD_BTN_EVENTS);
    HWND hEvents = WaitTop(Pid(), nullptr, "イベントパレット");
    ASSERT_TRUE(hEvents) << Windows();
    // The first template chosen in the list as a click chooses it.
    HWND hList = GetDlgItem(hEvents, IDC_EP_LIST);
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    SendMessageA(hList, LB_SETSEL, TRUE, 0);
    SendMessageA(hList, LB_SETCARETINDEX, 0, 0);
    SendMessageA(hEvents, WM_COMMAND, MAKEWPARAM(IDC_EP_LIST, LBN_SELCHANGE), (LPARAM)hList);
    // A new project edits each event before it is placed: its dialog is answered with a name.
    ASSERT_EQ(BST_CHECKED, SendMessageA(GetDlgItem(hEvents, IDC_EP_EDIT_BEFORE), BM_GETCHECK, 0, 0));
    {
        cAnswerer answer(Pid(), "イベント", [](HWND h) {
            SendMessageA(GetDlgItem(h, IDC_WE_NAME), WM_SETTEXT, 0, (LPARAM)EVENT_NAME);
            PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), (LPARAM)GetDlgItem(h, IDOK));
        });
        pt = worldPoint(ex, ey);
        ClickAt(hWorld, pt.x, pt.y);
        ASSERT_TRUE(answer.Join()) << Windows();
    }
    Command(hWorld, CMD_WORLD_SAVE);
    // Closed after its save: no question, and the stage editor comes back.
    PostMessageA(hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(hWorld) && IsWindowVisible(hStage) && IsWindowEnabled(hStage); }))
        << Windows();

    // --- the stage saved, then played: the block is on the player's screen -------------------
    const std::string strStageFile = m_Dir / SAMPLE;
    const unsigned long long nStageWritten = WriteTime(strStageFile);
    Command(hStage, ID_FILE_SAVE);
    ASSERT_TRUE(WaitFor([&] { return WriteTime(strStageFile) != nStageWritten; }))
        << "the stage is written; " << Windows() << KeepScreen("e2e_save.bmp") << " stage " << hStage << " "
        << IsWindow(hStage) << IsWindowEnabled(hStage) << " now " << StageEditor();
    ASSERT_TRUE(UndoEnabled(hStage));
    hPlayer = PlayAndShoot(hStage, chip, before.size() + 1, after, "e2e_play_after.bmp");
    ASSERT_TRUE(hPlayer) << Windows();
    EXPECT_FALSE(UndoEnabled(hStage)) << "the play has the memory of the undo history";
    std::vector<std::pair<int, int>> vNew;
    for (const auto& p : after)
        if (!before.count(p)) vNew.push_back(p);
    ASSERT_EQ(1u, vNew.size()) << "the placed block is drawn once more than the stage had it; "
                               << before.size() << " before, " << after.size() << " after";
    // It stands on the grid of the chips that were there already, at the cell's distance.
    for (const auto& p : before) {
        EXPECT_EQ(0, (vNew[0].first - p.first) % CELL);
        EXPECT_EQ(0, (vNew[0].second - p.second) % CELL);
    }
    ASSERT_TRUE(EndPlay(hPlayer));
    EXPECT_EQ(0, PlayerExit());

    // --- the editor ends after its question ------------------------------------------------
    {
        cAnswerer answer(Pid(), "終了確認",
                         [](HWND h) { PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0); });
        PostMessageA(hFrame, WM_CLOSE, 0, 0);
        ASSERT_TRUE(answer.Join()) << Windows();
    }
    ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(m_pi.hProcess, WAIT_MS)) << Windows();
    DWORD nEditorExit = 1;
    GetExitCodeProcess(m_pi.hProcess, &nEditorExit);
    EXPECT_EQ(0u, nEditorExit);

    // --- every edit as the player reads it ---------------------------------------------------
    ASSERT_TRUE(ReadStage());
    const cEdBlock* pPlaced = nullptr;
    for (size_t i = 0; i < g_Stage.m_vCellBlock.size(); i++) {
        const cEdBlock& b = g_Stage.m_vCellBlock[i];
        if (!b.IsEmptyEntry() && b.m_sCellX == bx && b.m_sCellY == by) pPlaced = &b;
    }
    ASSERT_TRUE(pPlaced) << "a block at " << bx << "," << by;
    EXPECT_EQ(INHERIT_COMMON, pPlaced->m_cInheritKind);
    EXPECT_EQ(1, pPlaced->m_sInheritNo);
    EXPECT_EQ(used.size() + 1, UsedCells().size()) << "nothing else changed place";
    ASSERT_GT(g_CommonPalette.m_vBlock.size(), 1u);
    EXPECT_EQ(BLOCK_NAME, g_CommonPalette.m_vBlock[1].m_strName);
    EXPECT_EQ(g_CommonPalette.m_vBlock[1].m_sGraphicNo, pPlaced->m_sGraphicNo);
    ASSERT_EQ(1, LoadPlayerDatabase());
    EXPECT_EQ(PICTURE_NAME, g_Database.m_vPicture.at(1).m_strName);
    ASSERT_EQ(1, g_World.LoadFromFile(g_PathNames[PATH_WORLDMAP]));
    EXPECT_EQ(nChip, g_World.m_vCells[(size_t)g_World.CellIndex(cx, cy)]);
    const cEdWorldEvent* pEvent = g_World.FindEventAt(ex, ey);
    ASSERT_TRUE(pEvent);
    EXPECT_EQ(EVENT_NAME, pEvent->m_strName);
    EXPECT_EQ(worldBefore.m_vEvents.size() + 1, g_World.m_vEvents.size());
}
} // namespace
