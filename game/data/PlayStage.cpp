/*
 * Keeps the player's stage in two records. CopyStageSettings fills a settings record from a
 * freshly loaded stage, and RestoreStageStart copies that record back into the working stage at
 * each start. WriteForReplay writes a replay's stage part from both records, while WriteStageData
 * writes from the working stage alone.
 */
#include "game/data/PlayStage.h"
#include "common/util/Container.h"

void UsePlacedLists(cEdStage& stage)
{
    stage.m_bPlacedList = 1;
    stage.m_vCellBlock.clear();
    stage.m_vCellChara.clear();
    stage.m_vCellItem.clear();
}

int FindPlayerEntry(const cEdStage& stage)
{
    for (size_t i = 0; i < stage.m_vCellChara.size(); i++) {
        const cEdChara& c = stage.m_vCellChara[i];
        // The first matching entry wins, and later player cells are not looked at.
        if (!c.IsEmptyEntry() && c.m_cControl == 0) return (int)i;
    }
    return -1;
}

void ApplyHitLevel(cEdStage& stage, int nLevel)
{
    stage.SetHitLevel(nLevel);
}

namespace {
void CopySettingsLists(cEdStage& target, cEdStage& source)
{
    target.CopyFrom(source);
    AssignRecordList(target.m_vBack, source.m_vBack);
    AssignRecordList(target.m_vVarInfo, source.m_vVarInfo);
    for (int k = 0; k < VANISH_KIND_COUNT; k++) target.m_aVanish[k] = source.m_aVanish[k];
    target.m_vRankItem = source.m_vRankItem;
}
}

void CopyStageSettings(cEdStage& settings, cEdStage& stage)
{
    CopySettingsLists(settings, stage);
    UsePlacedLists(settings);
    // Swapping with an empty vector frees the palette storage as well, which clear would keep.
    std::vector<cEdBlock>().swap(settings.m_Palette.m_vBlock);
    std::vector<cEdChara>().swap(settings.m_Palette.m_vChara);
    std::vector<cEdItem>().swap(settings.m_Palette.m_vItem);
}

void RestoreStageStart(cEdStage& stage, cEdStage& settings)
{
    CopySettingsLists(stage, settings);
    // The step values follow the restored level, not whatever was stored beside it (a replay's
    // settings come from its file).
    ApplyHitLevel(stage, stage.m_nHitLevel);
}

void WriteStageData(cEdStage& stage, cRecFile* fp)
{
    stage.WriteFields(fp);
}

void WriteForReplay(cEdStage& stage, cRecFile* fp, cEdStage& settings)
{
    // Only the working stage is normalised; the settings record is written as it was copied at
    // load.
    stage.Normalize();
    // The qualified call writes just the base record's registered fields, not the whole stage.
    settings.cEdRecord::WriteFields(fp);
    WriteIntVector(settings.m_vRankItem, fp);
    for (auto& part : settings.m_aVanish) part.WriteFields(fp);
    stage.m_Palette.WriteLists(fp);
    stage.WritePlacedLists(fp);
    WriteRecordVector(settings.m_vBack, fp);
    WriteRecordVector(settings.m_vVarInfo, fp);
    fp->WriteUInt32(STAGE_END_MARK);
}
