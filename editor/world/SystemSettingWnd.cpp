/*
 * Builds and owns the system settings sheet: one page object per tab, made in tab order, handed to
 * the tab holder and then shown under its caption. ApplyAll has every page store its controls into
 * the System record and then saves the record once. OpenSystemSettingWnd replaces the owner's
 * earlier sheet with a new one that registers itself into the owner's pointer.
 */
#include "editor/world/SystemSettingWnd.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/util/ProjectPaths.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/world/SystemSettingPages.h"
#include "model/system/EdSystem.h"
#include <new>

const char* const SYSTEM_SETTING_CAPTION = "システムの設定";

cSystemSettingWnd::cSystemSettingWnd(int nKind, cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwnerVar)
    : cTabHolder(nKind, pParent, pManager)
{
    // Pages start null, so the destructor can delete them even when OnInit stopped early.
    for (cSysPage*& p : m_apPage) p = nullptr;
    RegisterHolder(ppOwnerVar);
}

cSystemSettingWnd::~cSystemSettingWnd()
{
    // The pages' windows go with the sheet before their objects do, so that no page window
    // is left calling into a deleted page.
    DestroySheet();
    // m_vpPage holds the same pointers, so it is only cleared, not deleted through.
    for (cSysPage*& p : m_apPage) SafeDelete(p);
    m_vpPage.clear();
}

namespace {
template <class P>
cSysPage* NewPage(int nTab, cWnd* pParent, cWndManager* pManager)
{
    // std::nothrow yields null instead of throwing when allocation fails, which OnInit checks.
    return new (std::nothrow) P(SysTabDialogs[nTab], pParent, WNDKIND_PAGE, pManager);
}
}

bool cSystemSettingWnd::OnInit()
{
    typedef cSysPage* (*PageMaker)(int, cWnd*, cWndManager*);
    // Indexed by tab in eSysTab order, so page i gets dialog SysTabDialogs[i].
    static const PageMaker s_apfnMake[SYSTAB_COUNT] = {
        NewPage<cSysGeneralPage>, NewPage<cSysPlayModePage>, NewPage<cSysStockSoundPage>,
        NewPage<cSysDisplayMenuPage>, NewPage<cSysTermPage>, NewPage<cSysIniPage>,
        NewPage<cSysCompatPage1>, NewPage<cSysCompatPage2>, NewPage<cSysCompatPage3>,
        NewPage<cSysCompatPage4>,
    };
    for (int i = 0; i < SYSTAB_COUNT; i++) {
        m_apPage[i] = s_apfnMake[i](i, m_pParent, m_pWndManager);
        // The program is closing: a sheet with a page missing must not be shown.
        if (!m_apPage[i]) {
            OutOfMemoryQuit();
            return false;
        }
    }
    // The holder's list is filled only once all ten pages exist.
    for (cSysPage* p : m_apPage) m_vpPage.push_back(p);
    if (!Create()) return false;
    SetWindowTextA(m_hSheet, SYSTEM_SETTING_CAPTION);
    return true;
}

bool cSystemSettingWnd::ApplyAll()
{
    for (cSysPage* p : m_apPage)
        if (p) p->Apply();
    // The record is saved once, after all pages have stored their values.
    if (g_System.SaveFile(false)) return true;
    ErrorBoxF("%s の保存に失敗しました！", g_PathNames[PATH_SYSTEM]);
    return false;
}

void OpenSystemSettingWnd(cStageEditWnd* pOwner)
{
    // An earlier sheet is deleted before the new one takes its place in the owner's pointer.
    SafeDelete(pOwner->m_pSystemSettingWnd);
    cSystemSettingWnd* pWnd =
        new (std::nothrow) cSystemSettingWnd(1, pOwner, pOwner->m_pWndManager, &pOwner->m_pSystemSettingWnd);
    if (!pWnd) {
        OutOfMemoryQuit();
        return;
    }
    pOwner->m_pSystemSettingWnd = pWnd;
    pWnd->OnInit();
}
