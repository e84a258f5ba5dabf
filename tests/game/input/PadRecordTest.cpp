// Key words after polling: numbered directions, key repeat, one press, the word rings, the
// key histories and the state that the event wait sets aside.
#include "game/data/PadRecord.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(KeyWords, DirToNumberLeftAndUpWin)
{
    struct { WORD wDir; int nNumber; } cases[] = {
        {0, 5}, {KEY_LEFT, 4}, {KEY_RIGHT, 6}, {KEY_UP, 2}, {KEY_DOWN, 8},
        {KEY_UP | KEY_LEFT, 1}, {KEY_UP | KEY_RIGHT, 3}, {KEY_DOWN | KEY_LEFT, 7}, {KEY_DOWN | KEY_RIGHT, 9},
        {KEY_LEFT | KEY_RIGHT, 4}, {KEY_UP | KEY_DOWN, 2}, {15, 1}, {16, 5},
    };
    for (auto& c : cases) EXPECT_EQ(c.nNumber, DirToNumber(c.wDir)) << "word " << c.wDir;
}

TEST(KeyWords, FreshRecordHasStartUpSettings)
{
    cPadRecord pad;
    EXPECT_EQ(5, pad.m_nNumDir);
    EXPECT_EQ(18, pad.m_nRepeatDelay);
    EXPECT_EQ(6, pad.m_nRepeatInterval);
    for (int i = 0; i < 8; i++) EXPECT_EQ(1 << i, pad.m_awJoyMask[i]);
    EXPECT_EQ(1u, g_vPad.size());
}

// Frames (counted from 0) in which a direction pattern reported after KeyRepeat.
static std::vector<int> RepeatReports(cPadRecord& pad, const std::vector<WORD>& vRaw, WORD wBits)
{
    std::vector<int> v;
    for (size_t i = 0; i < vRaw.size(); i++) {
        pad.m_wDir = vRaw[i];
        KeyRepeat(pad);
        if (pad.m_wDir & wBits) v.push_back((int)i);
    }
    return v;
}

TEST(KeyRepeat, HeldDirectionReportsAtPressThenEveryIntervalAfterDelay)
{
    cPadRecord pad;
    std::vector<WORD> v(37, KEY_UP);
    EXPECT_EQ((std::vector<int>{0, 18, 24, 30, 36}), RepeatReports(pad, v, KEY_UP));

    // A release and a new press reports at once, and the count starts again.
    cPadRecord pad2;
    std::vector<WORD> w = {KEY_UP, KEY_UP, KEY_UP, 0, KEY_UP};
    w.resize(w.size() + 20, KEY_UP);
    EXPECT_EQ((std::vector<int>{0, 4, 22}), RepeatReports(pad2, w, KEY_UP));
}

TEST(KeyRepeat, AxesCountApartAndHistoryKeepsRawBits)
{
    cPadRecord pad;
    // Right held throughout; down joins at frame 10: it reports at once although right does not.
    std::vector<WORD> v(20, KEY_RIGHT);
    for (size_t i = 10; i < v.size(); i++) v[i] |= KEY_DOWN;
    EXPECT_EQ((std::vector<int>{0, 18}), RepeatReports(pad, v, KEY_RIGHT));
    cPadRecord pad2;
    EXPECT_EQ((std::vector<int>{10}), RepeatReports(pad2, v, KEY_DOWN));
    // The history holds the last four raw words, not the filtered ones.
    EXPECT_EQ((KEY_RIGHT | KEY_DOWN) * 0x1111, pad2.m_wDirHistory);

    // Changing left to right is a change of the horizontal bits: reported at once.
    cPadRecord pad3;
    EXPECT_EQ((std::vector<int>{0, 3}), RepeatReports(pad3, {KEY_LEFT, KEY_LEFT, KEY_LEFT, KEY_RIGHT, KEY_RIGHT}, 3));
}

TEST(OnePress, ButtonsReportOnlyWhenPressedWithNoOtherHeld)
{
    // Each case: the raw button words frame by frame and the words reported.
    struct Case { const char* name; WORD wMask; std::vector<WORD> vRaw, vOut; } cases[] = {
        {"Z and X together report once", 0, {3, 3, 3, 0, 1}, {3, 0, 0, 0, 1}},
        {"Z held then X: nothing until both are released", 0, {1, 1, 3, 2, 0, 2}, {1, 0, 0, 0, 0, 2}},
        {"unmasked buttons pass untouched", KEY_B1, {1 | 4, 1 | 4, 4, 1}, {1 | 4, 4, 4, 1}},
        {"a masked press while an unmasked one is held", KEY_B1 | KEY_B2, {4, 6, 6, 4}, {4, 6, 4, 4}},
    };
    for (auto& c : cases) {
        cPadRecord pad;
        std::vector<WORD> vOut;
        for (WORD w : c.vRaw) {
            pad.m_wButton = w;
            OnePress(pad, c.wMask);
            vOut.push_back(pad.m_wButton);
        }
        EXPECT_EQ(c.vOut, vOut) << c.name;
    }
}

static void Frames(cPadRecord& pad, const std::vector<WORD>& vDir, const std::vector<WORD>& vButton)
{
    for (size_t i = 0; i < vDir.size(); i++) {
        pad.m_wDir = vDir[i];
        pad.m_wButton = i < vButton.size() ? vButton[i] : 0;
        RecordRings(pad);
        UpdateRuns(pad);
    }
}

TEST(WordRings, RunsOfEqualWordsAndWordsBack)
{
    cPadRecord pad;
    Frames(pad, {0, 0, KEY_RIGHT}, {});
    EXPECT_EQ(1, pad.m_anRingPos[RING_DIR]);
    EXPECT_EQ(0, pad.m_aRing[RING_DIR][0].wWord);
    EXPECT_EQ(2, pad.m_aRing[RING_DIR][0].nFrames);
    EXPECT_EQ(KEY_RIGHT, pad.m_aRing[RING_DIR][1].wWord);
    EXPECT_EQ(1, pad.m_aRing[RING_DIR][1].nFrames);
    EXPECT_EQ(KEY_RIGHT, WordAt(pad, RING_DIR, 0));
    EXPECT_EQ(0, WordAt(pad, RING_DIR, 1));
    EXPECT_EQ(0, WordAt(pad, RING_DIR, 2));
    // The button ring stayed on its first entry.
    EXPECT_EQ(0, pad.m_anRingPos[RING_BUTTON]);
    EXPECT_EQ(3, pad.m_aRing[RING_BUTTON][0].nFrames);
}

TEST(WordRings, RingWrapsAfter32ChangesAndForgetsTheOldest)
{
    cPadRecord pad;
    std::vector<WORD> v;
    for (int i = 0; i < 40; i++) v.push_back((WORD)(i & 1 ? KEY_LEFT : KEY_UP));
    Frames(pad, v, v);
    EXPECT_EQ(40 % 32, pad.m_anRingPos[RING_DIR]);
    for (int n = 0; n < 31; n++) EXPECT_EQ(v[39 - n], WordAt(pad, RING_DIR, n)) << n;
    EXPECT_EQ(v[39 - 5], WordAt(pad, RING_BUTTON, 5));
    EXPECT_EQ(0, WordAt(pad, 2, 0));  // no third ring
}

TEST(KeyRuns, FrontRunGrowsOrANewRunStarts)
{
    cPadRecord pad;
    // none x2, right x3, down-right x1, none x1; buttons: Z for frames 1-2.
    Frames(pad, {0, 0, 2, 2, 2, 10, 0}, {0, 1, 1, 0});
    // Direction "none" (list 0): 1 frame now, then 4 frames not, then 2 frames.
    EXPECT_EQ(1, pad.m_aDirRuns[0][0].nState);
    EXPECT_EQ(1, pad.m_aDirRuns[0][0].nFrames);
    EXPECT_EQ(0, pad.m_aDirRuns[0][1].nState);
    EXPECT_EQ(4, pad.m_aDirRuns[0][1].nFrames);
    EXPECT_EQ(1, pad.m_aDirRuns[0][2].nState);
    EXPECT_EQ(2, pad.m_aDirRuns[0][2].nFrames);
    // Right is an exact value: down-right is not right.
    EXPECT_EQ(0, pad.m_aDirRuns[2][0].nState);
    EXPECT_EQ(2, pad.m_aDirRuns[2][0].nFrames);
    EXPECT_EQ(3, pad.m_aDirRuns[2][1].nFrames);
    // Down-right is list 8; any direction (list 9) held for 4 frames before the last.
    EXPECT_EQ(1, pad.m_aDirRuns[8][1].nState);
    EXPECT_EQ(1, pad.m_aDirRuns[8][1].nFrames);
    EXPECT_EQ(0, pad.m_aDirRuns[9][0].nState);
    EXPECT_EQ(4, pad.m_aDirRuns[9][1].nFrames);
    // Buttons: list 0 is "no button", list 1 button 1 (Z).
    EXPECT_EQ(1, pad.m_aButtonRuns[0][0].nState);
    EXPECT_EQ(4, pad.m_aButtonRuns[0][0].nFrames);
    EXPECT_EQ(1, pad.m_aButtonRuns[1][1].nState);
    EXPECT_EQ(2, pad.m_aButtonRuns[1][1].nFrames);
    EXPECT_EQ(0, pad.m_aButtonRuns[2][0].nState);
    EXPECT_EQ(7, pad.m_aButtonRuns[2][0].nFrames);
}

TEST(KeyRuns, OnlyThe32NewestRunsAreKept)
{
    cPadRecord pad;
    std::vector<WORD> v;
    for (int i = 0; i < 40; i++) v.push_back((WORD)(i % 2 ? 0 : KEY_LEFT));
    v.push_back(KEY_LEFT);
    v.push_back(KEY_LEFT);
    Frames(pad, v, {});
    // 41 runs were made: the newest of left is 2 frames, the 31 older ones kept are 1 frame
    // each, alternating, and the empty start run is gone.
    EXPECT_EQ(2, pad.m_aDirRuns[1][0].nFrames);
    for (int i = 1; i < KEY_RUN_COUNT; i++) {
        EXPECT_EQ(1, pad.m_aDirRuns[1][i].nFrames) << i;
        EXPECT_EQ(i % 2 ? 0 : 1, pad.m_aDirRuns[1][i].nState) << i;
    }
}

TEST(KeyState, ClearsAndTheEventWaitCopy)
{
    cPadRecord pad;
    pad.m_nJoyId = 3;
    pad.m_nRepeatDelay = 9;
    Frames(pad, {KEY_UP, KEY_UP, KEY_LEFT}, {1, 2});
    pad.m_nNumDir = 4;
    pad.m_bOnePress = 1;
    pad.m_nRepeatH = 7;

    cPadRecord saved;
    saved.m_nJoyId = 5;
    SaveKeyState(pad, saved);
    EXPECT_EQ(5, saved.m_nJoyId);  // settings and the joystick are not copied
    EXPECT_EQ(18, saved.m_nRepeatDelay);

    ResetKeyStates(pad);
    EXPECT_EQ(0, pad.m_wDir);
    EXPECT_EQ(0, pad.m_wButton);
    EXPECT_EQ(5, pad.m_nNumDir);
    EXPECT_EQ(0, pad.m_anRingPos[RING_DIR]);
    EXPECT_EQ(0, pad.m_aRing[RING_DIR][1].nFrames);
    EXPECT_EQ(0, pad.m_aDirRuns[1][0].nFrames);
    EXPECT_EQ(0, pad.m_aButtonRuns[0][1].nState);

    RestoreKeyState(pad, saved);
    EXPECT_EQ(KEY_LEFT, pad.m_wDir);
    EXPECT_EQ(4, pad.m_nNumDir);
    EXPECT_EQ(1, pad.m_bOnePress);
    EXPECT_EQ(7, pad.m_nRepeatH);
    EXPECT_EQ(KEY_LEFT, WordAt(pad, RING_DIR, 0));
    EXPECT_EQ(KEY_UP, WordAt(pad, RING_DIR, 2));
    EXPECT_EQ(1, pad.m_aDirRuns[1][0].nState);
    EXPECT_EQ(3, pad.m_nJoyId);
    EXPECT_EQ(9, pad.m_nRepeatDelay);
}
