// The stage file that the editor's flow test saved (KORVANE_FLOW_STAGE), beside the project's
// common palette: the sample stage whose
// hero got, on page 4 of its data window, a flow "C held: wait 0.5 s, then move right at speed
// 20 for 0.5 s". Played here as the player plays it, the hero keeps still without the key, and
// with C held it waits, then moves right by the distance written.
#include "model/palette/Palette.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace {
const unsigned short BUTTON_C = 4;  // the third action key's bit

TEST(FlowFile, TheHeroMovesAsTheEditorWroteItWhileCIsHeld)
{
    const std::string strPath = HandedOnPath("KORVANE_FLOW_STAGE");
    ASSERT_FALSE(strPath.empty()) << "KORVANE_FLOW_STAGE names the stage the editor's flow test saved";
    for (bool bHeld : {false, true}) {
        SCOPED_TRACE(bHeld ? "C held" : "no key");
        cPlayFixture f;
        // The player reads the common palette before the stage: the stage's other placed
        // copies follow it.
        ASSERT_TRUE(g_CommonPalette.LoadFromFile((strPath.substr(0, strPath.rfind('\\') + 1) + "CommonPalette.cpltk").c_str()));
        f.Load(strPath);
        cPlayDriver d;
        ASSERT_TRUE(d.Setup());
        d.RunFrames(10);  // the hero has landed
        ASSERT_EQ(0, d.Hero().m_bAirborne);
        const double x0 = d.Hero().m_dX;
        if (bHeld) d.Script(std::vector<std::pair<unsigned short, unsigned short>>(200, {0, BUTTON_C}));
        // Within the wait of 30 frames nothing moves.
        d.RunFrames(25);
        EXPECT_DOUBLE_EQ(x0, d.Hero().m_dX);
        // The move: 2 pixels a frame to the right for 30 frames.
        d.RunFrames(15);
        if (bHeld) {
            EXPECT_GT(d.Hero().m_dX, x0);
        } else {
            EXPECT_DOUBLE_EQ(x0, d.Hero().m_dX);
        }
        d.Script({});
        d.RunFrames(45);
        // Sixty pixels, summed from steps of a fraction of a pixel.
        EXPECT_NEAR(bHeld ? x0 + 60 : x0, d.Hero().m_dX, 1e-6);
    }
}
} // namespace
