// The two ranking displays: one ranking kind as a list of twenty places (the stage select, the
// map and the ranking shown after a clear) and the results box of the stage-clear state. Where
// each text goes is worked out first, so that tests check it without a device; the drawers
// only put the texts, the frame and the markers there in font 1.
#pragma once
#include "game/data/Ranking.h"
#include "game/graphics/DDTypes.h"
#include <string>
#include <vector>

struct sRankText {
    int x, y;
    std::string strText;
    // Drawn without the main font's even spacing (names and the English title: letters
    // centred in cells read badly).
    bool bNoEvenPitch = false;
};

struct sRankLayout {
    int nFrameX, nFrameY, nFrameW, nFrameH;  // a width of 0: nothing is drawn
    std::vector<sRankText> vTexts;
    std::vector<POINT> vMarkers;             // 16 x 16 markers
};

// Ranking kinds the play mode ranks: 0 while the mode's ranking is off.
int CountRankingGenres(int nPlayMode);

// One ranking of kind nKind at (x, y): the title with the kind's label, the used places with
// their rank, name and value (clear times as "mm:ss.hh", other values ending at one column),
// the hint to switch kinds when strHint is not empty, and the marker of the highlighted row
// (-1 for none).
sRankLayout LayoutRanking(const cRanking& r, int x, int y, int nKind, int nHighlight, const std::string& strLabel,
                          const std::string& strHint, int bEnglish);
void DrawRankingKind(cRankingFile& rf, DDSURFACEDATA* lpTarget, int x, int y, int nKind, int nHighlight);

// The results box: the shown rows (a kind the stage ranks, and that the play mode ranks unless
// the player was started with a stage file) with their labels and totals, and a marker for
// every kind the clear ranks in (anPos not -1), stacked from the top.
struct sClearResults {
    bool abShown[RANK_LIST_COUNT];
    int anValue[RANK_LIST_COUNT];
    std::string astrLabel[RANK_LIST_COUNT];
    int anPos[RANK_LIST_COUNT];
};
bool ClearResultRowShown(int bStageRanks, int bPlayFile, int bModeRanks);
sRankLayout LayoutClearResults(const sClearResults& res, int x, int y);
// The totals of g_Session, the labels of g_System, the rows of g_Stage and the current mode.
void DrawClearResults(DDSURFACEDATA* lpTarget, int x, int y, const int (&anPos)[RANK_LIST_COUNT], int bPlayFile);
