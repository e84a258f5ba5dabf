// The picture of a shot or a sword. Shots are cut from the two shot sheets (slot 20 facing
// left, 21 its mirror facing right), whose 16 x 16 images stand eight to a row: the two frames
// of shot g lie side by side at column pair g / 30 of row g % 30, the same places from which
// the shot cell sheets are built. A sword shows the part of its sword type's picture that its
// current position names.
#include "game/engine/Shot.h"
#include "common/util/Container.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StageResources.h"
#include "model/database/Database.h"

namespace {

const int SHOT_SHEET_LEFT = 20, SHOT_SHEET_RIGHT = 21;
const int SHOT_IMAGE = 16;

}  // namespace

void cGameShot::Draw(DDSURFACEDATA* lpTarget, bool bFrozen)
{
    if (m_Shot.m_cTransparent) return;
    int nFrame = bFrozen ? m_Anime.GetCell() : m_Anime.Step();
    if (nFrame < 0) nFrame = 0;
    int nSize = m_Shot.m_cGiant > 1 ? m_Shot.m_cGiant : 1;
    int x = m_rcScreen.left, y = m_rcScreen.top;
    if (m_bShot) {
        int g = m_nGraphic;
        int sx = ((g / 30) * 2 + (nFrame & 1)) * SHOT_IMAGE, sy = (g % 30) * SHOT_IMAGE;
        int nSlot = m_nDir ? SHOT_SHEET_RIGHT : SHOT_SHEET_LEFT;
        if (nSize <= 1) {
            DrawBlt(lpTarget, x, y, SHOT_IMAGE, SHOT_IMAGE, SlotSD(ChooseSurfaceSlot(nSlot, 0)), sx, sy, 1);
        } else {
            // DirectDraw stretches from the system-memory twin unless it may read video memory.
            DDSURFACEDATA* p = SlotSD(ChooseSurfaceSlot(nSlot, VideoStretch() ? 0 : 1));
            DrawStretch(lpTarget, x, y, m_nDrawW, m_nDrawH, p, sx, sy, SHOT_IMAGE, SHOT_IMAGE, 1);
        }
        return;
    }
    const cEdSwordType& t = VecAt(g_Database.m_vSwordType, m_Shot.m_cMoveType);
    const cEdSwordPos& p = VecAt(t.m_vPos, m_nSwordPos);
    int nFace = m_nDir ? 1 : 0;
    bool bStretch = nSize > 1;
    // Variants 0 and 1 are the two facings' pictures, 2 and 3 their system-memory twins.
    int nVariant = nFace + (bStretch && !VideoStretch() ? 2 : 0);
    int nIndex = ResourceIndex(m_Shot.m_cMoveType, SWORD_FIRST, SWORD_VARIANTS, nVariant);
    if (nIndex < 0 || (size_t)nIndex >= g_vSwordSD.size()) return;
    DDSURFACEDATA* pSrc = &g_vSwordSD[(size_t)nIndex];
    if (!bStretch)
        DrawBlt(lpTarget, x, y, p.m_nWidth, p.m_nHeight, pSrc, p.m_nSrcX, p.m_nSrcY, 1);
    else
        DrawStretch(lpTarget, x, y, m_nDrawW, m_nDrawH, pSrc, p.m_nSrcX, p.m_nSrcY, p.m_nWidth, p.m_nHeight, 1);
}
