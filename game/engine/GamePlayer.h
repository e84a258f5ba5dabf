// The hero. The stage scene drives the first player (entry 0 of the player vector) alone;
// the view follows it unless the view scrolls by itself.
#pragma once
#include "game/engine/GameActor.h"
#include "game/shell/input/PadRecord.h"

class cGamePlayer : public cGameActor {
public:
    cGamePlayer();
    cGamePlayer(const cGamePlayer& o);

    void ScaleBoxes(int nScale) override;
    void UpdateBoxX() override;
    void UpdateBoxY() override;
    void OnMovedX() override;
    void OnMovedY() override;
    int MoveX() override;
    int MoveY() override;
    int RunFlow(int nFlag) override;

    void InitFromPlacement(int nId, cEdChara& entry, double x, double y, int nClone);
    void SetFlyKind(int nKind, int bApplySize, int bSavePos, int bAllowRevert);
    int RevertFlyKind();
    void StoreFrameStart() { m_pPrevLandBlock = m_pLandBlock; }

    cHitBox m_ItemBox;
    cPadRecord* m_pInput;
    int m_nJumpHold;
    int m_bJumpReady;
    int m_bNoJump;
    int m_nBlockAction;
    double m_dBlockFactor;
    int m_nBlockActionSteps;
    int m_nBlockItemWait;
    int m_bPosSaved;
    double m_rcSavedPos[4];
    int m_bRevertAllowed;
    int m_nStepCount;
    double m_dInertiaStep;
    int m_bJumpDone;
};

// The input record of each player number (one player: entry 0).
cPadRecord& PlayerInput(int nPlayerNo);
