// F1 in a stage as the player runs it: the stage's frames on a frame thread, the main window
// with its message loop on this thread. The key reaches the main window, which asks with the
// replay-save dialog (or the system's save dialog when the System record says so) and writes
// the replay; a stage that keeps no replays gives the error sound and asks nothing.
#include "common/util/ProjectPaths.h"
#include "game/data/PadRecord.h"
#include "game/data/PlayGlobals.h"
#include "game/engine/PlayHooks.h"
#include "game/data/StageLoad.h"
#include "game/shell/GameState.h"
#include "game/shell/Replay.h"
#include "game/shell/GameThread.h"
#include "game/shell/MainWnd.h"
#include "game/shell/SceneManager.h"
#include "game/shell/Startup.h"
#include "game/shell/stage/StagePlayScene.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include "resources/game/GameIds.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/support/TestSupport.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/SampleStage.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const STAGE_FILE = "data\\stgk\\Sample.stgk_980";

class cFixedSeedSetup : public cStageSetup {
public:
    explicit cFixedSeedSetup(cStageScene& s) : cStageSetup(s) {}
    bool LoadSlots(const std::vector<int>& v) override { return true; }
    uint32_t NewSeed() override { return 4242; }
};

// The frames of the stage as thGame runs them: into play, 30 frames walking right (recorded),
// then F1 held for one frame and let go; the scene's state after each frame is kept.
struct sStageRun {
    cStagePlayScene* pScene = nullptr;
    cPlayRecorder* pHooks = nullptr;
    std::atomic<int> bDone{0};
    int nFramesToPlay = 0;
};

unsigned __stdcall RunStage(void* pArg)
{
    sStageRun& r = *(sStageRun*)pArg;
    cFrameThreadScope running;
    auto Frame = [&](unsigned short wDir) {
        g_vPad[0].m_wDir = wDir;
        g_vPad[0].m_wButton = 0;
        r.pScene->Run();
    };
    for (int n = 0; n < 400 && r.pScene->m_nState != STAGE_PLAY; n++) {
        Frame(0);
        r.nFramesToPlay++;
    }
    for (int n = 0; n < 30; n++) Frame(KEY_RIGHT);
    r.pHooks->m_setKeyDown = {VK_F1};
    Frame(0);
    r.pHooks->m_setKeyDown.clear();
    Frame(0);
    r.bDone = 1;
    return 0;
}

std::vector<std::string> ReplayFiles() { return FilesMatching("user_data\\rplk\\*.rplk_980"); }

}  // namespace

TEST(ReplayKeysInAStage, F1AsksTheMainWindowWhichWritesTheReplay)
{
    const struct {
        int bStageKeeps;   // the stage's replay flag
        int bFileDialog;   // the System record's file-dialog setting
        const char* pszDialog;  // the dialog that asks; null: none
        int nAnswer;            // the button pressed in it
        const char* pszName;    // what the written file's name ends with; null: nothing written
        int nSound;             // the key's sound
    } cases[] = {
        {1, 0, "今回のプレイを保存", IDC_REPLAYSAVE_CLEARED, "_Sample_CLEAR_.rplk_980", 1},
        {1, 1, "リプレイファイルの保存", IDOK, "_Sample.rplk_980", 1},
        {0, 0, nullptr, 0, nullptr, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszDialog ? c.pszDialog : "no replays");
        ResetGlobalsForTest();
        cTempDir dir;
        cChangeDir cd(dir.Path());
        for (const char* p : {"data", "data\\stgk", "user_data", "user_data\\rplk"}) CreateDirectoryA(p, nullptr);
        cEdStage st;
        UseDefaultCommonPalette();
        BuildSampleStage(st);
        st.m_bReplaySave = c.bStageKeeps;
        ASSERT_TRUE(st.SaveToFile(STAGE_FILE));

        cGameWnd::Register(GetModuleHandleA(nullptr));
        HWND hWnd = g_GameWnd.Create(GetModuleHandleA(nullptr));
        ASSERT_TRUE(hWnd != nullptr);
        g_hMainWnd = hWnd;
        g_bWindowed = 1;
        g_bClosing = 0;
        g_IniSettings.WindowMode = 1;
        g_IniSettings.English = 0;
        g_System.m_bReplaySave = g_System.m_bReplayKeySave = 1;
        g_System.m_bOldFileDialog = c.bFileDialog;
        g_OptionData.m_nReplayAutoSave = 0;

        cNullScreen scr;
        cDrawRecorder draws;
        cPlayRecorder hooks;
        cPlayHooks* pOldHooks = SetPlayHooks(&hooks);
        g_vPad.assign(1, cPadRecord());
        g_bPlayFile = 1;
        g_strPlayFilePath = STAGE_FILE;
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_STAGE;
        g_SceneManager.m_nPrevious = SCENE_TITLE;
        g_SceneManager.m_nTitleCmd = 3;
        g_SceneManager.m_nPlayMode = 2;
        std::unique_ptr<cStagePlayScene> pScene(new cStagePlayScene());
        pScene->ReplaceSetup(new cFixedSeedSetup(pScene->Play()));

        // Whoever asks is answered by a look at the dialog from a helper thread.
        std::unique_ptr<cDialogAnswerer> pAnswerer;
        if (c.pszDialog) pAnswerer.reset(new cDialogAnswerer(c.pszDialog, "", c.nAnswer));

        sStageRun run;
        run.pScene = pScene.get();
        run.pHooks = &hooks;
        cThread th;
        ASSERT_TRUE(th.Start(RunStage, &run));
        // The player's main loop: messages, and the idle step that turns requests into them.
        for (int i = 0; i < 120000 && !run.bDone.load(); i++) {
            MSG msg;
            while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageA(&msg);
            }
            IdleStep();
            Sleep(1);
        }
        EXPECT_TRUE(run.bDone.load());
        if (!run.bDone.load()) g_bClosing = 1;  // lets a stuck request give up
        th.WaitEnd();
        const bool bAsked = pAnswerer && pAnswerer->Join();

        EXPECT_EQ(STAGE_PLAY, pScene->m_nState);
        EXPECT_EQ(c.pszDialog != nullptr, bAsked);
        ASSERT_FALSE(hooks.m_vSE.empty());
        EXPECT_EQ(c.nSound, hooks.m_vSE.back());
        const std::vector<std::string> vFiles = ReplayFiles();
        if (c.pszName) {
            ASSERT_EQ(1u, vFiles.size());
            const std::string& f = vFiles[0];
            EXPECT_EQ(c.pszName, f.substr(f.size() - std::string(c.pszName).size())) << f;
            // The file holds the play: the stage and its recorded keys read back.
            cReplayRecord rec;
            cEdStage stage, backup;
            cSaveData snap;
            const std::string strPath = "user_data\\rplk\\" + f;
            ASSERT_TRUE(LoadReplay(rec, strPath.c_str(), stage, backup, snap));
            EXPECT_EQ(4242, rec.m_nSeed);
            EXPECT_FALSE(rec.m_vWordsA.empty());
            SetFileAttributesA(strPath.c_str(), FILE_ATTRIBUTE_NORMAL);
        } else {
            EXPECT_TRUE(vFiles.empty());
        }

        pScene.reset();
        SetPlayHooks(pOldHooks);
        DestroyWindow(hWnd);
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        g_hMainWnd = nullptr;
        g_Stage.Reset();
        g_StageStart.Reset();
        g_PlayerChara = cEdChara();
        g_strPlayFilePath.clear();
        g_bPlayFile = 0;
        g_bWindowed = 0;
        g_SceneManager.m_nCurrent = g_SceneManager.m_nNext = SCENE_TITLE;
        g_ReplayRecord.Clear();
        g_ReplayRecordPrev.Clear();
        g_System.SetDefault();
        g_OptionData = cOptionData();
    }
}
