/*
 * Tests cBgmManager against fake Ogg and MIDI libraries that record each call they receive as a
 * line of text in g_vFakeCalls. The fixture gives slot 0 of both slot tables a preset path, and
 * Init hands both tables to the manager with 7 slots and 2 channels. Calls returns only the
 * records added since its previous call, so a test calls it once to drop setup records and again
 * to check what one action did. Switches in the fakes' state make loads fail, hide the Ogg
 * library, refuse the MIDI device or drop the MIDI play entry, so the fallback paths can be
 * checked.
 */
#include "common/music/BgmManager.h"
#include "common/log/Log.h"
#include "tests/common/music/MusicTestSupport.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {
typedef std::vector<std::string> tCalls;

class BgmManager : public testing::Test {
protected:
    void SetUp() override
    {
        // SetUp also runs again for each case in the extension table, so clearing here gives every
        // case empty paths and zero volumes in all seven slots before the presets go in.
        memset(m_Ogg, 0, sizeof(m_Ogg));
        memset(m_Midi, 0, sizeof(m_Midi));
        strcpy(m_Ogg[0].szPath, "bgm\\Free.ogg");
        strcpy(m_Midi[0].szPath, "bgm\\Free.mid");
        // Only the MIDI preset has a volume; the fallback test expects it to reach the MIDI
        // library as master volume 0.
        m_Midi[0].nVolume = 100;
    }
    // Passes 2 channels, the two tables and 7 slots; option 1 changes the recorded device open
    // from "ggs.OpenDevice -1" to "ggs.OpenDevice -1100".
    int Init(int nOption = 0) { return m_Bgm.Init(2, m_Ogg, m_Midi, 7, nOption); }
    // The calls the fakes received from now on.
    tCalls Calls()
    {
        // Starts at the mark so records of earlier steps are skipped; moving the mark to the end
        // means a second call right away returns an empty list.
        tCalls v(g_vFakeCalls.begin() + (long)m_nMark, g_vFakeCalls.end());
        m_nMark = g_vFakeCalls.size();
        return v;
    }

    // Declared before m_Bgm, so it is constructed first and destroyed last, outliving the manager
    // that calls into it.
    cFakeLibraries m_Fakes;
    // Seven entries each, matching the slot count Init passes, so slot 7 is the first out-of-range
    // index.
    sBgmSlot m_Ogg[7];
    sBgmSlot m_Midi[7];
    cBgmManager m_Bgm;
    size_t m_nMark = 0;
};
}

TEST_F(BgmManager, InitOpensTheMidiLibraryAndMakesOneOggPlayerPerChannel)
{
    EXPECT_EQ(Init(1), 1);
    // Only opening the MIDI device is recorded; making the two Ogg players leaves no record,
    // though each is deleted on Release.
    EXPECT_EQ(Calls(), (tCalls{"ggs.OpenDevice -1100"}));
    EXPECT_EQ(m_Bgm.m_bInit, 1);
    EXPECT_TRUE(m_Bgm.UsesMidiLibrary());
    EXPECT_EQ(m_Bgm.GetOggList().GetCount(), 2);
    EXPECT_EQ(m_Bgm.GetSlotCount(), 7);
    EXPECT_EQ(m_Bgm.GetChannelCount(), 2);
    EXPECT_EQ(m_Bgm.GetCurrentSlot(), -1);
    m_Bgm.Release();
    // Each player is deleted before the Ogg library is freed, and the device is closed before the
    // MIDI library is freed.
    EXPECT_EQ(Calls(), (tCalls{"vox0.Delete", "vox1.Delete", "free vox", "ggs.CloseDevice", "free ggs"}));
    EXPECT_EQ(m_Bgm.m_bInit, 0);
    // Switched off, everything answers 1 and does nothing.
    EXPECT_EQ(m_Bgm.SetFile(0, "a.ogg", 100), 1);
    EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 1);
    m_Bgm.Stop();
    EXPECT_EQ(Calls(), tCalls{});
}

TEST_F(BgmManager, SetFileChoosesTheKindByTheExtension)
{
    Init();
    struct sCase {
        const char* pszPath;
        int nResult, nKind;
        const char *pszOgg, *pszMidi;
        int nOggVolume, nMidiVolume;
    };
    // Only .mid, .MID, .ogg and .OGG are accepted; a .MID name is stored lowercased in the MIDI
    // table while the other table keeps its preset. A mixed-case or other extension returns 0 with
    // kind none yet writes the path and volume into both tables, and a name with no extension
    // empties both paths and zeroes both volumes.
    const sCase cases[] = {
        {"bgm\\Theme.MID", 1, BGM_KIND_MIDI, "bgm\\Free.ogg", "bgm\\Theme.mid", 0, 40},
        {"bgm\\Theme.mid", 1, BGM_KIND_MIDI, "bgm\\Free.ogg", "bgm\\Theme.mid", 0, 40},
        {"bgm\\Field.ogg", 1, BGM_KIND_OGG, "bgm\\Field.ogg", "bgm\\Free.mid", 40, 100},
        {"bgm\\Field.OGG", 1, BGM_KIND_OGG, "bgm\\Field.OGG", "bgm\\Free.mid", 40, 100},
        {"bgm\\Field.Mid", 0, BGM_KIND_NONE, "bgm\\Field.Mid", "bgm\\Field.Mid", 40, 40},
        {"bgm\\Sound.wav", 0, BGM_KIND_NONE, "bgm\\Sound.wav", "bgm\\Sound.wav", 40, 40},
        {"bgm\\NoExtension", 0, BGM_KIND_NONE, "", "", 0, 0},
    };
    for (const sCase& c : cases) {
        SetUp();
        EXPECT_EQ(m_Bgm.SetFile(0, c.pszPath, 40), c.nResult) << c.pszPath;
        EXPECT_EQ(m_Bgm.GetSlotKind(0), c.nKind) << c.pszPath;
        EXPECT_STREQ(m_Ogg[0].szPath, c.pszOgg) << c.pszPath;
        EXPECT_STREQ(m_Midi[0].szPath, c.pszMidi) << c.pszPath;
        EXPECT_EQ(m_Ogg[0].nVolume, c.nOggVolume) << c.pszPath;
        EXPECT_EQ(m_Midi[0].nVolume, c.nMidiVolume) << c.pszPath;
    }
}

TEST_F(BgmManager, AnOggSlotGetsItsVolumeOnlyBelowFull)
{
    Init();
    Calls();
    m_Bgm.SetFile(3, "bgm\\a.ogg", 40);
    // The recorded calls show the third argument picking the loop count (1 gives SetLoop
    // 2147483647, 0 gives SetLoop 0) and the fourth choosing ggs.Pause over ggs.Stop 0 for the
    // MIDI side.
    EXPECT_EQ(m_Bgm.Play(1, 3, 1, 0, 1), 1);
    // Volume 40 becomes a player volume of 0.4; once the Ogg file plays, the MIDI player's status
    // is read and it is stopped.
    EXPECT_EQ(Calls(), (tCalls{"vox1.Close", "vox1.Load bgm\\a.ogg", "vox1.SetVolume 0.4", "vox1.SetLoop 2147483647",
                               "vox1.Play", "ggs.GetPlayerStatus 20", "ggs.Stop 0"}));
    EXPECT_EQ(m_Bgm.GetChannelState(1), BGM_CHANNEL_OGG);
    EXPECT_EQ(m_Bgm.GetOggList().GetPlayingChannel(), 1);

    m_Bgm.SetFile(4, "bgm\\b.ogg", 100);
    EXPECT_EQ(m_Bgm.Play(0, 4, 0, 0, 1), 1);
    // Starting on channel 0 first stops channel 1, which was playing; at volume 100 no SetVolume
    // call is made.
    EXPECT_EQ(Calls(), (tCalls{"vox1.Stop", "vox0.Close", "vox0.Load bgm\\b.ogg", "vox0.SetLoop 0", "vox0.Play",
                               "ggs.GetPlayerStatus 20", "ggs.Stop 0"}));
}

TEST_F(BgmManager, TheMidiLibraryGetsTheMasterVolumeOfTheSlot)
{
    Init();
    // Pairs of slot volume and the master volume expected for it: full volume maps to 0 and
    // silence to -127.
    const int volumes[][2] = {{100, 0}, {50, -64}, {0, -127}};
    for (const auto& v : volumes) {
        m_Bgm.SetFile(0, "bgm\\a.mid", v[0]);
        Calls();
        EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 1);
        // A MIDI play pauses the MIDI player, adds the file to the list as song 0, sets the
        // volume, then plays.
        EXPECT_EQ(Calls(), (tCalls{"ggs.GetPlayerStatus 20", "ggs.Pause", "ggs.AddListFromFileA bgm\\a.mid 0 0",
                                   "ggs.SetMasterVolume " + std::to_string(v[1]), "ggs.Play 1 0 0 0 0"}))
            << v[0];
        EXPECT_EQ(m_Bgm.GetChannelState(0), BGM_CHANNEL_MIDI);
    }
}

TEST_F(BgmManager, TheSameSlotIsNotRestartedWithoutForce)
{
    Init();
    m_Bgm.SetFile(2, "bgm\\a.ogg", 100);
    EXPECT_EQ(m_Bgm.Play(0, 2, 1, 0, 0), 1);
    EXPECT_EQ(m_Bgm.GetCurrentSlot(), 2);
    Calls();
    // Same slot again with force 0: the slot is already current, so no library is called.
    EXPECT_EQ(m_Bgm.Play(0, 2, 1, 0, 0), 1);
    EXPECT_EQ(Calls(), tCalls{});
    EXPECT_EQ(m_Bgm.Play(0, 2, 1, 0, 1), 1);
    EXPECT_FALSE(Calls().empty());
}

TEST_F(BgmManager, AnUntypedSlotFallsBackFromOggToMidi)
{
    Init();
    // Slot 0 was never given a file by SetFile, so it has no kind; with the Ogg load failing it
    // plays its preset MIDI file instead.
    m_Fakes.State().bVoxLoadFails = true;
    Calls();
    EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 0), 1);
    EXPECT_EQ(Calls(), (tCalls{"vox0.Close", "vox0.Load bgm\\Free.ogg", "ggs.GetPlayerStatus 20", "ggs.Pause",
                               "ggs.AddListFromFileA bgm\\Free.mid 0 0", "ggs.SetMasterVolume 0",
                               "ggs.Play 1 0 0 0 0"}));
    EXPECT_EQ(m_Bgm.GetChannelState(0), BGM_CHANNEL_MIDI);

    // When its Ogg file plays, the MIDI side is paused or stopped as asked.
    m_Fakes.State().bVoxLoadFails = false;
    EXPECT_EQ(m_Bgm.Play(0, 0, 1, 1, 1), 1);
    tCalls calls = Calls();
    // Only the last two records are checked: with the fourth argument 1 the MIDI player is paused,
    // not stopped.
    EXPECT_EQ(tCalls(calls.end() - 2, calls.end()), (tCalls{"ggs.GetPlayerStatus 20", "ggs.Pause"}));
}

TEST_F(BgmManager, AFailedPlayStopsEverythingAndForgetsTheSlot)
{
    Init();
    m_Bgm.SetFile(1, "bgm\\a.ogg", 100);
    m_Bgm.Play(0, 1, 1, 0, 1);
    m_Bgm.SetFile(2, "bgm\\b.ogg", 100);
    m_Fakes.State().bVoxLoadFails = true;
    Calls();
    // The failed load makes Play return 0 after stopping the Ogg player that was playing and the
    // MIDI player, and the manager forgets the slot and marks the channel silent.
    EXPECT_EQ(m_Bgm.Play(0, 2, 1, 0, 1), 0);
    EXPECT_EQ(Calls(), (tCalls{"vox0.Stop", "vox0.Close", "vox0.Load bgm\\b.ogg", "ggs.GetPlayerStatus 20",
                               "ggs.Stop 0"}));
    EXPECT_EQ(m_Bgm.GetCurrentSlot(), -1);
    EXPECT_EQ(m_Bgm.GetChannelState(0), BGM_CHANNEL_SILENT);

    // A MIDI library without its play entry cannot play.
    m_Fakes.State().bGgsMissingPlay = true;
    m_Bgm.Release();
    Init();
    m_Bgm.SetFile(0, "bgm\\a.mid", 100);
    EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 0);
}

TEST_F(BgmManager, WithoutTheOggLibraryTheListsAreStillSizedAndMidiPlays)
{
    m_Fakes.State().bVoxPresent = false;
    cBoxCapture boxes;
    // Without the Ogg library Init returns 0 and shows one message box, yet the manager stays
    // initialised with its slot and channel counts and no Ogg players.
    EXPECT_EQ(Init(), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].strText, "oggの初期化に失敗！");
    EXPECT_EQ(m_Bgm.m_bInit, 1);
    EXPECT_EQ(m_Bgm.GetSlotCount(), 7);
    EXPECT_EQ(m_Bgm.GetChannelCount(), 2);
    EXPECT_EQ(m_Bgm.GetOggList().GetCount(), 0);

    m_Bgm.SetFile(6, "bgm\\a.ogg", 100);
    // An Ogg-only slot cannot play here; Play returns 0 without setting the fatal flag.
    EXPECT_EQ(m_Bgm.Play(0, 6, 1, 0, 1), 0);
    EXPECT_EQ(g_bFatal, 0);
    // The preset slot falls back to its MIDI file.
    EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_EQ(m_Bgm.GetChannelState(0), BGM_CHANNEL_MIDI);
}

TEST_F(BgmManager, WithoutTheMidiDeviceMidiGoesThroughTheStreamPlayers)
{
    // A refused device does not fail Init: the library is closed and freed, and MIDI slots are
    // played by one stream player per channel.
    m_Fakes.State().nGgsOpenResult = GGS_ERR_DEVICE;
    EXPECT_EQ(Init(), 1);
    EXPECT_FALSE(m_Bgm.UsesMidiLibrary());
    EXPECT_EQ(Calls(), (tCalls{"ggs.OpenDevice -1", "ggs.CloseDevice", "free ggs"}));
    EXPECT_EQ(m_Bgm.GetMidiStreams().GetCount(), 2);

    cReportLog log;
    // The temporary folder is empty, so the MIDI file cannot be opened and the stream player
    // reports that to the log.
    cTempDir dir;
    cChangeDir cd(dir.Path());
    m_Bgm.SetFile(0, "none.mid", 100);
    EXPECT_EQ(m_Bgm.Play(0, 0, 1, 0, 1), 0);
    EXPECT_EQ(log.Text(), "Midi none.mid Create ファイルが開けません\n");
    EXPECT_EQ(m_Bgm.GetCurrentSlot(), -1);
}

TEST_F(BgmManager, ABadSlotIsReportedNotIndexed)
{
    Init();
    // Slot 7 equals the slot count, so SetFile returns 0 and sets the fatal flag instead of
    // writing past the tables.
    EXPECT_EQ(m_Bgm.SetFile(7, "bgm\\a.ogg", 100), 0);
    EXPECT_EQ(g_bFatal, 1);
}
