// The runtime objects of the play: the player vector, the stage's block cells, the character
// list and the item list. They are rows of the ordered play-data globals, constructed empty
// before any scene and kept for the program's life; the stage scene that plays fills them at
// its set-up and empties them when it ends.
#pragma once
#include "game/engine/GameChara.h"
#include "game/engine/GameItem.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayField.h"
#include <list>
#include <vector>

typedef std::list<cGameItem> tItemList;

extern std::vector<cGamePlayer> g_vPlayer;
extern std::vector<cPlayCell> g_vBlockCell;
extern tCharaList g_lChara;
extern tItemList g_lItem;
