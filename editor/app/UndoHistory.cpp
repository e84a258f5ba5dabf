/*
 * Keeps the stage's undo and redo history as two stacks of fixed slots, each slot holding a block,
 * a chara and an item grid plus a flag word that names the layers it really holds. Alloc sizes
 * both stacks from the stage's undo count after weighing free physical memory against an estimated
 * snapshot size, and lowers the count when memory is short; Clear releases them. Push rotates a
 * free or the oldest slot to the top and copies the flagged layers into it. Step, behind Undo and
 * Redo, pushes the current layers onto the other stack, restores the top slot and rotates it back
 * out. Push and Step store nothing unless Alloc has sized both stacks for the current grids.
 */
#include "editor/app/UndoHistory.h"
#include "common/log/MessageBox.h"
#include "common/log/SystemInfo.h"
#include "editor/app/EditSession.h"
#include "model/stage/Grid.h"
#include "model/stage/OpenStage.h"
#include <algorithm>

namespace {
// Estimated bytes of one cell of each layer in a snapshot.
const unsigned long long BLOCK_CELL_BYTES = 459;
const unsigned long long CHARA_CELL_BYTES = 276 + 1137;
const unsigned long long ITEM_CELL_BYTES = 453;

// The source of the free memory figure; SetFreeMemoryQuery swaps it, and a null puts
// GetFreePhysMemory back.
cUndoHistory::FreeMemoryQuery s_pfnFreeMemory = GetFreePhysMemory;

// Visits only the cells inside the stage's width and height; an absent or empty source entry
// erases the destination cell, so the destination ends up matching the source cell for cell.
template <class T>
void CopyLayer(cCellGrid<T>& vDst, const cCellGrid<T>& vSrc)
{
    const cEdStage& s = g_Stage;
    for (int y = 0; y < s.m_nHeight; y++)
        for (int x = 0; x < s.m_nWidth; x++) {
            const size_t n = (size_t)s.CellIndex(x, y);
            const T* p = vSrc.Find(n);
            if (p && !p->IsEmptyEntry()) vDst.Set((int)n, *p);
            else vDst.Erase(n);
        }
}

// Run on a restored layer so each non-empty entry applies its inheritance again.
template <class T>
void ReapplyInheritance(cCellGrid<T>& vGrid)
{
    for (T& e : vGrid)
        if (!e.IsEmptyEntry()) e.ApplyInheritance();
}
}

cUndoHistory::cUndoHistory() {}

cUndoHistory::FreeMemoryQuery cUndoHistory::SetFreeMemoryQuery(FreeMemoryQuery pfn)
{
    FreeMemoryQuery pfnOld = s_pfnFreeMemory;
    s_pfnFreeMemory = pfn ? pfn : GetFreePhysMemory;
    return pfnOld;
}

unsigned long long cUndoHistory::FreeMemory() { return s_pfnFreeMemory(); }

// Pitch from CalcPitch times height times the per-cell bytes of all three layers: a pitch of 256
// and a height of 64 give 16384 cells times 2325, which is 38,092,800 bytes. A non-positive pitch
// or height gives 0, which skips the memory check in Alloc.
unsigned long long cUndoHistory::SnapshotBytes(int nWidth, int nHeight)
{
    int nPitch = 0, nShift = 0;
    CalcPitch(nWidth, nPitch, nShift);
    if (nPitch <= 0 || nHeight <= 0) return 0;
    return (unsigned long long)nPitch * (unsigned long long)nHeight *
           (BLOCK_CELL_BYTES + CHARA_CELL_BYTES + ITEM_CELL_BYTES);
}

void cUndoHistory::Clear()
{
    // Swapping with empty vectors releases the capacity that clear() would keep; with the depth
    // back at zero, IsUsable fails until the next Alloc.
    for (cUndoStack* p : {&m_Undo, &m_Redo}) {
        std::vector<cCellGrid<cEdBlock>>().swap(p->m_vBlock);
        std::vector<cCellGrid<cEdChara>>().swap(p->m_vChara);
        std::vector<cCellGrid<cEdItem>>().swap(p->m_vItem);
        p->m_nDepth = 0;
    }
}

void cUndoHistory::Alloc(int nCount, int nPitch, int nHeight)
{
    Clear();
    if (nCount <= 0) return;
    // One snapshot for the current state, then the undo and the redo side.
    const unsigned long long nSnap = SnapshotBytes(nPitch, nHeight);
    const unsigned long long nFree = s_pfnFreeMemory();
    // The need is one snapshot plus two per step. With a 10 MB snapshot, 75 MB free and a count of
    // 5, 110 exceeds 75, so nFit = (75 - 10) / 20 = 3; the stage's undo count becomes 3 and a box
    // says so. With less free memory than one snapshot the count becomes 0 and no slot is made.
    if (nSnap > 0 && nFree < nSnap + 2 * nSnap * (unsigned long long)nCount) {
        const unsigned long long nFit = nFree < nSnap ? 0 : (nFree - nSnap) / (2 * nSnap);
        nCount = (int)std::min<unsigned long long>(nFit, (unsigned long long)nCount);
        g_Stage.m_nUndoCount = nCount;
        ErrorBoxLogF("元に戻せる回数を %d回 に強制変更！", nCount);
        if (nCount == 0) return;
    }
    // Each slot on both sides is set up by AssignEmpty for pitch times height cells, the size
    // IsUsable later compares with the stage's grids; every flag word starts at zero.
    const size_t nCells = nPitch > 0 && nHeight > 0 ? (size_t)nPitch * (size_t)nHeight : 0;
    for (cUndoStack* p : {&m_Undo, &m_Redo}) {
        p->m_vBlock.resize((size_t)nCount);
        p->m_vChara.resize((size_t)nCount);
        p->m_vItem.resize((size_t)nCount);
        for (int i = 0; i < nCount; i++) {
            p->m_vBlock[(size_t)i].AssignEmpty(nCells);
            p->m_vChara[(size_t)i].AssignEmpty(nCells);
            p->m_vItem[(size_t)i].AssignEmpty(nCells);
        }
        p->m_vnFlags.assign((size_t)nCount, 0);
    }
}

void cUndoHistory::CopyLayers(cCellGrid<cEdBlock>& vDstBlock, cCellGrid<cEdChara>& vDstChara,
                              cCellGrid<cEdItem>& vDstItem, const cCellGrid<cEdBlock>& vSrcBlock,
                              const cCellGrid<cEdChara>& vSrcChara, const cCellGrid<cEdItem>& vSrcItem, int nFlags)
{
    // Only the layers whose bits are set are copied; the destination's other layers keep what they
    // held.
    if (nFlags & UNDO_LAYER_BLOCK) CopyLayer(vDstBlock, vSrcBlock);
    if (nFlags & UNDO_LAYER_CHARA) CopyLayer(vDstChara, vSrcChara);
    if (nFlags & UNDO_LAYER_ITEM) CopyLayer(vDstItem, vSrcItem);
}

// A side can take the stage's layers only when it has a slot for every step of the stage's
// undo count and its slots are as large as the stage's grids. After Clear (a stage being
// opened, a test play being launched) neither holds until the next Alloc.
bool cUndoHistory::IsUsable(const cUndoStack& side, size_t nCells)
{
    const int nLimit = g_Stage.m_nUndoCount;
    if (nLimit <= 0 || side.Slots() < nLimit || (int)side.m_vnFlags.size() < nLimit) return false;
    if ((int)side.m_vChara.size() < nLimit || (int)side.m_vItem.size() < nLimit) return false;
    // The slot size is compared with the grid size the caller passes, so once the stage's grids
    // change size both sides refuse until Alloc runs again.
    return side.m_vBlock[0].size() == nCells && side.m_vChara[0].size() == nCells && side.m_vItem[0].size() == nCells;
}

int cUndoHistory::Push(int nFlags, cUndoStack& side, const cCellGrid<cEdBlock>& vBlock,
                       const cCellGrid<cEdChara>& vChara, const cCellGrid<cEdItem>& vItem)
{
    // Returns 1 whether or not anything was stored: nothing is stored during a test play, on an
    // unusable side, or when the three grids differ in size.
    if (g_bTestPlayRunning || !IsUsable(side, vBlock.size())) return 1;
    if (vChara.size() != vBlock.size() || vItem.size() != vBlock.size()) return 1;
    const int nLimit = g_Stage.m_nUndoCount;
    // The slots move down one place, so the slot past the last valid one (or, on a full
    // stack, the oldest) comes to the top to be written over.
    const int nUsed = std::min(side.m_nDepth + 1, nLimit);
    // With a depth of 2 and a limit of 5, nUsed is 3: slot 2 comes to the top and slots 0 and 1
    // move down to 1 and 2. At depth 0 nUsed is 1 and nothing moves.
    std::rotate(side.m_vBlock.begin(), side.m_vBlock.begin() + nUsed - 1, side.m_vBlock.begin() + nUsed);
    std::rotate(side.m_vChara.begin(), side.m_vChara.begin() + nUsed - 1, side.m_vChara.begin() + nUsed);
    std::rotate(side.m_vItem.begin(), side.m_vItem.begin() + nUsed - 1, side.m_vItem.begin() + nUsed);
    std::rotate(side.m_vnFlags.begin(), side.m_vnFlags.begin() + nUsed - 1, side.m_vnFlags.begin() + nUsed);
    // The top slot's layers left out of nFlags keep stale contents; the flag word is what tells
    // Step which layers to restore.
    side.m_vnFlags[0] = nFlags;
    CopyLayers(side.m_vBlock[0], side.m_vChara[0], side.m_vItem[0], vBlock, vChara, vItem, nFlags);
    // The depth stops at the limit, so a push onto a full stack drops the oldest snapshot.
    if (side.m_nDepth < nLimit) side.m_nDepth++;
    return 1;
}

void cUndoHistory::Step(cUndoStack& from, cUndoStack& to, cCellGrid<cEdBlock>& vBlock, cCellGrid<cEdChara>& vChara,
                        cCellGrid<cEdItem>& vItem)
{
    // Acts only when the source side holds a snapshot and both sides are sized for the stage's
    // grids.
    if (from.m_nDepth <= 0 || !IsUsable(from, vBlock.size()) || !IsUsable(to, vBlock.size())) return;
    if (vChara.size() != vBlock.size() || vItem.size() != vBlock.size()) return;
    const int nFlags = from.m_vnFlags[0];
    // The current state of the same layers goes onto the other side first, so this step can itself
    // be reversed.
    Push(nFlags, to, vBlock, vChara, vItem);
    CopyLayers(vBlock, vChara, vItem, from.m_vBlock[0], from.m_vChara[0], from.m_vItem[0], nFlags);
    // The restored cells take what their parents hold now, not what they held then.
    if (nFlags & UNDO_LAYER_BLOCK) ReapplyInheritance(vBlock);
    if (nFlags & UNDO_LAYER_CHARA) ReapplyInheritance(vChara);
    if (nFlags & UNDO_LAYER_ITEM) ReapplyInheritance(vItem);
    const int nDepth = from.m_nDepth;
    // Rotating the valid part left by one sends the used slot to the first free place: slots A, B,
    // C at depth 3 become B, C, A at depth 2.
    std::rotate(from.m_vBlock.begin(), from.m_vBlock.begin() + 1, from.m_vBlock.begin() + nDepth);
    std::rotate(from.m_vChara.begin(), from.m_vChara.begin() + 1, from.m_vChara.begin() + nDepth);
    std::rotate(from.m_vItem.begin(), from.m_vItem.begin() + 1, from.m_vItem.begin() + nDepth);
    std::rotate(from.m_vnFlags.begin(), from.m_vnFlags.begin() + 1, from.m_vnFlags.begin() + nDepth);
    from.m_nDepth--;
    // KeepOnePlayer runs on the stage after every completed step.
    g_Stage.KeepOnePlayer();
}

void cUndoHistory::Undo(cCellGrid<cEdBlock>& vBlock, cCellGrid<cEdChara>& vChara, cCellGrid<cEdItem>& vItem)
{
    // An undo moves one snapshot from the undo side to the redo side; Redo below does the reverse.
    Step(m_Undo, m_Redo, vBlock, vChara, vItem);
}

void cUndoHistory::Redo(cCellGrid<cEdBlock>& vBlock, cCellGrid<cEdChara>& vChara, cCellGrid<cEdItem>& vItem)
{
    Step(m_Redo, m_Undo, vBlock, vChara, vItem);
}
