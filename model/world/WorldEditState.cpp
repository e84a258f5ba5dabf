#include "model/world/WorldEditState.h"
#include "common/util/Container.h"
#include "model/world/World.h"

cWorldEditState::cWorldEditState()
    : m_anBrush(), m_pEventAtCursor(nullptr), m_bHasClipboard(0)
{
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
        m_evTemplate = VecAt(g_World.m_vTemplates, m_nSelIndex);
    } else {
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
