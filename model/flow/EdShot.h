// Parameters of the shot, sword and summon commands (kinds 11..15), held by the command
// through a shared pointer. One flat record serves every kind; each kind uses some fields.
//
// 64 value fields, 97 bytes at data version 980, no strings, in file (registration) order:
//   count(1) formation(1) formParam(3x2) aimTarget(1, from 671) direction(1) aimAtTarget(1)
//   aimTargetNo(1, from 767) angle(2) angleClone(2) mirrorAngle(1, from 158) spread(2)
//   angleMovesPos(1) clones(1) offsetX(2) offsetXClone(2) offsetY(2) offsetYClone(2)
//   mirrorX(1) mirrorY(1) graphic(2) z(1) transparent(1) sameFaction(1) faction(1) spare1(1)
//   giant(1) spare2(1) moveType(1) moveParam(3x2) moveTargetNo(1, from 767)
//   autoScrollSync(1, from 211) speed(2) speedClone(2) useAccel(1, from 213)
//   accel(2, from 213) accelClone(2, from 213) range(2) useRange(1) rangeClone(2)
//   keepAtEnd(1) useLife(1) life(2) lifeClone(2) pierceBlock(1) pierceChara(1)
//   pierceBlockChara(1, from 636) shotVanish(1) vanishValue(1) power(4) spare3(2) impact(1)
//   effect(2) dropSrc(1) dropItem(2) summonMode(1) failIfHero(1) failIfEnemy(1, from 197)
//   palette(1) entry(2) factionMode(1) noScore(1) reverseFacing(1) attack(1, from 762)
//   flowId(1, from 762)
// The declaration order below differs in two places, as the records have always been laid
// out: m_cUseRange before m_sRange, and the palette fields before the failure flags.
#pragma once
#include "common/record/EdRecord.h"

class cEdShot : public cEdRecord {
public:
    cEdShot();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    // Giant size at least 1; an effect number past the database's effect list becomes 0.
    void Normalize();
    bool operator==(const cEdShot& o) const;
    bool operator!=(const cEdShot& o) const { return !(*this == o); }

    signed char m_cCount;
    signed char m_cFormation;       // FormationLabels
    short m_sFormParam[3];          // FormationParams
    signed char m_cAimTarget;       // AimTargetLabels
    signed char m_cDirection;       // DirectionLabels
    signed char m_cAimAtTarget;
    signed char m_cAimTargetNo;     // TargetNoLabels
    short m_sAngle;
    short m_sAngleClone;
    signed char m_cMirrorAngle;
    short m_sSpread;
    signed char m_cAngleMovesPos;
    signed char m_cClones;
    short m_sOffsetX;
    short m_sOffsetXClone;
    short m_sOffsetY;
    short m_sOffsetYClone;
    signed char m_cMirrorX;
    signed char m_cMirrorY;
    short m_sGraphic;
    signed char m_cZ;
    signed char m_cTransparent;
    signed char m_cSameFaction;
    signed char m_cFaction;
    signed char m_cSpare1;
    signed char m_cGiant;           // 1..10, GiantSizeLabels from 1
    signed char m_cSpare2;
    signed char m_cMoveType;        // MoveTypeLabels; the sword: a database sword-type index
    short m_sMoveParam[3];          // MoveTypeParams
    signed char m_cMoveTargetNo;    // TargetNoLabels
    signed char m_cAutoScrollSync;
    short m_sSpeed;
    short m_sSpeedClone;
    signed char m_cUseAccel;
    short m_sAccel;
    short m_sAccelClone;
    signed char m_cUseRange;
    short m_sRange;
    short m_sRangeClone;
    signed char m_cKeepAtEnd;
    signed char m_cUseLife;
    short m_sLife;
    short m_sLifeClone;
    signed char m_cPierceBlock;
    signed char m_cPierceChara;
    signed char m_cPierceBlockChara;
    signed char m_cShotVanish;
    signed char m_cVanishValue;
    int m_nPower;
    short m_sSpare3;
    signed char m_cImpact;
    short m_sEffect;                // database effect index, 0 none
    signed char m_cDropSrc;         // ItemSourceLabels
    short m_sDropItem;
    signed char m_cSummonMode;      // BlockSummonLabels
    signed char m_cPalette;         // SummonPaletteLabels
    short m_sEntry;
    signed char m_cFactionMode;     // FactionModeLabels
    signed char m_cFailIfHero;
    signed char m_cFailIfEnemy;
    signed char m_cNoScore;
    signed char m_cReverseFacing;
    signed char m_cAttack;
    signed char m_cFlowId;          // FlowIdAllLabels

private:
    void Upgrade(unsigned nVersion);
};
