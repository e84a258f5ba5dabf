/*
 * Keeps a table of MCI devices, one per slot, each opened by device type and file name, and plays
 * one slot at a time. m_nPlaying holds the slot last played, and Play and OpenDevice stop it
 * first. A closed or failed slot has device id 0. While m_bEnabled is 0, every call returns at
 * once, reporting success where it returns a result.
 */
#include "common/music/MciSound.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "common/util/Path.h"
#include <cstring>
#include <new>

cMciSound::cMciSound() : m_bEnabled(1), m_nPlaying(-1) {}

cMciSound::~cMciSound() { CloseAll(); }

MCIDEVICEID cMciSound::GetDeviceId(int nSlot) const
{
    return nSlot >= 0 && nSlot < (int)m_vSlots.size() ? m_vSlots[(size_t)nSlot].open.wDeviceID : 0;
}

bool cMciSound::ValidSlot(int nSlot) const
{
    if (nSlot >= 0 && nSlot < (int)m_vSlots.size()) return true;
    ReportAccessFailure("err V[%d] ( %d , %d )", nSlot, (int)m_vSlots.size(), (int)sizeof(sSlot));
    return false;
}

// The type and name texts are kept in the slot because the open parameters point into them. On
// failure the parameters are zeroed so that the slot reads as closed.
bool cMciSound::OpenSlot(sSlot& slot, const char* pszDeviceType, const char* pszPath)
{
    slot.strType = pszDeviceType ? pszDeviceType : "";
    slot.strElement = pszPath ? pszPath : "";
    memset(&slot.open, 0, sizeof(slot.open));
    slot.open.lpstrDeviceType = slot.strType.c_str();
    slot.open.lpstrElementName = slot.strElement.c_str();
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, (DWORD_PTR)&slot.open) == 0) return true;
    memset(&slot.open, 0, sizeof(slot.open));
    return false;
}

void cMciSound::CloseSlot(int nSlot, bool bLogFailure)
{
    sSlot& slot = m_vSlots[(size_t)nSlot];
    if (slot.open.wDeviceID) {
        MCIERROR nResult = mciSendCommandA(slot.open.wDeviceID, MCI_CLOSE, 0, 0);
        if (nResult != 0 && bLogFailure) LogErrorF("MCI_CLOSE失敗！ %d", nSlot);
    }
    // The parameters are zeroed even when closing fails, so the slot is treated as closed
    // afterwards.
    memset(&slot.open, 0, sizeof(slot.open));
}

bool cMciSound::Open(const char* pszDeviceType, const char* const* ppszNames)
{
    if (!m_bEnabled) return true;
    CloseAll();
    size_t nCount = 0;
    while (ppszNames && ppszNames[nCount]) nCount++;
    try {
        m_vSlots.resize(nCount);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // A name that fails to open leaves its slot with device id 0, and Open still returns true.
    for (size_t i = 0; i < nCount; i++) OpenSlot(m_vSlots[i], pszDeviceType, ppszNames[i]);
    return true;
}

bool cMciSound::OpenDevice(int nSlot, const char* pszDeviceType, const char* pszPath)
{
    if (!m_bEnabled) return true;
    if (!ValidSlot(nSlot)) return false;
    Stop(0);
    if (lstrcmpA(pszDeviceType, "sequencer") != 0) {
        CloseSlot(nSlot, true);
    } else {
        // There is one MIDI sequencer: every slot lets go of its device.
        for (int i = 0; i < (int)m_vSlots.size(); i++) CloseSlot(i, false);
    }
    if (!OpenSlot(m_vSlots[(size_t)nSlot], pszDeviceType, pszPath)) {
        LogErrorF("ChangeSound失敗！ %s", pszPath);
        return false;
    }
    return true;
}

void cMciSound::Play(HWND hWnd, int nSlot, int bNotify, int bKeepPosition, DWORD nPosition)
{
    if (!m_bEnabled) return;
    if (!ValidSlot(nSlot)) return;
    Stop(0);
    MCI_PLAY_PARMS play;
    memset(&play, 0, sizeof(play));
    DWORD dwFlags = 0;
    // Without bKeepPosition, playing starts from nPosition; with it, MCI resumes from the device's
    // current position, such as after a pause.
    if (!bKeepPosition) {
        play.dwFrom = nPosition;
        dwFlags |= MCI_FROM;
    }
    if (bNotify) {
        // With MCI_NOTIFY, MCI posts MM_MCINOTIFY to this window when playing ends.
        play.dwCallback = (DWORD_PTR)hWnd;
        dwFlags |= MCI_NOTIFY;
    }
    mciSendCommandA(m_vSlots[(size_t)nSlot].open.wDeviceID, MCI_PLAY, dwFlags, (DWORD_PTR)&play);
    m_nPlaying = nSlot;
}

void cMciSound::Stop(int bPause)
{
    if (!m_bEnabled) return;
    if (m_nPlaying < 0 || m_nPlaying >= (int)m_vSlots.size()) {
        m_nPlaying = -1;
        return;
    }
    MCIDEVICEID nId = m_vSlots[(size_t)m_nPlaying].open.wDeviceID;
    // Stopping also seeks to the start, so a later play that keeps its position begins at the top;
    // pausing leaves the position where it is.
    if (!bPause) {
        MCIERROR nResult = mciSendCommandA(nId, MCI_STOP, 0, 0);
        if (nResult == 0)
            LogErrorF("Stop成功！ mr = %8x stop =%d", (unsigned)nResult, m_nPlaying);
        else
            LogErrorF("Stop失敗！ mr = %8x stop =%d", (unsigned)nResult, m_nPlaying);
        mciSendCommandA(nId, MCI_SEEK, MCI_SEEK_TO_START, 0);
    } else {
        mciSendCommandA(nId, MCI_PAUSE, 0, 0);
    }
    // The playing slot is forgotten in both cases.
    m_nPlaying = -1;
}

void cMciSound::CloseAll()
{
    for (int i = 0; i < (int)m_vSlots.size(); i++) CloseSlot(i, false);
    m_vSlots.clear();
    m_nPlaying = -1;
}

int cMciSound::Load(HWND hWnd, int nSlot, const char* pszPath, DWORD nPosition)
{
    if (!m_bEnabled) return 1;
    char szExt[MAX_PATH], szPath[MAX_PATH];
    if (!pszPath || !GetExtension(szExt, pszPath)) return 0;
    lstrcpynA(szPath, pszPath, MAX_PATH);
    const char* pszType;
    int bNotify;
    // Examples: "a.MID" opens "a.mid" on the sequencer with notification, and "a.wav" opens on
    // waveaudio without it. Any other extension returns 0 before a device is touched.
    if (strcmp(szExt, "mid") == 0 || strcmp(szExt, "MID") == 0) {
        ReplaceExtension(szPath, pszPath, "mid");
        pszType = "sequencer";
        bNotify = 1;
    } else if (strcmp(szExt, "wav") == 0 || strcmp(szExt, "WAV") == 0) {
        pszType = "waveaudio";
        bNotify = 0;
    } else {
        return 0;
    }
    if (!OpenDevice(nSlot, pszType, szPath)) return 0;
    Play(hWnd, nSlot, bNotify, 0, nPosition);
    return 1;
}
