// What the world map window asks of the windows of the event layer and of the world settings,
// which are written in steps of their own.
#pragma once
#include "model/world/WorldEvent.h"

class cDlgWnd;
class cWorldMapWnd;

// The event palette (template 158) made modeless beside the window; null while it does not
// exist.
cDlgWnd* CreateEventPalette(cWorldMapWnd* pOwner);
// The event palette's template list refilled and drawn again.
void RefreshEventPalette(cDlgWnd* pPalette);
// The event palette list's clipboard set to exactly this event.
void SetEventPaletteClipboard(cDlgWnd* pPalette, const cEdWorldEvent& ev);
// The world event dialog run modally on an event (bNew: a new one); true after its OK.
bool RunWorldEventDlg(cWorldMapWnd* pOwner, cEdWorldEvent* pEvent, bool bNew);
// The world settings dialog run modally; true after its OK.
bool RunWorldSettingDlg(cWorldMapWnd* pOwner);
