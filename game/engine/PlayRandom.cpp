/*
 * Advances the state in unsigned 32-bit arithmetic, which wraps modulo 2^32.
 */
#include "game/engine/PlayRandom.h"

cPlayRandom g_PlayRandom;

int cPlayRandom::Next()
{
    m_nState = m_nState * 214013u + 2531011u;
    return (int)((m_nState >> 16) & 0x7FFF);
}

int cPlayRandom::Range(int a, int b)
{
    int64_t lo = a < b ? a : b;
    int64_t hi = a < b ? b : a;
    int64_t nSpan = hi - lo + 1;
    // Example: Range(5, 2) gives lo 2, hi 5, span 4, so 2 plus Next() mod 4.
    return (int)(lo + (int64_t)Next() % nSpan);
}

int PlayRandRange(int a, int b) { return g_PlayRandom.Range(a, b); }
