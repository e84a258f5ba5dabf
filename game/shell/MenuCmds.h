// Menu lines: the menus of the System record and the stage's own menu are vectors of entries
// of which only the offered ones are shown; a row of the shown menu maps back to the entry.
#pragma once
#include "model/system/SysRecords.h"
#include <vector>

// The number of offered entries.
int CountEnabled(const std::vector<cEdSysText>& vMenu);
// The index of the (nRow + 1)-th offered entry; a row past them is reported (error log) and
// gives 0.
unsigned GetCmdNum(int nRow, const std::vector<cEdSysText>& vMenu);

// One step of a value swinging between a minimum and a maximum: rising adds the step and turns
// to falling, unchanged, where it would reach the maximum; falling subtracts it and turns to
// rising, unchanged, where it would not stay above the minimum. True only on the turn at the
// minimum.
bool PingPong(int& nValue, bool& bRising, int nStep, int nMin, int nMax);
