// The character data window is written in a step of its own. Until it is, no window takes the
// flow page's edit copy when the page is left.
#include "editor/flow/FlowPageLinks.h"

void ApplyFlowPageToCharaWnd(const cEdChara&) {}
