// The default project's world map: a road from the start past the short hill stage, through
// a castle gate in a mountain ridge that opens once the hill is cleared, to the sample stage; sea around the land and mountains and forest beside the road. And the System
// settings the story and challenge of the default project need.
#pragma once
#include "model/system/EdSystem.h"
#include "model/world/World.h"

const int STORY_MAP_WIDTH = 20, STORY_MAP_HEIGHT = 15;
const int STORY_START_X = 3, STORY_ROAD_Y = 7;
const int STORY_HILL_X = 6, STORY_GATE_X = 9, STORY_SAMPLE_X = 13;
// The stage flags the stages set when cleared.
const int STORY_HILL_FLAG = 1, STORY_SAMPLE_FLAG = 2;
// Chips of the old chip set (0 to 4 impassable).
const int STORY_CHIP_SEA = 0, STORY_CHIP_MOUNTAIN = 1, STORY_CHIP_FOREST = 2, STORY_CHIP_GRASS = 5,
          STORY_CHIP_ROAD = 6, STORY_CHIP_FLOWERS = 9;

// The start stages as the player opens them from data\ (newest version of the name).
const char* const STORY_SAMPLE_STAGE = "data\\stgk\\Sample.stgk";
const char* const STORY_HILL_STAGE = "data\\stgk\\Hill.stgk";

// The map, its chips (the old set) and its events.
void BuildStoryWorld(cEdWorld& w);
// One challenge world, c01-1.
void SetStorySystem(cEdSystem& sys);
