// A condition (cCond) and the condition list of a flow operation command (cCondList).
//
// cCond stores 23 value fields, 34 bytes at data version 980, no strings, in this order:
//   kind(1) value(4) randMin(4) randMax(4) target(1) index(1) leftSrc(1) varScope(1) varNo(2)
//   retVal(1) rightSrc(1) rightTarget(1) rightIndex(1) rightVarScope(1) rightVarNo(2)
//   rightRetVal(1) compare(1) percent(1) leftCoord(1) rightCoord(1) leftAnchor(1)
//   rightAnchor(1) direction(1)
// Gates: randMin .. rightVarNo from 110 (retVal from 973, rightRetVal from 970); percent from
// 43; the coordinate kinds from 883; the anchors from 893. Below 110 two 16-bit words follow
// the value instead and are dropped.
//
// cCondList stores enabled(1) mode(1), then (from 766) a vector of conditions: uint32 count
// and each condition's record.
#pragma once
#include "common/record/EdRecord.h"
#include <vector>

// Condition kinds (m_cKind).
enum eCondKind {
    COND_NONE = 0,
    COND_COMMON_VAR = 1,
    COND_STAGE_VAR = 2,
    COND_CHARA_VAR = 3,
    COND_STATUS = 4,
    COND_STATE = 5,
    COND_STATE_WORD = 6,
    COND_DISTANCE = 7
};

class cCond : public cEdRecord {
public:
    cCond();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void Normalize() {}
    bool operator==(const cCond& o) const;
    bool operator!=(const cCond& o) const { return !(*this == o); }

    signed char m_cKind;
    int m_nValue;           // constant (kinds 1..4, right source 0); distance in hbl (kind 7)
    int m_nRandMin;         // random right operand (kind 4)
    int m_nRandMax;
    signed char m_cTarget;  // left target (kinds 4..7)
    signed char m_cIndex;   // status (4), state (5), state word (6), display colour (7)
    signed char m_cLeftSrc; // left source (4); display mode (7)
    signed char m_cVarScope;
    short m_sVarNo;         // variable number (1..4), state value (5)
    signed char m_cRetVal;
    signed char m_cRightSrc;      // right source (4); shown while the owner has not appeared (7)
    signed char m_cRightTarget;   // right target (4); shown while the owner is transparent (7)
    signed char m_cRightIndex;
    signed char m_cRightVarScope;
    short m_sRightVarNo;          // right variable (4); adjustment in dots (7)
    signed char m_cRightRetVal;
    signed char m_cCompare;       // comparison word; "なら"/"でないなら" (6); "以内"/"外" (7)
    signed char m_cPercent;
    signed char m_cLeftCoord;
    signed char m_cRightCoord;
    signed char m_cLeftAnchor;
    signed char m_cRightAnchor;
    signed char m_cDirection;     // distance direction (7)

private:
    void Upgrade(unsigned nVersion);
};

class cCondList : public cEdRecord {
public:
    cCondList();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void Normalize() {}
    bool operator==(const cCondList& o) const;
    bool operator!=(const cCondList& o) const { return !(*this == o); }

    signed char m_cEnabled;  // "条件あり"
    signed char m_cMode;     // 0 all true, 1 one or more true
    std::vector<cCond> m_vCond;
};

// Vectors of conditions: uint32 count, then each condition's record. Equal vectors have the
// same count and pairwise equal conditions in order (std::vector's == does exactly that).
inline void ReadCondVector(std::vector<cCond>& v, cRecFile* fp) { ReadRecordVector(v, fp); }
inline void WriteCondVector(std::vector<cCond>& v, cRecFile* fp) { WriteRecordVector(v, fp); }
