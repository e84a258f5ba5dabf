/*
 * Builds a computer-driven character from a stage entry, places it on the play field, moves it
 * each step and decides when it appears and starts acting. InitFromEntry takes the block, body and
 * shot boxes from the stage's enemy settings, hands them to Setup, scales the character and copies
 * the item it carries; SetStartCell then puts it on a cell. Each step RunFlow sets base speeds and
 * clears request flags before the flows run, and MoveX and MoveY move with clamp mode 2, turning
 * the clamp's codes into their own. CheckAppear writes the shared group flag vector that
 * CheckActive reads, so a group member is woken by another's appearance only when that member's
 * CheckAppear ran before CheckActive.
 */
#include "game/engine/GameChara.h"
#include "game/engine/PlayField.h"
#include "game/engine/PlayHooks.h"
#include "model/stage/OpenStage.h"
#include "model/database/AnimeRecords.h"
#include "model/system/EdSystem.h"

cGameChara::cGameChara() : m_bActing(0), m_bInRange(0), m_bAppeared(0), m_bIgnoreX(0), m_bIgnoreY(0), m_nBlinkCount(0)
{
}

cGameChara::cGameChara(const cGameChara& o)
    : cGameActor(o), m_DefeatItem(o.m_DefeatItem), m_bActing(o.m_bActing), m_bInRange(o.m_bInRange),
      m_bAppeared(o.m_bAppeared), m_bIgnoreX(o.m_bIgnoreX), m_bIgnoreY(o.m_bIgnoreY), m_nBlinkCount(o.m_nBlinkCount),
      m_bErasePending(o.m_bErasePending)
{
    m_rcScreen = o.m_rcScreen;
}

// A box of w x h placed in the 32 x 32 cell: centred, or standing on the cell's bottom.
static void CellBox(int w, int h, int bBottom, int& nOfsX, int& nOfsY)
{
    // Centres horizontally: a width of 24 gives an offset of 4.
    nOfsX = (32 - w) >> 1;
    // A height of 24 gives 8 when standing on the bottom and 4 when centred.
    nOfsY = bBottom ? 32 - h : (32 - h) >> 1;
}

void cGameChara::InitFromEntry(int nId, cEdChara& entry, const cGameItem* pHeld, double x, double y, int nClone)
{
    // The entry is written through, so the caller's entry keeps the corrected size too.
    if (entry.m_cSize == 0) entry.m_cSize = 1;
    InitWithoutFlows(entry, x, y, nClone);
    const cEdStage& st = g_Stage;
    int bx, by, bw, bh;
    // A block character's block box fills the whole 32 by 32 cell.
    if (m_Chara.m_cBlockChara) {
        bx = by = 0;
        bw = bh = 32;
    } else if (m_Chara.m_cFly == 0) {
        bw = st.m_nEnemyBlockWalkW;
        bh = st.m_nEnemyBlockWalkH;
        // For example a walk box of 24 by 28 standing on the bottom gives offsets 4 and 4.
        CellBox(bw, bh, st.m_nEnemyBlockWalkPos, bx, by);
    } else {
        bw = st.m_nEnemyBlockFlyW;
        bh = st.m_nEnemyBlockFlyH;
        CellBox(bw, bh, st.m_nEnemyBlockFlyPos, bx, by);
    }
    // No animation table is passed, so Setup leaves m_Anime's patterns alone; the entry's fly
    // setting goes through SetFlyMode to set m_bFly and the block mode.
    Setup(nId, m_Chara.m_cControl, m_Chara.m_cPlayerNo, m_Chara.m_cFaction, m_Chara.m_sGraphicNo, nullptr, 0, bx, by,
          bw, bh, 32, 32, m_Chara.m_cFaceRight, m_Chara.m_cFly, nClone);
    if (m_Chara.m_cBlockChara) {
        // A block character gets an empty body box and a shot box over the whole cell.
        m_CharaBox.Set(0, 0, 0, 0);
        m_ShotBox.Set(0, 0, 32, 32);
    } else {
        SetBodyBox({st.m_nEnemyShotW, st.m_nEnemyShotH, st.m_nEnemyShotCharaW, st.m_nEnemyShotCharaH,
                    st.m_nEnemyCharaFlyW, st.m_nEnemyCharaFlyH, st.m_nEnemyCharaFlyPos, st.m_nEnemyCharaWalkW,
                    st.m_nEnemyCharaWalkH, st.m_nEnemyCharaWalkPos},
                   m_bFly != 0);
        int sw = st.m_nEnemyShotW, sh = st.m_nEnemyShotH;
        // The shot box is centred on the cell's middle (16) but is measured from the block box:
        // with bx 4 and a shot width of 16 the offset is 16 - 4 - 8 = 4, so it spans cell pixels 8
        // to 23.
        m_ShotBox.Set(16 - bx - sw / 2, 16 - by - sh / 2, sw, sh);
    }
    // Sizes were set at scale 1; SetScale returns at once when the scale is 1, otherwise it grows
    // everything from the base sizes.
    SetScale(Scale(), 1, 1);
    m_bActing = 0;
    m_nBlinkCount = 0;
    // CopyFrom assigns only the cGameObj part, so the item record and held flag are copied on
    // their own.
    if (pHeld) {
        m_DefeatItem.CopyFrom(*pHeld);
        m_DefeatItem.m_Item = pHeld->m_Item;
        m_DefeatItem.m_bHeld = pHeld->m_bHeld;
    } else {
        // Without a held item only the graphic number is set to 0; the rest of m_DefeatItem keeps
        // its values.
        m_DefeatItem.m_nGraphic = 0;
    }
    // The appearance range picks axes that CheckAppear ignores: 1 ignores y, 2 ignores x, 3 both,
    // anything else neither.
    switch (m_Chara.m_cActRange) {
    case 1: m_bIgnoreX = 0; m_bIgnoreY = 1; break;
    case 2: m_bIgnoreX = 1; m_bIgnoreY = 0; break;
    case 3: m_bIgnoreX = m_bIgnoreY = 1; break;
    default: m_bIgnoreX = m_bIgnoreY = 0; break;
    }
    m_bAppeared = 0;
    // Motion 0 for a flier, 1 otherwise.
    m_Anime.Start(m_bFly ? 0 : 1, true);
    // Flows are set up last, after boxes, scale and state are in place.
    SetupFlows(entry.m_vFlow, false, -1);
}

void cGameChara::SetStartCell(int nCol, int nRow)
{
    cPlayField& f = PlayField();
    // Cells are counted inside the border: column 0 with a border of 10 and a box offset of 4
    // gives x = 324.5.
    m_dX = (nCol + f.m_AxisX.m_nBorder) * 32 + m_nBaseBoxOfsX + 0.5;
    m_dY = (nRow + f.m_AxisY.m_nBorder) * 32 + m_nBaseBoxOfsY;
    int s = Scale();
    // Moves left by half the base width per extra scale step so the grown character keeps its
    // centre: scale 2 with base width 24 moves 12 pixels.
    m_dX -= (s - 1) * (m_nBaseW >> 1);
    AdjustPosOnScale(s, 1, 1);
    // The mode-2 clamps also refresh the far edges, the boxes' stage edges and the edge cells.
    OnMovedX();
    OnMovedY();
}

void cGameChara::ScaleBoxes(int nScale)
{
    // A block character's boxes follow its whole current size instead of scaling their base
    // offsets.
    if (m_Chara.m_cBlockChara) {
        m_CharaBox.m_nOfsX = m_CharaBox.m_nOfsY = 0;
        m_CharaBox.m_nW = m_nW;
        m_CharaBox.m_nH = m_nH;
        m_ShotBox.m_nOfsX = m_ShotBox.m_nOfsY = 0;
        m_ShotBox.m_nW = m_nW;
        m_ShotBox.m_nH = m_nH;
    } else {
        m_CharaBox.Scale(nScale);
        m_ShotBox.Scale(nScale);
    }
    // The re-clamp recomputes the boxes' stage edges through UpdateBoxX and UpdateBoxY.
    OnMovedX();
    OnMovedY();
}

void cGameChara::UpdateBoxX()
{
    m_CharaBox.UpdateX(m_dX);
    m_ShotBox.UpdateX(m_dX);
}

void cGameChara::UpdateBoxY()
{
    m_CharaBox.UpdateY(m_dY);
    m_ShotBox.UpdateY(m_dY);
}

void cGameChara::OnMovedX() { ClampToStageX(2); }
void cGameChara::OnMovedY() { ClampToStageY(2); }

// The clamp of OnMovedX and OnMovedY (mode 2) keeps a place whose near and far edges lie in the
// field as it is: it moves only what lies outside.
static bool InsideField(double dNear, double dFar, const cScrollAxis& a) { return dNear >= 0 && dFar < a.FieldSize(); }

int cGameChara::MoveX()
{
    // An impact replaces the speed outright; otherwise the acceleration is first reduced toward
    // zero by m_dDecel when braking, then added.
    if (m_dImpactX != 0) {
        m_dSpeedX = m_dImpactX;
    } else if (m_dAccelX != 0) {
        Decelerate(m_dAccelX, m_bBrakeX);
        m_dSpeedX += m_dAccelX;
    }
    // MoveByX caps the speed, moves and clamps in mode 2, returning 0 to 3.
    int nCode = MoveByX(2);
    // The move's own clamp is the one OnMovedX makes; again it changes only a place it left
    // outside the field (a character wider than the field).
    if (!InsideField(m_dX, m_dRight, PlayField().m_AxisX)) OnMovedX();
    // Code 3 (pushed back inside the map at either side) is reported as 4; other codes pass
    // through.
    return nCode == 3 ? 4 : nCode;
}

int cGameChara::MoveY()
{
    ApplyImpactY();
    // Only a flier without impact speed uses vertical acceleration here.
    if (m_dImpactY == 0 && m_bFly && m_dAccelY != 0) {
        Decelerate(m_dAccelY, m_bBrakeY);
        m_dSpeedY += m_dAccelY;
    }
    int nCode = MoveByY(2);
    if (!InsideField(m_dY, m_dBottom, PlayField().m_AxisY)) OnMovedY();
    // A flier pushed back at the map's top (3) or bottom (6) reports 8; a walker below the stage
    // end (5) or pushed back at the bottom (6) reports 7.
    if (m_bFly) return (nCode == 3 || nCode == 6) ? 8 : nCode;
    return (nCode == 5 || nCode == 6) ? 7 : nCode;
}

int cGameChara::RunFlow(int nFlag)
{
    cPlayField& f = PlayField();
    // The flows read the current actor and defeat check from the play field, so both are set
    // before they run.
    f.m_pCurActor = this;
    f.m_nDefeatCheck = 0;
    // The flows start from the scroll velocity when synced with the scroll (unless the
    // compatibility flag is set), otherwise from rest; a walker's y speed is left as it is.
    if (!g_System.m_bCompat212ScrollRush && m_bScrollSync) {
        m_dSpeedX = f.m_AxisX.ScrollVelocity();
        if (m_bFly) m_dSpeedY = f.m_AxisY.ScrollVelocity();
    } else {
        m_dSpeedX = 0;
        if (m_bFly) m_dSpeedY = 0;
    }
    m_bMoveDisabled = 0;
    m_bBrakeX = m_bBrakeY = 1;
    m_bAnimReq = m_nAnimReq = m_nAnimReqPrio = 0;
    if (m_nPostureSteps > 0) m_nPostureSteps--;
    // A nonzero result from the flow loop ends the step before a motion is chosen.
    if (RunFlowLoop(nFlag)) return 1;
    if (m_bEndPlay) return 1;
    ChooseBasicMotion();
    // Returns 1 also when the hit points fell below 1.
    return m_nCurHp < 1 ? 1 : 0;
}

int cGameChara::CheckAppear(std::vector<signed char>& vGroupFlags)
{
    cPlayField& f = PlayField();
    double sx = f.m_AxisX.m_dPos, sy = f.m_AxisY.m_dPos;
    // The view is 640 by 480 from the scroll position, and touching counts: with the view at x
    // 320, a character starting at x 960 is in range.
    bool bIn = (m_bIgnoreX || (m_dRight >= sx && m_dX <= sx + 640)) &&
               (m_bIgnoreY || (m_dBottom >= sy && m_dY <= sy + 480));
    if (!bIn) {
        m_bInRange = 0;
        return 0;
    }
    m_bInRange = 1;
    // A group number below 0 or beyond the vector is ignored.
    if (m_Chara.m_cGroup && m_Chara.m_sGroupNo >= 0 && (size_t)m_Chara.m_sGroupNo < vGroupFlags.size())
        vGroupFlags[(size_t)m_Chara.m_sGroupNo] = 1;
    return 1;
}

int cGameChara::CheckActive(const std::vector<signed char>& vGroupFlags)
{
    bool bGroup = m_Chara.m_cGroup && m_Chara.m_sGroupNo >= 0 && (size_t)m_Chara.m_sGroupNo < vGroupFlags.size() &&
                  vGroupFlags[(size_t)m_Chara.m_sGroupNo];
    // A walker that has started a jump, or has appeared and is airborne, keeps acting even out of
    // range and out of its group.
    bool bActs = m_bInRange || bGroup || (!m_bFly && (m_bJumpStarted || (m_bAppeared && m_bAirborne)));
    if (!bActs) return 0;
    // Once set, m_bAppeared is never cleared here.
    m_bAppeared = 1;
    // With act judge 1, both axes are ignored from now on, so CheckAppear always finds it in
    // range.
    if (m_Chara.m_cActJudge == 1) m_bIgnoreX = m_bIgnoreY = 1;
    UpdateScreenRect();
    return 1;
}

// The jump command's running state: the entry's m_dMoveSpeed is the jump speed, m_nCount
// the jumped flag, m_nTick the steps run (advanced by the executor); a rest of 0 ends the
// command.
void cGameChara::Jump(cCmdRun* pEntry)
{
    // A null entry or command does nothing.
    if (!pEntry || !pEntry->m_pCmd) return;
    cCmdRun& e = *pEntry;
    auto start = [&](bool bSound) {
        e.m_nCount = 1;
        if (bSound && e.m_pCmd->m_sSound) PlayUserSE(e.m_pCmd->m_sSound);
        m_dSpeedY = e.m_dMoveSpeed;
        m_bJumpRise = m_bJumpStarted = 1;
        m_bOnObject = 0;
    };
    // The compatibility path starts only when on firm ground with no air steps, always plays the
    // sound and never ends the command itself.
    if (g_System.m_bCompat747ComJump) {
        if (m_bAirborne || m_bJumpBlocked || m_bImpactSet || m_nAirSteps != 0) return;
        start(true);
        return;
    }
    // Until the jump starts, a blocked character retries each call and gives up after 4 × m_nSteps
    // ticks (32 when m_nSteps is 8), clearing the block flags and ending the command.
    if (!e.m_nCount) {
        bool bFirm = !m_bAirborne && !m_bJumpBlocked && !m_bImpactSet &&
                     (g_System.m_bCompat844EnemyShortJump ? m_nAirSteps == 0 : !m_bJumpStarted);
        if (bFirm) {
            // With the sound limited to the screen, it plays only while m_bOnScreen is set.
            start(!e.m_pCmd->m_cSoundOnlyOnScreen || m_bOnScreen);
        } else if (e.m_nTick >= 4 * g_Stage.m_nSteps) {
            e.m_nCount = 1;
            m_bJumpBlocked = m_bImpactSet = 0;
            e.m_nRest = 0;
        }
        return;
    }
    // After the jump, the command ends on landing.
    if (IsGrounded()) {
        m_bJumpBlocked = m_bImpactSet = 0;
        e.m_nRest = 0;
    }
}
