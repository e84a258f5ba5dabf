/*
 * Gives the file-naming database entries their stored fields and defaults. cEdFileEntry registers
 * the name, flag and path shared by its subclasses, and it clears the flag on reads of files
 * before version 153. Each subclass chooses the version its flag is stored from and then appends
 * its own fields.
 */
#include "model/database/FileRecords.h"

void cEdFileEntry::RegisterFileFields(int nVersion, int nFlagVersion)
{
    AddFieldString(m_strName);
    if ((unsigned)nVersion >= (unsigned)nFlagVersion) AddFieldInt(&m_nNameFromFile);
    AddFieldString(m_strPath);
}

void cEdFileEntry::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (fp->IsBad()) return;
    // Versions 151 and 152 stored the flag, but it is taken as off there too.
    if ((unsigned)g_nFileVersion < 153) m_nNameFromFile = 0;
}

cEdCharaSp::cEdCharaSp()
{
    SetDefault();
}

void cEdCharaSp::RegisterFields(int nVersion)
{
    ClearFields();
    // Character special bitmaps store the flag from version 152, one version later than the other
    // file entries.
    RegisterFileFields(nVersion, 152);
    if ((unsigned)nVersion >= 172) {
        AddFieldInt(&m_nGiant);
        AddFieldInt(&m_nGiantSize);
    }
}

void cEdCharaSp::SetDefault()
{
    Reset();
    m_nGiant = 0;
    m_nGiantSize = 2;
}

cEdPicture::cEdPicture()
{
    SetDefault();
}

void cEdPicture::RegisterFields(int nVersion)
{
    ClearFields();
    RegisterFileFields(nVersion, 151);
}

void cEdPicture::SetDefault()
{
    Reset();
    // A new picture has the name-from-file flag off.
    m_nNameFromFile = 0;
}

cEdSound::cEdSound()
{
    SetDefault();
}

void cEdSound::RegisterFields(int nVersion)
{
    ClearFields();
    RegisterFileFields(nVersion, 151);
}

void cEdSound::SetDefault() { Reset(); }

cEdBgm::cEdBgm()
{
    SetDefault();
}

void cEdBgm::RegisterFields(int nVersion)
{
    ClearFields();
    RegisterFileFields(nVersion, 151);
    // Music volume is stored from version 814 on and defaults to 100.
    if ((unsigned)nVersion >= 814) AddFieldInt(&m_nVolume);
}

void cEdBgm::SetDefault()
{
    Reset();
    m_nVolume = 100;
}
