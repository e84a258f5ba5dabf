// Construction order of the player's long-lived data and play-state globals. A row with a
// lower number is constructed before and destroyed after a row with a higher one; all rows
// come after the label tables (1000, 1100) and before every global without an order of its
// own. The editor links the same model objects and keeps this order for them.
//
// Rows whose objects are defined by the model carry the attribute at their definition; the
// player's own rows are defined in game/data/PlayGlobals.cpp. Each row leaves a gap so that a
// check placed right behind it (ORDER + 1) sees it built.
#pragma once

#define GLOBAL_ORDER(n) __attribute__((init_priority(n)))

#define ORDER_BGM_MANAGER 2010
#define ORDER_COMMON_PALETTE 2020
#define ORDER_SYSTEM 2030
#define ORDER_DATABASE 2040
#define ORDER_ANIME_PATTERNS 2050
#define ORDER_EFFECT_PATTERNS 2060
#define ORDER_CHARA_EFFECT_STATES 2070
#define ORDER_SCREEN_EFFECT_STATES 2080
#define ORDER_CHARA_EFFECT_STATES_REV 2090
#define ORDER_SCREEN_EFFECT_STATES_REV 2100
#define ORDER_REPLAY_RECORDS 2110
#define ORDER_PLAYERS 2130
#define ORDER_BLOCK_CELLS 2140
#define ORDER_CHARA_LIST 2150
#define ORDER_ITEM_LIST 2160
#define ORDER_STAGE 2170
#define ORDER_STAGE_START 2180
#define ORDER_PLAYER_CHARA 2190
#define ORDER_WORLD 2200
#define ORDER_SESSIONS 2210
#define ORDER_FREE_LIST_STATE 2240
#define ORDER_REPLAY_LIST_STATE 2250
#define ORDER_OPTIONS 2260
#define ORDER_SAVE_SLOTS 2270
#define ORDER_RANKING 2280
#define ORDER_COMMAND_LINE 2290
