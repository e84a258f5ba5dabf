/*
 * Lays out and draws the ranking tables and the clear results. LayoutRanking and
 * LayoutClearResults turn data into a frame, a list of texts and marker points without drawing.
 * DrawLayout then draws such a layout with font 1 and the marker cell of picture 50.
 * DrawRankingKind and DrawClearResults collect the session, mode and stage data that these layouts
 * need.
 */
#include "game/shell/RankingDraw.h"
#include "game/data/SystemRules.h"
#include "common/util/Path.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/data/SystemRules.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include <algorithm>
#include <cstdio>

namespace {
const int RANK_MARKER_PICTURE = 50;
const int RANK_LABEL_TEXT = 5;   // System texts 5 .. 9: the kinds' labels
const int RANK_HINT_TEXT = 28;   // how to switch kinds

// Plain decimal text, with no padding.
std::string Number(int n) { return std::to_string(n); }

const std::string& SystemText(int n)
{
    // The static empty text keeps the returned reference valid for any out-of-range n.
    static const std::string s_strEmpty;
    return n >= 0 && (size_t)n < g_System.m_vText.size() ? g_System.m_vText[(size_t)n] : s_strEmpty;
}

void DrawLayout(const sRankLayout& lay, DDSURFACEDATA* lpTarget)
{
    Font& font = g_Font[1];
    // A layout with zero frame width draws no frame; an empty clear-result layout has zero width.
    if (lay.nFrameW > 0) DrawFontFrame(1, lpTarget, lay.nFrameX, lay.nFrameY, lay.nFrameW, lay.nFrameH);
    const BOOL bCenter = font.m_bCenterChar;
    // Texts and markers go through the stage's drawing, which draws at once: the pitch switch
    // holds for the one text.
    for (const sRankText& t : lay.vTexts) {
        // A text marked bNoEvenPitch is drawn with centring off, and the saved switch is restored
        // after each text, so the setting never leaks into the next text.
        if (t.bNoEvenPitch) font.m_bCenterChar = FALSE;
        DrawFontText(1, lpTarget, t.x, t.y, t.strText);
        font.m_bCenterChar = bCenter;
    }
    // Markers are skipped when the picture list is absent or has no entry 50.
    if (!lpPictureSD || RANK_MARKER_PICTURE >= nPictureCount) return;
    // Each marker is the 16 x 16 cell at (16, 48) of that picture.
    for (const POINT& pt : lay.vMarkers) DrawBlt(lpTarget, pt.x, pt.y, 16, 16, &lpPictureSD[RANK_MARKER_PICTURE], 16, 48, 1);
}
}  // namespace

int CountRankingGenres(int nPlayMode)
{
    // A mode the System keeps no ranking setting for (replay) ranks nothing.
    if (nPlayMode < 0 || (size_t)nPlayMode >= g_System.m_vRanking.size()) return 0;
    return CountRankingColumns(g_System, nPlayMode);
}

sRankLayout LayoutRanking(const cRanking& r, int x, int y, int nKind, int nHighlight, const std::string& strLabel,
                          const std::string& strHint, int bEnglish)
{
    // The frame is 270 x 351 at one pixel in from (x, y).
    sRankLayout lay = {x + 1, y + 1, 270, 351, {}, {}};
    // The title keeps off the frame, whose line runs through (x, y): in from the corner by the
    // marker's cell and down by the line and a pixel of the box.
    lay.vTexts.push_back({x + 16, y + 2, (bEnglish ? "Ranking  " : "ランキング    ") + strLabel, bEnglish != 0});
    int w = 8;
    // The number width is taken from the first entry's value only, capped at 10; clear times use
    // 8, and an empty list uses 1.
    if (nKind != RANK_CLEAR_TIME) w = r.m_vEntry.empty() ? 1 : std::min(CountDigits(r.m_vEntry[0].m_nValue), 10);
    const size_t nRows = std::min<size_t>(r.m_vEntry.size(), RANK_ENTRY_COUNT);
    for (size_t i = 0; i < nRows; i++) {
        const cRankEntry& e = r.m_vEntry[i];
        // Unused entries draw nothing, but later rows keep their own y, so gaps stay where the
        // unused entries are.
        if (!e.m_bUsed) continue;
        const int ry = y + 16 * ((int)i + 1);
        lay.vTexts.push_back({x + 16, ry, Number((int)i + 1)});
        lay.vTexts.push_back({x + 64, ry, e.m_strName, true});
        if (nKind == RANK_CLEAR_TIME) {
            std::string strTime;
            FormatClearTime(strTime, e.m_nValue);
            lay.vTexts.push_back({x + 144, ry, strTime});
        } else {
            // Numbers end at one column, at the latest where eight digits end: wider ones would
            // run out of the 270-pixel frame, and still fit between the names and its right side.
            lay.vTexts.push_back({x + 16 * (std::min(w, 8) - CountDigits(e.m_nValue) + 9), ry, Number(e.m_nValue)});
        }
    }
    // The hint is centred on x + 136 at 8 pixels per counted character, on row 21.
    if (!strHint.empty()) lay.vTexts.push_back({x + 136 - 8 * CountChars(strHint.c_str()), y + 16 * 21, strHint});
    // The highlight marker sits on the row of entry nHighlight, 16 pixels below it per index, so
    // index 0 is at y + 16, level with the first entry.
    if (nHighlight != -1) lay.vMarkers.push_back({x, y + 16 * nHighlight + 16});
    return lay;
}

void DrawRankingKind(cRankingFile& rf, DDSURFACEDATA* lpTarget, int x, int y, int nKind, int nHighlight)
{
    // Kinds outside the list count draw nothing.
    if (nKind < 0 || nKind >= RANK_LIST_COUNT) return;
    // The file is normalised before its list is indexed by nKind.
    rf.Normalize();
    const int nMode = g_nModeIndex;
    // The hint shows only when the current mode has its ranking on and more than one genre to
    // switch between.
    const bool bHint = nMode >= 0 && (size_t)nMode < g_System.m_vRanking.size() &&
                       g_System.m_vRanking[(size_t)nMode].m_bOn && CountRankingGenres(nMode) > 1;
    DrawLayout(LayoutRanking(rf.m_vRanking[(size_t)nKind], x, y, nKind, nHighlight,
                             SystemText(RANK_LABEL_TEXT + nKind), bHint ? SystemText(RANK_HINT_TEXT) : std::string(),
                             g_IniSettings.English),
               lpTarget);
}

bool ClearResultRowShown(int bStageRanks, int bPlayFile, int bModeRanks)
{
    // A row needs the stage's ranking item, and then either a play file or the mode's column.
    return bStageRanks && (bPlayFile || bModeRanks);
}

sRankLayout LayoutClearResults(const sClearResults& res, int x, int y)
{
    sRankLayout lay = {x, y, 0, 0, {}, {}};
    // L and V start at 1, so the frame's columns never collapse to zero width.
    int nShown = 0, L = 1, V = 1;
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        if (!res.abShown[i]) continue;
        nShown++;
        L = std::max(L, CountChars(res.astrLabel[i].c_str()));
        V = std::max(V, i == RANK_CLEAR_TIME ? 8 : CountDigits(res.anValue[i]));
    }
    if (nShown == 0) return lay;
    // With labels of 4 characters and a clear time shown, V is 8, giving a frame 16 x 14 = 224
    // pixels wide and 16 pixels high per shown row.
    lay.nFrameW = 16 * (V + L + 2);
    lay.nFrameH = 16 * nShown;
    int ry = y;
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        if (!res.abShown[i]) continue;
        lay.vTexts.push_back({x + 16, ry, res.astrLabel[i]});
        std::string strValue = Number(res.anValue[i]);
        if (i == RANK_CLEAR_TIME) FormatClearTime(strValue, res.anValue[i]);
        // Values start two cells past the widest label.
        lay.vTexts.push_back({x + 16 * L + 32, ry, strValue});
        ry += 16;
    }
    int my = y;
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        // There is one marker for each list with a position other than -1, stacked 16 pixels apart
        // from y in list order.
        if (res.anPos[i] == -1) continue;
        lay.vMarkers.push_back({x, my});
        my += 16;
    }
    return lay;
}

void DrawClearResults(DDSURFACEDATA* lpTarget, int x, int y, const int (&anPos)[RANK_LIST_COUNT], int bPlayFile)
{
    const cSaveData& s = g_Session;
    sClearResults res = {};
    // The values follow the order of the rank lists: score, time left, clear time, HP, SP.
    const int anValue[RANK_LIST_COUNT] = {s.m_nTotalScore, s.m_nTotalTimeLeft, s.m_nTotalClearTime, s.m_nTotalHp,
                                          s.m_nTotalSp};
    const int nMode = g_nModeIndex;
    const cEdSysValue* pMode =
        nMode >= 0 && (size_t)nMode < g_System.m_vRanking.size() ? &g_System.m_vRanking[(size_t)nMode] : nullptr;
    for (int i = 0; i < RANK_LIST_COUNT; i++) {
        // A stage or mode list shorter than the rank lists counts as switched off for the missing
        // columns.
        const int bStage = (size_t)i < g_Stage.m_vRankItem.size() && g_Stage.m_vRankItem[(size_t)i];
        const int bMode = pMode && (size_t)i < pMode->m_bbColumn.size() && pMode->m_bbColumn[(size_t)i];
        res.abShown[i] = ClearResultRowShown(bStage, bPlayFile, bMode);
        res.anValue[i] = anValue[i];
        res.astrLabel[i] = SystemText(RANK_LABEL_TEXT + i);
        res.anPos[i] = anPos[i];
    }
    DrawLayout(LayoutClearResults(res, x, y), lpTarget);
}
