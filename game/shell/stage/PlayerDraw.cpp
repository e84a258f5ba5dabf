// The hero's own drawing: the actor with its displayed boxes, and the mask that darkens what
// lies outside its sight.
#include "game/engine/GamePlayer.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include <algorithm>

namespace {

const int SIGHT_MASK_SLOT = 66;

}  // namespace

void cGamePlayer::Draw(DDSURFACEDATA* lpTarget, bool bFrozen)
{
    cGameActor::Draw(lpTarget, bFrozen);
    for (cBoxView& v : m_vBoxView) {
        if (v.m_nMode == 0) continue;
        // Every box but the block box is placed from the block box's corner.
        int x = m_rcScreen.left + m_nBoxOfsX, y = m_rcScreen.top + m_nBoxOfsY;
        const cHitBox* pBox = v.m_nType == 1 ? &m_CharaBox : v.m_nType == 2 ? &m_ItemBox : v.m_nType == 3 ? &m_ShotBox
                                                                                                          : nullptr;
        if (pBox) {
            x += pBox->m_nOfsX;
            y += pBox->m_nOfsY;
        }
        DrawBoxView(lpTarget, v, x, y);
    }
}

void cGamePlayer::DrawSightMask(DDSURFACEDATA* lpTarget)
{
    if (!lpTarget || m_Chara.m_cSightType == 0) return;
    DDSURFACEDATA* pMask = SlotSD(SIGHT_MASK_SLOT);
    if (!pMask) return;
    int W = pMask->nWidth, H = pMask->nHeight;
    // The mask's centre on the hero's centre.
    int x = W / 2 - m_nDrawW / 2 - m_rcScreen.left;
    int y = H / 2 - m_nDrawH / 2 - m_rcScreen.top;
    // The forward shapes reach ahead from the hero's back edge.
    if (m_Chara.m_cSightType == 2 || m_Chara.m_cSightType == 4) {
        int d = m_nDir ? 1 : -1;
        x += d * (m_nDrawW / 2) - d * SightToPixels(m_Chara.m_cSightRange);
    }
    x = std::max(0, std::min(x, W - 640));
    y = std::max(0, std::min(y, H - 480));
    DrawBlt(lpTarget, 0, 0, 640, 480, pMask, x, y, 1);
}
