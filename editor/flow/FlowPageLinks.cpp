#include "editor/flow/FlowPageLinks.h"

cCtrl* FlowPageCmdList() { return nullptr; }
