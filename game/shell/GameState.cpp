/*
 * Defines the process-wide flags, start-up choices, picture slots, sound tables and window record
 * that the header declares, with their starting values. It also links every picture slot to its
 * partner slot, if it has one. Most flags start at 0. The event-BGM flag starts at 1.
 */
#include "game/shell/GameState.h"

std::atomic<int> g_bEditorStarted{0};
std::string g_strStartFile;
std::atomic<int> g_bGameStarted{0};
std::atomic<int> g_bPlayFile{0};
std::atomic<int> g_bDirectPlay{0};
std::atomic<int> g_bActive{0};
std::atomic<int> g_bClosing{0};
std::atomic<int> g_bWindowed{0};

DDSURFACEDATA g_sdPicture[SURFACE_SLOTS];
DDSURFACEDATA g_sdLoading;

std::atomic<int> g_bRequestOpenPlayFile{0};
std::atomic<int> g_bRequestOpenReplay{0};
std::atomic<int> g_bRequestSaveReplay{0};
std::atomic<int> g_nSaveReplayWhich{0};
std::atomic<int> g_bRequestDone{0};
std::atomic<int> g_bRequestSuccess{0};
std::atomic<int> g_bReplaySaveDone{0};
std::atomic<int> g_bRankNameDone{0};

std::vector<DSSOUNDDATA> g_vSound;
std::vector<DSSOUNDDEF> g_vSoundDef;
cWindowData g_WindowData;
// Starts at 1, so channel 6 loops its event BGM until the flag is changed.
std::atomic<int> g_nEventBgmFlag{1};
std::atomic<int> g_nEventBgm{0};

const char* const GAME_WND_CLASS = "Korvane";
const char* const EDITOR_WND_CLASS = "Korvane_Editor";
const char* const EDITOR_WND_TITLE = "コルヴァン";

void LinkGlobalArrays(DDSURFACEDATA* lpSD, int nCount)
{
    for (int s = 0; s < nCount; s++) {
        int nPartner = SurfacePartner(s);
        // A slot gets a base only when its partner lies inside the array and is another slot. For
        // example, with nCount 72, a partner of 5 for slot 3 gives lpSD[3] the base &lpSD[5]. A
        // negative partner, a partner of 72 or more, or slot 3 itself gives null.
        lpSD[s].lpBaseSD = nPartner >= 0 && nPartner < nCount && nPartner != s ? &lpSD[nPartner] : nullptr;
    }
}
