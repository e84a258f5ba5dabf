/*
 * Shared helpers for the menu scenes: reading pad 0 with key repeat and one-press buttons,
 * stepping the palette fade, loading and releasing picture slots, looking up System texts and
 * per-mode list values within bounds, and drawing framed word lists, the menu cursor and the
 * save-slot list. Each lookup returns an empty text or 0 for an index outside its list. The fade
 * and picture helpers do nothing in the null drawing mode, and the fade reports at once that it is
 * complete.
 */
#include "game/shell/MenuSceneKit.h"
#include "common/log/Log.h"
#include "game/data/PlayGlobals.h"
#include "game/data/SaveSlotList.h"
#include "game/data/SystemRules.h"
#include "game/graphics/Cursor.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DrawState.h"
#include "game/graphics/Font.h"
#include "game/shell/SceneManager.h"
#include "game/shell/stage/DrawBackend.h"
#include "model/system/EdSystem.h"

cPadRecord& MenuPad()
{
    // Reset on every call, so whatever a caller wrote into the returned record on an earlier frame
    // does not carry over while no pad exists.
    static cPadRecord s_NoPad;
    if (g_vPad.empty()) {
        s_NoPad = cPadRecord();
        return s_NoPad;
    }
    return g_vPad[0];
}

cPadRecord& MenuPadStep(WORD wMask)
{
    cPadRecord& pad = MenuPad();
    // Key repeat is applied to the record before the one-press filter of the mask's buttons, and
    // both act on the same record that is returned.
    KeyRepeat(pad);
    OnePress(pad, wMask);
    return pad;
}

bool MenuFadeStep(bool bIn)
{
    if (bDDNullMode) return true;
    // A fade step count of 0 or less in the scene manager falls back to 10 steps.
    const double dStep = g_SceneManager.m_nFadeSteps > 0 ? g_SceneManager.m_nFadeSteps : 10;
    return (bIn ? DDFadeIn(palDDShow, 0, 255, 0, 0, 0, dStep, palDD, FALSE)
                : DDFadeOut(palDDShow, 0, 255, 0, 0, 0, dStep, palDD, FALSE)) != 0;
}

bool LoadMenuPictures(const int* pSlots, int nCount)
{
    if (bDDNullMode) return true;
    // If the set cannot be loaded, FatalQuit runs, and false is returned only if it comes back.
    if (DDLoadSurfaceSet(SlotSD(0), pSlots, nCount)) return true;
    FatalQuit();
    return false;
}

void ReleaseMenuPictures(const int* pSlots, int nCount)
{
    if (bDDNullMode) return;
    // Slots that hold no surface are skipped.
    for (int i = 0; i < nCount; i++)
        if (DDSURFACEDATA* p = SlotSD(pSlots[i])) DDReleaseSurface(p);
}

const std::string& SysText(int n)
{
    static const std::string s_strEmpty;
    // The empty text is static, so the returned reference stays valid after the call for any n.
    return n >= 0 && (size_t)n < g_System.m_vText.size() ? g_System.m_vText[(size_t)n] : s_strEmpty;
}

int SysListValue(const std::vector<int>& v, int n)
{
    return n >= 0 && (size_t)n < v.size() ? v[(size_t)n] : 0;
}

int WordListX(int x, int nFirst, int nCount)
{
    return CenterSysTextX(g_System, x, nFirst, nCount, 1);
}

void DrawWordList(DDSURFACEDATA* lpTarget, int x, int y, int nFirst, int nCount)
{
    sSysTextBox box;
    if (!LayoutSysTextBox(g_System, x, y, nFirst, nCount, 1, box)) return;
    DrawFontFrame(1, lpTarget, box.nX, box.nY, box.nWidth, box.nHeight);
    DrawFontText(1, lpTarget, box.nX, box.nY, box.strText);
}

void DrawMenuCursor(DDSURFACEDATA* lpTarget, int sx, int sy)
{
    const sRecEntry* e = g_Cursor.Cur();
    // The 16 x 16 cell at (sx, sy) of picture slot 50 goes to the current cursor entry's position;
    // nothing is drawn without a current entry.
    if (e) DrawBlt(lpTarget, e->nX, e->nY, 16, 16, SlotSD(50), sx, sy, 1);
}

bool RankingSwitchOn()
{
    return g_SceneManager.m_bRanking != 0;
}

void DrawSaveSlots(DDSURFACEDATA* lpTarget, int x, int y, int nFirst, int nRows)
{
    // The layout hands back frames, texts and filled lines in drawing order, and each one is drawn
    // with font 1 or filled as it comes.
    for (const sSlotListItem& it : LayoutSaveSlotList(x, y, g_SaveSlots, nFirst, nRows)) {
        switch (it.nKind) {
        case sSlotListItem::FRAME: DrawFontFrame(1, lpTarget, it.x, it.y, it.w, it.h); break;
        case sSlotListItem::TEXT: DrawFontText(1, lpTarget, it.x, it.y, it.strText); break;
        case sSlotListItem::LINE: DrawFill(lpTarget, it.x, it.y, it.w, it.h, it.nColor); break;
        }
    }
}
