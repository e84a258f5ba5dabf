// The stage file: the layout of a new stage byte for byte, round trips, the sparse grids, the
// carried-item ordinal, and damaged files.
#include "tests/model/stage/StageTestUtil.h"

namespace {

class StageFile : public StageTest {
protected:
    // Every test saves to and reads from this one path in its own temporary folder, so a later
    // save overwrites the earlier file.
    std::string Path() const { return m_Dir / "stage.stgk_980"; }
    // Saves g_Stage, reads the file into a fresh stage.
    void SaveAndRead(cEdStage& read)
    {
        // On failure an ASSERT here ends only this helper; the test goes on and fails at its later
        // checks.
        ASSERT_EQ(1, g_Stage.SaveToFile(Path().c_str()));
        ASSERT_EQ(1, read.LoadFromFile(Path().c_str()));
    }
    cTempDir m_Dir;
};

} // namespace

TEST_F(StageFile, ANewStageIsWrittenByteForByte)
{
    // g_Stage is still a new stage here, so every part below is the default layout.
    ASSERT_EQ(1, g_Stage.SaveToFile(Path().c_str()));
    cBytes b;
    // The version 980 leads, then the fixed fields built by StageBase; StageFieldCount(980) is
    // checked at 99 alongside the bytes.
    b.I32(980).Raw(StageBase(980, {}, ""));
    EXPECT_EQ(99, StageFieldCount(980));
    // The rank-item list: its count, 5, then five 1s, the default list that
    // ANewStageHasItsDefaults checks.
    b.I32(5).I32(1).I32(1).I32(1).I32(1).I32(1);
    // Five parts follow: three of all zeros, then two whose first four values are 1, the last of
    // which also carries 10 in its final four values.
    for (int k = 0; k < 3; k++) b.Raw(PartBytes(980, {0, 0, 0, 0, 0, 0, 0, 0}));
    b.Raw(PartBytes(980, {1, 1, 1, 1, 0, 0, 0, 0}));
    b.Raw(PartBytes(980, {1, 1, 1, 1, 10, 10, 10, 10}));
    // Each stage palette list: the empty entry, then the project's default entry, which names
    // entry 1 as its parent but, as the project options say for new stage entries, inherits
    // from no palette.
    cEdBlock defBlock = g_PrjOption.m_DefBlock;
    cEdChara defChara = g_PrjOption.m_DefChara;
    cEdItem defItem = g_PrjOption.m_DefItem;
    defBlock.m_sInheritNo = defChara.m_sInheritNo = defItem.m_sInheritNo = 1;
    b.I32(2).Raw(Enc(cEdBlock())).Raw(Enc(defBlock));
    b.I32(2).Raw(Enc(cEdChara())).Raw(Enc(defChara));
    b.I32(2).Raw(Enc(cEdItem())).Raw(Enc(defItem));
    // A count of zero for each of the block, character and item grids, because a new stage has no
    // occupied cell.
    b.I32(0).I32(0).I32(0);
    sBack back;
    back.bByColor = 1;
    // One background drawn by colour, then the 1000 variable entries, each written as 0, 1 and an
    // empty string, and last the end mark 123456789.
    b.I32(1).Raw(BackBytes(980, back));
    b.I32(1000);
    for (int i = 0; i < 1000; i++) b.I32(0).I32(1).Str("");
    b.I32(123456789);
    const std::vector<unsigned char> v = ReadFileBytes(Path());
    EXPECT_EQ(b.Get(), v);
    ASSERT_GE(v.size(), 4u);
    // The file's last four bytes, checked as raw values apart from cBytes; the whole-file
    // comparison above makes them the bytes that I32(123456789) writes.
    EXPECT_EQ((std::vector<unsigned char>{0x15, 0xCD, 0x5B, 0x07}), std::vector<unsigned char>(v.end() - 4, v.end()));

    // Read back and written again, it is the same file.
    cEdStage read;
    ASSERT_EQ(1, read.LoadFromFile(Path().c_str()));
    // CompareRecords returning 1 means the read stage equals g_Stage, so saving the read copy must
    // reproduce v exactly.
    EXPECT_EQ(1, CompareRecords(g_Stage, read));
    ASSERT_EQ(1, read.SaveToFile(Path().c_str()));
    EXPECT_EQ(v, ReadFileBytes(Path()));
}

TEST_F(StageFile, AFilledStageRoundTrips)
{
    // Width 40 gives pitch 64, so the grids and the cell at (39, 19) are stored at a pitch other
    // than the default 32.
    g_Stage.SetSize(40, 20, 0, 0);
    g_Stage.m_strName = "ステージ1";
    g_Stage.m_bTimeLimit = 1;
    g_Stage.m_dGravity = 0.5;
    g_Stage.m_nBgm = 1;
    g_Stage.m_vRankItem = {1, 0, 1, 0, 1};
    g_Stage.m_aVanish[VANISH_ITEM].SetValues(1, 0, 1, 0, 3, 4, 5, 6);
    // The list grows from its one empty entry to three, with only entry 2 set.
    g_Stage.m_Palette.m_vChara.resize(3);
    g_Stage.m_Palette.m_vChara[2] = Chara(8, 1, "stage chara");
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(39, 19)] = Block(3, "corner");
    // Characters go through SetCharaCellXY, which keeps the one-player rule, rather than being
    // written into the grid directly.
    g_Stage.SetCharaCellXY(1, 2, Chara(5, 0, "hero"));
    g_Stage.SetCharaCellXY(7, 2, Chara(6, 1, "enemy"));
    g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(7, 2)] = Item(2, "coin");
    g_Stage.m_vBack.resize(2);
    g_Stage.m_vBack[1].m_strImage = "bmp\\back\\sky.bmp";
    g_Stage.m_vBack[1].m_dAutoScrollX = 2.5;
    g_Stage.m_vVarInfo[3].m_strName = "鍵";

    cEdStage read;
    SaveAndRead(read);
    EXPECT_EQ(1, CompareRecords(g_Stage, read));
    EXPECT_EQ(64, read.m_nPitch);
    EXPECT_EQ(g_Stage.m_vRankItem, read.m_vRankItem);
    EXPECT_EQ(1, CompareRecords(g_Stage.m_aVanish[VANISH_ITEM], read.m_aVanish[VANISH_ITEM]));
    EXPECT_TRUE(g_Stage.m_Palette.m_vChara == read.m_Palette.m_vChara);
    EXPECT_TRUE(g_Stage.m_vCellBlock == read.m_vCellBlock);
    EXPECT_TRUE(g_Stage.m_vCellChara == read.m_vCellChara);
    EXPECT_TRUE(g_Stage.m_vCellItem == read.m_vCellItem);
    EXPECT_EQ("corner", read.m_vCellBlock[(size_t)read.CellIndex(39, 19)].m_strName);
    // The cell's stored coordinates read back as 39 and 19, its place in the grid.
    EXPECT_EQ(39, read.m_vCellBlock[(size_t)read.CellIndex(39, 19)].m_sCellX);
    EXPECT_EQ(19, read.m_vCellBlock[(size_t)read.CellIndex(39, 19)].m_sCellY);
    ASSERT_EQ(2u, read.m_vBack.size());
    EXPECT_EQ(1, CompareRecords(g_Stage.m_vBack[1], read.m_vBack[1]));
    EXPECT_EQ("鍵", read.m_vVarInfo[3].m_strName);

    // Written again, the file is the same.
    const std::vector<unsigned char> vFirst = ReadFileBytes(Path());
    // Saving the read stage gives the same bytes, so reading and writing lose nothing that a save
    // keeps.
    ASSERT_EQ(1, read.SaveToFile(Path().c_str()));
    EXPECT_EQ(vFirst, ReadFileBytes(Path()));
}

// Everything a stage file holds changes hands; the load state stays with each stage.
TEST_F(StageFile, SwapContentsExchangesEveryStoredMember)
{
    // Anchors 1, 1 put the growth on the left and top, which leaves a non-default layout to swap.
    g_Stage.SetSize(40, 20, 1, 1);
    g_Stage.m_strName = "filled";
    g_Stage.SetHitLevel(13);
    g_Stage.m_vRankItem = {1, 0, 1, 0, 1};
    g_Stage.m_aVanish[VANISH_ENEMY_SHOT].SetValues(0, 1, 0, 1, 2, 3, 4, 5);
    g_Stage.m_Palette.m_vItem.resize(3);
    g_Stage.m_Palette.m_vItem[2] = Item(4, "stage item");
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(3, 4)] = Block(3, "b");
    g_Stage.SetCharaCellXY(1, 2, Chara(5, 0, "hero"));
    g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(7, 2)] = Item(2, "coin");
    g_Stage.m_vBack.resize(3);
    g_Stage.m_vBack[2].m_strImage = "sky.bmp";
    g_Stage.m_vVarInfo[5].m_strName = "扉";
    // m_nWheelDir, m_strFile and m_bLoaded are set only on g_Stage while other keeps its defaults,
    // so the checks below can tell which side each value ended on.
    g_Stage.m_nWheelDir = 1;
    g_Stage.m_strFile = "open.stgk_980";
    g_Stage.m_bLoaded = 1;
    cEdStage other;
    other.m_strFile = "other.stgk_980";

    // EncodeRecord gives the stored form of each stage; the two encodings must differ, or the swap
    // checks would pass on equal inputs.
    const std::vector<unsigned char> vFilled = EncodeRecord(g_Stage);
    const std::vector<unsigned char> vOther = EncodeRecord(other);
    ASSERT_NE(vFilled, vOther);
    cPaletteLists* pRegistered = &g_Stage.m_Palette;
    g_Stage.SwapContents(other);
    EXPECT_EQ(vOther, EncodeRecord(g_Stage));
    EXPECT_EQ(vFilled, EncodeRecord(other));
    // m_nWheelDir moves with the contents: g_Stage receives 0 from other, and other receives 1.
    EXPECT_EQ(0, g_Stage.m_nWheelDir);
    EXPECT_EQ(1, other.m_nWheelDir);
    EXPECT_EQ(pRegistered, &g_Stage.m_Palette);
    EXPECT_EQ("open.stgk_980", g_Stage.m_strFile);
    EXPECT_EQ(1, g_Stage.m_bLoaded);
    EXPECT_EQ("other.stgk_980", other.m_strFile);
    EXPECT_EQ(0, other.m_bLoaded);
}

TEST_F(StageFile, GridsStoreOnlyTheOccupiedCellsWithTheirIndexes)
{
    // Three blocks are placed out of row order and two items are placed; the file must list each
    // grid sorted by index.
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(19, 14)] = Block(1);
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(0, 0)] = Block(2);
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(5, 1)] = Block(3);
    g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(4, 4)] = Item(1);
    g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(2, 9)] = Item(1);
    ASSERT_EQ(1, g_Stage.SaveToFile(Path().c_str()));

    // After the palettes: the block grid in row order, an empty character grid, the items.
    cBytes b;
    // Each occupied cell is written as its index followed by its encoded entry, in ascending
    // index: (0, 0) is 0, (5, 1) is 32 + 5 = 37 and (19, 14) is 14 * 32 + 19 = 467.
    for (auto p : {std::make_pair(0, 0), std::make_pair(5, 1), std::make_pair(19, 14)}) {
        cEdBlock e = g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(p.first, p.second)];
        b.I32(g_Stage.CellIndex(p.first, p.second)).Raw(Enc(e));
    }
    const std::vector<unsigned char> vBlocks = b.Get();
    const std::vector<unsigned char> v = ReadFileBytes(Path());
    // The head is rebuilt as in ANewStageIsWrittenByteForByte and the palette part from g_Stage's
    // own lists, so nAt lands on the first grid count.
    cBytes head;
    head.I32(980).Raw(StageBase(980, {}, ""));
    head.I32(5).I32(1).I32(1).I32(1).I32(1).I32(1);
    for (int k = 0; k < 3; k++) head.Raw(PartBytes(980, {0, 0, 0, 0, 0, 0, 0, 0}));
    head.Raw(PartBytes(980, {1, 1, 1, 1, 0, 0, 0, 0})).Raw(PartBytes(980, {1, 1, 1, 1, 10, 10, 10, 10}));
    cBytes pal;
    for (auto* p : {&g_Stage.m_Palette}) {
        pal.I32(2).Raw(Enc(p->m_vBlock[0])).Raw(Enc(p->m_vBlock[1]));
        pal.I32(2).Raw(Enc(p->m_vChara[0])).Raw(Enc(p->m_vChara[1]));
        pal.I32(2).Raw(Enc(p->m_vItem[0])).Raw(Enc(p->m_vItem[1]));
    }
    size_t nAt = head.Get().size() + pal.Get().size();
    ASSERT_GT(v.size(), nAt + 4 + vBlocks.size());
    // The block grid's count, 3, comes first, then its entries.
    EXPECT_EQ(cBytes().I32(3).Get(), std::vector<unsigned char>(v.begin() + (long)nAt, v.begin() + (long)nAt + 4));
    nAt += 4;
    EXPECT_EQ(vBlocks, std::vector<unsigned char>(v.begin() + (long)nAt, v.begin() + (long)(nAt + vBlocks.size())));
    EXPECT_EQ(467, g_Stage.CellIndex(19, 14));
    nAt += vBlocks.size();
    // After the blocks come the character count 0, the item count 2, and first the item at (4, 4),
    // index 4 * 32 + 4 = 132, which precedes (2, 9) at 290.
    EXPECT_EQ(cBytes().I32(0).I32(2).I32(g_Stage.CellIndex(4, 4)).Get(),
              std::vector<unsigned char>(v.begin() + (long)nAt, v.begin() + (long)nAt + 12));
    // The end mark still closes the file after the sparse grids.
    EXPECT_EQ(cBytes().I32(123456789).Get(), std::vector<unsigned char>(v.end() - 4, v.end()));
}

TEST_F(StageFile, CarriedItemOrdinalIsTheItemsPlaceInTheFile)
{
    // Item cells in row order: (2,0) (9,0) (4,3) (1,5); characters stand on some of them.
    for (auto p : {std::make_pair(2, 0), std::make_pair(9, 0), std::make_pair(4, 3), std::make_pair(1, 5)})
        g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(p.first, p.second)] = Item(1);
    // nOrdinal is the carried item's place among the item cells counted in row order, or -1. Only
    // the computer characters (control 1) that carry and stand on an item cell get one.
    const struct {
        int x, y, nControl, bCarry, nOrdinal;
        const char* pszWhat;
    } cases[] = {
        {4, 3, 1, 1, 2, "a computer character on the third item cell"},
        {2, 0, 1, 1, 0, "on the first"},
        {6, 6, 1, 1, -1, "on an empty item cell"},
        {1, 5, 0, 1, -1, "the player"},
        {9, 0, 1, 0, -1, "a character that does not carry"},
    };
    for (const auto& c : cases) {
        cEdChara e = Chara(3, c.nControl);
        // bCarry becomes the character's take-item flag; the ordinal is checked on the read copy,
        // after a save and a load.
        e.m_cTakeItemHere = (signed char)c.bCarry;
        g_Stage.m_vCellChara[(size_t)g_Stage.CellIndex(c.x, c.y)] = e;
    }
    cEdStage read;
    SaveAndRead(read);
    for (const auto& c : cases)
        EXPECT_EQ(c.nOrdinal, read.m_vCellChara[(size_t)read.CellIndex(c.x, c.y)].m_nOnItemCell) << c.pszWhat;
}

TEST_F(StageFile, CellsFollowTheStagePaletteReadBeforeThemAndAreWrittenInherited)
{
    // A cell that follows stage palette entry 2 takes its name as the file is read.
    g_Stage.m_Palette.m_vBlock.resize(3);
    g_Stage.m_Palette.m_vBlock[2] = Block(4, "stage parent");
    cEdBlock cell = Block(9, "own name");
    cell.m_cInheritKind = INHERIT_STAGE;
    cell.m_sInheritNo = 2;
    // Only flag 0 is set, so the name follows the parent while the graphic number, 9, stays the
    // cell's own.
    cell.m_bbInherit = cFlagVector(BLOCK_INHERIT_COUNT, 0);
    cell.m_bbInherit[0] = 1;
    g_Stage.m_vCellBlock[3] = cell;
    // The parent is renamed after the cell is stored, so the cell's name can change only when the
    // inheritance is applied.
    g_Stage.m_Palette.m_vBlock[2].m_strName = "renamed parent";
    cEdStage read;
    SaveAndRead(read);
    EXPECT_EQ("renamed parent", g_Stage.m_vCellBlock[3].m_strName) << "the save applied the inheritance";
    EXPECT_EQ("renamed parent", read.m_vCellBlock[3].m_strName);
    EXPECT_EQ(9, read.m_vCellBlock[3].m_sGraphicNo);
}

TEST_F(StageFile, DamagedFilesAreRefusedAndTheStageStaysAsItWas)
{
    // The same marked cell is in the good file and in the target stage, and each refused load must
    // leave it there.
    g_Stage.m_vCellBlock[40] = Block(5, "kept");
    ASSERT_EQ(1, g_Stage.SaveToFile(Path().c_str()));
    const std::vector<unsigned char> vGood = ReadFileBytes(Path());

    // Each sStageFile below is a built file that differs from a valid one in the way its case text
    // names.
    sStageFile bad;
    bad.vBlocks.push_back({480, Enc(Block(1))});  // one past the 32 x 15 grid
    sStageFile wide;
    // Width 600 comes with a matching pitch 1024 and shift 10, so only the width itself is out of
    // range.
    wide.mFields = {{SF_WIDTH, 600}, {SF_PITCH, 1024}, {SF_SHIFT, 10}};
    sStageFile flat;
    flat.mFields = {{SF_HEIGHT, 0}};
    // 2000 placed characters that take their flows from a stage palette character of 2000
    // flows: 4 million flows from a file of some 400 KB.
    sStageFile follow;
    {
        cEdChara parent = Chara(9, 1, "parent");
        cEdFlow flow;
        flow.m_strMemo = "f";
        parent.m_vFlow.assign(2000, flow);
        g_Stage.m_Palette.m_vChara.resize(2);
        follow.vPalCharas = {Enc(cEdChara()), Enc(parent)};
        cEdChara cell = Chara(9, 1);
        cell.m_cInheritKind = INHERIT_STAGE;
        cell.m_sInheritNo = 1;
        cell.m_bbInherit.assign(CHARA_INHERIT_COUNT, 0);
        cell.m_bbInherit[CHARA_INHERIT_FLOWS] = 1;
        const std::vector<unsigned char> vCell = Enc(cell);
        for (uint32_t i = 0; i < 2000; i++) follow.vCharas.push_back({i, vCell});
        follow.mFields = {{SF_WIDTH, 100}, {SF_PITCH, 128}, {SF_SHIFT, 7}, {SF_HEIGHT, 20}};
        // Reset returns g_Stage to a new stage once the file parts are built.
        g_Stage.Reset();
    }
    // Cutting 1000 bytes reaches into the body; cutting 4 removes only the end mark.
    const struct {
        std::vector<unsigned char> v;
        const char* pszWhat;
    } cases[] = {
        {std::vector<unsigned char>(vGood.begin(), vGood.end() - 1000), "cut short"},
        {std::vector<unsigned char>(vGood.begin(), vGood.end() - 4), "without its end mark"},
        {bad.Bytes(), "a cell index outside the grid"},
        {wide.Bytes(), "wider than a stage can be"},
        {flat.Bytes(), "of height 0"},
        {follow.Bytes(), "cells that would copy millions of flows"},
    };
    // One stage takes every case in turn, so each refusal must leave it as the previous one did;
    // its width staying 20 shows the grid was not replaced.
    cEdStage stage;
    stage.m_vCellBlock[40] = Block(5, "kept");
    // Values that a save would normalise: a failed load must not touch them either.
    stage.m_nHitLevel = 50;
    stage.m_nScrollMaxX = 400;
    stage.m_nBgm = 77;
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteFileBytes(Path(), c.v));
        EXPECT_EQ(0, stage.LoadFromFile(Path().c_str())) << c.pszWhat;
        EXPECT_EQ("kept", stage.m_vCellBlock[40].m_strName) << c.pszWhat;
        EXPECT_EQ(20, stage.m_nWidth) << c.pszWhat;
        EXPECT_EQ(50, stage.m_nHitLevel) << c.pszWhat;
        EXPECT_EQ(400, stage.m_nScrollMaxX) << c.pszWhat;
        EXPECT_EQ(77, stage.m_nBgm) << c.pszWhat;
        // None of these files sets the fatal flag: the load refuses them and the program goes on.
        EXPECT_EQ(0, g_bFatal) << c.pszWhat;
    }
    // Checking the refused files, including the one whose cells would copy 4 million flows, must
    // not commit memory past the bound.
    EXPECT_LT(PeakCommittedBytes(), HOSTILE_FILE_MEMORY_BOUND);

    // Below the bound the same cells load: 200 of them take 400,000 flows.
    follow.vCharas.resize(200);
    ASSERT_TRUE(WriteFileBytes(Path(), follow.Bytes()));
    ASSERT_EQ(1, stage.LoadFromFile(Path().c_str()));
    // Cell 199 is the last placed cell, and its flow list holds all 2000 of the parent's flows.
    EXPECT_EQ(2000u, stage.m_vCellChara[199].m_vFlow.size());
}

TEST_F(StageFile, MusicPastTheDatabaseIsDroppedAndPaletteListsAreFilledUp)
{
    sStageFile f;
    // BGM 2 is past the two-entry music list, so it falls back to 0; the scroll limits are clamped
    // to the 20-wide stage, 5 to 0 and 30 to 19.
    f.mFields = {{SF_BGM, 2}, {SF_SCROLL_MIN_X, 5}, {SF_SCROLL_MAX_X, 30}};
    ASSERT_TRUE(WriteFileBytes(Path(), f.Bytes()));
    ASSERT_EQ(2u, g_Database.m_vBgm.size());
    cEdStage read;
    ASSERT_EQ(1, read.LoadFromFile(Path().c_str()));
    EXPECT_EQ(0, read.m_nBgm);
    EXPECT_EQ(0, read.m_nScrollMinX) << "a 20-wide stage scrolls not at all";
    EXPECT_EQ(19, read.m_nScrollMaxX);
    // Lists stored with the empty entry alone gain the project's default entry.
    ASSERT_EQ(2u, read.m_Palette.m_vBlock.size());
    EXPECT_EQ(1, read.m_Palette.m_vBlock[1].m_sGraphicNo);
    EXPECT_EQ(2u, read.m_Palette.m_vChara.size());
    EXPECT_EQ(2u, read.m_Palette.m_vItem.size());
}
