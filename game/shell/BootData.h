// user_data\Boot.dat: the start dialog's answer, the drawing back-end and whether to ask again.
#pragma once
#include "common/record/EdRecord.h"

class cBootData : public cEdRecord {
public:
    cBootData();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_nDrawMode;  // 1 Direct3D, 0 DirectDraw
    int m_bNoAsk;     // 1: the start dialog is not shown; m_nDrawMode is used at once
};
