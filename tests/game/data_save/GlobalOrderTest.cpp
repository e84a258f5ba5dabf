// The player's data and play-state globals: their order of construction and the state each
// one is in before the game's initialisation has read anything.
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/PlayObjects.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"
#include <gtest/gtest.h>

// The runtime object lists are rows of the engine's, in their places between the replay records
// and the stage.
TEST(PlayGlobals, ConstructedInTheirOrder)
{
    const char* const apszOrder[] = {
        "g_BgmManager", "g_CommonPalette", "g_System", "g_Database", "AnimePatternTable",
        "EffectPatternTable", "g_vCharaEffectState", "g_vScreenEffectState", "g_vCharaEffectStateRev",
        "g_vScreenEffectStateRev", "g_ReplayRecord", "g_vPlayer", "g_vBlockCell", "g_lChara", "g_lItem", "g_Stage", "g_StageStart", "g_PlayerChara", "g_World",
        "g_Session", "g_FreeListState", "g_ReplayListState", "g_OptionData", "g_SaveSlots", "g_RankingFile",
        "g_strCommandLine",
    };
    std::vector<std::string> vNames;
    for (int i = 0; i < g_nConstructionNotes; i++) {
        vNames.push_back(g_aConstructionNote[i].pszName);
        EXPECT_EQ(1, g_aConstructionNote[i].bBuilt) << g_aConstructionNote[i].pszName << " was not built yet";
    }
    EXPECT_EQ(std::vector<std::string>(std::begin(apszOrder), std::end(apszOrder)), vNames);
}

// Nothing has touched them in this program before this test: they hold their starting state.
TEST(PlayGlobals, StartingState)
{
    cSaveData fresh;
    for (cSaveData* p : {&g_Session, &g_SessionStart, &g_SessionPrev}) {
        EXPECT_EQ(1, CompareRecords(*p, fresh));
        EXPECT_EQ(fresh.m_vWorldFlag, p->m_vWorldFlag);
        EXPECT_EQ(1001u, p->m_vCommonVar.size());
        EXPECT_TRUE(p->m_vWorldRecord.empty());
        EXPECT_EQ(1u, p->m_vStockChara.size());
    }
    ASSERT_EQ((size_t)SAVE_SLOT_COUNT, g_SaveSlots.size());
    for (auto& s : g_SaveSlots) EXPECT_EQ(0, s.m_bUsed);
    EXPECT_EQ(5u, g_RankingFile.m_vRanking.size());
    EXPECT_EQ(7, g_OptionData.m_nSeVolume);
    EXPECT_EQ(0, g_FreeListState.m_nCursor);
    EXPECT_EQ(0, g_ReplayListState.m_nSortOrder);
    EXPECT_EQ(0, g_ReplayRecord.m_nSeed);
    EXPECT_EQ(2, g_ReplayRecordPrev.ValueFieldCount());
    EXPECT_TRUE(g_strCommandLine.empty());
    EXPECT_EQ(-1, g_BgmManager.GetCurrentSlot());
    EXPECT_TRUE(g_vPlayer.empty());
    EXPECT_TRUE(g_vBlockCell.empty());
    EXPECT_TRUE(g_lChara.empty());
    EXPECT_TRUE(g_lItem.empty());

    // The model's rows built by their own constructors, not left half-made by the order.
    cEdSystem sys;
    EXPECT_EQ(1, CompareRecords(g_System, sys));
    EXPECT_EQ(sys.m_bbStock, g_System.m_bbStock);
    cEdWorld world;
    EXPECT_EQ(1, CompareRecords(g_World, world));
    EXPECT_EQ(2u, g_Database.m_vAnime.size());
    EXPECT_EQ("アクションA", g_Database.m_vAnime[1].m_strName);
    EXPECT_EQ(1u, g_CommonPalette.m_vBlock.size());
    cEdStage stage;
    EXPECT_EQ(1, CompareRecords(g_Stage, stage));
}

TEST(PlayGlobals, SessionRecordsHaveTheirOwnStorage)
{
    g_Session.m_vCommonVar[10] = 5;
    g_Session.m_nScore = 77;
    g_Session.m_vStageResult.resize(1);
    EXPECT_EQ(0, g_SessionStart.m_vCommonVar[10]);
    EXPECT_EQ(0, g_SessionPrev.m_vCommonVar[10]);
    EXPECT_EQ(0, g_SessionStart.m_nScore);
    EXPECT_TRUE(g_SessionPrev.m_vStageResult.empty());
    g_Session.ResetSession(0);
}
