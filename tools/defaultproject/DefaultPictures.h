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

extern const sDefaultPicture g_DefaultPictures[];
extern const int DEFAULT_PICTURE_COUNT;

// Writes every picture; the bmp folder must exist. 1 when all were written.
int WriteDefaultPictures();
