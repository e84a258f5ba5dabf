/*
 * Defines the label arrays of movement, turning, jump, shot and summon choices, and two parameter
 * tables. These tables give three slots of editor parameters for each formation and each move
 * type. A choice's three slots are consecutive, in the order of FormationLabels or MoveTypeLabels.
 * GetFormationParam and GetMoveTypeParam reach them through ChoiceParam, which bounds both the
 * choice and the slot index.
 */
#include "model/flow/MoveShotLabels.h"
#include "model/flow/LabelArray.h"

const std::string MoveSpecLabels[3] LABELS_FIRST = {"方向で指定", "目標座標で指定", ""};
// Positions 1 to 4 are the four targets in order, between the plain choice at 0 and the
// target-coordinate choice at 5.
const std::string WarpSpecLabels[7] LABELS_FIRST = {"方向と距離で指定",
                                                    "ターゲット1からの方向と距離で指定",
                                                    "ターゲット2からの方向と距離で指定",
                                                    "ターゲット3からの方向と距離で指定",
                                                    "ターゲット4からの方向と距離で指定",
                                                    "目標座標で指定",
                                                    ""};
const std::string DirectionLabels[14] LABELS_FIRST = {
    "前", "後", "左", "右", "前Y", "後Y", "上", "下", "左上", "左下", "右上", "右下", "入力方向", ""};
const std::string MoveTargetTypeLabels[5] LABELS_FIRST = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", ""};
const std::string UnitBlDotLabels[3] LABELS_FIRST = {"(bl)で指定", "(dot)で指定", ""};
const std::string WarpTargetTypeLabels[4] LABELS_FIRST = {"相対座標", "絶対座標", "画面座標", ""};
const std::string RotationLabels[5] LABELS_FIRST = {
    "右回り", "左回り", "左向きなら右回り、右向きなら左回り", "左向きなら左回り、右向きなら右回り", ""};
const std::string MoveAnimeLabels[4] LABELS_FIRST = {"移動アニメ", "静止アニメ", "その他", ""};
// Labels come in pairs per target: target k is toward at 2k and away at 2k+1. For example, target
// 3 uses positions 6 and 7.
const std::string TurnLabels[13] LABELS_FIRST = {"左を向く",
                                                 "右を向く",
                                                 "ターゲット1がいる方を向く",
                                                 "ターゲット1がいる方の逆を向く",
                                                 "ターゲット2がいる方を向く",
                                                 "ターゲット2がいる方の逆を向く",
                                                 "ターゲット3がいる方を向く",
                                                 "ターゲット3がいる方の逆を向く",
                                                 "ターゲット4がいる方を向く",
                                                 "ターゲット4がいる方の逆を向く",
                                                 "最後にブロックが当たった方を向く",
                                                 "最後にブロックが当たった方の逆を向く",
                                                 ""};
const std::string SpeedSpecLabels[4] LABELS_FIRST = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定", ""};
const std::string CircleSpecLabels[3] LABELS_FIRST = {"時間を指定", "速度を指定", ""};
const std::string JumpHeightLabels[4] LABELS_FIRST = {"高さがキーで調節できない",
                                                      "高さがキーで調節できる(主人公のみ有効)",
                                                      "慣性移動速度に応じて高さを決定(主人公のみ有効)",
                                                      ""};
const std::string UnitHblDotLabels[3] LABELS_FIRST = {"(hbl)で指定", "(dot)で指定", ""};
// Six formations; FormationParams holds one row of three slots for each, in this order.
const std::string FormationLabels[7] LABELS_FIRST = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲", ""};
const std::string AimTargetLabels[4] LABELS_FIRST = {"ターゲット", "主人公", "自分", ""};
const std::string MoveTypeLabels[11] LABELS_FIRST = {"直進",
                                                     "主人公を狙う",
                                                     "近いキャラを狙う",
                                                     "ターゲットを狙う",
                                                     "主人公へ誘導",
                                                     "近いキャラへ誘導（対象死亡時、誘導を無効化）",
                                                     "ターゲットへ誘導",
                                                     "近いキャラへ誘導（対象死亡時、対象を変更）",
                                                     "ウェーブ",
                                                     "落下",
                                                     ""};
const std::string BlockSummonLabels[4] LABELS_FIRST = {
    "ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す", ""};
const std::string SummonPaletteLabels[3] LABELS_FIRST = {"コモンパレット", "ステージパレット", ""};
const std::string SummonCommonLabels[2] LABELS_FIRST = {"コモンパレット", ""};
const std::string FactionModeLabels[4] LABELS_FIRST = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定", ""};

// Marks an unused slot with an empty label and range 0 to 0. In every entry of both tables, the
// fourth number lies within the two bounds.
#define NONE {"", 0, 0, 0}

// Row n is formation n. Only "落雷" fills all three slots and "爆発" none. For example,
// GetFormationParam(3, 1) reads index 10, "列の数" with range 1 to 50.
const cParamInfo FormationParams[FORMATION_COUNT * 3] LABELS_FIRST = {
    {"間隔(hbl)", 0, 40, 0}, NONE, NONE,                                                // 直進A
    {"間隔(hbl)", 0, 40, 0}, NONE, NONE,                                                // 直進B
    {"角度", 0, 180, 30}, NONE, NONE,                                                   // 拡散
    {"間隔(hbl)", 0, 40, 0}, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0},         // 落雷
    NONE, NONE, NONE,                                                                   // 爆発
    {"距離(hbl)", 0, 40, 6}, NONE, NONE,                                                // 包囲
};

// Shared by several move types, so every homing or aim-change slot has identical bounds and
// changing a macro changes them all.
#define HOMING_START {"誘導開始(hbl)", 0, 40, 0}
#define HOMING_END {"誘導終了(hbl)", 0, 999, 999}
#define AIM_CHANGE {"軌道変更(hbl)", 0, 40, 0}
#define FACTION {"対象勢力", 0, 7, 0}

// Has one row per MoveTypeLabels choice. A parameter's slot depends on the move type: FACTION is
// slot 1 for "近いキャラを狙う" but slot 2 for both "近いキャラへ誘導" rows, so code must not assume a fixed slot
// per meaning.
const cParamInfo MoveTypeParams[MOVETYPE_COUNT * 3] LABELS_FIRST = {
    NONE, NONE, NONE,                                                                  // 直進
    AIM_CHANGE, NONE, NONE,                                                            // 主人公を狙う
    AIM_CHANGE, FACTION, NONE,                                                         // 近いキャラを狙う
    AIM_CHANGE, NONE, NONE,                                                            // ターゲットを狙う
    HOMING_START, HOMING_END, NONE,                                                    // 主人公へ誘導
    HOMING_START, HOMING_END, FACTION,                                                 // 近いキャラへ誘導 (無効化)
    HOMING_START, HOMING_END, NONE,                                                    // ターゲットへ誘導
    HOMING_START, HOMING_END, FACTION,                                                 // 近いキャラへ誘導 (対象を変更)
    {"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0},    // ウェーブ
    AIM_CHANGE, NONE, NONE,                                                            // 落下
};

namespace {
// Reads index nChoice * 3 + nParam; for example, move type 8 with slot 2 gives 26, "開始角度". A
// negative or too-large choice or slot returns a default-built static entry that stays valid,
// instead of reading past the table.
const cParamInfo& ChoiceParam(const cParamInfo* pTable, int nChoices, int nChoice, int nParam)
{
    static const cParamInfo s_Unused;
    if (nChoice < 0 || nChoice >= nChoices || nParam < 0 || nParam >= 3) return s_Unused;
    return pTable[nChoice * 3 + nParam];
}
}

const cParamInfo& GetFormationParam(int nFormation, int nParam)
{
    return ChoiceParam(FormationParams, FORMATION_COUNT, nFormation, nParam);
}

// Move types outside 0 to MOVETYPE_COUNT - 1 get ChoiceParam's default entry, just as formations
// do.
const cParamInfo& GetMoveTypeParam(int nMoveType, int nParam)
{
    return ChoiceParam(MoveTypeParams, MOVETYPE_COUNT, nMoveType, nParam);
}
