/*
 * Carries out the block, character and item summon commands. Each looks up the record's entry in
 * the stage or common palette, copies it, and wraps scene, owner, record and copy in a launch
 * sink. The formation code calls that sink's Create once for each placed object. Each sink passes
 * the launch's current position to the matching stage scene spawner. Nothing is launched for an
 * entry number outside the palette.
 */
#include "game/engine/ShotSummon.h"
#include "game/engine/GameActor.h"
#include "game/engine/StageScene.h"
#include "model/palette/PaletteLists.h"

namespace {

// The record's palette: the stage palette when it asks for it, else the common one.
cPaletteLists* SummonPalette(const cEdShot& r) { return PaletteBySource(r.m_cPalette ? INHERIT_STAGE : INHERIT_COMMON); }

template <class T>
const T* Entry(const std::vector<T>& v, int nIndex)
{
    // Bounds-checked lookup: a negative index or one at or past the end gives nullptr, so an index
    // of -1 or size() launches nothing.
    return nIndex >= 0 && (size_t)nIndex < v.size() ? &v[(size_t)nIndex] : nullptr;
}

class cBlockSink : public cLaunchSink {
public:
    cBlockSink(cStageScene& s, cGameActor& o, const cEdShot& r, const cEdBlock& e) : s(s), o(o), r(r), e(e) {}
    void Create(const cShotLaunch& L) override { s.SpawnBlock(L.m_nCurX, L.m_nCurY, o.m_nDir, r, e); }
    cStageScene& s;
    cGameActor& o;
    const cEdShot& r;
    const cEdBlock& e;
};

class cCharaSink : public cLaunchSink {
public:
    cCharaSink(cStageScene& s, cGameActor& o, const cEdShot& r, const cEdChara& e) : s(s), o(o), r(r), e(e) {}
    void Create(const cShotLaunch& L) override
    {
        // With m_cReverseFacing set, the summoned character faces away from its owner: a direction
        // of 0 becomes 1, and any other becomes 0.
        int nDir = r.m_cReverseFacing ? !o.m_nDir : o.m_nDir;
        // Faction mode 1 takes the owner's faction, mode 2 the record's own faction, and any other
        // mode the palette entry's faction.
        int nFaction = r.m_cFactionMode == 1 ? o.m_Chara.m_cFaction : r.m_cFactionMode == 2 ? r.m_cFaction : e.m_cFaction;
        s.SpawnChara(s.m_lChara, L.m_nCurX, L.m_nCurY, nFaction, nDir, o.m_nDir, r, e, s.m_nNextCharaId, &o);
    }
    cStageScene& s;
    cGameActor& o;
    const cEdShot& r;
    const cEdChara& e;
};

class cItemSink : public cLaunchSink {
public:
    cItemSink(cStageScene& s, cGameActor& o, const cEdShot& r, const cEdItem& e) : s(s), o(o), r(r), e(e) {}
    void Create(const cShotLaunch& L) override
    {
        s.SpawnItem(s.m_lItem, L.m_nCurX, L.m_nCurY, o.m_nDir, r, e, s.m_nNextItemId);
    }
    cStageScene& s;
    cGameActor& o;
    const cEdShot& r;
    const cEdItem& e;
};

}  // namespace

void LaunchSummonBlock(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey)
{
    cPaletteLists* pPal = SummonPalette(r);
    const cEdBlock* pEntry = pPal ? Entry(pPal->m_vBlock, r.m_sEntry) : nullptr;
    if (!pEntry) return;
    cEdBlock entry = *pEntry;  // a summon may change the palette's cells; keep our own copy
    // In summon mode 2, SpawnBlock changes a cell at most once while its index is listed in
    // m_vChangedCells. Clearing the list here makes each launch start fresh.
    if (r.m_cSummonMode == 2) scene.m_vChangedCells.clear();
    cBlockSink sink(scene, owner, r, entry);
    // Blocks pass 32, the cell size in pixels used across the scene. Characters and items pass 32
    // times EntryScale of their entry's size.
    LaunchSummonFormation(sink, owner, r, 32, nStartKey);
}

void LaunchSummonChara(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey)
{
    cPaletteLists* pPal = SummonPalette(r);
    const cEdChara* pEntry = pPal ? Entry(pPal->m_vChara, r.m_sEntry) : nullptr;
    // Only character entries with control 1 are summoned; any other entry launches nothing.
    if (!pEntry || pEntry->m_cControl != 1) return;
    cEdChara entry = *pEntry;
    cCharaSink sink(scene, owner, r, entry);
    LaunchSummonFormation(sink, owner, r, 32 * EntryScale(entry.m_cSize), nStartKey);
}

void LaunchSummonItem(cStageScene& scene, cGameActor& owner, const cEdShot& r, int nStartKey)
{
    cPaletteLists* pPal = SummonPalette(r);
    const cEdItem* pEntry = pPal ? Entry(pPal->m_vItem, r.m_sEntry) : nullptr;
    if (!pEntry) return;
    cEdItem entry = *pEntry;
    cItemSink sink(scene, owner, r, entry);
    LaunchSummonFormation(sink, owner, r, 32 * EntryScale(entry.m_cSize), nStartKey);
}
