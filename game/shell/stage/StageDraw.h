// The picture of a stage frame: background layers, blocks, the hero, items, characters and
// shots by drawing layer, the status bar and the remaining time. It reads the stage scene's
// play state and draws through the draw backend, so a headless test sees every draw.
#pragma once
#include "game/graphics/DDLib.h"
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

    cStageScene& m_Scene;
    int m_nState;           // the stage scene's state (3: the in-stage menu)
    int m_bStatusShow;      // the stage's status-window switch, copied at set-up
    int m_bHideForMenu;     // the System option that hides the play field behind the menu
    int m_bNoCharaBatch;    // the System option that draws characters without batching
    int m_nFrameCounter;    // the shared frame counter of the once-a-second warning
    // Cleared when the shot cell sheets have been rebuilt after a lost device.
    bool m_bRebuildShotSheets;
};
