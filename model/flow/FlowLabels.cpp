/*
 * Defines the label arrays of flows, commands and conditions, the status and state descriptor
 * tables, and the two lookups that map a stored target and index to a descriptor. The label arrays
 * and the status tables are built at the LABELS_FIRST priority. The character state table copies
 * label arrays through LabelVector, so it is built later at TABLES_AFTER_LABELS. The scroll state
 * table starts default-built and gets its entries only when InitScrollStateTable runs. Lookups go
 * through TableEntry, so a stored number outside a table gives null instead of a read past it.
 */
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "model/palette/PaletteLabels.h"

// Expands to 26 strings. One leading label, these and the end marker fill the 28 slots of the ID
// arrays, so position 1 is "A" and position 26 is "Z".
#define LETTERS_UPPER "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", \
                      "S", "T", "U", "V", "W", "X", "Y", "Z"
#define LETTERS_LOWER "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", \
                      "s", "t", "u", "v", "w", "x", "y", "z"
// Four labels, so "自分" plus these plus the end marker makes 6 slots, and targets 1 to 4 sit at
// positions 1 to 4.
#define TARGETS_1_4 "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4"

const std::string FlowIdLabels[28] LABELS_FIRST = {"-", LETTERS_UPPER, ""};
const std::string FlowIdAllLabels[28] LABELS_FIRST = {"全て", LETTERS_UPPER, ""};
const std::string FlowGroupLabels[28] LABELS_FIRST = {"-", LETTERS_LOWER, ""};
// 27 triggers plus the end marker fill 28 slots, matching FLOW_TIMING_COUNT. A saved timing is a
// position here, so inserting a label shifts every later saved timing.
const std::string FlowTimingLabels[28] LABELS_FIRST = {
    "常時",
    "ダメージを受けた時（設定値「威力」が0以外）",
    "ダメージを受けた時（受けたダメージが1以上）",
    "衝撃を受けた時（設定値「衝撃」が0以外）",
    "衝撃を受けた時（受けた衝撃が1以上か-1以下）",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "アタックでダメージを与えた時（設定値「威力」が0以外）",
    "アタックでダメージを与えた時（与えたダメージが1以上）",
    "アタックで衝撃を与えた時（設定値「衝撃」が0以外）",
    "アタックで衝撃を与えた時（与えた衝撃が1以上か-1以下）",
    "アタックを当てた時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
    ""};

const std::string FlowOpTargetLabels[6] LABELS_FIRST = {"自分", TARGETS_1_4, ""};
const std::string FlowOpLabels[7] LABELS_FIRST = {"開始", "終了", "一時停止", "再開", "削除", "永久停止", ""};
const std::string FlowOpScopeLabels[4] LABELS_FIRST = {"このフロー", "このフロー以外全て", "指定IDのフロー", ""};

const std::string SelfTargetLabels[6] LABELS_FIRST = {"自分", TARGETS_1_4, ""};
// Position 5 is "システム", equal to TARGET_SYSTEM, the value on which GetStatusInfo and GetStateInfo
// switch to the system tables.
const std::string SelfTargetSysLabels[7] LABELS_FIRST = {"自分", TARGETS_1_4, "システム", ""};
const std::string HeroTargetLabels[6] LABELS_FIRST = {"主人公", TARGETS_1_4, ""};
const std::string HeroTargetSysLabels[7] LABELS_FIRST = {"主人公", TARGETS_1_4, "システム", ""};
const std::string LeftSourceLabels[4] LABELS_FIRST = {"ステータス", "変数", "戻り値", ""};
// This is the array above without its last choice, so positions 0 and 1 mean the same in both
// arrays. The same holds for the two right-source arrays.
const std::string LeftSourceNoRetLabels[3] LABELS_FIRST = {"ステータス", "変数", ""};
const std::string RightSourceLabels[6] LABELS_FIRST = {"定数", "乱数", "ステータス", "変数", "戻り値", ""};
const std::string RightSourceNoRetLabels[5] LABELS_FIRST = {"定数", "乱数", "ステータス", "変数", ""};
const std::string VarScopeLabels[3] LABELS_FIRST = {"コモン変数", "ステージ変数", ""};
const std::string RetValLabels[3] LABELS_FIRST = {"戻り値A", "戻り値B", ""};
const std::string CalcModeLabels[4] LABELS_FIRST = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", ""};
const std::string CoordKindLabels[4] LABELS_FIRST = {"相対座標", "絶対座標", "画面座標", ""};
const std::string AnchorLabels[4] LABELS_FIRST = {"キャラの中心", "キャラの中央下", "歩行なら中央下、飛行なら中心", ""};
const std::string TargetNoLabels[5] LABELS_FIRST = {TARGETS_1_4, ""};
const std::string StateWordLabels[6] LABELS_FIRST = {
    "左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる", "存在している", ""};

const std::string KeyJudgeLabels[4] LABELS_FIRST = {
    "全てのキーが真なら成立", "1つ以上のキーが真なら成立", "1つだけキーが真なら成立", ""};
const std::string KeyStateLabels[4] LABELS_FIRST = {"--", "押", "離", ""};

const std::string ClearDestLabels[5] LABELS_FIRST = {"次のステージへ", "番号で指定", "パスで指定", "ワールドクリア", ""};
const std::string ClearFacingLabels[4] LABELS_FIRST = {"左向き", "右向き", "ステージクリア時の向きと同じ", ""};
const std::string MessagePosLabels[12] LABELS_FIRST = {
    "画面中央に表示",
    "自分の上に表示",
    "自分の下に表示",
    "自分の中心に表示",
    "主人公の上に表示",
    "主人公の下に表示",
    "主人公の中心に表示",
    "画面座標で指定（左上を指定）",
    "画面座標で指定（中心を指定）",
    "ステージ座標で指定（左上を指定）",
    "ステージ座標で指定（中心を指定）",
    ""};
const std::string MessageTimeLabels[4] LABELS_FIRST = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const std::string TargetChoiceLabels[12] LABELS_FIRST = {
    "主人公",
    "自分",
    "最も近いキャラ",
    "キャラ（キャラIDで指定）",
    "親キャラ（自分を召喚したキャラ）",
    "子キャラ（最後に召喚したキャラ）",
    "子キャラ（条件付き。後で召喚したキャラ優先)",
    TARGETS_1_4,
    ""};
const std::string TargetRangeLabels[4] LABELS_FIRST = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内", ""};
const std::string TargetNoneLabels[3] LABELS_FIRST = {"ターゲット無し", "ターゲットを変更しない", ""};
const std::string VanishWhatLabels[7] LABELS_FIRST = {"キャラ",
                                                      "ショット",
                                                      "子以下のキャラ",
                                                      "子のショット",
                                                      "子以下のキャラと子以下のショット",
                                                      "子以下のキャラと孫以下のショット",
                                                      ""};
const std::string VanishRangeLabels[3] LABELS_FIRST = {"画面内", "全範囲", ""};
const std::string PaletteLabels[3] LABELS_FIRST = {"コモンパレット", "ステージパレット", ""};
const std::string CommonPaletteLabels[2] LABELS_FIRST = {"コモンパレット", ""};
const std::string DisplayPosLabels[8] LABELS_FIRST = {"画面中央に表示",
                                                      "キャラの中心に表示",
                                                      "主人公の中心に表示",
                                                      "画面座標で指定（左上を指定）",
                                                      "画面座標で指定（中心を指定）",
                                                      "ステージ座標で指定（左上を指定）",
                                                      "ステージ座標で指定（中心を指定）",
                                                      ""};
const std::string DisplayTimeLabels[4] LABELS_FIRST = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
const std::string PlayModeLabels[4] LABELS_FIRST = {"通常実行", "反転実行", "往復実行", ""};
const std::string ShowHideLabels[4] LABELS_FIRST = {"表示", "非表示", "反転(表示⇔非表示)", ""};
const std::string VarScope3Labels[4] LABELS_FIRST = {"コモン変数", "ステージ変数", "キャラ変数", ""};
// Holds a single choice. The "消滅" state has range 0 to 0, so only value 0 has a label.
const std::string VanishStateLabels[2] LABELS_FIRST = {"ON", ""};
const std::string ScrollModeLabels[3] LABELS_FIRST = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};

cStatusInfo::cStatusInfo(const char* pszLabel, int nMin, int nMax, int nOpMin, int nOpMax, int nFlagA, int nFlagB,
                         int nFlagC)
    : m_strLabel(pszLabel), m_nMin(nMin), m_nMax(nMax), m_nOpMin(nOpMin), m_nOpMax(nOpMax), m_nFlagA(nFlagA),
      m_nFlagB(nFlagB), m_nFlagC(nFlagC)
{
}

// Has one row per stored status index and no end marker, so lookups rely on CHARA_STATUS_COUNT.
// m_nFlagB is 1 only for HP and SP, and m_nFlagC is 0 for the ID, coordinate and mark rows.
const cStatusInfo CharaStatusTable[CHARA_STATUS_COUNT] LABELS_FIRST = {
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

// Used for TARGET_SYSTEM. For example, GetStatusInfo(5, 3) returns the score row.
const cStatusInfo SystemStatusTable[SYSTEM_STATUS_COUNT] LABELS_FIRST = {
    {"時間", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", 0, 999999, -999999, 999999, 0, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 0, 1},
};

// Needed so that ScrollStateTable can be default-built. Its entries keep range 0 to 0 and no
// labels until InitScrollStateTable replaces them.
cStateInfo::cStateInfo() : m_nMin(0), m_nMax(0), m_nDefault(0) {}

// Copies the labels up to the end marker into m_vLabels, so the array must already be constructed
// when this runs.
cStateInfo::cStateInfo(const char* pszLabel, int nMin, int nMax, const std::string* pLabels, int nDefault)
    : m_strLabel(pszLabel), m_nMin(nMin), m_nMax(nMax), m_vLabels(LabelVector(pLabels)), m_nDefault(nDefault)
{
}

const std::string& cStateInfo::ValueLabel(int nValue) const
{
    // A function-local static is built on first use, and the reference returned for an unlabelled
    // value stays valid for the caller.
    static const std::string s_strEmpty;
    // The long long subtraction stays exact for any int; for example, INT_MIN minus 1 would
    // overflow in int. For "巨大化" (m_nMin 1), value 3 gives position 2.
    long long nPos = (long long)nValue - m_nMin;
    if (nPos < 0 || nPos >= (long long)m_vLabels.size()) return s_strEmpty;
    return m_vLabels[(size_t)nPos];
}

// Built after the label arrays (they come first at start-up), so the copies are complete.
const cStateInfo CharaStateTable[CHARA_STATE_COUNT] TABLES_AFTER_LABELS = {
    {"消滅", 0, 0, VanishStateLabels, 0},
    {"透明", 0, 1, OnOffLabels, 0},
    {"向き固定", 0, 1, OnOffLabels, 0},
    {"飛行", 0, 3, FlyingLabels, 0},
    {"無敵", 0, 2, InvincibleLabels, 0},
    {"巨大化", 1, 10, GiantSizeLabels, 1},
    {"オートスクロールとシンクロ", 0, 1, OnOffLabels, 0},
};

cStateInfo ScrollStateTable[SCROLL_STATE_COUNT] LABELS_FIRST;

// Runs after static initialization, when ScrollModeLabels is surely built. A lookup before this
// call sees empty label vectors.
void InitScrollStateTable()
{
    ScrollStateTable[0] = cStateInfo("横スクロール", 0, 1, ScrollModeLabels, 0);
    ScrollStateTable[1] = cStateInfo("縦スクロール", 0, 1, ScrollModeLabels, 0);
}

const cStatusInfo* GetStatusInfo(int nTarget, int nIndex)
{
    // Targets 0 to 4 read the character table and 5 the system table. For example, (2, 17) gives
    // null because character indices stop at 16.
    if (nTarget < 0 || nTarget > TARGET_SYSTEM) return nullptr;
    return nTarget == TARGET_SYSTEM ? TableEntry(SystemStatusTable, nIndex) : TableEntry(CharaStatusTable, nIndex);
}

const cStateInfo* GetStateInfo(int nTarget, int nIndex)
{
    // For example, (5, 1) is the second scroll state, and (0, 7) is null because the character
    // state table has 7 entries.
    if (nTarget < 0 || nTarget > TARGET_SYSTEM) return nullptr;
    return nTarget == TARGET_SYSTEM ? TableEntry(ScrollStateTable, nIndex) : TableEntry(CharaStateTable, nIndex);
}
