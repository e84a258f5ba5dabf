// Stage files of older data versions, built by hand in the layout of their version, and the
// steps that bring them up to date.
#include "tests/model/stage/StageTestUtil.h"
#include <cmath>
#include <functional>

namespace {

// Each hand-built file is written to the same path in the fixture's temporary folder and then
// loaded, so every Read replaces the file written before.
class StageUpgrade : public StageTest {
protected:
    // Reads the file into a fresh stage.
    void Read(const sStageFile& f, cEdStage& stage)
    {
        const std::string strPath = m_Dir / "old.stgk";
        ASSERT_TRUE(WriteFileBytes(strPath, f.Bytes()));
        // A failing ASSERT here returns only from Read, and the calling test then goes on with the
        // stage as it stands.
        ASSERT_EQ(1, stage.LoadFromFile(strPath.c_str())) << "version " << f.nVersion;
    }
    cTempDir m_Dir;
};

} // namespace

// Each step is read at the version just before it, where the upgrade sets the value, and at its
// own version, where the stored value is kept.
TEST_F(StageUpgrade, EachStepAppliesBelowItsVersion)
{
    // Every case reads a file of the version before a step and of the step's own version.
    const struct {
        int nVersion;
        std::function<void(const cEdStage&)> check;
        const char* pszWhat;
    } cases[] = {
        {165, [](const cEdStage& s) { EXPECT_EQ(1, s.m_bBgmLoop); }, "music looped"},
        {166, [](const cEdStage& s) { EXPECT_EQ(0, s.m_bBgmLoop); }, "music looped as stored"},
        {182, [](const cEdStage& s) { EXPECT_EQ(1, s.m_bStatusWindow); }, "status window shown"},
        {198, [](const cEdStage& s) { EXPECT_EQ(0, s.m_bBgmKeep); }, "music not kept"},
        {224, [](const cEdStage& s) { EXPECT_EQ(0, s.m_bShowReady); }, "no READY picture"},
        {225, [](const cEdStage& s) { EXPECT_EQ(1, s.m_bShowReady); }, "READY as stored"},
        {967, [](const cEdStage& s) { EXPECT_EQ(1, s.m_bReplaySave); }, "replays allowed"},
        {968, [](const cEdStage& s) { EXPECT_EQ(0, s.m_bReplaySave); }, "replays as stored"},
        {753, [](const cEdStage& s) { EXPECT_EQ(1000u, s.m_vVarInfo.size()); }, "1000 variables"},
        {754, [](const cEdStage& s) { EXPECT_EQ(12u, s.m_vVarInfo.size()); }, "variables as stored"},
    };
    for (const auto& c : cases) {
        sStageFile f;
        f.nVersion = c.nVersion;
        // Twelve variables are stored: at 753 the stage still ends up with 1000, and at 754 it
        // keeps 12.
        f.nVars = 12;
        cEdStage stage;
        Read(f, stage);
        c.check(stage);
        // Bytes names only variable 1, so this shows that the stored variables are read into place
        // at every version.
        EXPECT_EQ("var one", stage.m_vVarInfo[1].m_strName) << c.pszWhat;
    }
}

// At 154 the flying ranges copy the walking values that were stored (20, 26, 10, 22), and all four
// position fields come out as 0.
TEST_F(StageUpgrade, Version154FlyingRangesTakeTheWalkingOnes)
{
    sStageFile f;
    f.nVersion = 154;
    f.mFields = {{SF_HERO_CHARA_WALK_W, 20}, {SF_HERO_CHARA_WALK_H, 26}, {SF_ENEMY_CHARA_WALK_W, 10}, {SF_ENEMY_CHARA_WALK_H, 22}};
    cEdStage stage;
    Read(f, stage);
    EXPECT_EQ(20, stage.m_nPlayerCharaFlyW);
    EXPECT_EQ(26, stage.m_nPlayerCharaFlyH);
    EXPECT_EQ(10, stage.m_nEnemyCharaFlyW);
    EXPECT_EQ(22, stage.m_nEnemyCharaFlyH);
    EXPECT_EQ(0, stage.m_nPlayerCharaWalkPos);
    EXPECT_EQ(0, stage.m_nPlayerCharaFlyPos);
    EXPECT_EQ(0, stage.m_nEnemyCharaWalkPos);
    EXPECT_EQ(0, stage.m_nEnemyCharaFlyPos);
}

// At 199 the block ranges and positions come from the upgrade, not the file. A layer with
// horizontal auto-scroll gets its scroll speed of 0.5 as its auto speed and a scroll speed of 1.0,
// while its vertical 0.25 stays because that auto flag is off.
TEST_F(StageUpgrade, Version199GetsTheBlockRangesAndAutoScrollSpeeds)
{
    sStageFile f;
    f.nVersion = 199;
    sBack auto1;
    auto1.bAutoX = 1;
    auto1.dScrollX = 0.5;
    auto1.dScrollY = 0.25;
    f.vBacks = {auto1};
    cEdStage stage;
    Read(f, stage);
    EXPECT_EQ(16, stage.m_nPlayerBlockWalkW);
    EXPECT_EQ(24, stage.m_nPlayerBlockWalkH);
    EXPECT_EQ(16, stage.m_nPlayerBlockFlyW);
    EXPECT_EQ(16, stage.m_nPlayerBlockFlyH);
    EXPECT_EQ(1, stage.m_nPlayerBlockWalkPos);
    EXPECT_EQ(0, stage.m_nPlayerBlockFlyPos);
    EXPECT_EQ(0, stage.m_nPlayerBlockShow);
    EXPECT_EQ(5, stage.m_nPlayerBlockColor);
    EXPECT_EQ(16, stage.m_nEnemyBlockWalkW);
    EXPECT_EQ(30, stage.m_nEnemyBlockWalkH);
    EXPECT_EQ(16, stage.m_nEnemyBlockFlyW);
    EXPECT_EQ(30, stage.m_nEnemyBlockFlyH);
    EXPECT_EQ(1, stage.m_nEnemyBlockWalkPos);
    EXPECT_EQ(1, stage.m_nEnemyBlockFlyPos);
    ASSERT_EQ(1u, stage.m_vBack.size());
    EXPECT_EQ(0.5, stage.m_vBack[0].m_dAutoScrollX);
    EXPECT_EQ(1.0, stage.m_vBack[0].m_dScrollX);
    EXPECT_EQ(0.0, stage.m_vBack[0].m_dAutoScrollY) << "vertical auto-scroll is off";
    EXPECT_EQ(0.25, stage.m_vBack[0].m_dScrollY);
}

// Three stored items at 180 are padded with zeros to five. At 181 an empty list is stored as a
// count of 0.
TEST_F(StageUpgrade, RankingItemsGrowToFiveBelow181)
{
    sStageFile f;
    f.nVersion = 180;
    f.vRank = {1, 1, 1};
    cEdStage stage;
    Read(f, stage);
    EXPECT_EQ((std::vector<int>{1, 1, 1, 0, 0}), stage.m_vRankItem);
    // From 181 a stored count of 0 leaves the list as it was.
    f.nVersion = 181;
    f.vRank = {};
    cEdStage stage2;
    stage2.m_vRankItem = {1, 0, 1, 0, 1};
    Read(f, stage2);
    EXPECT_EQ((std::vector<int>{1, 0, 1, 0, 1}), stage2.m_vRankItem);
}

TEST_F(StageUpgrade, OldVanishingAreasAndBackgroundLayouts)
{
    // Before 125 an area stores only its left flag; before 61 a layer stores placeholders
    // where its scroll speeds are, at 61 where its two spare values are.
    for (int nVersion : {60, 61, 62, 124}) {
        sStageFile f;
        f.nVersion = nVersion;
        // Below 125 the three flags after the left one are not written, so the right flag reads as
        // 0, while the margins 2 to 5 still land in their own fields.
        f.vParts[VANISH_ITEM] = {1, 1, 1, 1, 2, 3, 4, 5};
        sBack b;
        b.bByColor = 1;
        b.nColorNo = 40;
        b.bFront = 1;
        b.dScrollX = 0.75;
        b.bAutoY = 1;
        b.dScrollY = 0.5;
        b.dSpare1 = 3.5;
        b.strImage = "back.bmp";
        f.vBacks = {b};
        cEdStage stage;
        Read(f, stage);
        const cEdStagePart& part = stage.m_aVanish[VANISH_ITEM];
        EXPECT_EQ(1, part.m_nVanishLeft) << nVersion;
        EXPECT_EQ(0, part.m_nVanishRight) << nVersion << ": not stored, the default of its kind";
        EXPECT_EQ(2, part.m_nMarginLeft) << nVersion;
        EXPECT_EQ(5, part.m_nMarginBottom) << nVersion;
        ASSERT_EQ(1u, stage.m_vBack.size());
        const cEdStageBack& back = stage.m_vBack[0];
        EXPECT_EQ(1, back.m_bByColor) << nVersion;
        EXPECT_EQ(40, back.m_nColorNo) << nVersion;
        EXPECT_EQ(1, back.m_bFrontOfChara) << nVersion;
        EXPECT_EQ("back.bmp", back.m_strImage) << nVersion;
        // The spare value is stored only from 62 on; at 61 the two placeholder integers take its
        // place, and it reads as 0.0.
        EXPECT_EQ(nVersion >= 62 ? 3.5 : 0.0, back.m_dSpare1) << nVersion;
        // Before 61 the placeholders are skipped, so the layer keeps its default scroll speed and
        // vertical auto flag.
        if (nVersion < 61) {
            EXPECT_EQ(0.1, back.m_dScrollX) << "the placeholders are dropped";
            EXPECT_EQ(0, back.m_bAutoScrollY);
        } else {
            EXPECT_EQ(0.75, back.m_dScrollX) << nVersion;
            // From 61 the vertical auto flag is set, so the stored 0.5 moves to the auto speed and
            // the scroll speed becomes 1.0, as in the 199 upgrade.
            EXPECT_EQ(1.0, back.m_dScrollY) << nVersion << ": auto-scroll took the speed";
            EXPECT_EQ(0.5, back.m_dAutoScrollY) << nVersion;
        }
    }
}

TEST_F(StageUpgrade, FilesBefore173HaveNoEndMark)
{
    sStageFile f;
    f.nVersion = 172;
    // The block is encoded at 172 so that its bytes match the layout of the file around it.
    f.vBlocks.push_back({33, EncodeAt(Block(4, "old block"), 172)});
    cEdStage stage;
    Read(f, stage);
    EXPECT_EQ("old block", stage.m_vCellBlock[33].m_strName);
    // 173 wrote the mark but nothing checked it: read with or without it. From 174 it is
    // part of the file.
    f.bEndMark = false;
    const std::string strPath = m_Dir / "cut.stgk";
    for (int nVersion : {173, 174}) {
        f.nVersion = nVersion;
        ASSERT_TRUE(WriteFileBytes(strPath, f.Bytes()));
        cEdStage stage2;
        EXPECT_EQ(nVersion == 173 ? 1 : 0, stage2.LoadFromFile(strPath.c_str())) << nVersion;
    }
    f.bEndMark = true;
    f.nVersion = 173;
    cEdStage stage3;
    // With the mark present at 173, the file loads and the block at index 33 comes through
    // unchanged.
    Read(f, stage3);
    EXPECT_EQ("old block", stage3.m_vCellBlock[33].m_strName);
}

TEST_F(StageUpgrade, CollisionLevelIsKeptWithinItsRange)
{
    // Pairs of stored and expected level: 0 and -5 rise to 1, 25 drops to 19, and 12 stays 12.
    // Whatever the level, the step count is at least 1 and both step values are finite.
    for (auto c : {std::make_pair(0, 1), std::make_pair(-5, 1), std::make_pair(25, 19), std::make_pair(12, 12)}) {
        sStageFile f;
        f.mFields = {{SF_HIT_LEVEL, c.first}};
        cEdStage stage;
        Read(f, stage);
        EXPECT_EQ(c.second, stage.m_nHitLevel) << c.first;
        EXPECT_GE(stage.m_nSteps, 1) << c.first;
        EXPECT_TRUE(std::isfinite(stage.m_dStepGravity)) << c.first;
        EXPECT_TRUE(std::isfinite(stage.m_dStepSpeedCap)) << c.first;
    }
}
