// The editor's tool bar images of the palette windows: 16 x 15 pixels each, side by side, on
// the button face's grey (the tool bar draws them as they are).
#pragma once
#include "tools/defaultproject/PixelArt.h"

// "普通", "直線", "矩形", "塗り潰し", "パラメーターの編集".
cPixelArt ToolBarPen();
// "右クリックでパレットデータの編集", "右クリックでメニュー".
cPixelArt ToolBarPltEdit();
