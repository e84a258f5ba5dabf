// Parameters of the movement commands (kinds 2..8) and of the warp (20), held by the command
// through a shared pointer. One flat record serves every kind; each kind uses some fields.
//
// 35 value fields, 55 bytes at data version 980, no strings, in declaration order:
//   specType(1) direction(1) angle(2) angleClone(2) mirrorAngle(1, from 158) useTargetX(1)
//   useTargetY(1) targetX(2) targetY(2) targetDotX(2) targetDotY(2) targetType(1)
//   targetUnit(1, from 891) anchor(1, from 892) untilArrive(1) noMoveX(1) noMoveY(1)
//   mirrorX(1) mirrorY(1) reverseOnTurn(1) noJitter(1) keepFacing(1, from 162) speedSpec(1)
//   speed(2) speedClone(2) distance(2) distanceClone(2) distanceUnit(1, from 159) accuracy(2)
//   accuracyClone(2) inertia(1) maxSpeed(2) turnFactor(8, double) animeMode(1, from 162)
//   targetNo(1, from 767)
#pragma once
#include "common/record/EdRecord.h"

class cEdMove : public cEdRecord {
public:
    cEdMove();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    void Normalize() {}
    bool operator==(const cEdMove& o) const;
    bool operator!=(const cEdMove& o) const { return !(*this == o); }

    signed char m_cSpecType;       // MoveSpecLabels (line move), WarpSpecLabels (warp)
    signed char m_cDirection;      // DirectionLabels; RotationLabels for the circle move
    short m_sAngle;
    short m_sAngleClone;
    signed char m_cMirrorAngle;
    signed char m_cUseTargetX;
    signed char m_cUseTargetY;
    short m_sTargetX;
    short m_sTargetY;
    short m_sTargetDotX;
    short m_sTargetDotY;
    signed char m_cTargetType;     // MoveTargetTypeLabels, WarpTargetTypeLabels
    signed char m_cTargetUnit;     // UnitBlDotLabels
    signed char m_cAnchor;         // AnchorLabels
    signed char m_cUntilArrive;
    signed char m_cNoMoveX;
    signed char m_cNoMoveY;
    signed char m_cMirrorX;
    signed char m_cMirrorY;
    signed char m_cReverseOnTurn;
    signed char m_cNoJitter;
    signed char m_cKeepFacing;
    signed char m_cSpeedSpec;      // SpeedSpecLabels; CircleSpecLabels for the circle move
    short m_sSpeed;
    short m_sSpeedClone;
    short m_sDistance;
    short m_sDistanceClone;
    signed char m_cDistanceUnit;   // UnitHblDotLabels
    short m_sAccuracy;
    short m_sAccuracyClone;
    signed char m_cInertia;
    short m_sMaxSpeed;
    double m_dTurnFactor;
    signed char m_cAnimeMode;      // MoveAnimeLabels
    signed char m_cTargetNo;       // TargetNoLabels

private:
    void Upgrade(unsigned nVersion);
};
