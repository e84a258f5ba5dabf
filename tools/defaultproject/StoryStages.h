// The stages of the default project's story and challenge besides the sample stage: a short
// hill stage that follows it on the world map, and the first challenge world's stage. Both are
// flat walks to a goal with a few items, a hero who walks with the arrows and jumps with Z.
#pragma once
#include "model/stage/Stage.h"
#include <string>

const int HILL_WIDTH = 32, HILL_HEIGHT = 15;
const int HILL_HERO_COL = 2, HILL_FLOOR_ROW = 14, HILL_GOAL_COL = 12;
const int CHALLENGE1_WIDTH = 40, CHALLENGE1_GOAL_COL = 36;

// The stage template (a new stage as the model makes it, 20 x 15): its bottom row a floor, the
// hero standing on it.
const int TEMPLATE_FLOOR_ROW = 14;
void BuildTemplateStage(cEdStage& st);
void BuildHillStage(cEdStage& st);
void BuildChallengeStage(cEdStage& st);
// default\stgk\Hill and default\stgk\c01-1 with this data version's extension.
std::string HillStagePath();
std::string ChallengeStagePath();
