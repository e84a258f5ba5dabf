// The picture of an item lying on the stage: its frame of its picture, enlarged by its size
// (an own bitmap that holds its cells already enlarged is stretched from that size), and its
// mark over it.
#include "game/engine/GameItem.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"

void cGameItem::Draw(DDSURFACEDATA* lpTarget, bool bFrozen)
{
    if (m_Item.m_cTransparent) return;
    int nCell = bFrozen ? m_Anime.GetCell() : m_Anime.Step();
    if (nCell < 0) nCell = 0;
    cChipSrc src;
    src.Set(2, m_Item.m_cGraphicKind, m_Item.m_sGraphicNo, m_Item.m_sGraphicFrame, this, nCell);
    int nSize = Scale();
    int x = m_rcScreen.left, y = m_rcScreen.top;
    bool bStretch = src.m_bPreScaled ? src.m_cPreScale != nSize : nSize > 1;
    if (bStretch)
        DrawStretch(lpTarget, x, y, m_nDrawW, m_nDrawH, src.m_pStretch, src.m_nSrcX, src.m_nSrcY,
                    m_nBaseDrawW * src.m_cPreScale, m_nBaseDrawH * src.m_cPreScale, 1);
    else
        DrawBlt(lpTarget, x, y, m_nDrawW, m_nDrawH, src.m_pSurface, src.m_nSrcX, src.m_nSrcY, 1);
    // "エディターでのみ表示" (2) shows no mark in play.
    if (m_Item.m_cMarkShow != 1) return;
    int n = m_Item.m_sMarkNo;
    int mx = (n / 15) * 32, my = (n % 15) * 32;
    if (nSize > 1)
        DrawStretch(lpTarget, x, y, m_nDrawW, m_nDrawH, g_pEffectMarkSD, mx, my, 32, 32, 1);
    else
        DrawBlt(lpTarget, x, y, 32, 32, SlotSD(43), mx, my, 1);
}
