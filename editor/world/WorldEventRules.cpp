/*
 * Gives the page and template row texts, the type and game-clear combo labels, and the graphic and
 * variable combo labels. It also decides which page controls a type leaves active and which
 * picture column the preview uses. It publishes the palette's template selection into the edit
 * state.
 */
#include "editor/world/WorldEventRules.h"
#include "common/ctrl/DataLabels.h"
#include "common/util/StrUtil.h"
#include "model/stage/ValInfo.h"
#include "model/world/WorldEditState.h"

const std::string g_strWorldEventTypeLabels[4] = {"ワールド", "道", "壁", ""};
const std::string g_strGameClearLabels[4] = {"しない", "2周目へ突入", "タイトルへ戻る（※非推奨）", ""};

void FormatWorldPageRow(std::string& strOut, int, const cEdWorldPage* pPage)
{
    FormatString(strOut, "ワールド番号 %d", pPage->m_nWorldNo);
}

void FormatTemplateRow(std::string& strOut, int, const cEdWorldEvent* pEvent)
{
    FormatString(strOut, "%s", pEvent->m_strName.c_str());
}

void BuildGraphicLabels(std::vector<std::string>& vOut, int nPictureHeight)
{
    // A picture 100 pixels high gives 100 / 32 = 3 labels, "1" to "3"; a height of 0 or less gives
    // none.
    const int n = nPictureHeight > 0 ? nPictureHeight / 32 : 0;
    vOut.resize((size_t)n);
    for (int i = 0; i < n; i++) vOut[(size_t)i] = std::to_string(i + 1);
}

void BuildVarLabels(std::vector<std::string>& vCond, std::vector<std::string>& vVar, const std::vector<cValInfo>& vList)
{
    FillDataCombo(vCond, vList, "変数条件なし", 0, 3, 0);
    MakeDataLabels(vVar, vList);
}

sWorldEventEnables WorldEventEnables(int nCondVar, int nType, int bVariation)
{
    sWorldEventEnables e = {};
    e.bCondValue = nCondVar != 0;
    // Only the three combo entries 0..2 count as known; -1 (no selection) does not.
    e.bTypeKnown = nType >= 0 && nType <= 2;
    e.bWorld = nType == 0;
    e.bVariation = nType == 0 && bVariation != 0;
    e.bZeroWorldNo = nType == 1 || nType == 2;
    return e;
}

int WorldEventPictureX(int nWorldNo) { return nWorldNo == 0 ? 32 : 0; }

void ApplyTemplateSelection(cWorldEditState& s, const std::vector<cEdWorldEvent>& vTemplates, int nRow, int nDataIndex)
{
    s.m_nPaletteRow = nRow;
    // An index outside the templates clears the selection and makes the brush 0 x 0, but the
    // palette row is still recorded.
    if (nDataIndex < 0 || nDataIndex >= (int)vTemplates.size()) {
        s.m_nSelIndex = -1;
        s.m_nBrushW = s.m_nBrushH = 0;
        return;
    }
    // The selection index takes the list row, not the data index.
    s.m_nSelIndex = nRow;
    s.m_evTemplate = vTemplates[(size_t)nDataIndex];
    s.m_nBrushW = s.m_nBrushH = 1;
}
