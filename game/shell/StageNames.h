// What follows a stage clear: the file names of a chain of stages (Stage01-1, Stage01-2, ...),
// the scene that play goes on in by play mode, and the choice of the next replay. None of it
// needs a window; the stage scene calls it from its clear and menu states.
#pragma once
#include "model/stage/Stage.h"
#include <string>
#include <vector>

// Scenes that a stage clear can lead to.
enum eNextScene { NEXT_SCENE_TITLE = 0, NEXT_SCENE_MAP = 1, NEXT_SCENE_STAGE_SELECT = 3, NEXT_SCENE_STAGE = 6 };

// The newest version of stage n of the session's chain ("<base>-<n>.stgk_NNN"), or of the
// stage the clear named ("<name>.stgk_NNN"). false unless the session is in a chain with a next
// stage, or when no version exists: strOut is then empty, or with bKeep the unresolved name
// (for the message that the stage cannot be found).
bool MakeStageFileName(std::string& strOut, int n, int bKeep);
// Stage n of the chain has no file.
bool IsLastStage(int n);

// A stage chosen in a menu (the map's enter menu, the stage select), loaded with its newest
// version into the stage and its starting copies. A refused file never closes the player: the
// message is shown (the loader's own for a damaged file, "cannot be read" for a missing one)
// and the records stay as they were. 1 when loaded.
int LoadChosenStage(const std::string& strName);

// One entry of the replay list.
struct sReplayListEntry {
    std::string strFile;  // relative to the project folder
    std::string strName;  // as the list shows it
    std::string strDate;
};

// Chooses the replay after the current one. nStep from the menu is the step itself; after a
// clear it comes from the playback order (0 and 1 step forward, 2 repeats). With the old file
// dialog, an empty list or a step of 0 the same replay plays again (0). Otherwise the index
// moves by the step with wrap-around over at most one turn of the list to an entry whose file
// exists; it is chosen (strChosen, its display name in strName) and 1 returned. -1 when no
// entry's file exists.
int StepReplay(const std::vector<sReplayListEntry>& vList, int& nIndex, int bFromMenu, int nStep, int nOrder,
               int bOldFileDialog, std::string& strChosen, std::string& strName);

// The stage scene's step to the next replay, over the list from the replay list scene with its
// cursor (g_ReplayListState): a chosen file becomes g_Stage's play file and the next set-up
// reads it (g_bReplayLoadRequest), and strShownName takes the name the list shows for it;
// without a step the same replay plays again from the session's kept state; when no file of
// the list exists any more the player closes (fatal). StepReplay's result.
int StepToNextReplay(const std::vector<sReplayListEntry>& vList, int bFromMenu, int nStep, std::string& strShownName);

// What DecideNextScene needs besides the session.
struct sNextSceneInput {
    int nPlayMode;          // the title menu's choice: 0, 1 story, 2 challenge, 3 free, 4 replay
    int bPlayFile;          // the player was started with a stage file (test play, FreeStage)
    int bAutoSaveRequest;   // the clear asked for the automatic save
    cEdStage* pSettings;    // takes the next stage's starting settings
    cEdChara* pPlayer;      // takes its player cell
    // Replay mode: chooses the next replay (the scene's StepReplay); may be null.
    void (*pfnStepReplay)();
};

// After a clear: the next stage of a chain when it exists and loads (its replays start anew),
// else by mode: story records the clear and its result and goes to the map (or the title, or
// a new round of the worlds, by the world event's game-clear setting); challenge records the
// world, saves the challenge file and goes to the stage select; free play goes to the title
// after a chain, or plays the same stage again; replays go on with the next one. The stage
// scene stores the carried-over values before. pnTitleCursor (when given) takes the title row
// to show when play goes back to the title by the game-clear setting.
int DecideNextScene(const sNextSceneInput& in, int* pnTitleCursor);
