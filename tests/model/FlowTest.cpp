// Flows, key conditions and commands: exact bytes, copies, comparisons, the timing upgrade,
// and the clean-up of parameters and references.
#include "model/flow/CmdKinds.h"
#include "model/flow/EdFlow.h"
#include "tests/model/ModelState.h"

namespace {

// The base part of a command: 8 value fields (12 bytes) and its text.
cBytes& CmdBase(cBytes& b, int nSet, int nKind, int nTime = 0, const std::string& strText = "")
{
    // The eight fields have widths 1+1+2+2+1+2+1+2 = 12 bytes: set, kind, time, clone time,
    // parallel flag, sound, the on-screen flag (written as 1), and animation.
    return b.I32(8).I8(nSet).I8(nKind).I16(nTime).I16(0).I8(0).I16(0).I8(1).I16(0).I32(1).Str(strText);
}

// A whole command of data version 980 without records, flows or parameters.
std::vector<unsigned char> BareCmdBytes(int nSet, int nKind)
{
    cBytes b;
    // Then the presence flags of the move, shot and condition-list records, the flow count and the
    // parameter count, all zero.
    CmdBase(b, nSet, nKind).I32(0).I32(0).I32(0).I32(0).I32(0);
    return b.Get();
}

class Flows : public ModelState {};

} // namespace

TEST_F(Flows, KeyConditionLayoutAndDefaults)
{
    cEdKeyCond k;
    ASSERT_EQ((size_t)KEY_STATE_COUNT, k.m_vKey.size());
    for (unsigned char c : k.m_vKey) EXPECT_EQ(0, c);
    EXPECT_EQ(0, k.m_sTimeMin);
    EXPECT_EQ(0, k.m_sTimeMax);

    k.m_vKey[2] = 1;
    k.m_vKey[18] = 2;
    k.m_cFrontBack = 1;
    k.m_sTimeMin = 3;
    k.m_sTimeMax = 999;
    k.m_cTimeOpen = 1;
    k.m_cJudge = 2;
    cBytes b;
    // Value count 5: front/back (8 bits), minimum and maximum time (16 bits each), open flag and
    // judge (8 bits each). Then a zero field, the key count 19 and one byte per key state.
    b.I32(5).I8(1).I16(3).I16(999).I8(1).I8(2).I32(0).I32(19);
    for (int i = 0; i < 19; i++) b.I8(i == 2 ? 1 : i == 18 ? 2 : 0);
    EXPECT_EQ(b.Get(), EncodeRecord(k));

    cEdKeyCond back;
    ASSERT_TRUE(DecodeRecord(back, b.Get()));
    // == compares the key states too, so changing key 0 makes the conditions unequal.
    EXPECT_TRUE(back == k);
    back.m_vKey[0] = 1;
    EXPECT_TRUE(back != k);

    // A stored count of 0 keeps the 19 states of a new key condition.
    cEdKeyCond none;
    ASSERT_TRUE(DecodeRecord(none, cBytes().I32(5).I8(0).I16(1).I16(2).I8(0).I8(0).I32(0).I32(0).Get()));
    EXPECT_EQ(std::vector<unsigned char>(19, 0), none.m_vKey);
    EXPECT_EQ(2, none.m_sTimeMax);
}

TEST_F(Flows, CommandLayoutWithEveryMember)
{
    cEdFlow nested;
    nested.m_strMemo = "m";
    nested.m_cId = 2;
    nested.m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::Wait));

    cEdCmd c = MakeCmd(CMDSET_ITEM, ItemCmd::FlowChange, {1, 3});
    c.m_sTime = 10;
    c.m_sTimeClone = -2;
    c.m_cParallel = 1;
    c.m_sSound = 1;
    c.m_sAnime = 1;
    c.m_strText = "テキスト";
    c.NewMove();
    c.m_pMove->m_sSpeed = 7;
    c.NewCondList();
    c.m_pCondList->m_cEnabled = 1;
    c.m_pCondList->m_vCond.resize(1);
    c.m_pCondList->m_vCond[0].m_cKind = COND_STAGE_VAR;
    c.m_vFlow.push_back(nested);

    cBytes b;
    // Set 1, kind 1, time 10, clone time -2, parallel 1, sound 1, on-screen flag 1, animation 1,
    // then the text.
    b.I32(8).I8(1).I8(1).I16(10).I16(-2).I8(1).I16(1).I8(1).I16(1).I32(1).Str("テキスト");
    // Each record follows its presence flag: a move record, no shot, a condition list, one nested
    // flow, and finally the two parameters 1 and 3.
    b.I32(1).Raw(Enc(*c.m_pMove));
    b.I32(0);
    b.I32(1).Raw(Enc(*c.m_pCondList));
    b.I32(1).Raw(Enc(nested));
    b.I32(2).I32(1).I32(3);
    EXPECT_EQ(b.Get(), EncodeRecord(c));

    cEdCmd back;
    ASSERT_TRUE(DecodeRecord(back, b.Get()));
    EXPECT_TRUE(back == c);
    ASSERT_TRUE(back.m_pMove);
    EXPECT_EQ(7, back.m_pMove->m_sSpeed);
    EXPECT_FALSE(back.m_pShot);
    ASSERT_TRUE(back.m_pCondList);
    EXPECT_EQ(1u, back.m_pCondList->m_vCond.size());
    ASSERT_EQ(1u, back.m_vFlow.size());
    EXPECT_EQ("m", back.m_vFlow[0].m_strMemo);
    EXPECT_EQ(b.Get(), EncodeRecord(back));
}

TEST_F(Flows, CommandsRoundTripWithAndWithoutRecords)
{
    std::vector<cEdCmd> vCases;
    vCases.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::Wait));
    cEdCmd shot = MakeCmd(CMDSET_FLOW, FlowCmd::Shot);
    shot.NewShot();
    shot.m_pShot->m_cCount = 3;
    vCases.push_back(shot);
    cEdCmd op = MakeCmd(CMDSET_FLOW, FlowCmd::FlowOp, {1, 2, 3, 0, 1});
    op.NewCondList();
    vCases.push_back(op);
    cEdCmd all = MakeCmd(CMDSET_FLOW, FlowCmd::Warp, {1});
    all.NewMove();
    all.NewShot();
    all.NewCondList();
    all.m_vFlow.resize(2);
    all.m_vFlow[1].m_cTiming = 4;
    vCases.push_back(all);

    // Each case is decoded into a copy of the fullest command, so any record the case lacks must
    // be released by the reader. The bytes must also encode back unchanged.
    for (cEdCmd& c : vCases) {
        SCOPED_TRACE(c.m_cKind);
        std::vector<unsigned char> v = EncodeRecord(c);
        // A command that the reader fills in must drop what it held before.
        cEdCmd back = all;
        ASSERT_TRUE(DecodeRecord(back, v));
        EXPECT_TRUE(back == c);
        EXPECT_EQ(!!c.m_pMove, !!back.m_pMove);
        EXPECT_EQ(!!c.m_pShot, !!back.m_pShot);
        EXPECT_EQ(!!c.m_pCondList, !!back.m_pCondList);
        EXPECT_EQ(v, EncodeRecord(back));
    }
    // A command without records stores three zero flags, no flows and no parameters.
    EXPECT_EQ(BareCmdBytes(0, FlowCmd::Wait), EncodeRecord(vCases[0]));
}

TEST_F(Flows, CopiesOwnTheirRecords)
{
    cEdCmd src = MakeCmd(CMDSET_FLOW, FlowCmd::LineMove);
    src.NewMove();
    src.m_pMove->m_sSpeed = 20;
    src.m_vFlow.resize(1);
    const cEdCmd inner = src;
    src.m_vFlow[0].m_vCmd.push_back(inner);

    cEdCmd copy;
    copy.NewShot();
    // Assignment copies the move record into a new object and releases the shot that the target
    // had made.
    copy = src;
    EXPECT_TRUE(copy == src);
    EXPECT_FALSE(copy.m_pShot) << "assigning a command without a shot releases the target's";
    ASSERT_TRUE(copy.m_pMove);
    EXPECT_NE(src.m_pMove.get(), copy.m_pMove.get());
    copy.m_pMove->m_sSpeed = 30;
    EXPECT_EQ(20, src.m_pMove->m_sSpeed);
    EXPECT_TRUE(copy != src);

    // Copies made by the copy constructor and through flows are deep too.
    cEdCmd built(src);
    EXPECT_NE(src.m_pMove.get(), built.m_pMove.get());
    cEdFlow flow;
    flow.m_vCmd.push_back(src);
    cEdFlow flowCopy = flow;
    // Four levels deep, the copy's move record is its own: setting speed 1 there leaves the source
    // at 20.
    flowCopy.m_vCmd[0].m_vFlow[0].m_vCmd[0].m_pMove->m_sSpeed = 1;
    EXPECT_EQ(20, flow.m_vCmd[0].m_vFlow[0].m_vCmd[0].m_pMove->m_sSpeed);
    EXPECT_TRUE(flow != flowCopy);
}

TEST_F(Flows, AnEmptyShotRecordIsNotNoShotRecord)
{
    cEdCmd a = MakeCmd(CMDSET_FLOW, FlowCmd::Shot);
    // Presence counts in comparisons: a command with an empty shot record is unequal to one
    // without, and becomes equal once both have one.
    cEdCmd b = a;
    b.NewShot();
    EXPECT_TRUE(a != b);
    a.NewShot();
    EXPECT_TRUE(a == b);
    b.m_vParam.push_back(0);
    EXPECT_TRUE(a != b);
}

TEST_F(Flows, CommandDefaults)
{
    cEdCmd c;
    EXPECT_EQ(1, c.m_cSoundOnlyOnScreen);
    EXPECT_TRUE(c.m_vParam.empty());
    c.NewMove();
    c.NewShot();
    c.NewCondList();
    c.m_vParam = {1};
    c.m_cKind = 5;
    // SetDefault drops all three records and resets the kind but leaves the parameter list as it
    // was.
    c.SetDefault();
    EXPECT_FALSE(c.m_pMove);
    EXPECT_FALSE(c.m_pShot);
    EXPECT_FALSE(c.m_pCondList);
    EXPECT_EQ(0, c.m_cKind);
    EXPECT_EQ((std::vector<int>{1}), c.m_vParam) << "the parameters are not the defaults' business";
}

TEST_F(Flows, FlowLayout)
{
    cEdFlow f;
    EXPECT_EQ(3, f.m_cInputEase);
    f.m_strMemo = "メモ";
    f.m_cId = 1;
    f.m_cGroup = 2;
    f.m_cTestPlayOnly = 1;
    f.m_cCondMode = 1;
    f.m_cCondSticky = 1;
    f.m_cTiming = 26;
    f.m_cSetTarget = 1;
    f.m_cTargetNo = 3;
    f.m_cInputEase = 5;
    f.m_cHoldRepeat = 1;
    f.m_vCond.resize(1);
    f.m_vCond[0].m_cKind = COND_COMMON_VAR;
    f.m_vKeyCond.resize(1);
    f.m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::Wait));

    cBytes b;
    // Value count 10, then ten bytes in order: id, group, test-play flag, condition mode, sticky
    // flag, timing 26, set-target flag, target number, input ease and hold-repeat. Then the memo,
    // and the condition, key-condition and command lists, each with its count.
    b.I32(10).I8(1).I8(2).I8(1).I8(1).I8(1).I8(26).I8(1).I8(3).I8(5).I8(1).I32(1).Str("メモ");
    b.I32(1).Raw(Enc(f.m_vCond[0]));
    b.I32(1).Raw(Enc(f.m_vKeyCond[0]));
    b.I32(1).Raw(BareCmdBytes(0, FlowCmd::Wait));
    EXPECT_EQ(b.Get(), EncodeRecord(f));

    cEdFlow back;
    ASSERT_TRUE(DecodeRecord(back, b.Get()));
    EXPECT_TRUE(back == f);
}

TEST_F(Flows, FlowVersionGates)
{
    // 761: no target fields; 675: no memo either. The fields not stored keep their values.
    cEdFlow f761;
    f761.m_cTargetNo = 2;
    // Eight values without the set-target flag and the target number. The target number keeps the
    // 2 set beforehand.
    ASSERT_TRUE(DecodeRecord(f761,
                             cBytes().I32(8).I8(3).I8(4).I8(0).I8(1).I8(0).I8(0).I8(7).I8(1).I32(1).Str("x")
                                 .I32(0).I32(0).I32(0).Get(),
                             761));
    EXPECT_EQ(3, f761.m_cId);
    EXPECT_EQ(4, f761.m_cGroup);
    EXPECT_EQ(7, f761.m_cInputEase);
    EXPECT_EQ(1, f761.m_cHoldRepeat);
    EXPECT_EQ(0, f761.m_cSetTarget);
    EXPECT_EQ(2, f761.m_cTargetNo);
    EXPECT_EQ("x", f761.m_strMemo);

    cEdFlow f675;
    f675.m_strMemo = "kept";
    // String count 0: the memo is not stored, so it keeps "kept".
    ASSERT_TRUE(DecodeRecord(f675, cBytes().I32(8).I8(1).I8(0).I8(0).I8(0).I8(0).I8(0).I8(3).I8(0).I32(0)
                                       .I32(0).I32(0).I32(0).Get(),
                             675));
    EXPECT_EQ("kept", f675.m_strMemo);
    EXPECT_EQ(1, f675.m_cId);
    // Written back in the current layout.
    EXPECT_EQ(10, EncodeRecord(f675)[0]);
}

TEST_F(Flows, TimingUpgrade)
{
    struct sCase {
        int nVersion, nTiming, nGroup, nTimingOut, nGroupOut;
    };
    // Worked upgrades: version 130 timing 11 steps through 12, 14, 15 and 16 and loses its group.
    // Version 761 timing 18 ends at 25. At version 899, timing 2 becomes 3 and timing 3 becomes 5.
    // From version 900 the stored timing is kept.
    const sCase aCases[] = {
        {130, 11, 5, 16, 0},  // 12 (below 132), group dropped, 14, not 18 or more, 15, 16
        {131, 11, 0, 16, 0},
        {162, 0, 7, 0, 7},    // the group stays with timing 0
        {162, 1, 7, 1, 0},
        {163, 5, 4, 9, 4},
        {761, 18, 0, 25, 0},  // 21, then each step below 900
        {850, 20, 3, 24, 3},
        {899, 2, 0, 3, 0},
        {899, 3, 0, 5, 0},
        {900, 20, 1, 20, 1},
        {979, 26, 1, 26, 1},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nVersion << " " << c.nTiming);
        cBytes b;
        // Each case is built in its version's layout: ten values from version 767, nine from 762
        // and eight below that. A memo is present from version 676.
        if (c.nVersion >= 767) b.I32(10).I8(0).I8(c.nGroup).I8(0).I8(0).I8(0).I8(c.nTiming).I8(0).I8(0).I8(3).I8(0);
        else if (c.nVersion >= 762) b.I32(9).I8(0).I8(c.nGroup).I8(0).I8(0).I8(0).I8(c.nTiming).I8(0).I8(3).I8(0);
        else b.I32(8).I8(0).I8(c.nGroup).I8(0).I8(0).I8(0).I8(c.nTiming).I8(3).I8(0);
        if (c.nVersion >= 676) b.I32(1).I32(1);
        else b.I32(0);
        b.I32(0).I32(0).I32(0);
        cEdFlow f;
        ASSERT_TRUE(DecodeRecord(f, b.Get(), c.nVersion));
        EXPECT_EQ(c.nTimingOut, f.m_cTiming);
        EXPECT_EQ(c.nGroupOut, f.m_cGroup);
    }
}

TEST_F(Flows, RemoveTestPlayFlowsKeepsTheOthersInOrder)
{
    std::vector<cEdFlow> v(5);
    const int aFlags[5] = {1, 0, 1, 1, 0};
    for (int i = 0; i < 5; i++) {
        v[i].m_cTestPlayOnly = (signed char)aFlags[i];
        v[i].m_cId = (signed char)(i + 1);
    }
    // Flows with the test-play flag set are removed (ids 1, 3 and 4). The others keep their order:
    // ids 2 and 5.
    RemoveTestPlayFlows(v);
    ASSERT_EQ(2u, v.size());
    EXPECT_EQ(2, v[0].m_cId);
    EXPECT_EQ(5, v[1].m_cId);
}

TEST_F(Flows, NormalizeFitsParametersAndDatabaseReferences)
{
    struct sCase {
        int nSet, nKind;
        std::vector<int> vIn, vOut;
        void (*pfnDb)();
    };
    auto noChange = [] {};
    // Normalize sizes the parameter list to the kind's count (Jump 5, Wait 0, Effect 10, Picture
    // 16). A database reference that names no entry becomes 1 when the list has an entry 1, and
    // otherwise 0. Examples: sound -1 becomes 1, a lone animation set turns 5 into 0, and screen
    // effect -3 becomes 1. Graphic 200 is left alone when the first parameter is 3.
    const sCase aCases[] = {
        {0, FlowCmd::Jump, {1, 2}, {1, 2, 0, 0, 0}, noChange},
        {0, FlowCmd::Wait, {1, 2, 3}, {}, noChange},
        {0, FlowCmd::Sound, {-1}, {1}, noChange},
        {0, FlowCmd::Sound, {1}, {1}, noChange},
        // With only the "none" entry, entry 1 does not exist: 0.
        {0, FlowCmd::Sound, {-1}, {0}, [] { g_Database.m_vSound.resize(1); }},
        {0, FlowCmd::AnimeSet, {5}, {0}, noChange},
        {0, FlowCmd::Anime, {2, 1}, {1, 1}, noChange},
        {0, FlowCmd::Effect, {2, 1, 0, 0, 0, 0, 0, 100, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 100, 0, 0}, noChange},
        {0, FlowCmd::CharaEffect, {2, 0, 1}, {1, 0, 1}, noChange},
        {0, FlowCmd::ScreenEffect, {-3, 0, 1}, {1, 0, 1}, noChange},
        {0, FlowCmd::Picture, {9}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, noChange},
        {0, FlowCmd::Bgm, {2, 1}, {1, 1}, noChange},
        {0, FlowCmd::Bgm, {2, 1}, {0, 1}, [] { g_Database.m_vBgm.resize(1); }},
        {0, FlowCmd::Graphic, {4, 2, 5}, {4, 1, 5}, noChange},
        {0, FlowCmd::Graphic, {4, 2, 5}, {4, 0, 5}, [] { g_Database.m_vCharaSp.resize(1); }},
        {0, FlowCmd::Graphic, {3, 200, 0}, {3, 200, 0}, noChange},
        // Item effects follow the flow kind they stand for.
        {1, FlowCmd::Sound - ItemCmd::FLOW_KIND_OFFSET, {9}, {1}, noChange},
        {1, FlowCmd::Bgm - ItemCmd::FLOW_KIND_OFFSET, {-5, 1}, {1, 1}, noChange},
        {1, FlowCmd::AnimeSet - ItemCmd::FLOW_KIND_OFFSET, {3}, {0}, noChange},
        {1, ItemCmd::FlowChange, {1, 2, 3, 4, 5}, {1, 2}, noChange},
        // No kind: no parameters.
        {0, 0, {1}, {}, noChange},
        {1, 99, {1}, {}, noChange},
    };
    for (const sCase& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nSet << "/" << c.nKind);
        // Resetting the model before each case stops a list shrunk by an earlier case from
        // changing the next one.
        ResetModel();
        c.pfnDb();
        cEdCmd cmd = MakeCmd(c.nSet, c.nKind, c.vIn);
        cmd.Normalize();
        EXPECT_EQ(c.vOut, cmd.m_vParam);
    }
}

TEST_F(Flows, NormalizeClampsSoundAndAnimationOfEveryCommand)
{
    cEdCmd c = MakeCmd(CMDSET_FLOW, FlowCmd::Wait);
    // The command's own sound and animation numbers go to 0 when out of range, not to 1. A number
    // equal to the list size is already out of range.
    c.m_sAnime = (short)g_Database.m_vAnime.size();
    c.m_sSound = -1;
    c.Normalize();
    EXPECT_EQ(0, c.m_sAnime);
    EXPECT_EQ(0, c.m_sSound);
    c.m_sAnime = 1;
    c.m_sSound = 1;
    c.Normalize();
    EXPECT_EQ(1, c.m_sAnime);
    EXPECT_EQ(1, c.m_sSound);

    // Nested flows are normalised with the command.
    cEdCmd outer = MakeCmd(CMDSET_ITEM, ItemCmd::FlowChange);
    outer.m_vFlow.resize(1);
    outer.m_vFlow[0].m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::Jump));
    outer.Normalize();
    // The nested Jump got its five parameters, which shows that Normalize reaches commands inside
    // flows.
    EXPECT_EQ(5u, outer.m_vFlow[0].m_vCmd[0].m_vParam.size());
}

TEST_F(Flows, SwordTimeComesFromItsSwordType)
{
    g_Database.m_vSwordType.resize(2);
    g_Database.m_vSwordType[0].m_vPos.resize(2);
    g_Database.m_vSwordType[0].m_vPos[0].m_nTime = 5000;
    g_Database.m_vSwordType[0].m_vPos[1].m_nTime = 7000;
    g_Database.m_vSwordType[1].m_vPos.resize(1);
    g_Database.m_vSwordType[1].m_vPos[0].m_nTime = 12;

    cEdCmd c = MakeCmd(CMDSET_FLOW, FlowCmd::Sword);
    c.NewShot();
    // With its shot record, a sword takes its time from the sword type named by the move type.
    // Type 1 has one position of 12, so 500 becomes 12.
    c.m_pShot->m_cMoveType = 1;
    c.m_sTime = 500;
    c.Normalize();
    EXPECT_EQ(12, c.m_sTime);

    c.m_pShot->m_cMoveType = 2;  // past the list
    // Type 2 does not exist, so the move type falls back to 0. Type 0's times sum to 5000 + 7000 =
    // 12000, which is held at 9999.
    c.Normalize();
    EXPECT_EQ(0, c.m_pShot->m_cMoveType);
    EXPECT_EQ(9999, c.m_sTime);

    // The same check does not exist for a sword without its record.
    cEdCmd bare = MakeCmd(CMDSET_FLOW, FlowCmd::Sword);
    bare.m_sTime = 44;
    bare.Normalize();
    EXPECT_EQ(44, bare.m_sTime);
}

TEST_F(Flows, ValidateRefsResetsPaletteReferences)
{
    cPaletteLists stage;
    stage.m_vBlock.resize(1);
    stage.m_vChara.resize(5);
    stage.m_vItem.resize(3);
    SetStagePalette(&stage);
    // The common palette holds two entries of each kind.
    g_CommonPalette.Normalize();

    auto summon = [](int nKind, int nPalette, int nEntry) {
        cEdCmd c = MakeCmd(CMDSET_FLOW, nKind);
        c.NewShot();
        c.m_pShot->m_cPalette = (signed char)nPalette;
        c.m_pShot->m_sEntry = (short)nEntry;
        c.ValidateRefs();
        return std::make_pair((int)c.m_pShot->m_cPalette, (int)c.m_pShot->m_sEntry);
    };
    // Palette 1 is the stage palette: with five characters, entry 7 becomes 1 and entry 4 stays.
    // Its single block has no entry 1, so entry 3 becomes 0. In palette 0, the common palette with
    // two of each kind, entry 2 and entry -1 both become 1.
    EXPECT_EQ(std::make_pair(1, 1), summon(FlowCmd::SummonChara, 1, 7));
    EXPECT_EQ(std::make_pair(1, 4), summon(FlowCmd::SummonChara, 1, 4));
    EXPECT_EQ(std::make_pair(1, 0), summon(FlowCmd::SummonBlock, 1, 3)) << "the list has no entry 1";
    EXPECT_EQ(std::make_pair(0, 1), summon(FlowCmd::SummonBlock, 0, 2));
    EXPECT_EQ(std::make_pair(0, 1), summon(FlowCmd::SummonItem, 0, -1));
    EXPECT_EQ(std::make_pair(2, 99), summon(FlowCmd::SummonItem, 2, 99)) << "no palette 2 to check against";

    auto drop = [](int nKind, int nSrc, int nItem) {
        cEdCmd c = MakeCmd(CMDSET_FLOW, nKind);
        c.NewShot();
        c.m_pShot->m_cDropSrc = (signed char)nSrc;
        c.m_pShot->m_sDropItem = (short)nItem;
        c.ValidateRefs();
        return std::make_pair((int)c.m_pShot->m_cDropSrc, (int)c.m_pShot->m_sDropItem);
    };
    // When the dropped item does not exist, both the source and the item go to 0. Item 3 fails for
    // source 2 while item 2 passes, and item 2 fails for source 1 while item 1 passes.
    EXPECT_EQ(std::make_pair(0, 0), drop(FlowCmd::Shot, 2, 3));
    EXPECT_EQ(std::make_pair(2, 2), drop(FlowCmd::Shot, 2, 2));
    EXPECT_EQ(std::make_pair(0, 0), drop(FlowCmd::Sword, 1, 2));
    EXPECT_EQ(std::make_pair(1, 1), drop(FlowCmd::Sword, 1, 1));

    auto getItem = [](int nSet, int nKind, std::vector<int> v) {
        cEdCmd c = MakeCmd(nSet, nKind, v);
        c.ValidateRefs();
        return c.m_vParam;
    };
    // The same rule as Normalize applies: an item number that names nothing becomes 1 while entry
    // 1 exists. After the stage's item list shrinks to one entry, it becomes 0.
    EXPECT_EQ((std::vector<int>{1, 1}), getItem(0, FlowCmd::GetItem, {1, 9}));
    EXPECT_EQ((std::vector<int>{0, 1}), getItem(0, FlowCmd::GetItem, {0, 1}));
    EXPECT_EQ((std::vector<int>{0, 1}), getItem(1, 10, {0, 5}));
    stage.m_vItem.resize(1);
    EXPECT_EQ((std::vector<int>{1, 0}), getItem(0, FlowCmd::GetItem, {1, 2}));

    // Commands without their records are left alone; nested flows are checked too.
    cEdCmd bare = MakeCmd(CMDSET_FLOW, FlowCmd::SummonChara);
    bare.ValidateRefs();
    EXPECT_FALSE(bare.m_pShot);
    cEdCmd outer = MakeCmd(CMDSET_ITEM, ItemCmd::FlowChange);
    outer.m_vFlow.resize(1);
    outer.m_vFlow[0].m_vCmd.push_back(MakeCmd(CMDSET_FLOW, FlowCmd::GetItem, {0, 7}));
    outer.ValidateRefs();
    EXPECT_EQ(1, outer.m_vFlow[0].m_vCmd[0].m_vParam[1]);
    EXPECT_EQ(0, g_bFatal);
}

TEST_F(Flows, CommandsNestedBeyondReasonAreRefusedNotFollowed)
{
    // An item effect carrying a flow whose command carries a flow, and so on: nDepth levels,
    // the innermost command bare. Deep enough to run the reader out of stack if followed.
    auto nested = [](int nDepth) {
        // Per level: a flow-change command with no records and one flow. The flow has ten values
        // with input ease 3, a memo, no conditions or key conditions, and one command.
        cBytes b;
        for (int i = 0; i < nDepth; i++) {
            CmdBase(b, CMDSET_ITEM, ItemCmd::FlowChange).I32(0).I32(0).I32(0).I32(1);
            b.I32(10).I8(0).I8(0).I8(0).I8(0).I8(0).I8(0).I8(0).I8(0).I8(3).I8(0).I32(1).I32(1);
            b.I32(0).I32(0).I32(1);
        }
        CmdBase(b, CMDSET_ITEM, ItemCmd::FlowChange).I32(0).I32(0).I32(0).I32(0);
        // A command's parameters follow its flows, so the nDepth + 1 parameter lists of the nested
        // commands all come at the end, innermost first, each as count 2 with values 0 and 1.
        for (int i = 0; i <= nDepth; i++) b.I32(2).I32(0).I32(1);
        return b.Get();
    };
    cEdCmd two;
    ASSERT_TRUE(DecodeRecord(two, nested(2)));
    ASSERT_EQ(1u, two.m_vFlow.size());
    ASSERT_EQ(1u, two.m_vFlow[0].m_vCmd.size());
    EXPECT_EQ(1u, two.m_vFlow[0].m_vCmd[0].m_vFlow.size());
    EXPECT_EQ(nested(2), EncodeRecord(two));

    cEdCmd deep;
    // 20000 levels are refused without setting g_bFatal. The next decode still works, so the
    // reader's nesting state does not carry over from the refused one.
    EXPECT_FALSE(DecodeRecord(deep, nested(20000)));
    // The reader is ready for the next file.
    cEdCmd again;
    EXPECT_TRUE(DecodeRecord(again, nested(2)));
    EXPECT_EQ(0, g_bFatal);
}
