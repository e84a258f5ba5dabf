// The palette windows' rules: picking, the pen a pick gives with its inheritance, the popup's
// offers, cut, copy, paste and insert with the clipboard following its source, delete and the
// number of entries.
#include "resources/editor/PaletteIds.h"
#include "editor/app/palette/PaletteRules.h"
#include "model/palette/Inherit.h"
#include "tests/editor/app/EditorRulesState.h"

namespace {
class PaletteRulesTest : public EditorRulesState {
protected:
    // m_Sel is built from the int fields below, so what the rule functions write to the selection
    // shows up in those fields.
    PaletteRulesTest() : m_Sel{m_nSelPalette, m_nSelEntry, m_bFull, m_nSrc, m_nSrcPalette, m_bCut} {}
    // A source of -1 means the clipboard has no source entry.
    int m_nSelPalette = 0, m_nSelEntry = 0, m_bFull = 0, m_nSrc = -1, m_nSrcPalette = 0, m_bCut = 0;
    sPaletteSel m_Sel;
};

TEST_F(PaletteRulesTest, EntryUnderThePointer)
{
    // Cells are 32 pixels square, eight to a row, and the third argument is the number of rows
    // scrolled. For example, (97, 65, 4) is column 3 of row 2 + 4 = 6, which is entry 3 + 6 × 8 =
    // 51. An x of 256 is past the eighth column, so the result is -1.
    EXPECT_EQ(0, PaletteEntryAt(5, 5, 0));
    EXPECT_EQ(7, PaletteEntryAt(255, 31, 0));
    EXPECT_EQ(3 + (2 + 4) * 8, PaletteEntryAt(3 * 32 + 1, 2 * 32 + 1, 4));
    EXPECT_EQ(-1, PaletteEntryAt(256, 0, 0));
    // The height is 32 pixels per row of eight entries: 1 entry gives 32, 9 entries give 64, and
    // any count is capped at 960.
    EXPECT_EQ(32, PaletteFitHeight(1));
    EXPECT_EQ(64, PaletteFitHeight(9));
    EXPECT_EQ(960, PaletteFitHeight(9999));
    // One wheel notch of 120 scrolls one row up, and 240 scrolls two. Any downward turn, even 360,
    // scrolls only one row.
    EXPECT_EQ(-1, PaletteWheelRows(MAKEWPARAM(0, 120)));
    EXPECT_EQ(-2, PaletteWheelRows(MAKEWPARAM(0, 240)));
    EXPECT_EQ(1, PaletteWheelRows(MAKEWPARAM(0, (WORD)-120)));
    EXPECT_EQ(1, PaletteWheelRows(MAKEWPARAM(0, (WORD)-360)));
}

// A picked entry becomes pen entry 0 inheriting from it, so a placed copy shows a later edit
// of the palette entry.
TEST_F(PaletteRulesTest, PickedEntryIsInheritedByThePen)
{
    g_CommonPalette.m_vBlock = NamedList<cEdBlock>(4);
    g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(3);
    std::vector<cEdBlock> vPen(4);
    int w = 3, h = 2;
    m_nSelEntry = 2;
    // Picking shrinks the pen to one cell. Its entry 0 inherits from common entry 2, with the
    // common placing defaults.
    RefreshPen(sPaletteRef<cEdBlock>{g_CommonPalette.m_vBlock, 0}, m_Sel, vPen, w, h);
    EXPECT_EQ(1, w);
    EXPECT_EQ(1, h);
    EXPECT_EQ(INHERIT_COMMON, vPen[0].m_cInheritKind);
    EXPECT_EQ(2, vPen[0].m_sInheritNo);
    EXPECT_EQ(g_PrjOption.DefInheritCheck[SIT_COMMON_PLACE][LIST_BLOCK], vPen[0].m_bbInherit);

    g_CommonPalette.m_vBlock[2].m_sGraphicNo = 33;
    cEdBlock placed = vPen[0];
    // Once inheritance is applied, the placed copy takes the graphic just set on common entry 2.
    ApplyEntryInheritance(placed);
    EXPECT_EQ(33, placed.m_sGraphicNo);

    // From the stage palette with its own defaults.
    g_PrjOption.DefInheritCheck[SIT_STAGE_PLACE][LIST_BLOCK].assign(BLOCK_INHERIT_COUNT, 0);
    m_nSelPalette = 1;
    m_nSelEntry = 1;
    RefreshPen(sPaletteRef<cEdBlock>{g_Stage.m_Palette.m_vBlock, 1}, m_Sel, vPen, w, h);
    EXPECT_EQ(INHERIT_STAGE, vPen[0].m_cInheritKind);
    EXPECT_EQ(1, vPen[0].m_sInheritNo);
    EXPECT_EQ(cFlagVector(BLOCK_INHERIT_COUNT, 0), vPen[0].m_bbInherit);

    // A selection past the list falls back to entry 0.
    m_nSelEntry = 7;
    // Entry 7 does not exist in a three-entry list, so the selection is reset to 0 and the pen
    // takes entry 0's name.
    RefreshPen(sPaletteRef<cEdBlock>{g_Stage.m_Palette.m_vBlock, 1}, m_Sel, vPen, w, h);
    EXPECT_EQ(0, m_nSelEntry);
    EXPECT_EQ("e0", vPen[0].m_strName);
}

TEST_F(PaletteRulesTest, PopupOffersForEntryZeroAndForACutEntry)
{
    // The full set of popup commands. Each case lists the enabled ones, and every other command
    // must be disabled.
    const int aAll[] = {CMD_PLT_EDIT, CMD_PLT_CUT, CMD_PLT_COPY, CMD_PLT_PASTE, CMD_PLT_DELETE,
                        CMD_PLT_INSERT_NEW, CMD_PLT_INSERT_COPIED, CMD_PLT_APPEND_COPIED, CMD_PLT_APPEND_NEW};
    struct sCase {
        int nEntry;
        bool bFull, bCut;
        std::vector<int> vEnabled;
    } aCases[] = {
        {0, false, false, {CMD_PLT_APPEND_NEW}},
        {0, true, false, {CMD_PLT_APPEND_COPIED, CMD_PLT_APPEND_NEW}},
        {3, false, false, {CMD_PLT_EDIT, CMD_PLT_CUT, CMD_PLT_COPY, CMD_PLT_DELETE, CMD_PLT_INSERT_NEW, CMD_PLT_APPEND_NEW}},
        {3, true, false, {CMD_PLT_EDIT, CMD_PLT_CUT, CMD_PLT_COPY, CMD_PLT_PASTE, CMD_PLT_DELETE, CMD_PLT_INSERT_NEW,
                          CMD_PLT_INSERT_COPIED, CMD_PLT_APPEND_COPIED, CMD_PLT_APPEND_NEW}},
        {3, true, true, {CMD_PLT_EDIT, CMD_PLT_CUT, CMD_PLT_COPY, CMD_PLT_DELETE, CMD_PLT_INSERT_NEW,
                         CMD_PLT_INSERT_COPIED, CMD_PLT_APPEND_COPIED, CMD_PLT_APPEND_NEW}},
    };
    for (const sCase& c : aCases) {
        const std::vector<sPopupItem> v = PalettePopupItems(c.nEntry, c.bFull, c.bCut);
        for (int nCmd : aAll) {
            const bool bWant = std::find(c.vEnabled.begin(), c.vEnabled.end(), nCmd) != c.vEnabled.end();
            EXPECT_EQ(bWant, PopupEnabled(v, nCmd)) << c.nEntry << c.bFull << c.bCut << " " << nCmd;
        }
    }
}

TEST_F(PaletteRulesTest, CutEntryInsertedBeforeMovesThere)
{
    std::vector<cEdItem> v = NamedList<cEdItem>(8);
    sPaletteRef<cEdItem> pal{v, 0};
    boost::shared_ptr<cEdItem> clip;
    // The cut fills the clipboard, marks it cut and records entry 5 as its source. The list stays
    // unchanged until the insert.
    CopyEntry(pal, m_Sel, clip, 5, true);
    EXPECT_EQ(1, m_bFull);
    EXPECT_EQ(1, m_bCut);
    EXPECT_EQ(5, m_nSrc);
    InsertCopied(pal, (const sPaletteRef<cEdItem>*)nullptr, m_Sel, clip, 2);
    // Inserting the cut entry before entry 2 moves it there and empties the clipboard.
    EXPECT_EQ("0,1,5,2,3,4,6,7", ListNames(v));
    EXPECT_EQ(0, m_bFull);
    EXPECT_FALSE(clip);
    // A copy is inserted and stays in the clipboard.
    CopyEntry(pal, m_Sel, clip, 7, false);
    InsertCopied(pal, (const sPaletteRef<cEdItem>*)nullptr, m_Sel, clip, PALETTE_APPEND);
    EXPECT_EQ("0,1,5,2,3,4,6,7,7", ListNames(v));
    EXPECT_EQ(1, m_bFull);
    // A copied entry stays in the clipboard after being appended, with entry 7 still its source.
    EXPECT_EQ(7, m_nSrc);
}

TEST_F(PaletteRulesTest, CutInTheCommonPaletteInsertedInTheStagePalette)
{
    g_CommonPalette.m_vChara = NamedList<cEdChara>(5);
    g_Stage.m_Palette.m_vChara = NamedList<cEdChara>(3);
    sPaletteRef<cEdChara> common{g_CommonPalette.m_vChara, 0}, stage{g_Stage.m_Palette.m_vChara, 1};
    boost::shared_ptr<cEdChara> clip;
    m_nSelPalette = 0;
    m_nSelEntry = 4;
    CopyEntry(common, m_Sel, clip, 3, true);
    m_nSelPalette = 1;
    // The common palette is passed as the source, so the cut entry is removed from it and inserted
    // at stage position 1. The clipboard then empties.
    InsertCopied(stage, &common, m_Sel, clip, 1);
    EXPECT_EQ("0,3,1,2", ListNames(g_Stage.m_Palette.m_vChara));
    EXPECT_EQ("0,1,2,4", ListNames(g_CommonPalette.m_vChara));
    EXPECT_EQ(0, m_bFull);
}

TEST_F(PaletteRulesTest, PasteDropsTheInheritanceTheTargetCannotHold)
{
    g_CommonPalette.m_vBlock = NamedList<cEdBlock>(4);
    g_Stage.m_Palette.m_vBlock = NamedList<cEdBlock>(4);
    boost::shared_ptr<cEdBlock> clip(new cEdBlock(Entry<cEdBlock>(9)));
    clip->m_cInheritKind = INHERIT_STAGE;
    clip->m_sInheritNo = 2;
    // The stage palette cannot hold stage inheritance, so it is dropped while the entry's data,
    // such as graphic 9, is kept.
    PasteEntry(sPaletteRef<cEdBlock>{g_Stage.m_Palette.m_vBlock, 1}, clip, 3);
    EXPECT_EQ(INHERIT_NONE, g_Stage.m_Palette.m_vBlock[3].m_cInheritKind);
    EXPECT_EQ(9, g_Stage.m_Palette.m_vBlock[3].m_sGraphicNo);
    clip->m_cInheritKind = INHERIT_COMMON;
    // Common inheritance is kept in the stage palette. Index 99 is clamped to the last entry, 3.
    PasteEntry(sPaletteRef<cEdBlock>{g_Stage.m_Palette.m_vBlock, 1}, clip, 99);  // clamped to the last
    EXPECT_EQ(INHERIT_COMMON, g_Stage.m_Palette.m_vBlock[3].m_cInheritKind);
    PasteEntry(sPaletteRef<cEdBlock>{g_CommonPalette.m_vBlock, 0}, clip, 2);
    // The common palette keeps no inheritance, so the paste there clears it.
    EXPECT_EQ(INHERIT_NONE, g_CommonPalette.m_vBlock[2].m_cInheritKind);
}

// An entry inserted or added in the stage palette is the project's default entry inheriting
// with the "ステージ" defaults from its own number.
TEST_F(PaletteRulesTest, NewStageEntriesInheritFromTheirOwnNumbers)
{
    g_PrjOption.m_DefItem.m_strName = "default";
    g_PrjOption.m_nDefInheritKind[SIT_STAGE][LIST_ITEM] = INHERIT_COMMON;
    g_PrjOption.DefInheritCheck[SIT_STAGE][LIST_ITEM].assign(ITEM_INHERIT_COUNT, 1);
    g_CommonPalette.m_vItem = NamedList<cEdItem>(6);
    g_Stage.m_Palette.m_vItem = NamedList<cEdItem>(3);
    sPaletteRef<cEdItem> stage{g_Stage.m_Palette.m_vItem, 1};
    m_bFull = 1;
    m_nSrcPalette = 1;
    m_nSrc = 2;
    // The insert at 1 returns the new index. It also pushes the clipboard source, entry 2 of this
    // palette, to 3.
    EXPECT_EQ(1, InsertNew(stage, m_Sel, 1));
    EXPECT_EQ(3, m_nSrc);  // the clipboard's source moved with its entry
    const cEdItem& e = g_Stage.m_Palette.m_vItem[1];
    EXPECT_EQ(INHERIT_COMMON, e.m_cInheritKind);
    EXPECT_EQ(1, e.m_sInheritNo);
    EXPECT_EQ("e1", e.m_strName);  // taken from common entry 1 at once
    // Appending after four entries gives index 4, inheriting from common entry 4.
    EXPECT_EQ(4, InsertNew(stage, m_Sel, PALETTE_APPEND));
    EXPECT_EQ(4, g_Stage.m_Palette.m_vItem[4].m_sInheritNo);

    // The count leaves out entry 0, so a count of 6 means seven entries. Entry 6 is past the last
    // of the six common entries, so it inherits nothing.
    SetEntryCount(stage, 6);
    ASSERT_EQ(7u, g_Stage.m_Palette.m_vItem.size());
    EXPECT_EQ(5, g_Stage.m_Palette.m_vItem[5].m_sInheritNo);
    EXPECT_EQ(INHERIT_COMMON, g_Stage.m_Palette.m_vItem[5].m_cInheritKind);
    EXPECT_EQ(INHERIT_NONE, g_Stage.m_Palette.m_vItem[6].m_cInheritKind);  // past the common list
    // In the common palette the added entries are plain copies of the default entry.
    sPaletteRef<cEdItem> common{g_CommonPalette.m_vItem, 0};
    // A count of 1 shrinks the common list to entries 0 and 1. Growing it back to 2 appends a copy
    // of the project's default item.
    SetEntryCount(common, 1);
    EXPECT_EQ("0,1", ListNames(g_CommonPalette.m_vItem));
    SetEntryCount(common, 2);
    EXPECT_EQ("default", g_CommonPalette.m_vItem[2].m_strName);
    EXPECT_EQ(INHERIT_NONE, g_CommonPalette.m_vItem[2].m_cInheritKind);
}

TEST_F(PaletteRulesTest, DeleteMovesTheSelectionAndTheClipboardSource)
{
    std::vector<cEdBlock> v = NamedList<cEdBlock>(8);
    sPaletteRef<cEdBlock> pal{v, 0};
    boost::shared_ptr<cEdBlock> clip;
    m_nSelEntry = 5;
    CopyEntry(pal, m_Sel, clip, 6, false);
    // Deleting the selected entry moves the selection to 0 and the clipboard source from 6 to 5.
    // The true result marks the selection change.
    EXPECT_TRUE(DeleteEntry(pal, m_Sel, clip, 5));
    EXPECT_EQ(0, m_nSelEntry);  // the selected entry went
    EXPECT_EQ(5, m_nSrc);
    m_nSelEntry = 4;
    // Deleting before the selection shifts both the selection and the source down by one.
    EXPECT_TRUE(DeleteEntry(pal, m_Sel, clip, 2));
    EXPECT_EQ(3, m_nSelEntry);
    EXPECT_EQ(4, m_nSrc);
    // Deleting past the selection leaves it as it is, so the result is false.
    EXPECT_FALSE(DeleteEntry(pal, m_Sel, clip, 5));  // behind the selection
    EXPECT_FALSE(DeleteEntry(pal, m_Sel, clip, 4));  // the clipboard's source: it empties
    // Deleting the clipboard's source empties the clipboard.
    EXPECT_EQ(0, m_bFull);
    EXPECT_FALSE(clip);
    EXPECT_EQ("0,1,3,4", ListNames(v));
    EXPECT_EQ(3, m_nSelEntry);
    // Entry 0 cannot be deleted, and the list keeps its four entries.
    EXPECT_FALSE(DeleteEntry(pal, m_Sel, clip, 0));  // entry 0 stays
    EXPECT_EQ(4u, v.size());
}
} // namespace
