// Stages in the player's layout for the tests of the stage loading: a filled stage, its file,
// and a fixture with a project folder and the player's stage records at their start state.
#pragma once
#include "game/data/PlayStage.h"
#include "game/data/StageLoad.h"
#include "tests/model/stage/StageTestUtil.h"

// A placed cell at (x, y).
template <class T>
T At(T e, int x, int y)
{
    e.m_sCellX = (short)x;
    e.m_sCellY = (short)y;
    return e;
}

// A stage in the player's layout named strName: a block, a computer character "enemy", the
// player "hero" (with one flow), a second player "second" and an item, placed in that order,
// and settings that differ from the defaults.
cEdStage MakePlayStage(const std::string& strName);
// Writes the stage with WriteStageData as a record file; true when written whole.
bool WritePlayStage(const std::string& strPath, cEdStage& stage);

class PlayStageFolder : public StageFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;
};
