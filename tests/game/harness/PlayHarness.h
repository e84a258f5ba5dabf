// The headless play harness. A fixture builds a small project in memory from the model's
// records (blocks, characters with flows, items, a hero on a stage) and puts it through the
// model's stage writer and reader; the driver sets the stage up with a fixed seed, feeds one
// pair of key words a frame into the first player's key history as the input part of the
// shell would, runs frames of the play state and records what play asked of the world
// (sounds, music, boxes, presentation requests and picture surfaces, the waits of the nested
// loop) and the events it raised (flow events, defeats, erasures).
#pragma once
#include "common/log/Log.h"
#include "game/engine/FlowRunner.h"
#include "game/engine/PlayHooks.h"
#include "game/data/Ranking.h"
#include "game/shell/stage/DrawBackend.h"
#include "game/shell/stage/EventWait.h"
#include "game/engine/StageScene.h"
#include "model/stage/OpenStage.h"
#include "tests/support/TestSupport.h"
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct cFlowEventRec {
    int nObjId;
    int nEvent;
    int nOtherId;  // -1 without another party
};

class cStageDraw;

// Runs the nested frame loops synchronously, as the player runs them on their threads: each
// frame feeds pad 0 the next key words of its script (as the poll of the input devices does),
// the clock moves on by a set step at every pass, and the frames drawn and presented are
// counted. The frozen stage is drawn through the stage drawing when one is given, else only the
// messages of the scene.
class cScriptedLoopHost : public cLoopHost {
public:
    int PeekMsg() override;
    bool IsActive() override { return true; }
    void Sleep1() override { m_dwNow++; }
    DWORD Now() override { return m_dwNow; }
    void PostQuit() override { m_nQuitPosts++; }
    void BeginFrame() override;
    int CheckReplayKeys() override { return 0; }
    void DrawFrozenStage() override;
    void Present() override { m_nPresented++; }
    void SetKeysHeld() override { m_bKeysHeld = 1; }

    // Key words (directions, buttons) of the loop's frames from its first; 0 past the script.
    std::vector<std::pair<unsigned short, unsigned short>> m_vKeys;
    // Runs at the start of each frame with the frame's number (the loop's first is 0).
    std::function<void(int)> m_fnOnFrame;
    cStageScene* m_pScene = nullptr;
    cStageDraw* m_pDraw = nullptr;
    DWORD m_dwNow = 1000;
    DWORD m_dwStep = 16;      // milliseconds a pass
    int m_nFrames = 0;        // frames begun
    int m_nPresented = 0;
    int m_nPasses = 0;
    int m_nQuitPosts = 0;     // WM_QUIT posts the loop made to itself (the first one ends it)
    int m_bKeysHeld = 0;
    int m_nMaxPasses = 100000;  // a loop that never ends is cut off here (the test then fails)
};

// Records every request and notice of play; the nested frame loop runs synchronously.
class cPlayRecorder : public cPlayHooks {
public:
    void PlaySE(int nSound) override { m_vSE.push_back(nSound); }
    void PlayUserSE(int nSound) override { m_vUserSE.push_back(nSound); }
    void SendMusicRequest(int nMusic, int nLoop) override { m_vMusic.push_back({nMusic, nLoop}); }
    void ShowBox(const char* pszTitle, const char* pszText) override { m_vBox.push_back(pszText); }
    // The nested loop records the wait; a waiting message gets the choice of m_nChoice at once,
    // a game wait counts its frames down, one nested frame a pass.
    void RunEventLoop(cStageScene& scene) override;
    // The ranking display records the rankings it was given, and runs on the host when one
    // is given.
    void RunRankingLoop(cStageScene& scene, cRankingFile& rf, int nPlayMode) override;
    void OnPresent(const sPresentReq& req) override { m_vPresent.push_back(req); }
    bool LoadPicture(const cPictureRun& pic) override;
    void ReleasePicture(const cPictureRun& pic) override { m_vPictureRelease.push_back(pic.m_strFile); }
    // The keys held now (virtual-key codes), fed by the test.
    bool IsKeyDown(int nVirtKey) override { return m_setKeyDown.count(nVirtKey) != 0; }
    void ShowOneUp(cStageScene& scene, int nHeroId) override;
    void RequestClose() override { m_nCloseRequests++; }
    void OnFlowEvent(cGameActor& actor, int nEvent, cGameObj* pOther) override;
    void OnDefeat(cGameActor& actor) override { m_vDefeat.push_back(actor.m_nObjId); }
    void OnErase(cGameObj& obj) override { m_vErase.push_back(obj.m_nObjId); }
    void OnItemGiven(cGameObj& item) override { m_nItemsGiven++; }
    void OnHitEffect(int nEffect, double x, double y, int nSize) override { m_vHitEffect.push_back(nEffect); }

    // The presentation requests of one command kind.
    std::vector<sPresentReq> Present(int nKind) const;
    // Events of one actor, or of every actor with nObjId -1.
    std::vector<int> Events(int nObjId) const;
    int CountEvent(int nObjId, int nEvent) const;
    void Clear();

    std::vector<int> m_vSE;
    std::vector<int> m_vUserSE;
    std::vector<std::pair<int, int>> m_vMusic;
    std::vector<std::string> m_vBox;
    std::vector<cFlowEventRec> m_vEvent;
    std::vector<int> m_vDefeat;
    std::vector<int> m_vErase;
    int m_nEventLoops = 0;
    int m_nEventFrames = 0;  // frames the nested loops ran
    int m_nItemsGiven = 0;
    std::vector<sPresentReq> m_vPresent;
    std::vector<cWaitState> m_vWait;          // the waits the nested loop was run for
    std::vector<std::string> m_vPictureLoad;   // files of the picture surfaces made
    std::vector<std::string> m_vPictureRelease;
    int m_nChoice = 0;                         // the option a waiting message gets
    bool m_bPictureLoadFails = false;          // the shell cannot make picture surfaces
    std::vector<int> m_vHitEffect;
    std::set<int> m_setKeyDown;
    int m_nOneUps = 0;
    int m_nCloseRequests = 0;
    // With a host, waits run the event wait of the player frame by frame on it (and the extra
    // life shows its icon), instead of the answers above.
    cScriptedLoopHost* m_pLoopHost = nullptr;
    std::vector<int> m_vLoopResults;  // what each event wait returned
    std::vector<cRankingFile> m_vRankingShown;  // the rankings each ranking display showed
    std::vector<int> m_vRankingMode;            // and their play modes
};

// A small project: the global records in their start-up state and an empty stage of the given
// size at the given collision level. Entries are made with the model's classes.
class cPlayFixture {
public:
    explicit cPlayFixture(int nWidth = 20, int nHeight = 15, int nHitLevel = 10, double dGravity = 0.4);
    ~cPlayFixture();

    // Entries.
    static cEdBlock MakeBlock(int nType = 1, int nAction = 0, int nActionX = 0);
    static cEdChara MakeChara(int nFly = 0, int bBlockChara = 0);
    static cEdChara MakeHero(int nFly = 0);
    static cEdItem MakeItem(int nSize = 1);
    // Placements (stage columns and rows, without the border).
    void PlaceBlock(int nCol, int nRow, const cEdBlock& b);
    void PlaceBlockRow(int nCol0, int nCol1, int nRow, const cEdBlock& b);
    void PlaceChara(int nCol, int nRow, const cEdChara& c);
    void PlaceItem(int nCol, int nRow, const cEdItem& i);
    // Adds an item entry to the common palette; its index.
    int AddCommonItem(const cEdItem& i);

    // Writes the stage with the model's writer and reads it back, as the player loads it.
    void WriteAndReload();
    // Reads a stage file written elsewhere (by the editor, say) into the open stage, as the
    // player loads it.
    void Load(const std::string& strPath);

    cTempDir m_Dir;
};

// Drives the play state of a stage scene frame by frame.
class cPlayDriver {
public:
    cPlayDriver();
    // Drives a scene of the test's own (a subclass that answers conditions, say); owns it.
    explicit cPlayDriver(cStageScene* pScene);
    ~cPlayDriver();

    // Sets the stage up (g_Stage as the fixture left it) with the seed; false on failure.
    bool Setup(uint32_t nSeed = 12345);
    // The key words of frame n (directions, buttons); frames past the script feed 0.
    void Script(const std::vector<std::pair<unsigned short, unsigned short>>& vKeys) { m_vKeys = vKeys; }
    // Runs frames until one reports a result other than 0 or n frames ran; the last result.
    int RunFrames(int nFrames);

    cStageScene& Scene() { return *m_pScene; }
    cGamePlayer& Hero() { return m_pScene->Hero(); }
    cGameChara* Chara(int nObjId);
    cGameChara& FirstChara();
    cPlayRecorder& Rec() { return m_Rec; }
    // The message boxes shown meanwhile (captured, answered with OK).
    const std::vector<sCapturedBox>& Boxes() const { return m_Boxes.Boxes(); }

private:
    cBoxCapture m_Boxes;
    std::unique_ptr<cStageScene> m_pScene;
    cPlayRecorder m_Rec;
    cPlayHooks* m_pOldHooks;
    std::vector<std::pair<unsigned short, unsigned short>> m_vKeys;
    int m_nFrame = 0;
};

// Commands and flows for tests: a flow command of the kind (time in tenths), and a flow of a
// timing with its commands.
cEdCmd MakeCmd(int nKind, std::vector<int> vParam = {}, int nTime = 0, int bParallel = 0);
cEdFlow MakeFlow(int nTiming, std::vector<cEdCmd> vCmd, int nGroup = 0, int nId = 0);
// A stage-less actor with flows installed and HP to run them; durations in steps are set on
// the entries by the test where it needs exact ones.
void InstallFlows(cGameActor& a, const std::vector<cEdFlow>& vFlows);

// While alive, every entry of the executor table records its calls instead of acting; a test
// may hand one kind an action of its own.
struct sExecCall {
    int nObjId;
    int nKind;
    int nFlow;  // index of the current flow, -1 without one
    int nCmd;   // index of the command in its flow
};
class cExecLog {
public:
    cExecLog();
    ~cExecLog();
    // Runs after the call of that kind is recorded.
    void OnKind(int nKind, void (*pfn)(cGameActor&, cCmdRun&)) { m_apAction[nKind] = pfn; }
    std::vector<int> Kinds() const;
    std::vector<sExecCall> m_vCall;

private:
    static void Record(cGameActor& actor, cCmdRun& entry);
    static cExecLog* s_pActive;
    tCmdExecutor m_aSaved[FlowCmd::Count];
    void (*m_apAction[FlowCmd::Count])(cGameActor&, cCmdRun&) = {};
};

// Key histories as the input part builds them: each span holds a direction word and a button
// word for a number of frames, fed frame by frame through UpdateRuns.
struct sKeySpan {
    unsigned short wDir;
    unsigned short wButton;
    int nFrames;
};
void FeedKeys(cPadRecord& pad, const std::vector<sKeySpan>& vSpans);

// Captures every draw of the stage and its actors while alive (nothing reaches the library).
class cDrawRecorder : public cDrawBackend {
public:
    cDrawRecorder();
    ~cDrawRecorder() override;
    void Draw(const sDrawOp& op) override { m_vOp.push_back(op); }
    // The draws of one kind, or those of one kind from one source surface.
    std::vector<sDrawOp> Of(int nKind) const;
    std::vector<sDrawOp> From(int nKind, const DDSURFACEDATA* lpSrc) const;
    void Clear() { m_vOp.clear(); }
    // Every text drawn on a target after a text window or framed box on it whose glyphs do not
    // keep off that frame (the last one drawn there before the text) by 4 pixels of the box at
    // either side and 1 above and below: a line each with the text, where its glyphs go and
    // the inside of the frame. Empty when every text is inside.
    // Only the texts drawn on lpOnly when it is given.
    std::vector<std::string> TextsOutsideFrames(const DDSURFACEDATA* lpOnly = nullptr) const;
    // Every text shown on the box's target, drawn there before it or on a picture copied there
    // whole afterwards, whose glyphs the box or its frame's line covers: a line each as above.
    std::vector<std::string> TextsUnder(const sDrawOp& box) const;
    std::vector<sDrawOp> m_vOp;
};

// The pixels that a text's glyphs cover when font nFont of g_Font draws it at (x, y), measured
// with the font's face and size in a memory DC (no window or device): each character where
// the font puts it in its cells (or the lines of proportional text). An empty rectangle for a
// text without ink. Proportional text is measured as the font draws it with its cells narrowed
// to width 0.
RECT TextInk(int nFont, int x, int y, const std::string& strText, bool bProportional = false);

// The drawing library in its null mode with the 72 picture slots, each with a size (640 x 480
// unless set) so that chips are cut from them; released at the end.
class cNullScreen {
public:
    cNullScreen();
    ~cNullScreen();
    DDSURFACEDATA* Slot(int n) { return &m_aSlot[n]; }
    void SetSlot(int n, int w, int h);

    DDSURFACEDATA m_aSlot[SURFACE_SLOTS];
};
