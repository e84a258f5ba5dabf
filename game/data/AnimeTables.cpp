/*
 * Turns the database's animations and effects into the player's motion tables. Each record's
 * frames become steps through one shared builder, with lambdas choosing the field that gives the
 * cell and the one that marks where the uninterruptible part starts.
 */
#include "game/data/AnimeTables.h"
#include "model/database/Database.h"

namespace {

// Frames of a tenth of a second at 60 frames a second.
const int FRAMES_PER_TENTH = 6;

// One motion from a record's frames: fnCell gives a frame's cell, fnMark whether it starts the
// marked part.
template <class F, class C, class M>
void BuildMotion(tAnimePattern& motion, bool bFirst, const std::vector<F>& vFrames, C fnCell, M fnMark)
{
    // One step more than there are frames: the last slot is overwritten by the closing step.
    motion.assign(vFrames.size() + 1, cAnimeStep{0, 0, 0});
    bool bMark = false;
    for (size_t j = 0; j < vFrames.size(); j++) {
        cAnimeStep& step = motion[j];
        step.m_nCell = fnCell(vFrames[j]);
        if (bFirst) {
            step.m_nFrames = 0;
            step.m_bNoInterrupt = 1;
        } else {
            // A pattern of time 5 lasts 30 frames.
            step.m_nFrames = vFrames[j].m_nTime * FRAMES_PER_TENTH;
            if (fnMark(vFrames[j])) bMark = true;
            // Once set, the mark stays, so every later step is uninterruptible too.
            step.m_bNoInterrupt = bMark ? 1 : 0;
        }
    }
    motion.back() = bFirst ? cAnimeStep{ANIME_LOOP, 0, 1} : cAnimeStep{ANIME_END, 0, 0};
}

} // namespace

void BuildAnimeFrameTables(tAnimePatternList& vTable)
{
    const std::vector<cEdAnime>& vAnime = g_Database.m_vAnime;
    // One motion per record, so table index i matches database number i.
    vTable.assign(vAnime.size(), tAnimePattern());
    for (size_t i = 0; i < vAnime.size(); i++)
        BuildMotion(
            vTable[i], i == 0, vAnime[i].m_vPattern, [](const cEdAnimePattern& p) { return p.m_nFrame; },
            [](const cEdAnimePattern& p) { return p.m_nExecCmd != 0; });
}

void BuildEffectFrameTables(tAnimePatternList& vTable)
{
    const std::vector<cEdEffect>& vEffect = g_Database.m_vEffect;
    vTable.assign(vEffect.size(), tAnimePattern());
    for (size_t i = 0; i < vEffect.size(); i++)
        BuildMotion(
            vTable[i], i == 0, vEffect[i].m_vFrame, [](const cEdEffectFrame& f) { return f.m_nCell; },
            [](const cEdEffectFrame&) { return false; });
}
