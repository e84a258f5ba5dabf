// Writes a replay of the sample stage in which the hero rides the lift, into the project in
// the current folder, as the player saves one: the project read as the player reads it, the
// stage played headless with the lift ride's keys (the run the stage tests prove rides the
// lift), the keys recorded and the file named and written by the player's own replay code.
// The screenshot test plays it back in the real player, frame for frame as recorded.
//   sample_lift_replay.exe   (in the project folder; prints the replay's path)
#include "common/record/RecordFile.h"
#include "common/util/ProjectPaths.h"
#include "game/data/PaletteAccess.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/PlayerDatabase.h"
#include "game/data/PlayerRead.h"
#include "game/data/StageLoad.h"
#include "game/shell/Replay.h"
#include "game/shell/TitleScene.h"
#include "model/flow/ParamTable.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/game/stage_draw/SampleRun.h"
#include <cstdio>

int main()
{
    const char* const pszStage = "data\\stgk\\Sample.stgk_980";
    const int nFrames = 3600;  // a minute of riding after the landing
    const uint32_t nSeed = 20261215;
    SetDataVersion(DATA_VERSION, 1);
    UsePlayerReadRules();
    InitParamTable();
    RegisterOpenStage();
    // The stage and the session as the free list opens them.
    if (!LoadPlayerDatabase() || !g_System.LoadFromFile(g_PathNames[PATH_SYSTEM]) || !LoadCommonPalette() ||
        !OpenPlayFile(pszStage, 0)) {
        fprintf(stderr, "the project in this folder does not read\n");
        return 1;
    }
    RestoreStageStart(g_Stage, g_StageStart);
    BeginReplayRecording(nSeed);
    {
        cPlayDriver d;
        if (!d.Setup(nSeed)) {
            fprintf(stderr, "the sample stage does not set up\n");
            return 1;
        }
        std::vector<std::pair<unsigned short, unsigned short>> vKeys;
        for (int n = 0; n < nFrames; n++) vKeys.push_back({SampleLiftRideKeys(n).wDir, SampleLiftRideKeys(n).wButton});
        d.Script(vKeys);
        for (int n = 0; n < nFrames; n++) {
            const int nResult = d.RunFrames(1);
            AddReplayFrame(g_ReplayRecord, PlayerInput(0));
            if (nResult) {
                fprintf(stderr, "the ride ended at frame %d\n", n);
                return 1;
            }
        }
    }
    std::string strPath;
    if (!MakeReplayFileName(strPath, pszStage, 0) ||
        !WriteReplayFile(g_ReplayRecord, strPath.c_str(), g_Stage, g_StageStart, g_SessionStart)) {
        fprintf(stderr, "the replay was not written\n");
        return 1;
    }
    printf("%s\n", strPath.c_str());
    return 0;
}
