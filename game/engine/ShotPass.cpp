/*
 * Moves every shot of the scene one step and erases the ones that end, with EraseShot keeping the
 * faction lists in step and handing back the node to go on from.
 */
#include "game/engine/ShotPass.h"
#include "game/engine/ShotList.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"

namespace {

// The vanish area of the shot's side: the hero's shots, or everyone else's.
bool OutsideVanishArea(const cGameShot& s)
{
    // Control 0 selects the hero-shot area; any other control uses the enemy-shot area.
    const cEdStagePart& a = g_Stage.m_aVanish[s.m_nControl == 0 ? VANISH_HERO_SHOT : VANISH_ENEMY_SHOT];
    return s.IsOutOfArea(a.m_nVanishLeft, a.m_nVanishRight, a.m_nVanishTop, a.m_nVanishBottom, a.m_nMarginLeft,
                         a.m_nMarginRight, a.m_nMarginTop, a.m_nMarginBottom);
}

}  // namespace

void StepShots(cStageScene& scene)
{
    for (auto it = scene.m_lShot.begin(); it != scene.m_lShot.end();) {
        cGameShot& s = *it;
        if (s.Step()) {
            it = EraseShot(scene, it);
            continue;
        }
        s.ApplyGravity();
        s.AccelY();
        s.AccelX();
        // The area test only runs in step 1; the block test runs in every step.
        if ((scene.m_nStep == 1 && OutsideVanishArea(s)) || s.HitsBlock()) {
            it = EraseShot(scene, it);
            continue;
        }
        ++it;
    }
}
