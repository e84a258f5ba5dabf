/*
 * Runs a play-time character: it sets up and copies its state, places it by center or by map cell,
 * installs and deletes the flows (command lists) it runs, keeps its links to targets and parent,
 * and works out impact, jump and contact values. The flow list is held by a shared_ptr that
 * several actors may share. Any change to it goes through OwnFlows, which copies the list first,
 * and LinkFlowStates must then re-point every cFlowState and cCmdRun at the list now held.
 * SetupFlows turns each command's times and speeds into per-step values from the stage's step
 * count and builds the animation cues. Loop commands are expanded into flat command lists before a
 * flow is installed.
 */
#include "game/engine/GameActor.h"
#include "game/engine/Shot.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/MovePrep.h"
#include "model/database/Database.h"
#include "model/flow/CmdKinds.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <cmath>

// The ease is cast to short, so only its low 16 bits count, read as a signed value. It is taken as
// hundredths and divided by the stage's m_dSteps2: an ease of 50 with m_dSteps2 2 gives 0.5 / 2 =
// 0.25.
double StopEaseToDecel(int nEase) { return (short)nEase * 0.01 / g_Stage.m_dSteps2; }

// The flows of an actor that has none: shared by all, so never changed in place.
static const std::shared_ptr<tFlowList>& NoFlows()
{
    // Built once, on the first call. The static itself holds one reference, so use_count is above
    // one whenever an actor points here, and OwnFlows copies the list before any write.
    static const std::shared_ptr<tFlowList> s_p = std::make_shared<tFlowList>();
    return s_p;
}

// m_bAirborne starts at 1 and m_nLastBlockSide at -1, the same values that Init gives them.
cGameActor::cGameActor()
    : m_bKeepLinks(0), m_pParent(nullptr), m_bAttack(0), m_nAttackFlowId(0), m_nNextAnimKey(0),
      m_bGroupReleasePending(0), m_bFlowDeletePending(0), m_dPlaceX(0), m_dPlaceY(0), m_bAnimReq(0), m_nAnimReq(0),
      m_nAnimReqPrio(0), m_dImpactX(0), m_dImpactY(0), m_bImpactSet(0), m_dPrevImpactY(0), m_bMoveDisabled(0),
      m_nLastBlockSide(-1), m_bAirborne(1), m_bJumpRise(0), m_bJumpStarted(0), m_bJumpBlocked(0), m_nAirSteps(0),
      m_pBlockUnder(nullptr), m_pLandBlock(nullptr), m_pPrevLandBlock(nullptr), m_nPostureSteps(0), m_bFixScreenX(0),
      m_bFixScreenY(0), m_nFixScreenX(0), m_nFixScreenY(0), m_bDefeated(0), m_nDefeatFrames(0), m_bTouchL(0),
      m_bTouchR(0), m_bTouchU(0), m_bTouchD(0), m_dPushL(0), m_dPushR(0), m_dPushU(0), m_dPushD(0), m_bLeftObject(0),
      m_bOnObject(0), m_nOnObjId(0), m_nCurHp(0), m_nCurSp(0), m_nNoHitTime(0), m_bEndPlay(0), m_nSightPx(0),
      m_nCrush(0)
{
    m_pFlows = NoFlows();
    std::fill(m_RidePos, m_RidePos + 4, 0.0);
    std::fill(m_PrevPos, m_PrevPos + 4, 0.0);
    m_CharaBox.Clear();
    m_ShotBox.Clear();
    // Sized to the fixed slot and group counts, so the code can index them by slot or group number
    // without growing them.
    m_vpTarget.assign(TARGET_SLOT_COUNT, nullptr);
    m_vGroupBusy.assign(FLOW_GROUP_COUNT, 0);
    m_vGroupRelease.assign(FLOW_GROUP_COUNT, 0);
    m_vGroupStarted.assign(FLOW_GROUP_COUNT, 0);
    m_vCharaVar.assign(CHARA_VAR_COUNT, 0);
}

// m_bKeepLinks is set to 0 here and is not copied by CopyActorState, so the copy's destructor
// unlinks it unless someone sets the flag later.
cGameActor::cGameActor(const cGameActor& o) : cGameObj(o), m_bKeepLinks(0)
{
    CopyActorState(o);
}

cGameActor::~cGameActor()
{
    // Clears every pointer that other actors and shots hold to this actor, so none of them is left
    // pointing at freed memory.
    if (!m_bKeepLinks) UnlinkTargets();
}

void cGameActor::CopyActorState(const cGameActor& a)
{
    // The root part without the screen rectangle and the boxes.
    RECT rc = m_rcScreen;
    // CopyFrom would overwrite this object's screen rectangle, so the rectangle is saved first and
    // put back after the call.
    cGameObj::CopyFrom(a);
    m_rcScreen = rc;
    m_vpTarget = a.m_vpTarget;
    m_pParent = a.m_pParent;
    m_vLinkedBy = a.m_vLinkedBy;
    m_vShotLink = a.m_vShotLink;
    m_bAttack = a.m_bAttack;
    m_nAttackFlowId = a.m_nAttackFlowId;
    m_Chara = a.m_Chara;
    m_pFlows = a.m_pFlows;
    m_nNextAnimKey = a.m_nNextAnimKey;
    // The copied states still point into the source's flows; LinkFlowStates at the end re-aims
    // them at m_pFlows and rebuilds m_nFlowEvents.
    m_vFlowState = a.m_vFlowState;
    m_vGroupBusy = a.m_vGroupBusy;
    m_vGroupRelease = a.m_vGroupRelease;
    m_vGroupStarted = a.m_vGroupStarted;
    m_bGroupReleasePending = a.m_bGroupReleasePending;
    m_bFlowDeletePending = a.m_bFlowDeletePending;
    m_dPlaceX = a.m_dPlaceX;
    m_dPlaceY = a.m_dPlaceY;
    m_bAnimReq = a.m_bAnimReq;
    m_nAnimReq = a.m_nAnimReq;
    m_nAnimReqPrio = a.m_nAnimReqPrio;
    m_dImpactX = a.m_dImpactX;
    m_dImpactY = a.m_dImpactY;
    m_bImpactSet = a.m_bImpactSet;
    m_dPrevImpactY = a.m_dPrevImpactY;
    m_bMoveDisabled = a.m_bMoveDisabled;
    m_nLastBlockSide = a.m_nLastBlockSide;
    m_bAirborne = a.m_bAirborne;
    m_bJumpRise = a.m_bJumpRise;
    m_bJumpStarted = a.m_bJumpStarted;
    m_bJumpBlocked = a.m_bJumpBlocked;
    m_nAirSteps = a.m_nAirSteps;
    m_pBlockUnder = a.m_pBlockUnder;
    m_pLandBlock = a.m_pLandBlock;
    m_pPrevLandBlock = a.m_pPrevLandBlock;
    m_nPostureSteps = a.m_nPostureSteps;
    m_bFixScreenX = a.m_bFixScreenX;
    m_bFixScreenY = a.m_bFixScreenY;
    m_nFixScreenX = a.m_nFixScreenX;
    m_nFixScreenY = a.m_nFixScreenY;
    m_bDefeated = a.m_bDefeated;
    m_nDefeatFrames = a.m_nDefeatFrames;
    m_bTouchL = a.m_bTouchL;
    m_bTouchR = a.m_bTouchR;
    m_bTouchU = a.m_bTouchU;
    m_bTouchD = a.m_bTouchD;
    m_dPushL = a.m_dPushL;
    m_dPushR = a.m_dPushR;
    m_dPushU = a.m_dPushU;
    m_dPushD = a.m_dPushD;
    m_bLeftObject = a.m_bLeftObject;
    m_bOnObject = a.m_bOnObject;
    m_nOnObjId = a.m_nOnObjId;
    std::copy(a.m_RidePos, a.m_RidePos + 4, m_RidePos);
    std::copy(a.m_PrevPos, a.m_PrevPos + 4, m_PrevPos);
    m_nCurHp = a.m_nCurHp;
    m_HpGauge = a.m_HpGauge;
    m_nCurSp = a.m_nCurSp;
    m_SpGauge = a.m_SpGauge;
    m_vCharaVar = a.m_vCharaVar;
    m_nNoHitTime = a.m_nNoHitTime;
    m_lNoHitFrom = a.m_lNoHitFrom;
    m_bEndPlay = a.m_bEndPlay;
    m_nSightPx = a.m_nSightPx;
    m_CharaBox = a.m_CharaBox;
    m_ShotBox = a.m_ShotBox;
    m_nCrush = a.m_nCrush;
    m_lAnimLayer = a.m_lAnimLayer;
    m_Effect = a.m_Effect;
    // The flows are shared with the source until one of the two changes them.
    LinkFlowStates();
}

void cGameActor::AdjustPosOnScale(int nNew, int nOld, int nFlag)
{
    // d is the change in scale. In picture mode the top moves by d times (draw height − box
    // offset); otherwise it moves by d times the base height. Going from scale 1 to 2 with a base
    // height of 32, m_dY drops by 32. Compat flag 829 chooses whether nFlag or the inverse of flag
    // 260 picks the mode.
    int d = nNew - nOld;
    bool bByPicture;
    if (!g_System.m_bCompat829FlyGiantChange) bByPicture = nFlag != 0;
    else bByPicture = !g_System.m_bCompat260FlyGiantPos;
    if (bByPicture) m_dY = m_dY - d * m_nBaseDrawH + d * m_nBaseBoxOfsY;
    else m_dY = m_dY - d * m_nBaseH;
    OnMovedY();
}

void cGameActor::SetCenterX(int x)
{
    // The current center is the screen rectangle's left edge plus half the draw width, using
    // integer halving. Both branches amount to adding x − c: with left 100 and width 48, c is 124,
    // and a target of 130 moves m_dX by +6.
    int c = m_rcScreen.left + (m_nDrawW >> 1);
    if (c < x) m_dX += x - c;
    else m_dX -= c - x;
    OnMovedX();
}

void cGameActor::SetCenterY(int y)
{
    int c = m_rcScreen.top + (m_nDrawH >> 1);
    if (c < y) m_dY += y - c;
    else m_dY -= c - y;
    OnMovedY();
}

void cGameActor::SetCenter(int x, int y)
{
    SetCenterX(x);
    SetCenterY(y);
}

// Clears the command's velocity and accumulators, so a move that is running starts again from rest
// at the new position. A null entry is ignored.
static void ResetMoveWork(cCmdRun* p)
{
    if (!p) return;
    p->m_dVelX = p->m_dVelY = 0;
    p->m_dAccum1 = p->m_dAccum2 = 0;
}

void cGameActor::SetCenterReset(int x, int y, cCmdRun* pEntry)
{
    SetCenter(x, y);
    ResetMoveWork(pEntry);
}

void cGameActor::SetCenterXReset(int x, cCmdRun* pEntry)
{
    SetCenterX(x);
    ResetMoveWork(pEntry);
}

void cGameActor::SetCenterYReset(int y, cCmdRun* pEntry)
{
    SetCenterY(y);
    ResetMoveWork(pEntry);
}

void cGameActor::Init(const cEdChara* pEntry, double x, double y, int nClone)
{
    // Resets all run state for a new placement. Without an entry, HP and SP stay 0 and m_Chara
    // keeps whatever it held before, yet the animation set is still loaded by force.
    m_nClone = (short)nClone;
    m_vLinkedBy.clear();
    m_vShotLink.clear();
    m_vpTarget.assign(TARGET_SLOT_COUNT, nullptr);
    m_pParent = nullptr;
    m_vGroupBusy.assign(FLOW_GROUP_COUNT, 0);
    m_vGroupRelease.assign(FLOW_GROUP_COUNT, 0);
    m_vGroupStarted.assign(FLOW_GROUP_COUNT, 0);
    m_bGroupReleasePending = m_bFlowDeletePending = 0;
    m_dPlaceX = x;
    m_dPlaceY = y;
    m_dImpactX = m_dImpactY = m_dPrevImpactY = 0;
    m_bImpactSet = 0;
    m_bJumpRise = m_bJumpStarted = m_bJumpBlocked = m_nAirSteps = 0;
    m_bAirborne = 1;
    m_pBlockUnder = m_pLandBlock = m_pPrevLandBlock = nullptr;
    m_bLeftObject = m_bOnObject = m_nOnObjId = 0;
    ClearContacts();
    m_bFixScreenX = m_bFixScreenY = m_nFixScreenX = m_nFixScreenY = 0;
    m_bDefeated = m_nDefeatFrames = m_bEndPlay = 0;
    m_nLastBlockSide = -1;
    m_nPostureSteps = 0;
    m_nCurHp = m_nCurSp = 0;
    m_HpGauge = cGauge();
    m_SpGauge = cGauge();
    m_vCharaVar.assign(CHARA_VAR_COUNT, 0);
    m_nCrush = 0;
    if (pEntry) {
        // This copies the entry's flows too; SetupFlows later empties m_Chara.m_vFlow.
        m_Chara = *pEntry;
        m_nCurHp = m_Chara.m_nHp;
        m_nCurSp = m_Chara.m_nSp;
        m_bScrollSync = m_Chara.m_cScrollSync;
        m_nSightPx = SightToPixels(m_Chara.m_cSightRange);
        m_dDecel = StopEaseToDecel(m_Chara.m_sStopEase);
    }
    m_nNoHitTime = 0;
    m_lNoHitFrom.clear();
    m_Effect.Stop();
    // The effect stopped above restarts only when the entry names a nonzero start effect.
    if (pEntry && m_Chara.m_sStartEffect != 0)
        m_Effect.Start(m_Chara.m_sStartEffect, m_Chara.m_cStartEffectRun, m_Chara.m_cStartEffectLoop);
    SetAnimeSet(m_Chara.m_sAnimeSet, 1);
    m_lAnimLayer.clear();
    m_bAttack = 0;
    m_nAttackFlowId = 0;
}

void cGameActor::InitWithoutFlows(cEdChara& entry, double x, double y, int nClone)
{
    // The entry's flows step aside for the copy and come back however it ends.
    struct sPutBack {
        tFlowList& rFlows;
        tFlowList vKept;
        ~sPutBack() { rFlows.swap(vKept); }
    } keep{entry.m_vFlow, {}};
    // The flows move into the guard, so Init copies an entry whose flow list is empty. The guard's
    // destructor swaps them back even if Init throws, which is why the entry is taken non-const.
    keep.vKept.swap(entry.m_vFlow);
    Init(&entry, x, y, nClone);
}

void cGameActor::SetAnimeSet(int nSet, int bForce)
{
    // Without bForce, asking for the current set does nothing.
    if (!bForce && nSet == m_Chara.m_sAnimeSet) return;
    m_Chara.m_sAnimeSet = (short)nSet;
    tAnimePatternList vMotions;
    if (!g_Database.m_vAnimeSet.empty()) {
        const cEdAnimeSet& set = VecAt(g_Database.m_vAnimeSet, nSet);
        for (const cEdAnime& anime : set.m_vMotion) {
            tAnimePattern steps;
            // Pattern times are in tenths of a second; times 6 gives frames. Each motion ends with
            // an ANIME_LOOP step, so it repeats. With an empty database, no motions are set.
            for (const cEdAnimePattern& p : anime.m_vPattern) steps.push_back({p.m_nFrame, p.m_nTime * 6, 1});
            steps.push_back({ANIME_LOOP, 0, 1});
            vMotions.push_back(steps);
        }
    }
    m_Anime.SetPatterns(vMotions);
}

void cGameActor::ChooseBasicMotion()
{
    int nMotion;
    // A pending animation request wins. Otherwise, while there is any acceleration, the current
    // motion is left alone.
    if (m_bAnimReq) nMotion = m_nAnimReq;
    else if (m_dAccelX != 0 || m_dAccelY != 0) return;
    else nMotion = m_bFly ? MOTION_FLY : MOTION_STAND;
    m_Anime.SetMotion(nMotion, true);
}

tFlowList& cGameActor::OwnFlows()
{
    // Copy-on-write. After the copy, the states still point into the old list, so LinkFlowStates
    // must run before any state is used.
    if (m_pFlows.use_count() > 1) {
        m_pFlows = std::make_shared<tFlowList>(*m_pFlows);
        LinkFlowStates();
    }
    return *m_pFlows;
}

cEdCmd& cGameActor::WritableCmd(cCmdRun& e)
{
    // OwnFlows must run first: it re-points e.m_pCmd into the actor's own copy. Reading the
    // pointer before that call would give the shared command.
    OwnFlows();
    return *e.m_pCmd;
}

void cGameActor::LinkFlowStates()
{
    m_nFlowEvents = 0;
    tFlowList& vFlow = *m_pFlows;
    for (size_t i = 0; i < m_vFlowState.size(); i++) {
        cFlowState& s = m_vFlowState[i];
        s.m_nIndex = (unsigned)i;
        // A state without a matching flow gets a null flow and timing -1, and adds nothing to the
        // event mask.
        if (i >= vFlow.size()) {
            s.m_pFlow = nullptr;
            s.m_nTiming = -1;
            continue;
        }
        cEdFlow& f = vFlow[i];
        s.m_pFlow = &f;
        const int t = s.m_nTiming = f.m_cTiming;
        // Timing t from 0 to 31 sets bit t (timing 3 gives 0x8). Any other timing sets all bits,
        // so every event checks that flow.
        m_nFlowEvents |= (t >= 0 && t < 32) ? 1u << t : 0xFFFFFFFFu;
        s.m_vpKeyCond.clear();
        for (cEdKeyCond& k : f.m_vKeyCond) s.m_vpKeyCond.push_back(&k);
        // Command runs past the flow's command count get a null command.
        for (size_t j = 0; j < s.m_vCmdRun.size(); j++) s.m_vCmdRun[j].m_pCmd = j < f.m_vCmd.size() ? &f.m_vCmd[j] : nullptr;
    }
}

// The time of an animation before its frame that runs the command, in tenths.
static int LeadInTenths(int nAnime)
{
    // Sums the pattern times before the first pattern that runs the command. Patterns of 2 and 3
    // tenths followed by a running pattern give 5. Anime 0 and indexes out of range give 0.
    if (nAnime <= 0 || (size_t)nAnime >= g_Database.m_vAnime.size()) return 0;
    int n = 0;
    for (const cEdAnimePattern& p : g_Database.m_vAnime[(size_t)nAnime].m_vPattern) {
        if (p.m_nExecCmd) break;
        n += p.m_nTime;
    }
    return n;
}

static void BuildAnimCues(cFlowState& s, int b)
{
    s.m_vAnimCue.clear();
    // p is the start of command j in steps: the sum of the durations of earlier commands, leaving
    // out parallel ones.
    int p = 0;
    for (size_t j = 0; j < s.m_vCmdRun.size(); j++) {
        cCmdRun& e = s.m_vCmdRun[j];
        const cEdCmd& cmd = *e.m_pCmd;
        // A cue is made only for a command with an animation that has no move, or whose move uses
        // animation mode 2.
        bool bCue = cmd.m_sAnime != 0 && (!cmd.m_pMove || cmd.m_pMove->m_cAnimeMode == 2);
        if (bCue) {
            int nLeadIn = LeadInTenths(cmd.m_sAnime) * 6;
            int nLead = nLeadIn * b;
            int nRemain = nLead;
            // Walks back over earlier non-parallel commands to see whether they leave room for the
            // lead-in before this command.
            for (size_t k = j; k-- > 0 && nRemain > 0;) {
                if (s.m_vCmdRun[k].m_pCmd->m_cParallel) continue;
                nRemain -= s.m_vCmdRun[k].m_nDuration;
            }
            cAnimCue cue;
            cue.m_nAnime = cmd.m_sAnime;
            cue.m_nCmdFrames = cmd.m_sTime * 6;
            cue.m_bRepeat = (cmd.m_cKind == FlowCmd::Jump || cmd.m_cKind == FlowCmd::Sword) ? 0 : 1;
            // With enough room, the animation starts nLead steps early with its full lead-in.
            // Otherwise it starts at step 0 with part of the lead-in skipped. Example: a 5-tenth
            // lead-in is 30 frames; with b 2, nLead is 60. If earlier commands last 40 steps,
            // nRemain is 20, the offset is 10 and the lead-in left is 20.
            if (nRemain <= 0) {
                cue.m_nAnimFrame = p - nLead;
                cue.m_nStartOffset = 0;
                cue.m_nLeadIn = nLeadIn;
            } else {
                cue.m_nAnimFrame = 0;
                cue.m_nStartOffset = std::min(nRemain / b, nLeadIn);
                cue.m_nLeadIn = nLeadIn - cue.m_nStartOffset;
            }
            s.m_vAnimCue.push_back(cue);
        }
        if (!cmd.m_cParallel) p += e.m_nDuration;
    }
}

// Without bInsert, the flows replace all existing flows and states. With bInsert, they are
// inserted at nAt, or appended when nAt is negative or past the end: nAt -1 with 3 existing flows
// gives nFirst 3.
void cGameActor::SetupFlows(const std::vector<cEdFlow>& vFlows, bool bInsert, int nAt)
{
    size_t nFirst = 0, nNew = 0;
    bool bKeep = false;
    if (!bInsert) {
        // Flows equal to ones installed before are shared with the actors that have them.
        std::shared_ptr<tFlowList> p = PlayField().FindSharedFlows(vFlows);
        // Only a list built here is stored for sharing, and only after its setup below.
        bKeep = !p;
        if (!p) {
            p = std::make_shared<tFlowList>(vFlows);
            for (cEdFlow& f : *p) UnrollLoops(f.m_vCmd);
        }
        m_vFlowState.clear();
        m_pFlows = std::move(p);
        nNew = m_pFlows->size();
    } else {
        tFlowList vNew = vFlows;
        for (cEdFlow& f : vNew) UnrollLoops(f.m_vCmd);
        tFlowList& vOwn = OwnFlows();
        nFirst = (nAt < 0 || (size_t)nAt >= vOwn.size()) ? vOwn.size() : (size_t)nAt;
        vOwn.insert(vOwn.begin() + (ptrdiff_t)nFirst, vNew.begin(), vNew.end());
        nNew = vNew.size();
    }
    // The new states are inserted at the same index as their flows, so m_vFlowState stays parallel
    // to the flow list; LinkFlowStates then fixes the indexes and pointers.
    std::vector<cFlowState, cPoolAllocator<cFlowState>> vStates(nNew);
    for (size_t i = 0; i < nNew; i++) {
        cFlowState& s = vStates[i];
        const cEdFlow& f = (*m_pFlows)[nFirst + i];
        // Keys grow for the actor's whole life, so a deleted flow's animation layers can be found
        // by key without clashing with a newer flow.
        s.m_nAnimKey = (unsigned)m_nNextAnimKey++;
        s.m_vCmdRun.resize(f.m_vCmd.size());
        // Only inserted flows without hold-repeat start marked as key held.
        s.m_bKeyHeld = (bInsert && !f.m_cHoldRepeat) ? 1 : 0;
    }
    m_vFlowState.insert(m_vFlowState.begin() + (ptrdiff_t)nFirst, vStates.begin(), vStates.end());
    LinkFlowStates();
    // Steps per frame, at least 1.
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    for (size_t i = nFirst; i < nFirst + nNew; i++) {
        for (cCmdRun& e : m_vFlowState[i].m_vCmdRun) {
            const cEdCmd& cmd = *e.m_pCmd;
            // The duration is in steps: tenths times 6 frames times b. A time of 10 with clone 2
            // and a clone time of 5 gives 20 tenths, which is 120 frames or 240 steps at b 2.
            e.m_nDuration = (cmd.m_sTime + m_nClone * cmd.m_sTimeClone) * 6 * b;
            if (cmd.m_pMove) {
                const cEdMove& mv = *cmd.m_pMove;
                // The speed is scaled by 0.1 and split over the b steps of a frame: a speed of 30
                // gives 3.0 per frame, or 1.5 per step at b 2.
                e.m_dMoveSpeed = (mv.m_sSpeed + m_nClone * mv.m_sSpeedClone) * 0.1 / b;
                if (mv.m_cInertia) e.m_dMaxSpeed = mv.m_sMaxSpeed * 0.1 / b;
                e.m_nMoveDir = mv.m_cDirection;
            }
            // May write the command (the jump's time), into the actor's own flows when they
            // would differ from the shared ones.
            PrepareCmdRun(e, *this);
        }
    }
    // Runs after every duration is set, because a cue reads the durations of the commands before
    // it.
    for (size_t i = nFirst; i < nFirst + nNew; i++) BuildAnimCues(m_vFlowState[i], b);
    // Made here from the source: kept for the next actor of the same flows.
    if (bKeep) PlayField().KeepSharedFlows(vFlows, m_pFlows);
    // The entry's own copy of the flows is not used in play.
    if (!m_Chara.m_vFlow.empty()) tFlowList().swap(m_Chara.m_vFlow);
}

void cGameActor::RemoveAnimLayersOfFlow(unsigned nAnimKey)
{
    ::RemoveAnimLayersOfFlow(m_lAnimLayer, (int)nAnimKey);
}

void cGameActor::DeleteFlow(int nIndex)
{
    if (nIndex < 0 || (size_t)nIndex >= m_vFlowState.size()) return;
    // The animation key lives in the state, so layers are removed before the state is erased.
    RemoveAnimLayersOfFlow(m_vFlowState[(size_t)nIndex].m_nAnimKey);
    // The erase happens in the actor's own copy, so other actors sharing the flows keep theirs.
    tFlowList& vOwn = OwnFlows();
    if ((size_t)nIndex < vOwn.size()) vOwn.erase(vOwn.begin() + nIndex);
    m_vFlowState.erase(m_vFlowState.begin() + nIndex);
    LinkFlowStates();
}

int cGameActor::DeleteFlowsById(int nId)
{
    // Id 0 drops every flow at once, back to the shared empty list, and returns 0. Other ids
    // return -1.
    if (nId == 0) {
        m_pFlows = NoFlows();
        m_vFlowState.clear();
        // With no flow left, no animation that a flow started may go on showing.
        m_lAnimLayer.clear();
        return 0;
    }
    // Walks backward so an erase does not shift indexes still to be visited. Flows() is read on
    // every pass because DeleteFlow may replace m_pFlows.
    for (size_t i = Flows().size(); i-- > 0;) {
        if (Flows()[i].m_cId != 0 && Flows()[i].m_cId == nId) DeleteFlow((int)i);
    }
    return -1;
}

void cGameActor::ClearFlowMarks()
{
    for (cFlowState& s : m_vFlowState) s.m_bTried = s.m_bStarted = 0;
    std::fill(m_vGroupStarted.begin(), m_vGroupStarted.end(), 0);
}

void cGameActor::TargetPlayer(cGameActor* pParent)
{
    // Target slot 0 is the first player; the player records the back link unless it is this actor.
    // The parent's link uses slot 4, which UnlinkTargets treats as the parent link.
    cGameActor* pHero = PlayField().FirstPlayer();
    m_vpTarget[0] = pHero;
    if (pHero && pHero != this) pHero->AddLinkedBy(this, 0);
    m_pParent = pParent;
    if (pParent) pParent->AddLinkedBy(this, 4);
}

void cGameActor::AddLinkedBy(cGameActor* pActor, int nSlot)
{
    cActorLink link{pActor, nSlot};
    // Duplicate pairs are not added, so UnlinkTargets handles each pair once.
    if (std::find(m_vLinkedBy.begin(), m_vLinkedBy.end(), link) == m_vLinkedBy.end()) m_vLinkedBy.push_back(link);
}

void cGameActor::UnlinkTargets()
{
    // Others that point at this actor forget it.
    for (const cActorLink& l : m_vLinkedBy) {
        if (!l.m_pActor || l.m_pActor == this) continue;
        if (l.m_nSlot >= 0 && l.m_nSlot < TARGET_SLOT_COUNT) {
            // Clears another actor's slot only if it still points here, since the slot may have
            // been given a new target since.
            if (l.m_pActor->m_vpTarget.size() > (size_t)l.m_nSlot && l.m_pActor->m_vpTarget[(size_t)l.m_nSlot] == this)
                l.m_pActor->m_vpTarget[(size_t)l.m_nSlot] = nullptr;
        } else if (l.m_nSlot == 4 && l.m_pActor->m_pParent == this) {
            l.m_pActor->m_pParent = nullptr;
        }
    }
    m_vLinkedBy.clear();
    // Shots aiming at this actor lose their target; shots it made lose their owner.
    for (const cShotLink& l : m_vShotLink) {
        if (!l.m_pShot) continue;
        // Kind 0 links are shots that target this actor; kind 4 links are shots it owns.
        if (l.m_nKind == 0 && l.m_pShot->m_pTarget == this) l.m_pShot->m_pTarget = nullptr;
        if (l.m_nKind == 4 && l.m_pShot->m_pOwner == this) l.m_pShot->m_pOwner = nullptr;
    }
    m_vShotLink.clear();
    // And the actors this one points at drop their back links to it.
    auto drop = [this](cGameObj* p) {
        // Targets are held as cGameObj; only actors keep back-link lists, so other objects are
        // skipped.
        cGameActor* a = dynamic_cast<cGameActor*>(p);
        if (!a || a == this) return;
        auto& v = a->m_vLinkedBy;
        v.erase(std::remove_if(v.begin(), v.end(), [this](const cActorLink& l) { return l.m_pActor == this; }), v.end());
    };
    for (cGameObj* p : m_vpTarget) drop(p);
    drop(m_pParent);
    m_vpTarget.assign(TARGET_SLOT_COUNT, nullptr);
    m_pParent = nullptr;
}


// --- movement and collision ---------------------------------------------------------------

void cGameActor::ApplyGravity()
{
    // No gravity while flying, standing on an object, frozen, or while an impact pushes upward
    // (negative Y).
    if (m_bFly || m_bOnObject || m_bMoveDisabled || m_dImpactY < 0) return;
    m_dSpeedY += g_Stage.m_dStepGravity;
}

void cGameActor::StartImpact(int nStrength, double dDirX, double dDirY, int* pApplied)
{
    if (nStrength == 0) return;
    int r = m_Chara.m_cImpactResist;
    int s = nStrength;
    // The resistance pulls the strength toward zero, and the result is clamped to ±20. A strength
    // of 15 with resistance 4 gives 11; a strength of 3 with resistance 5 gives 0, and a zero
    // strength leaves the current impact as it was.
    if (s > 0) s = std::min(20, std::max(0, s - r));
    else s = std::max(-20, std::min(0, s + r));
    if (pApplied) *pApplied = s;
    ImpactFromStrength(s, dDirX, dDirY, &m_dPrevImpactY);
    // Acceleration and vertical speed that oppose the new impact are cancelled. The 1e-8 margin
    // treats tiny values as zero.
    if ((m_dAccelX > 1e-8 && m_dImpactX < -1e-8) || (m_dAccelX < -1e-8 && m_dImpactX > 1e-8)) m_dAccelX = 0;
    if ((m_dAccelY > 1e-8 && m_dImpactY < -1e-8) || (m_dAccelY < -1e-8 && m_dImpactY > 1e-8)) m_dAccelY = 0;
    if ((m_dSpeedY > 1e-8 && m_dImpactY < -1e-8) || (m_dSpeedY < -1e-8 && m_dImpactY > 1e-8)) m_dSpeedY = 0;
    m_bImpactSet = 1;
}

static double ImpactSpeed(double p, int b)
{
    // This is the positive root of b·v² + v − 32p = 0, mirrored for negative p. For p 1 and b 1 it
    // gives (√129 − 1)/2 ≈ 5.18.
    if (p > 0) return (std::sqrt(1 + 128.0 * b * p) - 1) / (2.0 * b);
    if (p < 0) return -((std::sqrt(1 - 128.0 * b * p) - 1) / (2.0 * b));
    return 0;
}

void cGameActor::ImpactFromStrength(int nStrength, double dDirX, double dDirY, double* pPrevImpact)
{
    if (nStrength == 0) return;
    // Unless compat flag 896 is set, the previous Y impact is cleared, so ApplyImpactY does not
    // subtract an old value.
    if (!g_System.m_bCompat896WalkVertImpact && pPrevImpact) *pPrevImpact = 0;
    // The strength is shared between the axes in proportion to their absolute sizes. Direction (3,
    // −1) with strength 8 gives n 4, so 6 goes to X and −2 to Y. A zero direction clears the
    // impact.
    double n = std::fabs(dDirX) + std::fabs(dDirY);
    if (n == 0) {
        m_dImpactX = m_dImpactY = 0;
        return;
    }
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    m_dImpactX = ImpactSpeed(nStrength * dDirX / n, b);
    m_dImpactY = ImpactSpeed(nStrength * dDirY / n, b);
}

void cGameActor::KnockBackByActor(const cGameActor& attacker, int* pApplied)
{
    double dy = attacker.m_dSpeedY;
    // A non-flying attacker's vertical speed counts only when it falls at least steps8 times the
    // step gravity; anything less, rising included, gives no vertical push.
    if (attacker.m_Chara.m_cFly == 0 && attacker.m_dSpeedY < g_Stage.m_nSteps8 * g_Stage.m_dStepGravity) dy = 0;
    StartImpact(attacker.m_Chara.m_cBodyImpact, attacker.m_dSpeedX, dy, pApplied);
}

bool cGameActor::IsOnSolidBlock() const { return m_pBlockUnder && PlayField().BlockHit(*m_pBlockUnder, m_nFaction) != 0; }

void cGameActor::ApplyImpactY()
{
    if (m_dImpactY != 0) {
        if (m_bFly) {
            m_dSpeedY += m_dImpactY;
        } else if (m_dImpactY > 0 && (IsOnSolidBlock() || m_bOnObject)) {
            StopImpactY();
            return;
        } else if (g_System.m_bCompat896WalkVertImpact && !g_System.m_bCompat840MultiImpact &&
                   m_dPrevImpactY - m_dSpeedY > 1.0 / g_Stage.m_dSteps) {
            // the speed is left alone
        } else {
            // Swaps last frame's impact for this frame's, so the speed carries the impact once
            // instead of adding it up every frame.
            m_dSpeedY = m_dSpeedY - m_dPrevImpactY + m_dImpactY;
        }
    }
    m_dPrevImpactY = m_dImpactY;
}

void cGameActor::StopImpactY()
{
    m_dImpactY = 0;
    m_dPrevImpactY = 0;
}

void cGameActor::DecayImpactX()
{
    double d = 1.0 / g_Stage.m_dSteps;
    // Moves the impact toward zero by 1/m_dSteps and snaps it to zero when it is within that step:
    // with m_dSteps 2, 1.2 becomes 0.7, then 0.2, then 0.
    if (m_dImpactX > 0) m_dImpactX = m_dImpactX > d ? m_dImpactX - d : 0;
    else if (m_dImpactX < 0) m_dImpactX = -m_dImpactX > d ? m_dImpactX + d : 0;
}

void cGameActor::DecayImpactY()
{
    double d = 1.0 / g_Stage.m_dSteps;
    if (m_dImpactY > 0) {
        if (m_dImpactY > d) m_dImpactY -= d;
        else StopImpactY();
    } else if (m_dImpactY < 0) {
        if (-m_dImpactY > d) m_dImpactY += d;
        else StopImpactY();
    }
}

double cGameActor::JumpSpeedForHeight(double dHeight) const
{
    double g = g_Stage.m_dStepGravity;
    double r = (8 * dHeight + g) * g;
    // This is the negative (upward) root of v² + g·v − 2g·h = 0. A negative discriminant is
    // treated as zero. Compat flag 844 scales the speed for control 0.
    double v = 0.5 * (-g - std::sqrt(r > 0 ? r : 0));
    if (g_System.m_bCompat844JumpHeight && m_nControl == 0) v *= 0.99 - 0.025 * g_Stage.m_dGravity;
    return v;
}

int cGameActor::JumpStepsToPeak(double v) const
{
    // Without gravity a jump never turns: count it as rising for one frame.
    double g = g_Stage.m_dStepGravity;
    if (g == 0) return g_Stage.m_nSteps;
    double d = g_Stage.m_nSteps - v / g;
    // The clamps keep the double inside int range before the cast, since converting an
    // out-of-range double to int is undefined.
    if (d > 2147483647.0) return 2147483647;
    if (d < -2147483647.0) return -2147483647;
    return (int)d;
}

int cGameActor::JumpTimeForSteps(int nHalfBlocks) const
{
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    // Steps to the peak are turned into frames (/b) and then tenths (/6), plus 1: 30 steps at b 1
    // gives 5 + 1 = 6.
    return JumpStepsToPeak(JumpSpeedForSteps(nHalfBlocks)) / b / 6 + 1;
}

void cGameActor::LandOnBlock()
{
    m_dPushD = m_dSpeedY = m_dAccelY = 0;
    m_bTouchD = 1;
    m_nAirSteps = m_bAirborne = m_bJumpStarted = m_bJumpRise = m_bImpactSet = 0;
    if (m_nControl == 1) m_bJumpBlocked = 0;
    // Moves up by (bottom mod 32) + 1: a bottom of 70 moves up 7.
    m_dY -= ((int)m_dBottom & 31) + 1;
    OnMovedY();
    TriggerFlows(EV_HIT_BLOCK);
    TriggerFlows(EV_BLOCK_UPDOWN);
    TriggerFlows(EV_BLOCK_BELOW);
}

void cGameActor::HitCeilingBlock()
{
    m_bJumpRise = m_bJumpStarted = m_bTouchU = m_bJumpBlocked = 1;
    m_dSpeedY = m_dAccelY = 0;
    if (!g_System.m_bCompat780CeilImpact) StopImpactY();
    // Moves down to the next 32-pixel boundary: a top of 70 moves by 26, to 96.
    m_dY += 32 - ((int)m_dY & 31);
    OnMovedY();
    TriggerFlows(EV_HIT_BLOCK);
    TriggerFlows(EV_BLOCK_UPDOWN);
    TriggerFlows(EV_BLOCK_ABOVE);
}

bool cGameActor::IsGrounded() const { return IsOnSolidBlock() || m_bOnObject; }

void cGameActor::LeaveObject(int bFlag)
{
    m_bOnObject = 0;
    // A vertical speed from an ongoing impact is kept.
    if (m_dImpactY == 0) m_dSpeedY = 0;
    if (bFlag) m_bLeftObject = 1;
}

void cGameActor::ClearContacts()
{
    m_bTouchL = m_bTouchR = m_bTouchU = m_bTouchD = 0;
    m_dPushL = m_dPushR = m_dPushU = m_dPushD = 0;
}

void cGameActor::TouchObjLeft(const cGameObj& o)
{
    m_bTouchL = 1;
    // With compat flag 911 set, the push speeds stay as they were.
    if (!g_System.m_bCompat911Crush) m_dPushL = o.m_dSpeedX;
}

void cGameActor::TouchObjRight(const cGameObj& o)
{
    m_bTouchR = 1;
    if (!g_System.m_bCompat911Crush) m_dPushR = o.m_dSpeedX;
}

void cGameActor::TouchObjAbove(const cGameObj& o)
{
    m_bTouchU = 1;
    if (!g_System.m_bCompat911Crush) m_dPushU = o.m_dSpeedY;
}

void cGameActor::TouchObjBelow(const cGameObj& o)
{
    m_bTouchD = 1;
    if (!g_System.m_bCompat911Crush) m_dPushD = o.m_dSpeedY;
}

bool cGameActor::IsSqueezedX() const
{
    // Squeezed when touched on both sides while they close in: with a left push of 1 and a right
    // push of 0 it is squeezed, but a right side moving away at 2 is not.
    return m_bTouchL && m_bTouchR && (m_dPushL > 1e-8 || m_dPushR < -1e-8) && m_dPushL >= m_dPushR;
}

bool cGameActor::IsSqueezedY() const
{
    return m_bTouchU && m_bTouchD && (m_dPushU > 1e-8 || m_dPushD < -1e-8) && m_dPushU >= m_dPushD;
}

void cGameActor::StorePrevPos()
{
    m_PrevPos[0] = m_dX;
    m_PrevPos[1] = m_dY;
    m_PrevPos[2] = m_dRight;
    m_PrevPos[3] = m_dBottom;
}

void cGameActor::RestorePrevPos()
{
    m_dX = m_PrevPos[0];
    m_dY = m_PrevPos[1];
    m_dRight = m_PrevPos[2];
    m_dBottom = m_PrevPos[3];
}

void cGameActor::SetCellX(int nCol)
{
    // The column plus the axis border, times 32 pixels, plus the box offset and 0.5. A scaled
    // actor shifts left by (scale − 1) times half its base width, so it stays centered on the
    // cell.
    m_dX = (PlayField().m_AxisX.m_nBorder + nCol) * 32 + m_nBaseBoxOfsX + 0.5;
    m_dX -= (Scale() - 1) * (m_nBaseW >> 1);
    ClampToStageX(2);
    OnMovedX();
}

void cGameActor::SetCellY(int nRow, int nFlag)
{
    m_dY = (PlayField().m_AxisY.m_nBorder + nRow) * 32 + m_nBaseBoxOfsY;
    // Applies the change from scale 1 to the current scale, the same as a rescale.
    AdjustPosOnScale(Scale(), 1, nFlag);
    OnMovedY();
}

void cGameActor::SetCellPos(int nCol, int nRow, int nFlag)
{
    SetCellX(nCol);
    SetCellY(nRow, nFlag);
}

void cGameActor::SetBodyBox(const sBodySizes& s, bool bFlying)
{
    int w, h, bBottom = 0;
    // Ranges 1 to 3 pick fixed sizes; any other value uses the walking or flying size and its
    // bottom alignment.
    switch (m_Chara.m_cBodyHitRange) {
    case 1: w = s.nShotW; h = s.nShotH; break;
    case 2: w = s.nShotCharaW; h = s.nShotCharaH; break;
    case 3: w = h = 32; break;
    default:
        w = bFlying ? s.nFlyW : s.nWalkW;
        h = bFlying ? s.nFlyH : s.nWalkH;
        bBottom = bFlying ? s.nFlyPos : s.nWalkPos;
        break;
    }
    SetCharaBox(bBottom, w, h);
}

void cGameActor::SetCharaBox(int bBottom, int nWidth, int nHeight)
{
    // The box is centered across the 32-pixel cell: width 20 with box offset 0 gives 6. Vertically
    // it sits either on the cell bottom or in its center.
    int nOfsX = 16 - m_nBoxOfsX - (nWidth >> 1);
    int nOfsY = bBottom ? 32 - m_nBoxOfsY - nHeight : 16 - m_nBoxOfsY - (nHeight >> 1);
    m_CharaBox.Set(nOfsX, nOfsY, nWidth, nHeight);
}

void cGameActor::TickNoHitTime()
{
    if (m_nNoHitTime > 0) m_nNoHitTime--;
    // Each per-source no-hit entry counts down on its own and is removed when it reaches zero.
    for (auto it = m_lNoHitFrom.begin(); it != m_lNoHitFrom.end();) {
        if (--it->m_nSteps <= 0) it = m_lNoHitFrom.erase(it);
        else ++it;
    }
}

void cGameActor::StopMove()
{
    for (cFlowState& s : m_vFlowState) {
        if (!s.m_bRunning || s.m_nCmd < 0 || (size_t)s.m_nCmd >= s.m_vCmdRun.size()) continue;
        cCmdRun& e = s.m_vCmdRun[(size_t)s.m_nCmd];
        // Zeroing the rest count ends the move command that is running.
        if (e.m_pCmd && e.m_pCmd->m_pMove) e.m_nRest = 0;
    }
}

// --- loops ---------------------------------------------------------------------------------

static bool IsLoopCmd(const cEdCmd& c)
{
    // Item commands number their kinds with an offset from the flow kinds.
    return (c.m_cSet == CMDSET_FLOW && c.m_cKind == FlowCmd::Loop) ||
           (c.m_cSet == CMDSET_ITEM && c.m_cKind == FlowCmd::Loop - ItemCmd::FLOW_KIND_OFFSET);
}

// Replaces the first loop command with its block repeated. [A, L(2,3), B, C, D] becomes [A, B, C,
// B, C, B, C, D], a new size of 5 − 1 − 2 + 6 = 8. A repeat of 0 removes the block.
bool UnrollOneLoop(std::vector<cEdCmd>& vCmd)
{
    for (size_t i = 0; i < vCmd.size(); i++) {
        if (!IsLoopCmd(vCmd[i])) continue;
        const std::vector<int>& p = vCmd[i].m_vParam;
        // 64-bit values keep the size sum from overflowing before the cap check.
        int64_t nLen = p.size() > 0 ? p[0] : 0;
        int64_t nRepeat = p.size() > 1 ? p[1] : 0;
        // The block is what follows, never more than the commands that remain.
        int64_t nRemain = (int64_t)(vCmd.size() - i - 1);
        if (nLen < 0) nLen = 0;
        if (nLen > nRemain) nLen = nRemain;
        if (nRepeat < 0) nRepeat = 0;
        int64_t nNewSize = (int64_t)vCmd.size() - 1 - nLen + nLen * nRepeat;
        if (nNewSize > (int64_t)MAX_UNROLLED_CMDS) {
            LogMessage("ループの展開が長すぎるため無視しました (%d x %d)", (int)nLen, (int)nRepeat);
            // An expansion that would pass the cap drops only the loop command; its block stays
            // once.
            vCmd.erase(vCmd.begin() + (ptrdiff_t)i);
            return true;
        }
        std::vector<cEdCmd> vBlock(vCmd.begin() + (ptrdiff_t)i + 1, vCmd.begin() + (ptrdiff_t)(i + 1 + nLen));
        std::vector<cEdCmd> vOut(vCmd.begin(), vCmd.begin() + (ptrdiff_t)i);
        vOut.reserve((size_t)nNewSize);
        for (int64_t r = 0; r < nRepeat; r++) vOut.insert(vOut.end(), vBlock.begin(), vBlock.end());
        vOut.insert(vOut.end(), vCmd.begin() + (ptrdiff_t)(i + 1 + nLen), vCmd.end());
        vCmd.swap(vOut);
        return true;
    }
    return false;
}

void UnrollLoops(std::vector<cEdCmd>& vCmd)
{
    // Each pass unrolls one loop, so nested loops copied in by an outer loop are unrolled by later
    // passes. Loops still left after the pass limit are deleted, and their count is logged.
    for (int n = 0; n < MAX_UNROLLED_LOOPS; n++)
        if (!UnrollOneLoop(vCmd)) return;
    size_t nBefore = vCmd.size();
    vCmd.erase(std::remove_if(vCmd.begin(), vCmd.end(), IsLoopCmd), vCmd.end());
    if (vCmd.size() != nBefore) LogMessage("ループが多すぎるため %d 個を無視しました", (int)(nBefore - vCmd.size()));
}
