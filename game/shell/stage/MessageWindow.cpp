/*
 * Runs the stage scene's messages once per frame, both command text windows and rising icons.
 * SetFromCommand or SetIcon fill a window's members. Prepare then lays out and measures the text
 * and renders it into an entry of the shared message surface list. Each frame, Draw counts time
 * down, refreshes variables, asks Place for the screen position and blits the surface with its
 * choice cursor. DrawMessages drives every window in list order and erases those whose Draw
 * returns true, by which point the surface entry has been given back.
 */
#include "game/shell/stage/MessageWindow.h"
#include "common/log/Log.h"
#include "game/engine/Present.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/graphics/SysInfoDisplay.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/StageResources.h"
#include "game/engine/StageScene.h"

namespace {

// Draw scales the opening frame by m_dOpening * 0.05, which reaches 1 at this count.
const int OPENING_FRAMES = 20;
const int LIFE_ICON_FRAMES = 30;

// A parameter the command did not give reads as 0.
int Param(const std::vector<int>& v, size_t k) { return k < v.size() ? v[k] : 0; }

// Modes whose place is on the stage unless they follow the screen.
bool StagePinned(int nMode) { return nMode == 0 || nMode == 7 || nMode == 8; }
bool FollowsObject(int nMode) { return nMode >= 1 && nMode <= 6; }

}  // namespace

POINT MessagePosition(int nMode, int nUnit, int x, int y, int ox, int oy, int w, int h, const sMessageView& v,
                      const sMessageAnchor* pA)
{
    POINT pt = {0, 0};
    const bool bCells = nUnit == 0;
    switch (nMode) {
    case 1: case 2: case 3: case 4: case 5: case 6: {
        sMessageAnchor a;
        if (pA) a = *pA;
        // Centres the window on the anchor's drawn box, in pixels from the view's position; with
        // no anchor, the zero defaults are used.
        pt.x = ox + (int)(a.x - (int)v.vx) + a.w / 2 - w / 2 - a.dx;
        pt.y = (int)(a.y - (int)v.vy) + oy - a.dy;
        if (nMode == 1 || nMode == 4) pt.y -= h;
        else if (nMode == 2 || nMode == 5) pt.y += a.h + 1;
        else pt.y += a.h / 2 - h / 2;
        break;
    }
    case 7:
        pt.x = bCells ? ox + 32 * x : ox + x;
        pt.y = bCells ? oy + 32 * y : oy + y;
        break;
    case 8:
        // In cells, the window centres on the cell's middle. x 2, w 100 gives 64 + ox - 50 + 16 =
        // 30 + ox.
        pt.x = bCells ? 32 * x + ox - w / 2 + 16 : x + ox - w / 2;
        pt.y = bCells ? 32 * y + oy - h / 2 + 16 : y + oy - h / 2;
        break;
    case 9:
    case 10:
        if (bCells) {
            // Stage places count from the border cells before the view is taken off. nBorderX 10,
            // x 3, vx 200 gives 416 - 200 = 216 + ox.
            pt.x = (int)((v.nBorderX + x) * 32.0 + ox - v.vx);
            pt.y = (int)((v.nBorderY + y) * 32.0 + oy - v.vy);
        } else {
            pt.x = (int)(32.0 * v.nBorderX + ox + x - v.vx);
            pt.y = (int)(32.0 * v.nBorderY + oy + y - v.vy);
        }
        if (nMode == 10) {
            pt.x -= w / 2;
            pt.y -= h / 2;
            if (bCells) {
                pt.x += 16;
                pt.y += 16;
            }
        }
        break;
    default:
        // Every other mode, 0 included, centres on the 640 x 480 screen.
        pt.x = 320 - w / 2 + ox;
        pt.y = 240 - h / 2 + oy;
        break;
    }
    return pt;
}

void KeepMessageInside(int& px, int& py, int w, int h)
{
    // The top 20 rows stay clear. A window with w 100 at px 560 overhangs 638 and moves to 540.
    if (px < 0) px = 0;
    if (px + w > 638) px = 640 - w;
    if (py <= 19) py = 20;
    if (py + h > 478) py = 480 - h;
}

cMessageWindow::cMessageWindow()
    : m_nKind(MESSAGE_TEXT), m_nChipKind(0), m_nChipNo(0), m_nChipValue(0), m_bVars(0), m_bAutoUpdate(0),
      m_nUpdateInterval(0), m_bWindow(0), m_nPosMode(0), m_nUnit(0), m_nX(0), m_nY(0), m_nOffX(0), m_nOffY(0),
      m_nW(0), m_nH(0), m_bKeepInside(0), m_nDisplayMode(MESSAGE_UNTIL_KEY), m_bFollowScreen(0), m_bStored(0),
      m_nStoredX(0), m_nStoredY(0), m_bChoices(0), m_nChosen(0), m_nObjId(-1), m_nFramesLeft(0), m_bPause(0),
      m_bOpening(0), m_dOpening(0), m_bNoOpening(0), m_lpSD(nullptr)
{
}

cMessageWindow::~cMessageWindow() { ReleaseSurface(); }

void cMessageWindow::ReleaseSurface()
{
    if (!m_lpSD) return;
    // Not in the list any more (the stage set-up gave the whole list back): nothing to free.
    DDEraseSurface(g_lMessageSD, g_lMessageDef, m_lpSD);
    m_lpSD = nullptr;
}

void cMessageWindow::SetFromCommand(const cMessage& msg, const cMessageVars& vars)
{
    const std::vector<int>& p = msg.m_vParam;
    m_nKind = MESSAGE_TEXT;
    // m_strRaw keeps the text as written for automatic updates, while Prepare expands m_strText.
    m_strText = m_strRaw = msg.m_strText;
    m_nPosMode = Param(p, 0);
    m_nX = Param(p, 1);
    m_nY = Param(p, 2);
    m_nOffX = Param(p, 3);
    m_nOffY = Param(p, 4);
    m_bKeepInside = Param(p, 5);
    // A message without parameters stands for a game wait: empty, for its frames.
    m_nDisplayMode = p.empty() ? MESSAGE_TIMED : Param(p, 6);
    m_nFramesLeft = msg.m_nFrames;
    m_bPause = Param(p, 8);
    m_bVars = Param(p, 9);
    m_bFollowScreen = Param(p, 10);
    m_bAutoUpdate = Param(p, 11);
    m_bWindow = Param(p, 14);
    m_nUpdateInterval = Param(p, 16);
    m_nUnit = Param(p, 18);
    m_bChoices = Param(p, 19);
    m_nObjId = msg.m_nSpeakerId;
    m_bNoOpening = msg.m_bMsgDone;
    Prepare(vars);
}

void cMessageWindow::SetIcon(int nKind, int nObjId, int nFrames, int nChipKind, int nChipNo, int nChipValue)
{
    m_nKind = nKind;
    m_strText.clear();
    m_strRaw.clear();
    m_nChipKind = nChipKind;
    m_nChipNo = nChipNo;
    m_nChipValue = nChipValue;
    m_nPosMode = 4;
    m_nUnit = m_nX = m_nY = m_nOffX = m_nOffY = 0;
    m_bKeepInside = 0;
    m_bFollowScreen = 1;
    m_nDisplayMode = MESSAGE_TIMED;
    m_nFramesLeft = nFrames;
    m_bPause = 1;
    m_nObjId = nObjId;
    m_bNoOpening = 1;
    m_bVars = m_bChoices = m_bAutoUpdate = m_bWindow = 0;
    // Icons have no text, so a default source is enough.
    Prepare(cPlayMessageVars());
}

void cMessageWindow::Prepare(const cMessageVars& vars)
{
    m_bStored = 0;
    // Layout runs only when something may expand; otherwise the text is only cut.
    if (m_bVars || m_bChoices) LayoutMessageText(m_strText, m_bVars != 0, m_bChoices != 0, &m_vChoice, vars);
    else CutOnCharBoundary(m_strText, MESSAGE_TEXT_MAX);
    if (m_nKind == MESSAGE_TEXT) MeasureMessageText(m_nW, m_nH, m_strText);
    else m_nW = m_nH = 16;
    m_dOpening = 0;
    m_bOpening = m_nDisplayMode == MESSAGE_UNTIL_KEY && !m_bNoOpening;
    m_nChosen = 0;
    // Any surface from an earlier Prepare is given back first, so preparing again never holds two
    // entries.
    ReleaseSurface();
    if (m_nKind != MESSAGE_TEXT) return;
    int nMemory = 0;
    if (DDIsDirectDraw()) {
        int nFree = 0, nTotal = 0;
        SysInfoVidMem(&nFree, &nTotal);
        // Below 20% free video memory, the surface is asked for with flag 1: 15 free of 100 gives
        // 15. The product is taken in long long so it can't overflow.
        if (nTotal > 0 && (long long)nFree * 100 / nTotal < 20) nMemory = 1;
    }
    if (!DDAddSurfaceToList(g_lMessageSD, g_lMessageDef, m_nW, m_nH, TRUE, nMemory, 0, nullptr)) {
        // The list keeps the failed entry so that it stays parallel to its definitions.
        if (!g_lMessageSD.empty()) DDEraseSurface(g_lMessageSD, g_lMessageDef, &g_lMessageSD.back());
        LogBoth("message surface %dx%d not made", m_nW, m_nH);
        FatalQuit();
        return;
    }
    m_lpSD = &g_lMessageSD.back();
    RenderText();
}

void cMessageWindow::RenderText()
{
    if (!m_lpSD) return;
    // In null mode the surface is cleared at most, and no text is drawn.
    if (!(DDIsDirectDraw() && nDDBpp == 8)) DDFillSurface(m_lpSD, 0);
    if (bDDNullMode) return;
    Font& f = g_Font[1];
    if (m_bWindow) f.DrawTextIn(m_lpSD, 1, 1, 0, 0, m_strText.c_str(), 0);
    else f.DrawText(m_lpSD, 1, 1, m_strText.c_str());
}

bool cMessageWindow::Place(cStageScene& s, POINT& pt)
{
    sMessageView v;
    v.vx = s.m_AxisX.m_dPos;
    v.vy = s.m_AxisY.m_dPos;
    v.nBorderX = s.m_AxisX.m_nBorder;
    v.nBorderY = s.m_AxisY.m_nBorder;
    // Any mode but 0, 7 and 8 with m_bFollowScreen keeps the screen place it is given on its first
    // frame.
    const bool bScreenKept = !StagePinned(m_nPosMode) && m_bFollowScreen;
    sMessageAnchor a;
    if (FollowsObject(m_nPosMode)) {
        // An icon kept on the screen no longer needs its object once it has its place.
        bool bNeeded = !(m_nKind != MESSAGE_TEXT && bScreenKept && m_bStored);
        cGameActor* pObj = bNeeded ? s.FindObjectById(m_nObjId) : nullptr;
        // The followed object is gone, so the message ends (Draw gives its surface back).
        if (bNeeded && !pObj) return false;
        if (pObj) {
            a.x = pObj->m_dX;
            a.y = pObj->m_dY;
            a.dx = pObj->m_nBoxOfsX;
            a.dy = pObj->m_nBoxOfsY;
            a.w = pObj->m_nDrawW;
            a.h = pObj->m_nDrawH;
        }
    }
    pt = MessagePosition(m_nPosMode, m_nUnit, m_nX, m_nY, m_nOffX, m_nOffY, m_nW, m_nH, v, &a);
    if (StagePinned(m_nPosMode) && !m_bFollowScreen) {
        if (!m_bStored) {
            // The first screen place is stored as a stage place and turned back with each frame's
            // view, so the window scrolls with the stage. vx 100.3 and pt.x 50 store 150; at vx
            // 120.3 the window draws at 30.
            m_nStoredX = (int)(v.vx + 0.5 + pt.x);
            m_nStoredY = (int)(v.vy + 0.5 + pt.y);
            m_bStored = 1;
        }
        pt.x = (int)(m_nStoredX - (v.vx - 0.5));
        pt.y = (int)(m_nStoredY - (v.vy - 0.5));
    } else if (bScreenKept) {
        if (!m_bStored) {
            m_nStoredX = pt.x;
            m_nStoredY = pt.y;
            m_bStored = 1;
        }
        pt.x = m_nStoredX;
        pt.y = m_nStoredY;
    }
    if (m_bKeepInside) {
        int px = pt.x, py = pt.y;
        KeepMessageInside(px, py, m_nW, m_nH);
        pt.x = px;
        pt.y = py;
    }
    return true;
}

bool cMessageWindow::Draw(DDSURFACEDATA* t, bool bFrozen, cStageScene& s, const cMessageVars& vars)
{
    // With 30 frames, the window draws on 30 frames and ends on the 31st. While frozen, it counts
    // down only with m_bPause.
    if (m_nDisplayMode == MESSAGE_TIMED && !(bFrozen && !m_bPause) && --m_nFramesLeft < 0) {
        ReleaseSurface();
        return true;
    }
    if (m_nKind == MESSAGE_TEXT && m_bAutoUpdate && m_bVars && m_nUpdateInterval > 0 &&
        s.m_nFrame % m_nUpdateInterval == 0) {
        // The text is laid out again every m_nUpdateInterval scene frames. A null pChoices keeps
        // the choices from Prepare.
        std::string strText = m_strRaw;
        LayoutMessageText(strText, true, m_bChoices != 0, nullptr, vars);
        if (strText != m_strText) {
            m_strText = strText;
            int w = 0, h = 0;
            MeasureMessageText(w, h, m_strText);
            if ((w != m_nW || h != m_nH) && m_lpSD) {
                // Made again at its place in the list with the new size.
                int nIndex = 0;
                // The entry's index lets the resized surface take the same place in the list and
                // its definitions.
                for (auto it = g_lMessageSD.begin(); it != g_lMessageSD.end() && &*it != m_lpSD; ++it) nIndex++;
                ReleaseSurface();
                m_nW = w;
                m_nH = h;
                if (!DDSetSurfaceInList(g_lMessageSD, g_lMessageDef, nIndex, w, h, TRUE, 0, 0, nullptr)) {
                    FatalQuit();
                    return true;
                }
                m_lpSD = &*std::next(g_lMessageSD.begin(), std::min<size_t>((size_t)nIndex, g_lMessageSD.size() - 1));
            }
            m_nW = w;
            m_nH = h;
            RenderText();
        }
    }
    POINT pt;
    if (!Place(s, pt)) {
        ReleaseSurface();
        return true;
    }
    const int px = pt.x, py = pt.y;
    if (m_nKind == MESSAGE_TEXT) {
        // A restored surface has lost its picture, so it is rendered again.
        if (m_lpSD && m_lpSD->bRestored) {
            RenderText();
            m_lpSD->bRestored = FALSE;
        }
        // An empty text draws nothing but stays alive, as a game wait does.
        if (m_strText.empty()) return false;
        if (m_bOpening && m_dOpening < OPENING_FRAMES) m_dOpening += 1;
        const bool bOpen = !m_bOpening || m_dOpening >= OPENING_FRAMES;
        if (bOpen) {
            DrawBlt(t, px, py, m_nW, m_nH, m_lpSD, 0, 0, 1);
            if (m_bChoices && m_nChosen >= 0 && (size_t)m_nChosen < m_vChoice.size()) {
                const sChoiceEntry& c = m_vChoice[(size_t)m_nChosen];
                DrawBlt(t, px + c.x, py + c.y, 16, 16, SlotSD(50), 64, 0, 1);
            }
        } else if (m_bWindow && !bDDNullMode) {
            // Until it is open, only a framed window shows a frame growing from its centre.
            // m_dOpening 10 gives half size.
            double d = m_dOpening * 0.05;
            g_Font[1].DrawFrame(t, (int)(px + m_nW / 2 - d * (m_nW / 2)), (int)(py + m_nH / 2 - d * (m_nH / 2)),
                                (int)(d * m_nW), (int)(d * m_nH));
        }
        return false;
    }
    // Icons rise one pixel every four frames: with 10 of 30 frames left, they are 5 pixels up.
    const int nRise = (LIFE_ICON_FRAMES - m_nFramesLeft) / 4;
    if (m_nKind == MESSAGE_CHIP_ICON) DrawChipIcon(t, px, py - nRise, m_nChipKind, m_nChipNo, m_nChipValue);
    else DrawBlt(t, px, py - nRise, 16, 16, SlotSD(50), 0, 48, 1);
    return false;
}

cMessageWindow& MessageWindowOf(cMessage& msg, const cMessageVars& vars)
{
    if (!msg.m_pWindow) {
        msg.m_pWindow = std::make_shared<cMessageWindow>();
        msg.m_pWindow->SetFromCommand(msg, vars);
    }
    return *msg.m_pWindow;
}

void DrawMessages(cStageScene& scene, DDSURFACEDATA* lpTarget, bool bFrozen)
{
    cPlayMessageVars vars;
    std::list<cMessage>& list = scene.m_Present.m_lMessage;
    // erase returns the next message, so each message is visited once.
    for (auto it = list.begin(); it != list.end();) {
        if (MessageWindowOf(*it, vars).Draw(lpTarget, bFrozen, scene, vars)) it = list.erase(it);
        else ++it;
    }
}

void MakeLifeIcon(cMessage& m, int nHeroId)
{
    m.m_nFrames = LIFE_ICON_FRAMES;
    m.m_nSpeakerId = nHeroId;
    // Made here so MessageWindowOf doesn't build the window from command parameters.
    m.m_pWindow = std::make_shared<cMessageWindow>();
    m.m_pWindow->SetIcon(MESSAGE_LIFE_ICON, nHeroId, LIFE_ICON_FRAMES);
}

void cGamePlayer::ShowItemMessage(int nKind, int nGraphic, int nFrame)
{
    cStageScene* pScene = g_pStageScene;
    if (!pScene) return;
    std::list<cMessage>& list = pScene->m_Present.m_lMessage;
    cMessage& m = *list.insert(list.end(), cMessage());
    m.m_nFrames = LIFE_ICON_FRAMES;
    m.m_nSpeakerId = m_nObjId;
    m.m_pWindow = std::make_shared<cMessageWindow>();
    m.m_pWindow->SetIcon(MESSAGE_CHIP_ICON, m_nObjId, LIFE_ICON_FRAMES, nKind, nGraphic, nFrame);
}

cMessage& AddLifeIcon(cStageScene& scene, int nHeroId)
{
    std::list<cMessage>& list = scene.m_Present.m_lMessage;
    cMessage& m = *list.insert(list.end(), cMessage());
    MakeLifeIcon(m, nHeroId);
    return m;
}
