// Polling a device: the keyboard's built-in keys and a joystick fed through the test source,
// and the search for a joystick.
#include "game/shell/input/PadPoll.h"
#include "tests/game/input/FakeInput.h"
#include <gtest/gtest.h>

namespace {
// A joystick with axes 0..65535, a hat when asked, centred and with no button.
void PlugJoystick(cFakeInput& in, UINT uId, bool bPov)
{
    in.m_bJoy = true;
    in.m_uJoyId = uId;
    in.m_Caps.wXmin = in.m_Caps.wYmin = 0;
    in.m_Caps.wXmax = in.m_Caps.wYmax = 65535;
    in.m_Caps.wCaps = bPov ? JOYCAPS_HASPOV : 0;
    in.m_Info.dwXpos = in.m_Info.dwYpos = 32767;
    in.m_Info.dwPOV = JOY_POVCENTERED;
    in.m_Info.dwButtons = 0;
}
}

TEST(PollInput, KeyboardArrowsAndButtons)
{
    cFakeInput in;
    cPadRecord pad;
    struct { std::set<int> keys; WORD wDir; WORD wButton; int nNumDir; } cases[] = {
        {{}, 0, 0, 5},
        {{VK_LEFT, VK_RIGHT}, 3, 0, 5},
        {{VK_UP, VK_RIGHT}, KEY_UP | KEY_RIGHT, 0, 3},
        {{VK_DOWN, VK_LEFT, 'Z'}, KEY_DOWN | KEY_LEFT, KEY_B1, 7},
        {{'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'}, 0, 0xFF, 5},
        {{'F', 'Q', VK_SPACE}, 0, KEY_B8, 5},
    };
    for (auto& c : cases) {
        in.m_Keys = c.keys;
        PollInput(pad, 0, POLL_JOYSTICK | POLL_KEYBOARD);
        EXPECT_EQ(c.wDir, pad.m_wDir);
        EXPECT_EQ(c.wButton, pad.m_wButton);
        EXPECT_EQ(c.nNumDir, pad.m_nNumDir);
    }
    // Without the keyboard source the keys are not read.
    PollInput(pad, 0, POLL_JOYSTICK);
    EXPECT_EQ(0, pad.m_wButton);
}

TEST(PollInput, JoystickAxesHatAndButtonsBeforeTheKeyboard)
{
    cFakeInput in;
    PlugJoystick(in, 2, true);
    std::vector<cPadRecord> v(1);
    ResetJoypadEnum();
    EnumJoypads(nullptr, 60, v);
    cPadRecord& pad = v[0];
    ASSERT_EQ(1, pad.m_bPresent);
    EXPECT_EQ(2, pad.m_nJoyId);
    EXPECT_EQ(1, pad.m_bPov);
    EXPECT_EQ(21845, pad.m_nXLow);
    EXPECT_EQ(43690, pad.m_nXHigh);

    // Axes: at or beyond the thresholds.
    struct { DWORD x, y; WORD wDir; int nNumDir; } axes[] = {
        {21845, 32767, KEY_LEFT, 4}, {21846, 32767, 0, 5}, {43690, 0, KEY_RIGHT | KEY_UP, 3}, {0, 65535, KEY_LEFT | KEY_DOWN, 7},
    };
    for (auto& a : axes) {
        in.m_Info.dwXpos = a.x;
        in.m_Info.dwYpos = a.y;
        PollInput(pad, 0, POLL_JOYSTICK);
        EXPECT_EQ(a.wDir, pad.m_wDir) << a.x << "," << a.y;
        EXPECT_EQ(a.nNumDir, pad.m_nNumDir);
    }
    EXPECT_EQ(sizeof(JOYINFOEX), in.m_dwLastSize);
    EXPECT_EQ(52u, in.m_dwLastSize);
    EXPECT_EQ(255u, in.m_dwLastFlags);

    // The hat counts only when the axes give nothing.
    in.m_Info.dwXpos = in.m_Info.dwYpos = 32767;
    struct { DWORD dwPov; WORD wDir; } hats[] = {
        {0, KEY_UP}, {4500, KEY_UP | KEY_RIGHT}, {9000, KEY_RIGHT}, {13500, KEY_DOWN | KEY_RIGHT},
        {18000, KEY_DOWN}, {22500, KEY_DOWN | KEY_LEFT}, {27000, KEY_LEFT}, {31500, KEY_UP | KEY_LEFT},
        {1000, 0}, {JOY_POVCENTERED, 0},
    };
    for (auto& h : hats) {
        in.m_Info.dwPOV = h.dwPov;
        PollInput(pad, 0, POLL_JOYSTICK);
        EXPECT_EQ(h.wDir, pad.m_wDir) << h.dwPov;
        EXPECT_EQ(DirToNumber(h.wDir), pad.m_nNumDir);
    }
    in.m_Info.dwPOV = 9000;
    in.m_Info.dwXpos = 0;
    PollInput(pad, 0, POLL_JOYSTICK);
    EXPECT_EQ(KEY_LEFT, pad.m_wDir);

    // A joystick pushed left while the right arrow is held: only left. The keyboard's buttons
    // are skipped only when the joystick gave a button.
    in.m_Keys = {VK_RIGHT, 'X'};
    PollInput(pad, 0, POLL_JOYSTICK | POLL_KEYBOARD);
    EXPECT_EQ(KEY_LEFT, pad.m_wDir);
    EXPECT_EQ(KEY_B2, pad.m_wButton);
    in.m_Info.dwButtons = 1;
    PollInput(pad, 0, POLL_JOYSTICK | POLL_KEYBOARD);
    EXPECT_EQ(KEY_B1, pad.m_wButton);

    // Button masks choose the joystick buttons.
    pad.m_awJoyMask[0] = 8;
    pad.m_awJoyMask[1] = 64;
    pad.m_awJoyMask[3] = 1 | 2;
    in.m_Info.dwButtons = 8 | 2;
    PollInput(pad, 0, POLL_JOYSTICK);
    EXPECT_EQ(KEY_B1 | KEY_B4, pad.m_wButton);

    // A joystick that stops answering is dropped; the keyboard goes on.
    in.m_bJoy = false;
    in.m_Keys = {VK_UP};
    PollInput(pad, 0, POLL_JOYSTICK | POLL_KEYBOARD);
    EXPECT_EQ(0, pad.m_bPresent);
    EXPECT_EQ(KEY_UP, pad.m_wDir);
}

TEST(EnumJoypads, RetriedAfterFourSecondsWithoutInputAndWhenLost)
{
    cFakeInput in;
    in.m_nDevs = 4;
    ResetJoypadEnum();
    std::vector<cPadRecord> v(1);

    // First call looks; then not again for 4 x 60 frames of no input.
    EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(4, in.m_nPosCalls);
    for (int i = 0; i < 240; i++) EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(4, in.m_nPosCalls);
    EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(8, in.m_nPosCalls);

    // Input sets the countdown back.
    for (int i = 0; i < 200; i++) EnumJoypads(nullptr, 60, v);
    v[0].m_wButton = KEY_B3;
    EnumJoypads(nullptr, 60, v);
    v[0].m_wButton = 0;
    for (int i = 0; i < 239; i++) EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(8, in.m_nPosCalls);
    PlugJoystick(in, 3, false);
    EnumJoypads(nullptr, 60, v);
    EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(8 + 4, in.m_nPosCalls);
    EXPECT_EQ(1, v[0].m_bPresent);
    EXPECT_EQ(3, v[0].m_nJoyId);
    EXPECT_EQ(0, v[0].m_bPov);

    // With a joystick present nothing is looked for, until it is lost.
    for (int i = 0; i < 500; i++) EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(12, in.m_nPosCalls);
    in.m_bJoy = false;
    PollInput(v[0], 0, POLL_JOYSTICK);
    EXPECT_EQ(13, in.m_nPosCalls);
    in.m_bJoy = true;
    in.m_uJoyId = 1;
    EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(13 + 2, in.m_nPosCalls);
    EXPECT_EQ(1, v[0].m_nJoyId);
}

TEST(EnumJoypads, ThresholdsUseUnsignedThirdsOfTheRange)
{
    cFakeInput in;
    PlugJoystick(in, 0, false);
    in.m_Caps.wXmin = 100;
    in.m_Caps.wXmax = 1100;
    in.m_Caps.wYmin = 10;
    in.m_Caps.wYmax = 20;
    in.m_Caps.wCaps = JOYCAPS_POV4DIR;
    ResetJoypadEnum();
    std::vector<cPadRecord> v(1);
    EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(433, v[0].m_nXLow);
    EXPECT_EQ(767, v[0].m_nXHigh);
    EXPECT_EQ(13, v[0].m_nYLow);
    EXPECT_EQ(17, v[0].m_nYHigh);
    EXPECT_EQ(1, v[0].m_bPov);
}

TEST(PollInput, SystemSourceWithNoJoystickAndNoKeyHeld)
{
    // The real keyboard and joystick functions: nothing is held on the test display and no
    // joystick is attached, so the words stay empty and no joystick is taken.
    std::vector<cPadRecord> v(1);
    ResetJoypadEnum();
    EnumJoypads(nullptr, 60, v);
    EXPECT_EQ(0, v[0].m_bPresent);
    PollInput(v[0], 0, POLL_JOYSTICK | POLL_KEYBOARD);
    EXPECT_EQ(0, v[0].m_wDir);
    EXPECT_EQ(0, v[0].m_wButton);
    EXPECT_EQ(5, v[0].m_nNumDir);
    EXPECT_FALSE(InputSource().KeyDown(0));
    EXPECT_FALSE(InputSource().KeyDown(256));
}
