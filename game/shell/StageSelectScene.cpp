/*
 * Runs challenge mode's world list. Init brings back the row and top kept in static fields,
 * selects that world's stage and ranking, and draws the list into a single 640×480 surface. The
 * select state redraws that surface only after a move or a switch and copies it with the cursor to
 * the back buffer every frame. Choosing a world loads its stage, sets the session's lives and
 * hands play to the stage scene, cancel goes to the title; the kept place outlives this object,
 * which the manager deletes when another scene type becomes current.
 */
#include "game/shell/StageSelectScene.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/graphics/Sound.h"
#include "game/shell/ChallengeList.h"
#include "game/shell/MenuSceneKit.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/StageNames.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"

namespace {
const int SLOT_WINDOW = 46, SLOT_ACCESSORY = 50;
const int s_anSlots[] = {SLOT_ACCESSORY, SLOT_WINDOW};
// Rows are 32 pixels high from y 160; the ranking panel's corner is at (352, 108).
const int LIST_X = 32, LIST_Y = 160, ROW_H = 32, PANEL_X = 352, PANEL_Y = 108;
const int TEXT_WORLD = 0, TEXT_BEST = 3, TEXT_TOTAL = 4;
const int TITLE_ITEM_CHALLENGE = 2;
}  // namespace

// Static, so the place survives the deletion of the scene object between visits.
int cStageSelectScene::s_nKeptRow = 0;
int cStageSelectScene::s_nKeptTop = 0;

cStageSelectScene::cStageSelectScene() : cScene(SCENE_STAGESELECT), m_nTop(0), m_nCount(0), m_nVisible(0)
{
    m_vState.push_back([this] { SelectMenu(); });
}

cStageSelectScene::~cStageSelectScene()
{
    ReleaseMenuPictures(s_anSlots, 2);
    DDReleaseSurfaceVec(m_vSD);
}

void cStageSelectScene::Init()
{
    RequestMusic(SysListValue(g_System.m_vBgmNo, 2), g_System.m_bbBgmLoop.size() > 2 ? g_System.m_bbBgmLoop[2] : 0, 2);
    if (!LoadMenuPictures(s_anSlots, 2)) return;
    g_Cursor.Reset();
    m_nCount = ChallengeWorldCount(g_Session);
    // The kept place, brought inside a list that may have become shorter.
    int nRow = s_nKeptRow, nTop = s_nKeptTop;
    // Kept row 12 in a list of 8 becomes row 7 and a kept top of 10 drops to 7; at most 10 rows
    // show, so row 15 with top 2 moves the top to 6.
    if (nRow >= m_nCount) nRow = m_nCount > 0 ? m_nCount - 1 : 0;
    if (nRow < 0) nRow = 0;
    if (nTop > nRow) nTop = nRow;
    if (nTop < nRow - 9) nTop = nRow - 9;
    if (nTop < 0) nTop = 0;
    m_nTop = nTop;
    m_nVisible = VisibleWorldRows(m_nCount, m_nTop);
    sRecEntry& e = *g_Cursor.Cur();
    e.nRow = nRow;
    e.nX = LIST_X;
    // Row 7 under top 3 puts the cursor at y 160 + 4 * 32 = 288.
    e.nY = LIST_Y + (nRow - m_nTop) * ROW_H;
    // Worlds are numbered from 1 and rows from 0.
    SelectWorld(nRow + 1);
    BuildPicture();
}

void cStageSelectScene::SelectWorld(int nWorld)
{
    g_Session.SetPlayStage(ChallengeStageName(nWorld), 0, 0, 0);
    // The ranking is read for the stage path just set, so SetPlayStage has to come first.
    if (RankingSwitchOn()) LoadRanking(g_RankingFile, 1, g_Session.m_strStagePath, 0, 0, 0);
}

void cStageSelectScene::BuildPicture()
{
    // The surface is made anew at each build; when it cannot be made the player closes.
    DDReleaseSurfaceVec(m_vSD);
    m_vDef.clear();
    if (!DDAddSurface(m_vSD, m_vDef, 640, 480, TRUE, 0, 0, nullptr)) {
        FatalQuit();
        return;
    }
    DrawPicture();
}

void cStageSelectScene::DrawPicture()
{
    // Without a surface (a failed build) nothing is drawn.
    if (m_vSD.empty()) return;
    DDSURFACEDATA* t = &m_vSD[0];
    DrawFill(t, 0, 0, 640, 480, 0);
    g_Font[2].DrawFrame(t, 1, 1, 638, 478);
    const std::vector<cEdSysText>& vTitle = g_System.m_vTitleMenu;
    if ((size_t)TITLE_ITEM_CHALLENGE < vTitle.size()) {
        const std::string& strHead = vTitle[TITLE_ITEM_CHALLENGE].m_strText;
        DrawFontText(2, t, 320 - CountChars(strHead.c_str()) * 16, 32, strHead);
    }
    const int nTotal = g_Session.m_nResultTotal;
    if (g_System.m_bChallengeTotalScore && nTotal > 0) {
        const std::string& w = SysText(TEXT_TOTAL);
        // The total line is centred at 16 pixels a character and digit plus one: a 4-character
        // label with 1234 is 144 wide and starts at x 248.
        const int nW = (CountChars(w.c_str()) + CountDigits(nTotal) + 1) * 16;
        DrawFontText(1, t, 320 - nW / 2, 88, w + std::to_string(nTotal));
    }
    const bool bPanel = RankingSwitchOn() && g_Session.m_nRankView != 0;
    const std::string& strWorld = SysText(TEXT_WORLD);
    // Columns of 32 pixels: the clear mark sits at column c and the best score two columns
    // further.
    const int c = CountChars(strWorld.c_str()) + 4;
    bool bFirst = true;
    for (const sWorldRow& r : LayoutWorldRows(g_Session, m_nTop, m_nCount)) {
        DrawFontText(2, t, 64, r.y, strWorld + std::to_string(r.nWorld));
        if (r.bCleared) DrawBlt(t, c * 32, r.y, 32, 32, SlotSD(SLOT_ACCESSORY), 96, 0, 1);
        if (g_System.m_bChallengeHighScore) {
            // The best-score heading goes once, above the first row shown, and not with the
            // ranking panel; a heading that would pass x 640 is moved left so that it ends there.
            if (bFirst && !bPanel) {
                const std::string& strBest = SysText(TEXT_BEST);
                const int n = CountChars(strBest.c_str());
                int x = (c + 2) * 32;
                if (x + n * 32 > 640) x = (20 - n) * 32;
                DrawFontText(2, t, x, r.y - 32, strBest);
            }
            DrawFontText(2, t, (c + 2) * 32, r.y, std::to_string(r.nBest));
        }
        bFirst = false;
    }
    if (bPanel) DrawRankingKind(g_RankingFile, t, PANEL_X, PANEL_Y, g_Session.m_nRankColumn, -1);
}

void cStageSelectScene::DrawScreen()
{
    if (!m_vSD.empty()) {
        // The restore after a lost device gives the picture back blank: it is drawn anew
        // before it is shown.
        if (m_vSD[0].bRestored) {
            // The flag is cleared first so the picture is drawn only once per restore.
            m_vSD[0].bRestored = FALSE;
            DrawPicture();
        }
        DrawBlt(&sdBackBuffer, 0, 0, 640, 480, &m_vSD[0], 0, 0, 0);
    }
    const sRecEntry& e = *g_Cursor.Cur();
    // The cursor is copied after the picture so it lies on top of it.
    DrawBlt(&sdBackBuffer, e.nX, e.nY, 32, 32, SlotSD(SLOT_ACCESSORY), 0, 0, 1);
}

void cStageSelectScene::FadeIn()
{
    // In 8-bit colour the picture is drawn again on every fade frame.
    if (nDDBpp == 8) DrawPicture();
    DrawScreen();
    if (MenuFadeStep(true)) SetState(SELECT_LIST);
}

void cStageSelectScene::SelectMenu()
{
    cPadRecord& pad = MenuPadStep(15);
    m_nCount = ChallengeWorldCount(g_Session);
    m_nVisible = VisibleWorldRows(m_nCount, m_nTop);
    g_Cursor.MoveList(&pad.m_wDir, 1, &m_nTop, LIST_Y, ROW_H, LIST_X, m_nVisible, m_nCount, 1, 1);
    // Counted again after MoveList, which may have moved the top.
    m_nVisible = VisibleWorldRows(m_nCount, m_nTop);
    PlayCursorSound(&pad.m_wDir, 3, 0);
    const int nRow = g_Cursor.Cur()->nRow;
    // Only a direction bit among the low four selects the world of the new row and redraws.
    if (pad.m_wDir & 15) {
        SelectWorld(nRow + 1);
        DrawPicture();
    }
    if ((pad.m_wButton & KEY_B1) && m_nCount > 0) {
        const std::string strName = ChallengeStageName(nRow + 1);
        // A refused stage has already shown its message; play stays in the list with the refuse
        // sound.
        if (!LoadChosenStage(strName)) {
            PlaySE(3);
            return;
        }
        PlaySE(1);
        cSaveData& s = g_Session;
        // The session's stage is set again from the file that loaded.
        s.SetPlayStage(g_Stage.m_strFile, 0, 0, 0);
        s.m_nStageNo = 1;
        s.m_nWorldNo = nRow + 1;
        // With lives unlimited both counts take UNLIMITED_LIVES; otherwise the current lives are
        // one less than the start, so a start of 3 leaves 2.
        if (SysListValue(g_System.m_vLivesInfinite, 1)) {
            s.m_nStartLives = s.m_nLives = UNLIMITED_LIVES;
        } else {
            s.m_nStartLives = SysListValue(g_System.m_vLives, 1);
            s.m_nLives = s.m_nStartLives - 1;
        }
        s.m_bFirstPart = 1;
        // The place is kept only when a world starts; cancel leaves the one from before.
        s_nKeptRow = nRow;
        s_nKeptTop = m_nTop;
        g_SceneManager.m_nNext = SCENE_STAGE;
        g_SceneManager.m_nPrevious = SCENE_STAGESELECT;
        SetState(SELECT_FADEOUT);
        return;
    }
    if (pad.m_wButton & KEY_B2) {
        PlaySE(2);
        g_SceneManager.m_nNext = SCENE_TITLE;
        g_SceneManager.m_nPrevious = SCENE_STAGESELECT;
        SetState(SELECT_FADEOUT);
        return;
    }
    if (pad.m_wButton & KEY_B3) {
        // With the ranking switch off the view is forced back to the list instead of toggled.
        if (RankingSwitchOn()) {
            PlaySE(6);
            g_Session.m_nRankView = !g_Session.m_nRankView;
        } else {
            g_Session.m_nRankView = 0;
        }
        DrawPicture();
    }
    // The ranking kind changes only when there are at least two of them.
    if ((pad.m_wButton & KEY_B4) && RankingSwitchOn() && CountRankingGenres(1) >= 2) {
        PlaySE(6);
        g_Session.StepToOpenStage(1, 1);
        DrawPicture();
    }
    // Shown on every frame that neither starts a world nor cancels, after any redraw above.
    DrawScreen();
    StepPaletteAnimation();
}

void cStageSelectScene::FadeOut()
{
    if (!MenuFadeStep(false)) return;
    // Once the fade has ended the back buffer is filled with colour 16, the cursor reset, and the
    // manager made to run the next type directly.
    DrawFill(&sdBackBuffer, 0, 0, 640, 480, 16);
    g_Cursor.Reset();
    g_SceneManager.m_nPrevious = SCENE_STAGESELECT;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
}
