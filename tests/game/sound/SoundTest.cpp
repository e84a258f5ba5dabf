// Sound effects on Wine's DirectSound with the null ALSA device: WAVE files accepted and
// refused, buffers in round robin, volumes, the cursor sound and the silent layer.
#include "common/log/Log.h"
#include "game/graphics/Sound.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {

// A chunk: id, size as stated (default: the real size) and the bytes, padded to even.
cBytes& Chunk(cBytes& b, const char* pszId, const std::vector<unsigned char>& v, long long nStated = -1)
{
    b.Raw(std::vector<unsigned char>(pszId, pszId + 4)).I32(nStated < 0 ? (long long)v.size() : nStated).Raw(v);
    if (v.size() % 2) b.I8(0);
    return b;
}

// The format record's first nBytes: PCM 22050 Hz, 8 bits, mono, with the extension size.
std::vector<unsigned char> Fmt(int nBytes, int nCbSize = 0, int nTag = 1)
{
    cBytes f;
    f.I16(nTag).I16(1).I32(22050).I32(22050).I16(1).I16(8).I16(nCbSize);
    std::vector<unsigned char> v = f.Get();
    v.resize((size_t)nBytes, 0xEE);
    return v;
}

std::vector<unsigned char> Samples(size_t n)
{
    std::vector<unsigned char> v(n);
    for (size_t i = 0; i < n; i++) v[i] = (i / 25) % 2 ? 0xC0 : 0x40;
    return v;
}

// RIFF "WAVE" around the given chunks.
std::vector<unsigned char> Riff(const cBytes& chunks, const char* pszForm = "WAVE", const char* pszRiff = "RIFF")
{
    cBytes b;
    b.Raw(std::vector<unsigned char>(pszRiff, pszRiff + 4)).I32((long long)chunks.Get().size() + 4)
        .Raw(std::vector<unsigned char>(pszForm, pszForm + 4)).Raw(chunks.Get());
    return b.Get();
}

std::vector<unsigned char> Wave(size_t nSamples)
{
    cBytes c;
    Chunk(c, "fmt ", Fmt(16));
    Chunk(c, "data", Samples(nSamples));
    return Riff(c);
}

const char* const LONG_MSG =
    "の読み込みに失敗しました…。対応していない形式か、不正なwavファイルです。"
    "本ソフトではWave拡張フォーマットが無効かつ非圧縮のPCM形式のみ再生できます。";
const char* const SHORT_MSG = "の読み込みに失敗しました…\r\n不正なファイルです。";

class SoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetReportFile(m_strReport.c_str());
        m_hWnd = CreateWindowA("STATIC", "sound", WS_OVERLAPPED, 0, 0, 64, 64, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_hWnd);
        ASSERT_TRUE(DS_Init(m_hWnd, 22050, 8, 1));
    }
    void TearDown() override
    {
        ReleaseAllSounds();
        EXPECT_EQ(nullptr, g_DS.lpDS);
        DestroyWindow(m_hWnd);
    }
    std::string File(const std::string& strName, const std::vector<unsigned char>& v)
    {
        std::string strPath = m_Dir / strName;
        EXPECT_TRUE(WriteFileBytes(strPath, v));
        return strPath;
    }
    std::string Report() { return ReadFileText(m_strReport); }
    DSSOUNDDEF Def(const std::string& strFile, int nCount, int nVolume)
    {
        DSSOUNDDEF def = {};
        strcpy(def.szFileName, strFile.c_str());
        def.nCount = nCount;
        def.nVolume = nVolume;
        def.nFlag = 1;
        return def;
    }
    bool Playing(IDirectSoundBuffer* lpBuffer)
    {
        DWORD dw = 0;
        return lpBuffer && SUCCEEDED(lpBuffer->GetStatus(&dw)) && (dw & DSBSTATUS_PLAYING);
    }

    cTempDir m_Dir;
    std::string m_strReport = m_Dir / "Report_Game.txt";
    HWND m_hWnd = nullptr;
    std::vector<DSSOUNDDATA> m_vTable;
    std::vector<DSSOUNDDEF> m_vDefs;
};

}  // namespace

TEST_F(SoundTest, DeviceOpensOnTheNullDevice)
{
    EXPECT_TRUE(g_DS.bFound);
    ASSERT_NE(nullptr, g_DS.lpDS);
    ASSERT_NE(nullptr, g_DS.lpPrimary);
    EXPECT_EQ(m_hWnd, g_DS.hWnd);
    WAVEFORMATEX wf = {};
    DWORD dw = 0;
    ASSERT_TRUE(SUCCEEDED(g_DS.lpPrimary->GetFormat(&wf, sizeof(wf), &dw)));
    EXPECT_EQ(WAVE_FORMAT_PCM, wf.wFormatTag);
    // A second call keeps the open device.
    IDirectSound* lpDS = g_DS.lpDS;
    EXPECT_TRUE(DS_Init(m_hWnd, 22050, 8, 1));
    EXPECT_EQ(lpDS, g_DS.lpDS);
    EXPECT_EQ("", Report());
}

TEST_F(SoundTest, WaveFilesAcceptedAndRefused)
{
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        bool bOk;
        const char* pszMsg;  // the text logged after the file name, or "" for none
    };
    auto fmtData = [](const std::vector<unsigned char>& fmt, size_t nData) {
        cBytes c;
        Chunk(c, "fmt ", fmt);
        Chunk(c, "data", Samples(nData));
        return Riff(c);
    };
    cBytes listBetween;
    Chunk(listBetween, "fmt ", Fmt(16));
    Chunk(listBetween, "LIST", {'I', 'N', 'F', 'O', 1, 2, 3});
    Chunk(listBetween, "data", Samples(9));
    cBytes noFmt, noData, emptyData, dataLies, fmtLies, extensible;
    Chunk(noFmt, "data", Samples(10));
    Chunk(noData, "fmt ", Fmt(16));
    Chunk(emptyData, "fmt ", Fmt(16));
    Chunk(emptyData, "data", {});
    Chunk(dataLies, "fmt ", Fmt(16));
    Chunk(dataLies, "data", Samples(100), 1000);
    Chunk(fmtLies, "fmt ", Fmt(10), 18);
    Chunk(extensible, "fmt ", Fmt(40, 22, 0xFFFE));
    Chunk(extensible, "data", Samples(10));
    std::vector<unsigned char> truncated = Wave(100);
    truncated.resize(30);
    std::vector<unsigned char> hugeData = fmtData(Fmt(16), 4);
    memcpy(&hugeData[hugeData.size() - 8], "data\xF0\xFF\xFF\x7F", 8);

    Case cases[] = {
        {"fmt of 16 bytes", fmtData(Fmt(16), 10), true, ""},
        {"fmt of 18 bytes, no extension", fmtData(Fmt(18), 11), true, ""},
        {"fmt of 14 bytes", fmtData(Fmt(14), 10), true, ""},
        {"fmt of 20 bytes, first 18 used", fmtData(Fmt(20), 10), true, ""},
        {"a chunk between fmt and data", Riff(listBetween), true, ""},
        {"fmt of 13 bytes", fmtData(Fmt(13), 10), false, LONG_MSG},
        {"fmt with an extension size", fmtData(Fmt(18, 2), 10), false, LONG_MSG},
        {"extensible format", Riff(extensible), false, LONG_MSG},
        {"not RIFF", Riff(listBetween, "WAVE", "RIFX"), false, SHORT_MSG},
        {"RIFF of another form", Riff(listBetween, "AVI "), false, SHORT_MSG},
        {"no fmt chunk", Riff(noFmt), false, ""},
        {"no data chunk", Riff(noData), false, ""},
        {"empty data chunk", Riff(emptyData), false, ""},
        {"data chunk longer than the file", Riff(dataLies), false, SHORT_MSG},
        {"data chunk of 2 GB", hugeData, false, SHORT_MSG},
        {"fmt chunk longer than the file", Riff(fmtLies), false, LONG_MSG},
        {"truncated in the format", truncated, false, LONG_MSG},
        {"empty file", {}, false, SHORT_MSG},
    };
    int n = 0;
    for (auto& c : cases) {
        std::string strPath = File("case" + std::to_string(n++) + ".wav", c.bytes);
        SetReportFile(m_strReport.c_str());
        DSWAVEDATA wave = {};
        EXPECT_EQ(c.bOk, DSLoadWave(strPath.c_str(), &wave)) << c.name;
        std::string strWant = *c.pszMsg ? strPath + " " + c.pszMsg + "\r\n" : "";
        EXPECT_EQ(strWant, Report()) << c.name;
        if (c.bOk) {
            ASSERT_NE(nullptr, wave.lpData);
            EXPECT_EQ(22050u, wave.wf.nSamplesPerSec) << c.name;
            EXPECT_EQ(0, wave.wf.cbSize);
            EXPECT_EQ(0, memcmp(wave.lpData, Samples(wave.dwSize).data(), wave.dwSize)) << c.name;
        } else {
            EXPECT_EQ(nullptr, wave.lpData);
        }
        DSReleaseWave(&wave);
        EXPECT_EQ(nullptr, wave.lpData);
    }
    DSWAVEDATA wave = {};
    SetReportFile(m_strReport.c_str());
    EXPECT_FALSE(DSLoadWave((m_Dir / "missing.wav").c_str(), &wave));
    EXPECT_EQ("", Report());
}

TEST_F(SoundTest, RefusedFilesLeaveEntriesSilent)
{
    // Not a WAVE file: the short text, then the entry's own. No fmt chunk: only the entry's.
    std::string strBad = File("bad.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '});
    cBytes noFmt;
    Chunk(noFmt, "data", Samples(10));
    std::string strNoFmt = File("nofmt.wav", Riff(noFmt));
    m_vTable.resize(2);
    m_vDefs = {Def(strBad, 1, 0), Def(strNoFmt, 2, 0)};
    EXPECT_EQ(1, DSLoadAll(&m_vTable, &m_vDefs, 0));
    EXPECT_EQ(strBad + " " + SHORT_MSG + "\r\n" + strBad + " の読み込みに失敗しました！\r\n" +
              strNoFmt + " の読み込みに失敗しました！\r\n", Report());
    // Failed: the array is there with no buffer and a count of 0; a play does nothing.
    for (DSSOUNDDATA& s : m_vTable) {
        ASSERT_NE(nullptr, s.lplpBuffer);
        EXPECT_EQ(nullptr, s.lplpBuffer[0]);
        EXPECT_EQ(0, s.nCount);
        DSPlay(&s, 0);
        EXPECT_EQ(0, s.nNext);
        EXPECT_EQ(0, DSSetVolume(&s, 0, -100, 0));
    }
    // DSLoadAll does not try them again.
    SetReportFile(m_strReport.c_str());
    DSLoadAll(&m_vTable, &m_vDefs, 0);
    EXPECT_EQ("", Report());
}

// Chunk sizes that send the system's chunk search back onto a chunk it has passed (so that it
// never ends) or off the end of the file: 20-byte files whose one chunk wraps, runs past the
// end, or wraps once its odd size is padded; a data chunk met first that wraps; a whole format
// chunk that claims nearly 4 GB. Each is refused with the short text and the entry's own
// message, its entry stays silent, and the entries after it load.
TEST_F(SoundTest, ChunksThatLeaveTheFileAreRefused)
{
    auto tiny = [](const char* pszId, long long nSize) {
        cBytes b;
        b.Raw({'R', 'I', 'F', 'F'}).I32(12).Raw({'W', 'A', 'V', 'E'});
        b.Raw(std::vector<unsigned char>(pszId, pszId + 4)).I32(nSize);
        return b.Get();
    };
    cBytes hugeFmt;
    Chunk(hugeFmt, "fmt ", Fmt(18), 0xFFFFFFF8);
    Chunk(hugeFmt, "data", Samples(10));
    struct {
        const char* pszName;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {"wrap", tiny("JUNK", 0xFFFFFFF8)},
        {"past the end", tiny("JUNK", 0x100)},
        {"odd", tiny("JUNK", 0xFFFFFFF7)},
        {"data first", tiny("data", 0xFFFFFFF8)},
        {"format of 4 GB", Riff(hugeFmt)},
    };
    std::string strWant;
    m_vDefs.clear();
    for (auto& c : cases) {
        std::string strPath = File(std::string(c.pszName) + ".wav", c.bytes);
        m_vDefs.push_back(Def(strPath, 2, 0));
        strWant += strPath + " " + SHORT_MSG + "\r\n" + strPath + " の読み込みに失敗しました！\r\n";
    }
    EXPECT_EQ(20u, cases[0].bytes.size());
    m_vDefs.push_back(Def(File("good.wav", Wave(100)), 1, 0));
    m_vTable.resize(m_vDefs.size());
    EXPECT_EQ(1, DSLoadAll(&m_vTable, &m_vDefs, 0));
    EXPECT_EQ(strWant, Report());
    for (size_t i = 0; i + 1 < m_vTable.size(); i++) {
        EXPECT_EQ(0, m_vTable[i].nCount) << cases[i].pszName;
        EXPECT_EQ(nullptr, m_vTable[i].lplpBuffer[0]) << cases[i].pszName;
    }
    EXPECT_EQ(1, m_vTable.back().nCount);
    EXPECT_NE(nullptr, m_vTable.back().lplpBuffer[0]);
}

TEST_F(SoundTest, AnEntryWithNoFileIsSilentWithoutAReport)
{
    // A project's sound list may leave numbers unset: no load is tried and nothing is logged.
    m_vTable.resize(1);
    m_vDefs = {Def("", 1, 0)};
    EXPECT_EQ(1, DSLoadAll(&m_vTable, &m_vDefs, 0));
    EXPECT_EQ("", Report());
    EXPECT_EQ(nullptr, m_vTable[0].lplpBuffer);
    DSPlay(&m_vTable[0], 0);
    EXPECT_EQ(0, DSSetVolume(&m_vTable[0], 0, -100, 0));
}

TEST_F(SoundTest, RoundRobinOverDuplicatedBuffers)
{
    // Ten seconds: every buffer still plays when it is looked at.
    std::string strWave = File("se.wav", Wave(22050 * 10));
    m_vTable.resize(1);
    m_vDefs = {Def(strWave, 3, 0)};
    DSLoadAll(&m_vTable, &m_vDefs, 0);
    DSSOUNDDATA& s = m_vTable[0];
    ASSERT_EQ(3, s.nCount);
    EXPECT_STREQ(strWave.c_str(), s.szFileName);
    for (int i = 0; i < 3; i++) ASSERT_NE(nullptr, s.lplpBuffer[i]);
    EXPECT_NE(s.lplpBuffer[0], s.lplpBuffer[1]);
    EXPECT_NE(s.lplpBuffer[1], s.lplpBuffer[2]);
    DSBCAPS caps = {};
    caps.dwSize = sizeof(caps);
    ASSERT_TRUE(SUCCEEDED(s.lplpBuffer[2]->GetCaps(&caps)));
    EXPECT_EQ(22050u * 10, caps.dwBufferBytes);
    EXPECT_TRUE(caps.dwFlags & DSBCAPS_CTRLVOLUME);

    // Four plays use buffers 0, 1, 2, 0; every buffer then plays.
    const int anNext[4] = {1, 2, 0, 1};
    for (int i = 0; i < 4; i++) {
        DSPlay(&s, 0);
        EXPECT_EQ(anNext[i], s.nNext) << i;
        EXPECT_TRUE(Playing(s.lplpBuffer[i % 3])) << i;
    }
    // A stopped buffer moved on is started again from the beginning.
    s.lplpBuffer[1]->Stop();
    s.lplpBuffer[1]->SetCurrentPosition(200000);
    DSPlay(&s, 0);
    EXPECT_TRUE(Playing(s.lplpBuffer[1]));
    DWORD dwPlay = 0, dwWrite = 0;
    ASSERT_TRUE(SUCCEEDED(s.lplpBuffer[1]->GetCurrentPosition(&dwPlay, &dwWrite)));
    EXPECT_LT(dwPlay, 200000u);
}

TEST_F(SoundTest, VolumesSetClampedAndRelative)
{
    std::string strWave = File("se.wav", Wave(2000));
    m_vTable.resize(3);
    m_vDefs = {Def(strWave, 2, -500), Def(strWave, 1, -700), Def(strWave, 1, 0)};
    DSLoadAll(&m_vTable, &m_vDefs, 0);
    EXPECT_EQ(-500, DSGetVolume(&m_vTable[0], 0));
    EXPECT_EQ(-500, DSGetVolume(&m_vTable[0], 1));
    EXPECT_EQ(-700, DSGetVolume(&m_vTable[1], 0));
    EXPECT_EQ(0, DSGetVolume(&m_vTable[2], 0));

    struct { int nStart, nVolume; char bRelative; int nSet; } cases[] = {
        {0, -20000, 0, -10000}, {0, 5, 0, 0}, {0, -1234, 0, -1234},
        {-9000, -2000, 1, -10000}, {-100, 500, 1, 0}, {-3000, 1000, 1, -2000},
        {-3000, 0x7FFFFFFF, 1, 0}, {-3000, -0x7FFFFFFF, 1, -10000}, {-3000, 200, 2, 0},  // only a flag of 1 is relative
    };
    DSSOUNDDATA* p = &m_vTable[1];
    for (auto& c : cases) {
        DSSetVolume(p, 0, c.nStart, 0);
        EXPECT_EQ(c.nSet, DSSetVolume(p, 0, c.nVolume, c.bRelative)) << c.nStart << " " << c.nVolume;
        EXPECT_EQ(c.nSet, DSGetVolume(p, 0));
    }
    // No buffer at the index: nothing set, 0.
    EXPECT_EQ(0, DSSetVolume(p, 1, -100, 0));
    EXPECT_EQ(0, DSSetVolume(p, -1, -100, 0));
    EXPECT_EQ(0, DSGetVolume(p, 5));

    // Loaded entries are left as they are; a volume given to DSLoadAll overrides the others.
    IDirectSoundBuffer* lpFirst = m_vTable[0].lplpBuffer[0];
    m_vTable.push_back(DSSOUNDDATA());
    m_vDefs.push_back(Def(strWave, 1, -700));
    DSLoadAll(&m_vTable, &m_vDefs, -300);
    EXPECT_EQ(lpFirst, m_vTable[0].lplpBuffer[0]);
    EXPECT_EQ(-500, DSGetVolume(&m_vTable[0], 0));
    EXPECT_EQ(-300, DSGetVolume(&m_vTable[3], 0));
}

TEST_F(SoundTest, CursorSoundByDirectionAndOption)
{
    std::string strWave = File("cursor.wav", Wave(4000));
    m_vTable.resize(1);
    m_vDefs = {Def(strWave, 4, 0)};
    DSLoadAll(&m_vTable, &m_vDefs, 0);
    struct { WORD wKey; int nOptions; int nPlays; } cases[] = {
        {1, 2, 0}, {2, 2, 0}, {4, 2, 1}, {8, 2, 1}, {4, 1, 0}, {8, 1, 0}, {1, 1, 1}, {2, 1, 1},
        {1 | 4, 3, 2}, {2 | 8, 3, 2}, {4, 3, 1}, {0, 3, 0}, {16, 3, 0}, {1 | 4, 0, 0},
    };
    for (auto& c : cases) {
        m_vTable[0].nNext = 0;
        PlayCursorSound(&c.wKey, c.nOptions, 0);
        EXPECT_EQ(c.nPlays, m_vTable[0].nNext) << c.wKey << " option " << c.nOptions;
    }
}

TEST_F(SoundTest, VolumeSettingTable)
{
    const int anWant[11] = {-10000, -3000, -2000, -1300, -800, -500, -300, -150, -80, -30, 0};
    for (int i = 0; i <= 10; i++) EXPECT_EQ(anWant[i], SeVolumeFromSetting(i));
    EXPECT_EQ(-10000, SeVolumeFromSetting(-1));
    EXPECT_EQ(0, SeVolumeFromSetting(11));
    EXPECT_EQ(-150, SeVolumeFromSetting(7));
}

TEST_F(SoundTest, LongNamesLoadAndAreCutNotOverflowed)
{
    // A name longer than the entry's field and the log's line: refused, logged cut.
    std::string strName = m_Dir / (std::string(600, 'a') + "表.wav");
    DSSOUNDDATA s = {};
    EXPECT_FALSE(DSLoadSound(&s, strName.c_str(), 1, 0));
    std::string strLog = Report();
    EXPECT_LE(strLog.size(), 1025u);
    EXPECT_EQ(0u, strLog.find(m_Dir.Path()));
    ReleaseSound(&s);
    EXPECT_EQ(nullptr, s.lplpBuffer);

    // A long name still loads; the entry keeps what fits of it, cut before a character that
    // would be halved: "表" sits on bytes 258 and 259 of a 264-byte relative name.
    cChangeDir cd(m_Dir.Path());
    std::string strFile = std::string(18, 'a') + "表.wav";
    ASSERT_TRUE(WriteFileBytes(strFile, Wave(100)));
    std::string strLong;
    for (int i = 0; i < 120; i++) strLong += ".\\";
    strLong += strFile;
    ASSERT_EQ(264u, strLong.size());
    DSSOUNDDATA t = {};
    ASSERT_TRUE(DSLoadSound(&t, strLong.c_str(), 2, 0));
    EXPECT_EQ(2, t.nCount);
    EXPECT_EQ(strLong.substr(0, 258), std::string(t.szFileName));
    ReleaseSound(&t);
}

TEST(SoundWithoutDevice, EverythingIsANoOp)
{
    ASSERT_EQ(nullptr, g_DS.lpDS);
    DSSOUNDDATA s = {};
    EXPECT_TRUE(DSLoadSound(&s, "no\\such.wav", 3, -100));
    EXPECT_EQ(nullptr, s.lplpBuffer);
    IDirectSoundBuffer* lp = nullptr;
    EXPECT_TRUE(DSCreateSoundBuffer(&lp, "no\\such.wav"));
    EXPECT_TRUE(DSDuplicateBuffer(&lp, nullptr));
    DSPlay(&s, 0);
    EXPECT_EQ(0, DSSetVolume(&s, 0, -100, 0));
    EXPECT_EQ(0, DSGetVolume(&s, 0));
    std::vector<DSSOUNDDATA> vTable(2);
    std::vector<DSSOUNDDEF> vDefs(2);
    EXPECT_EQ(1, DSLoadAll(&vTable, &vDefs, 0));
    EXPECT_EQ(nullptr, vTable[0].lplpBuffer);
    WORD w = 15;
    PlayCursorSound(&w, 3, 0);
    ReleaseAllSounds();
}
