// The property sheet of a data window: it registers with the window manager under the
// opener's slot, is the one data window the editor knows of (the constructor forgets the
// others), owns its pages and closes quietly when it goes with its owner.
#pragma once
#include "common/wnd/TabHolder.h"

class cDataSheet : public cTabHolder {
public:
    // ppSlot: the opener's member that keeps the window (cleared by the window manager when
    // the sheet has closed).
    cDataSheet(int bModeless, cWnd* pOwner, cWndManager* pManager, cTabHolder** ppSlot);
    ~cDataSheet() override;

    // The sheet made of m_vpPage with its caption, showing page nPage (the first when the
    // window has fewer pages); false when it could not be made.
    bool OpenSheet(const char* pszCaption, int nPage);
    // The sheet destroyed without a word to the stage editor and the pages deleted; for the
    // derived destructor, while the editor's pointer still names the window.
    void CloseSheet();

    int m_bQuiet;  // set while the window goes with its owner: nobody to hand back to
};
