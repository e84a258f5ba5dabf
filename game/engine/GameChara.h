// A character of a running stage that is not the hero: an enemy, a block character or any
// other computer-driven character, placed or summoned. It carries the item it leaves at its
// defeat.
#pragma once
#include "game/engine/GameActor.h"
#include "game/engine/GameItem.h"

class cGameChara : public cGameActor {
public:
    cGameChara();
    cGameChara(const cGameChara& o);

    void ScaleBoxes(int nScale) override;
    void UpdateBoxX() override;
    void UpdateBoxY() override;
    cGameItem* GetDefeatItem() override { return &m_DefeatItem; }
    void OnMovedX() override;
    void OnMovedY() override;
    int MoveX() override;
    int MoveY() override;
    int RunFlow(int nFlag) override;
    void Jump(cCmdRun* pEntry) override;

    // Sets the character up from an entry (its size corrected to 1 when 0); pHeld is the item
    // it carries, or null.
    void InitFromEntry(int nId, cEdChara& entry, const cGameItem* pHeld, double x, double y, int nClone);
    void SetStartCell(int nCol, int nRow);
    // In range of the view (axes skipped by the appearance range); marks its group.
    int CheckAppear(std::vector<signed char>& vGroupFlags);
    int CheckActive(const std::vector<signed char>& vGroupFlags);
    bool IsBlockChara() const { return m_Chara.m_cBlockChara != 0; }
    // The held item's icon above the character, 32 frames of every 96.
    void DrawBlinkIcon(DDSURFACEDATA* lpTarget);

    cGameItem m_DefeatItem;
    int m_bActing;
    int m_bInRange;
    int m_bAppeared;
    int m_bIgnoreX, m_bIgnoreY;
    int m_nBlinkCount;
    int m_bErasePending = 0;
};

#include "game/engine/NodePool.h"
#include <list>
// The stage's characters, held by value in list nodes (from a pool: see NodePool.h).
typedef std::list<cGameChara, cPoolAllocator<cGameChara>> tCharaList;
