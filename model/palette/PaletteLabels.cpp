/*
 * Defines the label arrays listed in the header. Each array has one label per choice and ends with
 * an empty string, so its size is one more than its number of choices.
 */
#include "model/palette/PaletteLabels.h"
#include "model/flow/LabelArray.h"

// Positions 3 and 4 are the kinds GRAPHIC_SHOT and GRAPHIC_SPECIAL.
const std::string GraphicKindLabels[6] LABELS_FIRST = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
const std::string BlockActionLabels[7] LABELS_FIRST = {
    "なし", "ジャンプ X=高さ(hbl)", "ジャンプ禁止", "移動速度変更 X=％", "左移動 X=移動速度", "右移動 X=移動速度", ""};
const std::string BlockTypeLabels[4] LABELS_FIRST = {"当たらない", "当たる", "主人公が当たると即死", ""};
const std::string MarkDisplayLabels[4] LABELS_FIRST = {"表示しない", "表示する", "エディターでのみ表示", ""};
// Position 0 stands for -1 (no faction) and position n for faction n - 1, so position 3 is faction
// 2.
const std::string ExemptFactionLabels[10] LABELS_FIRST = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
const std::string OnOffLabels[3] LABELS_FIRST = {"OFF", "ON", ""};
const std::string ItemSourceLabels[4] LABELS_FIRST = {"なし", "コモンパレット", "ステージパレット", ""};
// Like ItemSourceLabels without the stage palette choice.
const std::string ItemSourceCommonLabels[3] LABELS_FIRST = {"なし", "コモンパレット", ""};
const std::string ControlLabels[3] LABELS_FIRST = {"プレイヤー", "コンピューター", ""};
const std::string PlayerNoLabels[2] LABELS_FIRST = {"1", ""};
const std::string FlyingLabels[5] LABELS_FIRST = {
    "OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)", ""};
const std::string InvincibleLabels[4] LABELS_FIRST = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
// Position p stands for size p + 1, so position 0 is 1 and position 9 is 10, the range of m_cSize.
const std::string GiantSizeLabels[11] LABELS_FIRST = {
    "しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
// Starts at size 2, so this set has no choice that leaves the character its normal size.
const std::string GiantSizeSpLabels[10] LABELS_FIRST = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
const std::string SightAreaLabels[6] LABELS_FIRST = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                                     "キャラを中心とした正方形", "キャラの前方に正方形", ""};
const std::string BodyHitRangeLabels[5] LABELS_FIRST = {"キャラ対キャラの当たり判定範囲（推奨）",
                                                        "キャラ対ショットの当たり判定範囲",
                                                        "ショット対キャラの当たり判定範囲", "32×32", ""};
const std::string ActionAreaLabels[5] LABELS_FIRST = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", ""};
const std::string ActionModeLabels[4] LABELS_FIRST = {"範囲かグループが真なら成立",
                                                      "一度範囲かグループが真になると、以後無条件で成立",
                                                      "範囲とグループが偽なら成立", ""};
const std::string PickUpLabels[4] LABELS_FIRST = {"1回だけ取れる", "何回でも取れる", "取れない", ""};
const std::string EffectRunLabels[4] LABELS_FIRST = {"通常実行", "反転実行", "往復実行", ""};
// The full inherit-source choice; the three arrays after it offer fewer sources.
const std::string InheritLabels[4] LABELS_FIRST = {"継承しない", "コモンパレット", "ステージパレット", ""};
const std::string InheritCommonLabels[3] LABELS_FIRST = {"継承しない", "コモンパレット", ""};
const std::string InheritStageLabels[3] LABELS_FIRST = {"継承しない", "ステージパレット", ""};
// Only the choice not to inherit.
const std::string InheritNoneLabels[2] LABELS_FIRST = {"継承しない", ""};
