/*
 * Runs a command's code text: parenthesised groups and function calls are replaced by their values
 * through recursion, and the flat text left is split into tokens and reduced operator by operator.
 * Every name is read through cExprValues when its token is made, and an assignment writes back
 * through it, held in the limits the token carries. Every failure sets g_bCodeError, which each
 * step checks before going on, and shows a message box except for an empty object. RunCode wraps a
 * run and starts the HP or SP gauge when that value changed while its maximum did not.
 */
#include "game/engine/Expr.h"
#include "common/log/MessageBox.h"
#include "common/util/StrUtil.h"
#include "game/engine/PlayRandom.h"
#include "model/flow/ExprCheck.h"
#include "model/system/EdSystem.h"
#include <climits>
#include <cstdint>
#include <vector>

// Set by every failure and cleared at the start of RunCode; the parse steps stop and yield 0 once
// it is set.
int g_bCodeError = 0;

namespace {
// Precedence by operator (eExprOperator): 0 is reduced first.
const int s_anPrecedence[6] = {2, 1, 1, 0, 0, 0};
const int VALUE_MIN = -999999;
const int VALUE_MAX = 999999;
const int COORD_LIMIT = 16384;

struct sLimits {
    int nMin, nMax;
};

// Limits of an assigned character status; hp and sp are held by their maximum instead.
const sLimits s_aCharaLimits[EXPR_ST_COUNT] = {
    {VALUE_MIN, VALUE_MAX}, {VALUE_MIN, VALUE_MAX}, {VALUE_MIN, VALUE_MAX}, {VALUE_MIN, VALUE_MAX},
    {VALUE_MIN, VALUE_MAX}, {VALUE_MIN, VALUE_MAX}, {VALUE_MIN, VALUE_MAX}, {VALUE_MIN, VALUE_MAX},
    {0, VALUE_MAX},      // hp
    {0, VALUE_MAX},      // sp
    {1, VALUE_MAX},      // mhp
    {1, VALUE_MAX},      // msp
    {0, 99},             // cid
    {-COORD_LIMIT, COORD_LIMIT}, {-COORD_LIMIT, COORD_LIMIT}, {-COORD_LIMIT, COORD_LIMIT},
    {-COORD_LIMIT, COORD_LIMIT}, {-COORD_LIMIT, COORD_LIMIT}, {-COORD_LIMIT, COORD_LIMIT},
    {0, 7},              // z
    {0, 119},            // mark
    {0, 40},             // sight
    {VALUE_MIN, VALUE_MAX},  // power
    {-20, 20},           // imp
    {0, VALUE_MAX},      // def
    {0, 20},             // impd
    {0, 200},            // stop
    {VALUE_MIN, VALUE_MAX},  // getsc
};

const sLimits s_aSystemLimits[EXPR_SYS_COUNT] = {
    {0, 999}, {-480, 480}, {-480, 480}, {0, VALUE_MAX}, {0, 99},
};

// One word of the flat text.
struct sCodeToken {
    int nKind;      // eExprTokenKind
    int nValue;
    int nOperator;  // eExprOperator
    sExprRef ref;   // what an assignment writes (variables, return values, statuses)
    int nMin, nMax; // an assigned value is held in this range
};

// A table ends at its first empty entry; the index found or -1 is returned.
int FindWord(const char* const* ppszTable, const std::string& strWord)
{
    for (int i = 0; ppszTable[i][0]; i++)
        if (strWord == ppszTable[i]) return i;
    return -1;
}

// Takes long long so wide results are held before narrowing: 1234567 with the value limits gives
// 999999.
int Clamp(long long n, int nMin, int nMax) { return n < nMin ? nMin : n > nMax ? nMax : (int)n; }

// Every error: the box, then the flag that stops the evaluation.
void Fail(const char* pszText)
{
    g_bCodeError = 1;
    ErrorBox(pszText);
}

void FailWith(const char* pszFormat, const std::string& strArg) __attribute__((format(printf, 1, 0)));
void FailWith(const char* pszFormat, const std::string& strArg)
{
    g_bCodeError = 1;
    ErrorBoxF(pszFormat, strArg.c_str());
}

// Stops silently: an object that names nobody now (an empty target slot).
void FailQuiet() { g_bCodeError = 1; }

const char* UnknownText(int nKind)
{
    switch (nKind) {
    case EXPR_VARIABLE: return "変数の識別エラー（未定義？）";
    case EXPR_RETURN_VALUE: return "戻り値の識別エラー";
    default: return "ステータスの識別エラー（未定義？）";
    }
}

// Lives as the code reads them: unlimited lives read 100, or 0 in the 8.18 way.
int LivesAsRead(int nStored)
{
    if (nStored != EXPR_UNLIMITED_LIVES) return nStored;
    return g_System.m_bCompat818Lives ? 0 : 100;
}

// A word of the flat text as a token, or false after the error.
bool MakeToken(const std::string& strWord, int nObject, cExprValues& values, sCodeToken& t)
{
    // A word is tried as an operator, then a variable by its first letter, a return value, a
    // character status, a system status, and last as a number.
    t = sCodeToken();
    t.nKind = EXPR_CONSTANT;
    t.nMin = VALUE_MIN;
    t.nMax = VALUE_MAX;
    t.ref.nObject = EXPR_OBJ_MY;
    int n;
    if ((n = FindWord(ExprOperators, strWord)) >= 0) {
        t.nKind = EXPR_OPERATOR;
        t.nOperator = n;
        return true;
    }
    if (FindWord(ExprVarPrefixes, strWord.substr(0, 1)) >= 0) {
        t.nKind = EXPR_VARIABLE;
        // A variable beginning with C gets scope 0, any other prefix scope 1, and the rest of the
        // word is its index.
        t.ref.nScope = strWord[0] == 'C' ? 0 : 1;
        t.ref.nIndex = StrToIntSat(strWord.c_str() + 1);
    } else if ((n = FindWord(ExprReturnValues, strWord)) >= 0) {
        t.nKind = EXPR_RETURN_VALUE;
        t.ref.nIndex = n;
    } else if ((n = FindWord(ExprCharaStatuses, strWord)) >= 0) {
        t.nKind = EXPR_CHARA_STATUS;
        t.ref.nIndex = n;
        // Characters are my, tg, tg1..tg4 and pl: "sys." names none of them.
        if (nObject < 0 || nObject >= EXPR_OBJ_SYS) {
            Fail("オブジェクトの設定エラー!");
            return false;
        }
        if (!values.HasObject(nObject)) {
            FailQuiet();
            return false;
        }
        t.ref.nObject = nObject;
        t.nMin = s_aCharaLimits[n].nMin;
        t.nMax = s_aCharaLimits[n].nMax;
        // HP and SP are held between 0 and the object's maximum as read now; a negative maximum
        // gives 0.
        if (n == EXPR_ST_HP || n == EXPR_ST_SP) {
            const sExprRef refMax = {EXPR_CHARA_STATUS, 0, n == EXPR_ST_HP ? EXPR_ST_MHP : EXPR_ST_MSP, nObject};
            int nMax = 0;
            if (!values.Get(refMax, nMax)) {
                Fail(UnknownText(EXPR_CHARA_STATUS));
                return false;
            }
            t.nMax = nMax < 0 ? 0 : nMax;
        }
    } else if ((n = FindWord(ExprSystemStatuses, strWord)) >= 0) {
        t.nKind = EXPR_SYSTEM_STATUS;
        t.ref.nIndex = n;
        t.nMin = s_aSystemLimits[n].nMin;
        t.nMax = s_aSystemLimits[n].nMax;
    } else {
        t.nValue = StrToIntSat(strWord.c_str());
        return true;
    }
    t.ref.nKind = t.nKind;
    // The current value is read into the token so it can serve as an operand; a failed read stops
    // with an error naming the kind.
    if (!values.Get(t.ref, t.nValue)) {
        Fail(UnknownText(t.nKind));
        return false;
    }
    if (t.nKind == EXPR_SYSTEM_STATUS && t.ref.nIndex == EXPR_SYS_LIFE && t.nValue == EXPR_UNLIMITED_LIVES) {
        // Unlimited lives can only stay unlimited.
        t.nValue = LivesAsRead(t.nValue);
        t.nMin = t.nMax = EXPR_UNLIMITED_LIVES;
    }
    return true;
}

bool Tokenize(const std::string& strText, cExprValues& values, std::vector<sCodeToken>& vTokens)
{
    std::string strWord;
    int nObject = EXPR_OBJ_MY;
    // Running one past the end with a zero character flushes the last word.
    for (size_t i = 0; i <= strText.size(); i++) {
        const char c = i < strText.size() ? strText[i] : '\0';
        if (c == ' ' || c == '\0') {
            if (!strWord.empty()) {
                sCodeToken t;
                if (!MakeToken(strWord, nObject, values, t)) return false;
                vTokens.push_back(t);
                nObject = EXPR_OBJ_MY;
            }
            strWord.clear();
        } else if (c == '.') {
            // The word before a dot names the object of the next word only, as in "tg.hp"; it goes
            // back to my after each token.
            nObject = FindWord(ExprObjects, strWord);
            if (nObject < 0) {
                FailWith("オブジェクト \"%s.\" が認識できません！", strWord);
                return false;
            }
            strWord.clear();
        } else {
            strWord += c;
        }
    }
    return true;
}

// An assignment: the value held in the target's limits, stored, and what follows from it.
bool Assign(const sCodeToken& target, int nRight, cExprValues& values, int& nStored)
{
    // With the mark limits 0 to 119 a value of 150 stores 119, and the stored value is what the
    // assignment yields.
    nStored = Clamp(nRight, target.nMin, target.nMax);
    if (!values.Set(target.ref, nStored)) {
        Fail(UnknownText(target.nKind));
        return false;
    }
    if (target.nKind != EXPR_CHARA_STATUS) return true;
    const int nObject = target.ref.nObject;
    switch (target.ref.nIndex) {
    case EXPR_ST_HP:
        // Another object's HP falling below 1 asks for a defeat check; the actor's own does not.
        if (nStored < 1 && !values.IsSelf(nObject)) values.RequestDefeatCheck();
        break;
    case EXPR_ST_MHP:
    case EXPR_ST_MSP: {
        // The current value stays within the new maximum.
        const sExprRef cur = {EXPR_CHARA_STATUS, 0, target.ref.nIndex == EXPR_ST_MHP ? EXPR_ST_HP : EXPR_ST_SP,
                              nObject};
        int n = 0;
        // Lowering a maximum pulls the current value down: setting mhp to 50 with hp 80 leaves hp
        // 50; a negative current value is raised to 0.
        if (values.Get(cur, n) && (n < 0 || n > nStored)) values.Set(cur, Clamp(n, 0, nStored));
        break;
    }
    default: break;
    }
    return true;
}
}

bool ExprArith(int nOperator, int a, int b, int& nResult)
{
    // Widened so that products such as 999999 * 999999 do not overflow before being held in int
    // range.
    const long long x = a, y = b;
    long long r;
    switch (nOperator) {
    case EXPR_OP_ADD: r = x + y; break;
    case EXPR_OP_SUB: r = x - y; break;
    case EXPR_OP_MUL: r = x * y; break;
    case EXPR_OP_DIV:
    case EXPR_OP_MOD:
        if (y == 0) return false;
        // Division truncates toward zero and the remainder takes the dividend's sign: 7 / -2 gives
        // -3, -7 % 2 gives -1.
        r = nOperator == EXPR_OP_DIV ? x / y : x % y;
        break;
    default: r = 0; break;
    }
    nResult = Clamp(r, INT_MIN, INT_MAX);
    return true;
}

std::string CopyExprPart(const std::string& strText, int nStart, int nLength)
{
    // A negative start shortens the length: start -2 with length 5 copies 3 characters from 0; a
    // length of 0 or less copies to the end.
    if (nStart < 0) {
        nLength += nStart;
        nStart = 0;
        if (nLength <= 0) return std::string();
    }
    if ((size_t)nStart >= strText.size()) return std::string();
    if (nLength <= 0) return strText.substr((size_t)nStart);
    return strText.substr((size_t)nStart, (size_t)nLength);
}

int RunCode(const char* pszText, cExprValues& values)
{
    g_bCodeError = 0;
    sExprRef aRef[4] = {
        {EXPR_CHARA_STATUS, 0, EXPR_ST_HP, EXPR_OBJ_MY},
        {EXPR_CHARA_STATUS, 0, EXPR_ST_SP, EXPR_OBJ_MY},
        {EXPR_CHARA_STATUS, 0, EXPR_ST_MHP, EXPR_OBJ_MY},
        {EXPR_CHARA_STATUS, 0, EXPR_ST_MSP, EXPR_OBJ_MY},
    };
    int anOld[4] = {0, 0, 0, 0};
    bool bHave = true;
    // Each read is made even after one fails; the gauges start only when all eight reads succeed.
    for (int i = 0; i < 4; i++) bHave = values.Get(aRef[i], anOld[i]) && bHave;

    ParseExpr(pszText ? pszText : "", values);
    // A failed run returns 0 and starts no gauge, while assignments made before the error stay.
    if (g_bCodeError) return 0;

    int anNew[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; i++) bHave = values.Get(aRef[i], anNew[i]) && bHave;
    if (bHave) {
        // Only a change of the current value with its maximum unchanged starts a gauge, with the
        // difference as its amount.
        if (anNew[0] != anOld[0] && anNew[2] == anOld[2]) values.StartGauge(false, anNew[0] - anOld[0]);
        if (anNew[1] != anOld[1] && anNew[3] == anOld[3]) values.StartGauge(true, anNew[1] - anOld[1]);
    }
    return 1;
}

int ParseExpr(const std::string& strText, cExprValues& values, int nDepth)
{
    // Each nested group or argument adds one level; past EXPR_MAX_NESTING the run fails.
    if (nDepth > EXPR_MAX_NESTING) {
        Fail("演算子のエラー（未定義？）");
        return 0;
    }
    std::string s = strText;
    size_t w = 0;  // start of the current word
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == ' ') {
            // w marks where the word before a '(' begins, so a name right before the parenthesis
            // can be matched as a function.
            w = ++i;
            continue;
        }
        if (s[i] != '(') {
            i++;
            continue;
        }
        const std::string strName = s.substr(w, i - w);
        const bool bCall = i != w && FindWord(ExprFunctionNames, strName) >= 0;
        size_t nClose = std::string::npos;
        int nInner = 0;
        // The matching ')' is found by counting inner pairs.
        for (size_t j = i + 1; j < s.size() && nClose == std::string::npos; j++) {
            if (s[j] == '(') nInner++;
            else if (s[j] == ')' && nInner == 0) nClose = j;
            else if (s[j] == ')') nInner--;
        }
        if (nClose == std::string::npos) {
            if (bCall) FailWith("関数 %s で\")\"が見つかりません！", strName);
            else Fail("\")\"が見つかりません！");
            return 0;
        }
        int nValue;
        if (i == w) {
            // A parenthesis at the start of a word is a group, evaluated on its own.
            nValue = ParseExpr(s.substr(i + 1, nClose - i - 1), values, nDepth + 1);
            if (g_bCodeError) return 0;
        } else if (bCall) {
            // Arguments end at the commas outside inner parentheses; blank ones are left out,
            // as the editor's check does.
            std::vector<int> vArgs;
            std::string strArg;
            int nNest = 0;
            for (size_t j = i + 1; j <= nClose; j++) {
                const char d = s[j];
                if ((d == ',' || d == ')') && nNest == 0) {
                    if (!strArg.empty()) {
                        vArgs.push_back(ParseExpr(strArg, values, nDepth + 1));
                        if (g_bCodeError) return 0;
                    }
                    strArg.clear();
                    continue;
                }
                if (d == '(') nNest++;
                else if (d == ')') nNest--;
                strArg += d;
            }
            if (vArgs.size() != 2) {
                FailWith("関数 %s の引数が不正です！", strName);
                return 0;
            }
            // Exactly two arguments are needed, and the value comes from PlayRandRange between
            // them.
            nValue = PlayRandRange(vArgs[0], vArgs[1]);
        } else {
            // Not a function: the word stays as it is and reads as a number.
            i++;
            continue;
        }
        // The word, the parentheses and their contents become the value's decimal text, and the
        // scan restarts at w: "V1 = (2 + 3) * 4" becomes "V1 = 5 * 4".
        s = s.substr(0, w) + std::to_string(nValue) + CopyExprPart(s, (int)(nClose + 1), 0);
        i = w;
    }
    return EvalExpr(s, values);
}

int EvalExpr(const std::string& strText, cExprValues& values)
{
    std::vector<sCodeToken> vTokens;
    if (!Tokenize(strText, values, vTokens)) return 0;

    // Up to 7.51 the right operand stayed in the text, so the leftmost operator other than
    // "=" decided what was assigned.
    const bool bOldCode = g_System.m_bCompat751CodeExec != 0;
    // Text without operators yields its last token's value; an empty text yields 0.
    int nResult = vTokens.empty() ? 0 : vTokens.back().nValue;
    for (int nLevel = 0; nLevel <= 2; nLevel++) {
        for (;;) {
            // The leftmost operator of the level is reduced first, so operators of one level group
            // to the left: "2 - 3 - 4" gives -1, then -5.
            size_t k = 0;
            while (k < vTokens.size() &&
                   !(vTokens[k].nKind == EXPR_OPERATOR && s_anPrecedence[vTokens[k].nOperator] == nLevel))
                k++;
            if (k == vTokens.size()) break;
            // An operator needs a value on each side.
            if (k == 0 || k + 1 == vTokens.size() || vTokens[k - 1].nKind == EXPR_OPERATOR ||
                vTokens[k + 1].nKind == EXPR_OPERATOR) {
                Fail("演算子のエラー（未定義？）");
                return 0;
            }
            const sCodeToken& left = vTokens[k - 1];
            const sCodeToken& right = vTokens[k + 1];
            const int nOp = vTokens[k].nOperator;
            int nValue = 0;
            if (nOp == EXPR_OP_ASSIGN) {
                if (left.nKind == EXPR_CONSTANT) {
                    Fail("代入先が不正です！");
                    return 0;
                }
                if (!Assign(left, right.nValue, values, nValue)) return 0;
            } else if (nOp >= EXPR_OP_ADD && nOp <= EXPR_OP_MOD) {
                if (!ExprArith(nOp, left.nValue, right.nValue, nValue)) {
                    FailWith("0除算が行われました！(%s)", strText);
                    return 0;
                }
            } else {
                Fail("演算子のエラー（未定義？）");
                return 0;
            }
            // In the older way only the left operand and the operator are removed, and the right
            // operand stays after the result as a token of its own.
            const size_t nEnd = bOldCode ? k + 1 : k + 2;
            vTokens.erase(vTokens.begin() + (std::ptrdiff_t)(k - 1), vTokens.begin() + (std::ptrdiff_t)nEnd);
            sCodeToken result = sCodeToken();
            result.nKind = EXPR_CONSTANT;
            result.nValue = nValue;
            result.nMin = VALUE_MIN;
            result.nMax = VALUE_MAX;
            // The result is a constant, so it cannot be assigned to again.
            vTokens.insert(vTokens.begin() + (std::ptrdiff_t)(k - 1), result);
            nResult = nValue;
        }
    }
    return nResult;
}
