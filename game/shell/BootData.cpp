/*
 * Registers two int fields in this order, defaulting to drawing mode 1 with the dialog shown.
 */
#include "game/shell/BootData.h"

cBootData::cBootData()
{
    SetDefault();
}

void cBootData::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nDrawMode);
    AddFieldInt(&m_bNoAsk);
}

void cBootData::SetDefault()
{
    m_nDrawMode = 1;
    m_bNoAsk = 0;
}
