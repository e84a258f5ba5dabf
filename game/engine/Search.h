// Direction and speed arithmetic shared by the movement commands and the shots, and the
// searches that find a character by distance, identity, variables or links.
#pragma once
#include "game/engine/GameChara.h"

// Filters of the searches; each applies only when its flag is set.
struct cCharaFilter {
    int bById = 0, nId = 0;
    int bByVar = 0, nVarNo = 0, nValue = 0, nComparison = 0;
    int bExcludeSelf = 0, nOwnId = 0;
    int bExcludeInvincible1 = 0, bExcludeInvincible2 = 0;
    int bExcludeBlockChara = 0;
    int bByFaction = 0, nFaction = 0;
    bool Passes(const cGameChara& c) const;
};

// Scope 0: the active ones on screen, else the active ones off screen; 1 all active; 2
// active on screen only; other scopes find nothing. Distance: the sum of the axis
// distances between picture centres; the first met wins a tie.
cGameChara* FindNearestChara(double x, double y, tCharaList& list, int nScope, const cCharaFilter& filter);
cGameChara* FindFirstChara(tCharaList& list, const cCharaFilter& filter);
cGameActor* FindLinker(const std::vector<cActorLink>& vLinks, int nSlot, int nFaction, int bAnyFaction,
                       const cCharaFilter& filter);

// FindNearestChara over the stage's characters without filters: scope 2 when the stage takes
// no damage off screen, else 0. ToMe measures from the object's own picture centre.
cGameChara* FindNearestToPoint(double x, double y, tCharaList& list);
cGameChara* FindNearestToMe(const cGameObj& obj, tCharaList& list);

// The distance ranges of the distance condition on one axis. Both ends start at the centre
// (start + size / 2); a side with an extension moves to the object's edge on that side and
// then out by it; with bWhole and no extension the range is the object's span.
void CentreRange(int& nLow, int& nHigh, int nStart, int nSize, int nLowExt, int nHighExt, int bWhole);
// The other span [start + margin, end - margin] meets the range.
bool InDistSpan(int nStart, int nSize, int nOtherStart, int nOtherEnd, int nMargin, int nLowExt, int nHighExt,
                int bWhole, int bWalking, const cGameObj* pOther);

// The entry's target offset added to the object's picture centre; an axis whose movement the
// move record disables leaves its output untouched.
void TargetPoint(double& x, double& y, const cGameObj& obj, const cCmdRun& entry);
// One step of a rush toward a point: the entry's velocity and direction; on arrival with the
// move's no-jitter switch the actor is put onto the target.
bool RushStep(cCmdRun& entry, cGameActor& actor, double toX, double toY, int bForShot, int bTestArrival);

double PerSecondToPerStep(double v);
int UsesFootPosition(int nSizeBase, int bFly);
double OscillationVelocityX(double dAmp, double dRate, double& dPhase, double dStep, double dOffset);
double OscillationVelocityY(double dAmp, double dRate, double& dPhase, double dStep, double dOffset);

// Velocity of |speed| from one point toward another; with the automatic scroll as the object
// and the kind of mover require. Direction code 1 when vx < 0, 2 when > 0, else 0. True when
// arrival is tested and both distances are at most |speed|.
bool VelocityToward(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromX, double fromY, double toX,
                    double toY, double dSpeed, int bForShot, int bSignedSpeed, int bTestArrival);
bool VelocityTowardX(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromX, double toX, double dSpeed,
                     int bForShot, int bTestArrival);
bool VelocityTowardY(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromY, double toY, double dSpeed,
                     int bForShot, int bTestArrival);
