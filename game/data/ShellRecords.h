// Records of the game shell that are built beside the play data: the replay record (the
// play under way and the previous play) and the record of one game pad.
//
// Replay record in a replay file: the record part (m_nSeed; m_bClear from 931), then
// m_vWordsA, m_vWordsB, m_vIntsC (from 974), m_vIntsA, m_vIntsB, each an int32 count and the
// values.
#pragma once
#include "common/record/EdRecord.h"
#include <cstdint>
#include <utility>
#include <vector>

const int REPLAY_COUNTER_COUNT = 5;

class cReplayRecord : public cEdRecord {
public:
    cReplayRecord();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // Fields 0, the five lists empty, the counters 0.
    void Clear();

    std::vector<int16_t> m_vWordsA;  // per-frame input words
    std::vector<int16_t> m_vWordsB;
    std::vector<int32_t> m_vIntsA;
    std::vector<int32_t> m_vIntsB;
    std::vector<int32_t> m_vIntsC;
    int m_nSeed;   // the random seed of the recorded play
    int m_bClear;  // from 931: the recorded play cleared its stage
    int m_anCounter[REPLAY_COUNTER_COUNT];  // working counters of the shell; not stored
};

// One game pad as the shell's input sees it. Copies are member by member, the two tables row
// by row.
struct cPadRecord {
    typedef std::vector<std::pair<int32_t, int32_t>> PairRow;

    // Thresholds a third of the range inside each end of both axes.
    void SetAxisRanges(uint32_t nXMin, uint32_t nXMax, uint32_t nYMin, uint32_t nYMax);

    int16_t m_anState[3] = {};          // the pad's state words
    int32_t m_anKeyPair[64][2] = {};
    int32_t m_anExtra[2] = {};
    std::vector<PairRow> m_vTableA;
    std::vector<PairRow> m_vTableB;
    int32_t m_anWork[6] = {};
    int32_t m_anGroupA[4] = {};
    int32_t m_anGroupB[4] = {};
    int32_t m_anValue[25] = {};
    int32_t m_bPresent = 0;  // the device answered the last enumeration
    int32_t m_nJoyId = 0;    // the device number of the system's joystick functions
    int32_t m_bPov = 0;      // it reports a point-of-view hat
    int32_t m_nXLow = 0;
    int32_t m_nXHigh = 0;
    int32_t m_nYLow = 0;
    int32_t m_nYHigh = 0;
};
