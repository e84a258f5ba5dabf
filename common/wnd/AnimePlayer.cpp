/*
 * Implements the frame-by-frame stepping of cAnimePlayer. Each Step counts frames on the current
 * step, moves on when the step's frame count is reached and acts on a code cell it lands on. Every
 * lookup of the current step goes through CurrentStep.
 */
#include "common/wnd/AnimePlayer.h"
#include "common/util/Container.h"

cAnimePlayer g_AnimePlayer;

cAnimePlayer::cAnimePlayer() : m_nPattern(0), m_nStep(0), m_nCounter(0) {}

void cAnimePlayer::SetPatterns(const tAnimePatternList& vPatterns)
{
    m_vPatterns.clear();
    m_nPattern = m_nStep = m_nCounter = 0;
    m_vPatterns = vPatterns;
}

const cAnimeStep* cAnimePlayer::CurrentStep() const
{
    if (m_vPatterns.empty()) return nullptr;
    const tAnimePattern& pattern = VecAt(m_vPatterns, m_nPattern);
    // The checked access has no element to hand back from an empty pattern.
    if (pattern.empty()) {
        ReportAccessFailure("err V[%d] ( %d , %d )", m_nStep, 0, (int)sizeof(cAnimeStep));
        return nullptr;
    }
    return &VecAt(pattern, m_nStep);
}

// Only the current step's m_bNoInterrupt can refuse the start, and a forced start skips that test.
bool cAnimePlayer::Start(int nPattern, bool bForce)
{
    if (!bForce) {
        const cAnimeStep* pStep = CurrentStep();
        if (pStep && pStep->m_bNoInterrupt) return false;
    }
    m_nPattern = nPattern;
    m_nStep = 0;
    m_nCounter = 0;
    return true;
}

bool cAnimePlayer::SetMotion(int nPattern, bool bForce)
{
    if (nPattern == m_nPattern) return true;
    return Start(nPattern, bForce);
}

// Example with steps {cell 5, 2 frames}, {ANIME_LOOP}: the first Step raises the counter to 1 and
// shows 5; the second reaches 2, moves to step 1, and the loop code sets step 0, so 5 shows again.
int cAnimePlayer::Step()
{
    const cAnimeStep* pStep = CurrentStep();
    if (!pStep) return 0;
    // Stepping on past the end would leave the pattern.
    if (pStep->m_nCell == ANIME_END) return ANIME_END;
    // A frame count of 0 or less still shows the step for one frame.
    if (++m_nCounter >= pStep->m_nFrames) {
        m_nCounter = 0;
        m_nStep++;
        const cAnimeStep* pNext = CurrentStep();
        if (!pNext) return 0;
        switch (pNext->m_nCell) {
        // Forced, so a no-interrupt step cannot refuse the jump.
        case ANIME_JUMP: Start(pNext->m_nFrames, true); break;
        case ANIME_LOOP: m_nStep = 0; break;
        // The previous real step is shown again, and after its frames the player lands here again,
        // so that step holds.
        case ANIME_BACK: m_nStep--; break;
        default: break;
        }
    }
    return GetCell();
}

int cAnimePlayer::GetCell() const
{
    const cAnimeStep* pStep = CurrentStep();
    return pStep ? pStep->m_nCell : 0;
}
