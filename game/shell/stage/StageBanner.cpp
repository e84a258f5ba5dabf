/*
 * Each call draws the stage frozen, then at most one banner cut from the word sheet in slot 52,
 * counting its frames in m_nBanner or m_nReady. With no banner left, it restarts the hero's
 * animation and clears m_nBanner.
 */
#include "game/shell/stage/StageBanner.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StageDraw.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"

namespace {

// The counter is raised before the test, so the 80th call draws nothing and 79 frames show.
const int BANNER_FRAMES = 80;  // a banner shows while its counter is below this

void Word(int sx, int sy, int w, int x)
{
    DrawBlt(&sdBackBuffer, x, 224, w, 32, SlotSD(52), sx, sy, 1);
}

}  // namespace

bool cStageBanners::Step(cStageDraw& draw, bool bReplay, bool bSkip, int nStageNo)
{
    draw.DrawStage(false, true, false, true);
    if (!bSkip) {
        if (bReplay) {
            if (++m_nBanner < BANNER_FRAMES) {
                Word(0, 32, 128, 256);
                return false;
            }
        } else {
            if (g_Stage.m_bShowStage && ++m_nBanner < BANNER_FRAMES) {
                Word(0, 0, 128, 256);
                // The stage number in the word sheet's digits.
                DrawNumber(&sdBackBuffer, 384, 224, 32, 32, SlotSD(52), 0, 128, 1, nStageNo < 0 ? 0 : nStageNo, 0,
                           false);
                return false;
            }
            // Once the stage banner has run out, m_nBanner stays at 80 or above, so later calls
            // fall through to the ready word.
            if (g_Stage.m_bShowReady && ++m_nReady < BANNER_FRAMES) {
                Word(160, 0, 80, 280);
                return false;
            }
        }
    }
    cStageScene& s = draw.m_Scene;
    // Animation 2 for a flying hero, else 0, restarted from its start.
    if (!s.m_vPlayer.empty()) s.Hero().m_Anime.Start(s.Hero().m_bFly ? 2 : 0, true);
    m_nBanner = 0;
    return true;
}
