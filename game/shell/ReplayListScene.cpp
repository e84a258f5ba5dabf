/*
 * Lists the replay files of the user replay folder, lets the player sort them, refresh the list,
 * open a file's location (windowed only) and pick a replay. A picked replay is loaded into the
 * live stage, record and snapshot before the scene switches to the stage scene. SelectMenu, the
 * state added in the constructor, handles input each frame. Init and Rebuild refill g_vReplayList
 * and set the cursor and scroll position, and DrawPicture draws the static page. The cursor row,
 * the top row and the visible row count have to stay in step with the list's size.
 */
#include "game/shell/ReplayListScene.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/FileExtras.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/data/StageLoad.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/shell/GameState.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/Replay.h"
#include "game/shell/StageFileScene.h"
#include "game/shell/TitleScene.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StagePlayScene.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"

std::vector<sListFile> g_vReplayList;

namespace {
// Loaded in Init and released in the destructor.
const int s_anSlots[] = {SLOT_ACCESSORY, SLOT_WINDOW};
const int REPLAY_LIST_Y = 163;

const std::string& SysText(size_t n)
{
    // An index past the text table gives an empty string, so a short table draws nothing.
    static const std::string s_strNone;
    return n < g_System.m_vText.size() ? g_System.m_vText[n] : s_strNone;
}
}  // namespace

void BuildReplayList()
{
    g_vReplayList = BuildReplayFileList(g_PathNames[PATH_USER_RPLK], g_OptionData.m_nReplayOrder == 1,
                                        g_ReplayListState.m_nSortOrder);
}

std::vector<sReplayListEntry> ReplayListEntries()
{
    std::vector<sReplayListEntry> v;
    // The date is shown as its decimal number.
    for (const sListFile& f : g_vReplayList) v.push_back({f.strPath, f.strName, std::to_string(f.nDate)});
    return v;
}

bool OpenReplayFile(const std::string& strPath)
{
    std::string strRel = strPath;
    MakeRelativePathStr(strRel, FALSE);
    // A failed load leaves the globals as they were, since LoadReplay replaces them only after a
    // whole read.
    if (!LoadReplay(g_ReplayRecord, strRel.c_str(), g_Stage, g_StageStart, g_SessionStart)) {
        ErrorBoxF("リプレイファイル %s の読み込みに失敗しました！", strRel.c_str());
        return false;
    }
    // The stage scene reads the replay again from its play file at every first set-up.
    g_Stage.m_strFile = strRel;
    g_strPlayFilePath = strRel;
    return true;
}

cReplayListScene::cReplayListScene()
    : cMenuScene(SCENE_REPLAYLIST, KEY_B1 | KEY_B2 | KEY_B3 | KEY_B4 | KEY_B5), m_nTop(0), m_nCount(0), m_nRows(0)
{
    m_vState.push_back([this] { SelectMenu(); });
}

cReplayListScene::~cReplayListScene() { ReleasePictures(s_anSlots, 2); }

void cReplayListScene::Init()
{
    // BGM entry 4, falling back to track 0 and looping when the tables are too short.
    RequestMusic(g_System.m_vBgmNo.size() > 4 ? g_System.m_vBgmNo[4] : 0,
                 g_System.m_bbBgmLoop.size() > 4 ? g_System.m_bbBgmLoop[4] : 1, 4);
    // Without the pictures the list is not built and the count stays 0.
    if (!LoadPictures(s_anSlots, 2)) return;
    BuildReplayList();
    m_nCount = (int)g_vReplayList.size();
    g_Cursor.Reset();
    // The saved cursor is found again by file name.
    const int nRow = g_ReplayListState.RestoreCursor(ListNames(g_vReplayList));
    m_nTop = ListTopFor(nRow, m_nCount);
    m_nRows = VisibleRows(m_nCount, m_nTop);
    *g_Cursor.Cur() = sRecEntry{0, nRow, 16, FILE_LIST_Y + (nRow - m_nTop) * 16};
    BuildPicture(640, 480, FALSE);
}

void cReplayListScene::Rebuild()
{
    BuildReplayList();
    m_nCount = (int)g_vReplayList.size();
    // A rebuilt list may be in a new order, so the view goes back to the first row.
    m_nTop = 0;
    m_nRows = VisibleRows(m_nCount, 0);
    *g_Cursor.Cur() = sRecEntry{0, 0, 16, FILE_LIST_Y};
    RedrawPicture();
}

void cReplayListScene::DrawPicture(DDSURFACEDATA* lpTarget)
{
    DDFillSurface(lpTarget, 0);
    DrawFontFrame(2, lpTarget, 1, 1, 638, 478);
    const std::string& strHead = g_System.m_vTitleMenu.size() > TITLE_REPLAY
                                     ? g_System.m_vTitleMenu[TITLE_REPLAY].m_strText
                                     : std::string();
    DrawFontText(2, lpTarget, 320 - CountChars(strHead.c_str()) * 16, 32, strHead);
    const int nOrder = g_ReplayListState.m_nSortOrder;
    // The sort label is text 35 to 38, chosen by the low two bits of the sort order.
    DrawFontText(1, lpTarget, 50, 88, SysText(32) + "  " + SysText(35 + (size_t)(nOrder & 3)));
    if (g_bWindowed) {
        DrawFontText(1, lpTarget, 50, 104, SysText(33));
        DrawFontText(1, lpTarget, 50, 120, SysText(34));
    } else {
        DrawFontText(1, lpTarget, 50, 104, SysText(34));
    }
    DrawListScrollBar(lpTarget, m_nCount, m_nTop, m_nRows);
    if (g_vReplayList.empty()) {
        DrawFontText(0, lpTarget, FILE_LIST_X, REPLAY_LIST_Y, EMPTY_LIST_TEXT);
        return;
    }
    DrawListNames(lpTarget, 0, REPLAY_LIST_Y, g_vReplayList, m_nTop, m_nRows);
}

void cReplayListScene::FadeIn()
{
    // In 8-bit colour the page is drawn again on every fade frame.
    if (nDDBpp == 8) RedrawPicture();
    ShowScreen();
    if (FadeStep(true)) SetState(FILELIST_SELECT);
}

void cReplayListScene::SelectMenu()
{
    cPadRecord& pad = Pad();
    // The count and the visible rows are read again each frame, so a rebuilt list is picked up.
    m_nCount = (int)g_vReplayList.size();
    m_nRows = VisibleRows(m_nCount, m_nTop);
    g_Cursor.MoveList(&pad.m_wDir, 1, &m_nTop, FILE_LIST_Y, 16, 16, m_nRows, m_nCount, 1, 1);
    if (pad.m_wDir) {
        MenuSound(MENU_SE_CURSOR);
        RedrawPicture();
    }
    const int nRow = g_Cursor.Cur()->nRow;
    const sListFile* pFile = nRow >= 0 && nRow < m_nCount ? &g_vReplayList[(size_t)nRow] : nullptr;
    // Checked now, since a listed file may have gone since the list was built.
    const bool bThere = pFile && FileExists(pFile->strPath.c_str());
    if (pad.m_wButton & MENU_DECIDE) {
        if (!bThere) {
            MenuSound(MENU_SE_REFUSE);
            return;
        }
        MenuSound(MENU_SE_DECIDE);
        // A replay that cannot be read was shown; the list stays.
        if (!OpenReplayFile(pFile->strPath)) {
            MenuSound(MENU_SE_REFUSE);
            return;
        }
        // Stores the choice so that RestoreCursor returns to this file the next time.
        g_ReplayListState.Choose(nRow, pFile->strName);
        g_SceneManager.m_nNext = SCENE_STAGE;
        g_SceneManager.m_nPrevious = SCENE_REPLAYLIST;
        SetState(FILELIST_FADEOUT);
        return;
    }
    if (pad.m_wButton & MENU_CANCEL) {
        MenuSound(MENU_SE_CANCEL);
        g_SceneManager.m_nNext = SCENE_TITLE;
        g_SceneManager.m_nPrevious = SCENE_REPLAYLIST;
        SetState(FILELIST_FADEOUT);
        return;
    }
    if (pad.m_wButton & KEY_B3) {
        // Sorting an empty list is refused.
        if (m_nCount == 0) {
            MenuSound(MENU_SE_REFUSE);
            return;
        }
        MenuSound(MENU_SE_DECIDE);
        g_ReplayListState.StepSortOrder();
        Rebuild();
    } else if (pad.m_wButton & KEY_B4) {
        // In full screen, B4 is ignored without a sound.
        if (!g_bWindowed) return;
        if (!bThere) {
            MenuSound(MENU_SE_REFUSE);
        } else {
            MenuSound(MENU_SE_DECIDE);
            OpenInExplorer(pFile->strPath.c_str(), g_hMainWnd);
        }
    } else if (pad.m_wButton & KEY_B5) {
        MenuSound(MENU_SE_DECIDE);
        Rebuild();
    }
    // Decide, cancel and refused sorts return above and skip this frame's screen, palette step and
    // cursor.
    ShowScreen();
    StepPaletteAnimation();
    const sRecEntry& e = *g_Cursor.Cur();
    DrawCursorCell(e.nX, e.nY, 64, 0);
}

void cReplayListScene::FadeOut()
{
    if (!FadeStep(false)) return;
    EndScene();
}
