// The status, item and automatic-scroll commands: status operation 2 (vanish, transparency,
// fixed facing, flying, invincibility, size, scroll synchronisation, and the system's two
// automatic scrolls), the item getting, the pick-up of an item by the hero, and the setter of
// an axis's automatic scroll.
#pragma once

class cCmdRun;
class cGameActor;
class cGameItem;
class cGamePlayer;
class cScrollAxis;

void ExecStatusOp2(cGameActor& a, cCmdRun& e);
void ExecGetItem(cGameActor& a, cCmdRun& e);

// The hero takes an item: nothing for an item without a picture, one that cannot be taken or
// one not active; else its sound and its effect commands (cGamePlayer::ApplyItemCmds). The
// result of the commands: 0 go on, 1 the stage is cleared, 2 the hero has no HP left.
int PickUpItemEffects(cGameItem& item, cGamePlayer& p);

// On: the axis scrolls by speed x 0.1 / b pixels a step (speed in tenths of a pixel a frame);
// off: it stands.
void SetAutoScroll(cScrollAxis& axis, int bOn, int nSpeed);
