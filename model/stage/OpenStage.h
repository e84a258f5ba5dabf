// The stage open in the editor. It is the stage palette that entries inherit from and that
// stage palette files are imported into; an import brings its cells up to date.
#pragma once
#include "model/stage/Stage.h"

extern cEdStage g_Stage;

// Makes g_Stage's palette the stage palette (done at start; tests that replace the
// registration call it again).
void RegisterOpenStage();
