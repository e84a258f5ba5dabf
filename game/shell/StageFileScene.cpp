/*
 * Builds and runs free play's stage file list, and draws file lists for other scenes too. Init
 * reads the stage folder into g_vStageList, puts the cursor back from the free-play state and
 * draws the list picture once. FadeIn, SelectMenu and FadeOut are states 0, 1 and 2: SelectMenu
 * redraws only when the cursor moves, and a decision opens the file and hands play to the stage
 * scene, while cancel goes back to the title.
 */
#include "game/shell/StageFileScene.h"
#include "common/util/Path.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PlayGlobals.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/TitleScene.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"

std::vector<sListFile> g_vStageList;
const char* const EMPTY_LIST_TEXT = "----------------";

namespace {
// The pictures loaded by Init and released by the destructor, always passed with the count 2.
const int s_anSlots[] = {SLOT_ACCESSORY, SLOT_WINDOW};
}

void BuildStageList() { g_vStageList = ListFormatFiles(g_PathNames[PATH_STGK], g_FormatNames[FORMAT_STGK]); }

void DrawListScrollBar(DDSURFACEDATA* lpTarget, int nCount, int nTop, int nRows)
{
    const sScrollThumb t = ScrollThumb(nCount, nTop, nRows);
    // The track is drawn first over nRows * 16 pixels from the texture cell at (80, 16); the thumb
    // from (64, 16) is then stretched to the height ScrollThumb gave.
    DDDrawTexture(lpTarget, FILE_LIST_BAR_X, FILE_LIST_Y, 16, nRows * 16, MenuSlot(SLOT_ACCESSORY), 80, 16, 16, 16, 1);
    DDDrawTexture(lpTarget, FILE_LIST_BAR_X, t.y, 16, t.h, MenuSlot(SLOT_ACCESSORY), 64, 16, 16, 16, 1);
}

void DrawListNames(DDSURFACEDATA* lpTarget, int nFont, int y, const std::vector<sListFile>& vList, int nTop, int nRows)
{
    Font& font = g_Font[nFont];
    const POINT ptShown = FrameRateCorner(g_IniSettings.ShowFps);
    // Measured as they are drawn: proportional, the font's cells narrowed to nothing.
    std::vector<std::string> vNames;
    const int nCellW = font.m_nCellW;
    // The width must be put back after measuring (as below); otherwise any later fixed-width text
    // in this font would be drawn with cells of 0.
    font.m_nCellW = 0;
    for (int i = 0; i < nRows; i++) {
        const int nRoom = ListNameRoom(FILE_LIST_X, y + 16 * i, font.m_nCellH, FILE_LIST_BAR_X, ptShown.x, ptShown.y);
        // The caller must keep nTop + nRows within vList; each row's name is cut to the room left
        // at its own y.
        vNames.push_back(FitListName(vList[(size_t)(nTop + i)].strName, nRoom,
                                     [&font](const std::string& s) { return font.TextWidth(s.c_str()); }));
    }
    font.m_nCellW = nCellW;
    for (int i = 0; i < nRows; i++) DrawFontText(nFont, lpTarget, FILE_LIST_X, y + 16 * i, vNames[(size_t)i], true);
}

cStageFileScene::cStageFileScene()
    : cMenuScene(SCENE_STAGEFILE, KEY_B1 | KEY_B2 | KEY_B3 | KEY_B4 | KEY_B5), m_nTop(0), m_nCount(0), m_nRows(0)
{
    // The handler of state 1 (FILELIST_SELECT); the base then treats state 2 as the fade-out.
    m_vState.push_back([this] { SelectMenu(); });
}

cStageFileScene::~cStageFileScene() { ReleasePictures(s_anSlots, 2); }

void cStageFileScene::Init()
{
    // The fourth BGM entry, with number 0 and loop 1 when the System record's lists are shorter.
    RequestMusic(g_System.m_vBgmNo.size() > 3 ? g_System.m_vBgmNo[3] : 0,
                 g_System.m_bbBgmLoop.size() > 3 ? g_System.m_bbBgmLoop[3] : 1, 3);
    // When the pictures cannot be loaded the list is never built, and m_nCount stays 0.
    if (!LoadPictures(s_anSlots, 2)) return;
    BuildStageList();
    m_nCount = (int)g_vStageList.size();
    g_Cursor.Reset();
    // The cursor row comes from the free-play state matched against this list's names; the top and
    // the visible rows follow from it, so row 12 with top 5 puts the cursor at y 160 + 7 * 16 =
    // 272.
    const int nRow = g_FreeListState.RestoreCursor(ListNames(g_vStageList));
    m_nTop = ListTopFor(nRow, m_nCount);
    m_nRows = VisibleRows(m_nCount, m_nTop);
    *g_Cursor.Cur() = sRecEntry{0, nRow, 16, FILE_LIST_Y + (nRow - m_nTop) * 16};
    BuildPicture(640, 480, FALSE);
}

void cStageFileScene::DrawPicture(DDSURFACEDATA* lpTarget)
{
    DDFillSurface(lpTarget, 0);
    DrawFontFrame(2, lpTarget, 1, 1, 638, 478);
    const std::string& strHead = g_System.m_vTitleMenu.size() > TITLE_FREE ? g_System.m_vTitleMenu[TITLE_FREE].m_strText
                                                                           : std::string();
    // x is 320 minus 16 a character, so a head of 5 characters starts at x 240.
    DrawFontText(2, lpTarget, 320 - CountChars(strHead.c_str()) * 16, 32, strHead);
    DrawListScrollBar(lpTarget, m_nCount, m_nTop, m_nRows);
    // The scroll bar is still drawn for an empty list, with a count of 0.
    if (g_vStageList.empty()) {
        DrawFontText(1, lpTarget, FILE_LIST_X, FILE_LIST_Y, EMPTY_LIST_TEXT);
        return;
    }
    DrawListNames(lpTarget, 1, FILE_LIST_Y, g_vStageList, m_nTop, m_nRows);
}

void cStageFileScene::FadeIn()
{
    // In 8-bit colour the picture is drawn again on every fade frame before it is shown.
    if (nDDBpp == 8) RedrawPicture();
    ShowScreen();
    if (FadeStep(true)) SetState(FILELIST_SELECT);
}

void cStageFileScene::SelectMenu()
{
    cPadRecord& pad = Pad();
    // The count and rows are read again every frame from the global list instead of being kept
    // from Init.
    m_nCount = (int)g_vStageList.size();
    m_nRows = VisibleRows(m_nCount, m_nTop);
    g_Cursor.MoveList(&pad.m_wDir, 1, &m_nTop, FILE_LIST_Y, 16, 16, m_nRows, m_nCount, 1, 1);
    if (pad.m_wDir) {
        MenuSound(MENU_SE_CURSOR);
        RedrawPicture();
    }
    if (pad.m_wButton & MENU_DECIDE) {
        const int nRow = g_Cursor.Cur()->nRow;
        // The row and the file are checked only at the decision, so an empty list or a file
        // removed since the list was built is refused and play stays in the list.
        const bool bThere = nRow >= 0 && nRow < m_nCount && FileExists(g_vStageList[(size_t)nRow].strPath.c_str());
        if (!bThere) {
            MenuSound(MENU_SE_REFUSE);
            return;
        }
        MenuSound(MENU_SE_DECIDE);
        const sListFile& f = g_vStageList[(size_t)nRow];
        // A stage that cannot be played was shown by the loader; the list stays.
        if (!OpenPlayFile(f.strPath.c_str(), 0)) {
            MenuSound(MENU_SE_REFUSE);
            return;
        }
        // The row and name are recorded only for a file that opened, so the next Init puts the
        // cursor back on it.
        g_FreeListState.Choose(nRow, f.strName);
        g_SceneManager.m_nNext = SCENE_STAGE;
        g_SceneManager.m_nPrevious = SCENE_STAGEFILE;
        SetState(FILELIST_FADEOUT);
        return;
    }
    if (pad.m_wButton & MENU_CANCEL) {
        MenuSound(MENU_SE_CANCEL);
        g_SceneManager.m_nNext = SCENE_TITLE;
        g_SceneManager.m_nPrevious = SCENE_STAGEFILE;
        SetState(FILELIST_FADEOUT);
        return;
    }
    // Frames that decide or cancel return above and are not shown here; the fade-out shows the
    // following ones.
    ShowScreen();
    StepPaletteAnimation();
    const sRecEntry& e = *g_Cursor.Cur();
    DrawCursorCell(e.nX, e.nY, 64, 0);
}

void cStageFileScene::FadeOut()
{
    // The scene ends only on the frame the fade finishes.
    if (!FadeStep(false)) return;
    EndScene();
}
