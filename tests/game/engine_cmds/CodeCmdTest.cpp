// The code command against the values of play: variables, return values, the statuses of the
// actor, its targets and the hero, the play's values, and what storing them means (coordinates
// move, scroll speeds restart the scroll, HP of another asks for the defeat check, the gauge
// shows a change of the actor's own HP).
#include "game/data/PlayGlobals.h"
#include "game/engine/CodeCmd.h"
#include "game/engine/Values.h"
#include "tests/game/engine_cmds/CmdTestSupport.h"
#include <functional>

namespace {

struct sCodeCase {
    const char* text;
    std::function<void(cPlayDriver&, cGameChara&, double x0, double y0)> check;
    const char* box;  // the error box shown, or null
    int nResult = 0;  // of the frame
};

TEST(CodeCmd, CodeTextsChangeThePlaysValues)
{
    const sCodeCase aCase[] = {
        {"my.hp = my.hp - 3",
         [](cPlayDriver&, cGameChara& c, double, double) {
             EXPECT_EQ(7, c.m_nCurHp);
             EXPECT_EQ(120, c.m_HpGauge.m_nTimer);  // the change display started
         },
         nullptr},
        {"my.mhp = 4", [](cPlayDriver&, cGameChara& c, double, double) { EXPECT_EQ(4, c.m_nCurHp); }, nullptr},
        {"C1 = ( 2 + 3 ) * 4", [](cPlayDriver&, cGameChara&, double, double) { EXPECT_EQ(20, g_Session.m_vCommonVar[1]); },
         nullptr},
        {"S2 = 7 / 0", [](cPlayDriver& d, cGameChara&, double, double) { EXPECT_EQ(0, d.Scene().m_vStageVar[2]); },
         "0除算が行われました！(S2 = 7 / 0)"},
        {"rA = rand( 1 , 6 )",
         [](cPlayDriver&, cGameChara& c, double, double) {
             EXPECT_GE(c.m_vFlowState[0].m_nRetA, 1);
             EXPECT_LE(c.m_vFlowState[0].m_nRetA, 6);
         },
         nullptr},
        {"tg2.x_abs = 320", [](cPlayDriver&, cGameChara& c, double x0, double) { EXPECT_EQ(x0, c.m_dX); }, nullptr},
        {"my.x_abs = my.x_abs + 32", [](cPlayDriver&, cGameChara& c, double x0, double) { EXPECT_EQ(x0 + 32, c.m_dX); },
         nullptr},
        {"my.y_rel = 0 - 64", [](cPlayDriver&, cGameChara& c, double, double y0) { EXPECT_EQ(y0 - 64, c.m_dY); },
         nullptr},
        {"pl.sight = 5", [](cPlayDriver& d, cGameChara&, double, double) { EXPECT_EQ(80, d.Hero().m_nSightPx); },
         nullptr},
        {"my.sight = 3", [](cPlayDriver&, cGameChara&, double, double) {}, "ステータスの識別エラー（未定義？）"},
        {"my.v2 = 1234567", [](cPlayDriver&, cGameChara& c, double, double) { EXPECT_EQ(999999, c.m_vCharaVar[2]); },
         nullptr},
        {"scrlx = 20",
         [](cPlayDriver& d, cGameChara&, double, double) {
             EXPECT_EQ(20, g_anScrollSpeed[0]);
             EXPECT_DOUBLE_EQ(2.0, d.Scene().m_AxisX.m_dAutoStep);
         },
         nullptr},
        {"sys.life = 5", [](cPlayDriver&, cGameChara&, double, double) { EXPECT_EQ(999999, g_Session.m_nLives); },
         nullptr},
        {"tg.hp = 0", [](cPlayDriver& d, cGameChara&, double, double) { EXPECT_EQ(0, d.Hero().m_nCurHp); }, nullptr,
         PLAY_DEATH},
    };
    for (const sCodeCase& c : aCase) {
        SCOPED_TRACE(c.text);
        cPlayFixture f(40, 15, 1, 0.0);
        g_Stage.m_nScrollTypeX = 1;  // automatic, at speed 0
        f.PlaceChara(1, 1, cPlayFixture::MakeHero(1));
        cEdCmd code = MakeCmd(FlowCmd::Code);
        code.m_strText = c.text;
        f.PlaceChara(8, 7, CmdTestChara({code, MakeCmd(FlowCmd::Wait, {}, 100)}));
        g_Session.m_nLives = 999999;
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        cGameChara& ch = d.FirstChara();
        const double x0 = ch.m_dX, y0 = ch.m_dY;
        EXPECT_EQ(c.nResult, d.RunFrames(1));
        c.check(d, ch, x0, y0);
        ASSERT_EQ(c.box ? 1u : 0u, d.Boxes().size());
        if (c.box) {
            EXPECT_EQ(c.box, d.Boxes()[0].strText);
        }
    }
}

}  // namespace
