/*
 * Three database pages for picture, sound and music files, each built over cDbPage with its tab
 * entry and its project list from g_Database. Each binds the path edit, the name-follows-file box
 * and the chooser button to the current record. Each command hook sends the chooser button to
 * BrowseFile with the page's chooser. The sound and music pages also play the current record's
 * file on the play button. A hook that returns false ends the base OnCommand before it stores the
 * controls or tells the sheet of a change.
 */
#include "editor/database/DbMediaPages.h"
#include "common/log/MessageBox.h"
#include "common/music/BgmManager.h"
#include "editor/app/EditorApp.h"
#include "model/database/Database.h"
#include "model/database/SoundPreview.h"

namespace {
// True only for a click notice of that control; other notices of the same id fail it.
bool IsClick(WPARAM wParam, WORD nId) { return LOWORD(wParam) == nId && HIWORD(wParam) == BN_CLICKED; }
}

cDbPicturePage::cDbPicturePage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdPicture>(g_aDbTabs[DBTAB_PICTURE], &g_Database.m_vPicture, pParent, pManager)
{
    UseLiveProc<cDbPicturePage>();
    BindFileCtrls(&m_Current.m_strPath, &m_Current.m_nNameFromFile);
}

bool cDbPicturePage::OnPageCommand(WPARAM wParam)
{
    if (IsClick(wParam, IDC_DB_BROWSE)) return BrowseFile(DBCHOOSER_PICTURE);
    // Other commands go on to the base's list keys, store and change notice.
    return true;
}

cDbSoundPage::cDbSoundPage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdSound>(g_aDbTabs[DBTAB_SOUND], &g_Database.m_vSound, pParent, pManager)
{
    UseLiveProc<cDbSoundPage>();
    BindFileCtrls(&m_Current.m_strPath, &m_Current.m_nNameFromFile);
}

bool cDbSoundPage::OnPageCommand(WPARAM wParam)
{
    if (IsClick(wParam, IDC_DB_BROWSE)) return BrowseFile(DBCHOOSER_SOUND);
    // The MCI player stops what it plays and starts the file anew on every press.
    if (IsClick(wParam, IDC_DB_PLAY) && !m_Current.m_strPath.empty() &&
        !g_MciSound.Load(m_hWnd, 0, m_Current.m_strPath.c_str(), 0))
        ErrorBoxF("読み込み失敗！");
    return true;
}

cDbBgmPage::cDbBgmPage(cWnd* pParent, cWndManager* pManager)
    : cDbPage<cEdBgm>(g_aDbTabs[DBTAB_BGM], &g_Database.m_vBgm, pParent, pManager)
{
    UseLiveProc<cDbBgmPage>();
    BindFileCtrls(&m_Current.m_strPath, &m_Current.m_nNameFromFile);
    m_vSlider.emplace_back();
    // The volume runs from 0 to 100 and is paired with the edit IDC_DB_VOLUME_EDIT.
    m_vSlider.back().SetBind(IDC_DB_VOLUME, &m_Current.m_nVolume, 0, 100, 10, 1, IDC_DB_VOLUME_EDIT);
}

bool cDbBgmPage::OnPageCommand(WPARAM wParam)
{
    if (IsClick(wParam, IDC_DB_BROWSE)) return BrowseFile(DBCHOOSER_BGM);
    // Play with an empty path does nothing, but the command still goes on normally.
    if (!IsClick(wParam, IDC_DB_PLAY) || m_Current.m_strPath.empty()) return true;
    // The volume is read from the slider rather than m_Current, because the base stores the
    // controls only after this hook returns.
    cBindSlider* pVolume = FindCtrl(m_vSlider, IDC_DB_VOLUME);
    if (!pVolume) return false;
    // Slot 0 of player 0, looped, restarted from its beginning on every press.
    g_BgmManager.SetFile(0, m_Current.m_strPath.c_str(), pVolume->GetPos());
    // A failed play shows the error and returns false, so nothing is stored and no change notice
    // is sent.
    if (!g_BgmManager.Play(0, 0, 1, 0, 1)) {
        ErrorBoxF("読み込み失敗！");
        return false;
    }
    return true;
}
