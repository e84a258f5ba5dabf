#include "model/system/PrjOption.h"
#include "model/flow/RecordHelpers.h"
#include "model/system/WndPlaceRecord.h"

cPrjOption g_PrjOption;

// Versions 71..129 stored eleven window places after the default entries; they live in the
// editor configuration now.
const int OLD_PLACE_COUNT = 11;

cPrjOption::cPrjOption()
{
    SetDefault();
}

void cPrjOption::SetDefault()
{
    Reset();
    for (int t = 0; t < LIST_TYPE_COUNT; t++) {
        m_nDefInheritKind[SIT_COMMON_PLACE][t] = INHERIT_COMMON;
        m_nDefInheritKind[SIT_STAGE_PLACE][t] = INHERIT_STAGE;
    }
    m_nAutoFindGame = 1;
    m_nOldStageFile = OLD_STAGE_DELETE;
    m_nBackupOnStart = 1;

    m_DefBlock.SetDefault();
    m_DefChara.SetDefault();
    m_DefItem.SetDefault();
    m_DefBlock.m_sGraphicNo = 1;
    m_DefChara.m_sGraphicNo = 1;
    m_DefItem.m_sGraphicNo = 1;

    // A placed entry follows its palette entry in everything but where it appears and, for a
    // character, its facing, its group and the item it carries.
    static const int s_aOwnGroups[LIST_TYPE_COUNT][5] = {{1, -1}, {4, 5, 33, 35, -1}, {1, -1}};
    for (int t = 0; t < LIST_TYPE_COUNT; t++) {
        const size_t nCount = (size_t)InheritFlagCount(t);
        DefInheritCheck[SIT_STAGE][t].assign(nCount, 0);
        cFlagVector& vPlace = DefInheritCheck[SIT_COMMON_PLACE][t];
        vPlace.assign(nCount, 1);
        for (const int* p = s_aOwnGroups[t]; *p >= 0; p++) vPlace[(size_t)*p] = 0;
        DefInheritCheck[SIT_STAGE_PLACE][t] = vPlace;
    }
}

void cPrjOption::RegisterFields(int nVersion)
{
    const unsigned v = (unsigned)nVersion;
    ClearFields();
    if (v < 130) {
        AddFieldString(g_strDummy);
        AddFieldInt(&g_nDummy);
        AddFieldString(g_strDummy);
        AddFieldString(g_strDummy);
    }
    if (v >= 51) {
        for (int t = 0; t < LIST_TYPE_COUNT; t++) AddFieldInt(&m_nDefInheritKind[SIT_STAGE][t]);
        if (v >= 70)
            for (int t = 0; t < LIST_TYPE_COUNT; t++) AddFieldInt(&m_nDefInheritKind[SIT_COMMON_PLACE][t]);
        for (int t = 0; t < LIST_TYPE_COUNT; t++) AddFieldInt(&m_nDefInheritKind[SIT_STAGE_PLACE][t]);
    }
    AddFieldInt(&m_nAutoFindGame);
    AddFieldString(m_strGamePath);
    if (v >= 142) AddFieldInt(&m_nOldStageFile);
    if (v >= 917) {
        AddFieldInt(&m_nBackupOnStart);
        AddFieldInt(&m_nBackupHours);
        AddFieldInt(&m_nLastBackup);
    }
}

void cPrjOption::ReadFields(cRecFile* fp)
{
    const unsigned v = (unsigned)g_nFileVersion;
    cEdRecord::ReadFields(fp);
    if (v >= 120) {
        if (!fp->IsBad()) m_DefBlock.ReadFields(fp);
        if (!fp->IsBad()) m_DefChara.ReadFields(fp);
        if (!fp->IsBad()) m_DefItem.ReadFields(fp);
    }
    if (v >= 71 && v <= 129) {
        cWndPlaceRecord scratch;
        for (int i = 0; i < OLD_PLACE_COUNT && !fp->IsBad(); i++) scratch.ReadFields(fp);
    }
    if (v >= 50) {
        for (int s = 0; s < SITUATION_COUNT; s++) {
            if (s == SIT_COMMON_PLACE && v < 70) continue;
            for (int t = 0; t < LIST_TYPE_COUNT; t++)
                if (!fp->IsBad()) ReadFlagVector(DefInheritCheck[s][t], fp);
        }
    }
    if (fp->IsBad()) return;
    if (ReadingOlderData()) Upgrade(v);
    // Every reader binds one flag per group: a vector of another length (a damaged file, or
    // a count the upgrades do not cover) is cut or padded with unset flags.
    for (int s = 0; s < SITUATION_COUNT; s++)
        for (int t = 0; t < LIST_TYPE_COUNT; t++) DefInheritCheck[s][t].resize((size_t)InheritFlagCount(t), 0);
    // A default entry inherits nothing.
    SetAllFlags(m_DefBlock.m_bbInherit, 0);
    SetAllFlags(m_DefChara.m_bbInherit, 0);
    SetAllFlags(m_DefItem.m_bbInherit, 0);
}

// Groups that came in later: the three vectors of a kind gain the flag, unset for a new
// stage palette entry and set for placed entries.
void cPrjOption::Upgrade(unsigned v)
{
    auto insert = [this](int nListType, int nIndex) {
        static const unsigned char s_aValues[SITUATION_COUNT] = {0, 1, 1};
        for (int s = 0; s < SITUATION_COUNT; s++)
            InsertInheritFlag(DefInheritCheck[s][nListType], InheritFlagCount(nListType), nIndex, s_aValues[s]);
    };
    if (v <= 80)
        for (int s = 0; s < SITUATION_COUNT; s++) DefInheritCheck[s][LIST_CHARA].resize(CHARA_INHERIT_COUNT, 0);
    if (v < 88) {
        insert(LIST_BLOCK, 5);
        insert(LIST_CHARA, 14);
        insert(LIST_ITEM, 7);
    }
    if (v < 92)
        for (int s = 0; s < SITUATION_COUNT; s++) DefInheritCheck[s][LIST_BLOCK].resize(BLOCK_INHERIT_COUNT, 0);
    if (v < 105) insert(LIST_CHARA, 3);
    if (v < 142) m_nOldStageFile = OLD_STAGE_MOVE;
    if (v < 168) insert(LIST_CHARA, 27);
    if (v <= 200) insert(LIST_CHARA, 24);
    if (v < 210) insert(LIST_CHARA, 21);
}

void cPrjOption::WriteFields(cRecFile* fp)
{
    cEdRecord::WriteFields(fp);
    m_DefBlock.WriteFields(fp);
    m_DefChara.WriteFields(fp);
    m_DefItem.WriteFields(fp);
    for (int s = 0; s < SITUATION_COUNT; s++)
        for (int t = 0; t < LIST_TYPE_COUNT; t++) WriteFlagVector(DefInheritCheck[s][t], fp);
}

bool cPrjOption::IsBackupDue(unsigned nNow) const
{
    if (!m_nBackupOnStart) return false;
    const long long nLast = m_nLastBackup;
    return (long long)nNow >= nLast + 60LL * m_nBackupHours || (long long)nNow < nLast;
}

bool cPrjOption::TakeStartupBackupTurn(unsigned nNow)
{
    if (!IsBackupDue(nNow)) return false;
    m_nLastBackup = (int)nNow;
    return true;
}
