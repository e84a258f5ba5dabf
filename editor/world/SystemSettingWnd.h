// The system settings window: a modeless property sheet "システムの設定" of ten pages over the
// System record, opened by the stage editor's "システム(&S)". Apply or OK stores every page
// that has a window into the record and saves data\System.dat; Cancel leaves both as they were.
#pragma once
#include "common/wnd/TabHolder.h"
#include "editor/world/SystemSettingRules.h"

class cSysPage;
class cStageEditWnd;

class cSystemSettingWnd : public cTabHolder {
public:
    // ppOwnerVar: the opener's pointer to the window, cleared when the window manager deletes
    // an ended sheet.
    cSystemSettingWnd(int nKind, cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwnerVar);
    ~cSystemSettingWnd() override;

    // Makes the ten pages and the sheet; false when the sheet was not made.
    bool OnInit();
    // Stores every page and writes data\System.dat; false (with the error shown) when the file
    // could not be written.
    bool ApplyAll();

    cSysPage* m_apPage[SYSTAB_COUNT];
};

// The stage editor's command: hides the other windows and opens the sheet anew.
void OpenSystemSettingWnd(cStageEditWnd* pOwner);

extern const char* const SYSTEM_SETTING_CAPTION;  // "システムの設定"
