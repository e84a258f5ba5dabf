// Standard MIDI files (format 0 and 1) read into one merged single-track image.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// Layout of the single-track image: the 14-byte header chunk, then "MTrk" and its length.
const int MIDI_IMAGE_TRACK_LENGTH_POS = 18;
const int MIDI_IMAGE_EVENTS_POS = 22;
const DWORD MIDI_VARLEN_MAX = 0x0FFFFFFF;

// Standard-MIDI-file variable-length numbers. WriteVarLen: bytes written (1..4), 0 for a value
// above MIDI_VARLEN_MAX. ReadVarLen: bytes used (1..4), 0 when the number is longer than four
// bytes or runs past nAvail bytes.
int WriteVarLen(BYTE* pOut, DWORD nValue);
int ReadVarLen(const BYTE* pData, DWORD* pnValue, size_t nAvail = 4);

class cMidiFile {
public:
    cMidiFile();
    explicit cMidiFile(const char* pszPath);
    virtual ~cMidiFile();

    int Load(const char* pszPath);
    // Builds the image from the whole file's bytes; false (with the reason in the report log)
    // when the file is refused.
    bool Parse(const std::vector<BYTE>& vData, std::vector<BYTE>& vImage);

    bool HasImage() const { return !m_vImage.empty(); }
    const std::vector<BYTE>& GetImage() const { return m_vImage; }
    const std::string& GetName() const { return m_strName; }
    // Ticks per quarter note (or the SMPTE word) copied from the source file.
    WORD GetDivision() const;
    // Offset just past the last event of the image.
    size_t GetImageEnd() const { return m_vImage.size(); }

protected:
    std::string m_strName;
    std::vector<BYTE> m_vImage;

private:
    bool Convert(const std::vector<BYTE>& vData, std::vector<BYTE>& vImage);
    bool Refuse(const char* pszReason);
    cMidiFile(const cMidiFile&) = delete;
    cMidiFile& operator=(const cMidiFile&) = delete;
};

// One event of the image: its delta time and the whole event from its status byte on.
struct sMidiImageEvent {
    DWORD nDelta;
    const BYTE* pEvent;
    size_t nEventSize;
    size_t nNextPos;  // image offset of the event after it
};
// Reads the event at nPos of a well-formed image (one that cMidiFile built).
bool ReadImageEvent(const std::vector<BYTE>& vImage, size_t nPos, sMidiImageEvent& ev);
