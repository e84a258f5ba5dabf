// The title scene as far as the player has it: the title picture (or, without one, the loading
// picture) on a cleared screen, until the title menu joins it.
#pragma once
#include "game/graphics/DDTypes.h"
#include "game/shell/SceneManager.h"

class cTitleScene : public cScene {
public:
    cTitleScene();
    void Init() override;

private:
    void Show();
};

// The picture the title shows: the title picture's slot when it is loaded, else the loading
// picture when it exists, else none.
DDSURFACEDATA* TitlePicture();
