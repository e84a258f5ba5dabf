// user_data\Window.dat: where the player's window was and how large, kept between runs of a
// windowed game; and the rules of the window's zoom steps (whole multiples of 640 x 480).
#pragma once
#include "common/record/EdRecord.h"
#include <windows.h>
#include <string>

class cWindowData : public cEdRecord {
public:
    cWindowData();
    void RegisterFields(int nVersion) override;
    // The generic read, then the position held on the screen (ClampPosition with the system's
    // full-screen size).
    void ReadFields(cRecFile* fp) override;
    // A negative coordinate becomes 0, one past the limit the limit.
    void ClampPosition(int nMaxX, int nMaxY);

    int m_nX, m_nY;            // screen position of the window
    int m_nWidth, m_nHeight;   // client size
    int m_bMaximized;
};

const int GAME_WIDTH = 640;
const int GAME_HEIGHT = 480;
const int ZOOM_ID_MAX = 20;  // system-menu ids 1 to 20 are zoom steps

// The largest zoom whose picture fits the work area (at least 1).
int MaxZoomFor(const RECT& rcWork);
// The zoom of a client area: the smaller of the two whole factors.
int ZoomOf(int nClientW, int nClientH);
// The window's new top-left corner for zoom n (client 640n x 480n): the client's centre kept
// across, the top edge kept, both held inside the work area.
POINT ZoomPosition(const RECT& rcWindow, int nClientW, const RECT& rcWork, int n);
// The text of the system-menu entry of zoom n: "n00% (w*h)".
std::string ZoomMenuText(int n);
// Whether a stored client size is a whole zoom step (WindowMode 1 takes only those).
bool IsZoomStep(int nWidth, int nHeight);
