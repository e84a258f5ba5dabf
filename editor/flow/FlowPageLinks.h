// What the command editors ask of the flow data page that is open (at most one is: the
// character window's page 4 or the page of an item's flow-change command): the command list
// over which a command dialog opens, and the formatter table of its command rows.
#pragma once

class cCtrl;

// The open flow page's command list; null when no flow page is open.
cCtrl* FlowPageCmdList();

class cEdChara;
// Leaving the flow page hands its edit copy to the character data window, which copies it
// into its other pages.
void ApplyFlowPageToCharaWnd(cEdChara& editCopy);
