// Records of the game shell that are built beside the play data: the replay record (the
// play under way and the previous play).
//
// Replay record in a replay file: the record part (m_nSeed; m_bClear from 931), then
// m_vWordsA, m_vWordsB, m_vIntsC (from 974), m_vIntsA, m_vIntsB, each an int32 count and the
// values. A count the rest of the file cannot hold refuses the file.
//
// The key words of input device 0 are run-length coded: m_vWordsA holds the direction word of
// each run and m_vIntsA its length in frames, m_vWordsB and m_vIntsB the same for the button
// word; m_vIntsC holds the event-menu choices in the order they were made.
#pragma once
#include "common/record/EdRecord.h"
#include <cstdint>
#include <utility>
#include <vector>

const int REPLAY_COUNTER_COUNT = 5;
// The playback cursors in m_anCounter: run and frame within the run of each key stream, and
// the next choice.
enum eReplayCursor { REPLAY_DIR_RUN = 0, REPLAY_DIR_FRAME = 1, REPLAY_BUTTON_RUN = 2, REPLAY_BUTTON_FRAME = 3,
                     REPLAY_CHOICE = 4 };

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
    int m_anCounter[REPLAY_COUNTER_COUNT];  // playback cursors (eReplayCursor); not stored
    int m_nFileVersion;  // the data version of the file it was read from; 0 when recorded here; not stored
};
