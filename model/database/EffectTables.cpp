/*
 * Defines the label tables of the character and screen effects and the lookups that turn a stored
 * kind and parameter number into them. Names and notes are indexed by kind minus one and end with
 * an empty entry. Parameter descriptors come five per kind, with group 0 unused, so kind k's
 * parameter p sits at 5k + p - 1. The lookups check ranges and return a shared empty string or
 * unused descriptor instead of indexing outside a table.
 */
#include "model/database/EffectTables.h"
#include "model/flow/LabelArray.h"

// CHARA_EFFECT_KINDS names in kind order followed by one empty string, filling all kinds + 1
// slots.
const std::string CharaEffectKindLabels[CHARA_EFFECT_KINDS + 1] LABELS_FIRST = {
    "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅", "回転A",     "回転B",  "回転（奥）",
    "円",   "拡大",       "レンズ",     "色変化",   "半透明",   "モザイク", "ぼかし", ""};

// Shared note for kinds with nothing after either of the note's two labels.
#define NOTE_PLAIN "Direct3D有効時：\nDirect3D無効時："

// One note per kind in the same order as the names, each two lines split by a newline, then the
// empty end entry.
const std::string CharaEffectNotes[CHARA_EFFECT_KINDS + 1] LABELS_FIRST = {
    NOTE_PLAIN,
    NOTE_PLAIN,
    NOTE_PLAIN,
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：巨大キャラには実行速度重視",
    "Direct3D有効時：回転Aと回転Bは同じ\nDirect3D無効時：やや遅い。巨大キャラには描画精度重視",
    NOTE_PLAIN,
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    NOTE_PLAIN,
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅い",
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→やや遅い",
    "Direct3D有効時：\nDirect3D無効時：画面が8bit色→精度悪い、16bit色以上→遅過ぎ",
    "Direct3D有効時：\nDirect3D無効時：画面が16bit色以上だと遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：画面が16bit色以上でのみ有効。遅い",
    ""};

// Descriptor of an unused parameter, with every value empty or 0.
#define NONE {"", 0, 0, 0}
// The first parameter of every kind in both tables: the same label and numbers 1 and 9999,
// differing only in the final value d.
#define TIME(d) {"実行時間(1/10s)", 1, 9999, d}

// Group 0 fills slots 0 to 4, and kind k starts at slot 5k: kind 10's fourth parameter is slot 5 ×
// 10 + 4 - 1 = 53.
const cParamInfo CharaEffectParamLabels[(CHARA_EFFECT_KINDS + 1) * 5] LABELS_FIRST = {
    NONE, NONE, NONE, NONE, NONE,
    // 1 破裂
    TIME(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, NONE, NONE,
    // 2 分割（横）
    TIME(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, NONE,
    // 3 分割（縦）
    TIME(5), {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, NONE,
    // 4 波（横）
    TIME(5), {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 2}, {"波の粗さ(dot)", 1, 4, 2},
    // 5 波（縦）
    TIME(5), {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 2}, {"波の粗さ(dot)", 1, 4, 2},
    // 6 点滅
    TIME(10), {"点滅間隔(1/60s)", 1, 9999, 2}, NONE, NONE, NONE,
    // 7 回転A
    TIME(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, NONE, NONE,
    // 8 回転B
    TIME(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, NONE, NONE,
    // 9 回転（奥）
    TIME(10), {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, NONE, NONE,
    // 10 円
    TIME(5), {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, {"円の粗さ(dot)", 1, 4, 2}, NONE,
    // 11 拡大
    TIME(10), {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, NONE, NONE,
    // 12 レンズ
    TIME(10), {"開始距離", 0, 100, 100}, {"終了距離", 0, 100, 5}, {"ズレX(dot)", -16, 16, 0}, {"ズレY(dot)", -16, 16, 0},
    // 13 色変化 (the colour is a palette index, shown as a swatch)
    TIME(10), {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, NONE,
    // 14 半透明
    TIME(10), {"点滅間隔(1/60s)", 1, 9999, 9999}, NONE, NONE, NONE,
    // 15 モザイク
    TIME(10), {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, NONE, NONE,
    // 16 ぼかし
    TIME(10), {"開始強度", 1, 4, 1}, {"終了強度", 1, 4, 4}, NONE, NONE,
};

// Thirteen names then the empty end entry; their order matches the groups of
// ScreenEffectParamLabels.
const std::string ScreenEffectKindLabels[SCREEN_EFFECT_KINDS + 1] LABELS_FIRST = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転",       "円",         "拡大",       "レンズ",     "モザイク", ""};

const std::string ScreenEffectNotes[SCREEN_EFFECT_KINDS + 1] LABELS_FIRST = {
    NOTE_PLAIN,
    NOTE_PLAIN,
    NOTE_PLAIN,
    NOTE_PLAIN,
    NOTE_PLAIN,
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：速い\nDirect3D無効時：速い",
    "Direct3D有効時：\nDirect3D無効時：遅い",
    "Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い",
    "Direct3D有効時：\nDirect3D無効時：やや遅い",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ",
    "Direct3D有効時：遅過ぎ\nDirect3D無効時：画面が16bit色以上だと遅過ぎ",
    ""};

// Same layout as the character table: screen kind 6's fifth parameter, reset on reads of version
// 510 and below, is slot 5 × 6 + 5 - 1 = 34.
const cParamInfo ScreenEffectParamLabels[(SCREEN_EFFECT_KINDS + 1) * 5] LABELS_FIRST = {
    NONE, NONE, NONE, NONE, NONE,
    // 1 移動
    TIME(10), {"開始座標X(dot)", -640, 640, 0}, {"開始座標Y(dot)", -480, 480, 0}, {"終了座標X(dot)", -640, 640, 640},
    {"終了座標Y(dot)", -480, 480, 0},
    // 2 振動（横）
    TIME(10), {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, NONE, NONE,
    // 3 振動（縦）
    TIME(10), {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, NONE, NONE,
    // 4 分割（横）
    TIME(10), {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15}, NONE,
    // 5 分割（縦）
    TIME(10), {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20}, NONE,
    // 6 波（横）
    TIME(10), {"開始幅(dot)", 0, 640, 0}, {"終了幅(dot)", 0, 640, 640}, {"波の数", 2, 240, 4}, {"波の粗さ(dot)", 1, 48, 8},
    // 7 波（縦）
    TIME(10), {"開始幅(dot)", 0, 480, 0}, {"終了幅(dot)", 0, 480, 480}, {"波の数", 2, 320, 4}, {"波の粗さ(dot)", 1, 64, 10},
    // 8 点滅
    TIME(10), {"点滅間隔(1/60s)", 1, 9999, 10}, NONE, NONE, NONE,
    // 9 回転
    TIME(10), {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, NONE, NONE,
    // 10 円
    TIME(10), {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, {"円の粗さ(dot)", 1, 48, 8}, NONE,
    // 11 拡大
    TIME(10), {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, NONE, NONE,
    // 12 レンズ
    TIME(10), {"開始距離", 0, 1500, 1500}, {"終了距離", 0, 1500, 5}, {"ズレX(dot)", -320, 320, 0},
    {"ズレY(dot)", -240, 240, 0},
    // 13 モザイク
    TIME(10), {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, NONE, NONE,
};

namespace {
// Kind 0 and any kind past nKinds map to the empty string, so the trailing empty table entry is
// never reached through here.
const std::string& KindText(const std::string* pTable, int nKinds, int nKind)
{
    // Function-local static, so the returned reference outlives the call.
    static const std::string s_strEmpty;
    return (nKind >= 1 && nKind <= nKinds) ? pTable[nKind - 1] : s_strEmpty;
}

const cParamInfo& KindParam(const cParamInfo* pTable, int nKinds, int nKind, int nParam)
{
    static const cParamInfo s_Unused;
    // Unlike the name lookup, kind 0 passes here and yields one of group 0's unused descriptors; a
    // negative kind, a kind past nKinds or a parameter outside 1..5 gets s_Unused.
    if (nKind < 0 || nKind > nKinds || nParam < 1 || nParam > 5) return s_Unused;
    // Example: kind 4, parameter 5 gives 5 × 4 + 5 - 1 = 24.
    return pTable[5 * nKind + nParam - 1];
}
}

// Each wrapper binds one family's table and kind count to the shared lookups.
const std::string& CharaEffectKindName(int nKind) { return KindText(CharaEffectKindLabels, CHARA_EFFECT_KINDS, nKind); }
const std::string& CharaEffectNote(int nKind) { return KindText(CharaEffectNotes, CHARA_EFFECT_KINDS, nKind); }
const cParamInfo& CharaEffectParam(int nKind, int nParam)
{
    return KindParam(CharaEffectParamLabels, CHARA_EFFECT_KINDS, nKind, nParam);
}
const std::string& ScreenEffectKindName(int nKind) { return KindText(ScreenEffectKindLabels, SCREEN_EFFECT_KINDS, nKind); }
const std::string& ScreenEffectNote(int nKind) { return KindText(ScreenEffectNotes, SCREEN_EFFECT_KINDS, nKind); }
const cParamInfo& ScreenEffectParam(int nKind, int nParam)
{
    return KindParam(ScreenEffectParamLabels, SCREEN_EFFECT_KINDS, nKind, nParam);
}
