/*
 * Checks expression text by evaluating it. Nested parentheses and rand(a, b) calls are replaced
 * with their values, level by level, until flat text remains. That flat text is split at spaces
 * into tokens and reduced by operator precedence. Every failure sets g_bExprError and shows a
 * message, and CheckExpression reports whether any failure occurred. Only constants carry values:
 * variables, return values and statuses read as 0, and assignments write to a scratch integer.
 */
#include "model/flow/ExprCheck.h"
#include "common/log/MessageBox.h"
#include "common/util/Misc.h"
#include "common/util/StrUtil.h"
#include "model/system/EdSystem.h"
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// Each keyword table ends with an empty string, and FindWord stops there.
const char* const ExprFunctionNames[2] = {"rand", ""};
const char* const ExprOperators[7] = {"=", "+", "-", "*", "/", "%", ""};
const char* const ExprObjects[9] = {"my", "tg", "tg1", "tg2", "tg3", "tg4", "pl", "sys", ""};
const char* const ExprVarPrefixes[3] = {"C", "S", ""};
const char* const ExprReturnValues[3] = {"rA", "rB", ""};
const char* const ExprCharaStatuses[29] = {
    "v1",    "v2",    "v3",    "v4",   "v5",    "v6",    "v7",   "v8",   "hp",   "sp",
    "mhp",   "msp",   "cid",   "x_rel", "x_abs", "x_scr", "y_rel", "y_abs", "y_scr", "z",
    "mark",  "sight", "power", "imp",  "def",   "impd",  "stop", "getsc", "",
};
const char* const ExprSystemStatuses[6] = {"time", "scrlx", "scrly", "score", "life", ""};

// This is reset by CheckExpression and set to 1 at each failure. EvalExpression alone never clears
// it.
int g_bExprError = 0;

namespace {
// Precedence by operator: 0 is reduced first.
const int s_anPrecedence[6] = {2, 1, 1, 0, 0, 0};
const int VALUE_MIN = -999999;
const int VALUE_MAX = 999999;

// What assignments write; nobody reads it.
int s_nScratch = 0;

// Position of the text in a keyword table, or -1.
int FindWord(const char* const* ppszTable, const std::string& strWord)
{
    for (int i = 0; ppszTable[i][0]; i++)
        if (strWord == ppszTable[i]) return i;
    return -1;
}

bool IsConstantText(const std::string& str)
{
    // The only callers pass non-empty words, so str[0] exists. A lone sign is rejected, and "+12"
    // and "-7" are accepted.
    size_t i = (str[0] == '+' || str[0] == '-') ? 1 : 0;
    if (i >= str.size()) return false;
    for (; i < str.size(); i++)
        if (str[i] < '0' || str[i] > '9') return false;
    return true;
}

ExprToken MakeToken(int nKind, int nValue)
{
    ExprToken t;
    // The token is zeroed, so it has no store, operator or status until the caller sets one.
    memset(&t, 0, sizeof(t));
    t.nKind = nKind;
    t.nValue = nValue;
    t.nStoreSize = 4;
    t.nMin = VALUE_MIN;
    t.nMax = VALUE_MAX;
    return t;
}

// A word as a token by the first rule that fits; false (after the message) when none does.
bool AddWordToken(std::vector<ExprToken>& vTokens, const std::string& strWord)
{
    ExprToken t = MakeToken(EXPR_CONSTANT, 0);
    int n;
    // The order of the checks matters. Any word whose first letter is C or S becomes a variable
    // before the return-value and status tables are consulted.
    if ((n = FindWord(ExprOperators, strWord)) >= 0) {
        t.nKind = EXPR_OPERATOR;
        t.nOperator = n;
    } else if (FindWord(ExprVarPrefixes, strWord.substr(0, 1)) >= 0) {
        t.nKind = EXPR_VARIABLE;
        t.pStore = &s_nScratch;
    } else if (FindWord(ExprReturnValues, strWord) >= 0) {
        t.nKind = EXPR_RETURN_VALUE;
    } else if ((n = FindWord(ExprCharaStatuses, strWord)) >= 0) {
        t.nKind = EXPR_CHARA_STATUS;
        t.nStatus = n;
        t.pStore = &s_nScratch;
        // Statuses accept only 0 and up when assigned, while variables accept -999999..999999.
        t.nMin = 0;
        t.nMax = INT_MAX;
    } else if ((n = FindWord(ExprSystemStatuses, strWord)) >= 0) {
        t.nKind = EXPR_SYSTEM_STATUS;
        t.nSystemStatus = n;
        t.pStore = &s_nScratch;
        t.nMin = 0;
        t.nMax = INT_MAX;
    } else if (IsConstantText(strWord)) {
        // Only text that IsConstantText accepts reaches here. A word such as "1+2" has no spaces,
        // so it fails every rule and produces the message.
        t.nValue = StrToIntSat(strWord.c_str());
    } else {
        g_bExprError = 1;
        ErrorBoxF("定数 \"%s\" が認識できません！", strWord.c_str());
        return false;
    }
    vTokens.push_back(t);
    return true;
}

void Store(const ExprToken& t, int nValue)
{
    switch (t.nStoreSize) {
    // The value is narrowed to the width chosen by nStoreSize. Any size other than 0 or 2 writes a
    // full 32-bit int.
    case 0: *static_cast<int8_t*>(t.pStore) = (int8_t)nValue; break;
    case 2: *static_cast<int16_t*>(t.pStore) = (int16_t)nValue; break;
    default: *static_cast<int32_t*>(t.pStore) = nValue; break;
    }
}

// Sums and products wrap in 32 bits.
int Apply(int nOperator, int a, int b)
{
    switch (nOperator) {
    // Doing the arithmetic in uint32_t gives two's-complement wraparound, with no signed overflow.
    case EXPR_OP_ADD: return (int)((uint32_t)a + (uint32_t)b);
    case EXPR_OP_SUB: return (int)((uint32_t)a - (uint32_t)b);
    case EXPR_OP_MUL: return (int)((uint32_t)a * (uint32_t)b);
    default: return 0;  // division and remainder are not evaluated by the check
    }
}

std::string Replace(const std::string& s, size_t nFrom, size_t nEnd, int nValue)
{
    // Only the text from nFrom up to nEnd is swapped for the number, and the rest is kept.
    return s.substr(0, nFrom) + std::to_string(nValue) + s.substr(nEnd);
}
}

bool CheckExpression(const char* pszText, void* pContext)
{
    g_bExprError = 0;
    // The value is thrown away; only whether a failure occurred matters here.
    EvalExpression(pszText, pContext);
    return g_bExprError == 0;
}

int EvalExpression(const char* pszText, void* pContext)
{
    std::string s = pszText ? pszText : "";
    size_t w = 0;  // start of the current word
    size_t i = 0;
    // The loop runs one step past the end, where c is '\0', so the scan finishes without reading
    // past the string.
    while (i <= s.size()) {
        const char c = i < s.size() ? s[i] : '\0';
        if (c == ' ') {
            // Only a space starts a new word. Text such as "1+(2)" keeps w at 0, so the part
            // before the parenthesis counts as a name.
            w = ++i;
            continue;
        }
        if (c != '(') {
            i++;
            continue;
        }
        size_t nClose = std::string::npos;
        int nDepth = 0;
        // The search finds the ")" that matches at depth 0. For example, in "(1 + (2)) * 3" the
        // inner pair raises and lowers the depth, and the closing parenthesis at position 8 is
        // chosen.
        for (size_t j = i + 1; j < s.size() && nClose == std::string::npos; j++) {
            if (s[j] == '(') nDepth++;
            else if (s[j] == ')' && nDepth == 0) nClose = j;
            else if (s[j] == ')') nDepth--;
        }
        if (nClose == std::string::npos) {
            g_bExprError = 1;
            ErrorBoxF("\")\"が見つかりません！");
            return 0;
        }
        // A parenthesis that starts a word is evaluated recursively and its text becomes the
        // number. The scan then resumes at w, so any parentheses left in that word are handled
        // again.
        if (i == w) {
            const int v = EvalExpression(s.substr(i + 1, nClose - i - 1).c_str(), pContext);
            s = Replace(s, w, nClose + 1, v);
            i = w;
            continue;
        }
        const std::string strName = s.substr(w, i - w);
        // Only "rand" is a function. Other names before a parenthesis are left in the text, and
        // the flat pass then treats them as words.
        if (FindWord(ExprFunctionNames, strName) < 0) {
            i++;  // no function: the text stays as it is
            continue;
        }
        std::vector<int> vArgs;
        std::string strArg;
        int nNest = 0;
        for (size_t j = i + 1; j <= nClose; j++) {
            const char d = s[j];
            // Arguments split only at commas and ")" at nesting 0, and empty arguments are
            // skipped. For example, "rand(1, (2))" yields the arguments 1 and 2.
            if ((d == ',' || d == ')') && nNest == 0) {
                if (!strArg.empty()) vArgs.push_back(EvalExpression(strArg.c_str(), pContext));
                strArg.clear();
                continue;
            }
            if (d == '(') nNest++;
            else if (d == ')') nNest--;
            strArg += d;
        }
        if (vArgs.size() != 2) {
            g_bExprError = 1;
            ErrorBoxF("関数 %s の引数が不正です！", strName.c_str());
            return 0;
        }
        // The whole call, from its name to its ")", becomes RandRange's value. Scanning resumes at
        // the start of the word, in case more follows.
        s = Replace(s, w, nClose + 1, RandRange(vArgs[0], vArgs[1]));
        i = w;
    }
    return EvalFlatExpression(s.c_str());
}

int EvalFlatExpression(const char* pszText)
{
    const char* psz = pszText ? pszText : "";
    std::vector<ExprToken> vTokens;
    std::string strWord;
    for (size_t i = 0;; i++) {
        const char c = psz[i];
        // Words are delimited only by spaces and the end. Each word becomes a token, or evaluation
        // stops with 0 after the message.
        if (c == ' ' || c == '\0') {
            if (!strWord.empty() && !AddWordToken(vTokens, strWord)) return 0;
            strWord.clear();
            if (c == '\0') break;
        } else if (c == '.') {
            // An object name: it ties to nothing, the word after it is read on its own.
            if (FindWord(ExprObjects, strWord) < 0) {
                g_bExprError = 1;
                ErrorBoxF("オブジェクト \"%s.\" が認識できません！", strWord.c_str());
                return 0;
            }
            // The object name is checked and then dropped, so "my.hp" yields the same token as
            // "hp".
            strWord.clear();
        } else {
            strWord += c;
        }
    }

    const bool bOldCode = g_System.m_bCompat751CodeExec != 0;
    // With no operator, the result is the last token's value, so "5" gives 5 and empty text gives
    // 0.
    int nResult = vTokens.empty() ? 0 : vTokens.back().nValue;
    for (int nLevel = 0; nLevel <= 2; nLevel++) {
        for (;;) {
            size_t k = 0;
            // Each level repeatedly reduces its leftmost operator, so equal precedence associates
            // left to right. For example, "1 + 2 * 3" becomes "1 + 6", then 7.
            while (k < vTokens.size() &&
                   !(vTokens[k].nKind == EXPR_OPERATOR && s_anPrecedence[vTokens[k].nOperator] == nLevel))
                k++;
            if (k == vTokens.size()) break;
            const int nOp = vTokens[k].nOperator;
            // An operator at either end lacks an operand, for example "+ 1" or "1 *".
            if (k == 0 || k + 1 == vTokens.size()) {
                g_bExprError = 1;
                ErrorBoxF("演算子 \"%s\" の使い方が不正です！", ExprOperators[nOp]);
                return 0;
            }
            const ExprToken& left = vTokens[k - 1];
            const ExprToken& right = vTokens[k + 1];
            int nValue;
            if (nOp == EXPR_OP_ASSIGN) {
                // Only variables and statuses have a store, so assigning to a constant or to a
                // computed value fails.
                if (!left.pStore) {
                    g_bExprError = 1;
                    ErrorBoxF("代入先が不正です！");
                    return 0;
                }
                // The right value is clamped into the target's range. For example, "C1 = 2000000"
                // stores 999999, and that clamped value is the result.
                nValue = right.nValue < left.nMin ? left.nMin : right.nValue > left.nMax ? left.nMax : right.nValue;
                Store(left, nValue);
            } else {
                nValue = Apply(nOp, left.nValue, right.nValue);
            }
            // Up to 7.51 the right operand stayed in the text, so the leftmost operator other
            // than "=" decided the result.
            const size_t nEnd = bOldCode ? k + 1 : k + 2;
            // The left operand, the operator and, in the current mode, the right operand are
            // replaced by a single constant token.
            vTokens.erase(vTokens.begin() + (std::ptrdiff_t)(k - 1), vTokens.begin() + (std::ptrdiff_t)nEnd);
            vTokens.insert(vTokens.begin() + (std::ptrdiff_t)(k - 1), MakeToken(EXPR_CONSTANT, nValue));
            nResult = nValue;
        }
    }
    return nResult;
}
