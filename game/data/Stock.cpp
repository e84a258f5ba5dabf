/*
 * Keeps what a character carries from one stage to the next. cCarryOver::Store copies the items
 * the System enables into a cSaveChara entry per player and marks them; Apply and GetExtra later
 * put the marked items back into a character, g_Stage and the session lives. Store must come
 * first: until it sets m_bStockSaved, Apply and GetExtra change nothing. The marks are one list
 * per item, shared by every player entry, and ResetAfterDeath clears those the System names while
 * the stored values remain.
 */
#include "game/data/Stock.h"
#include "common/util/Container.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"

cSaveChara::cSaveChara() : m_nStockHp(0), m_nStockSp(0), m_nStockTime(0), m_nStockLives(0), m_nStockBgm(0)
{
    // The parameter is ignored, so the five values have one layout for every data version.
    RegisterFields(g_nDataVersion);
}

void cSaveChara::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nStockHp);
    AddFieldInt(&m_nStockSp);
    AddFieldInt(&m_nStockTime);
    AddFieldInt(&m_nStockLives);
    AddFieldInt(&m_nStockBgm);
}

void cSaveChara::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // The whole character record follows the five values and is read only when they came in whole.
    if (!fp->IsBad()) m_Chara.ReadFields(fp);
}

void cSaveChara::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    m_Chara.WriteFields(fp);
}

bool IsStockEnabled(int nItem)
{
    // A negative item or one past the System's list counts as disabled.
    const std::vector<unsigned char>& v = g_System.m_bbStock;
    return nItem >= 0 && (size_t)nItem < v.size() && v[(size_t)nItem] != 0;
}

namespace {
// The items that live in the character record, copied from one record to another. Items 4
// (the running effect) and 11, 12, 22 to 24 (values of the stage and the session) are not here.
void CopyCharaItem(int nItem, const cEdChara& from, cEdChara& to)
{
    switch (nItem) {
    case STOCK_GRAPHIC:
        to.m_sGraphicNo = from.m_sGraphicNo;
        to.m_cGraphicKind = from.m_cGraphicKind;
        to.m_sGraphicShift = from.m_sGraphicShift;
        break;
    case STOCK_ANIME_SET: to.m_sAnimeSet = from.m_sAnimeSet; break;
    case STOCK_Z: to.m_cZ = from.m_cZ; break;
    case STOCK_TRANSPARENT: to.m_cTransparent = from.m_cTransparent; break;
    case STOCK_FIX_DIR: to.m_cFixDir = from.m_cFixDir; break;
    case STOCK_FLY: to.m_cFly = from.m_cFly; break;
    case STOCK_INVINCIBLE: to.m_cInvincible = from.m_cInvincible; break;
    case STOCK_SIZE: to.m_cSize = from.m_cSize; break;
    case STOCK_SCROLL_SYNC: to.m_cScrollSync = from.m_cScrollSync; break;
    case STOCK_SIGHT:
        to.m_cSightType = from.m_cSightType;
        to.m_cSightRange = from.m_cSightRange;
        break;
    case STOCK_MAX_HP: to.m_nHp = from.m_nHp; break;
    case STOCK_MAX_SP: to.m_nSp = from.m_nSp; break;
    case STOCK_BODY_HIT_RANGE: to.m_cBodyHitRange = from.m_cBodyHitRange; break;
    case STOCK_BODY_POWER: to.m_nBodyPower = from.m_nBodyPower; break;
    case STOCK_BODY_IMPACT: to.m_cBodyImpact = from.m_cBodyImpact; break;
    case STOCK_DEFENSE: to.m_nDefense = from.m_nDefense; break;
    case STOCK_IMPACT_RESIST: to.m_cImpactResist = from.m_cImpactResist; break;
    case STOCK_STOP_EASE: to.m_sStopEase = from.m_sStopEase; break;
    case STOCK_FLOWS: to.m_vFlow = from.m_vFlow; break;
    default: break;
    }
}
}

void cCarryOver::Store(int nPlayer, const cEdChara& chara, int nHp, int nSp, int nEffectNo, int nEffectRun,
                       int nEffectLoop, int nTime, int nLives, int nBgm)
{
    m_bStockSaved = 1;
    // A second hero gets an entry of its own; a negative number is a bad index.
    if (nPlayer >= 0 && (size_t)nPlayer >= m_vStockChara.size()) m_vStockChara.resize((size_t)nPlayer + 1);
    // Grown to the item count so the mark write below stays in range; marks set by an earlier
    // Store are kept.
    if (m_vStockMark.size() < (size_t)STOCK_ITEM_COUNT) m_vStockMark.resize(STOCK_ITEM_COUNT, 0);
    cSaveChara& e = VecAt(m_vStockChara, nPlayer);
    for (int i = 0; i < STOCK_ITEM_COUNT; i++) {
        // A disabled item keeps its stored value and its mark unchanged.
        if (!IsStockEnabled(i)) continue;
        switch (i) {
        case STOCK_EFFECT:
            e.m_Chara.m_sStartEffect = (short)nEffectNo;
            e.m_Chara.m_cStartEffectRun = (signed char)nEffectRun;
            e.m_Chara.m_cStartEffectLoop = (signed char)nEffectLoop;
            break;
        case STOCK_HP: e.m_nStockHp = nHp; break;
        case STOCK_SP: e.m_nStockSp = nSp; break;
        case STOCK_TIME: e.m_nStockTime = nTime; break;
        case STOCK_LIVES: e.m_nStockLives = nLives; break;
        case STOCK_BGM: e.m_nStockBgm = nBgm; break;
        default: CopyCharaItem(i, chara, e.m_Chara); break;
        }
        // The mark is per item, not per player: storing one player marks the item for every entry.
        m_vStockMark[(size_t)i] = 1;
    }
}

const cSaveChara* cCarryOver::StoredEntry(int nPlayer) const
{
    // Null after ResetStock until the next Store, and for a player with no entry.
    if (!m_bStockSaved || nPlayer < 0 || (size_t)nPlayer >= m_vStockChara.size()) return nullptr;
    return &m_vStockChara[(size_t)nPlayer];
}

bool cCarryOver::IsMarked(int nItem) const
{
    // Both the System's switch and a Store's mark are needed, so disabling an item hides a value
    // already stored.
    return IsStockEnabled(nItem) && (size_t)nItem < m_vStockMark.size() && m_vStockMark[(size_t)nItem] != 0;
}

void cCarryOver::Apply(int nPlayer, cEdChara& chara)
{
    const cSaveChara* pEntry = StoredEntry(nPlayer);
    if (!pEntry) return;
    const cSaveChara& e = *pEntry;
    for (int i = 0; i < STOCK_ITEM_COUNT; i++) {
        if (!IsMarked(i)) continue;
        switch (i) {
        case STOCK_GRAPHIC:
            CopyCharaItem(i, e.m_Chara, chara);
            // A stored graphic number 0 is applied as 1.
            if (chara.m_sGraphicNo == 0) chara.m_sGraphicNo = 1;
            break;
        case STOCK_EFFECT:
            chara.m_sStartEffect = e.m_Chara.m_sStartEffect;
            chara.m_cStartEffectRun = e.m_Chara.m_cStartEffectRun;
            chara.m_cStartEffectLoop = e.m_Chara.m_cStartEffectLoop;
            break;
        case STOCK_HP:
        case STOCK_SP: break;  // GetExtra
        // Time and BGM go to the current stage, lives to the counter SessionLives names.
        case STOCK_TIME: g_Stage.m_nTimeLimit = e.m_nStockTime; break;
        case STOCK_LIVES: SessionLives() = e.m_nStockLives; break;
        case STOCK_BGM: g_Stage.m_nBgm = e.m_nStockBgm; break;
        default: CopyCharaItem(i, e.m_Chara, chara); break;
        }
    }
}

void cCarryOver::GetExtra(int nPlayer, int& nHp, int& nSp) const
{
    const cSaveChara* pEntry = StoredEntry(nPlayer);
    // With no entry or an unmarked item the caller's values stay as passed.
    if (!pEntry) return;
    if (IsMarked(STOCK_HP)) nHp = pEntry->m_nStockHp;
    if (IsMarked(STOCK_SP)) nSp = pEntry->m_nStockSp;
}

void cCarryOver::ResetStock()
{
    m_bStockSaved = 0;
    // One blank entry for player 0 and no marks; Apply does nothing until the next Store.
    m_vStockMark.assign(STOCK_ITEM_COUNT, 0);
    m_vStockChara.assign(1, cSaveChara());
}

void cCarryOver::ResetAfterDeath()
{
    const std::vector<unsigned char>& vReset = g_System.m_bbStockReset;
    // Bound by the shorter list; only marks are cleared, the stored values stay.
    for (size_t i = 0; i < vReset.size() && i < m_vStockMark.size(); i++)
        if (vReset[i]) m_vStockMark[i] = 0;
}
