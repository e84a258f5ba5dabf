// The root of every runtime object of a stage: its place on the play field (hit box, cells,
// screen rectangle), its speeds and the shared coordinate, clamping and area rules.
//
// Play-field coordinates: pixels, x to the right and y downward, from the top-left corner of
// the map, which is the stage with a border of 10 cells (320 pixels) on every side; a cell
// index is a pixel coordinate shifted right by 5.
#pragma once
#include "common/wnd/AnimePlayer.h"
#include <windows.h>

class cScrollAxis;

// A box relative to its object: stage-pixel edges, and the offset and size (scaled and at
// scale 1) from which they are computed.
struct cHitBox {
    double m_dLeft, m_dTop, m_dRight, m_dBottom;
    int m_nOfsX, m_nOfsY, m_nW, m_nH;
    int m_nBaseOfsX, m_nBaseOfsY, m_nBaseW, m_nBaseH;
    void Clear();
    void Set(int nOfsX, int nOfsY, int nW, int nH);  // scaled and base alike
    void Scale(int nScale);
    // Inline: every move of every actor and shot updates its boxes.
    void UpdateX(double dX)
    {
        m_dLeft = (int)dX + m_nOfsX;
        m_dRight = m_dLeft + m_nW - 1;
    }
    void UpdateY(double dY)
    {
        m_dTop = (int)dY + m_nOfsY;
        m_dBottom = m_dTop + m_nH - 1;
    }
};

// Fly settings of the entries: 0 walks; 1 flies through blocks; 2 flies and hits blocks;
// 3 flies and is destroyed by blocks.
enum eBlockMode { BLOCKMODE_PASS = 0, BLOCKMODE_HIT = 1, BLOCKMODE_DIE = 2 };

const int LIFE_UNLIMITED = 2147483647;

class cGameObj {
public:
    cGameObj();
    virtual ~cGameObj() {}

    virtual void CopyFrom(const cGameObj& obj);
    virtual void SetScale(int nNew, int nOld, int nFlag);
    virtual void ScaleBoxes(int nScale) {}
    virtual void AdjustPosOnScale(int nNew, int nOld, int nFlag) {}
    virtual void UpdateBoxX() {}
    virtual void UpdateBoxY() {}
    virtual void SetCenter(int x, int y) {}
    virtual void SetCenterX(int x) {}
    virtual void SetCenterY(int y) {}

    void Setup(int nId, int nControl, int nPlayerNo, int nFaction, int nGraphic, const tAnimePatternList* pAnimTable,
               int nMotion, int nBoxOfsX, int nBoxOfsY, int nW, int nH, int nDrawW, int nDrawH, int nDir, int nFly,
               int nClone);
    void SetFlyMode(int nFly);
    int DirSign() const { return m_nDir ? 1 : -1; }

    // --- coordinates, view and areas ---
    // Keep the hit box inside a range and report where it lies (modes and codes below);
    // both recompute the far edge, the class's boxes and the edge cells.
    int ClampToStageX(int nMode);
    int ClampToStageY(int nMode);
    void UpdateScreenRect();
    bool IsOnScreen() const;
    bool IsOnScreenAxis(bool bSkipX, bool bSkipY) const;
    bool IsInStage(int bWholeMap) const;
    // Margins in cells per side; a side counts only when its flag is set.
    bool IsOutOfArea(int bLeft, int bRight, int bTop, int bBottom, int nLeft, int nRight, int nTop,
                     int nBottom) const;
    // The box from the position to the far edges overlaps the rectangle (touching edges too).
    bool IsPosInBox(double dLeft, double dTop, double dRight, double dBottom) const;
    double CenterX() const { return m_rcScreen.left + m_nDrawW / 2; }
    double CenterY() const { return m_rcScreen.top + m_nDrawH / 2; }
    // Edges and cells from the position (no clamp).
    void RefreshEdges();

    // --- movement primitives ---
    int MoveByX(int nMode);
    int MoveByY(int nMode);
    void Decelerate(double& dValue, int bFlag) const;

    // --- blocks ---
    // The block of any of the four corner cells is solid for the object's faction.
    bool BoxHitsBlock() const;
    bool CornerHitTest(int nColL, int nRowT, int nColR, int nRowB) const;

    int m_nObjId;
    int m_nLife;
    int m_nDir;
    short m_nClone;
    int m_nGraphic;
    cAnimePlayer m_Anime;
    RECT m_rcScreen;
    int m_nBoxOfsX, m_nBoxOfsY;
    int m_nDrawW, m_nDrawH;
    int m_nBaseBoxOfsX, m_nBaseBoxOfsY, m_nBaseDrawW, m_nBaseDrawH;
    int m_nControl;   // 0 the player, 1 the computer
    int m_nPlayerNo;
    int m_nFaction;
    double m_dX, m_dY;
    double m_dRight, m_dBottom;
    int m_nCellL, m_nCellT, m_nCellR, m_nCellB;
    double m_dSpeedX, m_dSpeedY;
    double m_dAccelX, m_dAccelY;
    double m_dDecel;
    int m_bBrakeX, m_bBrakeY;
    int m_bScrollSync;
    int m_nW, m_nH;
    int m_nBaseW, m_nBaseH;
    int m_bFly;
    signed char m_cBlockMode;
    int m_bActive;
    int m_bOnScreen;
    signed char m_bAppearLatched;
};

// The scale of an entry: a stored 0 (or anything below 1) plays at 1, above 10 at 10.
inline int EntryScale(int nStored) { return nStored < 1 ? 1 : nStored > 10 ? 10 : nStored; }
