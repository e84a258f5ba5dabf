// The default project as a player finds it (default\ copied to data\, user_data\ made), its
// System record and world map loaded, the scenes run by the scene manager in the drawing
// library's null mode with keys fed into pad 0 frame by frame.
#pragma once
#include "game/shell/SceneManager.h"
#include "game/shell/stage/StageSetup.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <functional>
#include <memory>

// The stage scene's set-up with the picture slots answered by the null screen.
class cSlotlessSetup : public cStageSetup {
public:
    explicit cSlotlessSetup(cStageScene& s) : cStageSetup(s) {}
    bool LoadSlots(const std::vector<int>&) override { return true; }
    uint32_t NewSeed() override { return 4242; }
};

class StoryFixture : public testing::Test {
protected:
    StoryFixture();
    ~StoryFixture() override;

    // One frame of the scene manager (without its frame wait, pad poll and presentation) with
    // these keys held.
    void Frame(WORD wDir = 0, WORD wButton = 0);
    // A press: the keys for a frame, then a frame with none (menus report a press once).
    void Press(WORD wDir, WORD wButton = 0);
    // Frames with the keys held until the condition holds; false after nMax frames.
    bool RunUntil(const std::function<bool()>& done, int nMax = 2000, WORD wDir = 0, WORD wButton = 0);
    // The current scene's type and state (-2 when it has no object yet).
    int Current() const { return g_SceneManager.m_nCurrent; }
    int State() const;
    // The session as the title's new game leaves it, saving into slot 0 after each stage.
    void StartNewStory();
    // The texts drawn since the recorder was last cleared.
    std::vector<std::string> Texts() const;
    bool Drawn(const std::string& strText) const;
    int CountSE(int nSound) const;
    // Cuts the newest version of a stage file (a name without version) to half its length: the
    // damage the loader's end-mark check refuses.
    void DamageStageFile(const char* pszName);

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cBoxCapture boxes;
    cPlayRecorder hooks;
    std::unique_ptr<cChangeDir> m_pDir;
    cPlayHooks* m_pOldHooks = nullptr;
};
