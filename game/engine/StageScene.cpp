/*
 * Runs the play of one stage. The scene builds the scroll axes, cell grid, hero, characters and
 * items from the open stage. UpdatePlay then advances one frame as a number of logic steps. Each
 * PlayStep updates activation and lifetimes, then runs the block characters, the hero, the other
 * characters, the shots, area erasing and the hero's block, collision and item passes, in that
 * order, and stops at the first non-zero result. Characters are never removed mid-walk: EraseChara
 * only marks and counts them, and SweepErased later removes the marked nodes and clears the
 * current actor.
 */
#include "game/engine/StageScene.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "game/data/PaletteAccess.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/engine/Conditions.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/PlayRandom.h"
#include "game/engine/ShotPass.h"
#include "game/engine/StatusCmds.h"
#include "game/engine/ShotList.h"
#include "game/graphics/FrameTiming.h"
#include "game/data/PadRecord.h"
#include "game/engine/CarryOver.h"
#include "game/engine/Values.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>

// Set by each constructor and reset only by the destructor of the scene that still holds it; the
// command executors reach the running scene through it.
cStageScene* g_pStageScene = nullptr;

cStageScene::cStageScene()
    : cPlayField(g_vBlockCell), m_nNextCharaId(0), m_nNextItemId(0), m_nNextShotId(0), m_nEndRequest(0),
      m_bEventSkip(0), m_bEraseChara(0), m_bEraseBlockChara(0), m_bEraseItem(0), m_nStep(0),
      m_nStepCount(0), m_nFrame(0), m_nSeed(0), m_nResult(0), m_bEndFrame(0)
{
    // The newest scene becomes the global one at once, so an older scene still alive no longer
    // owns the shared lists and grid when it is destroyed.
    g_pStageScene = this;
    SetPlayField(this);
    m_vStageVar.assign(STAGE_VAR_COUNT, 0);
    m_vGroupFlag.assign(GROUP_FLAG_COUNT, 0);
    m_vFactionShot.assign(SHOT_FACTION_COUNT, std::vector<cGameShot*>());
}

cStageScene::~cStageScene()
{
    // The actors unlink each other as they go; the lists go before the field they refer to.
    // The lists and the cells are the play's: a scene replaced by a newer one before it ends
    // leaves them to that one.
    ClearShots();
    // Only the scene that is still the global one empties the lists and the grid. Swapping the
    // grid with an empty vector also frees its capacity, which clear alone would keep.
    if (g_pStageScene == this) {
        m_lChara.clear();
        m_lItem.clear();
        m_vPlayer.clear();
        std::vector<cPlayCell>().swap(m_vGrid);
        g_pStageScene = nullptr;
    }
    SetPlayField(nullptr);
}

const cEdItem* GetPaletteItem(int nSource, int nIndex)
{
    // Source 1 is the common palette and 2 the stage palette; any other source gives nullptr.
    // Index 0 is refused as well as any index past the end, so GetPaletteItem(1, 0) gives nullptr.
    cPaletteLists* p = nSource == 1 ? &g_CommonPalette : nSource == 2 ? &g_Stage.m_Palette : nullptr;
    if (!p || nIndex <= 0 || (size_t)nIndex >= p->m_vItem.size()) return nullptr;
    return &p->m_vItem[(size_t)nIndex];
}

// --- set-up ----------------------------------------------------------------------------------

void cStageScene::SetupAxes()
{
    const cEdStage& st = g_Stage;
    // A step count of zero or less runs as one step per frame; the same rule is applied wherever
    // the scene reads the step count.
    int nSteps = st.m_nSteps > 0 ? st.m_nSteps : 1;
    cScrollAxis& x = m_AxisX;
    x.m_nAxis = 0;
    x.m_nViewSize = 640;
    x.m_nBorder = 10;
    // The grid has a 10-cell border on each side of the stage, hence width + 20 columns, and the
    // +10 added to cell coordinates elsewhere.
    x.m_nCells = st.m_nWidth + 20;
    x.m_nOuterLimit = 640;
    // Finds the smallest power of two not below the column count: a width of 100 gives 120
    // columns, shift 7 and pitch 128.
    int nShift = 0;
    while ((1 << nShift) < st.m_nWidth + 20) nShift++;
    x.m_nShift = nShift;
    x.m_nPitch = 1 << nShift;
    // The extent in pixels is (width + 10) × 32, and zero when that count is not positive.
    x.m_nExtent = st.m_nWidth + 10 > 0 ? (st.m_nWidth + 10) * 32 : 0;
    x.m_nBase = 320;
    x.SetAutoScroll(st.m_nScrollTypeX == 1, st.m_nAutoScrollX, nSteps);
    x.SetRange(st.m_nScrollMinX, st.m_nScrollMaxX, st.m_bScrollMinX, st.m_bScrollMaxX);
    cScrollAxis& y = m_AxisY;
    y.m_nAxis = 1;
    y.m_nViewSize = 480;
    y.m_nBorder = 10;
    y.m_nOuterLimit = 640;
    y.m_nShift = 0;
    y.m_nBase = 320;
    // The vertical axis has no power-of-two rounding: its cells and pitch are both height + 20,
    // and its shift is 0.
    y.m_nCells = y.m_nPitch = st.m_nHeight + 20;
    y.m_nExtent = st.m_nHeight + 10 > 0 ? (st.m_nHeight + 10) * 32 : 0;
    y.SetAutoScroll(st.m_nScrollTypeY == 1, st.m_nAutoScrollY, nSteps);
    y.SetRange(st.m_nScrollMinY, st.m_nScrollMaxY, st.m_bScrollMinY, st.m_bScrollMaxY);
    // The speeds that status operations read and change.
    g_anScrollSpeed[0] = st.m_nAutoScrollX;
    g_anScrollSpeed[1] = st.m_nAutoScrollY;
}

bool cStageScene::BuildPlayGrid()
{
    const cEdStage& st = g_Stage;
    // If the grid cannot be allocated, an error box is shown and the program quits; false is
    // returned as well, which makes SetupPlay stop.
    if (!ResetGrid(st.m_nWidth, st.m_nHeight)) {
        ErrorBoxF("メモリ不足により、ステージの初期設定に失敗しました！");
        FatalQuit();
        return false;
    }
    for (const cEdBlock& b : st.m_vCellBlock) {
        if (b.IsEmptyEntry()) continue;
        // Blocks outside the stage are skipped, for example cell (-1, 3) or (width, 0); the others
        // land 10 cells in because of the border.
        int nCol = b.m_sCellX + 10, nRow = b.m_sCellY + 10;
        if (b.m_sCellX < 0 || b.m_sCellY < 0 || b.m_sCellX >= st.m_nWidth || b.m_sCellY >= st.m_nHeight) continue;
        SetCellBlock(CellIndex(nCol, nRow), b);
    }
    return true;
}

// The hero's placed cell and its stage cell. The player's lists hold cells in file order, each
// carrying its own position; only the editor's grid may be read by cell index.
static bool FindPlacedPlayer(const cEdStage& st, cEdChara& cell, int& x, int& y)
{
    // Without a placed list, the editor's grid is searched and indexed by position. With a placed
    // list, the entry FindPlayerEntry returns carries its own cell, and that cell must lie inside
    // the stage.
    if (!st.m_bPlacedList) {
        if (!st.FindPlayer(x, y)) return false;
        cell = st.m_vCellChara[(size_t)st.CellIndex(x, y)];
        return true;
    }
    const int n = FindPlayerEntry(st);
    if (n < 0) return false;
    cell = st.m_vCellChara[(size_t)n];
    x = cell.m_sCellX;
    y = cell.m_sCellY;
    return x >= 0 && y >= 0 && x < st.m_nWidth && y < st.m_nHeight;
}

void cStageScene::CreatePlayer()
{
    m_vPlayer.clear();
    // The hero slot exists even when no hero is placed, so m_vPlayer then holds one default player
    // and the empty() checks elsewhere find it.
    m_vPlayer.emplace_back();
    int x, y;
    cEdChara cell;
    if (!FindPlacedPlayer(g_Stage, cell, x, y)) return;
    // A clear may name where and facing which way the hero starts the next stage.
    const cSaveData& ss = g_Session;
    const bool bCarried = ss.m_bNextStart != 0;
    // A carried start overrides the placed facing before the hero is built from the cell, so the
    // offsets below use the carried facing.
    if (bCarried) cell.m_cFaceRight = (signed char)(ss.m_nNextStartDir ? 1 : 0);
    cGamePlayer& p = m_vPlayer[0];
    // Gives the pixel centre of the cell, counting the border: cell (0, 0) gives (336, 336). The
    // hero takes the next character id, which is 0 right after SetupPlay.
    p.InitFromPlacement(m_nNextCharaId++, cell, (x + 10) * 32 + 16, (y + 10) * 32 + 16, 0);
    if (bCarried) {
        // The carried cell is clamped into the stage: a carried x of -3 becomes 0, and one past
        // the width becomes width - 1.
        x = std::max(0, std::min(ss.m_nNextStartX, g_Stage.m_nWidth - 1));
        y = std::max(0, std::min(ss.m_nNextStartY, g_Stage.m_nHeight - 1));
    }
    p.SetCellPos(x, y, 1);
    int nDir = p.m_Chara.m_cFaceRight;
    // The entry's offset moves both the current and the placed position, so they stay equal at the
    // start.
    double ox = GetOffsetX(p.m_Chara, 0, nDir), oy = GetOffsetY(p.m_Chara, 0, nDir);
    p.m_dX += ox;
    p.m_dY += oy;
    p.m_dPlaceX += ox;
    p.m_dPlaceY += oy;
    p.OnMovedX();
    p.OnMovedY();
    if (g_Stage.m_bStockLoad) ApplyCarriedHpSp(g_Session, p);
    p.m_Anime.Start(p.m_bFly ? 2 : 0, true);
    // The view centred on the hero.
    m_AxisX.m_dPos = p.m_dX - 320 + p.m_nW / 2;
    m_AxisX.Clamp();
    m_AxisY.m_dPos = p.m_dY - 240 + p.m_nH / 2;
    m_AxisY.Clamp();
    p.UpdateScreenRect();
}

void cStageScene::CreateObjects()
{
    const cEdStage& st = g_Stage;
    std::vector<char> vItemUsed(st.m_vCellItem.size(), 0);
    // The item cells in the order the stage writes them: a character's carried-item ordinal
    // counts them.
    std::vector<size_t> vItemCells;
    // A character's m_nOnItemCell counts only non-empty item cells: ordinal 2 names the third
    // non-empty cell, whatever empty cells lie between.
    for (size_t i = 0; i < st.m_vCellItem.size(); i++)
        if (!st.m_vCellItem[i].IsEmptyEntry()) vItemCells.push_back(i);
    for (const cEdChara& c : st.m_vCellChara) {
        // Empty entries and entries with control 0 are not created here.
        if (c.IsEmptyEntry() || c.m_cControl == 0) continue;
        // An ordinal outside the list means the character carries no item.
        if (c.m_nOnItemCell < 0 || (size_t)c.m_nOnItemCell >= vItemCells.size()) {
            CreateStageCharas(m_lChara, c.m_sCellX, c.m_sCellY, m_nNextCharaId, c, nullptr);
            continue;
        }
        size_t nItemCell = vItemCells[(size_t)c.m_nOnItemCell];
        cEdItem e = st.m_vCellItem[nItemCell];
        cGameItem item;
        // The carried item takes an item id although it is never listed. Its cell is marked used,
        // so the second loop does not also place it as a free item.
        item.SetupFromEntry(m_nNextItemId++, e, 1);
        CreateStageCharas(m_lChara, c.m_sCellX, c.m_sCellY, m_nNextCharaId, c, &item);
        vItemUsed[nItemCell] = 1;
    }
    for (size_t i = 0; i < st.m_vCellItem.size(); i++) {
        const cEdItem& it = st.m_vCellItem[i];
        if (it.IsEmptyEntry() || vItemUsed[i]) continue;
        CreateStageItem(m_lItem, it.m_sCellX, it.m_sCellY, m_nNextItemId, it);
    }
}

void cStageScene::BuildShotHitSteps()
{
    // Marks n of the frame's b steps as shot-hit steps, spread evenly: b = 4 and n = 2 give s = 2
    // and mark steps 0 and 2. An n of 0 or less marks every step.
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    int n = g_Stage.m_nShotHitLevel;
    if (n <= 0) {
        m_vShotHitStep.assign((size_t)b, 1);
        return;
    }
    m_vShotHitStep.assign((size_t)b, 0);
    double s = (double)b / n;
    int nMarks = 0;
    for (int k = 0;; k++) {
        int i = (int)(k * s);
        if (i >= b) break;
        if (!m_vShotHitStep[(size_t)i]) nMarks++;
        m_vShotHitStep[(size_t)i] = 1;
    }
    // If fewer distinct steps were marked than asked, the last step is also marked. For example, b
    // = 2 and n = 3 give s of about 0.67; indexes 0, 0 and 1 are marked (two distinct), and index
    // 1 is then set again.
    if (nMarks < n) m_vShotHitStep[(size_t)b - 1] = 1;
}

bool cStageScene::SetupPlay(uint32_t nSeed)
{
    // Everything of an earlier try is dropped before the seed and the id counters are reset, so a
    // replay with the same seed rebuilds the same ids.
    ClearShots();
    for (const cPictureRun& p : m_Present.m_lPicture) PlayHooks().ReleasePicture(p);
    m_Present.Clear();
    m_lChara.clear();
    m_nErasePending = 0;
    MarkCharasChanged();
    m_lItem.clear();
    m_vPlayer.clear();
    m_nSeed = nSeed;
    g_PlayRandom.Seed(nSeed);
    m_nNextCharaId = m_nNextItemId = m_nNextShotId = 0;
    m_vChangedCells.clear();
    SetupAxes();
    // A grid failure ends set-up before any actor is made.
    if (!BuildPlayGrid()) return false;
    // The hero is created before the other characters, so when it is placed it takes character id
    // 0.
    CreatePlayer();
    m_vStageVar.assign(STAGE_VAR_COUNT, 0);
    CreateObjects();
    // An area is on when any of its four vanish sides is non-zero; the margins alone do not turn
    // it on.
    auto anyOn = [](const cEdStagePart& p) {
        return p.m_nVanishLeft || p.m_nVanishRight || p.m_nVanishTop || p.m_nVanishBottom;
    };
    m_bEraseChara = anyOn(g_Stage.m_aVanish[VANISH_ENEMY]);
    m_bEraseBlockChara = anyOn(g_Stage.m_aVanish[VANISH_ENEMY_BLOCK]);
    m_bEraseItem = anyOn(g_Stage.m_aVanish[VANISH_ITEM]);
    BuildShotHitSteps();
    m_nEndRequest = m_nDefeatCheck = 0;
    m_bAutoSaveNext = m_bReplayCleared = 0;
    // Without a time limit, the counter is set to 999 and flagged as unlimited.
    if (g_Stage.m_bTimeLimit) {
        m_nTimeLeft = g_Stage.m_nTimeLimit;
        m_bNoTimeLimit = 0;
    } else {
        m_nTimeLeft = 999;
        m_bNoTimeLimit = 1;
    }
    m_vGroupFlag.assign(GROUP_FLAG_COUNT, 0);
    m_nStep = m_nStepCount = m_nFrame = 0;
    m_nResult = 0;
    m_nPlayFrames = m_nPlayTime = 0;
    m_bInCollision = 0;
    // Key runs and rings of an earlier try must not reach this try's key conditions, so that a
    // replay's first frames meet the histories its recording met.
    for (cPadRecord& pad : g_vPad) ResetKeyStates(pad);
    FrameSkipGate(0, (unsigned)StageFrameRate());
    if (!m_vPlayer.empty()) Hero().TargetPlayer(nullptr);
    for (cGameChara& c : m_lChara) c.TargetPlayer(nullptr);
    // Stage-start flows: the hero, then every character that appears. Projects made before the
    // older order was replaced run them for every character, appearing or not, before any
    // appearance is decided.
    const bool bOldOrder = g_System.m_bCompat696PreStageFlow != 0;
    if (!bOldOrder) UpdateActivation();
    if (!m_vPlayer.empty()) Hero().TriggerFlows(EV_STAGE_START);
    for (cGameChara& c : m_lChara) {
        if (!bOldOrder && !c.m_bActive) continue;
        c.TriggerFlows(EV_STAGE_START);
        // A character whose stage-start flow ends its play is erased, and one left below 1 HP is
        // defeated first. Both are only marked here and removed by the sweep after the loop, so
        // the walk over m_lChara stays valid.
        if (c.m_bEndPlay) {
            EraseChara(c);
        } else if (c.m_nCurHp < 1) {
            OnActorKilled(c);
            EraseChara(c);
        }
    }
    SweepErased();
    // Activation runs again, now without the removed characters.
    UpdateActivation();
    return true;
}

// --- creation ----------------------------------------------------------------------------

void cStageScene::CreateStageCharas(tCharaList& list, int nCol, int nRow, int& nNextId, const cEdChara& cell,
                                    const cGameItem* pItem)
{
    cEdChara rec = cell;
    // An entry makes m_cCloneNum + 1 characters, each passed its clone index for its offset: a
    // clone number of 2 makes three.
    for (int i = 0; i <= rec.m_cCloneNum; i++) {
        cGameChara c;
        c.InitFromEntry(nNextId, rec, pItem, (nCol + 10) * 32 + 16, (nRow + 10) * 32 + 16, i);
        c.SetStartCell(nCol, nRow);
        int nDir = rec.m_cFaceRight;
        double ox = GetOffsetX(rec, i, nDir), oy = GetOffsetY(rec, i, nDir);
        c.m_dX += ox;
        c.m_dY += oy;
        c.RefreshEdges();
        // With the compatibility flag set, the placed position keeps the cell centre and only the
        // current position takes the offset.
        if (!g_System.m_bCompat759RelMove) {
            c.m_dPlaceX += ox;
            c.m_dPlaceY += oy;
        }
        // A clone outside the stage is dropped without taking an id; ids go only to listed
        // characters.
        if (!c.IsInStage(1)) continue;
        c.OnMovedX();
        c.OnMovedY();
        list.push_back(c);
        MarkCharasChanged();
        list.back().UpdateScreenRect();
        nNextId++;
    }
}

void cStageScene::CreateStageItem(tItemList& list, int nCol, int nRow, int& nNextId, const cEdItem& cell)
{
    cEdItem rec = cell;
    cGameItem item;
    item.SetupFromEntry(nNextId, rec, 0);
    // The item starts at its cell, takes the entry's offset, and is dropped if outside the stage.
    // An item inside is clamped and listed with the next id.
    item.SetCellPos(nCol, nRow, 1);
    item.m_dX += rec.m_sOffsetX;
    item.m_dY += rec.m_sOffsetY;
    item.RefreshEdges();
    if (!item.IsInStage(1)) return;
    item.ClampToStageX(2);
    item.ClampToStageY(2);
    list.push_back(item);
    list.back().UpdateScreenRect();
    nNextId++;
}

void cStageScene::SpawnChara(tCharaList& list, double x, double y, int nFaction, int nDir, int nSpare,
                             const cEdShot& summon, const cEdChara& entry, int& nNextId, cGameActor* pSummoner)
{
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    for (int i = 0; i <= entry.m_cCloneNum; i++) {
        // Each clone starts from the entry with the summon's facing and faction; a record with
        // m_cNoScore sets the score to 0.
        cEdChara rec = entry;
        rec.m_cFaceRight = (signed char)nDir;
        rec.m_cFaction = (signed char)nFaction;
        if (summon.m_cNoScore) rec.m_nScore = 0;
        cGameChara c;
        c.InitFromEntry(nNextId, rec, nullptr, x + 16, y + 16, i);
        // The summon's position is the picture's top-left at scale 1.
        c.m_dX = x + c.m_nBaseBoxOfsX;
        c.m_dY = y + c.m_nBaseBoxOfsY;
        double ox = GetOffsetX(rec, i, rec.m_cFaceRight), oy = GetOffsetY(rec, i, rec.m_cFaceRight);
        c.m_dX += ox;
        c.m_dY += oy;
        c.RefreshEdges();
        if (!g_System.m_bCompat759RelMove) {
            c.m_dPlaceX += ox;
            c.m_dPlaceY += oy;
        }
        if (!c.IsInStage(1)) continue;
        c.OnMovedX();
        c.OnMovedY();
        list.push_back(c);
        MarkCharasChanged();
        auto it = std::prev(list.end());
        cGameChara& n = *it;
        n.UpdateScreenRect();
        // Nudged out of blocks: up, then left, then up-left; buried, it is not made.
        static const int s_Moves[3][2] = {{0, -1}, {-1, 1}, {0, -1}};
        bool bFree = !CheckBlockAt(n);
        for (int m = 0; m < 3 && !bFree; m++) {
            n.m_dX += s_Moves[m][0];
            n.m_dY += s_Moves[m][1];
            n.OnMovedX();
            n.OnMovedY();
            n.UpdateScreenRect();
            bFree = !CheckBlockAt(n);
        }
        if (!bFree) {
            list.erase(it);
            // The block test above may have listed it among the block characters.
            MarkCharasChanged();
            continue;
        }
        // Only a character that found free room is targeted at its summoner, takes the summon's
        // attack flag and flow id, and uses an id. Its life is m_sLife × b × 6 steps: a life of 10
        // with 2 steps a frame gives 120, and PlayStep takes one off each step.
        n.TargetPlayer(pSummoner);
        if (summon.m_cUseLife) n.m_nLife = summon.m_sLife * b * 6;
        n.m_bAttack = summon.m_cAttack;
        n.m_nAttackFlowId = summon.m_cFlowId;
        nNextId++;
    }
}

void cStageScene::SpawnItem(tItemList& list, double x, double y, int nSpare, const cEdShot& summon,
                            const cEdItem& entry, int& nNextId)
{
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    cEdItem rec = entry;
    cGameItem item;
    item.SetupFromEntry(nNextId, rec, 0);
    // Unlike CreateStageItem, the position is set outright from the launch rather than from a
    // cell. The life rule is the same as in SpawnChara.
    item.m_dX = x + rec.m_sOffsetX;
    item.m_dY = y + rec.m_sOffsetY;
    item.RefreshEdges();
    if (!item.IsInStage(1)) return;
    item.ClampToStageX(2);
    item.ClampToStageY(2);
    if (summon.m_cUseLife) item.m_nLife = summon.m_sLife * b * 6;
    list.push_back(item);
    list.back().UpdateScreenRect();
    nNextId++;
}

// Copies only the block and its condition flag, the parts a summon changes, so a failed summon can
// put them back.
void CopyBlockCell(cPlayCell& target, const cPlayCell& source)
{
    target.m_Block = source.m_Block;
    target.m_bCondMet = source.m_bCondMet;
}

static bool CellHoldsBlock(cStageScene& s, cPlayCell& cell)
{
    // A cell holds a block only when its entry is not empty and its conditions hold.
    return !cell.m_Block.IsEmptyEntry() && s.CheckBlockConds(cell);
}

int cStageScene::SpawnBlock(double x, double y, int nSpare, const cEdShot& summon, const cEdBlock& block)
{
    // The position is a cell's top-left corner, rounded to the nearest cell.
    // Column and row are checked apart: a column past the row would reach the next row's cell.
    if (!(x + 16.5 >= 0 && x + 16.5 < 1e9 && y + 16.5 >= 0 && y + 16.5 < 1e9)) return 0;
    // Adding 16.5 and shifting by 5 rounds to the nearest 32-pixel cell: x = 50 gives 66.5, then
    // 66, which is column 2.
    int nCol = (int)(x + 16.5) >> 5;
    int nRow = (int)(y + 16.5) >> 5;
    if (!IsCellInside(nCol, nRow) || nCol >= m_AxisX.m_nCells) return 0;
    int nIndex = CellIndex(nCol, nRow);
    cPlayCell& cell = Cell(nIndex);
    // With the compatibility flag set, any cell marked no-summon refuses. Otherwise only a cell
    // whose block currently holds refuses.
    if (g_System.m_bCompat616BlockSummon) {
        if (cell.m_Block.m_cNoBlockSummon) return 0;
    } else if (CellHoldsBlock(*this, cell) && cell.m_Block.m_cNoBlockSummon) {
        return 0;
    }
    // The empty block: the common palette's placeholder entry, cleared as the grid's empty
    // cells are (its class defaults would make it a solid block without a picture).
    cEdBlock empty = VecAt(g_CommonPalette.m_vBlock, 0);
    empty.m_sGraphicNo = 0;
    empty.m_cBlockType = 0;
    empty.m_cNoBlockSummon = 0;
    bool bFailSwitch = summon.m_cFailIfHero || summon.m_cFailIfEnemy;
    switch (summon.m_cSummonMode) {
    // Mode 1 empties the cell and crushes no one.
    case 1:
        SetCellBlock(nIndex, empty);
        return 0;
    // Mode 2 toggles the cell: a cell that holds a block is emptied, and an empty one gets the
    // block. Once the index is recorded, later toggles in the same launch are refused.
    case 2: {
        // For example, a launch that places two blocks on the same cell toggles it once.
        for (int n : m_vChangedCells)
            if (n == nIndex) return 0;
        if (CellHoldsBlock(*this, cell)) {
            SetCellBlock(nIndex, empty);
        } else if (bFailSwitch) {
            // A failing crush puts the old block back and syncs the cell. The index is then not
            // recorded, so the cell may be tried again.
            cPlayCell old;
            CopyBlockCell(old, cell);
            SetCellBlock(nIndex, block);
            if (CrushActorsInCell(nIndex, nCol, nRow, summon) == 1) {
                CopyBlockCell(cell, old);
                SyncCell(nIndex);
                return 0;
            }
        } else {
            SetCellBlock(nIndex, block);
            CrushActorsInCell(nIndex, nCol, nRow, summon);
        }
        m_vChangedCells.push_back(nIndex);
        return 0;
    }
    // Mode 0 places the block and returns the crush result, where 1 means a failing summon met an
    // actor and the old block was restored. Every other path returns 0.
    case 0: {
        if (!bFailSwitch) {
            SetCellBlock(nIndex, block);
            return CrushActorsInCell(nIndex, nCol, nRow, summon);
        }
        cPlayCell old;
        CopyBlockCell(old, cell);
        SetCellBlock(nIndex, block);
        int r = CrushActorsInCell(nIndex, nCol, nRow, summon);
        if (r == 1) {
            CopyBlockCell(cell, old);
            SyncCell(nIndex);
        }
        return r;
    }
    default: return 0;
    }
}

int cStageScene::CrushActorsInCell(int nIndex, int nCol, int nRow, const cEdShot& summon)
{
    // The cell's box in pixels stops 0.1 short of the next cell, so an actor exactly on a
    // neighbour's edge is not counted.
    double l = nCol * 32, r = nCol * 32 + 32 - 0.1, t = nRow * 32, b = nRow * 32 + 32 - 0.1;
    cPlayCell& cell = Cell(nIndex);
    auto hits = [&](cGameActor& a) {
        if (!BlockHit(cell, a.m_nFaction)) return false;
        // Actors that fly and pass blocks are spared, unless the compatibility flag is set.
        if (!(g_System.m_bCompat836SummonBlocked || !a.m_bFly || a.m_cBlockMode != BLOCKMODE_PASS)) return false;
        return a.IsPosInBox(l, t, r, b);
    };
    for (cGamePlayer& p : m_vPlayer) {
        if (p.m_bDefeated || !hits(p)) continue;
        // A crushed actor gets m_nCrush 2. With the matching fail flag, the first crushed actor
        // ends the search with 1, and later actors are left untouched.
        p.m_nCrush = 2;
        if (summon.m_cFailIfHero) return 1;
    }
    // Only characters that are active and not defeated can be crushed.
    for (cGameChara& c : m_lChara) {
        if (c.m_bDefeated || !c.m_bActive || !hits(c)) continue;
        c.m_nCrush = 2;
        if (summon.m_cFailIfEnemy) return 1;
    }
    return 0;
}

bool cStageScene::CheckBlockAt(cGameActor& actor)
{
    // Flying actors that pass blocks never collide. Otherwise the cell block at the actor's
    // corners is tested first, then any overlapping block character.
    if (actor.m_bFly && actor.m_cBlockMode == BLOCKMODE_PASS) return false;
    int nIndex = FindBlockAtCorners(actor.m_nCellL, actor.m_nCellT, actor.m_nCellR, actor.m_nCellB, actor.m_nFaction);
    if (BlockHit(nIndex, actor.m_nFaction)) return true;
    return OverlapsBlockChara(actor, m_lChara);
}

// --- the play frame --------------------------------------------------------------------------

void cStageScene::ClearShots()
{
    m_lShot.clear();
    m_vFactionShot.assign(SHOT_FACTION_COUNT, std::vector<cGameShot*>());
}

cGameActor* cStageScene::FindObjectById(int nId)
{
    for (cGamePlayer& p : m_vPlayer)
        if (p.m_nObjId == nId) return &p;
    // A character marked for erasure is not found, although it stays listed until the sweep.
    for (cGameChara& c : m_lChara)
        if (c.m_nObjId == nId && !c.m_bErasePending) return &c;
    return nullptr;
}

void cStageScene::EraseChara(cGameChara& c)
{
    // A second call returns at once, so m_nErasePending counts each marked character once.
    if (c.m_bErasePending) return;
    // The current pointers never outlive the actor they name.
    if (m_pCurActor == &c) ClearCurrent();
    c.UnlinkTargets();
    c.m_bErasePending = 1;
    m_nErasePending++;
    PlayHooks().OnErase(c);
}

void cStageScene::SweepErased()
{
    // Nodes go away here: no flow of this step may still be named as current.
    ClearCurrent();
    if (m_nErasePending == 0) return;
    m_nErasePending = 0;
    size_t n = m_lChara.size();
    // Marked nodes are removed in one pass; the character set is only flagged as changed when
    // something went.
    m_lChara.remove_if([](const cGameChara& c) { return c.m_bErasePending != 0; });
    if (m_lChara.size() != n) MarkCharasChanged();
}

int cStageScene::CheckZeroHp()
{
    // A hero at or below 0 HP ends the check with a death before any character is looked at.
    if (!m_vPlayer.empty() && Hero().m_nCurHp <= 0) return PLAY_DEATH;
    for (cGameChara& c : m_lChara) {
        if (c.m_bErasePending) continue;
        if (c.m_bEndPlay) {
            EraseChara(c);
        } else if (!c.m_bDefeated && c.m_nCurHp <= 0) {
            PlaySE(SE_ENEMY_DEATH);
            // A defeat whose result is a clear ends the walk; any other defeat lets it continue.
            if (OnActorKilled(c) == PLAY_CLEAR) return PLAY_CLEAR;
        }
    }
    return PLAY_GOON;
}

int cStageScene::Defeat(cGameActor& a)
{
    if (a.m_bDefeated) return 0;
    return a.Defeat();
}

int cStageScene::OnActorKilled(cGameActor& a)
{
    // Control 0 is never defeated here; a death is reported instead, and EndFrame defeats the
    // hero.
    if (a.m_nControl == 0) return PLAY_DEATH;
    if (a.m_bDefeated) return 0;
    return Defeat(a);
}

int cStageScene::PickUpItem(cGameItem& item, cGamePlayer& p) { return PickUpItemEffects(item, p); }

bool cStageScene::EvalConds(const std::vector<cCond>& vCond, int nJudge, cGameObj& subject)
{
    return CheckCondList(*this, vCond, nJudge, &subject, nullptr);
}

static bool AppearHolds(cStageScene& s, cEdPaletteEntry& e, cGameObj& obj, cGameObj& subject)
{
    // An empty condition list always holds. A latched entry that held once stays held for that
    // object without testing again.
    if (e.m_vAppearCond.empty()) return true;
    if (e.m_cAppearLatch && obj.m_bAppearLatched) return true;
    if (!s.EvalConds(e.m_vAppearCond, e.m_cAppearJudge, subject)) return false;
    if (e.m_cAppearLatch) obj.m_bAppearLatched = 1;
    return true;
}

bool cStageScene::CheckCharaAppear(cGameChara& c) { return AppearHolds(*this, c.m_Chara, c, c); }

bool cStageScene::CheckItemAppear(cGameItem& i)
{
    if (m_vPlayer.empty()) return AppearHolds(*this, i.m_Item, i, i);
    // Items test their appearance against the hero when the player list is not empty.
    return AppearHolds(*this, i.m_Item, i, Hero());
}

void cStageScene::UpdateActivation()
{
    if (!m_vPlayer.empty()) {
        Hero().m_bActive = 1;
        Hero().m_bOnScreen = 1;
    }
    // Group flags are rebuilt on each call from the characters that appear. The acting test reads
    // them only after every character has set its flags.
    std::fill(m_vGroupFlag.begin(), m_vGroupFlag.end(), 0);
    for (cGameChara& c : m_lChara) {
        if (CheckCharaAppear(c)) {
            c.m_bActive = 1;
            c.m_bOnScreen = c.IsOnScreen();
            c.CheckAppear(m_vGroupFlag);
        } else {
            c.m_bActive = c.m_bOnScreen = 0;
        }
    }
    for (cGameChara& c : m_lChara) c.m_bActing = c.m_bActive ? c.CheckActive(m_vGroupFlag) : 0;
    for (cGameItem& i : m_lItem) {
        // Held items keep their activation as it was.
        if (i.m_bHeld) continue;
        bool bOn = CheckItemAppear(i);
        i.m_bActive = bOn;
        i.m_bOnScreen = bOn && i.IsOnScreen();
    }
    for (cGameShot& s : m_lShot) {
        s.m_bActive = 1;
        s.m_bOnScreen = s.IsOnScreen();
    }
}

int StageFrameRate() { return g_Stage.m_nFrameRate > 0 ? g_Stage.m_nFrameRate : 60; }

void cStageScene::StepDefeated()
{
    // A defeated character without a death effect is erased once its counter passes one second of
    // frames: at 60 fps, on its 61st frame.
    int nFrames = g_Stage.m_nFrameRate > 0 ? g_Stage.m_nFrameRate : 60;
    // One with a death effect stays until the drawing has played the effect to its end.
    for (cGameChara& c : m_lChara)
        if (c.m_bDefeated && c.m_Effect.m_nNumber == 0 && ++c.m_nDefeatFrames > nFrames) EraseChara(c);
    SweepErased();
}

int cStageScene::UpdatePlay()
{
    // A pause returns before the frame counter or play time moves.
    if (CheckPauseKey()) return m_nResult = PLAY_MENU;
    m_nFrame++;
    CountPlayTime();
    // A time limit that runs out while the hero stands defeats it before any step.
    if (TickTimeLimit(-1) && HeroStands()) return m_nResult = EndFrame(PLAY_DEATH);
    if (HeroStands()) Hero().ClearFlowMarks();
    // Fixed places on the screen last one frame.
    if (!m_vPlayer.empty()) Hero().m_bFixScreenX = Hero().m_bFixScreenY = 0;
    for (cGameChara& c : m_lChara) {
        if (!c.m_bDefeated) c.ClearFlowMarks();
        c.m_bFixScreenX = c.m_bFixScreenY = 0;
    }
    int nResult = 0;
    int b = g_Stage.m_nSteps > 0 ? g_Stage.m_nSteps : 1;
    m_bEndFrame = 0;
    // Steps run 1 to b and stop early at a non-zero result or when a step sets m_bEndFrame. Step 1
    // is the frame's first, which the area tests key on.
    for (int k = 1; k <= b && nResult == 0 && !m_bEndFrame; k++) {
        m_nStep = k;
        m_nStepCount++;
        nResult = PlayStep();
    }
    nResult = EndFrame(nResult);
    // Defeated characters age once per frame, not once per step, after the result is settled.
    StepDefeated();
    m_nResult = nResult;
    return nResult;
}

int cStageScene::EndFrame(int nResult)
{
    // The death of the hero: its defeat may still clear the stage (its defeat flows).
    if (nResult == PLAY_DEATH && HeroStands()) {
        PlaySE(SE_HERO_DEATH);
        if (Defeat(Hero()) == 1) nResult = PLAY_CLEAR;
    }
    if (nResult == PLAY_CLEAR) OnStageClear();
    return nResult;
}

// A character's pass through one step: flows, moves, blocks; its result for the frame.
static int CharaPass(cStageScene& s, cGameChara& c, bool bBlockPass)
{
    c.TriggerFlows(EV_ALWAYS);
    // A flow that reports a death ends the pass. In the main pass, a character whose play ended is
    // only erased; any other is killed.
    if (c.RunFlow(0)) {
        if (!bBlockPass && c.m_bEndPlay) {
            s.EraseChara(c);
            return 0;
        }
        return s.OnActorKilled(c);
    }
    if (s.m_nDefeatCheck) {
        int r = s.CheckZeroHp();
        if (r) return r;
        // The pass stops if the zero-HP check erased or defeated this character.
        if (c.m_bErasePending || c.m_bDefeated) return 0;
    }
    int nResult = 0;
    bool bErase = false;
    // Riders are only carried, and block characters only resolved, in the main pass; block
    // characters skip both.
    if (!bBlockPass && c.m_bOnObject) s.CarryRider(c, s.m_lChara);
    if (c.MoveX() == 4) bErase = true;
    int nX = s.HitBlocksX(c);
    c.ApplyGravity();
    int nMoveY = c.MoveY();
    if (nMoveY == 8) bErase = true;
    int nY = s.HitBlocksY(c);
    // MoveX 4 and MoveY 8 mark the character for erasing, while MoveY 7 or a block hit of 2 kills
    // it. A kill takes precedence over erasing.
    bool bKilled = nMoveY == 7 || nX == 2 || nY == 2;
    if (!bBlockPass) {
        int nBc = s.ResolveBlockCharas(c, s.m_lChara);
        s.HitBlocksXAgain(c);
        s.HitFloorAndCeiling(c);
        bool bSqueezed = g_System.m_bCompat911Crush ? ((c.m_bTouchL && c.m_bTouchR) || (c.m_bTouchU && c.m_bTouchD))
                                                    : (c.IsSqueezedX() || c.IsSqueezedY());
        if (bSqueezed || nBc == 2) bKilled = true;
    }
    if (bKilled) {
        PlaySE(SE_ENEMY_DEATH);
        nResult = s.OnActorKilled(c);
    } else if (bErase) {
        s.EraseChara(c);
    } else {
        // Impacts decay and move-disable ticks only for a character that survives the step.
        c.DecayImpactX();
        c.DecayImpactY();
        c.TickMoveDisable();
    }
    return nResult;
}

// Runs a character pass over the list; the first non-zero result ends it.
template <class F>
static int EachChara(cStageScene& s, F f)
{
    int r = 0;
    for (cGameChara& c : s.m_lChara) {
        // Marked characters are skipped, and the sweep runs even when a pass stops early, so no
        // marked node outlives the pass.
        if (c.m_bErasePending) continue;
        r = f(c);
        if (r) break;
    }
    s.SweepErased();
    return r;
}

int cStageScene::PlayStep()
{
    UpdateActivation();
    // Lifetimes (while the hero stands), and the step's start for the characters that stay:
    // one walk, as what a character's end changes is nothing the others' start reads.
    const bool bLifetimes = HeroStands();
    const bool bScreenRect = !g_System.m_bCompat912WarpTarget;
    for (cGameChara& c : m_lChara) {
        if (c.m_bErasePending) continue;
        // Life counts down once per step, and a life going below zero erases: a life of 1 survives
        // one step and goes on the next.
        if (bLifetimes && !c.m_bDefeated && c.m_nLife != LIFE_UNLIMITED && --c.m_nLife < 0) {
            EraseChara(c);
            continue;
        }
        c.TickNoHitTime();
        c.ClearContacts();
        c.StorePrevPos();
        // A character that acts had its screen place brought up to date by the activation
        // just now, and nothing since has moved it or the view.
        if (bScreenRect && !c.m_bActing) c.UpdateScreenRect();
    }
    SweepErased();
    if (bLifetimes) {
        for (auto it = m_lItem.begin(); it != m_lItem.end();) {
            auto next = std::next(it);
            // The next node is taken before any erase, so the walk goes on after removing the
            // current item.
            if (it->m_nLife != LIFE_UNLIMITED && --it->m_nLife < 0) {
                // The hero's contacts name no item that is gone: a later item in its place is new.
                if (!m_vPlayer.empty()) Hero().RemoveContact(&*it);
                m_lItem.erase(it);
            }
            it = next;
        }
    }
    if (!m_vPlayer.empty()) {
        cGamePlayer& p = Hero();
        p.TickNoHitTime();
        p.ClearContacts();
        p.StorePrevPos();
        p.StoreFrameStart();
    }
    // Auto-scrolling moves the view each step, even while the hero is down.
    if (m_AxisX.m_bAutoScroll) m_AxisX.StepAuto();
    if (m_AxisY.m_bAutoScroll) m_AxisY.StepAuto();
    // With the hero down, nothing else of the step runs, so characters and shots stay still.
    if (!HeroStands()) return 0;

    // (a) block characters. Only their own flows could add one, so without any the pass
    // walks no list.
    int r = 0;
    if (BlockCharasIn(m_lChara).empty()) {
        // The sweep still runs so that the current actor is cleared, as after a pass.
        SweepErased();
    } else {
        r = EachChara(*this, [this](cGameChara& c) {
            if (!c.IsBlockChara() || c.m_bDefeated || !c.m_bActive || !c.m_bActing) return 0;
            return CharaPass(*this, c, true);
        });
    }
    if (r) return r;
    // (b) the hero.
    {
        cGamePlayer& p = Hero();
        p.TriggerFlows(EV_ALWAYS);
        if (p.RunFlow(0)) return PLAY_DEATH;
        // An end request made by the hero's flows ends the step: 1 is a clear and 2 a death.
        if (m_nEndRequest == 1) return PLAY_CLEAR;
        if (m_nEndRequest == 2) return PLAY_DEATH;
        if (m_nDefeatCheck) {
            r = CheckZeroHp();
            SweepErased();
            if (r) return r;
        }
        r = ApplyBlockAction(p);
        if (r) return r;
        if (p.m_bOnObject) CarryRider(p, m_lChara);
        p.MoveX();
        // The hero is held in the view both before and after the horizontal block hit.
        KeepPlayerInViewX(p);
        if (HitBlocksX(p) == 2) return PLAY_DEATH;
        KeepPlayerInViewX(p);
        p.ApplyGravity();
        // The vertical view test runs both before and after the vertical block hit; any of the
        // four tests can end the play.
        if (p.MoveY() == 7 || KeepPlayerInViewY(p) == 2 || HitBlocksY(p) == 2 || KeepPlayerInViewY(p) == 2)
            return PLAY_DEATH;
        // The squeeze guard takes a fresh change of flying kind back; asked only when a test
        // finds the hero crushed, since asking restores the position saved before the change.
        auto guard = [&p]() { return p.RevertFlyKind() != 0; };
        if (((p.m_bTouchL && p.m_bTouchR) || (p.m_bTouchU && p.m_bTouchD)) && !guard()) {
            p.RestorePrevPos();
            return PLAY_DEATH;
        }
        // A block character that crushes the hero is a death, unless the guard takes back a fresh
        // flying change.
        if (ResolveBlockCharas(p, m_lChara) == 2 && !guard()) return PLAY_DEATH;
        if ((p.m_bTouchL || p.m_bTouchR) && HitBlocksXAgain(p) == 2) {
            if (!guard()) return PLAY_DEATH;
            m_bEndFrame = 1;  // taken back: the frame's remaining steps are not run
            return PLAY_GOON;
        }
        if ((p.m_bTouchU || p.m_bTouchD) && HitFloorAndCeiling(p) == 2 && !guard()) return PLAY_DEATH;
        bool bSqueezed = g_System.m_bCompat911Crush ? ((p.m_bTouchL && p.m_bTouchR) || (p.m_bTouchU && p.m_bTouchD))
                                                    : (p.IsSqueezedX() || p.IsSqueezedY());
        if (bSqueezed && !guard()) {
            p.RestorePrevPos();
            return PLAY_DEATH;
        }
        p.DecayImpactX();
        p.DecayImpactY();
        p.TickMoveDisable();
    }
    // (c) the other characters.
    r = EachChara(*this, [this](cGameChara& c) {
        if (c.IsBlockChara() || c.m_bDefeated || !c.m_bActive || !c.m_bActing) return 0;
        return CharaPass(*this, c, false);
    });
    if (r) return r;
    // (d) shots and swords.
    StepShots(*this);
    // Area erase in step 1: every character beyond its side's area goes, also one whose
    // appearance conditions fail (it would stay in the list for ever) and one still playing
    // its defeat far behind the view.
    if (m_nStep == 1 && HeroStands()) {
        const cEdStagePart& ac = g_Stage.m_aVanish[VANISH_ENEMY];
        const cEdStagePart& ab = g_Stage.m_aVanish[VANISH_ENEMY_BLOCK];
        const cEdStagePart& ai = g_Stage.m_aVanish[VANISH_ITEM];
        for (cGameChara& c : m_lChara) {
            bool bBlock = c.IsBlockChara();
            const cEdStagePart& a = bBlock ? ab : ac;
            if ((bBlock ? m_bEraseBlockChara : m_bEraseChara) &&
                c.IsOutOfArea(a.m_nVanishLeft, a.m_nVanishRight, a.m_nVanishTop, a.m_nVanishBottom, a.m_nMarginLeft,
                              a.m_nMarginRight, a.m_nMarginTop, a.m_nMarginBottom))
                EraseChara(c);
        }
        SweepErased();
        if (m_bEraseItem) {
            for (auto it = m_lItem.begin(); it != m_lItem.end();) {
                auto next = std::next(it);
                if (it->IsOutOfArea(ai.m_nVanishLeft, ai.m_nVanishRight, ai.m_nVanishTop, ai.m_nVanishBottom,
                                    ai.m_nMarginLeft, ai.m_nMarginRight, ai.m_nMarginTop, ai.m_nMarginBottom)) {
                    if (!m_vPlayer.empty()) Hero().RemoveContact(&*it);
                    m_lItem.erase(it);
                }
                it = next;
            }
        }
    }
    // Block items, faction collisions and pickups run only while the hero still stands, and the
    // first non-zero result ends the step.
    if (HeroStands()) {
        r = ApplyBlockItem(Hero());
        if (r) return r;
        r = CollideFactions();
        if (r) return r;
        r = PickUpItems(Hero());
        if (r) return r;
    }
    return 0;
}

