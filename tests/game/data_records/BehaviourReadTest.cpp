// Flows, commands, conditions and their parameter records as the player reads them from files
// of any data version: the upgrade tables, the reference checks, the flows kept only for test
// plays, and the key bit of a command's button.
#include "game/data/CmdKeys.h"
#include "model/flow/CmdKinds.h"
#include "tests/game/data_records/PlayerDataTest.h"

namespace {

using vInts = std::vector<int>;

// One row of a command table: the file version, the command set (0 for flow commands, 1 for item
// effects in the tables below), the kind and parameters as written, and the kind and parameters
// expected after reading.
struct sCmdCase {
    int nVersion;
    int nSet;
    int nKind;
    vInts vBefore;
    int nKindAfter;
    vInts vAfter;
};

// Returns n zeros with the listed (index, value) pairs set. For example, Zeros(5, {{0, 24}}) is
// {24, 0, 0, 0, 0}.
vInts Zeros(size_t n, std::initializer_list<std::pair<int, int>> set = {})
{
    vInts v(n, 0);
    for (auto& p : set) v[(size_t)p.first] = p.second;
    return v;
}

// Writes the command in the layout of nVersion and reads it back declaring that same version, so
// the reader applies every upgrade from that version on. A failed read is only recorded by
// EXPECT_TRUE; the default-built command is still returned.
cEdCmd ReadCmd(int nVersion, int nSet, int nKind, const vInts& vParam)
{
    cEdCmd src;
    src.m_cSet = (signed char)nSet;
    src.m_cKind = (signed char)nKind;
    src.m_vParam = vParam;
    cFixtureWriter w(nVersion);
    w.Write(src);
    cEdCmd out;
    EXPECT_TRUE(ReadFixture(out, w.Body(), nVersion));
    return out;
}

// Each mismatch is reported with the row's version and original kind, because several rows share a
// kind.
void CheckCases(const std::vector<sCmdCase>& vCases)
{
    for (const sCmdCase& c : vCases) {
        cEdCmd cmd = ReadCmd(c.nVersion, c.nSet, c.nKind, c.vBefore);
        EXPECT_EQ(c.nKindAfter, cmd.m_cKind) << "version " << c.nVersion << " kind " << c.nKind;
        EXPECT_EQ(c.vAfter, cmd.m_vParam) << "version " << c.nVersion << " kind " << c.nKind;
    }
}

} // namespace

using BehaviourRead = PlayerData;

// Table F: flow commands, each row from a file of its version, the kinds in the numbering of
// that time (below 734 the kinds from 24 on are one lower).
TEST_F(BehaviourRead, FlowCommandUpgrades)
{
    // A few traced rows. At 140, kind 17 with {1,2,3} grows to 11 parameters with index 10 set to
    // 1. At 733, kind 30 becomes 31 and kind 37 becomes 38, and a parameter 24 naming a renumbered
    // kind becomes 25 while 23 stays. At 964, kind 29 takes a 1 at index 6, so the last of the ten
    // is pushed out. At 970, kind 20's 7 becomes 0.
    CheckCases({
        {140, 0, 17, {1, 2, 3}, 17, Zeros(11, {{0, 1}, {1, 2}, {2, 3}, {10, 1}})},
        {721, 0, 17, Zeros(11, {{0, 2}}), 17, Zeros(11, {{0, 3}, {10, 1}})},
        {944, 0, 17, Zeros(11, {{0, 2}}), 17, Zeros(11, {{0, 2}})},
        {165, 0, 35, {1}, 36, {1, 1}},
        {733, 0, 30, {1, 5, 6}, 31, {1, 5, 6}},
        {733, 0, 24, {0, 0}, 25, {0, 0}},
        {733, 0, 23, Zeros(6), 23, Zeros(6)},
        {733, 0, 37, Zeros(5, {{0, 24}}), 38, Zeros(5, {{0, 25}})},
        {733, 0, 37, Zeros(5, {{0, 23}}), 38, Zeros(5, {{0, 23}})},
        {188, 0, 21, {1, 2, 3}, 21, Zeros(17, {{1, 1}, {2, 2}, {4, 3}, {12, 1}})},
        // The status operation through every later step: 203 and 882 move the status, 892
        // sets the size base 2, which the insertions of 969 and 973 carry to index 22.
        {202, 0, 22, {0, 0, 0, 1, 5}, 22, Zeros(25, {{3, 1}, {4, 8}, {22, 2}})},
        {166, 0, 22, Zeros(13, {{0, 0}, {3, 0}, {4, 10}}), 22, Zeros(25, {{4, 14}, {22, 2}})},
        {209, 0, 23, {0, 6}, 23, {0, 7, 0, 0, 0, 0}},
        {209, 0, 23, {2, 6}, 23, {5, 6, 0, 0, 0, 0}},
        {766, 0, 23, {2, 0, 0, 0, 0, 0}, 23, {5, 0, 0, 0, 0, 0}},
        {766, 0, 9, {4}, 9, {10}},
        {890, 0, 19, Zeros(21, {{0, 8}}), 19, Zeros(21, {{0, 9}})},
        {544, 0, 19, Zeros(21, {{0, 7}}), 19, Zeros(21, {{0, 7}, {10, 1}, {14, 1}, {16, 1}})},
        {544, 0, 19, Zeros(21, {{0, 3}}), 19, Zeros(21, {{0, 3}, {14, 1}, {16, 1}})},
        {964, 0, 29, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 29, {1, 2, 3, 4, 5, 6, 1, 7, 8, 9}},
        {890, 0, 29, Zeros(10, {{0, 1}, {1, 4}}), 29, Zeros(10, {{0, 1}, {1, 5}, {6, 1}})},
        {878, 0, 28, {1}, 28, {1, 0}},
        {970, 0, 20, {7}, 20, {0}},
        {725, 0, 37, {}, 38, Zeros(5, {{0, 11}})},
        // Each comparison of 727 sees the value the earlier ones left.
        {726, 0, 37, Zeros(5, {{0, 11}, {1, 2}}), 38, Zeros(5, {{0, 11}, {1, 5}})},
        {898, 0, 38, Zeros(5, {{0, 22}, {1, 0}}), 38, Zeros(5, {{0, 22}, {1, 2}})},
        {897, 0, 38, Zeros(5, {{0, 32}, {1, 0}}), 38, Zeros(5, {{0, 32}, {1, 1}})},
        {980, 0, 17, {1}, 17, Zeros(11, {{0, 1}})},
    });
}

// Table I: item-effect commands follow the rows of flow kinds from 17 on, lowered by 15.
TEST_F(BehaviourRead, ItemEffectCommandUpgrades)
{
    // Item kinds are flow kinds less 15, so at 733 item kind 9 (flow 24) becomes 10 and 22 (flow
    // 37) becomes 23. At 970 and 971, item kind 1's five parameters are cut to two.
    CheckCases({
        {140, 1, 2, {1, 2, 3}, 2, Zeros(11, {{0, 1}, {1, 2}, {2, 3}, {10, 1}})},
        {733, 1, 9, {0, 0}, 10, {0, 0}},
        {733, 1, 8, Zeros(6), 8, Zeros(6)},
        {733, 1, 22, Zeros(5, {{0, 24}}), 23, Zeros(5, {{0, 25}})},
        {165, 1, 20, {1}, 21, {1, 1}},
        {970, 1, 1, {1, 2, 3, 4, 5}, 1, {1, 2}},
        {971, 1, 1, {1, 2, 3, 4, 5}, 1, {1, 2}},
        {890, 1, 4, Zeros(21, {{0, 8}}), 4, Zeros(21, {{0, 9}})},
        {188, 1, 6, {1, 2, 3}, 6, Zeros(17, {{1, 1}, {2, 2}, {4, 3}, {12, 1}})},
    });

    // The flow-only row below 764 gives the flow operation a condition list, never the item's
    // "フローの変更".
    cEdCmd item = ReadCmd(763, 1, 1, {1, 2});
    // The same version and the same kind number in the item set give no condition list. A flow
    // kind 16 at 763 gets one, disabled (m_cEnabled 0).
    EXPECT_FALSE(item.m_pCondList);
    cEdCmd flow = ReadCmd(763, 0, 16, {1, 2, 3, 4, 5});
    ASSERT_TRUE(flow.m_pCondList);
    EXPECT_EQ(0, flow.m_pCondList->m_cEnabled);
}

// Kinds beyond the tables, and sets 5 and -1, keep only as many parameters as CmdParamCount gives.
// The three checks after the loop pin that count to 0 for kinds of the flow and item sets, so the
// written {1,2,3} is dropped.
TEST_F(BehaviourRead, KindsOutsideTheTablesReadWithoutParameters)
{
    for (int nSet : {0, 1, 5, -1})
        for (int nKind : {-1, 0, 40, 25, 99, 127}) {
            cEdCmd cmd = ReadCmd(980, nSet, nKind, {1, 2, 3});
            const size_t nExpect = (size_t)CmdParamCount(nSet, nKind);
            EXPECT_EQ(nExpect, cmd.m_vParam.size()) << nSet << "/" << nKind;
        }
    EXPECT_EQ(0, CmdParamCount(0, 40));
    EXPECT_EQ(0, CmdParamCount(1, 25));
    EXPECT_EQ(0, CmdParamCount(0, -1));
    EXPECT_FALSE(g_bFatal);
}

// Table C: conditions.
TEST_F(BehaviourRead, ConditionUpgrades)
{
    // All fields are int, so the struct has no padding and memcmp below compares every field.
    // Fields are in the order of the table columns.
    struct sCond {
        int nKind, nTarget, nIndex, nLeftSrc, nRightSrc, nRightTarget, nRightIndex, nCompare;
    };
    struct sCase {
        int nVersion;
        sCond before, after;
    };
    // Examples. At 159, kind 5 with target 3 becomes kind 7 with right source 1 and right target
    // 1. At 160, kind 6 with index 2 flips its comparison 0↔1, while index 3 is left alone. At
    // 167, index 10 goes to 14 and right index 9 to 12 when their targets are 0 and 1, and target
    // 2 becomes 5. At 882, index 6 becomes 8 for target 1, but right index 7 with right target 5
    // is kept.
    const sCase aCases[] = {
        {159, {5, 3, 0, 2, 0, 0, 0, 0}, {7, 0, 0, 0, 1, 1, 0, 0}},
        {159, {4, 0, 0, 1, 0, 0, 0, 0}, {4, 0, 0, 1, 0, 0, 0, 0}},
        {160, {6, 0, 2, 0, 0, 0, 0, 0}, {6, 0, 2, 0, 0, 0, 0, 1}},
        {160, {6, 0, 2, 0, 0, 0, 0, 1}, {6, 0, 2, 0, 0, 0, 0, 0}},
        {160, {6, 0, 3, 0, 0, 0, 0, 0}, {6, 0, 3, 0, 0, 0, 0, 0}},
        {167, {4, 0, 10, 0, 2, 1, 9, 0}, {4, 0, 14, 0, 2, 1, 12, 0}},
        {167, {4, 2, 10, 0, 2, 2, 10, 0}, {4, 5, 10, 0, 2, 5, 10, 0}},
        {209, {5, 0, 6, 0, 0, 0, 0, 0}, {5, 0, 7, 0, 0, 0, 0, 0}},
        {209, {5, 2, 6, 0, 0, 0, 0, 0}, {5, 5, 6, 0, 0, 0, 0, 0}},
        {744, {7, 2, 0, 2, 0, 0, 0, 0}, {7, 2, 0, 0, 1, 1, 0, 0}},
        {766, {4, 2, 0, 1, 0, 3, 0, 0}, {4, 5, 0, 1, 0, 6, 0, 0}},
        {882, {4, 1, 6, 0, 2, 5, 7, 0}, {4, 1, 8, 0, 2, 5, 7, 0}},
        {980, {4, 1, 6, 0, 2, 1, 7, 0}, {4, 1, 6, 0, 2, 1, 7, 0}},
    };
    for (const sCase& c : aCases) {
        cCond src;
        src.m_cKind = (signed char)c.before.nKind;
        src.m_cTarget = (signed char)c.before.nTarget;
        src.m_cIndex = (signed char)c.before.nIndex;
        src.m_cLeftSrc = (signed char)c.before.nLeftSrc;
        src.m_cRightSrc = (signed char)c.before.nRightSrc;
        src.m_cRightTarget = (signed char)c.before.nRightTarget;
        src.m_cRightIndex = (signed char)c.before.nRightIndex;
        src.m_cCompare = (signed char)c.before.nCompare;
        cCond r = ThroughVersion(src, c.nVersion);
        // The signed char fields widen into int here, so negative values would compare as
        // negative.
        const sCond got = {r.m_cKind, r.m_cTarget, r.m_cIndex, r.m_cLeftSrc, r.m_cRightSrc, r.m_cRightTarget,
                           r.m_cRightIndex, r.m_cCompare};
        EXPECT_EQ(0, memcmp(&got, &c.after, sizeof(sCond)))
            << "version " << c.nVersion << ": kind " << got.nKind << " target " << got.nTarget << " index "
            << got.nIndex << " left " << got.nLeftSrc << " right " << got.nRightSrc << "/" << got.nRightTarget << "/"
            << got.nRightIndex << " op " << got.nCompare;
    }

    // Below 110 two 16-bit words stand where the subject and status now stand.
    cCond old;
    old.m_cKind = 1;
    old.m_nValue = 42;
    old.m_sVarNo = 9;  // not stored before 110
    cFixtureWriter w(100);
    w.Write(old);
    // At version 100 the body comes to 20 bytes.
    EXPECT_EQ(4u + (1u + 4u + 2u + 2u + 1u + 1u + 1u) + 4u, w.Body().size());
    cCond read;
    ASSERT_TRUE(ReadFixture(read, w.Body(), 100));
    EXPECT_EQ(1, read.m_cKind);
    EXPECT_EQ(42, read.m_nValue);
    // Version 100 does not store m_sVarNo, so the reader leaves it at 0 although 9 was set.
    EXPECT_EQ(0, read.m_sVarNo);
}

// The timings, each step in the numbering of its time; below 900 the four steps cascade.
TEST_F(BehaviourRead, FlowTimingUpgrades)
{
    struct sCase {
        int nVersion, nTiming, nGroup, nTimingAfter, nGroupAfter;
    };
    // Examples. At 131, timing 11 of group 2 passes through every later step to 16 and its group
    // becomes 0, while timing 0 of group 3 is untouched. At 899, timing 3 becomes 5 but 1 stays.
    // From 900, 3 is kept.
    const sCase aCases[] = {
        {850, 20, 0, 24, 0}, {131, 11, 2, 16, 0}, {131, 0, 3, 0, 3}, {162, 1, 4, 1, 0}, {163, 5, 4, 9, 4},
        {761, 18, 0, 25, 0}, {899, 3, 0, 5, 0},  {899, 1, 0, 1, 0}, {900, 3, 0, 3, 0},
    };
    for (const sCase& c : aCases) {
        cEdFlow src;
        src.m_cTiming = (signed char)c.nTiming;
        src.m_cGroup = (signed char)c.nGroup;
        // A nonzero id like NamedFlow's. In TestPlayFlowsAndMemos a flow of id 0 with only a memo
        // is dropped from a character's list.
        src.m_cId = 1;
        cEdFlow f = ThroughVersion(src, c.nVersion);
        EXPECT_EQ(c.nTimingAfter, f.m_cTiming) << c.nVersion << "/" << c.nTiming;
        EXPECT_EQ(c.nGroupAfter, f.m_cGroup) << c.nVersion << "/" << c.nTiming;
    }
}

TEST_F(BehaviourRead, MoveAndShotUpgradesAndChecks)
{
    cEdMove move;
    move.m_cMirrorAngle = 1;
    move.m_cDistanceUnit = 1;
    move.m_cKeepFacing = 1;
    move.m_cAnimeMode = 1;
    // At 157, all four move fields are read as 0. Below, an anime mode of 1 becomes 2 through 829
    // and is kept from 830; a mode of 0 stays 0.
    cEdMove m = ThroughVersion(move, 157);
    EXPECT_EQ(0, m.m_cMirrorAngle);
    EXPECT_EQ(0, m.m_cDistanceUnit);
    EXPECT_EQ(0, m.m_cKeepFacing);
    EXPECT_EQ(0, m.m_cAnimeMode);
    EXPECT_EQ(2, ThroughVersion(move, 829).m_cAnimeMode);
    move.m_cAnimeMode = 0;
    EXPECT_EQ(0, ThroughVersion(move, 829).m_cAnimeMode);
    move.m_cAnimeMode = 1;
    EXPECT_EQ(1, ThroughVersion(move, 830).m_cAnimeMode);

    cEdShot shot;
    shot.m_cMirrorAngle = 1;
    shot.m_cFailIfHero = 1;
    shot.m_cFailIfEnemy = 0;
    shot.m_cMoveType = 5;
    shot.m_cUseAccel = 1;
    shot.m_sAccel = 4;
    shot.m_cPierceChara = 1;
    shot.m_cPierceBlockChara = 0;
    shot.m_cAimTarget = 2;
    // At 157, the enemy fail flag ends up 1, the same as the hero flag. Block-piercing becomes 1,
    // as character piercing is. Acceleration is cleared, the aim target becomes 0, and scroll sync
    // becomes 1 for move type 5. Move type 8 at 211 gives sync 0.
    cEdShot s = ThroughVersion(shot, 157);
    EXPECT_EQ(0, s.m_cMirrorAngle);
    EXPECT_EQ(1, s.m_cFailIfEnemy);
    EXPECT_EQ(1, s.m_cAutoScrollSync);
    EXPECT_EQ(0, s.m_cUseAccel);
    EXPECT_EQ(0, s.m_sAccel);
    EXPECT_EQ(1, s.m_cPierceBlockChara);
    EXPECT_EQ(0, s.m_cAimTarget);
    shot.m_cMoveType = 8;
    EXPECT_EQ(0, ThroughVersion(shot, 211).m_cAutoScrollSync);
    EXPECT_EQ(2, ThroughVersion(shot, 671).m_cAimTarget);

    // The shot check at any version: a size of 0 or less is 1, an effect past the list is 0.
    shot.m_cGiant = -3;
    shot.m_sEffect = 2;  // the default database has effects 0 and 1
    // This check runs at any version. A giant size of -3 becomes 1, and an effect index of 2 or -1
    // becomes 0 against a list of two effects, while 1 is kept.
    s = ThroughVersion(shot, 980);
    EXPECT_EQ(1, s.m_cGiant);
    EXPECT_EQ(0, s.m_sEffect);
    shot.m_sEffect = -1;
    EXPECT_EQ(0, ThroughVersion(shot, 980).m_sEffect);
    shot.m_sEffect = 1;
    EXPECT_EQ(1, ThroughVersion(shot, 980).m_sEffect);
}

TEST_F(BehaviourRead, OptionalRecordsFollowTheFileVersion)
{
    // A condition list of 765 stores no conditions.
    cEdCmd src;
    src.m_cKind = FlowCmd::FlowOp;
    // The command gets two conditions so the 765 read can be told apart from a read that keeps
    // them (766 keeps both).
    src.NewCondList();
    src.m_pCondList->m_vCond.resize(2);
    src.m_vParam = Zeros(5);
    cEdCmd c765;
    {
        cFixtureWriter w(765);
        w.Write(src);
        ASSERT_TRUE(ReadFixture(c765, w.Body(), 765));
    }
    ASSERT_TRUE(c765.m_pCondList);
    EXPECT_TRUE(c765.m_pCondList->m_vCond.empty());
    EXPECT_EQ(2u, ThroughVersion(src, 766).m_pCondList->m_vCond.size());

    // Below 764 nothing is stored: the command keeps what it had; from 764 the flag decides.
    cEdCmd wait;
    wait.m_cKind = FlowCmd::Wait;
    cFixtureWriter w763(763);
    w763.Write(wait);
    // Reading version 763 leaves an existing condition list in place, and a fresh command gets
    // none. From 764 the stored flag, 0 for this wait, removes the list even from the holder.
    cEdCmd holder;
    holder.NewCondList();
    ASSERT_TRUE(ReadFixture(holder, w763.Body(), 763));
    EXPECT_TRUE(holder.m_pCondList);
    cEdCmd fresh;
    ASSERT_TRUE(ReadFixture(fresh, w763.Body(), 763));
    EXPECT_FALSE(fresh.m_pCondList);
    cFixtureWriter w764(764);
    w764.Write(wait);
    ASSERT_TRUE(ReadFixture(holder, w764.Body(), 764));
    EXPECT_FALSE(holder.m_pCondList);

    // A move flag of 0 takes the record away.
    cEdCmd moving;
    // The record is present before the read so that its removal by the flag of 0 is visible.
    moving.NewMove();
    ASSERT_TRUE(ReadFixture(moving, w764.Body(), 764));
    EXPECT_FALSE(moving.m_pMove);
}

TEST_F(BehaviourRead, SwordTimeIsTheSumOfItsPositionsHeldAt9999)
{
    g_Database.m_vSwordType.resize(2);
    g_Database.m_vSwordType[1].m_vPos.resize(2);
    g_Database.m_vSwordType[1].m_vPos[0].m_nTime = 5000;
    g_Database.m_vSwordType[1].m_vPos[1].m_nTime = 6000;
    // Type 0 has a position 0 without any resize, so the default type holds at least one.
    g_Database.m_vSwordType[0].m_vPos[0].m_nTime = 7;

    cEdCmd sword;
    sword.m_cKind = FlowCmd::Sword;
    sword.m_sTime = 3;
    sword.NewShot();
    sword.m_pShot->m_cMoveType = 1;
    // The time is recomputed from type 1's positions: 5000 + 6000 = 11000, held at 9999. The
    // written 3 is discarded.
    EXPECT_EQ(9999, ThroughVersion(sword, 980).m_sTime);
    // A sword type past the list is type 0.
    sword.m_pShot->m_cMoveType = 5;
    cEdCmd bad = ThroughVersion(sword, 980);
    EXPECT_EQ(0, bad.m_pShot->m_cMoveType);
    EXPECT_EQ(7, bad.m_sTime);
}

TEST_F(BehaviourRead, DatabaseAndPaletteReferencesOfCommands)
{
    // Database references past their lists.
    cEdCmd anime;
    anime.m_cKind = FlowCmd::Anime;
    anime.m_sAnime = 5;
    anime.m_sSound = -2;
    anime.m_vParam = {9, 0};
    // Anime 5 and sound -2 fall outside their lists and become 0, and parameter 0 of 9 becomes 1.
    // The anime set below goes from 3 to 0, and the graphic's 8 becomes 1 when parameter 0 is 4
    // but stays when it is 1.
    cEdCmd a = ThroughVersion(anime, 980);
    EXPECT_EQ(0, a.m_sAnime);
    EXPECT_EQ(0, a.m_sSound);
    EXPECT_EQ(1, a.m_vParam[0]);

    cEdCmd animeSet;
    animeSet.m_cKind = FlowCmd::AnimeSet;
    animeSet.m_vParam = {3};
    EXPECT_EQ(vInts{0}, ThroughVersion(animeSet, 980).m_vParam);

    cEdCmd graphic;
    graphic.m_cKind = FlowCmd::Graphic;
    graphic.m_vParam = {4, 8, 0};
    EXPECT_EQ(1, ThroughVersion(graphic, 980).m_vParam[1]);
    graphic.m_vParam = {1, 8, 0};
    EXPECT_EQ(8, ThroughVersion(graphic, 980).m_vParam[1]);

    // Palette references are checked once the palettes are read (the palette's Normalize):
    // against the common palette (items and characters 0..2) and the stage palette.
    g_CommonPalette.m_vItem.resize(3);
    g_CommonPalette.m_vChara.resize(3);
    // ValidateRefs runs after ThroughVersion, in the order of the palette reading, so the palette
    // checks see the three-entry lists set above.
    auto checked = [](cEdCmd c) {
        cEdCmd r = ThroughVersion(c, 980);
        r.ValidateRefs();
        return r;
    };
    cEdCmd getItem;
    getItem.m_cKind = FlowCmd::GetItem;
    getItem.m_vParam = {0, 3};
    // Item 3 is past items 0..2 and becomes 1, while 2 is kept. Below, a summoned character entry
    // of 3 or -1 becomes 1 and 2 is kept. A shot's drop source 1 with item 7 is cleared to 0 and
    // 0. Item set kind 10's 9 becomes 1.
    EXPECT_EQ((vInts{0, 1}), checked(getItem).m_vParam);
    getItem.m_vParam = {0, 2};
    EXPECT_EQ((vInts{0, 2}), checked(getItem).m_vParam);

    cEdCmd summon;
    summon.m_cKind = FlowCmd::SummonChara;
    summon.NewShot();
    summon.m_pShot->m_cPalette = 0;
    summon.m_pShot->m_sEntry = 3;
    EXPECT_EQ(1, checked(summon).m_pShot->m_sEntry);
    summon.m_pShot->m_sEntry = -1;
    EXPECT_EQ(1, checked(summon).m_pShot->m_sEntry);
    summon.m_pShot->m_sEntry = 2;
    EXPECT_EQ(2, checked(summon).m_pShot->m_sEntry);

    cEdCmd shot;
    shot.m_cKind = FlowCmd::Shot;
    shot.NewShot();
    shot.m_pShot->m_cDropSrc = 1;
    shot.m_pShot->m_sDropItem = 7;
    cEdCmd s = checked(shot);
    EXPECT_EQ(0, s.m_pShot->m_cDropSrc);
    EXPECT_EQ(0, s.m_pShot->m_sDropItem);

    cEdCmd itemGet;
    itemGet.m_cSet = 1;
    itemGet.m_cKind = 10;
    itemGet.m_vParam = {0, 9};
    EXPECT_EQ((vInts{0, 1}), checked(itemGet).m_vParam);
    EXPECT_FALSE(g_bFatal);
}

namespace {

// Every flow gets a memo, so the loop below can see that the read strips it.
cEdFlow NamedFlow(int nId, bool bTestOnly)
{
    cEdFlow f;
    f.m_cId = (signed char)nId;
    f.m_cTestPlayOnly = bTestOnly ? 1 : 0;
    f.m_strMemo = "メモ";
    return f;
}

std::vector<int> Ids(const std::vector<cEdFlow>& v)
{
    std::vector<int> ids;
    for (const cEdFlow& f : v) ids.push_back(f.m_cId);
    return ids;
}

} // namespace

// Flows marked for test play only are dropped in normal play, kept in a test play started by
// the editor and whenever the System record keeps them; memos are never kept.
TEST_F(BehaviourRead, TestPlayFlowsAndMemos)
{
    cEdChara chara;
    chara.m_sGraphicNo = 1;
    chara.m_vFlow = {NamedFlow(1, true), NamedFlow(2, false), NamedFlow(3, true), NamedFlow(4, false)};
    cEdCmd change;
    change.m_cSet = 1;
    change.m_cKind = 1;
    change.m_vFlow = {NamedFlow(5, true), NamedFlow(6, false)};

    struct sCase {
        int bTestPlay, bAlways;
        std::vector<int> vChara, vCmd;
    };
    const sCase aCases[] = {
        {0, 0, {2, 4}, {6}},
        {1, 0, {1, 2, 3, 4}, {5, 6}},
        {0, 1, {1, 2, 3, 4}, {5, 6}},
    };
    // With neither test play nor the System flag, the test-only flows 1, 3 and 5 go. Either flag
    // alone keeps all of them, in their written order.
    for (const sCase& c : aCases) {
        g_bTestPlay = c.bTestPlay;
        g_System.m_bTestFlowAlways = c.bAlways;
        cEdChara rc = ThroughVersion(chara, 980);
        cEdCmd rcmd = ThroughVersion(change, 980);
        EXPECT_EQ(c.vChara, Ids(rc.m_vFlow)) << c.bTestPlay << c.bAlways;
        EXPECT_EQ(c.vCmd, Ids(rcmd.m_vFlow)) << c.bTestPlay << c.bAlways;
        for (const cEdFlow& f : rc.m_vFlow) EXPECT_EQ("", f.m_strMemo);
    }

    // A flow that holds nothing but its memo is empty to the player and goes.
    g_bTestPlay = 0;
    g_System.m_bTestFlowAlways = 0;
    // The read drops flow id 0, which has nothing beyond its memo, and keeps flow 2, so an emptied
    // flow leaves no gap.
    chara.m_vFlow = {NamedFlow(0, false), NamedFlow(2, false)};
    EXPECT_EQ(std::vector<int>{2}, Ids(ThroughVersion(chara, 980).m_vFlow));
}

TEST(CmdButtonKeyBit, ByPlayModeAndFileVersion)
{
    struct sCase {
        int nPlayMode, nFileVersion, nButton, bCompat, bAlt, nExpect;
    };
    // At mode 0, button 3 gives 6 whatever the compat flag. Button 9 gives 2, or 0 with compat.
    // Button 8 gives 11. At mode 4, button 9 with compat gives 2 (3 with alt) only for versions
    // 778 and 779, and 0 at 777 and 780. Out-of-range buttons (10, -1, 100) give 2, or 3 with alt.
    const sCase aCases[] = {
        {0, 980, 3, 0, 0, 6}, {0, 980, 3, 1, 0, 6}, {0, 980, 0, 0, 0, 2},  {0, 980, 0, 0, 1, 3},
        {0, 980, 0, 1, 1, 3}, {0, 980, 9, 0, 0, 2}, {0, 980, 9, 1, 0, 0},  {0, 980, 1, 0, 0, 2},
        {0, 980, 8, 0, 0, 11}, {4, 777, 9, 0, 0, 0}, {4, 600, 9, 0, 1, 0}, {4, 778, 9, 1, 0, 2},
        {4, 779, 9, 1, 1, 3}, {4, 780, 9, 1, 0, 0}, {4, 780, 9, 0, 0, 2},  {3, 700, 9, 0, 0, 2},
        {0, 980, 10, 1, 0, 2}, {0, 980, -1, 1, 1, 3}, {4, 777, 100, 0, 0, 2},
    };
    for (const sCase& c : aCases) {
        g_nPlayMode = c.nPlayMode;
        g_nFileVersion = c.nFileVersion;
        EXPECT_EQ(c.nExpect, CmdButtonToKeyBit(c.nButton, c.bCompat, c.bAlt))
            << "mode " << c.nPlayMode << " version " << c.nFileVersion << " button " << c.nButton << " compat "
            << c.bCompat << " alt " << c.bAlt;
    }
    // The play mode is global, so it is set back to 0 for the tests that follow.
    g_nPlayMode = 0;
}
