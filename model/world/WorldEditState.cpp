/*
 * Keeps the world map editor's state apart from the map: the active layer and each layer's saved
 * choices, the brush, the chosen chip or template, the range anchor, the clipboard and the undo
 * and redo histories. SetLayer moves the present choices into the leaving layer's slot, loads the
 * other layer's, then calls the layer hook. Undo and redo keep copies of the cells and placed
 * events in paired lists, and each step first stores the present state on the opposite history. A
 * step is kept only when free physical memory exceeds its estimated size; otherwise the whole
 * history is cleared.
 */
#include "model/world/WorldEditState.h"
#include "common/log/SystemInfo.h"
#include "common/util/Container.h"
#include "model/world/World.h"

cWorldEditState::cWorldEditState()
    : m_anBrush(), m_pEventAtCursor(nullptr), m_bHasClipboard(0), m_pfnLayerHook(nullptr)
{
    // Each layer starts as the pen with a 1 x 1 brush and the first entry chosen. Reset then
    // overrides the event layer.
    for (auto& s : m_aLayerState) s = sWorldLayerState{0, 0, 0, 0, 1, 1};
    Reset();
}

void cWorldEditState::Reset()
{
    m_pEventAtCursor = nullptr;
    m_nLayer = m_nTool = m_bRangeMode = m_nSelIndex = m_nPaletteRow = 0;
    m_nBrushW = m_nBrushH = 1;
    m_nAnchorX = m_nAnchorY = -1;
    m_bSelecting = 0;
    m_bHasClipboard = 0;
    sWorldLayerState& ev = m_aLayerState[1];
    // The template list is checked too: a map with events but no template has none to copy.
    if (!g_World.m_vEvents.empty() && !g_World.m_vTemplates.empty()) {
        ev.nSelIndex = 0;
        ev.nPaletteRow = 0;
        ev.nBrushW = ev.nBrushH = 1;
        // m_nSelIndex was set to 0 just above, so this copies the first template.
        m_evTemplate = VecAt(g_World.m_vTemplates, m_nSelIndex);
    } else {
        // With no template to choose, the event layer starts with nothing selected and a 0 x 0
        // brush.
        ev.nSelIndex = -1;
        ev.nPaletteRow = -1;
        ev.nBrushW = ev.nBrushH = 0;
    }
    ClearUndo();
}

void cWorldEditState::ClearUndo()
{
    m_lstUndoCells.clear();
    m_lstUndoEvents.clear();
    m_lstRedoCells.clear();
    m_lstRedoEvents.clear();
}

void cWorldEditState::SetLayer(int nLayer)
{
    if (nLayer != 0 && nLayer != 1) return;
    // Choices are swapped only on a real change. Otherwise saving and restoring the same slot
    // would discard the present choices.
    if (m_nLayer != nLayer) {
        SaveLayerState(m_nLayer);
        RestoreLayerState(nLayer);
    }
    m_nLayer = nLayer;
    // The hook is told even when the layer did not change.
    if (m_pfnLayerHook) m_pfnLayerHook(nLayer);
}

// This switches between 0 and 1; from layer 1, 2 exceeds 1 and gives 0.
void cWorldEditState::ToggleLayer() { SetLayer(m_nLayer + 1 > 1 ? 0 : m_nLayer + 1); }

void cWorldEditState::SetTool(int nTool)
{
    m_nTool = nTool;
    if (nTool == 0) m_bRangeMode = 0;
}

void cWorldEditState::SaveLayerState(int nLayer)
{
    if (nLayer != 0 && nLayer != 1) return;
    m_aLayerState[nLayer] = sWorldLayerState{m_nTool, m_bRangeMode, m_nSelIndex, m_nPaletteRow, m_nBrushW, m_nBrushH};
}

void cWorldEditState::RestoreLayerState(int nLayer)
{
    if (nLayer != 0 && nLayer != 1) return;
    const sWorldLayerState& s = m_aLayerState[nLayer];
    m_nTool = s.nTool;
    m_bRangeMode = s.bRangeMode;
    m_nSelIndex = s.nSelIndex;
    m_nPaletteRow = s.nPaletteRow;
    m_nBrushW = s.nBrushW;
    m_nBrushH = s.nBrushH;
}

unsigned long long cWorldEditState::SnapshotBytes(const std::vector<int>& vCells, const std::vector<cEdWorldEvent>& vEvents)
{
    // Each cell counts 4 bytes, each event 76 bytes and each page 16 more. A 20 x 15 map with one
    // one-page event gives 1200 + 92 = 1292.
    unsigned long long n = 4ull * vCells.size();
    for (const cEdWorldEvent& e : vEvents) n += 76ull + 16ull * e.m_vPages.size();
    return n;
}

bool cWorldEditState::PushUndo(std::list<std::vector<int>>& lstCells, std::list<std::vector<cEdWorldEvent>>& lstEvents,
                               const std::vector<int>& vCells, const std::vector<cEdWorldEvent>& vEvents)
{
    // Free memory must be strictly above the estimate.
    if (GetFreePhysMemory() <= SnapshotBytes(vCells, vEvents)) {
        ClearUndo();
        return false;
    }
    // The two lists of a pair always hold the same number of steps.
    while (lstCells.size() >= (size_t)WORLD_UNDO_STEPS && !lstCells.empty()) {
        lstCells.pop_front();
        if (!lstEvents.empty()) lstEvents.pop_front();
    }
    lstCells.push_back(vCells);
    lstEvents.push_back(vEvents);
    return true;
}

namespace {
// The last step of a pair becomes the present map and leaves the pair.
void TakeLastStep(std::list<std::vector<int>>& lstCells, std::list<std::vector<cEdWorldEvent>>& lstEvents,
                  std::vector<int>& vCells, std::vector<cEdWorldEvent>& vEvents)
{
    // ListAt takes the last element, whose contents are swapped into the map. The map's former
    // contents are dropped with that element, since the caller has already stored them on the
    // other history.
    vCells.swap(ListAt(lstCells, (int)lstCells.size() - 1));
    lstCells.pop_back();
    vEvents.swap(ListAt(lstEvents, (int)lstEvents.size() - 1));
    lstEvents.pop_back();
}
} // namespace

void cWorldEditState::Undo(std::vector<int>& vCells, std::vector<cEdWorldEvent>& vEvents)
{
    if (m_lstUndoCells.empty() || m_lstUndoEvents.empty()) return;
    // The present state goes onto the redo list first. If memory is short, both histories are
    // cleared and the map stays as it is.
    if (!PushUndo(m_lstRedoCells, m_lstRedoEvents, vCells, vEvents)) return;
    TakeLastStep(m_lstUndoCells, m_lstUndoEvents, vCells, vEvents);
}

void cWorldEditState::Redo(std::vector<int>& vCells, std::vector<cEdWorldEvent>& vEvents)
{
    if (m_lstRedoCells.empty() || m_lstRedoEvents.empty()) return;
    // This mirrors Undo: the present state is stored for the way back before the redo step is
    // taken.
    if (!PushUndo(m_lstUndoCells, m_lstUndoEvents, vCells, vEvents)) return;
    TakeLastStep(m_lstRedoCells, m_lstRedoEvents, vCells, vEvents);
}
