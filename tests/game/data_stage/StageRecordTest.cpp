// The stage record as the player reads and writes it: placed cells as lists, the upgrades of
// old files, the logic-step values of the hit-test level, the copies of the starting settings,
// and the two writers (a stage file and the stage part of a replay).
#include "common/record/RecordFile.h"
#include "tests/game/data_stage/PlayStageUtil.h"
#include "tests/model/system/SysTestUtil.h"
#include <cmath>

namespace {

class PlayStageRecord : public StageTest {};

// Reads a hand-built file body into a stage in the player's layout.
bool ReadPlay(cEdStage& rec, const sStageFile& f)
{
    UsePlacedLists(rec);
    const std::vector<unsigned char> v = f.Bytes();
    return DecodeRecord(rec, std::vector<unsigned char>(v.begin() + 4, v.end()), f.nVersion);
}

std::vector<unsigned char> WriteBody(cEdStage& stage)
{
    cRecFile* fp = cRecFile::CreateMemory();
    WriteStageData(stage, fp);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

std::vector<unsigned char> WriteReplayBody(cEdStage& stage, cEdStage& settings)
{
    cRecFile* fp = cRecFile::CreateMemory();
    WriteForReplay(stage, fp, settings);
    std::vector<unsigned char> v(fp->Bytes().begin(), fp->Bytes().end());
    delete fp;
    return v;
}

} // namespace

TEST_F(PlayStageRecord, PlacedCellsComeBackInFileOrderWhateverTheirStoredIndexes)
{
    sStageFile f;
    f.vCharas = {{500, Enc(At(Chara(3, 0, "hero"), 3, 1))},
                 {3, Enc(At(Chara(4, 1, "enemy"), 19, 14))},
                 {3, Enc(At(Chara(5, 1, "twin"), 19, 14))}};
    f.vItems = {{0xFFFFFFFF, Enc(At(Item(2, "far"), 0, 0))}};
    cEdStage rec;
    ASSERT_TRUE(ReadPlay(rec, f));
    ASSERT_EQ(3u, rec.m_vCellChara.size());
    EXPECT_EQ("hero", rec.m_vCellChara[0].m_strName);
    EXPECT_EQ("enemy", rec.m_vCellChara[1].m_strName);
    EXPECT_EQ("twin", rec.m_vCellChara[2].m_strName);
    EXPECT_EQ(3, rec.m_vCellChara[0].m_sCellX);
    EXPECT_EQ(1, rec.m_vCellChara[0].m_sCellY);
    ASSERT_EQ(1u, rec.m_vCellItem.size());
    EXPECT_TRUE(rec.m_vCellBlock.empty());
    EXPECT_EQ(0, FindPlayerEntry(rec));
}

TEST_F(PlayStageRecord, OldFilesAreUpgradedStepByStep)
{
    // Version 154: the flying character boxes take the walking ones, all four positions 0.
    sStageFile f154;
    f154.nVersion = 154;
    f154.mFields = {{SF_HERO_CHARA_WALK_W, 20}, {SF_HERO_CHARA_WALK_H, 30}, {SF_ENEMY_CHARA_WALK_W, 14},
                    {SF_ENEMY_CHARA_WALK_H, 28}};
    cEdStage r154;
    ASSERT_TRUE(ReadPlay(r154, f154));
    EXPECT_EQ(20, r154.m_nPlayerCharaFlyW);
    EXPECT_EQ(30, r154.m_nPlayerCharaFlyH);
    EXPECT_EQ(14, r154.m_nEnemyCharaFlyW);
    EXPECT_EQ(28, r154.m_nEnemyCharaFlyH);
    EXPECT_EQ(0, r154.m_nPlayerCharaWalkPos);
    EXPECT_EQ(0, r154.m_nPlayerCharaFlyPos);
    EXPECT_EQ(0, r154.m_nEnemyCharaWalkPos);
    EXPECT_EQ(0, r154.m_nEnemyCharaFlyPos);
    EXPECT_EQ(1, r154.m_bBgmLoop);
    EXPECT_EQ(1, r154.m_bReplaySave);

    // Version 180: three ranking items end as five, the last two 0.
    sStageFile f180;
    f180.nVersion = 180;
    f180.vRank = {1, 1, 1};
    cEdStage r180;
    ASSERT_TRUE(ReadPlay(r180, f180));
    EXPECT_EQ(std::vector<int>({1, 1, 1, 0, 0}), r180.m_vRankItem);
    // A stored count of 0 leaves the record's list as it was.
    sStageFile fNone;
    fNone.vRank = {};
    cEdStage rNone;
    rNone.m_vRankItem = {0, 1, 0, 1, 0};
    ASSERT_TRUE(ReadPlay(rNone, fNone));
    EXPECT_EQ(std::vector<int>({0, 1, 0, 1, 0}), rNone.m_vRankItem);

    // Version 753: exactly 1000 variable descriptions, whatever the file held.
    sStageFile f753;
    f753.nVersion = 753;
    f753.nVars = 3;
    cEdStage r753;
    ASSERT_TRUE(ReadPlay(r753, f753));
    ASSERT_EQ(1000u, r753.m_vVarInfo.size());
    EXPECT_EQ("var one", r753.m_vVarInfo[1].m_strName);

    // Version 875: a layer's scroll speed becomes its auto-scroll speed on an auto-scrolled axis.
    sStageFile f875;
    f875.nVersion = 875;
    sBack b;
    b.bAutoX = 1;
    b.dScrollX = 0.5;
    b.dScrollY = 0.25;
    f875.vBacks = {b};
    cEdStage r875;
    ASSERT_TRUE(ReadPlay(r875, f875));
    ASSERT_EQ(1u, r875.m_vBack.size());
    EXPECT_EQ(0.5, r875.m_vBack[0].m_dAutoScrollX);
    EXPECT_EQ(1.0, r875.m_vBack[0].m_dScrollX);
    EXPECT_EQ(0.0, r875.m_vBack[0].m_dAutoScrollY);
    EXPECT_EQ(0.25, r875.m_vBack[0].m_dScrollY);
}

TEST_F(PlayStageRecord, TheHitLevelGivesTheStepsAndTheirLimits)
{
    const struct {
        int nStored;   // as the file holds it
        int nLevel;    // as the record keeps it
        int nSteps;
        double dSpeedCap;
        double dStepCap;
    } aCases[] = {
        {1, 1, 1, 6.0, 6.0},      {10, 10, 10, 60.0, 6.0},  {15, 15, 5, 60.0, 12.0},
        {19, 19, 9, 60.0, 60.0 / 9}, {0, 1, 1, 6.0, 6.0},  {25, 19, 9, 60.0, 60.0 / 9},
    };
    for (const auto& c : aCases) {
        sStageFile f;
        f.mFields = {{SF_HIT_LEVEL, c.nStored}, {21, 0.5}};
        cEdStage rec;
        ASSERT_TRUE(ReadPlay(rec, f)) << c.nStored;
        EXPECT_EQ(c.nLevel, rec.m_nHitLevel) << c.nStored;
        EXPECT_EQ(c.nSteps, rec.m_nSteps) << c.nStored;
        EXPECT_EQ((double)c.nSteps, rec.m_dSteps) << c.nStored;
        EXPECT_EQ(6 * c.nSteps, rec.m_nStepRate) << c.nStored;
        EXPECT_EQ(8 * c.nSteps, rec.m_nSteps8) << c.nStored;
        EXPECT_EQ((double)c.nSteps * c.nSteps, rec.m_dSteps2) << c.nStored;
        EXPECT_DOUBLE_EQ(c.dSpeedCap, rec.m_dSpeedCap) << c.nStored;
        EXPECT_DOUBLE_EQ(c.dStepCap, rec.m_dStepSpeedCap) << c.nStored;
        EXPECT_DOUBLE_EQ(0.5 / (c.nSteps * c.nSteps), rec.m_dStepGravity) << c.nStored;
    }
    // Applied at a stage start with a level of 0, the values stay finite.
    cEdStage rec;
    rec.m_dGravity = 0.4;
    ApplyHitLevel(rec, 0);
    EXPECT_EQ(1, rec.m_nSteps);
    EXPECT_TRUE(std::isfinite(rec.m_dStepGravity) && std::isfinite(rec.m_dStepSpeedCap));
    ApplyHitLevel(rec, 20);
    EXPECT_EQ(20, rec.m_nSteps);
    EXPECT_DOUBLE_EQ(120.0, rec.m_dSpeedCap);
}

TEST_F(PlayStageRecord, TheRestoreTakesBackTheSettingsAndLeavesThePlacements)
{
    cEdStage stage = MakePlayStage("field");
    stage.Normalize();
    cEdStage start;
    CopyStageSettings(start, stage);
    // Play changes the working stage's settings and its map.
    stage.m_strName = "changed";
    stage.m_nScrollTypeX = 1;
    stage.m_nTimeLimit = 5;
    stage.m_vBack.resize(4);
    stage.m_vVarInfo.resize(2);
    stage.m_aVanish[VANISH_ITEM].SetValues(0, 0, 0, 0, 0, 0, 0, 0);
    stage.m_vRankItem = {0};
    stage.m_vCellBlock.push_back(At(Block(9, "summoned"), 8, 8));
    RestoreStageStart(stage, start);
    EXPECT_EQ(1, CompareRecords(stage, start));
    EXPECT_EQ("field", stage.m_strName);
    EXPECT_EQ(321, stage.m_nTimeLimit);
    ASSERT_EQ(2u, stage.m_vBack.size());
    EXPECT_EQ("bmp\\back\\sky.bmp", stage.m_vBack[1].m_strImage);
    ASSERT_EQ(1000u, stage.m_vVarInfo.size());
    EXPECT_EQ("coins", stage.m_vVarInfo[1].m_strName);
    EXPECT_EQ(6, stage.m_aVanish[VANISH_ITEM].m_nMarginBottom);
    EXPECT_EQ(std::vector<int>({1, 0, 1, 0, 1}), stage.m_vRankItem);
    EXPECT_EQ(2u, stage.m_vCellBlock.size()) << "the placements stay as play left them";
    EXPECT_EQ(2u, stage.m_Palette.m_vBlock.size());

    // Settings read from a replay hold their step values beside the level; a file whose values
    // disagree with its level (0 steps would stop play) starts with the level's own steps.
    start.m_nHitLevel = 15;
    start.m_nSteps = 0;
    start.m_nStepRate = 0;
    start.m_dStepGravity = 0.0;
    RestoreStageStart(stage, start);
    EXPECT_EQ(5, stage.m_nSteps);
    EXPECT_EQ(30, stage.m_nStepRate);
    EXPECT_DOUBLE_EQ(stage.m_dGravity / 25.0, stage.m_dStepGravity);
}

TEST_F(PlayStageRecord, AssigningAListOfRecordsTakesItsLength)
{
    std::vector<cEdStageBack> vFive(5), vThree(3);
    for (int i = 0; i < 3; i++) vThree[(size_t)i].m_strImage = "layer " + std::to_string(i);
    vFive[4].m_strImage = "gone";
    AssignRecordList(vFive, vThree);
    ASSERT_EQ(3u, vFive.size());
    for (size_t i = 0; i < 3; i++) EXPECT_EQ(1, CompareRecords(vFive[i], vThree[i])) << i;
    std::vector<cValInfo> vShort(1), vLong(4);
    vLong[3].m_strName = "last";
    AssignRecordList(vShort, vLong);
    ASSERT_EQ(4u, vShort.size());
    EXPECT_EQ("last", vShort[3].m_strName);
}

// The player writes the editor's format: a stage whose cells lie in cell 0 is written byte for
// byte as the editor's writer writes it.
TEST_F(PlayStageRecord, TheStageFileIsTheEditorsFormat)
{
    cEdStage editor;
    editor.m_strName = "same bytes";
    editor.m_nTimeLimit = 77;
    editor.m_vCellBlock[0] = Block(4, "wall");
    editor.m_vCellChara[0] = Chara(8, 0, "hero");
    editor.m_vCellItem[0] = Item(3, "coin");
    const std::vector<unsigned char> vEditor = Enc(editor);
    cEdStage play;
    UsePlacedLists(play);
    ASSERT_TRUE(DecodeRecord(play, vEditor));
    EXPECT_EQ(1u, play.m_vCellChara.size());
    EXPECT_TRUE(SameBytes(vEditor, WriteBody(play)));
}

TEST_F(PlayStageRecord, AReplayKeepsTheSettingsAsLoadedWithThePlacementsOfThePlay)
{
    cEdStage stage = MakePlayStage("loaded");
    stage.Normalize();
    cEdStage start;
    CopyStageSettings(start, stage);
    // Unchanged since the load, the replay's stage is the stage file.
    EXPECT_TRUE(SameBytes(WriteBody(stage), WriteReplayBody(stage, start)));

    stage.m_strName = "changed by play";
    stage.m_nTimeLimit = 9;
    stage.m_vBack.clear();
    stage.m_vRankItem = {0, 0, 0, 0, 0};
    stage.m_vCellItem.push_back(At(Item(5, "dropped"), 1, 2));
    const std::vector<unsigned char> vReplay = WriteReplayBody(stage, start);
    cEdStage back;
    UsePlacedLists(back);
    ASSERT_TRUE(DecodeRecord(back, vReplay));
    EXPECT_EQ("loaded", back.m_strName);
    EXPECT_EQ(321, back.m_nTimeLimit);
    EXPECT_EQ(2u, back.m_vBack.size());
    EXPECT_EQ(std::vector<int>({1, 0, 1, 0, 1}), back.m_vRankItem);
    ASSERT_EQ(2u, back.m_vCellItem.size());
    EXPECT_EQ("dropped", back.m_vCellItem[1].m_strName);
    EXPECT_EQ(3u, back.m_vCellChara.size());
}

TEST_F(PlayStageRecord, ADefaultStageInThePlayersLayout)
{
    cEdStage stage;
    UsePlacedLists(stage);
    stage.m_vCellChara.push_back(Chara(1, 0));
    stage.m_nTimeLimit = 5;
    stage.Reset();
    EXPECT_TRUE(stage.m_vCellBlock.empty());
    EXPECT_TRUE(stage.m_vCellChara.empty());
    EXPECT_TRUE(stage.m_vCellItem.empty());
    EXPECT_EQ(1u, stage.m_Palette.m_vBlock.size());
    EXPECT_EQ(1u, stage.m_Palette.m_vChara.size());
    EXPECT_EQ(1u, stage.m_Palette.m_vItem.size());
    ASSERT_EQ(1u, stage.m_vBack.size());
    EXPECT_EQ(1, stage.m_vBack[0].m_bByColor);
    EXPECT_EQ(16, stage.m_vBack[0].m_nColorNo);
    EXPECT_EQ(std::vector<int>(5, 1), stage.m_vRankItem);
    EXPECT_EQ(10, stage.m_aVanish[VANISH_ENEMY_SHOT].m_nMarginLeft);
    EXPECT_EQ(1, stage.m_aVanish[VANISH_HERO_SHOT].m_nVanishBottom);
    EXPECT_EQ(0, stage.m_aVanish[VANISH_HERO_SHOT].m_nMarginTop);
    const std::pair<int cEdStage::*, int> aSettings[] = {
        {&cEdStage::m_nTimeLimit, 200},        {&cEdStage::m_bTimeLimit, 0},        {&cEdStage::m_nWarnTime, 20},
        {&cEdStage::m_nFrameRate, 60},         {&cEdStage::m_nHitLevel, 10},        {&cEdStage::m_nShotHitLevel, 0},
        {&cEdStage::m_bUseZ, 1},               {&cEdStage::m_bNoDamageOffScreen, 1}, {&cEdStage::m_bStatusWindow, 1},
        {&cEdStage::m_bShowReady, 1},          {&cEdStage::m_bShowClear, 1},        {&cEdStage::m_bShowGameOver, 1},
        {&cEdStage::m_nPlayerSameHitWait, 30}, {&cEdStage::m_nEnemySameHitWait, 30}, {&cEdStage::m_bBgmLoop, 0},
        {&cEdStage::m_bReplaySave, 0},         {&cEdStage::m_nEnemyShotW, 30},      {&cEdStage::m_nItemCharaW, 28},
        {&cEdStage::m_nUndoCount, 1},
    };
    for (const auto& s : aSettings) EXPECT_EQ(s.second, stage.*s.first);
    EXPECT_EQ(0.4, stage.m_dGravity);
    // The starting settings of the player hold no placements from the start.
    EXPECT_EQ(1, g_StageStart.m_bPlacedList);
    EXPECT_TRUE(g_StageStart.m_vCellChara.empty());
}
