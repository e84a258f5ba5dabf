// A shot or a sword at run time. A shot flies by its own velocity along one of ten
// trajectories; a sword follows its owner through the positions of a sword type. Each keeps
// its own copy of the shot record of the command that made it.
#pragma once
#include "game/engine/NodePool.h"
#include "game/engine/Formation.h"
#include "game/engine/GameObj.h"
#include <list>

class cGameActor;
struct DDSURFACEDATA;

// The trajectories of the record's m_cMoveType.
enum eShotTraj {
    TRAJ_STRAIGHT = 0, TRAJ_AIM_HERO = 1, TRAJ_AIM_NEAREST = 2, TRAJ_AIM_TARGET = 3, TRAJ_HOME_HERO = 4,
    TRAJ_HOME_NEAREST = 5, TRAJ_HOME_TARGET = 6, TRAJ_HOME_NEAREST2 = 7, TRAJ_WAVE = 8, TRAJ_FALL = 9
};

const int SHOT_CMD_KIND = 11;
const int SWORD_CMD_KIND = 12;

// Motion 0 of swords (three cells, then the end) and motion 1 of shots (two cells repeating).
const tAnimePatternList& ShotAnimeTable();

class cGameShot : public cGameObj {
public:
    cGameShot();
    cGameShot(const cGameShot& o) = default;
    ~cGameShot() override;

    void ScaleBoxes(int nScale) override;
    void AdjustPosOnScale(int nNew, int nOld, int nFlag) override;
    void UpdateBoxX() override { m_Box.UpdateX(m_dX); }
    void UpdateBoxY() override { m_Box.UpdateY(m_dY); }

    void Setup(int nId, cGameActor& owner, int nKind, const cEdShot& r, const cShotLaunch& L);
    // One logic step; 1 when the shot or sword is to be removed.
    int Step();
    int AccelX();
    int AccelY();
    // Gravity while the shot does not fly (a falling shot).
    void ApplyGravity();
    // A solid block for the shot's faction lies under the hit box.
    bool HitsBlock() const;
    int ClampX();
    void ClampY() { ClampToStageY(2); }
    // Draws the shot or sword at its screen place; its animation advances unless frozen.
    void Draw(DDSURFACEDATA* lpTarget, bool bFrozen);

    int m_nOwnerId;
    int m_bShot;
    int m_nRangeSteps;
    int m_nLifeSteps;
    int m_nStep;
    int m_nSwordPos;
    double m_dAccel;
    double m_dSpeed;
    double m_dOwnVX, m_dOwnVY;
    int m_bAccelOn;
    int m_nTurnStep;
    int m_nTurnEndStep;
    int m_bTrajDone;
    double m_dWavePhase;
    double m_dWaveCos, m_dWaveSin;
    cHitBox m_Box;
    std::list<cGameObj*> m_lHit;
    cEdShot m_Shot;
    cGameObj* m_pTarget;
    cGameActor* m_pOwner;
    int m_bAttack;
    signed char m_nFlowId;
    // Marks of the collision pass: done (vanished by a command during the pass), to be erased
    // (hit a shot or an actor it does not pierce), to be erased once its faction is tested.
    int m_bDone = 0;
    int m_bErased = 0;
    int m_bEraseAfterFaction = 0;

private:
    int SwordStep();
    void Trajectory();
    void SplitAccel(double vx, double vy);
    double TrajSpeed() const;
    int HalfBlocksToSteps(int nHalfBlocks) const;
    // The trajectory's target now: the hero, the nearest character of a faction, or m_pTarget.
    cGameObj* TrajTarget(int nKind) const;
    bool TowardTarget(cGameObj* pTarget, double& vx, double& vy);
};

// The stage's shots, held by value in list nodes (from a pool: see NodePool.h).
typedef std::list<cGameShot, cPoolAllocator<cGameShot>> tShotList;

// Steps per frame of the stage (at least 1).
int ShotStepsPerFrame();
