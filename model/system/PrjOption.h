// The project options: the entries new palette entries start from, the default inheritance
// of entries made or placed in three situations, how test play finds the game program, what a
// save does with stage files of an older version, and the backup at start-up. Stored in
// data\PrjOption.dat.
//
// At 980: 14 int32 value fields and 1 string (the game program path); then the default block,
// character and item entries; then nine flag vectors (uint32 count, one byte each): blocks,
// characters, items for each situation in eInheritSituation order.
#pragma once
#include "model/palette/PaletteEntry.h"

// Where an entry gets its default inheritance: a new stage palette entry ("ステージ"), an entry
// of the common palette placed on the stage ("コモン→配置"), an entry of the stage palette
// placed on the stage ("ステージ→配置").
enum eInheritSituation {
    SIT_STAGE = 0,
    SIT_COMMON_PLACE = 1,
    SIT_STAGE_PLACE = 2,
    SITUATION_COUNT = 3
};

// What saving a stage again does with its file of an older data version.
enum eOldStageFile { OLD_STAGE_MOVE = 0, OLD_STAGE_KEEP = 1, OLD_STAGE_DELETE = 2 };

class cPrjOption : public cEdRecord {
public:
    cPrjOption();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;

protected:
    // A load reads into a copy, which replaces this record only when the file was whole.
    cEdRecord* NewForLoad() const override { return new cPrjOption(*this); }
    void TakeLoaded(cEdRecord& read) override { *this = static_cast<cPrjOption&>(read); }

public:
    void WriteFields(cRecFile* fp) override;
    void SetDefault();

    // The start-up backup is due at tick-minute nNow (the system's millisecond ticks / 60000):
    // it is switched on and the interval has passed since the last one, or the system was
    // started again since (the minute is below the stored one).
    bool IsBackupDue(unsigned nNow) const;
    // When the backup is due, stamps nNow as its time and returns true; the caller then saves
    // the options and copies the folders.
    bool TakeStartupBackupTurn(unsigned nNow);

    int m_nDefInheritKind[SITUATION_COUNT][LIST_TYPE_COUNT];  // eInheritKind
    int m_nAutoFindGame;      // find the game program among the programs of the folder
    int m_nOldStageFile;      // eOldStageFile
    int m_nBackupOnStart;
    int m_nBackupHours;       // 0..999
    int m_nLastBackup;        // tick-minute of the last backup
    std::string m_strGamePath;

    cEdBlock m_DefBlock;
    cEdChara m_DefChara;
    cEdItem m_DefItem;
    cFlagVector DefInheritCheck[SITUATION_COUNT][LIST_TYPE_COUNT];

private:
    void Upgrade(unsigned nVersion);
};

extern cPrjOption g_PrjOption;
