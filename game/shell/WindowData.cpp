/*
 * Stores the window's position, client size and maximized flag as one record of five integers, and
 * holds a read position on the screen. It also works out the zoom steps of a 640 x 480 picture:
 * the largest step that fits a work area, the step of a client size, the window corner for a new
 * step and the text of its menu entry.
 */
#include "game/shell/WindowData.h"
#include "common/util/StrUtil.h"
#include <algorithm>

// Starts at the screen's corner with a client of exactly one zoom step (640 x 480), not maximized.
cWindowData::cWindowData() : m_nX(0), m_nY(0), m_nWidth(GAME_WIDTH), m_nHeight(GAME_HEIGHT), m_bMaximized(0) {}

void cWindowData::RegisterFields(int)
{
    // The list is emptied before the five integers are registered, in this order: x, y, width,
    // height, maximized flag.
    ClearFields();
    AddFieldInt(&m_nX);
    AddFieldInt(&m_nY);
    AddFieldInt(&m_nWidth);
    AddFieldInt(&m_nHeight);
    AddFieldInt(&m_bMaximized);
}

void cWindowData::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Runs after the generic read, so the stored coordinates are clamped before any caller sees
    // them.
    ClampPosition(GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));
}

void cWindowData::ClampPosition(int nMaxX, int nMaxY)
{
    m_nX = std::max(0, std::min(m_nX, nMaxX));
    m_nY = std::max(0, std::min(m_nY, nMaxY));
}

int MaxZoomFor(const RECT& rcWork)
{
    // Whole factors that fit on each axis, the smaller one kept; for example, a 1920 x 1080 work
    // area gives min(3, 2) = 2, and the result is then held to 1..20.
    int n = std::min(rcWork.right / GAME_WIDTH, rcWork.bottom / GAME_HEIGHT);
    return std::max(1, std::min(n, ZOOM_ID_MAX));
}

int ZoomOf(int nClientW, int nClientH)
{
    // Integer division, so a 1300 x 960 client gives min(2, 2) = 2, and a client narrower than 640
    // gives 0.
    return std::min(nClientW / GAME_WIDTH, nClientH / GAME_HEIGHT);
}

POINT ZoomPosition(const RECT& rcWindow, int nClientW, const RECT& rcWork, int n)
{
    const int w = GAME_WIDTH * n, h = GAME_HEIGHT * n;
    // Keeps the horizontal centre: the old client centre minus half the new width; for example,
    // left 100, client 640 and n = 2 give 100 + 320 - 640 = -220, which the clamp below raises to
    // 0.
    int x = rcWindow.left + nClientW / 2 - w / 2;
    int y = rcWindow.top;
    // The far edge first, so that a picture larger than the work area starts at its corner.
    x = std::max(0, std::min(x, (int)rcWork.right - w));
    y = std::max(0, std::min(y, (int)rcWork.bottom - h));
    POINT pt = {x, y};
    return pt;
}

std::string ZoomMenuText(int n)
{
    // "%d00%%" prints n, then "00", then a percent sign, so n = 2 gives "200% (1280*960)".
    return FormatString("%d00%% (%d*%d)", n, GAME_WIDTH * n, GAME_HEIGHT * n);
}

bool IsZoomStep(int nWidth, int nHeight)
{
    // A zero or negative size is never a step, even though 0 divides evenly.
    return nWidth > 0 && nHeight > 0 && nWidth % GAME_WIDTH == 0 && nHeight % GAME_HEIGHT == 0;
}
