// The world map and its editor's state, in this order: the state's construction looks at the
// map.
#include "model/world/World.h"
#include "model/world/WorldEditState.h"
#include "model/PlayDataOrder.h"

cEdWorld g_World GLOBAL_ORDER(ORDER_WORLD);
cWorldEditState g_WorldEditState;
