// The benchmark of play: generated stages whose characters walk to and fro and shoot over
// floors of blocks, and one with 500 shots in flight, each played headless for a fixed number
// of frames at collision level 10 with a fixed seed. One line per case:
//     bench <case> <objects> <median ms per frame> <max ms per frame>
// the frame rate the slowest frame of the case would still hold, and the cost an object
//     cost <case> <median objects a frame> <microseconds per object in the median frame>
// The replay case records the clearing run of the default project's sample stage into a replay
// file, reads it back and plays it from the file as fast as it goes:
//     bench replay <frames> <median ms per frame> <max ms per frame>
//     speed replay <times faster than real time>
// Case names given on the command line run those cases alone; --sample=FILE samples the frames
// of each case into FILE.<case> (see Sampler.h).
#include "common/log/MessageBox.h"
#include "common/record/RecordFile.h"
#include "game/data/PlayGlobals.h"
#include "game/data/PlayStage.h"
#include "game/data/StageLoad.h"
#include "game/engine/FlowRunner.h"
#include "game/engine/ShotList.h"
#include "game/shell/Replay.h"
#include "tests/bench/Sampler.h"
#include "tests/game/harness/PlayHarness.h"
#include "tests/game/stage_draw/SampleRun.h"
#include "tests/support/TestSupport.h"
#include "tools/defaultproject/CommonPalette.h"
#include "tools/defaultproject/SampleStage.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

const int STAGE_W = 512;
const int STAGE_H = 40;
const int FLOOR_GAP = 2;  // a floor every second row

// Walking: half a pixel a step, turning every two seconds.
void Walk(cGameActor& a, cCmdRun&)
{
    int nFrame = g_pStageScene ? g_pStageScene->m_nFrame : 0;
    a.m_dSpeedX = ((nFrame / 120) % 2 ? -0.5 : 0.5);
}

// Shooting: the command's shots at its first step and every tenth of a second after.
void Shoot(cGameActor& a, cCmdRun& e)
{
    if (e.m_nTick == 0 && e.m_pCmd->m_pShot && g_pStageScene) LaunchShots(*g_pStageScene, a, *e.m_pCmd->m_pShot, 0);
    if (++e.m_nTick >= 6 * g_Stage.m_nSteps) e.m_nTick = 0;
}

cEdShot StraightShot(int nSpeed, int nRange)
{
    cEdShot r;
    r.SetDefault();
    r.m_cCount = 1;
    r.m_sSpeed = (short)nSpeed;
    r.m_cUseRange = 1;
    r.m_sRange = (short)nRange;
    r.m_cPierceChara = 1;
    return r;
}

// The executors of play, for the time of one case: every kind does nothing but the walk and the
// shot (the command then only lasts its duration), without the harness's call log.
class cBenchExecutors {
public:
    cBenchExecutors()
    {
        std::copy(std::begin(g_aCmdExecutor), std::end(g_aCmdExecutor), std::begin(m_aSaved));
        std::fill(std::begin(g_aCmdExecutor), std::end(g_aCmdExecutor), Nothing);
        g_aCmdExecutor[FlowCmd::LineMove] = Walk;
        g_aCmdExecutor[FlowCmd::Shot] = Shoot;
    }
    ~cBenchExecutors() { std::copy(std::begin(m_aSaved), std::end(m_aSaved), std::begin(g_aCmdExecutor)); }

private:
    static void Nothing(cGameActor&, cCmdRun&) {}
    tCmdExecutor m_aSaved[FlowCmd::Count];
};

int MsBox(HWND, const char*, const char*, UINT) { return IDOK; }

struct sResult {
    double dMedian, dMax;
    size_t nObjects;        // the most alive at once
    size_t nMedianObjects;  // the median of the frames' objects: the work the median frame did
};

double NowMs()
{
    LARGE_INTEGER f, t;
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return (double)t.QuadPart * 1000.0 / (double)f.QuadPart;
}

// The median and the largest of the frame times.
void Summarise(std::vector<double> v, double& dMedian, double& dMax)
{
    std::sort(v.begin(), v.end());
    dMedian = v.empty() ? 0 : v[v.size() / 2];
    dMax = v.empty() ? 0 : v.back();
}

struct sReplayResult {
    int nFrames;
    double dMedian, dMax, dTotal;
};

// The sample stage's clearing run, recorded as the player records a play and written to its
// replay file; then the file is read back as the replay list opens it and its frames are played
// on a fresh set-up, each frame's key words taken from the replay.
sReplayResult RunReplayCase(const std::string& strSample)
{
    cPlayFixture fx;
    cChangeDir cd(fx.m_Dir.Path());
    CreateDirectoryA("user_data", nullptr);
    CreateDirectoryA("user_data\\rplk", nullptr);
    cEdStage st;
    UseDefaultCommonPalette();
    BuildSampleStage(st);
    sReplayResult res = {0, 0, 0, 0};
    if (!st.SaveToFile("Sample.stgk_980") || LoadStageFile("Sample.stgk_980", 0, &g_StageStart, &g_PlayerChara) != 1) {
        fprintf(stderr, "the sample stage could not be written and read\n");
        return res;
    }
    const uint32_t nSeed = 20261215;
    const int MAX_FRAMES = 3600;
    {
        RestoreStageStart(g_Stage, g_StageStart);
        BeginReplayRecording(nSeed);
        cPlayDriver d;
        if (!d.Setup(nSeed)) return res;
        SetPlayHooks(nullptr);
        std::vector<std::pair<unsigned short, unsigned short>> vKeys;
        for (int n = 0; n < MAX_FRAMES; n++) vKeys.push_back({SampleClearRunKeys(n).wDir, SampleClearRunKeys(n).wButton});
        d.Script(vKeys);
        for (int n = 0; n < MAX_FRAMES; n++) {
            int r = d.RunFrames(1);
            AddReplayFrame(g_ReplayRecord, PlayerInput(0));
            if (r) {
                g_ReplayRecord.m_bClear = r == PLAY_CLEAR;
                break;
            }
        }
    }
    const char* pszFile = "user_data\\rplk\\Sample.rplk_980";
    if (!WriteReplayFile(g_ReplayRecord, pszFile, g_Stage, g_StageStart, g_SessionStart)) {
        fprintf(stderr, "the replay could not be written\n");
        return res;
    }
    g_ReplayRecord.Clear();
    if (!LoadReplay(g_ReplayRecord, pszFile, g_Stage, g_StageStart, g_SessionStart)) {
        fprintf(stderr, "the replay could not be read back\n");
        return res;
    }
    SetFileAttributesA(pszFile, FILE_ATTRIBUTE_NORMAL);
    const uint32_t nPlaySeed = BeginReplayPlayback();
    std::vector<std::pair<unsigned short, unsigned short>> vKeys;
    cPadRecord pad;
    while (GetReplayFrame(g_ReplayRecord, pad) == 0) vKeys.push_back({pad.m_wDir, pad.m_wButton});
    RestoreStageStart(g_Stage, g_StageStart);
    cPlayDriver d;
    if (!d.Setup(nPlaySeed)) return res;
    SetPlayHooks(nullptr);
    d.Script(vKeys);
    std::vector<double> vMs;
    cSampler sampler;
    if (!strSample.empty() && !sampler.Start(strSample.c_str())) fprintf(stderr, "cannot write %s\n", strSample.c_str());
    const double tStart = NowMs();
    for (size_t n = 0; n < vKeys.size(); n++) {
        double t0 = NowMs();
        int r = d.RunFrames(1);
        vMs.push_back(NowMs() - t0);
        if (r) break;
    }
    res.dTotal = NowMs() - tStart;
    sampler.Stop();
    g_ReplayRecord.Clear();
    res.nFrames = (int)vMs.size();
    Summarise(vMs, res.dMedian, res.dMax);
    return res;
}

// nCharas walking characters (each shooting every few seconds when bShoot), and nShots hero
// shots kept in flight.
sResult RunCase(int nCharas, bool bShoot, int nShots, int nFrames, const std::string& strSample)
{
    cPlayFixture fx(STAGE_W, STAGE_H, 10);
    // Nothing vanishes outside the view: characters live wherever they are, shots until the
    // end of their range.
    for (int k = 0; k < VANISH_KIND_COUNT; k++) g_Stage.m_aVanish[k].SetValues(0, 0, 0, 0, 4, 4, 4, 4);
    cEdChara hero = cPlayFixture::MakeHero();
    hero.m_cFaction = 0;
    hero.m_nHp = 999999;
    hero.m_cInvincible = 1;
    fx.PlaceChara(1, 1, hero);
    for (int row = 2; row < STAGE_H; row += FLOOR_GAP) fx.PlaceBlockRow(0, STAGE_W - 1, row, cPlayFixture::MakeBlock());
    cEdChara enemy = cPlayFixture::MakeChara(0);
    enemy.m_cFaction = 1;
    enemy.m_nHp = 999999;
    enemy.m_nBodyPower = 1;
    cEdFlow walk = MakeFlow(EV_ALWAYS, {MakeCmd(FlowCmd::LineMove, {}, 1)});
    cEdCmd shot = MakeCmd(FlowCmd::Shot, {}, 1);
    shot.m_pShot.reset(new cEdShot(StraightShot(20, 8)));
    cEdFlow shoot = MakeFlow(EV_ALWAYS, {MakeCmd(FlowCmd::Wait, {}, 30), shot}, 1);
    enemy.m_vFlow = {walk};
    if (bShoot) enemy.m_vFlow.push_back(shoot);
    int n = 0;
    for (int row = STAGE_H - 3; row >= 3 && n < nCharas; row -= FLOOR_GAP)
        for (int col = 4; col < STAGE_W - 4 && n < nCharas; col += 2, n++) fx.PlaceChara(col, row, enemy);
    cBenchExecutors executors;
    cPlayDriver d;
    d.Setup(20261214);
    SetPlayHooks(nullptr);
    cStageScene& s = d.Scene();
    cEdShot heroShot = StraightShot(30, 200);
    heroShot.m_nPower = 0;
    std::vector<double> vMs;
    std::vector<size_t> vObjects;
    size_t nObjects = 0;
    cSampler sampler;
    if (!strSample.empty() && !sampler.Start(strSample.c_str())) fprintf(stderr, "cannot write %s\n", strSample.c_str());
    for (int f = 0; f < nFrames; f++) {
        // The hero's shots topped up to their number, spread over the floors.
        size_t nHeroShots = s.m_vFactionShot[0].size();
        for (size_t k = nHeroShots; (int)k < nShots; k++) {
            cShotLaunch L;
            L.Clear();
            L.m_dVX = 3.0;
            L.m_nCurX = 320 + (int)((k * 37 + (size_t)f * 11) % (STAGE_W * 32));
            L.m_nCurY = 320 + (3 + 2 * (int)(k % 18)) * 32 + 8;
            cGameShot sh;
            sh.Setup(s.m_nNextShotId++, d.Hero(), SHOT_CMD_KIND, heroShot, L);
            sh.m_pOwner = nullptr;
            sh.m_pTarget = nullptr;
            AddShot(s, sh);
        }
        double t0 = NowMs();
        int r = s.UpdatePlay();
        vMs.push_back(NowMs() - t0);
        vObjects.push_back(s.m_lChara.size() + s.m_lShot.size());
        nObjects = std::max(nObjects, vObjects.back());
        if (r) break;
    }
    sampler.Stop();
    std::sort(vObjects.begin(), vObjects.end());
    sResult res = {0, 0, nObjects, vObjects.empty() ? 0 : vObjects[vObjects.size() / 2]};
    Summarise(vMs, res.dMedian, res.dMax);
    return res;
}

}  // namespace

int main(int argc, char** argv)
{
    SetDataVersion(DATA_VERSION, 0);
    SetMessageBoxSink(MsBox);
    struct sCase {
        const char* pszName;
        int nCharas;
        bool bShoot;
        int nShots;
        int nFrames;
    } cases[] = {
        {"walk100", 100, true, 0, 300},
        {"walk1000", 1000, true, 0, 300},
        {"walk5000", 5000, true, 0, 120},
        {"shots500", 1000, false, 500, 300},
        {"replay", 0, false, 0, 0},
    };
    std::string strSample;
    for (int i = 1; i < argc; i++)
        if (strncmp(argv[i], "--sample=", 9) == 0) strSample = argv[i] + 9;
    for (const sCase& c : cases) {
        // Names on the command line choose the cases (for a profile of one); none runs all.
        bool bNamed = false, bChosen = false;
        for (int i = 1; i < argc; i++) {
            if (strncmp(argv[i], "--", 2) == 0) continue;
            bNamed = true;
            bChosen = bChosen || strcmp(argv[i], c.pszName) == 0;
        }
        if (bNamed && !bChosen) continue;
        if (strcmp(c.pszName, "replay") == 0) {
            sReplayResult r = RunReplayCase(strSample.empty() ? strSample : strSample + ".replay");
            printf("bench replay %d %.3f %.3f\n", r.nFrames, r.dMedian, r.dMax);
            // Real time: the frames at the stage's frame rate.
            const double dReal = r.nFrames * 1000.0 / StageFrameRate();
            printf("speed replay %d\n", r.dTotal > 0 ? (int)(dReal / r.dTotal) : 0);
            fflush(stdout);
            continue;
        }
        sResult r = RunCase(c.nCharas, c.bShoot, c.nShots, c.nFrames,
                            strSample.empty() ? strSample : strSample + "." + c.pszName);
        printf("bench %s %u %.3f %.3f\n", c.pszName, (unsigned)r.nObjects, r.dMedian, r.dMax);
        printf("fps %s %d\n", c.pszName, r.dMax > 0 ? (int)(1000.0 / r.dMax) : 0);
        // How the cost grows with the work: the median frame's time over the objects a frame
        // holds at the median, in microseconds an object.
        printf("cost %s %u %.3f\n", c.pszName, (unsigned)r.nMedianObjects,
               r.nMedianObjects ? r.dMedian * 1000.0 / (double)r.nMedianObjects : 0.0);
        fflush(stdout);
    }
    return 0;
}
