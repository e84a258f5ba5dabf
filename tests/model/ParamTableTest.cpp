// The arrangement parameter table: its groups and descriptors, and where each accessor reads
// and writes in a command.
#include "common/log/Log.h"
#include "model/flow/EdCmd.h"
#include "model/flow/ParamTable.h"
#include "tests/model/ModelState.h"
#include <algorithm>

namespace {

// Rebuilds the global parameter table after the base set-up, so each test starts from a freshly
// built table.
class ParamTable : public ModelState {
protected:
    void SetUp() override
    {
        ModelState::SetUp();
        InitParamTable();
    }
};

// A command of a flow kind that holds every record an accessor may need.
cEdCmd FullCmd(int nKind)
{
    // 25 zeroed parameters cover every slot index an accessor uses (the highest is 13). The move
    // and shot records give record-based accessors a place to read and write.
    cEdCmd c = MakeCmd(CMDSET_FLOW, nKind, std::vector<int>(25, 0));
    c.NewMove();
    c.NewShot();
    return c;
}

// Where a descriptor's value lives, written from the table of storage places.
struct sLoc {
    // nPlace selects which of the other members is used. The builders below set only that member
    // and leave the others null.
    enum { SOUND, SLOT, MOVE, SHOT8, SHOT16, SHOT32, FORM, MOVEP } nPlace;
    int nSlot;
    short cEdMove::*pMove;
    signed char cEdShot::*pShot8;
    short cEdShot::*pShot16;
    int cEdShot::*pShot32;
};

// nSlot is reused as the parameter slot, the formation index or the move-parameter index,
// depending on nPlace.
sLoc SoundLoc() { return {sLoc::SOUND, 0, nullptr, nullptr, nullptr, nullptr}; }
sLoc SlotLoc(int n) { return {sLoc::SLOT, n, nullptr, nullptr, nullptr, nullptr}; }
sLoc M(short cEdMove::*p) { return {sLoc::MOVE, 0, p, nullptr, nullptr, nullptr}; }
sLoc S(signed char cEdShot::*p) { return {sLoc::SHOT8, 0, nullptr, p, nullptr, nullptr}; }
sLoc S(short cEdShot::*p) { return {sLoc::SHOT16, 0, nullptr, nullptr, p, nullptr}; }
sLoc S(int cEdShot::*p) { return {sLoc::SHOT32, 0, nullptr, nullptr, nullptr, p}; }
sLoc FormLoc(int n) { return {sLoc::FORM, n, nullptr, nullptr, nullptr, nullptr}; }
sLoc MovePLoc(int n) { return {sLoc::MOVEP, n, nullptr, nullptr, nullptr, nullptr}; }

// SOUND, MOVE, SHOT16, FORM and MOVEP fall to the default of 16 bits; only a plain parameter slot
// and SHOT32 hold 32.
int Bits(const sLoc& l)
{
    switch (l.nPlace) {
    case sLoc::SHOT8: return 8;
    case sLoc::SLOT:
    case sLoc::SHOT32: return 32;
    default: return 16;
    }
}

// The value at the place, read directly from the command.
int Read(const cEdCmd& c, const sLoc& l)
{
    // Reads through the member pointers without going through the accessors, so it checks the
    // accessors independently. It dereferences the records, so the command must come from FullCmd.
    switch (l.nPlace) {
    case sLoc::SOUND: return c.m_sSound;
    case sLoc::SLOT: return c.m_vParam[(size_t)l.nSlot];
    case sLoc::MOVE: return (*c.m_pMove).*l.pMove;
    case sLoc::SHOT8: return (*c.m_pShot).*l.pShot8;
    case sLoc::SHOT16: return (*c.m_pShot).*l.pShot16;
    case sLoc::SHOT32: return (*c.m_pShot).*l.pShot32;
    case sLoc::FORM: return c.m_pShot->m_sFormParam[l.nSlot];
    case sLoc::MOVEP: return c.m_pShot->m_sMoveParam[l.nSlot];
    }
    // Reached only if nPlace holds a value outside the enum.
    return 0;
}

struct sKindPlaces {
    int nKind;
    std::vector<sLoc> vLoc;  // by descriptor index
};

// Each kind with descriptors, and where each descriptor's value lives in descriptor order. Warp
// reads X, Y, then the dot offsets, unlike the list shared by LineMove and RushMove. StageClear's
// slots are out of numeric order (1, 6, 7, 3, 4).
std::vector<sKindPlaces> ExpectedPlaces()
{
    using E = cEdMove;
    using H = cEdShot;
    std::vector<sLoc> vLineRush = {M(&E::m_sTargetX), M(&E::m_sTargetDotX), M(&E::m_sTargetY),
                                   M(&E::m_sTargetDotY), M(&E::m_sAngle), M(&E::m_sAngleClone)};
    return {
        {FlowCmd::LineMove, vLineRush},
        {FlowCmd::RushMove, vLineRush},
        {FlowCmd::HomingMove,
         {M(&E::m_sAccuracy), M(&E::m_sAccuracyClone), M(&E::m_sTargetX), M(&E::m_sTargetDotX), M(&E::m_sTargetY),
          M(&E::m_sTargetDotY)}},
        {FlowCmd::Turn, {SoundLoc()}},
        {FlowCmd::Jump, {SoundLoc()}},
        {FlowCmd::Shot,
         {S(&H::m_sGraphic),     S(&H::m_cZ),           FormLoc(0),           FormLoc(1),
          FormLoc(2),            S(&H::m_cCount),       S(&H::m_cClones),     S(&H::m_sAngle),
          S(&H::m_sAngleClone),  S(&H::m_sSpread),      S(&H::m_sOffsetX),    S(&H::m_sOffsetXClone),
          S(&H::m_sOffsetY),     S(&H::m_sOffsetYClone), SoundLoc(),          S(&H::m_cFaction),
          MovePLoc(0),           MovePLoc(1),           MovePLoc(2),          S(&H::m_sSpeed),
          S(&H::m_sSpeedClone),  S(&H::m_sAccel),       S(&H::m_sAccelClone), S(&H::m_sRange),
          S(&H::m_sRangeClone),  S(&H::m_sLife),        S(&H::m_sLifeClone),  S(&H::m_cVanishValue),
          S(&H::m_nPower),       S(&H::m_cImpact),      S(&H::m_sEffect),     S(&H::m_sDropItem)}},
        {FlowCmd::Sword,
         {S(&H::m_cFaction), S(&H::m_cZ), S(&H::m_nPower), S(&H::m_cImpact), S(&H::m_sEffect), S(&H::m_sDropItem),
          SoundLoc()}},
        {FlowCmd::SummonBlock,
         {S(&H::m_sEntry), FormLoc(0), FormLoc(1), FormLoc(2), S(&H::m_cCount), S(&H::m_sOffsetX), S(&H::m_sOffsetY),
          SoundLoc()}},
        {FlowCmd::SummonChara,
         {S(&H::m_sEntry), S(&H::m_sRange), S(&H::m_cFaction), FormLoc(0), FormLoc(1), FormLoc(2), S(&H::m_cCount),
          S(&H::m_sOffsetX), S(&H::m_sOffsetY), SoundLoc()}},
        {FlowCmd::SummonItem,
         {S(&H::m_sEntry), S(&H::m_sRange), FormLoc(0), FormLoc(1), FormLoc(2), S(&H::m_cCount), S(&H::m_sOffsetX),
          S(&H::m_sOffsetY), SoundLoc()}},
        {FlowCmd::StageClear, {SlotLoc(1), SlotLoc(6), SlotLoc(7), SlotLoc(3), SlotLoc(4)}},
        {FlowCmd::Message, {SlotLoc(13), SlotLoc(1), SlotLoc(2), SlotLoc(3), SlotLoc(4)}},
        {FlowCmd::Warp,
         {M(&E::m_sDistance), M(&E::m_sDistanceClone), M(&E::m_sTargetX), M(&E::m_sTargetY), M(&E::m_sTargetDotX),
          M(&E::m_sTargetDotY)}},
        {FlowCmd::Target, {SlotLoc(2), SlotLoc(10), SlotLoc(13)}},
        {FlowCmd::StatusOp, {SlotLoc(2), SlotLoc(8), SlotLoc(9), SlotLoc(10), SlotLoc(12)}},
        {FlowCmd::Vanish, {SlotLoc(1)}},
        {FlowCmd::GetItem, {SlotLoc(1)}},
        {FlowCmd::Graphic, {SlotLoc(1), SlotLoc(2)}},
        {FlowCmd::Effect, {SlotLoc(0), SlotLoc(2), SlotLoc(3), SlotLoc(4), SlotLoc(5), SlotLoc(7)}},
        {FlowCmd::CharaEffect, {SlotLoc(0)}},
        {FlowCmd::ScreenEffect, {SlotLoc(0)}},
        {FlowCmd::Picture, {SlotLoc(0), SlotLoc(13), SlotLoc(2), SlotLoc(3), SlotLoc(4), SlotLoc(5), SlotLoc(7)}},
        {FlowCmd::ScreenColor, {SlotLoc(0), SlotLoc(1), SlotLoc(2), SlotLoc(3)}},
        {FlowCmd::Back, {SlotLoc(0)}},
        {FlowCmd::Sound, {SlotLoc(0)}},
        {FlowCmd::Bgm, {SlotLoc(0)}},
    };
}

// One expected descriptor: kind, index within its group, display name and inclusive range.
struct sDescCase {
    int nKind;
    int nIndex;
    const char* pszName;
    int nMin;
    int nMax;
};

} // namespace

TEST_F(ParamTable, GroupsBuiltOnePerKind)
{
    ASSERT_EQ((size_t)FlowCmd::Count, g_ParamTable.m_vGroup.size());
    ASSERT_EQ(40, FlowCmd::Count);
    // Descriptor count per kind index, with CanArrange true exactly when the count is above 0;
    // kind 11 holds the most, 32.
    const int aCount[40] = {0, 0, 6, 0, 0, 6, 6, 0, 0, 1, 1, 32, 7, 8, 10, 9, 0, 5, 0, 5,
                            6, 3, 5, 0, 1, 1, 2, 0, 0, 6, 1, 1, 7, 4, 1, 1, 1, 0, 0, 0};
    for (int k = 0; k < 40; k++) {
        EXPECT_EQ((size_t)aCount[k], g_ParamTable.m_vGroup[(size_t)k].size()) << "kind " << k;
        EXPECT_EQ(aCount[k] > 0, g_ParamTable.CanArrange(k)) << "kind " << k;
    }
    // Building again gives the same table, not a second copy of each group.
    InitParamTable();
    // Still 32 after the second build, so building again replaces the groups instead of appending
    // to them.
    EXPECT_EQ((size_t)32, g_ParamTable.m_vGroup[FlowCmd::Shot].size());
    // Kinds just below and just above the table, 0 to 39, are not arrangeable.
    EXPECT_FALSE(g_ParamTable.CanArrange(-1));
    EXPECT_FALSE(g_ParamTable.CanArrange(40));
}

TEST_F(ParamTable, DescriptorsOfEveryGroup)
{
    // The first and the last descriptor of every group, and those in between whose names or
    // ranges stand apart.
    const sDescCase aCase[] = {
        {2, 0, "目標X", -16383, 16383},
        {2, 5, "分身値による増加角度", -7200, 7200},
        {5, 0, "目標のズレX(bl)", -640, 640},
        {5, 5, "分身値による増加角度", -7200, 7200},
        {6, 0, "誘導性能の悪さ", 0, 10},
        {6, 1, "分身値による増加誘導性能の悪さ", 0, 10},
        {6, 5, "目標Yのズレ(dot)", -640, 640},
        {9, 0, "効果音", 1, 9999},
        {10, 0, "効果音", 1, 9999},
        {11, 0, "グラフィック", 1, 120},
        {11, 2, "フォーメーション固有1", 0, 2147483647},
        {11, 6, "発射数に対する分身数", 0, 20},
        {11, 9, "分散角度", 0, 180},
        {11, 13, "分身値による発射位置のズレY(dot)", -640, 640},
        {11, 14, "効果音", 1, 9999},
        {11, 18, "移動タイプ固有3", 0, 2147483647},
        {11, 22, "分身値による増加加速度", -200, 200},
        {11, 23, "飛距離(hbl)", 0, 64},
        {11, 24, "分身値による増加飛距離", -40, 40},
        {11, 26, "分身値よる増加存在時間", -99, 99},
        {11, 27, "消滅値", 1, 9},
        {11, 28, "威力", -999999, 999999},
        {11, 29, "衝撃", -20, 20},
        {11, 31, "取得アイテム", 1, 9999},
        {12, 0, "勢力", 0, 7},
        {12, 6, "効果音", 1, 9999},
        {13, 0, "ブロック", 1, 9999},
        {13, 4, "数", 1, 127},
        {13, 7, "効果音", 1, 9999},
        {14, 0, "キャラ", 1, 9999},
        {14, 1, "存在時間(1/10s)", 1, 9999},
        {14, 5, "フォーメーション固有3", 0, 2147483647},
        {14, 9, "効果音", 1, 9999},
        {15, 0, "アイテム", 1, 9999},
        {15, 8, "効果音", 1, 9999},
        {17, 0, "次のステージの番号", 1, 99},
        {17, 4, "クリア後のワールドマップの位置Y", 0, 999},
        {19, 0, "メッセージID", 0, 999},
        {19, 4, "表示位置のズレY(dot)", -999, 999},
        {20, 0, "距離(hbl)", 0, 64},
        {20, 1, "分身値による増加距離(hbl)", -40, 40},
        {20, 5, "目標Yのズレ(dot)", -640, 640},
        {21, 0, "対象勢力", 0, 7},
        {21, 2, "キャラ変数と比較する数値", -999999, 999999},
        {22, 0, "変数（左辺）", 1, 999},
        {22, 4, "変数（右辺）", 1, 999},
        {24, 0, "対象勢力", 0, 7},
        {25, 0, "アイテム", 1, 9999},
        {26, 0, "グラフィック", 1, 999},
        {26, 1, "ズレ", -999, 999},
        {29, 0, "エフェクト", 1, 999},
        {29, 5, "拡大率(%)", 1, 1000},
        {30, 0, "キャラエフェクト", 1, 999},
        {31, 0, "画面エフェクト", 1, 999},
        {32, 0, "ピクチャー", 1, 9999},
        {32, 6, "拡大率(%)", 1, 1000},
        {33, 0, "R", 0, 255},
        {33, 3, "%", 0, 100},
        {34, 0, "背景番号", 1, 8},
        {35, 0, "効果音", 1, 9999},
        {36, 0, "BGM", 1, 999},
    };
    for (const sDescCase& c : aCase) {
        const cParamDesc* p = g_ParamTable.Find(c.nKind, c.nIndex);
        // ASSERT rather than EXPECT, because a null descriptor must not be dereferenced below.
        ASSERT_NE(nullptr, p) << c.nKind << "/" << c.nIndex;
        EXPECT_EQ(c.pszName, p->m_strName) << c.nKind << "/" << c.nIndex;
        EXPECT_EQ(c.nMin, p->m_nMin) << c.nKind << "/" << c.nIndex;
        EXPECT_EQ(c.nMax, p->m_nMax) << c.nKind << "/" << c.nIndex;
    }
    // Index 32 is one past Shot's 32 descriptors, -1 is below the start, kind 40 is past the
    // table, and kind 1 has an empty group.
    EXPECT_EQ(nullptr, g_ParamTable.Find(11, 32));
    EXPECT_EQ(nullptr, g_ParamTable.Find(11, -1));
    EXPECT_EQ(nullptr, g_ParamTable.Find(40, 0));
    EXPECT_EQ(nullptr, g_ParamTable.Find(1, 0));
}

TEST_F(ParamTable, CheckedGroupLookup)
{
    cCloseCounter wnd(true);
    EXPECT_EQ((size_t)9, g_ParamTable.Group(FlowCmd::SummonItem).size());
    // No failure has been recorded before the out-of-range lookup.
    EXPECT_EQ(0, g_bFatal);
    // A kind past the table is an access failure; the caller gets the empty group 0.
    EXPECT_TRUE(g_ParamTable.Group(40).empty());
    // One lookup past the table sets the fatal flag once, and wnd reports exactly one close.
    EXPECT_EQ(1, g_bFatal);
    EXPECT_EQ(1, wnd.Closes());
}

TEST_F(ParamTable, AccessorTablesByKind)
{
    // These kinds have neither getter nor setter. Of the kinds with zero descriptors, only 3, 4
    // and 7 are missing from this list, so they have accessors but an empty group.
    const int aNone[] = {0, 1, 8, 16, 18, 23, 27, 28, 37, 38, 39};
    for (int k = 0; k < 40; k++) {
        bool bNone = std::find(std::begin(aNone), std::end(aNone), k) != std::end(aNone);
        // Getter and setter must be absent or present together.
        EXPECT_EQ(bNone, ParamGetters[k] == nullptr) << "kind " << k;
        EXPECT_EQ(bNone, ParamSetters[k] == nullptr) << "kind " << k;
    }
    // The kinds with empty groups but accessors read and write nothing.
    for (int k : {FlowCmd::GroundTurnMove, FlowCmd::CircleMove, FlowCmd::OffscreenMove}) {
        cEdCmd c = FullCmd(k);
        const cEdCmd before = c;
        // 77 is a sentinel: an accessor that wrote anything would change it.
        int n = 77;
        ParamGetters[k](n, 0, c);
        ParamSetters[k](5, 0, c);
        EXPECT_EQ(77, n);
        EXPECT_TRUE(c == before) << "kind " << k;
    }
}

TEST_F(ParamTable, EachDescriptorReadsAndWritesItsOwnPlace)
{
    std::vector<sKindPlaces> vPlaces = ExpectedPlaces();
    int nKinds = 0;
    for (const sKindPlaces& kp : vPlaces) {
        const int k = kp.nKind;
        // ASSERT, because a size mismatch would make the descriptor loop below index out of range.
        ASSERT_EQ(kp.vLoc.size(), g_ParamTable.m_vGroup[(size_t)k].size()) << "kind " << k;
        for (size_t i = 0; i < kp.vLoc.size(); i++) {
            const sLoc& l = kp.vLoc[i];
            cEdCmd c = FullCmd(k);
            // A fresh command for each descriptor, so one descriptor's writes cannot hide
            // another's.
            const cEdCmd fresh = c;
            // A value that fits every width, negative so that the sign extension shows.
            ParamSetters[k](-93, (int)i, c);
            // -93 fits even a signed 8-bit field (-128 to 127), so it must come back unchanged at
            // every width, sign included.
            EXPECT_EQ(-93, Read(c, l)) << "kind " << k << " index " << i;
            int n = 0;
            ParamGetters[k](n, (int)i, c);
            EXPECT_EQ(-93, n) << "kind " << k << " index " << i;
            // Nothing else changed: putting the old value back gives the fresh command.
            ParamSetters[k](Read(fresh, l), (int)i, c);
            // Writing the original value back must restore the whole command; any other field the
            // setter touched would break equality.
            EXPECT_TRUE(c == fresh) << "kind " << k << " index " << i;
            // A value past the field's width is cut to it.
            ParamSetters[k](0x12345678, (int)i, c);
            // Worked case: 0x12345678 keeps 0x78 (120) in 8 bits and 0x5678 (22136) in 16. Both
            // are below the sign bit, so no sign extension is involved.
            const int nCut = Bits(l) == 8 ? 0x78 : Bits(l) == 16 ? 0x5678 : 0x12345678;
            EXPECT_EQ(nCut, Read(c, l)) << "kind " << k << " index " << i;
        }
        // An index past the group reads and writes nothing.
        cEdCmd c = FullCmd(k);
        const cEdCmd fresh = c;
        int n = 55;
        // One past the last index and -1 are both out of range. Neither read may change the 55
        // sentinel, and neither write may change the command.
        ParamGetters[k](n, (int)kp.vLoc.size(), c);
        ParamGetters[k](n, -1, c);
        ParamSetters[k](9, (int)kp.vLoc.size(), c);
        ParamSetters[k](9, -1, c);
        EXPECT_EQ(55, n);
        EXPECT_TRUE(c == fresh) << "kind " << k;
        nKinds++;
    }
    // Every kind with descriptors was covered.
    int nArrangeable = 0;
    // Compares counts only: there must be as many arrangeable kinds as entries in ExpectedPlaces.
    for (int k = 0; k < 40; k++) nArrangeable += g_ParamTable.CanArrange(k) ? 1 : 0;
    EXPECT_EQ(nArrangeable, nKinds);
}

TEST_F(ParamTable, WidthsAndNamedCases)
{
    cEdCmd shot = FullCmd(FlowCmd::Shot);
    int n = 0;
    // "Z座標" is 8 bits: 300 keeps its low byte.
    ParamSetters[FlowCmd::Shot](300, 1, shot);
    // 300 is 0x12C; the 8-bit Z field keeps the low byte, 0x2C, which is 44.
    EXPECT_EQ(44, shot.m_pShot->m_cZ);
    ParamGetters[FlowCmd::Shot](n, 1, shot);
    EXPECT_EQ(44, n);
    // "威力" is 32 bits.
    ParamSetters[FlowCmd::Shot](999999, 28, shot);
    // 999999 does not fit in 16 bits, so this shows the power field is 32 bits wide.
    EXPECT_EQ(999999, shot.m_pShot->m_nPower);
    // A 16-bit field read back sign-extended.
    ParamSetters[FlowCmd::Shot](40000, 7, shot);
    ParamGetters[FlowCmd::Shot](n, 7, shot);
    // 40000 is 0x9C40, which read back as a signed 16-bit value is 40000 - 65536 = -25536.
    EXPECT_EQ(40000 - 65536, n);

    cEdCmd msg = MakeCmd(CMDSET_FLOW, FlowCmd::Message, std::vector<int>(21, 0));
    // Slot 0 holds 4 as a decoy: Message's descriptor 0 reads slot 13, so the getter must return
    // 812.
    msg.m_vParam[0] = 4;
    msg.m_vParam[13] = 812;
    ParamGetters[FlowCmd::Message](n, 0, msg);
    EXPECT_EQ(812, n);

    cEdCmd vanish = MakeCmd(CMDSET_FLOW, FlowCmd::Vanish, {1, 2, 0, 0});
    // Vanish has one descriptor, so index 1 is out of range and the parameters stay as they were.
    ParamSetters[FlowCmd::Vanish](6, 1, vanish);
    EXPECT_EQ((std::vector<int>{1, 2, 0, 0}), vanish.m_vParam);
    ParamSetters[FlowCmd::Vanish](6, 0, vanish);
    // Descriptor 0 of Vanish writes slot 1, not slot 0.
    EXPECT_EQ((std::vector<int>{1, 6, 0, 0}), vanish.m_vParam);

    // An item-effect command uses the accessors of the flow kind it stands for.
    cEdCmd item = MakeCmd(CMDSET_ITEM, FlowCmd::Sound - ItemCmd::FLOW_KIND_OFFSET, {3});
    // The item command's kind is the Sound kind less FLOW_KIND_OFFSET, and the flow kind's setter
    // writes its slot 0.
    ParamSetters[FlowCmd::Sound](9, 0, item);
    EXPECT_EQ(9, item.m_vParam[0]);
}

TEST_F(ParamTable, MissingRecordOrParameterLeavesEverythingAlone)
{
    // Kinds whose values live in the move record, the shot record and the parameters, each
    // given a command without that storage.
    struct sCase {
        int nKind;
        int nIndex;
    };
    // Each case names a descriptor stored in the move record, the shot record or a parameter slot
    // beyond the two given.
    const sCase aCase[] = {
        {FlowCmd::LineMove, 0}, {FlowCmd::HomingMove, 1}, {FlowCmd::Warp, 5},    {FlowCmd::Shot, 0},
        {FlowCmd::Shot, 2},     {FlowCmd::Shot, 16},      {FlowCmd::Shot, 28},   {FlowCmd::Sword, 1},
        {FlowCmd::SummonChara, 0}, {FlowCmd::Message, 0}, {FlowCmd::Picture, 6},
    };
    for (const sCase& t : aCase) {
        // Two parameters and no records: every chosen descriptor's storage is missing.
        cEdCmd c = MakeCmd(CMDSET_FLOW, t.nKind, {1, 2});  // too few parameters, no records
        const cEdCmd before = c;
        int n = 4321;
        ParamGetters[t.nKind](n, t.nIndex, c);
        // The 4321 sentinel stays, so a getter that finds no storage leaves the output untouched.
        EXPECT_EQ(4321, n) << t.nKind << "/" << t.nIndex;
        ParamSetters[t.nKind](17, t.nIndex, c);
        EXPECT_TRUE(c == before) << t.nKind << "/" << t.nIndex;
        // The accessors do not create the missing move or shot record.
        EXPECT_FALSE(c.m_pMove);
        EXPECT_FALSE(c.m_pShot);
    }
    // The command's own sound needs no record.
    cEdCmd c = MakeCmd(CMDSET_FLOW, FlowCmd::Shot);
    // Shot's descriptor 14 is the command's own sound (SoundLoc), so it is written even with no
    // shot record.
    ParamSetters[FlowCmd::Shot](12, 14, c);
    EXPECT_EQ(12, c.m_sSound);
}
