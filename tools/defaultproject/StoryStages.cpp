#include "tools/defaultproject/StoryStages.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/StageBuild.h"
#include "model/stage/StageFile.h"

namespace {

// A flat stage with walls at both ends, the hero near the left and the goal on the floor.
void BuildWalk(cEdStage& st, const char* pszName, int nWidth, int nGoal)
{
    st.Reset();
    st.SetSize(nWidth, HILL_HEIGHT, 0, 0);
    st.m_strName = pszName;
    st.m_bStatusWindow = 1;
    st.m_bShowStage = st.m_bShowReady = st.m_bShowClear = st.m_bShowGameOver = 1;
    st.m_bReplaySave = 1;  // its plays may be kept as replays, as every stage of the project
    SetHeroHitWait(st);
    SetFullUndo(st);
    SkyBack(st);
    const int f = HILL_FLOOR_ROW;
    PutRow(st, 0, nWidth - 1, f, PlacedBlock(COMMON_BLOCK_GROUND));
    for (int r = 0; r < f; r++) {
        PutBlock(st, 0, r, PlacedBlock(COMMON_BLOCK_BRICK));
        PutBlock(st, nWidth - 1, r, PlacedBlock(COMMON_BLOCK_BRICK));
    }
    PutChara(st, HILL_HERO_COL, f - 1, PlacedChara(COMMON_CHARA_HERO));
    PutItem(st, nGoal, f - 1, PlacedItem(COMMON_ITEM_GOAL));
}

}  // namespace

std::string HillStagePath() { return StageFilePath("default\\stgk\\Hill"); }
std::string ChallengeStagePath() { return StageFilePath("default\\stgk\\c01-1"); }

void BuildHillStage(cEdStage& st)
{
    BuildWalk(st, "丘のステージ", HILL_WIDTH, HILL_GOAL_COL);
    // Score on the way and a hill of bricks past the goal to climb for more.
    PutItem(st, 6, HILL_FLOOR_ROW - 1, PlacedItem(COMMON_ITEM_SCORE));
    PutItem(st, 9, HILL_FLOOR_ROW - 1, PlacedItem(COMMON_ITEM_SCORE));
    PutRow(st, 16, 22, HILL_FLOOR_ROW - 1, PlacedBlock(COMMON_BLOCK_BRICK));
    PutRow(st, 18, 20, HILL_FLOOR_ROW - 2, PlacedBlock(COMMON_BLOCK_BRICK));
    PutItem(st, 19, HILL_FLOOR_ROW - 3, PlacedScoreItem(500));
}

void BuildChallengeStage(cEdStage& st)
{
    BuildWalk(st, "チャレンジ１", CHALLENGE1_WIDTH, CHALLENGE1_GOAL_COL);
    st.m_bTimeLimit = 1;
    st.m_nTimeLimit = 120;
    st.m_nWarnTime = 20;
    PutRow(st, 10, 13, 10, PlacedBlock(COMMON_BLOCK_BRICK));
    PutRow(st, 22, 25, 10, PlacedBlock(COMMON_BLOCK_BRICK));
    for (int c = 11; c <= 12; c++) PutItem(st, c, 9, PlacedItem(COMMON_ITEM_SCORE));
    PutItem(st, 23, 9, PlacedScoreItem(300));
    PutChara(st, 18, HILL_FLOOR_ROW - 1, PlacedChara(COMMON_CHARA_WALKER));
    PutChara(st, 30, HILL_FLOOR_ROW - 1, PlacedChara(COMMON_CHARA_WALKER));
}

void BuildTemplateStage(cEdStage& st)
{
    // The template keeps a new stage's size and settings; it gains a floor and the hero, so
    // that it plays from the free list as every stage file there does, and a stage made from it
    // can be test-played at once.
    const int f = TEMPLATE_FLOOR_ROW;
    // A stage made from it keeps its replays as the project's own stages do.
    st.m_bReplaySave = 1;
    SetHeroHitWait(st);
    SetFullUndo(st);
    PutRow(st, 0, st.m_nWidth - 1, f, PlacedBlock(COMMON_BLOCK_GROUND));
    PutChara(st, HILL_HERO_COL, f - 1, PlacedChara(COMMON_CHARA_HERO));
}
