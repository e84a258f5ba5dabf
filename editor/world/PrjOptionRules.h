// What the project options window decides without a window: which check box of the inherit
// page stands for which flag, the inherit kind that a combo position stands for, the labels of
// the combos and the enablings of the general page.
#pragma once
#include <string>
#include <vector>

class cPrjOption;

// The inherit page's check box ids in flag order, by kind (block, character, item) and within
// a kind by set (ステージ, コモン→配置, ステージ→配置); -1 ends the table.
extern const int g_anInheritCheckIds[];

// One check box of the inherit page: the flag it shows.
struct sInheritCheck {
    int nId;
    int nSituation;  // eInheritSituation
    int nListType;   // eListType
    int nFlag;
};
// The table read against the flag counts (11, 37, 13 per set); false when the entry after the
// last one the counts take is not the end mark.
bool SplitInheritChecks(const int* pIds, std::vector<sInheritCheck>& vOut);

// The nine inherit kind combos: id by situation and list type.
extern const int g_anInheritKindComboIds[3][3];
// A "ステージ→配置" combo's position 1 is the stage palette (kind 2); the others' position is
// the kind itself.
int InheritKindFromPos(int nSituation, int nPos);
int InheritPosFromKind(int nSituation, int nKind);
// "継承しない", "コモンパレット" / "継承しない", "ステージパレット"; ended by an empty string.
extern const std::string g_strInheritCommonLabels[3];
extern const std::string g_strInheritStageLabels[3];
// The old stage file choices of the general page (ended by an empty string).
extern const std::string g_strOldVerLabels[4];

// The game path is typed only when it is not found by itself; the hours only when the backup
// at start is on.
struct sGeneralEnables {
    bool bGamePath;
    bool bBackupHours;
};
sGeneralEnables GeneralPageEnables(int bAutoGame, int bBackupAtStart);
