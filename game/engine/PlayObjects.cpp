/*
 * Defines the four runtime object globals at their ranks of the ordered play-data globals. Each is
 * followed by a note ranked one after it, which passes the global's name and whether it is empty
 * to NoteConstruction.
 */
#include "game/engine/PlayObjects.h"
#include "game/data/PlayGlobals.h"
#include "model/PlayDataOrder.h"

namespace {
struct sNote {
    sNote(const char* pszName, bool bBuilt) { NoteConstruction(pszName, bBuilt); }
};
}

std::vector<cGamePlayer> g_vPlayer GLOBAL_ORDER(ORDER_PLAYERS);
// Ranked after g_vPlayer, so the note reads the vector once it is constructed.
static sNote s_NotePlayer GLOBAL_ORDER(ORDER_PLAYERS + 1)("g_vPlayer", g_vPlayer.empty());
std::vector<cPlayCell> g_vBlockCell GLOBAL_ORDER(ORDER_BLOCK_CELLS);
static sNote s_NoteBlockCell GLOBAL_ORDER(ORDER_BLOCK_CELLS + 1)("g_vBlockCell", g_vBlockCell.empty());
tCharaList g_lChara GLOBAL_ORDER(ORDER_CHARA_LIST);
static sNote s_NoteChara GLOBAL_ORDER(ORDER_CHARA_LIST + 1)("g_lChara", g_lChara.empty());
tItemList g_lItem GLOBAL_ORDER(ORDER_ITEM_LIST);
static sNote s_NoteItem GLOBAL_ORDER(ORDER_ITEM_LIST + 1)("g_lItem", g_lItem.empty());
