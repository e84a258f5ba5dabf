// The message window: what the message command leaves in the stage scene's message list, laid
// out, measured, rendered into a surface of its own and placed every frame (following the
// screen, a character, the hero or the stage) for a time or until it is taken away; and the
// small rising icons of the extra life and of picked-up items. The event wait moves the choice
// cursor that the window draws.
#pragma once
#include "game/graphics/DDLib.h"
#include "game/shell/stage/MessageLayout.h"
#include <memory>
#include <string>
#include <vector>

class cStageScene;
struct cMessage;

enum eMessageKind { MESSAGE_TEXT = 1, MESSAGE_CHIP_ICON = 2, MESSAGE_LIFE_ICON = 3 };
enum eMessageDisplay { MESSAGE_UNTIL_KEY = 0, MESSAGE_UNTIL_END = 1, MESSAGE_TIMED = 2 };

// The view a message is placed in: the view's stage position and the border cells.
struct sMessageView {
    double vx = 0, vy = 0;
    int nBorderX = 10, nBorderY = 10;
};
// The object a message of the position modes 1 to 6 follows: its position, drawing offset and
// drawn size.
struct sMessageAnchor {
    double x = 0, y = 0;
    int dx = 0, dy = 0;
    int w = 0, h = 0;
};

// The screen position of a message of size w x h by its position mode (0 screen centre; 1 to 3
// above, below, at the centre of its own character, 4 to 6 the same at the hero; 7 and 8 screen
// coordinates by the top left or the centre, 9 and 10 stage coordinates likewise); x and y are
// cells of 32 pixels when nUnit is 0. pAnchor is the followed object of the modes 1 to 6.
POINT MessagePosition(int nMode, int nUnit, int x, int y, int ox, int oy, int w, int h, const sMessageView& view,
                      const sMessageAnchor* pAnchor);
// Moves a message of size w x h back onto the screen, clear of the status bar at the top.
void KeepMessageInside(int& px, int& py, int w, int h);

class cMessageWindow {
public:
    cMessageWindow();
    ~cMessageWindow();
    cMessageWindow(const cMessageWindow&) = delete;
    cMessageWindow& operator=(const cMessageWindow&) = delete;

    // A text message of the message command (the command's parameters in msg.m_vParam; a
    // message without parameters, such as a game wait's, is an empty timed one).
    void SetFromCommand(const cMessage& msg, const cMessageVars& vars);
    // An icon of 16 x 16 above the object (kind 2: the chip; kind 3: the extra life), pinned to
    // the screen where the object was on its first frame, shown for nFrames frames that also
    // run out while play is frozen.
    void SetIcon(int nKind, int nObjId, int nFrames, int nChipKind = 0, int nChipNo = 0, int nChipValue = 0);
    // Lays out, measures and renders a text message from its members.
    void Prepare(const cMessageVars& vars);

    // One frame: counts the time down, updates the variables, places and draws it. true once it
    // has ended (its surface is then given back).
    bool Draw(DDSURFACEDATA* lpTarget, bool bFrozen, cStageScene& scene, const cMessageVars& vars);
    // Where it is drawn this frame (before drawing; the pinned place once it has one).
    bool Place(cStageScene& scene, POINT& pt);

    void RenderText();
    void ReleaseSurface();

    int m_nKind;
    std::string m_strText;   // as shown
    std::string m_strRaw;    // as written, laid out again by automatic updates
    int m_nChipKind, m_nChipNo, m_nChipValue;
    int m_bVars, m_bAutoUpdate, m_nUpdateInterval, m_bWindow;
    int m_nPosMode, m_nUnit, m_nX, m_nY, m_nOffX, m_nOffY;
    int m_nW, m_nH;
    int m_bKeepInside;
    int m_nDisplayMode;
    int m_bFollowScreen;
    int m_bStored, m_nStoredX, m_nStoredY;
    int m_bChoices;
    std::vector<sChoiceEntry> m_vChoice;
    int m_nChosen;           // the choice the cursor is on (the event wait moves it)
    int m_nObjId;
    int m_nFramesLeft;
    int m_bPause;
    int m_bOpening;
    double m_dOpening;
    int m_bNoOpening;
    DDSURFACEDATA* m_lpSD;   // an entry of the message surface list; null without one
};

// The window of a message of the list, made from the message on first use.
cMessageWindow& MessageWindowOf(cMessage& msg, const cMessageVars& vars);
// Every message of the scene's list in order, frozen or not; ended ones leave the list.
void DrawMessages(cStageScene& scene, DDSURFACEDATA* lpTarget, bool bFrozen);
// The extra-life icon above the hero, 30 frames: a message of the list shown as the icon, or
// one appended to the list.
void MakeLifeIcon(cMessage& m, int nHeroId);
cMessage& AddLifeIcon(cStageScene& scene, int nHeroId);
