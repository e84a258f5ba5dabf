// The stage editor window with its palette and group windows, made as the editor makes them
// over an open stage, for the tests of the stage view and the palette windows: the mouse as
// the view receives it, keys, commands, boxes answered by the test.
#pragma once
#include "common/wnd/WndManager.h"
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "tests/common/wnd/WndTestSupport.h"
#include "tests/editor/app/EditorRulesState.h"

class StageViewTest : public WndTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // A stage of w x h cells open in the editor, its undo history allocated.
    void OpenStage(int w = 30, int h = 20, int nUndo = 3);
    cStageEditWnd& Make();
    void Close();

    // A mouse message at the middle of a cell (or at a view pixel) as the window receives it.
    void MouseAtCell(UINT uMsg, int x, int y, WPARAM wKeys = 0);
    void MouseAtPixel(UINT uMsg, int px, int py, WPARAM wKeys = 0);
    void Key(WPARAM wKey);
    // Shift held for GetKeyState while alive.
    struct cShift {
        cShift();
        ~cShift();
    };
    // The colour on the screen at a view pixel.
    COLORREF ScreenAt(int px, int py);
    cPaletteWnd& Palette(int nTool) { return *static_cast<cPaletteWnd*>(m_pWnd->m_apToolWnd[nTool]); }
    int BlockAt(int x, int y) { return g_Stage.m_vCellBlock.Get((size_t)g_Stage.CellIndex(x, y)).m_sGraphicNo; }
    int CharaAt(int x, int y) { return g_Stage.m_vCellChara.Get((size_t)g_Stage.CellIndex(x, y)).m_sGraphicNo; }
    int ItemAt(int x, int y) { return g_Stage.m_vCellItem.Get((size_t)g_Stage.CellIndex(x, y)).m_sGraphicNo; }
    int UndoDepth() { return g_EditSession.m_Undo.UndoDepth(); }

    cStageEditWnd* m_pWnd = nullptr;
};
