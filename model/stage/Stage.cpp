/*
 * The editor's stage record: its version-dependent fields, its defaults, the step values derived
 * from the hit level, and the reading and writing of its palette and three placement grids.
 * ReadFields takes the fields, rank items, vanish parts and palette lists. It then reads the
 * cells, as a sparse grid keyed by cell index or, with m_bPlacedList, as plain lists, followed by
 * the backgrounds, variable info and end mark. Upgrade and Normalize come last. WriteFields
 * normalizes first and writes in the same order. Reading, writing and validation hold a
 * cStagePaletteOverride on m_Palette, so entries resolve parents and references in this stage's
 * own palette.
 */
#include "model/stage/Stage.h"
#include "common/log/Log.h"
#include "common/util/Container.h"
#include "model/database/Database.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/Inherit.h"
#include "model/stage/Grid.h"
#include "model/system/PrjOption.h"
#include <algorithm>
#include <cstring>

// Reset reads m_bPlacedList, so the flags get their values before it runs.
cEdStage::cEdStage()
    : m_nStepRate(0), m_nWheelDir(0), m_bFindNewest(0), m_bLoaded(0), m_bCancelRead(0), m_bPlacedList(0)
{
    Reset();
}

void cEdStage::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    // Fields are registered in file order. A field guarded by a version is left out for a file
    // older than that version, and Upgrade gives it a value after such a read.
    ClearFields();
    AddFieldInt(&m_nWidth);
    AddFieldInt(&m_nPitch);
    AddFieldInt(&m_nPitchShift);
    AddFieldInt(&m_nHeight);
    AddFieldInt(&m_bScrollMinX);
    AddFieldInt(&m_bScrollMaxX);
    AddFieldInt(&m_bScrollMinY);
    AddFieldInt(&m_bScrollMaxY);
    AddFieldInt(&m_nScrollMinX);
    AddFieldInt(&m_nScrollMaxX);
    AddFieldInt(&m_nScrollMinY);
    AddFieldInt(&m_nScrollMaxY);
    AddFieldInt(&m_nFrameRate);
    AddFieldInt(&m_bTimeLimit);
    AddFieldInt(&m_nTimeLimit);
    AddFieldInt(&m_nWarnTime);
    AddFieldInt(&m_nScrollTypeX);
    AddFieldInt(&m_nScrollTypeY);
    AddFieldInt(&m_nAutoScrollX);
    AddFieldInt(&m_nAutoScrollY);
    AddFieldDouble(&m_dGravity);
    AddFieldInt(&m_nHitLevel);
    AddFieldInt(&m_nShotHitLevel);
    AddFieldInt(&m_nBgm);
    if (v >= 166) AddFieldInt(&m_bBgmLoop);
    if (v >= 199) AddFieldInt(&m_bBgmKeep);
    AddFieldInt(&m_bUseZ);
    AddFieldInt(&m_bStockLoad);
    AddFieldInt(&m_bStockSave);
    if (v >= 183) AddFieldInt(&m_bStatusWindow);
    if (v >= 184) AddFieldInt(&m_bNoWaitClear);
    if (v >= 968) AddFieldInt(&m_bReplaySave);
    AddFieldInt(&m_bShowStage);
    if (v >= 225) AddFieldInt(&m_bShowReady);
    AddFieldInt(&m_bShowClear);
    AddFieldInt(&m_bShowGameOver);

    if (v >= 200) {
        AddFieldInt(&m_nPlayerBlockWalkW);
        AddFieldInt(&m_nPlayerBlockWalkH);
        AddFieldInt(&m_nPlayerBlockFlyW);
        AddFieldInt(&m_nPlayerBlockFlyH);
    }
    AddFieldInt(&m_nPlayerCharaWalkW);
    AddFieldInt(&m_nPlayerCharaWalkH);
    if (v >= 155) {
        AddFieldInt(&m_nPlayerCharaFlyW);
        AddFieldInt(&m_nPlayerCharaFlyH);
    }
    AddFieldInt(&m_nPlayerShotW);
    AddFieldInt(&m_nPlayerShotH);
    AddFieldInt(&m_nPlayerItemW);
    AddFieldInt(&m_nPlayerItemH);
    if (v >= 200) {
        AddFieldInt(&m_nPlayerBlockWalkPos);
        AddFieldInt(&m_nPlayerBlockFlyPos);
    }
    if (v >= 155) {
        AddFieldInt(&m_nPlayerCharaWalkPos);
        AddFieldInt(&m_nPlayerCharaFlyPos);
    }
    if (v >= 200) AddFieldInt(&m_nPlayerBlockShow);
    AddFieldInt(&m_nPlayerCharaShow);
    AddFieldInt(&m_nPlayerShotShow);
    AddFieldInt(&m_nPlayerItemShow);
    if (v >= 200) AddFieldInt(&m_nPlayerBlockColor);
    AddFieldInt(&m_nPlayerCharaColor);
    AddFieldInt(&m_nPlayerShotColor);
    AddFieldInt(&m_nPlayerItemColor);
    if (v >= 200) {
        AddFieldInt(&m_nEnemyBlockWalkW);
        AddFieldInt(&m_nEnemyBlockWalkH);
        AddFieldInt(&m_nEnemyBlockFlyW);
        AddFieldInt(&m_nEnemyBlockFlyH);
    }
    AddFieldInt(&m_nEnemyCharaWalkW);
    AddFieldInt(&m_nEnemyCharaWalkH);
    if (v >= 155) {
        AddFieldInt(&m_nEnemyCharaFlyW);
        AddFieldInt(&m_nEnemyCharaFlyH);
    }
    AddFieldInt(&m_nEnemyShotW);
    AddFieldInt(&m_nEnemyShotH);
    if (v >= 200) {
        AddFieldInt(&m_nEnemyBlockWalkPos);
        AddFieldInt(&m_nEnemyBlockFlyPos);
    }
    if (v >= 155) {
        AddFieldInt(&m_nEnemyCharaWalkPos);
        AddFieldInt(&m_nEnemyCharaFlyPos);
    }
    AddFieldInt(&m_nItemCharaW);
    AddFieldInt(&m_nItemCharaH);
    AddFieldInt(&m_nPlayerShotCharaW);
    AddFieldInt(&m_nPlayerShotCharaH);
    AddFieldInt(&m_nPlayerShotShotW);
    AddFieldInt(&m_nPlayerShotShotH);
    AddFieldInt(&m_nEnemyShotCharaW);
    AddFieldInt(&m_nEnemyShotCharaH);
    AddFieldInt(&m_nEnemyShotShotW);
    AddFieldInt(&m_nEnemyShotShotH);

    AddFieldInt(&m_nUndoCount);
    AddFieldInt(&m_nPixelWidth);
    AddFieldInt(&m_nPixelHeight);
    AddFieldInt(&m_nSteps);
    AddFieldDouble(&m_dSteps);
    AddFieldDouble(&m_dSteps2);
    AddFieldDouble(&m_dSpeedCap);
    AddFieldDouble(&m_dStepGravity);
    AddFieldDouble(&m_dStepSpeedCap);
    AddFieldInt(&m_nSteps8);
    AddFieldInt(&m_bNoDamageOffScreen);
    AddFieldInt(&m_nPlayerSameHitWait);
    AddFieldInt(&m_nPlayerHitWait);
    AddFieldInt(&m_nEnemySameHitWait);
    AddFieldInt(&m_nEnemyHitWait);
    AddFieldString(m_strName);
}

void cEdStage::ReleaseGrids()
{
    m_vCellBlock.clear();
    m_vCellChara.clear();
    m_vCellItem.clear();
}

void cEdStage::Reset()
{
    cEdRecord::Reset();
    // The base reset comes first. The grids are then released and each palette list is left with
    // one default entry, before the fields below take their defaults.
    ReleaseGrids();
    m_Palette.ResetLists();

    m_bTimeLimit = 0;
    m_nTimeLimit = 200;
    m_nWarnTime = 20;
    m_dGravity = 0.4;
    m_nFrameRate = 60;
    m_nShotHitLevel = 0;
    m_bUseZ = 1;
    m_bNoDamageOffScreen = 1;
    m_bStatusWindow = 1;
    m_bNoWaitClear = 0;
    m_bShowStage = 0;
    m_bShowReady = 1;
    m_bShowClear = 1;
    m_bShowGameOver = 1;
    m_nPlayerHitWait = 0;
    m_nEnemyHitWait = 0;
    m_nPlayerSameHitWait = 30;
    m_nEnemySameHitWait = 30;

    m_vBack.assign(1, cEdStageBack());
    m_vBack[0].m_bByColor = 1;
    m_vRankItem.assign(STAGE_RANK_ITEM_COUNT, 1);
    // Enemies through items start at all zeros. The two shot kinds are set after the loop, so they
    // keep their own values whether or not the range covers them.
    for (int k = VANISH_ENEMY; k <= VANISH_ITEM; k++) m_aVanish[k].SetValues(0, 0, 0, 0, 0, 0, 0, 0);
    m_aVanish[VANISH_HERO_SHOT].SetValues(1, 1, 1, 1, 0, 0, 0, 0);
    m_aVanish[VANISH_ENEMY_SHOT].SetValues(1, 1, 1, 1, 10, 10, 10, 10);

    // Collision ranges, as { member, value } in the order of the fields.
    const std::pair<int*, int> aRanges[] = {
        {&m_nPlayerBlockWalkW, 16}, {&m_nPlayerBlockWalkH, 24}, {&m_nPlayerBlockFlyW, 16},
        {&m_nPlayerBlockFlyH, 16},  {&m_nPlayerCharaWalkW, 16}, {&m_nPlayerCharaWalkH, 24},
        {&m_nPlayerCharaFlyW, 16},  {&m_nPlayerCharaFlyH, 16},  {&m_nPlayerShotW, 12},
        {&m_nPlayerShotH, 8},       {&m_nPlayerItemW, 16},      {&m_nPlayerItemH, 16},
        {&m_nPlayerBlockWalkPos, 1}, {&m_nPlayerBlockFlyPos, 0}, {&m_nPlayerCharaWalkPos, 1},
        {&m_nPlayerCharaFlyPos, 0}, {&m_nEnemyBlockWalkW, 16},  {&m_nEnemyBlockWalkH, 24},
        {&m_nEnemyBlockFlyW, 16},   {&m_nEnemyBlockFlyH, 16},   {&m_nEnemyCharaWalkW, 12},
        {&m_nEnemyCharaWalkH, 24},  {&m_nEnemyCharaFlyW, 12},   {&m_nEnemyCharaFlyH, 16},
        {&m_nEnemyShotW, 30},       {&m_nEnemyShotH, 30},       {&m_nEnemyBlockWalkPos, 1},
        {&m_nEnemyBlockFlyPos, 0},  {&m_nEnemyCharaWalkPos, 1}, {&m_nEnemyCharaFlyPos, 0},
        {&m_nItemCharaW, 28},       {&m_nItemCharaH, 28},       {&m_nPlayerShotCharaW, 16},
        {&m_nPlayerShotCharaH, 16}, {&m_nPlayerShotShotW, 16},  {&m_nPlayerShotShotH, 16},
        {&m_nEnemyShotCharaW, 16},  {&m_nEnemyShotCharaH, 16},  {&m_nEnemyShotShotW, 16},
        {&m_nEnemyShotShotH, 16},
    };
    for (const auto& r : aRanges) *r.first = r.second;

    m_nUndoCount = 1;
    // This must follow the gravity default, because the step gravity is derived from it. Level 10
    // gives 10 steps, a step rate of 60, a speed cap of 60 and a step gravity of 0.4 / 100 =
    // 0.004.
    SetHitLevel(10);
    SetSize(20, 15, 0, 0);
    // In the player's layout the grids are lists that the read fills, so any cells SetSize gave
    // them are released again.
    if (m_bPlacedList) ReleaseGrids();
    VecClearResize(m_vVarInfo, (size_t)VAR_COUNT);
}

void cEdStage::SetHitLevel(int nLevel)
{
    // A level below 1 names no step count (and would divide by zero).
    if (nLevel < 1) nLevel = 1;
    m_nHitLevel = nLevel;
    // Levels 1 to 10, and 20 and up, step by the level itself with a cap of 6 per step. Levels 11
    // to 19 step by the level less 10 under a fixed cap of 60. Level 15 gives b = 5, step rate 30,
    // speed cap 60, step speed cap 12, step gravity m_dGravity / 25 and m_nSteps8 40. Level 20
    // gives speed cap 120 and step speed cap 6.
    const bool bOwnLimit = nLevel <= 10 || nLevel >= 20;
    const int b = bOwnLimit ? nLevel : nLevel - 10;
    m_nSteps = b;
    m_dSteps = b;
    m_dSteps2 = (double)b * b;
    m_nStepRate = b * 6;
    m_dSpeedCap = bOwnLimit ? b * 6.0 : 60.0;
    m_dStepSpeedCap = m_dSpeedCap / b;
    m_dStepGravity = m_dGravity / ((double)b * b);
    m_nSteps8 = b * 8;
}

void cEdStage::ClampScrollLimits()
{
    // These only lower the limits. Minimum X is capped at the width less the view width, so it
    // turns negative for a map narrower than the view. Maximum X is capped at the last column, 19
    // for a 20-wide map.
    m_nScrollMinX = std::min(m_nScrollMinX, m_nWidth - STAGE_VIEW_WIDTH);
    m_nScrollMaxX = std::min(m_nScrollMaxX, m_nWidth - 1);
    m_nScrollMinY = std::min(m_nScrollMinY, m_nHeight - STAGE_VIEW_HEIGHT);
    m_nScrollMaxY = std::min(m_nScrollMaxY, m_nHeight - 1);
}

namespace {
// Gives a stage palette list with fewer than two entries its entry 1: the project's default
// entry of the kind, following its parent as the project options say for new stage entries.
template <class T>
void EnsureStageEntry(std::vector<T>& v, const T& def, int nListType)
{
    // A list of two or more entries is left alone. Otherwise resize adds entry 1, and also entry 0
    // for an empty list, before entry 1 is copied from the default and given its parent.
    if (v.size() >= 2) return;
    v.resize(2);
    v[1] = def;
    T::SetInheritParent(v[1], nListType, g_PrjOption.m_nDefInheritKind[SIT_STAGE][nListType], 1,
                        g_PrjOption.DefInheritCheck[SIT_STAGE][nListType]);
}

void CheckRefs(cEdBlock& e) { e.CheckItemRef(); }
void CheckRefs(cEdChara& e) { e.CheckCommandRefs(); }
void CheckRefs(cEdItem& e) { e.CheckCommandRefs(); }

// A palette list, or the held entries of a grid.
template <class C>
void ValidateList(C& v, bool bRefs)
{
    // On a cCellGrid this visits only held entries, so empty cells are neither validated nor
    // checked.
    for (auto& e : v) {
        e.Validate();
        if (bRefs) CheckRefs(e);
    }
}
} // namespace

void cEdStage::Normalize()
{
    // Held for the whole pass, so references are checked against this stage's palette even when
    // another stage is registered.
    cStagePaletteOverride over(m_Palette);
    ClampScrollLimits();
    // Keeps the level within 1 to 19 and derives the step values again. A level of 25 becomes 19,
    // whose step base is 9.
    SetHitLevel(std::max(1, std::min(19, m_nHitLevel)));
    if (IndexOutside(m_nBgm, g_Database.m_vBgm.size())) m_nBgm = 0;
    // The stage entries are added before validation, so entry 1 is validated and checked along
    // with the rest. Unlike ValidateAll, each entry's references are checked right after its own
    // validation.
    EnsureStageEntry(m_Palette.m_vBlock, g_PrjOption.m_DefBlock, LIST_BLOCK);
    EnsureStageEntry(m_Palette.m_vChara, g_PrjOption.m_DefChara, LIST_CHARA);
    EnsureStageEntry(m_Palette.m_vItem, g_PrjOption.m_DefItem, LIST_ITEM);
    ValidateList(m_Palette.m_vBlock, true);
    ValidateList(m_Palette.m_vChara, true);
    ValidateList(m_Palette.m_vItem, true);
    ValidateList(m_vCellBlock, true);
    ValidateList(m_vCellChara, true);
    ValidateList(m_vCellItem, true);
}

void cEdStage::ValidateAll(int bRefs)
{
    cStagePaletteOverride over(m_Palette);
    // Every entry is validated before any reference is checked against the lists.
    ValidateList(m_Palette.m_vBlock, false);
    ValidateList(m_Palette.m_vChara, false);
    ValidateList(m_Palette.m_vItem, false);
    ValidateList(m_vCellBlock, false);
    ValidateList(m_vCellChara, false);
    ValidateList(m_vCellItem, false);
    if (!bRefs) return;
    for (auto& e : m_Palette.m_vBlock) CheckRefs(e);
    for (auto& e : m_Palette.m_vChara) CheckRefs(e);
    for (auto& e : m_Palette.m_vItem) CheckRefs(e);
    for (auto& e : m_vCellBlock) CheckRefs(e);
    for (auto& e : m_vCellChara) CheckRefs(e);
    for (auto& e : m_vCellItem) CheckRefs(e);
}

// --- file ------------------------------------------------------------------------------------

template <class T>
void cEdStage::ReadGrid(cCellGrid<T>& vGrid, cRecFile* fp)
{
    if (fp->IsBad()) return;
    // The count is refused when the remaining bytes cannot hold 12 per cell, before any cell is
    // read.
    const uint32_t nCount = fp->ReadUInt32();
    // Each cell holds its index and at least its entry's two field counts.
    if (fp->IsBad() || !fp->CheckCount(nCount, 12)) return;
    for (uint32_t i = 0; i < nCount; i++) {
        const uint32_t nIndex = fp->ReadUInt32();
        if (fp->IsBad()) return;
        // A cancel is tested at each cell, so a long read stops mid-grid. The cancel marks the
        // file bad without logging.
        if (m_bCancelRead || nIndex >= vGrid.size()) {
            // An index outside the map is damage: the file is refused rather than half read.
            if (!m_bCancelRead) LogErrorF("stage cell index %u outside the grid ( %u )", nIndex, (unsigned)vGrid.size());
            fp->SetBad();
            return;
        }
        // An empty cell is read from the class defaults, as a placed entry is.
        T* p = vGrid.Find(nIndex);
        // A cell that already holds a non-empty entry, as when an index repeats, is read over in
        // place. Any other cell is remade from the class defaults, inherit flags included, which
        // the bare entry lacks.
        if (!p || p->IsEmptyEntry()) {
            vGrid.Erase(nIndex);
            p = &vGrid[nIndex];
            *p = T();
        }
        p->ReadFields(fp);
        if (fp->IsBad()) return;
    }
}

template <class T>
void cEdStage::ReadPlacedList(cCellGrid<T>& v, cRecFile* fp)
{
    // The list is cleared first, so a failed or refused count leaves it empty.
    v.clear();
    if (fp->IsBad()) return;
    const uint32_t nCount = fp->ReadUInt32();
    if (fp->IsBad() || !fp->CheckCount(nCount, 12)) return;
    // Grown cell by cell: a damaged count fails at the end of the file, not at an allocation.
    v.reserve(std::min<uint32_t>(nCount, 4096));
    for (uint32_t i = 0; i < nCount; i++) {
        if (m_bCancelRead) {
            fp->SetBad();
            return;
        }
        fp->ReadUInt32();  // the cell index: the cell holds its own position
        // Each slot is a new entry with the class defaults, and slots follow the file's order.
        v.emplace_back();
        v.back().ReadFields(fp);
        if (fp->IsBad()) return;
    }
}

void cEdStage::ReadFields(cRecFile* fp)
{
    // Entries that follow the stage palette find their parents in the palette being read.
    cStagePaletteOverride over(m_Palette);
    cInheritCopyLimit limit;
    const unsigned v = (unsigned)g_nFileVersion;
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadIntVector(m_vRankItem, fp);
    for (auto& part : m_aVanish)
        if (!fp->IsBad()) part.ReadFields(fp);
    if (!fp->IsBad()) m_Palette.ReadLists(fp);
    if (m_bCancelRead) fp->SetBad();
    if (fp->IsBad()) return;
    // Entry 0 of each list returns to the class defaults, whatever the file stored for it.
    m_Palette.ResetFirstEntries();

    // The grids are rebuilt empty from the stored size, which must be one the editor makes.
    if (m_nWidth < 1 || m_nHeight < 1 || m_nWidth > STAGE_MAX_SIZE || m_nHeight > STAGE_MAX_SIZE) {
        LogErrorF("stage size %d x %d refused", m_nWidth, m_nHeight);
        fp->SetBad();
        return;
    }
    // The placed lists do not use the stored size. The editor's grids are released and rebuilt at
    // the size just checked, before their cells are read.
    if (m_bPlacedList) {
        ReadPlacedList(m_vCellBlock, fp);
        ReadPlacedList(m_vCellChara, fp);
        ReadPlacedList(m_vCellItem, fp);
    } else {
        ReleaseGrids();
        SetSize(m_nWidth, m_nHeight, 0, 0);
        ReadGrid(m_vCellBlock, fp);
        ReadGrid(m_vCellChara, fp);
        ReadGrid(m_vCellItem, fp);
    }
    if (m_bCancelRead) fp->SetBad();
    if (!fp->IsBad()) ReadRecordVector(m_vBack, fp);
    if (!fp->IsBad()) ReadRecordVector(m_vVarInfo, fp);
    // The end mark, checked before the read. Files of 173 were written with it but never
    // checked for it, so one of them that lacks it is read as it is.
    if (!fp->IsBad() && v > 172 && (v > 173 || fp->Remaining() >= 4)) fp->ReadUInt32();
    // The end mark is skipped at version 172 and below, read at 173 only when 4 bytes remain, and
    // always read at 174 and up. A failed read stops here, before Upgrade.
    if (fp->IsBad()) return;
    // Upgrade runs before Normalize, so the values it fills in are clamped and checked like any
    // others.
    if (ReadingOlderData()) Upgrade(v);
    Normalize();
}

void cEdStage::Upgrade(unsigned v)
{
    // Each step applies to files older than its version, and the steps are independent: a version
    // 150 file goes through every one in turn. Before 155, the fly sizes take the walk sizes and
    // the positions become 0.
    if (v < 155) {
        m_nPlayerCharaFlyW = m_nPlayerCharaWalkW;
        m_nPlayerCharaFlyH = m_nPlayerCharaWalkH;
        m_nEnemyCharaFlyW = m_nEnemyCharaWalkW;
        m_nEnemyCharaFlyH = m_nEnemyCharaWalkH;
        m_nPlayerCharaWalkPos = m_nPlayerCharaFlyPos = 0;
        m_nEnemyCharaWalkPos = m_nEnemyCharaFlyPos = 0;
    }
    if (v < 166) m_bBgmLoop = 1;
    // Rank items that the resize adds are 0, and items 3 and 4 are cleared whatever the file held.
    if (v < 181) {
        m_vRankItem.resize(STAGE_RANK_ITEM_COUNT, 0);
        m_vRankItem[3] = m_vRankItem[4] = 0;
    }
    if (v < 183) m_bStatusWindow = 1;
    if (v < 184) m_bNoWaitClear = 0;
    if (v < 199) m_bBgmKeep = 0;
    if (v < 200) {
        m_nPlayerBlockWalkW = 16;
        m_nPlayerBlockWalkH = 24;
        m_nPlayerBlockFlyW = 16;
        m_nPlayerBlockFlyH = 16;
        m_nPlayerBlockWalkPos = 1;
        m_nPlayerBlockFlyPos = 0;
        m_nPlayerBlockShow = 0;
        m_nPlayerBlockColor = 5;
        m_nEnemyBlockWalkW = 16;
        m_nEnemyBlockWalkH = 30;
        m_nEnemyBlockFlyW = 16;
        m_nEnemyBlockFlyH = 30;
        m_nEnemyBlockWalkPos = 1;
        m_nEnemyBlockFlyPos = 1;
    }
    if (v < 208) m_nWheelDir = 0;
    if (v < 225) m_bShowReady = 0;
    if (v < 754) m_vVarInfo.resize((size_t)VAR_COUNT);
    if (v < 876) {
        // An auto-scrolling background moves its scroll rate into the auto-scroll rate and then
        // scrolls at 1.0. For example, m_dScrollX 2.5 becomes m_dAutoScrollX 2.5 with m_dScrollX
        // 1.0.
        for (auto& b : m_vBack) {
            if (b.m_bAutoScrollX) {
                b.m_dAutoScrollX = b.m_dScrollX;
                b.m_dScrollX = 1.0;
            }
            if (b.m_bAutoScrollY) {
                b.m_dAutoScrollY = b.m_dScrollY;
                b.m_dScrollY = 1.0;
            }
        }
    }
    if (v < 968) m_bReplaySave = 1;
}

template <class T>
void cEdStage::ApplyCellInheritance(cCellGrid<T>& vGrid)
{
    // Only cells inside width x height are visited, so padding beyond the width is never touched.
    for (int y = 0; y < m_nHeight; y++)
        for (int x = 0; x < m_nWidth; x++) {
            T* p = vGrid.Find((size_t)CellIndex(x, y));
            if (p && !p->IsEmptyEntry()) p->ApplyInheritance();
        }
}

void cEdStage::SetCarriedItemOrdinals()
{
    // An item's ordinal is its place among the item cells as they are written.
    std::vector<int> vItemOrdinal(m_vCellItem.size(), -1);
    // Items are counted in the same order and by the same test that WriteGrid uses, so an ordinal
    // is the item's place in the written item list. Items at (3, 0) and (1, 2) get ordinals 0 and
    // 1.
    int nItems = 0;
    for (int y = 0; y < m_nHeight; y++)
        for (int x = 0; x < m_nWidth; x++) {
            const size_t n = (size_t)CellIndex(x, y);
            const cEdItem* p = m_vCellItem.Find(n);
            if (p && !p->IsEmptyEntry()) vItemOrdinal[n] = nItems++;
        }
    for (auto it = m_vCellChara.begin(); it != m_vCellChara.end(); ++it) {
        cEdChara& c = *it;
        const size_t n = it.Index();
        // A character with m_cControl 1 and m_cTakeItemHere gets the ordinal of the item on its
        // own cell, or -1 when no item is there. Every other character gets -1.
        const bool bCarries = c.m_cControl == 1 && c.m_cTakeItemHere && n < vItemOrdinal.size();
        c.m_nOnItemCell = bCarries ? vItemOrdinal[n] : -1;
    }
}

template <class T>
void cEdStage::WriteGrid(cCellGrid<T>& vGrid, cRecFile* fp)
{
    // Only the cells of the map are written, so the count is what follows it.
    uint32_t nCount = 0;
    for (int y = 0; y < m_nHeight; y++)
        for (int x = 0; x < m_nWidth; x++) {
            const T* p = vGrid.Find((size_t)CellIndex(x, y));
            if (p && !p->IsEmptyEntry()) nCount++;
        }
    fp->WriteUInt32(nCount);
    for (int y = 0; y < m_nHeight; y++)
        for (int x = 0; x < m_nWidth; x++) {
            const size_t n = (size_t)CellIndex(x, y);
            T* p = vGrid.Find(n);
            if (!p || p->IsEmptyEntry()) continue;
            T& e = *p;
            // Each entry is stamped with its coordinates before it is written. The stored index is
            // the pitch-based one that ReadGrid checks against the grid size: with shift 5, cell
            // (3, 2) is written as 67.
            e.m_sCellX = (short)x;
            e.m_sCellY = (short)y;
            fp->WriteUInt32((uint32_t)n);
            e.WriteFields(fp);
        }
}

void cEdStage::WritePlacedLists(cRecFile* fp)
{
    // HeldCount and the iteration both cover every held entry, empty or not, so the count matches.
    // The index is written as 0, which ReadPlacedList reads and discards.
    auto write = [fp](auto& v) {
        fp->WriteUInt32((uint32_t)v.HeldCount());
        for (auto& e : v) {
            fp->WriteUInt32(0);
            e.WriteFields(fp);
        }
    };
    write(m_vCellBlock);
    write(m_vCellChara);
    write(m_vCellItem);
}

void cEdStage::WriteFields(cRecFile* fp)
{
    cStagePaletteOverride over(m_Palette);
    // Normalize runs first, so the file gets clamped values and every stage list has its entry 1.
    Normalize();
    cEdRecord::WriteFields(fp);
    WriteIntVector(m_vRankItem, fp);
    for (auto& part : m_aVanish) part.WriteFields(fp);
    m_Palette.WriteLists(fp);
    if (m_bPlacedList) {
        WritePlacedLists(fp);
    } else {
        // Cells emptied through a reference hold nothing from here on.
        m_vCellBlock.ReleaseEmpty();
        m_vCellChara.ReleaseEmpty();
        m_vCellItem.ReleaseEmpty();
        // The file holds the inherited values as of the save.
        ApplyCellInheritance(m_vCellBlock);
        ApplyCellInheritance(m_vCellChara);
        ApplyCellInheritance(m_vCellItem);
        // Set before WriteGrid, so the written characters carry their ordinals.
        SetCarriedItemOrdinals();
        WriteGrid(m_vCellBlock, fp);
        WriteGrid(m_vCellChara, fp);
        WriteGrid(m_vCellItem, fp);
    }
    WriteRecordVector(m_vBack, fp);
    WriteRecordVector(m_vVarInfo, fp);
    fp->WriteUInt32(STAGE_END_MARK);
}

void cEdStage::SwapContents(cEdStage& o)
{
    // The load state of each stage stays with it.
    struct sLoadState {
        std::string strFile;
        int bFindNewest, bLoaded, bCancelRead;
    };
    // The file name and load flags of both stages are saved before the moves and put back after
    // them, so only the contents change hands.
    sLoadState a{m_strFile, m_bFindNewest, m_bLoaded, m_bCancelRead};
    sLoadState b{o.m_strFile, o.m_bFindNewest, o.m_bLoaded, o.m_bCancelRead};
    // The members move: the grids and lists change hands without being copied.
    cEdStage tmp(std::move(o));
    o = std::move(*this);
    *this = std::move(tmp);
    m_strFile.swap(a.strFile);
    m_bFindNewest = a.bFindNewest;
    m_bLoaded = a.bLoaded;
    m_bCancelRead = a.bCancelRead;
    o.m_strFile.swap(b.strFile);
    o.m_bFindNewest = b.bFindNewest;
    o.m_bLoaded = b.bLoaded;
    o.m_bCancelRead = b.bCancelRead;
}

cEdRecord* cEdStage::NewForLoad() const
{
    // The read starts from this stage's values, as a read in place would (an older file keeps
    // what it does not store); the grids and palette lists, which a read rebuilds whole, are
    // set aside instead of copied.
    cEdStage& self = const_cast<cEdStage&>(*this);
    // swapAside is its own inverse. The first call sets the grids and lists aside, and the second
    // puts them back, after a successful copy or before a failed one rethrows. The copy therefore
    // starts with empty grids and palette lists.
    cPaletteLists lists;
    cCellGrid<cEdBlock> vBlock;
    cCellGrid<cEdChara> vChara;
    cCellGrid<cEdItem> vItem;
    auto swapAside = [&] {
        self.m_Palette.SwapLists(lists);
        vBlock.swap(self.m_vCellBlock);
        vChara.swap(self.m_vCellChara);
        vItem.swap(self.m_vCellItem);
    };
    swapAside();
    cEdStage* p = nullptr;
    try {
        p = new cEdStage(self);
    } catch (...) {
        swapAside();
        throw;
    }
    swapAside();
    return p;
}
