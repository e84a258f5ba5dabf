// The stage scene's entry (Init: the stage file of a story stage, the pictures of the stage)
// and the set-up of every try (SetupStage: the stage back from its starting copy, the replay,
// the seed, the music, then the play state). Both stop as soon as the fatal flag is set, so
// that a stage that failed to load is never set up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class cStageScene;

// The title's choice is a story game (new game or continue).
bool IsStoryChoice();

// The 64 picture slots of the stage set, and the eight background slots.
std::vector<int> StageSlotList();
std::vector<int> BackgroundSlotList();

class cStageSetup {
public:
    explicit cStageSetup(cStageScene& scene);
    virtual ~cStageSetup() {}

    // Init of the scene; bPlayFile: a play file, loaded here from strStagePath. A story game
    // whose session was saved inside a stage loads that stage by its chain name. Both go on
    // with the run's lives and scores. false when it stopped on the fatal flag.
    bool Init(bool bPlayFile, const std::string& strStagePath, int nPrevScene);
    // One try; bFirst: a restart within the scene (the stage comes back from its copy). false
    // when it stopped on the fatal flag (nothing of the try is set up then).
    bool SetupStage(bool bFirst, bool bMusic);
    // A new run of stages: the page's entry variable set, lives, scores and totals back to
    // their start, the ranking entry not made, and (live play) the stock emptied.
    void ResetRun();
    // ResetRun, then the life the first try uses.
    void StartRun();

    // What other parts provide; a test replaces them.
    virtual bool LoadStage(const std::string& strPath);
    virtual bool LoadSlots(const std::vector<int>& vSlots);
    // The replay file read again into the stage (bIntoBackup: a newly chosen replay, whose stage
    // becomes the backup too) and the session; false when it cannot be read.
    virtual bool LoadReplay(bool bIntoBackup);
    virtual uint32_t NewSeed();

    cStageScene& m_Scene;
    int m_bReplay;            // replay play (title choice 4)
    int m_bReplayLoadRequest; // a new replay was chosen
    std::string m_strReplayPath;  // the replay file that plays
    uint32_t m_nReplaySeed;
    int m_bStatusShow;        // the stage's status window switch, for the drawing
    int m_nMusicPlaying;      // the music number playing (-1: none asked for yet)
    int m_bNewRun;            // ResetRun ran since the scene last cleared it
};

// One life for a new try: always with a play file; 999999 lives never run out; false when
// none is left.
bool TakeSessionLife();
