// The stage file's value fields as the layout's table gives them, builders of stage files
// of any version, and fixtures with the open stage registered and a project folder.
#pragma once
#include "model/stage/OpenStage.h"
#include "tests/model/ModelState.h"
#include <map>

// One value field: its number in the layout's table, its width (4, or 8 for a double), the
// data version from which it is stored and the value a new stage holds.
struct sStageField {
    int nNo;
    int nWidth;
    int nFrom;
    double dDefault;
};
extern const std::vector<sStageField> StageFields;

// Numbers of the fields the tests name.
enum eStageFieldNo {
    SF_WIDTH = 1, SF_PITCH = 2, SF_SHIFT = 3, SF_HEIGHT = 4, SF_SCROLL_MIN_X = 9, SF_SCROLL_MAX_X = 10,
    SF_HIT_LEVEL = 22, SF_BGM = 24, SF_BGM_LOOP = 25, SF_BGM_KEEP = 26, SF_STATUS_WINDOW = 30,
    SF_NO_WAIT_CLEAR = 31, SF_REPLAY_SAVE = 32, SF_SHOW_READY = 34,
    SF_HERO_CHARA_WALK_W = 41, SF_HERO_CHARA_WALK_H = 42, SF_ENEMY_CHARA_WALK_W = 65, SF_ENEMY_CHARA_WALK_H = 66,
};

// The base part of a stage stored at nVersion: each field its default unless overridden.
std::vector<unsigned char> StageBase(int nVersion, const std::map<int, double>& mOver, const std::string& strName);
int StageFieldCount(int nVersion);

// A vanishing area as stored at nVersion (the three flags from 125).
std::vector<unsigned char> PartBytes(int nVersion, std::vector<int> v);
// A background layer as stored at nVersion.
struct sBack {
    int bShown = 1, bByColor = 0, nColorNo = 16, bFront = 0;
    double dScrollX = 0.1, dScrollY = 0.1;
    int bAutoX = 0, bAutoY = 0;
    double dAutoX = 0, dAutoY = 0, dSpare1 = 0, dSpare2 = 0;
    std::string strImage;
};
std::vector<unsigned char> BackBytes(int nVersion, const sBack& b);

// The parts of a stage file of any version, each replaceable.
struct sStageFile {
    int nVersion = DATA_VERSION;
    std::map<int, double> mFields;
    std::string strName = "old";
    std::vector<int> vRank = {1, 1, 1, 1, 1};
    std::vector<std::vector<int>> vParts = {{0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
                                            {1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 10, 10, 10, 10}};
    // Stage palette characters as stored (none: the empty entry alone).
    std::vector<std::vector<unsigned char>> vPalCharas;
    // Grids: index and entry bytes.
    std::vector<std::pair<uint32_t, std::vector<unsigned char>>> vBlocks, vCharas, vItems;
    std::vector<sBack> vBacks = {sBack()};
    int nVars = 1000;
    bool bEndMark = true;  // written when the version is above 172
    std::vector<unsigned char> Bytes() const;
};

class StageTest : public ModelState {
protected:
    void SetUp() override
    {
        ModelState::SetUp();
        RegisterOpenStage();
        g_Stage.Reset();
        g_Stage.m_nWheelDir = 0;
    }
    void TearDown() override
    {
        g_Stage.Reset();
        ModelState::TearDown();
    }
};

// A project folder as the current folder: data\stgk\ (with old_ver\) and data\work\.
class StageFolderTest : public StageTest {
protected:
    StageFolderTest();
    cTempDir m_Dir;
    cChangeDir m_Cd;
};

// Occupied entries for the grids.
cEdBlock Block(int nGraphic, const std::string& strName = "");
cEdChara Chara(int nGraphic, int nControl, const std::string& strName = "");
cEdItem Item(int nGraphic, const std::string& strName = "");
