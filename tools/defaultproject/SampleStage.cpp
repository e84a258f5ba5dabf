#include "tools/defaultproject/SampleStage.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/StageBuild.h"
#include "model/stage/StageFile.h"

std::string SampleStagePath() { return StageFilePath("default\\stgk\\Sample"); }

void BuildSampleStage(cEdStage& st)
{
    st.Reset();
    st.SetSize(SAMPLE_WIDTH, SAMPLE_HEIGHT, 0, 0);
    st.m_strName = "サンプルステージ";
    st.m_bStatusWindow = 1;
    st.m_bTimeLimit = 1;
    st.m_nTimeLimit = 300;
    st.m_nWarnTime = 30;
    st.m_bShowStage = st.m_bShowReady = st.m_bShowClear = st.m_bShowGameOver = 1;
    st.m_bReplaySave = 1;  // its plays may be kept as replays
    SetHeroHitWait(st);
    SetFullUndo(st);
    SkyBack(st);

    // The ground with a pit of spikes, a spring before it and platforms above.
    const int f = SAMPLE_FLOOR_ROW;
    PutRow(st, 0, SAMPLE_PIT_FIRST - 1, f, PlacedBlock(COMMON_BLOCK_GROUND));
    PutRow(st, SAMPLE_PIT_FIRST, SAMPLE_PIT_LAST, f, PlacedBlock(COMMON_BLOCK_SPIKES));
    PutRow(st, SAMPLE_PIT_LAST + 1, SAMPLE_WIDTH - 1, f, PlacedBlock(COMMON_BLOCK_GROUND));
    PutBlock(st, 7, 9, PlacedBlock(COMMON_BLOCK_SPRING));
    PutRow(st, 5, 8, 10, PlacedBlock(COMMON_BLOCK_BRICK));
    PutRow(st, 26, 30, 9, PlacedBlock(COMMON_BLOCK_BRICK));
    PutRow(st, 44, 48, 10, PlacedBlock(COMMON_BLOCK_BRICK));
    // Walls at both ends: the walking slime turns at the left one instead of pinning the hero
    // against the stage's edge.
    for (int r = 0; r < f; r++) {
        PutBlock(st, 0, r, PlacedBlock(COMMON_BLOCK_BRICK));
        PutBlock(st, SAMPLE_WIDTH - 1, r, PlacedBlock(COMMON_BLOCK_BRICK));
    }

    PutChara(st, SAMPLE_HERO_COL, f - 1, PlacedChara(COMMON_CHARA_HERO));

    // Three enemies: one walks and turns at walls and edges, one jumps, one hovers at the
    // hero's height and fires now and then.
    PutChara(st, 9, f - 1, PlacedChara(COMMON_CHARA_WALKER));
    PutChara(st, 34, f - 1, PlacedChara(COMMON_CHARA_JUMPER));
    PutChara(st, SAMPLE_BAT_COL, f - 1, PlacedChara(COMMON_CHARA_BAT));
    // The lift carries the hero to and fro over the pit.
    PutChara(st, SAMPLE_LIFT_COL, SAMPLE_LIFT_ROW, PlacedChara(COMMON_CHARA_LIFT));

    // Items: score, recovery, the key (a stage variable) and the goal that clears the stage.
    PutItem(st, 6, f - 2, PlacedItem(COMMON_ITEM_SCORE));
    PutItem(st, 28, 8, PlacedItem(COMMON_ITEM_RECOVERY));
    PutItem(st, 46, 9, PlacedItem(COMMON_ITEM_KEY));
    PutItem(st, SAMPLE_GOAL_COL, f - 1, PlacedItem(COMMON_ITEM_GOAL));
}
