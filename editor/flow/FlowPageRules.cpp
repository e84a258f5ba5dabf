/*
 * Builds the flow page's row texts and command formatter tables, and answers what a timing allows.
 * The flow and key condition rows are formatted from their record alone. A command row goes
 * through a table of formatters indexed by command kind: FillCmdTextTable or FillItemCmdTextTable
 * fills the table, then CmdRowTextBy reads it. TimingNote and TimingRules depend on the timing
 * number only.
 */
#include "editor/flow/FlowPageRules.h"
#include "common/util/StrUtil.h"
#include "model/flow/CmdKinds.h"
#include "model/flow/CmdText.h"
#include "model/flow/FlowLabels.h"
#include "model/flow/LabelArray.h"
#include "resources/editor/FlowIds.h"
#include <cstring>

void FlowRowText(std::string& strOut, int, const cEdFlow* pFlow)
{
    if (!pFlow) return;
    FormatString(strOut, "×%d %s %s", (int)pFlow->m_vCmd.size(), LabelAt(FlowGroupLabels, pFlow->m_cGroup).c_str(),
                 LabelAt(FlowIdLabels, pFlow->m_cId).c_str());
}

namespace {
const char* const KEY_NAMES[KEY_STATE_COUNT] = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                                                  "アn", "Z", "X", "C", "V", "A", "S", "D", "F"};
const char* const JUDGE_SYMBOLS[3] = {"+", "･", "/"};
} // namespace

void KeyCondRowText(std::string& strOut, int, const cEdKeyCond* pKey)
{
    if (!pKey) return;
    std::string strText;
    if (pKey->m_cTimeOpen) strText = "1～∞ ： ";
    else FormatString(strText, "%s%d～%d ： ", strOut.c_str(), (int)pKey->m_sTimeMin, (int)pKey->m_sTimeMax);
    // A judge outside 0 to 2 joins the keys with an empty symbol, leaving two blanks between
    // names.
    const char* pszSymbol = pKey->m_cJudge >= 0 && pKey->m_cJudge < 3 ? JUDGE_SYMBOLS[(int)pKey->m_cJudge] : "";
    bool bAny = false;
    // Only entries equal to 1 are named, and entries past KEY_STATE_COUNT are ignored. Example:
    // m_vKey[11] and m_vKey[12] at 1 under judge 0 build "Z + X + ", which the trim below cuts to
    // "Z + X ".
    for (size_t i = 0; i < pKey->m_vKey.size() && i < (size_t)KEY_STATE_COUNT; i++) {
        if (pKey->m_vKey[i] != 1) continue;
        strText += KEY_NAMES[i];
        strText += " ";
        strText += pszSymbol;
        strText += " ";
        bAny = true;
    }
    // The last symbol joins nothing: it goes, with its blank.
    if (bAny) strText.resize(strText.size() - strlen(pszSymbol) - 1);
    // The built text replaces whatever strOut held.
    strOut = strText;
}

void FillCmdTextTable(CmdTextFn aTable[CMD_TEXT_TABLE_SIZE])
{
    // Kind 0 never has a formatter; kinds 1 to FlowCmd::Count - 1 share CmdToText, and the kinds
    // above stay null so their rows stay empty.
    aTable[0] = nullptr;
    for (int k = 1; k < CMD_TEXT_TABLE_SIZE; k++) aTable[k] = k < FlowCmd::Count ? CmdToText : nullptr;
}

void FillItemCmdTextTable(CmdTextFn aTable[CMD_TEXT_TABLE_SIZE])
{
    // Entry 0 and every kind from ItemCmd::Count up stay null.
    for (int k = 0; k < CMD_TEXT_TABLE_SIZE; k++) aTable[k] = k > 0 && k < ItemCmd::Count ? CmdToText : nullptr;
}

void CmdRowTextBy(const CmdTextFn* pTable, std::string& strOut, const cEdCmd& cmd)
{
    strOut.clear();
    // A missing table or a kind outside 0 to CMD_TEXT_TABLE_SIZE - 1 returns with the row cleared,
    // so the table is never indexed out of range.
    if (!pTable || cmd.m_cKind < 0 || cmd.m_cKind >= CMD_TEXT_TABLE_SIZE) return;
    if (CmdTextFn fn = pTable[(int)cmd.m_cKind]) fn(strOut, cmd);
}

const char* TimingNote(int nTiming)
{
    if (nTiming == 5) return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    if (nTiming == 25) return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    return " ";
}

sTimingRules TimingRules(int nTiming)
{
    sTimingRules r;
    r.bGroupEnabled = nTiming != 0;
    // Example: timings 3, 6 and 20 enable the target; 5 and 25 do not.
    r.bTargetEnabled = (nTiming >= 1 && nTiming <= 4) || nTiming == 6 || nTiming == 9 || (nTiming >= 18 && nTiming <= 24);
    return r;
}

const WORD FLOW_INHERIT_GROUP[26] = {
    IDC_FLOW_INSERT,     IDC_FLOW_DELETE,    IDC_FLOW_LIST,      IDC_FLOW_MEMO,       IDC_FLOW_TIMING,
    IDC_FLOW_SETTARGET,  IDC_FLOW_TARGETNO,  IDC_FLOW_GROUP,     IDC_FLOW_ID,         IDC_FLOW_TESTONLY,
    IDC_FLOW_CONDINSERT, IDC_FLOW_CONDEDIT,  IDC_FLOW_CONDDELETE, IDC_FLOW_CONDLIST,  IDC_FLOW_CONDMODE,
    IDC_FLOW_CONDSTICKY, IDC_FLOW_KEYINSERT, IDC_FLOW_KEYEDIT,   IDC_FLOW_KEYDELETE,  IDC_FLOW_KEYLIST,
    IDC_FLOW_EASE,       IDC_FLOW_HOLDREPEAT, IDC_FLOW_CMDINSERT, IDC_FLOW_CMDEDIT,   IDC_FLOW_CMDDELETE,
    IDC_FLOW_CMDLIST};

