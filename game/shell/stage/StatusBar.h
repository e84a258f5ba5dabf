// The status bar of the stage: five items (total score, stage score, HP gauge, SP gauge,
// lives) spread over the 640-pixel strip with equal gaps, and the remaining time.
#pragma once
#include "game/graphics/DDLib.h"
#include <vector>

class cEdSysItem;

const int STATUS_ITEM_COUNT = 5;
enum eStatusItem { STATUS_TOTAL = 0, STATUS_SCORE = 1, STATUS_HP = 2, STATUS_SP = 3, STATUS_LIVES = 4 };

struct sStatusLayout {
    int nShown = 0;
    int nGap = 0;
    int anX[STATUS_ITEM_COUNT] = {0, 0, 0, 0, 0};      // left edge of each shown item
    int anWidth[STATUS_ITEM_COUNT] = {0, 0, 0, 0, 0};  // 0 for an item not shown
};

// An item's width: its icon (16) or its label (16 a character), then the gauge (50) or the
// extra characters (16 each).
int StatusItemWidth(const cEdSysItem& item, int nIndex);
// gap = (638 - the shown widths) / (shown + 1); the items from x = gap on, a gap apart.
sStatusLayout LayoutStatusBar(const std::vector<cEdSysItem>& vItems);

// What the bar shows.
struct sStatusValues {
    int nTotalScore = 0, nScore = 0, nLives = 0;
    int nHp = 0, nMaxHp = 0, nSp = 0, nMaxSp = 0;
};
void DrawStatusBar(DDSURFACEDATA* lpTarget, const std::vector<cEdSysItem>& vItems, const sStatusValues& v);

// The remaining time centred in a three-digit field at (272, 24).
void DrawTimeDigits(DDSURFACEDATA* lpTarget, int nTime);
