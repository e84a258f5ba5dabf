/*
 * Holds the program-wide cursor stack, whose entries live in a vector with cached pointers to the
 * last two, and small helpers for line walking, area tests and random numbers.
 */
#include "common/util/Misc.h"
#include <cstdlib>

cRecStack g_RecStack;

cRecStack::cRecStack() : m_pCur(nullptr), m_pPrev(nullptr) { Reset(); }

void cRecStack::TakePointers()
{
    // Recomputed after every change, since push_back and pop_back can move or drop the entries the
    // pointers addressed.
    m_pCur = &m_vEntries.back();
    m_pPrev = m_vEntries.size() >= 2 ? &m_vEntries[m_vEntries.size() - 2] : nullptr;
}

void cRecStack::Reset()
{
    // The stack keeps at least this one zeroed entry; Pop never removes it.
    m_vEntries.assign(1, sRecEntry{0, 0, 0, 0});
    TakePointers();
}

void cRecStack::Push(int nMode)
{
    m_vEntries.push_back(sRecEntry{0, 0, 0, 0});
    if (nMode == 1 && m_vEntries.size() >= 2) m_vEntries.back() = m_vEntries[m_vEntries.size() - 2];
    TakePointers();
}

void cRecStack::Pop(int nMode)
{
    if (m_vEntries.size() < 2) return;
    sRecEntry removed = m_vEntries.back();
    m_vEntries.pop_back();
    if (nMode == 0) m_vEntries.back() = sRecEntry{0, 0, 0, 0};
    else if (nMode == 2) m_vEntries.back() = removed;
    TakePointers();
}

bool StepToward(double& x, double& y, int tx, int ty, double dSpeed)
{
    int dx = tx - (int)x;
    int dy = ty - (int)y;
    // Each of the 10 substeps moves 0.1 of the speed. Toward (10,5) from (0,0) at speed 1, err
    // lets y move on every other substep, so x gains about 1 and y about 0.5.
    double dStepX = dx >= 0 ? 0.1 * dSpeed : -0.1 * dSpeed;
    double dStepY = dy >= 0 ? 0.1 * dSpeed : -0.1 * dSpeed;
    if (dx < 0) dx = -dx;
    if (dy < 0) dy = -dy;
    if (dx > dy) {
        int err = dx / 2;
        for (int i = 0; i < 10; i++) {
            err += dy;
            if (err >= dx) {
                y += dStepY;
                err -= dx;
            }
            x += dStepX;
            if ((int)x == tx && (int)y == ty) return true;
        }
    } else {
        int err = dy / 2;
        for (int i = 0; i < 10; i++) {
            err += dx;
            if (err >= dy) {
                x += dStepX;
                err -= dy;
            }
            y += dStepY;
            if ((int)x == tx && (int)y == ty) return true;
        }
    }
    return false;
}

// Half-open: x0 and y0 are inside, x1 and y1 are not.
bool PtInArea(POINT pt, int x0, int x1, int y0, int y1) { return x0 <= pt.x && pt.x < x1 && y0 <= pt.y && pt.y < y1; }

int RandRange(int a, int b)
{
    int lo = a < b ? a : b;
    int hi = a < b ? b : a;
    // The 64-bit span includes both bounds, so RandRange(5, 2) gives 2 to 5.
    long long nSpan = (long long)hi - lo + 1;
    return (int)(lo + (long long)rand() % nSpan);
}
