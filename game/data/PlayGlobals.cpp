// The player's data and play-state globals in their order of construction. Each row is
// followed by a note at ORDER + 1 that records the row as built; the rows of the model carry
// their order at their own definitions, and the runtime object lists (the player vector, the
// block cells, the character and item lists, ORDER_PLAYERS .. ORDER_ITEM_LIST) theirs in
// game/engine/PlayObjects.cpp.
#include "game/data/PlayGlobals.h"
#include "game/data/AnimeTables.h"
#include "game/data/EffectStates.h"
#include "game/data/PlayStage.h"
#include "game/data/StageLoad.h"
#include "model/PlayDataOrder.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"

// Plain data, set before any constructor runs.
sConstructionNote g_aConstructionNote[CONSTRUCTION_NOTE_MAX];
int g_nConstructionNotes = 0;

void NoteConstruction(const char* pszName, bool bBuilt)
{
    // Notes past CONSTRUCTION_NOTE_MAX are dropped, and the count stays at the maximum.
    if (g_nConstructionNotes < CONSTRUCTION_NOTE_MAX)
        g_aConstructionNote[g_nConstructionNotes++] = sConstructionNote{pszName, bBuilt ? 1 : 0};
}

namespace {
struct sNote {
    // The note is recorded in the constructor, so it is taken when its static object is
    // constructed.
    sNote(const char* pszName, bool bBuilt) { NoteConstruction(pszName, bBuilt); }
};
}

// Defines s_Note<var> at order + 1, named by #var and flagged with the built condition as it
// stands at that moment. NOTE_ROW(ORDER_SYSTEM, g_System, ...) records "g_System" with 1 only if
// m_nWorldCount is 40 by then.
#define NOTE_ROW(order, var, built) static sNote s_Note##var GLOBAL_ORDER((order) + 1)(#var, built)

// The first row built here. Its note tests that no BGM slot is current (GetCurrentSlot() == -1).
cBgmManager g_BgmManager GLOBAL_ORDER(ORDER_BGM_MANAGER);
NOTE_ROW(ORDER_BGM_MANAGER, g_BgmManager, g_BgmManager.GetCurrentSlot() == -1);
NOTE_ROW(ORDER_COMMON_PALETTE, g_CommonPalette, g_CommonPalette.m_vChara.size() == 1);
NOTE_ROW(ORDER_SYSTEM, g_System, g_System.m_nWorldCount == 40);
NOTE_ROW(ORDER_DATABASE, g_Database, g_Database.m_vAnime.size() == 2);

// The pattern tables and effect-state vectors start empty, and each note records whether they are
// still empty when the note is built.
tAnimePatternList AnimePatternTable GLOBAL_ORDER(ORDER_ANIME_PATTERNS);
NOTE_ROW(ORDER_ANIME_PATTERNS, AnimePatternTable, AnimePatternTable.empty());
tAnimePatternList EffectPatternTable GLOBAL_ORDER(ORDER_EFFECT_PATTERNS);
NOTE_ROW(ORDER_EFFECT_PATTERNS, EffectPatternTable, EffectPatternTable.empty());
std::vector<cCharaEffectState> g_vCharaEffectState GLOBAL_ORDER(ORDER_CHARA_EFFECT_STATES);
NOTE_ROW(ORDER_CHARA_EFFECT_STATES, g_vCharaEffectState, g_vCharaEffectState.empty());
std::vector<cScreenEffectState> g_vScreenEffectState GLOBAL_ORDER(ORDER_SCREEN_EFFECT_STATES);
NOTE_ROW(ORDER_SCREEN_EFFECT_STATES, g_vScreenEffectState, g_vScreenEffectState.empty());
std::vector<cCharaEffectState> g_vCharaEffectStateRev GLOBAL_ORDER(ORDER_CHARA_EFFECT_STATES_REV);
NOTE_ROW(ORDER_CHARA_EFFECT_STATES_REV, g_vCharaEffectStateRev, g_vCharaEffectStateRev.empty());
std::vector<cScreenEffectState> g_vScreenEffectStateRev GLOBAL_ORDER(ORDER_SCREEN_EFFECT_STATES_REV);
NOTE_ROW(ORDER_SCREEN_EFFECT_STATES_REV, g_vScreenEffectStateRev, g_vScreenEffectStateRev.empty());

cReplayRecord g_ReplayRecord GLOBAL_ORDER(ORDER_REPLAY_RECORDS);
cReplayRecord g_ReplayRecordPrev GLOBAL_ORDER(ORDER_REPLAY_RECORDS);
// The note is named after g_ReplayRecord but tests g_ReplayRecordPrev, the later of the two rows
// that share this order.
NOTE_ROW(ORDER_REPLAY_RECORDS, g_ReplayRecord, g_ReplayRecordPrev.ValueFieldCount() == 2);

NOTE_ROW(ORDER_STAGE, g_Stage, g_Stage.ValueFieldCount() > 0);

namespace {
// The starting settings hold no grids: the player keeps placed cells as lists in file order.
struct sStartLayout {
    // Switches g_StageStart to placed lists. Its object is built at ORDER_STAGE_START + 1, after
    // g_StageStart.
    sStartLayout() { UsePlacedLists(g_StageStart); }
};
}
cEdStage g_StageStart GLOBAL_ORDER(ORDER_STAGE_START);
static sStartLayout s_StartLayout GLOBAL_ORDER(ORDER_STAGE_START + 1);
// This note shares ORDER_STAGE_START + 1 with s_StartLayout, which is defined just before it, and
// reads g_StageStart.m_bPlacedList.
NOTE_ROW(ORDER_STAGE_START, g_StageStart, g_StageStart.m_bPlacedList == 1);
cEdChara g_PlayerChara GLOBAL_ORDER(ORDER_PLAYER_CHARA);
NOTE_ROW(ORDER_PLAYER_CHARA, g_PlayerChara, g_PlayerChara.ValueFieldCount() > 0);
NOTE_ROW(ORDER_WORLD, g_World, g_World.m_nStartX == 9);

cSaveData g_Session GLOBAL_ORDER(ORDER_SESSIONS);
cSaveData g_SessionStart GLOBAL_ORDER(ORDER_SESSIONS);
cSaveData g_SessionPrev GLOBAL_ORDER(ORDER_SESSIONS);
// The three sessions share one order. The note is named after g_Session but tests the last one,
// g_SessionPrev.
NOTE_ROW(ORDER_SESSIONS, g_Session, g_SessionPrev.m_vWorldFlag.size() == SAVE_WORLD_FLAG_COUNT);

cFreeListState g_FreeListState GLOBAL_ORDER(ORDER_FREE_LIST_STATE);
NOTE_ROW(ORDER_FREE_LIST_STATE, g_FreeListState, g_FreeListState.ValueFieldCount() == 2);
cReplayListState g_ReplayListState GLOBAL_ORDER(ORDER_REPLAY_LIST_STATE);
NOTE_ROW(ORDER_REPLAY_LIST_STATE, g_ReplayListState, g_ReplayListState.ValueFieldCount() == 2);
cOptionData g_OptionData GLOBAL_ORDER(ORDER_OPTIONS);
// The note tests m_nSeVolume == 7.
NOTE_ROW(ORDER_OPTIONS, g_OptionData, g_OptionData.m_nSeVolume == 7);
// Builds SAVE_SLOT_COUNT default slots; the note checks that count.
std::vector<cSaveSlot> g_SaveSlots GLOBAL_ORDER(ORDER_SAVE_SLOTS)(SAVE_SLOT_COUNT, cSaveSlot());
NOTE_ROW(ORDER_SAVE_SLOTS, g_SaveSlots, g_SaveSlots.size() == SAVE_SLOT_COUNT);
cRankingFile g_RankingFile GLOBAL_ORDER(ORDER_RANKING);
NOTE_ROW(ORDER_RANKING, g_RankingFile, g_RankingFile.m_vRanking.size() == RANK_LIST_COUNT);
std::string g_strCommandLine GLOBAL_ORDER(ORDER_COMMAND_LINE);
// The command line is always noted as built.
NOTE_ROW(ORDER_COMMAND_LINE, g_strCommandLine, true);
