/*
 * Lays out and draws the status bar across the top 20 pixels of a 640-wide target, along with the
 * three-digit time. LayoutStatusBar gives each shown item a width made of its label or symbol plus
 * its gauge or digits, then spaces the items evenly. DrawStatusBar draws the bar's backing from
 * that layout, then each item as a number or as a gauge whose fill and warning colour come from
 * its value and maximum.
 */
#include "game/shell/stage/StatusBar.h"
#include "common/util/Path.h"
#include "common/util/StrUtil.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/system/SysRecords.h"
#include <string>

int StatusItemWidth(const cEdSysItem& item, int nIndex)
{
    // A symbol is one 16-pixel icon, and a label takes 16 pixels a character. HP and SP add a
    // 50-pixel gauge; every other item adds 16 pixels per digit.
    int w = item.m_bSymbol ? 16 : 16 * CountChars(item.m_strLabel.c_str());
    if (nIndex == STATUS_HP || nIndex == STATUS_SP) w += 50;
    else w += 16 * item.m_nDigits;
    return w;
}

sStatusLayout LayoutStatusBar(const std::vector<cEdSysItem>& vItems)
{
    sStatusLayout l;
    int nSum = 0;
    // Items past STATUS_ITEM_COUNT or past the list are never shown; a width of 0 later skips a
    // hidden item.
    for (int i = 0; i < STATUS_ITEM_COUNT && (size_t)i < vItems.size(); i++) {
        if (!vItems[(size_t)i].m_bShow) continue;
        l.anWidth[i] = StatusItemWidth(vItems[(size_t)i], i);
        nSum += l.anWidth[i];
        l.nShown++;
    }
    if (l.nShown == 0) return l;
    // The gaps are equal before, between and after the items across 638 pixels. Items of 100 and
    // 150 give (638-250)/3 = 129, so they sit at x 129 and 358.
    l.nGap = (638 - nSum) / (l.nShown + 1);
    int x = l.nGap;
    for (int i = 0; i < STATUS_ITEM_COUNT; i++) {
        if (!l.anWidth[i]) continue;
        l.anX[i] = x;
        x += l.anWidth[i] + l.nGap;
    }
    return l;
}

namespace {

void DrawGauge(DDSURFACEDATA* t, const cEdSysItem& item, int x, int nIcon, int nSrcX, int nValue, int nMax)
{
    DDSURFACEDATA* pAcc = SlotSD(50);
    int gx;
    if (item.m_bSymbol) {
        DrawBlt(t, x, 3, 16, 16, pAcc, nIcon, 32, 1);
        gx = x + 16;
    } else {
        DrawFontText(1, t, x, 3, item.m_strLabel);
        gx = x + 16 * CountChars(item.m_strLabel.c_str());
    }
    DrawBlt(t, gx, 3, 50, 16, pAcc, nSrcX, 128, 1);
    // The fill is the value's share of 50 pixels, by integer division: 30 of 120 gives 12. A
    // maximum of 0 gives no fill.
    int nFill = nMax != 0 ? nValue * 50 / nMax : 0;
    // The warning value is compared with the percentage or with the raw value. At or above the
    // value being compared, the fill is taken from row 160 instead of 144.
    bool bWarn = item.m_bWarnPercent ? item.m_nWarnValue >= (nMax != 0 ? nValue * 100.0 / nMax : 0.0)
                                     : item.m_nWarnValue >= nValue;
    if (nFill > 0) DrawBlt(t, gx, 3, nFill, 16, pAcc, nSrcX, bWarn ? 160 : 144, 1);
    if (item.m_bShowNumber) DrawFontText(0, t, gx, 6, FormatString("%d", nValue));
}

void DrawNumberItem(DDSURFACEDATA* t, const cEdSysItem& item, int x, int nIcon, const std::string& strValue)
{
    if (item.m_bSymbol) {
        DrawBlt(t, x, 3, 16, 16, SlotSD(50), nIcon, 32, 1);
        DrawFontText(1, t, x + 16, 3, strValue);
    } else {
        DrawFontText(1, t, x, 3, item.m_strLabel + strValue);
    }
}

}  // namespace

void DrawStatusBar(DDSURFACEDATA* t, const std::vector<cEdSysItem>& vItems, const sStatusValues& v)
{
    sStatusLayout l = LayoutStatusBar(vItems);
    if (l.nShown == 0) return;
    // The backing is drawn only when at least one item is shown.
    DrawBlt(t, 0, 0, 640, 20, SlotSD(47), 0, 0, 1);
    for (int i = 0; i < STATUS_ITEM_COUNT; i++) {
        if (!l.anWidth[i]) continue;
        const cEdSysItem& item = vItems[(size_t)i];
        int x = l.anX[i];
        switch (i) {
        case STATUS_TOTAL: DrawNumberItem(t, item, x, 0, FormatString("%d", v.nTotalScore)); break;
        case STATUS_SCORE: DrawNumberItem(t, item, x, 16, FormatString("%d", v.nScore)); break;
        case STATUS_HP: DrawGauge(t, item, x, 32, 0, v.nHp, v.nMaxHp); break;
        case STATUS_SP: DrawGauge(t, item, x, 48, 64, v.nSp, v.nMaxSp); break;
        case STATUS_LIVES:
            // 999999 lives show as a dash.
            DrawNumberItem(t, item, x, 64, v.nLives == 999999 ? std::string("-") : FormatString("%d", v.nLives));
            break;
        default: break;
        }
    }
}

void DrawTimeDigits(DDSURFACEDATA* lpTarget, int nTime)
{
    // The digit strip of the word sheet (digit d at (32 d, 160)), centred in a field of three.
    DrawNumber(lpTarget, 272, 24, 32, 32, SlotSD(52), 0, 160, 1, nTime < 0 ? 0 : nTime, 3, true);
}
