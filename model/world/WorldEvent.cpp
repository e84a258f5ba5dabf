/*
 * Reads and writes the world map's events and their pages. An event's base fields are followed by
 * a counted list of pages. Each page's field list depends on the file version, so older files
 * simply lack the score condition and the variation fields.
 */
#include "model/world/WorldEvent.h"

cEdWorldPage::cEdWorldPage()
{
    SetDefault();
}

void cEdWorldPage::SetDefault()
{
    Reset();
    // After Reset, the variation variable defaults to 1.
    m_nVarVar = 1;
}

void cEdWorldPage::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    AddFieldInt(&m_nType);
    AddFieldInt(&m_nGraphic);
    AddFieldInt(&m_nWorldNo);
    AddFieldInt(&m_bPassable);
    AddFieldInt(&m_bReplayable);
    AddFieldInt(&m_nGameClear);
    AddFieldInt(&m_nNeedWorld);
    AddFieldInt(&m_nCondVar);
    AddFieldInt(&m_nCondValue);
    AddFieldInt(&m_nCondCmp);
    // The score condition exists from version 209, and the variation fields from 758.
    if (v >= 209) AddFieldInt(&m_nNeedScore);
    if (v >= 758) {
        AddFieldInt(&m_bVariation);
        AddFieldInt(&m_nVarVar);
        AddFieldInt(&m_nVarValue);
    }
    AddFieldString(m_strWorldName);
    AddFieldString(m_strStartStage);
}

void cEdWorldPage::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Files before 209 store no score condition, so it is set to 0 after a successful read.
    if (!fp->IsBad() && (unsigned)g_nFileVersion < 209) m_nNeedScore = 0;
}

cEdWorldEvent::cEdWorldEvent()
{
    SetDefault();
}

void cEdWorldEvent::SetDefault()
{
    Reset();
    // A new event always has exactly one default page.
    m_vPages.assign(1, cEdWorldPage());
}

void cEdWorldEvent::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nX);
    AddFieldInt(&m_nY);
    AddFieldString(m_strName);
}

void cEdWorldEvent::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Pages follow the base fields; WriteFields writes them in the same order.
    if (!fp->IsBad()) ReadRecordVector(m_vPages, fp);
}

void cEdWorldEvent::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vPages, fp);
}
