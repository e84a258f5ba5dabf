// The flow page of the character data window comes with the flow editor. Until it does, the
// window has its first three pages only.
#include "editor/app/data/CharaDataWnd.h"

sCharaFlowPage CreateCharaFlowPage(cWnd*, cWndManager*) { return sCharaFlowPage{nullptr, nullptr, nullptr}; }
