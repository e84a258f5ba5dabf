// The data windows that host condition lists are written in steps of their own. Until they
// are, no such window can be open, so these answers are never asked for in earnest.
#include "editor/flow/CondHostLinks.h"

int CharaDataPage() { return -1; }
int ItemDataPage() { return -1; }
bool IsItemEffectChooserOpen() { return false; }
cCtrl* CondPageAnchor() { return nullptr; }
