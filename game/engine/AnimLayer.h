// Animation layers: animations that flows play over an actor's base motion. A cue layer is
// started early, so that the frame that runs its command shows when the command begins; the
// animation command's layers show while no cue layer waits.
#pragma once
#include "common/wnd/AnimePlayer.h"
#include <list>

class cAnimLayer {
public:
    cAnimLayer();
    // One motion: database animation n (its frames as the animation table built them).
    void SetAnime(int nAnime);

    cAnimePlayer m_Anime;
    int m_nAnime;
    int m_bTimed;      // started by a cue
    int m_nLeadLeft;   // frames until the cue's command begins; may go below 0
    int m_nCmdFrames;
    int m_nAnimKey;    // the flow's key, -1 for none
    int m_bPaused;
};

typedef std::list<cAnimLayer> tAnimLayerList;

// Steps the base motion and the layers (unless paused), removing layers that have ended, and
// returns the cell to show.
int StepAnimLayers(cAnimePlayer& base, tAnimLayerList& layers, bool bPaused);
// The layer whose cell shows, or null for the base motion.
const cAnimLayer* ChooseAnimLayer(const tAnimLayerList& layers);

void RemoveAnimLayersOfFlow(tAnimLayerList& layers, int nKey);
void RemoveAnimLayersOfAnime(tAnimLayerList& layers, int nAnime);
// With the 9.03 flow pause switch a layer whose command has ended is removed instead.
void PauseAnimLayersOfFlow(tAnimLayerList& layers, int nKey, bool bCompat903);
void ResumeAnimLayersOfFlow(tAnimLayerList& layers, int nKey);
