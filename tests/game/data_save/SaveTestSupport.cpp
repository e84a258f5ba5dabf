/*
 * Prepares and clears the save tests' environment: SetUp creates a temporary folder, makes it
 * current, adds the user_data folders and resets the project globals through DefaultProject;
 * TearDown resets the globals again, then releases the current-folder change before the folder
 * itself.
 */
#include "tests/game/data_save/SaveTestSupport.h"
#include "game/data/PlayGlobals.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/world/World.h"

void cSaveTest::DefaultProject()
{
    g_System.SetDefault();
    g_World.SetDefault();
    g_World.SetSize(30, 20);
    g_World.m_nStartX = 3;
    g_World.m_nStartY = 4;
    g_Stage.m_nTimeLimit = 0;
    g_Stage.m_nBgm = 0;
    // Clears every global save slot, so no test sees a slot marked used or dated by an earlier
    // test.
    for (auto& s : g_SaveSlots) {
        s.m_bUsed = 0;
        s.m_stSaved = SYSTEMTIME();
    }
}

void cSaveTest::SetUp()
{
    m_pDir.reset(new cTempDir());
    m_pCwd.reset(new cChangeDir(m_pDir->Path()));
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\story", nullptr);
    CreateDirectoryA("user_data\\challenge", nullptr);
    DefaultProject();
}

void cSaveTest::TearDown()
{
    // Back to the state the program started in.
    DefaultProject();
    g_World.SetDefault();
    m_pCwd.reset();
    m_pDir.reset();
}
