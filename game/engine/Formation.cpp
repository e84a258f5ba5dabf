/*
 * Computes where the objects of a shot or summon command appear and how they move, using one of
 * six formations chosen by the record's formation number. LaunchShotFormations and
 * LaunchSummonFormation fill one cShotLaunch with object size, direction code, speed and offsets.
 * RunFormation then picks a formation, which sets the first position, step and velocity and passes
 * the record to the sink once per object with m_nCurX/m_nCurY set. Positions are screen rectangles
 * plus the view's scroll position, and SetVelocityAngle's 0 degrees moves toward negative x. Shots
 * repeat this for each clone, each clone with its own speed, angle, range, life and offsets.
 */
#include "game/engine/Formation.h"
#include "common/util/Container.h"
#include "game/data/CmdKeys.h"
#include "game/engine/GameActor.h"
#include "game/engine/PlayField.h"
#include "game/engine/PlayRandom.h"
#include "game/engine/Search.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <cmath>
#include <cstring>

namespace {

// Degrees per direction code, as double and as int; read only through DirAngleD and DirAngleI,
// which give 0 outside 0..12.
const double s_adDirAngle[13] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225, 0};
const int s_anDirAngle[13] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225, 0};
// K scales both axes of every diagonal speed, step and corner offset.
const double K = LAUNCH_K;

// The rectangle and picture halves of the owner (or a formation's target) with the view's
// scroll position and the launch record's object size: the terms every table is written in.
struct cGeom {
    // The values are copied once, so a formation works with the scroll and rectangles as they were
    // when it began.
    cGeom(const cGameObj& o, const cShotLaunch& L)
    {
        sx = PlayField().m_AxisX.m_dPos;
        sy = PlayField().m_AxisY.m_dPos;
        // isx and isy truncate the scroll for sums kept in integers; sx and sy serve the sums that
        // are cast only at the end.
        isx = (int)sx;
        isy = (int)sy;
        l = o.m_rcScreen.left;
        t = o.m_rcScreen.top;
        r = o.m_rcScreen.right;
        b = o.m_rcScreen.bottom;
        hw = o.m_nDrawW / 2;
        hh = o.m_nDrawH / 2;
        ow = L.m_nObjW;
        oh = L.m_nObjH;
        ow2 = ow / 2;
        oh2 = oh / 2;
    }
    // The diagonal corner points.
    int XL() const { return (int)(isx + l + hw + K * (1 - hw - ow2) - ow2); }
    int XR() const { return (int)(isx + l + hw + K * (r - l - hw + ow2 + 1) - ow2); }
    int YU() const { return (int)(isy + t + hh - K * (hh + oh2) - oh2); }
    int YD() const { return (int)(isy + t + hh + K * (b - t - hh + oh2 + 1) - oh2); }

    double sx, sy;
    int isx, isy;
    int l, t, r, b, hw, hh, ow, oh, ow2, oh2;
};

// A negative count launches nothing.
int Count(const cEdShot& r) { return r.m_cCount > 0 ? r.m_cCount : 0; }

void SetVelocity(cShotLaunch& L, double vx, double vy)
{
    L.m_dVX = vx;
    L.m_dVY = vy;
}

void SetVelocityAngle(cShotLaunch& L, double dDeg)
{
    // The velocity points against the angle's direction: 0 degrees gives (-speed, 0), 90 gives (0,
    // -speed), and 180 gives (speed, 0).
    double a = dDeg * LAUNCH_DEG_TO_RAD;
    L.m_dVX = -L.m_dShotSpeed * std::cos(a);
    L.m_dVY = -L.m_dShotSpeed * std::sin(a);
}

void AddOffsets(cShotLaunch& L)
{
    // Only the first position gets the offsets, so a caller that later overwrites it must add them
    // again.
    L.m_nFirstX += L.m_nOffX;
    L.m_nFirstY += L.m_nOffY;
}

// n objects from the first position, advancing by the step.
void EmitLine(cLaunchSink& sink, cShotLaunch& L, int n)
{
    // Each object is created at m_nCurX/m_nCurY, which then advances by the step, so n objects
    // span n-1 steps.
    L.m_nCurX = L.m_nFirstX;
    L.m_nCurY = L.m_nFirstY;
    for (int i = 0; i < n; i++) {
        sink.Create(L);
        L.m_nCurX += L.m_nStepX;
        L.m_nCurY += L.m_nStepY;
    }
}

// The velocity of the axis-aligned and diagonal codes; false for a code without a direction.
bool CodeVelocity(cShotLaunch& L, int nCode)
{
    double s = L.m_dShotSpeed;
    switch (nCode) {
    case LDIR_LEFT: SetVelocity(L, -s, 0); break;
    case LDIR_RIGHT: SetVelocity(L, s, 0); break;
    case LDIR_UP: SetVelocity(L, 0, -s); break;
    case LDIR_DOWN: SetVelocity(L, 0, s); break;
    // Each axis of a diagonal gets K times the speed.
    case LDIR_UPLEFT: SetVelocity(L, -K * s, -K * s); break;
    case LDIR_DOWNLEFT: SetVelocity(L, -K * s, K * s); break;
    case LDIR_UPRIGHT: SetVelocity(L, K * s, -K * s); break;
    case LDIR_DOWNRIGHT: SetVelocity(L, K * s, K * s); break;
    // Codes without a direction leave the velocity unchanged.
    default: return false;
    }
    return true;
}

// "直進A" without an angle: a line across the direction, centred on the owner.
bool PlainStartA(const cGeom& q, cShotLaunch& L, int n, int nG, int ng)
{
    // The spans centre the line on the owner. With n 3, formation parameter 1 (nG 16, ng 8) and a
    // 16-pixel object, nSpanY is 2*8 + 3*8 = 40 and the step is 32, so the objects cover centre-40
    // to centre+40.
    int nSpanX = (n - 1) * ng + n * q.ow2;
    int nSpanY = (n - 1) * ng + n * q.oh2;
    double dDiagX = K * (n - 1) * (ng + q.ow2);
    double dDiagY = K * (n - 1) * (ng + q.oh2);
    switch (L.m_nDirCode) {
    case LDIR_LEFT:
    case LDIR_RIGHT:
        // Moving left, the object ends at the owner's left column l; moving right, it starts one
        // past the owner's right edge.
        L.m_nFirstX = L.m_nDirCode == LDIR_LEFT ? (int)(q.sx + q.l + 1 - q.ow) : (int)(q.sx + q.r + 1);
        L.m_nFirstY = q.isy + q.t + q.hh - nSpanY;
        L.m_nStepX = 0;
        L.m_nStepY = nG + q.oh;
        break;
    case LDIR_UP:
    case LDIR_DOWN:
        L.m_nFirstX = q.isx + q.l + q.hw - nSpanX;
        L.m_nFirstY = L.m_nDirCode == LDIR_UP ? q.isy + q.t - q.oh : q.isy + q.b + 1;
        L.m_nStepX = nG + q.ow;
        L.m_nStepY = 0;
        break;
    case LDIR_UPLEFT:
        // Diagonal lines start at the corner point, pulled back by the K-scaled span, and step
        // across the direction.
        L.m_nFirstX = (int)(q.XL() - dDiagX);
        L.m_nFirstY = (int)(q.YU() + dDiagY);
        L.m_nStepX = nG + q.ow;
        L.m_nStepY = -(nG + q.oh);
        break;
    case LDIR_DOWNLEFT:
        L.m_nFirstX = (int)(q.XL() - dDiagX);
        L.m_nFirstY = (int)(q.YD() - dDiagY);
        L.m_nStepX = nG + q.ow;
        L.m_nStepY = nG + q.oh;
        break;
    case LDIR_UPRIGHT:
        L.m_nFirstX = (int)(q.XR() - dDiagX);
        L.m_nFirstY = (int)(q.YU() - dDiagY);
        L.m_nStepX = nG + q.ow;
        L.m_nStepY = nG + q.oh;
        break;
    case LDIR_DOWNRIGHT:
        L.m_nFirstX = (int)(q.XR() - dDiagX);
        L.m_nFirstY = (int)(q.YD() + dDiagY);
        L.m_nStepX = nG + q.ow;
        L.m_nStepY = -(nG + q.oh);
        break;
    // A code without a direction makes FormStraightA launch nothing.
    default: return false;
    }
    CodeVelocity(L, L.m_nDirCode);
    AddOffsets(L);
    return true;
}

// The target of "落雷" and "包囲": the owner's aim slot, the first hero or the owner.
const cGameObj* FormTarget(cGameActor& owner, const cEdShot& r)
{
    // Aim target 0 takes the owner's slot m_cAimTargetNo, 1 the first player and 2 the owner; any
    // other value gives null, and the formation launches nothing.
    switch (r.m_cAimTarget) {
    case 0: return VecAt(owner.m_vpTarget, r.m_cAimTargetNo);
    case 1: return PlayField().FirstPlayer();
    case 2: return &owner;
    default: return nullptr;
    }
}

bool Angled(const cEdShot& r, const cShotLaunch& L) { return L.m_nShotAngle != 0 || r.m_cAimAtTarget; }

// Never below 1, since AimAngle divides by it.
int StepsPerFrame() { return g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1; }

}  // namespace

// Zeroes every field, so a launch starts with no velocity, offsets, steps or angle.
void cShotLaunch::Clear() { std::memset(this, 0, sizeof(*this)); }

double DirAngleD(int nCode) { return nCode >= 0 && nCode < 13 ? s_adDirAngle[nCode] : 0.0; }
int DirAngleI(int nCode) { return nCode >= 0 && nCode < 13 ? s_anDirAngle[nCode] : 0; }

int ResolveLaunchDir(int nDir, int nFacing, int nStartKey)
{
    // Codes 0, 1, 4 and 5 depend on facing and swap when nFacing is 1, code 12 comes from the
    // start key, and every other code is absolute. For example, code 0 gives LDIR_RIGHT when
    // facing 1 and LDIR_LEFT otherwise.
    bool bRight = nFacing == 1;
    switch (nDir) {
    case 0: return bRight ? LDIR_RIGHT : LDIR_LEFT;
    case 1: return bRight ? LDIR_LEFT : LDIR_RIGHT;
    case 4: return bRight ? LDIR_DOWN : LDIR_UP;
    case 5: return bRight ? LDIR_UP : LDIR_DOWN;
    case 12: return CmdButtonToKeyBit(nStartKey, 0, nFacing);
    default: return nDir;
    }
}

int LaunchOffsetX(const cEdShot& r, int i, int nFacing)
{
    // Clone i shifts by i times the clone offset, negated when facing 1 with the mirror flag:
    // offset 10, clone step 4 and i 2 give 18, or -18 mirrored.
    int v = r.m_sOffsetX + i * r.m_sOffsetXClone;
    return nFacing == 1 && r.m_cMirrorX ? -v : v;
}

int LaunchOffsetY(const cEdShot& r, int i, int nFacing)
{
    int v = r.m_sOffsetY + i * r.m_sOffsetYClone;
    return nFacing == 1 && r.m_cMirrorY ? -v : v;
}

int AimAngle(double x, double y, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    const cGameObj* pTarget = VecAt(owner.m_vpTarget, r.m_cAimTargetNo);
    // Without a target, the shot goes the owner's way: 180 when facing 1, otherwise 0.
    if (!pTarget) return owner.m_nDir == 1 ? 180 : 0;
    const cPlayField& f = PlayField();
    double sx = f.m_AxisX.m_dPos, sy = f.m_AxisY.m_dPos;
    int tx = pTarget->m_rcScreen.left + pTarget->m_nDrawW / 2;
    int ty = pTarget->m_rcScreen.top + pTarget->m_nDrawH / 2;
    bool bScrolling = (f.m_AxisX.m_bAutoScroll && !f.m_AxisX.m_bAtLimit) ||
                      (f.m_AxisY.m_bAutoScroll && !f.m_AxisY.m_bAtLimit);
    if (bScrolling && !r.m_cAutoScrollSync && pTarget->m_bScrollSync) {
        // Lead the target: the shot is solved as the target's own mover would move toward it
        // from the launch point, so that both drift with the scroll alike.
        int b = StepsPerFrame();
        // The speed per step is the record speed plus the clone increase, in tenths, divided by
        // the steps per frame. The result is scaled back by b into m_dShotSpeed, which replaces
        // the record's speed.
        double dSpeed = (r.m_sSpeed + L.m_nCloneIdx * r.m_sSpeedClone) * 0.1 / b;
        double vx = 0, vy = 0;
        int nDir = 0;
        // Subtracting the truncated scroll puts the launch point in screen terms, like the
        // target's rectangle.
        VelocityToward(vx, vy, nDir, *pTarget, x - (int)sx, y - (int)sy, tx, ty, dSpeed, 0, 1, 0);
        L.m_dShotSpeed = std::sqrt(vx * vx + vy * vy) * b;
        return (int)(std::atan2(vy, vx) * LAUNCH_RAD_TO_DEG + 180);
    }
    double dx = (int)sx + tx - x;
    double dy = (int)sy + ty - y;
    // Adding 180 turns the direction toward the target into SetVelocityAngle's terms: a target
    // straight to the right gives atan2 0, then angle 180, then velocity (speed, 0). The 0.5
    // rounds the angle.
    return (int)(std::atan2(dy, dx) * LAUNCH_RAD_TO_DEG + 180 + 0.5);
}

void RotatedStart(cShotLaunch& L, const cGameObj& owner, int nAngle)
{
    // The first position is the owner's centre plus (rx, -ry) rotated by nAngle + 225 degrees,
    // less half the object; the caller adds the offsets.
    cGeom q(owner, L);
    double rx = K * (q.ow2 + q.r - q.l - q.hw + 1);
    double ry = K * (q.b + q.oh2 - q.t - q.hh + 1);
    double b = (nAngle + 225) * LAUNCH_DEG_TO_RAD;
    L.m_nFirstX = (int)(q.l + q.hw + q.sx + ry * std::sin(b) + rx * std::cos(b) - q.ow2);
    L.m_nFirstY = (int)(q.t + q.hh + q.sy + rx * std::sin(b) - ry * std::cos(b) - q.oh2);
}

void FormStraightA(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    cGeom q(owner, L);
    int n = Count(r);
    int nG = 16 * r.m_sFormParam[0], ng = 8 * r.m_sFormParam[0];
    // Three cases: with no angle, the plain line and velocity are kept. When the angle does not
    // move the start, the plain line is kept and only the velocity turns. Otherwise the start is
    // rotated and the line is laid across the turned direction.
    if (!Angled(r, L)) {
        if (!PlainStartA(q, L, n, nG, ng)) return;
    } else if (!r.m_cAngleMovesPos) {
        if (!PlainStartA(q, L, n, nG, ng)) return;
        // The aim is solved from the first object's centre, and every object of the line shares
        // that angle.
        int nBase = r.m_cAimAtTarget ? AimAngle(L.m_nFirstX + q.ow2, L.m_nFirstY + q.oh2, owner, r, L)
                                     : DirAngleI(L.m_nDirCode);
        SetVelocityAngle(L, nBase + L.m_nShotAngle);
    } else {
        // The first aim, from the owner's centre plus the offsets, only rotates the start; the aim
        // is then solved again from the rotated start.
        int a = r.m_cAimAtTarget
                    ? AimAngle(q.isx + q.l + q.hw + L.m_nOffX, q.isy + q.t + q.hh + L.m_nOffY, owner, r, L)
                    : DirAngleI(L.m_nDirCode);
        a += L.m_nShotAngle;
        RotatedStart(L, owner, a);
        if (r.m_cAimAtTarget)
            a = AimAngle(L.m_nFirstX + L.m_nOffX + q.ow2, L.m_nFirstY + L.m_nOffY + q.oh2, owner, r, L) +
                L.m_nShotAngle;
        double c = std::cos(a * LAUNCH_DEG_TO_RAD), e = std::sin(a * LAUNCH_DEG_TO_RAD);
        double dAlongX = (ng + q.ow2) * (double)(n - 1), dAlongY = (ng + q.oh2) * (double)(n - 1);
        // The step (e, -c), or its negation, is perpendicular to the velocity (-c, -e). The start
        // is pulled back by half the line's length, so the line straddles the rotated start, and
        // the sign test chooses the step's sense.
        if ((e >= 0 && c >= 0) || (e < 0 && c < 0)) {
            L.m_nFirstX = (int)(L.m_nFirstX - e * dAlongX);
            L.m_nStepX = (int)(e * (nG + q.ow));
            L.m_nFirstY = (int)(L.m_nFirstY + c * dAlongY);
            L.m_nStepY = (int)(-c * (nG + q.oh));
        } else {
            L.m_nFirstX = (int)(L.m_nFirstX + e * dAlongX);
            L.m_nStepX = (int)(-e * (nG + q.ow));
            L.m_nFirstY = (int)(L.m_nFirstY - c * dAlongY);
            L.m_nStepY = (int)(c * (nG + q.oh));
        }
        AddOffsets(L);
        SetVelocity(L, -L.m_dShotSpeed * c, -L.m_dShotSpeed * e);
    }
    EmitLine(sink, L, n);
}

void FormStraightB(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    cGeom q(owner, L);
    int n = Count(r);
    int nG = 16 * r.m_sFormParam[0];
    // A column rises from the owner's bottom on the side the direction points to; up and down use
    // the side the owner faces.
    int nLeftX = (int)(q.sx + q.l + 1 - q.ow), nRightX = (int)(q.sx + q.r + 1);
    switch (L.m_nDirCode) {
    case LDIR_LEFT:
    case LDIR_UPLEFT:
    case LDIR_DOWNLEFT: L.m_nFirstX = nLeftX; break;
    case LDIR_RIGHT:
    case LDIR_UPRIGHT:
    case LDIR_DOWNRIGHT: L.m_nFirstX = nRightX; break;
    case LDIR_UP:
    case LDIR_DOWN: L.m_nFirstX = owner.m_nDir == 1 ? nRightX : nLeftX; break;
    default: return;
    }
    // The lowest object's bottom is level with the owner's bottom row, and each next object sits
    // nG pixels above the previous one.
    L.m_nFirstY = q.isy + q.b - q.oh + 1;
    L.m_nStepX = 0;
    L.m_nStepY = -(nG + q.oh);
    CodeVelocity(L, L.m_nDirCode);
    AddOffsets(L);
    // An angle here only turns the velocity; the positions stay.
    if (Angled(r, L)) {
        int nBase = r.m_cAimAtTarget ? AimAngle(L.m_nFirstX + q.ow2, L.m_nFirstY + q.oh2, owner, r, L)
                                     : DirAngleI(L.m_nDirCode);
        SetVelocityAngle(L, nBase + L.m_nShotAngle);
    }
    EmitLine(sink, L, n);
}

void FormSpread(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    cGeom q(owner, L);
    int n = Count(r);
    int p0 = r.m_sFormParam[0];
    int nSideY = q.isy + q.hh + q.t - q.oh2, nMidX = q.isx + q.hw + q.l - q.ow2;
    switch (L.m_nDirCode) {
    case LDIR_LEFT: L.m_nFirstX = q.isx + q.l - q.ow + 1; L.m_nFirstY = nSideY; break;
    case LDIR_RIGHT: L.m_nFirstX = q.isx + q.r + 1; L.m_nFirstY = nSideY; break;
    case LDIR_UP: L.m_nFirstX = nMidX; L.m_nFirstY = q.isy + q.t - q.oh; break;
    case LDIR_DOWN: L.m_nFirstX = nMidX; L.m_nFirstY = q.isy + q.b + 1; break;
    case LDIR_UPLEFT: L.m_nFirstX = q.XL(); L.m_nFirstY = q.YU(); break;
    case LDIR_DOWNLEFT: L.m_nFirstX = q.XL(); L.m_nFirstY = q.YD(); break;
    case LDIR_UPRIGHT: L.m_nFirstX = q.XR(); L.m_nFirstY = q.YU(); break;
    case LDIR_DOWNRIGHT: L.m_nFirstX = q.XR(); L.m_nFirstY = q.YD(); break;
    default: return;
    }
    AddOffsets(L);
    // RotatedStart overwrites the start, dropping the offsets added above, so they are added
    // again.
    if (Angled(r, L) && r.m_cAngleMovesPos) {
        int a = r.m_cAimAtTarget
                    ? AimAngle(q.isx + q.l + q.hw + L.m_nOffX, q.isy + q.t + q.hh + L.m_nOffY, owner, r, L)
                    : DirAngleI(L.m_nDirCode);
        RotatedStart(L, owner, a + L.m_nShotAngle);
        AddOffsets(L);
    }
    double dBase = r.m_cAimAtTarget ? AimAngle(L.m_nFirstX + q.ow2, L.m_nFirstY + q.oh2, owner, r, L)
                                    : DirAngleD(L.m_nDirCode);
    // The fan is centred on the base angle: n 3 with p0 20 gives base-20, base and base+20, and n
    // 4 gives base-30, -10, +10 and +30.
    double a = dBase + L.m_nShotAngle - (n % 2 ? p0 * ((n - 1) / 2) : p0 * (n / 2 - 0.5));
    L.m_nCurX = L.m_nFirstX;
    // Every object of a spread starts at the same point; only the velocities differ.
    L.m_nCurY = L.m_nFirstY;
    for (int i = 0; i < n; i++) {
        SetVelocityAngle(L, a);
        sink.Create(L);
        a += p0;
    }
}

void FormThunder(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    const cGameObj* pTarget = FormTarget(owner, r);
    if (!pTarget) return;
    cGeom q(*pTarget, L);
    int n = Count(r);
    // With m_bCompat554Thunder set, the objects along the line touch with no gap.
    int nG = g_System.m_bCompat554Thunder ? 0 : 16 * r.m_sFormParam[0];
    int nRows = r.m_sFormParam[1];
    if (nRows < FORM_MIN_ROWS) nRows = FORM_MIN_ROWS;
    if (nRows > FORM_MAX_ROWS) nRows = FORM_MAX_ROWS;
    int nRG = 16 * r.m_sFormParam[2];
    // e and f centre the rows on the target's line. With parameter 1 (nRG 16), 3 rows shift by 16
    // and sit at -16, 0 and +16, while 4 rows shift by 24 and sit at -24, -8, +8 and +24.
    int e = (nRows - 1) / 2 * nRG;
    int f = nRows % 2 ? e : e + 8 * r.m_sFormParam[2];
    double sx = q.sx, sy = q.sy;
    int ow = q.ow, oh = q.oh;
    // Distances from the target's centre to the view's right, left, bottom and top edges.
    double dR = LAUNCH_VIEW_W - q.l - q.hw, dL = q.l + q.hw;
    double dB = LAUNCH_VIEW_H - q.hh - q.t, dT = q.hh + q.t;
    int nDiagX = (int)(K * (ow + nG)), nDiagY = (int)(K * (oh + nG));
    int nSideY = q.isy + q.hh + q.t - q.oh2, nMidX = q.isx + q.hw + q.l - q.ow2;
    switch (L.m_nDirCode) {
    case LDIR_LEFT:
        // Straight lines start at the view edge the objects move away from and step across the
        // view through the target's row or column.
        L.m_nFirstX = (int)(sx + LAUNCH_VIEW_W - ow);
        L.m_nFirstY = nSideY;
        L.m_nStepX = -ow - nG;
        L.m_nStepY = 0;
        break;
    case LDIR_RIGHT:
        L.m_nFirstX = q.isx;
        L.m_nFirstY = nSideY;
        L.m_nStepX = ow + nG;
        L.m_nStepY = 0;
        break;
    case LDIR_UP:
        L.m_nFirstX = nMidX;
        L.m_nFirstY = (int)(sy + LAUNCH_VIEW_H - oh);
        L.m_nStepX = 0;
        L.m_nStepY = -oh - nG;
        break;
    case LDIR_DOWN:
        L.m_nFirstX = nMidX;
        L.m_nFirstY = q.isy;
        L.m_nStepX = 0;
        L.m_nStepY = oh + nG;
        break;
    case LDIR_UPLEFT:
        // A diagonal starts where the diagonal through the target's centre meets the nearer of the
        // two view edges behind the direction.
        if (dR < dB) {
            L.m_nFirstX = (int)(sx + LAUNCH_VIEW_W - ow);
            L.m_nFirstY = (int)(sy + q.t + q.hh + dR - oh);
        } else {
            L.m_nFirstX = (int)(sx + q.l + q.hw + dB - ow);
            L.m_nFirstY = (int)(sy + LAUNCH_VIEW_H - oh);
        }
        L.m_nStepX = -nDiagX;
        L.m_nStepY = -nDiagY;
        break;
    case LDIR_DOWNLEFT:
        if (dR < dT) {
            L.m_nFirstX = (int)(sx + LAUNCH_VIEW_W - ow);
            L.m_nFirstY = (int)(sy + q.t + q.hh - dR);
        } else {
            L.m_nFirstX = (int)(sx + q.l + q.hw + dT - ow);
            L.m_nFirstY = q.isy;
        }
        L.m_nStepX = -nDiagX;
        L.m_nStepY = nDiagY;
        break;
    case LDIR_UPRIGHT:
        if (dL < dB) {
            L.m_nFirstX = q.isx;
            L.m_nFirstY = (int)(sy + q.t + q.hh + dL - oh);
        } else {
            L.m_nFirstX = (int)(sx + dL - dB);
            L.m_nFirstY = (int)(sy + LAUNCH_VIEW_H - oh);
        }
        L.m_nStepX = nDiagX;
        L.m_nStepY = -nDiagY;
        break;
    case LDIR_DOWNRIGHT:
        if (dL < dT) {
            L.m_nFirstX = q.isx;
            L.m_nFirstY = (int)(sy + q.t + q.hh - dL);
        } else {
            L.m_nFirstX = (int)(sx + dL - dT);
            L.m_nFirstY = q.isy;
        }
        L.m_nStepX = nDiagX;
        L.m_nStepY = nDiagY;
        break;
    default: return;
    }
    CodeVelocity(L, L.m_nDirCode);
    L.m_nRowStepX = L.m_nRowStepY = 0;
    // Rows are laid perpendicular to the direction; diagonals use K-scaled row steps and shifts.
    if (nRows >= 2) {
        int nShift = e + (nRows % 2 ? 0 : 8 * r.m_sFormParam[2]);
        int nKRG = (int)(K * nRG), nKf = (int)(K * f);
        switch (L.m_nDirCode) {
        case LDIR_LEFT:
        case LDIR_RIGHT: L.m_nRowStepY = nRG; L.m_nFirstY -= nShift; break;
        case LDIR_UP:
        case LDIR_DOWN: L.m_nRowStepX = nRG; L.m_nFirstX -= nShift; break;
        case LDIR_UPLEFT:
        case LDIR_DOWNRIGHT:
            L.m_nRowStepX = nKRG;
            L.m_nRowStepY = (int)(-K * nRG);
            L.m_nFirstX -= nKf;
            L.m_nFirstY += nKf;
            break;
        // Only the up-right and down-left codes reach this default, since the first switch
        // returned for codes without a direction.
        default:
            L.m_nRowStepX = nKRG;
            L.m_nRowStepY = nKRG;
            L.m_nFirstX -= nKf;
            L.m_nFirstY -= nKf;
            break;
        }
    }
    AddOffsets(L);
    // A shot angle turns the velocity from the direction's angle; this formation never aims at a
    // target.
    if (L.m_nShotAngle != 0) SetVelocityAngle(L, DirAngleI(L.m_nDirCode) + L.m_nShotAngle);
    L.m_nCurX = L.m_nFirstX;
    L.m_nCurY = L.m_nFirstY;
    // Each of the n positions along the line gets nRows objects, so n*nRows objects are launched
    // in all.
    for (int i = 0; i < n; i++) {
        cShotLaunch row = L;
        for (int j = 0; j < nRows; j++) {
            sink.Create(row);
            row.m_nCurX += L.m_nRowStepX;
            row.m_nCurY += L.m_nRowStepY;
        }
        L.m_nCurX += L.m_nStepX;
        L.m_nCurY += L.m_nStepY;
    }
}

void FormExplosion(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    cGeom q(owner, L);
    int n = Count(r);
    // A count of 0 returns before the division by n.
    if (n == 0) return;
    L.m_nFirstX = (int)(q.l + q.hw + q.sx - q.ow2) + L.m_nOffX;
    L.m_nFirstY = (int)(q.t + q.hh + q.sy - q.oh2) + L.m_nOffY;
    L.m_nCurX = L.m_nFirstX;
    L.m_nCurY = L.m_nFirstY;
    double a = DirAngleD(L.m_nDirCode) + L.m_nShotAngle;
    for (int i = 0; i < n; i++) {
        SetVelocityAngle(L, a);
        sink.Create(L);
        // The angles are spread evenly: n 4 from base 0 gives 0, 90, 180 and 270.
        a += 360.0 / n;
    }
}

void FormSurround(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    const cGameObj* pTarget = FormTarget(owner, r);
    if (!pTarget) return;
    cGeom q(*pTarget, L);
    int n = Count(r);
    if (n == 0) return;
    // The ring's centre is the target's centre less half the object, plus the offsets.
    int cx = (int)(q.l + q.hw + q.sx - q.ow2 + L.m_nOffX);
    int cy = (int)(q.t + q.hh + q.sy - q.oh2 + L.m_nOffY);
    double dRadius = 16 * r.m_sFormParam[0];
    double a = DirAngleD(L.m_nDirCode) + L.m_nShotAngle;
    for (int i = 0; i < n; i++) {
        double dRad = a * LAUNCH_DEG_TO_RAD;
        // Each object sits on the ring at angle a, where 0 is right of the centre, and
        // SetVelocityAngle(a) points it back at the centre: at a 0, the position is (cx+R, cy) and
        // the velocity (-speed, 0).
        L.m_nCurX = (int)(dRadius * std::cos(dRad) + 0.5) + cx;
        L.m_nCurY = (int)(dRadius * std::sin(dRad) + 0.5) + cy;
        SetVelocityAngle(L, a);
        sink.Create(L);
        a += 360.0 / n;
    }
}

void RunFormation(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, cShotLaunch& L)
{
    typedef void (*tForm)(cLaunchSink&, cGameActor&, const cEdShot&, cShotLaunch&);
    static const tForm s_apForm[] = {FormStraightA, FormStraightB, FormSpread,
                                     FormThunder,   FormExplosion, FormSurround};
    int nForm = r.m_cFormation;
    // Formation numbers outside the table launch nothing.
    if (nForm < 0 || nForm >= (int)(sizeof(s_apForm) / sizeof(s_apForm[0]))) return;
    s_apForm[nForm](sink, owner, r, L);
}

static void RefreshIfComputer(cGameObj* pObj)
{
    // Only objects whose m_nControl is 1 have their screen rectangle refreshed here.
    if (pObj && pObj->m_nControl == 1) pObj->UpdateScreenRect();
}

// The launch angle of clone i under the mirror rule, with a fresh spread.
static int CloneAngle(const cEdShot& r, int i, int nFacing)
{
    // Facing 1 with the mirror flag reflects the angle: angle 30, clone step 10 and i 2 give 50,
    // or 310 mirrored. A non-zero spread adds PlayRandRange(-spread, spread).
    int a = r.m_cMirrorAngle && nFacing == 1 ? 360 - r.m_sAngle - i * r.m_sAngleClone : r.m_sAngle + i * r.m_sAngleClone;
    if (r.m_sSpread != 0) a += PlayRandRange(-r.m_sSpread, r.m_sSpread);
    return a;
}

void LaunchShotFormations(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, int nStartKey)
{
    cShotLaunch L;
    L.Clear();
    // The object size is 16 pixels per m_cGiant step, on both axes.
    L.m_nObjW = L.m_nObjH = 16 * r.m_cGiant;
    L.m_nDirCode = ResolveLaunchDir(r.m_cDirection, owner.m_nDir, nStartKey);
    RefreshIfComputer(&owner);
    cGameObj* pAim = VecAt(owner.m_vpTarget, r.m_cAimTargetNo);
    cGameObj* pMove = VecAt(owner.m_vpTarget, r.m_cMoveTargetNo);
    RefreshIfComputer(pAim);
    // A target held by both slots is refreshed once, so the formations read current rectangles.
    if (pMove != pAim) RefreshIfComputer(pMove);

    L.m_nShotAngle = CloneAngle(r, 0, owner.m_nDir);
    // Speeds are stored in tenths.
    L.m_dShotSpeed = r.m_sSpeed * 0.1;
    L.m_nShotRange = r.m_sRange;
    L.m_nShotLife = r.m_sLife;
    // Clones run from 0 to m_cClones inclusive: each launches the whole formation, and then speed,
    // angle, range and life advance by their clone steps for the next one.
    for (int i = 0; i <= r.m_cClones; i++) {
        L.m_nCloneIdx = i;
        L.m_nOffX = LaunchOffsetX(r, i, owner.m_nDir);
        L.m_nOffY = LaunchOffsetY(r, i, owner.m_nDir);
        RunFormation(sink, owner, r, L);
        L.m_dShotSpeed += r.m_sSpeedClone * 0.1;
        L.m_nShotAngle = CloneAngle(r, i + 1, owner.m_nDir);
        L.m_nShotRange += r.m_sRangeClone;
        L.m_nShotLife += r.m_sLifeClone;
    }
}

void LaunchSummonFormation(cLaunchSink& sink, cGameActor& owner, const cEdShot& r, int nObjSize, int nStartKey)
{
    cShotLaunch L;
    L.Clear();
    L.m_nObjW = L.m_nObjH = nObjSize;
    L.m_nDirCode = ResolveLaunchDir(r.m_cDirection, owner.m_nDir, nStartKey);
    // A summon moves at speed 1.0 with angle 0 and the clone-0 offsets, and its owner's rectangle
    // is refreshed whatever the owner's control.
    L.m_dShotSpeed = 1.0;
    owner.UpdateScreenRect();
    L.m_nOffX = LaunchOffsetX(r, 0, owner.m_nDir);
    L.m_nOffY = LaunchOffsetY(r, 0, owner.m_nDir);
    RunFormation(sink, owner, r, L);
}
