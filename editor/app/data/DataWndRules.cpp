/*
 * The data windows' rules that need no window, kept as tables and small functions. Each page's
 * inherit groups pair a check (the first value) with an index into the copy's m_bbInherit flags
 * and the controls that follow that check. The flag indices run on across a window's pages:
 * character pages 1, 2 and 3 use 0–8, 9–22 and 23–35, and item pages 1 and 2 use 0–7 and 8–12. So
 * one m_bbInherit vector covers every page of a window. Each table is a function-local static,
 * built on first call and returned by reference.
 */
#include "editor/app/data/DataWndRules.h"
#include "common/ctrl/PageHelpers.h"
#include "editor/app/EditSession.h"
#include "model/palette/PaletteLabels.h"
#include "resources/editor/DataWndIds.h"
#include "resources/editor/ItemDataIds.h"

const std::vector<sInheritGroup>& BlockInheritGroups()
{
    // Group order follows the flag index, 0 to 10. The condition-list controls share one flag, so
    // the list, its buttons, the judge mode and the latch all follow a single check.
    static const std::vector<sInheritGroup> s_v = {
        {1024, 0, {IDC_DATA_NAME}},
        {1025, 1,
         {IDC_DATA_COND_LIST, IDC_DATA_COND_NEW, IDC_DATA_COND_EDIT, IDC_DATA_COND_DELETE, IDC_DATA_COND_JUDGE,
          IDC_DATA_COND_LATCH}},
        {1026, 2, {IDC_BD_GRAPHIC_KIND, IDC_BD_GRAPHIC_NO, IDC_BD_GRAPHIC_PICK, IDC_BD_CELL}},
        {1027, 3, {IDC_BD_FRONT}},
        {1028, 4, {IDC_BD_TRANSPARENT}},
        {1029, 5, {IDC_BD_MARK_SHOW, IDC_BD_MARK_NO, IDC_BD_MARK_PICK}},
        {1030, 6, {IDC_BD_BLOCK_TYPE}},
        {1031, 7, {IDC_BD_FACTION}},
        {1032, 8, {IDC_BD_ACTION, IDC_BD_ACTION_X}},
        {1033, 9, {IDC_BD_ITEM_SRC, IDC_BD_ITEM_NO}},
        {1034, 10, {IDC_BD_NO_SUMMON}},
    };
    return s_v;
}

const std::vector<sInheritGroup>& CharaPage1Groups()
{
    static const std::vector<sInheritGroup> s_v = {
        {1024, 0, {IDC_DATA_NAME}},
        {1025, 1, {IDC_CD1_CONTROL}},
        {1026, 2, {IDC_CD1_FACTION}},
        {1027, 3, {IDC_CD1_CHARA_ID}},
        {1028, 4,
         {IDC_DATA_COND_LIST, IDC_DATA_COND_NEW, IDC_DATA_COND_EDIT, IDC_DATA_COND_DELETE, IDC_DATA_COND_JUDGE,
          IDC_DATA_COND_LATCH}},
        {1029, 5, {IDC_CD1_FACE_RIGHT}},
        {1030, 6, {IDC_CD1_CLONES}},
        {1031, 7, {IDC_CD1_OFFSET_X, IDC_CD1_OFFSET_XC, IDC_CD1_MIRROR_X}},
        {1032, 8, {IDC_CD1_OFFSET_Y, IDC_CD1_OFFSET_YC, IDC_CD1_MIRROR_Y}},
    };
    return s_v;
}

const std::vector<sInheritGroup>& CharaPage2Groups()
{
    // Page 2 starts at flag 9, where page 1 stopped. Its last two groups name their checks by
    // symbol rather than by number.
    static const std::vector<sInheritGroup> s_v = {
        {1024, 9, {IDC_CD2_GRAPHIC_KIND, IDC_CD2_GRAPHIC_NO, IDC_CD2_GRAPHIC_PICK, IDC_CD2_SHIFT}},
        {1025, 10, {IDC_CD2_ANIME_SET}},
        {1026, 11, {IDC_CD2_Z}},
        {1027, 12, {IDC_CD2_TRANSPARENT}},
        {1028, 13, {IDC_CD2_START_EFFECT, IDC_CD2_START_RUN, IDC_CD2_START_LOOP}},
        {1029, 14, {IDC_CD2_DEATH_EFFECT, IDC_CD2_DEATH_RUN}},
        {1030, 15, {IDC_CD2_MARK_SHOW, IDC_CD2_MARK_NO, IDC_CD2_MARK_PICK}},
        {1031, 16, {IDC_CD2_FIX_DIR}},
        {1032, 17, {IDC_CD2_FLY}},
        {1033, 18, {IDC_CD2_INVINCIBLE, IDC_CD2_INV_EFFECT}},
        {1034, 19, {IDC_CD2_BLOCK}},
        {1035, 20, {IDC_CD2_SIZE}},
        {IDC_CD2_INHERIT_SYNC, 21, {IDC_CD2_SCROLL_SYNC}},
        {IDC_CD2_INHERIT_SIGHT, 22, {IDC_CD2_SIGHT, IDC_CD2_SIGHT_RANGE}},
    };
    return s_v;
}

const std::vector<sInheritGroup>& CharaPage3Groups()
{
    // Flags 23 to 35 follow page 2's last flag, 22.
    static const std::vector<sInheritGroup> s_v = {
        {1024, 23, {IDC_CD3_HP}},
        {1025, 24, {IDC_CD3_SP}},
        {1026, 25, {IDC_CD3_BODY_RANGE}},
        {1027, 26, {IDC_CD3_BODY_POWER}},
        {1028, 27, {IDC_CD3_BODY_IMPACT}},
        {1029, 28, {IDC_CD3_BODY_EFFECT}},
        {1030, 29, {IDC_CD3_DEFENSE}},
        {1031, 30, {IDC_CD3_IMPACT_RESIST}},
        {1032, 31, {IDC_CD3_STOP_EASE}},
        {1033, 32, {IDC_CD3_ACT_RANGE, IDC_CD3_ACT_JUDGE}},
        {1034, 33, {IDC_CD3_GROUP, IDC_CD3_GROUP_NO}},
        {1035, 34, {IDC_CD3_SCORE}},
        {IDC_CD3_INHERIT_TAKE, 35, {IDC_CD3_TAKE_ITEM}},
    };
    return s_v;
}

const std::vector<sInheritGroup>& ItemPage1Groups()
{
    static const std::vector<sInheritGroup> s_v = {
        {1024, 0, {IDC_DATA_NAME}},
        {1025, 1,
         {IDC_DATA_COND_LIST, IDC_DATA_COND_NEW, IDC_DATA_COND_EDIT, IDC_DATA_COND_DELETE, IDC_DATA_COND_JUDGE,
          IDC_DATA_COND_LATCH}},
        {1026, 2, {IDC_ID1_OFFSET_X}},
        {1027, 3, {IDC_ID1_OFFSET_Y}},
        {1028, 4, {IDC_DATA_GRAPHIC_KIND, IDC_DATA_GRAPHIC_NO, IDC_DATA_GRAPHIC_PICK, IDC_DATA_CELL}},
        {1029, 5, {IDC_ID1_Z}},
        {1030, 6, {IDC_ID1_TRANSPARENT}},
        {1031, 7, {IDC_DATA_MARK_SHOW, IDC_DATA_MARK_NO, IDC_DATA_MARK_PICK}},
    };
    return s_v;
}

const std::vector<sInheritGroup>& ItemPage2Groups()
{
    // Flags 8 to 12 follow page 1's 0 to 7, so both item pages index the same m_bbInherit.
    static const std::vector<sInheritGroup> s_v = {
        {1024, 8, {IDC_ID2_SIZE}},
        {1025, 9, {IDC_ID2_TAKE_TYPE}},
        {1026, 10, {IDC_ID2_OVER_HEAD}},
        {1027, 11, {IDC_ID2_SOUND}},
        {1028, 12, {IDC_ID2_CMD_LIST, IDC_ID2_CMD_INSERT, IDC_ID2_CMD_EDIT, IDC_ID2_CMD_DELETE}},
    };
    return s_v;
}

const std::string* InheritKindLabelsFor(int nSource)
{
    // Sources other than a placed cell or a stage palette entry get InheritNoneLabels. This agrees
    // with SourceCanInherit, which is true only for those two.
    switch (nSource) {
    case EDITSRC_CELL: return InheritLabels;
    case EDITSRC_STAGE: return InheritCommonLabels;
    default: return InheritNoneLabels;
    }
}

bool SourceCanInherit(int nSource) { return nSource == EDITSRC_CELL || nSource == EDITSRC_STAGE; }
// A placed cell can inherit but has no list. A common entry has a list but cannot inherit. A stage
// entry has both.
bool SourceHasList(int nSource) { return nSource == EDITSRC_STAGE || nSource == EDITSRC_COMMON; }

sActionParam BlockActionParam(int nAction)
{
    // The X range and default for actions 0 to 5. Actions 0 and 2 are all zeros. For example,
    // action 1 gives 1..20 with default 7.
    static const sActionParam s_a[6] = {{0, 0, 0}, {1, 20, 7}, {0, 0, 0}, {0, 500, 200}, {1, 200, 30}, {1, 200, 30}};
    // Negative or too-large actions fall back to entry 0 instead of reading past the table. Their
    // X therefore never applies.
    return nAction >= 0 && nAction < 6 ? s_a[nAction] : s_a[0];
}

bool ActionTakesX(int nAction)
{
    const sActionParam p = BlockActionParam(nAction);
    // X applies when the range is not 0..0. So action 3 (0..500) takes X, and actions 0, 2 and any
    // out-of-range action do not.
    return p.nMin != 0 || p.nMax != 0;
}

sRange GraphicNumberRange(int nGraphicKind, int nSpecialCount)
{
    // Every kind other than the special bitmap gets the fixed range 1..119, whatever nSpecialCount
    // is.
    if (nGraphicKind != GRAPHIC_SPECIAL) return sRange{1, 119};
    // Entry 0 of the special bitmaps is none: the last usable one is count - 1, and an empty
    // list must still leave a number that marks the entry as not empty.
    return sRange{1, nSpecialCount - 1 < 1 ? 1 : nSpecialCount - 1};
}

// Graphic kind 1 and the special bitmap are the only kinds the cell or shift applies to.
bool GraphicKindHasCell(int nGraphicKind) { return nGraphicKind == 1 || nGraphicKind == GRAPHIC_SPECIAL; }

sRange BlockCellRange(int nGraphicKind)
{
    // Kind 1 gives cells 0..39, the special bitmap 0..239, and every other kind 0..999.
    if (nGraphicKind == 1) return sRange{0, 39};
    if (nGraphicKind == GRAPHIC_SPECIAL) return sRange{0, 239};
    return sRange{0, 999};
}

sRange CharaShiftRange(int nGraphicKind)
{
    // A symmetric range for each kind: ±19, ±239 or ±999.
    if (nGraphicKind == 1) return sRange{-19, 19};
    if (nGraphicKind == GRAPHIC_SPECIAL) return sRange{-239, 239};
    return sRange{-999, 999};
}

int NeighbourEntry(int n, int nStep, int nCount)
{
    // With 0 or 1 entries, the list has nothing besides entry 0, so n comes back unchanged.
    if (nCount < 2) return n;
    // For nCount 5, StepWrap moves n by nStep within 1..4, and its result is returned.
    return StepWrap(&n, nStep, 1, nCount - 1);
}
