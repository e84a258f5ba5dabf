/*
 * Holds each object's place and size on the play field and the rules that keep them consistent.
 * cHitBox keeps a box's base and scaled offset and size; cGameObj keeps the position, far edges,
 * edge cells and draw sizes. Setup stores base and current sizes alike; SetScale rebuilds current
 * sizes from the base, keeps the x centre, then calls the virtual AdjustPosOnScale and ScaleBoxes.
 * The clamps are where position, far edges, box edges (through the virtual UpdateBoxX and
 * UpdateBoxY) and cells are brought back in step, and MoveByX and MoveByY cap the speed, add it
 * and clamp. The area tests compare against the play field axes' scroll positions and a 640 by 480
 * view.
 */
#include "game/engine/GameObj.h"
#include "game/engine/PlayField.h"
#include "model/stage/OpenStage.h"

// Truncates toward zero before the shifts to cell indices.
static int Trunc(double d) { return (int)d; }

void cHitBox::Clear()
{
    m_dLeft = m_dTop = m_dRight = m_dBottom = 0;
    m_nOfsX = m_nOfsY = m_nW = m_nH = 0;
    m_nBaseOfsX = m_nBaseOfsY = m_nBaseW = m_nBaseH = 0;
}

void cHitBox::Set(int nOfsX, int nOfsY, int nW, int nH)
{
    m_nOfsX = m_nBaseOfsX = nOfsX;
    m_nOfsY = m_nBaseOfsY = nOfsY;
    m_nW = m_nBaseW = nW;
    m_nH = m_nBaseH = nH;
}

// Always from the base values, so scaling twice does not compound.
void cHitBox::Scale(int nScale)
{
    m_nOfsX = m_nBaseOfsX * nScale;
    m_nOfsY = m_nBaseOfsY * nScale;
    m_nW = m_nBaseW * nScale;
    m_nH = m_nBaseH * nScale;
}

// The block mode starts as BLOCKMODE_HIT, as for a walker.
cGameObj::cGameObj()
    : m_nObjId(0), m_nLife(LIFE_UNLIMITED), m_nDir(0), m_nClone(0), m_nGraphic(0), m_nBoxOfsX(0), m_nBoxOfsY(0),
      m_nDrawW(0), m_nDrawH(0), m_nBaseBoxOfsX(0), m_nBaseBoxOfsY(0), m_nBaseDrawW(0), m_nBaseDrawH(0), m_nControl(0),
      m_nPlayerNo(0), m_nFaction(0), m_dX(0), m_dY(0), m_dRight(0), m_dBottom(0), m_nCellL(0), m_nCellT(0),
      m_nCellR(0), m_nCellB(0), m_dSpeedX(0), m_dSpeedY(0), m_dAccelX(0), m_dAccelY(0), m_dDecel(0), m_bBrakeX(0),
      m_bBrakeY(0), m_bScrollSync(0), m_nW(0), m_nH(0), m_nBaseW(0), m_nBaseH(0), m_bFly(0), m_cBlockMode(1),
      m_bActive(0), m_bOnScreen(0), m_bAppearLatched(0)
{
    SetRectEmpty(&m_rcScreen);
}

// Assigns as cGameObj, so only the base part is copied even when called on a derived object.
void cGameObj::CopyFrom(const cGameObj& obj) { *this = obj; }

void cGameObj::Setup(int nId, int nControl, int nPlayerNo, int nFaction, int nGraphic,
                     const tAnimePatternList* pAnimTable, int nMotion, int nBoxOfsX, int nBoxOfsY, int nW, int nH,
                     int nDrawW, int nDrawH, int nDir, int nFly, int nClone)
{
    m_nObjId = nId;
    m_nControl = nControl;
    m_nPlayerNo = nPlayerNo;
    m_nFaction = nFaction;
    m_nGraphic = nGraphic;
    if (pAnimTable) {
        m_Anime.SetPatterns(*pAnimTable);
        m_Anime.Start(nMotion, true);
    }
    m_nBoxOfsX = m_nBaseBoxOfsX = nBoxOfsX;
    m_nBoxOfsY = m_nBaseBoxOfsY = nBoxOfsY;
    m_nDrawW = m_nBaseDrawW = nDrawW;
    m_nDrawH = m_nBaseDrawH = nDrawH;
    m_nW = m_nBaseW = nW;
    m_nH = m_nBaseH = nH;
    m_nDir = nDir;
    // The clone number is truncated to a short.
    m_nClone = (short)nClone;
    m_dSpeedX = m_dSpeedY = 0;
    m_dAccelX = m_dAccelY = 0;
    m_bActive = 0;
    m_bOnScreen = 0;
    m_bAppearLatched = 0;
    m_nLife = LIFE_UNLIMITED;
    // A fly value outside 0 to 3 leaves m_bFly and the block mode as they were.
    SetFlyMode(nFly);
}

void cGameObj::SetFlyMode(int nFly)
{
    switch (nFly) {
    case 0: m_bFly = 0; m_cBlockMode = BLOCKMODE_HIT; break;
    case 1: m_bFly = 1; m_cBlockMode = BLOCKMODE_PASS; break;
    case 2: m_bFly = 1; m_cBlockMode = BLOCKMODE_HIT; break;
    case 3: m_bFly = 1; m_cBlockMode = BLOCKMODE_DIE; break;
    default: break;
    }
}

void cGameObj::SetScale(int nNew, int nOld, int nFlag)
{
    // Equal scales do nothing, so a call from scale 1 to 1 changes no size or position.
    if (nNew == nOld) return;
    m_nW = m_nBaseW * nNew;
    m_nH = m_nBaseH * nNew;
    m_nBoxOfsX = m_nBaseBoxOfsX * nNew;
    m_nBoxOfsY = m_nBaseBoxOfsY * nNew;
    m_nDrawW = m_nBaseDrawW * nNew;
    m_nDrawH = m_nBaseDrawH * nNew;
    // Keeps the centre: base width 24 going from 1 to 3 makes the width 72 and moves x left by 24,
    // so the centre stays at x + 12.
    m_dX -= (nNew - nOld) * (m_nBaseW >> 1);
    // The x clamp runs before the subclass adjusts y and its boxes.
    ClampToStageX(2);
    AdjustPosOnScale(nNew, nOld, nFlag);
    ScaleBoxes(nNew);
}

void cGameObj::RefreshEdges()
{
    // Far edges are inclusive: x 100 with width 32 gives right 131, cells 3 to 4.
    m_dRight = m_dX + m_nW - 1;
    m_dBottom = m_dY + m_nH - 1;
    m_nCellL = Trunc(m_dX) >> 5;
    m_nCellR = Trunc(m_dRight) >> 5;
    m_nCellT = Trunc(m_dY) >> 5;
    m_nCellB = Trunc(m_dBottom) >> 5;
}

int cGameObj::ClampToStageX(int nMode)
{
    const cScrollAxis& a = PlayField().m_AxisX;
    int nResult = 0;
    double dRight = m_dX + m_nW - 1;
    // Mode 0 keeps the box in the scroll range and returns 0; mode 1 keeps it in the stage and
    // returns 1 when it is outside the scroll range; mode 2 keeps it in the map and returns 3 when
    // pushed back, 2 outside the stage, 1 outside the scroll range, else 0.
    switch (nMode) {
    case 0:
        if (m_dX < a.m_nMin) m_dX = a.m_nMin;
        else if (dRight >= a.m_nMax) m_dX = a.m_nMax - m_nW;
        break;
    case 1:
        if (m_dX < a.StageStart()) m_dX = a.StageStart();
        else if (dRight >= a.StageEnd()) m_dX = a.StageEnd() - m_nW;
        else if (m_dX < a.m_nMin || dRight >= a.m_nMax) nResult = 1;
        break;
    case 2:
        if (m_dX < 0) {
            m_dX = 0;
            nResult = 3;
        } else if (dRight >= a.FieldSize()) {
            m_dX = a.FieldSize() - m_nW;
            nResult = 3;
        } else if (m_dX < a.StageStart() || dRight >= a.StageEnd()) {
            nResult = 2;
        } else if (m_dX < a.m_nMin || dRight >= a.m_nMax) {
            nResult = 1;
        }
        break;
    default: break;
    }
    // Edges, boxes and cells are recomputed in every mode, even when nothing moved.
    m_dRight = m_dX + m_nW - 1;
    UpdateBoxX();
    m_nCellL = Trunc(m_dX) >> 5;
    m_nCellR = Trunc(m_dRight) >> 5;
    return nResult;
}

int cGameObj::ClampToStageY(int nMode)
{
    const cScrollAxis& a = PlayField().m_AxisY;
    int nResult = 0;
    double dBottom = m_dY + m_nH - 1;
    // The y codes split by side: mode 1 gives 1 above the scroll range and 4 below it; mode 2
    // gives 3 and 6 when pushed back at top and bottom, 2 and 5 outside the stage, 1 and 4 outside
    // the scroll range.
    switch (nMode) {
    case 0:
        if (m_dY < a.m_nMin) m_dY = a.m_nMin;
        else if (dBottom >= a.m_nMax) m_dY = a.m_nMax - m_nH;
        break;
    case 1:
        if (m_dY < a.StageStart()) m_dY = a.StageStart();
        else if (dBottom >= a.StageEnd()) m_dY = a.StageEnd() - m_nH;
        else if (m_dY < a.m_nMin) nResult = 1;
        else if (dBottom >= a.m_nMax) nResult = 4;
        break;
    case 2: {
        // Only an object shorter than the border is held inside the map; a taller giant is
        // left where it is, reported as inside.
        bool bGiant = m_nH >= a.m_nBorder * 32;
        if (m_dY < 0) {
            if (!bGiant) m_dY = 0;
            nResult = bGiant ? 0 : 3;
        } else if (dBottom >= a.FieldSize()) {
            if (!bGiant) m_dY = a.FieldSize() - m_nH;
            nResult = bGiant ? 0 : 6;
        } else if (m_dY < a.StageStart()) {
            nResult = 2;
        } else if (dBottom >= a.StageEnd()) {
            nResult = 5;
        } else if (m_dY < a.m_nMin) {
            nResult = 1;
        } else if (dBottom >= a.m_nMax) {
            nResult = 4;
        }
        break;
    }
    default: break;
    }
    m_dBottom = m_dY + m_nH - 1;
    UpdateBoxY();
    m_nCellT = Trunc(m_dY) >> 5;
    m_nCellB = Trunc(m_dBottom) >> 5;
    return nResult;
}

// One axis of the screen rectangle: where the picture's near edge lies on the screen.
static int ScreenEdge(double dPos, int nOfs, const cScrollAxis& a, int bFly, int bScrollSync, bool bVertical)
{
    // Where truncation happens differs by case: with position 100.7, offset 4 and scroll 50.9, a
    // walker gets 46, a scroll-synced flier during horizontal auto scroll 45, and a flier during
    // vertical auto scroll 46.
    double s = a.m_dPos;
    if (!bFly) return Trunc(dPos - nOfs - Trunc(s));
    if (!a.m_bAutoScroll || a.m_bAtLimit) return Trunc(dPos) - Trunc(s) - nOfs;
    if (bVertical) return Trunc(dPos - s) - nOfs + 1;
    return bScrollSync ? Trunc(dPos - s) - nOfs : Trunc(dPos - nOfs - Trunc(s));
}

void cGameObj::UpdateScreenRect()
{
    cPlayField& f = PlayField();
    m_rcScreen.left = ScreenEdge(m_dX, m_nBoxOfsX, f.m_AxisX, m_bFly, m_bScrollSync, false);
    m_rcScreen.top = ScreenEdge(m_dY, m_nBoxOfsY, f.m_AxisY, m_bFly, m_bScrollSync, true);
    // Right and bottom are inclusive from the draw size.
    m_rcScreen.right = m_rcScreen.left + m_nDrawW - 1;
    m_rcScreen.bottom = m_rcScreen.top + m_nDrawH - 1;
}

bool cGameObj::IsOnScreen() const { return IsOnScreenAxis(false, false); }

bool cGameObj::IsOnScreenAxis(bool bSkipX, bool bSkipY) const
{
    cPlayField& f = PlayField();
    double sx = f.m_AxisX.m_dPos, sy = f.m_AxisY.m_dPos;
    // The far side is strict here, unlike CheckAppear, which counts a touching edge as in range.
    if (!bSkipX && !(m_dRight >= sx && m_dX < sx + 640)) return false;
    if (!bSkipY && !(m_dBottom >= sy && m_dY < sy + 480)) return false;
    return true;
}

bool cGameObj::IsInStage(int bWholeMap) const
{
    cPlayField& f = PlayField();
    if (bWholeMap) {
        return m_dX >= 0 && m_dRight < f.m_AxisX.FieldSize() && m_dY >= 0 && m_dBottom < f.m_AxisY.FieldSize();
    }
    return m_dX >= f.m_AxisX.StageStart() && m_dRight < f.m_AxisX.StageEnd() && m_dY >= f.m_AxisY.StageStart() &&
           m_dBottom < f.m_AxisY.StageEnd();
}

bool cGameObj::IsOutOfArea(int bLeft, int bRight, int bTop, int bBottom, int nLeft, int nRight, int nTop,
                           int nBottom) const
{
    // An object flagged as on screen is never out of area.
    if (m_bOnScreen) return false;
    cPlayField& f = PlayField();
    double sx = f.m_AxisX.m_dPos, sy = f.m_AxisY.m_dPos;
    // Margins are whole cells: a left margin of 2 with the view at 320 counts the object out when
    // its right edge is at 256 or less.
    if (bLeft && m_dRight <= Trunc(sx - 32.0 * nLeft)) return true;
    if (bRight && m_dX >= Trunc(sx + 32.0 * nRight + 640)) return true;
    if (bBottom && m_dY >= Trunc(sy + 32.0 * nBottom + 480)) return true;
    if (bTop && m_dBottom <= Trunc(sy - 32.0 * nTop)) return true;
    // Without a matching margin test, reaching or crossing the map's edge still counts as out.
    return m_dX <= 0 || m_dRight >= f.m_AxisX.FieldSize() - 1 || m_dY <= 0 || m_dBottom >= f.m_AxisY.FieldSize() - 1;
}

bool cGameObj::IsPosInBox(double dLeft, double dTop, double dRight, double dBottom) const
{
    return !(m_dX > dRight || m_dRight < dLeft || m_dY > dBottom || m_dBottom < dTop);
}

static double CapSpeed(double v)
{
    // The cap is symmetric: with a cap of 8, speeds 12 and -12 become 8 and -8.
    double dCap = g_Stage.m_dStepSpeedCap;
    if (v > dCap) return dCap;
    if (v < -dCap) return -dCap;
    return v;
}

int cGameObj::MoveByX(int nMode)
{
    m_dSpeedX = CapSpeed(m_dSpeedX);
    m_dX += m_dSpeedX;
    return ClampToStageX(nMode);
}

int cGameObj::MoveByY(int nMode)
{
    m_dSpeedY = CapSpeed(m_dSpeedY);
    m_dY += m_dSpeedY;
    return ClampToStageY(nMode);
}

void cGameObj::Decelerate(double& dValue, int bFlag) const
{
    if (!bFlag) return;
    // Moves toward zero without overshooting: 0.3 with a decel of 0.5 becomes 0, 1.2 becomes 0.7.
    if (dValue > 0) dValue = dValue > m_dDecel ? dValue - m_dDecel : 0;
    else if (dValue < 0) dValue = -dValue > m_dDecel ? dValue + m_dDecel : 0;
}

bool cGameObj::CornerHitTest(int nColL, int nRowT, int nColR, int nRowB) const
{
    cPlayField& f = PlayField();
    return f.BlockHitAt(nColL, nRowT, m_nFaction) || f.BlockHitAt(nColL, nRowB, m_nFaction) ||
           f.BlockHitAt(nColR, nRowT, m_nFaction) || f.BlockHitAt(nColR, nRowB, m_nFaction);
}

bool cGameObj::BoxHitsBlock() const { return CornerHitTest(m_nCellL, m_nCellT, m_nCellR, m_nCellB); }
