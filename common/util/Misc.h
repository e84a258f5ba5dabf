// Small helpers: the cursor stack, a line-walk step, a point test and a random range.
#pragma once
#include <windows.h>
#include <vector>

// One entry of the stack: 16 bytes.
struct sRecEntry {
    int nCol;
    int nRow;
    int nX;
    int nY;
};

// A stack of cursor entries with the current (last) and the previous (second-last) entry.
class cRecStack {
public:
    cRecStack();
    void Reset();
    void Push(int nMode);  // 1: the new entry copies the one before it
    void Pop(int nMode);   // 0: clear the new current entry; 2: give it the removed values
    sRecEntry* Cur() const { return m_pCur; }
    sRecEntry* Prev() const { return m_pPrev; }
    int Count() const { return (int)m_vEntries.size(); }

private:
    void TakePointers();
    sRecEntry* m_pCur;
    sRecEntry* m_pPrev;
    std::vector<sRecEntry> m_vEntries;
};

// Moves (x, y) toward (tx, ty) by up to speed along the major axis; true once it is there.
bool StepToward(double& x, double& y, int tx, int ty, double dSpeed);
bool PtInArea(POINT pt, int x0, int x1, int y0, int y1);
int RandRange(int a, int b);

// The cursor stack of the program (the world map editor's cell stack, the player's menu cursor).
extern cRecStack g_RecStack;
