/*
 * Holds the label and the fixed parameter count of every command kind in both command sets. It
 * also provides the lookups that turn a stored set and kind into a table entry, a parameter count,
 * or the flow kind whose rules apply. The item-effect table copies entries 2..24 from the flow
 * table by index, so both tables must stay aligned with the offset of 15. Lookups never read past
 * either table and fall back to the empty entry 0.
 */
#include "model/flow/CmdKinds.h"
#include "model/flow/LabelArray.h"

const cLabelNum FlowCmdKinds[FlowCmd::Count] LABELS_FIRST = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 5},
    {"ステージクリア", 11},
    {"ゲームウエイト", 1},
    {"メッセージ", 21},
    {"ワープ", 1},
    {"ターゲットの設定", 17},
    {"ステータスの操作", 25},
    {"ステータスの操作2", 6},
    {"消滅", 4},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 2},
    {"エフェクトの実行", 10},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 16},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
    {"アレンジ", 5},
    {"ループ", 2},
};

// Entries 2..24 are flow kinds 17..39 (defined above in this file, so built before this
// table), except that the warp has no parameter here.
#define FLOW_KIND(k) FlowCmdKinds[k]
// Example: item kind 2 copies FlowCmdKinds[17] (StageClear, 11 parameters), and 2 +
// FLOW_KIND_OFFSET gives 17; item kind 24 copies entry 39, Loop.
const cLabelNum cCmdKindTable[ItemCmd::Count] LABELS_FIRST = {
    {"", 0},
    {"フローの変更", 2},
    FLOW_KIND(FlowCmd::StageClear),
    FLOW_KIND(FlowCmd::GameWait),
    FLOW_KIND(FlowCmd::Message),
    {"ワープ", 0},
    FLOW_KIND(FlowCmd::Target),
    FLOW_KIND(FlowCmd::StatusOp),
    FLOW_KIND(FlowCmd::StatusOp2),
    FLOW_KIND(FlowCmd::Vanish),
    FLOW_KIND(FlowCmd::GetItem),
    FLOW_KIND(FlowCmd::Graphic),
    FLOW_KIND(FlowCmd::AnimeSet),
    FLOW_KIND(FlowCmd::Anime),
    FLOW_KIND(FlowCmd::Effect),
    FLOW_KIND(FlowCmd::CharaEffect),
    FLOW_KIND(FlowCmd::ScreenEffect),
    FLOW_KIND(FlowCmd::Picture),
    FLOW_KIND(FlowCmd::ScreenColor),
    FLOW_KIND(FlowCmd::Back),
    FLOW_KIND(FlowCmd::Sound),
    FLOW_KIND(FlowCmd::Bgm),
    FLOW_KIND(FlowCmd::Code),
    FLOW_KIND(FlowCmd::Arrange),
    FLOW_KIND(FlowCmd::Loop),
};

const std::string ItemFlowOpLabels[4] LABELS_FIRST = {"追加", "変更", "削除", ""};
const std::string ItemFlowIdLabels[28] LABELS_FIRST = {
    "全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N",        "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ""};

const cLabelNum& GetCmdKind(int nSet, int nKind)
{
    const cLabelNum* p = nSet == CMDSET_FLOW ? TableEntry(FlowCmdKinds, nKind)
                         : nSet == CMDSET_ITEM ? TableEntry(cCmdKindTable, nKind)
                                               : nullptr;
    // A set other than 0 or 1, or a kind that TableEntry does not accept, yields entry 0, whose
    // label is empty and whose count is 0.
    return p ? *p : FlowCmdKinds[0];
}

int CmdParamCount(int nSet, int nKind) { return GetCmdKind(nSet, nKind).m_nNum; }

int ItemKindToFlowKind(int nItemKind)
{
    // Example: item kind 5, the item warp, maps to 20 (FlowCmd::Warp), while kinds 0, 1 and 25 or
    // more give 0.
    return (nItemKind >= 2 && nItemKind < ItemCmd::Count) ? nItemKind + ItemCmd::FLOW_KIND_OFFSET : 0;
}

int EffectiveFlowKind(int nSet, int nKind)
{
    // Flow kind 0, negative kinds and kinds from Count (40) up all give 0, meaning no kind.
    if (nSet == CMDSET_FLOW) return (nKind >= 1 && nKind < FlowCmd::Count) ? nKind : 0;
    if (nSet == CMDSET_ITEM) return ItemKindToFlowKind(nKind);
    return 0;
}
