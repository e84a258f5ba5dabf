// Everything that runs flows: the characters and the heroes. Adds to the root the actor's
// own copy of its palette entry, its flow states, the links to other objects, and the jump,
// fall, footing, contact and impact state that movement and collision work on.
#pragma once
#include "game/engine/FlowState.h"
#include "game/engine/GameObj.h"
#include "game/engine/PlayField.h"
#include "game/engine/AnimLayer.h"
#include "game/engine/CharaEffect.h"
#include "model/palette/PaletteEntry.h"
#include <cstdint>
#include <list>
#include <memory>
#include <vector>

class cGameActor;
class cGameItem;
class cGameShot;

struct cActorLink {
    cGameActor* m_pActor;
    int m_nSlot;  // 0..3 a target slot, 4 the parent
    bool operator==(const cActorLink& o) const { return m_pActor == o.m_pActor && m_nSlot == o.m_nSlot; }
};

struct cShotLink {
    cGameShot* m_pShot;
    int m_nKind;  // 0 the shot's target, 4 its owner
};

// The display state of an HP or SP gauge: shown for 120 frames after a change, the change
// shrinking to nothing over the first 60.
struct cGauge {
    int m_nTimer = 0;
    int m_nShown = 0;        // bar length of the current value, 0..50
    double m_dChange = 0;    // bar length of the change: below 0 a loss
    double m_dChangeStep = 0;
    // A change of nDelta that left the value at nCur of nMax.
    void Start(int nCur, int nMax, int nDelta)
    {
        if (nDelta == 0 || nMax <= 0) return;
        m_nTimer = 120;
        m_nShown = (int)((long long)nCur * 50 / nMax);
        m_dChange = (double)nDelta * 50 / nMax;
        m_dChangeStep = m_dChange / 60;
    }
};

class cChipSrc;
struct DDSURFACEDATA;

struct cNoHitEntry {
    int m_nAttacker;
    int m_nSteps;
};

const int FLOW_GROUP_COUNT = 27;
const int CHARA_VAR_COUNT = 9;
const int TARGET_SLOT_COUNT = 4;

// Flow timing events that movement and collision raise.
enum eFlowEvent {
    EV_ALWAYS = 0,
    EV_DAMAGE = 1,
    EV_DAMAGE_TAKEN = 2,
    EV_IMPACT = 3,
    EV_IMPACT_TAKEN = 4,
    EV_DEFEATED = 5,
    EV_TOUCH_CHARA = 6,
    EV_HIT_BLOCKCHARA = 7,
    EV_RIDE_BLOCKCHARA = 8,
    EV_SHOT_HIT = 9,
    EV_ITEM_TOUCH = 10,
    EV_HIT_BLOCK = 11,
    EV_BLOCK_SIDE = 12,
    EV_BLOCK_LEFT = 13,
    EV_BLOCK_RIGHT = 14,
    EV_BLOCK_UPDOWN = 15,
    EV_BLOCK_ABOVE = 16,
    EV_BLOCK_BELOW = 17,
    EV_RIDDEN_BY_HERO = 18,
    EV_RIDDEN_BY_CHARA = 19,
    EV_ATTACK_DAMAGE = 20,
    EV_ATTACK_DAMAGE_TAKEN = 21,
    EV_ATTACK_IMPACT = 22,
    EV_ATTACK_IMPACT_TAKEN = 23,
    EV_ATTACK_HIT = 24,
    EV_STAGE_START = 25,
};

class cGameActor : public cGameObj {
public:
    cGameActor();
    cGameActor(const cGameActor& o);
    cGameActor& operator=(const cGameActor& o) = delete;
    ~cGameActor() override;

    void AdjustPosOnScale(int nNew, int nOld, int nFlag) override;
    void SetCenter(int x, int y) override;
    void SetCenterX(int x) override;
    void SetCenterY(int y) override;
    void SetCenterReset(int x, int y, cCmdRun* pEntry);
    void SetCenterXReset(int x, cCmdRun* pEntry);
    void SetCenterYReset(int y, cCmdRun* pEntry);

    virtual void CopyActorState(const cGameActor& a);
    virtual cGameItem* GetDefeatItem() { return nullptr; }
    virtual void OnMovedX() {}
    virtual void OnMovedY() {}
    virtual int MoveX() { return 0; }
    virtual int MoveY() { return 0; }
    virtual int RunFlow(int nFlag) { return 0; }
    virtual void Jump(cCmdRun* pEntry) {}

    // Resets the actor for (re)use from an entry (null: no entry).
    void Init(const cEdChara* pEntry, double x, double y, int nClone);
    // The same for an entry whose flows are then installed (shared, see Flows): they are not
    // copied with the rest of it.
    void InitWithoutFlows(cEdChara& entry, double x, double y, int nClone);
    void SetAnimeSet(int nSet, int bForce);
    // Installs flows: replacing the actor's flows, or inserted at nAt (-1: appended).
    void SetupFlows(const std::vector<cEdFlow>& vFlows, bool bInsert, int nAt);
    // The actor's flows (the entry's, loops unrolled). Actors made from equal flows share one
    // read-only copy, which the flow states point into; whatever changes a flow or a command
    // asks for the actor's own copy first (copy on write), which points the states at it.
    const tFlowList& Flows() const { return *m_pFlows; }
    tFlowList& OwnFlows();
    // The command of one of the actor's runs, in the actor's own flows, for a change.
    cEdCmd& WritableCmd(cCmdRun& e);
    void DeleteFlow(int nIndex);
    int DeleteFlowsById(int nId);
    void LinkFlowStates();
    void RemoveAnimLayersOfFlow(unsigned nAnimKey);
    void ClearFlowMarks();
    // The cue layers of the running flows whose cue step has come.
    void StartAnimCues();

    // --- drawing (the stage scene's drawing pass) ---
    void Draw(DDSURFACEDATA* lpTarget, bool bPaused);
    int StepAnimation(bool bPaused);
    int GetCellShift(cChipSrc& src);
    void StepCharaEffect(bool bPaused);
    // 1 when the defeated actor has finished and may be erased.
    int DrawDefeated(DDSURFACEDATA* lpTarget, bool bPaused);
    void DrawHpGauge(DDSURFACEDATA* lpTarget);
    void DrawSpGauge(DDSURFACEDATA* lpTarget);
    void DrawGaugeBar(DDSURFACEDATA* lpTarget, cGauge& g, int nWhich);
    // The range of one distance condition as lines (or a circle) on the screen, when the
    // condition asks for it to be shown; nBlink steps its colour (0..31).
    void DrawDistanceRange(DDSURFACEDATA* lpTarget, const cCond& c, int nBlink, bool bTestPlay);

    // Links at creation: target 0 the first player, the parent as given.
    void TargetPlayer(cGameActor* pParent);
    void AddLinkedBy(cGameActor* pActor, int nSlot);
    // Clears every pointer that other objects hold to this actor and drops its own links.
    void UnlinkTargets();

    // Starts every flow of the actor whose timing is the event (the flow runner's entry):
    // pOther is the other party of the event, nId 1..26 admits only flows of that id.
    void TriggerFlows(int nEvent) { TriggerFlowsArg(nEvent, nullptr, 0); }
    void TriggerFlowsArg(int nEvent, cGameObj* pOther, int nId);
    // The flow loop of a flow step: steps every running flow (with nFlag 1 only the defeat
    // flows). 1 when it stopped early (a removed character, or no HP left); then the pending
    // deletions and group releases wait for the next flow step. Otherwise it finishes the
    // step (FinishFlowStep) and returns 0; the current pointers are cleared either way.
    int RunFlowLoop(int nFlag);
    // After the flow step: the motion a movement command asked for, else standing (walking)
    // or flying once no inertia moves the actor; a motion already shown runs on.
    void ChooseBasicMotion();
    // After the loop: pending flow deletions and group releases.
    void FinishFlowStep();
    // Puts an object into a target slot (0..3), keeping the back links.
    void SetTarget(int nSlot, cGameObj* pObj);

    // --- movement and collision ---
    void ApplyGravity();
    void StartImpact(int nStrength, double dDirX, double dDirY, int* pApplied);
    void ImpactFromStrength(int nStrength, double dDirX, double dDirY, double* pPrevImpact);
    void KnockBackByActor(const cGameActor& attacker, int* pApplied);
    void ApplyImpactY();
    void StopImpactY();
    void DecayImpactX();
    void DecayImpactY();
    double JumpSpeedForHeight(double dHeight) const;
    double JumpSpeedForSteps(int nHalfBlocks) const { return JumpSpeedForHeight((signed char)nHalfBlocks * 16); }
    int JumpStepsToPeak(double v) const;
    int JumpTimeForSteps(int nHalfBlocks) const;
    void LandOnBlock();
    void HitCeilingBlock();
    bool IsGrounded() const;
    bool IsOnSolidBlock() const;
    void LeaveObject(int bFlag);
    void ClearContacts();
    void TouchObjLeft(const cGameObj& o);
    void TouchObjRight(const cGameObj& o);
    void TouchObjAbove(const cGameObj& o);
    void TouchObjBelow(const cGameObj& o);
    bool IsSqueezedX() const;
    bool IsSqueezedY() const;
    void StorePrevPos();
    void RestorePrevPos();
    void SetCellX(int nCol);
    void SetCellY(int nRow, int nFlag);
    void SetCellPos(int nCol, int nRow, int nFlag);
    void TickNoHitTime();
    void KnockBackByShot(const cGameShot& shot, int* pApplied);

    // --- hits, damage and defeat ---
    // HP and SP within 0 and their maxima. ChangeHp: 1 when HP is now 0 (no gauge then); an
    // invincible actor takes no damage unless forced, but is healed. ChangeSp: 1 when the
    // actor has no SP at all (its maximum is 0 or less); an SP of 0 is no defeat.
    int ChangeHp(int nDelta, int bForce, int bShowGauge);
    void StartHpGauge(int nDelta);
    int ChangeSp(int nDelta, int bShowGauge);
    void StartSpGauge(int nDelta);
    // No-damage times: the general one after any hit, and one per attacker after a body hit.
    void StartNoHitTime();
    void StartNoHitTimeFor(int nAttacker);
    bool HasNoHitTime() const { return m_nNoHitTime > 0; }
    bool HasNoHitTimeFor(int nAttacker) const;
    // Damage, hit effect and knock-back; 1 when HP ran out.
    int TakeHitFromActor(cGameActor* pAttacker, int* pDamage, int* pImpact);
    int TakeHitFromShot(cGameShot* pShot, int* pDamage, int* pImpact);
    // The hit events of the victim and of the attacker's summoner or the shot's owner.
    void TriggerHitFlowsActor(cGameActor* pAttacker, int nDamage, int nImpact);
    void TriggerHitFlowsShot(cGameShot* pShot, int nDamage, int nImpact);
    // The defeat flows, the score and the defeat item; 1 when that cleared the stage instead
    // (the actor then stays as it was), 0 when the actor is defeated.
    int Defeat();
    void TickMoveDisable() { m_bMoveDisabled = 0; }
    void StopMove();
    int Scale() const { return EntryScale(m_Chara.m_cSize); }
    // The chara box in the 32 x 32 cell, measured from the block box's corner: centred, or
    // standing on the cell's bottom.
    void SetCharaBox(int bBottom, int nWidth, int nHeight);
    // The body box by the entry's hit range: the shot box, the shot-and-character box, one cell,
    // or the walking or flying body (with its bottom alignment), from one faction's stage sizes.
    struct sBodySizes {
        int nShotW, nShotH, nShotCharaW, nShotCharaH;
        int nFlyW, nFlyH, nFlyPos, nWalkW, nWalkH, nWalkPos;
    };
    void SetBodyBox(const sBodySizes& s, bool bFlying);

    // What every step of play reads and writes comes first, close to the root's position and
    // speeds; what only some events, the drawing or the links use follows.
    int m_bKeepLinks;
    cGameActor* m_pParent;
    int m_bAttack;
    signed char m_nAttackFlowId;
    // The entry; its flows are m_pFlows (m_Chara.m_vFlow stays empty).
    cEdChara m_Chara;
    int m_nNextAnimKey;
    std::vector<cFlowState, cPoolAllocator<cFlowState>> m_vFlowState;  // see NodePool.h
    // Bit t set when a flow of timing t may be among the flow states (every bit for a timing
    // outside 0..31): an event no flow waits for is passed over at once.
    uint32_t m_nFlowEvents = 0xFFFFFFFFu;
    int m_bGroupReleasePending, m_bFlowDeletePending;
    double m_dPlaceX, m_dPlaceY;
    int m_bAnimReq, m_nAnimReq, m_nAnimReqPrio;
    double m_dImpactX, m_dImpactY;
    int m_bImpactSet;
    double m_dPrevImpactY;
    int m_bMoveDisabled;
    int m_nLastBlockSide;
    int m_bAirborne, m_bJumpRise, m_bJumpStarted, m_bJumpBlocked, m_nAirSteps;
    tBlockRef m_pBlockUnder;
    tBlockRef m_pLandBlock, m_pPrevLandBlock;
    int m_nPostureSteps;
    int m_bFixScreenX, m_bFixScreenY, m_nFixScreenX, m_nFixScreenY;
    int m_bDefeated;
    int m_nDefeatFrames;
    int m_bTouchL, m_bTouchR, m_bTouchU, m_bTouchD;
    double m_dPushL, m_dPushR, m_dPushU, m_dPushD;
    int m_bLeftObject, m_bOnObject, m_nOnObjId;
    double m_RidePos[4];
    double m_PrevPos[4];
    int m_nCurHp;
    int m_nCurSp;
    int m_nNoHitTime;
    std::list<cNoHitEntry> m_lNoHitFrom;
    int m_bEndPlay;
    int m_nSightPx;
    cHitBox m_CharaBox, m_ShotBox;
    // Crush mark of a block summon into the actor's cell (2).
    int m_nCrush;
    std::shared_ptr<tFlowList> m_pFlows;  // never null; see Flows
    std::vector<signed char> m_vGroupBusy, m_vGroupRelease, m_vGroupStarted;
    std::vector<cGameObj*> m_vpTarget;
    std::vector<cActorLink> m_vLinkedBy;
    std::vector<cShotLink> m_vShotLink;
    cGauge m_HpGauge;
    cGauge m_SpGauge;
    std::vector<int> m_vCharaVar;
    tAnimLayerList m_lAnimLayer;
    cEffect m_Effect;
};

// Tenths of a stop ease into the per-step slow-down.
double StopEaseToDecel(int nEase);
inline int SightToPixels(int nSight) { return nSight * 16; }

// The loop commands of a command list unrolled: a loop repeats the parameter-0 commands that
// follow it parameter-1 times. The block is cut at the end of the list; a loop that would make
// the list longer than MAX_UNROLLED_CMDS is logged and dropped (its block stays once), and so
// are the loops left after MAX_UNROLLED_LOOPS have been unrolled in one list, so that a flow
// installed at every summon neither grows without end nor takes long to install.
const size_t MAX_UNROLLED_CMDS = 4096;
const int MAX_UNROLLED_LOOPS = 256;
void UnrollLoops(std::vector<cEdCmd>& vCmd);
bool UnrollOneLoop(std::vector<cEdCmd>& vCmd);

