/*
 * Builds the default project's world map and its System setting. The map is a grid of old-set
 * chips framed by sea, with a mountain ridge, forest, flowers and a road from the start. Three
 * events stand on the road: the hill stage, a two-page gate and the sample stage. SetStorySystem
 * sets the world count to one.
 */
#include "tools/defaultproject/StoryWorld.h"
#include "tools/defaultproject/PixelArt.h"

namespace {

// Graphic numbers of event pages: a dot for a stage, a castle for the gate.
const int EVENT_DOT = 0, EVENT_CASTLE = 1;

void SetCell(cEdWorld& w, int x, int y, int nChip)
{
    w.m_vCells[(size_t)w.CellIndex(x, y)] = nChip;
}

// A type 0 page opens pszStage and may be replayed; nFlag goes to m_nWorldNo.
cEdWorldPage StagePage(int nFlag, const char* pszName, const char* pszStage)
{
    cEdWorldPage p;
    p.m_nType = 0;
    p.m_nGraphic = EVENT_DOT;
    p.m_nWorldNo = nFlag;
    p.m_bReplayable = 1;
    p.m_strWorldName = pszName;
    p.m_strStartStage = pszStage;
    return p;
}

cEdWorldEvent Event(int x, int y, const char* pszName, std::vector<cEdWorldPage> vPages)
{
    cEdWorldEvent e;
    e.m_nX = x;
    e.m_nY = y;
    e.m_strName = pszName;
    e.m_vPages = vPages;
    return e;
}

}  // namespace

void BuildStoryWorld(cEdWorld& w)
{
    w.SetDefault();
    // The old chip set comes before painting, since the STORY_CHIP numbers belong to it.
    w.SetOldChips();
    // The size comes before any SetCell, because CellIndex works within it.
    w.SetSize(STORY_MAP_WIDTH, STORY_MAP_HEIGHT);
    w.m_strName = "はじまりの島";
    w.m_nStartX = STORY_START_X;
    w.m_nStartY = STORY_ROAD_Y;
    // Beyond the island's edge the sea goes on (the map shows the background colour there).
    w.m_nBackColor = PaletteIndex(30, 80, 200);
    for (int y = 0; y < STORY_MAP_HEIGHT; y++) {
        for (int x = 0; x < STORY_MAP_WIDTH; x++) {
            // For example, x 0 or 19 and y 0 or 14 are sea; everything inside starts as grass.
            const bool bEdge = x == 0 || y == 0 || x == STORY_MAP_WIDTH - 1 || y == STORY_MAP_HEIGHT - 1;
            SetCell(w, x, y, bEdge ? STORY_CHIP_SEA : STORY_CHIP_GRASS);
        }
    }
    // The ridge that the gate closes, forest along it, flowers by the start.
    for (int y = 1; y < STORY_MAP_HEIGHT - 1; y++) SetCell(w, STORY_GATE_X, y, STORY_CHIP_MOUNTAIN);
    // Row 7 is skipped so that the road beside the ridge stays open.
    for (int y = 3; y <= 11; y++)
        if (y != STORY_ROAD_Y) SetCell(w, STORY_GATE_X - 1, y, STORY_CHIP_FOREST);
    SetCell(w, 2, 5, STORY_CHIP_FLOWERS);
    SetCell(w, 4, 9, STORY_CHIP_FLOWERS);
    SetCell(w, 5, 5, STORY_CHIP_MOUNTAIN);
    // The road runs from x 3 to 13 on row 7 and overwrites the ridge's mountain at (9, 7), where
    // the gate event stands.
    for (int x = STORY_START_X; x <= STORY_SAMPLE_X; x++) SetCell(w, x, STORY_ROAD_Y, STORY_CHIP_ROAD);

    w.m_vEvents.clear();
    w.m_vEvents.push_back(
        Event(STORY_HILL_X, STORY_ROAD_Y, "丘のステージ", {StagePage(STORY_HILL_FLAG, "丘のステージ", STORY_HILL_STAGE)}));
    // The gate: a road once the hill is cleared (its flag raised), a wall before.
    cEdWorldPage open;
    // Both gate pages carry the hill's flag, but only this one needs it, so it stands for the
    // cleared hill.
    open.m_nType = 1;
    open.m_nGraphic = EVENT_CASTLE;
    open.m_nWorldNo = STORY_HILL_FLAG;
    open.m_nNeedWorld = STORY_HILL_FLAG;
    cEdWorldPage closed;
    closed.m_nType = 2;
    closed.m_nGraphic = EVENT_CASTLE;
    closed.m_nWorldNo = STORY_HILL_FLAG;
    w.m_vEvents.push_back(Event(STORY_GATE_X, STORY_ROAD_Y, "関所", {open, closed}));
    w.m_vEvents.push_back(Event(STORY_SAMPLE_X, STORY_ROAD_Y, "サンプルステージ",
                                {StagePage(STORY_SAMPLE_FLAG, "サンプルステージ", STORY_SAMPLE_STAGE)}));
}

void SetStorySystem(cEdSystem& sys)
{
    sys.m_nWorldCount = 1;
}
