/*
 * Keeps the stage scene's shot list and its per-faction pointer lists in step, and turns each
 * launch of a shot command into a listed shot. AddShot and EraseShot change both lists together.
 * cShotCreator::Create builds a temporary shot, lists a copy, then links that copy to its owner
 * and, for aiming or homing trajectories, to an actor target. LaunchShots hands the creator to the
 * formation code, which calls Create for each launched object.
 */
#include "game/engine/ShotList.h"
#include "common/util/Container.h"
#include "game/engine/GameActor.h"
#include "game/engine/StageScene.h"
#include <algorithm>

cGameShot& AddShot(cStageScene& scene, const cGameShot& shot)
{
    scene.m_lShot.push_back(shot);
    cGameShot& copy = scene.m_lShot.back();
    VecAt(scene.m_vFactionShot, copy.m_nFaction).push_back(&copy);
    return copy;
}

tShotList::iterator EraseShot(cStageScene& scene, tShotList::iterator it)
{
    cGameShot* p = &*it;
    // Every faction list is searched rather than only the shot's own; the first match is removed
    // and the search stops, since AddShot files each shot once.
    for (std::vector<cGameShot*>& v : scene.m_vFactionShot) {
        auto f = std::find(v.begin(), v.end(), p);
        if (f != v.end()) {
            v.erase(f);
            break;
        }
    }
    // The returned node lets a walk such as StepShots go on after the erase.
    return scene.m_lShot.erase(it);
}

void cShotCreator::Create(const cShotLaunch& L)
{
    cGameShot shot;
    shot.Setup(m_Scene.m_nNextShotId, m_Owner, SHOT_CMD_KIND, m_Shot, L);
    // The links are made for the copy in the list, not for this temporary.
    shot.m_pOwner = nullptr;
    // The target Setup chose is set aside and cleared on the temporary, so only the listed copy is
    // ever linked.
    cGameObj* pTarget = shot.m_pTarget;
    shot.m_pTarget = nullptr;
    cGameShot& s = AddShot(m_Scene, shot);
    m_Scene.m_nNextShotId++;
    s.m_pOwner = &m_Owner;
    int nTraj = m_Shot.m_cMoveType;
    cGameActor* pActor = dynamic_cast<cGameActor*>(pTarget);
    // A target is kept only for aiming or homing trajectories and only when it is an actor; any
    // other target Setup chose is dropped.
    if ((nTraj == TRAJ_AIM_TARGET || nTraj == TRAJ_HOME_TARGET) && pActor) {
        s.m_pTarget = pActor;
        cShotLink link = {&s, 0};
        auto& v = pActor->m_vShotLink;
        // The none_of test stops a second link of the same shot and kind from being added, here
        // kind 0 and below kind 4 for the owner.
        if (std::none_of(v.begin(), v.end(), [&](const cShotLink& l) { return l.m_pShot == &s && l.m_nKind == 0; }))
            v.push_back(link);
    }
    auto& vo = m_Owner.m_vShotLink;
    if (std::none_of(vo.begin(), vo.end(), [&](const cShotLink& l) { return l.m_pShot == &s && l.m_nKind == 4; }))
        vo.push_back({&s, 4});
}

void LaunchShots(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey)
{
    cShotCreator creator(scene, owner, r);
    LaunchShotFormations(creator, owner, r, nStartKey);
}
