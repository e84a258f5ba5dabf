/*
 * Builds two parameter dialogs, one for sound effects and one for BGM. The sound dialog plays a
 * sound whenever its combo's selection changes to a sound other than the one last shown, a choice
 * it tracks from OnInit onward. The BGM dialog plays the chosen music through the global BGM
 * manager on its play button. It stops that music as soon as OK or cancel arrives.
 */
#include "editor/flow/SoundCmdDlgs.h"
#include "common/ctrl/DataLabels.h"
#include "common/log/MessageBox.h"
#include "common/music/BgmManager.h"
#include "editor/app/EditorApp.h"
#include "model/database/Database.h"
#include "model/database/SoundPreview.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ShowCmdIds.h"

// --- sound effect -------------------------------------------------------------------------------

cSoundCmdDlg::cSoundCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx,
                           cWndManager* pManager, cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter), m_nShownSound(0)
{
    UseLiveProc<cSoundCmdDlg>();
    FillDataCombo(m_vLabels, g_Database.m_vSound, nullptr, 1, 3, 0);
    ComboP(IDC_SOUNDCMD_SOUND, 0, &m_vLabels, 1);
    Check8(IDC_SOUNDCMD_MUTE, &Cmd()->m_cSoundOnlyOnScreen);
}

void cSoundCmdDlg::OnInit(WPARAM wParam, LPARAM lParam)
{
    cParamCmdDlg::OnInit(wParam, lParam);
    // The combo now shows the stored sound; recording it here keeps that sound from playing just
    // because it is picked again.
    m_nShownSound = Sel(IDC_SOUNDCMD_SOUND);
}

void cSoundCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Once the base has taken the message, nothing more runs.
    if (BaseCommand(wParam, lParam)) return;
    if (LOWORD(wParam) != IDC_SOUNDCMD_SOUND || HIWORD(wParam) != CBN_SELCHANGE) return;
    const int nSound = Sel(IDC_SOUNDCMD_SOUND);
    // Re-choosing the same sound plays nothing.
    if (nSound == m_nShownSound) return;
    m_nShownSound = nSound;
    PlaySelectedSound(m_hWnd, m_vCombo32, IDC_SOUNDCMD_SOUND);
}

// --- BGM ----------------------------------------------------------------------------------------

cBgmCmdDlg::cBgmCmdDlg(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                       cCtrl* pAnchor, int bCenter)
    : cParamCmdDlg(wTemplate, pParent, nKind, ctx, pManager, pAnchor, bCenter)
{
    UseLiveProc<cBgmCmdDlg>();
    FillDataCombo(m_vLabels, g_Database.m_vBgm, "BGMの停止", 0, 3, 0);
    ComboP(IDC_BGMCMD_BGM, 0, &m_vLabels, 0);
    Button(IDC_BGMCMD_PLAY);
    CheckP(IDC_BGMCMD_LOOP, 1);
}

void cBgmCmdDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The preview ends with the dialog, whichever way it ends.
    const WORD nId = LOWORD(wParam);
    // The music stops before BaseCommand, which may close the dialog on OK or cancel.
    if (nId == IDC_CMD_OK || nId == IDC_CMD_CANCEL) g_BgmManager.Stop();
    if (BaseCommand(wParam, lParam)) return;
    if (IsClick(wParam, IDC_BGMCMD_PLAY)) PlayChosen();
}

void cBgmCmdDlg::PlayChosen()
{
    const int v = Sel(IDC_BGMCMD_BGM);
    // Index 0 is the stop entry, so it plays nothing, and so does an index past the database list.
    if (v <= 0 || (size_t)v >= g_Database.m_vBgm.size()) return;
    const cEdBgm& bgm = g_Database.m_vBgm[(size_t)v];
    g_BgmManager.SetFile(0, bgm.m_strPath.c_str(), bgm.m_nVolume);
    // A failed start shows an error box and leaves the dialog open.
    if (!g_BgmManager.Play(0, 0, 1, 0, 1)) ErrorBoxF("読み込み失敗！");
}
