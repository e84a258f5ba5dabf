// The editor's own settings between runs, stored in e_data\EditConfig.dat: the stage last
// edited, the new-stage dialog's choices, the pages the data windows open on, the choices of
// the stage settings, world map and bitmap conversion windows, and where the eleven tool
// windows stand.
//
// Stored (a record file, written at 980): the value fields in this order, each from the data
// version given: two discarded ints (288 <= v < 784), new-stage palette choice (v >= 130), the
// three last data window pages (v > 94), the horizontal and vertical extension choices
// (v > 197), three world map settings, transparent colour used and its number, replace line
// colour with its input and output numbers (v > 86), output same as input; then the strings:
// a discarded one (v <= 128), the last stage path (v > 72), the new-stage template path and
// palette file (v >= 130), a discarded one (v = 130), the conversion output folder. From
// version 130 the eleven window places follow, each a record of six int32: valid (v > 71), x,
// y, width, height, shown (v > 121).
#pragma once
#include "common/record/EdRecord.h"
#include "model/system/WndPlaceRecord.h"
#include <string>

// The order of the window places in the file.
enum eWndPlace {
    PLACE_STAGE_EDIT = 0,
    PLACE_COMMON_BLOCK = 1,
    PLACE_STAGE_BLOCK = 2,
    PLACE_COMMON_CHARA = 3,
    PLACE_STAGE_CHARA = 4,
    PLACE_COMMON_ITEM = 5,
    PLACE_STAGE_ITEM = 6,
    PLACE_GROUP_INFO = 7,
    PLACE_WORLD_MAP = 8,
    PLACE_WORLD_CHIP = 9,
    PLACE_WORLD_EVENT = 10,
    WND_PLACE_COUNT = 11
};

class cEditConfig : public cEdRecord {
public:
    cEditConfig();
    void SetDefault();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;
    // The character and item palettes are shown or hidden with the block palette of their
    // side: one switch per side.
    void SyncShownFlags();

protected:
    // A load reads into a copy, which replaces this record only when the file was whole.
    cEdRecord* NewForLoad() const override { return new cEditConfig(*this); }
    void TakeLoaded(cEdRecord& read) override { *this = static_cast<cEditConfig&>(read); }

public:
    std::string m_strLastStage;
    std::string m_strNewTemplate;
    int m_nNewPalette;
    std::string m_strNewPaletteFile;
    int m_nBlockPageLast;
    int m_nCharaPageLast;
    int m_nItemPageLast;
    int m_nExtendH;
    int m_nExtendV;
    int m_anWorldSetting[3];
    int m_bTransUsed;
    int m_nTransColor;
    int m_bReplaceLine;
    int m_nLineColorIn;
    int m_nLineColorOut;
    int m_bOutSameAsIn;
    std::string m_strConvertFolder;
    cWndPlaceRecord m_aPlace[WND_PLACE_COUNT];
};

extern cEditConfig g_EditConfig;
// The pages the block, character and item data windows open on (the configuration's).
extern int& g_nBlockPageLast;
extern int& g_nCharaPageLast;
extern int& g_nItemPageLast;

// Reads e_data\EditConfig.dat at start; a missing or damaged file keeps the defaults and is
// noted in the error log.
bool LoadEditConfig();
// Writes e_data\EditConfig.dat; false when it could not be written (or the fatal flag is set).
bool SaveEditConfig();

// Label tables of other windows, built before the program starts: the four palette choices of
// the new-stage dialog and the invincibility effects of the character data window.
extern const std::string g_strNewPaletteLabels[5];
extern const char* const g_strEffectColorLabels[11];
