// The stage: a scrolling map of blocks with characters and items placed on it, its own
// palette, background layers, stage variables and the play settings. Stored under
// data\stgk\ with the extension stgk_<data version>; the player reads the same layout.
//
// Stage file (little-endian, after the data version):
//   1. the base part: int32 N, the N value fields below (99 at 980), int32 1, the name;
//   2. ranking items: uint32 count, int32 each;
//   3. the five vanishing areas (cEdStagePart) in eVanishKind order;
//   4. stage palette blocks, characters, items: uint32 count, the entries each;
//   5. block, character and item grids: uint32 K occupied cells, then K times uint32 cell
//      index ((y << shift) + x) and the entry (its position holds the cell's column and row;
//      the player keeps the cells as lists and writes 0 as every index);
//   6. backgrounds (cEdStageBack) and stage variables (cValInfo): uint32 count, the records;
//   7. from 173: uint32 123456789, the end mark.
//
// Value fields in order (int32 unless (8), a double; "from v" where older files lack them):
//   width pitch shift height, scroll limit on left right top bottom, scroll limit left right
//   top bottom, frameRate timeLimitOn timeLimit warnTime scrollTypeX scrollTypeY autoScrollX
//   autoScrollY gravity(8) hitLevel shotHitLevel bgm bgmLoop(166) bgmKeep(199) useZ stockLoad
//   stockSave statusWindow(183) noWaitClear(184) replaySave(968) showStage showReady(225)
//   showClear showGameOver; hit ranges (width, height): hero walking(200) and flying(200)
//   against blocks, walking and flying(155) against characters, against shots, against
//   items; hero positions against blocks(200) and characters(155); hero display block(200)
//   chara shot item; hero colour block(200) chara shot item; enemy walking(200) and
//   flying(200) against blocks, walking and flying(155) against characters, against shots;
//   enemy positions against blocks(200) and characters(155); item against characters; hero
//   shot against characters and shots; enemy shot against characters and shots; undoCount
//   pixelWidth pixelHeight steps steps(8) steps2(8) speedCap(8) stepGravity(8)
//   stepSpeedCap(8) steps8 noDamageOffScreen heroSameHitWait heroHitWait enemySameHitWait
//   enemyHitWait.
#pragma once
#include "model/palette/PaletteLists.h"
#include "model/stage/CellGrid.h"
#include "model/stage/StageParts.h"
#include "model/stage/ValInfo.h"
#include <string>
#include <vector>

const uint32_t STAGE_END_MARK = 123456789;
// Stages are 20..512 blocks wide and 15..512 high in the editor.
const int STAGE_MAX_SIZE = 512;
const int STAGE_VIEW_WIDTH = 20;   // blocks on screen
const int STAGE_VIEW_HEIGHT = 15;
const int STAGE_BLOCK_DOTS = 32;
// The undo steps a stage may keep (the stage options offer 0 to this).
const int STAGE_UNDO_COUNT_MAX = 9;
const int STAGE_RANK_ITEM_COUNT = 5;  // score, remaining time, clear time, remaining HP, SP

class cEdStage : public cEdRecord {
public:
    cEdStage();
    void RegisterFields(int nVersion) override;
    void ReadFields(cRecFile* fp) override;
    void WriteFields(cRecFile* fp) override;

    // The defaults of a new stage: 20 x 15 empty grids, one empty entry in each stage palette
    // list, one colour background, 1000 stage variables.
    void Reset();
    // Scroll limits within the size, the collision level within 1..19 with its step values, the
    // music within the database, each stage palette list at least two entries, then every
    // palette entry and every cell validated with its references.
    void Normalize();
    // Validate on every stage palette entry and every cell; with bRefs the reference checks too.
    void ValidateAll(int bRefs);

    // Levels 1..10 run that many collision steps a frame at a speed limit of 6 a step; levels
    // 11..19 run 1..9 steps sharing a limit of 60 a frame.
    void SetHitLevel(int nLevel);

    // Resizes the three grids. nAnchorX 1 puts the change of width on the left (the leftmost
    // columns go when it shrinks), 0 on the right; nAnchorY 1 at the top, 0 at the bottom.
    // A player in the band that the cut removes moves to an empty cell that stays. 0, with
    // nothing changed, for a size of 0 or less or one whose grids memory cannot
    // hold.
    int SetSize(int nWidth, int nHeight, int nAnchorX, int nAnchorY);
    int CellIndex(int x, int y) const { return (y << m_nPitchShift) + x; }

    // A player cell: an occupied character cell whose control is 0. Scans go row by row.
    bool FindPlayer(int& x, int& y) const;
    bool HasPlayer() const;
    // Of two or more players only the last in row order stays.
    void KeepOnePlayer();
    // Places a character (its control setting never inherited); a player placed elsewhere
    // replaces the stage's player, a player overwritten moves to the first empty cell.
    void SetCharaCell(int nIndex, cEdChara chara);
    void SetCharaCellXY(int x, int y, const cEdChara& chara) { SetCharaCell(CellIndex(x, y), chara); }

    // After an entry of either palette was edited: the stage palette entries that follow the
    // common palette, then the cells that follow it, then the cells that follow the stage
    // palette (non-empty entries only).
    void ApplyBlockInheritance();
    void ApplyCharaInheritance();
    void ApplyItemInheritance();
    // The three above; with bSecondPass once more.
    void ApplyInheritanceAll(int bSecondPass);
    // After a stage palette file was imported: the cells that follow the stage palette.
    void ApplyStageBlockInheritance();
    void ApplyStageCharaInheritance();
    void ApplyStageItemInheritance();

    // Exchanges everything the file holds (and the editor's wheel setting) with another stage;
    // the load state stays. The registered palette object keeps its place. Every member takes
    // part except those SwapContents names as the load state, so a member added to the stage
    // is exchanged without further edits.
    void SwapContents(cEdStage& o);

    // The three placed-cell lists in the player's layout: each a uint32 count, then per cell 0
    // in place of its index and the entry.
    void WritePlacedLists(cRecFile* fp);

    std::string m_strName;  // "ステージ名"
    int m_nWidth;
    int m_nPitch;
    int m_nPitchShift;
    int m_nHeight;
    int m_bScrollMinX;
    int m_bScrollMaxX;
    int m_bScrollMinY;
    int m_bScrollMaxY;
    int m_nScrollMinX;      // columns / rows
    int m_nScrollMaxX;
    int m_nScrollMinY;
    int m_nScrollMaxY;
    int m_nFrameRate;       // 30..120
    int m_bTimeLimit;
    int m_nTimeLimit;       // 1..999
    int m_nWarnTime;
    int m_nScrollTypeX;     // 0 follows the hero, 1 auto-scroll
    int m_nScrollTypeY;
    int m_nAutoScrollX;     // -480..480
    int m_nAutoScrollY;
    double m_dGravity;
    int m_nHitLevel;        // 1..19
    int m_nShotHitLevel;    // 0 as the collision level, 1..5
    int m_nBgm;             // database music; 0 none
    int m_bBgmLoop;
    int m_bBgmKeep;
    int m_bUseZ;
    int m_bStockLoad;
    int m_bStockSave;
    int m_bStatusWindow;
    int m_bNoWaitClear;
    int m_bReplaySave;
    int m_bShowStage;
    int m_bShowReady;
    int m_bShowClear;
    int m_bShowGameOver;
    // Collision ranges in dots; a position is 0 centred, 1 on the bottom; a display 0 off,
    // 1 on, 2 frame only; a colour indexes the eight range colours.
    int m_nPlayerBlockWalkW, m_nPlayerBlockWalkH;
    int m_nPlayerBlockFlyW, m_nPlayerBlockFlyH;
    int m_nPlayerCharaWalkW, m_nPlayerCharaWalkH;
    int m_nPlayerCharaFlyW, m_nPlayerCharaFlyH;
    int m_nPlayerShotW, m_nPlayerShotH;
    int m_nPlayerItemW, m_nPlayerItemH;
    int m_nPlayerBlockWalkPos, m_nPlayerBlockFlyPos;
    int m_nPlayerCharaWalkPos, m_nPlayerCharaFlyPos;
    int m_nPlayerBlockShow, m_nPlayerCharaShow, m_nPlayerShotShow, m_nPlayerItemShow;
    int m_nPlayerBlockColor, m_nPlayerCharaColor, m_nPlayerShotColor, m_nPlayerItemColor;
    int m_nEnemyBlockWalkW, m_nEnemyBlockWalkH;
    int m_nEnemyBlockFlyW, m_nEnemyBlockFlyH;
    int m_nEnemyCharaWalkW, m_nEnemyCharaWalkH;
    int m_nEnemyCharaFlyW, m_nEnemyCharaFlyH;
    int m_nEnemyShotW, m_nEnemyShotH;
    int m_nEnemyBlockWalkPos, m_nEnemyBlockFlyPos;
    int m_nEnemyCharaWalkPos, m_nEnemyCharaFlyPos;
    int m_nItemCharaW, m_nItemCharaH;
    int m_nPlayerShotCharaW, m_nPlayerShotCharaH;
    int m_nPlayerShotShotW, m_nPlayerShotShotH;
    int m_nEnemyShotCharaW, m_nEnemyShotCharaH;
    int m_nEnemyShotShotW, m_nEnemyShotShotH;
    int m_nUndoCount;       // 0..STAGE_UNDO_COUNT_MAX
    int m_nPixelWidth;      // width x 32
    int m_nPixelHeight;
    // Derived from the collision level (SetHitLevel).
    int m_nSteps;
    double m_dSteps;
    double m_dSteps2;
    double m_dSpeedCap;     // per frame
    double m_dStepGravity;  // gravity per squared step
    double m_dStepSpeedCap;
    int m_nSteps8;
    int m_bNoDamageOffScreen;
    int m_nPlayerSameHitWait;  // frames
    int m_nPlayerHitWait;
    int m_nEnemySameHitWait;
    int m_nEnemyHitWait;

    // Not stored.
    int m_nStepRate;   // steps x 6
    int m_nWheelDir;   // the editor's mouse wheel: 0 horizontal, 1 vertical
    // The load state (LoadStageInThread).
    std::string m_strFile;
    int m_bFindNewest;
    int m_bLoaded;
    // Set from another thread to stop a read in progress (the read then fails).
    volatile int m_bCancelRead;
    // The player's layout of the placed cells: the three cell lists hold only the placed cells,
    // in file order, each carrying its own position; the stored cell index is skipped when read
    // and written as 0, and nothing is inherited on writing. 0 (the editor's grids) unless set;
    // it travels with the lists in SwapContents.
    int m_bPlacedList;

    std::vector<int> m_vRankItem;
    cEdStagePart m_aVanish[VANISH_KIND_COUNT];
    cPaletteLists m_Palette;  // the stage palette
    // Pitch x height cells each; only the placed cells hold an entry.
    cCellGrid<cEdBlock> m_vCellBlock;
    cCellGrid<cEdChara> m_vCellChara;
    cCellGrid<cEdItem> m_vCellItem;
    std::vector<cEdStageBack> m_vBack;
    std::vector<cValInfo> m_vVarInfo;

protected:
    // A load reads into a new stage, which this one takes only when the file was whole.
    cEdRecord* NewForLoad() const override;
    void TakeLoaded(cEdRecord& read) override { SwapContents(static_cast<cEdStage&>(read)); }

private:
    void Upgrade(unsigned nVersion);
    void ClampScrollLimits();
    void ReleaseGrids();
    template <class T>
    void ReadGrid(cCellGrid<T>& vGrid, cRecFile* fp);
    template <class T>
    void WriteGrid(cCellGrid<T>& vGrid, cRecFile* fp);
    template <class T>
    void ReadPlacedList(cCellGrid<T>& v, cRecFile* fp);
    // Each occupied cell of the map applies its inheritance.
    template <class T>
    void ApplyCellInheritance(cCellGrid<T>& vGrid);
    // The carried-item ordinal of every character cell as it is written.
    void SetCarriedItemOrdinals();
};
