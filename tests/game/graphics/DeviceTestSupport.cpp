/*
 * Gives graphics tests a real window, an 8x8 test picture written through a surface lock, a reader
 * that copies a surface back out through the same kind of lock, and helpers that point the report
 * at a file and read it back. The window class is registered on the first construction only, and
 * later windows reuse it. Both the pattern writer and the reader step rows by adding the lock's
 * pitch to a DWORD pointer, so the pitch counts pixels here.
 */
#include "tests/game/graphics/DeviceTestSupport.h"
#include "common/log/Log.h"
#include "tests/support/TestSupport.h"

namespace {
LRESULT CALLBACK TestWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

std::string ReportPath()
{
    char sz[MAX_PATH];
    // The path is resolved against the current directory, so StartReport and ReadReport agree only
    // while that directory stays the same.
    GetFullPathNameA("Report_Game.txt", sizeof(sz), sz, nullptr);
    return sz;
}
}  // namespace

cTestWindow::cTestWindow()
{
    // This flag is shared by every window, so later constructions skip registration and reuse the
    // class name.
    static bool s_bRegistered = false;
    if (!s_bRegistered) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = TestWndProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "KorvaneGraphicsTest";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        RegisterClassA(&wc);
        s_bRegistered = true;
    }
    m_hWnd = CreateWindowExA(0, "KorvaneGraphicsTest", "graphics", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, nullptr,
                             nullptr, GetModuleHandleA(nullptr), nullptr);
    PumpMessages(50);
}

cTestWindow::~cTestWindow()
{
    if (m_hWnd) DestroyWindow(m_hWnd);
    PumpMessages(10);
}

bool PatternTransparent(int x, int y) { return x == y; }

DWORD PatternPixel(int x, int y)
{
    // Red grows with x and green with y in steps of 0x10, blue is fixed at 0x80 and alpha is full;
    // (0,0) gives 0xFF101080 and (7,7) would give 0xFF808080.
    return 0xFF000000u | (DWORD)(0x10 * (x + 1)) << 16 | (DWORD)(0x10 * (y + 1)) << 8 | 0x80;
}

bool WritePattern(DDSURFACEDATA* lpSD, DWORD dwTransparent)
{
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD) || !lock.m_pBits) return false;
    for (int y = 0; y < 8; y++) {
        DWORD* row = (DWORD*)lock.m_pBits + (size_t)y * lock.m_nPitch;
        for (int x = 0; x < 8; x++) row[x] = PatternTransparent(x, y) ? dwTransparent : PatternPixel(x, y);
    }
    return true;
}

bool cPixels::Read(DDSURFACEDATA* lpSD)
{
    // Ends any open scene before the surface is locked.
    DDEndScene();
    DDSurfaceLock lock;
    if (!lock.Lock(lpSD) || !lock.m_pBits) return false;
    m_nW = lock.m_lpSD->nWidth;
    m_nH = lock.m_lpSD->nHeight;
    m_v.resize((size_t)m_nW * m_nH);
    for (int y = 0; y < m_nH; y++) {
        const DWORD* row = (const DWORD*)lock.m_pBits + (size_t)y * lock.m_nPitch;
        // Alpha is masked off so results compare as 0xRRGGBB.
        for (int x = 0; x < m_nW; x++) m_v[(size_t)y * m_nW + x] = row[x] & 0xFFFFFF;
    }
    return true;
}

void StartReport() { SetReportFile(ReportPath().c_str()); }

// The report is a text file: its lines end in CR LF on disk.
std::string ReadReport()
{
    std::string s = ReadFileText(ReportPath()), out;
    for (size_t i = 0; i < s.size(); i++)
        if (!(s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n')) out += s[i];
    return out;
}
