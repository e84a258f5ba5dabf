/*
 * Provides the harness that runs headless play and checks what it asked for. cPlayFixture resets
 * the globals, builds a stage in g_Stage and can write it out and read it back, so it must exist
 * before a cPlayDriver calls Setup. cPlayDriver installs its cPlayRecorder as the play hooks for
 * its whole lifetime, feeds pad 0 one scripted key pair a frame and runs the scene's play state.
 * cScriptedLoopHost lets the recorder run the real nested wait loops frame by frame, and cExecLog
 * swaps the whole command executor table for a recorder while it lives. cDrawRecorder captures
 * draw operations; TextInk renders text into a memory DC to find its lit pixels, which the frame
 * checks compare against boxes.
 */
#include "tests/game/harness/PlayHarness.h"
#include "common/log/Log.h"
#include "common/record/RecordFile.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/engine/ControlCmds.h"
#include "game/engine/Values.h"
#include "game/graphics/Font.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/StageDraw.h"
#include "model/flow/CmdKinds.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <algorithm>
#include <cstring>
#include <map>
#include <stdexcept>

void cPlayRecorder::OnFlowEvent(cGameActor& actor, int nEvent, cGameObj* pOther)
{
    // A missing other party is stored as object id -1.
    m_vEvent.push_back({actor.m_nObjId, nEvent, pOther ? pOther->m_nObjId : -1});
}

std::vector<int> cPlayRecorder::Events(int nObjId) const
{
    std::vector<int> v;
    for (const cFlowEventRec& e : m_vEvent)
        if (nObjId < 0 || e.nObjId == nObjId) v.push_back(e.nEvent);
    return v;
}

int cPlayRecorder::CountEvent(int nObjId, int nEvent) const
{
    int n = 0;
    for (const cFlowEventRec& e : m_vEvent)
        if ((nObjId < 0 || e.nObjId == nObjId) && e.nEvent == nEvent) n++;
    return n;
}

// Assigning a fresh recorder returns every field to its default, including m_pLoopHost, m_nChoice
// and m_bPictureLoadFails.
void cPlayRecorder::Clear() { *this = cPlayRecorder(); }

void cPlayRecorder::RunEventLoop(cStageScene& scene)
{
    m_nEventLoops++;
    cWaitState& w = scene.m_Present.m_Wait;
    // The wait is copied on entry, so m_vWait holds each wait as it stood before the loop ran it.
    m_vWait.push_back(w);
    if (m_pLoopHost) {
        m_pLoopHost->m_pScene = &scene;
        int nBefore = m_pLoopHost->m_nFrames;
        m_vLoopResults.push_back(::RunEventLoop(scene, *m_pLoopHost));
        // The host's frame counter is cumulative, so only the frames this loop added are counted.
        m_nEventFrames += m_pLoopHost->m_nFrames - nBefore;
        return;
    }
    // Without a host, a waiting message is answered at once with m_nChoice.
    if (w.m_pMessage) w.m_pMessage->m_nChoice = m_nChoice;
    // Only game and one-up waits that still have frames are stepped; every other wait returns with
    // no frames counted.
    if ((w.m_nMode != WAIT_GAME && w.m_nMode != WAIT_ONEUP) || w.m_nFrames <= 0) return;
    // A frame is counted before each call of StepGameWait, so a wait that the first call ends
    // still counts 1.
    do {
        m_nEventFrames++;
    } while (StepGameWait(scene));
}

void cPlayRecorder::RunRankingLoop(cStageScene& scene, cRankingFile& rf, int nPlayMode)
{
    m_vRankingShown.push_back(rf);
    m_vRankingMode.push_back(nPlayMode);
    // Without a host the display is only recorded.
    if (!m_pLoopHost) return;
    m_pLoopHost->m_pScene = &scene;
    int nBefore = m_pLoopHost->m_nFrames;
    m_vLoopResults.push_back(::RunRankingLoop(scene, *m_pLoopHost, rf, nPlayMode));
    m_nEventFrames += m_pLoopHost->m_nFrames - nBefore;
}

void cPlayRecorder::ShowOneUp(cStageScene& scene, int nHeroId)
{
    m_nOneUps++;
    std::list<cMessage>& list = scene.m_Present.m_lMessage;
    // The icon goes onto the newest message, and only when a host runs the loops and a message
    // exists.
    if (m_pLoopHost && !list.empty()) MakeLifeIcon(list.back(), nHeroId);
}

int cScriptedLoopHost::PeekMsg()
{
    // The clock moves on every pass, including the one that returns the quit.
    m_dwNow += m_dwStep;
    // Short-circuit: once a quit has been posted, passes are no longer counted. With the default
    // limit, the 100001st pass returns MSG_QUIT.
    if (m_nQuitPosts > 0 || ++m_nPasses > m_nMaxPasses) return MSG_QUIT;
    return MSG_NONE;
}

void cScriptedLoopHost::BeginFrame()
{
    // The callback sees the frame's number before it is counted, so the loop's first frame reports
    // 0.
    if (m_fnOnFrame) m_fnOnFrame(m_nFrames);
    std::pair<unsigned short, unsigned short> k{0, 0};
    // Frames past the end of the script feed direction 0 and button 0.
    if ((size_t)m_nFrames < m_vKeys.size()) k = m_vKeys[(size_t)m_nFrames];
    m_nFrames++;
    cPadRecord& pad = PlayerInput(0);
    pad.m_wDir = k.first;
    pad.m_wButton = k.second;
    pad.m_nNumDir = DirToNumber(pad.m_wDir);
}

void cScriptedLoopHost::DrawFrozenStage()
{
    if (m_pDraw) m_pDraw->DrawStage(false, true, false, true);
    else if (m_pScene) DrawMessages(*m_pScene, &sdBackBuffer, true);
}

bool cPlayRecorder::LoadPicture(const cPictureRun& pic)
{
    // When loads are set to fail, nothing is recorded.
    if (m_bPictureLoadFails) return false;
    m_vPictureLoad.push_back(pic.m_strFile);
    return true;
}

std::vector<sPresentReq> cPlayRecorder::Present(int nKind) const
{
    std::vector<sPresentReq> v;
    for (const sPresentReq& r : m_vPresent)
        if (r.nKind == nKind) v.push_back(r);
    return v;
}

cPlayFixture::cPlayFixture(int nWidth, int nHeight, int nHitLevel, double dGravity)
{
    ResetGlobalsForTest();
    g_Database.SetDefault();
    g_CommonPalette.SetDefault();
    // The palette is normalized only after its defaults are in place.
    g_CommonPalette.Normalize();
    g_System.SetDefault();
    RegisterOpenStage();
    g_Stage.Reset();
    g_Stage.SetSize(nWidth, nHeight, 0, 0);
    g_Stage.m_dGravity = dGravity;
    // The collision level is set after the size; Load applies it again after reading.
    g_Stage.SetHitLevel(nHitLevel);
    g_Session.ResetSession(0);
    g_bTestPlay = 0;
    g_nModeIndex = 0;
    // Both scroll speeds start at zero.
    g_anScrollSpeed[0] = g_anScrollSpeed[1] = 0;
}

cPlayFixture::~cPlayFixture()
{
    // Clears the stage and then the globals, so the next test starts from reset state.
    g_Stage.Reset();
    ResetGlobalsForTest();
}

cEdBlock cPlayFixture::MakeBlock(int nType, int nAction, int nActionX)
{
    cEdBlock b;
    b.SetDefault();
    b.m_sGraphicNo = 1;
    // The casts to signed char wrap values outside -128..127.
    b.m_cBlockType = (signed char)nType;
    b.m_cAction = (signed char)nAction;
    b.m_nActionX = nActionX;
    return b;
}

cEdChara cPlayFixture::MakeChara(int nFly, int bBlockChara)
{
    cEdChara c;
    c.SetDefault();
    c.m_sGraphicNo = 1;
    c.m_cControl = 1;
    c.m_cFly = (signed char)nFly;
    c.m_cBlockChara = (signed char)bBlockChara;
    c.m_cSize = 1;
    c.m_nHp = 10;
    c.m_cActRange = 3;  // acts wherever it is
    return c;
}

cEdChara cPlayFixture::MakeHero(int nFly)
{
    cEdChara c = MakeChara(nFly, 0);
    c.m_cControl = 0;
    c.m_cFaceRight = 1;
    return c;
}

cEdItem cPlayFixture::MakeItem(int nSize)
{
    cEdItem i;
    i.SetDefault();
    i.m_sGraphicNo = 1;
    i.m_cSize = (signed char)nSize;
    return i;
}

void cPlayFixture::PlaceBlock(int nCol, int nRow, const cEdBlock& b)
{
    cEdBlock e = b;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    // The column and row must lie inside the stage: the index from CellIndex is used here without
    // a check.
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(nCol, nRow)] = e;
}

void cPlayFixture::PlaceBlockRow(int nCol0, int nCol1, int nRow, const cEdBlock& b)
{
    // Both ends are included: columns 2 to 5 place four blocks.
    for (int c = nCol0; c <= nCol1; c++) PlaceBlock(c, nRow, b);
}

void cPlayFixture::PlaceChara(int nCol, int nRow, const cEdChara& c)
{
    cEdChara e = c;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    e.m_nOnItemCell = -1;
    // Characters are placed through SetCharaCellXY, not by writing the cell vector directly.
    g_Stage.SetCharaCellXY(nCol, nRow, e);
}

void cPlayFixture::PlaceItem(int nCol, int nRow, const cEdItem& i)
{
    cEdItem e = i;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    g_Stage.m_vCellItem[(size_t)g_Stage.CellIndex(nCol, nRow)] = e;
}

int cPlayFixture::AddCommonItem(const cEdItem& i)
{
    g_CommonPalette.m_vItem.push_back(i);
    // The index of the entry just appended: with 3 items already in the palette it returns 3.
    return (int)g_CommonPalette.m_vItem.size() - 1;
}

void cPlayFixture::WriteAndReload()
{
    std::string strPath = m_Dir / "Fixture.stgk_980";
    // A failed write throws instead of going on to read a stale file.
    if (!g_Stage.SaveToFile(strPath.c_str())) throw std::runtime_error("fixture stage not written");
    Load(strPath);
}

void cPlayFixture::Load(const std::string& strPath)
{
    cEdStage& st = g_Stage;
    // The open stage is cleared before the file is read into it; a failed read throws with the
    // path.
    st.Reset();
    if (!st.LoadFromFile(strPath.c_str())) throw std::runtime_error("stage not read: " + strPath);
    // The player's loader derives the step values from the collision level it read.
    st.SetHitLevel(st.m_nHitLevel);
}

// m_Rec is declared before m_pOldHooks, so it already exists when its address is installed; the
// previous hooks are kept for the destructor.
cPlayDriver::cPlayDriver() : m_pScene(new cStageScene()), m_pOldHooks(SetPlayHooks(&m_Rec)) {}

// Takes ownership of pScene through the unique_ptr.
cPlayDriver::cPlayDriver(cStageScene* pScene) : m_pScene(pScene), m_pOldHooks(SetPlayHooks(&m_Rec)) {}

cPlayDriver::~cPlayDriver()
{
    // The scene is destroyed while the recorder is still installed and alive; the previous hooks
    // are restored only afterwards.
    m_pScene.reset();
    SetPlayHooks(m_pOldHooks);
}

bool cPlayDriver::Setup(uint32_t nSeed)
{
    // Restarts the script from its first entry.
    m_nFrame = 0;
    return m_pScene->SetupPlay(nSeed);
}

int cPlayDriver::RunFrames(int nFrames)
{
    int nResult = 0;
    // On a non-zero result the loop breaks before m_nFrame advances. If RunFrames(10) ends at
    // script frame 3, m_nFrame stays 3, and the next call feeds that entry again.
    for (int i = 0; i < nFrames; i++, m_nFrame++) {
        std::pair<unsigned short, unsigned short> k{0, 0};
        if ((size_t)m_nFrame < m_vKeys.size()) k = m_vKeys[(size_t)m_nFrame];
        // As the stage scene's input part does in live play.
        cPadRecord& pad = PlayerInput(0);
        pad.m_wDir = k.first;
        pad.m_wButton = k.second;
        pad.m_nNumDir = DirToNumber(pad.m_wDir);
        // The ring history is recorded before the runs are updated from the same pad state.
        RecordRings(pad);
        UpdateRuns(pad);
        nResult = m_pScene->UpdatePlay();
        if (nResult) break;
    }
    return nResult;
}

cGameChara* cPlayDriver::Chara(int nObjId)
{
    for (cGameChara& c : m_pScene->m_lChara)
        if (c.m_nObjId == nObjId) return &c;
    return nullptr;
}

cGameChara& cPlayDriver::FirstChara()
{
    // Throws instead of returning an invalid reference when no character exists.
    if (m_pScene->m_lChara.empty()) throw std::runtime_error("no character");
    return m_pScene->m_lChara.front();
}

// --- flows and executors ---------------------------------------------------------------------

cEdCmd MakeCmd(int nKind, std::vector<int> vParam, int nTime, int bParallel)
{
    cEdCmd c;
    c.m_cSet = CMDSET_FLOW;
    c.m_cKind = (signed char)nKind;
    c.m_vParam = vParam;
    // The time is cast to short, and kind and parallel flag to signed char.
    c.m_sTime = (short)nTime;
    c.m_cParallel = (signed char)bParallel;
    return c;
}

cEdFlow MakeFlow(int nTiming, std::vector<cEdCmd> vCmd, int nGroup, int nId)
{
    cEdFlow f;
    f.SetDefault();
    f.m_cTiming = (signed char)nTiming;
    f.m_cGroup = (signed char)nGroup;
    f.m_cId = (signed char)nId;
    f.m_vCmd = vCmd;
    return f;
}

void InstallFlows(cGameActor& a, const std::vector<cEdFlow>& vFlows)
{
    a.SetupFlows(vFlows, false, -1);
    // The HP goes on both the running value and the entry, so flows that check HP can run.
    a.m_nCurHp = a.m_Chara.m_nHp = 100;
}

// Only one log is active at a time: a newer log takes over this pointer, and either destructor
// clears it.
cExecLog* cExecLog::s_pActive = nullptr;

cExecLog::cExecLog()
{
    // Every executor is saved and then replaced by Record, so no command acts while the log lives.
    for (int k = 0; k < FlowCmd::Count; k++) {
        m_aSaved[k] = g_aCmdExecutor[k];
        g_aCmdExecutor[k] = Record;
    }
    s_pActive = this;
}

cExecLog::~cExecLog()
{
    // Restores the saved table in full.
    for (int k = 0; k < FlowCmd::Count; k++) g_aCmdExecutor[k] = m_aSaved[k];
    s_pActive = nullptr;
}

void cExecLog::Record(cGameActor& actor, cCmdRun& entry)
{
    cExecLog* p = s_pActive;
    if (!p) return;
    cFlowState* pFlow = PlayField().m_pCurFlow;
    int nCmd = -1;
    // The command's index is found by the address of its entry in the current flow; it stays -1
    // without a flow or when the entry is not in that flow.
    if (pFlow)
        for (size_t j = 0; j < pFlow->m_vCmdRun.size(); j++)
            if (&pFlow->m_vCmdRun[j] == &entry) nCmd = (int)j;
    int nKind = entry.m_pCmd->m_cKind;
    p->m_vCall.push_back({actor.m_nObjId, nKind, pFlow ? (int)pFlow->m_nIndex : -1, nCmd});
    // The test's own action runs after the call is recorded, and only for a kind inside the table
    // that has one.
    if (nKind >= 0 && nKind < FlowCmd::Count && p->m_apAction[nKind]) p->m_apAction[nKind](actor, entry);
}

std::vector<int> cExecLog::Kinds() const
{
    std::vector<int> v;
    for (const sExecCall& c : m_vCall) v.push_back(c.nKind);
    return v;
}

void FeedKeys(cPadRecord& pad, const std::vector<sKeySpan>& vSpans)
{
    for (const sKeySpan& k : vSpans) {
        // Each span feeds its words nFrames times; a span of zero or fewer frames feeds nothing.
        for (int i = 0; i < k.nFrames; i++) {
            pad.m_wDir = k.wDir;
            pad.m_wButton = k.wButton;
            UpdateRuns(pad);
        }
    }
}

// --- drawing -------------------------------------------------------------------------------

cDrawRecorder::cDrawRecorder() { SetDrawBackend(this); }

// Resets the backend to null, not to whatever was installed before.
cDrawRecorder::~cDrawRecorder() { SetDrawBackend(nullptr); }

std::vector<sDrawOp> cDrawRecorder::Of(int nKind) const
{
    std::vector<sDrawOp> v;
    for (const sDrawOp& o : m_vOp)
        if (o.nKind == nKind) v.push_back(o);
    return v;
}

std::vector<sDrawOp> cDrawRecorder::From(int nKind, const DDSURFACEDATA* lpSrc) const
{
    std::vector<sDrawOp> v;
    // Sources are matched by address.
    for (const sDrawOp& o : m_vOp)
        if (o.nKind == nKind && o.lpSrc == lpSrc) v.push_back(o);
    return v;
}

namespace {

// A memory DC with a 32-bit picture of its own, black, and the font selected in white.
class cInkDC {
public:
    // The font and bitmap are selected into the DC for its whole life; a null face becomes an
    // empty name.
    cInkDC(const Font& f, int w, int h) : m_nW(w), m_nH(h)
    {
        m_hDC = CreateCompatibleDC(nullptr);
        m_hBmp = CreateTopDownBitmap32(m_hDC, w, h, (void**)&m_pBits);
        m_hOldBmp = SelectObject(m_hDC, m_hBmp);
        // The font as the player makes it (GDI with DirectDraw; the D3DX font asks GDI for the
        // same face, height and weight).
        m_hFont = CreateFontA(f.m_nFontH, f.m_nFontW, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                              f.m_lpszFace ? f.m_lpszFace : "");
        m_hOldFont = SelectObject(m_hDC, m_hFont);
        SetBkMode(m_hDC, TRANSPARENT);
        SetTextColor(m_hDC, RGB(255, 255, 255));
        // Pending GDI work is flushed before the pixels are cleared directly through m_pBits.
        GdiFlush();
        if (m_pBits) memset(m_pBits, 0, (size_t)w * (size_t)h * 4);
    }
    // The original objects are selected back before the font and bitmap are deleted.
    ~cInkDC()
    {
        SelectObject(m_hDC, m_hOldFont);
        SelectObject(m_hDC, m_hOldBmp);
        DeleteObject(m_hFont);
        DeleteObject(m_hBmp);
        DeleteDC(m_hDC);
    }
    // The box of the lit pixels; empty when none are.
    RECT Ink()
    {
        // Flushes so that every TextOutA has reached the bits before they are read.
        GdiFlush();
        // Starts as an inverted box that each lit pixel widens. A single lit pixel at (3,5) gives
        // 3,5-4,6.
        RECT rc = {m_nW, m_nH, 0, 0};
        for (int y = 0; m_pBits && y < m_nH; y++)
            for (int x = 0; x < m_nW; x++) {
                // The top byte is ignored; only the colour channels count as ink.
                if ((m_pBits[(size_t)y * (size_t)m_nW + (size_t)x] & 0xFFFFFF) == 0) continue;
                rc.left = std::min(rc.left, (LONG)x);
                rc.top = std::min(rc.top, (LONG)y);
                rc.right = std::max(rc.right, (LONG)x + 1);
                rc.bottom = std::max(rc.bottom, (LONG)y + 1);
            }
        // If no pixel was lit, right stays 0 and the box becomes empty.
        if (rc.right == 0) rc = RECT{0, 0, 0, 0};
        return rc;
    }
    HDC m_hDC;

private:
    int m_nW, m_nH;
    DWORD* m_pBits = nullptr;
    HBITMAP m_hBmp;
    HGDIOBJ m_hOldBmp;
    HFONT m_hFont;
    HGDIOBJ m_hOldFont;
};

// A text of the player in UTF-8, for the test's report.
std::string Utf8(const std::string& s)
{
    // Two-pass conversion: the first call of each pair only measures the length of the output.
    int n = MultiByteToWideChar(932, 0, s.c_str(), (int)s.size(), nullptr, 0);
    std::wstring w((size_t)n, L'\0');
    MultiByteToWideChar(932, 0, s.c_str(), (int)s.size(), &w[0], n);
    int m = WideCharToMultiByte(CP_UTF8, 0, w.c_str(), n, nullptr, 0, nullptr, nullptr);
    std::string u((size_t)m, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w.c_str(), n, &u[0], m, nullptr, nullptr);
    return u;
}

// Any kind other than DOP_FRAMED is named a text window.
const char* OpName(int nKind) { return nKind == DOP_FRAMED ? "framed box" : "text window"; }

}  // namespace

RECT TextInk(int nFont, int x, int y, const std::string& strText, bool bProportional)
{
    const Font& f = g_Font[nFont];
    const int nCellW = bProportional ? 0 : f.m_nCellW;
    // Room around the text for glyphs that reach out of their cells.
    const int o = 2 * std::max(f.m_nFontH, f.m_nCellH) + 8;
    int nLines = 1;
    for (char c : strText) nLines += c == '\n';
    const int nStep = std::max(nCellW, f.m_nFontH);
    cInkDC dc(f, 2 * o + nStep * (int)strText.size(), 2 * o + nLines * std::max(f.m_nCellH, f.m_nFontH));
    const char* const pszFullSpace = "\x81\x40";
    if (nCellW) {
        // Where Font::DrawChars and Font::DrawChar put each character.
        int c = 0, l = 0;
        for (const char* p = strText.c_str(); *p;) {
            const int n = IsSjisPair(p) ? 2 : 1;
            // A newline moves the pen back to column 0 and down one cell height, without drawing.
            if (*p == '\n') {
                c = 0;
                l += f.m_nCellH;
                p++;
                continue;
            }
            // Blanks take a cell but are not drawn, so they add no ink.
            const bool bBlank = *p == ' ' || (n == 2 && p[0] == pszFullSpace[0] && p[1] == pszFullSpace[1]);
            if (!bBlank) {
                int px, py;
                // Centered fonts center the extent measured in this DC within the cell.
                if (f.m_bCenterChar) {
                    SIZE sz = {};
                    GetTextExtentPoint32A(dc.m_hDC, p, n, &sz);
                    px = c + nCellW / 2 - (int)sz.cx / 2;
                    py = l + f.m_nCellH / 2 - (int)sz.cy / 2;
                } else if (n == 1) {
                    // A single byte goes an eighth of a cell in, plus its kerning; in a 16 by 16
                    // cell that is 2 across and 0 down.
                    px = c + nCellW / 8 + f.KernOffset(p, 1);
                    py = l + f.m_nCellH / 16 - 1;
                } else {
                    px = c + f.BracketShift(p, dc.m_hDC);
                    py = l;
                }
                TextOutA(dc.m_hDC, o + px, o + py, p, n);
            }
            // Each character, of one or two bytes, advances exactly one cell.
            c += nCellW;
            p += n;
        }
    } else {
        int l = 0;
        for (const char* p = strText.c_str();;) {
            const char* e = strchr(p, '\n');
            const int n = e ? (int)(e - p) : (int)strlen(p);
            // Proportional lines start at the margin one cell height apart; an empty line draws
            // nothing but still advances.
            if (n > 0) TextOutA(dc.m_hDC, o, o + l, p, n);
            l += f.m_nCellH;
            if (!e) break;
            p = e + 1;
        }
    }
    RECT rc = dc.Ink();
    // Maps the box from bitmap coordinates back to the target: the margin is taken off and (x, y)
    // added. An empty box is left unshifted.
    if (rc.right > rc.left) OffsetRect(&rc, x - o, y - o);
    return rc;
}

std::vector<std::string> cDrawRecorder::TextsOutsideFrames(const DDSURFACEDATA* lpOnly) const
{
    std::vector<std::string> vOut;
    std::map<const DDSURFACEDATA*, const sDrawOp*> mapFrame;
    for (const sDrawOp& op : m_vOp) {
        // The map keeps the latest frame on each target, so each text is judged against the frame
        // drawn last there before it.
        if (op.nKind == DOP_TEXT_FRAME || op.nKind == DOP_FRAMED) mapFrame[op.lpDst] = &op;
        if (op.nKind != DOP_TEXT || (lpOnly && op.lpDst != lpOnly)) continue;
        auto it = mapFrame.find(op.lpDst);
        // Texts on a target with no earlier frame are skipped.
        if (it == mapFrame.end()) continue;
        const sDrawOp& fr = *it->second;
        // anArg[0] is the font and anArg[1] the proportional flag, as TextInk takes them.
        const RECT ink = TextInk(op.anArg[0], op.x, op.y, op.strText, op.anArg[1] != 0);
        if (ink.right <= ink.left) continue;
        // Beside the glyphs a quarter of the menu font's 16-pixel cell of the box at least: a
        // pixel or three of it look as if the text touched the frame. Above and below, where the
        // lines of a menu fill its height, a pixel.
        const RECT in = {fr.x + 4, fr.y + 1, fr.x + fr.w - 4, fr.y + fr.h - 1};
        // Ink that exactly touches an inner edge still counts as inside.
        if (ink.left >= in.left && ink.top >= in.top && ink.right <= in.right && ink.bottom <= in.bottom) continue;
        char sz[160];
        // snprintf truncates the report to the 160-byte buffer.
        snprintf(sz, sizeof(sz), " at %d,%d: glyphs %ld,%ld-%ld,%ld, inside of the %s %d,%d-%d,%d", op.x, op.y,
                 ink.left, ink.top, ink.right, ink.bottom, OpName(fr.nKind), fr.x, fr.y, fr.x + fr.w, fr.y + fr.h);
        vOut.push_back(Utf8(op.strText) + sz);
    }
    return vOut;
}

std::vector<std::string> cDrawRecorder::TextsUnder(const sDrawOp& box) const
{
    // The box with its frame's line: a font's window frame or a framed box's border.
    int t = box.nKind == DOP_FRAMED ? box.anArg[0] : 0;
    if (box.nKind == DOP_TEXT_FRAME && box.anArg[0] >= 0 && box.anArg[0] < FONT_COUNT)
        t = g_Font[box.anArg[0]].m_nFrameWidth;
    const RECT rcBox = {box.x - t, box.y - t, box.x + box.w + t, box.y + box.h + t};
    // The box's last drawing; texts drawn on its target after it lie over it.
    size_t nBox = m_vOp.size();
    for (size_t i = 0; i < m_vOp.size(); i++) {
        const sDrawOp& op = m_vOp[i];
        if (op.nKind == box.nKind && op.lpDst == box.lpDst && op.x == box.x && op.y == box.y && op.w == box.w &&
            op.h == box.h)
            nBox = i;
    }
    // Where each target's texts show on the box's target: there as drawn, and shifted as a whole
    // picture is copied onto it. The last such copy before the box paints over the texts drawn
    // on the target before it (an earlier frame's).
    std::map<const DDSURFACEDATA*, POINT> mapShown;
    mapShown[box.lpDst] = POINT{0, 0};
    size_t nFrom = 0;
    for (size_t i = 0; i < m_vOp.size(); i++) {
        const sDrawOp& op = m_vOp[i];
        // Only a blit from another surface that starts at the source's origin and covers its full
        // size counts as a whole copy. A later copy of the same source replaces the earlier
        // offset.
        if (op.nKind == DOP_BLT && op.lpSrc && op.lpSrc != box.lpDst && op.lpDst == box.lpDst && op.sx == 0 &&
            op.sy == 0 && op.w >= op.lpSrc->nWidth && op.h >= op.lpSrc->nHeight) {
            mapShown[op.lpSrc] = POINT{op.x, op.y};
            // The last whole copy before the box marks where the texts still visible on its target
            // begin.
            if (i < nBox) nFrom = i;
        }
    }
    std::vector<std::string> vOut;
    for (size_t i = 0; i < m_vOp.size(); i++) {
        const sDrawOp& op = m_vOp[i];
        if (op.nKind != DOP_TEXT) continue;
        auto it = mapShown.find(op.lpDst);
        // Texts on the box's own target count only between that copy and the box; texts on copied
        // surfaces count at any position.
        if (it == mapShown.end() || (op.lpDst == box.lpDst && (i < nFrom || i > nBox))) continue;
        RECT ink = TextInk(op.anArg[0], op.x, op.y, op.strText, op.anArg[1] != 0);
        if (ink.right <= ink.left) continue;
        OffsetRect(&ink, it->second.x, it->second.y);
        RECT rcMeet;
        // Any overlap with the box or its frame line is reported.
        if (!IntersectRect(&rcMeet, &ink, &rcBox)) continue;
        char sz[160];
        snprintf(sz, sizeof(sz), " at %d,%d: glyphs %ld,%ld-%ld,%ld under the %s %ld,%ld-%ld,%ld", op.x, op.y, ink.left,
                 ink.top, ink.right, ink.bottom, OpName(box.nKind), rcBox.left, rcBox.top, rcBox.right, rcBox.bottom);
        vOut.push_back(Utf8(op.strText) + sz);
    }
    return vOut;
}

cNullScreen::cNullScreen()
{
    DDInitNull(640, 480, 32, m_aSlot, g_SurfaceDef, SURFACE_SLOTS);
    // Every slot gets 640 x 480 first; the four calls after the loop then resize single slots.
    for (int i = 0; i < SURFACE_SLOTS; i++) SetSlot(i, 640, 480);
    SetSlot(47, 640, 20);
    SetSlot(50, 256, 256);
    SetSlot(64, 256, 960);
    SetSlot(65, 256, 960);
}

cNullScreen::~cNullScreen() { DDRelease(); }

void cNullScreen::SetSlot(int n, int w, int h)
{
    // The texture size is set equal to the surface size.
    m_aSlot[n].nWidth = m_aSlot[n].nTexWidth = w;
    m_aSlot[n].nHeight = m_aSlot[n].nTexHeight = h;
}
