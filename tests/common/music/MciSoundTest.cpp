/*
 * Tests cMciSound, which plays wave files through MCI devices. Each test runs in a fresh temporary
 * folder holding a small valid wave file, a.wav, with the error log going to EC.txt in that
 * folder, and checks return values, the playing slot and log lines. SmallWave builds the file byte
 * by byte: a RIFF header, a PCM format chunk and a data chunk of silence.
 */
#include "common/music/MciSound.h"
#include "common/log/Log.h"
#include "tests/common/music/MusicTestSupport.h"
#include <gtest/gtest.h>

namespace {
tBytes Tag(const char* psz) { return tBytes(psz, psz + 4); }

// A tenth of a second of 8-bit mono silence at 8000 Hz.
tBytes SmallWave()
{
    const int nSamples = 800;
    cBytes b;
    // The RIFF size counts everything after it: 4 bytes of "WAVE", 24 of format chunk and 8 of
    // data header make 36, plus the 800 samples.
    b.Raw(Tag("RIFF")).I32(36 + nSamples).Raw(Tag("WAVE"));
    // PCM, one channel, 8000 samples and bytes a second, one byte a sample frame, 8 bits.
    b.Raw(Tag("fmt ")).I32(16).I16(1).I16(1).I32(8000).I32(8000).I16(1).I16(8);
    // 0x80 is silence for unsigned 8-bit samples.
    b.Raw(Tag("data")).I32(nSamples).Raw(tBytes(nSamples, 0x80));
    return b.Get();
}

class MciSound : public testing::Test {
protected:
    void SetUp() override
    {
        // Held by pointer so TearDown can restore the previous folder before m_Dir removes the
        // temporary one.
        m_pCd = new cChangeDir(m_Dir.Path());
        WriteFileBytes("a.wav", SmallWave());
        SetErrorLogFile(1, (m_Dir / "EC.txt").c_str());
    }
    void TearDown() override
    {
        // Logging is switched off before the folder holding EC.txt is removed.
        SetErrorLogFile(0, "");
        delete m_pCd;
    }
    // Carriage returns are stripped so the expected lines can end in a plain newline.
    std::string ErrorLog() const { return WithoutCR(ReadFileText(m_Dir / "EC.txt")); }

    cTempDir m_Dir;
    cChangeDir* m_pCd = nullptr;
};
}

TEST_F(MciSound, AnUnsupportedExtensionReturns0AndKeepsThePlayingSlot)
{
    cMciSound snd;
    // The name list ends with a null; this file does not exist in the folder.
    const char* names[] = {"wave\\free.wav", nullptr};
    ASSERT_TRUE(snd.Open("waveaudio", names));
    EXPECT_EQ(snd.GetCount(), 1);
    EXPECT_EQ(snd.GetDeviceId(0), 0u) << "a missing file leaves its slot cleared";

    ASSERT_EQ(snd.Load(nullptr, 0, "a.wav", 0), 1);
    EXPECT_EQ(snd.GetPlayingSlot(), 0);
    EXPECT_NE(snd.GetDeviceId(0), 0u);

    // Any extension other than a wave one returns 0 and leaves the playing slot as it was.
    for (const char* psz : {"music.mp3", "noextension", "a.ogg"}) {
        EXPECT_EQ(snd.Load(nullptr, 0, psz, 0), 0) << psz;
        EXPECT_EQ(snd.GetPlayingSlot(), 0) << psz;
    }
}

TEST_F(MciSound, AFileThatDoesNotOpenIsLoggedAndNothingPlays)
{
    cMciSound snd;
    const char* names[] = {"a.wav", nullptr};
    snd.Open("waveaudio", names);
    // The uppercase .WAV is taken as a wave file; the load fails only because the file is missing.
    EXPECT_EQ(snd.Load(nullptr, 0, "none.WAV", 0), 0);
    EXPECT_EQ(snd.GetPlayingSlot(), -1);
    EXPECT_NE(ErrorLog().find("ChangeSound失敗！ none.WAV\n"), std::string::npos) << ErrorLog();
}

TEST_F(MciSound, StopLogsItsResultAndSwitchedOffDoesNothing)
{
    cMciSound snd;
    const char* names[] = {"a.wav", nullptr};
    snd.Open("waveaudio", names);
    snd.Play(nullptr, 0, 0, 0, 0);
    snd.Stop(0);
    EXPECT_EQ(snd.GetPlayingSlot(), -1);
    EXPECT_NE(ErrorLog().find("Stop成功！ mr =        0 stop =0\n"), std::string::npos) << ErrorLog();

    // Switched off, Load reports success for any name and Open still succeeds.
    snd.m_bEnabled = 0;
    EXPECT_EQ(snd.Load(nullptr, 0, "music.mp3", 0), 1);
    EXPECT_TRUE(snd.Open("waveaudio", names));
}
