// The stage editor's transient state: which stage is open and what has changed, the current
// palette kind, the tools, the palette selection and the pen, the palette clipboard, the
// entries and data windows being edited, the copy buffers of the behaviour editors and the
// undo history of the open stage. One global object that lives for the whole run; nothing of
// it is saved.
#pragma once
#include "editor/app/UndoHistory.h"
#include "model/flow/Cond.h"
#include "model/flow/EdCmd.h"
#include "model/flow/EdFlow.h"
#include "model/flow/EdKeyCond.h"
#include "model/palette/PaletteEntry.h"
#include "model/stage/StageEditState.h"
#include <boost/shared_ptr.hpp>
#include <string>
#include <vector>

class cBlockDataWnd;
class cCharaDataWnd;
class cItemDataWnd;

// The five pen buttons of the palette windows.
enum ePenTool { PEN_NORMAL = 0, PEN_LINE = 1, PEN_RECT = 2, PEN_FILL = 3, PEN_EDIT = 4 };
// The stage view's own tool while the right button picks a range.
const int STAGE_TOOL_RANGE = 5;
// Where a data window's entry comes from (g_nEditSource).
enum eEditSource { EDITSRC_CELL = 0, EDITSRC_STAGE = 1, EDITSRC_COMMON = 2, EDITSRC_DEFAULT = 3 };

// The saved selection of one palette kind.
struct cKindState {
    int m_nSel;
    int m_nBrushW;
    int m_nBrushH;
    cKindState() : m_nSel(0), m_nBrushW(1), m_nBrushH(1) {}
};

// The stage's own part of the state (the stage file, the modified flags, the palette kind,
// the tools, the pen, the range and the brush, the command records) is the model's
// cStageEditState; g_StageEditState is this object.
class cEditSession : public cStageEditState {
public:
    cEditSession();

    // The state of a fresh editor (also when the stage editor is rebuilt). The undo history,
    // the edit source, the condition clipboard, the per-kind states and the behaviour editors'
    // state stay as they are.
    void Reset();

    // The user's choice of a palette kind (menu, tool bar, keyboard).
    void SelectPaletteKind(int nKind);
    // The stage view opens the data window of a cell of another layer: the kind shown now is
    // the one to go back to when the window closes.
    void SelectPaletteKindTemp(int nKind);
    void NextPaletteKind();
    // Kinds 0 to 2 switch the saved selection and show that kind's palettes; any other value
    // only clears the palette clipboard.
    void ApplyPaletteKind(int nKind);
    void SetPenTool(int nTool);
    void SetRightClickMode(int nMode);
    void ClearClipboard();
    void SaveKindState(int nKind);
    void LoadKindState(int nKind);

    // Of the stage's part: m_nKind is the current palette kind (eListType), m_nPenTool a
    // ePenTool, m_nStageTool what the stage view applies (the pen tool, 3 for PEN_EDIT,
    // STAGE_TOOL_RANGE while the right button picks a range), m_nRightClickMode the right
    // button in a palette (0 the data window, 1 the palette menu), m_nSelPalette the palette
    // that holds the selection (0 common, 1 stage), m_nEditIndex its selected entry
    // (g_nEditIndex), m_nRangeX/Y the cell where a range starts (-1 none), m_nBrushW/H the
    // pen's size in cells.

    // The graphic picker's last sheet and chip.
    int m_nPickKind;
    int m_nPickNo;
    // The palette clipboard: one entry per kind, only the current kind's used.
    boost::shared_ptr<cEdBlock> m_spClipBlock;
    boost::shared_ptr<cEdChara> m_spClipChara;
    boost::shared_ptr<cEdItem> m_spClipItem;
    int m_bClipFull;
    int m_nClipSource;   // the entry cut or copied
    int m_nClipPalette;  // 0 common, 1 stage
    int m_bClipCut;      // the entry leaves its source when it is inserted elsewhere
    // The stage view's line and rectangle tools (m_bDragging is their drag flag).
    int m_nLineX, m_nLineY;
    int m_nRectX, m_nRectY;
    int m_nRectW, m_nRectH;
    cKindState m_aKindState[LIST_TYPE_COUNT];
    cUndoHistory m_Undo;
};

extern cEditSession g_EditSession;

// Where the data window being opened takes its entry from (eEditSource), the record it edits
// and the entry's number in its palette (also the palette selection; -1 none).
extern int g_nEditSource;
extern cEdBlock* g_lpEditBlock;
extern cEdChara* g_lpEditChara;
extern cEdItem* g_lpEditItem;
extern int& g_nEditIndex;  // g_EditSession.m_nEditIndex
// The data window last opened of each kind: a window sets its own pointer and clears the
// other two when it is made, and clears its own when it goes.
extern cBlockDataWnd* g_lpBlockEditWnd;
extern cCharaDataWnd* g_lpCharaEditWnd;
extern cItemDataWnd* g_lpItemEditWnd;

// Copy buffers of the behaviour editors that outlive their windows.
extern std::vector<cCond> g_vCondClipboard;
extern std::vector<cCond> g_vStartCondClipboard;
extern std::vector<cEdKeyCond> g_vKeyCondClipboard;
extern std::vector<cEdFlow> g_vFlowClipboard;
extern std::vector<cEdCmd> g_vCmdClipboard;
extern std::vector<cEdCmd> g_vItemCmdClipboard;
// The flows the flow page edits and the flow change the flow-operation dialog is set up for.
extern std::vector<cEdFlow>* g_lpEditFlows;
extern int g_nFlowChangeOp;
extern int g_nFlowChangeId;

// Set while a launched player runs (from its launch until it reports its end); no undo
// snapshot is taken meanwhile.
extern int g_bTestPlayRunning;
