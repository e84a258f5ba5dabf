// The character group numbers that the open stage uses: a placed character marks its group
// number when its "グループあり" flag is set and the number lies in 0..59.
#pragma once
#include "model/stage/Stage.h"
#include <array>

const int CHARA_GROUPS = 60;
std::array<int, CHARA_GROUPS> GroupsInUse(const cEdStage& st);
