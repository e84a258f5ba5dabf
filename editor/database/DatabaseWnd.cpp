/*
 * Builds and runs the database sheet. OnInit makes the eleven pages in tab order, stopping at the
 * first that cannot be made, lists them for the holder, then creates the sheet. While the sheet is
 * open, the stage editor's idle pass calls DatabaseIdle: tabs 0 and 1 step their animation
 * previews, and later tabs run the page hook. DatabaseIdlePacing asks for paced passes only on
 * those two tabs. Applying runs every page's Apply, then saves the database and world files.
 * Closing stops the music and refreshes the stage editor's palettes, and the destructor deletes
 * the pages before the holder goes.
 */
#include "editor/database/DatabaseWnd.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/music/BgmManager.h"
#include "common/util/Container.h"
#include "editor/app/EditorApp.h"
#include "editor/app/StageEditLinks.h"
#include "editor/app/StageEditWnd.h"
#include "editor/database/AnimPages.h"
#include "editor/database/CharaSpPage.h"
#include "editor/database/DbMediaPages.h"
#include "editor/database/EffectKindPages.h"
#include "editor/database/EffectPage.h"
#include "editor/database/SwordTypePage.h"
#include "editor/database/WorldChipPage.h"
#include "model/database/Database.h"
#include "model/world/World.h"
#include <new>

cDatabaseWnd::cDatabaseWnd(int nKind, cWnd* pParent, cWndManager* pManager, cTabHolder** ppOwner)
    : cTabHolder(nKind, pParent, pManager), m_pAnimeSetPage(nullptr), m_pAnimePage(nullptr),
      m_pCharaSpPage(nullptr), m_pSwordTypePage(nullptr), m_pEffectPage(nullptr), m_pCharaEffectPage(nullptr),
      m_pScreenEffectPage(nullptr), m_pPicturePage(nullptr), m_pSoundPage(nullptr), m_pBgmPage(nullptr),
      m_pWorldChipPage(nullptr)
{
    RegisterHolder(ppOwner);
}

template <class F>
bool cDatabaseWnd::ForEachPage(F f)
{
    // The && chain stops at the first f that returns false and runs in tab order, animation set
    // page first.
    return f(m_pAnimeSetPage) && f(m_pAnimePage) && f(m_pCharaSpPage) && f(m_pSwordTypePage) && f(m_pEffectPage) &&
           f(m_pCharaEffectPage) && f(m_pScreenEffectPage) && f(m_pPicturePage) && f(m_pSoundPage) &&
           f(m_pBgmPage) && f(m_pWorldChipPage);
}

cDatabaseWnd::~cDatabaseWnd()
{
    // The pages let go of their windows first; the holder then ends the sheet, whose closing
    // no page answers any more.
    ForEachPage([](auto*& pPage) {
        // Deleting a null pointer does nothing, so pages never made are passed over. The reference
        // lets each member be cleared.
        delete pPage;
        pPage = nullptr;
        return true;
    });
    // Without this, the holder's list would keep pointing at the deleted pages.
    m_vpPage.clear();
}

namespace {
// The page of a tab: the scheme over the tab's list, or the page of its own.
template <class P, class T>
P* NewPage(int nTab, std::vector<T>* pvList, cWnd* pParent, cWndManager* pManager)
{
    // With nothrow, a failed allocation gives null for Made to catch instead of throwing.
    return new (std::nothrow) P(g_aDbTabs[nTab], pvList, pParent, pManager);
}
template <class P>
P* NewPage(cWnd* pParent, cWndManager* pManager)
{
    return new (std::nothrow) P(pParent, pManager);
}
}

bool cDatabaseWnd::OnInit()
{
    cWnd* pParent = m_pParent;
    cWndManager* pManager = m_pWndManager;
    bool bMade = true;
    // A page that cannot be made stops the program; the sheet is never built without it.
    auto Made = [&bMade](void* p) {
        if (!p) {
            OutOfMemoryQuit();
            bMade = false;
        }
        return bMade;
    };
    // The chain stops at the first page not made. Pages made before it stay in their members, and
    // the destructor deletes them.
    if (!(Made(m_pAnimeSetPage = NewPage<cDbAnimeSetPage>(DBTAB_ANIMESET, &g_Database.m_vAnimeSet, pParent, pManager)) &&
          Made(m_pAnimePage = NewPage<cDbAnimePage>(DBTAB_ANIME, &g_Database.m_vAnime, pParent, pManager)) &&
          Made(m_pCharaSpPage = NewPage<cDbCharaSpPage>(DBTAB_CHARASP, &g_Database.m_vCharaSp, pParent, pManager)) &&
          Made(m_pSwordTypePage = NewPage<cDbSwordTypePage>(pParent, pManager)) &&
          Made(m_pEffectPage = NewPage<cDbEffectPage>(pParent, pManager)) &&
          Made(m_pCharaEffectPage = NewPage<cDbCharaEffectPage>(pParent, pManager)) &&
          Made(m_pScreenEffectPage = NewPage<cDbScreenEffectPage>(pParent, pManager)) &&
          Made(m_pPicturePage = NewPage<cDbPicturePage>(pParent, pManager)) &&
          Made(m_pSoundPage = NewPage<cDbSoundPage>(pParent, pManager)) &&
          Made(m_pBgmPage = NewPage<cDbBgmPage>(pParent, pManager)) &&
          Made(m_pWorldChipPage = NewPage<cWorldChipPage>(DBTAB_WORLDCHIP, &g_World.m_vChips, pParent, pManager))))
        return false;
    m_pAnimeSetPage->m_bFirstTab = 1;
    // m_vpPage takes the pages in tab order, so an index in it matches the tab number that
    // GetCurPage gives OnIdle.
    ForEachPage([this](auto* pPage) {
        m_vpPage.push_back(pPage);
        return true;
    });
    if (!Create()) return false;
    SetWindowTextA(m_hSheet, "データベース");
    return true;
}

void cDatabaseWnd::OnIdle(int bAdvance)
{
    // The animation tabs step their previews; the other tabs redraw theirs.
    if (!m_hSheet || m_vpPage.empty()) return;
    // Tabs after DBTAB_ANIME use the page hook only while they fall within the page count; any
    // other tab number does nothing.
    const int nTab = GetCurPage();
    if (nTab == DBTAB_ANIMESET && m_pAnimeSetPage) m_pAnimeSetPage->PreviewStep(bAdvance);
    else if (nTab == DBTAB_ANIME && m_pAnimePage) m_pAnimePage->PreviewStep(bAdvance);
    else if (nTab > DBTAB_ANIME && nTab < (int)m_vpPage.size()) CallPageHook();
}

LRESULT cDatabaseWnd::ApplyAll()
{
    ForEachPage([](auto* pPage) {
        pPage->Apply();
        return true;
    });
    // A stopping program writes nothing, and has said why already.
    if (g_bFatal) return PSNRET_NOERROR;
    std::vector<std::string> vFailed;
    // On failure, each file that could not be saved gets its own message box, and PSNRET_INVALID
    // keeps the sheet open.
    if (SaveDatabaseAndWorld(vFailed)) return PSNRET_NOERROR;
    for (const std::string& strPath : vFailed) ErrorBoxF("%s の保存に失敗しました！", strPath.c_str());
    return PSNRET_INVALID;
}

bool DatabaseWndWantsFrames(cTabHolder* pHolder)
{
    // No holder, or no sheet yet, means no pacing.
    if (!pHolder || !pHolder->m_hSheet) return false;
    const int nTab = pHolder->GetCurPage();
    return nTab == DBTAB_ANIMESET || nTab == DBTAB_ANIME;
}

// --- the stage editor's side -----------------------------------------------------------------

LRESULT DbSheetApply(cTabHolder* pHolder)
{
    cDatabaseWnd* pWnd = static_cast<cDatabaseWnd*>(pHolder);
    // A null holder stays null through static_cast and applies nothing.
    return pWnd ? pWnd->ApplyAll() : PSNRET_NOERROR;
}

void DbSheetClosed()
{
    // Runs whenever the sheet closes: the music stops and, when the stage editor window exists,
    // its palettes are refreshed.
    g_BgmManager.Stop();
    if (g_lpStageEditWnd) g_lpStageEditWnd->RefreshAllPalettes();
}

void OpenDatabaseWnd(cStageEditWnd* pOwner)
{
    // The other windows are hidden and disabled by the command before it comes here.
    SafeDelete(pOwner->m_pDatabaseWnd);
    // The new window's holder is given the owner's member, so the member can be cleared when the
    // ended sheet is deleted.
    cDatabaseWnd* pWnd = new (std::nothrow) cDatabaseWnd(1, pOwner, pOwner->m_pWndManager, &pOwner->m_pDatabaseWnd);
    if (!pWnd) {
        OutOfMemoryQuit();
        return;
    }
    // Set before OnInit, so the owner points at the window while its pages and sheet are being
    // made.
    pOwner->m_pDatabaseWnd = pWnd;
    pWnd->OnInit();
}

bool DatabaseIdlePacing(cStageEditWnd* pOwner) { return pOwner && DatabaseWndWantsFrames(pOwner->m_pDatabaseWnd); }

void DatabaseIdle(cStageEditWnd* pOwner)
{
    // bAdvance is always 1 here, so each idle pass moves the shown preview one step.
    if (pOwner && pOwner->m_pDatabaseWnd) static_cast<cDatabaseWnd*>(pOwner->m_pDatabaseWnd)->OnIdle(1);
}
