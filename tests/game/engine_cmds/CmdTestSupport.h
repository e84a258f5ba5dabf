// What the command tests share: a stage without gravity at one logic step a frame (so a
// speed of 10 is one pixel a frame), the hero in a corner, and commands with move records.
#pragma once
#include "tests/game/harness/PlayHarness.h"
#include <functional>
#include <gtest/gtest.h>

class CmdTest : public testing::Test {
protected:
    CmdTest() : CmdTest(20) {}
    explicit CmdTest(int nColumns) : fx(nColumns, 15, 1, 0.0) {}
    // The hero at column 1, row 1 (flying, so that it stays put).
    void PlaceHero();
    // A character at the cell with one always-flow of the commands; its id after Setup is
    // the hero's + 1 for the first one placed.
    static cEdChara CharaWith(std::vector<cEdCmd> vCmd, int nFly = 1, int bFaceRight = 0);
    // Places, sets up and returns the first character.
    cGameChara& Start();

    cPlayFixture fx;
    cPlayDriver drv;
};

// CmdTest::CharaWith for tests without the fixture.
inline cEdChara CmdTestChara(std::vector<cEdCmd> vCmd, int nFly = 1, int bFaceRight = 0)
{
    cEdChara c = cPlayFixture::MakeChara(nFly);
    c.m_cFaceRight = (signed char)bFaceRight;
    c.m_sStopEase = 0;
    c.m_vFlow = {MakeFlow(0, vCmd)};
    return c;
}

// A command of a move kind with a default move record that the function adjusts.
cEdCmd MoveCmd(int nKind, int nTime, std::function<void(cEdMove&)> fn);
