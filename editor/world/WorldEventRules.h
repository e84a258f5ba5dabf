// What the event palette and the world event dialog decide without a window: the row texts,
// the combo labels, the controls a page type leaves active, the picture column of the
// preview, and the template selection that the map places.
#pragma once
#include "model/world/WorldEvent.h"
#include <string>
#include <vector>

class cValInfo;
class cWorldEditState;

// What an opener hands to the event dialog: the event to edit and whether it is new (an
// inserted template or an event about to be placed). The pointer is a pointer, so that it
// holds in either build.
struct sWorldEventParam {
    cEdWorldEvent* pEvent;
    int bNew;
    int anUnused[4];
};

// "ワールド番号 %d" of a page; the list numbers the rows itself.
void FormatWorldPageRow(std::string& strOut, int nIndex, const cEdWorldPage* pPage);
// "%s" with a template's name.
void FormatTemplateRow(std::string& strOut, int nIndex, const cEdWorldEvent* pEvent);

// "1" .. "N" for a picture nHeight pixels high (N = nHeight / 32).
void BuildGraphicLabels(std::vector<std::string>& vOut, int nPictureHeight);
// The appearance labels ("変数条件なし", then "001 name" …) and the variation labels (the same
// without the first entry: entry k is variable k + 1).
void BuildVarLabels(std::vector<std::string>& vCond, std::vector<std::string>& vVar, const std::vector<cValInfo>& vList);

extern const std::string g_strWorldEventTypeLabels[4];  // "ワールド", "道", "壁"
extern const std::string g_strGameClearLabels[4];       // "しない", "2周目へ突入", "タイトルへ戻る（※非推奨）"

// Which controls of the page stay active, from what the controls show. A type the combo does
// not give (no selection) leaves the page's own controls as they are (bTypeKnown false).
struct sWorldEventEnables {
    bool bCondValue;   // 1251 and 1253: a variable is chosen
    bool bTypeKnown;
    bool bWorld;       // 1245, 1255, 1247, 1038, 1036, 1037, 1244: a world
    bool bVariation;   // 1258, 1259, 1260: a world with its variation checked
    bool bZeroWorldNo; // a road or a wall shows world number 0
};
sWorldEventEnables WorldEventEnables(int nCondVar, int nType, int bVariation);

// The preview's column of the event picture: 0 for a numbered world, 32 for number 0.
int WorldEventPictureX(int nWorldNo);

// The palette's selection published to the edit state: nRow the list's current row (-1 none),
// nDataIndex the template it shows (-1 for none or the extra row).
void ApplyTemplateSelection(cWorldEditState& s, const std::vector<cEdWorldEvent>& vTemplates, int nRow, int nDataIndex);
