// Where the graphic of one palette entry comes from: the picture, the source rectangle and
// where it lands in a 32 x 32 cell (or in the cell's upper right quarter, small), for each of
// the five graphic kinds and the mark. The numbers come from stored entries and are bounded
// here: a number whose sheet does not exist or whose chip lies outside its sheet gives nothing.
#pragma once
#include "model/palette/PaletteEntry.h"

// The picture set a blit takes its source from.
enum eChipPicSet { CHIPPIC_EDITOR = 0, CHIPPIC_CHARA_EXC = 1 };

struct sChipBlit {
    int nSet;   // eChipPicSet
    int nPic;   // slot of the editor's pictures, or index into the special bitmaps
    int nSrcX, nSrcY, nSrcW, nSrcH;
    int nDstX, nDstY, nDstW, nDstH;  // relative to the cell's corner
};

struct sChipRequest {
    int nEntryKind;    // eListType of the entry drawn
    int nGraphicKind;  // GraphicKindLabels
    int nGraphicNo;    // 0 draws no graphic
    int nColumn;
    int bFaceRight;    // a character entry facing right
    int nShift;        // a character entry's frame offset, in cells
    int bMark;
    int nMarkNo;
    int bSmall;
};

// The sizes of the pictures a source must lie in.
class cChipSheets {
public:
    virtual ~cChipSheets() {}
    virtual void SlotSize(int nSlot, int& w, int& h) const = 0;
    // Special bitmap picture i; false when there is none.
    virtual bool ExcSize(int nPic, int& w, int& h) const = 0;
    // The number of character special bitmaps of the database.
    virtual int ExcCount() const = 0;
};

// The sizes of the editor's loaded pictures.
class cEditorSheets : public cChipSheets {
public:
    void SlotSize(int nSlot, int& w, int& h) const override;
    bool ExcSize(int nPic, int& w, int& h) const override;
    int ExcCount() const override;
};

// At most two blits: the graphic, then the mark. Returns how many were written.
int ChipSources(const sChipRequest& r, const cChipSheets& sheets, sChipBlit aOut[2]);

// The frame offset of a character entry in cells (flying, invincible and block frames of its
// basic animation set); false when the set number lies outside the database, which draws
// nothing.
bool CharaFrameShift(const cEdChara& c, int& nShift);
