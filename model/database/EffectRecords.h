// Effect animations, character effects and screen effects of the database.
//
// cEdEffectFrame: cell(4) time(4); no strings.
// cEdEffect: nameFromFile(4, from 151) width(4) height(4) allowEnlarge(4); name, path; then
//   the frames (uint32 count, each frame's record).
// cEdCharaEffect and cEdScreenEffect: kind(4) params(5x4, one field of count 5); name.
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

class cEdEffectFrame : public cEdRecord {
public:
    cEdEffectFrame();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_nCell;
    int m_nTime;  // tenths of a second
};

class cEdEffect : public cEdRecord {
public:
    cEdEffect();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();

    std::string m_strName;
    int m_nNameFromFile;
    std::string m_strPath;
    int m_nWidth;         // cell size in dots
    int m_nHeight;
    int m_nAllowEnlarge;  // "巨大化を許可"
    std::vector<cEdEffectFrame> m_vFrame;
};

// A kind and its five parameters; the kinds' names and parameter ranges are the effect tables.
class cEdEffectParams : public cEdRecord {
public:
    void RegisterFields(int nVersion) override;
    void SetDefault();

    std::string m_strName;
    int m_nKind;  // 0 none, k: kind k of the family's tables
    int m_anParam[5];

protected:
    cEdEffectParams() {}
};

class cEdCharaEffect : public cEdEffectParams {
public:
    cEdCharaEffect();
    void ReadFields(cRecFile* fp) override;
};

class cEdScreenEffect : public cEdEffectParams {
public:
    cEdScreenEffect();
    void ReadFields(cRecFile* fp) override;
};
