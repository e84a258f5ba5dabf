// What play asks of the world outside it: sounds, music, message boxes, the nested frame
// loop, and the notices that a test or a log can follow. The shell installs hooks that send
// its window messages and run the nested loop on thPause; headless tests install hooks that
// record every request and run the nested loop synchronously. Without hooks every request is
// dropped.
#pragma once
#include <string>
#include <vector>

class cGameActor;
class cGameObj;
class cRankingFile;
class cStageScene;
struct cPictureRun;

// A presentation request of a flow command (message, animation, effect, character or screen
// effect, picture, screen colour, background): the command kind, the actor it came from (-1
// none), the values of its kind (see the executors) and a text (message text, picture file).
struct sPresentReq {
    int nKind;
    int nObjId;
    std::vector<int> vValue;
    std::string strText;
};

class cPlayHooks {
public:
    virtual ~cPlayHooks() {}
    // System sound effect (0..16; 11 messages).
    virtual void PlaySE(int nSound) {}
    // Database sound effect.
    virtual void PlayUserSE(int nSound) {}
    virtual void SendMusicRequest(int nMusic, int nLoop) {}
    // A message box of play (title, text).
    virtual void ShowBox(const char* pszTitle, const char* pszText) {}
    // The nested frame loop of game waits, paused messages, waited effects and pictures: runs
    // frames of the scene until its wait ends, and returns then.
    virtual void RunEventLoop(cStageScene& scene) {}
    // The ranking display after the entry of a clear: the nested frame loop that shows the
    // stage's rankings (of the play mode's file) until decide.
    virtual void RunRankingLoop(cStageScene& scene, cRankingFile& rf, int nPlayMode) {}
    // What the presentation commands ask of the scene's drawing and the effect runtime.
    virtual void OnPresent(const sPresentReq& req) {}
    // The surface of a picture, made from its file (false when that fails), and its release.
    virtual bool LoadPicture(const cPictureRun& pic) { return true; }
    virtual void ReleasePicture(const cPictureRun& pic) {}
    // Keys read outside the key words (Space pauses, F1 to F3): the keyboard's state now.
    virtual bool IsKeyDown(int nVirtKey);
    // The extra-life message of a stage clear, just put at the end of the message list, is
    // shown above the hero before its 30-frame wait.
    virtual void ShowOneUp(cStageScene& scene, int nHeroId) {}
    // The game must close: the main window is asked to.
    virtual void RequestClose() {}

    // Notices.
    // An event of the flow timing table was raised on an actor (other party or null).
    virtual void OnFlowEvent(cGameActor& actor, int nEvent, cGameObj* pOther) {}
    virtual void OnDefeat(cGameActor& actor) {}
    virtual void OnErase(cGameObj& obj) {}
    // An item's effects were handed to the hero (picked up, or given by a block).
    virtual void OnItemGiven(cGameObj& item) {}
    // A hit effect (a database effect, checked against the list) at the middle of the overlap
    // of two boxes, in stage pixels, enlarged by the size where its definition allows.
    virtual void OnHitEffect(int nEffect, double x, double y, int nSize) {}
};

// The hooks in force (never null: a do-nothing object when none was installed).
cPlayHooks& PlayHooks();
// Installs hooks (null: the do-nothing ones); returns the previous hooks.
cPlayHooks* SetPlayHooks(cPlayHooks* pHooks);

void PlaySE(int nSound);
void PlayUserSE(int nSound);
void SendMusicRequest(int nMusic, int nLoop);

// System sounds the engine and the stage scene ask for.
enum eSystemSound {
    SE_DAMAGE = 7,
    SE_HERO_DEATH = 8,
    SE_ENEMY_DEATH = 9,
    SE_BLOCK_JUMP = 10,
    SE_MESSAGE = 11,
    SE_STAGE_CLEAR = 14,
    SE_ONE_UP = 15,
};
