// A player's progress: the play session record, its save files under user_data\ and the list
// of story save slots.
//
// Save file (little-endian, after the 32-bit data version):
//   1. the record part: int32 value count, the values in registration order, int32 string
//      count, the strings;
//   2. the 16 bytes of the SYSTEMTIME of the save;
//   3. from 501: the stock marks (int32 count, int32 values);
//   4. the stock characters (uint32 count, each a cSaveChara: its five values, then the whole
//      cEdChara record);
//   5. the stage results, 6. the challenge world records (uint32 count, the records);
//   7. the world flags, 8. the common variables, 9. from 915 the snapshot of the common
//      variables (int32 count, int32 values).
// A stored count of 0 or less leaves that list empty.
#pragma once
#include "game/data/Stock.h"
#include <windows.h>
#include <string>
#include <vector>

const int SAVE_SLOT_COUNT = 99;
const int SAVE_WORLD_FLAG_COUNT = 1000;
const int SAVE_COMMON_VAR_COUNT = 1001;
const int SAVE_RANK_COLUMN_COUNT = 5;
const int UNLIMITED_LIVES = 999999;

// The best score recorded for one stage key.
class cStageResult : public cEdRecord {
public:
    cStageResult();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;

    int m_nPageFlag;   // from 759
    int m_nPageKeyA;   // from 759
    int m_nPageKeyB;   // from 759
    int m_nScore;
    std::string m_strStagePath;  // the plain key of the session when the result was added
    std::string m_strStageKey;   // from 759: the key with its page tag
};

// The challenge mode's state of one world.
class cWorldRecord : public cEdRecord {
public:
    cWorldRecord();
    void RegisterFields(int nVersion) override;

    int m_bCleared;
    int m_nValue;
};

// One entry of the story slot list: whether its file exists, and the time it was saved.
class cSaveSlot : public cEdRecord {
public:
    cSaveSlot();
    void RegisterFields(int nVersion) override;

    int m_bUsed;
    SYSTEMTIME m_stSaved;  // not stored
};

class cSaveData : public cCarryOver {
public:
    cSaveData();
    void RegisterFields(int nVersion) override;
    // Resets, reads, upgrades older files and keeps the result inside the current project.
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;

    // A new game with that many challenge-world records; the snapshot of the common variables
    // is kept.
    void ResetSession(int nWorlds);
    // The map position inside the world map, one record per challenge world of the System
    // record, no more open worlds than it has.
    void NormalizeSaveData();

    // Writes the record into the slot's file and marks the slot used with the new time; a
    // save that was not written whole keeps the old time and the slot as it was. 1 on success.
    int Capture(int nSlot);
    // Reads the slot's file (or the challenge file) and applies the lives rule of the mode; 0
    // with the record as it was when the file is missing, newer or damaged, or memory runs out.
    int LoadFromSlot(int nSlot);
    int LoadFromPath();

    // The stage about to be played, kept as its plain key ("...\w1." for "...\w1-1.stgk_980").
    void SetPlayStage(const std::string& strPath, int nPageFlag, int nPageKeyA, int nPageKeyB);
    void AddStageResult(const std::string& strPath, const std::string& strKey, int nPageFlag, int nPageKeyA,
                        int nPageKeyB, int nScore);
    int FindStageResult(const std::string& strKey) const;
    // The result total over the results whose stage a world-map page still starts.
    void RecountTotal();
    // After a world clear: a new round of the worlds from the map's start.
    void ResetWorldProgress();
    // Moves the ranking column cursor over the columns the mode ranks.
    void StepToOpenStage(int nMode, int nSteps);

    int m_nMapX;
    int m_nMapY;
    int m_nMapEventKind;
    int m_nMapEventKindOld;  // where files before 916 deliver the event kind; never written
    int m_nWorldClearCount;
    int m_nResumeMode;       // from 915
    std::string m_strStagePath;
    std::string m_strStageKey;  // from 724
    int m_nPageFlag;         // from 758
    int m_nPageKeyA;         // from 758
    int m_nPageKeyB;         // from 758
    int m_nWorldNo;
    int m_nStageNo;
    int m_nStartLives;
    int m_nLives;
    int m_nScore;
    int m_nTotalScore;
    int m_nResultTotal;
    int m_nTotalTimeLeft;
    int m_nTotalClearTime;
    int m_nTotalHp;          // from 182
    int m_nTotalSp;          // from 182
    int m_bFirstPart;
    int m_nNextStage;        // from 915
    std::string m_strNextStagePath;  // from 915
    int m_nBgmNo;
    int m_nBgmParam;         // from 166
    int m_nMapState;         // from 194
    int m_bMapReturn;        // from 190
    int m_nMapSaveX;         // from 191
    int m_nMapSaveY;         // from 191
    int m_nOpenWorlds;
    int m_nSnapLives;        // from 915
    int m_nSnapTotalScore;   // from 915
    int m_nSaveSlot;
    int m_bAutoSave;         // from 169
    std::string m_strRankName;
    int m_nRankView;
    int m_nRankColumn;
    int m_bNextStart;        // from 678
    int m_nNextStartX;       // from 678
    int m_nNextStartY;       // from 678
    int m_nNextStartDir;     // from 679
    int m_nNextOption;       // from 944

    SYSTEMTIME m_stSaved;
    std::vector<cStageResult> m_vStageResult;
    std::vector<cWorldRecord> m_vWorldRecord;
    std::vector<int> m_vWorldFlag;
    std::vector<int> m_vCommonVar;
    std::vector<int> m_vSnapVar;

protected:
    int& SessionLives() override { return m_nLives; }

private:
    void Upgrade(int nFileVersion);
    // The lives rule of a mode after a load: unlimited lives when the mode has them, else the
    // mode's initial lives in place of a saved "unlimited".
    void ApplyModeLives(int nMode);
    int LoadChecked(const char* pszPath, int nMode);
};

// "user_data\story\StoryNN.dat" with NN the slot number plus 1 (slot 0 gives 01); pszOut
// holds MAX_PATH bytes.
void MakeSaveFileName(char* pszOut, int nSlot);
// Marks each slot used or unused from its file, with the time stored in it. A missing, newer
// or damaged file shows as unused, and so does one whose reading runs out of memory.
void ScanSaveSlots(std::vector<cSaveSlot>& vSlots);
// Appends the world-map page tag "_cAAA_B" to a key, before its final dot.
void MakeStageNameTag(std::string& strKey, int nFlag, int nKeyA, int nKeyB);

