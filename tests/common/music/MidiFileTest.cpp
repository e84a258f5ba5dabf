/*
 * Tests the reading of standard MIDI files into one merged track image, and the variable-length
 * number helpers. LoadBytes writes the bytes to song.mid in a fresh folder, lets cMidiFile parse
 * them and keeps the report log text. Accepted files are compared with ImageOf the expected
 * events; refused ones must give no image and exactly the expected log line.
 */
#include "common/music/MidiFile.h"
#include "tests/common/music/MusicTestSupport.h"
#include <gtest/gtest.h>

namespace {
// A tempo meta event of 0x07A120, which is 500000 microseconds a quarter note.
const tBytes TEMPO = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
const tBytes END = {0xFF, 0x2F, 0x00};

// Parses a file written into a fresh folder under a plain name, as the players load it.
struct sLoaded {
    bool bImage;
    tBytes vImage;
    std::string strLog;
};
// The log text is taken in the return statement, before cd, dir and log are destroyed in that
// order.
sLoaded LoadBytes(const tBytes& vFile)
{
    cReportLog log;
    cTempDir dir;
    cChangeDir cd(dir.Path());
    WriteFileBytes("song.mid", vFile);
    cMidiFile file("song.mid");
    return sLoaded{file.HasImage(), file.GetImage(), log.Text()};
}
}

TEST(MidiVarLen, WritesAndReadsTheStandardForm)
{
    struct sCase {
        DWORD nValue;
        tBytes vBytes;
    };
    // Seven bits per byte, highest first, with 0x80 set on every byte but the last: 0x80 becomes
    // 0x81 0x00, and 0x0FFFFFFF is the largest value that fits in four bytes.
    const sCase cases[] = {
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const sCase& c : cases) {
        BYTE out[4] = {};
        int n = WriteVarLen(out, c.nValue);
        EXPECT_EQ(tBytes(out, out + n), c.vBytes) << c.nValue;
        // The sentinel shows that ReadVarLen really wrote the value.
        DWORD nRead = 0xDEAD;
        EXPECT_EQ(ReadVarLen(c.vBytes.data(), &nRead, c.vBytes.size()), (int)c.vBytes.size()) << c.nValue;
        EXPECT_EQ(nRead, c.nValue);
    }
    BYTE out[4];
    // A value needing five bytes is not written and 0 is returned.
    EXPECT_EQ(WriteVarLen(out, 0x10000000), 0);
    const BYTE five[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    DWORD n = 0;
    // Five bytes are refused even though they end properly.
    EXPECT_EQ(ReadVarLen(five, &n, sizeof(five)), 0);
    const BYTE cut[] = {0x81};  // the number goes on past the data
    EXPECT_EQ(ReadVarLen(cut, &n, sizeof(cut)), 0);
}

TEST(MidiFile, Format0ExpandsRunningStatus)
{
    // After the first note, 0x3C 0x00 reuses status 0x90; 0x3E 0x40 after the tempo event does
    // too, and 0x06 reuses the one-data-byte status 0xC0.
    tBytes vTrack = Concat({{0x00, 0x90, 0x3C, 0x40}, {0x60, 0x3C, 0x00}, {0x00}, TEMPO, {0x00, 0x3E, 0x40},
                            {0x00, 0xC0, 0x05}, {0x10, 0x06}, {0x20}, END});
    sLoaded r = LoadBytes(cSmf().Header(0, 1, 480).Track(vTrack).Get());
    ASSERT_TRUE(r.bImage) << r.strLog;
    // Running status carries on across the tempo event; one end-of-track at the end.
    tBytes vExpected = ImageOf(480, Concat({{0x00, 0x90, 0x3C, 0x40}, {0x60, 0x90, 0x3C, 0x00}, {0x00}, TEMPO,
                                            {0x00, 0x90, 0x3E, 0x40}, {0x00, 0xC0, 0x05}, {0x10, 0xC0, 0x06},
                                            {0x20}, END}));
    EXPECT_EQ(r.vImage, vExpected);
    EXPECT_EQ(r.strLog, "");
}

TEST(MidiFile, Format1MergesTracksByTimeWithTheFirstTrackFirstOnEqualTicks)
{
    const tBytes sysex = {0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7};
    // Track 1 ends at tick 0x60, later than track 2 (0x50).
    tBytes vTrack1 = Concat({{0x00}, TEMPO, {0x30, 0x90, 0x40, 0x7F}, {0x30}, END});
    tBytes vTrack2 = Concat({{0x00}, sysex, {0x30, 0x91, 0x43, 0x7F}, {0x20, 0x81, 0x43, 0x00}, {0x00}, END});
    // An unknown chunk between the tracks is skipped.
    tBytes vFile = cSmf().Header(1, 2, 96).Track(vTrack1).Chunk("XFIH", {1, 2, 3}).Track(vTrack2).Get();
    sLoaded r = LoadBytes(vFile);
    ASSERT_TRUE(r.bImage) << r.strLog;
    // At tick 0 the tempo comes before the block and at 0x30 track 1's note comes first; the
    // merged track keeps one end, at the later tick 0x60.
    tBytes vExpected = ImageOf(96, Concat({{0x00}, TEMPO, {0x00}, sysex, {0x30, 0x90, 0x40, 0x7F},
                                           {0x00, 0x91, 0x43, 0x7F}, {0x20, 0x81, 0x43, 0x00}, {0x10}, END}));
    EXPECT_EQ(r.vImage, vExpected);
}

TEST(MidiFile, ATrackCutAtItsChunkEndWithoutEndEventStillPlays)
{
    tBytes vFile = cSmf().Header(0, 1, 480).Track({0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x00}).Get();
    sLoaded r = LoadBytes(vFile);
    ASSERT_TRUE(r.bImage) << r.strLog;
    // The image gains an end event with delta 0 right after the last event.
    EXPECT_EQ(r.vImage, ImageOf(480, Concat({{0x00, 0x90, 0x3C, 0x40, 0x60, 0x80, 0x3C, 0x00}, {0x00}, END})));
}

TEST(MidiFile, RefusesMalformedFilesWithTheirMessage)
{
    const tBytes track = Concat({{0x00, 0x90, 0x3C, 0x40}, {0x10}, END});
    const std::string broken = "Midi song.mid Init トラックのデータが壊れている\n";
    struct sCase {
        const char* pszWhat;
        tBytes vFile;
        std::string strLog;
    };
    tBytes vTruncated = cSmf().Header(0, 1, 480).Track(track).Get();
    vTruncated.resize(vTruncated.size() - 2);  // the chunk length now points past the file
    tBytes vBadId = cSmf().Header(0, 1, 480).Track(track).Get();
    vBadId[0] = 'X';
    tBytes vSecondNotTrack = cSmf().Header(0, 1, 480).Chunk("MTrX", track).Get();
    // Each case is refused with one log line: the first three kinds of header fault and a first
    // chunk other than MTrk give the two "標準MIDIでない" messages, each format gets its own, and every
    // fault inside the track data, including missing tracks, gives the same broken-track message.
    const sCase cases[] = {
        {"not MThd", vBadId, "Midi song.mid Init 標準MIDIでない(4)\n"},
        {"three bytes", {'M', 'T', 'h'}, "Midi song.mid Init 標準MIDIでない(4)\n"},
        {"header length 8", cSmf().Header(0, 1, 480, 8).Track(track).Get(), "Midi song.mid Init 標準MIDIでない(6)\n"},
        {"header cut", {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0}, "Midi song.mid Init 標準MIDIでない(6)\n"},
        {"format 2", cSmf().Header(2, 1, 480).Track(track).Get(), "Midi song.mid Init 対応フォーマットが2でない\n"},
        {"format 3", cSmf().Header(3, 1, 480).Track(track).Get(),
         "Midi song.mid Init 対応フォーマットが0または1でない\n"},
        {"first chunk not MTrk", vSecondNotTrack, "Midi song.mid Init 標準MIDIでない(4)\n"},
        {"chunk past the file", vTruncated, broken},
        {"event past the chunk", cSmf().Header(0, 1, 480).Track({0x00, 0x90, 0x3C}).Get(), broken},
        {"meta length past the chunk", cSmf().Header(0, 1, 480).Track({0x00, 0xFF, 0x01, 0x10, 'a'}).Get(), broken},
        {"sysex length past the chunk", cSmf().Header(0, 1, 480).Track({0x00, 0xF0, 0x81, 0x00, 0x7E}).Get(), broken},
        {"delta without an end", cSmf().Header(0, 1, 480).Track({0x83, 0x80}).Get(), broken},
        {"data byte without status", cSmf().Header(0, 1, 480).Track({0x00, 0x3C, 0x40}).Get(), broken},
        {"fewer tracks than counted", cSmf().Header(1, 2, 480).Track(track).Get(), broken},
        {"no tracks", cSmf().Header(1, 0, 480).Track(track).Get(), broken},
    };
    for (const sCase& c : cases) {
        sLoaded r = LoadBytes(c.vFile);
        EXPECT_FALSE(r.bImage) << c.pszWhat;
        EXPECT_EQ(r.strLog, c.strLog) << c.pszWhat;
    }
}

TEST(MidiFile, AMissingFileIsReported)
{
    cReportLog log;
    cTempDir dir;
    cChangeDir cd(dir.Path());
    // A missing file is reported at the Create step, not at Init.
    cMidiFile file("none.mid");
    EXPECT_FALSE(file.HasImage());
    EXPECT_EQ(log.Text(), "Midi none.mid Create ファイルが開けません\n");
}

TEST(MidiFile, ReadImageEventWalksTheImage)
{
    // Delta 0x81 0x00 (128) and a 3-byte note on, a 4-byte block whose length byte stays in the
    // image, then delta 5 and the end.
    tBytes vImage = ImageOf(480, Concat({{0x81, 0x00, 0x90, 0x3C, 0x40}, {0x00, 0xF0, 0x02, 0x01, 0xF7}, {0x05}, END}));
    sMidiImageEvent ev;
    // MIDI_IMAGE_EVENTS_POS is where the first event starts, after the image header.
    ASSERT_TRUE(ReadImageEvent(vImage, MIDI_IMAGE_EVENTS_POS, ev));
    EXPECT_EQ(ev.nDelta, 0x80u);
    EXPECT_EQ(ev.nEventSize, 3u);
    ASSERT_TRUE(ReadImageEvent(vImage, ev.nNextPos, ev));
    EXPECT_EQ(ev.nEventSize, 4u);
    ASSERT_TRUE(ReadImageEvent(vImage, ev.nNextPos, ev));
    EXPECT_EQ(ev.nDelta, 5u);
    // The last event ends exactly at the image's end, so reading on from there fails.
    EXPECT_EQ(ev.nNextPos, vImage.size());
    EXPECT_FALSE(ReadImageEvent(vImage, ev.nNextPos, ev));
}
