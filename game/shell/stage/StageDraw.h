// The picture of a stage frame: background layers, blocks, the hero, items, characters and
// shots by drawing layer, the status bar and the remaining time. It reads the stage scene's
// play state and draws through the draw backend, so a headless test sees every draw.
#pragma once
#include "game/graphics/DDLib.h"
#include <string>
#include "game/shell/stage/StatusBar.h"

class cStageScene;
class cGameChara;
class cEdStageBack;

// The first source column (row) of a tiled background: the view position less the border,
// times the scroll rate, plus the layer's offset under automatic scroll; made non-negative
// modulo the picture's size.
int BackTileStart(double dViewPos, int nBorder, double dRate, double dOffset, int bAuto, bool bRoundHalf, int nSize);

class cStageDraw {
public:
    explicit cStageDraw(cStageScene& scene);
    ~cStageDraw();
    cStageDraw(const cStageDraw&) = delete;
    cStageDraw& operator=(const cStageDraw&) = delete;

    // One frame into the back buffer: in play, frozen (nothing advances), warning sound allowed,
    // bottom text wanted.
    void DrawStage(bool bInPlay, bool bFrozen, bool bWarnSound, bool bBottomText);

    void AdvanceBackScroll();
    void DrawBackLayers(DDSURFACEDATA* lpTarget, bool bFront);
    void DrawBlockLayer(DDSURFACEDATA* lpTarget, bool bFront);
    void DrawObjectPasses(bool bFrozen);
    void DrawPlayer(bool bFrozen);
    // true when the character is to be removed (its defeat has run its course).
    bool DrawChara(cGameChara& c, bool bFrozen);
    void DrawStatus(DDSURFACEDATA* lpTarget);
    void DrawTimeLeft(DDSURFACEDATA* lpTarget, bool bWarnSound);
    // The running screen effect over everything drawn so far (but the status display).
    void RunScreenFx(bool bFrozen);

    cStageScene& m_Scene;
    int m_nState;           // the stage scene's state (3: the in-stage menu)
    int m_bStatusShow;      // the stage's status-window switch, copied at set-up
    int m_bHideForMenu;     // the System option that hides the play field behind the menu
    int m_bNoCharaBatch;    // characters without batching: the System's drawing type "互換性重視
    int m_nFrameCounter;    // the shared frame counter of the once-a-second warning
    // Set when a lost device gave the shot cell sheets back empty; cleared once rebuilt.
    bool m_bRebuildShotSheets;
    // The defeated hero's vanish (its death effect, then a second) has been played out.
    bool m_bHeroVanished;
    // The start-up flags that choose the bottom line: a play file opened (not by FreeStage's
    // direct start), or a test play of the editor.
    int m_bPlayFile, m_bDirectStart, m_bEditorStarted;
};

// The bottom line's text (System text 30 for a play file, 29 for the editor's test play) and
// its left edge, centred by its length in characters at 8 pixels each; empty for none.
std::string BottomText(int bPlayFile, int bDirectStart, int bEditorStarted);
int BottomTextX(const std::string& s);
