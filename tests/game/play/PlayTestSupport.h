// A stage for the play tests: a floor of blocks on row 14, the hero on faction 0 at column 1,
// and characters of faction 1 placed by the test.
#pragma once
#include "game/data/PlayGlobals.h"
#include "game/engine/ShotList.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

inline cEdChara PlayHero()
{
    cEdChara h = cPlayFixture::MakeHero();
    h.m_cFaction = 0;
    h.m_nHp = 100;
    return h;
}

inline cEdChara PlayEnemy(int nPower = 0, int nHp = 10)
{
    cEdChara c = cPlayFixture::MakeChara(0);
    c.m_cFaction = 1;
    c.m_nBodyPower = nPower;
    c.m_nHp = nHp;
    return c;
}

// A flow of a timing with one command that lasts a while, so that its start can be seen.
inline cEdFlow WatchFlow(int nTiming, int nId = 0) { return MakeFlow(nTiming, {MakeCmd(FlowCmd::Wait, {}, 10)}, 0, nId); }

// A flying shot (or a sword) of a faction with its box at a stage position.
inline cGameShot& AddTestShot(cStageScene& s, int nFaction, double x, double y, int bShot = 1)
{
    cGameShot sh;
    sh.m_Shot.m_cFaction = (signed char)nFaction;
    sh.m_nFaction = nFaction;
    sh.m_bShot = bShot;
    sh.m_nObjId = s.m_nNextShotId++;
    sh.m_Box.Set(0, 0, 16, 16);
    sh.m_nW = sh.m_nH = 16;
    sh.m_dX = x;
    sh.m_dY = y;
    sh.m_Box.UpdateX(x);
    sh.m_Box.UpdateY(y);
    sh.m_bActive = sh.m_bOnScreen = 1;
    return AddShot(s, sh);
}
