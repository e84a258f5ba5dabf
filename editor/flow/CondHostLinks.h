// What the condition editors ask of the block, character and item data windows: the page a
// window shows, whether an item-effect command chooser of the item window is open, and the
// condition list over which a condition dialog opens.
#pragma once

class cCtrl;

// The selected page of the open character or item data window; -1 when it is not open.
int CharaDataPage();
int ItemDataPage();
// True while the item data window's effect page has an item-effect command chooser open.
bool IsItemEffectChooserOpen();
// The condition list of the page that shows now (the flow page's for a character window on
// its flow page, the flow change dialog's flow page for an item effect); null when the data
// windows have none to offer, and the dialog then opens over the list that opened it.
cCtrl* CondPageAnchor();
