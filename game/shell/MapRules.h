// The rules of the world map that need no window: which page of an event is in force, which
// squares the hero may walk onto, and where one step of the direction word takes him.
#pragma once
#include "game/data/SaveData.h"
#include "model/world/World.h"
#include <windows.h>

// Page kinds that the map acts on; the others are drawn but inert.
enum eMapPageKind { MAP_PAGE_STAGE = 0, MAP_PAGE_ROAD = 1, MAP_PAGE_WALL = 2 };
// The hero's facing, as the session keeps it.
enum eMapFacing { MAP_FACE_DOWN = 0, MAP_FACE_UP = 1, MAP_FACE_LEFT = 2, MAP_FACE_RIGHT = 3 };
// The hero stands at this screen position; the view's top-left cell is his cell minus these.
const int MAP_HERO_X = 288, MAP_HERO_Y = 224;
const int MAP_VIEW_DX = 9, MAP_VIEW_DY = 7;
const int MAP_VIEW_COLS = 20, MAP_VIEW_ROWS = 15;

// A page's appearance condition on a common variable: 0 equal, 1 not equal, 2 >=, 3 <=, 4 >,
// 5 <, 6 a multiple of the value (true for a value of 0), 7 not a multiple (false for 0).
// Any other operator never holds.
bool CompareMapVar(int nVar, int nValue, int nOp);

// The session's stage flag n (false outside the list).
bool SessionStageFlag(const cSaveData& s, int n);
// The first page, in order, whose required stage flag is set (or 0), whose variable condition
// holds (or has no variable) and whose minimum total score the session reaches; null when no
// page qualifies or there is no event.
const cEdWorldPage* ActivePage(const cEdWorldEvent* pEvent, const cSaveData& s);
// The stage of the page was cleared: its own stage flag is set.
bool PageCleared(const cEdWorldPage& p, const cSaveData& s);
// The hero may stand on the page without being asked at once whether to enter.
bool PageEnterableAtWill(const cEdWorldPage& p, const cSaveData& s);

// A square stops the hero when its active page is a wall or, without an active page, when its
// map chip is impassable (the cell clamped into the map; a chip number outside the list does
// not block).
bool MapCellBlocked(const cEdWorld& w, const cSaveData& s, int nCol, int nRow);

// One frame of walking: one direction at most, left before right before up before down, kept
// inside the map. A blocked square leaves the hero where he was, turned towards it.
struct sMapStep {
    int nCol, nRow, nFacing;
    bool bDirection;  // a direction was pressed
    bool bBlocked;
    bool bMoved;
};
sMapStep MapWalkStep(const cEdWorld& w, const cSaveData& s, int nCol, int nRow, int nFacing, WORD wDir);

// Where the hero's picture is cut from Accessory.bmp: by facing, 32 further right in the
// second half of the 80-frame walk cycle.
POINT HeroSource(int nFacing, int nCounter);
