// The player's look-ups on the world map: the event at a cell, and whether a world page starts
// the stage of a key (the save data asks it which stages belong to the map's worlds).
#pragma once
#include "model/world/World.h"
#include <windows.h>
#include <string>

// The first placed event at a cell given as a position (the map scene's marker), or null.
inline const cEdWorldEvent* FindEvent(const cEdWorld& world, const POINT& pt) { return world.FindEventAt(pt.x, pt.y); }

// The plain key of a world's start stage: the path without its extension (the text from its
// last "." on), cut at the last "-" that is followed by "1" (so "w-1" and "w-10" both give
// "w."), or the whole path followed by "." when there is no such "-".
std::string StartStageKey(const std::string& strStartStage);

// 1 when a world page (type 0) of any event starts the stage of the key: its start stage gives
// the key and, with bVariation, the page sets variable nVar to nValue; without bVariation the
// page must have no variation. 0 otherwise.
int FindStageEvent(const cEdWorld& world, const std::string& strKey, int bVariation, int nVar, int nValue);
