/*
 * Gives the effect records their stored fields, defaults and read-time corrections. cEdEffect adds
 * its frame list after the base fields. The character and screen effects share cEdEffectParams'
 * name, kind and five parameters; for files up to version 510 they replace certain parameters with
 * the defaults from the effect tables.
 */
#include "model/database/EffectRecords.h"
#include "model/database/EffectTables.h"

cEdEffectFrame::cEdEffectFrame()
{
    SetDefault();
}

void cEdEffectFrame::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nCell);
    AddFieldInt(&m_nTime);
}

void cEdEffectFrame::SetDefault()
{
    Reset();
    m_nTime = 1;
}

cEdEffect::cEdEffect()
{
    SetDefault();
}

void cEdEffect::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldString(m_strName);
    // The name-from-file flag is stored from version 151 on.
    if ((unsigned)nVersion >= 151) AddFieldInt(&m_nNameFromFile);
    AddFieldString(m_strPath);
    AddFieldInt(&m_nWidth);
    AddFieldInt(&m_nHeight);
    AddFieldInt(&m_nAllowEnlarge);
}

void cEdEffect::SetDefault()
{
    Reset();
    m_nWidth = 32;
    m_nHeight = 32;
    m_nAllowEnlarge = 0;
    // A new effect starts with one frame.
    m_vFrame.assign(1, cEdEffectFrame());
}

void cEdEffect::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadRecordVector(m_vFrame, fp);
    if (fp->IsBad()) return;
    // Versions 151 and 152 stored the flag, but it is taken as off there too.
    if ((unsigned)g_nFileVersion < 153) m_nNameFromFile = 0;
}

void cEdEffect::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vFrame, fp);
}

void cEdEffectParams::RegisterFields(int)
{
    ClearFields();
    AddFieldString(m_strName);
    AddFieldInt(&m_nKind);
    // The five parameters are stored as one array field of count 5.
    AddFieldInt(m_anParam, 5);
}

void cEdEffectParams::SetDefault()
{
    Reset();
    // New entries start at kind 1; FixFirstEntries sets entry 0 of each effect list back to kind
    // 0.
    m_nKind = 1;
}

cEdCharaEffect::cEdCharaEffect()
{
    SetDefault();
}

void cEdCharaEffect::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Up to 510 these parameters were not used by their kinds; they take the kind's default.
    if (fp->IsBad() || (unsigned)g_nFileVersion > 510) return;
    // Table parameter numbers start at 1, so array slot 4 is parameter 5: kinds 4 and 5 reset
    // their fifth parameter, and kind 10 resets its fourth (slot 3).
    if (m_nKind == 4 || m_nKind == 5) m_anParam[4] = CharaEffectParam(m_nKind, 5).m_sDefault;
    if (m_nKind == 10) m_anParam[3] = CharaEffectParam(m_nKind, 4).m_sDefault;
}

cEdScreenEffect::cEdScreenEffect()
{
    SetDefault();
}

void cEdScreenEffect::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (fp->IsBad() || (unsigned)g_nFileVersion > 510) return;
    // The same correction with the screen-effect table: kinds 6 and 7 reset their fifth parameter,
    // and kind 10 resets its fourth.
    if (m_nKind == 6 || m_nKind == 7) m_anParam[4] = ScreenEffectParam(m_nKind, 5).m_sDefault;
    if (m_nKind == 10) m_anParam[3] = ScreenEffectParam(m_nKind, 4).m_sDefault;
}
