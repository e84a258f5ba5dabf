// The stage editor's way into the world map editor: its command opens the window, and quitting
// the editor asks the window's save question first.
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/WndManager.h"
#include "editor/app/MainFrame.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/WorldMapWnd.h"
#include "model/world/WorldEditState.h"
#include "resources/editor/WorldIds.h"
#include <new>

void OpenWorldMapWnd(cStageEditWnd* pOwner)
{
    g_WorldEditState.Reset();
    SafeDelete(pOwner->m_pWorldMapWnd);
    cWorldMapWnd* pWnd = new (std::nothrow) cWorldMapWnd(IDD_WORLDMAP, pOwner, WNDKIND_DIALOG, pOwner->m_pWndManager);
    if (!pWnd) {
        OutOfMemoryQuit();
        return;
    }
    pOwner->m_pWorldMapWnd = pWnd;
    pWnd->Create(RUNFLAG_HIDEALL | RUNFLAG_DISABLEALL, 1);
    if (pWnd->m_hWnd) SetFocus(pWnd->m_hWnd);
    g_MainFrame.m_nFrontWnd = 1;
}

bool AskSaveOpenWorldMap(cStageEditWnd* pOwner)
{
    cWorldMapWnd* pWnd = static_cast<cWorldMapWnd*>(pOwner->m_pWorldMapWnd);
    return !pWnd || !pWnd->m_hWnd || pWnd->AskSave();
}
