// The player's own small record files under user_data\: the options (Option.dat), the state
// of the replay list (Replay.dat) and of the free-play stage file list (Free.dat). Each is one
// record with the generic layout: data version, value fields, strings.
#pragma once
#include "common/record/EdRecord.h"
#include <string>
#include <vector>

// Ranges of the option values, as the option menu cycles through them.
const int OPTION_COLOR_MAX = 23;
const int OPTION_SE_VOLUME_MAX = 10;
const int OPTION_RANKING_MODE_MAX = 3;
const int OPTION_REPLAY_AUTOSAVE_MAX = 2;
const int OPTION_REPLAY_ORDER_MAX = 2;
const int OPTION_REPLAY_MSG_MAX = 21;

class cOptionData : public cEdRecord {
public:
    cOptionData();
    void RegisterFields(int nVersion) override;
    // The generic read, the values that older files lack, then every value inside its range.
    void ReadFields(cRecFile* fp) override;
    void SetDefault();
    void ClampValues();

    int m_bGamePad;           // from 952: look for pads at every poll
    int m_nColor;             // 0..23
    int m_bBgm;
    int m_nSeVolume;          // 0..10, a step of the sound-effect volume table
    int m_nRankingMode;       // 0..3: manual or automatic, with the name entered or fixed
    std::string m_strRankingName;
    int m_nReplayAutoSave;    // from 932: 0 never, 1 cleared stages only, 2 always
    int m_nReplayOrder;       // from 932: 0 sorted, 1 sorted and cleared only, 2 repeat one
    int m_nReplayMsgSeconds;  // from 934: 0..21
};

// The remembered row of a file list: the cursor and the file shown in that row.
class cListState : public cEdRecord {
public:
    // The row to show: the remembered one when it still shows the remembered file, else row 0
    // with the name forgotten.
    int RestoreCursor(const std::vector<std::string>& vRows);
    void Choose(int nRow, const std::string& strFile);

    int m_nCursor = 0;
    std::string m_strFile;
};

class cReplayListState : public cListState {
public:
    cReplayListState();
    void RegisterFields(int nVersion) override;
    // The next of the four sort orders (3 wraps to 0).
    void StepSortOrder();

    int m_nSortOrder;  // 0..3
};

class cFreeListState : public cListState {
public:
    cFreeListState();
    void RegisterFields(int nVersion) override;

    int m_nReserved;  // stored and read, used by nothing
};
