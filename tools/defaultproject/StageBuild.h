// The pieces the default project's stages are built of: flow commands, flows, key flows and
// placements of blocks, characters and items at their cells.
#pragma once
#include "model/stage/Stage.h"
#include <vector>

// Key states of a key condition: the directions and the action keys as the editor lists them.
const int KEY_LEFT = 1, KEY_RIGHT = 2, KEY_Z = 11;

cEdCmd Cmd(int nKind, int nTime, std::vector<int> vParam = {});
cEdCmd MoveCmd(int nKind, int nTime, int nDirection, int nSpeed);
cEdFlow Flow(std::vector<cEdCmd> vCmd);
// A flow of the hero that runs while a key is held (nMax 1: once as it goes down).
cEdFlow KeyFlow(int nKey, int nMax, std::vector<cEdCmd> vCmd);
// An item-effect command: item kind k stands for flow kind k + 15.
cEdCmd ItemCmdOf(int nFlowKind, std::vector<int> vParam);
// The sky picture behind everything, scrolling at half the speed of play.
void SkyBack(cEdStage& st);
void PutBlock(cEdStage& st, int nCol, int nRow, const cEdBlock& b);
void PutRow(cEdStage& st, int nCol0, int nCol1, int nRow, const cEdBlock& b);
void PutChara(cEdStage& st, int nCol, int nRow, const cEdChara& c);
void PutItem(cEdStage& st, int nCol, int nRow, const cEdItem& i);
