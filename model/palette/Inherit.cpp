/*
 * Lets a block, character or item take chosen groups of its fields from a parent entry in the
 * common or stage palette. Each kind has a table of labelled copy functions, where row i is copied
 * when inherit flag i is set. ApplyEntryInheritance finds the parent from the inherit kind and
 * number, then runs the flagged rows. SetEntryInheritParent stores a new parent and flags, then
 * applies them. While a cInheritCopyLimit scope is open on a thread, copies of flow and command
 * lists are weighed against INHERIT_COPY_LIMIT; once the limit is passed, later list copies are
 * skipped and InheritCopyLimitExceeded reports it.
 */
#include "model/palette/Inherit.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "model/flow/LabelArray.h"
#include "model/flow/RecordHelpers.h"
#include "model/palette/PaletteLists.h"

// One copy function per group: the listed fields of the parent into the entry.
#define COPY(...) [](auto& e, const auto& p) { CopyFields(e, p, __VA_ARGS__); }

namespace {
// bActive is set only inside the outermost cInheritCopyLimit scope. bExceeded stays set once any
// copy was refused. nCopied is the summed weight of the lists copied so far and never passes the
// limit.
struct sCopyCount {
    bool bActive;
    bool bExceeded;
    size_t nCopied;
};
// Each thread has its own counter, so a read on one thread does not count copies made on another.
thread_local sCopyCount t_Copy = {false, false, 0};

// Declared ahead because the flow and command weights call each other.
size_t Weight(const std::vector<cEdCmd>& v);
// One per flow, plus its conditions and key conditions, plus the weight of its commands. For
// example, one flow with 3 conditions, 1 key condition and 2 commands without flows weighs 1 + 3 +
// 1 + 2 = 7.
size_t Weight(const std::vector<cEdFlow>& v)
{
    size_t n = v.size();
    for (const auto& f : v) n += f.m_vCond.size() + f.m_vKeyCond.size() + Weight(f.m_vCmd);
    return n;
}
// One per command plus the weight of the flows nested in it, so deep nesting is counted in full.
size_t Weight(const std::vector<cEdCmd>& v)
{
    size_t n = v.size();
    for (const auto& c : v) n += Weight(c.m_vFlow);
    return n;
}

// Takes the parent's list unless a running read has copied too much already.
template <class V>
void CopyCounted(V& to, const V& from)
{
    // Outside a read the list is copied without being weighed.
    if (t_Copy.bActive) {
        const size_t n = Weight(from);
        // Comparing n with the room left, instead of adding n to nCopied, cannot overflow. After
        // one refusal every later counted copy is refused, even a small one. A refused copy leaves
        // the entry's own list in place; for example, with 999,990 already copied, a list of
        // weight 20 is not copied.
        if (t_Copy.bExceeded || n > INHERIT_COPY_LIMIT - t_Copy.nCopied) {
            t_Copy.bExceeded = true;
            return;
        }
        t_Copy.nCopied += n;
    }
    to = from;
}

// The members may be declared by the entry's class or by the common base.
template <class E, class... M, class... B>
void CopyFields(E& e, const E& p, M B::*... pm)
{
    ((e.*pm = p.*pm), ...);
}
}

// Row i is copied when the entry's flag i is set, so reordering rows changes which stored flag
// controls which fields.
const sInheritGroup<cEdBlock> BlockInheritGroups[BLOCK_INHERIT_COUNT] = {
    {"ブロック名", COPY(&cEdBlock::m_strName)},
    {"出現条件", COPY(&cEdBlock::m_vAppearCond, &cEdBlock::m_cAppearJudge, &cEdBlock::m_cAppearLatch)},
    {"グラフィック", COPY(&cEdBlock::m_cGraphicKind, &cEdBlock::m_sGraphicNo, &cEdBlock::m_sGraphicFrame)},
    {"キャラより手前に表示", COPY(&cEdBlock::m_cFrontOfChara)},
    {"透明", COPY(&cEdBlock::m_cTransparent)},
    {"マーク", COPY(&cEdBlock::m_cMarkShow, &cEdBlock::m_sMarkNo)},
    {"ブロックタイプ", COPY(&cEdBlock::m_cBlockType)},
    {"無効勢力", COPY(&cEdBlock::m_cExemptFaction)},
    {"アクション", COPY(&cEdBlock::m_cAction, &cEdBlock::m_nActionX)},
    {"取得アイテム", COPY(&cEdBlock::m_cGetItemSrc, &cEdBlock::m_sGetItemNo)},
    {"ブロック召喚を無効化", COPY(&cEdBlock::m_cNoBlockSummon)},
};

// Rows 1 and 36 are the groups that CHARA_INHERIT_CONTROL and CHARA_INHERIT_FLOWS name, so those
// constants must move with the rows.
const sInheritGroup<cEdChara> CharaInheritGroups[CHARA_INHERIT_COUNT] = {
    {"キャラ名", COPY(&cEdChara::m_strName)},
    {"操作", COPY(&cEdChara::m_cControl, &cEdChara::m_cPlayerNo)},
    {"勢力", COPY(&cEdChara::m_cFaction)},
    {"キャラID", COPY(&cEdChara::m_cCharaId)},
    {"出現条件", COPY(&cEdChara::m_vAppearCond, &cEdChara::m_cAppearJudge, &cEdChara::m_cAppearLatch)},
    {"右向き", COPY(&cEdChara::m_cFaceRight)},
    {"分身数", COPY(&cEdChara::m_cCloneNum)},
    {"初期位置のズレX", COPY(&cEdChara::m_sOffsetX, &cEdChara::m_sOffsetXClone, &cEdChara::m_cMirrorOffsetX)},
    {"初期位置のズレY", COPY(&cEdChara::m_sOffsetY, &cEdChara::m_sOffsetYClone, &cEdChara::m_cMirrorOffsetY)},
    {"グラフィック", COPY(&cEdChara::m_cGraphicKind, &cEdChara::m_sGraphicNo, &cEdChara::m_sGraphicShift)},
    {"アニメセット", COPY(&cEdChara::m_sAnimeSet)},
    {"Z座標", COPY(&cEdChara::m_cZ)},
    {"透明", COPY(&cEdChara::m_cTransparent)},
    {"初期エフェクト",
     COPY(&cEdChara::m_sStartEffect, &cEdChara::m_cStartEffectRun, &cEdChara::m_cStartEffectLoop)},
    {"死亡エフェクト", COPY(&cEdChara::m_sDeathEffect, &cEdChara::m_cDeathEffectRun)},
    {"マーク", COPY(&cEdChara::m_cMarkShow, &cEdChara::m_sMarkNo)},
    {"向き固定", COPY(&cEdChara::m_cFixDir)},
    {"飛行", COPY(&cEdChara::m_cFly)},
    {"無敵", COPY(&cEdChara::m_cInvincible, &cEdChara::m_cInvincibleEffect)},
    {"ブロック", COPY(&cEdChara::m_cBlockChara)},
    {"巨大化", COPY(&cEdChara::m_cSize)},
    {"オートスクロールとシンクロ", COPY(&cEdChara::m_cScrollSync)},
    {"視界", COPY(&cEdChara::m_cSightType, &cEdChara::m_cSightRange)},
    {"HP", COPY(&cEdChara::m_nHp)},
    {"SP", COPY(&cEdChara::m_nSp)},
    {"体当たりの当たり判定", COPY(&cEdChara::m_cBodyHitRange)},
    {"体当たりの威力", COPY(&cEdChara::m_nBodyPower)},
    {"体当たりの衝撃", COPY(&cEdChara::m_cBodyImpact)},
    {"体当たりのエフェクト", COPY(&cEdChara::m_sBodyEffect)},
    {"防御力", COPY(&cEdChara::m_nDefense)},
    {"衝撃耐性", COPY(&cEdChara::m_cImpactResist)},
    {"止まりやすさ", COPY(&cEdChara::m_sStopEase)},
    {"行動条件", COPY(&cEdChara::m_cActRange, &cEdChara::m_cActJudge)},
    {"グループ", COPY(&cEdChara::m_cGroup, &cEdChara::m_sGroupNo)},
    {"スコア", COPY(&cEdChara::m_nScore)},
    {"アイテムを所持", COPY(&cEdChara::m_cTakeItemHere)},
    // A character always has a flow to show: a parent without flows gives one default flow.
    {"行動", [](cEdChara& e, const cEdChara& p) {
         // The copy is counted, so past the limit the character keeps the flows it already had.
         CopyCounted(e.m_vFlow, p.m_vFlow);
         // The added flow is default-constructed.
         if (e.m_vFlow.empty()) e.m_vFlow.resize(1);
     }},
};

// Only the effect commands are weighed, like the character's flows; the other rows are plain field
// copies.
const sInheritGroup<cEdItem> ItemInheritGroups[ITEM_INHERIT_COUNT] = {
    {"アイテム名", COPY(&cEdItem::m_strName)},
    {"出現条件", COPY(&cEdItem::m_vAppearCond, &cEdItem::m_cAppearJudge, &cEdItem::m_cAppearLatch)},
    {"初期位置のズレX", COPY(&cEdItem::m_sOffsetX)},
    {"初期位置のズレY", COPY(&cEdItem::m_sOffsetY)},
    {"グラフィック", COPY(&cEdItem::m_cGraphicKind, &cEdItem::m_sGraphicNo, &cEdItem::m_sGraphicFrame)},
    {"Z座標", COPY(&cEdItem::m_cZ)},
    {"透明", COPY(&cEdItem::m_cTransparent)},
    {"マーク", COPY(&cEdItem::m_cMarkShow, &cEdItem::m_sMarkNo)},
    {"巨大化", COPY(&cEdItem::m_cSize)},
    {"取得タイプ", COPY(&cEdItem::m_cTakeType)},
    {"キャラの頭上にアイテム表示", COPY(&cEdItem::m_cShowOverHead)},
    {"効果音", COPY(&cEdItem::m_sSound)},
    {"効果", [](cEdItem& e, const cEdItem& p) { CopyCounted(e.m_vCmd, p.m_vCmd); }},
};

// Only a scope opened while none is active on this thread starts a fresh count; nested scopes
// leave the running count alone.
cInheritCopyLimit::cInheritCopyLimit() : m_bOuter(!t_Copy.bActive)
{
    if (m_bOuter) t_Copy = sCopyCount{true, false, 0};
}

cInheritCopyLimit::~cInheritCopyLimit()
{
    // Only the outer scope ends the count, so the exceeded flag can be read until then and reads
    // false afterwards.
    if (m_bOuter) t_Copy = sCopyCount{false, false, 0};
}

// False outside a read, even if the last read passed the limit.
bool InheritCopyLimitExceeded() { return t_Copy.bActive && t_Copy.bExceeded; }

namespace {

template <class T, int N>
const char* LabelOf(const sInheritGroup<T> (&groups)[N], int nGroup)
{
    // A group number that TableEntry does not resolve gives the empty label.
    const sInheritGroup<T>* p = TableEntry(groups, nGroup);
    return p ? p->pszLabel : "";
}

// These overloads let the templates below pick the table and list type from the entry's type
// alone.
const sInheritGroup<cEdBlock>* GroupsOf(const cEdBlock&) { return BlockInheritGroups; }
const sInheritGroup<cEdChara>* GroupsOf(const cEdChara&) { return CharaInheritGroups; }
const sInheritGroup<cEdItem>* GroupsOf(const cEdItem&) { return ItemInheritGroups; }
int ListTypeOf(const cEdBlock&) { return LIST_BLOCK; }
int ListTypeOf(const cEdChara&) { return LIST_CHARA; }
int ListTypeOf(const cEdItem&) { return LIST_ITEM; }

} // namespace

// An unknown list type gives the empty label.
const char* InheritGroupLabel(int nListType, int nGroup)
{
    switch (nListType) {
    case LIST_BLOCK: return LabelOf(BlockInheritGroups, nGroup);
    case LIST_CHARA: return LabelOf(CharaInheritGroups, nGroup);
    case LIST_ITEM: return LabelOf(ItemInheritGroups, nGroup);
    default: return "";
    }
}

template <class T>
void ApplyEntryInheritance(T& e)
{
    // Parent number 0 means no parent.
    if (e.m_sInheritNo == 0 || e.m_cInheritKind == INHERIT_NONE) return;
    // When no palette is found, nothing is copied and the entry is left as it is.
    cPaletteLists* pPal = PaletteBySource(e.m_cInheritKind);
    if (!pPal) return;
    std::vector<T>& list = pPal->template List<T>();
    // The cast turns a negative number into a large one, so -1 (65535) also fails the check. Only
    // the kind is cleared; the number is kept.
    if ((unsigned short)e.m_sInheritNo >= list.size()) {
        e.m_cInheritKind = INHERIT_NONE;
        return;
    }
    const T& parent = VecAt(list, (unsigned short)e.m_sInheritNo);
    // An entry that is its own parent copies nothing.
    if (&parent == &e) return;
    const sInheritGroup<T>* pGroups = GroupsOf(e);
    // Both the flags and the table bound the loop. A character with 40 flags runs groups 0 to 36;
    // one with 10 flags runs only groups 0 to 9.
    const size_t nGroups = std::min(e.m_bbInherit.size(), (size_t)InheritFlagCount(ListTypeOf(e)));
    for (size_t i = 0; i < nGroups; i++)
        if (e.m_bbInherit[i]) pGroups[i].pfnCopy(e, parent);
}

template <class T>
void SetEntryInheritParent(T& e, int nListType, int nKind, int nParent, const cFlagVector& vFlags)
{
    // Only kinds 1 and 2 have their parent checked. Any other kind is stored as given and is later
    // ignored by ApplyEntryInheritance.
    cPaletteLists* pPal = (nKind == INHERIT_COMMON || nKind == INHERIT_STAGE) ? PaletteBySource(nKind) : nullptr;
    // The range is checked against the list of nListType, while ApplyEntryInheritance indexes the
    // list of T.
    if (pPal && (unsigned short)nParent >= pPal->ListCount(nListType)) {
        e.m_cInheritKind = INHERIT_NONE;
        e.m_sInheritNo = 0;
        SetAllFlags(e.m_bbInherit, 0);
    } else {
        e.m_cInheritKind = (signed char)nKind;
        e.m_sInheritNo = (short)nParent;
        // A size mismatch is only reported; the entry still takes vFlags as they are.
        if (e.m_bbInherit.size() != vFlags.size())
            ErrorBoxLogF("lpData->m_bbInherit.size() != DefInheritCheck.size()\nデフォルトの継承設定がおかしい？");
        e.m_bbInherit = vFlags;
    }
    // After the reset branch this returns at once, because the parent number is 0.
    ApplyEntryInheritance(e);
}

// The templates are defined only here, so each kind used elsewhere is instantiated explicitly.
template void ApplyEntryInheritance(cEdBlock&);
template void ApplyEntryInheritance(cEdChara&);
template void ApplyEntryInheritance(cEdItem&);
template void SetEntryInheritParent(cEdBlock&, int, int, int, const cFlagVector&);
template void SetEntryInheritParent(cEdChara&, int, int, int, const cFlagVector&);
template void SetEntryInheritParent(cEdItem&, int, int, int, const cFlagVector&);
