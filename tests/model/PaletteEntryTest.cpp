// Palette entries: their stored layouts, upgrades of older data, the checks that repair
// references, and the equality that tells an edited entry.
#include "common/util/Container.h"
#include "model/flow/CmdKinds.h"
#include "tests/model/PaletteTestUtil.h"
#include <memory>

namespace {

// Adds nothing to ModelState. Each test here runs with that fixture's setup of the shared state it
// touches: g_CommonPalette, g_Database and the stage palette.
class PaletteEntries : public ModelState {};

// The members stored after the base part, with no flags, conditions, flows or commands.
std::vector<unsigned char> Tail(int nCellX, int nCellY) { return cBytes().I16(nCellX).I16(nCellY).Get(); }

} // namespace

TEST_F(PaletteEntries, FieldCountsAndSizesFollowTheLayout)
{
    // One row per entry kind. nCount and nBytes are the number and total size of the fields stored
    // at version 980, and vEncoded is a default entry of that kind as written.
    struct sCase {
        const char* pszWhat;
        const std::vector<sFieldSpec>& vFields;
        std::vector<unsigned char> vEncoded;
        int nCount, nBytes;
    };
    const sCase aCases[] = {
        {"block", BlockFields, EncodeRecord(*std::make_unique<cEdBlock>()), 18, 26},
        {"character", CharaFields, EncodeRecord(*std::make_unique<cEdChara>()), 53, 82},
        {"item", ItemFields, EncodeRecord(*std::make_unique<cEdItem>()), 17, 24},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        EXPECT_EQ(c.nCount, FieldCount(c.vFields, 980));
        EXPECT_EQ(c.nBytes, FieldBytes(c.vFields, 980));
        // N, the fields, one empty name.
        ASSERT_GT(c.vEncoded.size(), (size_t)(4 + c.nBytes + 8));
        // The record opens with a 4-byte count whose low byte is checked, then the nBytes of
        // fields. For the block, the 18 fields fill bytes 4 to 29, and bytes 30 and 34 each start
        // a value that must read 1.
        EXPECT_EQ(c.nCount, c.vEncoded[0]);
        EXPECT_EQ(1, c.vEncoded[(size_t)(4 + c.nBytes)]);
        EXPECT_EQ(1, c.vEncoded[(size_t)(8 + c.nBytes)]);
    }
}

TEST_F(PaletteEntries, BlockLayout)
{
    // EntryBase writes every field as its own index unless mOver gives a value, so the
    // expectations below read as positions: m_cBlockType is field 13 and holds 13. Fields 1 and 2
    // are zeroed in every record these tests build.
    const std::map<int, long long> mOver = {{1, 0}, {2, 0}, {14, -1}, {16, -999}};
    cBytes b;
    // After the block's base come the two cell coordinates, then the flag count, the flags, the
    // condition count and the conditions.
    b.Raw(EntryBase(BlockFields, 980, mOver, "ブロック")).Raw(Tail(19, 14));
    b.I32(11);
    // Writes 11 flags with only index 4 set, which FlagsAt(11, {4}) must match after decoding.
    for (int i = 0; i < 11; i++) b.I8(i == 4);
    cCond cond;
    cond.m_cKind = COND_COMMON_VAR;
    b.I32(1).Raw(EncodeRecord(cond));

    cEdBlock e;
    ASSERT_TRUE(DecodeRecord(e, b.Get()));
    EXPECT_EQ("ブロック", e.m_strName);
    EXPECT_EQ(4, e.m_cAppearJudge);
    EXPECT_EQ(5, e.m_cAppearLatch);
    EXPECT_EQ(6, e.m_sGraphicNo);
    EXPECT_EQ(7, e.m_cGraphicKind);
    EXPECT_EQ(13, e.m_cBlockType);
    EXPECT_EQ(-1, e.m_cExemptFaction);
    EXPECT_EQ(-999, e.m_nActionX);
    EXPECT_EQ(17, e.m_cGetItemSrc);
    EXPECT_EQ(18, e.m_sGetItemNo);
    // Field 19 and the stored cell X both hold 19, so the two expectations are told apart only by
    // their members.
    EXPECT_EQ(19, e.m_cNoBlockSummon);
    EXPECT_EQ(19, e.m_sCellX);
    EXPECT_EQ(14, e.m_sCellY);
    EXPECT_EQ(FlagsAt(11, {4}), e.m_bbInherit);
    ASSERT_EQ(1u, e.m_vAppearCond.size());
    // Re-encoding the decoded entry must give back every byte, so any field read at a different
    // position breaks the round trip.
    EXPECT_EQ(b.Get(), EncodeRecord(e));
}

TEST_F(PaletteEntries, CharaLayout)
{
    // Field 40 carries 123456 so that a four-byte value is checked at its place: it must come out
    // as m_nHp.
    const std::map<int, long long> mOver = {{1, 0}, {2, 0}, {17, 0}, {20, 1}, {23, 1}, {46, 1}, {40, 123456}};
    cEdFlow flow;
    flow.m_cId = 1;
    cBytes b;
    // A character's tail has one more 4-byte value after the cells, the carried-item ordinal,
    // which reads back as m_nOnItemCell = -1.
    b.Raw(EntryBase(CharaFields, 980, mOver, "キャラ")).Raw(Tail(3, 4)).I32(-1);
    b.I32(37);
    for (int i = 0; i < 37; i++) b.I8(i == 36);
    // The condition count is zero, and then one flow follows, whose m_cId of 1 is checked after
    // decoding.
    b.I32(0);
    b.I32(1).Raw(EncodeRecord(flow));

    cEdChara e;
    ASSERT_TRUE(DecodeRecord(e, b.Get()));
    EXPECT_EQ(6, e.m_cFaceRight);
    EXPECT_EQ(14, e.m_sGraphicNo);
    EXPECT_EQ(15, e.m_cGraphicKind);
    EXPECT_EQ(21, e.m_cStartEffectRun);
    EXPECT_EQ(24, e.m_cDeathEffectRun);
    EXPECT_EQ(27, e.m_cControl);
    EXPECT_EQ(34, e.m_cInvincibleEffect);
    EXPECT_EQ(37, e.m_cScrollSync);
    EXPECT_EQ(123456, e.m_nHp);
    EXPECT_EQ(43, e.m_cBodyHitRange);
    EXPECT_EQ(47, e.m_nDefense);
    EXPECT_EQ(49, e.m_nScore);
    EXPECT_EQ(53, e.m_cActRange);
    EXPECT_EQ(54, e.m_cActJudge);
    EXPECT_EQ(-1, e.m_nOnItemCell);
    ASSERT_EQ(1u, e.m_vFlow.size());
    EXPECT_EQ(1, e.m_vFlow[0].m_cId);
    EXPECT_EQ(b.Get(), EncodeRecord(e));
}

TEST_F(PaletteEntries, ItemLayoutStoresTheHeadFlagBeforeThePickUpKind)
{
    const std::map<int, long long> mOver = {{1, 0}, {2, 0}, {15, 1}, {16, 2}, {18, 1}};
    // Item commands are numbered from an offset below the flow command kinds, so the flow kind
    // GetItem minus that offset names the same command in the item set.
    cEdCmd cmd = MakeCmd(CMDSET_ITEM, FlowCmd::GetItem - ItemCmd::FLOW_KIND_OFFSET, {0, 1});
    cBytes b;
    // An item ends with 13 flags, a condition count of zero and then its command list of one.
    b.Raw(EntryBase(ItemFields, 980, mOver, "")).Raw(Tail(0, 0));
    b.I32(13);
    for (int i = 0; i < 13; i++) b.I8(0);
    b.I32(0).I32(1).Raw(EncodeRecord(cmd));

    cEdItem e;
    ASSERT_TRUE(DecodeRecord(e, b.Get()));
    // Fields 15 and 16 were overridden to 1 and 2 and land in the head flag and the pick-up kind.
    // Field 17 keeps its index as m_cSize, and field 18 gives the sound.
    EXPECT_EQ(1, e.m_cShowOverHead);
    EXPECT_EQ(2, e.m_cTakeType);
    EXPECT_EQ(17, e.m_cSize);
    EXPECT_EQ(1, e.m_sSound);
    EXPECT_EQ(8, e.m_sGraphicNo);
    EXPECT_EQ(9, e.m_cGraphicKind);
    ASSERT_EQ(1u, e.m_vCmd.size());
    EXPECT_EQ(b.Get(), EncodeRecord(e));
}

TEST_F(PaletteEntries, Defaults)
{
    cEdBlock b;
    EXPECT_EQ(1, b.m_cBlockType);
    EXPECT_EQ(-1, b.m_cExemptFaction);
    EXPECT_EQ(0, b.m_sGraphicNo);
    // Eleven flags, all clear: a new block inherits nothing.
    EXPECT_EQ(cFlagVector(11, 0), b.m_bbInherit);

    cEdChara c;
    EXPECT_EQ(1, c.m_cControl);
    EXPECT_EQ(1, c.m_cFaction);
    EXPECT_EQ(3, c.m_cZ);
    EXPECT_EQ(1, c.m_cStartEffectLoop);
    EXPECT_EQ(10, c.m_nHp);
    EXPECT_EQ(1, c.m_cGraphicKind);
    EXPECT_EQ(1, c.m_cSize);
    EXPECT_EQ(10, c.m_sStopEase);
    EXPECT_EQ(1, c.m_cFixDir);
    EXPECT_EQ(1, c.m_cTakeItemHere);
    EXPECT_EQ(0, c.m_nOnItemCell);
    EXPECT_EQ(cFlagVector(37, 0), c.m_bbInherit);

    cEdItem i;
    EXPECT_EQ(2, i.m_cGraphicKind);
    EXPECT_EQ(1, i.m_cShowOverHead);
    EXPECT_EQ(1, i.m_cSize);
    EXPECT_EQ(6, i.m_cZ);
    EXPECT_EQ(cFlagVector(13, 0), i.m_bbInherit);

    // The defaults leave the position alone; clearing a cell empties it.
    c.m_sCellX = 5;
    c.m_sGraphicNo = 9;
    c.m_vFlow.resize(2);
    // Clear resets the graphic and drops the flows, but leaves the cell coordinates as they were.
    c.Clear();
    EXPECT_EQ(5, c.m_sCellX);
    EXPECT_EQ(0, c.m_sGraphicNo);
    EXPECT_TRUE(c.m_vFlow.empty());
}

TEST_F(PaletteEntries, CharaOfVersion160GainsTheLaterGroupsAsInherited)
{
    // Version 160 stores neither the effect run types, the invincibility effect, the scroll
    // synchronisation, the body-hit range nor the defence, and 34 inherit flags.
    const std::map<int, long long> mOver = {{1, 0}, {2, 0}, {17, 0}, {20, 1}, {23, 1}, {46, 1}};
    cBytes b;
    // Version 160 lays the record out differently: the EntryBase call is told 160 and writes fewer
    // fields. The I32(0) after the tail is the carried-item ordinal.
    b.Raw(EntryBase(CharaFields, 160, mOver, "")).Raw(Tail(0, 0)).I32(0);
    b.I32(34);
    for (int i = 0; i < 34; i++) b.I8(i == 0 || i == 22 || i == 33);
    b.I32(0).I32(0);

    cEdChara e;
    // These members are set to non-default values first, so the checks below prove the version-160
    // read overwrites them instead of leaving them as they were.
    e.m_nDefense = 5;
    e.m_cStartEffectRun = 2;
    e.m_cDeathEffectRun = 2;
    e.m_cBodyHitRange = 3;
    e.m_cScrollSync = 1;
    e.m_cInvincibleEffect = 7;
    ASSERT_TRUE(DecodeRecord(e, b.Get(), 160));
    // The three new groups at 29, 25, 21; the stored 22 and 33 moved to 23 and 36.
    EXPECT_EQ((std::vector<int>{0, 21, 23, 25, 29, 36}), SetFlagIndices(e.m_bbInherit));
    EXPECT_EQ(37u, e.m_bbInherit.size());
    EXPECT_EQ(0, e.m_nDefense);
    EXPECT_EQ(0, e.m_cStartEffectRun);
    EXPECT_EQ(0, e.m_cDeathEffectRun);
    EXPECT_EQ(0, e.m_cBodyHitRange);
    EXPECT_EQ(0, e.m_cScrollSync);
    // Neither value is in version-160 data, so the upgrade sets both: the preset 7 gives way to 1,
    // and m_cImpactResist becomes 48.
    EXPECT_EQ(1, e.m_cInvincibleEffect);
    EXPECT_EQ(48, e.m_cImpactResist);
}

TEST_F(PaletteEntries, ShotGraphicAndBodyHitRangeUpgrades)
{
    struct sCase {
        int nVersion, nGraphic, nGraphicOut;
    };
    // Below 219, a shot graphic number of 5 is read as 6 while 119 is left alone. From 219 on the
    // stored number is kept.
    const sCase aCases[] = {{218, 119, 119}, {218, 5, 6}, {219, 5, 5}};
    for (const sCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nVersion << " " << c.nGraphic);
        cBytes bb;
        // Each kind keeps its graphic number and kind at different field indices: 6 and 7 for a
        // block, 8 and 9 for an item, 14 and 15 for a character.
        bb.Raw(EntryBase(BlockFields, c.nVersion, {{1, 0}, {2, 0}, {6, c.nGraphic}, {7, GRAPHIC_SHOT}}, ""));
        // Zero counts fill the tail: two for a block (flags, conditions), three for an item and
        // four for a character.
        bb.Raw(Tail(0, 0)).I32(0).I32(0);
        cEdBlock block;
        ASSERT_TRUE(DecodeRecord(block, bb.Get(), c.nVersion));
        EXPECT_EQ(c.nGraphicOut, block.m_sGraphicNo);

        cBytes bi;
        bi.Raw(EntryBase(ItemFields, c.nVersion, {{1, 0}, {2, 0}, {8, c.nGraphic}, {9, GRAPHIC_SHOT}, {18, 0}}, ""));
        bi.Raw(Tail(0, 0)).I32(0).I32(0).I32(0);
        cEdItem item;
        ASSERT_TRUE(DecodeRecord(item, bi.Get(), c.nVersion));
        EXPECT_EQ(c.nGraphicOut, item.m_sGraphicNo);

        cBytes bc;
        bc.Raw(EntryBase(CharaFields, c.nVersion,
                         {{1, 0}, {2, 0}, {14, c.nGraphic}, {15, GRAPHIC_SHOT}, {17, 0}, {20, 0}, {23, 0}, {46, 0}}, ""));
        bc.Raw(Tail(0, 0)).I32(0).I32(0).I32(0).I32(0);
        cEdChara chara;
        ASSERT_TRUE(DecodeRecord(chara, bc.Get(), c.nVersion));
        EXPECT_EQ(c.nGraphicOut, chara.m_sGraphicNo);
    }

    // The body-hit range table gained its third row at 206.
    struct sRange {
        int nVersion, nRange, nOut;
    };
    // At 205 a stored range of 2 is read as 3 while 1 is kept. From 206 on, 2 stays 2.
    const sRange aRanges[] = {{205, 2, 3}, {205, 1, 1}, {206, 2, 2}};
    for (const sRange& r : aRanges) {
        SCOPED_TRACE(testing::Message() << r.nVersion << " " << r.nRange);
        cBytes bc;
        bc.Raw(EntryBase(CharaFields, r.nVersion,
                         {{1, 0}, {2, 0}, {17, 0}, {20, 0}, {23, 0}, {43, r.nRange}, {46, 0}}, ""));
        bc.Raw(Tail(0, 0)).I32(0).I32(0).I32(0).I32(0);
        cEdChara chara;
        ASSERT_TRUE(DecodeRecord(chara, bc.Get(), r.nVersion));
        EXPECT_EQ(r.nOut, chara.m_cBodyHitRange);
    }
}

TEST_F(PaletteEntries, AFlagCountOfZeroKeepsTheFlags)
{
    cBytes b;
    // The flag count written here is zero, so the decode must keep the flag already in e rather
    // than clear it.
    b.Raw(EntryBase(BlockFields, 980, {{1, 0}, {2, 0}}, "")).Raw(Tail(0, 0)).I32(0).I32(0);
    cEdBlock e;
    e.m_bbInherit = FlagsAt(11, {3});
    ASSERT_TRUE(DecodeRecord(e, b.Get()));
    EXPECT_EQ(FlagsAt(11, {3}), e.m_bbInherit);
}

TEST_F(PaletteEntries, ValidateRepairsReferences)
{
    // Parents past their lists: no inheritance. The common palette holds 2 entries of each
    // kind after its normalisation; no stage palette is open.
    g_CommonPalette.Normalize();
    struct sParent {
        int nKind, nNo, nKindOut, nNoOut;
    };
    // Kind 1 is checked against a list of 2: number 1 stays, while 2 and -1 clear the reference.
    // Kind 2 is cleared whatever the number, as no stage palette is open. Kinds 0 and 3 pass
    // unchanged.
    const sParent aParents[] = {{1, 1, 1, 1}, {1, 2, 0, 0}, {1, -1, 0, 0}, {2, 1, 0, 0}, {0, 7, 0, 7}, {3, 9, 3, 9}};
    for (const sParent& p : aParents) {
        SCOPED_TRACE(testing::Message() << p.nKind << " " << p.nNo);
        cEdBlock b;
        cEdChara c;
        cEdItem i;
        b.m_cInheritKind = c.m_cInheritKind = i.m_cInheritKind = (signed char)p.nKind;
        b.m_sInheritNo = c.m_sInheritNo = i.m_sInheritNo = (short)p.nNo;
        b.Validate();
        c.Validate();
        i.Validate();
        // The three entries are cast to their shared base so the inherit members are read the same
        // way.
        for (const cEdPaletteEntry* e : {(cEdPaletteEntry*)&b, (cEdPaletteEntry*)&c, (cEdPaletteEntry*)&i}) {
            EXPECT_EQ(p.nKindOut, e->m_cInheritKind);
            EXPECT_EQ(p.nNoOut, e->m_sInheritNo);
        }
    }

    // A block without a graphic is never solid.
    cEdBlock block;
    block.m_cBlockType = 2;
    block.m_cNoBlockSummon = 1;
    block.Validate();
    EXPECT_EQ(0, block.m_cBlockType);
    EXPECT_EQ(0, block.m_cNoBlockSummon);

    cEdItem item;
    // A size of -2 is raised to 1, and sound 2 is dropped to 0.
    item.m_cSize = -2;
    item.m_sSound = 2;
    item.Validate();
    EXPECT_EQ(1, item.m_cSize);
    EXPECT_EQ(0, item.m_sSound);

    // Graphic 3 makes the character non-empty, so the checks run. With the database as the fixture
    // leaves it, effect number 2 and animation set 1 are out of range, and -1 is cleared too.
    cEdChara chara;
    chara.m_sGraphicNo = 3;
    chara.m_cSize = 0;
    chara.m_sAnimeSet = 1;
    chara.m_sStartEffect = 2;
    chara.m_sDeathEffect = -1;
    chara.m_sBodyEffect = 2;
    chara.Validate();
    EXPECT_EQ(1, chara.m_cSize);
    EXPECT_EQ(0, chara.m_sAnimeSet);
    EXPECT_EQ(0, chara.m_sStartEffect);
    EXPECT_EQ(0, chara.m_sDeathEffect);
    EXPECT_EQ(0, chara.m_sBodyEffect);
    // Number 1 is accepted for both effects, so this second Validate leaves them.
    chara.m_sStartEffect = 1;
    chara.m_sBodyEffect = 1;
    chara.Validate();
    EXPECT_EQ(1, chara.m_sStartEffect);
    EXPECT_EQ(1, chara.m_sBodyEffect);
}

TEST_F(PaletteEntries, SpecialBitmapOfACharacter)
{
    cEdChara c;
    // With the special kind, number 1 passes and 2 is brought back to 1 while the kind is kept.
    c.m_cGraphicKind = GRAPHIC_SPECIAL;
    c.m_sGraphicNo = 1;
    c.Validate();
    EXPECT_EQ(1, c.m_sGraphicNo);
    c.m_sGraphicNo = 2;
    c.Validate();
    EXPECT_EQ(1, c.m_sGraphicNo);
    EXPECT_EQ(GRAPHIC_SPECIAL, c.m_cGraphicKind);

    // Without a first special bitmap the number cannot be repaired, and 0 would empty the
    // entry: the character keeps its number and shows a character picture.
    g_Database.m_vCharaSp.resize(1);
    // Here 2 is neither repaired nor zeroed: the kind falls back to 1 so the entry still shows a
    // picture and stays non-empty.
    c.m_sGraphicNo = 2;
    c.Validate();
    EXPECT_EQ(2, c.m_sGraphicNo);
    EXPECT_EQ(1, c.m_cGraphicKind);
    EXPECT_FALSE(c.IsEmptyEntry());
}

TEST_F(PaletteEntries, APlayerCharacterNeverKeepsClonesOrTheBlockProperty)
{
    cEdChara c;
    c.m_sGraphicNo = 1;
    // Control 0 marks the player character. Merely encoding it clears the clone count and the
    // block property, so writing changes the source entry.
    c.m_cControl = 0;
    c.m_cCloneNum = 5;
    c.m_cBlockChara = 1;
    EncodeRecord(c);
    EXPECT_EQ(0, c.m_cCloneNum);
    EXPECT_EQ(0, c.m_cBlockChara);

    // Read back from data that holds them, they are dropped too.
    cBytes b;
    // Field 27 is the control (see CharaLayout), set to 0 here, and other fields carry non-zero
    // values that decoding must drop.
    b.Raw(EntryBase(CharaFields, 980, {{1, 0}, {2, 0}, {7, 5}, {17, 0}, {20, 0}, {23, 0}, {27, 0}, {35, 1}, {46, 0}}, ""));
    b.Raw(Tail(0, 0)).I32(0).I32(0).I32(0).I32(0);
    cEdChara read;
    ASSERT_TRUE(DecodeRecord(read, b.Get()));
    EXPECT_EQ(0, read.m_cCloneNum);
    EXPECT_EQ(0, read.m_cBlockChara);

    // A computer character keeps them.
    cEdChara enemy;
    enemy.m_cCloneNum = 5;
    enemy.m_cBlockChara = 1;
    // The default control is 1 (see Defaults), so Validate keeps both values.
    enemy.Validate();
    EXPECT_EQ(5, enemy.m_cCloneNum);
    EXPECT_EQ(1, enemy.m_cBlockChara);
}

TEST_F(PaletteEntries, EmptyFlowsAreRemoved)
{
    cEdChara c;
    c.m_sGraphicNo = 1;
    // Flows 0 and 2 stay default and empty. Flow 1 has only a memo and flow 3 a timing and a
    // command, and both survive in order.
    c.m_vFlow.resize(4);
    c.m_vFlow[1].m_strMemo = "memo";
    c.m_vFlow[3].m_cTiming = 2;
    c.m_vFlow[3].m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::Jump));
    c.Validate();
    ASSERT_EQ(2u, c.m_vFlow.size());
    EXPECT_EQ("memo", c.m_vFlow[0].m_strMemo);
    EXPECT_EQ(2, c.m_vFlow[1].m_cTiming);
    EXPECT_EQ(5u, c.m_vFlow[1].m_vCmd[0].m_vParam.size()) << "flows are normalised";

    // A character whose only flow says nothing loses it on the next write.
    cEdChara one;
    one.m_sGraphicNo = 1;
    one.m_vFlow.resize(1);
    std::vector<unsigned char> v = EncodeRecord(one);
    EXPECT_TRUE(one.m_vFlow.empty());
    // The last four bytes of a character are its flow count, now zero.
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0}), std::vector<unsigned char>(v.end() - 4, v.end()));
}

TEST_F(PaletteEntries, Equality)
{
    // Two empty cells are equal whatever else they hold.
    cEdBlock a, b;
    a.m_strName = "a";
    b.m_cBlockType = 2;
    // Both blocks have graphic 0, so the name, block type and flag differences are ignored.
    b.m_bbInherit[0] = 1;
    EXPECT_TRUE(a == b);

    // With a graphic set, both are real entries and every compared member counts.
    a.m_sGraphicNo = b.m_sGraphicNo = 1;
    b = a;
    EXPECT_TRUE(a == b);
    b.m_bbInherit[3] = 1;
    EXPECT_TRUE(a != b);
    b = a;
    b.m_vAppearCond.resize(1);
    EXPECT_TRUE(a != b);
    // Position and carried-item ordinal are not compared.
    b = a;
    b.m_sCellX = 4;
    EXPECT_TRUE(a == b);

    cEdChara c1, c2;
    c1.m_sGraphicNo = c2.m_sGraphicNo = 2;
    // The carried-item ordinal differs but equality holds. A flow or a changed HP breaks it.
    c2.m_nOnItemCell = 7;
    EXPECT_TRUE(c1 == c2);
    c2.m_vFlow.resize(1);
    EXPECT_TRUE(c1 != c2);
    c2 = c1;
    c2.m_nHp = 11;
    EXPECT_TRUE(c1 != c2);

    cEdItem i1, i2;
    i1.m_sGraphicNo = i2.m_sGraphicNo = 1;
    // The command list of an item takes part in equality.
    i2.m_vCmd.push_back(MakeCmd(CMDSET_ITEM, 3, {1}));
    EXPECT_TRUE(i1 != i2);
}

TEST_F(PaletteEntries, ObtainedItemCheck)
{
    cPaletteLists stage;
    // The stage has 3 items and the common palette 2, so the valid numbers differ by source.
    stage.m_vItem.resize(3);
    SetStagePalette(&stage);
    g_CommonPalette.Normalize();
    struct sCase {
        int nSrc, nNo, nSrcOut, nNoOut;
    };
    // Source 1 checks against 2 common items: 1 passes and 2 clears. Source 2 checks against 3
    // stage items: 2 passes while 3 and -1 clear. Source 0 is not checked, so 50 stays.
    const sCase aCases[] = {{1, 2, 0, 0}, {1, 1, 1, 1}, {2, 2, 2, 2}, {2, 3, 0, 0}, {2, -1, 0, 0}, {0, 50, 0, 50}};
    for (const sCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nSrc << " " << c.nNo);
        cEdBlock b;
        b.m_cGetItemSrc = (signed char)c.nSrc;
        b.m_sGetItemNo = (short)c.nNo;
        b.CheckItemRef();
        EXPECT_EQ(c.nSrcOut, b.m_cGetItemSrc);
        EXPECT_EQ(c.nNoOut, b.m_sGetItemNo);
    }
}

TEST_F(PaletteEntries, CommandReferencesOfCharactersAndItems)
{
    cPaletteLists stage;
    stage.m_vItem.resize(2);
    SetStagePalette(&stage);

    cEdChara c;
    c.m_vFlow.resize(1);
    // Parameter 1 holds item number 5, past the two stage items, and the check brings it back to
    // 1.
    c.m_vFlow[0].m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::GetItem, {1, 5}));
    c.CheckCommandRefs();
    EXPECT_EQ(1, c.m_vFlow[0].m_vCmd[0].m_vParam[1]);

    cEdItem i;
    i.m_vCmd.push_back(MakeCmd(CMDSET_ITEM, FlowCmd::GetItem - ItemCmd::FLOW_KIND_OFFSET, {1, 5}));
    i.CheckCommandRefs();
    EXPECT_EQ(1, i.m_vCmd[0].m_vParam[1]);
}

TEST_F(PaletteEntries, FlagHelpers)
{
    cFlagVector v = {1, 2, 3, 4};
    // Every flag from index 1 moves one place right, the value at 1 stays and the last drops:
    // {1,2,3,4} becomes {1,2,2,3}.
    ShiftInheritFlags(v, 1);
    EXPECT_EQ((cFlagVector{1, 2, 2, 3}), v);
    SetAllFlags(v, 1);
    EXPECT_EQ((cFlagVector{1, 1, 1, 1}), v);
    cFlagVector w = {1, 0, 1};
    // Inserts 1 at index 1 and pads to size 5 with zeros: {1,0,1} becomes {1,1,0,1,0}.
    InsertInheritFlag(w, 5, 1, 1);
    EXPECT_EQ((cFlagVector{1, 1, 0, 1, 0}), w);

    std::vector<cEdBlock> vList(3);
    vList[2].m_strName = "two";
    // The size checks show what was erased. Asking for 2 entries from index 1 of a list of 2
    // removes only the 1 that exists.
    EXPECT_EQ(1, VecEraseAt(vList, 1));
    ASSERT_EQ(2u, vList.size());
    EXPECT_EQ("two", vList[1].m_strName);
    EXPECT_EQ(0, VecEraseAt(vList, 1, 2)) << "stops at the end";
    EXPECT_EQ(1u, vList.size());
    EXPECT_EQ(0, VecEraseAt(vList, 5));
    // An index past the end appends the entry.
    VecInsertAt(vList, 9, vList[0]);
    EXPECT_EQ(2u, vList.size());
    vList[0].m_sGraphicNo = 3;
    // The resize also resets the entries already present: entry 0 loses its graphic.
    VecClearResize(vList, 4);
    ASSERT_EQ(4u, vList.size());
    EXPECT_EQ(0, vList[0].m_sGraphicNo);
}

// A copy writes its own values, whatever happens to its source after the copy: characters
// with their flows and commands, items with their effect commands.
TEST_F(PaletteEntries, ACopySavesItsOwnValues)
{
    cEdChara c;
    c.m_sGraphicNo = 7;
    c.m_strName = "copied";
    c.m_nHp = 55;
    c.m_vFlow.resize(1);
    c.m_vFlow[0].m_strMemo = "flow";
    c.m_vFlow[0].m_vCmd.push_back(MakeCmd(CMDSET_FLOW, 1, {30}));
    // The bytes are taken before any copy exists, and copies made afterwards must keep encoding to
    // them.
    const std::vector<unsigned char> vChara = EncodeRecord(c);
    cEdChara copy(c);
    // Three more copies via the vector's fill constructor, checked the same way.
    std::vector<cEdChara> v(3, c);
    c.m_nHp = 1;
    c.m_strName = "changed";
    c.m_vFlow[0].m_vCmd[0].m_strText = "changed";
    // The changes reach into a nested command's text and parameters, so a copy that shared them
    // would write different bytes.
    c.m_vFlow[0].m_vCmd[0].m_vParam[0] = 99;
    EXPECT_EQ(vChara, EncodeRecord(copy));
    for (auto& e : v) EXPECT_EQ(vChara, EncodeRecord(e));

    cEdItem item;
    item.m_sGraphicNo = 3;
    item.m_strName = "item";
    item.m_vCmd.push_back(MakeCmd(CMDSET_ITEM, 3, {1}));
    const std::vector<unsigned char> vItem = EncodeRecord(item);
    cEdItem itemCopy;
    itemCopy = item;
    // The command is also copied alone, so a later change to its source's time must not reach it.
    cEdCmd cmdCopy(item.m_vCmd[0]);
    const std::vector<unsigned char> vCmd = EncodeRecord(cmdCopy);
    item.m_sOffsetX = 9;
    item.m_vCmd[0].m_sTime = 77;
    EXPECT_EQ(vItem, EncodeRecord(itemCopy));
    EXPECT_EQ(vCmd, EncodeRecord(cmdCopy));
}
