// What the new stage dialog does to the stage palette by the user's choice, without a window.
#pragma once

enum eNewStagePalette {
    NEWPLT_KEEP = 0,    // the template's palette (or the empty stage's)
    NEWPLT_EMPTY = 1,   // each list only its default entry
    NEWPLT_COMMON = 2,  // a copy of the common palette, each entry inheriting from its original
    NEWPLT_FILE = 3,    // a stage palette file
};

// Choices 1 and 2 applied to the open stage's palette (the others leave it as it is). For 2,
// entry 0 of each list holds default values and entry i inherits from number i with the
// project options' defaults for new stage palette entries.
void ApplyNewStagePalette(int nChoice);
