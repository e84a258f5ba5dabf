// The item data window is written in a step of its own. Until it is, no such window can be
// open, so these answers are never asked for in earnest.
#include "editor/flow/CondHostLinks.h"

int ItemDataPage() { return -1; }
bool IsItemEffectChooserOpen() { return false; }
