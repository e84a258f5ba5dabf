// The stage's stock at both ends of a stage: what the heroes carry into the session's stock
// after a clear (when the stage stores them), and what a stage that inherits puts back into
// its hero's cell and the new hero before play.
#pragma once

class cCarryOver;
class cEdStage;
class cGamePlayer;
class cStageScene;

// Every hero's record (with the flows it has now), current HP and SP, running character
// effect, the time left, the lives and the music playing, into the stock.
void StoreCarryOver(const cStageScene& scene, cCarryOver& stock, int nLives, int nMusic);
// The stored items into the stage's hero cell (its record, the stage's time limit and music,
// the session's lives); nothing without a hero cell.
void ApplyCarryOver(cCarryOver& stock, cEdStage& stage);
// The stored current HP and SP into a new hero, kept within 0 and its maxima.
void ApplyCarriedHpSp(const cCarryOver& stock, cGamePlayer& hero);
