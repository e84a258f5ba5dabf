#include "common/music/BgmManager.h"
#include "common/music/MidiFile.h"
#include "tests/common/music/MusicTestSupport.h"
#include "tools/standins/ggs/GgsSequencer.h"
#include <gtest/gtest.h>

namespace {
// The end-of-track meta event that closes every test song.
const tBytes END = {0xFF, 0x2F, 0x00};

class cRecordingOutput : public iMidiOutput {
public:
    // Short messages, kept until Take empties them; system exclusive blocks go to vLong, which
    // Take never clears.
    std::vector<DWORD> vSent;
    std::vector<tBytes> vLong;
    void Send(DWORD n) override { vSent.push_back(n); }
    void SendLong(const BYTE* p, size_t n) override { vLong.push_back(tBytes(p, p + n)); }
    std::vector<DWORD> Take()
    {
        // Swapping empties vSent, so each Take returns only the messages sent since the previous
        // Take.
        std::vector<DWORD> v;
        v.swap(vSent);
        return v;
    }
};

// 480 ticks a quarter note at the default tempo: 480 ticks are 500 ms.
tBytes Song(const tBytes& vEvents) { return ImageOf(480, vEvents); }

std::vector<DWORD> Volumes(int nValue)
{
    std::vector<DWORD> v;
    // Controller 7, channel volume, on channels 0 to 15; for example 100 on channel 0 packs to
    // 0x6407B0.
    for (DWORD ch = 0; ch < 16; ch++) v.push_back((0xB0 | ch) | (7u << 8) | ((DWORD)nValue << 16));
    return v;
}
std::vector<DWORD> NotesOff()
{
    std::vector<DWORD> v;
    // Controller 123, all notes off, with value 0 on every channel.
    for (DWORD ch = 0; ch < 16; ch++) v.push_back((0xB0 | ch) | (123u << 8));
    return v;
}
}

TEST(GgsSequencer, SendsEventsOnTimeAndStopsAtTheEnd)
{
    cRecordingOutput out;
    cGgsSequencer seq(&out);
    // A note on at tick 0, its note off 480 ticks later (0x83 0x60 is 480 as a variable-length
    // number), then 480 more ticks to the end at 1000 ms; not looped.
    seq.Start(Song(Concat({{0x00, 0x90, 0x3C, 0x40}, {0x83, 0x60, 0x80, 0x3C, 0x00}, {0x83, 0x60}, END})), false, 0, 0, 0);
    EXPECT_EQ(out.Take(), Volumes(100));
    // Advancing by 0 ms still sends the events due at tick 0.
    seq.Advance(0);
    EXPECT_EQ(out.Take(), (std::vector<DWORD>{0x403C90}));
    seq.Advance(499);
    EXPECT_TRUE(out.Take().empty());
    // 499 ms sends nothing; 2 more make 501 ms, past the 500 ms note off.
    seq.Advance(2);
    EXPECT_EQ(out.Take(), (std::vector<DWORD>{0x003C80}));
    sGgsPlayerStatus st;
    seq.GetStatus(st);
    EXPECT_EQ(st.nState, GGS_STATE_PLAYING);
    EXPECT_EQ(st.nTick, 480);
    EXPECT_EQ(st.nTempo, 500000);
    // 600 more ms pass the end at 1000 ms, so all notes are switched off and the sequencer stops.
    seq.Advance(600);
    EXPECT_EQ(out.Take(), NotesOff());
    EXPECT_EQ(seq.GetState(), GGS_STATE_STOPPED);
}

TEST(GgsSequencer, FollowsTempoChangesAndTheMasterTempo)
{
    cRecordingOutput out;
    cGgsSequencer seq(&out);
    // Tempo 250000: 480 ticks last 250 ms.
    seq.Start(Song(Concat({{0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}, {0x83, 0x60, 0x90, 0x3C, 0x40}, {0x00}, END})),
              false, 0, 0, 0);
    seq.SetMasterTempo(2.0f);  // twice as fast: 125 ms
    out.Take();
    // At 124 ms the note is not yet due; at 126 ms it has passed the 125 ms mark.
    seq.Advance(124);
    EXPECT_TRUE(out.Take().empty());
    seq.Advance(2);
    EXPECT_EQ(out.Take().front(), 0x403C90u);
}

TEST(GgsSequencer, LoopsWithItsIntervalAndCountsThePasses)
{
    cRecordingOutput out;
    cGgsSequencer seq(&out);
    // Looped, with a 100 ms interval between passes; the note is at 0 ms and the end at 500 ms.
    seq.Start(Song(Concat({{0x00, 0x90, 0x3C, 0x40}, {0x83, 0x60}, END})), true, 100, 0, 0);
    seq.Advance(0);
    out.Take();
    seq.Advance(501);  // the end: notes off, then the interval
    EXPECT_EQ(out.Take(), NotesOff());
    // At 599 ms the interval is still running; 3 more ms restart the song and resend its first
    // note, counting one finished pass.
    seq.Advance(98);
    EXPECT_TRUE(out.Take().empty());
    seq.Advance(3);
    EXPECT_EQ(out.Take(), (std::vector<DWORD>{0x403C90}));
    sGgsPlayerStatus st;
    seq.GetStatus(st);
    EXPECT_EQ(st.nLoopCount, 1);
    EXPECT_EQ(st.nState, GGS_STATE_PLAYING);
}

TEST(GgsSequencer, MasterVolumeScalesChannelVolumeAndPitchShiftsNotes)
{
    cRecordingOutput out;
    cGgsSequencer seq(&out);
    // Set before Start, so the starting volume of 100 on all channels already comes out scaled.
    seq.SetMasterVolume(-64);
    seq.SetMasterPitch(-1);
    // Channel 0 gets volume 127 and a note; channel 10 (status 0x99) gets a drum note; a system
    // exclusive block with length 2 follows; the last Start argument is the key shift of 2.
    seq.Start(Song(Concat({{0x00, 0xB0, 0x07, 0x7F}, {0x00, 0x90, 0x3C, 0x40}, {0x00, 0x99, 0x24, 0x40},
                           {0x00, 0xF0, 0x02, 0x01, 0xF7}, {0x10}, END})),
              false, 0, 0, 2);
    EXPECT_EQ(out.Take(), Volumes(50));  // 100 * 63 / 127
    seq.Advance(1);
    // Channel volume 127 becomes 63; the note moves by key shift 2 and pitch -1; drums stay.
    EXPECT_EQ(out.Take(), (std::vector<DWORD>{0x3F07B0, 0x403D90, 0x402499}));
    ASSERT_EQ(out.vLong.size(), 1u);
    // The block is sent with its leading F0 and without its length byte.
    EXPECT_EQ(out.vLong[0], (tBytes{0xF0, 0x01, 0xF7}));
    seq.SetMasterVolume(0);
    // Changing the master volume resends the scaled volumes at once: back at 0, channel 0 gets its
    // full 127.
    EXPECT_EQ(out.Take().front(), 0x7F07B0u);
}

TEST(GgsSequencer, MeasuresLengthAndNotes)
{
    sGgsSmfInformation info;
    // Three deltas of 480 ticks: a note on at 480, a velocity-0 note on at 960 and the end at
    // 1440, which at 500000 microseconds a quarter note is 1500 ms.
    ASSERT_TRUE(cGgsSequencer::Measure(
        Song(Concat({{0x83, 0x60, 0x90, 0x3C, 0x40}, {0x83, 0x60, 0x90, 0x3E, 0x00}, {0x83, 0x60}, END})), info));
    EXPECT_EQ(info.nTimeBase, 480);
    EXPECT_EQ(info.nTotalTick, 1440);
    EXPECT_EQ(info.nTotalTime, 1500);
    EXPECT_EQ(info.nFirstNoteTick, 480);
    EXPECT_EQ(info.nFirstNoteTime, 500);
    EXPECT_EQ(info.nLastNoteTick, 480);  // velocity 0 is a note off
}

TEST(GgsStandin, ExportsItsEntriesAndKeepsASongList)
{
    HMODULE h = LoadLibraryA((ProgramFolder() + "GuruGuruSMF4.dll").c_str());
    ASSERT_TRUE(h);
    // All nineteen exports must be found by name.
    const char* names[] = {"GGS4OpenDevice",       "GGS4CloseDevice",      "GGS4AddDlsW",
                           "GGS4AddDlsA",          "GGS4Play",             "GGS4Stop",
                           "GGS4Pause",            "GGS4Restart",          "GGS4SetMasterTempo",
                           "GGS4SetMasterVolume",  "GGS4SetMasterPitch",   "GGS4GetPlayerStatus",
                           "GGS4AddListFromFileW", "GGS4AddListFromFileA", "GGS4AddListFromMemory",
                           "GGS4DeleteListItem",   "GGS4ClearList",        "GGS4EnumList",
                           "GGS4GetSmfInformation"};
    for (const char* psz : names) EXPECT_TRUE(GetProcAddress(h, psz)) << psz;
    auto pfnAdd = (GgsAddListFromFileAFunc)(void*)GetProcAddress(h, "GGS4AddListFromFileA");
    auto pfnAddMem = (GgsAddListFromMemoryFunc)(void*)GetProcAddress(h, "GGS4AddListFromMemory");
    auto pfnEnum = (GgsEnumListFunc)(void*)GetProcAddress(h, "GGS4EnumList");
    auto pfnInfo = (GgsGetSmfInformationFunc)(void*)GetProcAddress(h, "GGS4GetSmfInformation");
    auto pfnDelete = (GgsDeleteListItemFunc)(void*)GetProcAddress(h, "GGS4DeleteListItem");
    auto pfnPlay = (GgsPlayFunc)(void*)GetProcAddress(h, "GGS4Play");
    auto pfnStatus = (GgsGetPlayerStatusFunc)(void*)GetProcAddress(h, "GGS4GetPlayerStatus");
    auto pfnOpen = (GgsOpenDeviceFunc)(void*)GetProcAddress(h, "GGS4OpenDevice");
    auto pfnClose = (GgsCloseDeviceFunc)(void*)GetProcAddress(h, "GGS4CloseDevice");
    auto pfnDls = (GgsAddDlsAFunc)(void*)GetProcAddress(h, "GGS4AddDlsA");

    cTempDir dir;
    // A format 0 song with one note on at 480 ticks and the end at 960 ticks, 1000 ms long.
    tBytes vSong = cSmf().Header(0, 1, 480).Track(Concat({{0x83, 0x60, 0x90, 0x3C, 0x40}, {0x83, 0x60}, END})).Get();
    WriteFileBytes(dir / "song.mid", vSong);
    // Forty space bytes, which are not a MIDI file.
    WriteFileBytes(dir / "bad.mid", tBytes(40, 0x20));
    // The last argument is the list number the song is stored under; the memory copy goes in as 1,
    // and the missing and malformed files add nothing.
    EXPECT_EQ(pfnAdd((dir / "song.mid").c_str(), 0, 3), GGS_OK);
    EXPECT_EQ(pfnAddMem(vSong.data(), (int)vSong.size(), 0, 1), GGS_OK);
    EXPECT_EQ(pfnAdd((dir / "none.mid").c_str(), 0, 4), GGS_ERR_FILE);
    EXPECT_EQ(pfnAdd((dir / "bad.mid").c_str(), 0, 4), GGS_ERR_FORMAT);
    int nos[4] = {};
    // Two songs listed, by number, 1 before 3, though 3 was added first.
    ASSERT_EQ(pfnEnum(nos, 4), 2);
    EXPECT_EQ(nos[0], 1);
    EXPECT_EQ(nos[1], 3);
    sGgsSmfInformation info;
    ASSERT_EQ(pfnInfo(&info, sizeof(info), 3), GGS_OK);
    EXPECT_EQ(info.nTotalTime, 1000);
    // Number 4 was never added, since both adds under 4 failed.
    EXPECT_EQ(pfnInfo(&info, sizeof(info), 4), GGS_ERR_LIST);
    EXPECT_EQ(pfnDelete(1), GGS_OK);
    // Deleting a number already deleted fails.
    EXPECT_EQ(pfnDelete(1), GGS_ERR_LIST);
    EXPECT_EQ(pfnDls("a.dls"), GGS_ERR_UNSUPPORTED);
    sGgsPlayerStatus st;
    // A size smaller than the status structure is refused.
    EXPECT_EQ(pfnStatus(&st, 10), GGS_ERR_ARGUMENT);
    ASSERT_EQ(pfnStatus(&st, sizeof(st)), GGS_OK);
    EXPECT_EQ(st.nState, GGS_STATE_STOPPED);

    // The outcome of opening depends on the machine's real MIDI output devices.
    if (midiOutGetNumDevs() == 0) {
        // Without a MIDI device the library cannot open one and plays nothing.
        EXPECT_EQ(pfnOpen(GGS_DEVICE_MAPPER, nullptr), GGS_ERR_DEVICE);
        EXPECT_EQ(pfnPlay(GGS_PLAY_LOOP, 3, 0, 0, 0), GGS_ERR_NOT_OPEN);
    } else {
        ASSERT_EQ(pfnOpen(GGS_DEVICE_MAPPER, nullptr), GGS_OK);
        EXPECT_EQ(pfnPlay(0, 3, 0, 0, 0), GGS_OK);
        EXPECT_EQ(pfnPlay(0, 9, 0, 0, 0), GGS_ERR_LIST);
    }
    // Closed on both branches, including when opening failed.
    pfnClose();
    FreeLibrary(h);
}

TEST(GgsStandin, WithoutAMidiDeviceTheManagerFallsBackToTheStreamPlayers)
{
    if (midiOutGetNumDevs() > 0) GTEST_SKIP() << "this machine has a MIDI device";
    cSystemLibraries libs;
    cReportLog log;
    cTempDir dir;
    cChangeDir cd(dir.Path());
    WriteFileBytes("song.mid", cSmf().Header(0, 1, 480).Track(Concat({{0x00, 0x90, 0x3C, 0x40}, {0x10}, END})).Get());
    sBgmSlot ogg[1] = {}, midi[1] = {};
    cBgmManager bgm;
    // One channel, one slot, option 1.
    bgm.Init(1, ogg, midi, 1, 1);
    EXPECT_FALSE(bgm.UsesMidiLibrary());
    bgm.SetFile(0, "song.mid", 100);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    // rfind from position 0 checks that the log starts with this text.
    EXPECT_EQ(log.Text().rfind("Midi song.mid Open ", 0), 0u) << log.Text();
    bgm.Release();
}
