#include "game/shell/TitleScene.h"
#include "game/graphics/DDLib.h"
#include "game/shell/GameState.h"

namespace {
const int SLOT_TITLE = 48;

bool HasSurface(const DDSURFACEDATA& sd) { return sd.lpDT || sd.lpDDPart || (bDDNullMode && sd.nWidth > 0); }
}  // namespace

DDSURFACEDATA* TitlePicture()
{
    if (HasSurface(g_sdPicture[SLOT_TITLE])) return &g_sdPicture[SLOT_TITLE];
    if (HasSurface(g_sdLoading)) return &g_sdLoading;
    return nullptr;
}

cTitleScene::cTitleScene() : cScene(SCENE_TITLE)
{
    m_vState.push_back([this] { Show(); });
}

void cTitleScene::Init()
{
    // The title picture; without it the loading picture stays on the title.
    if (!bDDNullMode && !HasSurface(g_sdPicture[SLOT_TITLE])) {
        static const int s_anSlot[] = {SLOT_TITLE};
        DDLoadSurfaceSet(g_sdPicture, s_anSlot, 1);
    }
    g_bPlayFile = 0;
    g_bDirectPlay = 0;
}

void cTitleScene::Show()
{
    DDFillSurfaceColor(&sdBackBuffer, DDIsDirect3D() ? 0xFF000000u : 0u);
    if (DDSURFACEDATA* p = TitlePicture()) DDBlt(&sdBackBuffer, 0, 0, 640, 480, p, 0, 0, 0);
}
