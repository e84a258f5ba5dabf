// What the world map editor keeps between mouse events and between openings of its window,
// apart from the map itself: the layer, the brush, the chosen chip or event template, the
// range being picked, the event clipboard, the choices of each layer and the undo history.
#pragma once
#include "model/world/WorldEvent.h"
#include <list>
#include <vector>

const int WORLD_BRUSH_ROWS = 150;
const int WORLD_BRUSH_COLS = 200;
const int WORLD_UNDO_STEPS = 3;

// The choices that each layer keeps while the other is active.
struct sWorldLayerState {
    int nTool;
    int bRangeMode;
    int nSelIndex;
    int nPaletteRow;
    int nBrushW;
    int nBrushH;
};

class cWorldEditState {
public:
    cWorldEditState();
    // A fresh opening: the chip layer, a 1 x 1 brush, no range, no clipboard flag and no
    // history; the event layer has the first template chosen when the map holds events.
    void Reset();
    void ClearUndo();

    // The layer switch: the leaving layer's choices saved, the new one's brought back, then
    // the open world map window (through the layer hook) shows the layer. Other values than 0
    // and 1 do nothing.
    void SetLayer(int nLayer);
    void ToggleLayer();
    // The pen (tool 0) ends a range.
    void SetTool(int nTool);
    void SaveLayerState(int nLayer);
    void RestoreLayerState(int nLayer);

    // The estimated bytes of one undo step of this map.
    static unsigned long long SnapshotBytes(const std::vector<int>& vCells, const std::vector<cEdWorldEvent>& vEvents);
    // One step (copies of the cells and the placed events) onto a pair of lists, the oldest
    // dropped beyond WORLD_UNDO_STEPS. When the free memory is not above one step, the whole
    // history is dropped instead and false returned: the edit goes on without a step.
    bool PushUndo(std::list<std::vector<int>>& lstCells, std::list<std::vector<cEdWorldEvent>>& lstEvents,
                  const std::vector<int>& vCells, const std::vector<cEdWorldEvent>& vEvents);
    // One step back or forward; nothing when there is none, or when the present state could
    // not be kept for the way back (the history is gone then).
    void Undo(std::vector<int>& vCells, std::vector<cEdWorldEvent>& vEvents);
    void Redo(std::vector<int>& vCells, std::vector<cEdWorldEvent>& vEvents);

    int m_nLayer;       // 0 map chips, 1 events
    int m_nTool;        // only the pen (0) exists
    int m_bRangeMode;
    int m_anBrush[WORLD_BRUSH_ROWS][WORLD_BRUSH_COLS];  // chip numbers, row by row
    cEdWorldEvent m_evTemplate;       // the chosen template, placed by the pen
    cEdWorldEvent* m_pEventAtCursor;  // the placed event the popup menu opened on
    int m_bHasClipboard;
    cEdWorldEvent m_evClipboard;
    int m_nSelIndex;    // chip or template chosen; -1 none
    int m_nPaletteRow;
    int m_nAnchorX;     // where a right-button range started; -1 none
    int m_nAnchorY;
    int m_nBrushW;
    int m_nBrushH;
    int m_bSelecting;
    sWorldLayerState m_aLayerState[2];
    std::list<std::vector<int>> m_lstUndoCells;
    std::list<std::vector<cEdWorldEvent>> m_lstUndoEvents;
    std::list<std::vector<int>> m_lstRedoCells;
    std::list<std::vector<cEdWorldEvent>> m_lstRedoEvents;
    // Told the new layer after every SetLayer (the world map window while it is open).
    void (*m_pfnLayerHook)(int nLayer);
};

extern cWorldEditState g_WorldEditState;
