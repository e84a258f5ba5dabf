/*
 * Gives the animation records their stored fields, defaults and nested lists. Each RegisterFields
 * names, for a given file version, the fields the base record reads and writes; ReadFields and
 * WriteFields add the pattern or motion list right after those base fields; SetDefault restores
 * the values a new entry starts with. An animation set read from an older file is brought to the
 * current motion layout by Upgrade once the whole set has been read.
 */
#include "model/database/AnimeRecords.h"
#include "model/flow/RecordHelpers.h"

namespace {
// Default motion names indexed by eMotion; SetDefault and Upgrade copy them into a set's motions.
const char* const s_apszMotionNames[MOTION_COUNT] = {"立ち", "立ち移動", "飛行", "飛行移動"};
}

cEdAnimePattern::cEdAnimePattern()
{
    SetDefault();
}

void cEdAnimePattern::RegisterFields(int)
{
    ClearFields();
    AddFieldInt(&m_nFrame);
    AddFieldInt(&m_nTime);
    AddFieldInt(&m_nExecCmd);
}

void cEdAnimePattern::SetDefault()
{
    Reset();
    // A new frame lasts 1 (one tenth of a second).
    m_nTime = 1;
}

cEdAnime::cEdAnime()
{
    SetDefault();
}

void cEdAnime::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldString(m_strName);
    // Files before version 55 hold only the name among these fields.
    if ((unsigned)nVersion >= 55) {
        AddFieldShort(&m_sSampleNo);
        AddFieldChar(&m_cSampleKind);
        AddFieldShort(&m_sSampleStart);
    }
}

void cEdAnime::SetDefault()
{
    Reset();
    // Every new animation starts with one default frame.
    m_vPattern.assign(1, cEdAnimePattern());
    m_cSampleKind = 1;
}

void cEdAnime::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // The pattern list follows the base fields in the file and is read only when those were read
    // without error.
    if (!fp->IsBad()) ReadRecordVector(m_vPattern, fp);
}

void cEdAnime::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vPattern, fp);
}

cEdAnimeSet::cEdAnimeSet()
{
    SetDefault();
}

void cEdAnimeSet::RegisterFields(int nVersion)
{
    ClearFields();
    AddFieldString(m_strName);
    AddFieldInt(&m_nInvincibleShift);
    AddFieldInt(&m_nBlockShift);
    if ((unsigned)nVersion >= 119) AddFieldInt(&m_nFlyShift);
}

void cEdAnimeSet::SetDefault()
{
    Reset();
    m_nInvincibleShift = 4;
    m_nBlockShift = 8;
    m_nFlyShift = 0;
    m_vMotion.resize(MOTION_COUNT);
    for (int i = 0; i < MOTION_COUNT; i++) m_vMotion[(size_t)i].m_strName = s_apszMotionNames[i];
}

void cEdAnimeSet::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (!fp->IsBad()) ReadRecordVector(m_vMotion, fp);
    if (fp->IsBad()) return;
    // Upgrade runs only after the base fields and the motion list were both read without error.
    if (ReadingOlderData()) Upgrade((unsigned)g_nFileVersion);
}

void cEdAnimeSet::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    WriteRecordVector(m_vMotion, fp);
}

void cEdAnimeSet::Upgrade(unsigned v)
{
    // Sets before 119 had no flying motions; those before 128 named them otherwise.
    if (v < 119) m_vMotion.resize(MOTION_COUNT);
    // Example: a set from version 120 keeps its motion count, and its two flying motions are
    // renamed; for any version below 128 the resize also drops any motion past the fourth.
    if (v < 128) {
        m_vMotion.resize(MOTION_COUNT);
        m_vMotion[MOTION_FLY].m_strName = s_apszMotionNames[MOTION_FLY];
        m_vMotion[MOTION_FLYMOVE].m_strName = s_apszMotionNames[MOTION_FLYMOVE];
    }
}
