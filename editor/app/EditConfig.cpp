/*
 * Holds the editor's settings in one global record: its defaults, the field list for each data
 * version and the eleven window places read and written after the fields. LoadEditConfig and
 * SaveEditConfig use the EditConfig path of the path table. ReadFields and WriteFields both call
 * SyncShownFlags, so one shown flag per side holds. The g_n*PageLast references point into this
 * global.
 */
#include "editor/app/EditConfig.h"
#include "common/log/Log.h"
#include "common/util/ProjectPaths.h"

cEditConfig g_EditConfig;
int& g_nBlockPageLast = g_EditConfig.m_nBlockPageLast;
int& g_nCharaPageLast = g_EditConfig.m_nCharaPageLast;
int& g_nItemPageLast = g_EditConfig.m_nItemPageLast;

const std::string g_strNewPaletteLabels[5] = {"上記ステージのパレットをそのまま使用", "データなし", "コモンパレットをコピー",
                                             "ステージパレットファイルからコピー", ""};
const char* const g_strEffectColorLabels[11] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};

// --- the configuration ------------------------------------------------------------------------

cEditConfig::cEditConfig() { SetDefault(); }

void cEditConfig::SetDefault()
{
    Reset();
    // The base record is reset first, then the values that differ are set.
    m_strNewTemplate = g_PathNames[PATH_STAGE_TEMPLATE];
    m_nNewPalette = 1;
    m_anWorldSetting[0] = 0;
    m_anWorldSetting[1] = 1;
    m_anWorldSetting[2] = 1;
    m_bTransUsed = 1;
    m_nTransColor = 0;
    m_nLineColorIn = 1;
    m_nLineColorOut = 15;
    m_strConvertFolder = "bmp\\convert";
    // Each window place goes back to its default record.
    for (cWndPlaceRecord& place : m_aPlace) place = cWndPlaceRecord();
}

void cEditConfig::RegisterFields(int nVersion)
{
    const int v = nVersion;
    // The list is rebuilt for each version so that reading follows that version's layout.
    ClearFields();
    // Fields of g_strDummy and g_nDummy are read and thrown away.
    if (v <= 128) AddFieldString(g_strDummy);
    if (v > 72) AddFieldString(m_strLastStage);
    // Two ints, only for versions 288 to 783.
    if (v >= 288 && v < 784) AddFieldInt(&g_nDummy, 2);
    if (v >= 130) {
        AddFieldString(m_strNewTemplate);
        AddFieldInt(&m_nNewPalette);
        AddFieldString(m_strNewPaletteFile);
    }
    if (v > 94) {
        AddFieldInt(&m_nBlockPageLast);
        AddFieldInt(&m_nCharaPageLast);
        AddFieldInt(&m_nItemPageLast);
    }
    if (v > 197) {
        AddFieldInt(&m_nExtendH);
        AddFieldInt(&m_nExtendV);
    }
    // Only version 130 has this string.
    if (v == 130) AddFieldString(g_strDummy);
    AddFieldInt(m_anWorldSetting, 3);
    AddFieldInt(&m_bTransUsed);
    AddFieldInt(&m_nTransColor);
    if (v > 86) {
        AddFieldInt(&m_bReplaceLine);
        AddFieldInt(&m_nLineColorIn);
        AddFieldInt(&m_nLineColorOut);
    }
    AddFieldInt(&m_bOutSameAsIn);
    AddFieldString(m_strConvertFolder);
}

void cEditConfig::ReadFields(cRecFile* fp)
{
    cEdRecord::ReadFields(fp);
    // Files from before version 130 have no places. Reading stops at the first bad read, so the
    // remaining places keep their defaults.
    if (g_nFileVersion >= 130)
        for (cWndPlaceRecord& place : m_aPlace) {
            if (fp->IsBad()) break;
            place.ReadFields(fp);
        }
    // Versions before 198 have no extension fields, so both are set to 0.
    if (g_nFileVersion < 198) m_nExtendH = m_nExtendV = 0;
    SyncShownFlags();
}

void cEditConfig::WriteFields(cRecFile* fp)
{
    // Synced before the write so that the flags written agree.
    SyncShownFlags();
    cEdRecord::WriteFields(fp);
    for (cWndPlaceRecord& place : m_aPlace) place.WriteFields(fp);
}

void cEditConfig::SyncShownFlags()
{
    // The block palette's flag of each side is copied to the character and item palettes.
    m_aPlace[PLACE_COMMON_CHARA].m_bShown = m_aPlace[PLACE_COMMON_ITEM].m_bShown = m_aPlace[PLACE_COMMON_BLOCK].m_bShown;
    m_aPlace[PLACE_STAGE_CHARA].m_bShown = m_aPlace[PLACE_STAGE_ITEM].m_bShown = m_aPlace[PLACE_STAGE_BLOCK].m_bShown;
}

bool LoadEditConfig()
{
    if (g_EditConfig.LoadFromFile(g_PathNames[PATH_EDITCONFIG])) return true;
    LogErrorStr("EditConfig.Load 失敗");
    return false;
}

bool SaveEditConfig() { return g_EditConfig.SaveToFile(g_PathNames[PATH_EDITCONFIG]) != 0; }
