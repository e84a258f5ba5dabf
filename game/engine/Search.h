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
    bool Passes(const cGameChara& c) const;
};

// Scope 0: the active ones on screen, else the active ones off screen; 1 all active; 2
// active on screen only; other scopes find nothing. Distance: the sum of the axis
// distances between picture centres; the first met wins a tie.
cGameChara* FindNearestChara(double x, double y, tCharaList& list, int nScope, const cCharaFilter& filter);
cGameChara* FindFirstChara(tCharaList& list, const cCharaFilter& filter);
cGameActor* FindLinker(const std::vector<cActorLink>& vLinks, int nSlot, int nFaction, int bAnyFaction,
                       const cCharaFilter& filter);

double PerSecondToPerStep(double v);
int UsesFootPosition(int nSizeBase, int bFly);
double OscillationVelocityX(double dAmp, double dRate, int& nPhase, int nStep, double dOffset);
double OscillationVelocityY(double dAmp, double dRate, int& nPhase, int nStep, double dOffset);

// Velocity of |speed| from one point toward another; with the automatic scroll as the object
// and the kind of mover require. Direction code 1 when vx < 0, 2 when > 0, else 0. True when
// arrival is tested and both distances are at most |speed|.
bool VelocityToward(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromX, double fromY, double toX,
                    double toY, double dSpeed, int bForShot, int bSignedSpeed, int bTestArrival);
bool VelocityTowardX(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromX, double toX, double dSpeed,
                     int bForShot, int bTestArrival);
bool VelocityTowardY(double& vx, double& vy, int& nDir, const cGameObj& obj, double fromY, double toY, double dSpeed,
                     int bForShot, int bTestArrival);
