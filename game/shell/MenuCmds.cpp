/*
 * Counts the offered entries of a menu, maps a shown row back to its entry index, and steps a
 * value back and forth between two bounds.
 */
#include "game/shell/MenuCmds.h"
#include "common/log/MessageBox.h"

int CountEnabled(const std::vector<cEdSysText>& vMenu)
{
    int n = 0;
    for (const cEdSysText& c : vMenu)
        if (c.m_bShown) n++;
    return n;
}

unsigned GetCmdNum(int nRow, const std::vector<cEdSysText>& vMenu)
{
    int nShown = 0;
    for (size_t i = 0; i < vMenu.size(); i++) {
        if (!vMenu[i].m_bShown) continue;
        // With entries offered, hidden, offered, row 1 gives index 2.
        if (nShown == nRow) return (unsigned)i;
        nShown++;
    }
    ErrorBoxLogF("cCmd::GetCmdNum 番号が不正です！");
    return 0;
}

bool PingPong(int& nValue, bool& bRising, int nStep, int nMin, int nMax)
{
    if (bRising) {
        // With step 4 and max 10, a rising 8 turns to falling and stays 8 rather than becoming 12.
        if (nValue + nStep >= nMax) bRising = false;
        else nValue += nStep;
        return false;
    }
    if (nValue - nStep <= nMin) {
        bRising = true;
        return true;
    }
    nValue -= nStep;
    return false;
}
