// A sampling profiler for the benchmark: a timer thread stops the benchmark's thread about
// once a millisecond, unwinds its stack and counts the return addresses, which are written
// as offsets into the program (for nm) when the sampler stops.
#pragma once
#include <cstdio>

class cSampler {
public:
    // Samples the calling thread until Stop; nothing when the file cannot be opened.
    bool Start(const char* pszPath);
    void Stop();
    ~cSampler() { Stop(); }

private:
    static unsigned long __stdcall ThreadMain(void* p);
    void Run();

    void* m_hTarget = nullptr;
    void* m_hThread = nullptr;
    volatile long m_bStop = 0;
    FILE* m_fp = nullptr;
};
