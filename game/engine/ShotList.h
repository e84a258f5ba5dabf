// The stage scene's shot list with its per-faction pointer lists, and the creation of the
// shots a shot command launches.
#pragma once
#include "game/engine/Shot.h"

class cStageScene;

// Appends a copy of the shot and files it under the faction of its record copy; the copy.
cGameShot& AddShot(cStageScene& scene, const cGameShot& shot);
// Removes a shot from its faction's list and the shot list; the node that followed it.
tShotList::iterator EraseShot(cStageScene& scene, tShotList::iterator it);

// Creates each launched object of a shot command as a shot in the scene: the next shot id,
// the links to its target (aiming and homing at the target only) and to its owner.
class cShotCreator : public cLaunchSink {
public:
    cShotCreator(cStageScene& scene, cGameActor& owner, const cEdShot& r) : m_Scene(scene), m_Owner(owner), m_Shot(r) {}
    void Create(const cShotLaunch& L) override;

private:
    cStageScene& m_Scene;
    cGameActor& m_Owner;
    const cEdShot& m_Shot;
};

// The shots of a shot command (nStartKey: the running flow's start key).
void LaunchShots(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey);
