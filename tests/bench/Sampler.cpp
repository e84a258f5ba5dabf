/*
 * Start opens the output file, writes the executable's base address, duplicates a real handle to
 * the calling thread and starts a time-critical thread that runs Run until Stop sets m_bStop.
 * About once a millisecond Run suspends the target, reads its context and, on x64, walks at most
 * 48 frames through the unwind tables, while on x86 it takes only the instruction pointer. It then
 * resumes the thread and writes one line: "s" followed by hex offsets from the base. Stop joins
 * the thread, then closes both handles and the file; Start calls it first, so a second Start
 * releases the earlier run.
 */
#include "tests/bench/Sampler.h"
#include <windows.h>

namespace {
const int MAX_FRAMES = 48;
}

bool cSampler::Start(const char* pszPath)
{
    Stop();
    m_fp = fopen(pszPath, "w");
    if (!m_fp) return false;
    // Every later address is written relative to this base, so the file can be matched against the
    // executable's symbols.
    fprintf(m_fp, "base %llx\n", (unsigned long long)(ULONG_PTR)GetModuleHandleA(nullptr));
    HANDLE hSelf = nullptr;
    // GetCurrentThread gives a pseudo-handle that would mean the sampler's own thread once used
    // there, so a real handle with suspend and context rights is made.
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &hSelf,
                    THREAD_SUSPEND_RESUME | THREAD_GET_CONTEXT | THREAD_QUERY_INFORMATION, FALSE, 0);
    m_hTarget = hSelf;
    m_bStop = 0;
    m_hThread = CreateThread(nullptr, 0, ThreadMain, this, 0, nullptr);
    // Time-critical priority lets the sampler wake from its 1 ms sleep ahead of the sampled
    // thread.
    SetThreadPriority(m_hThread, THREAD_PRIORITY_TIME_CRITICAL);
    return true;
}

void cSampler::Stop()
{
    if (m_hThread) {
        // Run checks the flag once per sample, so the wait lasts about one sampling period.
        InterlockedExchange(&m_bStop, 1);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    if (m_hTarget) {
        CloseHandle(m_hTarget);
        m_hTarget = nullptr;
    }
    if (m_fp) {
        fclose(m_fp);
        m_fp = nullptr;
    }
}

unsigned long __stdcall cSampler::ThreadMain(void* p)
{
    static_cast<cSampler*>(p)->Run();
    return 0;
}

void cSampler::Run()
{
    const ULONG_PTR nBase = (ULONG_PTR)GetModuleHandleA(nullptr);
    while (!m_bStop) {
        Sleep(1);
        // A failed suspend, such as when the target thread has ended, ends sampling.
        if (SuspendThread(m_hTarget) == (DWORD)-1) break;
        CONTEXT ctx;
        ZeroMemory(&ctx, sizeof ctx);
        ctx.ContextFlags = CONTEXT_FULL;
        DWORD64 aPc[MAX_FRAMES];
        int n = 0;
        if (GetThreadContext(m_hTarget, &ctx)) {
#ifdef _WIN64
            // Unwinds through the functions' unwind tables; a frame without one is a leaf.
            while (n < MAX_FRAMES && ctx.Rip) {
                aPc[n++] = ctx.Rip;
                DWORD64 nImage = 0;
                PRUNTIME_FUNCTION pFn = RtlLookupFunctionEntry(ctx.Rip, &nImage, nullptr);
                if (!pFn) {
                    // The return address sits at the top of the stack, and popping its 8 bytes
                    // gives the caller's frame.
                    ctx.Rip = *(DWORD64*)ctx.Rsp;
                    ctx.Rsp += 8;
                } else {
                    void* pHandler = nullptr;
                    DWORD64 nFrame = 0;
                    RtlVirtualUnwind(UNW_FLAG_NHANDLER, nImage, ctx.Rip, pFn, &ctx, &pHandler, &nFrame, nullptr);
                }
            }
#else
            aPc[n++] = ctx.Eip;
#endif
        }
        ResumeThread(m_hTarget);
        // Written after the thread runs on: the file is the sampler's own.
        fputc('s', m_fp);
        for (int i = 0; i < n; i++) {
            // Addresses below the base are dropped; with base 0x140000000, a pc of 0x140001234 is
            // written as " 1234".
            if (aPc[i] >= nBase) fprintf(m_fp, " %llx", (unsigned long long)(aPc[i] - nBase));
        }
        fputc('\n', m_fp);
    }
}
