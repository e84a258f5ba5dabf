// The drawing of the stage view into its picture: the visible cells of the three layers (items
// small, so the block and the character of a cell stay visible), the white grid, the guides
// of the screen centre, the scroll limits and the preview of the tool in hand.
#pragma once
#include "common/wnd/GdiBmp.h"
#include "editor/app/view/PenTools.h"

const COLORREF VIEW_GUIDE_COLOR = RGB(255, 64, 32);
const COLORREF VIEW_LIMIT_COLOR = RGB(32, 255, 64);
const COLORREF VIEW_RANGE_COLOR = RGB(255, 0, 128);  // while a range is picked
const COLORREF VIEW_TOOL_COLOR = RGB(128, 0, 255);

// What the preview shows: the stage tool, the pens and the drag in progress.
struct sViewPreview {
    int nStageTool;   // 0..3 the pen tools (3 fill and edit), 5 a range
    int nKind;        // the current palette kind
    bool bAll;        // Shift: the three pens
    bool bDragging;   // the drag flag of line, rectangle and range
    bool bLDown;      // the left button is down
    sCellPos mouse;
    sCellPos lineStart;
    sCellPos rectStart;
    sCellPos rangeStart;
    const std::vector<cEdBlock>* pvBlock;
    const std::vector<cEdChara>* pvChara;
    const std::vector<cEdItem>* pvItem;
    int nBrushW, nBrushH;
};

// The view of nViewW x nViewH pixels whose first cell is (nLeft, nTop); no preview when pPreview
// is null.
void PaintStageView(cGdiBmp& bmp, const cEdStage& st, int nViewW, int nViewH, int nLeft, int nTop,
                    const sViewPreview* pPreview);
