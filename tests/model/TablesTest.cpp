// The command kinds, label arrays, descriptor tables and parameter layouts hold exactly their
// entries, and lookups by numbers read from files never leave a table.
#include "model/database/EffectTables.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdParams.h"
#include "model/flow/CondLabels.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/flow/MoveShotLabels.h"
#include "model/palette/PaletteLabels.h"
#include "model/database/SwordType.h"
#include <gtest/gtest.h>

namespace {
struct sKindRow {
    int nKind;
    const char* pszLabel;
    int nParams;
};

const sKindRow s_aFlowKinds[] = {
    {FlowCmd::Wait, "ウエイト", 0},
    {FlowCmd::LineMove, "直線移動", 0},
    {FlowCmd::GroundTurnMove, "地上折り返し移動", 0},
    {FlowCmd::CircleMove, "円移動", 0},
    {FlowCmd::RushMove, "突撃移動", 0},
    {FlowCmd::HomingMove, "誘導移動", 0},
    {FlowCmd::OffscreenMove, "画面外回避移動", 0},
    {FlowCmd::DisableMove, "移動の無効化", 0},
    {FlowCmd::Turn, "向き変更", 1},
    {FlowCmd::Jump, "ジャンプ", 5},
    {FlowCmd::Shot, "ショット", 0},
    {FlowCmd::Sword, "ソード", 0},
    {FlowCmd::SummonBlock, "ブロック召喚", 0},
    {FlowCmd::SummonChara, "キャラ召喚", 0},
    {FlowCmd::SummonItem, "アイテム召喚", 0},
    {FlowCmd::FlowOp, "フローの操作", 5},
    {FlowCmd::StageClear, "ステージクリア", 11},
    {FlowCmd::GameWait, "ゲームウエイト", 1},
    {FlowCmd::Message, "メッセージ", 21},
    {FlowCmd::Warp, "ワープ", 1},
    {FlowCmd::Target, "ターゲットの設定", 17},
    {FlowCmd::StatusOp, "ステータスの操作", 25},
    {FlowCmd::StatusOp2, "ステータスの操作2", 6},
    {FlowCmd::Vanish, "消滅", 4},
    {FlowCmd::GetItem, "アイテムの取得", 2},
    {FlowCmd::Graphic, "グラフィックの変更", 3},
    {FlowCmd::AnimeSet, "基本アニメセットの変更", 1},
    {FlowCmd::Anime, "アニメの実行", 2},
    {FlowCmd::Effect, "エフェクトの実行", 10},
    {FlowCmd::CharaEffect, "キャラエフェクトの実行", 3},
    {FlowCmd::ScreenEffect, "画面エフェクトの実行", 3},
    {FlowCmd::Picture, "ピクチャーの表示", 16},
    {FlowCmd::ScreenColor, "画面の色を変更", 8},
    {FlowCmd::Back, "背景の変更", 2},
    {FlowCmd::Sound, "効果音の再生", 1},
    {FlowCmd::Bgm, "BGMの再生", 2},
    {FlowCmd::Code, "コードの実行", 0},
    {FlowCmd::Arrange, "アレンジ", 5},
    {FlowCmd::Loop, "ループ", 2},
};
}

// Each row is checked three ways: its kind number, its label and parameter count in FlowCmdKinds,
// and the parameter count that the flow layouts report through CmdParamCount.
TEST(CmdKinds, FlowKindsHoldTheirLabelsAndParameterCounts)
{
    // Forty entries means the 39 kinds of the row array plus the empty entry at index 0.
    ASSERT_EQ(40, TableSize(FlowCmdKinds));
    // Pins the row array so that the loop covers every kind, so adding a kind means growing both
    // this count and the table count.
    ASSERT_EQ(39u, sizeof(s_aFlowKinds) / sizeof(s_aFlowKinds[0]));
    // Index 0 is the empty kind, with an empty label and no parameters, and it is what
    // out-of-range lookups fall back to.
    EXPECT_EQ("", FlowCmdKinds[0].m_strLabel);
    EXPECT_EQ(0, FlowCmdKinds[0].m_nNum);
    for (size_t i = 0; i < sizeof(s_aFlowKinds) / sizeof(s_aFlowKinds[0]); i++) {
        const sKindRow& r = s_aFlowKinds[i];
        SCOPED_TRACE(r.nKind);
        // Rows must be consecutive, with row i holding kind i + 1, so a reordered enum or a
        // missing row fails here before the label checks mislead.
        EXPECT_EQ((int)i + 1, r.nKind);
        EXPECT_EQ(r.pszLabel, FlowCmdKinds[r.nKind].m_strLabel);
        EXPECT_EQ(r.nParams, FlowCmdKinds[r.nKind].m_nNum);
        // The kind table's count and the layout's count must agree; e.g. Message has 21 in both.
        EXPECT_EQ(r.nParams, CmdParamCount(CMDSET_FLOW, r.nKind));
    }
}

// Item kinds 2 to 24 reuse flow kinds 17 to 39. For example, item kind 2 is StageClear (17), item
// kind 5 is Warp (20) and item kind 24 is Loop (39).
TEST(CmdKinds, ItemKindsStandForFlowKindsFifteenHigher)
{
    // Twenty-five entries are the empty entry 0, the item-only kind 1 and the 23 borrowed kinds 2
    // to 24.
    ASSERT_EQ(25, TableSize(cCmdKindTable));
    EXPECT_EQ("", cCmdKindTable[0].m_strLabel);
    EXPECT_EQ(0, cCmdKindTable[0].m_nNum);
    // Kind 1 has no flow counterpart: it carries its own label and 2 parameters, and it maps to
    // flow kind 0, as checked after the loop.
    EXPECT_EQ("フローの変更", cCmdKindTable[1].m_strLabel);
    EXPECT_EQ(2, cCmdKindTable[1].m_nNum);
    // The loop runs only over the borrowed kinds, so kind 1 and the empty entry are checked
    // separately.
    for (int k = 2; k <= 24; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(k + 15, ItemKindToFlowKind(k));
        EXPECT_EQ(FlowCmdKinds[k + 15].m_strLabel, cCmdKindTable[k].m_strLabel);
        // The item-effect warp has no parameter.
        EXPECT_EQ(k + 15 == FlowCmd::Warp ? 0 : FlowCmdKinds[k + 15].m_nNum, cCmdKindTable[k].m_nNum);
    }
    // Both ends outside 2 to 24 map to 0, the empty flow kind, rather than to flow kinds 16 or 40.
    EXPECT_EQ(0, ItemKindToFlowKind(1));
    EXPECT_EQ(0, ItemKindToFlowKind(25));
}

// Every accessor must fall back to the empty entry for a set or kind that is out of range, instead
// of indexing past a table.
TEST(CmdKinds, KindsReadFromFilesOutsideTheTablesGiveTheEmptyEntry)
{
    // Each pair is {set, kind}. Set 0 is flow and set 1 is item, while 2 and -1 are no set. The
    // bad kinds are one past each table (40, 25), negatives, and the ends of a signed byte.
    const int aBad[][2] = {{0, 40}, {0, -1}, {0, 127}, {1, 25}, {1, -128}, {2, 1}, {-1, 1}};
    for (auto& b : aBad) {
        SCOPED_TRACE(testing::Message() << b[0] << "/" << b[1]);
        EXPECT_EQ("", GetCmdKind(b[0], b[1]).m_strLabel);
        EXPECT_EQ(0, CmdParamCount(b[0], b[1]));
        EXPECT_EQ(0, GetCmdLayout(b[0], b[1]).nCount);
        // GetCmdParam returns null instead of a pointer into the empty layout.
        EXPECT_EQ(nullptr, GetCmdParam(b[0], b[1], 0));
    }
}

namespace {
// One label array to check: its name for the trace, the array, its declared size, and the first
// and last real labels.
struct sLabelRow {
    const char* pszName;
    const std::string* pLabels;
    int nSize;  // with the end marker
    const char* pszFirst;
    const char* pszLast;
};
// #a turns the array name into the trace text, and TableSize gives the declared element count,
// which includes the empty end marker.
#define ROW(a, first, last) {#a, a, TableSize(a), first, last}

// The last label is compared at nSize - 2 because nSize - 1 holds the marker, so a row whose first
// and last labels are equal is an array with a single entry.
const sLabelRow s_aLabelArrays[] = {
    ROW(FlowIdLabels, "-", "Z"),
    ROW(FlowIdAllLabels, "全て", "Z"),
    ROW(FlowGroupLabels, "-", "z"),
    ROW(FlowTimingLabels, "常時", "なし（フローの操作コマンドで実行）"),
    ROW(FlowOpTargetLabels, "自分", "ターゲット4"),
    ROW(FlowOpLabels, "開始", "永久停止"),
    ROW(FlowOpScopeLabels, "このフロー", "指定IDのフロー"),
    ROW(SelfTargetLabels, "自分", "ターゲット4"),
    ROW(SelfTargetSysLabels, "自分", "システム"),
    ROW(HeroTargetLabels, "主人公", "ターゲット4"),
    ROW(HeroTargetSysLabels, "主人公", "システム"),
    ROW(LeftSourceLabels, "ステータス", "戻り値"),
    ROW(LeftSourceNoRetLabels, "ステータス", "変数"),
    ROW(RightSourceLabels, "定数", "戻り値"),
    ROW(RightSourceNoRetLabels, "定数", "変数"),
    ROW(VarScopeLabels, "コモン変数", "ステージ変数"),
    ROW(RetValLabels, "戻り値A", "戻り値B"),
    ROW(CalcModeLabels, "通常の計算", "現在値に対する％で指定"),
    ROW(CoordKindLabels, "相対座標", "画面座標"),
    ROW(AnchorLabels, "キャラの中心", "歩行なら中央下、飛行なら中心"),
    ROW(TargetNoLabels, "ターゲット1", "ターゲット4"),
    ROW(StateWordLabels, "左向き", "存在している"),
    ROW(KeyJudgeLabels, "全てのキーが真なら成立", "1つだけキーが真なら成立"),
    ROW(KeyStateLabels, "--", "離"),
    ROW(ClearDestLabels, "次のステージへ", "ワールドクリア"),
    ROW(ClearFacingLabels, "左向き", "ステージクリア時の向きと同じ"),
    ROW(MessagePosLabels, "画面中央に表示", "ステージ座標で指定（中心を指定）"),
    ROW(MessageTimeLabels, "進行キーが押されるまで表示", "時間で指定"),
    ROW(TargetChoiceLabels, "主人公", "ターゲット4"),
    ROW(TargetRangeLabels, "全範囲（画面内のキャラ優先）", "画面内"),
    ROW(TargetNoneLabels, "ターゲット無し", "ターゲットを変更しない"),
    ROW(VanishWhatLabels, "キャラ", "子以下のキャラと孫以下のショット"),
    ROW(VanishRangeLabels, "画面内", "全範囲"),
    ROW(PaletteLabels, "コモンパレット", "ステージパレット"),
    ROW(CommonPaletteLabels, "コモンパレット", "コモンパレット"),
    ROW(DisplayPosLabels, "画面中央に表示", "ステージ座標で指定（中心を指定）"),
    ROW(DisplayTimeLabels, "進行キーが押されるまで表示", "時間で指定"),
    ROW(PlayModeLabels, "通常実行", "往復実行"),
    ROW(ShowHideLabels, "表示", "反転(表示⇔非表示)"),
    ROW(VarScope3Labels, "コモン変数", "キャラ変数"),
    ROW(VanishStateLabels, "ON", "ON"),
    ROW(ScrollModeLabels, "主人公の位置に合わせてスクロール", "オートスクロール"),
    ROW(MoveSpecLabels, "方向で指定", "目標座標で指定"),
    ROW(WarpSpecLabels, "方向と距離で指定", "目標座標で指定"),
    ROW(DirectionLabels, "前", "入力方向"),
    ROW(MoveTargetTypeLabels, "配置位置からの相対座標", "画面座標"),
    ROW(UnitBlDotLabels, "(bl)で指定", "(dot)で指定"),
    ROW(WarpTargetTypeLabels, "相対座標", "画面座標"),
    ROW(RotationLabels, "右回り", "左向きなら左回り、右向きなら右回り"),
    ROW(MoveAnimeLabels, "移動アニメ", "その他"),
    ROW(TurnLabels, "左を向く", "最後にブロックが当たった方の逆を向く"),
    ROW(SpeedSpecLabels, "時間と速度を指定", "速度と距離を指定"),
    ROW(CircleSpecLabels, "時間を指定", "速度を指定"),
    ROW(JumpHeightLabels, "高さがキーで調節できない", "慣性移動速度に応じて高さを決定(主人公のみ有効)"),
    ROW(UnitHblDotLabels, "(hbl)で指定", "(dot)で指定"),
    ROW(FormationLabels, "直進A", "包囲"),
    ROW(AimTargetLabels, "ターゲット", "自分"),
    ROW(MoveTypeLabels, "直進", "落下"),
    ROW(BlockSummonLabels, "ブロックを召喚", "ブロックがなければ召喚、ブロックがあれば消す"),
    ROW(SummonPaletteLabels, "コモンパレット", "ステージパレット"),
    ROW(SummonCommonLabels, "コモンパレット", "コモンパレット"),
    ROW(FactionModeLabels, "パレットの設定に準ずる", "番号で指定"),
    ROW(ItemFlowOpLabels, "追加", "削除"),
    ROW(ItemFlowIdLabels, "全て削除", "Z"),
    ROW(CondModeLabels, "全ての条件が真なら成立", "1つ以上の条件が真なら成立"),
    ROW(DistTargetLabels, "主人公", "ターゲット4"),
    ROW(DistDirectionLabels, "横", "円"),
    ROW(DistRangeLabels, "以内", "外"),
    ROW(DistDisplayLabels, "表示しない", "テストプレイ時のみ表示"),
    ROW(DistColorLabels, "赤", "虹"),
    ROW(CharaVarLabels, "1 キャラ変数-1", "8 キャラ変数-8"),
    ROW(CompareLabels, "である", "の倍数でない"),
    ROW(NegationLabels, "なら", "でないなら"),
    ROW(OperationLabels, "＝", "X ％"),
    ROW(SwordDirLabels, "前", "下"),
    ROW(GraphicKindLabels, "ブロック", "専用bmp"),
    ROW(BlockActionLabels, "なし", "右移動 X=移動速度"),
    ROW(ExemptFactionLabels, "なし", "7"),
    ROW(OnOffLabels, "OFF", "ON"),
    ROW(ItemSourceLabels, "なし", "ステージパレット"),
    ROW(FlyingLabels, "OFF", "ON (ブロックに当たると即死)"),
    ROW(InvincibleLabels, "OFF", "ON (ショットがすり抜ける)"),
    ROW(GiantSizeLabels, "しない", "×100"),
    ROW(GiantSizeSpLabels, "×4", "×100"),
    ROW(SightAreaLabels, "画面内全て", "キャラの前方に正方形"),
    ROW(BodyHitRangeLabels, "キャラ対キャラの当たり判定範囲（推奨）", "32×32"),
    ROW(ActionAreaLabels, "画面内", "全範囲"),
    ROW(ActionModeLabels, "範囲かグループが真なら成立", "範囲とグループが偽なら成立"),
    ROW(PickUpLabels, "1回だけ取れる", "取れない"),
    ROW(EffectRunLabels, "通常実行", "往復実行"),
    ROW(InheritLabels, "継承しない", "ステージパレット"),
    ROW(InheritNoneLabels, "継承しない", "継承しない"),
};
}

TEST(LabelArrays, EveryArrayEndsWithItsMarkerAfterItsEntries)
{
    for (const sLabelRow& r : s_aLabelArrays) {
        SCOPED_TRACE(r.pszName);
        // LabelCount must come out as the declared size minus one, so the marker is the only slot
        // it does not count.
        EXPECT_EQ(r.nSize - 1, LabelCount(r.pLabels));
        // The marker is the empty string, and it must sit in the final declared slot.
        EXPECT_EQ("", r.pLabels[r.nSize - 1]);
        EXPECT_EQ(r.pszFirst, r.pLabels[0]);
        EXPECT_EQ(r.pszLast, r.pLabels[r.nSize - 2]);
        // LabelVector must drop the marker as well, and give the same count as LabelCount.
        EXPECT_EQ((size_t)r.nSize - 1, LabelVector(r.pLabels).size());
    }
}

TEST(LabelArrays, SelectedEntriesAtTheirPositions)
{
    EXPECT_EQ("ダメージを受けた時（受けたダメージが1以上）", FlowTimingLabels[2]);
    EXPECT_EQ("主人公に乗られている時", FlowTimingLabels[18]);
    EXPECT_EQ("ステージ開始前", FlowTimingLabels[25]);
    // With 27 labels, index 25 is the second to last entry, and the last one, index 26, is checked
    // by the array rows.
    EXPECT_EQ(27, LabelCount(FlowTimingLabels));
    EXPECT_EQ("M", FlowIdLabels[13]);
    EXPECT_EQ("子キャラ（条件付き。後で召喚したキャラ優先)", TargetChoiceLabels[6]);
    EXPECT_EQ("ターゲット1", TargetChoiceLabels[7]);
    EXPECT_EQ("右下", DirectionLabels[11]);
    EXPECT_EQ("÷ X の余り", OperationLabels[5]);
    EXPECT_EQ("ターゲット3からの方向と距離で指定", WarpSpecLabels[3]);
    // KeyStateLabels has three choices, indices 0 to 2, which the out-of-range test below relies
    // on.
    EXPECT_EQ(3, LabelCount(KeyStateLabels));
    EXPECT_EQ(1, LabelCount(CommonPaletteLabels));
}

TEST(LabelArrays, PositionsOutsideAnArrayShowNothing)
{
    // Index 2 is the last valid choice, and it still reads normally.
    EXPECT_EQ("離", LabelAt(KeyStateLabels, 2));
    // Index 3 is the marker's slot, so reading there must also give nothing and count as no
    // choice. The others cover a far index, negatives and the largest int.
    for (int n : {3, 4, 100, -1, -128, 0x7FFFFFFF}) {
        SCOPED_TRACE(n);
        EXPECT_EQ("", LabelAt(KeyStateLabels, n));
        EXPECT_FALSE(IsLabelIndex(KeyStateLabels, n));
    }
    // A null array reads as empty and is not dereferenced.
    EXPECT_EQ("", LabelAt(nullptr, 0));
    // Condition kinds are 1 to 7, so 0, 8 and negatives have no label.
    EXPECT_EQ("", CondKindLabel(0));
    EXPECT_EQ("距離条件", CondKindLabel(7));
    EXPECT_EQ("", CondKindLabel(8));
    EXPECT_EQ("", CondKindLabel(-3));
}

TEST(StatusTables, CharacterStatusesRowByRow)
{
    // The fields mirror cStatusInfo in order, and nA to nC are compared with m_nFlagA to m_nFlagC.
    struct sRow {
        const char* pszLabel;
        int nMin, nMax, nOpMin, nOpMax, nA, nB, nC;
    };
    // The second range is separate from the first: HP stops at 0, yet its m_nOpMin reaches
    // -999999, and マーク番号 runs from 0 to 119 but takes -121 to 119.
    const sRow aRows[CHARA_STATUS_COUNT] = {
        {"キャラ変数", -999999, 999999, -999999, 999999, 0, 0, 1},
        {"HP", 0, 999999, -999999, 999999, 0, 1, 1},
        {"SP", 0, 999999, -999999, 999999, 0, 1, 1},
        {"最大HP", 0, 999999, -999999, 999999, 0, 0, 1},
        {"最大SP", 0, 999999, -999999, 999999, 0, 0, 1},
        {"キャラID", 0, 99, -99, 99, 0, 0, 0},
        {"X座標", -16384, 16384, -16384, 16384, 0, 0, 0},
        {"Y座標", -16384, 16384, -16384, 16384, 0, 0, 0},
        {"Z座標", 0, 8, -8, 8, 0, 0, 0},
        {"マーク番号", 0, 119, -121, 119, 0, 0, 0},
        {"視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1},
        {"体当たりの威力", -999999, 999999, -999999, 999999, 0, 0, 1},
        {"体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1},
        {"防御力", 0, 999999, -999999, 999999, 0, 0, 1},
        {"衝撃耐性", 0, 20, -20, 20, 0, 0, 1},
        {"止まりやすさ", 0, 200, -200, 200, 0, 0, 1},
        {"倒したら獲得するスコア", -999999, 999999, -999999, 999999, 0, 0, 1},
    };
    // Pins the table at 17, so a change to CHARA_STATUS_COUNT that leaves rows missing fails here.
    ASSERT_EQ(17, TableSize(CharaStatusTable));
    for (int i = 0; i < CHARA_STATUS_COUNT; i++) {
        SCOPED_TRACE(i);
        const cStatusInfo& s = CharaStatusTable[i];
        EXPECT_EQ(aRows[i].pszLabel, s.m_strLabel);
        EXPECT_EQ(aRows[i].nMin, s.m_nMin);
        EXPECT_EQ(aRows[i].nMax, s.m_nMax);
        EXPECT_EQ(aRows[i].nOpMin, s.m_nOpMin);
        EXPECT_EQ(aRows[i].nOpMax, s.m_nOpMax);
        EXPECT_EQ(aRows[i].nA, s.m_nFlagA);
        EXPECT_EQ(aRows[i].nB, s.m_nFlagB);
        EXPECT_EQ(aRows[i].nC, s.m_nFlagC);
    }
    // The system table has five entries, and only its first, second, fourth and last are
    // spot-checked for label and range.
    ASSERT_EQ(5, TableSize(SystemStatusTable));
    EXPECT_EQ("時間", SystemStatusTable[0].m_strLabel);
    EXPECT_EQ(-480, SystemStatusTable[1].m_nMin);
    EXPECT_EQ(-999999, SystemStatusTable[3].m_nOpMin);
    EXPECT_EQ("残り人数", SystemStatusTable[4].m_strLabel);
    EXPECT_EQ(99, SystemStatusTable[4].m_nMax);
    // Every system status carries the same flags: 0, 0 and 1.
    for (const cStatusInfo& s : SystemStatusTable) EXPECT_TRUE(s.m_nFlagA == 0 && s.m_nFlagB == 0 && s.m_nFlagC == 1);
}

TEST(StatusTables, TheSystemTargetTakesTheSystemTable)
{
    // Asserted first because the next line dereferences the result.
    ASSERT_NE(nullptr, GetStatusInfo(TARGET_SYSTEM, 4));
    EXPECT_EQ("残り人数", GetStatusInfo(TARGET_SYSTEM, 4)->m_strLabel);
    // Targets 0 and 4 both read the character table, which has valid indexes 0 to 16.
    EXPECT_EQ("最大SP", GetStatusInfo(0, 4)->m_strLabel);
    EXPECT_EQ("倒したら獲得するスコア", GetStatusInfo(4, 16)->m_strLabel);
    // Each table bounds its own index: 5 is past the system table, and 17 and -1 are past the
    // character table.
    EXPECT_EQ(nullptr, GetStatusInfo(TARGET_SYSTEM, 5));
    EXPECT_EQ(nullptr, GetStatusInfo(0, 17));
    EXPECT_EQ(nullptr, GetStatusInfo(0, -1));
    // Target 6 gets no table at all.
    EXPECT_EQ(nullptr, GetStatusInfo(6, 0));
}

TEST(StateTables, ChoicesStandForValuesFromTheMinimum)
{
    ASSERT_EQ(7, TableSize(CharaStateTable));
    const char* aLabels[] = {"消滅", "透明", "向き固定", "飛行", "無敵", "巨大化", "オートスクロールとシンクロ"};
    // The choice count is m_nMax - m_nMin + 1. For example, 飛行 runs 0 to 3 and so has 4 choices,
    // while 巨大化 runs 1 to 10 and so has 10.
    const int aMax[] = {0, 1, 1, 3, 2, 10, 1};
    const size_t aChoices[] = {1, 2, 2, 4, 3, 10, 2};
    for (int i = 0; i < CHARA_STATE_COUNT; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(aLabels[i], CharaStateTable[i].m_strLabel);
        // Only 巨大化 starts at 1, both as its minimum and as its default, while every other state
        // starts at 0.
        EXPECT_EQ(i == 5 ? 1 : 0, CharaStateTable[i].m_nMin);
        EXPECT_EQ(aMax[i], CharaStateTable[i].m_nMax);
        EXPECT_EQ(i == 5 ? 1 : 0, CharaStateTable[i].m_nDefault);
        EXPECT_EQ(aChoices[i], CharaStateTable[i].m_vLabels.size());
    }
    EXPECT_EQ("ON", CharaStateTable[0].m_vLabels[0]);
    EXPECT_EQ("ON (ブロックに当たると即死)", CharaStateTable[3].m_vLabels[3]);
    // "しない" stands for 1, not 0.
    EXPECT_EQ("しない", CharaStateTable[5].m_vLabels[0]);
    // ValueLabel(v) reads the label at v - m_nMin, so 1 gives label 0 and 10 gives label 9.
    EXPECT_EQ("しない", CharaStateTable[5].ValueLabel(1));
    EXPECT_EQ("×100", CharaStateTable[5].ValueLabel(10));
    // Values below m_nMin or above m_nMax give nothing rather than reading outside m_vLabels.
    EXPECT_EQ("", CharaStateTable[5].ValueLabel(0));
    EXPECT_EQ("", CharaStateTable[5].ValueLabel(11));
    // The smallest int is written as a subtraction because the literal 2147483648 does not fit in
    // int before negation.
    EXPECT_EQ("", CharaStateTable[1].ValueLabel(-2147483647 - 1));

    // Called before the scroll table and the system target's state lookups are read.
    InitScrollStateTable();
    EXPECT_EQ("横スクロール", ScrollStateTable[0].m_strLabel);
    // GetStateInfo sends the system target to ScrollStateTable, which has two entries, so index 2
    // is null.
    EXPECT_EQ("縦スクロール", GetStateInfo(TARGET_SYSTEM, 1)->m_strLabel);
    EXPECT_EQ("オートスクロール", ScrollStateTable[1].ValueLabel(1));
    EXPECT_EQ(1, ScrollStateTable[1].m_nMax);
    EXPECT_EQ(nullptr, GetStateInfo(TARGET_SYSTEM, 2));
    // Character targets use CharaStateTable, where 7 is one past its last index.
    EXPECT_EQ(nullptr, GetStateInfo(0, 7));
}

TEST(ParamDescriptors, FormationsAndMovementTypes)
{
    // The sizes match three parameters per kind: 6 formations and 10 movement types.
    ASSERT_EQ(18, TableSize(FormationParams));
    ASSERT_EQ(30, TableSize(MoveTypeParams));
    const cParamInfo& spread = GetFormationParam(2, 0);
    EXPECT_EQ("角度", spread.m_strLabel);
    EXPECT_EQ(180, spread.m_sMax);
    EXPECT_EQ(30, spread.m_sDefault);
    EXPECT_EQ("列の間隔(hbl)", GetFormationParam(3, 2).m_strLabel);
    // Formation 4 leaves its first parameter unused, while formation 5 uses it with a default of
    // 6.
    EXPECT_FALSE(GetFormationParam(4, 0).IsUsed());
    EXPECT_EQ(6, GetFormationParam(5, 0).m_sDefault);
    EXPECT_EQ("誘導終了(hbl)", GetMoveTypeParam(7, 1).m_strLabel);
    EXPECT_EQ(999, GetMoveTypeParam(7, 1).m_sDefault);
    EXPECT_EQ("対象勢力", GetMoveTypeParam(7, 2).m_strLabel);
    EXPECT_FALSE(GetMoveTypeParam(6, 2).IsUsed());
    EXPECT_EQ(359, GetMoveTypeParam(8, 2).m_sMax);
    EXPECT_EQ("軌道変更(hbl)", GetMoveTypeParam(9, 0).m_strLabel);
    // Stored choices outside the tables.
    EXPECT_FALSE(GetFormationParam(6, 0).IsUsed());
    // A negative movement type reads as unused.
    EXPECT_FALSE(GetMoveTypeParam(-1, 0).IsUsed());
    // Parameter 3 is past the three that each movement type has.
    EXPECT_FALSE(GetMoveTypeParam(1, 3).IsUsed());
}

TEST(EffectTables, SizesLabelsAndRanges)
{
    // Both kind tables are sized one past their highest kind, 16 and 13. The parameter label
    // tables hold five per kind, so 85 = 17 × 5 and 70 = 14 × 5.
    EXPECT_EQ(17, TableSize(CharaEffectKindLabels));
    EXPECT_EQ(17, TableSize(CharaEffectNotes));
    EXPECT_EQ(85, TableSize(CharaEffectParamLabels));
    EXPECT_EQ(14, TableSize(ScreenEffectKindLabels));
    EXPECT_EQ(14, TableSize(ScreenEffectNotes));
    EXPECT_EQ(70, TableSize(ScreenEffectParamLabels));
    EXPECT_EQ(16, LabelCount(CharaEffectKindLabels));
    EXPECT_EQ(13, LabelCount(ScreenEffectNotes));

    // Parameters are numbered 1 to 5 per kind; e.g. chara effect 4, parameter 5 runs from 1 to 4
    // with a default of 2.
    const cParamInfo& c = CharaEffectParam(4, 5);
    EXPECT_EQ("波の粗さ(dot)", c.m_strLabel);
    EXPECT_EQ(1, c.m_sMin);
    EXPECT_EQ(4, c.m_sMax);
    EXPECT_EQ(2, c.m_sDefault);
    const cParamInfo& s = ScreenEffectParam(6, 5);
    EXPECT_EQ("波の粗さ(dot)", s.m_strLabel);
    EXPECT_EQ(48, s.m_sMax);
    EXPECT_EQ(8, s.m_sDefault);
    // Some parameters allow negatives: chara effect 12 goes down to -16, and screen effect 1 goes
    // to -640 and -480.
    EXPECT_EQ(-16, CharaEffectParam(12, 4).m_sMin);
    EXPECT_EQ(-16, CharaEffectParam(12, 5).m_sMin);
    EXPECT_EQ(-640, ScreenEffectParam(1, 2).m_sMin);
    EXPECT_EQ(-480, ScreenEffectParam(1, 3).m_sMin);
    EXPECT_EQ(6400, ScreenEffectParam(11, 3).m_sMax);
    EXPECT_EQ(16, CharaEffectParam(13, 4).m_sMin);
    EXPECT_EQ(207, CharaEffectParam(13, 4).m_sMax);
    // Kind 0 names no effect, so none of its five parameters is used in either table.
    for (int p = 1; p <= 5; p++) {
        EXPECT_FALSE(CharaEffectParam(0, p).IsUsed());
        EXPECT_FALSE(ScreenEffectParam(0, p).IsUsed());
        // Checked on every pass, although it does not depend on p.
        EXPECT_EQ("実行時間(1/10s)", CharaEffectParam(16, 1).m_strLabel);
    }
    EXPECT_EQ("Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視", CharaEffectNote(7));
    EXPECT_EQ("ぼかし", CharaEffectKindName(16));
    EXPECT_EQ("モザイク", ScreenEffectKindName(13));
    // Kinds and parameters read from files that name nothing.
    EXPECT_EQ("", CharaEffectKindName(0));
    EXPECT_EQ("", CharaEffectKindName(17));
    EXPECT_EQ("", ScreenEffectNote(14));
    // Kind 17 is past the chara table, parameter 6 is past the five, and a negative kind reads as
    // unused.
    EXPECT_FALSE(CharaEffectParam(17, 1).IsUsed());
    EXPECT_FALSE(ScreenEffectParam(1, 6).IsUsed());
    EXPECT_FALSE(ScreenEffectParam(-1, 1).IsUsed());
}

TEST(CmdParams, EveryLayoutHasItsKindsCountAndValidReferences)
{
    for (int nSet = 0; nSet <= 1; nSet++) {
        // Set 0 uses the flow kind count and set 1 the item kind count, both starting from the
        // empty kind 0.
        const int nKinds = nSet == 0 ? (int)FlowCmd::Count : (int)ItemCmd::Count;
        for (int k = 0; k < nKinds; k++) {
            SCOPED_TRACE(testing::Message() << "set " << nSet << " kind " << k);
            const sCmdLayout& layout = GetCmdLayout(nSet, k);
            // The layout must hold as many parameters as CmdParamCount reports for the same set
            // and kind.
            ASSERT_EQ(CmdParamCount(nSet, k), layout.nCount);
            for (int i = 0; i < layout.nCount; i++) {
                const sCmdParam& p = layout.pParams[i];
                // Every parameter must carry a meaning string.
                ASSERT_NE(nullptr, p.pszMeaning);
                // Only labelled parameters may point at a label array, and that array must have at
                // least one label before its marker.
                if (p.nType == CPT_LABELS) {
                    EXPECT_GT(LabelCount(p.pLabels), 0);
                } else {
                    EXPECT_EQ(nullptr, p.pLabels);
                }
                if (p.nType == CPT_NUMBER) {
                    // Number ranges must not be empty: the minimum has to be strictly below the
                    // maximum.
                    EXPECT_LT(p.nMin, p.nMax);
                }
                if (p.nType == CPT_DATABASE) {
                    // Database parameters must name a list index from 0 to DBL_COUNT - 1.
                    EXPECT_TRUE(p.nList >= 0 && p.nList < DBL_COUNT);
                }
                // nRef is either -1 or the index of a different parameter in the same layout, and
                // it may never point at the parameter itself.
                EXPECT_TRUE(p.nRef >= -1 && p.nRef < layout.nCount);
                EXPECT_NE(i, p.nRef);
            }
        }
    }
}

TEST(CmdParams, PositionsThatOtherPartsRelyOn)
{
    // In StatusOp, parameter 4 is a status field that refers to parameter 3, whose labels are
    // SelfTargetSysLabels.
    const sCmdParam* p = GetCmdParam(CMDSET_FLOW, FlowCmd::StatusOp, 4);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(CPT_STATUS, p->nType);
    EXPECT_EQ(3, p->nRef);
    EXPECT_EQ(SelfTargetSysLabels, GetCmdParam(CMDSET_FLOW, FlowCmd::StatusOp, 3)->pLabels);
    // Parameter 0 carries LeftSourceNoRetLabels as its alternate labels.
    EXPECT_EQ(LeftSourceNoRetLabels, GetCmdParam(CMDSET_FLOW, FlowCmd::StatusOp, 0)->pAltLabels);
    // The last parameter of StatusOp, index 24, is flagged as a return value, as is Message's last
    // parameter, index 20.
    EXPECT_TRUE(GetCmdParam(CMDSET_FLOW, FlowCmd::StatusOp, 24)->bReturnValue);
    EXPECT_EQ(UnitBlDotLabels, GetCmdParam(CMDSET_FLOW, FlowCmd::Message, 18)->pLabels);
    EXPECT_TRUE(GetCmdParam(CMDSET_FLOW, FlowCmd::Message, 20)->bReturnValue);
    EXPECT_EQ(DBL_SOUND, GetCmdParam(CMDSET_FLOW, FlowCmd::Sound, 0)->nList);
    // Sound numbers start at 1 while Bgm numbers start at 0.
    EXPECT_EQ(1, GetCmdParam(CMDSET_FLOW, FlowCmd::Sound, 0)->nMin);
    EXPECT_EQ(0, GetCmdParam(CMDSET_FLOW, FlowCmd::Bgm, 0)->nMin);
    EXPECT_EQ(CPT_GRAPHIC, GetCmdParam(CMDSET_FLOW, FlowCmd::Graphic, 1)->nType);
    EXPECT_EQ(99, GetCmdParam(CMDSET_FLOW, FlowCmd::Loop, 0)->nMax);
    EXPECT_EQ(999, GetCmdParam(CMDSET_FLOW, FlowCmd::Loop, 1)->nMax);
    // Loop has exactly two parameters, with maxima of 99 and 999.
    EXPECT_EQ(nullptr, GetCmdParam(CMDSET_FLOW, FlowCmd::Loop, 2));
    // An item-effect kind reads the layout of the flow kind it stands for.
    EXPECT_EQ(GetCmdParam(CMDSET_FLOW, FlowCmd::Picture, 8), GetCmdParam(CMDSET_ITEM, FlowCmd::Picture - 15, 8));
    // Item kind 5 stands for Warp but has no parameters, so even index 0 is null.
    EXPECT_EQ(nullptr, GetCmdParam(CMDSET_ITEM, FlowCmd::Warp - 15, 0));
    // The item-only FlowChange kind has a layout of its own.
    EXPECT_EQ(ItemFlowIdLabels, GetCmdParam(CMDSET_ITEM, ItemCmd::FlowChange, 1)->pLabels);
}

TEST(CmdParams, LabelsOfStoredValuesAreRangeChecked)
{
    // FlowOp's first parameter has six labels, 0 to 5, so 6 and -1 give nothing.
    EXPECT_EQ("永久停止", CmdParamLabel(CMDSET_FLOW, FlowCmd::FlowOp, 0, 5));
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, FlowCmd::FlowOp, 0, 6));
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, FlowCmd::FlowOp, 0, -1));
    // The character variable of the target command counts from 1.
    EXPECT_EQ("1 キャラ変数-1", CmdParamLabel(CMDSET_FLOW, FlowCmd::Target, 12, 1));
    // Values map to label v - 1, so 0 is below the range and so is the smallest int.
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, FlowCmd::Target, 12, 0));
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, FlowCmd::Target, 12, -2147483647 - 1));
    // Not a labelled parameter, no such parameter, no such kind.
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, FlowCmd::Target, 13, 0));
    // Target has 17 parameters, so index 17 is past its layout, and 99 is no flow kind.
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, FlowCmd::Target, 17, 0));
    EXPECT_EQ("", CmdParamLabel(CMDSET_FLOW, 99, 0, 0));
    // The item FlowChange labels are range-checked the same way.
    EXPECT_EQ("変更", CmdParamLabel(CMDSET_ITEM, ItemCmd::FlowChange, 0, 1));
}
