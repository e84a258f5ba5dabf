/*
 * Holds where a tool window stands as a record of up to six integers; the stored flag and the
 * shown flag are read only from the file versions that store them. Every read pulls the position
 * back onto the current screen, and Store marks the place as stored.
 */
#include "model/system/WndPlaceRecord.h"
#include <windows.h>
#include <algorithm>

cWndPlaceRecord::cWndPlaceRecord() { SetDefault(); }

void cWndPlaceRecord::SetDefault()
{
    Reset();
    m_bShown = 1;
}

void cWndPlaceRecord::RegisterFields(int nVersion)
{
    ClearFields();
    // Files up to version 71 have no stored flag, so the flag keeps its value from before the
    // read.
    if (nVersion > 71) AddFieldInt(&m_bValid);
    AddFieldInt(&m_nX);
    AddFieldInt(&m_nY);
    AddFieldInt(&m_nWidth);
    AddFieldInt(&m_nHeight);
    if (nVersion > 121) AddFieldInt(&m_bShown);
}

void cWndPlaceRecord::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    ClampToScreen();
}

void cWndPlaceRecord::Store(int x, int y, int nWidth, int nHeight)
{
    m_bValid = 1;
    m_nX = x;
    m_nY = y;
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

void cWndPlaceRecord::ClampToScreen()
{
    // The position is kept between 0 and the full-screen client size the system reports. A
    // negative x becomes 0, and an x beyond that width becomes the width itself. Width and height
    // are left as they are.
    m_nX = std::max(0, std::min(m_nX, GetSystemMetrics(SM_CXFULLSCREEN)));
    m_nY = std::max(0, std::min(m_nY, GetSystemMetrics(SM_CYFULLSCREEN)));
}
