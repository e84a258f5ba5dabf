/*
 * Sets up an item from an entry with the built-in two-cell animation, places it on a cell and
 * grows it by the entry's size. SetupFromEntry stores the base sizes that SetCellPos later
 * restores, so it must run first. A held item becomes active at once and is not scaled at setup; a
 * lying item is scaled at setup and again on placement.
 */
#include "game/engine/GameItem.h"
#include "game/engine/PlayField.h"
#include "model/stage/OpenStage.h"

const tAnimePatternList& ItemAnimeTable()
{
    static const tAnimePatternList s_Table = {{{0, 15, 0}, {1, 15, 0}, {ANIME_LOOP, 0, 0}}};
    return s_Table;
}

cGameItem::cGameItem() : m_bHeld(0)
{
    m_Item.m_cGraphicKind = 2;  // "アイテム"
    m_Item.m_sGraphicNo = 0;
    m_Item.m_cShowOverHead = 1;
    m_Item.m_cSize = 1;
    m_Item.m_cZ = 6;
}

void cGameItem::SetupFromEntry(int nId, cEdItem& entry, int bHeld)
{
    if (entry.m_cSize == 0) entry.m_cSize = 1;
    m_Item = entry;
    int w = g_Stage.m_nItemCharaW, h = g_Stage.m_nItemCharaH;
    // The item flies through blocks (fly mode 1) with its box centred in the cell.
    Setup(nId, 0, 0, 0, m_Item.m_sGraphicNo, &ItemAnimeTable(), 0, 16 - w / 2, 16 - h / 2, w, h, 32, 32, 0, 1, 0);
    m_bScrollSync = 0;
    m_bHeld = bHeld;
    if (bHeld) m_bActive = 1;
    else SetScale(Scale(), 1, 1);
}

void cGameItem::SetCellPos(int nCol, int nRow, int nFlag)
{
    cPlayField& f = PlayField();
    m_dX = (nCol + f.m_AxisX.m_nBorder) * 32 + m_nBaseBoxOfsX + 0.5;
    m_dY = (nRow + f.m_AxisY.m_nBorder) * 32 + m_nBaseBoxOfsY;
    // Placed at scale 1, then grown from there.
    m_nW = m_nBaseW;
    m_nH = m_nBaseH;
    m_nBoxOfsX = m_nBaseBoxOfsX;
    m_nBoxOfsY = m_nBaseBoxOfsY;
    m_nDrawW = m_nBaseDrawW;
    m_nDrawH = m_nBaseDrawH;
    SetScale(Scale(), 1, nFlag);
    ClampToStageX(2);
    ClampToStageY(2);
}

void cGameItem::AdjustPosOnScale(int nNew, int nOld, int nFlag)
{
    if (nNew == nOld) return;
    // Moves up by the base height plus box offset per scale step: base height 24 and offset 8
    // going from 1 to 2 moves up 32.
    m_dY -= (nNew - nOld) * (m_nBaseH + m_nBaseBoxOfsY);
    ClampToStageY(2);
}
