/*
 * Keeps the layers that flows play over a base motion. StepAnimLayers advances the base and every
 * unpaused layer, erases finished ones and counts down each lead, then asks ChooseAnimLayer which
 * cell to show. The remove, pause and resume calls pick layers by flow key or animation number.
 */
#include "game/engine/AnimLayer.h"
#include "common/util/Container.h"
#include "game/data/AnimeTables.h"
#include <climits>

cAnimLayer::cAnimLayer() : m_nAnime(0), m_bTimed(0), m_nLeadLeft(0), m_nCmdFrames(0), m_nAnimKey(-1), m_bPaused(0) {}

void cAnimLayer::SetAnime(int nAnime)
{
    m_nAnime = nAnime;
    tAnimePatternList v;
    if (!AnimePatternTable.empty()) v.push_back(VecAt(AnimePatternTable, nAnime));
    m_Anime.SetPatterns(v);
}

const cAnimLayer* ChooseAnimLayer(const tAnimLayerList& layers)
{
    // Example, timed leads in list order 4, 2, -1, -3: 4, then 2, then -1 replace the choice; -3
    // replaces it too, since both are at or below 0. From then on, only a lead above the chosen
    // one and at most 0 replaces it.
    const cAnimLayer* pBest = nullptr;
    int nBest = INT_MAX;
    bool bExpired = false;
    for (const cAnimLayer& l : layers) {
        if (l.m_bPaused) continue;
        bool bTake = false;
        int nValue = l.m_nLeadLeft;
        if (bExpired) {
            bTake = l.m_nLeadLeft <= 0 && nBest <= 0 && l.m_nLeadLeft > nBest;
        } else if (!l.m_bTimed) {
            bTake = pBest == nullptr;
            // An untimed layer is taken only as the first choice and counts as INT_MAX, so a later
            // timed layer replaces it.
            nValue = INT_MAX;
        } else if (l.m_nLeadLeft <= 0 && nBest <= 0) {
            bTake = true;
            bExpired = true;
        } else {
            bTake = l.m_nLeadLeft < nBest;
        }
        if (bTake) {
            pBest = &l;
            nBest = nValue;
        }
    }
    return pBest;
}

int StepAnimLayers(cAnimePlayer& base, tAnimLayerList& layers, bool bPaused)
{
    // When paused, nothing advances, yet the shown cell is still chosen.
    if (!bPaused) {
        base.Step();
        for (auto it = layers.begin(); it != layers.end();) {
            if (it->m_bPaused) {
                ++it;
                continue;
            }
            if (it->m_Anime.Step() == ANIME_END) {
                it = layers.erase(it);
                continue;
            }
            it->m_nLeadLeft--;
            ++it;
        }
    }
    if (layers.empty()) return base.GetCell();
    const cAnimLayer* p = ChooseAnimLayer(layers);
    return p ? p->m_Anime.GetCell() : base.GetCell();
}

void RemoveAnimLayersOfFlow(tAnimLayerList& layers, int nKey)
{
    layers.remove_if([nKey](const cAnimLayer& l) { return l.m_nAnimKey == nKey; });
}

void RemoveAnimLayersOfAnime(tAnimLayerList& layers, int nAnime)
{
    layers.remove_if([nAnime](const cAnimLayer& l) { return l.m_nAnime == nAnime; });
}

void PauseAnimLayersOfFlow(tAnimLayerList& layers, int nKey, bool bCompat903)
{
    for (auto it = layers.begin(); it != layers.end();) {
        if (it->m_nAnimKey != nKey) {
            ++it;
            continue;
        }
        // Example: lead -5 with 5 command frames gives -1, so the layer is removed; with 6 frames
        // it gives 0 and the layer is paused.
        if (bCompat903 && it->m_nLeadLeft + it->m_nCmdFrames - 1 < 0) {
            it = layers.erase(it);
            continue;
        }
        it->m_bPaused = 1;
        ++it;
    }
}

void ResumeAnimLayersOfFlow(tAnimLayerList& layers, int nKey)
{
    for (cAnimLayer& l : layers)
        if (l.m_nAnimKey == nKey) l.m_bPaused = 0;
}
