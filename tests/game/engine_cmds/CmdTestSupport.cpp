/*
 * Shared helpers for the command tests: the hero is placed flying at column 1, row 1, the driver
 * sets up the play and returns its first character, and move commands start at speed 10.
 */
#include "tests/game/engine_cmds/CmdTestSupport.h"

void CmdTest::PlaceHero() { fx.PlaceChara(1, 1, cPlayFixture::MakeHero(1)); }

cEdChara CmdTest::CharaWith(std::vector<cEdCmd> vCmd, int nFly, int bFaceRight)
{
    return CmdTestChara(vCmd, nFly, bFaceRight);
}

cGameChara& CmdTest::Start()
{
    EXPECT_TRUE(drv.Setup());
    return drv.FirstChara();
}

cEdCmd MoveCmd(int nKind, int nTime, std::function<void(cEdMove&)> fn)
{
    cEdCmd c = MakeCmd(nKind, {}, nTime);
    c.NewMove();
    c.m_pMove->m_sSpeed = 10;
    fn(*c.m_pMove);
    return c;
}
