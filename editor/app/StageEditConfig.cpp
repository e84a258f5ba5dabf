// TEMPORARY until the editor configuration exists.
#include "editor/app/StageEditLinks.h"
namespace { bool s_abShown[7] = {true, true, true, true, true, true, true}; }
POINT StageEditPlace() { POINT pt = {50, 50}; return pt; }
SIZE StageEditSize() { SIZE sz = {640, 480}; return sz; }
void StoreStageEditPlace(int, int, int, int) {}
bool IsToolWindowShown(int n) { return n >= 0 && n < 7 && s_abShown[n]; }
void SetToolShown(int n, bool b) { if (n >= 0 && n < 7) s_abShown[n] = b; }
void SaveEditConfigNow() {}
void SetFrontWindow(int) {}
