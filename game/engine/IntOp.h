// Integer operations of the status and variable commands and of the parameter table.
#pragma once

enum eIntOp { INTOP_SET = 0, INTOP_ADD, INTOP_SUB, INTOP_MUL, INTOP_DIV, INTOP_MOD, INTOP_PERCENT };

// Applies the operation to nValue in place and clamps it to nMin..nMax; returns the result
// before clamping. Divide and remainder by 0 leave the value; an unknown code leaves it too.
// Every operation is computed in 64 bits: a result outside the 32-bit range is held at the
// 32-bit limit of its sign before the clamp (65537 x 65536 is the maximum, not 65536).
int ApplyIntOp(int& nValue, int nOperand, int nOp, int nMin, int nMax);

// The comparison codes of conditions: 0 =, 1 !=, 2 >=, 3 <=, 4 >, 5 <, 6 c is 0 or |v| a
// multiple of c, 7 c is not 0 and |v| not a multiple of c; any other code never holds.
bool CompareByOp(int v, int c, int nOp);
