#include "model/stage/OpenStage.h"
#include "model/PlayDataOrder.h"

cEdStage g_Stage GLOBAL_ORDER(ORDER_STAGE);

namespace {
void ApplyImportToCells()
{
    g_Stage.ApplyStageBlockInheritance();
    g_Stage.ApplyStageCharaInheritance();
    g_Stage.ApplyStageItemInheritance();
}

// After g_Stage in this file, so it is constructed first.
struct sRegisterAtStart {
    sRegisterAtStart() { RegisterOpenStage(); }
} s_RegisterAtStart;
} // namespace

void RegisterOpenStage()
{
    SetStagePalette(&g_Stage.m_Palette, ApplyImportToCells);
}
