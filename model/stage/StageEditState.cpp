/*
 * Puts the stage editor's state into a fresh editor's condition: the constructor calls Reset,
 * which clears the path, flags and command records and leaves each pen holding one empty entry.
 */
#include "model/stage/StageEditState.h"

cStageEditState::cStageEditState()
{
    Reset();
}

void cStageEditState::Reset()
{
    m_strStagePath.clear();
    m_bStageOpen = m_bStageModified = m_bCommonModified = m_bWorldModified = 0;
    m_nKind = m_nReturnKind = 0;
    m_nPenTool = m_nStageTool = m_nRightClickMode = 0;
    m_nSelPalette = m_nEditIndex = 0;
    m_bDragging = 0;
    // One entry per pen fits the 1 x 1 brush set at the end, since a pen holds brush width x
    // height entries.
    m_vPenBlock.assign(1, cEdBlock());
    m_vPenChara.assign(1, cEdChara());
    m_vPenItem.assign(1, cEdItem());
    m_pMove.reset();
    m_pShot.reset();
    m_pCondList.reset();
    m_nRangeX = m_nRangeY = -1;
    m_nBrushW = m_nBrushH = 1;
}
