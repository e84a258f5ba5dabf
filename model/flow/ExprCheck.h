// The syntax check of the code line of the "コードの実行" command. The check runs a whole
// evaluation in which every variable and status reads as a number and every assignment writes
// to scratch storage, so that each syntax error is found; each is shown at once in an error
// box. Words are separated by blanks: "hp = hp + 10", "sys.time = tg1.v3", "C5 = rand(0,5)".
#pragma once

// Keyword tables, each ended by the empty string.
extern const char* const ExprFunctionNames[2];     // "rand"
extern const char* const ExprOperators[7];         // "=", "+", "-", "*", "/", "%"
extern const char* const ExprObjects[9];           // "my", "tg", "tg1" .. "tg4", "pl", "sys"
extern const char* const ExprVarPrefixes[3];       // "C", "S": only a word's first character counts
extern const char* const ExprReturnValues[3];      // "rA", "rB"
extern const char* const ExprCharaStatuses[29];    // "v1" .. "getsc"
extern const char* const ExprSystemStatuses[6];    // "time" .. "life"

enum eExprTokenKind {
    EXPR_CONSTANT = 0,
    EXPR_VARIABLE = 1,
    EXPR_RETURN_VALUE = 2,
    EXPR_CHARA_STATUS = 3,
    EXPR_SYSTEM_STATUS = 4,
    EXPR_OPERATOR = 5,
};

enum eExprOperator { EXPR_OP_ASSIGN, EXPR_OP_ADD, EXPR_OP_SUB, EXPR_OP_MUL, EXPR_OP_DIV, EXPR_OP_MOD };

// One word of the flat text.
struct ExprToken {
    int nKind;        // eExprTokenKind
    int nValue;
    void* pStore;     // where an assignment writes; null for constants and return values
    int nStoreSize;   // width code: 0 one byte, 2 two bytes, 4 four bytes
    int nOperator;    // eExprOperator
    int nMin;         // an assigned value is held in this range
    int nMax;
    int nStatus;      // index into ExprCharaStatuses
    int nSystemStatus;
    int nObject;
};

// Set by every error reported.
extern int g_bExprError;

// True when the text has no syntax error. The context is handed on and not used.
bool CheckExpression(const char* pszText, void* pContext = nullptr);
// Rewrites parentheses and function calls into numbers, then evaluates the flat text.
int EvalExpression(const char* pszText, void* pContext = nullptr);
// Splits the text into words and reduces them by precedence: "*", "/", "%" first, then "+",
// "-", then "=". With the System record's switch for the code command up to 7.51, the right
// operand of each reduction stays in the text.
int EvalFlatExpression(const char* pszText);
