/*
 * Reads, writes, upgrades and normalizes the flat record used by the shot, sword and summon
 * commands. RegisterFields sets the file order, adding version-gated fields only for data that has
 * them. After an older read, Upgrade either fills each missing field or derives it from a related
 * field that is present. Normalize keeps the giant size and the effect reference valid on both
 * read and write.
 */
#include "model/flow/EdShot.h"
#include "model/flow/RecordHelpers.h"
#include "model/database/Database.h"

cEdShot::cEdShot()
{
    SetDefault();
}

void cEdShot::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    AddFieldChar(&m_cCount);
    AddFieldChar(&m_cFormation);
    // The three form parameters are registered as three consecutive shorts.
    AddFieldShort(m_sFormParam, 3);
    if (v >= 671) AddFieldChar(&m_cAimTarget);
    AddFieldChar(&m_cDirection);
    AddFieldChar(&m_cAimAtTarget);
    if (v >= 767) AddFieldChar(&m_cAimTargetNo);
    AddFieldShort(&m_sAngle);
    AddFieldShort(&m_sAngleClone);
    if (v >= 158) AddFieldChar(&m_cMirrorAngle);
    AddFieldShort(&m_sSpread);
    AddFieldChar(&m_cAngleMovesPos);
    AddFieldChar(&m_cClones);
    AddFieldShort(&m_sOffsetX);
    AddFieldShort(&m_sOffsetXClone);
    AddFieldShort(&m_sOffsetY);
    AddFieldShort(&m_sOffsetYClone);
    AddFieldChar(&m_cMirrorX);
    AddFieldChar(&m_cMirrorY);
    AddFieldShort(&m_sGraphic);
    AddFieldChar(&m_cZ);
    AddFieldChar(&m_cTransparent);
    AddFieldChar(&m_cSameFaction);
    AddFieldChar(&m_cFaction);
    AddFieldChar(&m_cSpare1);
    AddFieldChar(&m_cGiant);
    AddFieldChar(&m_cSpare2);
    AddFieldChar(&m_cMoveType);
    AddFieldShort(m_sMoveParam, 3);
    if (v >= 767) AddFieldChar(&m_cMoveTargetNo);
    if (v >= 211) AddFieldChar(&m_cAutoScrollSync);
    AddFieldShort(&m_sSpeed);
    AddFieldShort(&m_sSpeedClone);
    if (v >= 213) {
        AddFieldChar(&m_cUseAccel);
        AddFieldShort(&m_sAccel);
        AddFieldShort(&m_sAccelClone);
    }
    AddFieldShort(&m_sRange);
    AddFieldChar(&m_cUseRange);
    // In the file the range comes before its flag, the reverse of the declaration order.
    AddFieldShort(&m_sRangeClone);
    AddFieldChar(&m_cKeepAtEnd);
    AddFieldChar(&m_cUseLife);
    AddFieldShort(&m_sLife);
    AddFieldShort(&m_sLifeClone);
    AddFieldChar(&m_cPierceBlock);
    AddFieldChar(&m_cPierceChara);
    if (v >= 636) AddFieldChar(&m_cPierceBlockChara);
    AddFieldChar(&m_cShotVanish);
    AddFieldChar(&m_cVanishValue);
    AddFieldInt(&m_nPower);
    AddFieldShort(&m_sSpare3);
    AddFieldChar(&m_cImpact);
    AddFieldShort(&m_sEffect);
    AddFieldChar(&m_cDropSrc);
    AddFieldShort(&m_sDropItem);
    AddFieldChar(&m_cSummonMode);
    AddFieldChar(&m_cFailIfHero);
    if (v >= 197) AddFieldChar(&m_cFailIfEnemy);
    AddFieldChar(&m_cPalette);
    AddFieldShort(&m_sEntry);
    AddFieldChar(&m_cFactionMode);
    AddFieldChar(&m_cNoScore);
    AddFieldChar(&m_cReverseFacing);
    if (v >= 762) {
        AddFieldChar(&m_cAttack);
        AddFieldChar(&m_cFlowId);
    }
}

void cEdShot::SetDefault()
{
    Reset();
    // In a new shot these are 1: same faction, mirrored angle, mirrored X and giant size. The
    // target numbers are 0.
    m_cSameFaction = 1;
    m_cMirrorAngle = 1;
    m_cMirrorX = 1;
    m_cGiant = 1;
    m_cMirrorY = 0;
    m_cAimTargetNo = 0;
    m_cMoveTargetNo = 0;
}

void cEdShot::Normalize()
{
    // A giant size of 0 or less is raised to 1, the smallest size.
    if (m_cGiant <= 0) m_cGiant = 1;
    // Unsigned, so a negative number counts as past the list too.
    if ((unsigned)(int)m_sEffect >= (unsigned)g_Database.m_vEffect.size()) m_sEffect = 0;
}

void cEdShot::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // A bad read skips both the upgrade and the normalization.
    if (fp->IsBad()) return;
    if (ReadingOlderData()) Upgrade((unsigned)g_nFileVersion);
    Normalize();
}

void cEdShot::WriteFields(cRecFile* fp)
{
    Normalize();
    cEdRecord::WriteFields(fp);
}

void cEdShot::Upgrade(unsigned v)
{
    if (v < 158) m_cMirrorAngle = 0;
    // Older data had one failure flag, so the enemy flag takes the hero flag's value.
    if (v < 197) m_cFailIfEnemy = m_cFailIfHero;
    // Before the flag existed the homing movement types (4..7) were the ones that kept in step.
    if (v < 212) m_cAutoScrollSync = (m_cMoveType >= 4 && m_cMoveType <= 7) ? 1 : 0;
    if (v < 213) {
        // Data before 213 has no acceleration, so it is switched off and zeroed.
        m_cUseAccel = 0;
        m_sAccel = 0;
        m_sAccelClone = 0;
    }
    // Data before 636 inherits the character pierce setting as its combined pierce setting.
    if (v < 636) m_cPierceBlockChara = m_cPierceChara;
    if (v < 671) m_cAimTarget = 0;
}

bool cEdShot::operator==(const cEdShot& o) const
{
    return SameFields(*this, o);
}
