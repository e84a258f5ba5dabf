/*
 * Reads, writes and upgrades the flat movement record owned by a command. The registered field
 * list grows with the data version, and fields absent from older data are set explicitly by
 * Upgrade after the read. Normalize is empty, so reading and writing add only the upgrade.
 */
#include "model/flow/EdMove.h"
#include "model/flow/RecordHelpers.h"

cEdMove::cEdMove()
{
    SetDefault();
}

void cEdMove::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    AddFieldChar(&m_cSpecType);
    AddFieldChar(&m_cDirection);
    AddFieldShort(&m_sAngle);
    AddFieldShort(&m_sAngleClone);
    // Fields gated by version are registered only for data that has them. Older files therefore
    // leave these members as they were before the read.
    if (v >= 158) AddFieldChar(&m_cMirrorAngle);
    AddFieldChar(&m_cUseTargetX);
    AddFieldChar(&m_cUseTargetY);
    AddFieldShort(&m_sTargetX);
    AddFieldShort(&m_sTargetY);
    AddFieldShort(&m_sTargetDotX);
    AddFieldShort(&m_sTargetDotY);
    AddFieldChar(&m_cTargetType);
    if (v >= 891) AddFieldChar(&m_cTargetUnit);
    if (v >= 892) AddFieldChar(&m_cAnchor);
    AddFieldChar(&m_cUntilArrive);
    AddFieldChar(&m_cNoMoveX);
    AddFieldChar(&m_cNoMoveY);
    AddFieldChar(&m_cMirrorX);
    AddFieldChar(&m_cMirrorY);
    AddFieldChar(&m_cReverseOnTurn);
    AddFieldChar(&m_cNoJitter);
    if (v >= 162) AddFieldChar(&m_cKeepFacing);
    AddFieldChar(&m_cSpeedSpec);
    AddFieldShort(&m_sSpeed);
    AddFieldShort(&m_sSpeedClone);
    AddFieldShort(&m_sDistance);
    AddFieldShort(&m_sDistanceClone);
    if (v >= 159) AddFieldChar(&m_cDistanceUnit);
    AddFieldShort(&m_sAccuracy);
    AddFieldShort(&m_sAccuracyClone);
    AddFieldChar(&m_cInertia);
    AddFieldShort(&m_sMaxSpeed);
    // This is the one eight-byte field in the record.
    AddFieldDouble(&m_dTurnFactor);
    if (v >= 162) AddFieldChar(&m_cAnimeMode);
    if (v >= 767) AddFieldChar(&m_cTargetNo);
}

void cEdMove::SetDefault()
{
    Reset();
    // These defaults hold for a new move. Several of them are 1, which is why Upgrade must clear
    // fields that older data lacked.
    m_sSpeed = 10;
    m_cMirrorAngle = 1;
    m_cUseTargetX = 1;
    m_cUseTargetY = 1;
    m_cUntilArrive = 1;
    m_cMirrorX = 1;
    m_cReverseOnTurn = 1;
    m_dTurnFactor = 1.0;
    m_cMirrorY = 0;
    m_cTargetNo = 0;
}

void cEdMove::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    if (fp->IsBad()) return;
    if (ReadingOlderData()) Upgrade((unsigned)g_nFileVersion);
    Normalize();
}

void cEdMove::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
}

void cEdMove::Upgrade(unsigned v)
{
    // Without this, a move read from data older than 158 would keep the default mirrorAngle of 1
    // instead of 0.
    if (v < 158) m_cMirrorAngle = 0;
    if (v < 159) m_cDistanceUnit = 0;
    // Data before 162 has neither field, so both are set to 0 rather than left at whatever the
    // object held.
    if (v < 162) {
        m_cKeepFacing = 0;
        m_cAnimeMode = 0;
    }
    // Data before 830 numbered the animation modes otherwise: its 1 is today's 2.
    if (v < 830 && m_cAnimeMode == 1) m_cAnimeMode = 2;
}

bool cEdMove::operator==(const cEdMove& o) const
{
    // A move has no parts beyond its value fields, so comparing the fields is the whole
    // comparison.
    return SameFields(*this, o);
}
