/*
 * Builds a filled stage in the player's layout, writes it into a record file through
 * WriteStageData, and gives a fixture that resets g_StageStart (switched to placed lists) and
 * g_PlayerChara before and after each test. Each test therefore starts and ends from the same
 * start state.
 */
#include "tests/game/data_stage/PlayStageUtil.h"
#include "common/record/RecordFile.h"

cEdStage MakePlayStage(const std::string& strName)
{
    cEdStage s;
    UsePlacedLists(s);
    s.m_strName = strName;
    s.m_nTimeLimit = 321;
    s.m_nHitLevel = 13;
    s.m_vRankItem = {1, 0, 1, 0, 1};
    s.m_aVanish[VANISH_ITEM].SetValues(1, 0, 1, 0, 3, 4, 5, 6);
    s.m_vBack.resize(2);
    s.m_vBack[1].m_strImage = "bmp\\back\\sky.bmp";
    s.m_vVarInfo[1].m_strName = "coins";
    s.m_vCellBlock.push_back(At(Block(4, "wall"), 2, 3));
    s.m_vCellChara.push_back(At(Chara(7, 1, "enemy"), 1, 1));
    cEdChara hero = At(Chara(8, 0, "hero"), 5, 9);
    hero.m_vFlow.resize(1);
    hero.m_vFlow[0].m_strMemo = "walk";
    s.m_vCellChara.push_back(hero);
    s.m_vCellChara.push_back(At(Chara(9, 0, "second"), 6, 9));
    s.m_vCellItem.push_back(At(Item(3, "coin"), 4, 4));
    return s;
}

bool WritePlayStage(const std::string& strPath, cEdStage& stage)
{
    cRecFile* fp = CreateRecordFile(strPath.c_str());
    if (!fp) return false;
    WriteStageData(stage, fp);
    // The result is true only when CloseFile reports 1; the result of WriteStageData itself is not
    // checked here.
    return CloseFile(fp) == 1;
}

void PlayStageFolder::SetUp()
{
    StageFolderTest::SetUp();
    // This runs after the base SetUp, so the player's records are reset inside the folder the base
    // fixture prepares.
    g_StageStart.Reset();
    UsePlacedLists(g_StageStart);
    g_PlayerChara.SetDefault();
}

void PlayStageFolder::TearDown()
{
    g_StageStart.Reset();
    UsePlacedLists(g_StageStart);
    g_PlayerChara.SetDefault();
    g_Stage.m_bPlacedList = 0;  // the editor's grids again for the fixtures that follow
    StageFolderTest::TearDown();
}
