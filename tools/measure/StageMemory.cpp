// What the largest stage the editor makes costs: a 512 x 512 stage (empty, then with a few
// hundred cells placed) is written into a scratch project folder and opened the way the editor
// opens a stage, on the loader thread; the program prints the memory committed and the time
// the open and a save took, and whether the save wrote the file it read byte for byte.
// A measurement, not a test: run it by hand under Wine, e.g.
//   tools/wine-run build/x86_64/tools/measure/StageMemory.exe
#include "common/record/RecordFile.h"
#include "common/util/Folder.h"
#include "model/stage/OpenStage.h"
#include "model/stage/StageLoad.h"
#include <windows.h>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
struct sMemory {
    size_t nCommitted;  // private bytes committed now
    size_t nPeak;       // the most committed so far
};

sMemory Memory()
{
    struct sCounters {
        DWORD cb;
        DWORD PageFaultCount;
        SIZE_T PeakWorkingSetSize, WorkingSetSize, QuotaPeakPagedPoolUsage, QuotaPagedPoolUsage,
            QuotaPeakNonPagedPoolUsage, QuotaNonPagedPoolUsage, PagefileUsage, PeakPagefileUsage;
    } c = {};
    c.cb = sizeof(c);
    typedef BOOL(WINAPI * tGet)(HANDLE, void*, DWORD);
    tGet pfn = (tGet)(void*)GetProcAddress(GetModuleHandleA("kernel32.dll"), "K32GetProcessMemoryInfo");
    if (!pfn || !pfn(GetCurrentProcess(), &c, sizeof(c))) return sMemory{0, 0};
    return sMemory{c.PagefileUsage, c.PeakPagefileUsage};
}

double Mb(size_t n) { return n / (1024.0 * 1024.0); }

double Seconds()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart / (double)f.QuadPart;
}

std::vector<char> FileBytes(const char* pszPath)
{
    std::ifstream f(pszPath, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// Writes the stage, opens it into the open stage, saves it again and reports.
bool Measure(const char* pszWhat, int nPlaced)
{
    const char* const pszPath = "data\\stgk\\large.stgk_980";
    const char* const pszSaved = "data\\stgk\\saved.stgk_980";
    {
        cEdStage stage;
        stage.SetSize(STAGE_MAX_SIZE, STAGE_MAX_SIZE, 0, 0);
        for (int i = 0; i < nPlaced; i++) {
            cEdBlock b;
            b.m_sGraphicNo = 1;
            stage.m_vCellBlock[(size_t)stage.CellIndex((i * 37) % STAGE_MAX_SIZE, (i * 11) % STAGE_MAX_SIZE)] = b;
        }
        if (!stage.SaveToFile(pszPath)) {
            printf("%s: the stage could not be written\n", pszWhat);
            return false;
        }
    }
    g_Stage.Reset();
    const sMemory before = Memory();
    const double t0 = Seconds();
    const int bOpened = LoadStageInThread(pszPath, 0);
    const double t1 = Seconds();
    const sMemory opened = Memory();
    const int bSaved = g_Stage.SaveToFile(pszSaved);
    const double t2 = Seconds();
    const sMemory saved = Memory();
    const std::vector<char> vRead = FileBytes(pszPath), vSaved = FileBytes(pszSaved);
    printf("%s (%d x %d, file %u bytes):\n", pszWhat, g_Stage.m_nWidth, g_Stage.m_nHeight, (unsigned)vRead.size());
    printf("  open  %s in %.3f s: %.1f MB committed (+%.1f MB for the stage), peak %.1f MB\n",
           bOpened ? "done" : "FAILED", t1 - t0, Mb(opened.nCommitted), Mb(opened.nCommitted - before.nCommitted),
           Mb(opened.nPeak));
    printf("  save  %s in %.3f s: %.1f MB committed, peak %.1f MB; the file %s\n", bSaved ? "done" : "FAILED", t2 - t1,
           Mb(saved.nCommitted), Mb(saved.nPeak), vRead == vSaved ? "is byte-identical" : "DIFFERS");
    DeleteFileA(pszPath);
    DeleteFileA(pszSaved);
    return bOpened && bSaved && vRead == vSaved;
}
} // namespace

int main()
{
    SetDataVersion(DATA_VERSION, 0);
    char szTemp[MAX_PATH];
    if (!GetTempPathA(sizeof(szTemp), szTemp)) return 1;
    char szOld[MAX_PATH];
    GetCurrentDirectoryA(sizeof(szOld), szOld);
    const std::string strDir = std::string(szTemp) + "korvane_stage_memory_" + std::to_string(GetCurrentProcessId());
    for (const std::string& s : {strDir, strDir + "\\data", strDir + "\\data\\stgk", strDir + "\\data\\work"})
        CreateDirectoryA(s.c_str(), nullptr);
    if (!SetCurrentDirectoryA(strDir.c_str())) return 1;

    printf("at start: %.1f MB committed\n", Mb(Memory().nCommitted));
    bool bOk = Measure("the largest empty stage", 0);
    bOk = Measure("the largest stage with 300 blocks placed", 300) && bOk;

    SetCurrentDirectoryA(szOld);
    DeleteFolderTree(strDir.c_str());
    return bOk ? 0 : 1;
}
