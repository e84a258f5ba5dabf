// The code command ("コードの実行"): one line of integer arithmetic with assignment, such as
// "my.hp = my.hp - 10" or "C1 = ( 2 + 3 ) * rand(1,6)". Words are separated by blanks. A first
// stage evaluates parentheses and calls of "rand" recursively and writes their results back
// into the text; a second stage splits the flat text into words and reduces it by precedence:
// "*", "/", "%" first, then "+", "-", then "=". The language and its keyword tables are those
// of the editor's syntax check (model/flow/ExprCheck.h).
//
// Arithmetic is taken in 64 bits and held at the 32-bit limits, so that no sum, product or
// quotient (INT_MIN / -1 among them) overflows; number words saturate the same way. Every
// error shows its box, sets g_bCodeError and stops the evaluation at once; what was assigned
// before it stays.
#pragma once
#include "game/engine/ExprValues.h"
#include <string>

// Set by every error of the code being run.
extern int g_bCodeError;

// Runs a code text for the executing actor behind the values: 1 success, 0 error. When the
// actor's HP (SP) changed and its maximum did not, the gauge shows the change.
int RunCode(const char* pszText, cExprValues& values);
// First stage: parentheses and function calls, then EvalExpr of what is left. nDepth is the
// nesting of the text inside the code; a text nested deeper than EXPR_MAX_NESTING is refused
// with the operator error, so that no text can exhaust the game thread's stack.
const int EXPR_MAX_NESTING = 200;
int ParseExpr(const std::string& strText, cExprValues& values, int nDepth = 0);
// Second stage: the flat text without parentheses.
int EvalExpr(const std::string& strText, cExprValues& values);

// The part of the text from nStart with nLength characters, as a new string: a negative start
// shortens the length by as much and starts at 0; a start past the end gives an empty text;
// a length of 0 (or one reaching past the end) means up to the end.
std::string CopyExprPart(const std::string& strText, int nStart, int nLength);

// One arithmetic operator (EXPR_OP_ADD .. EXPR_OP_MOD) in 64 bits, held at the 32-bit limits.
// Division and remainder truncate toward zero; false for a right operand of 0.
bool ExprArith(int nOperator, int a, int b, int& nResult);
