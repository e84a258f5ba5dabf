// The play field that the runtime objects move in: the two view axes and the play grid of
// block cells. The stage scene is the play field of the current stage; the runtime objects
// reach it through PlayField().
#pragma once
#include "game/engine/ScrollAxis.h"
#include "game/engine/FlowState.h"
#include "model/palette/PaletteEntry.h"
#include <functional>
#include <memory>
#include <vector>

class cCmdRun;
class cFlowState;
class cGameActor;

// One cell of the play grid: a copy of its block entry and whether the block's appearance
// conditions have been met once.
struct cPlayCell {
    cEdBlock m_Block;
    int m_bCondMet = 0;
};

// Block hit kinds of cEdBlock::IsActive.
enum eBlockHit { BLOCKHIT_NONE = 0, BLOCKHIT_SOLID = 1, BLOCKHIT_DEADLY = 2 };

// What the block tests of a step ask of a cell, one byte per cell beside the grid: the tests
// read it instead of the whole block record. 0 no hit; CELLHIT_ASK the record must answer
// (appearance conditions, which latch, or values outside the code); otherwise the hit kind
// (1..3) in the low two bits and the faction it lets pass plus one (0 none) above them.
typedef unsigned char tCellHit;
const tCellHit CELLHIT_ASK = 0xFF;
class cPlayField {
public:
    cPlayField();
    virtual ~cPlayField();
    cPlayField(const cPlayField&) = delete;
    cPlayField& operator=(const cPlayField&) = delete;

    // Grid index of a play-grid cell (border included).
    int CellIndex(int nCol, int nRow) const { return (nRow << m_AxisX.m_nShift) + nCol; }
    bool IsCellInside(int nCol, int nRow) const;
    // The cell through the checked access (a bad index is reported and cell 0 is used).
    cPlayCell& Cell(int nIndex);
    cPlayCell& CellAt(int nCol, int nRow) { return Cell(CellIndex(nCol, nRow)); }
    // cEdBlock::IsActive: the block's hit kind for a faction while its appearance conditions
    // hold; 0 when they fail or when the block lets that faction pass.
    int BlockHit(int nIndex, int nFaction)
    {
        if ((size_t)nIndex < m_vCellHit.size()) {
            const tCellHit h = m_vCellHit[(size_t)nIndex];
            if (h == 0) return 0;
            if (h != CELLHIT_ASK) return (h >> 2) != 0 && (h >> 2) == nFaction + 1 ? 0 : (h & 3);
        }
        return BlockHit(Cell(nIndex), nFaction);
    }
    int BlockHit(cPlayCell& cell, int nFaction);
    int BlockHitAt(int nCol, int nRow, int nFaction) { return BlockHit(CellIndex(nCol, nRow), nFaction); }
    // The appearance conditions of a cell's block, for the first player: empty conditions
    // hold, latched ones hold once met, a first success latches the cell.
    virtual bool CheckBlockConds(cPlayCell& cell);

    // The first player: the hero that targets, rewards and key conditions name (null: none).
    virtual cGameActor* FirstPlayer() { return nullptr; }

    // Sizes the grid for a stage of nWidth x nHeight cells with its border, all cells empty.
    // false when the memory runs out.
    bool ResetGrid(int nWidth, int nHeight);
    // A cell's block changes only through SetCellBlock, or is followed by SyncCell: the hit
    // array must follow every change of a cell's block.
    void SetCellBlock(int nIndex, const cEdBlock& b);
    void SyncCell(int nIndex);

    cScrollAxis m_AxisX;
    cScrollAxis m_AxisY;
    // The actor whose flows run now, and the request its commands leave when they remove
    // another actor or empty its HP (cleared at the start of every flow run).
    cGameActor* m_pCurActor = nullptr;
    int m_nDefeatCheck = 0;
    // The flow whose command runs now and that command's entry (null outside a flow step).
    cFlowState* m_pCurFlow = nullptr;
    cCmdRun* m_pCurCmd = nullptr;
    // An item's command list has shown a message: its next message opens without its opening
    // and its pause sound (what a flow keeps in its own state).
    int m_bItemMsgShown = 0;
    // An item's command list runs now: its messages go by the list's flag above, also when the
    // item came from a flow's item getting command and that flow stays current.
    int m_nItemCmdDepth = 0;
    // Forgets the current actor, flow and command: before any actor may go away, and at every
    // return from a flow run, so that nothing later writes through a stale pointer.
    void ClearCurrent()
    {
        m_pCurActor = nullptr;
        m_pCurFlow = nullptr;
        m_pCurCmd = nullptr;
    }
    // The drawing that shows this field keeps a mask of the hero's sight: a command that changes
    // an actor's sight tells it here (nothing is told while no drawing is attached).
    std::function<void(const cGameActor&)> m_fnSightChanged;
    void SightChanged(const cGameActor& a)
    {
        if (m_fnSightChanged) m_fnSightChanged(a);
    }
    // The flows installed for actors, by the flows they were installed from: actors made from
    // equal flows share one copy (see cGameActor::Flows). Null when none is kept.
    std::shared_ptr<tFlowList> FindSharedFlows(const tFlowList& vSource) const;
    void KeepSharedFlows(const tFlowList& vSource, const std::shared_ptr<tFlowList>& pFlows);
    // The stage variables and the stage's clock, which conditions and status operations read.
    std::vector<int> m_vStageVar;
    int m_nTimeLeft = 999;
    int m_bNoTimeLimit = 1;
    // The data version of the replay file being played back; 0 in a live play. Plays recorded
    // by old versions are repeated with the rules they were recorded under.
    int m_nReplayVersion = 0;
    // The cells: the field's own, or the stage's block cells for the stage scene's field.
    std::vector<cPlayCell>& m_vGrid;
    std::vector<tCellHit> m_vCellHit;  // one per grid cell
    int m_nGridRows;

protected:
    // A field whose cells are held elsewhere (the stage's block cells).
    explicit cPlayField(std::vector<cPlayCell>& vGrid);

private:
    std::vector<cPlayCell> m_vOwnGrid;
    struct sSharedFlows {
        tFlowList m_vSource;
        std::shared_ptr<tFlowList> m_pFlows;
    };
    // A few hundred entries at most: a stage has that many kinds of character at most, and
    // a look-up walks them.
    static const size_t MAX_SHARED_FLOWS = 256;
    std::vector<sSharedFlows> m_vSharedFlows;
};

// The play field of the current stage (one exists while a stage scene lives). Inline: every
// step of every actor asks for it; without a scene, an empty field to wind down with.
extern cPlayField* g_pPlayField;
cPlayField& EmptyPlayField();
inline cPlayField& PlayField() { return g_pPlayField ? *g_pPlayField : EmptyPlayField(); }
void SetPlayField(cPlayField* pField);

// A grid cell as the actors remember it (the block under the feet, the block landed on).
typedef cPlayCell* tBlockRef;
