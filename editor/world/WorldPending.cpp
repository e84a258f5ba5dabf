// The event palette, the world event dialog and the world settings dialog are written in
// steps of their own; until one is, its call here does nothing and reports that nothing was
// confirmed, so no event is placed and no setting changes on the strength of it.
#include "editor/world/WorldLinks.h"

cDlgWnd* CreateEventPalette(cWorldMapWnd*) { return nullptr; }
void RefreshEventPalette(cDlgWnd*) {}
void SetEventPaletteClipboard(cDlgWnd*, const cEdWorldEvent&) {}
bool RunWorldEventDlg(cWorldMapWnd*, cEdWorldEvent*, bool) { return false; }
bool RunWorldSettingDlg(cWorldMapWnd*) { return false; }
