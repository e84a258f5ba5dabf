#include "model/database/WorldChip.h"

cEdWorldChip::cEdWorldChip()
{
    SetDefault();
}

void cEdWorldChip::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nIndex);
    AddFieldInt(&m_nBlocked);
    AddFieldInt(&m_nGraphic);
    AddFieldString(m_strName);
    AddFieldString(m_strText);
}
