// The stage scene's play state: the view axes and the play grid (its play field), the object
// lists, the ids, the stage variables and clocks, the requests that commands leave for the
// frame, and the play operations that drive the runtime objects step by step. None of it
// needs a window, a device or a thread; the scene of the shell adds its states, drawing and
// messages around it.
#pragma once
#include "game/engine/GameChara.h"
#include "game/engine/GameItem.h"
#include "game/engine/GamePlayer.h"
#include "game/engine/PlayField.h"
#include "game/engine/PlayObjects.h"
#include "game/engine/Present.h"
#include "game/engine/Shot.h"
#include <cstdint>
#include <list>
#include <vector>

class cEdShot;

// Result codes of the passes of a frame. A frame reports PLAY_MENU when the pause key asks
// for the in-stage menu (the frame then runs nothing else).
enum ePlayResult { PLAY_GOON = 0, PLAY_CLEAR = 1, PLAY_DEATH = 2, PLAY_MENU = 3 };

const int STAGE_VAR_COUNT = 1000;
const int GROUP_FLAG_COUNT = 60;
const int SHOT_FACTION_COUNT = 8;

// The boxes of one faction's list filed by columns of the stage: Find gives, in list order,
// the entries whose box may reach a span of x (a superset of the overlapping ones; the caller
// tests them).
class cBoxIndex {
public:
    // Files the box that pBox names of every actor of the list (a direct read: the index is
    // rebuilt at every collision pass, over every actor of a faction).
    void Build(const std::vector<cGameActor*>& vActor, cHitBox cGameActor::*pBox);
    void Find(double dLeft, double dRight, std::vector<size_t>& vOut) const;

private:
    static constexpr double COLUMN_WIDTH = 64.0;
    static const size_t MAX_COLUMNS = 4096;
    size_t Column(double x) const;
    std::vector<std::vector<size_t>> m_vColumn;
    size_t m_nColumns = 0;
    size_t m_nCount = 0;
    double m_dOrigin = 0, m_dWidth = COLUMN_WIDTH;
};

// The keys that play reads outside the key words (the pause key, F1 to F3): through the
// play hooks, which read the keyboard in the player and are fed by tests.
bool PlayKeyDown(int nVirtKey);
// The frames a second the stage plays at (its stored frame rate; 60 for a stored value that
// is not positive).
int StageFrameRate();

class cStageScene : public cPlayField {
public:
    cStageScene();
    ~cStageScene() override;

    // --- set-up -----------------------------------------------------------------------------
    // Puts g_Stage (already restored from its start copy) into play: axes, play grid, the
    // hero, characters and items, clocks and counters, the generator seeded with nSeed, then
    // the stage-start flows. false when the play grid could not be made (fatal flag set).
    bool SetupPlay(uint32_t nSeed);
    void SetupAxes();
    bool BuildPlayGrid();
    void CreatePlayer();
    void CreateObjects();
    void BuildShotHitSteps();

    // --- creation of runtime objects ---------------------------------------------------------
    void CreateStageCharas(tCharaList& list, int nCol, int nRow, int& nNextId, const cEdChara& cell,
                           const cGameItem* pItem);
    void CreateStageItem(tItemList& list, int nCol, int nRow, int& nNextId, const cEdItem& cell);
    void SpawnChara(tCharaList& list, double x, double y, int nFaction, int nDir, int nSpare, const cEdShot& summon,
                    const cEdChara& entry, int& nNextId, cGameActor* pSummoner);
    void SpawnItem(tItemList& list, double x, double y, int nSpare, const cEdShot& summon, const cEdItem& entry,
                   int& nNextId);
    int SpawnBlock(double x, double y, int nSpare, const cEdShot& summon, const cEdBlock& block);
    int CrushActorsInCell(int nIndex, int nCol, int nRow, const cEdShot& summon);
    // The actor at its place overlaps a solid block or a block character.
    bool CheckBlockAt(cGameActor& actor);

    // --- blocks ---------------------------------------------------------------------------
    int FindBlockOnLine(cGameActor& a, double x1, double y1, double x2, double y2);
    int FindFloorBlock(cGameActor& a);
    int FindBlockAtCorners(int nCol1, int nRow1, int nCol2, int nRow2, int nFaction);
    int HitBlockLeft(cGameActor& a);
    int HitBlockRight(cGameActor& a);
    int HitBlockCeiling(cGameActor& a);
    int HitBlockFloor(cGameActor& a);
    int HitBlocksX(cGameActor& a);
    int HitBlocksXAgain(cGameActor& a);
    int HitBlocksY(cGameActor& a);
    int HitFloorAndCeiling(cGameActor& a);
    void KeepPlayerInViewX(cGamePlayer& p);
    int KeepPlayerInViewY(cGamePlayer& p);
    int ApplyBlockAction(cGamePlayer& p);
    int ApplyBlockItem(cGamePlayer& p);
    void EndBlockAction(cGamePlayer& p);

    // --- block characters -------------------------------------------------------------------
    int ResolveBlockCharas(cGameActor& a, tCharaList& list);
    void PushOutOfBlockCharas(cGameActor& a, tCharaList& list, bool bVertical);
    int CarryRider(cGameActor& a, tCharaList& list);
    bool IsOnRiddenBlockChara(cGameActor& a);
    cGameChara* FindBlockCharaBelow(cGameActor& a);
    bool IsCrushedByBlockChara(cGameActor& a, const double* pEntryBox);
    bool TouchesBlockChara(cGameActor& a, tCharaList& list, int nExcludedId);
    bool OverlapsBlockChara(cGameActor& a, tCharaList& list);
    // The block characters of a list, in list order (the scene's list: kept until it changes).
    const std::vector<cGameChara*>& BlockCharasIn(tCharaList& list);
    void MarkCharasChanged() { m_bBlockCharaDirty = true; }

    // --- the play frame -------------------------------------------------------------------
    // One frame: the steps of play, then the per-actor part of the drawing pass (defeats that
    // have run their course are erased). The frame's result code.
    int UpdatePlay();
    int PlayStep();
    // The frame's end: the hero's death (its defeat) and the clear's bookkeeping.
    int EndFrame(int nResult);
    void UpdateActivation();
    // Appearance conditions: none, latched once met, or holding now (which latches them when
    // the entry asks). The subject is the character itself, or the first player for items.
    bool CheckCharaAppear(cGameChara& c);
    bool CheckItemAppear(cGameItem& i);
    // A condition list with its judge (0 all, 1 any) for a subject: the condition evaluator of
    // play answers here.
    virtual bool EvalConds(const std::vector<cCond>& vCond, int nJudge, cGameObj& subject);
    int OnActorKilled(cGameActor& a);
    // Defeat: the actor takes part in nothing more; its defeat runs on in the drawing pass.
    int Defeat(cGameActor& a);
    // The drawing pass's part that play depends on: a defeated character without a death
    // effect running is erased after more frames than the frame rate (the drawing erases it
    // at once, and one with an effect once the effect has ended).
    void StepDefeated();
    // Gives an item's effects to the hero: the item commands run here.
    virtual int PickUpItem(cGameItem& item, cGamePlayer& p);
    // Erasure without a defeat: the links go at once, the node at the next sweep, so that a
    // pass walking the list never loses its place; marked characters take part in nothing.
    void EraseChara(cGameChara& c);
    void SweepErased();
    // The request of the commands: the hero with no HP left dies (2); characters that
    // vanished are erased and those with no HP left are defeated (1 when that cleared the
    // stage).
    int CheckZeroHp();

    // --- collisions between factions ---------------------------------------------------------
    // Shots against actors (in the steps the shot-hit level chooses), actors against actors,
    // shots against shots; the first result other than 0 ends it. Shots erased meanwhile are
    // only marked, and swept when the pass ends.
    int CollideFactions();
    int CollideFactionPass();
    int CollideShots();
    int ShotHitsActor(cGameShot& s, cGameActor& v);
    int CollideBodies();
    int BodyHit(cGameActor& P, cGameActor& R);
    void CollideShotPairs();
    void BuildFactionActors();
    // Shots marked done (by a command during the pass) or to be erased leave both lists.
    void SweepShots();
    // The hero's contacts with items: pick-up.
    int PickUpItems(cGamePlayer& p);

    // --- clocks, stage clear and extra lives ----------------------------------------------
    // The pause key (replay play, or the System's pause setting): true asks for the menu.
    bool CheckPauseKey();
    // Once in 60 calls the time left changes by nDelta (0..999); true when the time is up.
    bool TickTimeLimit(int nDelta);
    void CountPlayTime();
    // The clear's bookkeeping: sound, the replay's cleared flag, totals, ranking positions.
    void OnStageClear();
    void AddStageTotals();
    // The stage chain has no next stage, and the insertion place of a clear's value in one of
    // the five rankings of the stage (-1: not ranked, or that ranking is off): answered by
    // the stage-clear and ranking code.
    virtual bool IsLastStage() { return true; }
    virtual int RankPosition(int nList, int nValue) { return -1; }

    cGameActor* FirstPlayer() override { return m_vPlayer.empty() ? nullptr : &m_vPlayer.front(); }
    cGamePlayer& Hero() { return m_vPlayer.front(); }
    bool HeroStands() { return !m_vPlayer.empty() && !Hero().m_bDefeated; }
    // The hero or character with the id; null when none (items and shots are not searched).
    cGameActor* FindObjectById(int nId);
    // Removes every shot (before the actors they point at go).
    void ClearShots();

    // The runtime object lists (the rows of the ordered globals): the scene that plays holds
    // them; they are emptied at its set-up and when it ends.
    std::vector<cGamePlayer>& m_vPlayer = g_vPlayer;
    tCharaList& m_lChara = g_lChara;
    tItemList& m_lItem = g_lItem;
    // The shots and swords, and per faction (0..7) pointers to that faction's shots.
    tShotList m_lShot;
    std::vector<std::vector<cGameShot*>> m_vFactionShot;
    int m_nNextCharaId;
    int m_nNextItemId;
    int m_nNextShotId;
    int m_nEndRequest;      // 1 the stage is cleared, 2 the hero has no HP left
    int m_bEventSkip;
    // Messages, effects, pictures, screen colour and effect, and the wait of a paused command.
    cPresentState m_Present;
    std::vector<signed char> m_vGroupFlag;
    std::vector<int> m_vChangedCells;  // grid indexes a type-2 block summon changed in this try
    std::vector<int> m_vShotHitStep;   // per step of a frame: the shot hits run
    int m_bEraseChara, m_bEraseBlockChara, m_bEraseItem;
    int m_nStep;            // 1..b within the frame
    int m_nStepCount;
    int m_nFrame;
    uint32_t m_nSeed;
    int m_nResult;          // result of the last frame
    int m_bEndFrame;        // the frame's remaining steps are not run
    // What a stage clear leaves for the play that follows: autosave before the next stage,
    // and the clear mark of the replay.
    int m_bAutoSaveNext = 0;
    int m_bReplayCleared = 0;

    // Collisions: the actors of each faction (hero first, then the characters in list
    // order), rebuilt at every collision pass, with the indexes of their boxes.
    std::vector<std::vector<cGameActor*>> m_vFactionActor;
    cBoxIndex m_aActorShotIndex[SHOT_FACTION_COUNT];
    cBoxIndex m_aActorBodyIndex[SHOT_FACTION_COUNT];
    bool m_abActorShotIndexBuilt[SHOT_FACTION_COUNT] = {};
    bool m_abActorBodyIndexBuilt[SHOT_FACTION_COUNT] = {};
    // Set while the collision pass runs: the vanish command then marks shots done instead of
    // erasing them, and the pass erases them itself.
    int m_bInCollision = 0;
    // The block characters of the character list, rebuilt after the list changes.
    std::vector<cGameChara*> m_vBlockChara, m_vOtherBlockChara;
    bool m_bBlockCharaDirty = true;
    // Characters marked for erasure since the last sweep: a sweep with none walks no list.
    size_t m_nErasePending = 0;

    // Clocks and the clear.
    int m_nPlayFrames = 0;     // frames of play counted for the play time
    int m_nPlayTime = 0;       // hundredths of a second, at most 599999
    int m_bReplayPlay = 0;     // a replay is being played back
    int m_bStartedWithFile = 0;  // test play or a stage named on the command line
    int m_bEditorStarted = 0;
    int m_bRankingEnabled = 0;   // the ranking of the play mode is on
    int m_bStageCleared = 0;     // the stage-clear command marked the stage as cleared
    int m_bRankingEligible = 0, m_bRankingEntered = 0;
    std::vector<int> m_vRankPos = std::vector<int>(5, -1);
    std::vector<int> m_vRankValue = std::vector<int>(5, 0);
    int m_bQuit = 0;           // the game must close
    // Extra-life messages waiting in the message queue (each with its 30-frame wait); the
    // queue itself belongs to the message window.
    int m_nOneUpMessages = 0;
};

// The current stage scene (null while none lives).
extern cStageScene* g_pStageScene;

// Copies a cell record so that an old cell can be put back when a summon fails.
void CopyBlockCell(cPlayCell& target, const cPlayCell& source);
// The item entry a block gives (1 common, 2 stage palette); null for none or a bad index.
const cEdItem* GetPaletteItem(int nSource, int nIndex);
