// An item during play: lying on the stage, held by a character as the item it leaves at its
// defeat, or built for a moment to hand an item's effects to the hero.
#pragma once
#include "game/engine/GameObj.h"
#include "model/palette/PaletteEntry.h"

struct DDSURFACEDATA;

class cGameItem : public cGameObj {
public:
    cGameItem();

    void AdjustPosOnScale(int nNew, int nOld, int nFlag) override;

    void SetupFromEntry(int nId, cEdItem& entry, int bHeld);
    void SetCellPos(int nCol, int nRow, int nFlag);
    int Scale() const { return EntryScale(m_Item.m_cSize); }
    // Draws the item at its screen place; its animation advances unless frozen.
    void Draw(DDSURFACEDATA* lpTarget, bool bFrozen);

    cEdItem m_Item;
    int m_bHeld;
};

// The items' built-in animation: cells 0 and 1 for 15 frames each, repeating.
const tAnimePatternList& ItemAnimeTable();
