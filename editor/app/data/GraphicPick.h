// The graphic chip picker of the database editor, as the data pages use it.
#pragma once
#include <windows.h>

class cWnd;
class cCtrl;

// Graphic kinds 0 to 3 pick a chip on the block, character, item or shot sheet; kind 4 (a
// special bitmap) picks nothing. Nonzero when a chip was picked, its number in *pnNo.
int PickGraphic(int* pnNo, int nGraphicKind, cWnd* pOwner, cCtrl* pAnchor);
// Sheets 0 to 4: block, character, item, shot and mark sheets.
int OpenGraphicPickDlg(int* pnNo, int nSheet, cWnd* pOwner, cCtrl* pAnchor);
