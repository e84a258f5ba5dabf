#include "game/engine/ShotCmds.h"
#include "game/engine/FlowState.h"
#include "game/engine/GameActor.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/ShotList.h"
#include "game/engine/ShotSummon.h"
#include "game/engine/StageScene.h"
#include <algorithm>

namespace {

// The running flow's start key, which the input direction of a launch reads.
int StartKey()
{
    const cFlowState* pFlow = PlayField().m_pCurFlow;
    return pFlow ? pFlow->m_nStartKey : 0;
}

// The command's sound, unless it is kept to actors on screen and this one is not.
void CmdSound(const cGameActor& actor, const cEdCmd& cmd)
{
    if (cmd.m_sSound == 0) return;
    if (cmd.m_cSoundOnlyOnScreen && !actor.m_bOnScreen) return;
    PlayUserSE(cmd.m_sSound);
}

// Repeating commands act once per tenth of a second: at tick 0, the tick wrapping at 6 x b.
void AdvanceWrapping(cCmdRun& entry)
{
    int nTenth = 6 * ShotStepsPerFrame();
    if (++entry.m_nTick >= nTenth) entry.m_nTick = 0;
}

// The command's shot record and the scene, when both exist.
const cEdShot* ShotRecord(const cCmdRun& entry)
{
    if (!entry.m_pCmd || !g_pStageScene) return nullptr;
    return entry.m_pCmd->m_pShot.get();
}

typedef void (*tLaunch)(cStageScene&, cGameActor&, const cEdShot&, int);

void RepeatLaunch(cGameActor& actor, cCmdRun& entry, tLaunch pfnLaunch)
{
    if (entry.m_nTick == 0) {
        const cEdShot* r = ShotRecord(entry);
        if (r) {
            CmdSound(actor, *entry.m_pCmd);
            pfnLaunch(*g_pStageScene, actor, *r, StartKey());
        }
    }
    AdvanceWrapping(entry);
}

}  // namespace

void ExecJumpCmd(cGameActor& actor, cCmdRun& entry)
{
    actor.m_bFixScreenX = actor.m_bFixScreenY = 0;
    // The jumped flag belongs to one run of the command: a flow that runs the command again
    // (a key pressed anew, a flow that repeats) may jump again.
    if (entry.m_nTick == 0) entry.m_nCount = 0;
    actor.Jump(&entry);
    if (entry.m_nTick < 0x7fffffff) entry.m_nTick++;
}

void ExecShotCmd(cGameActor& actor, cCmdRun& entry) { RepeatLaunch(actor, entry, LaunchShots); }
void ExecSummonBlockCmd(cGameActor& actor, cCmdRun& entry) { RepeatLaunch(actor, entry, LaunchSummonBlock); }
void ExecSummonCharaCmd(cGameActor& actor, cCmdRun& entry) { RepeatLaunch(actor, entry, LaunchSummonChara); }
void ExecSummonItemCmd(cGameActor& actor, cCmdRun& entry) { RepeatLaunch(actor, entry, LaunchSummonItem); }

void ExecSwordCmd(cGameActor& actor, cCmdRun& entry)
{
    // One swing however long the command lasts: the tick never wraps.
    if (entry.m_nTick == 0) {
        const cEdShot* r = ShotRecord(entry);
        if (r) {
            CmdSound(actor, *entry.m_pCmd);
            BuildSword(*g_pStageScene, actor, *r);
        }
    }
    if (entry.m_nTick < 0x7fffffff) entry.m_nTick++;
}

cGameShot& BuildSword(cStageScene& scene, cGameActor& owner, const cEdShot& r)
{
    // No velocity: the sword takes its owner's facing.
    cShotLaunch L;
    L.Clear();
    cGameShot sword;
    sword.Setup(scene.m_nNextShotId, owner, SWORD_CMD_KIND, r, L);
    // Links are made on the copy in the list; the temporary must not unlink anything.
    sword.m_pOwner = nullptr;
    sword.m_pTarget = nullptr;
    cGameShot& s = AddShot(scene, sword);
    scene.m_nNextShotId++;
    s.m_pOwner = &owner;
    s.m_pTarget = nullptr;  // a sword has no target
    auto& v = owner.m_vShotLink;
    if (std::none_of(v.begin(), v.end(), [&](const cShotLink& l) { return l.m_pShot == &s && l.m_nKind == 4; }))
        v.push_back({&s, 4});
    return s;
}
