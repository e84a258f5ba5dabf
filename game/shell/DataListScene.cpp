/*
 * Runs the data menu as a set of state handlers that each read the pad, move the shared cursor,
 * play sounds and draw to the back buffer. The main menu pushes a cursor entry and sets the state
 * from the chosen item. The save, automatic-save and title handlers track their stages in
 * m_nSubStep, starting at 0, and return through Leave, which pops that entry and clears the stage.
 * Leaving the scene records the next scene and passes through FadeOut, which hands it to the scene
 * manager once the fade ends.
 */
#include "game/shell/DataListScene.h"
#include "common/util/Path.h"
#include "game/data/MenuLayout.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/PlayHooks.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/graphics/Sound.h"
#include "game/shell/MenuSceneKit.h"
#include "game/shell/PaletteAnime.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/system/EdSystem.h"
#include <algorithm>

namespace {
// Picture slots loaded in Init and released by the destructor. The window slot frames the menu,
// and the accessory slot marks the chosen save slot.
const int SLOT_WINDOW = 46, SLOT_ACCESSORY = 50;
const int s_anSlots[] = {SLOT_WINDOW, SLOT_ACCESSORY};
const int MENU_X = 264, MENU_Y = 192, TOTAL_Y = 260, LIST_X = 152, LIST_Y = 160;
const int SAVE_PROMPT_Y = 400, AUTO_PROMPT_Y = 224, NO_SLOT_Y = 232, TITLE_PROMPT_Y = 224;
// Entries of the System record's texts, read through SysText or DrawWordList.
const int TEXT_TOTAL = 4, TEXT_SAVE = 12, TEXT_AUTO = 14, TEXT_NO_SLOT = 16, TEXT_TITLE = 17;

// Returns the text of map-menu entry n. An out-of-range n gives a static empty string, so the
// returned reference stays valid.
const std::string& ItemText(int n)
{
    static const std::string s_strEmpty;
    const std::vector<cEdSysText>& v = g_System.m_vMapMenu;
    return n >= 0 && (size_t)n < v.size() ? v[(size_t)n].m_strText : s_strEmpty;
}
}  // namespace

std::vector<int> DataMenuItems(const std::vector<cEdSysText>& vMenu)
{
    std::vector<int> v;
    // Only the first four entries are examined: shown flags {1, 0, 1, 1} give {0, 2, 3}.
    for (size_t i = 0; i < vMenu.size() && i < 4; i++)
        if (vMenu[i].m_bShown) v.push_back((int)i);
    if (v.empty()) v.push_back(0);
    return v;
}

cDataListScene::cDataListScene() : cScene(SCENE_DATALIST), m_nSubStep(0), m_nTop(0), m_nVisible(0)
{
    // Handlers are registered in this order; FadeIn and FadeOut are overrides instead.
    m_vState.push_back([this] { MainMenu(); });
    m_vState.push_back([this] { SaveMenu(); });
    m_vState.push_back([this] { AutoSaveMenu(); });
    m_vState.push_back([this] { Back(); });
    m_vState.push_back([this] { TitleMenu(); });
}

cDataListScene::~cDataListScene() { ReleaseMenuPictures(s_anSlots, 2); }

void cDataListScene::Init()
{
    // Requests music entry 1 of the System record, with loop flag entry 1, or 0 when that list is
    // shorter.
    RequestMusic(SysListValue(g_System.m_vBgmNo, 1), g_System.m_bbBgmLoop.size() > 1 ? g_System.m_bbBgmLoop[1] : 0, 1);
    // If the pictures fail to load, the item list and the cursor are not set up.
    if (!LoadMenuPictures(s_anSlots, 2)) return;
    m_vItem = DataMenuItems(g_System.m_vMapMenu);
    g_Cursor.Reset();
    g_Cursor.Cur()->nX = MENU_X;
    g_Cursor.Cur()->nY = MENU_Y;
}

void cDataListScene::DrawDataMenu()
{
    DDSURFACEDATA* b = &sdBackBuffer;
    DrawFill(b, 0, 0, 640, 480, 16);
    int nLongest = 0;
    for (int n : m_vItem) nLongest = std::max(nLongest, CountChars(ItemText(n).c_str()));
    // The frame is one cell wider than the longest item plus MENU_END_ROOM, and one 16-pixel row
    // high per item.
    DrawFramed(b, MENU_X, MENU_Y, (nLongest + 1) * 16 + MENU_END_ROOM, (int)m_vItem.size() * 16, SlotSD(SLOT_WINDOW), 1,
               240);
    for (size_t i = 0; i < m_vItem.size(); i++)
        DrawFontText(1, b, MENU_X + 16, MENU_Y + (int)i * 16, ItemText(m_vItem[i]));
    const int nTotal = g_Session.m_nResultTotal;
    if (g_System.m_bStoryTotalScore && nTotal > 0) {
        const std::string& strWord = SysText(TEXT_TOTAL);
        // The box is a cell wider than the text: half of it before the text, half after, so
        // that neither end touches the frame.
        DrawFontFrame(1, b, MENU_X, TOTAL_Y, (CountChars(strWord.c_str()) + CountDigits(nTotal) + 1) * 16, 16);
        // With a four-character word and a total of 1234, the box is (4 + 4 + 1) * 16 = 144 pixels
        // wide and the text starts 8 pixels in.
        DrawFontText(1, b, MENU_X + 8, TOTAL_Y, strWord + std::to_string(nTotal));
    }
    StepPaletteAnimation();
}

void cDataListScene::FadeIn()
{
    DrawDataMenu();
    DrawMenuCursor(&sdBackBuffer, 64, 0);
    // Once the fade finishes, the main menu takes over.
    if (MenuFadeStep(true)) SetState(DATA_MENU);
}

void cDataListScene::MainMenu()
{
    cPadRecord& pad = MenuPadStep(3);
    // One column of rows 16 pixels apart, one row per item.
    g_Cursor.MoveGrid(&pad.m_wDir, MENU_X, MENU_Y, 0, 16, 1, (int)m_vItem.size());
    PlayCursorSound(&pad.m_wDir, 2, 0);
    // Decide is tested before cancel, so it wins when both are pressed.
    if (pad.m_wButton & KEY_B1) {
        PlaySE(1);
        const int nRow = g_Cursor.Cur()->nRow;
        // An out-of-range row falls back to item 0.
        const int nItem = nRow >= 0 && (size_t)nRow < m_vItem.size() ? m_vItem[(size_t)nRow] : 0;
        // This entry is popped again by Leave on returning to the menu, or by Back on leaving for
        // the map.
        g_Cursor.Push(0);
        m_nSubStep = 0;
        // Items 0 to 3 map to DATA_SAVE through DATA_TITLE: item 2 gives state 4, DATA_BACK.
        SetState(nItem + DATA_SAVE);
        return;
    }
    if (pad.m_wButton & KEY_B2) {
        PlaySE(2);
        m_nSubStep = 0;
        SetState(DATA_BACK);
        return;
    }
    DrawDataMenu();
    DrawMenuCursor(&sdBackBuffer, 64, 0);
}

void cDataListScene::Leave()
{
    // Drops the entry the sub-menu worked on and resets the stage, so the sub-menu starts over the
    // next time it is entered.
    g_Cursor.Pop(1);
    m_nSubStep = 0;
    SetState(DATA_MENU);
}

void cDataListScene::SaveMenu()
{
    cPadRecord& pad = MenuPadStep(3);
    DDSURFACEDATA* b = &sdBackBuffer;
    const int nSlots = (int)g_SaveSlots.size();
    if (m_nSubStep == 0) {
        sRecEntry& e = *g_Cursor.Cur();
        // Sub-step 0 prepares the slot list once: the entry is cleared and placed on the session's
        // slot, or on slot 0 when that is out of range.
        e = sRecEntry{};
        const int nRow = g_Session.m_nSaveSlot >= 0 && g_Session.m_nSaveSlot < nSlots ? g_Session.m_nSaveSlot : 0;
        e.nRow = nRow;
        m_nSubStep = 1;
        ScanSaveSlots(g_SaveSlots);
        // At most 10 slots are shown at a time.
        m_nVisible = std::min(nSlots, 10);
        m_nTop = nRow;  // the session's slot first on the page
        e.nX = LIST_X;
        // Since m_nTop equals nRow, the cursor starts on the first visible row at LIST_Y.
        e.nY = LIST_Y + (nRow - m_nTop) * 16;
    }
    if (m_nSubStep == 1) {
        g_Cursor.MoveList(&pad.m_wDir, 1, &m_nTop, LIST_Y, 16, LIST_X, m_nVisible, nSlots, 1, 0);
        PlayCursorSound(&pad.m_wDir, 3, 0);
        if (pad.m_wButton & KEY_B1) {
            PlaySE(1);
            g_Cursor.Push(0);
            // A new entry is pushed for the yes/no prompt, starting on its second choice, row 1.
            m_nSubStep = 2;
            g_Cursor.Cur()->nRow = 1;
            return;
        }
        if (pad.m_wButton & KEY_B2) {
            PlaySE(2);
            Leave();
            return;
        }
        DrawFill(b, 0, 0, 640, 480, 16);
        DrawSaveSlots(b, LIST_X, LIST_Y, m_nTop, m_nVisible);
        DrawMenuCursor(b, 64, 0);
        return;
    }
    // Confirmation; the slot list's entry is the previous one of the cursor stack.
    const int x = WordListX(320, TEXT_SAVE, 2);
    g_Cursor.MoveGrid(&pad.m_wDir, x, SAVE_PROMPT_Y, 0, 16, 1, 2);
    PlayCursorSound(&pad.m_wDir, 2, 0);
    const bool bDecide = (pad.m_wButton & KEY_B1) != 0, bCancel = !bDecide && (pad.m_wButton & KEY_B2) != 0;
    if (bDecide && g_Cursor.Cur()->nRow == 0) {
        // Only decide on row 0 saves. It captures the session into the slot chosen on the list,
        // whose row is held in the previous entry, and records that slot as the session's.
        PlaySE(5);
        const int nSlot = g_Cursor.Prev() ? g_Cursor.Prev()->nRow : 0;
        if (nSlot >= 0 && nSlot < nSlots) {
            g_Session.m_nSaveSlot = nSlot;
            g_Session.Capture(nSlot);
        }
    } else if (bDecide) {
        PlaySE(1);
    } else if (bCancel) {
        PlaySE(2);
    }
    // Any answer pops the prompt's entry and returns to the list, not to the main menu.
    if (bDecide || bCancel) {
        g_Cursor.Pop(1);
        m_nSubStep = 1;
        return;
    }
    DrawFill(b, 0, 0, 640, 480, 16);
    DrawSaveSlots(b, LIST_X, LIST_Y, m_nTop, m_nVisible);
    DrawWordList(b, x, SAVE_PROMPT_Y, TEXT_SAVE, 2);
    // While the prompt is open, the accessory picture marks the chosen slot at the list entry's
    // position.
    if (const sRecEntry* p = g_Cursor.Prev()) DrawBlt(b, p->nX, p->nY, 16, 16, SlotSD(SLOT_ACCESSORY), 80, 0, 1);
    DrawMenuCursor(b, 64, 0);
}

void cDataListScene::AutoSaveMenu()
{
    cPadRecord& pad = MenuPadStep(3);
    DDSURFACEDATA* b = &sdBackBuffer;
    if (m_nSubStep == 0) {
        *g_Cursor.Cur() = sRecEntry{};
        // The cursor starts on row 0 when automatic saving is on, else on row 1. A session whose
        // slot is below 0 goes instead to the notice at sub-step 2.
        g_Cursor.Cur()->nRow = g_Session.m_bAutoSave ? 0 : 1;
        m_nSubStep = g_Session.m_nSaveSlot < 0 ? 2 : 1;
    }
    const bool bDecide = (pad.m_wButton & KEY_B1) != 0, bCancel = !bDecide && (pad.m_wButton & KEY_B2) != 0;
    if (m_nSubStep == 2) {
        // Never saved: there is no slot to save into automatically.
        if (bDecide || bCancel) {
            PlaySE(bDecide ? 1 : 2);
            Leave();
            return;
        }
        DrawFill(b, 0, 0, 640, 480, 16);
        DrawWordList(b, WordListX(320, TEXT_NO_SLOT, 1), NO_SLOT_Y, TEXT_NO_SLOT, 1);
        return;
    }
    const int x = WordListX(320, TEXT_AUTO, 2);
    g_Cursor.MoveGrid(&pad.m_wDir, x, AUTO_PROMPT_Y, 0, 16, 1, 2);
    PlayCursorSound(&pad.m_wDir, 2, 0);
    if (bDecide) {
        PlaySE(1);
        // Row 0 turns automatic saving on and saves at once into the session's slot when that slot
        // is below SAVE_SLOT_COUNT; row 1 turns it off.
        if (g_Cursor.Cur()->nRow == 0) {
            g_Session.m_bAutoSave = 1;
            if (g_Session.m_nSaveSlot < SAVE_SLOT_COUNT) g_Session.Capture(g_Session.m_nSaveSlot);
        } else {
            g_Session.m_bAutoSave = 0;
        }
    } else if (bCancel) {
        PlaySE(2);
    }
    // Any decide or cancel returns to the main menu.
    if (bDecide || bCancel) {
        Leave();
        return;
    }
    DrawFill(b, 0, 0, 640, 480, 16);
    DrawWordList(b, x, AUTO_PROMPT_Y, TEXT_AUTO, 2);
    DrawMenuCursor(b, 64, 0);
}

void cDataListScene::Back()
{
    // Pops the entry MainMenu pushed, then fades out toward the map.
    g_Cursor.Pop(1);
    m_nSubStep = 0;
    g_SceneManager.m_nNext = SCENE_MAP;
    SetState(DATA_FADEOUT);
}

void cDataListScene::TitleMenu()
{
    cPadRecord& pad = MenuPadStep(3);
    if (m_nSubStep == 0) {
        *g_Cursor.Cur() = sRecEntry{};
        // The prompt starts on row 1. Only decide on row 0 leaves for the title; any other answer
        // returns to the menu.
        g_Cursor.Cur()->nRow = 1;
        m_nSubStep = 1;
    }
    const int x = WordListX(320, TEXT_TITLE, 2);
    g_Cursor.MoveGrid(&pad.m_wDir, x, TITLE_PROMPT_Y, 0, 16, 1, 2);
    PlayCursorSound(&pad.m_wDir, 2, 0);
    const bool bDecide = (pad.m_wButton & KEY_B1) != 0, bCancel = !bDecide && (pad.m_wButton & KEY_B2) != 0;
    if (bDecide && g_Cursor.Cur()->nRow == 0) {
        PlaySE(1);
        g_SceneManager.m_nNext = SCENE_TITLE;
        SetState(DATA_FADEOUT);
        return;
    }
    if (bDecide || bCancel) {
        PlaySE(bDecide ? 1 : 2);
        Leave();
        return;
    }
    DDSURFACEDATA* b = &sdBackBuffer;
    DrawFill(b, 0, 0, 640, 480, 16);
    DrawWordList(b, x, TITLE_PROMPT_Y, TEXT_TITLE, 2);
    DrawMenuCursor(b, 64, 0);
}

void cDataListScene::FadeOut()
{
    // Nothing changes until the fade-out completes.
    if (!MenuFadeStep(false)) return;
    DrawFill(&sdBackBuffer, 0, 0, 640, 480, 16);
    g_SceneManager.m_nPrevious = SCENE_DATALIST;
    // The next scene is the one chosen by Back or TitleMenu.
    g_SceneManager.m_nCurrent = g_SceneManager.m_nNext;
    SetState(-1);
}
