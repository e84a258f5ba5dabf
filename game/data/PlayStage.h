// The stage as the player holds it: the placed cells as lists, the player cell, the logic-step
// values of the hit-test level, the copies between the working stage and its starting
// settings, and the two writers of the player (a stage file and the stage part of a replay).
#pragma once
#include "model/stage/Stage.h"
#include <vector>

// Gives a stage record the player's layout (placed cells as lists in file order) and empties
// its placed-cell lists.
void UsePlacedLists(cEdStage& stage);

// The index in m_vCellChara of the first placed cell that is the player: not empty (graphic
// number not 0) and controlled by the player (control 0); -1 when there is none.
int FindPlayerEntry(const cEdStage& stage);
inline bool HasPlayerEntry(const cEdStage& stage) { return FindPlayerEntry(stage) != -1; }

// The logic steps per frame and the speed and gravity values derived from the hit-test level:
// b = the level up to 10 (and from 20), the level - 10 for 11..19; a cap of 6 a step, or 60 a
// frame shared among the steps for 11..19. A level below 1 counts as 1.
void ApplyHitLevel(cEdStage& stage, int nLevel);

// Target list := source list: the target takes the source's length (its extra elements
// destroyed, missing ones made with their defaults), then every element is assigned.
template <class T>
void AssignRecordList(std::vector<T>& vTarget, const std::vector<T>& vSource)
{
    if (&vTarget == &vSource) return;
    vTarget.resize(vSource.size());
    for (size_t i = 0; i < vSource.size(); i++) vTarget[i] = vSource[i];
}

// The starting settings of a freshly loaded stage into a settings record: the registered fields,
// the background layers, the variable descriptions, the five vanish settings and the ranking
// items; the settings record's palette and placed-cell lists are then emptied.
void CopyStageSettings(cEdStage& settings, cEdStage& stage);
// At every stage start: the working stage takes the settings back (the same set, except that
// its palette and placed cells are left as they are).
void RestoreStageStart(cEdStage& stage, cEdStage& settings);

// The body of a stage file of the current version (after the data version) from the record,
// normalised first; a record in the player's layout writes 0 as every cell index.
void WriteStageData(cEdStage& stage, cRecFile* fp);
// The stage part of a replay: the settings as loaded (registered fields, ranking items, vanish
// settings, background layers, variable descriptions) from the settings record, the palette
// and placed cells from the working stage (normalised first), then the end mark.
void WriteForReplay(cEdStage& stage, cRecFile* fp, cEdStage& settings);
