// A key condition of a flow: which of the 19 keys must be pressed or released, for how long.
//
// 5 value fields, 7 bytes, no strings: frontBack(1) timeMin(2) timeMax(2) timeOpen(1) judge(1);
// then the key states: uint32 count and one byte each.
#pragma once
#include "common/record/EdRecord.h"
#include <vector>

const int KEY_STATE_COUNT = 19;  // "方向キーニュートラル", "←" .. "F"

// The key-state vector's encoding: uint32 count, one byte each.
inline void ReadCharVector(std::vector<unsigned char>& v, cRecFile* fp) { ReadFlagVector(v, fp); }
inline void WriteCharVector(const std::vector<unsigned char>& v, cRecFile* fp) { WriteFlagVector(v, fp); }

class cEdKeyCond : public cEdRecord {
public:
    cEdKeyCond();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();
    void Normalize() {}
    bool operator==(const cEdKeyCond& o) const;
    bool operator!=(const cEdKeyCond& o) const { return !(*this == o); }

    std::vector<unsigned char> m_vKey;  // KeyStateLabels: 0 ignored, 1 "押", 2 "離"
    signed char m_cFrontBack;           // "→" and "←" stand for forward and back
    short m_sTimeMin;                   // pressed time in sixtieths of a second, 1..999
    short m_sTimeMax;
    signed char m_cTimeOpen;            // "1～∞": no upper bound
    signed char m_cJudge;               // KeyJudgeLabels
};
