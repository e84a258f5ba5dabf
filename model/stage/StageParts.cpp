/*
 * Builds the version-dependent field lists of the stage's vanishing-area and background-layer
 * records and sets their starting values; the order of the Add calls is the order of the fields in
 * the file.
 */
#include "model/stage/StageParts.h"

cEdStagePart::cEdStagePart()
{
    Reset();
}

void cEdStagePart::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    AddFieldInt(&m_nVanishLeft);
    // Files before 125 store only the left switch; the other three then keep their current values.
    if (v >= 125) {
        AddFieldInt(&m_nVanishRight);
        AddFieldInt(&m_nVanishTop);
        AddFieldInt(&m_nVanishBottom);
    }
    AddFieldInt(&m_nMarginLeft);
    AddFieldInt(&m_nMarginRight);
    AddFieldInt(&m_nMarginTop);
    AddFieldInt(&m_nMarginBottom);
}

void cEdStagePart::SetValues(int nLeft, int nRight, int nTop, int nBottom, int nMarginLeft, int nMarginRight,
                             int nMarginTop, int nMarginBottom)
{
    m_nVanishLeft = nLeft;
    m_nVanishRight = nRight;
    m_nVanishTop = nTop;
    m_nVanishBottom = nBottom;
    m_nMarginLeft = nMarginLeft;
    m_nMarginRight = nMarginRight;
    m_nMarginTop = nMarginTop;
    m_nMarginBottom = nMarginBottom;
}

cEdStageBack::cEdStageBack()
{
    SetDefault();
}

void cEdStageBack::SetDefault()
{
    Reset();
    m_bShown = 1;
    m_nColorNo = 16;
    m_dScrollX = 0.1;
    m_dScrollY = 0.1;
    m_dAutoScrollX = 0.0;
    m_dAutoScrollY = 0.0;
}

void cEdStageBack::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    if (v >= 62) AddFieldInt(&m_bShown);
    AddFieldInt(&m_bByColor);
    AddFieldInt(&m_nColorNo);
    AddFieldInt(&m_bFrontOfChara);
    if (v >= 61) {
        AddFieldDouble(&m_dScrollX);
        AddFieldDouble(&m_dScrollY);
        AddFieldInt(&m_bAutoScrollX);
        AddFieldInt(&m_bAutoScrollY);
    } else {
        // Before 61, two int32 slots stand where the scroll settings go; they are read into
        // g_nDummy and dropped, so the ratios keep the 0.1 that SetDefault gave them.
        AddFieldInt(&g_nDummy);
        AddFieldInt(&g_nDummy);
    }
    if (v >= 876) {
        AddFieldDouble(&m_dAutoScrollX);
        AddFieldDouble(&m_dAutoScrollY);
    }
    if (v >= 62) {
        AddFieldDouble(&m_dSpare1);
        AddFieldDouble(&m_dSpare2);
    } else if (v == 61) {
        AddFieldInt(&g_nDummy);
        AddFieldInt(&g_nDummy);
    }
    AddFieldString(m_strImage);
}
