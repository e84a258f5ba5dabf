/*
 * Shows the chooser of command kinds and opens the dialog of the kind picked. The constructor
 * builds one entry per button, holding its id, its template and the slot for its dialog. OnInit
 * labels the buttons, hides or disables those not offered, and for an existing command clicks its
 * kind's button at once. OnCommand stamps the chosen set and kind on the command, Launch opens the
 * dialog class matching the template, and the chooser ends with that dialog's result.
 */
#include "editor/flow/CmdKindWnd.h"
#include "editor/flow/EditWndProc.h"
#include "editor/flow/CodeCmdDlgs.h"
#include "editor/flow/FlowOpCmdDlgs.h"
#include "editor/flow/GraphicCmdDlgs.h"
#include "editor/flow/MessageWarpCmdDlgs.h"
#include "editor/flow/MoveCmdDlgs.h"
#include "editor/flow/PictureCmdDlgs.h"
#include "editor/flow/ShotSwordCmdDlgs.h"
#include "editor/flow/SoundCmdDlgs.h"
#include "editor/flow/SummonCmdDlgs.h"
#include "editor/flow/TargetStatusCmdDlgs.h"
#include "editor/flow/TurnJumpCmdDlgs.h"
#include "editor/flow/VanishItemCmdDlgs.h"
#include "model/flow/CmdKinds.h"
#include "resources/editor/ActionCmdIds.h"
#include "resources/editor/FlowIds.h"
#include "resources/editor/ShowCmdIds.h"

cCmdKindWnd::cCmdKindWnd(WORD wTemplate, cWnd* pParent, int nKind, const cEditContext& ctx, cWndManager* pManager,
                         cCtrl* pAnchor, int bCenter)
    : cDlgWnd(wTemplate, pParent, nKind, pManager, pAnchor, bCenter), m_Context(ctx)
{
    m_aEntry[0].Set(0, 0, nullptr, 0);
    // Kinds 1 to 8 keep their dialogs in named members, with kinds 7 and 8 sharing one. The rest
    // of the array is null, so later kinds fall back to m_apLaterDlg[k].
    cCmdDlg** apSlot[FlowCmd::Count] = {nullptr,          &m_pWaitDlg,       &m_pLineMoveDlg,   &m_pGroundTurnMoveDlg,
                                        &m_pCircleMoveDlg, &m_pRushMoveDlg,  &m_pHomingMoveDlg, &m_pOffscreenMoveDlg,
                                        &m_pOffscreenMoveDlg};
    for (int k = 1; k < CMD_KIND_ENTRIES; k++) {
        if (k < FlowCmd::Count) {
            cCmdDlg** ppSlot = apSlot[k] ? apSlot[k] : &m_apLaterDlg[k];
            m_aEntry[k].Set(CmdKindButtonId(k), CmdKindTemplate(k), ppSlot, 1);
        } else {
            // Entries from FlowCmd::Count up carry only a button id, with no template or slot.
            m_aEntry[k].Set(CmdKindButtonId(k), 0, nullptr, 0);
        }
    }
    UseLiveProc<cCmdKindWnd>();
    SetLayout(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    m_vButton.resize(CMD_KIND_ENTRIES - 1);
    // Button i belongs to entry i + 1, since entry 0 has no button.
    for (size_t i = 0; i < m_vButton.size(); i++) m_vButton[i].SetBind(m_aEntry[i + 1].m_nId);
}

cCmdKindWnd::~cCmdKindWnd() {}

void cCmdKindWnd::OnInit(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnInit(wParam, lParam);
    AddCtrls(m_vButton);
    for (size_t i = 0; i < m_vButton.size(); i++) {
        const int k = (int)i + 1;
        if (!m_aEntry[k].m_bShown) {
            m_vButton[i].m_Ctrl.Show(0);
            continue;
        }
        m_vButton[i].m_Ctrl.SetText(GetCmdKind(CmdSet(), k).m_strLabel.c_str());
        // A kind the current set does not offer keeps its label but is disabled.
        if (!KindOffered(k)) m_vButton[i].m_Ctrl.Enable(FALSE);
    }
    DataToCtrls();
    // An existing command goes straight to its own kind's dialog; a kind without a button
    // (0 or a damaged number) leaves the chooser open.
    if (!m_Context.m_bNew) {
        const cEdCmd* pCmd = m_Context.Record<cEdCmd>();
        const int nKind = pCmd ? pCmd->m_cKind : 0;
        // The posted click runs OnCommand, which launches the kind's dialog and ends the chooser
        // with that dialog's result.
        if (nKind > 0 && nKind < KindCount())
            SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(m_aEntry[nKind].m_nId, BN_CLICKED), 0);
    }
    m_bReady = 1;
}

void cCmdKindWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDlgWnd::OnCommand(wParam, lParam);
    const WORD nId = LOWORD(wParam);
    for (int k = 1; k < CMD_KIND_ENTRIES; k++) {
        cKindEntry<cCmdDlg>& e = m_aEntry[k];
        // Entries without a button id or a template do nothing, so clicking a button-only entry
        // leaves the chooser open.
        if (!e.m_nId || !e.m_nTemplate || e.m_nId != nId) continue;
        if (cEdCmd* pCmd = m_Context.Record<cEdCmd>()) {
            // Set and kind are written before the launch so that the kind dialog's base
            // constructor sizes the parameter vector for the new kind.
            pCmd->m_cSet = (signed char)CmdSet();
            pCmd->m_cKind = (signed char)k;
        }
        End(LaunchKind(k, *e.m_ppSlot));
        return;
    }
}

INT_PTR cCmdKindWnd::LaunchKind(int nKind, cCmdDlg*& pSlot)
{
    return Launch(pSlot, m_aEntry[nKind].m_nTemplate, m_pWndManager);
}

INT_PTR cCmdKindWnd::Launch(cCmdDlg*& pSlot, WORD nTemplate, cWndManager* pManager)
{
    // The off-screen and no-move templates share one dialog class. An unknown template opens
    // nothing and returns 0.
    switch (nTemplate) {
    case IDD_CMD_WAIT: return OpenCmdDlg<cWaitCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_LINEMOVE: return OpenCmdDlg<cLineMoveCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_GROUNDMOVE: return OpenCmdDlg<cGroundTurnMoveCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_CIRCLEMOVE: return OpenCmdDlg<cCircleMoveCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_RUSHMOVE: return OpenCmdDlg<cRushMoveCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_HOMINGMOVE: return OpenCmdDlg<cHomingMoveCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_OFFSCREENMOVE:
    case IDD_CMD_NOMOVE: return OpenCmdDlg<cOffscreenMoveCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_TURN: return OpenCmdDlg<cTurnCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_JUMP: return OpenCmdDlg<cJumpCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SHOT: return OpenCmdDlg<cShotCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SWORD: return OpenCmdDlg<cSwordCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SUMMONBLOCK: return OpenCmdDlg<cSummonBlockCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SUMMONCHARA: return OpenCmdDlg<cSummonCharaCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SUMMONITEM: return OpenCmdDlg<cSummonItemCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_FLOWOP: return OpenCmdDlg<cFlowOpCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_STAGECLEAR: return OpenCmdDlg<cStageClearCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_GAMEWAIT: return OpenCmdDlg<cGameWaitCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_MESSAGE: return OpenCmdDlg<cMessageCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_WARP: return OpenCmdDlg<cWarpCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_TARGET: return OpenCmdDlg<cTargetCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_STATUSOP: return OpenCmdDlg<cStatusOpCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_STATUSOP2: return OpenCmdDlg<cStatusOp2CmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_VANISH: return OpenCmdDlg<cVanishCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_GETITEM: return OpenCmdDlg<cGetItemCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_GRAPHIC: return OpenCmdDlg<cGraphicCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_ANIMESET: return OpenCmdDlg<cAnimeSetCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_ANIME: return OpenCmdDlg<cAnimeCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_EFFECT: return OpenCmdDlg<cEffectCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_CHARAEFFECT: return OpenCmdDlg<cCharaEffectCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SCREENEFFECT: return OpenCmdDlg<cScreenEffectCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_PICTURE: return OpenCmdDlg<cPictureCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SCREENCOLOR: return OpenCmdDlg<cScreenColorCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_BACK: return OpenCmdDlg<cBackCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_SOUND: return OpenCmdDlg<cSoundCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_BGM: return OpenCmdDlg<cBgmCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_CODE: return OpenCmdDlg<cCodeCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_ARRANGE: return OpenCmdDlg<cArrangeCmdDlg>(pSlot, nTemplate, pManager);
    case IDD_CMD_LOOP: return OpenCmdDlg<cLoopCmdDlg>(pSlot, nTemplate, pManager);
    default: return 0;
    }
}

LRESULT cCmdKindWnd::WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return EditWndProc(*this, hWnd, uMsg, wParam, lParam);
}

void cCmdKindWnd::Paint()
{
    // Redraws the parent's list; with no parent class, it shows an error box instead.
    if (m_lpParentClass) m_lpParentClass->RedrawList();
    else ErrorBoxLogF("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}
