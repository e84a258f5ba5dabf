// The two nested frame loops of the stage scene. While a message waits to be read, a choice
// waits for an answer, a command waits a number of frames or an extra life is shown, the event
// wait runs frames of the frozen stage on thPause; after a ranking entry at a clear the ranking
// display runs on thRanking. The thread that starts one waits until it ends, so only one thread
// runs frames at a time.
//
// The loops reach their thread, the clock, the frame machinery and the drawing through a loop
// host: the player's host runs them on their threads with the scene manager's frame functions;
// a test's host runs them synchronously, frame by frame, with a clock of its own.
#pragma once
#include <windows.h>
#include <cstdint>

class cStageScene;
class cRankingFile;
class cPlayHooks;

class cLoopHost {
public:
    virtual ~cLoopHost() {}
    enum { MSG_NONE = 0, MSG_QUIT = 1, MSG_OTHER = 2 };
    // The loop thread's next message, removed from its queue.
    virtual int PeekMsg() = 0;
    // The main window is active (frames run only then).
    virtual bool IsActive() = 0;
    virtual void Sleep1() = 0;
    // Milliseconds of the system clock.
    virtual DWORD Now() = 0;
    // WM_QUIT to the loop's own thread.
    virtual void PostQuit() = 0;
    // The start of a frame: the frame wait, the restore of lost surfaces (a failure sets the
    // fatal flag and asks the main window to close) and the poll of the input devices.
    virtual void BeginFrame() = 0;
    // F1 / F2 saves of a replay; 1 when a save was asked for.
    virtual int CheckReplayKeys() = 0;
    // The stage as it stands, drawn frozen, and the frame presented.
    virtual void DrawFrozenStage() = 0;
    virtual void Present() = 0;
    // The wait ended by a key: buttons held now stay unread by play until released.
    virtual void SetKeysHeld() = 0;
};

// Frames of input delay of a message that waits for the decide key.
const int EVENT_INPUT_DELAY = 20;
// After the quit request the event wait ends itself after this long.
const DWORD EVENT_QUIT_MS = 2000;
// The option value of automatic message progress that is "OFF".
const int MESSAGE_PROGRESS_OFF = 21;

// Frames after the input delay before a replay's message goes on by itself: trunc(setting x
// 0.5) whole seconds, 0.1 seconds for 0; -1 for OFF.
int AutoProgressFrames(int nSetting, int nFrameRate);

// The event wait on the scene's wait record: 0 when the quit request was set already, else 1.
int RunEventLoop(cStageScene& scene, cLoopHost& host);
// The ranking of the clear in the stage's ranking file, kind by kind, until decide.
int RunRankingLoop(cStageScene& scene, cLoopHost& host, cRankingFile& rf, int nPlayMode);

// --- in the player ---------------------------------------------------------------------------

// Runs the event wait on thPause (the ranking display on thRanking) with the player's frame
// machinery; the calling thread waits for its end.
void RunEventLoopOnThread(cStageScene& scene);
void RunRankingLoopOnThread(cStageScene& scene, cRankingFile& rf, int nPlayMode);

