// The animation tabs, the pattern window and the chip picker in the running editor: the
// database window opened on a project whose animation lists the test writes, and the pixels
// of the previews and of the picker's canvas read from their drawing surfaces.
#pragma once
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditorPictures.h"
#include "editor/app/view/ChipDraw.h"
#include "editor/database/AnimPages.h"
#include "editor/database/AnimRules.h"
#include "editor/database/GraphicPickRules.h"
#include "editor/database/GraphicPickWnd.h"
#include "editor/database/CharaSpPage.h"
#include "model/database/ListFile.h"
#include "resources/editor/DbAnimIds.h"
#include "tests/editor/database/DbWndFixture.h"
#include "tests/editor/harness/DialogScript.h"

inline cEdAnimePattern MakePattern(int nCell, int nTime, int bCmd = 0)
{
    cEdAnimePattern p;
    p.m_nFrame = nCell;
    p.m_nTime = nTime;
    p.m_nExecCmd = bCmd;
    return p;
}
inline cEdAnime MakeAnime(const char* pszName, int nKind, int nNo, int nStart, std::vector<cEdAnimePattern> vPatterns)
{
    cEdAnime a;
    a.m_strName = pszName;
    a.m_cSampleKind = (signed char)nKind;
    a.m_sSampleNo = (short)nNo;
    a.m_sSampleStart = (short)nStart;
    a.m_vPattern = std::move(vPatterns);
    return a;
}

// The pixels of two pictures differ somewhere in the rectangle.
inline bool SamePixels(const cGdiBmp& a, int ax, int ay, const cGdiBmp& b, int bx, int by, int w, int h)
{
    GdiFlush();
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (GetPixel(a.GetDC(), ax + x, ay + y) != GetPixel(b.GetDC(), bx + x, by + y)) return false;
    return true;
}

class AnimTest : public DbWndTest {
protected:
    // The editor on a project with these animations after the hidden entry 0, and nSpecial
    // character special bitmap records (entry 0 among them).
    void StartWithAnimes(std::vector<cEdAnime> vAnime, int nSpecial = 3)
    {
        Start([&] {
            vAnime.insert(vAnime.begin(), cEdAnime());
            ASSERT_EQ(1, SaveListFile(vAnime, "data\\database\\Anime.dat"));
            std::vector<cEdCharaSp> vSp((size_t)nSpecial);
            ASSERT_EQ(1, SaveListFile(vSp, "data\\database\\Bmp_CharaExc.dat"));
        });
    }
    cDbAnimePage* AnimePage() { return Db()->m_pAnimePage; }
    cDbAnimeSetPage* SetPage() { return Db()->m_pAnimeSetPage; }
    // A row chosen as a click does, without a turn of the loop (whose idle passes would step
    // the preview).
    void SelectRowNow(HWND hPage, int nList, int nRow)
    {
        HWND hList = GetDlgItem(hPage, nList);
        if (GetWindowLongA(hList, GWL_STYLE) & LBS_EXTENDEDSEL) {
            SendMessageA(hList, LB_SETSEL, FALSE, -1);
            SendMessageA(hList, LB_SETSEL, TRUE, nRow);
            SendMessageA(hList, LB_SETANCHORINDEX, (WPARAM)nRow, 0);
            SendMessageA(hList, LB_SETCARETINDEX, (WPARAM)nRow, FALSE);
        } else {
            SendMessageA(hList, LB_SETCURSEL, (WPARAM)nRow, 0);
        }
        SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nList, LBN_SELCHANGE), (LPARAM)hList);
    }
    void ChooseKind(HWND hPage, int nKind)
    {
        ChooseCombo(hPage, IDC_DBA_SAMPLE_KIND, nKind);
        Ed().Pump(20);
    }
    // The picture a preview should show: the sample at the cell.
    static void DrawExpected(cGdiBmp& bmp, int nKind, int nNo, int nCell)
    {
        bmp.Create(ANIME_PREVIEW_SIZE, ANIME_PREVIEW_SIZE, 32, 0);
        bmp.FillRGB(g_BmpSettings.aPalette[0]);
        DrawEntryGraphic(bmp, 0, 0, PreviewEntry(nKind, nNo, nCell), 0);
    }
    static bool PreviewShows(cAnimeSampleCtrls& sample, int nKind, int nNo, int nCell)
    {
        cGdiBmp want;
        DrawExpected(want, nKind, nNo, nCell);
        return SamePixels(sample.m_Preview.m_Ctrl.m_Back, 0, 0, want, 0, 0, ANIME_PREVIEW_SIZE, ANIME_PREVIEW_SIZE);
    }
};
