/*
 * Creates, draws and retires the stage's effect animations and picture overlays. An effect run
 * gets its motion from the effect pattern table, at the latest on its first draw. Each frame it
 * shows one cell of a strip laid out left to right in its surface, and the list drawer erases runs
 * whose motion has ended. A picture's surface and its definition are appended as a pair to
 * g_lPictureSD and g_lPictureDef, and the release walks both lists in step, so they must stay the
 * same length and order. The picture list drawer hands ended pictures to the play hooks before
 * erasing them.
 */
#include "game/shell/stage/EffectRuntime.h"
#include "common/util/Container.h"
#include "game/data/AnimeTables.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/PlayRandom.h"
#include "game/engine/PresentCmds.h"
#include "game/engine/Values.h"
#include "game/engine/StageScene.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StageResources.h"
#include "model/database/Database.h"
#include "model/system/SystemIni.h"

namespace {

// The database entry of an effect; null outside the list.
const cEdEffect* EffectDef(int n)
{
    if (n < 0 || (size_t)n >= g_Database.m_vEffect.size()) return nullptr;
    return &g_Database.m_vEffect[(size_t)n];
}

// Variant k (0 normal, 1 the second copy for stretched draws) of effect n's picture.
DDSURFACEDATA* EffectSurface(int n, int k)
{
    // ResourceIndex places effect n's variant k in g_vEffectSD; an index outside the vector gives
    // null instead of reading past its end.
    int i = ResourceIndex(n, EFFECT_FIRST, EFFECT_VARIANTS, k);
    if (i < 0 || (size_t)i >= g_vEffectSD.size()) return nullptr;
    return &g_vEffectSD[(size_t)i];
}

}  // namespace

void SetEffectAnime(cEffectRun& run)
{
    tAnimePatternList v;
    // The number is 16 bits wide: one with bit 15 set is negative, and the checked access
    // reports it and uses entry 0.
    if (!EffectPatternTable.empty()) v.push_back(VecAt(EffectPatternTable, (int)(short)run.m_nEffect));
    // An empty effect table leaves the pattern list empty.
    run.m_Anime.SetPatterns(v);
    run.m_Anime.Start(0, true);
    // Marks the motion as set, so DrawEffectRun does not set it again on the first draw.
    run.m_bAnimeSet = 1;
}

cEffectRun MakeHitEffect(int nEffect, double cx, double cy, int nScale)
{
    cEffectRun run;
    run.m_nEffect = nEffect;
    run.m_bFront = 1;
    run.m_bPause = 0;
    const cEdEffect* pDef = EffectDef(nEffect);
    const int cw = pDef ? pDef->m_nWidth : 0, ch = pDef ? pDef->m_nHeight : 0;
    // Example: a 32x24 effect at scale 2 with enlarging allowed becomes 64x48; otherwise scale is
    // forced to 1, so the jitter below stays within 4 pixels.
    if (pDef && pDef->m_nAllowEnlarge && nScale > 1) {
        run.m_nW = nScale * cw;
        run.m_nH = nScale * ch;
    } else {
        nScale = 1;
        run.m_nW = cw;
        run.m_nH = ch;
    }
    // Centres the box on (cx, cy): cx 100 with width 64 gives 68, plus a random shift between -8
    // and 8 at scale 2.
    run.m_nX = (int)cx - run.m_nW / 2 + PlayRandRange(-4 * nScale, 4 * nScale);
    run.m_nY = (int)cy - run.m_nH / 2 + PlayRandRange(-4 * nScale, 4 * nScale);
    SetEffectAnime(run);
    return run;
}

bool DrawEffectRun(cEffectRun& run, DDSURFACEDATA* lpTarget, bool bFrozen, double dViewX, double dViewY)
{
    const cEdEffect* pDef = EffectDef(run.m_nEffect);
    if (!pDef || pDef->m_vFrame.empty()) return true;
    if (!run.m_bAnimeSet) SetEffectAnime(run);
    int nCell;
    // A frozen stage holds the current cell unless the run's m_bPause is set; only Step advances,
    // and its ANIME_END ends the run before anything is drawn.
    if (!bFrozen || run.m_bPause) {
        nCell = run.m_Anime.Step();
        if (nCell == ANIME_END) return true;
    } else {
        nCell = run.m_Anime.GetCell();
    }
    // A negative cell is clamped to 0, so the source x below is never negative.
    if (nCell < 0) nCell = 0;
    const int x = (int)(run.m_nX - dViewX), y = (int)(run.m_nY - dViewY);
    const int cw = pDef->m_nWidth, ch = pDef->m_nHeight;
    // The width differs from the cell width only when MakeHitEffect enlarged it. The source column
    // is always nCell times the cell width: cell 3 of a 32-wide effect reads from x 96.
    if (cw != run.m_nW) {
        // Stretched: DirectDraw stretches in video memory only from the normal picture.
        const int k = DDIsDirectDraw() && g_IniSettings.DD_VideoStretch ? 0 : 1;
        DrawStretch(lpTarget, x, y, run.m_nW, run.m_nH, EffectSurface(run.m_nEffect, k), nCell * cw, 0, cw, ch, 1);
    } else {
        // Unscaled, m_nW equals the cell width, so nCell * m_nW is the same column.
        DrawBlt(lpTarget, x, y, run.m_nW, run.m_nH, EffectSurface(run.m_nEffect, 0), nCell * run.m_nW, 0, 1);
    }
    return false;
}

void DrawEffectList(std::list<cEffectRun>& list, DDSURFACEDATA* lpTarget, bool bFront, bool bFrozen, double dViewX,
                    double dViewY)
{
    // The batch is opened unsorted and flushed once after every run of this layer is drawn.
    DrawBatchBegin(false);
    for (auto it = list.begin(); it != list.end();) {
        // Runs on the other layer are skipped without being stepped.
        if ((it->m_bFront != 0) != bFront) {
            ++it;
            continue;
        }
        // erase returns the following element, so the walk goes on without skipping one.
        if (DrawEffectRun(*it, lpTarget, bFrozen, dViewX, dViewY)) it = list.erase(it);
        else ++it;
    }
    DrawBatchFlush();
}

// --- pictures ---------------------------------------------------------------------------------

bool LoadPictureSurface(const cPictureRun& pic)
{
    DDSURFACEDEF def = {};
    SetSurfaceDef(def, pic.m_strFile.c_str(), 1, pic.m_bSysMem, 0, 0, 0, 0, 0, 0, 0, 0);
    // The pair is appended before loading, so the loader fills the element that stays in the list;
    // on failure both are popped again, keeping the two lists the same length.
    g_lPictureDef.push_back(def);
    g_lPictureSD.push_back(DDSURFACEDATA());
    if (!LoadSurfaceFile(&g_lPictureSD.back(), g_lPictureDef.back())) {
        DDReleaseSurface(&g_lPictureSD.back());
        g_lPictureSD.pop_back();
        g_lPictureDef.pop_back();
        return false;
    }
    pic.m_lpSD = &g_lPictureSD.back();
    return true;
}

void ReleasePictureSurface(const cPictureRun& pic)
{
    if (!pic.m_lpSD) return;
    // The definition iterator advances with the surface iterator, so the definition at the same
    // position is erased along with its surface.
    auto def = g_lPictureDef.begin();
    for (auto it = g_lPictureSD.begin(); it != g_lPictureSD.end(); ++it, ++def) {
        if (&*it != pic.m_lpSD) continue;
        DDReleaseSurface(&*it);
        g_lPictureSD.erase(it);
        if (def != g_lPictureDef.end()) g_lPictureDef.erase(def);
        break;
    }
    // The pointer is cleared even when the surface was not found in the list.
    pic.m_lpSD = nullptr;
}

void PicturePlace(cPictureRun& pic, cStageScene* pScene, double dViewX, double dViewY, int& x, int& y)
{
    // A screen-following picture reuses the screen position stored at its first placement and
    // ignores the view from then on.
    if (pic.m_bFollowScreen && pic.m_bPosStored) {
        x = pic.m_nShownX;
        y = pic.m_nShownY;
        return;
    }
    int sx = pic.m_nStageX, sy = pic.m_nStageY;
    if (pic.m_bFollowBase) {
        cGameActor* a = pScene ? pScene->FindObjectById(pic.m_nBaseId) : nullptr;
        if (a) {
            a->UpdateScreenRect();
            const int w = EffectShownWidth(pic.m_nW, pic.m_nSize), h = PercentOf(pic.m_nH, pic.m_nSize);
            // Stage position = view + actor centre - half the shown size + offset. Example: view
            // 200, centre 150, width 40, offset 0 gives 330, which becomes screen x 130 below.
            pic.m_nLastX = (int)(dViewX + a->CenterX() - w / 2) + pic.m_nOffX;
            pic.m_nLastY = (int)(dViewY + a->CenterY() - h / 2) + pic.m_nOffY;
            pic.m_bLastPlace = 1;
        }
        // With the actor gone, the last stored place is kept; a picture that never found its actor
        // stays at its stage position.
        if (pic.m_bLastPlace) {
            sx = pic.m_nLastX;
            sy = pic.m_nLastY;
        }
    }
    x = sx - (int)dViewX;
    y = sy - (int)dViewY;
    if (pic.m_bFollowScreen) {
        pic.m_bPosStored = 1;
        pic.m_nShownX = x;
        pic.m_nShownY = y;
    }
}

bool DrawPictureRun(cPictureRun& pic, DDSURFACEDATA* lpTarget, bool bFrozen, cStageScene* pScene, double dViewX,
                    double dViewY)
{
    // Only time kind 2 counts frames, and only while play runs or the command waits. The count
    // ends the picture before it is drawn: with m_nFrames 3 it is drawn three times and ends on
    // the fourth call.
    if (pic.m_nTimeKind == 2 && (!bFrozen || pic.m_bPause) && --pic.m_nFrames < 0) return true;
    int x, y;
    PicturePlace(pic, pScene, dViewX, dViewY, x, y);
    const int w = EffectShownWidth(pic.m_nW, pic.m_nSize), h = PercentOf(pic.m_nH, pic.m_nSize);
    // Any size other than 100 stretches the whole m_nW x m_nH picture to the shown size.
    if (pic.m_nSize != 100) DrawStretch(lpTarget, x, y, w, h, pic.m_lpSD, 0, 0, pic.m_nW, pic.m_nH, 1);
    else DrawBlt(lpTarget, x, y, w, h, pic.m_lpSD, 0, 0, 1);
    return false;
}

void DrawPictureList(cStageScene& scene, DDSURFACEDATA* lpTarget, bool bFront, bool bFrozen)
{
    std::list<cPictureRun>& list = scene.m_Present.m_lPicture;
    const double vx = scene.m_AxisX.m_dPos, vy = scene.m_AxisY.m_dPos;
    for (auto it = list.begin(); it != list.end();) {
        // The || short-circuits, so pictures of the other layer are neither drawn nor counted
        // down.
        if ((it->m_bFront != 0) != bFront || !DrawPictureRun(*it, lpTarget, bFrozen, &scene, vx, vy)) {
            ++it;
            continue;
        }
        // The hook is called while the picture is still in the list; only then is it erased.
        PlayHooks().ReleasePicture(*it);
        it = list.erase(it);
    }
}
