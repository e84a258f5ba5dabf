// The animation player: steps through patterns of cells frame by frame (the editor's previews,
// the player's runtime objects and effects).
#pragma once
#include <vector>

// Cells below 0 are codes, acted on when the player moves onto the step.
enum {
    ANIME_BACK = -1,  // back to the step before: the last real step stays
    ANIME_LOOP = -2,  // back to the first step
    ANIME_JUMP = -3,  // forced start of the pattern numbered by the frame count
    ANIME_END = -4,   // the end: shown as the cell, and the player stays on it
};

struct cAnimeStep {
    int m_nCell;
    int m_nFrames;       // for ANIME_JUMP the pattern to start
    int m_bNoInterrupt;  // a non-forced Start is refused while this step is current
};

typedef std::vector<cAnimeStep> tAnimePattern;
typedef std::vector<tAnimePattern> tAnimePatternList;

class cAnimePlayer {
public:
    cAnimePlayer();

    // Copies the list and starts its pattern 0.
    void SetPatterns(const tAnimePatternList& vPatterns);
    bool Start(int nPattern, bool bForce);
    // Starts the pattern as Start does unless it is the current one, which runs on (true).
    bool SetMotion(int nPattern, bool bForce);
    // One frame: returns the cell to show (0 without patterns).
    int Step();
    int GetCell() const;

    const tAnimePatternList& GetPatterns() const { return m_vPatterns; }
    int GetPattern() const { return m_nPattern; }
    int GetStep() const { return m_nStep; }
    int GetCounter() const { return m_nCounter; }

private:
    // Null without patterns or when the current pattern is empty (reported).
    const cAnimeStep* CurrentStep() const;

    tAnimePatternList m_vPatterns;
    int m_nPattern;
    int m_nStep;
    int m_nCounter;
};

// The preview player of the editor's database pages.
extern cAnimePlayer g_AnimePlayer;
