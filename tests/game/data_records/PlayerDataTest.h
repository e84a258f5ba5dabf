// The player's data globals as a test finds them: the player's read rules on, the database,
// the System record and the common palette at their defaults, no test play.
#pragma once
#include "game/data/PlayWords.h"
#include "game/data/PlayerRead.h"
#include "common/log/Log.h"
#include "model/flow/CmdKinds.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/system/EdSystem.h"
#include "tests/game/data_records/RecordFixtureWriter.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

class PlayerData : public testing::Test {
protected:
    void SetUp() override
    {
        UsePlayerReadRules();
        g_bTestPlay = 0;
        g_nPlayMode = 0;
        g_System.m_bTestFlowAlways = 0;
        g_Database = cEdDatabase();
        g_CommonPalette.SetDefault();
    }
    void TearDown() override
    {
        g_bTestPlay = 0;
        g_nPlayMode = 0;
        g_System.m_bTestFlowAlways = 0;
    }
};
