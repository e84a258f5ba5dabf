/*
 * Answers the stage editor's rule questions without a window, from fixed ID tables and small
 * arithmetic. A menu item's rule comes from two lists, and the always list is checked first. Tool
 * buttons, wheel steps, the view's start cell and the title are computed from their arguments
 * alone.
 */
#include "editor/app/StageEditRules.h"
#include "resources/editor/StageEditIds.h"
#include <algorithm>

namespace {
// Menu items enabled whether a stage is open or not. StageMenuRule checks this list before
// s_anStage.
const int s_anAlways[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_SAVE_COMMON, ID_DATABASE, ID_WORLD_MAP,
                          ID_SYSTEM, ID_PRJ_OPTION, ID_TESTPLAY_GAME, ID_UNUSED_40132, ID_BMP_CONVERT};
// Menu items enabled only while a stage is open. Items in neither list, such as ID_CLEAR_ALL and
// the ID_VIEW_ items, keep the state the resource gave them.
const int s_anStage[] = {ID_FILE_CLOSE, ID_FILE_SAVE_NEW, ID_FILE_SAVE, ID_EDIT_UNDO, ID_EDIT_REDO,
                         ID_KIND_BLOCK, ID_KIND_CHARA, ID_KIND_ITEM, ID_CLEAR_BLOCKS, ID_CLEAR_CHARAS,
                         ID_CLEAR_ITEMS, ID_STAGE_SETTINGS, ID_LOAD_STAGE_PALETTE, ID_SAVE_STAGE_PALETTE,
                         ID_STAGE_OPTION, ID_TESTPLAY};

// N comes from the array's own type, so the searched length always matches the table.
template <size_t N>
bool Contains(const int (&a)[N], int nId)
{
    return std::find(a, a + N, nId) != a + N;
}
}

// EnableMenus walks these items in this order and passes each one to StageMenuRule.
const int g_anStageMenuItems[] = {
    ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_NEW, ID_SAVE_COMMON, ID_EDIT_UNDO,
    ID_EDIT_REDO, ID_KIND_BLOCK, ID_KIND_CHARA, ID_KIND_ITEM, ID_CLEAR_ALL, ID_CLEAR_BLOCKS, ID_CLEAR_CHARAS,
    ID_CLEAR_ITEMS, ID_VIEW_COMMON, ID_VIEW_STAGE, ID_VIEW_GROUP, ID_STAGE_SETTINGS, ID_LOAD_STAGE_PALETTE,
    ID_SAVE_STAGE_PALETTE, ID_STAGE_OPTION, ID_DATABASE, ID_WORLD_MAP, ID_SYSTEM, ID_PRJ_OPTION, ID_TESTPLAY,
    ID_TESTPLAY_GAME, ID_BMP_CONVERT};
const int g_nStageMenuItemCount = (int)(sizeof(g_anStageMenuItems) / sizeof(g_anStageMenuItems[0]));

const int g_anStageToolButtons[] = {ID_FILE_NEW,       ID_FILE_OPEN,      ID_FILE_SAVE,     ID_EDIT_UNDO,
                                    ID_EDIT_REDO,      ID_BTN_KIND_BLOCK, ID_BTN_KIND_CHARA, ID_BTN_KIND_ITEM,
                                    ID_BTN_TESTPLAY,   ID_BTN_TESTPLAY_GAME};
const int g_nStageToolButtonCount = (int)(sizeof(g_anStageToolButtons) / sizeof(g_anStageToolButtons[0]));

eMenuRule StageMenuRule(int nId)
{
    if (Contains(s_anAlways, nId)) return MENURULE_ALWAYS;
    if (Contains(s_anStage, nId)) return MENURULE_STAGE;
    return MENURULE_UNTOUCHED;
}

// Only New, Open and the whole-game test play work without a stage. Every other ID, listed or not,
// follows bStageOpen.
bool StageToolButtonEnabled(int nId, bool bStageOpen)
{
    switch (nId) {
    case ID_FILE_NEW:
    case ID_FILE_OPEN:
    case ID_BTN_TESTPLAY_GAME:
        return true;
    default:
        return bStageOpen;
    }
}

// The word is read as 16 unsigned bits. A turn up of 120 gives 1 step and returns -1. A turn down
// of -120 reads as 65416, which gives 545 steps, falls outside 0..9 and returns 1.
int WheelScrollCells(unsigned int nWheelWord)
{
    int nSteps = (int)((nWheelWord & 0xFFFF) / 120);
    if (nSteps < 0 || nSteps > 9) nSteps = -1;
    return -nSteps;
}

// Setting 1 without Ctrl scrolls vertically, and so does setting 0 with Ctrl. Any other setting
// scrolls vertically only while Ctrl is held.
bool WheelScrollsVertical(int nWheelDir, bool bCtrl)
{
    return (nWheelDir == 1) != bCtrl;
}

// The far-end clamp comes before the zero clamp, so a stage narrower than the view starts at 0.
// With half 10, view 20 and size 100: player 5 gives 0, player 50 gives 40, player 95 gives 80.
int StartCell(int nPlayer, int nHalf, int nSize, int nView)
{
    return std::max(0, std::min(nPlayer - nHalf, nSize - nView));
}

std::string StageEditTitle(const std::string& strPath)
{
    std::string s = "コルヴァン";
    if (!strPath.empty()) s += "  " + strPath;
    return s;
}
