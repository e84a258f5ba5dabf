// The stage editor window's rules without its window: which menu items and tool buttons a
// stage must be open for, how a wheel turn becomes cells, where the view starts, the title.
#pragma once
#include <string>

// Menu items that EnableMenus sets: enabled always, only with a stage open, or left as the
// resource has them (untouched).
enum eMenuRule { MENURULE_UNTOUCHED = 0, MENURULE_ALWAYS = 1, MENURULE_STAGE = 2 };
eMenuRule StageMenuRule(int nId);
// The menu items that EnableMenus greys first, in menu order.
extern const int g_anStageMenuItems[];
extern const int g_nStageMenuItemCount;
// Whether a tool bar button is enabled.
bool StageToolButtonEnabled(int nId, bool bStageOpen);
// The tool bar buttons in their order (separators left out).
extern const int g_anStageToolButtons[];
extern const int g_nStageToolButtonCount;

// Cells the bar moves for one WM_MOUSEWHEEL: the high word of wParam taken unsigned and
// divided by 120 is the count of notches up; a count outside 0..9 (a turn down) counts as
// one down. Negative moves up or left.
int WheelScrollCells(unsigned int nWheelWord);
// Whether the wheel moves the vertical bar: by the stage's wheel setting (0 horizontal,
// 1 vertical), Ctrl swapping the two.
bool WheelScrollsVertical(int nWheelDir, bool bCtrl);

// The first column (row) that puts the player near the middle of a view of nView cells.
int StartCell(int nPlayer, int nHalf, int nSize, int nView);

// "コルヴァン  <path>", or "コルヴァン" without a stage file.
std::string StageEditTitle(const std::string& strPath);
