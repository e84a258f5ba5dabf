/*
 * Holds the stage editor's transient state in one global session, also reached as
 * g_StageEditState, beside the global pointers and copy buffers of the data windows.
 * SelectPaletteKind and SelectPaletteKindTemp set the kind to go back to, then ApplyPaletteKind
 * saves the old kind's selection and brush, loads the new one's, updates the stage edit window and
 * applies the pen and the right-click mode again. Every call of ApplyPaletteKind and
 * SetRightClickMode empties the palette clipboard.
 */
#include "editor/app/EditSession.h"
#include "editor/app/palette/PaletteWnd.h"
#include "editor/app/StageEditWnd.h"

cEditSession g_EditSession;
cStageEditState& g_StageEditState = g_EditSession;

int g_nEditSource = EDITSRC_CELL;
cEdBlock* g_lpEditBlock = nullptr;
cEdChara* g_lpEditChara = nullptr;
cEdItem* g_lpEditItem = nullptr;
int& g_nEditIndex = g_EditSession.m_nEditIndex;
cBlockDataWnd* g_lpBlockEditWnd = nullptr;
cCharaDataWnd* g_lpCharaEditWnd = nullptr;
cItemDataWnd* g_lpItemEditWnd = nullptr;

std::vector<cCond> g_vCondClipboard;
std::vector<cCond> g_vStartCondClipboard;
std::vector<cEdKeyCond> g_vKeyCondClipboard;
std::vector<cEdFlow> g_vFlowClipboard;
std::vector<cEdCmd> g_vCmdClipboard;
std::vector<cEdCmd> g_vItemCmdClipboard;
std::vector<cEdFlow>* g_lpEditFlows = nullptr;
int g_nFlowChangeOp = 0;
int g_nFlowChangeId = 0;

cEditSession::cEditSession() : m_nPickKind(0), m_nPickNo(0), m_nClipSource(0), m_nClipPalette(0)
{
    Reset();
}

void cEditSession::Reset()
{
    // The stage's part; the command dialogs' records stay with the behaviour editors' state.
    boost::shared_ptr<cEdMove> spMove = m_pMove;
    boost::shared_ptr<cEdShot> spShot = m_pShot;
    boost::shared_ptr<cCondList> spCondList = m_pCondList;
    // The base reset runs between the copy and the restore, so these three records come back
    // unchanged.
    cStageEditState::Reset();
    m_pMove = spMove;
    m_pShot = spShot;
    m_pCondList = spCondList;
    m_nLineX = m_nLineY = m_nRectX = m_nRectY = 0;
    m_nRectW = m_nRectH = 0;
    g_lpEditBlock = nullptr;
    g_lpEditChara = nullptr;
    g_lpEditItem = nullptr;
    g_lpBlockEditWnd = nullptr;
    g_lpCharaEditWnd = nullptr;
    g_lpItemEditWnd = nullptr;
    ClearClipboard();
}

void cEditSession::SelectPaletteKind(int nKind)
{
    // The chosen kind becomes the kind to go back to; the Temp form keeps the previous kind
    // instead.
    m_nReturnKind = nKind;
    ApplyPaletteKind(nKind);
}

void cEditSession::SelectPaletteKindTemp(int nKind)
{
    m_nReturnKind = m_nKind;
    ApplyPaletteKind(nKind);
}

void cEditSession::NextPaletteKind()
{
    // Wraps to 0 after the last kind.
    SelectPaletteKind(m_nKind + 1 >= LIST_TYPE_COUNT ? 0 : m_nKind + 1);
}

void cEditSession::ApplyPaletteKind(int nKind)
{
    if (nKind >= 0 && nKind < LIST_TYPE_COUNT) {
        // Choosing the kind already shown neither saves nor loads, so its selection stays.
        if (nKind != m_nKind) {
            SaveKindState(m_nKind);
            LoadKindState(nKind);
        }
        m_nKind = nKind;
        if (g_lpStageEditWnd) {
            g_lpStageEditWnd->UpdateKindMenu();
            g_lpStageEditWnd->UpdateKindButtons();
            // The palette windows are shown only while a stage is open; any kind other than block
            // or character shows the item windows.
            if (m_bStageOpen) {
                if (nKind == LIST_BLOCK) g_lpStageEditWnd->ShowBlockWindows();
                else if (nKind == LIST_CHARA) g_lpStageEditWnd->ShowCharaWindows();
                else g_lpStageEditWnd->ShowItemWindows();
            }
        }
        // Applied again so that the stage tool follows the pen; SetRightClickMode also clears the
        // clipboard.
        SetPenTool(m_nPenTool);
        SetRightClickMode(m_nRightClickMode);
        ShowPaletteButtons();
    }
    ClearClipboard();
}

void cEditSession::SetPenTool(int nTool)
{
    // Pen to stage tool: PEN_EDIT (4) maps to 3 and the other pens to their own number. A pen out
    // of range is stored, but the stage tool keeps its value.
    static const int s_anStageTool[] = {0, 1, 2, 3, 3};
    m_nPenTool = nTool;
    if (nTool >= 0 && nTool <= PEN_EDIT) m_nStageTool = s_anStageTool[nTool];
}

void cEditSession::SetRightClickMode(int nMode)
{
    m_nRightClickMode = nMode;
    ClearClipboard();
}

void cEditSession::ClearClipboard()
{
    // The source and palette of the last cut or copy stay; only the full flag, the cut flag and
    // the entries are cleared.
    m_bClipFull = 0;
    m_bClipCut = 0;
    m_spClipBlock.reset();
    m_spClipChara.reset();
    m_spClipItem.reset();
}

void cEditSession::SaveKindState(int nKind)
{
    // A kind out of range is ignored.
    if (nKind < 0 || nKind >= LIST_TYPE_COUNT) return;
    cKindState& k = m_aKindState[nKind];
    // The selection saved is g_nEditIndex, which is this session's m_nEditIndex.
    k.m_nSel = g_nEditIndex;
    k.m_nBrushW = m_nBrushW;
    k.m_nBrushH = m_nBrushH;
}

void cEditSession::LoadKindState(int nKind)
{
    if (nKind < 0 || nKind >= LIST_TYPE_COUNT) return;
    const cKindState& k = m_aKindState[nKind];
    g_nEditIndex = k.m_nSel;
    m_nBrushW = k.m_nBrushW;
    m_nBrushH = k.m_nBrushH;
}
