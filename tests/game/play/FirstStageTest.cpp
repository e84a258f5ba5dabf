// The first stage a new user makes from the default project's palettes, as the editor's test
// play test saved it (KORVANE_FIRST_STAGE_DIR): an empty stage with a floor line and the common
// palette's hero, beside the common palette the editor wrote for the test play. Played here as
// the player plays it, the hero stands without a key and walks right while right is held.
#include "game/data/PadRecord.h"
#include "model/palette/Palette.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

TEST(FirstStage, TheHeroPlacedFromThePaletteWalksRightWhileRightIsHeld)
{
    const std::string strDir = HandedOnPath("KORVANE_FIRST_STAGE_DIR") + "\\";
    ASSERT_NE("\\", strDir) << "KORVANE_FIRST_STAGE_DIR names the folder the editor's test wrote";
    for (bool bHeld : {false, true}) {
        SCOPED_TRACE(bHeld ? "right held" : "no key");
        cPlayFixture f;
        // The player reads the common palette before the stage, whose placed copies follow it.
        ASSERT_TRUE(g_CommonPalette.LoadFromFile((strDir + "CommonPalette.cpltk").c_str()));
        f.Load(strDir + "First.stgk_980");
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        d.RunFrames(10);  // the hero has landed on the floor
        ASSERT_EQ(0, d.Hero().m_bAirborne);
        const double x0 = d.Hero().m_dX, y0 = d.Hero().m_dY;
        if (bHeld) d.Script(std::vector<std::pair<unsigned short, unsigned short>>(60, {KEY_RIGHT, 0}));
        d.RunFrames(60);
        EXPECT_FALSE(d.Hero().m_bDefeated);
        EXPECT_EQ(0, d.Hero().m_bAirborne) << "it stays on the floor";
        EXPECT_NEAR(y0, d.Hero().m_dY, 1.0);
        if (bHeld) {
            EXPECT_GT(d.Hero().m_dX, x0 + 32) << "it walked right";
        } else {
            EXPECT_DOUBLE_EQ(x0, d.Hero().m_dX);
        }
    }
}

}  // namespace
