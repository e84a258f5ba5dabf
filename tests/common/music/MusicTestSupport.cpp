/*
 * Builds standard MIDI file images for the music tests, reads back the report log, and swaps the
 * libraries that the music code loads. cFakeLibraries installs table-driven fakes through
 * SetLibraryAccess. Each fake call appends one line to g_vFakeCalls, and each result follows
 * s_State. cSystemLibraries instead loads the real DLLs but can report either one as absent. Both
 * reset the access to nullptr when destroyed, so only one should be alive at a time, and a test's
 * expectations must be set in State() before the music code looks the functions up.
 */
#include "tests/common/music/MusicTestSupport.h"
#include "common/log/Log.h"
#include "common/music/PlayerLibrary.h"
#include "common/util/StrUtil.h"
#include <cstdio>
#include <cstring>
#include <cwchar>

std::vector<std::string> g_vFakeCalls;

cSmf& cSmf::Be32(unsigned n)
{
    // Writes from the most significant byte down: 6 becomes 00 00 00 06.
    for (int s = 24; s >= 0; s -= 8) m_v.push_back((unsigned char)(n >> s));
    return *this;
}

// Writes "MThd", the length, then format, tracks and division as big-endian 16-bit values.
// Header(0, 1, 480) ends in 00 00 00 01 01 E0.
cSmf& cSmf::Header(int nFormat, int nTracks, int nDivision, int nLength)
{
    Raw({'M', 'T', 'h', 'd'});
    Be32((unsigned)nLength);
    for (int n : {nFormat, nTracks, nDivision}) {
        m_v.push_back((unsigned char)(n >> 8));
        m_v.push_back((unsigned char)n);
    }
    // A length above 6 is padded with zeros so the body matches it. A smaller length still writes
    // the six bytes of fields.
    for (int i = 6; i < nLength; i++) m_v.push_back(0);
    return *this;
}

cSmf& cSmf::Chunk(const char* pszId, const tBytes& vBody)
{
    // Exactly four characters of the id are copied, so pszId must have at least four.
    m_v.insert(m_v.end(), pszId, pszId + 4);
    Be32((unsigned)vBody.size());
    return Raw(vBody);
}

cSmf& cSmf::Raw(const tBytes& v)
{
    m_v.insert(m_v.end(), v.begin(), v.end());
    return *this;
}

tBytes ImageOf(int nDivision, const tBytes& vEvents)
{
    // Format 0 with a single track.
    return cSmf().Header(0, 1, nDivision).Track(vEvents).Get();
}

tBytes Concat(std::initializer_list<tBytes> parts)
{
    tBytes v;
    for (const tBytes& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

// m_strPath is built from m_Dir, which works because m_Dir is declared first in the class.
cReportLog::cReportLog() : m_strPath(m_Dir / "Report.txt") { SetReportFile(m_strPath.c_str()); }

std::string cReportLog::Text() const { return WithoutCR(ReadFileText(m_strPath)); }

std::string WithoutCR(const std::string& s)
{
    std::string t;
    for (char c : s)
        if (c != '\r') t += c;
    return t;
}

std::string ProgramFolder()
{
    char sz[MAX_PATH];
    GetModuleFileNameA(nullptr, sz, MAX_PATH);
    char* p = strrchr(sz, '\\');
    // Keeps the trailing backslash. A path without one is returned whole.
    if (p) p[1] = 0;
    return sz;
}

namespace {
sFakeLibraryState s_State;
HMODULE const FAKE_VOX = (HMODULE)0x1000;
HMODULE const FAKE_GGS = (HMODULE)0x2000;

void Record(const std::string& s) { g_vFakeCalls.push_back(s); }

class cFakeVox final : public iVox {
public:
    // m_nId comes from the creation counter, so the first vox made logs as vox0.
    explicit cFakeVox(int nId) : m_nId(nId) {}
    BOOL __stdcall Load(const char* pszPath) override
    {
        Record(FormatString("vox%d.Load %s", m_nId, pszPath));
        // Load is always logged; its result follows bVoxLoadFails.
        return !s_State.bVoxLoadFails;
    }
    BOOL __stdcall Play() override { return Note("Play"); }
    BOOL __stdcall Stop() override { return Note("Stop"); }
    BOOL __stdcall Close() override { return Note("Close"); }
    BOOL __stdcall SetLoop(int nCount) override
    {
        Record(FormatString("vox%d.SetLoop %d", m_nId, nCount));
        return TRUE;
    }
    BOOL __stdcall Pause() override { return Note("Pause"); }
    BOOL __stdcall SetVolume(float fVolume) override
    {
        Record(FormatString("vox%d.SetVolume %.6g", m_nId, (double)fVolume));
        return TRUE;
    }
    float __stdcall GetVolume() override { return 1.0f; }
    BOOL __stdcall IsPlaying() override { return FALSE; }
    void __stdcall Delete() override
    {
        Note("Delete");
        s_State.nVoxDeleted++;
        // Counts the deletion before the object frees itself. Nothing may touch it afterwards.
        delete this;
    }

private:
    BOOL Note(const char* pszOp)
    {
        Record(FormatString("vox%d.%s", m_nId, pszOp));
        return TRUE;
    }
    int m_nId;
};

iVox* __stdcall FakeCreateVox() { return new cFakeVox(s_State.nVoxCreated++); }

int __stdcall FakeOpenDevice(int nDevice, HWND)
{
    Record(FormatString("ggs.OpenDevice %d", nDevice));
    return s_State.nGgsOpenResult;
}
void __stdcall FakeCloseDevice() { Record("ggs.CloseDevice"); }
int __stdcall FakePlay(DWORD dwOption, int nListNo, int a, int b, int c)
{
    Record(FormatString("ggs.Play %lu %d %d %d %d", dwOption, nListNo, a, b, c));
    return GGS_OK;
}
int __stdcall FakeStop(int nFade)
{
    Record(FormatString("ggs.Stop %d", nFade));
    return GGS_OK;
}
int __stdcall FakePause()
{
    Record("ggs.Pause");
    return GGS_OK;
}
int __stdcall FakeSetMasterVolume(int n)
{
    Record(FormatString("ggs.SetMasterVolume %d", n));
    return GGS_OK;
}
int __stdcall FakeGetPlayerStatus(sGgsPlayerStatus* p, int nSize)
{
    Record(FormatString("ggs.GetPlayerStatus %d", nSize));
    // Reports an all-zero status whatever nSize says.
    memset(p, 0, sizeof(*p));
    return GGS_OK;
}
int __stdcall FakeAddListFromFileA(const char* pszPath, DWORD dwOption, int nListNo)
{
    Record(FormatString("ggs.AddListFromFileA %s %lu %d", pszPath, dwOption, nListNo));
    return s_State.nGgsAddResult;
}

HMODULE FakeLoad(const wchar_t* pszPath)
{
    const wchar_t* pszName = wcsrchr(pszPath, L'\\');
    pszName = pszName ? pszName + 1 : pszPath;
    // Matches only the file name after the last backslash, case-sensitively. Any other name loads
    // as nothing.
    if (wcscmp(pszName, L"Vox.dll") == 0) return s_State.bVoxPresent ? FAKE_VOX : nullptr;
    if (wcscmp(pszName, L"GuruGuruSMF4.dll") == 0) return s_State.bGgsPresent ? FAKE_GGS : nullptr;
    return nullptr;
}

FARPROC FakeFind(HMODULE hModule, const char* pszName)
{
    struct sEntry {
        HMODULE h;
        const char* psz;
        void* pfn;
    };
    // Rebuilt on each lookup, so bGgsMissingPlay set after construction still takes effect. A name
    // asked of the wrong module finds nothing.
    const sEntry entries[] = {
        {FAKE_VOX, "CreateVox", (void*)FakeCreateVox},
        {FAKE_GGS, "GGS4OpenDevice", (void*)FakeOpenDevice},
        {FAKE_GGS, "GGS4CloseDevice", (void*)FakeCloseDevice},
        {FAKE_GGS, "GGS4Play", s_State.bGgsMissingPlay ? nullptr : (void*)FakePlay},
        {FAKE_GGS, "GGS4Stop", (void*)FakeStop},
        {FAKE_GGS, "GGS4Pause", (void*)FakePause},
        {FAKE_GGS, "GGS4SetMasterVolume", (void*)FakeSetMasterVolume},
        {FAKE_GGS, "GGS4GetPlayerStatus", (void*)FakeGetPlayerStatus},
        {FAKE_GGS, "GGS4AddListFromFileA", (void*)FakeAddListFromFileA},
    };
    for (const sEntry& e : entries)
        if (e.h == hModule && strcmp(e.psz, pszName) == 0) return (FARPROC)e.pfn;
    return nullptr;
}

// Any handle other than FAKE_VOX is logged as the MIDI library.
void FakeFree(HMODULE hModule) { Record(FormatString("free %s", hModule == FAKE_VOX ? "vox" : "ggs")); }

const sLibraryAccess s_Fake = {FakeLoad, FakeFind, FakeFree};

bool s_bVoxAbsent = false, s_bGgsAbsent = false;
HMODULE SystemLoadUnless(const wchar_t* pszPath)
{
    const wchar_t* pszName = wcsrchr(pszPath, L'\\');
    pszName = pszName ? pszName + 1 : pszPath;
    // Only these two names can be made absent. Every other path goes to LoadLibraryW.
    if (wcscmp(pszName, L"Vox.dll") == 0 && s_bVoxAbsent) return nullptr;
    if (wcscmp(pszName, L"GuruGuruSMF4.dll") == 0 && s_bGgsAbsent) return nullptr;
    return LoadLibraryW(pszPath);
}
FARPROC SystemFind(HMODULE h, const char* psz) { return GetProcAddress(h, psz); }
void SystemFree(HMODULE h) { FreeLibrary(h); }
const sLibraryAccess s_SystemUnless = {SystemLoadUnless, SystemFind, SystemFree};
}

cFakeLibraries::cFakeLibraries()
{
    // Resets the creation and deletion counters too, so each test starts from vox0.
    s_State = sFakeLibraryState();
    g_vFakeCalls.clear();
    SetLibraryAccess(&s_Fake);
}

cFakeLibraries::~cFakeLibraries() { SetLibraryAccess(nullptr); }

sFakeLibraryState& cFakeLibraries::State() { return s_State; }

cSystemLibraries::cSystemLibraries(bool bVoxAbsent, bool bGgsAbsent)
{
    s_bVoxAbsent = bVoxAbsent;
    s_bGgsAbsent = bGgsAbsent;
    SetLibraryAccess(&s_SystemUnless);
}

cSystemLibraries::~cSystemLibraries() { SetLibraryAccess(nullptr); }
