#include "game/graphics/Sound.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "common/util/StrUtil.h"
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

DSSTATE g_DS;

namespace {

typedef HRESULT(WINAPI* PFN_DSCREATE)(LPCGUID, LPDIRECTSOUND*, LPUNKNOWN);
typedef HRESULT(WINAPI* PFN_DSENUMERATEA)(LPDSENUMCALLBACKA, LPVOID);

// DirectSound is loaded when the layer opens, so that a system without it runs silent.
HMODULE s_hDSound = nullptr;
PFN_DSCREATE s_pfnCreate = nullptr;
PFN_DSENUMERATEA s_pfnEnumerate = nullptr;

bool LoadDSound()
{
    if (s_pfnCreate && s_pfnEnumerate) return true;
    if (!s_hDSound) s_hDSound = LoadLibraryA("dsound.dll");
    if (!s_hDSound) return false;
    s_pfnCreate = (PFN_DSCREATE)(void*)GetProcAddress(s_hDSound, "DirectSoundCreate");
    s_pfnEnumerate = (PFN_DSENUMERATEA)(void*)GetProcAddress(s_hDSound, "DirectSoundEnumerateA");
    return s_pfnCreate && s_pfnEnumerate;
}

BOOL CALLBACK EnumDevice(LPGUID lpGuid, LPCSTR pszDescription, LPCSTR, LPVOID pFound)
{
    if (lpGuid && pszDescription) *(BOOL*)pFound = TRUE;
    return TRUE;
}

// A copy that fits the field, cut before a character that does not fit whole.
void CopyName(char* pszTo, size_t nSize, const char* pszFrom)
{
    strncpy(pszTo, pszFrom ? pszFrom : "", nSize - 1);
    pszTo[nSize - 1] = 0;
    TrimBrokenDbcsTail(pszTo);
}

// Slots of an entry's buffer array: the count, or the one first buffer of a failed entry.
int BufferSlots(const DSSOUNDDATA* p)
{
    return p->nCount > 0 ? p->nCount : 1;
}

IDirectSoundBuffer* BufferAt(DSSOUNDDATA* p, int n)
{
    if (!g_DS.lpDS || !p || !p->lplpBuffer || n < 0 || n >= BufferSlots(p)) return nullptr;
    return p->lplpBuffer[n];
}

int ClampVolume(long long n)
{
    return n < DS_VOLUME_MIN ? DS_VOLUME_MIN : n > DS_VOLUME_MAX ? DS_VOLUME_MAX : (int)n;
}

const char* const MSG_NOT_WAVE = "%s の読み込みに失敗しました…\n不正なファイルです。";
const char* const MSG_BAD_FORMAT =
    "%s の読み込みに失敗しました…。対応していない形式か、不正なwavファイルです。"
    "本ソフトではWave拡張フォーマットが無効かつ非圧縮のPCM形式のみ再生できます。";

}  // namespace

int SeVolumeFromSetting(int nSetting)
{
    static const int anVolume[11] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
    return anVolume[nSetting < 0 ? 0 : nSetting > 10 ? 10 : nSetting];
}

bool DS_Init(HWND hWnd, int nSamplesPerSec, int nBitsPerSample, int nChannels)
{
    if (g_DS.lpDS) return true;
    if (!LoadDSound()) return false;
    BOOL bFound = FALSE;
    s_pfnEnumerate(EnumDevice, &bFound);
    g_DS.bFound = bFound;
    if (!bFound) return false;

    if (FAILED(s_pfnCreate(nullptr, &g_DS.lpDS, nullptr))) {
        g_DS.lpDS = nullptr;
        LogError("DIRECTSOUNDCREATE_ERR!");
        return false;
    }
    // The device stays in use when a later step fails: sounds still load and play.
    if (FAILED(g_DS.lpDS->SetCooperativeLevel(hWnd, DSSCL_PRIORITY))) {
        LogError("SETCOOPERATIVELEVEL_ERR!");
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME;
    if (FAILED(g_DS.lpDS->CreateSoundBuffer(&desc, &g_DS.lpPrimary, nullptr))) {
        g_DS.lpPrimary = nullptr;
        LogError("CREATESOUNDBUFFER_ERR!");
        return false;
    }
    WAVEFORMATEX wf = {};
    wf.wFormatTag = WAVE_FORMAT_PCM;
    wf.nChannels = (WORD)nChannels;
    wf.nSamplesPerSec = (DWORD)nSamplesPerSec;
    wf.wBitsPerSample = (WORD)nBitsPerSample;
    wf.nBlockAlign = (WORD)(nBitsPerSample / 8 * nChannels);
    wf.nAvgBytesPerSec = wf.nSamplesPerSec * wf.nBlockAlign;
    g_DS.lpPrimary->SetFormat(&wf);  // a device that keeps its own format still plays ours

    g_DS.hWnd = hWnd;
    g_DS.pTable = nullptr;
    g_DS.pDefs = nullptr;
    return true;
}

int DSLoadAll(std::vector<DSSOUNDDATA>* pTable, std::vector<DSSOUNDDEF>* pDefs, int nVolume)
{
    g_DS.pTable = pTable;
    g_DS.pDefs = pDefs;
    if (!pTable || !pDefs) return 1;
    for (size_t i = 0; i < pTable->size(); i++) {
        DSSOUNDDATA& sound = (*pTable)[i];
        if (sound.lplpBuffer) continue;
        const DSSOUNDDEF& def = VecAt(*pDefs, (int)i);
        if (!def.szFileName[0]) continue;  // an entry with no file is a sound the project does not set
        DSLoadSound(&sound, def.szFileName, def.nCount, nVolume != 0 ? nVolume : def.nVolume);
    }
    return 1;
}

bool DSLoadSound(DSSOUNDDATA* pSound, const char* pszFile, int nCount, int nVolume)
{
    if (!g_DS.lpDS) return true;
    ReleaseSound(pSound);  // a reload never leaks the buffers it replaces
    memset(pSound, 0, sizeof(*pSound));
    if (nCount < 1) nCount = 1;
    pSound->lplpBuffer = new (std::nothrow) IDirectSoundBuffer*[(size_t)nCount];
    if (!pSound->lplpBuffer) {
        LogErrorF("%sのメモリ確保失敗！", pszFile);
        return false;
    }
    memset(pSound->lplpBuffer, 0, sizeof(IDirectSoundBuffer*) * (size_t)nCount);
    if (!DSCreateSoundBuffer(&pSound->lplpBuffer[0], pszFile)) return false;
    for (int i = 1; i < nCount; i++) {
        if (!DSDuplicateBuffer(&pSound->lplpBuffer[i], pSound->lplpBuffer[0])) {
            LogErrorF("%sのメモリ共用バッファの生成失敗！", pszFile);
            // The entry keeps its first buffer only; the duplicates made so far go.
            for (int j = 1; j < nCount; j++) {
                if (pSound->lplpBuffer[j]) pSound->lplpBuffer[j]->Release();
                pSound->lplpBuffer[j] = nullptr;
            }
            return false;
        }
    }
    pSound->nCount = nCount;
    CopyName(pSound->szFileName, sizeof(pSound->szFileName), pszFile);
    if (nVolume != 0)
        for (int i = 0; i < nCount; i++) DSSetVolume(pSound, i, nVolume, 0);
    return true;
}

bool DSCreateSoundBuffer(IDirectSoundBuffer** lplpBuffer, const char* pszFile)
{
    if (!g_DS.lpDS) return true;
    DSWAVEDATA wave = {};
    if (!DSLoadWave(pszFile, &wave)) {
        LogBoth("%s の読み込みに失敗しました！", pszFile);
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof(desc);
    desc.dwFlags = DSBCAPS_STATIC | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME |
                   DSBCAPS_GETCURRENTPOSITION2;
    desc.dwBufferBytes = wave.dwSize;
    desc.lpwfxFormat = &wave.wf;
    IDirectSoundBuffer* lpBuffer = nullptr;
    if (FAILED(g_DS.lpDS->CreateSoundBuffer(&desc, &lpBuffer, nullptr))) {
        LogErrorF("%s生成失敗！", pszFile);
        DSReleaseWave(&wave);
        return false;
    }
    void* p1 = nullptr;
    void* p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    if (FAILED(lpBuffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) {
        // A buffer that could not be filled would only play noise.
        LogErrorF("%s生成失敗！（バッファをロックできません）", pszFile);
        lpBuffer->Release();
        DSReleaseWave(&wave);
        return false;
    }
    memcpy(p1, wave.lpData, n1 < wave.dwSize ? n1 : wave.dwSize);
    lpBuffer->Unlock(p1, n1, p2, n2);
    DSReleaseWave(&wave);
    *lplpBuffer = lpBuffer;
    return true;
}

// The whole file in memory: the multimedia functions then read it as a memory file, which
// has no limit on the length of the file's name (opening by name stops at 127 characters).
static bool ReadWholeFile(const char* pszFile, std::vector<char>& vBytes)
{
    FILE* fp = fopen(pszFile ? pszFile : "", "rb");
    if (!fp) return false;
    bool bOk = fseek(fp, 0, SEEK_END) == 0;
    long nSize = bOk ? ftell(fp) : -1;
    bOk = bOk && nSize >= 0 && fseek(fp, 0, SEEK_SET) == 0;
    if (bOk) {
        try {
            vBytes.assign((size_t)nSize, 0);
        } catch (const std::bad_alloc&) {
            bOk = false;
        }
    }
    bOk = bOk && fread(vBytes.data(), 1, (size_t)nSize, fp) == (size_t)nSize;
    fclose(fp);
    return bOk;
}

namespace {
enum eChunkWalk { CHUNK_FOUND, CHUNK_MISSING, CHUNK_BROKEN };

bool IsChunkId(const std::vector<char>& v, uint64_t nPos, const char* pszId)
{
    return nPos + 4 <= v.size() && memcmp(v.data() + nPos, pszId, 4) == 0;
}

uint32_t ChunkSize(const std::vector<char>& v, uint64_t nPos)
{
    uint32_t n = 0;
    memcpy(&n, v.data() + nPos + 4, 4);
    return n;
}

// The chunk search of the multimedia functions, done first on the bytes: from the chunk header
// at nPos, over every chunk that is not pszId (and over the one at nPos itself when bSkipFirst),
// each chunk's data padded to an even length. The system's search adds a chunk's size to its
// 32-bit position without a bound: a size that runs past the end of the file can wrap it back
// onto the same header, and the search then never ends. So a chunk passed over must end within
// the file (its last pad byte may be missing at the end); nPos ends on the chunk found.
int WalkToChunk(const std::vector<char>& v, uint64_t& nPos, const char* pszId, bool bSkipFirst)
{
    const uint64_t nEnd = v.size();
    bool bSkip = bSkipFirst;
    while (nPos + 8 <= nEnd) {
        if (!bSkip && IsChunkId(v, nPos, pszId)) return CHUNK_FOUND;
        bSkip = false;
        const uint64_t nSize = ChunkSize(v, nPos);
        const uint64_t nNext = nPos + 8 + nSize;
        if (nNext > nEnd) return CHUNK_BROKEN;
        nPos = nNext + (nSize & 1);
    }
    return CHUNK_MISSING;
}
}  // namespace

bool DSLoadWave(const char* pszFile, DSWAVEDATA* pWave)
{
    std::vector<char> vFile;
    if (!ReadWholeFile(pszFile, vFile)) return false;
    // The system's RIFF search also walks over the chunks before a RIFF "WAVE" one: only a file
    // that starts with it goes to the system, and only when the chunks up to "fmt " end within
    // the file.
    uint64_t nChunk = 12;
    if (!IsChunkId(vFile, 0, "RIFF") || !IsChunkId(vFile, 8, "WAVE") ||
        WalkToChunk(vFile, nChunk, "fmt ", false) == CHUNK_BROKEN) {
        LogBoth(MSG_NOT_WAVE, pszFile);
        return false;
    }
    MMIOINFO info = {};
    info.fccIOProc = FOURCC_MEM;
    info.pchBuffer = vFile.data();
    info.cchBuffer = (LONG)vFile.size();
    HMMIO hmmio = vFile.empty() ? nullptr : mmioOpenA(nullptr, &info, MMIO_READ);

    MMCKINFO riff = {};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (!hmmio || mmioDescend(hmmio, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) {
        LogBoth(MSG_NOT_WAVE, pszFile);
        if (hmmio) mmioClose(hmmio, 0);
        return false;
    }
    MMCKINFO fmt = {};
    fmt.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(hmmio, &fmt, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) {
        mmioClose(hmmio, 0);
        return false;
    }
    // 14 bytes at least; the first 18 at most are the format; no extension (so no extensible
    // format): uncompressed PCM.
    WAVEFORMATEX wf = {};
    LONG nFmt = fmt.cksize < sizeof(WAVEFORMATEX) ? (LONG)fmt.cksize : (LONG)sizeof(WAVEFORMATEX);
    if (fmt.cksize < 14 || mmioRead(hmmio, (HPSTR)&wf, nFmt) != nFmt || wf.cbSize != 0) {
        LogBoth(MSG_BAD_FORMAT, pszFile);
        mmioClose(hmmio, 0);
        return false;
    }
    // Leaving "fmt " and finding "data" walks over "fmt " and the chunks after it.
    if (WalkToChunk(vFile, nChunk, "data", true) == CHUNK_BROKEN) {
        LogBoth(MSG_NOT_WAVE, pszFile);
        mmioClose(hmmio, 0);
        return false;
    }
    MMCKINFO data = {};
    data.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioAscend(hmmio, &fmt, 0) != MMSYSERR_NOERROR ||
        mmioDescend(hmmio, &data, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR || data.cksize == 0) {
        mmioClose(hmmio, 0);
        return false;
    }
    // A data chunk that claims more than the file holds is refused before anything is
    // allocated for it.
    if (data.dwDataOffset > vFile.size() || data.cksize > vFile.size() - data.dwDataOffset) {
        LogBoth(MSG_NOT_WAVE, pszFile);
        mmioClose(hmmio, 0);
        return false;
    }
    BYTE* lpData = new (std::nothrow) BYTE[data.cksize];
    if (!lpData) {
        mmioClose(hmmio, 0);
        return false;
    }
    if (mmioRead(hmmio, (HPSTR)lpData, (LONG)data.cksize) != (LONG)data.cksize) {
        LogBoth(MSG_NOT_WAVE, pszFile);
        delete[] lpData;
        mmioClose(hmmio, 0);
        return false;
    }
    mmioClose(hmmio, 0);
    pWave->lpData = lpData;
    pWave->dwSize = data.cksize;
    pWave->wf = wf;
    return true;
}

void DSReleaseWave(DSWAVEDATA* pWave)
{
    delete[] pWave->lpData;
    pWave->lpData = nullptr;
}

bool DSDuplicateBuffer(IDirectSoundBuffer** lplpBuffer, IDirectSoundBuffer* lpSource)
{
    if (!g_DS.lpDS) return true;
    return lpSource && SUCCEEDED(g_DS.lpDS->DuplicateSoundBuffer(lpSource, lplpBuffer));
}

void DSPlay(DSSOUNDDATA* pSound, DWORD dwFlags)
{
    if (pSound && (pSound->nNext < 0 || pSound->nNext >= BufferSlots(pSound))) pSound->nNext = 0;
    IDirectSoundBuffer* lpBuffer = BufferAt(pSound, pSound ? pSound->nNext : 0);
    if (!lpBuffer) return;
    lpBuffer->Stop();
    lpBuffer->SetCurrentPosition(0);
    lpBuffer->Play(0, 0, dwFlags);
    // Past the last buffer (or with a failed entry's single first buffer) it starts again.
    if (++pSound->nNext >= pSound->nCount) pSound->nNext = 0;
}

int DSSetVolume(DSSOUNDDATA* pSound, int nBuffer, int nVolume, char bRelative)
{
    IDirectSoundBuffer* lpBuffer = BufferAt(pSound, nBuffer);
    if (!lpBuffer) return 0;
    long long n = nVolume;
    if (bRelative == 1) n += DSGetVolume(pSound, nBuffer);
    int nSet = ClampVolume(n);
    lpBuffer->SetVolume(nSet);
    return nSet;
}

int DSGetVolume(DSSOUNDDATA* pSound, int nBuffer)
{
    IDirectSoundBuffer* lpBuffer = BufferAt(pSound, nBuffer);
    LONG n = 0;
    if (!lpBuffer || FAILED(lpBuffer->GetVolume(&n))) return 0;
    return (int)n;
}

void PlayCursorSound(const WORD* pwKey, int nOptions, int n)
{
    if (!g_DS.lpDS || !g_DS.pTable || !pwKey) return;
    if ((nOptions & 1) && (*pwKey & (1 | 2))) DSPlay(&VecAt(*g_DS.pTable, n), 0);
    if ((nOptions & 2) && (*pwKey & (4 | 8))) DSPlay(&VecAt(*g_DS.pTable, n), 0);
}

void ReleaseSound(DSSOUNDDATA* pSound)
{
    if (!g_DS.lpDS || !pSound || !pSound->lplpBuffer) return;
    for (int i = BufferSlots(pSound) - 1; i >= 1; i--) {
        if (pSound->lplpBuffer[i]) pSound->lplpBuffer[i]->Release();
        pSound->lplpBuffer[i] = nullptr;
    }
    if (pSound->lplpBuffer[0]) pSound->lplpBuffer[0]->Release();
    delete[] pSound->lplpBuffer;
    pSound->lplpBuffer = nullptr;
    pSound->nCount = 0;
    pSound->nNext = 0;
}

void ReleaseAllSounds()
{
    if (!g_DS.lpDS) return;
    if (g_DS.pTable)
        for (DSSOUNDDATA& sound : *g_DS.pTable) ReleaseSound(&sound);
    if (g_DS.lpPrimary) g_DS.lpPrimary->Release();
    g_DS.lpPrimary = nullptr;
    g_DS.lpDS->Release();
    g_DS.lpDS = nullptr;
    g_DS.pTable = nullptr;
    g_DS.pDefs = nullptr;
}
