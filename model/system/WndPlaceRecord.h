// Where a tool window stands: read when the window is made, written when it is destroyed. The
// editor configuration keeps eleven of them; option files of versions 71 to 129 held eleven
// too, which are read and dropped.
//
// Stored (six int32 at 980): stored flag (v > 71), x, y, width, height, shown flag (v > 121).
#pragma once
#include "common/record/EdRecord.h"

class cWndPlaceRecord : public cEdRecord {
public:
    cWndPlaceRecord();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    // Every field 0, shown.
    void SetDefault();
    // The window's place and view size as it goes, stored from now on.
    void Store(int x, int y, int nWidth, int nHeight);
    // A place saved on a larger screen is pulled back onto this one.
    void ClampToScreen();

    int m_bValid;
    int m_nX;
    int m_nY;
    int m_nWidth;
    int m_nHeight;
    int m_bShown;
};
