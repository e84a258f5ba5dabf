// The shots' part of a logic step: every shot and sword moves, lives and ends here; the hits
// between shots and actors belong to the hit pass that follows.
#pragma once

class cStageScene;

// Steps, moves and erases every shot of the scene's list: a shot whose life, range or sword
// positions ran out; in the frame's first step a shot outside its side's vanish area; one
// that meets a block.
void StepShots(cStageScene& scene);
