// The one random generator of play. It repeats the C library's generator exactly
// (seed x 214013 + 2531011, bits 16..30), but is its own object: a replay seeds it with the
// recorded seed and every draw of play comes from it on the game thread, so nothing else that
// calls rand() can shift a replayed run.
#pragma once
#include <cstdint>

class cPlayRandom {
public:
    cPlayRandom() : m_nState(1) {}
    void Seed(uint32_t nSeed) { m_nState = nSeed; }
    uint32_t State() const { return m_nState; }
    // 0..32767, as rand() would give after srand(seed).
    int Next();
    // An integer between the two bounds inclusive, in either order. The span is taken in 64
    // bits, so bounds far apart (-2^31 .. 2^31-1) neither overflow nor divide by zero.
    int Range(int a, int b);

private:
    uint32_t m_nState;
};

extern cPlayRandom g_PlayRandom;

// RandRange of play: through g_PlayRandom.
int PlayRandRange(int a, int b);
