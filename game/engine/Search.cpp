/*
 * Finds characters for commands and computes the per-step velocities that movement commands and
 * shots use. The searches walk a character list or a link vector and apply a cCharaFilter to the
 * candidates. FindNearestToPoint and FindNearestToMe take their scope from the stage's off-screen
 * damage switch. The velocity functions turn a start point, a target point and a speed into
 * velocities and a direction code, reading the play field's scroll velocities and the
 * compatibility switches in g_System. RushStep wraps VelocityToward for a running command entry,
 * and each oscillation call advances the caller's phase by one step.
 */
#include "game/engine/Search.h"
#include "game/engine/IntOp.h"
#include "model/flow/EdCmd.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <cmath>

static const double DEG = 0.017453292519943295;
// On the fleeing path of VelocityToward each axis gets |speed| times this, so the diagonal step
// still has the length |speed|.
static const double INV_SQRT2 = 1.0 / std::sqrt(2.0);

// Checks run in order and the first failing one rejects, so with no flag set every character
// passes. A variable filter rejects when nVarNo is negative or past the end of the character's
// variable vector.
bool cCharaFilter::Passes(const cGameChara& c) const
{
    if (bById && c.m_Chara.m_cCharaId != nId) return false;
    if (bByFaction && c.m_nFaction != nFaction) return false;
    if (bExcludeSelf && c.m_nObjId == nOwnId) return false;
    if (bExcludeInvincible1 && c.m_Chara.m_cInvincible == 1) return false;
    if (bExcludeInvincible2 && c.m_Chara.m_cInvincible == 2) return false;
    if (bExcludeBlockChara && c.m_Chara.m_cBlockChara) return false;
    if (bByVar) {
        if (nVarNo < 0 || (size_t)nVarNo >= c.m_vCharaVar.size()) return false;
        if (!CompareByOp(c.m_vCharaVar[(size_t)nVarNo], nValue, nComparison)) return false;
    }
    return true;
}

// This is the sum of the axis differences, not the straight-line length: a character centred at
// (3, 4) is 7 away from the point (0, 0).
static double Distance(const cGameChara& c, double x, double y)
{
    return std::fabs(c.CenterX() - x) + std::fabs(c.CenterY() - y);
}

cGameChara* FindNearestChara(double x, double y, tCharaList& list, int nScope, const cCharaFilter& filter)
{
    if (nScope < 0 || nScope > 2) return nullptr;
    cGameChara* pOn = nullptr;
    cGameChara* pOff = nullptr;
    double dOn = 0, dOff = 0;
    for (cGameChara& c : list) {
        if (c.m_bDefeated || !c.m_bActive || !filter.Passes(c)) continue;
        double d = Distance(c, x, y);
        bool bOn = c.m_bOnScreen != 0;
        // Scope 1 puts every character into the on-screen best, so the on/off split only matters
        // for scopes 0 and 2. Scope 2 never records off-screen characters.
        if (nScope == 1 || bOn) {
            if (!pOn || d < dOn) {
                pOn = &c;
                dOn = d;
            }
        } else if (nScope == 0) {
            if (!pOff || d < dOff) {
                pOff = &c;
                dOff = d;
            }
        }
    }
    if (pOn) return pOn;
    return nScope == 0 ? pOff : nullptr;
}

// Returns the first non-defeated character in list order that passes the filter. Unlike
// FindNearestChara, it does not skip inactive characters.
cGameChara* FindFirstChara(tCharaList& list, const cCharaFilter& filter)
{
    for (cGameChara& c : list)
        if (!c.m_bDefeated && filter.Passes(c)) return &c;
    return nullptr;
}

cGameActor* FindLinker(const std::vector<cActorLink>& vLinks, int nSlot, int nFaction, int bAnyFaction,
                       const cCharaFilter& filter)
{
    // Walks the links from the back, so of several matching links the one appended last wins.
    // Actors that are not characters skip the defeat and filter checks.
    for (size_t i = vLinks.size(); i-- > 0;) {
        const cActorLink& l = vLinks[i];
        if (!l.m_pActor || l.m_nSlot != nSlot) continue;
        if (!bAnyFaction && l.m_pActor->m_nFaction != nFaction) continue;
        const cGameChara* pChara = dynamic_cast<const cGameChara*>(l.m_pActor);
        if (pChara && (pChara->m_bDefeated || !filter.Passes(*pChara))) continue;
        return l.m_pActor;
    }
    return nullptr;
}

cGameChara* FindNearestToPoint(double x, double y, tCharaList& list)
{
    return FindNearestChara(x, y, list, g_Stage.m_bNoDamageOffScreen ? 2 : 0, cCharaFilter());
}

cGameChara* FindNearestToMe(const cGameObj& obj, tCharaList& list)
{
    return FindNearestToPoint(obj.CenterX(), obj.CenterY(), list);
}

// Example: start 10 and size 20 give a centre of 20. A low extension of 5 sets nLow to 10 - 5 = 5,
// and a high extension of 0 leaves nHigh at 20. With bWhole and no extensions the range is 10 to
// 30. Halving truncates, so with size 21 the high end is start + 20.
void CentreRange(int& nLow, int& nHigh, int nStart, int nSize, int nLowExt, int nHighExt, int bWhole)
{
    int nHalf = nSize / 2;
    int nCentre = nStart + nHalf;
    nLow = nHigh = nCentre;
    if (nLowExt) nLow = nStart - nLowExt;
    if (nHighExt) nHigh = nCentre + nHalf + nHighExt;
    if (bWhole && !nLowExt && !nHighExt) {
        nLow = nStart;
        nHigh = nCentre + nHalf;
    }
}

// False only when the other span, with both ends pulled inward by nMargin, lies wholly below or
// wholly above the range. Example: range 5..20, other span 18..40 and margin 4 give 18 + 4 = 22,
// which is above 20, so the result is false.
bool InDistSpan(int nStart, int nSize, int nOtherStart, int nOtherEnd, int nMargin, int nLowExt, int nHighExt,
                int bWhole, int bWalking, const cGameObj* pOther)
{
    int nLow, nHigh;
    CentreRange(nLow, nHigh, nStart, nSize, nLowExt, nHighExt, bWhole);
    int nLowEnd = nOtherEnd - nMargin;
    // A walker measured against something whose box and margin cover its picture: its far end.
    if (!g_System.m_bCompat732DistY && bWalking && pOther && pOther->m_nH + nMargin >= pOther->m_nDrawH)
        nLowEnd = nOtherEnd;
    if (nLowEnd < nLow) return false;
    if (nOtherStart + nMargin > nHigh) return false;
    return true;
}

void TargetPoint(double& x, double& y, const cGameObj& obj, const cCmdRun& entry)
{
    const cEdMove* pMove = entry.m_pCmd ? entry.m_pCmd->m_pMove.get() : nullptr;
    if (!pMove || !pMove->m_cNoMoveX) x = obj.m_rcScreen.left + obj.m_nDrawW / 2 + entry.m_dTargetX;
    if (!pMove || !pMove->m_cNoMoveY) y = obj.m_rcScreen.top + obj.m_nDrawH / 2 + entry.m_dTargetY;
}

// VelocityToward gets bSignedSpeed 0, so a negative move speed takes its fleeing path and never
// reports arrival. The entry keeps the velocity and the requested direction for its caller.
bool RushStep(cCmdRun& entry, cGameActor& actor, double toX, double toY, int bForShot, int bTestArrival)
{
    int nDir = 0;
    bool bArrived = VelocityToward(entry.m_dVelX, entry.m_dVelY, nDir, actor, actor.CenterX(), actor.CenterY(), toX,
                                   toY, entry.m_dMoveSpeed, bForShot, 0, bTestArrival);
    entry.m_nDirReq = nDir;
    const cEdMove* pMove = entry.m_pCmd ? entry.m_pCmd->m_pMove.get() : nullptr;
    if (bArrived && pMove && pMove->m_cNoJitter) {
        if (!pMove->m_cInertia) actor.UpdateScreenRect();
        actor.SetCenterReset((int)toX, (int)toY, &entry);
    }
    return bArrived;
}

// Example: 120 per second with m_dSteps 2 gives 120 / 2 / 60 = 1 per step.
double PerSecondToPerStep(double v) { return v / g_Stage.m_dSteps / 60; }

int UsesFootPosition(int nSizeBase, int bFly) { return (nSizeBase == 1 || (nSizeBase == 2 && !bFly)) ? 1 : 0; }

// The phase is a double: a step of a fraction of a degree (a slow circle, a wave whose start
// does not divide evenly) would otherwise be cut to whole units and the motion drift.
static double Oscillation(double dAmp, double dRate, double& dPhase, double dStep, double dOffset, bool bSin)
{
    // The result is dAmp × dRate × DEG / steps times the cosine or sine of the phase angle; the
    // phase then moves by dStep. Example: with m_dSteps 1, offset 0 and rate 1, phase 90 gives a
    // 90 degree angle, so the X form returns 0.
    double b = g_Stage.m_dSteps;
    double a = (dPhase / b + dOffset) * dRate * DEG;
    double v = dAmp * dRate * DEG * (bSin ? std::sin(a) : std::cos(a)) / b;
    dPhase += dStep;
    double dFull = 360.0 * g_Stage.m_nSteps;
    if (dPhase >= dFull) dPhase -= dFull;
    return v;
}

double OscillationVelocityX(double dAmp, double dRate, double& dPhase, double dStep, double dOffset)
{
    return Oscillation(dAmp, dRate, dPhase, dStep, dOffset, false);
}

double OscillationVelocityY(double dAmp, double dRate, double& dPhase, double dStep, double dOffset)
{
    return Oscillation(dAmp, dRate, dPhase, dStep, dOffset, true);
}

static int DirCode(double vx) { return vx < 0 ? 1 : vx > 0 ? 2 : 0; }

bool VelocityToward(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromX, double fromY, double toX,
                    double toY, double dSpeed, int bForShot, int bSignedSpeed, int bTestArrival)
{
    cPlayField& f = PlayField();
    double sx = f.m_AxisX.ScrollVelocity(), sy = f.m_AxisY.ScrollVelocity();
    double dx = toX - fromX, dy = toY - fromY;
    double L = std::fabs(dSpeed);
    bool bCompat = g_System.m_bCompat212ScrollRush != 0;
    bool bSync = obj.m_bScrollSync != 0;
    vx = vy = 0;
    // A negative speed without bSignedSpeed moves away from the target on both axes at |speed|/√2
    // each. A target at or left of the start gives a positive vx, and a target below gives a
    // negative vy. This path never reports arrival.
    if (!bSignedSpeed && dSpeed < 0) {
        double v = -(dSpeed * INV_SQRT2);
        vx = toX <= fromX ? v : -v;
        vy = toY > fromY ? -v : v;
        nDir = DirCode(vx);
        if (bCompat) {
            vx += sx;
            vy += sy;
        } else if ((!bForShot && bSync) || (bForShot && !bSync)) {
            vx -= sx;
            vy -= sy;
        }
        return false;
    }
    double n = std::sqrt(dx * dx + dy * dy);
    if (n == 0) n = 1;
    vx = dSpeed * dx / n;
    vy = dSpeed * dy / n;
    if (bCompat) {
        vx += sx;
        vy += sy;
    } else if (!bForShot && bSync) {
        if (sx != 0 || sy != 0) {
            if (std::fabs(dx) <= std::fabs(dy)) {
                double A = dx * dx / (dy * dy) + 1;
                double B = 2 * (dx * dx * sy - sx * dx * dy) / (dy * dy);
                double C = (sx * sx * dy * dy + sy * sy * dx * dx - 2 * sx * sy * dx * dy) / (dy * dy) - L * L;
                double D = B * B - 4 * A * C;
                // With no real root, or when t cannot be formed, the plain velocity from above
                // stays, nDir keeps its incoming value and false is returned.
                if (D < 0) return false;
                double nvy = (B + std::sqrt(D)) / (2 * A);
                if (dy < 0) nvy = -nvy;
                vy = nvy;
                if (sy - vy == 0) return false;
                double t = -dy / (sy - vy);
                if (t == 0) return false;
                vx = sx + dx / t;
            } else {
                double A = dy * dy / (dx * dx) + 1;
                double B = 2 * (dy * dy * sx - sy * dx * dy) / (dx * dx);
                double C = (sx * sx * dy * dy + sy * sy * dx * dx - 2 * sx * sy * dx * dy) / (dx * dx) - L * L;
                double D = B * B - 4 * A * C;
                if (D < 0) return false;
                double nvx = (B + std::sqrt(D)) / (2 * A);
                if (dx < 0) nvx = -nvx;
                vx = nvx;
                if (sx - vx == 0) return false;
                double t = -dx / (sx - vx);
                if (t == 0) return false;
                vy = sy + dy / t;
            }
        }
    } else if (!bSync) {
        vx -= sx;
        vy -= sy;
    }
    nDir = DirCode(vx);
    // Arrival checks each axis against |speed| on its own. With dx 3, dy 3 and speed 4 the object
    // arrives even though the straight distance is about 4.24.
    return bTestArrival && std::fabs(dx) <= L && std::fabs(dy) <= L;
}

// nDir is 1 when the target is at or left of the start and 2 otherwise. Arrival here uses strict
// less-than, so a distance equal to |speed| does not count as arrived.
bool VelocityTowardX(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromX, double toX, double dSpeed,
                     int bForShot, int bTestArrival)
{
    if (toX <= fromX) {
        vx = -dSpeed;
        nDir = 1;
    } else {
        vx = dSpeed;
        nDir = 2;
    }
    vy = 0;
    if (g_System.m_bCompat212ScrollRush && !bForShot && obj.m_bScrollSync) vx += PlayField().m_AxisX.ScrollVelocity();
    return bTestArrival && std::fabs(fromX - toX) < std::fabs(dSpeed);
}

bool VelocityTowardY(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromY, double toY, double dSpeed,
                     int bForShot, int bTestArrival)
{
    vy = toY <= fromY ? -dSpeed : dSpeed;
    vx = 0;
    nDir = 0;
    if (g_System.m_bCompat212ScrollRush && !bForShot && obj.m_bScrollSync) vy += PlayField().m_AxisY.ScrollVelocity();
    return bTestArrival && std::fabs(fromY - toY) < std::fabs(dSpeed);
}
