// Animations and basic animation sets of the database.
//
// cEdAnimePattern: frame(4) time(4) execCmd(4); no strings.
// cEdAnime: sampleNo(2, from 55) sampleKind(1, from 55) sampleStart(2, from 55); name; then
//   the patterns (uint32 count, each pattern's record).
// cEdAnimeSet: invincibleShift(4) blockShift(4) flyShift(4, from 119); name; then the four
//   motions (uint32 count, each cEdAnime).
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

// One frame of an animation.
class cEdAnimePattern : public cEdRecord {
public:
    cEdAnimePattern();
    void RegisterFields(int nVersion) override;
    void SetDefault();

    int m_nFrame;    // cell shown
    int m_nTime;     // tenths of a second
    int m_nExecCmd;  // "コマンドを実行する" at this frame
};

class cEdAnime : public cEdRecord {
public:
    cEdAnime();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();

    std::string m_strName;
    short m_sSampleNo;       // sample graphic of the editor's preview
    signed char m_cSampleKind;  // GraphicKindLabels
    short m_sSampleStart;
    std::vector<cEdAnimePattern> m_vPattern;
};

// The motions of a set, in this order.
enum eMotion { MOTION_STAND = 0, MOTION_MOVE, MOTION_FLY, MOTION_FLYMOVE, MOTION_COUNT };

class cEdAnimeSet : public cEdRecord {
public:
    cEdAnimeSet();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    void SetDefault();

    std::string m_strName;
    int m_nInvincibleShift;
    int m_nBlockShift;
    int m_nFlyShift;
    std::vector<cEdAnime> m_vMotion;

private:
    void Upgrade(unsigned nVersion);
};
