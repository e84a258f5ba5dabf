/*
 * The label tables are defined here. Every table except CondKindLabels ends in an empty entry, and
 * that entry counts in the declared size.
 */
#include "model/flow/CondLabels.h"
#include "model/flow/LabelArray.h"

const std::string CondKindLabels[COND_KIND_COUNT] LABELS_FIRST = {
    "", "コモン変数条件", "ステージ変数条件", "キャラ変数条件", "ステータス条件", "ステータス条件2", "ステータス条件3", "距離条件"};

const std::string& CondKindLabel(int nKind)
{
    // When TableEntry gives null for a kind outside the table, entry 0 is returned instead. So
    // kind 9 falls back to entry 0, while kind 7 gives "距離条件".
    const std::string* p = TableEntry(CondKindLabels, nKind);
    return p ? *p : CondKindLabels[0];
}

const std::string CondModeLabels[3] LABELS_FIRST = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};
const std::string DistTargetLabels[6] LABELS_FIRST = {"主人公", "ターゲット1", "ターゲット2", "ターゲット3", "ターゲット4", ""};
// There are seven directions plus the final empty entry, making eight.
const std::string DistDirectionLabels[8] LABELS_FIRST = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};
const std::string DistRangeLabels[3] LABELS_FIRST = {"以内", "外", ""};
const std::string DistDisplayLabels[4] LABELS_FIRST = {"表示しない", "表示する", "テストプレイ時のみ表示", ""};
const std::string DistColorLabels[9] LABELS_FIRST = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹", ""};
const std::string CharaVarLabels[9] LABELS_FIRST = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3",
                                                    "4 キャラ変数-4", "5 キャラ変数-5", "6 キャラ変数-6",
                                                    "7 キャラ変数-7", "8 キャラ変数-8", ""};
const std::string CompareLabels[9] LABELS_FIRST = {
    "である", "でない", "以上", "以下", "より上", "より下", "の倍数である", "の倍数でない", ""};
const std::string NegationLabels[3] LABELS_FIRST = {"なら", "でないなら", ""};
const std::string OperationLabels[8] LABELS_FIRST = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};
