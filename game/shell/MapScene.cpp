/*
 * Runs the world map scene: the constructor registers Walk and EnterMenu as frame handlers, and
 * FadeIn and FadeOut handle the scene's two ends. Init loads the pictures, puts the cursor on the
 * session's map square and draws the whole view into the map slot. Each frame, DrawMapScreen
 * copies that slot to the back buffer and adds the hero, the lives and the stage texts. Walk and
 * EnterMenu share m_pPage, which LookAtCursor sets, and m_SavedPos, the square before the last
 * step. Leaving sets the next scene and switches to the fade-out state.
 */
#include "game/shell/MapScene.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/data/WorldLookup.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/graphics/Sound.h"
#include "game/shell/MapRules.h"
#include "game/shell/MenuSceneKit.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/StageNames.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <cstdio>
#include <cstring>

namespace {
const int SLOT_WINDOW = 46, SLOT_ACCESSORY = 50, SLOT_CHIPS = 53, SLOT_EVENTS = 54, SLOT_BACK = 55, SLOT_MAP = 68;
// The pictures that Init loads and the destructor releases together; SLOT_COUNT follows the
// array's length.
const int s_anSlots[] = {SLOT_BACK, SLOT_CHIPS, SLOT_EVENTS, SLOT_ACCESSORY, SLOT_WINDOW, SLOT_MAP};
const int SLOT_COUNT = (int)(sizeof(s_anSlots) / sizeof(s_anSlots[0]));
// The ranking panel's surface size and its screen position; 367 + 272 = 639 keeps it inside the
// 640-pixel screen.
const int PANEL_X = 367, PANEL_Y = 64, PANEL_W = 272, PANEL_H = 353;
const int ENTER_MENU_Y = 260;
const int TEXT_SCORE = 2, TEXT_ENTER = 10;
}  // namespace

// Static and not reset in Init, so the hero's animation carries on from one map visit to the next.
int cMapScene::s_nHeroCounter = 0;

cMapScene::cMapScene()
    : cScene(SCENE_MAP), m_nSubStep(0), m_nViewCol(0), m_nViewRow(0), m_nDrawnCol(0), m_nDrawnRow(0),
      m_pEvent(nullptr), m_pPage(nullptr), m_nFacing(0), m_SavedPos{}, m_InfoPos{-1, -1, 0, 0}, m_nStageScore(0),
      m_bLoaded(0)
{
    // The two frame handlers, in this order.
    m_vState.push_back([this] { Walk(); });
    m_vState.push_back([this] { EnterMenu(); });
}

cMapScene::~cMapScene()
{
    ReleaseMenuPictures(s_anSlots, SLOT_COUNT);
    DDReleaseSurfaceVec(m_vPanelSD);
}

void cMapScene::Init()
{
    // Music entry 1 of the system lists; when the list is shorter, the loop flag falls back to 0.
    RequestMusic(SysListValue(g_System.m_vBgmNo, 1),
                 g_System.m_bbBgmLoop.size() > 1 ? g_System.m_bbBgmLoop[1] : 0, 1);
    // The world's own background picture replaces the slot's file name before loading, cut to the
    // field's size.
    if (!g_World.m_strBackBmp.empty())
        lstrcpynA(g_SurfaceDef[SLOT_BACK].szFileName, g_World.m_strBackBmp.c_str(),
                  sizeof(g_SurfaceDef[SLOT_BACK].szFileName));
    // When loading fails, the rest of Init does not run.
    if (!LoadMenuPictures(s_anSlots, SLOT_COUNT)) return;
    g_Cursor.Reset();
    // Totals are recounted before LookAtCursor, because ActivePage compares each page's score
    // minimum with the total.
    g_Session.RecountTotal();
    sRecEntry& cur = *g_Cursor.Cur();
    cur.nCol = g_Session.m_nMapX;
    cur.nRow = g_Session.m_nMapY;
    cur.nX = MAP_HERO_X;
    cur.nY = MAP_HERO_Y;
    // The view's top-left cell keeps the hero at cell (9, 7) of the 20 x 15 view, which is pixel
    // (288, 224); a hero at (3, 2) gives (-6, -5), and DrawMap leaves the off-map cells in the
    // background colour.
    m_nViewCol = cur.nCol - MAP_VIEW_DX;
    m_nViewRow = cur.nRow - MAP_VIEW_DY;
    // A stored facing outside 0..3 falls back to down.
    m_nFacing = g_Session.m_nMapState >= 0 && g_Session.m_nMapState < 4 ? g_Session.m_nMapState : 0;
    LookAtCursor();
    // The saved square starts as the current square, so declining before any step leaves the hero
    // where he is.
    m_SavedPos = cur;
    BuildRankingPanel();
    // Showing the info and setting m_InfoPos here means Walk does not load it again for the same
    // square on its first frame.
    if (m_pPage && m_pPage->m_nType == MAP_PAGE_STAGE) {
        ShowStageInfo();
        m_InfoPos = cur;
    }
    // The automatic save after a stage.
    if (g_Session.m_bAutoSave && g_SceneManager.m_nPrevious == SCENE_STAGE && g_Session.m_nSaveSlot >= 0 &&
        g_Session.m_nSaveSlot < SAVE_SLOT_COUNT)
        g_Session.Capture(g_Session.m_nSaveSlot);
    // The view is drawn once before the fade-in, and m_nDrawnCol/Row record it.
    DrawMap();
    m_nSubStep = 0;
}

void cMapScene::LookAtCursor()
{
    const sRecEntry& cur = *g_Cursor.Cur();
    const POINT ptCursor = {cur.nCol, cur.nRow};
    // Looked up again every frame by Walk, since a changed flag or total can change which page is
    // in force.
    m_pEvent = FindEvent(g_World, ptCursor);
    m_pPage = ActivePage(m_pEvent, g_Session);
}

void cMapScene::FollowCursor()
{
    const sRecEntry& cur = *g_Cursor.Cur();
    m_nViewCol = cur.nCol - MAP_VIEW_DX;
    m_nViewRow = cur.nRow - MAP_VIEW_DY;
    // Redrawn only when the view scrolled; a step that stayed on the same square keeps the drawn
    // picture.
    if (m_nViewCol != m_nDrawnCol || m_nViewRow != m_nDrawnRow) DrawMap();
}

bool cMapScene::PanelShown() const
{
    // Both the ranking switch and the session's view flag are needed; RankingKeys clears the flag
    // when the switch is off.
    return RankingSwitchOn() && g_Session.m_nRankView != 0;
}

void cMapScene::BuildRankingPanel()
{
    DDReleaseSurfaceVec(m_vPanelSD);
    m_vPanelDef.clear();
    // If the panel surface cannot be made, the program ends through FatalQuit.
    if (!DDAddSurface(m_vPanelSD, m_vPanelDef, PANEL_W, PANEL_H, TRUE, 0, 0, nullptr)) {
        FatalQuit();
        return;
    }
    DrawRankingPanel();
}

void cMapScene::DrawRankingPanel()
{
    if (m_vPanelSD.empty()) return;
    DrawFill(&m_vPanelSD[0], 0, 0, PANEL_W, PANEL_H, 0);
    // The panel is cleared to colour 0 first, so a previous kind leaves nothing behind; the
    // session's column picks what is drawn.
    DrawRankingKind(g_RankingFile, &m_vPanelSD[0], 0, 0, g_Session.m_nRankColumn, -1);
}

void cMapScene::ShowStageInfo()
{
    const cEdWorldPage& p = *m_pPage;
    // The session's play stage is set from the page before the stage's score and ranking are read
    // from the session.
    g_Session.SetPlayStage(p.m_strStartStage, p.m_bVariation, p.m_nVarVar, p.m_nVarValue);
    m_nStageScore = g_Session.FindStageResult(g_Session.m_strStageKey);
    if (RankingSwitchOn()) {
        LoadRanking(g_RankingFile, 0, g_Session.m_strStagePath, p.m_bVariation, p.m_nVarVar, p.m_nVarValue);
        g_Session.StepToOpenStage(0, 0);
        DrawRankingPanel();
    }
}

void cMapScene::RankingKeys(WORD wButton)
{
    // C toggles the view only while rankings are on; otherwise it forces the flag off without a
    // sound.
    if (wButton & KEY_B3) {
        if (RankingSwitchOn()) {
            PlaySE(6);
            g_Session.m_nRankView = !g_Session.m_nRankView;
        } else {
            g_Session.m_nRankView = 0;
        }
        DrawRankingPanel();
    }
    // V acts only when the ranking file has two or more genres.
    if ((wButton & KEY_B4) && RankingSwitchOn() && CountRankingGenres(0) >= 2) {
        PlaySE(6);
        g_Session.StepToOpenStage(0, 1);
        DrawRankingPanel();
    }
}

void cMapScene::Walk()
{
    cPadRecord& pad = MenuPadStep(15);
    sRecEntry& cur = *g_Cursor.Cur();
    const sMapStep st = MapWalkStep(g_World, g_Session, cur.nCol, cur.nRow, m_nFacing, pad.m_wDir);
    // Any pressed direction, blocked or not, records the square before the step: in the session
    // for a lost stage, and in m_SavedPos for a declined one.
    if (st.bDirection) {
        g_Session.m_nMapSaveX = cur.nCol;
        g_Session.m_nMapSaveY = cur.nRow;
        m_SavedPos = cur;
        m_nFacing = st.nFacing;
        if (!st.bBlocked) {
            cur.nCol = st.nCol;
            cur.nRow = st.nRow;
            // The facing reaches the session only on an unblocked step; a blocked turn stays in
            // m_nFacing.
            g_Session.m_nMapState = m_nFacing;
            FollowCursor();
        }
    }
    // The hero keeps a fixed screen position, and walking scrolls the map under him.
    cur.nX = MAP_HERO_X;
    cur.nY = MAP_HERO_Y;
    PlayCursorSound(&pad.m_wDir, 3, 0);
    LookAtCursor();
    if (m_pPage && m_pPage->m_nType == MAP_PAGE_STAGE) {
        // Stage info is loaded only on arriving at a stage square other than the last one shown,
        // not every frame.
        if (cur.nCol != m_InfoPos.nCol || cur.nRow != m_InfoPos.nRow) {
            ShowStageInfo();
            m_InfoPos = cur;
        }
        // A stage that is neither passable nor cleared opens the enter menu as soon as the hero
        // stands on it.
        bool bEnter = !PageEnterableAtWill(*m_pPage, g_Session);
        if (pad.m_wButton & KEY_B1) {
            // Button 1 opens the menu unless the stage is cleared and not replayable; the ranking
            // keys are read only on frames without button 1.
            if (!(PageCleared(*m_pPage, g_Session) && !m_pPage->m_bReplayable)) bEnter = true;
        } else {
            RankingKeys(pad.m_wButton);
        }
        if (bEnter) {
            g_Session.m_nMapX = cur.nCol;
            g_Session.m_nMapY = cur.nRow;
            // A cursor level is pushed for the menu, and EnterMenu pops it on each way out.
            g_Cursor.Push(0);
            m_nSubStep = 0;
            SetState(MAP_ENTER);
            return;
        }
    }
    // Cancel works on any square, stage or not, and stores the hero's square before the data list
    // opens.
    if (pad.m_wButton & KEY_B2) {
        PlaySE(4);
        g_Session.m_nMapX = cur.nCol;
        g_Session.m_nMapY = cur.nRow;
        m_nSubStep = 0;
        g_SceneManager.m_nNext = SCENE_DATALIST;
        SetState(MAP_FADEOUT);
        return;
    }
    DrawMapScreen(true);
}

void cMapScene::EnterMenu()
{
    // With no page in force, the menu closes and walking resumes.
    if (!m_pPage) {
        g_Cursor.Pop(1);
        SetState(MAP_WALK);
        return;
    }
    cPadRecord& pad = MenuPadStep(15);
    // The first frame loads the stage and puts the cursor on row 1 of the two rows.
    if (m_nSubStep == 0) {
        PlaySE(1);
        const std::string& strPath = m_pPage->m_strStartStage;
        // m_bLoaded decides whether row 0 can start the stage; after a failed load, deciding only
        // closes the menu.
        m_bLoaded = LoadChosenStage(strPath);
        g_Cursor.Cur()->nRow = 1;
        m_nSubStep = 1;
    }
    const int x = WordListX(304, TEXT_ENTER, 2);
    g_Cursor.MoveGrid(&pad.m_wDir, x, ENTER_MENU_Y, 0, 16, 1, 2);
    PlayCursorSound(&pad.m_wDir, 2, 0);
    const bool bDecide = (pad.m_wButton & KEY_B1) != 0;
    // When both buttons come in one frame, decide wins.
    const bool bCancel = !bDecide && (pad.m_wButton & KEY_B2) != 0;
    if (bDecide) {
        PlaySE(1);
        // Row 0 with a loaded stage starts it; row 1, or row 0 without a stage, falls through and
        // closes the menu as cancel does.
        if (g_Cursor.Cur()->nRow == 0 && m_bLoaded) {
            g_Cursor.Pop(1);
            // The facing is stored so that Init can restore it when the map returns.
            g_Session.m_nMapState = m_nFacing;
            EnterStage();
            m_nSubStep = 0;
            g_SceneManager.m_nNext = SCENE_STAGE;
            SetState(MAP_FADEOUT);
            return;
        }
    }
    if (bDecide || bCancel) {
        if (bCancel) PlaySE(2);
        g_Cursor.Pop(1);
        // Declining a stage that must be played puts the hero back where he came from.
        if (!PageEnterableAtWill(*m_pPage, g_Session)) {
            *g_Cursor.Cur() = m_SavedPos;
            g_Session.m_nMapX = m_SavedPos.nCol;
            g_Session.m_nMapY = m_SavedPos.nRow;
            FollowCursor();
        }
        g_Cursor.Cur()->nX = MAP_HERO_X;
        g_Cursor.Cur()->nY = MAP_HERO_Y;
        // m_InfoPos is set to the hero's square, so Walk does not reload the info for it on the
        // next frame.
        m_InfoPos = *g_Cursor.Cur();
        m_nSubStep = 0;
        SetState(MAP_WALK);
        return;
    }
    // While the menu is open, the ranking keys still work and the map stays drawn under it.
    RankingKeys(pad.m_wButton);
    DrawMapScreen(true);
    DrawWordList(&sdBackBuffer, x, ENTER_MENU_Y, TEXT_ENTER, 2);
    DrawMenuCursor(&sdBackBuffer, 64, 0);
}

void cMapScene::EnterStage()
{
    const cEdWorldPage& p = *m_pPage;
    cSaveData& s = g_Session;
    s.m_nMapEventKind = p.m_nGameClear;
    s.SetPlayStage(g_Stage.m_strFile, p.m_bVariation, p.m_nVarVar, p.m_nVarValue);
    s.m_nStageNo = 1;
    s.m_nWorldNo = p.m_nWorldNo;
    // Start lives: unlimited when the system says so; with shared lives, the current count plus
    // one, so 2 left starts the stage with 3; otherwise the system's count.
    if (SysListValue(g_System.m_vLivesInfinite, 0))
        s.m_nStartLives = UNLIMITED_LIVES;
    else if (g_System.m_bShareLives)
        s.m_nStartLives = s.m_nLives == UNLIMITED_LIVES ? UNLIMITED_LIVES : s.m_nLives + 1;
    else
        s.m_nStartLives = SysListValue(g_System.m_vLives, 0);
}

void cMapScene::DrawMap()
{
    DDSURFACEDATA* t = SlotSD(SLOT_MAP);
    m_nDrawnCol = m_nViewCol;
    m_nDrawnRow = m_nViewRow;
    // The whole slot is filled first, so cells off the map keep the world's background colour.
    DrawFill(t, 0, 0, 640, 480, g_World.m_nBackColor);
    if (g_World.m_bUseBackBmp) {
        // A view that starts left of or above the map shifts the picture right or down instead of
        // reading negative source coordinates: view column -6 draws from source x 0 at screen x
        // 192.
        const int sx = m_nViewCol >= 0 ? m_nViewCol * 32 : 0, dx = m_nViewCol < 0 ? -m_nViewCol * 32 : 0;
        const int sy = m_nViewRow >= 0 ? m_nViewRow * 32 : 0, dy = m_nViewRow < 0 ? -m_nViewRow * 32 : 0;
        DrawBlt(t, dx, dy, 640, 480, SlotSD(SLOT_BACK), sx, sy, 0);
    }
    DrawBatchBegin(false);
    for (int r = 0; r < MAP_VIEW_ROWS; r++) {
        for (int c = 0; c < MAP_VIEW_COLS; c++) {
            const int wc = m_nViewCol + c, wr = m_nViewRow + r;
            if (!g_World.IsInside(wc, wr)) continue;
            const size_t n = (size_t)g_World.CellIndex(wc, wr);
            if (n >= g_World.m_vCells.size()) continue;
            const int nChip = g_World.m_vCells[n];
            // A chip number inside the list draws its chip's graphic, one outside it is taken as a
            // graphic number itself, and a negative result draws nothing.
            const int g = nChip >= 0 && (size_t)nChip < g_World.m_vChips.size() ? g_World.m_vChips[(size_t)nChip].m_nGraphic
                                                                                : nChip;
            if (g < 0) continue;
            // The chip sheet holds five graphics per row, so graphic 12 is cut from (64, 64).
            DrawBlt(t, c * 32, r * 32, 32, 32, SlotSD(SLOT_CHIPS), g % 5 * 32, g / 5 * 32, 1);
        }
    }
    DrawBatchFlush();
    DrawBatchBegin(false);
    for (const cEdWorldEvent& e : g_World.m_vEvents) {
        // Events outside the 20 x 15 view, and events with no page in force, are not drawn.
        const int c = e.m_nX - m_nViewCol, r = e.m_nY - m_nViewRow;
        if (c < 0 || r < 0 || c >= MAP_VIEW_COLS || r >= MAP_VIEW_ROWS) continue;
        const cEdWorldPage* p = ActivePage(&e, g_Session);
        if (!p) continue;
        // An uncleared page is cut from column 0 of the event sheet and a cleared one from x 32;
        // the row is the page's graphic.
        DrawBlt(t, c * 32, r * 32, 32, 32, SlotSD(SLOT_EVENTS), PageCleared(*p, g_Session) ? 32 : 0, p->m_nGraphic * 32,
                1);
    }
    DrawBatchFlush();
}

void cMapScene::DrawMapScreen(bool bInfo)
{
    // A restore after a lost display gives the map view and the ranking panel back empty.
    DDSURFACEDATA* pMap = SlotSD(SLOT_MAP);
    if (pMap && pMap->bRestored) {
        // The flag is cleared before redrawing, so the next frame does not redraw again.
        pMap->bRestored = FALSE;
        DrawMap();
    }
    if (!m_vPanelSD.empty() && m_vPanelSD[0].bRestored) {
        m_vPanelSD[0].bRestored = FALSE;
        DrawRankingPanel();
    }
    DDSURFACEDATA* b = &sdBackBuffer;
    DrawBlt(b, 0, 0, 640, 480, SlotSD(SLOT_MAP), 0, 0, 0);
    // Steps once per drawn frame and wraps at 80, so HeroSource sees 1 to 79 and then 0.
    if (++s_nHeroCounter >= 80) s_nHeroCounter = 0;
    const POINT src = HeroSource(m_nFacing, s_nHeroCounter);
    DrawBlt(b, MAP_HERO_X, MAP_HERO_Y, 32, 32, SlotSD(SLOT_ACCESSORY), src.x, src.y, 1);
    if (g_System.m_bMapShowLives) {
        const int nLives = g_Session.m_nLives;
        // Digits are capped at 10, and unlimited lives take one cell: 12 lives give d 2, x 573 and
        // a frame 48 wide for the icon and two digits.
        int d = nLives == UNLIMITED_LIVES ? 1 : CountDigits(nLives);
        if (d > 10) d = 10;
        const int x = 605 - d * 16;
        DrawFontFrame(1, b, x, 17, (d + 1) * 16, 20);
        DrawBlt(b, x, 19, 16, 16, SlotSD(SLOT_ACCESSORY), 0, 48, 1);
        DrawFontText(1, b, x + 16, 19, nLives == UNLIMITED_LIVES ? std::string("∞") : std::to_string(nLives));
    }
    // Without bInfo, or off a stage square, only the map, the hero and the lives are drawn.
    if (!bInfo || !m_pPage || m_pPage->m_nType != MAP_PAGE_STAGE) return;
    const bool bPanel = PanelShown();
    if (bPanel && !m_vPanelSD.empty()) DrawBlt(b, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, &m_vPanelSD[0], 0, 0, 1);
    const bool bScore = g_System.m_bStoryHighScore && m_nStageScore > 0;
    // With a score line, the name moves up 20 pixels and the score takes y 204.
    const int y = bScore ? 184 : 204;
    // A text centred on the hero, moved left of the panel when it would reach under it.
    auto place = [&](int nWidth) {
        // A 96-wide box starts at 256; with the panel shown, a 160-wide box would run from 224 to
        // 384, past 367, so it moves to 207.
        int x = 304 - nWidth / 2;
        if (bPanel && x + nWidth > PANEL_X) x = PANEL_X - nWidth;
        return x < 1 ? 1 : x;
    };
    // Each box is a cell wider than its text, which starts half a cell in: neither end of the
    // text touches the frame.
    const std::string& strName = m_pPage->m_strWorldName;
    if (!strName.empty()) {
        // Counted in characters, not bytes: a six-character name gets (6 + 1) * 16 = 112 pixels.
        const int w = (CountChars(strName.c_str()) + 1) * 16;
        const int x = place(w);
        DrawFontFrame(1, b, x, y, w, 16);
        DrawFontText(1, b, x + 8, y, strName);
    }
    if (bScore) {
        const std::string& strWord = SysText(TEXT_SCORE);
        // The score word and the digits share one box.
        const int w = (CountChars(strWord.c_str()) + CountDigits(m_nStageScore) + 1) * 16;
        const int x = place(w);
        DrawFontFrame(1, b, x, y + 20, w, 16);
        DrawFontText(1, b, x + 8, y + 20, strWord + std::to_string(m_nStageScore));
    }
}

void cMapScene::FadeIn()
{
    // While returning from a stage, the stage texts stay hidden during the fade.
    DrawMapScreen(!g_Session.m_bMapReturn);
    // Runs once per frame; everything below happens only on the frame the fade completes.
    if (!MenuFadeStep(true)) return;
    const bool bStage = m_pPage && m_pPage->m_nType == MAP_PAGE_STAGE;
    sRecEntry& cur = *g_Cursor.Cur();
    if (g_Session.m_bMapReturn) {
        // A stage that was lost puts the hero off its square.
        g_Session.m_bMapReturn = 0;
        // A cleared stage keeps the hero on its square; an uncleared one sends him to the square
        // stored before his last step.
        if (bStage && !PageCleared(*m_pPage, g_Session)) {
            cur.nCol = g_Session.m_nMapSaveX;
            cur.nRow = g_Session.m_nMapSaveY;
            g_Session.m_nMapX = cur.nCol;
            g_Session.m_nMapY = cur.nRow;
            FollowCursor();
            // The stage just played may have changed flags, so the view is drawn again even when
            // it did not scroll.
            DrawMap();
            LookAtCursor();
        }
    } else if (bStage && g_SceneManager.m_nPrevious != SCENE_DATALIST && !PageEnterableAtWill(*m_pPage, g_Session)) {
        // A stage that must be played starts at once.
        const std::string& strPath = m_pPage->m_strStartStage;
        // The stage is loaded here directly, without the enter menu; on failure an error box is
        // shown unless the fatal flag is already set, and the program quits.
        if (!LoadStageFile(strPath.c_str(), 1, &g_StageStart, &g_PlayerChara)) {
            if (!g_bFatal) ErrorBoxF("ステージファイル %s が読み込めません！", strPath.c_str());
            FatalQuit();
            return;
        }
        EnterStage();
        // The stage's own square becomes the return square for the next FadeIn.
        g_Session.m_nMapSaveX = cur.nCol;
        g_Session.m_nMapSaveY = cur.nRow;
        m_nSubStep = 0;
        g_SceneManager.m_nNext = SCENE_STAGE;
        SetState(MAP_FADEOUT);
        return;
    }
    SetState(MAP_WALK);
}

void cMapScene::FadeOut()
{
    DrawMapScreen(true);
    if (!MenuFadeStep(false)) return;
    // The back buffer is filled with colour 16 and the cursor reset before the next scene starts.
    DrawFill(&sdBackBuffer, 0, 0, 640, 480, 16);
    g_Cursor.Reset();
    // The map is recorded as previous before the next scene becomes current; Init and FadeIn read
    // m_nPrevious.
    g_SceneManager.m_nPrevious = SCENE_MAP;
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
}
