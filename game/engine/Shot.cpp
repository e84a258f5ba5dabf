/*
 * Runs shots and swords for each logic step. Setup copies the command's shot record, sizes the hit
 * box, turns the launch velocity into an own velocity per step, and derives acceleration, life and
 * range counters. Step builds m_dSpeedX and m_dSpeedY from the scroll and the own velocity and
 * lets Trajectory steer. It returns 1 when life or range runs out, and sends swords to SwordStep,
 * which places them against their owner. AccelX, AccelY and ApplyGravity then move by those
 * speeds, and the destructor removes the links that the target and owner hold.
 */
#include "game/engine/Shot.h"
#include "common/util/Container.h"
#include "game/engine/GameActor.h"
#include "game/engine/Search.h"
#include "game/engine/StageScene.h"
#include "model/database/Database.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <cmath>

namespace {

// The wave's own constant for turning its direction back into degrees; replays depend on it.
const double WAVE_RAD_TO_DEG = 57.29577951308239;
const double TWO_PI = 6.283185307179586;

// Removes only the first entry that matches both the shot and the kind. Objects that are not
// actors are ignored. Returning right after erase keeps the loop from using the invalidated
// iterator.
void DropShotLink(cGameObj* pObj, cGameShot* pShot, int nKind)
{
    cGameActor* a = dynamic_cast<cGameActor*>(pObj);
    if (!a) return;
    auto& v = a->m_vShotLink;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->m_pShot == pShot && it->m_nKind == nKind) {
            v.erase(it);
            return;
        }
}

}  // namespace

const tAnimePatternList& ShotAnimeTable()
{
    static const tAnimePatternList s_Table = {{{0, 7, 0}, {1, 7, 0}, {2, 7, 0}, {ANIME_END, 0, 0}},
                                              {{0, 8, 0}, {1, 8, 0}, {ANIME_LOOP, 0, 0}}};
    return s_Table;
}

int ShotStepsPerFrame() { return g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1; }

cGameShot::cGameShot()
    : m_nOwnerId(0), m_bShot(1), m_nRangeSteps(0), m_nLifeSteps(0), m_nStep(0), m_nSwordPos(0), m_dAccel(0),
      m_dSpeed(0), m_dOwnVX(0), m_dOwnVY(0), m_bAccelOn(0), m_nTurnStep(0), m_nTurnEndStep(0), m_bTrajDone(0),
      m_dWavePhase(0), m_dWaveCos(0), m_dWaveSin(0), m_pTarget(nullptr), m_pOwner(nullptr), m_bAttack(0),
      m_nFlowId(0)
{
    m_Box.Clear();
    m_Shot.SetDefault();
}

cGameShot::~cGameShot()
{
    // The target and the owner forget this shot.
    DropShotLink(m_pTarget, this, 0);
    DropShotLink(m_pOwner, this, 4);
}

void cGameShot::ScaleBoxes(int nScale)
{
    m_Box.Scale(nScale);
    ClampX();
    ClampY();
}

// For each unit of scale change, m_dY moves by half the base height (integer division). Example:
// base height 16 going from scale 1 to 2 subtracts 8.
void cGameShot::AdjustPosOnScale(int nNew, int nOld, int nFlag)
{
    if (nNew == nOld) return;
    m_dY -= (nNew - nOld) * (m_Box.m_nBaseH / 2);
    ClampY();
}

// A shot narrower than the field is clamped to the stage, and a clamp result of 3 is passed on
// while any other result becomes 0. A wider shot is not clamped; only its edges and box are
// refreshed.
int cGameShot::ClampX()
{
    int nResult = 0;
    if (m_nW < PlayField().m_AxisX.FieldSize()) {
        nResult = ClampToStageX(2) == 3 ? 3 : 0;
    } else {
        RefreshEdges();
        UpdateBoxX();
    }
    return nResult;
}

// Spreads a per-step acceleration a = m_dAccel / steps / 60 along (vx, vy). Example: m_dAccel 60
// at 1 step per frame gives a = 1, so vx 3, vy 4 yield 0.6 and 0.8. With one axis zero, the other
// axis gets all of a by its sign; with both zero there is no acceleration.
void cGameShot::SplitAccel(double vx, double vy)
{
    int b = ShotStepsPerFrame();
    double a = m_dAccel / b / 60;
    if (vx != 0 && vy != 0) {
        double n = std::sqrt(vx * vx + vy * vy);
        m_dAccelX = vx / n * a;
        m_dAccelY = vy / n * a;
    } else if (vx != 0) {
        m_dAccelX = vx > 0 ? a : -a;
        m_dAccelY = 0;
    } else if (vy != 0) {
        m_dAccelX = 0;
        m_dAccelY = vy > 0 ? a : -a;
    } else {
        m_dAccelX = m_dAccelY = 0;
    }
}

void cGameShot::Setup(int nId, cGameActor& owner, int nKind, const cEdShot& r, const cShotLaunch& L)
{
    int b = ShotStepsPerFrame();
    m_Shot = r;
    if (m_Shot.m_cGiant == 0) m_Shot.m_cGiant = 1;
    // Facing is 1 for a rightward launch and 0 for a leftward one, and the owner's facing when the
    // launch has no horizontal speed.
    int nDir = L.m_dVX > 0 ? 1 : L.m_dVX < 0 ? 0 : owner.m_nDir;

    int nImgW = 16, nImgH = 16;
    if (nKind == SWORD_CMD_KIND) {
        const cEdSwordType& t = VecAt(g_Database.m_vSwordType, m_Shot.m_cMoveType);
        const cEdSwordPos& p = VecAt(t.m_vPos, 0);
        nImgW = p.m_nWidth;
        nImgH = p.m_nHeight;
        m_bShot = 0;
    } else {
        m_bShot = 1;
    }
    m_nOwnerId = owner.m_nObjId;
    int nBoxX = 0, nBoxY = 0, nBoxW = nImgW, nBoxH = nImgH;
    if (m_bShot) {
        bool bHeroSide = owner.m_nControl == 0;
        nBoxW = bHeroSide ? g_Stage.m_nPlayerShotCharaW : g_Stage.m_nEnemyShotCharaW;
        nBoxH = bHeroSide ? g_Stage.m_nPlayerShotCharaH : g_Stage.m_nEnemyShotCharaH;
        // Centres the shot's hit box in the 16 by 16 picture: a box 10 wide starts at x 3.
        nBoxX = 8 - nBoxW / 2;
        nBoxY = 8 - nBoxH / 2;
    }
    cGameObj::Setup(nId, owner.m_nControl, owner.m_nPlayerNo, m_Shot.m_cFaction, m_Shot.m_sGraphic, &ShotAnimeTable(),
                    m_bShot, nBoxX, nBoxY, nBoxW, nBoxH, nImgW, nImgH, nDir, 1, L.m_nCloneIdx);
    if (m_Shot.m_cSameFaction) m_nFaction = owner.m_nFaction;
    m_Box.Set(nBoxX, nBoxY, nBoxW, nBoxH);

    SetScale(m_Shot.m_cGiant, 1, 1);
    m_dX = L.m_nCurX;
    ClampX();
    m_dY = L.m_nCurY;
    ClampY();

    m_dOwnVX = L.m_dVX / b;
    m_dOwnVY = L.m_dVY / b;
    if (m_Shot.m_cUseAccel) {
        m_bAccelOn = 1;
        m_dAccel = (m_Shot.m_sAccel + L.m_nCloneIdx * m_Shot.m_sAccelClone) * 0.1 / b;
        SplitAccel(L.m_dVX, L.m_dVY);
    } else {
        m_bAccelOn = 0;
        m_dAccel = m_dAccelX = m_dAccelY = 0;
    }
    m_dSpeedX = m_dSpeedY = 0;
    m_bScrollSync = m_Shot.m_cAutoScrollSync;
    m_nLifeSteps = m_Shot.m_cUseLife ? L.m_nShotLife * b * 6 : 0;
    m_nRangeSteps = 0;
    if (m_Shot.m_cUseRange) {
        // Range in steps is the distance left after the shot's own width, divided by its speed per
        // step. Example: range 5, width 16, speed 4 at 2 steps per frame give d = 64 and c = 2, so
        // 32 steps. With no distance or no speed, the count comes from the width alone or from one
        // frame.
        double d = std::max(0, L.m_nShotRange * 16 - m_nW);
        double c = std::fabs(L.m_dShotSpeed / b);
        if (d > 0 && c > 0) m_nRangeSteps = (int)(d / c);
        else m_nRangeSteps = m_nW < c * b ? (int)(m_nW / c) : b;
        if (m_nRangeSteps < b) {
            // Covered within one frame: flown in exactly one frame, split as |vx| : |vy|.
            double dSum = std::fabs(L.m_dVX) + std::fabs(L.m_dVY);
            if (dSum > 0) {
                m_dOwnVX = (L.m_dVX * d / b) / dSum;
                m_dOwnVY = (L.m_dVY * d / b) / dSum;
            }
            m_nRangeSteps = b;
        }
    }
    m_nStep = m_nSwordPos = 0;
    m_nTurnStep = m_nTurnEndStep = m_bTrajDone = 0;
    m_dWavePhase = 0;
    m_dSpeed = m_dWaveCos = m_dWaveSin = 0;
    m_pTarget = VecAt(owner.m_vpTarget, m_Shot.m_cMoveTargetNo);
    m_pOwner = &owner;
    m_bAttack = m_Shot.m_cAttack;
    m_nFlowId = m_Shot.m_cFlowId;
}

double cGameShot::TrajSpeed() const
{
    // Example: m_sSpeed 40 with no clone at 2 steps per frame gives 40 × 0.1 / 2 = 2 per step.
    return (m_Shot.m_sSpeed + m_nClone * m_Shot.m_sSpeedClone) * 0.1 / ShotStepsPerFrame();
}

int cGameShot::HalfBlocksToSteps(int nHalfBlocks) const
{
    // Example: 4 gives 64 / 2 = 32 steps at speed 2. The result truncates, and a zero speed or
    // zero argument gives 0.
    if (m_dSpeed == 0 || nHalfBlocks == 0) return 0;
    return (int)(nHalfBlocks * 16 / m_dSpeed);
}

cGameObj* cGameShot::TrajTarget(int nKind) const
{
    switch (nKind) {
    case TRAJ_AIM_HERO:
    case TRAJ_HOME_HERO: return PlayField().FirstPlayer();
    case TRAJ_AIM_TARGET:
    case TRAJ_HOME_TARGET: return m_pTarget;
    case TRAJ_AIM_NEAREST:
    case TRAJ_HOME_NEAREST:
    case TRAJ_HOME_NEAREST2: {
        if (!g_pStageScene) return nullptr;
        // The faction comes from move parameter 1 when aiming and parameter 2 for the homing
        // kinds. The nearest candidate is chosen by summed axis distance, and the first one met
        // wins a tie.
        int nFaction = m_Shot.m_sMoveParam[nKind == TRAJ_AIM_NEAREST ? 1 : 2];
        double x = CenterX(), y = CenterY();
        cGameObj* pBest = nullptr;
        double dBest = 0;
        for (cGameChara& c : g_pStageScene->m_lChara) {
            if (c.m_bDefeated || c.m_bErasePending || !c.m_bActive || c.m_nFaction != nFaction) continue;
            double d = std::fabs(c.CenterX() - x) + std::fabs(c.CenterY() - y);
            if (!pBest || d < dBest) {
                pBest = &c;
                dBest = d;
            }
        }
        return pBest;
    }
    default: return nullptr;
    }
}

// Returns false, leaving vx and vy untouched, when there is no target or it is a defeated actor.
// Both screen rectangles are refreshed before their centres are read. The speed is signed and
// arrival is not tested.
bool cGameShot::TowardTarget(cGameObj* pTarget, double& vx, double& vy)
{
    if (!pTarget) return false;
    cGameActor* a = dynamic_cast<cGameActor*>(pTarget);
    if (a && a->m_bDefeated) return false;
    UpdateScreenRect();
    pTarget->UpdateScreenRect();
    int nDir = 0;
    VelocityToward(vx, vy, nDir, *pTarget, CenterX(), CenterY(), pTarget->CenterX(), pTarget->CenterY(), m_dSpeed,
                   m_bScrollSync, 1, 0);
    return true;
}

void cGameShot::Trajectory()
{
    int nKind = m_Shot.m_cMoveType;
    // Straight and unknown kinds return at once, so their step counter never moves. The speed is
    // fixed once, at step 0.
    if (nKind == TRAJ_STRAIGHT || nKind < 0 || nKind > TRAJ_FALL) return;
    if (m_nStep == 0) m_dSpeed = TrajSpeed();
    const short* p = m_Shot.m_sMoveParam;
    double vx = 0, vy = 0;
    switch (nKind) {
    case TRAJ_AIM_HERO:
    case TRAJ_AIM_NEAREST:
    case TRAJ_AIM_TARGET:
        if (m_nStep == 0) m_nTurnStep = HalfBlocksToSteps(p[0]);
        // Aiming happens once, at the turn step. The done flag is set even when no target is
        // found, so a missed aim is never retried.
        if (!m_bTrajDone && m_nStep == m_nTurnStep) {
            if (TowardTarget(TrajTarget(nKind), vx, vy)) {
                m_dOwnVX = vx;
                m_dOwnVY = vy;
                if (m_bAccelOn) SplitAccel(vx, vy);
            }
            m_bTrajDone = 1;
        }
        m_nStep++;
        break;
    case TRAJ_HOME_HERO:
    case TRAJ_HOME_NEAREST:
    case TRAJ_HOME_TARGET:
    case TRAJ_HOME_NEAREST2:
        if (m_nStep == 0) {
            m_nTurnStep = HalfBlocksToSteps(p[0]);
            m_nTurnEndStep = HalfBlocksToSteps(p[1]);
        }
        // Homing runs on every step from the turn step up to, but not including, the end step. An
        // end step of 0 ends it at once.
        if (m_nStep >= m_nTurnEndStep) {
            m_bTrajDone = 1;
            break;
        }
        if (m_nStep >= m_nTurnStep && TowardTarget(TrajTarget(nKind), vx, vy)) {
            // With acceleration, the own velocity is set only at the turn step, and later steps
            // only redirect the acceleration.
            if (!m_bAccelOn || m_nStep == m_nTurnStep) {
                m_dOwnVX = vx;
                m_dOwnVY = vy;
            }
            if (m_bAccelOn) SplitAccel(vx, vy);
        }
        m_nStep++;
        break;
    case TRAJ_WAVE: {
        double dAmp, w;
        if (m_nStep == 0) {
            // Step 0 scales the amplitude by 16 in the shot's own record copy and sets the counter
            // to 1. The wave never advances the counter again, so this branch runs once.
            m_Shot.m_sMoveParam[0] = (short)(p[0] * 16);
            m_nStep = 1;
            // The start angle is p[2] when facing 1 and p[2] + 180 otherwise. It becomes a phase
            // by multiplying by the steps per frame and dividing by the rate, and a zero rate
            // starts at phase 0.
            int nStart = m_nDir == 1 ? p[2] : p[2] + 180;
            m_dWavePhase = p[1] != 0 ? ShotStepsPerFrame() * ((double)nStart / p[1]) : 0;
            // The swing runs across the launch direction: the velocity's angle is taken in [0,
            // 2π), turned back 90 degrees, and kept as a cosine and a sine.
            double a = std::atan2(m_dOwnVY, m_dOwnVX);
            if (a < 0) a += TWO_PI;
            a = (a * WAVE_RAD_TO_DEG - 90) * LAUNCH_DEG_TO_RAD;
            m_dWaveCos = std::cos(a);
            m_dWaveSin = std::sin(a);
            dAmp = m_Shot.m_sMoveParam[0];
            w = OscillationVelocityX(dAmp, p[1], m_dWavePhase, 1, 0);
            m_dOwnVX += w * m_dWaveCos;
            m_dOwnVY += w * m_dWaveSin;
        } else {
            dAmp = m_Shot.m_sMoveParam[0];
            w = OscillationVelocityY(dAmp, p[1], m_dWavePhase, 1, 0);
            double nx = m_dOwnVX + w * m_dWaveCos, ny = m_dOwnVY + w * m_dWaveSin;
            m_dOwnVX = (nx > 0 && m_dOwnVX < 0) || (nx < 0 && m_dOwnVX > 0) ? 0 : nx;
            m_dOwnVY = (ny > 0 && m_dOwnVY < 0) || (ny < 0 && m_dOwnVY > 0) ? 0 : ny;
        }
        if (m_bAccelOn) SplitAccel(m_dOwnVX, m_dOwnVY);
        break;
    }
    case TRAJ_FALL:
        if (m_nStep == 0) m_nTurnStep = HalfBlocksToSteps(p[0]);
        if (!m_bTrajDone && m_nStep == m_nTurnStep) {
            // Falling hands the own vertical velocity to m_dSpeedY and clears m_bFly, so Step
            // stops adding own vy and ApplyGravity takes effect.
            m_dSpeedY = m_dOwnVY;
            m_bFly = 0;
            m_bTrajDone = 1;
        }
        m_nStep++;
        break;
    default: break;
    }
}

int cGameShot::Step()
{
    if (!m_bShot) return SwordStep();
    cPlayField& f = PlayField();
    bool bSync = !g_System.m_bCompat212ScrollRush && m_bScrollSync;
    // m_dSpeedY restarts from the scroll or 0 only while flying. A falling shot keeps its
    // accumulated vertical speed, and vertical acceleration adds to that speed directly.
    m_dSpeedX = bSync ? f.m_AxisX.ScrollVelocity() : 0;
    if (m_bFly) m_dSpeedY = bSync ? f.m_AxisY.ScrollVelocity() : 0;
    Trajectory();
    if (m_bAccelOn) {
        m_dOwnVX += m_dAccelX;
        if (m_bFly) m_dOwnVY += m_dAccelY;
        else m_dSpeedY += m_dAccelY;
    }
    m_dSpeedX += m_dOwnVX;
    if (m_bFly) m_dSpeedY += m_dOwnVY;
    if (m_Shot.m_cUseLife) {
        if (m_nLifeSteps <= 0) return 1;
        m_nLifeSteps--;
    }
    if (m_dSpeedX != 0) m_nDir = m_dSpeedX > 0 ? 1 : 0;
    if (m_Shot.m_cUseRange) {
        if (m_nRangeSteps > 0) {
            m_nRangeSteps--;
        } else {
            if (!m_Shot.m_cKeepAtEnd) return 1;
            // Stays where its range ends, drifting with the scroll it follows.
            m_dOwnVX = m_dOwnVY = 0;
            m_Shot.m_cMoveType = TRAJ_STRAIGHT;
            // Unlike the start of the step, this follows m_bScrollSync whether or not the
            // compatibility switch is on.
            m_dSpeedX = m_bScrollSync ? f.m_AxisX.ScrollVelocity() : 0;
            if (m_bFly) m_dSpeedY = m_bScrollSync ? f.m_AxisY.ScrollVelocity() : 0;
        }
    }
    return 0;
}

// Adds the acceleration to the horizontal speed again, caps the speed at ±m_dStepSpeedCap and
// moves. A zero speed moves nothing and skips the clamp.
int cGameShot::AccelX()
{
    m_dSpeedX += m_dAccelX;
    if (m_dSpeedX != 0) {
        double dCap = g_Stage.m_dStepSpeedCap;
        if (m_dSpeedX > dCap) m_dSpeedX = dCap;
        if (m_dSpeedX < -dCap) m_dSpeedX = -dCap;
        m_dX += m_dSpeedX;
        ClampX();
    }
    return 0;
}

void cGameShot::ApplyGravity()
{
    if (!m_bFly) m_dSpeedY += g_Stage.m_dStepGravity;
}

int cGameShot::AccelY()
{
    m_dSpeedY += m_dAccelY;
    if (m_dSpeedY != 0) {
        MoveByY(2);
        ClampY();
    }
    return 0;
}

bool cGameShot::HitsBlock() const
{
    if (m_Shot.m_cPierceBlock) return false;
    cPlayField& f = PlayField();
    int l = (int)m_Box.m_dLeft, t = (int)m_Box.m_dTop;
    int w = m_Box.m_nW, h = m_Box.m_nH;
    auto solid = [&](int x, int y) {
        int c = x >> 5, r = y >> 5;
        return f.IsCellInside(c, r) && f.BlockHitAt(c, r, m_nFaction) != BLOCKHIT_NONE;
    };
    // Cells are 32 pixels, and cells outside the field never count. A box up to 32 wide tests only
    // its four corners, whatever its height.
    if (w <= 32) return solid(l, t) || solid(l + w - 1, t) || solid(l, t + h - 1) || solid(l + w - 1, t + h - 1);
    // Wider boxes are sampled every 32 pixels on both axes, with the last sample pulled back to
    // the final pixel: a width of 70 tests x offsets 0, 32, 64 and 69.
    for (int y = 0;; y += 32) {
        int yy = y < h - 1 ? y : h - 1;
        for (int x = 0;; x += 32) {
            int xx = x < w - 1 ? x : w - 1;
            if (solid(l + xx, t + yy)) return true;
            if (xx == w - 1) break;
        }
        if (yy == h - 1) break;
    }
    return false;
}

int cGameShot::SwordStep()
{
    // The owner is looked up by id on every step, and the sword is removed once the owner is gone.
    cGameActor* pOwner = g_pStageScene ? g_pStageScene->FindObjectById(m_nOwnerId) : nullptr;
    if (!pOwner) return 1;
    pOwner->UpdateScreenRect();
    m_nDir = pOwner->m_nDir;
    const cEdSwordType& t = VecAt(g_Database.m_vSwordType, m_Shot.m_cMoveType);
    const cEdSwordPos& p = VecAt(t.m_vPos, m_nSwordPos);
    int nSize = m_Shot.m_cGiant;
    if (m_nStep == 0) {
        m_nBaseDrawW = m_nBaseW = m_Box.m_nBaseW = p.m_nWidth;
        m_nBaseDrawH = m_nBaseH = m_Box.m_nBaseH = p.m_nHeight;
        m_nDrawW = m_nW = m_Box.m_nW = p.m_nWidth * nSize;
        m_nDrawH = m_nH = m_Box.m_nH = p.m_nHeight * nSize;
    }
    const cPlayField& f = PlayField();
    double vx = f.m_AxisX.m_dPos, vy = f.m_AxisY.m_dPos;
    const RECT& rc = pOwner->m_rcScreen;
    int w = pOwner->m_nDrawW, h = pOwner->m_nDrawH, sw = m_nW, sh = m_nH;
    bool bRight = pOwner->m_nDir == 1;
    // Position direction 0 puts the sword in front of the owner, 1 behind it and turned round, 2
    // above, and anything else below. Coordinates add the field's scroll position to the owner's
    // screen rectangle.
    switch (p.m_nDir) {
    case 0:
        m_dX = bRight ? vx + rc.right + 1 : vx + rc.left - sw;
        m_dY = vy + rc.top + h / 2 - sh / 2;
        break;
    case 1:
        m_nDir = bRight ? 0 : 1;
        m_dX = bRight ? vx + rc.left - sw : vx + rc.right + 1;
        m_dY = vy + rc.top + h / 2 - sh / 2;
        break;
    case 2:
        m_dX = vx + rc.left + w / 2 - sw / 2;
        m_dY = vy + rc.top - sh;
        break;
    default:
        m_dX = vx + rc.left + w / 2 - sw / 2;
        m_dY = vy + rc.bottom + 1;
        break;
    }
    int ox = p.m_nOffsetX * nSize, oy = p.m_nOffsetY * nSize;
    if (!bRight) {
        m_dX += ox;
        m_dY += oy;
    } else {
        m_dX += p.m_nFlipX ? -ox : ox;
        m_dY += p.m_nFlipY ? -oy : oy;
    }
    ClampX();
    ClampY();
    // A position lasts m_nTime × 6 × steps + 1 calls, because the counter must pass that value:
    // time 2 at 1 step per frame gives 13. The sword ends after its last position.
    if (++m_nStep > p.m_nTime * 6 * ShotStepsPerFrame()) {
        m_nStep = 0;
        if (++m_nSwordPos >= (int)t.m_vPos.size()) return 1;
    }
    return 0;
}
