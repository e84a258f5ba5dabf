// The summon commands (block, character, item): the palette entry of the record placed by its
// formation, each object created by the stage scene.
#pragma once
#include "game/engine/Formation.h"

class cStageScene;

// Each launches nothing for an entry number outside its palette; a character entry must be
// computer-controlled. nStartKey: the running flow's start key.
void LaunchSummonBlock(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey);
void LaunchSummonChara(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey);
void LaunchSummonItem(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey);
