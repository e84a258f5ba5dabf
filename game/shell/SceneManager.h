// The scene manager: one object per scene type at most, created when its type becomes current
// and deleted as soon as another type does; one Step per frame runs the current scene,
// shows the frame rate when asked and presents the frame.
#pragma once
#include <windows.h>
#include <functional>
#include <vector>

struct DDSURFACEDATA;

enum eSceneType {
    SCENE_TITLE = 0,
    SCENE_MAP = 1,
    SCENE_DATALIST = 2,
    SCENE_STAGESELECT = 3,
    SCENE_STAGEFILE = 4,
    SCENE_REPLAYLIST = 5,
    SCENE_STAGE = 6,
    SCENE_OPTION = 7,
    SCENE_TYPES = 8
};

// The base of every scene. State -1 runs Init first; state 0 is the fade-in, the last state
// the fade-out, the states between are the scene's own.
class cScene {
public:
    explicit cScene(int nType);
    virtual ~cScene();
    // One frame: nothing while the fatal flag is set; Init on the first frame (a text thrown
    // by it ends the player through LogErrorQuit); then the handler of the current state.
    virtual void Run();
    virtual void Init() {}
    virtual void FadeIn();
    virtual void FadeOut();
    // The scene's own screen pictures (menus, lists, panels), which a restore after a lost
    // display brings back; null for a scene without any.
    virtual std::vector<DDSURFACEDATA>* ScreenSurfaces() { return nullptr; }

    int Type() const { return m_nType; }
    int m_nState;   // -1 before Init
    int m_nFrame;   // frames in the current state

protected:
    void SetState(int nState);
    // Handlers of the states from 1 up to the one before the fade-out; the constructor of a
    // scene fills it. The fade-out is the state after the last of them.
    std::vector<std::function<void()>> m_vState;

private:
    int m_nType;
};

// Makes the scene object of a type; null when that type has none (yet).
typedef cScene* (*SceneMaker)(int nType);

class cSceneManager {
public:
    cSceneManager();
    ~cSceneManager();

    // One frame; false only when lost DirectDraw surfaces cannot be restored.
    bool Step();
    // Deletes every scene of another type, in the order title, data list, map, stage select,
    // stage file, replay list, stage, option; then makes the scene of this type when it has
    // none. A type past the last does nothing more.
    void ChangeScene(int nType);
    // Deletes the scenes in their storage order.
    void DeleteScenes();
    void Present();
    // The end of a frame of the scenes or of a nested frame loop: the frame is counted, the
    // frame rate drawn when System.ini asks for it, and the picture presented.
    void FinishFrame();
    cScene* Scene(int nType) const;
    // Takes a scene object made outside the maker as the scene of its type (one already there
    // is deleted).
    void Adopt(cScene* pScene);
    // The maker of the scenes (tests install one that records).
    void SetSceneMaker(SceneMaker pfnMaker) { m_pfnMaker = pfnMaker; }

    int m_nCurrent;     // the scene Step runs
    int m_nNext;        // set by a scene before its fade-out
    int m_nPrevious;    // set by the fade-out
    int m_nTitleCmd;    // 0 new story .. 6 quit; 4 while a replay plays back
    int m_nPlayMode;    // 0 story, 1 challenge, 2 free, 3 replay
    int m_anStageSelect[2];
    int m_bRanking;     // the play mode's ranking switch
    int m_nFrameRate;   // 60
    int m_nFadeSteps;   // steps of every fade
    int m_nLastBgm, m_nLastBgmFlag;
    int m_nFps;         // frames in the last full second
    // Full-screen DirectDraw copies the frame to the screen instead of flipping (chosen at
    // start-up).
    int m_bBltPresent;

    // Full-screen DirectDraw flips only with VSync on and a display refresh that keeps up with
    // the frame rate; a refresh of 0 (unknown) copies.
    static bool ChooseBltPresent(int nWindowMode, BOOL bVSync, int nRefreshRate, int nFrameRate);
    // A stage plays faster than the display's 60 frames: no waiting for the vertical blank and
    // no flip that would hold it to the refresh.
    static bool StageFasterThanDisplay();

private:
    // Storage order: title, map, data list, stage select, stage file, replay list, option, stage.
    static int SlotOf(int nType);
    void DeleteType(int nType);
    void ShowFrameRate(DWORD dwWork);

    cScene* m_apScene[SCENE_TYPES];
    SceneMaker m_pfnMaker;
    DWORD m_adwWork[16];
    int m_nWorkIndex;
    DWORD m_dwWorkAverage;
    cSceneManager(const cSceneManager&) = delete;
    cSceneManager& operator=(const cSceneManager&) = delete;
};

extern cSceneManager g_SceneManager;

// The maker the program uses: the scenes that exist so far.
cScene* MakeGameScene(int nType);

// Where the frame rate is shown over every scene: in font 1 in a box (ShowFps 1), or in font
// 0 alone (ShowFps 2).
const int FPS_BOX_X = 495, FPS_BOX_Y = 463, FPS_TEXT_X = 549, FPS_TEXT_Y = 469;
// The top-left corner of what the frame rate's display covers up to the screen's bottom right
// (the box with its frame's line, or the text); x 640 when the setting shows nothing.
POINT FrameRateCorner(int nShowFps);

// The frame machinery shared with the nested loops: the DirectDraw frame wait, the restore of
// lost DirectDraw surfaces and the poll of the input devices.
void WaitFrame(int nFrameRate);
bool RestoreLostSurfaces();
void PollInputDevices();
// Blits the loading picture over the back buffer and presents it, when there is one.
void ShowLoadingPicture();
// The BGM request of a scene: the same number and flag again does nothing; otherwise the
// main window is asked for the music channel.
void RequestMusic(int nBgm, int nFlag, int nChannel);
