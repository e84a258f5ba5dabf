/*
 * Holds the song list and one MIDI output, and runs a clock thread that advances the sequencer
 * every few milliseconds while a device is open. Each entry takes the critical section before
 * touching the sequencer or the list, and the thread takes it for each Advance, so host calls
 * never interleave with event sending. OpenDevice must come before Play, which fails while no
 * output handle is set. CloseDevice joins the thread first, then stops and closes the output under
 * the lock. Songs are stored as parsed images keyed by list number, and a new song under a number
 * replaces the old one.
 */
#include "tools/standins/ggs/GgsLibrary.h"
#include "common/music/MidiFile.h"
#include <mmsystem.h>
#include <process.h>
#include <cstring>

namespace {
// Locks for the length of a block.
class cHold {
public:
    // Entered in the constructor and left in the destructor, so every return inside a locked block
    // still unlocks.
    explicit cHold(CRITICAL_SECTION& cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
    ~cHold() { LeaveCriticalSection(&m_cs); }

private:
    CRITICAL_SECTION& m_cs;
};

// Turns raw file bytes into the image the sequencer plays; on false, AddListFromMemory stores
// nothing.
bool ParseImage(const std::vector<BYTE>& vData, std::vector<BYTE>& vImage)
{
    cMidiFile file;
    return file.Parse(vData, vImage);
}
}

void cGgsLibrary::cDeviceOutput::Send(DWORD nMessage)
{
    // Messages sent while no device is open are dropped.
    if (m_hOut) midiOutShortMsg(m_hOut, nMessage);
}

void cGgsLibrary::cDeviceOutput::SendLong(const BYTE* pData, size_t nSize)
{
    if (!m_hOut || nSize == 0) return;
    // The data is copied so the device reads from a buffer this call owns until the header is
    // unprepared.
    std::vector<BYTE> vBuf(pData, pData + nSize);
    MIDIHDR hdr;
    memset(&hdr, 0, sizeof(hdr));
    hdr.lpData = (LPSTR)vBuf.data();
    hdr.dwBufferLength = hdr.dwBytesRecorded = (DWORD)nSize;
    if (midiOutPrepareHeader(m_hOut, &hdr, sizeof(hdr)) != MMSYSERR_NOERROR) return;
    if (midiOutLongMsg(m_hOut, &hdr, sizeof(hdr)) == MMSYSERR_NOERROR) {
        // Waits up to about a second, in 1000 one-millisecond sleeps, for the device to mark the
        // buffer done, because the header is unprepared and the buffer freed right after; a failed
        // send skips the wait.
        for (int i = 0; i < 1000 && !(hdr.dwFlags & MHDR_DONE); i++) Sleep(1);
    }
    midiOutUnprepareHeader(m_hOut, &hdr, sizeof(hdr));
}

// The sequencer keeps a pointer to m_Output, which is declared before it, so every message goes
// out through this object's device handle.
cGgsLibrary::cGgsLibrary() : m_Sequencer(&m_Output), m_hThread(nullptr), m_bQuit(0) { InitializeCriticalSection(&m_Lock); }

cGgsLibrary::~cGgsLibrary()
{
    CloseDevice();
    DeleteCriticalSection(&m_Lock);
}

int cGgsLibrary::OpenDevice(int nDevice)
{
    UINT nId;
    // The mapper and synth codes both open the system MIDI mapper, any other non-negative number
    // is a device index, and a negative one is refused.
    if (nDevice == GGS_DEVICE_MAPPER || nDevice == GGS_DEVICE_SYNTH)
        nId = MIDI_MAPPER;
    else if (nDevice >= 0)
        nId = (UINT)nDevice;
    else
        return GGS_ERR_ARGUMENT;
    // Opening again first closes the current device and thread.
    CloseDevice();
    // Without any MIDI output the device is not even tried (some systems fail badly at it).
    if (midiOutGetNumDevs() == 0) return GGS_ERR_DEVICE;
    HMIDIOUT hOut = nullptr;
    if (midiOutOpen(&hOut, nId, 0, 0, CALLBACK_NULL) != MMSYSERR_NOERROR) return GGS_ERR_DEVICE;
    {
        cHold hold(m_Lock);
        m_Output.m_hOut = hOut;
    }
    // Cleared before the thread starts, because CloseDevice leaves it set and the new thread would
    // otherwise end at once.
    m_bQuit = 0;
    m_hThread = (HANDLE)_beginthreadex(nullptr, 0, PlayThread, this, 0, nullptr);
    if (!m_hThread) {
        // Without a clock thread the output is closed again, so no half-open state remains.
        CloseDevice();
        return GGS_ERR_DEVICE;
    }
    return GGS_OK;
}

void cGgsLibrary::CloseDevice()
{
    if (m_hThread) {
        // The thread sees the flag before its next Advance and returns; joining it before the lock
        // is taken means it is never inside Advance while the output closes.
        InterlockedExchange(&m_bQuit, 1);
        WaitForSingleObject(m_hThread, INFINITE);
        CloseHandle(m_hThread);
        m_hThread = nullptr;
    }
    cHold hold(m_Lock);
    if (m_Output.m_hOut) {
        // Stop(0) applies no fade: it releases notes and rewinds while the handle is still valid,
        // then midiOutReset silences anything left.
        m_Sequencer.Stop(0);
        midiOutReset(m_Output.m_hOut);
        midiOutClose(m_Output.m_hOut);
        m_Output.m_hOut = nullptr;
    }
}

unsigned __stdcall cGgsLibrary::PlayThread(void* pArg)
{
    ((cGgsLibrary*)pArg)->RunClock();
    return 0;
}

void cGgsLibrary::RunClock()
{
    LARGE_INTEGER nFreq, nLast, nNow;
    QueryPerformanceFrequency(&nFreq);
    QueryPerformanceCounter(&nLast);
    // Each pass advances by the real time since the last one rather than a fixed 2 ms, so late
    // wake-ups do not slow the song; e.g. a 15 ms sleep passes dMs = 15.
    while (!m_bQuit) {
        Sleep(2);
        QueryPerformanceCounter(&nNow);
        double dMs = (double)(nNow.QuadPart - nLast.QuadPart) * 1000.0 / (double)nFreq.QuadPart;
        nLast = nNow;
        // The lock is held for a single step, so an entry waits at most one Advance.
        cHold hold(m_Lock);
        m_Sequencer.Advance(dMs);
    }
}

int cGgsLibrary::AddListFromFile(const char* pszPath, int nListNo)
{
    if (!pszPath) return GGS_ERR_ARGUMENT;
    // A missing file is reported apart from one that fails to parse.
    if (GetFileAttributesA(pszPath) == INVALID_FILE_ATTRIBUTES) return GGS_ERR_FILE;
    cMidiFile file(pszPath);
    if (!file.HasImage()) return GGS_ERR_FORMAT;
    cHold hold(m_Lock);
    // The sequencer plays its own copy taken in Play, so replacing or deleting a listed song
    // leaves the song that is playing untouched.
    m_Songs[nListNo] = file.GetImage();
    return GGS_OK;
}

int cGgsLibrary::AddListFromMemory(const void* pData, int nSize, int nListNo)
{
    if (!pData || nSize <= 0) return GGS_ERR_ARGUMENT;
    std::vector<BYTE> vData((const BYTE*)pData, (const BYTE*)pData + nSize), vImage;
    if (!ParseImage(vData, vImage)) return GGS_ERR_FORMAT;
    cHold hold(m_Lock);
    // Parsing runs outside the lock, and swap moves the image in without a second copy.
    m_Songs[nListNo].swap(vImage);
    return GGS_OK;
}

int cGgsLibrary::DeleteListItem(int nListNo)
{
    cHold hold(m_Lock);
    // erase returns how many entries it removed, 0 for an unknown number.
    return m_Songs.erase(nListNo) ? GGS_OK : GGS_ERR_LIST;
}

int cGgsLibrary::ClearList()
{
    cHold hold(m_Lock);
    m_Songs.clear();
    return GGS_OK;
}

int cGgsLibrary::EnumList(int* pListNos, int nMax)
{
    cHold hold(m_Lock);
    int n = 0;
    for (const auto& song : m_Songs) {
        // Writes at most nMax numbers, in the map's ascending order, but counts them all.
        if (pListNos && n < nMax) pListNos[n] = song.first;
        n++;
    }
    return n;
}

int cGgsLibrary::GetSmfInformation(sGgsSmfInformation* pInfo, int nSize, int nListNo)
{
    // A buffer smaller than the structure is refused, so the call never writes past what the
    // caller said it holds.
    if (!pInfo || nSize < (int)sizeof(sGgsSmfInformation)) return GGS_ERR_ARGUMENT;
    cHold hold(m_Lock);
    auto it = m_Songs.find(nListNo);
    if (it == m_Songs.end()) return GGS_ERR_LIST;
    // Measure walks the image to its end event; an image without one gives a format error.
    return cGgsSequencer::Measure(it->second, *pInfo) ? GGS_OK : GGS_ERR_FORMAT;
}

int cGgsLibrary::Play(DWORD dwOption, int nListNo, int nInterval, int nFadeIn, int nKeyShift)
{
    cHold hold(m_Lock);
    if (!m_Output.m_hOut) return GGS_ERR_NOT_OPEN;
    auto it = m_Songs.find(nListNo);
    if (it == m_Songs.end()) return GGS_ERR_LIST;
    // Start copies the image and replaces whatever song was playing.
    m_Sequencer.Start(it->second, (dwOption & GGS_PLAY_LOOP) != 0, nInterval, nFadeIn, nKeyShift);
    return GGS_OK;
}

int cGgsLibrary::Stop(int nFadeOut)
{
    cHold hold(m_Lock);
    // With a fade while playing this only starts the fade, and the clock thread stops the song
    // once the fade has run out.
    m_Sequencer.Stop(nFadeOut);
    return GGS_OK;
}

int cGgsLibrary::Pause()
{
    cHold hold(m_Lock);
    m_Sequencer.Pause();
    return GGS_OK;
}

int cGgsLibrary::Restart()
{
    cHold hold(m_Lock);
    m_Sequencer.Restart();
    return GGS_OK;
}

int cGgsLibrary::SetMasterTempo(float fTempo)
{
    cHold hold(m_Lock);
    // The sequencer clamps the tempo to 0.25 to 4, and it takes effect on the next Advance.
    m_Sequencer.SetMasterTempo(fTempo);
    return GGS_OK;
}

int cGgsLibrary::SetMasterVolume(int nVolume)
{
    cHold hold(m_Lock);
    m_Sequencer.SetMasterVolume(nVolume);
    return GGS_OK;
}

int cGgsLibrary::SetMasterPitch(int nPitch)
{
    cHold hold(m_Lock);
    m_Sequencer.SetMasterPitch(nPitch);
    return GGS_OK;
}

int cGgsLibrary::GetPlayerStatus(sGgsPlayerStatus* pStatus, int nSize)
{
    if (!pStatus || nSize < (int)sizeof(sGgsPlayerStatus)) return GGS_ERR_ARGUMENT;
    cHold hold(m_Lock);
    // Filled under the lock, so state, tick and time all come from the same moment.
    m_Sequencer.GetStatus(*pStatus);
    return GGS_OK;
}
