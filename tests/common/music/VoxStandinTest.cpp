#include "common/music/BgmManager.h"
#include "tests/common/music/MusicTestSupport.h"
#include "tools/standins/vox/VoxDecoder.h"
#include <gtest/gtest.h>
#include <cstring>

namespace {
// tone.ogg, made at build time: 11025 samples of a 440 Hz tone at 22050 Hz, mono.
const char* const TONE = "tone.ogg";
const int TONE_SAMPLES = 11025;

// The size check comes before each read, so the result can pass nLimit by up to one read of 1000
// samples.
std::vector<short> DecodeAll(cVoxDecoder& dec, float fVolume, int nLimit = 1 << 20)
{
    std::vector<short> v;
    short buf[1000];
    int n;
    while ((int)v.size() < nLimit && (n = dec.Read(buf, 1000, fVolume)) > 0) v.insert(v.end(), buf, buf + n);
    return v;
}

bool WaitUntil(iVox* p, BOOL bPlaying, int nMs)
{
    // Checks about every 10 ms for nMs / 10 rounds, then reports the final state.
    for (int i = 0; i < nMs / 10 && p->IsPlaying() != bPlaying; i++) Sleep(10);
    return p->IsPlaying() == bPlaying;
}
}

TEST(VoxDecoder, DecodesTheGeneratedFileToItsSampleCount)
{
    cVoxDecoder dec;
    ASSERT_TRUE(dec.Open(TONE));
    EXPECT_EQ(dec.GetChannels(), 1);
    EXPECT_EQ(dec.GetSampleRate(), 22050);
    std::vector<short> v = DecodeAll(dec, 1.0f);
    EXPECT_EQ((int)v.size(), TONE_SAMPLES);
    short nPeak = 0;
    for (short s : v) nPeak = std::max<short>(nPeak, (short)std::abs(s));
    // Absolute peak of every sample. The bounds allow the decoder's error around the tone's level.
    EXPECT_GT(nPeak, 6000);  // the tone's amplitude is 8000
    EXPECT_LT(nPeak, 10000);
}

TEST(VoxDecoder, LoopCountAndVolume)
{
    cVoxDecoder dec;
    ASSERT_TRUE(dec.Open(TONE));
    std::vector<short> full = DecodeAll(dec, 1.0f);
    dec.SetLoop(2);  // two more passes
    dec.Rewind();
    std::vector<short> half = DecodeAll(dec, 0.5f);
    // SetLoop(2) plus the first pass gives three passes of the full length.
    ASSERT_EQ(half.size(), full.size() * 3);
    // Checks the third pass, with each sample scaled and truncated the same way as the 0.5 volume.
    for (size_t i = 0; i < full.size(); i++) ASSERT_EQ(half[i + full.size() * 2], (short)(full[i] * 0.5f)) << i;

    dec.SetLoop(VOX_LOOP_FOREVER);
    dec.Rewind();
    // Playing forever, decoding ends only at the limit.
    EXPECT_EQ(DecodeAll(dec, 1.0f, 100000).size(), 100000u);
}

TEST(VoxDecoder, RefusesAFileThatIsNotOggVorbis)
{
    cTempDir dir;
    WriteFileBytes(dir / "bad.ogg", tBytes(4000, 0x4F));
    cVoxDecoder dec;
    EXPECT_FALSE(dec.Open((dir / "bad.ogg").c_str()));
    EXPECT_FALSE(dec.Open((dir / "none.ogg").c_str()));
    short buf[10];
    // After a failed open there is nothing to read.
    EXPECT_EQ(dec.Read(buf, 10, 1.0f), 0);
}

TEST(VoxStandin, PlaysThroughTheWaveOutputHonouringStopVolumeAndLoop)
{
    HMODULE h = LoadLibraryA((ProgramFolder() + "Vox.dll").c_str());
    ASSERT_TRUE(h);
    CreateVoxFunc pfnCreate = (CreateVoxFunc)(void*)GetProcAddress(h, "CreateVox");
    ASSERT_TRUE(pfnCreate);
    iVox* p = pfnCreate();
    ASSERT_TRUE(p);

    EXPECT_FALSE(p->Play()) << "nothing loaded";
    EXPECT_FALSE(p->Load("none.ogg"));
    ASSERT_TRUE(p->Load(TONE));
    p->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(p->GetVolume(), 0.4f);
    ASSERT_TRUE(p->Play());
    EXPECT_TRUE(p->IsPlaying());
    // The tone lasts 11025 / 22050 = 0.5 s, so it should stop well within the 5 s wait.
    EXPECT_TRUE(WaitUntil(p, FALSE, 5000)) << "half a second of sound ends by itself";
    ASSERT_TRUE(p->Play());  // again from the start
    EXPECT_TRUE(p->IsPlaying());
    p->Stop();
    EXPECT_FALSE(p->IsPlaying());

    p->SetLoop(VOX_LOOP_FOREVER);
    ASSERT_TRUE(p->Play());
    Sleep(1500);  // longer than two passes
    EXPECT_TRUE(p->IsPlaying());
    EXPECT_TRUE(p->Pause());
    EXPECT_FALSE(p->IsPlaying());
    EXPECT_TRUE(p->Play());
    EXPECT_TRUE(p->IsPlaying());
    p->Stop();

    p->Close();
    // Close also resets the volume set earlier to 1.
    EXPECT_FLOAT_EQ(p->GetVolume(), 1.0f);
    EXPECT_FALSE(p->Play());
    p->Delete();
    FreeLibrary(h);
}

TEST(VoxStandin, TheMusicManagerPlaysOggThroughIt)
{
    cSystemLibraries libs;
    sBgmSlot ogg[7] = {}, midi[7] = {};
    cBgmManager bgm;
    // Init reports 1, and the OGG list gets one player.
    ASSERT_EQ(bgm.Init(1, ogg, midi, 7, 0), 1);
    EXPECT_EQ(bgm.GetOggList().GetCount(), 1);
    EXPECT_EQ(bgm.SetFile(5, TONE, 40), 1);
    EXPECT_EQ(bgm.Play(0, 5, 1, 0, 0), 1);
    EXPECT_EQ(bgm.GetChannelState(0), BGM_CHANNEL_OGG);
    EXPECT_EQ(bgm.GetOggList().GetPlayingChannel(), 0);
    bgm.Stop();
    EXPECT_EQ(bgm.GetOggList().GetPlayingChannel(), -1);
    bgm.SetFile(5, "none.ogg", 100);
    // A file that cannot be loaded makes Play return 0.
    EXPECT_EQ(bgm.Play(0, 5, 1, 0, 1), 0);
    bgm.Release();
}

TEST(VoxStandin, WithBothLibrariesAbsentTheManagerStillAnswers)
{
    cSystemLibraries libs(true, true);
    cBoxCapture boxes;
    sBgmSlot ogg[1] = {{"bgm\\Free.ogg", 0}}, midi[1] = {{"bgm\\Free.mid", 100}};
    cBgmManager bgm;
    // With neither library found, Init returns 0 and shows exactly one message box.
    EXPECT_EQ(bgm.Init(1, ogg, midi, 1, 0), 0);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].strText, "oggの初期化に失敗！");
    EXPECT_FALSE(bgm.UsesMidiLibrary());
    cReportLog log;
    bgm.SetFile(0, TONE, 100);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    // Repeated failed plays leave no slot recorded as current.
    EXPECT_EQ(bgm.GetCurrentSlot(), -1);
}
