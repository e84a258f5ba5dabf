#include "tests/game/harness/PlayHarness.h"
#include "common/log/Log.h"
#include "common/record/RecordFile.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayWords.h"
#include "game/engine/ControlCmds.h"
#include "game/engine/Values.h"
#include "game/shell/stage/MessageWindow.h"
#include "game/shell/stage/StageDraw.h"
#include "model/flow/CmdKinds.h"
#include "model/database/Database.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "model/system/EdSystem.h"
#include <stdexcept>

void cPlayRecorder::OnFlowEvent(cGameActor& actor, int nEvent, cGameObj* pOther)
{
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

void cPlayRecorder::Clear() { *this = cPlayRecorder(); }

void cPlayRecorder::RunEventLoop(cStageScene& scene)
{
    m_nEventLoops++;
    cWaitState& w = scene.m_Present.m_Wait;
    m_vWait.push_back(w);
    if (m_pLoopHost) {
        m_pLoopHost->m_pScene = &scene;
        int nBefore = m_pLoopHost->m_nFrames;
        m_vLoopResults.push_back(::RunEventLoop(scene, *m_pLoopHost));
        m_nEventFrames += m_pLoopHost->m_nFrames - nBefore;
        return;
    }
    if (w.m_pMessage) w.m_pMessage->m_nChoice = m_nChoice;
    if ((w.m_nMode != WAIT_GAME && w.m_nMode != WAIT_ONEUP) || w.m_nFrames <= 0) return;
    do {
        m_nEventFrames++;
    } while (StepGameWait(scene));
}

void cPlayRecorder::RunRankingLoop(cStageScene& scene, cRankingFile& rf, int nPlayMode)
{
    m_vRankingShown.push_back(rf);
    m_vRankingMode.push_back(nPlayMode);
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
    if (m_pLoopHost && !list.empty()) MakeLifeIcon(list.back(), nHeroId);
}

int cScriptedLoopHost::PeekMsg()
{
    m_dwNow += m_dwStep;
    if (m_nQuitPosts > 0 || ++m_nPasses > m_nMaxPasses) return MSG_QUIT;
    return MSG_NONE;
}

void cScriptedLoopHost::BeginFrame()
{
    if (m_fnOnFrame) m_fnOnFrame(m_nFrames);
    std::pair<unsigned short, unsigned short> k{0, 0};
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
    g_CommonPalette.Normalize();
    g_System.SetDefault();
    RegisterOpenStage();
    g_Stage.Reset();
    g_Stage.SetSize(nWidth, nHeight, 0, 0);
    g_Stage.m_dGravity = dGravity;
    g_Stage.SetHitLevel(nHitLevel);
    g_Session.ResetSession(0);
    g_bTestPlay = 0;
    g_nModeIndex = 0;
    g_anScrollSpeed[0] = g_anScrollSpeed[1] = 0;
}

cPlayFixture::~cPlayFixture()
{
    g_Stage.Reset();
    ResetGlobalsForTest();
}

cEdBlock cPlayFixture::MakeBlock(int nType, int nAction, int nActionX)
{
    cEdBlock b;
    b.SetDefault();
    b.m_sGraphicNo = 1;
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
    g_Stage.m_vCellBlock[(size_t)g_Stage.CellIndex(nCol, nRow)] = e;
}

void cPlayFixture::PlaceBlockRow(int nCol0, int nCol1, int nRow, const cEdBlock& b)
{
    for (int c = nCol0; c <= nCol1; c++) PlaceBlock(c, nRow, b);
}

void cPlayFixture::PlaceChara(int nCol, int nRow, const cEdChara& c)
{
    cEdChara e = c;
    e.m_sCellX = (short)nCol;
    e.m_sCellY = (short)nRow;
    e.m_nOnItemCell = -1;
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
    return (int)g_CommonPalette.m_vItem.size() - 1;
}

void cPlayFixture::WriteAndReload()
{
    std::string strPath = m_Dir / "Fixture.stgk_980";
    if (!g_Stage.SaveToFile(strPath.c_str())) throw std::runtime_error("fixture stage not written");
    Load(strPath);
}

void cPlayFixture::Load(const std::string& strPath)
{
    cEdStage& st = g_Stage;
    st.Reset();
    if (!st.LoadFromFile(strPath.c_str())) throw std::runtime_error("stage not read: " + strPath);
    // The player's loader derives the step values from the collision level it read.
    st.SetHitLevel(st.m_nHitLevel);
}

cPlayDriver::cPlayDriver() : m_pScene(new cStageScene()), m_pOldHooks(SetPlayHooks(&m_Rec)) {}

cPlayDriver::cPlayDriver(cStageScene* pScene) : m_pScene(pScene), m_pOldHooks(SetPlayHooks(&m_Rec)) {}

cPlayDriver::~cPlayDriver()
{
    m_pScene.reset();
    SetPlayHooks(m_pOldHooks);
}

bool cPlayDriver::Setup(uint32_t nSeed)
{
    m_nFrame = 0;
    return m_pScene->SetupPlay(nSeed);
}

int cPlayDriver::RunFrames(int nFrames)
{
    int nResult = 0;
    for (int i = 0; i < nFrames; i++, m_nFrame++) {
        std::pair<unsigned short, unsigned short> k{0, 0};
        if ((size_t)m_nFrame < m_vKeys.size()) k = m_vKeys[(size_t)m_nFrame];
        // As the stage scene's input part does in live play.
        cPadRecord& pad = PlayerInput(0);
        pad.m_wDir = k.first;
        pad.m_wButton = k.second;
        pad.m_nNumDir = DirToNumber(pad.m_wDir);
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
    a.m_nCurHp = a.m_Chara.m_nHp = 100;
}

cExecLog* cExecLog::s_pActive = nullptr;

cExecLog::cExecLog()
{
    for (int k = 0; k < FlowCmd::Count; k++) {
        m_aSaved[k] = g_aCmdExecutor[k];
        g_aCmdExecutor[k] = Record;
    }
    s_pActive = this;
}

cExecLog::~cExecLog()
{
    for (int k = 0; k < FlowCmd::Count; k++) g_aCmdExecutor[k] = m_aSaved[k];
    s_pActive = nullptr;
}

void cExecLog::Record(cGameActor& actor, cCmdRun& entry)
{
    cExecLog* p = s_pActive;
    if (!p) return;
    cFlowState* pFlow = PlayField().m_pCurFlow;
    int nCmd = -1;
    if (pFlow)
        for (size_t j = 0; j < pFlow->m_vCmdRun.size(); j++)
            if (&pFlow->m_vCmdRun[j] == &entry) nCmd = (int)j;
    int nKind = entry.m_pCmd->m_cKind;
    p->m_vCall.push_back({actor.m_nObjId, nKind, pFlow ? (int)pFlow->m_nIndex : -1, nCmd});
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
        for (int i = 0; i < k.nFrames; i++) {
            pad.m_wDir = k.wDir;
            pad.m_wButton = k.wButton;
            UpdateRuns(pad);
        }
    }
}

// --- drawing -------------------------------------------------------------------------------

cDrawRecorder::cDrawRecorder() { SetDrawBackend(this); }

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
    for (const sDrawOp& o : m_vOp)
        if (o.nKind == nKind && o.lpSrc == lpSrc) v.push_back(o);
    return v;
}

cNullScreen::cNullScreen()
{
    DDInitNull(640, 480, 32, m_aSlot, g_SurfaceDef, SURFACE_SLOTS);
    for (int i = 0; i < SURFACE_SLOTS; i++) SetSlot(i, 640, 480);
    SetSlot(47, 640, 20);
    SetSlot(50, 256, 256);
    SetSlot(64, 256, 960);
    SetSlot(65, 256, 960);
}

cNullScreen::~cNullScreen() { DDRelease(); }

void cNullScreen::SetSlot(int n, int w, int h)
{
    m_aSlot[n].nWidth = m_aSlot[n].nTexWidth = w;
    m_aSlot[n].nHeight = m_aSlot[n].nTexHeight = h;
}
