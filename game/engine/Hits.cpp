// Hits between actors and from shots: damage against defence, HP and SP with their gauges,
// the hit effect, knock-back, the hit events of both sides, the no-damage times, and the
// defeat with its score and item.
#include "game/data/PlayGlobals.h"
#include "game/data/SaveData.h"
#include "game/engine/GameActor.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Shot.h"
#include "game/engine/StageScene.h"
#include "model/database/Database.h"
#include "model/stage/OpenStage.h"
#include <algorithm>

// The upper limit both for the damage of one hit in DamageOf and for the session score in Defeat.
static const int MAX_DAMAGE = 999999;

// Returns 1 when HP ends at 0 (the caller treats this as a defeat) and 0 otherwise. An invincible
// actor ignores a zero or negative delta unless bForce is set. Example: max 100, current 90, delta
// +30: the delta is lowered to 10, the gauge shows +10, and HP becomes 100. A negative maximum is
// taken as 0, so HP always ends at 0 and the call returns 1.
int cGameActor::ChangeHp(int nDelta, int bForce, int bShowGauge)
{
    if (!bForce && nDelta <= 0 && m_Chara.m_cInvincible) return 0;
    const int nMax = std::max(0, m_Chara.m_nHp);
    // The heal never passes the maximum; the gauge shows the lowered amount.
    if (nDelta >= 1 && (int64_t)nDelta > (int64_t)nMax - m_nCurHp) nDelta = (int)std::max<int64_t>(0, (int64_t)nMax - m_nCurHp);
    // The sum is taken in 64 bits, so a delta near INT_MIN cannot overflow before the clamp to
    // 0..max.
    int64_t n = (int64_t)m_nCurHp + nDelta;
    m_nCurHp = (int)std::max<int64_t>(0, std::min<int64_t>(n, nMax));
    if (m_nCurHp > 0) {
        if (bShowGauge) StartHpGauge(nDelta);
        return 0;
    }
    // Reached only when the clamp gave 0. No gauge is started for the change that reaches 0.
    m_nCurHp = 0;
    return 1;
}

void cGameActor::StartHpGauge(int nDelta) { m_HpGauge.Start(m_nCurHp, m_Chara.m_nHp, nDelta); }

// Unlike ChangeHp, this returns 1 only when the actor has no SP at all (maximum 0 or below). In
// that case SP is held at 0 and no gauge is shown. Falling to 0 SP still returns 0.
int cGameActor::ChangeSp(int nDelta, int bShowGauge)
{
    const int nMax = m_Chara.m_nSp;
    if (nDelta >= 1 && (int64_t)nDelta > (int64_t)nMax - m_nCurSp) nDelta = (int)std::max<int64_t>(0, (int64_t)nMax - m_nCurSp);
    int64_t n = (int64_t)m_nCurSp + nDelta;
    m_nCurSp = (int)std::max<int64_t>(0, std::min<int64_t>(n, std::max(nMax, 0)));
    if (nMax <= 0) return 1;
    if (bShowGauge) StartSpGauge(nDelta);
    return 0;
}

void cGameActor::StartSpGauge(int nDelta) { m_SpGauge.Start(m_nCurSp, m_Chara.m_nSp, nDelta); }

// --- no-damage times ----------------------------------------------------------------------

void cGameActor::StartNoHitTime()
{
    const cEdStage& st = g_Stage;
    // The wait is multiplied by the stage's m_nSteps. Control 0 uses the player's wait and any
    // other control uses the enemy's wait. Example: m_nSteps 2 and wait 30 give 60.
    m_nNoHitTime = st.m_nSteps * (m_nControl == 0 ? st.m_nPlayerHitWait : st.m_nEnemyHitWait);
}

void cGameActor::StartNoHitTimeFor(int nAttacker)
{
    // The general no-damage time also starts. Nothing is removed from the list first, so the same
    // attacker can have several entries.
    StartNoHitTime();
    const cEdStage& st = g_Stage;
    m_lNoHitFrom.push_back({nAttacker, st.m_nSteps * (m_nControl == 0 ? st.m_nPlayerSameHitWait : st.m_nEnemySameHitWait)});
}

bool cGameActor::HasNoHitTimeFor(int nAttacker) const
{
    // The general time blocks every attacker. Otherwise, any list entry with this attacker number
    // blocks it; the entry's own count is not read here.
    if (m_nNoHitTime > 0) return true;
    for (const cNoHitEntry& e : m_lNoHitFrom)
        if (e.m_nAttacker == nAttacker) return true;
    return false;
}

// --- damage -------------------------------------------------------------------------------

// A database effect shown where the two boxes overlap; a number outside the list shows none.
static void ShowHitEffect(int nEffect, const cHitBox& a, const cHitBox& b, int nSize)
{
    // Effect 0, negative numbers and numbers past the end of the database list show nothing.
    if (nEffect <= 0 || (size_t)nEffect >= g_Database.m_vEffect.size()) return;
    // The effect is placed at the centre of the overlap rectangle. Example: a spans 0..10 and b
    // spans 6..20, so l is 6, r is 10 and x is 8.
    double l = std::max(a.m_dLeft, b.m_dLeft), r = std::min(a.m_dRight, b.m_dRight);
    double t = std::max(a.m_dTop, b.m_dTop), btm = std::min(a.m_dBottom, b.m_dBottom);
    PlayHooks().OnHitEffect(nEffect, (l + r) / 2, (t + btm) / 2, nSize);
}

static int DamageOf(int nPower, int nDefense)
{
    // A power of 0 or below is used as it is: a negative power heals, defence aside.
    if (nPower <= 0) return nPower;
    // Examples: power 50 against defence 10 deals 40. Power 50 against defence 80 deals 0, because
    // defence never turns a hit into a heal.
    int64_t d = (int64_t)nPower - nDefense;
    return (int)std::max<int64_t>(0, std::min<int64_t>(d, MAX_DAMAGE));
}

int cGameActor::TakeHitFromActor(cGameActor* pAttacker, int* pDamage, int* pImpact)
{
    const cGameActor& A = *pAttacker;
    int d = DamageOf(A.m_Chara.m_nBodyPower, m_Chara.m_nDefense);
    // An invincible target reports 0 damage. A negative d still heals it, since ChangeHp blocks
    // only non-positive deltas.
    if (pDamage) *pDamage = m_Chara.m_cInvincible ? 0 : d;
    int nDead = ChangeHp(-d, 0, 1);
    ShowHitEffect(A.m_Chara.m_sBodyEffect, m_CharaBox, A.m_CharaBox, A.Scale());
    // Cleared first, so the caller reads 0 unless the knock-back sets it.
    if (pImpact) *pImpact = 0;
    KnockBackByActor(A, pImpact);
    return nDead;
}

int cGameActor::TakeHitFromShot(cGameShot* pShot, int* pDamage, int* pImpact)
{
    const cGameShot& S = *pShot;
    int d = DamageOf(S.m_Shot.m_nPower, m_Chara.m_nDefense);
    if (pDamage) *pDamage = m_Chara.m_cInvincible ? 0 : d;
    int nDead = ChangeHp(-d, 0, 1);
    ShowHitEffect(S.m_Shot.m_sEffect, m_ShotBox, S.m_Box, EntryScale(S.m_Shot.m_cGiant));
    if (pImpact) *pImpact = 0;
    KnockBackByShot(S, pImpact);
    return nDead;
}

void cGameActor::KnockBackByShot(const cGameShot& shot, int* pApplied)
{
    // A moving shot pushes along its own speed. Otherwise the push is horizontal only, by the
    // shot's direction sign.
    if (shot.m_bShot) StartImpact(shot.m_Shot.m_cImpact, shot.m_dSpeedX, shot.m_dSpeedY, pApplied);
    else StartImpact(shot.m_Shot.m_cImpact, shot.DirSign(), 0, pApplied);
}

// --- hit events ---------------------------------------------------------------------------

void cGameActor::TriggerHitFlowsActor(cGameActor* pAttacker, int nDamage, int nImpact)
{
    cGameActor& A = *pAttacker;
    // A summoned attack names its summoner, which hears of its hits through the ID filter.
    cGameActor* P = (A.m_pParent && A.m_bAttack) ? A.m_pParent : nullptr;
    // The victim's events name the summoner as the other side; the summoner's own events carry the
    // attacker's m_nAttackFlowId as the ID filter.
    cGameActor* pOther = P ? P : &A;
    int nId = A.m_nAttackFlowId;
    // Damage events fire only for an attacker with nonzero body power, and impact events only for
    // nonzero body impact. The "taken" variants also need damage of 1 or more, or an applied
    // impact.
    if (A.m_Chara.m_nBodyPower != 0) {
        TriggerFlowsArg(EV_DAMAGE, pOther, 0);
        if (nDamage >= 1) TriggerFlowsArg(EV_DAMAGE_TAKEN, pOther, 0);
        if (P) {
            P->TriggerFlowsArg(EV_ATTACK_DAMAGE, this, nId);
            if (nDamage >= 1) P->TriggerFlowsArg(EV_ATTACK_DAMAGE_TAKEN, this, nId);
        }
    }
    if (A.m_Chara.m_cBodyImpact != 0) {
        TriggerFlowsArg(EV_IMPACT, pOther, 0);
        if (nImpact != 0) TriggerFlowsArg(EV_IMPACT_TAKEN, pOther, 0);
        if (P) {
            P->TriggerFlowsArg(EV_ATTACK_IMPACT, this, nId);
            if (nImpact != 0) P->TriggerFlowsArg(EV_ATTACK_IMPACT_TAKEN, this, nId);
        }
    }
}

void cGameActor::TriggerHitFlowsShot(cGameShot* pShot, int nDamage, int nImpact)
{
    cGameShot& S = *pShot;
    // The owner may be null; the victim's events then pass no other side, and no owner events
    // fire.
    cGameActor* O = S.m_pOwner;
    bool bAttack = O && S.m_bAttack;
    if (S.m_Shot.m_nPower != 0) {
        TriggerFlowsArg(EV_DAMAGE, O, 0);
        if (nDamage >= 1) TriggerFlowsArg(EV_DAMAGE_TAKEN, O, 0);
        if (bAttack) {
            O->TriggerFlowsArg(EV_ATTACK_DAMAGE, this, S.m_nFlowId);
            if (nDamage >= 1) O->TriggerFlowsArg(EV_ATTACK_DAMAGE_TAKEN, this, S.m_nFlowId);
        }
    }
    if (S.m_Shot.m_cImpact != 0) {
        TriggerFlowsArg(EV_IMPACT, O, 0);
        if (nImpact != 0) TriggerFlowsArg(EV_IMPACT_TAKEN, O, 0);
        if (bAttack) {
            O->TriggerFlowsArg(EV_ATTACK_IMPACT, this, S.m_nFlowId);
            if (nImpact != 0) O->TriggerFlowsArg(EV_ATTACK_IMPACT_TAKEN, this, S.m_nFlowId);
        }
    }
}

// --- defeat -------------------------------------------------------------------------------

int cGameActor::Defeat()
{
    // The defeat flows fire, then RunFlow(1) runs, then the score is added and clamped to
    // 0..MAX_DAMAGE.
    TriggerFlows(EV_DEFEATED);
    RunFlow(1);
    int64_t nScore = (int64_t)g_Session.m_nScore + m_Chara.m_nScore;
    g_Session.m_nScore = (int)std::max<int64_t>(0, std::min<int64_t>(nScore, MAX_DAMAGE));
    int r = 0;
    cGameItem* pItem = GetDefeatItem();
    cStageScene* pScene = g_pStageScene;
    // A held defeat item is picked up at once, but only while the hero stands.
    if (pItem && pItem->m_bHeld && pScene && pScene->HeroStands()) r = pScene->PickUpItem(*pItem, pScene->Hero());
    // When the stage is ending, or the pickup returned 1, the actor is left unmarked and the
    // caller gets 1.
    if ((pScene && pScene->m_nEndRequest == 1) || r == 1) return 1;
    UnlinkTargets();
    m_bDefeated = 1;
    m_nDefeatFrames = 0;
    // From now on the actor only plays its death effect, which replaces any effect running.
    m_Effect.Start(m_Chara.m_sDeathEffect, m_Chara.m_cDeathEffectRun, 0);
    PlayHooks().OnDefeat(*this);
    return 0;
}
