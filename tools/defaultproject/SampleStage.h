// The sample stage of the default project: a minute of play that shows the main features
// (floors and platforms, a spring and a deadly pit, three kinds of enemies, items for score,
// recovery and a key, a moving platform to ride and a goal item that clears the stage).
#pragma once
#include "model/stage/Stage.h"
#include <string>

const char* const SAMPLE_STAGE_NAME = "Sample";
const int SAMPLE_WIDTH = 64, SAMPLE_HEIGHT = 15;
// Where things stand, in stage cells.
const int SAMPLE_HERO_COL = 2, SAMPLE_FLOOR_ROW = 14, SAMPLE_GOAL_COL = 61;
const int SAMPLE_PIT_FIRST = 22, SAMPLE_PIT_LAST = 23;
const int SAMPLE_LIFT_COL = SAMPLE_PIT_FIRST - 1, SAMPLE_LIFT_ROW = 11, SAMPLE_BAT_COL = 52;

// Fills a stage record with the sample, every entry made from the model's records.
void BuildSampleStage(cEdStage& st);
// default\stgk\Sample with this data version's extension.
std::string SampleStagePath();
