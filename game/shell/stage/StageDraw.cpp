/*
 * Draws a frame of the stage scene onto the back buffer, from the back: background layers behind,
 * pictures and effects behind, blocks behind, the object passes and distance ranges. Then come
 * front blocks and background layers, the sight mask, front pictures and effects, and messages.
 * Last are the screen effect, status, time, bottom text, palette animation and the tint.
 * Background offsets advance in AdvanceBackScroll before the layers are tiled from BackTileStart.
 * Every batch opened with DrawBatchBegin is flushed within the same step.
 */
#include "game/shell/stage/StageDraw.h"
#include "game/shell/stage/DistanceRanges.h"
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/engine/PlayHooks.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/EffectRuntime.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/ScreenFxDraw.h"
#include "game/shell/stage/ScreenTint.h"
#include "game/shell/stage/StageResources.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <cmath>

// Gives the first source column or row of a tiled layer: the view position (rounded when
// bRoundHalf), less the border of 32-pixel cells, times the rate, plus the auto offset, truncated
// and wrapped into 0..nSize-1. View 100.6, border 1, rate 0.5, rounded: (101 - 32) * 0.5 = 34.5,
// so 34. View 0 gives -16, wrapped to 48 for size 64. A size of 0 or less gives 0.
int BackTileStart(double dViewPos, int nBorder, double dRate, double dOffset, int bAuto, bool bRoundHalf, int nSize)
{
    int nPos = bRoundHalf ? (int)(dViewPos + 0.5) : (int)dViewPos;
    double d = (nPos - nBorder * 32) * dRate;
    if (bAuto) d += dOffset;
    int n = (int)d;
    if (nSize <= 0) return 0;
    n %= nSize;
    if (n < 0) n += nSize;
    return n;
}

cStageDraw::cStageDraw(cStageScene& scene)
    : m_Scene(scene), m_nState(2), m_bStatusShow(1), m_bHideForMenu(0), m_bNoCharaBatch(0), m_nFrameCounter(0),
      m_bRebuildShotSheets(false), m_bHeroVanished(false), m_bPlayFile(0), m_bDirectStart(0), m_bEditorStarted(0)
{
    // The scene calls this when an actor's sight changes, rebuilding that actor's mask.
    m_Scene.m_fnSightChanged = [](const cGameActor& a) { RebuildSightMaskOf(a); };
}

// The scene is left with no sight callback once this draw is gone.
cStageDraw::~cStageDraw() { m_Scene.m_fnSightChanged = nullptr; }

std::string BottomText(int bPlayFile, int bDirectStart, int bEditorStarted)
{
    // Text 30 for a play file not started directly, text 29 when started from the editor, else
    // none; a number beyond the system's texts also gives an empty string.
    int n = bPlayFile && !bDirectStart ? 30 : bEditorStarted ? 29 : -1;
    if (n < 0 || (size_t)n >= g_System.m_vText.size()) return std::string();
    return g_System.m_vText[(size_t)n];
}

// Centres the text on 320 as if each counted character were 16 pixels wide, so 10 characters start
// at 240.
int BottomTextX(const std::string& s) { return 320 - 8 * CountChars(s.c_str()); }

void cStageDraw::AdvanceBackScroll()
{
    // State 3 leaves the offsets as they are.
    if (m_nState == 3) return;
    // Only the first eight layers are handled, here and in DrawBackLayers.
    for (size_t j = 0; j < g_Stage.m_vBack.size() && j < 8; j++) {
        cEdStageBack& b = g_Stage.m_vBack[j];
        DDSURFACEDATA* p = SlotSD(SURFACE_BACK_FIRST + (int)j);
        int w = p ? p->nWidth : 0, h = p ? p->nHeight : 0;
        // The current offsets of a layer are its two run-time doubles.
        if (b.m_bAutoScrollX) {
            b.m_dSpare1 -= b.m_dAutoScrollX;
            // One wrap step keeps the offset inside the picture: offset 2, speed 5 and width 64
            // give -3, then 61.
            if (b.m_dSpare1 < 0) b.m_dSpare1 += w;
            else if (b.m_dSpare1 >= w) b.m_dSpare1 -= w;
        }
        if (b.m_bAutoScrollY) {
            b.m_dSpare2 -= b.m_dAutoScrollY;
            if (b.m_dSpare2 < 0) b.m_dSpare2 += h;
            else if (b.m_dSpare2 >= h) b.m_dSpare2 -= h;
        }
    }
}

void cStageDraw::DrawBackLayers(DDSURFACEDATA* t, bool bFront)
{
    const std::vector<cEdStageBack>& v = g_Stage.m_vBack;
    bool bAnyVisible = false;
    for (size_t j = 0; j < v.size() && j < 8; j++)
        if (v[j].m_bShown) bAnyVisible = true;
    // With no shown layer, the behind pass only fills the screen with colour 16.
    if (!bFront && !bAnyVisible) {
        DrawFill(t, 0, 0, 640, 480, 16);
        return;
    }
    int nDrawn = 0;
    for (size_t j = 0; j < v.size() && j < 8; j++) {
        const cEdStageBack& b = v[j];
        // Each pass draws only the shown layers of its own side.
        if (!b.m_bShown || (b.m_bFrontOfChara != 0) != bFront) continue;
        // A colour layer fills the whole screen and counts as drawn.
        if (b.m_bByColor) {
            DrawFill(t, 0, 0, 640, 480, b.m_nColorNo);
            nDrawn++;
            continue;
        }
        int nSlot = SURFACE_BACK_FIRST + (int)j;
        // An image layer whose slot is not loaded, or whose picture is empty, is skipped and not
        // counted.
        if (!SlotLoaded(nSlot)) continue;
        DDSURFACEDATA* p = SlotSD(nSlot);
        int w = p->nWidth, h = p->nHeight;
        if (w <= 0 || h <= 0) continue;
        int sx0 = BackTileStart(m_Scene.m_AxisX.m_dPos, m_Scene.m_AxisX.m_nBorder, b.m_dScrollX, b.m_dSpare1,
                                b.m_bAutoScrollX, true, w);
        int sy0 = BackTileStart(m_Scene.m_AxisY.m_dPos, m_Scene.m_AxisY.m_nBorder, b.m_dScrollY, b.m_dSpare2,
                                b.m_bAutoScrollY, false, h);
        // The first layer drawn behind is blitted with flag 0; every later one, and each front
        // layer, with 1.
        int nFlags = (!bFront && nDrawn == 0) ? 0 : 1;
        DrawBatchBegin(false);
        int y = 0, sy = sy0;
        // Tiles start at the offsets, so the first row is h - sy0 high and the first column w -
        // sx0 wide; whole pictures follow until the screen is covered, and the 1000 caps bound
        // both loops.
        for (int nRow = 0; nRow < 1000 && y < 480; nRow++) {
            int th = h - sy;
            int x = 0, sx = sx0;
            for (int nCol = 0; nCol < 1000 && x <= 639; nCol++) {
                int tw = w - sx;
                DrawBlt(t, x, y, tw, th, p, sx, sy, nFlags);
                x += tw;
                sx = 0;
            }
            y += th;
            sy = 0;
        }
        DrawBatchFlush();
        nDrawn++;
    }
    // If all shown layers are in front or unloaded, the behind pass still fills the screen with
    // colour 16.
    if (!bFront && nDrawn == 0) DrawFill(t, 0, 0, 640, 480, 16);
}

void cStageDraw::DrawBlockLayer(DDSURFACEDATA* t, bool bFront)
{
    cStageScene& s = m_Scene;
    DrawBatchBegin(true);
    DrawBatchAdd(SlotSD(43));
    int vx = (int)s.m_AxisX.m_dPos, vy = (int)s.m_AxisY.m_dPos;
    // floor keeps a negative view on the right cell: view 100 gives cell 3 drawn at x = -4, and
    // view -5 gives cell -1 at x = -27, since -5 & 31 is 27.
    int c0 = (int)std::floor(vx / 32.0), r0 = (int)std::floor(vy / 32.0);
    // 16 rows and 21 columns cover the 15 by 20 cells of the screen plus the partial ones of an
    // unaligned view.
    for (int dr = 0; dr < 16; dr++) {
        int r = r0 + dr;
        // Rows and columns outside the map are skipped.
        if (r < 0 || r >= s.m_AxisY.m_nCells) continue;
        for (int dc = 0; dc < 21; dc++) {
            int c = c0 + dc;
            if (c < 0 || c >= s.m_AxisX.m_nCells) continue;
            // In the cell array, a row is 2 to the power m_nShift cells long.
            cPlayCell& cell = s.Cell(c + (r << s.m_AxisX.m_nShift));
            const cEdBlock& b = cell.m_Block;
            // Empty blocks, blocks of the other side, transparent blocks and blocks whose
            // conditions fail are not drawn.
            if (b.IsEmptyEntry() || (b.m_cFrontOfChara != 0) != bFront || b.m_cTransparent) continue;
            if (!s.CheckBlockConds(cell)) continue;
            int x = 32 * dc - (vx & 31), y = 32 * dr - (vy & 31);
            cChipSrc src;
            src.Set(0, b.m_cGraphicKind, b.m_sGraphicNo, b.m_sGraphicFrame, nullptr, 0);
            DrawBlt(t, x, y, 32, 32, src.m_pSurface, src.m_nSrcX, src.m_nSrcY, 1);
            // The mark sheet in slot 43 holds 15 marks a column, so mark 17 is cut at (32, 64).
            if (b.m_cMarkShow == 1) {
                int m = b.m_sMarkNo;
                DrawBlt(t, x, y, 32, 32, SlotSD(43), (m / 15) * 32, (m % 15) * 32, 1);
            }
        }
    }
    DrawBatchFlush();
}

void cStageDraw::DrawPlayer(bool bFrozen)
{
    if (m_Scene.m_vPlayer.empty()) return;
    cGamePlayer& p = m_Scene.Hero();
    p.UpdateScreenRect();
    // While the hero is defeated, the vanish is drawn; m_bHeroVanished is set once DrawDefeated
    // reports it over, and cleared on any frame the hero is not defeated.
    if (p.m_bDefeated) {
        // The hero's vanish: what follows its end (retry, game over, restart) is the scene's.
        if (p.DrawDefeated(&sdBackBuffer, bFrozen)) m_bHeroVanished = true;
        return;
    }
    m_bHeroVanished = false;
    p.Draw(&sdBackBuffer, bFrozen);
    p.DrawHpGauge(&sdBackBuffer);
    p.DrawSpGauge(&sdBackBuffer);
}

bool cStageDraw::DrawChara(cGameChara& c, bool bFrozen)
{
    // Returns true only when a defeated character's vanish has ended, which makes the caller erase
    // it.
    if (c.m_bDefeated) {
        c.UpdateScreenRect();
        return c.DrawDefeated(&sdBackBuffer, bFrozen) != 0;
    }
    if (c.m_bActive) {
        c.UpdateScreenRect();
        // A transparent character still animates and shows its gauges, but has no picture or blink
        // icon.
        if (c.m_Chara.m_cTransparent) {
            c.StepAnimation(bFrozen);
            c.StepCharaEffect(bFrozen);
            c.DrawHpGauge(&sdBackBuffer);
            c.DrawSpGauge(&sdBackBuffer);
        } else {
            c.Draw(&sdBackBuffer, bFrozen);
            c.DrawHpGauge(&sdBackBuffer);
            c.DrawSpGauge(&sdBackBuffer);
            c.DrawBlinkIcon(&sdBackBuffer);
        }
    } else if (c.m_Effect.m_nNumber != 0) {
        c.UpdateScreenRect();
        c.StepAnimation(bFrozen);
        c.StepCharaEffect(bFrozen);
    }
    return false;
}

void cStageDraw::DrawObjectPasses(bool bFrozen)
{
    cStageScene& s = m_Scene;
    bool bUseZ = g_Stage.m_bUseZ != 0;
    // With Z in use, eight passes draw Z 0 to 7 in order, each object only in the pass of its Z,
    // so an object with another Z is drawn in none. Without Z, one pass draws everything. Within a
    // pass, the order is player, items, characters, shots.
    int nPasses = bUseZ ? 8 : 1;
    for (int n = 0; n < nPasses; n++) {
        auto zMatch = [&](int z) { return !bUseZ || z == n; };
        if (!s.m_vPlayer.empty() && zMatch(s.Hero().m_Chara.m_cZ)) DrawPlayer(bFrozen);
        // Items.
        DrawBatchBegin(true);
        DrawBatchAdd(SlotSD(43));
        for (cGameItem& it : s.m_lItem) {
            // Inactive and held items are skipped.
            if (!zMatch(it.m_Item.m_cZ) || !it.m_bActive || it.m_bHeld) continue;
            it.UpdateScreenRect();
            it.Draw(&sdBackBuffer, bFrozen);
        }
        DrawBatchFlush();
        // Characters.
        bool bBatch = DDIsDirect3D() && !m_bNoCharaBatch;
        if (bBatch) {
            DrawBatchBegin(true);
            DrawBatchAdd(SlotSD(2));
            DrawBatchAdd(SlotSD(3));
            // The special surfaces stand in groups of four; the first two of each group that has a
            // device texture join the batch.
            for (size_t i = 0; i + 1 < g_vSpecialSD.size(); i += 4) {
                if (!g_vSpecialSD[i].lpDT) continue;
                DrawBatchAdd(&g_vSpecialSD[i]);
                DrawBatchAdd(&g_vSpecialSD[i + 1]);
            }
            for (int k = 4; k <= 19; k++) DrawBatchAdd(SlotSD(k));
            for (int k : {20, 64, 21, 65, 40, 43, 42}) DrawBatchAdd(SlotSD(k));
            // Ten parts of sheet 50 join: x 0 and 64, each at y 208, 210, 212, 214 and 216.
            for (int sx : {0, 64})
                for (int sy = 208; sy <= 216; sy += 2) DrawBatchAdd(SlotSD(50), sx, sy);
        }
        for (cGameChara& c : s.m_lChara) {
            // Characters flagged m_bErasePending are skipped, and SweepErased runs only once the
            // loop is done.
            if (c.m_bErasePending || !zMatch(c.m_Chara.m_cZ)) continue;
            if (DrawChara(c, bFrozen)) s.EraseChara(c);
        }
        s.SweepErased();
        if (bBatch) DrawBatchFlush();
        // Shots and swords.
        DrawBatchBegin(false);
        for (cGameShot& sh : s.m_lShot) {
            // Only shots on the screen are drawn.
            if (!zMatch(sh.m_Shot.m_cZ) || !sh.IsOnScreen()) continue;
            sh.UpdateScreenRect();
            sh.Draw(&sdBackBuffer, bFrozen);
        }
        DrawBatchFlush();
    }
}

void cStageDraw::DrawStatus(DDSURFACEDATA* t)
{
    if (!m_bStatusShow) return;
    sStatusValues v;
    v.nTotalScore = g_Session.m_nTotalScore;
    v.nScore = g_Session.m_nScore;
    v.nLives = g_Session.m_nLives;
    // Without a player, the HP and SP values keep the defaults of sStatusValues.
    if (!m_Scene.m_vPlayer.empty()) {
        cGamePlayer& p = m_Scene.Hero();
        v.nHp = p.m_nCurHp;
        v.nMaxHp = p.m_Chara.m_nHp;
        v.nSp = p.m_nCurSp;
        v.nMaxSp = p.m_Chara.m_nSp;
    }
    DrawStatusBar(t, g_System.m_vStatusItem, v);
}

void cStageDraw::DrawTimeLeft(DDSURFACEDATA* t, bool bWarnSound)
{
    if (m_Scene.m_bNoTimeLimit) return;
    DrawTimeDigits(t, m_Scene.m_nTimeLeft);
    int nRate = StageFrameRate();
    // m_nFrameCounter counts only frames with bWarnSound, and a tick falls on every nRate-th of
    // them.
    bool bTick = bWarnSound && (m_nFrameCounter % nRate) == 0;
    if (bWarnSound) m_nFrameCounter++;
    // System sound 13, the time warning, plays on ticks while the time left is above 0 and at most
    // the stage's warning time.
    if (m_Scene.m_nTimeLeft > 0 && m_Scene.m_nTimeLeft <= g_Stage.m_nWarnTime && bTick) PlaySE(13);
}

void cStageDraw::RunScreenFx(bool bFrozen)
{
    sScreenFxFrame f;
    f.bFrozen = bFrozen;
    // Without a player, the effect centres on the middle of the screen.
    if (!m_Scene.m_vPlayer.empty()) {
        const cGamePlayer& p = m_Scene.Hero();
        f.nHeroX = p.m_rcScreen.left + p.m_nDrawW / 2;
        f.nHeroY = p.m_rcScreen.top + p.m_nDrawH / 2;
    }
    // On its hidden frames, the blink draws the background layers through this lambda, which holds
    // this draw.
    f.fnBackLayers = [this](bool bFront) { DrawBackLayers(&sdBackBuffer, bFront); };
    RunScreenEffect(m_Scene.m_Present.m_ScreenEffect, f);
}

void cStageDraw::DrawStage(bool bInPlay, bool bFrozen, bool bWarnSound, bool bBottomText)
{
    DDSURFACEDATA* t = &sdBackBuffer;
    // The shot cell sheets have no file: a lost device gives them back empty, marked re-created.
    DDSURFACEDATA* apShotSheet[2] = {SlotSD(64), SlotSD(65)};
    // A restored mark on either sheet asks for a rebuild; both marks are cleared after it, so one
    // loss rebuilds once.
    for (DDSURFACEDATA* p : apShotSheet)
        if (p && p->bRestored) m_bRebuildShotSheets = true;
    if (m_bRebuildShotSheets) {
        BuildShotCellSheets();
        for (DDSURFACEDATA* p : apShotSheet)
            if (p) p->bRestored = FALSE;
        m_bRebuildShotSheets = false;
    }
    // "互換性重視" draws the characters one by one, in the older overlap order.
    m_bNoCharaBatch = g_System.m_nCharaDrawType == 1;
    // A running screen effect reads the whole picture back: it is drawn into the redirect target.
    // Without one (a new try empties the record) the picture goes straight to the screen again.
    if (m_Scene.m_Present.m_ScreenEffect.m_nNumber != 0) DDSetBackRedirect(TRUE);
    else if (lpDTCon && lpDTCon->bBackRedirect) DDSetBackRedirect(FALSE);
    AdvanceBackScroll();
    DrawBackLayers(t, false);
    // Outside play, in state 3 with m_bHideForMenu set, only the background layers of both sides
    // and the tint are drawn.
    if (!bInPlay && m_nState == 3 && m_bHideForMenu) {
        DrawBackLayers(t, true);
        DrawScreenTint(m_Scene.m_Present.m_ScreenColor, bFrozen);
        return;
    }
    const double vx = m_Scene.m_AxisX.m_dPos, vy = m_Scene.m_AxisY.m_dPos;
    // The behind pictures and effects use the view position vx, vy, read once for the frame.
    DrawPictureList(m_Scene, t, false, bFrozen);
    DrawEffectList(m_Scene.m_Present.m_lEffect, t, false, bFrozen, vx, vy);
    DrawBlockLayer(t, false);
    DrawObjectPasses(bFrozen);
    DrawDistanceRanges(m_Scene, t, m_bEditorStarted != 0);
    DrawBlockLayer(t, true);
    DrawBackLayers(t, true);
    if (!m_Scene.m_vPlayer.empty()) m_Scene.Hero().DrawSightMask(t);
    DrawPictureList(m_Scene, t, true, bFrozen);
    DrawEffectList(m_Scene.m_Present.m_lEffect, t, true, bFrozen, vx, vy);
    DrawMessages(m_Scene, t, bFrozen);
    // The screen effect reads the picture as finished through the messages, so status, time,
    // bottom text and tint land untransformed on top.
    RunScreenFx(bFrozen);
    DrawStatus(t);
    DrawTimeLeft(t, bWarnSound);
    if (bBottomText) {
        std::string s = BottomText(m_bPlayFile, m_bDirectStart, m_bEditorStarted);
        if (!s.empty()) DrawFontText(1, t, BottomTextX(s), 456, s);
    }
    // The palette animation steps before the tint, which on an 8-bit DirectDraw screen blends the
    // palette.
    StepPaletteAnimation();
    DrawScreenTint(m_Scene.m_Present.m_ScreenColor, bFrozen);
}
