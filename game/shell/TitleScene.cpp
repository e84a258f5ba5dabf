/*
 * Drives the title screen and the ways into play. cTitleScene runs as a state machine whose
 * constructor pushes three handlers: main menu, new-game slots and load slots. FadeIn draws the
 * title until the fade completes and then switches to the menu. Each decision sets
 * g_SceneManager.m_nNext and enters the fade-out state, and FadeOut ends the scene once that fade
 * completes. Free helpers prepare the session for a new story or a stage file and set the play
 * mode together with its ranking switch.
 */
#include "game/shell/TitleScene.h"
#include "common/log/Log.h"
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/SaveSlotList.h"
#include "game/data/StageLoad.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/graphics/Sound.h"
#include "game/shell/GameState.h"
#include "game/shell/GameThread.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/SceneLists.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StagePlayScene.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include <algorithm>

// TitleStartRow reads this flag and Init clears it straight after, so it affects only the next
// showing of the title.
int g_bReturnToTop = 0;

namespace {
const int SLOT_TITLE = 48;
const int SLOT_GAMEMODE = 49;
const int s_anSlots[] = {SLOT_TITLE, SLOT_GAMEMODE, SLOT_ACCESSORY, SLOT_WINDOW};
const int SLOT_LIST_MAX_ROWS = 10;

// A slot counts as present when either surface pointer is set, or, in null mode, when it has a
// width.
bool HasSurface(const DDSURFACEDATA& sd) { return sd.lpDT || sd.lpDDPart || (bDDNullMode && sd.nWidth > 0); }

// An index outside the list gives nDefault; with an empty m_vLives, for example, a story starts
// with 3 lives.
int ListValue(const std::vector<int>& v, int n, int nDefault)
{
    return n >= 0 && (size_t)n < v.size() ? v[(size_t)n] : nDefault;
}
}  // namespace

// Falls back to the loading picture, then to null, and callers fill the screen black on null.
DDSURFACEDATA* TitlePicture()
{
    if (HasSurface(g_sdPicture[SLOT_TITLE])) return &g_sdPicture[SLOT_TITLE];
    if (HasSurface(g_sdLoading)) return &g_sdLoading;
    return nullptr;
}

int TitleMenuX(const cEdSystem& sys, int nPictureWidth)
{
    // Entries start 32 pixels further right, so a picture of width 192 gives x = 192 and entries
    // from 224 to 416, centred on 320.
    return sys.m_bTitlePicture ? 288 - nPictureWidth / 2 : TITLE_MENU_X;
}

// Returns one 32-pixel-high rectangle per shown item, stacked down from TITLE_MENU_Y. The width is
// the picture width, or 32 per character, so an item of 3 characters is 96 wide.
std::vector<RECT> TitleMenuEntries(const cEdSystem& sys, int nPictureWidth)
{
    const std::vector<int> vItems = ShownItems(sys.m_vTitleMenu);
    const int x = TitleMenuX(sys, nPictureWidth) + 32;
    std::vector<RECT> v;
    for (size_t i = 0; i < vItems.size(); i++) {
        const int y = TITLE_MENU_Y + 32 * (int)i;
        const int w = sys.m_bTitlePicture ? nPictureWidth
                                          : 32 * CountChars(sys.m_vTitleMenu[(size_t)vItems[i]].m_strText.c_str());
        v.push_back(RECT{x, y, x + w, y + 32});
    }
    return v;
}

void SetPlayMode(int nMode)
{
    g_SceneManager.m_nPlayMode = nMode;
    // The ranking switch follows the System's entry for the mode. A mode with no entry, such as 3
    // when the list is shorter, gets 0.
    g_SceneManager.m_bRanking =
        nMode >= 0 && (size_t)nMode < g_System.m_vRanking.size() ? g_System.m_vRanking[(size_t)nMode].m_bOn : 0;
}

void StartNewStory()
{
    cSaveData& s = g_Session;
    s.ResetSession(g_System.m_nWorldCount);
    s.m_nMapX = g_World.m_nStartX;
    s.m_nMapY = g_World.m_nStartY;
    if (ListValue(g_System.m_vLivesInfinite, PLAY_STORY, 0)) {
        s.m_nStartLives = s.m_nLives = UNLIMITED_LIVES;
    } else {
        s.m_nStartLives = ListValue(g_System.m_vLives, PLAY_STORY, 3);
        // m_nLives starts one below m_nStartLives, so 3 start lives give 3 and 2.
        s.m_nLives = s.m_nStartLives - 1;
    }
}

int OpenPlayFile(const char* pszPath, int bNewest)
{
    char szPath[MAX_PATH];
    // The copy leaves the caller's string untouched when MakeRelativePath rewrites szPath below. A
    // null path becomes an empty string.
    lstrcpynA(szPath, pszPath ? pszPath : "", MAX_PATH);
    // The stage is read first: a file that is refused leaves the session as it was.
    if (!LoadStageFile(szPath, bNewest, &g_StageStart, &g_PlayerChara, 0)) return 0;
    cSaveData& s = g_Session;
    s.ResetSession(g_System.m_nWorldCount);
    s.m_nStageNo = 1;
    // A play file, which OpenStartFile marks before calling, always gets unlimited lives whatever
    // the System's free-play setting says.
    if (g_bPlayFile || ListValue(g_System.m_vLivesInfinite, PLAY_FREE, 0)) {
        s.m_nStartLives = s.m_nLives = UNLIMITED_LIVES;
    } else {
        s.m_nStartLives = ListValue(g_System.m_vLives, PLAY_FREE, 3);
        s.m_nLives = s.m_nStartLives - 1;
    }
    MakeRelativePath(szPath, FALSE);
    s.SetPlayStage(szPath, 0, 0, 0);
    return 1;
}

cTitleScene::cTitleScene() : cMenuScene(SCENE_TITLE, MENU_DECIDE | MENU_CANCEL), m_nSubStep(0), m_nTop(0), m_nRows(0),
                             m_nMenuX(TITLE_MENU_X)
{
    // The push order fixes each handler's index among the states.
    m_vState.push_back([this] { MainMenu(); });
    m_vState.push_back([this] { NewGameSlots(); });
    m_vState.push_back([this] { LoadSlots(); });
}

cTitleScene::~cTitleScene() { ReleasePictures(s_anSlots, 4); }

void cTitleScene::Init()
{
    // A stage file played before (a start file, FreeStage) is over once the title shows.
    g_bPlayFile = 0;
    g_bDirectPlay = 0;
    g_strPlayFilePath.clear();
    // Uses the first BGM entry; the loop flag defaults to 1 when the loop list is empty.
    RequestMusic(ListValue(g_System.m_vBgmNo, 0, 0), g_System.m_bbBgmLoop.empty() ? 1 : g_System.m_bbBgmLoop[0], 0);
    // When the slots cannot be loaded, the cursor and the menu picture are left unset.
    if (!LoadPictures(s_anSlots, 4)) return;
    g_Cursor.Reset();
    m_vItems = ShownItems(g_System.m_vTitleMenu);
    int nRow = TitleStartRow(m_vItems, g_SceneManager.m_nTitleCmd, g_bReturnToTop);
    g_bReturnToTop = 0;
    m_nMenuX = TitleMenuX(g_System, g_sdPicture[SLOT_GAMEMODE].nWidth);
    g_Cursor.Cur()->nRow = nRow;
    g_Cursor.Cur()->nX = m_nMenuX;
    g_Cursor.Cur()->nY = TITLE_MENU_Y + nRow * 32;
    int nWidth;
    // Picture mode adds the 32-pixel cursor column to the picture width. Text mode adds a 1-pixel
    // frame on each side, so a longest item of 4 characters gives 162 pixels, and 3 items give a
    // height of 98.
    if (g_System.m_bTitlePicture) {
        nWidth = g_sdPicture[SLOT_GAMEMODE].nWidth + 32;
    } else {
        int nChars = 0;
        for (int n : m_vItems) nChars = std::max(nChars, CountChars(g_System.m_vTitleMenu[(size_t)n].m_strText.c_str()));
        nWidth = nChars * 32 + 34;
    }
    if (!BuildPicture(nWidth, (int)m_vItems.size() * 32 + 2, TRUE)) return;
    m_nSubStep = 0;
}

void cTitleScene::DrawPicture(DDSURFACEDATA* lpTarget)
{
    // Each item's row is copied from the game-mode picture at y = item * 32, so item numbers
    // select 32-pixel strips of that picture.
    if (g_System.m_bTitlePicture) {
        DDFillSurface(lpTarget, 0);
        for (size_t i = 0; i < m_vItems.size(); i++)
            DDBlt(lpTarget, 32, (int)i * 32, g_sdPicture[SLOT_GAMEMODE].nWidth, 32, &g_sdPicture[SLOT_GAMEMODE], 0,
                  m_vItems[i] * 32, 0);
        return;
    }
    DDFillSurface(lpTarget, 0);
    DrawFramed(lpTarget, 1, 1, lpTarget->nWidth - 2, lpTarget->nHeight - 2, MenuSlot(SLOT_WINDOW), 1, 240);
    for (size_t i = 0; i < m_vItems.size(); i++)
        DrawFontText(2, lpTarget, 32, (int)i * 32, g_System.m_vTitleMenu[(size_t)m_vItems[i]].m_strText);
}

void cTitleScene::DrawTitle()
{
    if (DDSURFACEDATA* p = TitlePicture())
        DDBlt(&sdBackBuffer, 0, 0, 640, 480, p, 0, 0, 0);
    else
        DDFillSurface(&sdBackBuffer, 0);
    DDSURFACEDATA* pMenu = Picture();
    if (!pMenu) return;
    // When the picture's bRestored flag is set, it is redrawn before it is copied to the back
    // buffer.
    if (pMenu->bRestored) RedrawPicture();
    DDBlt(&sdBackBuffer, m_nMenuX, TITLE_MENU_Y, pMenu->nWidth, pMenu->nHeight, pMenu, 0, 0, 1);
    StepPaletteAnimation();
}

void cTitleScene::FadeIn()
{
    if (nDDBpp == 8) RedrawPicture();
    DrawTitle();
    if (FadeStep(true)) SetState(TITLE_MENU);
}

void cTitleScene::MainMenu()
{
    cPadRecord& pad = Pad();
    g_Cursor.MoveGrid(&pad.m_wDir, m_nMenuX, TITLE_MENU_Y, 0, 32, 1, (int)m_vItems.size());
    if (pad.m_wDir & (KEY_UP | KEY_DOWN)) MenuSound(MENU_SE_CURSOR);
    if (!(pad.m_wButton & MENU_DECIDE)) {
        DrawTitle();
        const sRecEntry& e = *g_Cursor.Cur();
        // The cursor is drawn only on frames without a decision.
        DDBlt(&sdBackBuffer, e.nX, e.nY, 32, 32, MenuSlot(SLOT_ACCESSORY), 0, 0, 1);
        return;
    }
    MenuSound(MENU_SE_DECIDE);
    int nRow = g_Cursor.Cur()->nRow;
    // A row outside the list falls back to the first shown item, which assumes at least one item
    // is shown.
    Decide(nRow >= 0 && (size_t)nRow < m_vItems.size() ? m_vItems[(size_t)nRow] : m_vItems[0]);
}

void cTitleScene::Decide(int nItem)
{
    cSceneManager& m = g_SceneManager;
    m.m_nTitleCmd = nItem;
    switch (nItem) {
    case TITLE_NEW:
    case TITLE_CONTINUE:
        SetPlayMode(PLAY_STORY);
        g_Cursor.Push(0);
        m_nSubStep = 0;
        SetState(nItem == TITLE_NEW ? TITLE_NEW_SLOTS : TITLE_LOAD_SLOTS);
        break;
    case TITLE_CHALLENGE:
        SetPlayMode(PLAY_CHALLENGE);
        // Challenge play resumes the saved session, or starts a fresh one when it cannot be
        // loaded.
        if (!g_Session.LoadFromPath()) g_Session.ResetSession(g_System.m_nWorldCount);
        m.m_nNext = SCENE_STAGESELECT;
        SetState(TITLE_FADEOUT);
        break;
    case TITLE_FREE:
    case TITLE_REPLAY: {
        const bool bFree = nItem == TITLE_FREE;
        SetPlayMode(bFree ? PLAY_FREE : 3);
        if (!g_System.m_bOldFileDialog) {
            m.m_nNext = bFree ? SCENE_STAGEFILE : SCENE_REPLAYLIST;
            SetState(TITLE_FADEOUT);
        } else if (RequestFileDialog(bFree ? g_bRequestOpenPlayFile : g_bRequestOpenReplay)) {
            m.m_nNext = SCENE_STAGE;
            SetState(TITLE_FADEOUT);
        }
        // A cancelled or refused file leaves the menu as it was.
        break;
    }
    case TITLE_OPTION:
        m.m_nNext = SCENE_OPTION;
        SetState(TITLE_FADEOUT);
        break;
    case TITLE_QUIT:
        // The main window closes the player; the title asks nothing.
        if (g_hMainWnd) PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
        break;
    default:
        break;
    }
}

bool cTitleScene::SlotList(bool bNewGame)
{
    cPadRecord& pad = Pad();
    // Only the first call of each list visit scans the slots and puts the cursor and scroll at the
    // top.
    if (m_nSubStep == 0) {
        ScanSaveSlots(g_SaveSlots);
        *g_Cursor.Cur() = sRecEntry{0, 0, SAVE_LIST_X, SAVE_LIST_Y};
        m_nTop = 0;
        m_nSubStep = 1;
    }
    const int nCount = (int)g_SaveSlots.size();
    // At most 10 rows are shown, so 25 slots give 10 rows that scroll through m_nTop.
    m_nRows = std::min(nCount, SLOT_LIST_MAX_ROWS);
    g_Cursor.MoveList(&pad.m_wDir, 1, &m_nTop, SAVE_LIST_Y, 16, SAVE_LIST_X, m_nRows, nCount, 1, 0);
    if (pad.m_wDir) MenuSound(MENU_SE_CURSOR);
    if (pad.m_wButton & MENU_DECIDE) {
        const int nRow = g_Cursor.Cur()->nRow;
        const bool bUsed = nRow >= 0 && nRow < nCount && g_SaveSlots[(size_t)nRow].m_bUsed;
        // A new game needs an empty slot and loading needs a used one; any other choice is refused
        // and the list stays.
        if (bNewGame == bUsed) {
            MenuSound(MENU_SE_REFUSE);
            return false;
        }
        MenuSound(MENU_SE_DECIDE);
        if (bNewGame) {
            StartNewStory();
            // The new story saves itself to the chosen slot.
            g_Session.m_bAutoSave = 1;
            g_Session.m_nSaveSlot = nRow;
            g_SceneManager.m_nNext = SCENE_MAP;
            SetState(TITLE_FADEOUT);
        } else if (g_Session.LoadFromSlot(nRow)) {
            // A session saved with a resume mode goes straight back to the stage instead of the
            // map.
            g_SceneManager.m_nNext = g_Session.m_nResumeMode ? SCENE_STAGE : SCENE_MAP;
            SetState(TITLE_FADEOUT);
        } else {
            // LoadFromSlot keeps the session as it was: the list stays.
            MenuSound(MENU_SE_REFUSE);
        }
        return false;
    }
    if (pad.m_wButton & MENU_CANCEL) {
        MenuSound(MENU_SE_CANCEL);
        // Restores the cursor pushed in Decide, so the menu row is kept.
        g_Cursor.Pop(1);
        m_nSubStep = 0;
        SetState(TITLE_MENU);
        return false;
    }
    // True means the list is still open this frame, and the caller draws it.
    return true;
}

void cTitleScene::NewGameSlots()
{
    // Without slot choice, a new story starts straight away; m_nSubStep stays 0, so this check
    // holds on every call.
    if (m_nSubStep == 0 && !g_System.m_bStartChooseFile) {
        StartNewStory();
        g_SceneManager.m_nNext = SCENE_MAP;
        SetState(TITLE_FADEOUT);
        return;
    }
    if (SlotList(true)) DrawSlotList();
}

void cTitleScene::LoadSlots()
{
    if (SlotList(false)) DrawSlotList();
}

void cTitleScene::DrawSlotList()
{
    if (DDSURFACEDATA* p = TitlePicture())
        DDBlt(&sdBackBuffer, 0, 0, 640, 480, p, 0, 0, 0);
    else
        DDFillSurface(&sdBackBuffer, 0);
    StepPaletteAnimation();
    // The layout turns the visible slots, from m_nTop for m_nRows rows, into frames, texts and
    // lines that are drawn in order.
    for (const sSlotListItem& it : LayoutSaveSlotList(SAVE_LIST_X, SAVE_LIST_Y, g_SaveSlots, m_nTop, m_nRows)) {
        switch (it.nKind) {
        case sSlotListItem::FRAME:
            g_Font[1].DrawFrame(&sdBackBuffer, it.x, it.y, it.w, it.h);
            break;
        case sSlotListItem::TEXT:
            g_Font[1].DrawText(&sdBackBuffer, it.x, it.y, it.strText.c_str());
            break;
        case sSlotListItem::LINE:
            DDFillRect(&sdBackBuffer, it.x, it.y, it.w, it.h, (DWORD)it.nColor);
            break;
        }
    }
    const sRecEntry& e = *g_Cursor.Cur();
    DrawCursorCell(e.nX, e.nY, 64, 0);
}

void cTitleScene::FadeOut()
{
    // The scene ends only on the frame that completes the fade.
    if (!FadeStep(false)) return;
    EndScene();
}
