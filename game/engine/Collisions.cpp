// Collisions between factions: shots against actors, actors against actors with their body
// attacks, and shots against shots; and the hero's pick-up of items.
//
// Objects are visited in the order of the rules (faction by faction, each faction's list in
// creation order), but the boxes a shot or an actor may meet are found through an index of
// each faction by columns of the stage, so that a pass costs what the objects and their
// overlapping pairs cost and not the product of the list sizes.
#include "game/data/PaletteAccess.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/ShotList.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>

static bool BoxesOverlap(const cHitBox& a, const cHitBox& b)
{
    return a.m_dLeft <= b.m_dRight && b.m_dLeft <= a.m_dRight && a.m_dTop <= b.m_dBottom && b.m_dTop <= a.m_dBottom;
}

// --- the index of a faction's boxes -------------------------------------------------------

void cBoxIndex::Build(const std::vector<cGameActor*>& vActor, cHitBox cGameActor::*pBox)
{
    // Columns of 64 pixels over the span of the boxes; a box is filed under every column it
    // reaches. Building is linear in the boxes, a look-up costs the boxes near it.
    for (std::vector<size_t>& v : m_vColumn) v.clear();
    const size_t nCount = vActor.size();
    m_nCount = nCount;
    if (nCount == 0) return;
    double dMin = (vActor[0]->*pBox).m_dLeft, dMax = (vActor[0]->*pBox).m_dRight;
    for (size_t i = 1; i < nCount; i++) {
        const cHitBox& b = vActor[i]->*pBox;
        dMin = std::min(dMin, b.m_dLeft);
        dMax = std::max(dMax, b.m_dRight);
    }
    m_dOrigin = dMin;
    size_t nColumns = std::min<size_t>((size_t)((dMax - dMin) / COLUMN_WIDTH) + 1, MAX_COLUMNS);
    m_dWidth = std::max(COLUMN_WIDTH, (dMax - dMin) / (double)nColumns + 1e-6);
    if (m_vColumn.size() < nColumns) m_vColumn.resize(nColumns);
    m_nColumns = nColumns;
    for (size_t i = 0; i < nCount; i++) {
        const cHitBox& b = vActor[i]->*pBox;
        size_t c0 = Column(b.m_dLeft), c1 = Column(b.m_dRight);
        for (size_t c = c0; c <= c1; c++) m_vColumn[c].push_back(i);
    }
}

size_t cBoxIndex::Column(double x) const
{
    double d = (x - m_dOrigin) / m_dWidth;
    if (!(d > 0)) return 0;  // also NaN
    if (d >= (double)(m_nColumns - 1)) return m_nColumns - 1;
    return (size_t)d;
}

void cBoxIndex::Find(double dLeft, double dRight, std::vector<size_t>& vOut) const
{
    vOut.clear();
    if (m_nCount == 0 || m_nColumns == 0) return;
    size_t c0 = Column(dLeft), c1 = Column(dRight);
    for (size_t c = c0; c <= c1; c++) vOut.insert(vOut.end(), m_vColumn[c].begin(), m_vColumn[c].end());
    // Back into list order, as the rules visit them, each once.
    std::sort(vOut.begin(), vOut.end());
    vOut.erase(std::unique(vOut.begin(), vOut.end()), vOut.end());
}

// Up to this many boxes a look-up tests them all rather than build an index.
static const size_t SCAN_LIMIT = 8;

// Every index of a list, in list order: the candidates of a look-up without an index.
static void AllIndexes(size_t n, std::vector<size_t>& vOut)
{
    vOut.resize(n);
    for (size_t i = 0; i < n; i++) vOut[i] = i;
}

// --- faction lists ----------------------------------------------------------------------

void cStageScene::BuildFactionActors()
{
    m_vFactionActor.resize(SHOT_FACTION_COUNT);
    for (std::vector<cGameActor*>& v : m_vFactionActor) v.clear();
    auto add = [this](cGameActor& a) {
        if (a.m_nFaction >= 0 && a.m_nFaction < SHOT_FACTION_COUNT) m_vFactionActor[(size_t)a.m_nFaction].push_back(&a);
    };
    if (!m_vPlayer.empty()) add(Hero());
    // With no erase pending (the count SweepErased goes by) no character carries the mark: the
    // walk then reads only the faction.
    const bool bAnyErased = m_nErasePending != 0;
    for (cGameChara& c : m_lChara)
        if (!bAnyErased || !c.m_bErasePending) add(c);
}

void cStageScene::SweepShots()
{
    bool bAny = false;
    for (cGameShot& s : m_lShot)
        if (s.m_bDone || s.m_bErased) bAny = true;
    if (!bAny) return;
    for (std::vector<cGameShot*>& v : m_vFactionShot)
        v.erase(std::remove_if(v.begin(), v.end(), [](cGameShot* p) { return p->m_bDone || p->m_bErased; }), v.end());
    m_lShot.remove_if([](const cGameShot& s) { return s.m_bDone || s.m_bErased; });
}

// A shot that has an effect on what it hits: power, impact or an item to give.
static const cEdItem* ShotItem(const cGameShot& s) { return GetPaletteItem(s.m_Shot.m_cDropSrc, s.m_Shot.m_sDropItem); }
static bool ShotHasEffect(const cGameShot& s)
{
    return s.m_Shot.m_nPower != 0 || s.m_Shot.m_cImpact != 0 || ShotItem(s) != nullptr;
}

static bool IsActorHittable(const cGameActor& a, bool bViewOnly)
{
    if (bViewOnly && !a.m_bOnScreen) return false;
    return a.m_bActive && !a.m_bDefeated;
}

static bool IsChara(const cGameActor& a, cStageScene& s) { return s.m_vPlayer.empty() || &a != &s.Hero(); }
static bool IsBlockChara(const cGameActor& a) { return a.m_Chara.m_cBlockChara != 0 && a.m_nControl != 0; }

// One shot meeting one actor; a non-zero result ends the pass.
int cStageScene::ShotHitsActor(cGameShot& s, cGameActor& v)
{
    const bool bEffect = ShotHasEffect(s);
    if (bEffect && v.HasNoHitTime()) return 0;
    const bool bEffective = bEffect || !g_System.m_bCompat759NoEffectShot;
    v.TriggerFlowsArg(EV_SHOT_HIT, s.m_pOwner, 0);
    if (s.m_pOwner && s.m_bAttack) s.m_pOwner->TriggerFlowsArg(EV_ATTACK_HIT, &v, s.m_nFlowId);
    if (!bEffective) return 0;
    int nDamage = 0, nImpact = 0;
    int nDead = v.TakeHitFromShot(&s, &nDamage, &nImpact);
    v.TriggerHitFlowsShot(&s, nDamage, nImpact);
    if (nDead) {
        if (v.m_nControl != 0) PlaySE(SE_ENEMY_DEATH);
        int r = OnActorKilled(v);
        if (r) return r;
    } else {
        PlaySE(SE_DAMAGE);
        if (g_System.m_bCompat759NoEffectShot || bEffect) v.StartNoHitTime();
    }
    // The shot's fate: a sword remembers what it hit and swings on; a flying shot does so only
    // when it pierces that kind of actor, else it goes once its faction has been tested.
    bool bPierce = !s.m_bShot ||
                   (IsChara(v, *this) && IsBlockChara(v) ? s.m_Shot.m_cPierceBlockChara : s.m_Shot.m_cPierceChara);
    if (bPierce) s.m_lHit.push_back(&v);
    else s.m_bEraseAfterFaction = 1;
    if (const cEdItem* pEntry = ShotItem(s)) {
        if (HeroStands()) {
            cEdItem e = *pEntry;
            cGameItem item;
            item.SetupFromEntry(m_nNextItemId++, e, 0);
            item.m_bActive = 1;
            int r = PickUpItem(item, Hero());
            if (r) return r;
        }
    }
    return 0;
}

int cStageScene::CollideShots()
{
    const bool bViewOnly = g_Stage.m_bNoDamageOffScreen != 0;
    std::vector<size_t> vFound;
    for (int sf = 0; sf < SHOT_FACTION_COUNT; sf++) {
        std::vector<cGameShot*>& vShot = m_vFactionShot[(size_t)sf];
        if (vShot.empty()) continue;
        for (int af = 0; af < SHOT_FACTION_COUNT; af++) {
            if (af == sf) continue;
            std::vector<cGameActor*>& vActor = m_vFactionActor[(size_t)af];
            if (vActor.empty()) continue;
            // A few actors are tested one by one; more through the index of their boxes.
            const bool bScan = vActor.size() <= SCAN_LIMIT;
            cBoxIndex& idx = m_aActorShotIndex[af];
            if (!bScan && !m_abActorShotIndexBuilt[af]) {
                idx.Build(vActor, &cGameActor::m_ShotBox);
                m_abActorShotIndexBuilt[af] = true;
            }
            // Indexes, not iterators: a hit may give an item whose commands add shots.
            for (size_t k = 0; k < vShot.size(); k++) {
                cGameShot& s = *vShot[k];
                if (s.m_bDone || s.m_bErased || (bViewOnly && !s.m_bOnScreen)) continue;
                if (bScan) AllIndexes(vActor.size(), vFound);
                else idx.Find(s.m_Box.m_dLeft, s.m_Box.m_dRight, vFound);
                for (size_t i : vFound) {
                    if (i >= vActor.size()) continue;
                    cGameActor& v = *vActor[i];
                    if (!IsActorHittable(v, bViewOnly) || v.m_Chara.m_cInvincible == 2) continue;
                    if (!BoxesOverlap(v.m_ShotBox, s.m_Box)) continue;
                    if (std::find(s.m_lHit.begin(), s.m_lHit.end(), &v) != s.m_lHit.end()) continue;
                    int r = ShotHitsActor(s, v);
                    if (r) return r;
                    if (s.m_bDone) break;
                }
                if (s.m_bEraseAfterFaction && !s.m_bDone) s.m_bErased = 1;
            }
        }
    }
    return 0;
}

// --- actors against actors ---------------------------------------------------------------

// The party that an actor's contact names: the summoner of a summoned attacker.
static cGameActor* Summoner(cGameActor& a) { return (a.m_pParent && a.m_bAttack) ? a.m_pParent : nullptr; }

static void TouchEvents(cGameActor& self, cGameActor& other)
{
    if (cGameActor* pOwner = Summoner(other)) {
        self.TriggerFlowsArg(EV_TOUCH_CHARA, pOwner, 0);
        pOwner->TriggerFlowsArg(EV_ATTACK_HIT, &self, other.m_nAttackFlowId);
    } else {
        self.TriggerFlowsArg(EV_TOUCH_CHARA, &other, 0);
    }
}

static bool HasBodyAttack(const cGameActor& a) { return a.m_Chara.m_nBodyPower != 0 || a.m_Chara.m_cBodyImpact != 0; }

int cStageScene::BodyHit(cGameActor& P, cGameActor& R)
{
    const bool bP = P.HasNoHitTimeFor(R.m_nObjId);
    const bool bR = R.HasNoHitTimeFor(P.m_nObjId);
    if (!bP) TouchEvents(P, R);
    if (!bR) TouchEvents(R, P);
    const bool bHitP = !bP && HasBodyAttack(R);
    const bool bHitR = !bR && HasBodyAttack(P);
    int nDeadP = 0, nDeadR = 0, nDmgP = 0, nImpP = 0, nDmgR = 0, nImpR = 0;
    if (g_System.m_bCompat759DamageTiming) {
        if (bHitP) {
            nDeadP = P.TakeHitFromActor(&R, &nDmgP, &nImpP);
            P.TriggerHitFlowsActor(&R, nDmgP, nImpP);
        }
        if (bHitR) {
            nDeadR = R.TakeHitFromActor(&P, &nDmgR, &nImpR);
            R.TriggerHitFlowsActor(&P, nDmgR, nImpR);
        }
    } else {
        if (bHitP) nDeadP = P.TakeHitFromActor(&R, &nDmgP, &nImpP);
        if (bHitR) nDeadR = R.TakeHitFromActor(&P, &nDmgR, &nImpR);
        if (bHitP) P.TriggerHitFlowsActor(&R, nDmgP, nImpP);
        if (bHitR) R.TriggerHitFlowsActor(&P, nDmgR, nImpR);
    }
    if (!bHitP && !bHitR) return 0;
    PlaySE(SE_DAMAGE);
    auto settle = [this](cGameActor& a, cGameActor& other, int nDead) {
        if (nDead) {
            if (a.m_nControl != 0) PlaySE(SE_ENEMY_DEATH);
            return OnActorKilled(a);
        }
        a.StartNoHitTimeFor(other.m_nObjId);
        return 0;
    };
    if (bHitP) {
        int r = settle(P, R, nDeadP);
        if (r) return r;
    }
    if (bHitR) {
        int r = settle(R, P, nDeadR);
        if (r) return r;
    }
    return 0;
}

int cStageScene::CollideBodies()
{
    const bool bViewOnly = g_Stage.m_bNoDamageOffScreen != 0;
    auto takesPart = [bViewOnly](const cGameActor& a) {
        return IsActorHittable(a, bViewOnly) && !IsBlockChara(a);
    };
    std::vector<size_t> vFound;
    for (int i = 0; i < SHOT_FACTION_COUNT; i++) {
        std::vector<cGameActor*>& vI = m_vFactionActor[(size_t)i];
        if (vI.empty()) continue;
        for (int j = i + 1; j < SHOT_FACTION_COUNT; j++) {
            std::vector<cGameActor*>& vJ = m_vFactionActor[(size_t)j];
            if (vJ.empty()) continue;
            // One or two actors (the hero's faction, say) meet the other faction one by one:
            // indexing it would cost more than testing it.
            const bool bScan = vJ.size() <= SCAN_LIMIT || vI.size() <= 2;
            cBoxIndex& idx = m_aActorBodyIndex[j];
            if (!bScan && !m_abActorBodyIndexBuilt[j]) {
                idx.Build(vJ, &cGameActor::m_CharaBox);
                m_abActorBodyIndexBuilt[j] = true;
            }
            for (size_t p = 0; p < vI.size(); p++) {
                cGameActor& P = *vI[p];
                if (!takesPart(P)) continue;
                if (bScan) AllIndexes(vJ.size(), vFound);
                else idx.Find(P.m_CharaBox.m_dLeft, P.m_CharaBox.m_dRight, vFound);
                for (size_t k : vFound) {
                    if (k >= vJ.size()) continue;
                    cGameActor& R = *vJ[k];
                    if (!takesPart(R) || !takesPart(P)) continue;
                    if (!BoxesOverlap(P.m_CharaBox, R.m_CharaBox)) continue;
                    int r = BodyHit(P, R);
                    if (r) return r;
                }
            }
        }
    }
    return 0;
}

// --- shots against shots -------------------------------------------------------------------

void cStageScene::CollideShotPairs()
{
    for (int i = 0; i < SHOT_FACTION_COUNT; i++) {
        std::vector<cGameShot*>& vI = m_vFactionShot[(size_t)i];
        if (vI.empty()) continue;
        for (int j = i + 1; j < SHOT_FACTION_COUNT; j++) {
            std::vector<cGameShot*>& vJ = m_vFactionShot[(size_t)j];
            if (vJ.empty()) continue;
            // Only shots that vanish on shots take part; most shots do not.
            bool bAnyI = false, bAnyJ = false;
            for (cGameShot* p : vI) bAnyI = bAnyI || p->m_Shot.m_cShotVanish;
            for (cGameShot* p : vJ) bAnyJ = bAnyJ || p->m_Shot.m_cShotVanish;
            if (!bAnyI && !bAnyJ) continue;
            for (cGameShot* pA : vI) {
                cGameShot& A = *pA;
                if (A.m_bDone || A.m_bErased) continue;
                bool bMarked = false;
                for (cGameShot* pB : vJ) {
                    cGameShot& B = *pB;
                    if (B.m_bDone || B.m_bErased) continue;
                    const bool bA = A.m_Shot.m_cShotVanish != 0, bB = B.m_Shot.m_cShotVanish != 0;
                    if (!bA && !bB) continue;
                    if (!BoxesOverlap(A.m_Box, B.m_Box)) continue;
                    if (bA && bB) {
                        signed char a = A.m_Shot.m_cVanishValue, b = B.m_Shot.m_cVanishValue;
                        if (b > a) {
                            bMarked = true;
                        } else if (a == b) {
                            bMarked = true;
                            B.m_bErased = 1;
                        } else {
                            B.m_bErased = 1;
                        }
                    } else if (bA) {
                        bMarked = true;
                    } else {
                        B.m_bErased = 1;
                    }
                }
                if (bMarked) A.m_bErased = 1;
            }
        }
    }
}

int cStageScene::CollideFactions()
{
    m_bInCollision = 1;
    int r = CollideFactionPass();
    m_bInCollision = 0;
    SweepShots();
    return r;
}

int cStageScene::CollideFactionPass()
{
    BuildFactionActors();
    std::fill(std::begin(m_abActorShotIndexBuilt), std::end(m_abActorShotIndexBuilt), false);
    std::fill(std::begin(m_abActorBodyIndexBuilt), std::end(m_abActorBodyIndexBuilt), false);
    // The shots meet actors only in the steps that the stage's shot-hit level chooses.
    size_t nStep = m_nStep > 0 ? (size_t)m_nStep - 1 : 0;
    bool bShotStep = m_vShotHitStep.empty() || (nStep < m_vShotHitStep.size() && m_vShotHitStep[nStep]);
    if (bShotStep) {
        int r = CollideShots();
        if (r) return r;
    }
    SweepShots();
    int r = CollideBodies();
    if (r) return r;
    CollideShotPairs();
    return 0;
}

// --- items --------------------------------------------------------------------------------

int cStageScene::PickUpItems(cGamePlayer& p)
{
    for (auto it = m_lItem.begin(); it != m_lItem.end();) {
        cGameItem& item = *it;
        auto next = std::next(it);
        if (!item.m_bActive || item.m_bHeld || item.m_Item.m_cTakeType == 2) {
            it = next;
            continue;
        }
        const cHitBox& b = p.m_ItemBox;
        if (item.IsPosInBox(b.m_dLeft, b.m_dTop, b.m_dRight, b.m_dBottom)) {
            p.TriggerFlowsArg(EV_ITEM_TOUCH, &item, 0);
            bool bCounts = true;
            if (item.m_Item.m_cTakeType == 1) {
                bCounts = p.IsNewContact(&item);
                if (bCounts) p.m_lContact.push_back(&item);
            }
            if (bCounts) {
                int r = PickUpItem(item, p);
                if (item.m_Item.m_cTakeType == 0) {
                    p.RemoveContact(&item);
                    PlayHooks().OnErase(item);
                    m_lItem.erase(it);
                }
                if (r) return r;
            }
        } else if (item.m_Item.m_cTakeType == 1) {
            p.RemoveContact(&item);
        }
        it = next;
    }
    return 0;
}
