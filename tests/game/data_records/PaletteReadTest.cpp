// Palette entries and the common palette as the player reads them: upgrades of old entries,
// inheritance while reading, the repair of references, and the common palette file.
#include "common/log/Log.h"
#include "game/data/PaletteAccess.h"
#include "tests/game/data_records/PlayerDataTest.h"

namespace {

// Checks how palette entries (blocks, characters and items) come out of the player's reading. It
// covers upgrades of entries stored at older versions, inheritance from a parent entry, resets of
// references that point past a list, offset and item lookups, and loading the common palette file.
// The record tests pass an entry through ThroughVersion with a stored version and compare single
// fields. The file tests write a fixture with cFixtureWriter, call LoadCommonPalette and inspect
// g_CommonPalette. Encode and Snapshot turn records into bytes so whole entries compare at once,
// and SetFlags turns inheritance flags into index lists.
template <class T>
std::vector<unsigned char> Encode(T& rec)
{
    // The record writes its fields into a memory file, so two records compare equal here exactly
    // when they serialize to the same bytes.
    cRecFile* fp = cRecFile::CreateMemory();
    rec.WriteFields(fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    // The memory file is owned here, so the bytes are copied out before it is deleted.
    delete fp;
    return v;
}

// Yields the indices of the set flags in order, so an expectation reads as a list such as {0, 20,
// 21}, and an empty vector means no flag is set.
std::vector<int> SetFlags(const cFlagVector& v)
{
    std::vector<int> out;
    for (size_t i = 0; i < v.size(); i++)
        if (v[i]) out.push_back((int)i);
    return out;
}

// A default block that differs only in its graphic number; graphic 0 is the case where a block
// counts as having no graphic.
cEdBlock Block(int nGraphic)
{
    cEdBlock b;
    b.m_sGraphicNo = (short)nGraphic;
    return b;
}

} // namespace

using PaletteRead = PlayerData;

// Defence (168), body-hit range (201) and scroll sync (210) came after version 160: each is
// inserted as an inherited group, and the older groups keep their meaning at new indices.
TEST_F(PaletteRead, OldCharacterGainsTheLaterGroupsAsInherited)
{
    cEdChara parent;
    parent.m_sGraphicNo = 3;
    parent.m_nDefense = 50;
    parent.m_cBodyHitRange = 3;
    parent.m_cScrollSync = 1;
    parent.m_cSightType = 2;
    parent.m_nBodyPower = 70;
    // The parent sits at index 1 of the common character list, matching the inheritance number
    // below; entry 0 is left at its default.
    g_CommonPalette.m_vChara.resize(2);
    g_CommonPalette.m_vChara[1] = parent;

    cEdChara old;
    old.m_sGraphicNo = 4;
    old.m_cInheritKind = INHERIT_COMMON;
    old.m_sInheritNo = 1;
    // Set to a value the version-160 layout cannot carry, so the 50 expected afterwards can only
    // come from the parent.
    old.m_nDefense = 9;  // not stored at 160
    // The 34 groups of version 160: name, size, sight, body power, flows.
    old.m_bbInherit.assign(34, 0);
    // Five of the 34 old groups are marked inherited, including the last one, 33.
    for (int i : {0, 20, 21, 24, 33}) old.m_bbInherit[(size_t)i] = 1;
    cEdChara c = ThroughVersion(old, 160);

    // There are eight set flags out of 37: the five old groups at their new indices plus the three
    // groups added after 160, each marked inherited. The old last group, 33, lands on 36 after the
    // three insertions.
    EXPECT_EQ((std::vector<int>{0, 20, 21, 22, 25, 26, 29, 36}), SetFlags(c.m_bbInherit));
    EXPECT_EQ(37u, c.m_bbInherit.size());
    // Defence, body-hit range and scroll sync come from the parent through the new flags, while
    // sight and body power come through the old ones.
    EXPECT_EQ(50, c.m_nDefense);
    EXPECT_EQ(3, c.m_cBodyHitRange);
    EXPECT_EQ(1, c.m_cScrollSync);
    EXPECT_EQ(2, c.m_cSightType);
    EXPECT_EQ(70, c.m_nBodyPower);
    EXPECT_EQ(4, c.m_sGraphicNo);  // the graphic group was not inherited
    // The parent has no flows: the inherited flows are one default flow.
    ASSERT_EQ(1u, c.m_vFlow.size());
    EXPECT_TRUE(c.m_vFlow[0] == cEdFlow());
}

TEST_F(PaletteRead, EntryUpgrades)
{
    // Shot pictures gained a first entry at 219; 119 is the last.
    struct sCase {
        int nVersion, nKind, nNo, nNoAfter;
    };
    // Each row is version, graphic kind, stored number and expected number. At 218 a kind-3 number
    // 5 becomes 6, 118 becomes 119 and 119 stays at the last entry; kind 2 and version 219 leave
    // the number alone.
    const sCase aCases[] = {
        {218, 3, 5, 6}, {218, 3, 119, 119}, {218, 3, 118, 119}, {218, 2, 5, 5}, {219, 3, 5, 5},
    };
    // Blocks, characters and items are checked with the same rows, so the renumbering applies to
    // all three entry types.
    for (const sCase& c : aCases) {
        cEdBlock b;
        b.m_cGraphicKind = (signed char)c.nKind;
        b.m_sGraphicNo = (short)c.nNo;
        EXPECT_EQ(c.nNoAfter, ThroughVersion(b, c.nVersion).m_sGraphicNo) << c.nVersion << "/" << c.nNo;
        cEdChara ch;
        ch.m_cGraphicKind = (signed char)c.nKind;
        ch.m_sGraphicNo = (short)c.nNo;
        EXPECT_EQ(c.nNoAfter, ThroughVersion(ch, c.nVersion).m_sGraphicNo) << c.nVersion << "/" << c.nNo;
        cEdItem it;
        it.m_cGraphicKind = (signed char)c.nKind;
        it.m_sGraphicNo = (short)c.nNo;
        EXPECT_EQ(c.nNoAfter, ThroughVersion(it, c.nVersion).m_sGraphicNo) << c.nVersion << "/" << c.nNo;
    }

    cEdChara ch;
    ch.m_sGraphicNo = 1;
    ch.m_cStartEffectRun = 2;
    ch.m_cDeathEffectRun = 1;
    ch.m_cInvincibleEffect = 5;
    ch.m_cBodyHitRange = 2;
    // Stored at version 205, body-hit range 2 reads as 3 and the invincible effect 5 reads as 1,
    // while the start-effect run keeps its 2.
    cEdChara r = ThroughVersion(ch, 205);
    EXPECT_EQ(3, r.m_cBodyHitRange);
    EXPECT_EQ(2, r.m_cStartEffectRun);
    EXPECT_EQ(1, r.m_cInvincibleEffect);
    ch.m_cBodyHitRange = 1;
    // A body-hit range of 1 at 205 is not shifted, unlike 2.
    EXPECT_EQ(1, ThroughVersion(ch, 205).m_cBodyHitRange);
    // At 195 the start-effect run, the death-effect run and the body-hit range all come back 0
    // instead of the values set on the record.
    r = ThroughVersion(ch, 195);
    EXPECT_EQ(0, r.m_cStartEffectRun);
    EXPECT_EQ(0, r.m_cDeathEffectRun);
    EXPECT_EQ(0, r.m_cBodyHitRange);
    // At 285 the invincible effect 5 survives, and no inheritance flag is set on a record that
    // never asked for one.
    r = ThroughVersion(ch, 285);
    EXPECT_EQ(5, r.m_cInvincibleEffect);
    EXPECT_EQ(std::vector<int>{}, SetFlags(r.m_bbInherit));
}

TEST_F(PaletteRead, InheritanceAndReferenceRepairs)
{
    // Three common blocks, so numbers 0 to 2 are in range and 3 is the first past the end; only
    // entry 2 carries a name.
    g_CommonPalette.m_vBlock = {cEdBlock(), Block(1), Block(2)};
    g_CommonPalette.m_vBlock[2].m_strName = "親";

    // Kind 1 with number 0 inherits nothing and keeps its kind.
    cEdBlock b = Block(5);
    b.m_cInheritKind = INHERIT_COMMON;
    // Flag 0 covers the name, as the inherited name below shows, but not the graphic.
    b.m_bbInherit[0] = 1;
    cEdBlock r = ThroughVersion(b, 980);
    EXPECT_EQ(INHERIT_COMMON, r.m_cInheritKind);
    EXPECT_EQ("", r.m_strName);

    // With a valid parent, the name comes from entry 2 and the block's own graphic 5 stays, since
    // only the name group is flagged.
    b.m_sInheritNo = 2;
    r = ThroughVersion(b, 980);
    EXPECT_EQ("親", r.m_strName);
    EXPECT_EQ(5, r.m_sGraphicNo);

    // A parent past the list: inheritance off; the stored number is what the check resets.
    b.m_sInheritNo = 3;
    r = ThroughVersion(b, 980);
    EXPECT_EQ(INHERIT_NONE, r.m_cInheritKind);
    EXPECT_EQ(3, r.m_sInheritNo);
    EXPECT_EQ("", r.m_strName);
    b.m_sInheritNo = -4;
    // A negative number is out of range in the same way as one past the end.
    EXPECT_EQ(INHERIT_NONE, ThroughVersion(b, 980).m_cInheritKind);
    // Kind 2 against the stage palette, which no stage has registered.
    b.m_cInheritKind = INHERIT_STAGE;
    b.m_sInheritNo = 1;
    // With no stage palette registered, any stage parent is out of range and inheritance is
    // switched off.
    EXPECT_EQ(INHERIT_NONE, ThroughVersion(b, 980).m_cInheritKind);

    // A stored flag count of 0 keeps the default flags.
    cEdBlock noFlags = Block(2);
    // An empty flag vector stores a count of 0, and reading then leaves the 11 default flags of a
    // block, all clear.
    noFlags.m_bbInherit.clear();
    r = ThroughVersion(noFlags, 980);
    EXPECT_EQ(std::vector<unsigned char>(11, 0), r.m_bbInherit);

    // A block without a graphic is never solid.
    cEdBlock empty = Block(0);
    empty.m_cBlockType = 2;
    empty.m_cNoBlockSummon = 1;
    // Graphic 0 forces the block type and the no-summon flag back to 0, whatever was stored.
    r = ThroughVersion(empty, 980);
    EXPECT_EQ(0, r.m_cBlockType);
    EXPECT_EQ(0, r.m_cNoBlockSummon);

    // Database references of a character and an item.
    cEdChara ch;
    ch.m_sGraphicNo = 9;
    ch.m_cGraphicKind = 4;
    ch.m_cSize = 0;
    ch.m_sAnimeSet = 1;
    ch.m_sStartEffect = 2;
    ch.m_sDeathEffect = -1;
    ch.m_sBodyEffect = 2;
    ch.m_cControl = 0;
    ch.m_cBlockChara = 1;
    ch.m_cCloneNum = 4;
    // SetUp left the default database, which holds one anime set and two entries in each effect
    // list, so anime set 1, effect number 2 and the negative death effect all read back as 0.
    cEdChara rc = ThroughVersion(ch, 980);
    // Graphic 9 of kind 4 comes back as 1 and size 0 as 1; the block-character flag and the clone
    // count are cleared.
    EXPECT_EQ(1, rc.m_sGraphicNo);
    EXPECT_EQ(1, rc.m_cSize);
    EXPECT_EQ(0, rc.m_sAnimeSet);
    EXPECT_EQ(0, rc.m_sStartEffect);
    EXPECT_EQ(0, rc.m_sDeathEffect);
    EXPECT_EQ(0, rc.m_sBodyEffect);
    EXPECT_EQ(0, rc.m_cBlockChara);
    EXPECT_EQ(0, rc.m_cCloneNum);

    cEdItem it;
    it.m_sGraphicNo = 1;
    it.m_cSize = -2;
    it.m_sSound = 2;
    // Size -2 is raised to 1, and sound 2, past the two default sounds, reads as 0.
    cEdItem ri = ThroughVersion(it, 980);
    EXPECT_EQ(1, ri.m_cSize);
    EXPECT_EQ(0, ri.m_sSound);
    // None of these repairs raises the fatal flag: out-of-range references are corrected, not
    // rejected.
    EXPECT_FALSE(g_bFatal);
}

TEST_F(PaletteRead, OffsetsAndItemLookUp)
{
    cEdChara c;
    c.m_sOffsetX = 10;
    c.m_sOffsetXClone = -3;
    c.m_sOffsetY = 4;
    c.m_sOffsetYClone = 2;
    c.m_cMirrorOffsetX = 1;
    c.m_cMirrorOffsetY = 0;
    // The offset is the base plus the clone index times the clone step: 10 + 2 × (-3) = 4. With X
    // mirroring on, a third argument of 1 negates it to -4.
    EXPECT_EQ(10.0, GetOffsetX(c, 0, 0));
    EXPECT_EQ(4.0, GetOffsetX(c, 2, 0));
    EXPECT_EQ(-4.0, GetOffsetX(c, 2, 1));
    // For Y the offset is 4 + 3 × 2 = 10. Only once Y mirroring is on does a third argument of 1
    // negate it, while 2 leaves it positive.
    EXPECT_EQ(10.0, GetOffsetY(c, 3, 1));
    c.m_cMirrorOffsetY = 1;
    EXPECT_EQ(-10.0, GetOffsetY(c, 3, 1));
    EXPECT_EQ(10.0, GetOffsetY(c, 3, 2));

    g_CommonPalette.m_vItem.resize(3);
    // Kind 1 looks in the common list and accepts indices 0 to size - 1; a number outside that, or
    // a kind other than 1 or 2, gives null.
    EXPECT_EQ(&g_CommonPalette.m_vItem[2], GetPaletteItem(1, 2));
    EXPECT_EQ(&g_CommonPalette.m_vItem[0], GetPaletteItem(1, 0));
    EXPECT_EQ(nullptr, GetPaletteItem(1, 3));
    EXPECT_EQ(nullptr, GetPaletteItem(1, -1));
    EXPECT_EQ(nullptr, GetPaletteItem(0, 1));
    EXPECT_EQ(nullptr, GetPaletteItem(3, 1));
    // Kind 2 reads the registered stage palette; with none registered it gives null instead of
    // reaching a list.
    SetStagePalette(nullptr);
    EXPECT_EQ(nullptr, GetPaletteItem(2, 0));  // no stage palette registered
    cPaletteLists stage;
    stage.m_vItem.resize(2);
    SetStagePalette(&stage);
    EXPECT_EQ(&stage.m_vItem[1], GetPaletteItem(2, 1));
    EXPECT_EQ(nullptr, GetPaletteItem(2, 2));
    // Unregistered again before the local palette goes out of scope, so no later test sees a
    // pointer to it.
    SetStagePalette(nullptr);
}

// The common palette file: what reading leaves in the three lists.
class CommonPaletteFile : public PlayerData {
protected:
    // Makes a data folder in the temporary directory and switches into it, so the relative path
    // used by both the writer and the loader lands there.
    void SetUp() override
    {
        PlayerData::SetUp();
        CreateDirectoryA((m_dir / "data").c_str(), nullptr);
        m_pCd = new cChangeDir(m_dir.Path());
    }
    void TearDown() override
    {
        delete m_pCd;
        // Loading changes the global palette, so it is reset for the tests that follow.
        g_CommonPalette.SetDefault();
        PlayerData::TearDown();
    }
    // Only the three entry lists are copied into a fresh cPaletteLists and serialized, so two
    // snapshots are equal exactly when those lists write the same bytes.
    static std::vector<unsigned char> Snapshot()
    {
        cPaletteLists copy;
        copy.m_vBlock = g_CommonPalette.m_vBlock;
        copy.m_vChara = g_CommonPalette.m_vChara;
        copy.m_vItem = g_CommonPalette.m_vItem;
        cRecFile* fp = cRecFile::CreateMemory();
        copy.WriteLists(fp);
        std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
        delete fp;
        return v;
    }

    cTempDir m_dir;
    cChangeDir* m_pCd = nullptr;
};

TEST_F(CommonPaletteFile, ListsArePaddedAndEntryZeroIsTheClassDefault)
{
    cEdPalette pal;
    cEdBlock stored = Block(8);
    stored.m_strName = "床";
    pal.m_vBlock = {stored};
    pal.m_vChara.clear();
    cEdItem item0;
    item0.m_sGraphicNo = 4;
    item0.m_strName = "ゼロ";
    cEdItem item;
    item.m_sGraphicNo = 5;
    pal.m_vItem = {item0, item, item};
    cFixtureWriter w(980);
    w.Write(pal);
    ASSERT_TRUE(w.Save("data\\CommonPalette.cpltk"));

    // LoadCommonPalette returns 1 on success. The single stored block and the empty character list
    // both come back with two entries. Entry 0 of every list is replaced by the class default, so
    // the stored item 0 with graphic 4 is gone.
    ASSERT_EQ(1, LoadCommonPalette());
    ASSERT_EQ(2u, g_CommonPalette.m_vBlock.size());
    ASSERT_EQ(2u, g_CommonPalette.m_vChara.size());
    ASSERT_EQ(3u, g_CommonPalette.m_vItem.size());
    cEdBlock defBlock;
    cEdChara defChara;
    cEdItem defItem;
    EXPECT_EQ(Encode(defBlock), Encode(g_CommonPalette.m_vBlock[0]));
    // Both block entries equal a default block, so nothing of the stored block with graphic 8 is
    // left at either index.
    EXPECT_EQ(Encode(defBlock), Encode(g_CommonPalette.m_vBlock[1]));  // class defaults: no graphic
    EXPECT_EQ(Encode(defChara), Encode(g_CommonPalette.m_vChara[0]));
    EXPECT_EQ(Encode(defChara), Encode(g_CommonPalette.m_vChara[1]));
    EXPECT_EQ(Encode(defItem), Encode(g_CommonPalette.m_vItem[0]));
    EXPECT_EQ(5, g_CommonPalette.m_vItem[2].m_sGraphicNo);
}

// Entries inherit while they are read, from the palette as it stands at that moment; the
// flags are cleared afterwards, the values stay.
TEST_F(CommonPaletteFile, InheritanceWhileReadingThenFlagsCleared)
{
    cEdPalette pal;
    // Six blocks of graphic 1; entries 1 to 5 are named B1 to B5, and entry 0 stays unnamed.
    pal.m_vBlock.assign(6, Block(1));
    for (int i = 1; i < 6; i++) pal.m_vBlock[(size_t)i].m_strName = "B" + std::to_string(i);
    // Block 3 names a later parent, 5, for groups 0 and 2; block 4 names an earlier one, 2, for
    // group 0.
    pal.m_vBlock[3].m_cInheritKind = INHERIT_COMMON;
    pal.m_vBlock[3].m_sInheritNo = 5;
    pal.m_vBlock[3].m_bbInherit[0] = 1;
    pal.m_vBlock[3].m_bbInherit[2] = 1;
    pal.m_vBlock[5].m_sGraphicNo = 9;
    pal.m_vBlock[4].m_cInheritKind = INHERIT_COMMON;
    pal.m_vBlock[4].m_sInheritNo = 2;
    pal.m_vBlock[4].m_bbInherit[0] = 1;
    // A block whose item is past the item list.
    pal.m_vBlock[1].m_cGetItemSrc = 1;
    pal.m_vBlock[1].m_sGetItemNo = 7;
    cFixtureWriter w(980);
    w.Write(pal);
    ASSERT_TRUE(w.Save("data\\CommonPalette.cpltk"));

    // Block 3 is read before block 5, so it inherits from a still-default entry 5, while block 4
    // finds block 2 already read and takes its name B2.
    ASSERT_EQ(1, LoadCommonPalette());
    const auto& v = g_CommonPalette.m_vBlock;
    ASSERT_EQ(6u, v.size());
    // Entry 5 was not read yet: block 3 took the defaults (no name, graphic 0, so not solid).
    EXPECT_EQ("", v[3].m_strName);
    EXPECT_EQ(0, v[3].m_sGraphicNo);
    EXPECT_EQ(0, v[3].m_cBlockType);
    EXPECT_EQ("B2", v[4].m_strName);
    // Once the whole list is read, every inheritance flag is cleared, but the inherited values
    // remain.
    for (const auto& e : v) EXPECT_EQ(std::vector<int>{}, SetFlags(e.m_bbInherit));
    // The item number 7 lies past the item list, so both item fields of block 1 are reset to 0.
    EXPECT_EQ(0, v[1].m_cGetItemSrc);
    EXPECT_EQ(0, v[1].m_sGetItemNo);
}

TEST_F(CommonPaletteFile, WriteAndReadBack)
{
    g_CommonPalette.m_vBlock = {cEdBlock(), Block(3), Block(4)};
    cEdChara ch;
    ch.m_sGraphicNo = 2;
    ch.m_strName = "敵";
    ch.m_vFlow.resize(2);
    ch.m_vFlow[0].m_cId = 1;
    ch.m_vFlow[0].m_vCmd.resize(1);
    ch.m_vFlow[0].m_vCmd[0].m_cKind = FlowCmd::Jump;
    ch.m_vFlow[1].m_cTiming = 3;
    g_CommonPalette.m_vChara = {cEdChara(), ch};
    cEdItem it;
    it.m_sGraphicNo = 6;
    it.m_vCmd.resize(1);
    it.m_vCmd[0].m_cSet = 1;
    it.m_vCmd[0].m_cKind = 7;
    g_CommonPalette.m_vItem = {cEdItem(), it};
    // SaveToFile returns 1 on success; the snapshot is taken after saving, so it describes the
    // lists as written.
    ASSERT_EQ(1, g_CommonPalette.SaveToFile("data\\CommonPalette.cpltk"));
    const std::vector<unsigned char> vBefore = Snapshot();

    // Resetting first makes sure the compared lists come from the file and not from what was left
    // in memory.
    g_CommonPalette.SetDefault();
    ASSERT_EQ(1, LoadCommonPalette());
    EXPECT_EQ(vBefore, Snapshot());
    EXPECT_EQ(FlowCmd::Jump, g_CommonPalette.m_vChara[1].m_vFlow[0].m_vCmd[0].m_cKind);
    EXPECT_EQ(5u, g_CommonPalette.m_vChara[1].m_vFlow[0].m_vCmd[0].m_vParam.size());
}

TEST_F(CommonPaletteFile, DamagedNewerOrMissingFileLeavesThePalette)
{
    // Failures are reported to this file, whose lines are counted at the end.
    SetReportFile((m_dir / "Report_Game.txt").c_str());
    g_CommonPalette.m_vBlock = {cEdBlock(), Block(3), Block(4)};
    const std::vector<unsigned char> vBefore = Snapshot();

    // No file has been written yet, so this is the missing case, and it returns 0.
    EXPECT_EQ(0, LoadCommonPalette());  // missing

    cEdPalette pal;
    pal.m_vBlock.assign(4, Block(2));
    pal.m_vChara.assign(3, cEdChara());
    cFixtureWriter w(980);
    w.Write(pal);
    std::vector<unsigned char> vFile = w.File();
    // Cutting off the last 7 bytes makes the read run out of data. The lists stay byte for byte as
    // before, so a failed load leaves no partly read list behind.
    vFile.resize(vFile.size() - 7);
    ASSERT_TRUE(WriteFileBytes("data\\CommonPalette.cpltk", vFile));
    EXPECT_EQ(0, LoadCommonPalette());
    EXPECT_EQ(vBefore, Snapshot());

    // A count far beyond the file.
    cFixtureWriter huge(980);
    // Three 32-bit values follow the version word, the third a count near the 32-bit maximum, so
    // the file cannot hold what it announces.
    huge.I32(0).I32(0).I32(0x7FFFFFF0);
    ASSERT_TRUE(huge.Save("data\\CommonPalette.cpltk"));
    EXPECT_EQ(0, LoadCommonPalette());
    EXPECT_EQ(vBefore, Snapshot());

    // Version 981 is one above the 980 used elsewhere. The loader refuses it, sets g_bNewerFile
    // and keeps the lists.
    cFixtureWriter newer(981);
    newer.Write(pal);
    ASSERT_TRUE(newer.Save("data\\CommonPalette.cpltk"));
    EXPECT_EQ(0, LoadCommonPalette());
    EXPECT_EQ(1, g_bNewerFile);
    EXPECT_EQ(vBefore, Snapshot());

    const std::string strLog = ReadFileText(m_dir / "Report_Game.txt");
    const std::string strLine = "data\\CommonPalette.cpltk のロードに失敗！";
    size_t nFound = 0;
    // Counts every occurrence of the failure line, starting each search one past the previous
    // match.
    for (size_t p = strLog.find(strLine); p != std::string::npos; p = strLog.find(strLine, p + 1)) nFound++;
    // The four failed loads (missing, truncated, oversized count and newer) give four lines.
    EXPECT_EQ(4u, nFound) << strLog;
    EXPECT_FALSE(g_bFatal);
}
