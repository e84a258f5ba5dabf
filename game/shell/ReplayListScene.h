// The replay list scene (scene type 5): the replay files of user_data\rplk\ in one of four
// orders (C switches it), only the cleared runs when the options ask for it, refreshed with A
// and shown in Explorer with V in a window. The chosen replay is loaded and played; the row,
// its name and the order are kept in the replay-list state (Replay.dat).
#pragma once
#include "game/shell/MenuScene.h"
#include "game/shell/SceneLists.h"
#include "game/shell/StageNames.h"
#include <string>
#include <vector>

class cReplayListScene : public cMenuScene {
public:
    cReplayListScene();
    ~cReplayListScene() override;
    void Init() override;
    void FadeIn() override;
    void FadeOut() override;

    int m_nTop;
    int m_nCount;
    int m_nRows;

private:
    void SelectMenu();
    void DrawPicture(DDSURFACEDATA* lpTarget) override;
    void Rebuild();
};

// The replay list, which lives for the whole program (the stage scene steps through it).
extern std::vector<sListFile> g_vReplayList;
// Rebuilds it from user_data\rplk\ by the options' playback order and the state's sort order.
void BuildReplayList();
// The list as the stage scene's step to the next replay takes it.
std::vector<sReplayListEntry> ReplayListEntries();

// Loads a replay chosen from the list or the file dialog into the replay, the play stage and
// the session's start; the play file becomes its path. false when it cannot be read: the
// message is shown and everything stays as it was.
bool OpenReplayFile(const std::string& strPath);
