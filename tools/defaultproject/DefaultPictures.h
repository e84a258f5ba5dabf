// The pictures of a new project, drawn by code on the default palette: every sheet the player
// needs to show its title, menus, status display and a stage, in the cell layouts the player
// reads them by.
#pragma once
#include "tools/defaultproject/PixelArt.h"

struct sDefaultPicture {
    const char* pszPath;      // relative to the project folder
    int nCellWidth;           // the sheet is a whole number of these cells
    int nCellHeight;
    cPixelArt (*pfnDraw)();
};

// Block graphic n is row n of bmp\Block.bmp (0 is no block).
enum eBlockChip {
    CHIP_GROUND = 1, CHIP_BRICK = 2, CHIP_STONE = 3, CHIP_QUESTION = 4, CHIP_METAL = 5, CHIP_WOOD = 6,
    CHIP_ICE = 7, CHIP_SPIKES = 8, CHIP_LADDER = 9, CHIP_WATER = 10, CHIP_THIN_FLOOR = 11, CHIP_SPRING = 12,
    BLOCK_CHIP_COUNT = 13
};
// Character graphic n is row n of bmp\Character1.bmp.
enum eCharaGraphic { GRAPHIC_HERO = 1, GRAPHIC_SLIME = 2, GRAPHIC_BAT = 3, GRAPHIC_LIFT = 4 };
// Shot graphic n is the pair of 16 x 16 frames at (32 x (n / 30), 16 x (n % 30)) of bmp\Shot.bmp.
enum eShotGraphic { SHOT_FIREBALL = 0, SHOT_ENERGY = 1, SHOT_ARROW = 2, SHOT_STAR = 3 };
// Item graphic n is row n of bmp\Item.bmp and of bmp\Item_Mini.bmp. Row 0 stays empty, as an
// item of graphic 0 is no item (it shows nothing and cannot be taken).
enum eItemGraphic {
    ITEM_COIN = 1, ITEM_HEART, ITEM_POTION, ITEM_GEM, ITEM_KEY, ITEM_STAR, ITEM_EXTRA_LIFE, ITEM_GRAPHIC_END
};

extern const sDefaultPicture g_DefaultPictures[];
extern const int DEFAULT_PICTURE_COUNT;

// Where the title picture (bmp\Title.bmp) draws its two figures, the hero and a slime at
// twice their size: clear of the title menu that the player draws over the picture.
struct sTitleFigure {
    int x, y, w, h;
};
struct sTitleFigures {
    sTitleFigure hero, slime;
};
sTitleFigures TitleFigures();

// Writes every picture; the bmp folder must exist. 1 when all were written.
int WriteDefaultPictures();
