/*
 * The hero: built from a placement, reading the single input pad, with block, body, shot and item
 * boxes sized by the stage's player settings and a list of box views sorted by area. SetFlyKind
 * changes posture and rebuilds every box from base, optionally saving the position that
 * RevertFlyKind can restore while m_nPostureSteps counts down. Moves scroll the axes to centre the
 * hero unless auto scroll is on, then clamp. RunFlow resets per-step state, runs the flows,
 * applies flow changes that items queued, and releases the jump hold when Jump did not run that
 * step; m_bJumpDone links them, cleared at RunFlow's start and set by Jump, so Jump acts at most
 * once per flow step.
 */
#include "game/engine/GamePlayer.h"
#include "common/log/Log.h"
#include "game/engine/PlayField.h"
#include "game/engine/FlowState.h"
#include "game/engine/KeyConds.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/StageScene.h"
#include <cmath>
#include "model/stage/OpenStage.h"
#include "model/database/AnimeRecords.h"
#include "model/system/EdSystem.h"
#include <algorithm>

cPadRecord& PlayerInput(int nPlayerNo)
{
    return g_vPad[0];  // the player has one input device, whatever the hero's number
}

cGamePlayer::cGamePlayer()
    : m_pInput(nullptr), m_nJumpHold(0), m_bJumpReady(1), m_bNoJump(0), m_nBlockAction(0), m_dBlockFactor(0),
      m_nBlockActionSteps(0), m_nBlockItemWait(0), m_bPosSaved(0), m_bRevertAllowed(0), m_nStepCount(0),
      m_dInertiaStep(0), m_bJumpDone(0)
{
    m_ItemBox.Clear();
    // No saved position yet.
    std::fill(m_rcSavedPos, m_rcSavedPos + 4, 0.0);
}

cGamePlayer::cGamePlayer(const cGamePlayer& o)
    : cGameActor(o), m_ItemBox(o.m_ItemBox), m_pInput(o.m_pInput), m_nJumpHold(o.m_nJumpHold),
      m_bJumpReady(o.m_bJumpReady), m_bNoJump(o.m_bNoJump), m_nBlockAction(o.m_nBlockAction),
      m_dBlockFactor(o.m_dBlockFactor), m_nBlockActionSteps(o.m_nBlockActionSteps), m_nBlockItemWait(o.m_nBlockItemWait),
      m_bPosSaved(o.m_bPosSaved), m_bRevertAllowed(o.m_bRevertAllowed), m_nStepCount(o.m_nStepCount),
      m_dInertiaStep(o.m_dInertiaStep), m_bJumpDone(o.m_bJumpDone), m_vBoxView(o.m_vBoxView)
{
    m_rcScreen = o.m_rcScreen;
    std::copy(o.m_rcSavedPos, o.m_rcSavedPos + 4, m_rcSavedPos);
}

static void CellBox(int w, int h, int bBottom, int& nOfsX, int& nOfsY)
{
    nOfsX = (32 - w) >> 1;
    nOfsY = bBottom ? 32 - h : (32 - h) >> 1;
}

void cGamePlayer::InitFromPlacement(int nId, cEdChara& entry, double x, double y, int nClone)
{
    // The entry is written through, so the caller's entry keeps the corrected size.
    if (entry.m_cSize == 0) entry.m_cSize = 1;
    InitWithoutFlows(entry, x, y, nClone);
    const cEdStage& st = g_Stage;
    int bx, by;
    bool bFly = m_Chara.m_cFly != 0;
    int w = bFly ? st.m_nPlayerBlockFlyW : st.m_nPlayerBlockWalkW;
    int h = bFly ? st.m_nPlayerBlockFlyH : st.m_nPlayerBlockWalkH;
    CellBox(w, h, bFly ? st.m_nPlayerBlockFlyPos : st.m_nPlayerBlockWalkPos, bx, by);
    // Setup gets fly 0 and clone 0; SetFlyKind then applies the entry's fly kind and rebuilds the
    // boxes.
    Setup(nId, m_Chara.m_cControl, m_Chara.m_cPlayerNo, m_Chara.m_cFaction, m_Chara.m_sGraphicNo, nullptr, 0, bx, by,
          w, h, 32, 32, m_Chara.m_cFaceRight, 0, 0);
    m_pInput = &PlayerInput(m_nPlayerNo);
    SetFlyKind(m_Chara.m_cFly, 0, 0, 0);
    // SetFlyKind left every size at scale 1, so this grows them from the base (nothing happens at
    // scale 1).
    SetScale(Scale(), 1, 1);
    m_nDir = m_Chara.m_cFaceRight;
    m_bPosSaved = m_bRevertAllowed = m_nJumpHold = m_bNoJump = m_nBlockAction = 0;
    m_dBlockFactor = 0;
    m_nBlockActionSteps = m_nStepCount = m_bJumpBlocked = 0;
    m_nBlockItemWait = 0;
    m_bJumpReady = 1;
    // With 8 steps the inertia step is 0.5.
    m_dInertiaStep = 4.0 / g_Stage.m_dSteps;
    RebuildBoxView();
    m_lContact.clear();
    SetupFlows(entry.m_vFlow, false, -1);
}

void cGamePlayer::SetFlyKind(int nKind, int bApplySize, int bSavePos, int bAllowRevert)
{
    // The old kind is read before overwriting, to detect a posture change.
    int nOld = m_Chara.m_cFly;
    int bWasFlying = m_bFly;
    m_Chara.m_cFly = (signed char)nKind;
    SetFlyMode(nKind);
    // The position is saved before the boxes change, so a revert returns to the pre-change place.
    if (bSavePos) {
        m_bPosSaved = 1;
        m_rcSavedPos[0] = m_dX;
        m_rcSavedPos[1] = m_dY;
        m_rcSavedPos[2] = m_dRight;
        m_rcSavedPos[3] = m_dBottom;
    }
    if (nOld != nKind) {
        // Opens a two-step window that RunFlow counts down and RevertFlyKind checks.
        m_nPostureSteps = 2;
        if (bAllowRevert) m_bRevertAllowed = 1;
    }
    // Leaving flight drops all speed and acceleration.
    if (bWasFlying && !m_bFly) m_dSpeedX = m_dSpeedY = m_dAccelX = m_dAccelY = 0;
    // Unless the compatibility flag is set, a flier counts as airborne with a full count of air
    // steps.
    if (m_bFly && !g_System.m_bCompat817OnBlock) {
        m_bAirborne = 1;
        m_nAirSteps = g_Stage.m_nSteps8;
    }
    const cEdStage& st = g_Stage;
    int bx, by;
    int w = m_bFly ? st.m_nPlayerBlockFlyW : st.m_nPlayerBlockWalkW;
    int h = m_bFly ? st.m_nPlayerBlockFlyH : st.m_nPlayerBlockWalkH;
    CellBox(w, h, m_bFly ? st.m_nPlayerBlockFlyPos : st.m_nPlayerBlockWalkPos, bx, by);
    // Sizes are reset from base at scale 1, dropping any earlier scale unless bApplySize reapplies
    // it.
    m_nBaseBoxOfsX = m_nBoxOfsX = bx;
    m_nBaseBoxOfsY = m_nBoxOfsY = by;
    m_nBaseW = m_nW = w;
    m_nBaseH = m_nH = h;
    m_nBaseDrawW = m_nDrawW = 32;
    m_nBaseDrawH = m_nDrawH = 32;
    SetBodyBox({st.m_nPlayerShotW, st.m_nPlayerShotH, st.m_nPlayerShotCharaW, st.m_nPlayerShotCharaH,
                st.m_nPlayerCharaFlyW, st.m_nPlayerCharaFlyH, st.m_nPlayerCharaFlyPos, st.m_nPlayerCharaWalkW,
                st.m_nPlayerCharaWalkH, st.m_nPlayerCharaWalkPos},
               m_bFly != 0);
    // Shot and item boxes are centred on the cell's middle, measured from the block box offset.
    m_ShotBox.Set(16 - bx - st.m_nPlayerShotW / 2, 16 - by - st.m_nPlayerShotH / 2, st.m_nPlayerShotW,
                  st.m_nPlayerShotH);
    m_ItemBox.Set(16 - bx - st.m_nPlayerItemW / 2, 16 - by - st.m_nPlayerItemH / 2, st.m_nPlayerItemW,
                  st.m_nPlayerItemH);
    // Only current sizes are multiplied; base sizes stay at scale 1 as SetScale expects.
    if (bApplySize) {
        int s = Scale();
        m_nW *= s;
        m_nH *= s;
        m_nBoxOfsX *= s;
        m_nBoxOfsY *= s;
        m_nDrawW *= s;
        m_nDrawH *= s;
        m_CharaBox.Scale(s);
        m_ShotBox.Scale(s);
        m_ItemBox.Scale(s);
    }
    // Views are rebuilt last, from the final box sizes.
    RebuildBoxView();
}

void cGamePlayer::RebuildBoxView()
{
    const cEdStage& st = g_Stage;
    auto view = [](int nType, int nMode, int nColor, int w, int h) {
        cBoxView v;
        v.m_nType = nType;
        v.m_nMode = nMode;
        // Colour n is the first of its four shades from palette entry 208.
        v.m_nColor = 208 + 4 * nColor;
        v.m_nW = w;
        v.m_nH = h;
        return v;
    };
    // The list starts in the order block, item, body, shot.
    m_vBoxView = {view(0, st.m_nPlayerBlockShow, st.m_nPlayerBlockColor, m_nW, m_nH),
                  view(2, st.m_nPlayerItemShow, st.m_nPlayerItemColor, m_ItemBox.m_nW, m_ItemBox.m_nH),
                  view(1, st.m_nPlayerCharaShow, st.m_nPlayerCharaColor, m_CharaBox.m_nW, m_CharaBox.m_nH),
                  view(3, st.m_nPlayerShotShow, st.m_nPlayerShotColor, m_ShotBox.m_nW, m_ShotBox.m_nH)};
    // Largest area first; the stable sort keeps that starting order among equal areas.
    std::stable_sort(m_vBoxView.begin(), m_vBoxView.end(),
                     [](const cBoxView& a, const cBoxView& b) { return a.m_nW * a.m_nH > b.m_nW * b.m_nH; });
}

int cGamePlayer::RevertFlyKind()
{
    // Outside the posture window it reports 0; inside it reports 1 even when nothing was restored.
    if (m_nPostureSteps <= 0) return 0;
    // The restore happens once per allowed change, and the restored edges are not clamped and the
    // cells are not refreshed.
    if (m_bRevertAllowed && m_bPosSaved) {
        m_bRevertAllowed = 0;
        m_dX = m_rcSavedPos[0];
        m_dY = m_rcSavedPos[1];
        m_dRight = m_rcSavedPos[2];
        m_dBottom = m_rcSavedPos[3];
    }
    return 1;
}

void cGamePlayer::ScaleBoxes(int nScale)
{
    // Only the body, shot and item boxes here; the block size is handled by SetScale.
    m_CharaBox.Scale(nScale);
    m_ShotBox.Scale(nScale);
    m_ItemBox.Scale(nScale);
    OnMovedX();
    OnMovedY();
}

void cGamePlayer::UpdateBoxX()
{
    m_CharaBox.UpdateX(m_dX);
    m_ShotBox.UpdateX(m_dX);
    m_ItemBox.UpdateX(m_dX);
}

void cGamePlayer::UpdateBoxY()
{
    m_CharaBox.UpdateY(m_dY);
    m_ShotBox.UpdateY(m_dY);
    m_ItemBox.UpdateY(m_dY);
}

void cGamePlayer::OnMovedX()
{
    cScrollAxis& a = PlayField().m_AxisX;
    if (!a.m_bAutoScroll) {
        // Centres the view: x 1000 with width 24 puts the scroll at 692, then it is held between
        // m_nMin and m_nMax - 640.
        a.m_dPos = m_dX - (320 - m_nW / 2);
        if (a.m_dPos < a.m_nMin) a.m_dPos = a.m_nMin;
        else if (a.m_dPos + 640 >= a.m_nMax) a.m_dPos = a.m_nMax - 640;
    }
    // A flier is kept in the scroll range, a walker in the stage.
    ClampToStageX(m_bFly ? 0 : 1);
}

void cGamePlayer::OnMovedY()
{
    cScrollAxis& a = PlayField().m_AxisY;
    if (!a.m_bAutoScroll) {
        a.m_dPos = m_dY - (240 - m_nH / 2);
        if (a.m_dPos < a.m_nMin) a.m_dPos = a.m_nMin;
        else if (a.m_dPos + 480 >= a.m_nMax) a.m_dPos = a.m_nMax - 480;
    }
    ClampToStageY(m_bFly ? 0 : 1);
}

int cGamePlayer::MoveX()
{
    if (m_dImpactX != 0) {
        m_dSpeedX = m_dImpactX;
        LogErrorF("MoveX() m_dSpeedX = %lf, m_dImpactX = %lf", m_dSpeedX, m_dImpactX);
    } else if (m_dAccelX != 0) {
        Decelerate(m_dAccelX, m_bBrakeX);
        // Block action 3 changes the acceleration's size by (factor - 1) × step; with an inertia
        // step of 0.5 and 8 steps the step is about 0.00104, and if the change would flip the sign
        // the acceleration becomes 0.
        if (m_nBlockActionSteps > 0 && m_nBlockAction == 3) {
            double s = m_dInertiaStep / g_Stage.m_dSteps / 60;
            double d = (m_dBlockFactor - 1) * s;
            double a = m_dAccelX + (m_dAccelX > 0 ? d : -d);
            m_dAccelX = ((a > 0) != (m_dAccelX > 0)) ? 0 : a;
        }
        m_dSpeedX += m_dAccelX;
    }
    double dCap = g_Stage.m_dStepSpeedCap;
    // The same symmetric cap as MoveByX, applied here without a clamp code.
    m_dSpeedX = std::max(-dCap, std::min(dCap, m_dSpeedX));
    m_dX += m_dSpeedX;
    OnMovedX();
    // Always 0: horizontal moves report no clamp code.
    return 0;
}

int cGamePlayer::MoveY()
{
    ApplyImpactY();
    if (m_dImpactY != 0) {
        LogErrorF("MoveY() m_dSpeedY = %lf, m_dImpactY = %lf", m_dSpeedY, m_dImpactY);
    } else if (m_bFly && m_dAccelY != 0) {
        Decelerate(m_dAccelY, m_bBrakeY);
        m_dSpeedY += m_dAccelY;
    }
    // A flier uses mode 0, whose code is always 0; a walker uses mode 2.
    int nCode = MoveByY(m_bFly ? 0 : 2);
    OnMovedY();
    // A walker below the stage end or pushed back at the map bottom reports 7.
    if (!m_bFly && (nCode == 5 || nCode == 6)) return 7;
    return nCode;
}

int cGamePlayer::RunFlow(int nFlag)
{
    cPlayField& f = PlayField();
    f.m_pCurActor = this;
    f.m_nDefeatCheck = 0;
    m_bJumpDone = 0;
    // With the compatibility flag, a flier follows the scroll on both axes whether synced or not,
    // and a walker's x speed is reset to 0.
    if (g_System.m_bCompat212ScrollRush) {
        if (m_bFly) {
            m_dSpeedX = f.m_AxisX.ScrollVelocity();
            m_dSpeedY = f.m_AxisY.ScrollVelocity();
        } else {
            m_dSpeedX = 0;
        }
    } else if (m_bScrollSync) {
        m_dSpeedX = f.m_AxisX.ScrollVelocity();
        if (m_bFly) m_dSpeedY = f.m_AxisY.ScrollVelocity();
    } else {
        m_dSpeedX = 0;
        if (m_bFly) m_dSpeedY = 0;
    }
    m_bMoveDisabled = 0;
    m_bBrakeX = m_bBrakeY = 1;
    m_bAnimReq = m_nAnimReq = m_nAnimReqPrio = 0;
    // The revert window closes when the count reaches 0.
    if (m_nPostureSteps > 0 && --m_nPostureSteps == 0) m_bRevertAllowed = 0;
    if (RunFlowLoop(nFlag)) return 1;
    // Flow changes that items gave during the hero's own flow step take effect now.
    if (!m_vPendingFlowCmd.empty()) {
        std::vector<cEdCmd> vPending;
        // The loop runs over a local list, so the member list is empty while it runs and anything
        // added to it then is kept for the next step.
        vPending.swap(m_vPendingFlowCmd);
        for (const cEdCmd& c : vPending) ChangeFlowsByItem(c, false);
    }
    m_nStepCount++;
    ChooseBasicMotion();
    // No Jump this step means the key hold is released and the next jump may start.
    if (!m_bJumpDone) {
        m_nJumpHold = 0;
        m_bJumpReady = 1;
        m_bJumpBlocked = 0;
    }
    return m_nCurHp < 1 ? 1 : 0;
}

// The key-controlled jump. The jump command's running state: the entry's m_dMoveSpeed is the
// jump speed, m_nCount the jumped flag, a rest of 0 ends the command; the longest hold is the
// rise of the jump speed to its peak in steps.
void cGamePlayer::Jump(cCmdRun* pEntry)
{
    // Fliers never jump, and a second call in the same flow step does nothing.
    if (!pEntry || !pEntry->m_pCmd || m_bFly || m_bJumpDone) return;
    cCmdRun& e = *pEntry;
    const std::vector<int>& p = e.m_pCmd->m_vParam;
    auto param = [&p](size_t i) { return i < p.size() ? p[i] : 0; };
    const int nMode = param(0);
    // Steps are taken as at least 1.
    const int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    cFlowState* pFlow = PlayField().m_pCurFlow;
    // The key condition is the last one pushed on the current flow.
    const cEdKeyCond* pKey = pFlow && !pFlow->m_vpKeyCond.empty() ? pFlow->m_vpKeyCond.back() : nullptr;
    // Mode 0 counts as always held.
    bool bHeld = nMode == 0 || (pKey && m_pInput && IsKeyCondHeld(*m_pInput, *pKey));
    if (nMode == 2) {
        double v = std::fabs(m_dAccelX);
        // Mode 2 picks the height from the horizontal acceleration; parameters 1 and 3 are tenths
        // per step: with 8 steps, parameters 20, 6, 5, 3 and acceleration 0.1 give 3 + 3 × 0.1 /
        // 0.25 = 4.2, truncated to 4, passed on as 64.
        double s1 = param(1) / (10.0 * b), s3 = param(3) / (10.0 * b);
        int nHeight;
        if (v >= s1) nHeight = param(2);
        else if (v <= s3) nHeight = param(4);
        else nHeight = (int)(param(4) + (param(2) - param(4)) * v / s1);
        e.m_dMoveSpeed = JumpSpeedForHeight(nHeight * 16.0);
    }
    const int nLongest = JumpStepsToPeak(e.m_dMoveSpeed);
    auto release = [&]() {
        // A release before the longest hold while still rising cuts upward speed to 30% (-8
        // becomes -2.4), and setting m_bJumpRise makes the cut happen once.
        if (m_nJumpHold > 0 && m_nJumpHold < nLongest && !m_bJumpRise && !m_bJumpBlocked && !m_bNoJump &&
            !m_bImpactSet) {
            m_bOnObject = 0;
            if (m_dSpeedY < 0) m_dSpeedY *= 0.3;
            m_bJumpRise = 1;
        }
        m_nJumpHold = 0;
        m_bJumpReady = 1;
        m_bJumpBlocked = 0;
    };
    if (!bHeld || m_bNoJump) {
        release();
    } else {
        m_nJumpHold++;
        // Holding as long as the longest hold ends the rise and needs a release before the next
        // jump.
        if (m_nJumpHold >= nLongest && (!m_bJumpRise || m_bOnObject) && m_bJumpReady && !m_bJumpBlocked &&
            (m_dSpeedY < 0 || m_bOnObject)) {
            m_bJumpRise = 1;
            m_bJumpReady = 0;
        } else if (!m_bAirborne && m_nJumpHold <= b && (!m_bJumpRise || m_bOnObject) && m_bJumpReady &&
                   !m_bJumpBlocked && !m_bImpactSet && !e.m_nCount) {
            // Standing on an object, the jump starts only on the scene's step b.
            const bool bLastStep = g_pStageScene && g_pStageScene->m_nStep == b;
            bool bStart = false;
            double dSpeed = e.m_dMoveSpeed;
            if (!g_System.m_bCompat844HeroShortJump) {
                if (!m_bJumpStarted) {
                    if (!m_bOnObject) {
                        m_bJumpStarted = 1;
                        bStart = true;
                    } else if (bLastStep) {
                        m_bJumpStarted = 1;
                        m_bOnObject = 0;
                        bStart = true;
                    }
                }
            } else {
                m_bJumpStarted = 1;
                if (!m_bOnObject) {
                    bStart = true;
                } else if (bLastStep) {
                    m_bOnObject = 0;
                    // The factor is the float value of 1.02 widened to double, not the double
                    // 1.02.
                    dSpeed *= (double)1.02f;
                    bStart = true;
                }
            }
            if (bStart) {
                m_dSpeedY = dSpeed;
                e.m_nCount = 1;
                if (e.m_pCmd->m_sSound) PlayUserSE(e.m_pCmd->m_sSound);
            }
        }
    }
    // On landing without a key condition the command is rearmed by clearing its jumped flag; with
    // a key condition that is released, it ends.
    if (IsGrounded() && m_dSpeedY >= 0) {
        if (!pKey) {
            m_nJumpHold = 0;
            m_bJumpReady = 1;
            m_bJumpBlocked = m_bImpactSet = 0;
            e.m_nCount = 0;
        } else if (!bHeld) {
            m_nJumpHold = 0;
            m_bJumpReady = 1;
            m_bJumpBlocked = m_bImpactSet = 0;
            e.m_nRest = 0;
        }
    }
    m_bJumpDone = 1;
}

bool cGamePlayer::IsNewContact(const cGameObj* pObj) const
{
    // A linear search: true when the object is not yet in the contact list.
    return std::find(m_lContact.begin(), m_lContact.end(), pObj) == m_lContact.end();
}
