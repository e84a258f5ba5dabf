// The handlers of the stage's screen effects: each reads the finished stage picture and draws
// it back transformed, once a frame, advancing the running effect of the play state.
#pragma once
#include "game/engine/ScreenFx.h"
#include <functional>

// The work pictures of the handlers.
const int SCREENFX_WORK_A = 68, SCREENFX_WORK_B = 69;
// The zoom's work picture: slot 68 when DirectDraw stretches in video memory, else 69.
int ScreenFxStretchSlot();

// What a frame of the stage gives the handlers.
struct sScreenFxFrame {
    bool bFrozen = false;
    // Player 0's centre on the screen (the screen's centre without a player).
    int nHeroX = 320, nHeroY = 240;
    // The blink's hidden frames: the background layers behind (false) or in front (true).
    std::function<void(bool)> fnBackLayers;
};

// The zoom's source rectangle for a scale of 1 or more (a = 640 / scale, b = 480 / scale) about
// the player's centre, kept inside the picture.
void ZoomSourceRect(double dScale, int nHeroX, int nHeroY, int& sx, int& sy, int& sw, int& sh);

// The handler of a kind (0..13): draws this frame's picture and, unless frozen, advances the
// effect. true when the effect has ended.
bool RunScreenEffectKind(cScreenEffect& fx, int nKind, const sScreenFxFrame& f);
// Once a frame after the message windows: the effect of the record, if any; when it ends the
// record is emptied and the back-buffer redirect switched off.
void RunScreenEffect(cScreenEffect& fx, const sScreenFxFrame& f);
