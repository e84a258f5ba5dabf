/*
 * Executes the flow commands that show messages, effects and pictures, change an actor's graphic
 * or animation layers, set the screen effect and colour, switch background layers and start sounds
 * and music. Each executor reads its parameters with CmdParam and updates either the actor or the
 * stage scene's presentation lists of messages, effects and pictures. Each one also reports what
 * it did to the play hooks through Notify. The message, effect and picture commands do nothing
 * without a stage scene or while events are skipped. A paused command stores a wait state and runs
 * the hooks' nested event loop through RunPause. After the loop returns, a paused message or
 * picture looks its entry up again by address before erasing it, because the loop may already have
 * removed it.
 */
#include "game/engine/PresentCmds.h"
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "common/util/Container.h"
#include "common/wnd/BmpFile.h"
#include "game/engine/FlowState.h"
#include "game/engine/GameActor.h"
#include "game/engine/PlayHooks.h"
#include "game/engine/Present.h"
#include "game/engine/Values.h"
#include "model/flow/CmdKinds.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/SysInfoDisplay.h"
#include "game/engine/StageScene.h"
#include "model/database/Database.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include "model/system/SystemIni.h"
#include <cmath>
#include <cstdio>

const char* const PICTURE_LOAD_FAILED_MSG = "%s 読み込み失敗！";

namespace {

// Builds one presentation event for the play hooks from the kind, the actor's object id (or -1
// without an actor), the numbers and an optional text. The vector is moved into the event, not
// copied.
void Notify(int nKind, const cGameActor* pActor, std::vector<int> vValue, const std::string& strText = std::string())
{
    PlayHooks().OnPresent({nKind, pActor ? pActor->m_nObjId : -1, std::move(vValue), strText});
}

// The actor the position kinds of a message name: the actor for 1 to 3, the first player for
// 4 to 6.
cGameActor* MessageSpeaker(cGameActor& actor, int nPos)
{
    if (nPos >= 1 && nPos <= 3) return &actor;
    if (nPos >= 4 && nPos <= 6) return PlayField().FirstPlayer();
    // Any other position, 0 included, names no actor, and callers then store -1 as the speaker.
    return nullptr;
}

// The actor the position kinds of effects and pictures name: the actor for 1, the first
// player for 2.
cGameActor* PositionBase(cGameActor& actor, int nPos)
{
    if (nPos == 1) return &actor;
    if (nPos == 2) return PlayField().FirstPlayer();
    // Kinds 3 to 6 place by coordinates and need no actor. EffectPosition does not use the base
    // for them.
    return nullptr;
}

// Columns of the longest line and number of lines of a text (bytes of code page 932, so a
// full-width character takes two columns).
void TextGrid(const std::string& s, int& nCols, int& nRows)
{
    nCols = 0;
    // An empty text still counts as one row of zero columns.
    nRows = 1;
    int n = 0;
    for (char c : s) {
        // Carriage returns are skipped, so a CRLF break counts once and adds no column.
        if (c == '\r') continue;
        if (c == '\n') {
            nRows++;
            n = 0;
            continue;
        }
        // For example, "ab\ncde" gives 3 columns and 2 rows: the first line peaks at 2, then the
        // newline resets the count and the second line reaches 3.
        if (++n > nCols) nCols = n;
    }
}


// Display time kind 0 waits for the advance key, 2 for the frames; a picture or message shown
// until the stage ends has no end of its own, so its pause ends with the key as well.
cWaitState PauseFor(int nMode, int nTimeKind, int nFrames)
{
    cWaitState w;
    w.m_nMode = nMode;
    // Every kind but 2 waits for the key, and the frame count stays 0 for those kinds.
    w.m_bKey = nTimeKind != 2;
    w.m_nFrames = nTimeKind == 2 ? nFrames : 0;
    return w;
}

void ReleasePicture(const cPictureRun& pic)
{
    // Hands the picture's surface back to the hooks. Callers do this before they erase or
    // overwrite the list entry that holds it.
    PlayHooks().ReleasePicture(pic);
}

}  // namespace

// The nested frame loop of a paused command; the wait state is cleared when it returns.
void RunPause(cStageScene& scene, const cWaitState& wait)
{
    scene.m_Present.m_Wait = wait;
    PlayHooks().RunEventLoop(scene);
    scene.m_Present.m_Wait.Clear();
}

bool cMessage::OffersOptions() const
{
    // The size check keeps a short parameter list from being read past its end. Options are
    // offered only when parameter 19 is set and the text holds the "#R" marker.
    return m_vParam.size() > 19 && m_vParam[19] != 0 && m_strText.find("#R") != std::string::npos;
}

// Gives the field position of the top left of a w by h box for a position kind. Kinds 1 and 2
// centre the box on the base actor, kinds 3 to 6 place it by cell or pixel coordinates, and any
// other kind centres it on a 640 by 480 screen. The offsets are added last.
void EffectPosition(int nKind, int nUnit, int nX, int nY, int nOffX, int nOffY, int w, int h, cGameActor* pBase,
                    int& nOutX, int& nOutY)
{
    const cPlayField& f = PlayField();
    double sx = f.m_AxisX.m_dPos, sy = f.m_AxisY.m_dPos;
    double ox = f.m_AxisX.m_nBase, oy = f.m_AxisY.m_nBase;  // the stage's first pixel
    // Unit 0 counts in 32-pixel blocks; any other unit counts in pixels.
    bool bBlocks = nUnit == 0;
    double x = 0, y = 0;
    switch (nKind) {
    case 1:
    case 2:
        if (pBase) {
            // The base actor's screen rectangle is refreshed first, so its centre is current for
            // this frame.
            pBase->UpdateScreenRect();
            x = sx + pBase->CenterX() - w / 2;
            y = sy + pBase->CenterY() - h / 2;
            break;
        }
        // Without the actor it names: the screen's centre.
        x = sx + 320 - w / 2;
        y = sy + 240 - h / 2;
        break;
    case 3:
    case 4:
    case 5:
    case 6: {
        // Kinds 3 and 4 measure from the view's top left (sx, sy); kinds 5 and 6 measure from the
        // stage's first pixel (ox, oy).
        double bx = nKind <= 4 ? sx : ox, by = nKind <= 4 ? sy : oy;
        x = bx + (bBlocks ? nX * 32 : nX);
        y = by + (bBlocks ? nY * 32 : nY);
        // Kinds 4 and 6 centre the box on the point, which in block units is the block's middle.
        // For example, block (2,1) with a 64 by 32 box under kind 4 gives x = sx + 64 + 16 - 32 =
        // sx + 48 and y = sy + 32 + 16 - 16 = sy + 32.
        if (nKind == 4 || nKind == 6) {
            x += (bBlocks ? 16 : 0) - w / 2;
            y += (bBlocks ? 16 : 0) - h / 2;
        }
        break;
    }
    default:
        x = sx + 320 - w / 2;
        y = sy + 240 - h / 2;
        break;
    }
    // The cast truncates toward zero, so a negative fractional position moves up toward zero.
    nOutX = (int)(x + nOffX);
    nOutY = (int)(y + nOffY);
}

int EffectShownWidth(int nWidth, int nPercent)
{
    double d = nWidth * (double)nPercent * 0.01;
    // Rounds half away from zero: 33 pixels at 50 percent is 16.5 and gives 17, and -33 gives -17.
    d = d >= 0 ? std::floor(d + 0.5) : std::ceil(d - 0.5);
    return (int)d;
}

bool ReadPictureSize(const std::string& strFile, int& nWidth, int& nHeight)
{
    // Only the headers are read (up to BMP_HEAD_BYTES bytes) along with the file's size, and the
    // file is closed before the check.
    FILE* fp = fopen(strFile.c_str(), "rb");
    if (!fp) return false;
    BYTE head[BMP_HEAD_BYTES] = {};
    size_t n = fread(head, 1, sizeof(head), fp);
    long long nSize = BmpFileSize(fp);
    fclose(fp);
    sBmpLayout layout;
    // The count of bytes actually read is passed on, so a truncated header can be rejected. On
    // failure nWidth and nHeight are left untouched.
    if (CheckBmpHeaders(head, n, nSize, layout) != BMP_OK) return false;
    nWidth = layout.nWidth;
    nHeight = layout.nHeight;
    return true;
}

bool PictureInSysMem(bool bDirect3D, bool bDirectDraw, int nSize, int bVideoStretch, int nFreeMB, int nTotalMB)
{
    if (bDirect3D || !bDirectDraw) return false;
    if (nSize != 100 && !bVideoStretch) return true;
    if (nTotalMB <= 0) return false;
    // For example, 15 MB free of 100 is 15 percent, which is below 20, so the picture goes to
    // system memory. The product is formed in 64 bits, so free memory times 100 cannot overflow.
    return (long long)nFreeMB * 100 / nTotalMB < 20;
}

// --- kind 19 ---------------------------------------------------------------------------------

void ExecMessageCmd(cGameActor& actor, cCmdRun& entry)
{
    // With an id (parameter 12), a message of that id is looked up. Parameter 15 then erases it,
    // and otherwise the new message replaces it. Parameter 8 pauses the flow until the key is
    // pressed or the frames run out.
    cStageScene* pScene = g_pStageScene;
    if (!pScene || pScene->m_bEventSkip) return;
    std::list<cMessage>& list = pScene->m_Present.m_lMessage;
    cFlowState* pFlow = PlayField().m_pCurFlow;
    const cEdCmd& cmd = *entry.m_pCmd;

    int bUseId = CmdParam(entry, 12);
    auto old = list.end();
    if (bUseId) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->m_nId == CmdParam(entry, 13)) {
                old = it;
                break;
            }
        if (CmdParam(entry, 15)) {
            // An erase: shows nothing, whether or not that message was there.
            if (old != list.end()) {
                Notify(FlowCmd::Message, &actor, {1, old->m_nId});
                list.erase(old);
            }
            return;
        }
    }

    cMessage msg;
    msg.m_strText = cmd.m_strText;
    msg.m_vParam = cmd.m_vParam;
    msg.m_nId = bUseId ? CmdParam(entry, 13) : -1;
    // Parameter 17 shows the message for a single frame. Otherwise parameter 7 is in tenths of a
    // second at six frames each, so 5 gives 30 frames.
    msg.m_nFrames = CmdParam(entry, 17) ? 1 : CmdParam(entry, 7) * 6;
    cGameActor* pSpeaker = MessageSpeaker(actor, CmdParam(entry, 0));
    msg.m_nSpeakerId = pSpeaker ? pSpeaker->m_nObjId : -1;
    // A message of an item's list goes by the list's flag, a flow's by the flow's.
    const cPlayField& f = PlayField();
    msg.m_bMsgDone = f.m_nItemCmdDepth > 0 ? f.m_bItemMsgShown : pFlow ? pFlow->m_bMsgDone : 0;
    TextGrid(msg.m_strText, msg.m_nCols, msg.m_nRows);

    std::list<cMessage>::iterator it;
    // A message with the same layout overwrites the old node and keeps its place in the list. Any
    // other message erases the old one and is appended at the end.
    if (old != list.end() && old->SameLayout(msg)) {
        *old = msg;
        it = old;
    } else {
        if (old != list.end()) list.erase(old);
        it = list.insert(list.end(), msg);
    }
    // Reports the values from the stored entry, so the id and frames are the ones now in the list.
    Notify(FlowCmd::Message, &actor, {0, it->m_nId, it->m_nFrames, it->m_nSpeakerId}, it->m_strText);

    // Without parameter 8 the message stays in the list and the command returns at once.
    if (!CmdParam(entry, 8)) return;
    int nTimeKind = CmdParam(entry, 6);
    // The message sound plays only for a key wait, and only while the m_bMsgDone flag taken from
    // the item list or flow above is clear.
    if (nTimeKind == 0 && !msg.m_bMsgDone) PlaySE(SE_MESSAGE);
    cWaitState w = PauseFor(WAIT_MESSAGE, nTimeKind, it->m_nFrames);
    // The wait points at the list node. Nodes of a std::list keep their address while other
    // entries are added or removed.
    w.m_pMessage = &*it;
    w.m_pFlow = pFlow;
    RunPause(*pScene, w);
    // The loop may have let the message window drop the message: look for it again.
    for (auto m = list.begin(); m != list.end(); ++m) {
        if (&*m != w.m_pMessage) continue;
        // Parameter 20 asks for the choice. It goes into the flow's first return value and the
        // second is zeroed, but only when the message offers options and a flow is running.
        if (m->OffersOptions() && CmdParam(entry, 20) && pFlow) {
            pFlow->m_nRetA = m->m_nChoice;
            pFlow->m_nRetB = 0;
        }
        // Once found, the paused message is erased, so it does not outlive its command.
        list.erase(m);
        break;
    }
}

// --- kinds 26 to 28 --------------------------------------------------------------------------

void ExecGraphicCmd(cGameActor& actor, cCmdRun& entry)
{
    // Parameter 0 is the graphic kind, 1 the number and 2 the shift. The casts keep only the low 8
    // and 16 bits, while m_nGraphic keeps the full number.
    actor.m_Chara.m_cGraphicKind = (signed char)CmdParam(entry, 0);
    actor.m_Chara.m_sGraphicNo = (short)CmdParam(entry, 1);
    actor.m_Chara.m_sGraphicShift = (short)CmdParam(entry, 2);
    actor.m_nGraphic = CmdParam(entry, 1);
}

void ExecAnimeSetCmd(cGameActor& actor, cCmdRun& entry) { actor.SetAnimeSet(CmdParam(entry, 0), 0); }

void ExecAnimeCmd(cGameActor& actor, cCmdRun& entry)
{
    int nAnime = CmdParam(entry, 0);
    const cFlowState* pFlow = PlayField().m_pCurFlow;
    // The flow's animation key tags the new layer, and is -1 when no flow runs.
    int nKey = pFlow ? (int)pFlow->m_nAnimKey : -1;
    if (CmdParam(entry, 1)) {
        // Parameter 1 removes this animation's layers from the actor instead of adding one.
        RemoveAnimLayersOfAnime(actor.m_lAnimLayer, nAnime);
    } else {
        // The newest untimed layer is the one that shows: it goes to the front.
        cAnimLayer l;
        l.SetAnime(nAnime);
        l.m_nAnimKey = nKey;
        l.m_Anime.Start(0, true);
        actor.m_lAnimLayer.push_front(l);
    }
    Notify(FlowCmd::Anime, &actor, {nAnime, CmdParam(entry, 1), nKey});
}

// --- kinds 29 to 31 --------------------------------------------------------------------------

void ExecEffectCmd(cGameActor& actor, cCmdRun& entry)
{
    // Effect 0 clears the scene's effect list. Any other effect is scaled by parameter 7, placed
    // by EffectPosition and appended. With parameter 8 the command then waits for the effect's
    // full length.
    cStageScene* pScene = g_pStageScene;
    if (!pScene || pScene->m_bEventSkip) return;
    std::list<cEffectRun>& list = pScene->m_Present.m_lEffect;
    int nEffect = CmdParam(entry, 0);
    if (nEffect == 0) {
        list.clear();
        Notify(FlowCmd::Effect, &actor, {0});
        return;
    }
    // VecAt takes the effect's record from the database by its number.
    const cEdEffect& e = VecAt(g_Database.m_vEffect, nEffect);
    cEffectRun run;
    run.m_nEffect = nEffect;
    run.m_nW = EffectShownWidth(e.m_nWidth, CmdParam(entry, 7));
    run.m_nH = PercentOf(e.m_nHeight, CmdParam(entry, 7));
    EffectPosition(CmdParam(entry, 1), CmdParam(entry, 9), CmdParam(entry, 2), CmdParam(entry, 3), CmdParam(entry, 4), CmdParam(entry, 5), run.m_nW, run.m_nH,
                   PositionBase(actor, CmdParam(entry, 1)), run.m_nX, run.m_nY);
    run.m_bFront = CmdParam(entry, 6);
    run.m_bPause = CmdParam(entry, 8);
    list.push_back(run);
    Notify(FlowCmd::Effect, &actor, {nEffect, run.m_nX, run.m_nY, run.m_nW, run.m_nH, run.m_bFront, run.m_bPause});
    if (!run.m_bPause) return;
    long long nFrames = 0;
    // Each frame's time is in tenths of a second at six frames each. The sum is kept in 64 bits so
    // that a long effect cannot overflow before the clamp.
    for (const cEdEffectFrame& fr : e.m_vFrame) nFrames += (long long)fr.m_nTime * 6;
    cWaitState w;
    w.m_nMode = WAIT_EFFECT;
    // The total is held to INT_MAX. For example, frame times 10 and 5 give 60 + 30 = 90 frames.
    w.m_nFrames = nFrames > 0x7fffffff ? 0x7fffffff : (int)nFrames;
    // This command does not erase the effect after its pause.
    RunPause(*pScene, w);
}

void ExecCharaEffectCmd(cGameActor& actor, cCmdRun& entry)
{
    actor.m_Effect.Start(CmdParam(entry, 0), CmdParam(entry, 1), CmdParam(entry, 2));
    Notify(FlowCmd::CharaEffect, &actor, {CmdParam(entry, 0), CmdParam(entry, 1), CmdParam(entry, 2)});
}

void ExecScreenEffectCmd(cGameActor& actor, cCmdRun& entry)
{
    // Without a stage scene nothing is stored, but the hooks are still notified.
    if (g_pStageScene) {
        cPresentState& ps = g_pStageScene->m_Present;
        // The number, play type and loop flag are kept beside the running effect that Start sets
        // up.
        ps.m_nScreenEffect = CmdParam(entry, 0);
        ps.m_nScreenEffectRun = CmdParam(entry, 1);
        ps.m_nScreenEffectLoop = CmdParam(entry, 2);
        ps.m_ScreenEffect.Start(CmdParam(entry, 0), CmdParam(entry, 1), CmdParam(entry, 2));
    }
    Notify(FlowCmd::ScreenEffect, &actor, {CmdParam(entry, 0), CmdParam(entry, 1), CmdParam(entry, 2)});
    // With no screen effect left, drawing goes straight to the back buffer again.
    if (CmdParam(entry, 0) == 0 && lpDTCon && lpDTCon->bBackRedirect) DDSetBackRedirect(FALSE);
}

// --- kind 32 ---------------------------------------------------------------------------------

void ExecPictureCmd(cGameActor& actor, cCmdRun& entry)
{
    // With an id (parameters 12 and 13), the command works on the picture of that id. Picture 0
    // erases that picture or, without an id, every picture in the list.
    cStageScene* pScene = g_pStageScene;
    if (!pScene || pScene->m_bEventSkip) return;
    std::list<cPictureRun>& list = pScene->m_Present.m_lPicture;
    int bUseId = CmdParam(entry, 12), nId = CmdParam(entry, 13);
    // Only pictures shown with an id are found, so a picture without an id is never matched here.
    auto findId = [&]() {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->m_bUseId && it->m_nId == nId) return it;
        return list.end();
    };

    int nPicture = CmdParam(entry, 0);
    if (nPicture == 0) {
        if (!bUseId) {
            // Each surface is released before the list is cleared.
            for (const cPictureRun& p : list) ReleasePicture(p);
            list.clear();
            Notify(FlowCmd::Picture, &actor, {0, -1});
        } else {
            auto it = findId();
            if (it != list.end()) {
                ReleasePicture(*it);
                list.erase(it);
            }
            // The erase is reported even when no picture had that id.
            Notify(FlowCmd::Picture, &actor, {0, nId});
        }
        return;
    }

    const cEdPicture& rec = VecAt(g_Database.m_vPicture, nPicture);
    auto old = bUseId ? findId() : list.end();
    cPictureRun pic;
    pic.m_nPicture = nPicture;
    pic.m_strFile = rec.m_strPath;
    pic.m_nSize = CmdParam(entry, 7);
    int nFree = 0, nTotal = 0;
    // Video memory is queried only under DirectDraw. Otherwise both values stay 0, and
    // PictureInSysMem returns before reading them.
    if (DDIsDirectDraw()) SysInfoVidMem(&nFree, &nTotal);
    pic.m_bSysMem = PictureInSysMem(DDIsDirect3D(), DDIsDirectDraw(), pic.m_nSize, g_IniSettings.DD_VideoStretch, nFree,
                                    nTotal);
    // When the same file comes under the same id, the loaded surface, size and memory choice are
    // taken over instead of loading the file again.
    bool bKeepSurface = old != list.end() && old->m_strFile == pic.m_strFile;
    if (bKeepSurface) {
        pic.m_nW = old->m_nW;
        pic.m_nH = old->m_nH;
        pic.m_bSysMem = old->m_bSysMem;
        pic.m_lpSD = old->m_lpSD;
    } else if (!ReadPictureSize(pic.m_strFile, pic.m_nW, pic.m_nH) || !PlayHooks().LoadPicture(pic)) {
        // The box shows even when the report log cannot be written.
        LogBoth(PICTURE_LOAD_FAILED_MSG, pic.m_strFile.c_str());
        ErrorBoxF(PICTURE_LOAD_FAILED_MSG, pic.m_strFile.c_str());
        // A failed load returns before anything is changed, so an old picture of that id stays
        // shown and keeps its surface.
        return;
    }
    // The old surface is released only after the new one has loaded, and never when it is being
    // reused.
    if (old != list.end() && !bKeepSurface) ReleasePicture(*old);

    pic.m_nPos = CmdParam(entry, 1);
    pic.m_nUnit = CmdParam(entry, 15);
    pic.m_nX = CmdParam(entry, 2);
    pic.m_nY = CmdParam(entry, 3);
    pic.m_nOffX = CmdParam(entry, 4);
    pic.m_nOffY = CmdParam(entry, 5);
    pic.m_bFollowScreen = CmdParam(entry, 11);
    pic.m_bFront = CmdParam(entry, 6);
    pic.m_nTimeKind = CmdParam(entry, 8);
    // Frames work as for messages: parameter 14 gives one frame, otherwise parameter 9 times six.
    pic.m_nFrames = CmdParam(entry, 14) ? 1 : CmdParam(entry, 9) * 6;
    pic.m_bPause = CmdParam(entry, 10);
    cGameActor* pBase = PositionBase(actor, pic.m_nPos);
    pic.m_nBaseId = pBase ? pBase->m_nObjId : -1;
    // Placed once at the character, unless the old rule of following it holds.
    pic.m_bFollowBase = pBase && g_System.m_bCompat832PictureFollow;
    pic.m_bUseId = bUseId;
    pic.m_nId = nId;
    // For example, a 200 by 100 picture at size 50 is placed as a 100 by 50 box.
    int w = EffectShownWidth(pic.m_nW, pic.m_nSize), h = PercentOf(pic.m_nH, pic.m_nSize);
    EffectPosition(pic.m_nPos, pic.m_nUnit, pic.m_nX, pic.m_nY, pic.m_nOffX, pic.m_nOffY, w, h, pBase, pic.m_nStageX,
                   pic.m_nStageY);

    std::list<cPictureRun>::iterator it;
    // Overwriting the old node keeps the picture's place in the list.
    if (old != list.end()) {
        *old = pic;
        it = old;
    } else {
        it = list.insert(list.end(), pic);
    }
    Notify(FlowCmd::Picture, &actor,
           {nPicture, pic.m_nStageX, pic.m_nStageY, pic.m_nW, pic.m_nH, bUseId ? nId : -1, pic.m_bSysMem}, pic.m_strFile);

    // Without a pause the picture stays in the list until another command erases it.
    if (!pic.m_bPause) return;
    const cPictureRun* pShown = &*it;
    RunPause(*pScene, PauseFor(WAIT_PICTURE, pic.m_nTimeKind, pic.m_nFrames));
    // Erased after its pause; the loop may have erased it already.
    for (auto p = list.begin(); p != list.end(); ++p) {
        if (&*p != pShown) continue;
        ReleasePicture(*p);
        list.erase(p);
        break;
    }
}

// --- kinds 33 to 36 --------------------------------------------------------------------------

void ExecScreenColorCmd(cGameActor& actor, cCmdRun& entry)
{
    int anParam[8];
    // The eight parameters are passed in the order Set reads them. The scene's colour changes only
    // when a scene exists, while the raw parameters go to the hooks either way.
    for (int i = 0; i < 8; i++) anParam[i] = CmdParam(entry, i);
    if (g_pStageScene) g_pStageScene->m_Present.m_ScreenColor.Set(anParam);
    Notify(FlowCmd::ScreenColor, &actor, entry.m_pCmd->m_vParam);
}

void ExecBackCmd(cGameActor& actor, cCmdRun& entry)
{
    // Layers count from 1; any other number is ignored.
    int i = CmdParam(entry, 0) - 1;
    if (i < 0 || (size_t)i >= g_Stage.m_vBack.size()) return;
    int& bShown = g_Stage.m_vBack[(size_t)i].m_bShown;
    // Parameter 1 set to 0 shows the layer, 1 hides it and 2 toggles it. Any other value changes
    // nothing and reports nothing.
    switch (CmdParam(entry, 1)) {
    case 0: bShown = 1; break;
    case 1: bShown = 0; break;
    case 2: bShown = !bShown; break;
    default: return;
    }
    // Reports the layer number counted from 1 again, together with its new state.
    Notify(FlowCmd::Back, &actor, {i + 1, bShown});
}

void ExecSoundCmd(cGameActor& actor, cCmdRun& entry)
{
    // A command flagged to sound only on screen is dropped while its actor is off screen.
    if (entry.m_pCmd->m_cSoundOnlyOnScreen && !actor.m_bOnScreen) return;
    PlayUserSE(CmdParam(entry, 0));
}

void ExecBgmCmd(cGameActor&, cCmdRun& entry) { SendMusicRequest(CmdParam(entry, 0), CmdParam(entry, 1)); }
