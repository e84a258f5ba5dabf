// The player's record classes as constructed, copied and assigned: class defaults, independent
// copies, and field tables that always describe the record they belong to.
#include "tests/game/data_records/PlayerDataTest.h"
#include <memory>

namespace {

// Checks the player's record classes right after construction, copying and assignment. Records
// keep field tables of descriptors that name an owner and an address, and encoding a record
// registers its table. TablesOwnedBy checks that each descriptor names the record itself and
// points inside its bytes, while Encode serializes a record so whole records compare as bytes. The
// tests cover class defaults, deep copies of a command's parameter records, and tables after
// copying, vector growth and assignment from a record registered for an old version. They also
// cover the default database and palette entries and the fixture writer's byte layouts.
template <class T>
std::vector<unsigned char> Encode(T& rec)
{
    // Serializing also registers the record's tables, so calling Encode only for that side effect
    // is meaningful.
    cRecFile* fp = cRecFile::CreateMemory();
    rec.WriteFields(fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

// Every descriptor of the record's tables belongs to the record and points inside it.
template <class T>
bool TablesOwnedBy(const T& rec)
{
    // The object's own bytes are [pBegin, pEnd). A descriptor pointing outside them, for instance
    // into the record it was copied from, or naming another owner, fails the check; a record with
    // empty tables passes.
    const char* pBegin = reinterpret_cast<const char*>(&rec);
    const char* pEnd = pBegin + sizeof(T);
    for (const sValueField& f : rec.ValueFields()) {
        const char* p = static_cast<const char*>(f.pAddr);
        if (f.pOwner != &rec || p < pBegin || p >= pEnd) return false;
    }
    for (const sStringField& s : rec.StringFields()) {
        const char* p = reinterpret_cast<const char*>(s.pStr);
        if (s.pOwner != &rec || p < pBegin || p >= pEnd) return false;
    }
    return true;
}

// A character with a name, a few number fields and one flow holding a Wait command, so copies must
// carry nested records too.
cEdChara SampleChara()
{
    cEdChara c;
    c.m_strName = "勇者";
    c.m_sGraphicNo = 7;
    c.m_nHp = 1234;
    c.m_cZ = 5;
    c.m_sOffsetX = -12;
    c.m_vFlow.resize(1);
    c.m_vFlow[0].m_cId = 3;
    c.m_vFlow[0].m_vCmd.resize(1);
    c.m_vFlow[0].m_vCmd[0].m_cKind = FlowCmd::Wait;
    c.m_vFlow[0].m_vCmd[0].m_sTime = 25;
    return c;
}

} // namespace

using PlayerRecords = PlayerData;

TEST_F(PlayerRecords, ClassDefaults)
{
    cEdChara c;
    // A character has 37 inheritance flags, an item 13 and a block 11, all clear on construction.
    EXPECT_EQ(37u, c.m_bbInherit.size());
    EXPECT_EQ(std::vector<unsigned char>(37, 0), c.m_bbInherit);
    EXPECT_EQ(1, c.m_cControl);
    EXPECT_EQ(1, c.m_cFaction);
    EXPECT_EQ(3, c.m_cZ);
    EXPECT_EQ(10, c.m_nHp);
    EXPECT_EQ(1, c.m_cStartEffectLoop);
    EXPECT_EQ(1, c.m_cGraphicKind);
    EXPECT_EQ(0, c.m_sGraphicNo);
    EXPECT_EQ(1, c.m_cSize);
    EXPECT_EQ(10, c.m_sStopEase);
    EXPECT_EQ(1, c.m_cFixDir);
    EXPECT_EQ(1, c.m_cTakeItemHere);
    EXPECT_EQ(0, c.m_nOnItemCell);
    EXPECT_TRUE(c.m_vFlow.empty());

    cEdItem i;
    EXPECT_EQ(std::vector<unsigned char>(13, 0), i.m_bbInherit);
    EXPECT_EQ(2, i.m_cGraphicKind);
    EXPECT_EQ(1, i.m_cShowOverHead);
    EXPECT_EQ(1, i.m_cSize);
    EXPECT_EQ(6, i.m_cZ);

    cEdBlock b;
    EXPECT_EQ(std::vector<unsigned char>(11, 0), b.m_bbInherit);
    EXPECT_EQ(1, b.m_cBlockType);
    EXPECT_EQ(-1, b.m_cExemptFaction);  // stored as 255: no faction
    EXPECT_EQ(0, b.m_sGraphicNo);

    cEdCmd cmd;
    EXPECT_EQ(1, cmd.m_cSoundOnlyOnScreen);
    // The move, shot and condition records exist only after NewMove, NewShot or NewCondList.
    EXPECT_FALSE(cmd.m_pMove || cmd.m_pShot || cmd.m_pCondList);
    cmd.NewMove();
    cmd.NewShot();
    EXPECT_EQ(1.0, cmd.m_pMove->m_dTurnFactor);
    EXPECT_EQ(10, cmd.m_pMove->m_sSpeed);
    EXPECT_EQ(1, cmd.m_pMove->m_cUseTargetX);
    EXPECT_EQ(1, cmd.m_pMove->m_cUseTargetY);
    EXPECT_EQ(1, cmd.m_pMove->m_cUntilArrive);
    EXPECT_EQ(1, cmd.m_pMove->m_cMirrorAngle);
    EXPECT_EQ(1, cmd.m_pMove->m_cMirrorX);
    EXPECT_EQ(0, cmd.m_pMove->m_cMirrorY);
    EXPECT_EQ(1, cmd.m_pMove->m_cReverseOnTurn);
    EXPECT_EQ(0, cmd.m_pMove->m_cTargetNo);
    EXPECT_EQ(1, cmd.m_pShot->m_cSameFaction);
    EXPECT_EQ(1, cmd.m_pShot->m_cMirrorAngle);
    EXPECT_EQ(1, cmd.m_pShot->m_cMirrorX);
    EXPECT_EQ(0, cmd.m_pShot->m_cMirrorY);
    EXPECT_EQ(1, cmd.m_pShot->m_cGiant);

    EXPECT_EQ(3, cEdFlow().m_cInputEase);
    EXPECT_EQ(19u, cEdKeyCond().m_vKey.size());
}

TEST_F(PlayerRecords, CommandCopiesOwnTheirParameterRecords)
{
    cEdCmd src;
    src.m_cKind = FlowCmd::LineMove;
    src.NewMove();
    src.m_pMove->m_sSpeed = 30;
    src.NewCondList();
    src.m_pCondList->m_vCond.resize(2);

    // Both the copy constructor and assignment make their own move and condition records: changing
    // the source afterwards leaves the speed 30 and the two conditions in both.
    cEdCmd copy(src);
    cEdCmd assigned;
    assigned = src;
    src.m_pMove->m_sSpeed = 99;
    src.m_pCondList->m_vCond.clear();
    for (cEdCmd* p : {&copy, &assigned}) {
        ASSERT_TRUE(p->m_pMove);
        EXPECT_NE(src.m_pMove.get(), p->m_pMove.get());
        EXPECT_EQ(30, p->m_pMove->m_sSpeed);
        ASSERT_TRUE(p->m_pCondList);
        EXPECT_EQ(2u, p->m_pCondList->m_vCond.size());
        // A record the source lacks stays absent in the copy.
        EXPECT_FALSE(p->m_pShot);
    }

    // A source without a move record takes the target's away.
    cEdCmd bare;
    // Assignment from a command without these records drops the target's records instead of
    // keeping them.
    assigned = bare;
    EXPECT_FALSE(assigned.m_pMove);
    EXPECT_FALSE(assigned.m_pCondList);
}

// A copy never keeps descriptors into its source: it writes its own values after the source
// is gone, and vectors that move their elements keep every element's table its own.
TEST_F(PlayerRecords, CopiesDescribeThemselves)
{
    cEdChara expect = SampleChara();
    const std::vector<unsigned char> vGolden = Encode(expect);

    std::unique_ptr<cEdChara> pSrc(new cEdChara(SampleChara()));
    Encode(*pSrc);  // registers the source's table
    cEdChara copy(*pSrc);
    // Right after copying, the copy has either no table yet or one of its own; it never shares the
    // source's.
    EXPECT_TRUE(copy.ValueFields().empty() || TablesOwnedBy(copy));
    pSrc.reset();
    // The source is freed first, so matching the golden bytes shows the copy writes its own
    // members, not the freed source's.
    EXPECT_EQ(vGolden, Encode(copy));
    EXPECT_TRUE(TablesOwnedBy(copy));
    EXPECT_TRUE(TablesOwnedBy(copy.m_vFlow[0].m_vCmd[0]));

    std::vector<cEdChara> v;
    // Growing the vector can move entries whose tables Encode registered at their old addresses.
    for (int i = 0; i < 20; i++) {
        v.push_back(SampleChara());
        v.back().m_nHp = i + 1;
        Encode(v.back());
    }
    for (int i = 0; i < 20; i++) {
        cEdChara one = SampleChara();
        one.m_nHp = i + 1;
        // Each moved entry must encode like a fresh sample with the same m_nHp and must own its
        // table.
        EXPECT_EQ(Encode(one), Encode(v[(size_t)i])) << i;
        EXPECT_TRUE(TablesOwnedBy(v[(size_t)i])) << i;
    }
}

TEST_F(PlayerRecords, AssignmentAndCopyFromReachEveryCurrentField)
{
    // A source last registered for an old version (its table lacks the later fields).
    cEdChara old = SampleChara();
    old.m_nDefense = 77;
    old.m_cScrollSync = 1;
    // Registers the table for version 160, which holds fewer value fields than the current
    // default, as the check below confirms.
    old.RegisterFields(160);
    ASSERT_LT(old.ValueFieldCount(), cEdChara().ValueFieldCount());

    cEdChara assigned;
    // Assignment copies every current member, including the later defence and scroll sync, and
    // leaves the target with a full current table.
    assigned = old;
    EXPECT_EQ(77, assigned.m_nDefense);
    EXPECT_EQ(1, assigned.m_cScrollSync);
    EXPECT_EQ(cEdChara().ValueFieldCount(), assigned.ValueFieldCount());

    // Registered at 160 again, so CopyFrom also starts from the short table.
    old.RegisterFields(160);
    cEdChara copied;
    copied.CopyFrom(old);
    EXPECT_EQ(77, copied.m_nDefense);
    EXPECT_EQ(1234, copied.m_nHp);
    EXPECT_EQ("勇者", copied.m_strName);
    EXPECT_TRUE(TablesOwnedBy(copied));
}

TEST_F(PlayerRecords, DatabaseAndPaletteStartWithTheirDefaultEntries)
{
    cEdSwordType sword;
    ASSERT_EQ(1u, sword.m_vPos.size());
    EXPECT_EQ(1, sword.m_vPos[0].m_nFlipX);
    EXPECT_EQ(1, sword.m_vPos[0].m_nTime);
    EXPECT_EQ(0, sword.m_vPos[0].m_nFlipY);
    EXPECT_EQ(0, sword.m_vPos[0].m_nWidth);

    cEdEffect effect;
    ASSERT_EQ(1u, effect.m_vFrame.size());
    EXPECT_EQ(0, effect.m_vFrame[0].m_nCell);
    EXPECT_EQ(1, effect.m_vFrame[0].m_nTime);
    EXPECT_EQ(32, effect.m_nWidth);
    EXPECT_EQ(32, effect.m_nHeight);

    EXPECT_EQ(1, cEdCharaEffect().m_nKind);
    EXPECT_EQ(1, cEdScreenEffect().m_nKind);
    EXPECT_EQ(2, cEdCharaSp().m_nGiantSize);
    EXPECT_EQ(100, cEdBgm().m_nVolume);

    cEdDatabase db;
    EXPECT_EQ(1u, db.m_vAnimeSet.size());
    ASSERT_EQ(2u, db.m_vAnime.size());
    EXPECT_EQ("なし", db.m_vAnime[0].m_strName);
    EXPECT_EQ("アクションA", db.m_vAnime[1].m_strName);
    EXPECT_EQ(2u, db.m_vCharaSp.size());
    EXPECT_EQ(1u, db.m_vSwordType.size());
    for (size_t n : {db.m_vEffect.size(), db.m_vCharaEffect.size(), db.m_vScreenEffect.size(), db.m_vPicture.size(),
                     db.m_vSound.size(), db.m_vBgm.size()})
        EXPECT_EQ(2u, n);
    // The database registers no value fields of its own at construction.
    EXPECT_EQ(0, db.ValueFieldCount());

    cEdPalette pal;
    EXPECT_EQ(1u, pal.m_vBlock.size());
    EXPECT_EQ(1u, pal.m_vChara.size());
    EXPECT_EQ(1u, pal.m_vItem.size());
    // The single character entry of a new palette equals a default-constructed character.
    EXPECT_TRUE(pal.m_vChara[0] == cEdChara());
}

// The fixture writer against the layouts by hand: a command before and from 764 (its
// condition list), a condition list before and from 766 (its conditions).
TEST(FixtureWriter, OldLayoutsByteForByte)
{
    cEdCmd cmd;
    cmd.m_cKind = FlowCmd::Wait;
    cmd.m_sTime = 5;
    cmd.m_vParam = {7, 8};
    cmd.NewCondList();
    // The command fields that both layouts share; the two versions differ only in what follows.
    auto head = [] {
        cBytes b;
        b.I32(8).I8(0).I8(1).I16(5).I16(0).I8(0).I16(0).I8(1).I16(0).I32(1).Str("");
        return b;
    };
    cBytes b763 = head();
    // Both layouts end with the parameter count 2 and the values 7 and 8.
    b763.I32(0).I32(0).I32(0).I32(2).I32(7).I32(8);
    cBytes b764 = head();
    b764.I32(0).I32(0).I32(1).I32(2).I8(0).I8(0).I32(0).I32(0).I32(2).I32(7).I32(8);
    cFixtureWriter w763(763), w764(764);
    w763.Write(cmd);
    w764.Write(cmd);
    EXPECT_EQ(b763.Get(), w763.Body());
    EXPECT_EQ(b764.Get(), w764.Body());

    cCondList list;
    list.m_cMode = 1;
    list.m_vCond.resize(1);
    cFixtureWriter w765(765), w766(766);
    w765.Write(list);
    w766.Write(list);
    cBytes b765;
    b765.I32(2).I8(0).I8(1).I32(0);
    EXPECT_EQ(b765.Get(), w765.Body());
    const std::vector<unsigned char> v766 = w766.Body();
    // The size check keeps the slices below inside the body. The first 10 bytes must match the
    // whole 765 body, and the 4 bytes after them, a 32-bit 1, exist only from 766.
    ASSERT_GT(v766.size(), b765.Get().size() + 4);
    EXPECT_EQ(std::vector<unsigned char>(v766.begin(), v766.begin() + 10), b765.Get());
    EXPECT_EQ((std::vector<unsigned char>{1, 0, 0, 0}), std::vector<unsigned char>(v766.begin() + 10, v766.begin() + 14));

    // The whole file starts with its version word.
    cFixtureWriter file(510);
    // File() keeps the version word that Body() leaves out: 510 is 0x1FE, written low byte first
    // as FE 01 00 00, followed here by the four zero bytes of I32(0).
    file.I32(0);
    EXPECT_EQ((std::vector<unsigned char>{0xFE, 0x01, 0, 0, 0, 0, 0, 0}), file.File());
}
