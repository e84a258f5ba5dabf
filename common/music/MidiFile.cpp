/*
 * Reads a standard MIDI file of format 0 or 1 and rebuilds it in memory as one format-0 track.
 * Load reads the whole file and Parse checks the header. Convert then decodes every track chunk
 * into events with absolute times and running status resolved, merges them by time, and writes
 * them back with an explicit status byte on each event and one closing end-of-track. On any
 * failure the reason is logged and m_vImage stays empty. ReadImageEvent walks the finished image
 * one event at a time.
 */
#include "common/music/MidiFile.h"
#include "common/log/Log.h"
#include <algorithm>
#include <cstring>
#include <new>

namespace {
// One event of a source track: absolute time, status and the bytes after the status in the
// source file; the end-of-track event that the merge appends has no source bytes.
struct sTrackEvent {
    unsigned long long nTime;
    BYTE bStatus;
    // nOff indexes the source bytes after the status byte; nLen is their count.
    size_t nOff;
    size_t nLen;
    bool bEndOfTrack;
};

const BYTE END_OF_TRACK_BODY[] = {0x2F, 0x00};

DWORD BigEndian32(const BYTE* p) { return ((DWORD)p[0] << 24) | ((DWORD)p[1] << 16) | ((DWORD)p[2] << 8) | p[3]; }
int BigEndian16(const BYTE* p) { return (p[0] << 8) | p[1]; }

void PutBigEndian32(BYTE* p, DWORD n)
{
    p[0] = (BYTE)(n >> 24);
    p[1] = (BYTE)(n >> 16);
    p[2] = (BYTE)(n >> 8);
    p[3] = (BYTE)n;
}

// Bytes that follow the status byte of an event starting at pData (bounded by nAvail);
// 0 with bOk false when the event runs past the end.
size_t EventBodySize(BYTE bStatus, const BYTE* pData, size_t nAvail, bool& bOk)
{
    // Program change and channel pressure (0xC0 to 0xDF) carry one data byte, and the other
    // channel messages carry two. A meta event is a type byte, a length and data, while F0 and F7
    // are a length and data. Example: FF 51 03 plus three bytes gives 1 + 1 + 3 = 5.
    bOk = false;
    size_t nHead = 0;
    if (bStatus == 0xFF) {
        if (nAvail < 1) return 0;
        nHead = 1;  // the meta type
    } else if (bStatus != 0xF0 && bStatus != 0xF7) {
        size_t n = (bStatus >= 0xC0 && bStatus <= 0xDF) ? 1 : 2;
        if (n > nAvail) return 0;
        bOk = true;
        return n;
    }
    DWORD nLen = 0;
    int nVar = ReadVarLen(pData + nHead, &nLen, nAvail - nHead);
    if (nVar == 0) return 0;
    size_t nTotal = nHead + (size_t)nVar + nLen;
    if (nTotal > nAvail) return 0;
    bOk = true;
    return nTotal;
}

// Reads one track chunk's events; false when an event runs past the chunk.
bool ReadTrack(const std::vector<BYTE>& vData, size_t nPos, size_t nEnd, std::vector<sTrackEvent>& vEvents,
               unsigned long long& nEndTime)
{
    unsigned long long nTime = 0;
    BYTE bRunning = 0;
    while (nPos < nEnd) {
        DWORD nDelta = 0;
        int nVar = ReadVarLen(&vData[nPos], &nDelta, nEnd - nPos);
        if (nVar == 0) return false;
        nPos += (size_t)nVar;
        nTime += nDelta;
        if (nPos >= nEnd) return false;
        BYTE bStatus = vData[nPos];
        if (bStatus & 0x80) {
            nPos++;
            // Running status carries channel messages only, also across meta and system events.
            if (bStatus < 0xF0) bRunning = bStatus;
        } else {
            if (!bRunning) return false;
            bStatus = bRunning;
        }
        bool bOk = false;
        size_t nBody = EventBodySize(bStatus, vData.data() + nPos, nEnd - nPos, bOk);
        if (!bOk) return false;
        // The end-of-track event is not kept, and any bytes after it in the chunk are ignored.
        // Convert adds a single one at the latest end time of all tracks.
        if (bStatus == 0xFF && vData[nPos] == 0x2F) {
            nEndTime = nTime;
            return true;
        }
        vEvents.push_back(sTrackEvent{nTime, bStatus, nPos, nBody, false});
        nPos += nBody;
    }
    // A track cut at its chunk's end without an end-of-track event ends with its last event.
    nEndTime = nTime;
    return true;
}
}

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte.
// Example: 200 is groups 0x01 and 0x48, written as 0x81 0x48. pOut needs room for four bytes, and
// 0 means the value is too large.
int WriteVarLen(BYTE* pOut, DWORD nValue)
{
    if (nValue > MIDI_VARLEN_MAX) return 0;
    BYTE bGroups[4];
    int n = 0;
    do {
        bGroups[n++] = (BYTE)(nValue & 0x7F);
        nValue >>= 7;
    } while (nValue);
    for (int i = 0; i < n; i++) pOut[i] = (BYTE)(bGroups[n - 1 - i] | (i < n - 1 ? 0x80 : 0));
    return n;
}

// Reads at most four bytes and returns 0 when the bytes run out or the fourth still has its top
// bit set. Example: 0x81 0x48 gives (1 << 7) | 0x48 = 200 and returns 2.
int ReadVarLen(const BYTE* pData, DWORD* pnValue, size_t nAvail)
{
    DWORD nValue = 0;
    for (int i = 0; i < 4; i++) {
        if ((size_t)i >= nAvail) return 0;
        nValue = (nValue << 7) | (pData[i] & 0x7F);
        if (!(pData[i] & 0x80)) {
            *pnValue = nValue;
            return i + 1;
        }
    }
    return 0;
}

// nPos must be at a delta time, and the byte after it is read as an explicit status, which holds
// for images from Convert. ev.pEvent points into vImage, and nNextPos is where the next delta
// starts.
bool ReadImageEvent(const std::vector<BYTE>& vImage, size_t nPos, sMidiImageEvent& ev)
{
    size_t nSize = vImage.size();
    if (nPos >= nSize) return false;
    int nVar = ReadVarLen(&vImage[nPos], &ev.nDelta, nSize - nPos);
    if (nVar == 0 || nPos + (size_t)nVar >= nSize) return false;
    size_t nStart = nPos + (size_t)nVar;
    bool bOk = false;
    size_t nBody = EventBodySize(vImage[nStart], &vImage[nStart] + 1, nSize - nStart - 1, bOk);
    if (!bOk) return false;
    ev.pEvent = &vImage[nStart];
    ev.nEventSize = 1 + nBody;
    ev.nNextPos = nStart + 1 + nBody;
    return true;
}

cMidiFile::cMidiFile() {}

cMidiFile::cMidiFile(const char* pszPath)
{
    m_strName = pszPath ? pszPath : "";
    Load(m_strName.c_str());
}

cMidiFile::~cMidiFile() {}

WORD cMidiFile::GetDivision() const
{
    // No image, or one shorter than the header plus track header, gives 0; otherwise the result is
    // bytes 12 and 13, copied from the source header.
    if (m_vImage.size() < MIDI_IMAGE_EVENTS_POS) return 0;
    return (WORD)BigEndian16(&m_vImage[12]);
}

int cMidiFile::Load(const char* pszPath)
{
    m_vImage.clear();
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE) {
        LogBoth("Midi %s Create ファイルが開けません", m_strName.c_str());
        return 0;
    }
    std::vector<BYTE> vData;
    LARGE_INTEGER nSize;
    // Files of 0x7FFFFFFF bytes or more are refused so that the size fits the DWORD that ReadFile
    // takes.
    bool bRead = GetFileSizeEx(hFile, &nSize) && nSize.QuadPart < 0x7FFFFFFF;
    if (bRead) {
        try {
            vData.resize((size_t)nSize.QuadPart);
        } catch (const std::bad_alloc&) {
            bRead = false;
        }
    }
    DWORD nGot = 0;
    if (bRead && !vData.empty())
        bRead = ReadFile(hFile, vData.data(), (DWORD)vData.size(), &nGot, nullptr) && nGot == vData.size();
    CloseHandle(hFile);
    if (!bRead) {
        LogBoth("Midi %s Create ファイルが開けません", m_strName.c_str());
        return 0;
    }
    std::vector<BYTE> vImage;
    if (!Parse(vData, vImage)) return 0;
    m_vImage.swap(vImage);
    return 1;
}

bool cMidiFile::Refuse(const char* pszReason)
{
    LogBoth("Midi %s Init %s", m_strName.c_str(), pszReason);
    return false;
}

bool cMidiFile::Parse(const std::vector<BYTE>& vData, std::vector<BYTE>& vImage)
{
    vImage.clear();
    size_t nSize = vData.size();
    const BYTE* p = vData.data();
    if (nSize < 4 || memcmp(p, "MThd", 4) != 0) return Refuse("標準MIDIでない(4)");
    if (nSize < 14 || BigEndian32(p + 4) != 6) return Refuse("標準MIDIでない(6)");
    int nFormat = BigEndian16(p + 8);
    if (nFormat == 2) return Refuse("対応フォーマットが2でない");
    if (nFormat > 2) return Refuse("対応フォーマットが0または1でない");
    // The first chunk after the 14-byte header must be a track. 22 bytes cover its 8-byte chunk
    // header, which also lets Convert read the track count and division.
    if (nSize < 22 || memcmp(p + 14, "MTrk", 4) != 0) return Refuse("標準MIDIでない(4)");
    return Convert(vData, vImage);
}

bool cMidiFile::Convert(const std::vector<BYTE>& vData, std::vector<BYTE>& vImage)
{
    const char* pszBroken = "トラックのデータが壊れている";
    int nTracks = BigEndian16(&vData[10]);
    if (nTracks == 0) return Refuse(pszBroken);

    std::vector<std::vector<sTrackEvent>> vTracks;
    unsigned long long nLatestEnd = 0;
    size_t nPos = 14;
    // Only track chunks count toward nTracks. The loop ends with a refusal once fewer than 8 bytes
    // remain before enough tracks are found, and the length check keeps nPos within vData.
    while ((int)vTracks.size() < nTracks) {
        if (vData.size() - nPos < 8) return Refuse(pszBroken);
        DWORD nLength = BigEndian32(&vData[nPos + 4]);
        if (nLength > vData.size() - nPos - 8) return Refuse(pszBroken);
        size_t nBody = nPos + 8;
        size_t nEnd = nBody + nLength;
        // Chunks of other kinds are skipped, as the file format asks of readers.
        if (memcmp(&vData[nPos], "MTrk", 4) == 0) {
            vTracks.emplace_back();
            unsigned long long nEndTime = 0;
            if (!ReadTrack(vData, nBody, nEnd, vTracks.back(), nEndTime)) return Refuse(pszBroken);
            nLatestEnd = std::max(nLatestEnd, nEndTime);
        }
        nPos = nEnd;
    }
    // Every event's time is at most its track's end, so this event sorts last. At an equal time it
    // also stays last, because the stable sort keeps the order of vMerged, where it was added
    // last.
    vTracks.back().push_back(sTrackEvent{nLatestEnd, 0xFF, 0, sizeof(END_OF_TRACK_BODY), true});

    // Merge: the earliest event first; on equal times the track that comes first in the file.
    std::vector<const sTrackEvent*> vMerged;
    for (const auto& vTrack : vTracks)
        for (const auto& ev : vTrack) vMerged.push_back(&ev);
    std::stable_sort(vMerged.begin(), vMerged.end(),
                     [](const sTrackEvent* a, const sTrackEvent* b) { return a->nTime < b->nTime; });

    vImage.assign(MIDI_IMAGE_EVENTS_POS, 0);
    memcpy(&vImage[0], "MThd", 4);
    PutBigEndian32(&vImage[4], 6);
    vImage[11] = 1;  // format 0, one track
    vImage[12] = vData[12];
    vImage[13] = vData[13];
    memcpy(&vImage[14], "MTrk", 4);
    unsigned long long nPrev = 0;
    for (const sTrackEvent* pEv : vMerged) {
        BYTE bDelta[4];
        // Deltas are clamped to 32 bits, and WriteVarLen refuses any above MIDI_VARLEN_MAX.
        int nVar = WriteVarLen(bDelta, (DWORD)std::min<unsigned long long>(pEv->nTime - nPrev, 0xFFFFFFFFull));
        if (nVar == 0) {
            vImage.clear();
            return Refuse(pszBroken);
        }
        nPrev = pEv->nTime;
        vImage.insert(vImage.end(), bDelta, bDelta + nVar);
        // Every event gets its status byte, so the image never uses running status.
        vImage.push_back(pEv->bStatus);
        const BYTE* pBody = pEv->bEndOfTrack ? END_OF_TRACK_BODY : &vData[pEv->nOff];
        vImage.insert(vImage.end(), pBody, pBody + pEv->nLen);
    }
    // The track length is written once all events are in, as the count of bytes from
    // MIDI_IMAGE_EVENTS_POS to the end.
    PutBigEndian32(&vImage[MIDI_IMAGE_TRACK_LENGTH_POS], (DWORD)(vImage.size() - MIDI_IMAGE_EVENTS_POS));
    return true;
}
