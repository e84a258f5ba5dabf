// The pieces the default project's stages are built of: flow commands, flows, key flows and
// placements of blocks, characters and items at their cells.
#pragma once
#include "model/stage/Stage.h"
#include <vector>

// Key states of a key condition: the directions and the action keys as the editor lists them.
const int KEYCOND_LEFT = 1, KEYCOND_RIGHT = 2, KEYCOND_Z = 11, KEYCOND_X = 12;
// The flow timing "自分の左右にブロックが当たった時" and the turn "最後にブロックが当たった方の逆を向く".
const int TIMING_BLOCK_SIDE = 12, TURN_AWAY_FROM_BLOCK = 11;
// The flow timing "キャラに当たった時" and the turn "ターゲット1がいる方の逆を向く" (target 1 of an enemy
// is the hero).
const int TIMING_TOUCH_CHARA = 6, TURN_AWAY_FROM_TARGET1 = 3;
// The hero's side and the enemies' side: objects of one faction never hit each other.
const int FACTION_HERO = 0, FACTION_ENEMY = 1;
// The database's character effect that a defeated enemy plays (a burst).
const int DEATH_EFFECT = 1;

cEdCmd Cmd(int nKind, int nTime, std::vector<int> vParam = {});
cEdCmd MoveCmd(int nKind, int nTime, int nDirection, int nSpeed);
cEdFlow Flow(std::vector<cEdCmd> vCmd);
// A flow of the hero that runs while a key is held (nMax 1: once as it goes down).
cEdFlow KeyFlow(int nKey, int nMax, std::vector<cEdCmd> vCmd);
// An item-effect command: item kind k stands for flow kind k + 15.
cEdCmd ItemCmdOf(int nFlowKind, std::vector<int> vParam);
// The sky picture behind everything, scrolling at half the speed of play.
void SkyBack(cEdStage& st);
// A straight shot of the graphic, flying forward at nSpeed tenths of a dot a frame.
cEdCmd ShotCmd(int nGraphic, int nPower, int nSpeed);
// The hero of every stage: walks with the arrows, jumps with Z (button 1) and shoots with X
// (button 2), facing the way it walks.
cEdChara HeroChara();
// An enemy: hurts the hero on touch and pushes it back, falls to the hero's shots and bursts.
cEdChara EnemyChara(int nGraphic, int nHp);
// A slime that walks and turns at walls and at edges, and away from the hero once it touched it.
cEdChara WalkerChara();
// After a hit the hero of the default stages takes no damage for a second (frames), so that an
// enemy that keeps touching it does not drain its HP at once.
const int HERO_HIT_WAIT = 60;
void SetHeroHitWait(cEdStage& st);
// The default stages, and the stages made from the template, keep every undo step the stage
// options offer.
void SetFullUndo(cEdStage& st);
void PutBlock(cEdStage& st, int nCol, int nRow, const cEdBlock& b);
void PutRow(cEdStage& st, int nCol0, int nCol1, int nRow, const cEdBlock& b);
void PutChara(cEdStage& st, int nCol, int nRow, const cEdChara& c);
void PutItem(cEdStage& st, int nCol, int nRow, const cEdItem& i);
