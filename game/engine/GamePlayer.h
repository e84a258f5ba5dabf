// The hero. The stage scene drives the first player (entry 0 of the player vector) alone;
// the view follows it unless the view scrolls by itself.
#pragma once
#include "game/engine/GameActor.h"
#include "game/data/PadRecord.h"
#include "game/engine/BoxView.h"
#include <list>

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
    void Jump(cCmdRun* pEntry) override;

    void InitFromPlacement(int nId, cEdChara& entry, double x, double y, int nClone);
    void SetFlyKind(int nKind, int bApplySize, int bSavePos, int bAllowRevert);
    int RevertFlyKind();
    void StoreFrameStart() { m_pPrevLandBlock = m_pLandBlock; }
    // The objects the hero touches (items that stay on the stage), each at most once.
    bool IsNewContact(const cGameObj* pObj) const;
    // An item's effect commands on the hero: 0, 1 when a command cleared the stage (the rest
    // are skipped), 2 when the hero's HP fell to 0 or below.
    int ApplyItemCmds(std::vector<cEdCmd>& vCmd);
    // The item command "フローの変更": the command's flows added, put in place of the flows of
    // an ID, or those only removed (mode 0, 1, 2); kept for the end of the hero's flow step
    // while that runs.
    void ChangeFlowsByItem(const cEdCmd& cmd, bool bFromItem);
    void RemoveContact(const cGameObj* pObj) { m_lContact.remove(const_cast<cGameObj*>(pObj)); }
    // The four displayed boxes from the stage's settings at their present sizes, the largest
    // first (so that a smaller box stays visible over a larger one).
    void RebuildBoxView();
    // The picked-up item's picture shown above the hero for a moment.
    void ShowItemMessage(int nKind, int nGraphic, int nFrame);
    // The hero, then its displayed boxes; its animation advances unless frozen.
    void Draw(DDSURFACEDATA* lpTarget, bool bFrozen);
    // The dark mask around the hero's sight over the screen (nothing without a sight limit).
    void DrawSightMask(DDSURFACEDATA* lpTarget);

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
    std::list<cGameObj*> m_lContact;
    std::vector<cEdCmd> m_vPendingFlowCmd;
    std::list<std::vector<int>> m_lArrange;
    std::vector<cBoxView> m_vBoxView;
};

// The input record of each player number (one player: entry 0).
cPadRecord& PlayerInput(int nPlayerNo);
