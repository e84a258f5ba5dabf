/*
 * Integer arithmetic and comparisons selected by command codes. Each operation is computed in 64
 * bits, then held to the 32-bit range, then clamped to the caller's bounds.
 */
#include "game/engine/IntOp.h"
#include <climits>
#include <cstdint>

static int HoldTo32(int64_t n)
{
    if (n > INT_MAX) return INT_MAX;
    if (n < INT_MIN) return INT_MIN;
    return (int)n;
}

int ApplyIntOp(int& nValue, int nOperand, int nOp, int nMin, int nMax)
{
    int64_t v = nValue;
    int64_t o = nOperand;
    switch (nOp) {
    case INTOP_SET: v = o; break;
    case INTOP_ADD: v = v + o; break;
    case INTOP_SUB: v = v - o; break;
    case INTOP_MUL: v = v * o; break;  // |v|, |o| < 2^31: the product fits in 64 bits
    case INTOP_DIV:
        if (o != 0) v = v / o;  // INT_MIN / -1 is 2^31 here, held below
        break;
    case INTOP_MOD:
        if (o != 0) v = v % o;
        break;
    // Example: v 7 at 50 percent gives p 350, and (350+50)/100 is 4. The value -7 gives -4.
    case INTOP_PERCENT: {
        // Rounded half away from zero, from the exact product in hundredths.
        int64_t p = v * o;
        int64_t q = (p < 0 ? -p : p);
        int64_t r = (q + 50) / 100;
        v = p < 0 ? -r : r;
        break;
    }
    default: break;
    }
    int nResult = HoldTo32(v);
    // Only nValue is clamped; the returned value is the unclamped 32-bit result.
    if (nResult < nMin) nValue = nMin;
    else if (nResult > nMax) nValue = nMax;
    else nValue = nResult;
    return nResult;
}

bool CompareByOp(int v, int c, int nOp)
{
    // Taken in 64 bits, so the absolute value of INT_MIN is defined.
    int64_t a = v < 0 ? -(int64_t)v : v;
    switch (nOp) {
    case 0: return v == c;
    case 1: return v != c;
    case 2: return v >= c;
    case 3: return v <= c;
    case 4: return v > c;
    case 5: return v < c;
    // a is never negative, so a negative c works too. Example: v -9 and c 3 give true.
    case 6: return c == 0 || a % c == 0;
    case 7: return c != 0 && a % c != 0;
    default: return false;
    }
}
