#include "tests/support/ThreadPlace.h"
#include <psapi.h>
#include <cstring>

cReportLine& cReportLine::Text(const char* psz)
{
    while (psz && *psz && m_nLen < (int)sizeof(m_sz) - 2) m_sz[m_nLen++] = *psz++;
    return *this;
}

cReportLine& cReportLine::Dec(unsigned long long n)
{
    char sz[24];
    int i = (int)sizeof(sz) - 1;
    sz[i] = 0;
    do {
        sz[--i] = (char)('0' + n % 10);
        n /= 10;
    } while (n && i > 0);
    return Text(sz + i);
}

cReportLine& cReportLine::Hex(unsigned long long n)
{
    char sz[20];
    int i = (int)sizeof(sz) - 1;
    sz[i] = 0;
    do {
        sz[--i] = "0123456789abcdef"[n & 15];
        n >>= 4;
    } while (n && i > 0);
    return Text(sz + i);
}

void cReportLine::Write(HANDLE hOut)
{
    m_sz[m_nLen++] = '\n';
    DWORD dw = 0;
    WriteFile(hOut, m_sz, (DWORD)m_nLen, &dw, nullptr);
    m_nLen = 0;
}

namespace {
// The name a module gives itself in its export table, for a module whose file cannot be named.
const char* ExportName(const BYTE* pBase)
{
    auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(pBase);
    if (pDos->e_magic != IMAGE_DOS_SIGNATURE) return nullptr;
    auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pBase + pDos->e_lfanew);
    if (pNt->Signature != IMAGE_NT_SIGNATURE) return nullptr;
    const IMAGE_DATA_DIRECTORY& dir = pNt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (!dir.VirtualAddress) return nullptr;
    auto* pExport = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(pBase + dir.VirtualAddress);
    return pExport->Name ? reinterpret_cast<const char*>(pBase + pExport->Name) : nullptr;
}

// The function names of the program itself: mingw's linker leaves the COFF symbol table in the
// program's file, outside the image that is loaded, so the file is mapped to read them.
class cProgramSymbols {
public:
    explicit cProgramSymbols(const char* pszFile)
    {
        m_hFile = CreateFileA(pszFile, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, 0,
                              nullptr);
        if (m_hFile == INVALID_HANDLE_VALUE) return;
        m_dwSize = GetFileSize(m_hFile, nullptr);
        m_hMap = CreateFileMappingA(m_hFile, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (m_hMap) m_pView = static_cast<const BYTE*>(MapViewOfFile(m_hMap, FILE_MAP_READ, 0, 0, 0));
    }
    ~cProgramSymbols()
    {
        if (m_pView) UnmapViewOfFile(m_pView);
        if (m_hMap) CloseHandle(m_hMap);
        if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
    }
    // Appends " name+0xoffset" of the function that holds the address of the loaded image;
    // nothing when the file has no symbol for it.
    void Add(cReportLine& line, const BYTE* pImage, ULONG_PTR addr) const
    {
        if (!m_pView || m_dwSize == INVALID_FILE_SIZE || m_dwSize < sizeof(IMAGE_DOS_HEADER)) return;
        auto* pDos = reinterpret_cast<const IMAGE_DOS_HEADER*>(m_pView);
        if (pDos->e_magic != IMAGE_DOS_SIGNATURE || (DWORD)pDos->e_lfanew + sizeof(IMAGE_NT_HEADERS) > m_dwSize) return;
        const IMAGE_FILE_HEADER& file = reinterpret_cast<const IMAGE_NT_HEADERS*>(m_pView + pDos->e_lfanew)->FileHeader;
        const ULONGLONG qwStrings = (ULONGLONG)file.PointerToSymbolTable + (ULONGLONG)file.NumberOfSymbols * 18;
        if (!file.PointerToSymbolTable || qwStrings + 4 > m_dwSize) return;
        // The sections as the image has them, where the symbols' offsets lie.
        auto* pNt = reinterpret_cast<const IMAGE_NT_HEADERS*>(pImage + reinterpret_cast<const IMAGE_DOS_HEADER*>(pImage)->e_lfanew);
        const IMAGE_SECTION_HEADER* pSections = IMAGE_FIRST_SECTION(pNt);
        const int nSections = pNt->FileHeader.NumberOfSections;
        const BYTE* pBest = nullptr;
        ULONG_PTR best = 0;
        for (DWORD i = 0; i < file.NumberOfSymbols; i += 1 + m_pView[file.PointerToSymbolTable + i * 18 + 17]) {
            const BYTE* p = m_pView + file.PointerToSymbolTable + i * 18;
            const short nSection = *reinterpret_cast<const short*>(p + 12);
            const WORD wType = *reinterpret_cast<const WORD*>(p + 14);
            // Functions only, of either storage class: external (2) or static (3).
            if (wType != 0x20 || nSection <= 0 || nSection > nSections || (p[16] != 2 && p[16] != 3)) continue;
            const ULONG_PTR at = (ULONG_PTR)pImage + pSections[nSection - 1].VirtualAddress + *reinterpret_cast<const DWORD*>(p + 8);
            if (at <= addr && at >= best) {
                best = at;
                pBest = p;
            }
        }
        if (!pBest) return;
        char szShort[9] = {};
        const char* pszName = szShort;
        if (*reinterpret_cast<const DWORD*>(pBest)) {
            for (int i = 0; i < 8; i++) szShort[i] = (char)pBest[i];
        } else {
            const ULONGLONG qwAt = qwStrings + *reinterpret_cast<const DWORD*>(pBest + 4);
            if (qwAt >= m_dwSize) return;
            pszName = reinterpret_cast<const char*>(m_pView + qwAt);
            // A name that runs to the end of the file is cut there.
            if (!memchr(pszName, 0, m_dwSize - qwAt)) return;
        }
        line.Text(" ").Text(pszName).Text("+0x").Hex(addr - best);
    }

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    HANDLE m_hMap = nullptr;
    const BYTE* m_pView = nullptr;
    DWORD m_dwSize = 0;
};

// Appends the address with the module that holds it and the offset in it, and for the program
// itself the function. The module is found from the memory map, not the loader's list, whose
// lock the stopped thread may hold.
void AddPlace(cReportLine& line, ULONG_PTR addr, const cProgramSymbols& symbols)
{
    line.Text("  0x").Hex(addr);
    MEMORY_BASIC_INFORMATION mbi;
    if (!VirtualQuery(reinterpret_cast<void*>(addr), &mbi, sizeof(mbi)) || mbi.Type != MEM_IMAGE || !mbi.AllocationBase) {
        line.Text(" (in no module)");
        return;
    }
    const BYTE* pBase = static_cast<const BYTE*>(mbi.AllocationBase);
    char szPath[MAX_PATH];
    const char* pszName = nullptr;
    if (GetMappedFileNameA(GetCurrentProcess(), mbi.AllocationBase, szPath, sizeof(szPath))) {
        pszName = szPath;
        for (const char* p = szPath; *p; p++)
            if (*p == '\\' || *p == '/') pszName = p + 1;
    }
    if (!pszName || !*pszName) pszName = ExportName(pBase);
    line.Text(" ");
    if (pszName)
        line.Text(pszName);
    else
        line.Text("module at 0x").Hex((ULONG_PTR)pBase);
    line.Text("+0x").Hex(addr - (ULONG_PTR)pBase);
    if (pBase == reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr))) symbols.Add(line, pBase, addr);
}
}  // namespace

void WriteThreadPlace(HANDLE hThread, const void* pStackLow, const void* pStackHigh, const char* pszProgramFile, HANDLE hOut)
{
    cReportLine line;
    const cProgramSymbols symbols(pszProgramFile);
    if (SuspendThread(hThread) == (DWORD)-1) {
        line.Text("  (the thread could not be stopped: error ").Dec(GetLastError()).Text(")").Write(hOut);
        return;
    }
    CONTEXT ctx = {};
    ctx.ContextFlags = CONTEXT_FULL;
    if (!GetThreadContext(hThread, &ctx)) {
        line.Text("  (the thread's registers could not be read: error ").Dec(GetLastError()).Text(")").Write(hOut);
        return;
    }
#if defined(_M_X64) || defined(__x86_64__)
    const ULONG_PTR low = (ULONG_PTR)pStackLow, high = (ULONG_PTR)pStackHigh;
    // Only a frame wholly inside the stack is read: a stack that is not as the unwind tables
    // describe it ends the walk instead of a read of memory that is not there.
    auto inStack = [&](ULONG_PTR sp) { return sp >= low && sp + 8 <= high; };
    AddPlace(line, ctx.Rip, symbols);
    line.Write(hOut);
    for (int i = 0; i < 40 && inStack(ctx.Rsp); i++) {
        const ULONG_PTR spBefore = ctx.Rsp;
        DWORD64 qwBase = 0;
        PRUNTIME_FUNCTION pFunc = RtlLookupFunctionEntry(ctx.Rip, &qwBase, nullptr);
        if (!pFunc) {
            // A function that calls none has no unwind entry: its return address is on top.
            ctx.Rip = *reinterpret_cast<const DWORD64*>(ctx.Rsp);
            ctx.Rsp += 8;
        } else {
            void* pHandlerData = nullptr;
            DWORD64 qwFrame = 0;
            RtlVirtualUnwind(UNW_FLAG_NHANDLER, qwBase, ctx.Rip, pFunc, &ctx, &pHandlerData, &qwFrame, nullptr);
        }
        if (!ctx.Rip || ctx.Rsp <= spBefore) break;
        AddPlace(line, ctx.Rip, symbols);
        line.Write(hOut);
    }
#else
    // Optimized code keeps no frame chain to walk here: the instruction address alone.
    (void)pStackLow;
    (void)pStackHigh;
    AddPlace(line, ctx.Eip, symbols);
    line.Write(hOut);
#endif
}
