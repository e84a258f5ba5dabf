// Undo and redo of the open stage's placement layers (blocks, characters, items).
//
// Each side is a stack of snapshots, slot 0 the newest. A slot holds one cell grid per layer,
// pitch x height cells laid out like the stage's grids (cell x, y at x + y x pitch); its flag
// word says which layers the slot holds (UNDO_LAYER_*). The depth limit is the open stage's
// undo count, so every stage carries its own; 0 switches undo off. Slots are prepared once per
// stage by Alloc; a push only copies the placed cells of the layers it records.
#pragma once
#include "model/palette/PaletteEntry.h"
#include "model/stage/CellGrid.h"
#include <vector>

enum { UNDO_LAYER_BLOCK = 1, UNDO_LAYER_CHARA = 2, UNDO_LAYER_ITEM = 4, UNDO_LAYER_ALL = 7 };

// One side of the history.
struct cUndoStack {
    std::vector<cCellGrid<cEdBlock>> m_vBlock;
    std::vector<cCellGrid<cEdChara>> m_vChara;
    std::vector<cCellGrid<cEdItem>> m_vItem;
    std::vector<int> m_vnFlags;  // per slot, the layers it holds
    int m_nDepth;                // valid slots

    cUndoStack() : m_nDepth(0) {}
    int Slots() const { return (int)m_vBlock.size(); }
};

class cUndoHistory {
public:
    cUndoHistory();

    // Bytes that one snapshot of the three layers may take: the pitch of the width x height x
    // 2325 (459 a block cell, 1413 a character cell, 453 an item cell). 64 bits wide, so that
    // the largest stage times the largest count does not wrap.
    static unsigned long long SnapshotBytes(int nWidth, int nHeight);
    // Clears the history and prepares nCount slots on each side, lowering the count (and the
    // open stage's undo count with it) when free physical memory would not hold them.
    void Alloc(int nCount, int nPitch, int nHeight);
    // Empties both sides and releases their memory; the flag vectors keep their length.
    void Clear();
    // Records the current grids on one side with the layers in nFlags. Nothing happens while
    // undo is off, while a test play runs, or while the side has fewer slots than the stage's
    // undo count (after Clear, before the next Alloc). Returns 1.
    int Push(int nFlags, cUndoStack& side, const cCellGrid<cEdBlock>& vBlock, const cCellGrid<cEdChara>& vChara,
             const cCellGrid<cEdItem>& vItem);
    // Exchange the current layers with the newest snapshot of the undo or the redo side.
    void Undo(cCellGrid<cEdBlock>& vBlock, cCellGrid<cEdChara>& vChara, cCellGrid<cEdItem>& vItem);
    void Redo(cCellGrid<cEdBlock>& vBlock, cCellGrid<cEdChara>& vChara, cCellGrid<cEdItem>& vItem);
    int UndoDepth() const { return m_Undo.m_nDepth; }
    int RedoDepth() const { return m_Redo.m_nDepth; }
    // The stage editor's snapshot before a change: a push on the undo side; the change makes
    // the redo side worthless, so it is emptied.
    void Snapshot(int nFlags, const cCellGrid<cEdBlock>& vBlock, const cCellGrid<cEdChara>& vChara,
                  const cCellGrid<cEdItem>& vItem)
    {
        Push(nFlags, m_Undo, vBlock, vChara, vItem);
        m_Redo.m_nDepth = 0;
    }

    // Copies the layers in nFlags of the source grids into the destination grids over the
    // open stage's width x height: a placed source cell is copied whole, an empty one empties
    // the destination cell.
    static void CopyLayers(cCellGrid<cEdBlock>& vDstBlock, cCellGrid<cEdChara>& vDstChara,
                           cCellGrid<cEdItem>& vDstItem, const cCellGrid<cEdBlock>& vSrcBlock,
                           const cCellGrid<cEdChara>& vSrcChara, const cCellGrid<cEdItem>& vSrcItem, int nFlags);

    // The free physical memory that Alloc measures (tests put a figure of their own).
    typedef unsigned long long (*FreeMemoryQuery)();
    static FreeMemoryQuery SetFreeMemoryQuery(FreeMemoryQuery pfn);
    // The free physical memory as the history sees it (the query set above).
    static unsigned long long FreeMemory();

    cUndoStack m_Undo;
    cUndoStack m_Redo;

private:
    void Step(cUndoStack& from, cUndoStack& to, cCellGrid<cEdBlock>& vBlock, cCellGrid<cEdChara>& vChara,
              cCellGrid<cEdItem>& vItem);
    static bool IsUsable(const cUndoStack& side, size_t nCells);
};
