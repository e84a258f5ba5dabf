// Helpers of the music tests: standard MIDI file building, the report log, and fake player
// libraries behind the music manager's library access.
#pragma once
#include "common/music/GgsApi.h"
#include "common/music/VoxApi.h"
#include "tests/support/TestSupport.h"
#include <string>
#include <vector>

typedef std::vector<unsigned char> tBytes;

// Big-endian chunks of a standard MIDI file.
class cSmf {
public:
    cSmf& Header(int nFormat, int nTracks, int nDivision, int nLength = 6);
    cSmf& Chunk(const char* pszId, const tBytes& vBody);
    cSmf& Track(const tBytes& vEvents) { return Chunk("MTrk", vEvents); }
    cSmf& Raw(const tBytes& v);
    const tBytes& Get() const { return m_v; }

private:
    cSmf& Be32(unsigned n);
    tBytes m_v;
};

// The single-track image that a list of merged events becomes.
tBytes ImageOf(int nDivision, const tBytes& vEvents);
tBytes Concat(std::initializer_list<tBytes> parts);

// Log files are written in text mode: their lines end in CR LF.
std::string WithoutCR(const std::string& s);

// A report log in a fresh folder for the length of a test.
class cReportLog {
public:
    cReportLog();
    std::string Text() const;  // without the CRs

private:
    cTempDir m_Dir;
    std::string m_strPath;
};

// The calls that the fake libraries received, one line each.
extern std::vector<std::string> g_vFakeCalls;

struct sFakeLibraryState {
    bool bVoxPresent = true;
    bool bGgsPresent = true;
    bool bGgsMissingPlay = false;  // the MIDI library lacks its GGS4Play entry
    int nGgsOpenResult = GGS_OK;
    int nGgsAddResult = GGS_OK;
    bool bVoxLoadFails = false;
    int nVoxCreated = 0;
    int nVoxDeleted = 0;
};

// While alive, the music code reaches these fakes instead of the real libraries.
class cFakeLibraries {
public:
    cFakeLibraries();
    ~cFakeLibraries();
    sFakeLibraryState& State();
};

// While alive, the music code loads the real libraries, or finds none when bAbsent.
class cSystemLibraries {
public:
    explicit cSystemLibraries(bool bVoxAbsent = false, bool bGgsAbsent = false);
    ~cSystemLibraries();
};

// The folder of the running program (where the stand-ins are built), with a backslash.
std::string ProgramFolder();
