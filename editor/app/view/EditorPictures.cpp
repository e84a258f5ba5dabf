/*
 * Defines the editor's picture slots and the database's special bitmaps that the header declares.
 */
#include "editor/app/view/EditorPictures.h"

cGdiBmp g_bmpEditor[EDITOR_BMP_COUNT];
std::vector<cGdiBmp> g_vbmpCharaExc;
