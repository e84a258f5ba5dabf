// What the presentation commands leave with the stage scene: the messages, effect runs and
// pictures on show, the screen colour and screen effect asked for, and the wait of a paused
// command. The scene's drawing and the message window read these; the commands decide what is
// created, replaced, erased or waited for.
#pragma once
#include "common/wnd/AnimePlayer.h"
#include "game/engine/ScreenColor.h"
#include "game/engine/ScreenFx.h"
#include <list>
#include <memory>
#include <string>
#include <vector>

struct DDSURFACEDATA;
class cFlowState;
class cGameActor;
class cMessageWindow;

// A message of the message command: its text and the command's whole parameter vector.
struct cMessage {
    std::string m_strText;
    std::vector<int> m_vParam;
    int m_nId = -1;          // -1 without a message ID
    int m_nFrames = 0;       // display frames
    int m_nSpeakerId = -1;   // the actor it is shown at, -1 none
    int m_bMsgDone = 0;      // the flow's last sequential message was one shown until the key
    int m_nChoice = 0;       // the value of the option chosen after a paused message
    int m_nCols = 0;         // laid-out size: columns of its longest line, lines
    int m_nRows = 0;
    // How the shell shows it (laid out, placed, timed); made on first use, shared by copies.
    std::shared_ptr<cMessageWindow> m_pWindow;
    bool SameLayout(const cMessage& o) const { return m_nCols == o.m_nCols && m_nRows == o.m_nRows; }
    // Whether the text offers options to choose from.
    bool OffersOptions() const;
};

// An effect of the effect command, at its shown size and stage position.
struct cEffectRun {
    int m_nEffect = 0;
    int m_nW = 0, m_nH = 0;
    int m_nX = 0, m_nY = 0;
    int m_bFront = 0;
    int m_bPause = 0;   // its command waits for it: it plays on while the stage is frozen
    // The run of its frames, set on its first frame.
    cAnimePlayer m_Anime;
    int m_bAnimeSet = 0;
};

// A picture of the picture command.
struct cPictureRun {
    int m_nPicture = 0;
    std::string m_strFile;
    int m_nPos = 0, m_nUnit = 0, m_nX = 0, m_nY = 0, m_nOffX = 0, m_nOffY = 0;
    int m_nW = 0, m_nH = 0;          // the picture as loaded
    int m_bFollowScreen = 0, m_bFront = 0, m_nSize = 100;
    int m_nTimeKind = 0, m_nFrames = 0, m_bPause = 0;
    int m_nBaseId = -1;              // the character it is placed at, -1 none
    int m_bFollowBase = 0;           // it keeps following that character
    int m_bUseId = 0, m_nId = 0;
    int m_nStageX = 0, m_nStageY = 0;  // the top-left corner as placed by the command
    int m_bSysMem = 0;               // its surface is made in system memory
    // Its surface, made by the shell when the picture is loaded (an entry of the shell's
    // picture surface list; null without one).
    mutable DDSURFACEDATA* m_lpSD = nullptr;
    // Drawing: the first screen position of a picture that follows the screen, and the last
    // place of a picture at a character that is gone.
    int m_bPosStored = 0, m_nShownX = 0, m_nShownY = 0;
    int m_bLastPlace = 0, m_nLastX = 0, m_nLastY = 0;
};

// The wait of a paused command, which the nested frame loop reads.
// WAIT_ONEUP: the extra-life message of a stage clear, a timed wait without a key.
enum eWaitMode { WAIT_GAME = 0, WAIT_MESSAGE = 1, WAIT_EFFECT = 2, WAIT_PICTURE = 3, WAIT_ONEUP = 4 };
struct cWaitState {
    int m_nMode = WAIT_GAME;
    int m_bKey = 0;        // until the advance key
    int m_nFrames = 0;     // else for this many frames
    cMessage* m_pMessage = nullptr;
    cFlowState* m_pFlow = nullptr;
    void Clear() { *this = cWaitState(); }
};

class cPresentState {
public:
    void Clear() { *this = cPresentState(); }

    std::list<cMessage> m_lMessage;
    std::list<cEffectRun> m_lEffect;
    std::list<cPictureRun> m_lPicture;
    // The tint of the screen-colour command; the stage's drawing draws it last every frame.
    cScreenColor m_ScreenColor;
    int m_nScreenEffect = 0, m_nScreenEffectRun = 0, m_nScreenEffectLoop = 0;
    // The running screen effect, started by the command; the stage's drawing runs it.
    cScreenEffect m_ScreenEffect;
    cWaitState m_Wait;
};

// Stage position of the top-left corner of an effect or picture of shown size w x h by its
// display position kind (0 screen centre, 1 the actor's centre, 2 the first player's centre,
// 3/4 screen coordinates by top-left/centre, 5/6 stage coordinates likewise); X and Y are
// blocks when nUnit is 0. pBase is the actor or first player the kinds 1 and 2 name.
void EffectPosition(int nKind, int nUnit, int nX, int nY, int nOffX, int nOffY, int w, int h,
                    cGameActor* pBase, int& nOutX, int& nOutY);
