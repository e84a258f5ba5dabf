/*
 * Registers a world map chip's stored fields in one fixed order, whatever the file version.
 */
#include "model/database/WorldChip.h"

cEdWorldChip::cEdWorldChip()
{
    SetDefault();
}

void cEdWorldChip::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nNo);
    AddFieldInt(&m_bNoPass);
    AddFieldInt(&m_nGraphic);
    AddFieldString(m_strName);
    AddFieldString(m_strText2);
}
