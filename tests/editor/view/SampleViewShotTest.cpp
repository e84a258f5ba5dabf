// The default project's sample stage in the stage editor: the view shows the stage's pictures
// (blocks, the hero, items) from the editor's sheets, not a flat colour. The window as it is on
// the screen is kept beside the test as SampleView.bmp.
#include "common/wnd/BmpSettings.h"
#include "editor/app/EditorPictures.h"
#include "tests/editor/view/StageViewFixture.h"
#include "tools/defaultproject/DefaultProject.h"
#include "tools/defaultproject/SampleStage.h"
#include <set>

namespace {
class SampleViewShotTest : public StageViewTest {
protected:
    void TearDown() override
    {
        for (cGdiBmp& b : g_bmpEditor) b.Release();
        StageViewTest::TearDown();
    }
    // The sheets the view draws from, as the editor loads them from the project.
    static void LoadSheets()
    {
        struct sSheet {
            int nSlot;
            const char* pszFile;
            int nMirrorW;
        } aSheets[] = {{EBMP_BLOCK, "bmp\\Block.bmp", 0},         {EBMP_CHARA, "bmp\\Character1.bmp", 0},
                       {EBMP_CHARA + 1, "bmp\\Character1.bmp", 32}, {EBMP_ITEM, "bmp\\Item.bmp", 0},
                       {EBMP_ITEM_MINI, "bmp\\Item_Mini.bmp", 0}, {EBMP_SHOT, "bmp\\Shot.bmp", 0},
                       {EBMP_SHOT_MIRRORED, "bmp\\Shot.bmp", 16},   {EBMP_MARK, "bmp\\Mark.bmp", 0}};
        for (const sSheet& s : aSheets) ASSERT_TRUE(g_bmpEditor[s.nSlot].Load(s.pszFile, 8, 1, s.nMirrorW, 0, 1, 1, 1)) << s.pszFile;
    }
    // The window's pixels as the screen shows them, written as a 24-bit BMP.
    static void SaveWindowShot(HWND hWnd, const char* pszFile)
    {
        RECT rc;
        GetWindowRect(hWnd, &rc);
        const int w = rc.right - rc.left, h = rc.bottom - rc.top;
        cGdiBmp shot;
        ASSERT_TRUE(shot.Create(w, h, 24, 0));
        HDC hScreen = GetDC(nullptr);
        BitBlt(shot.GetDC(), 0, 0, w, h, hScreen, rc.left, rc.top, SRCCOPY);
        ReleaseDC(nullptr, hScreen);
        GdiFlush();
        BITMAPFILEHEADER bf = {};
        BITMAPINFOHEADER bi = {};
        const int nStride = shot.GetStride();
        bi.biSize = sizeof(bi);
        bi.biWidth = w;
        bi.biHeight = -h;
        bi.biPlanes = 1;
        bi.biBitCount = 24;
        bf.bfType = 0x4D42;
        bf.bfOffBits = sizeof(bf) + sizeof(bi);
        bf.bfSize = bf.bfOffBits + (DWORD)(nStride * h);
        FILE* fp = fopen(pszFile, "wb");
        ASSERT_TRUE(fp);
        fwrite(&bf, sizeof(bf), 1, fp);
        fwrite(&bi, sizeof(bi), 1, fp);
        fwrite(shot.GetBits(), (size_t)nStride, (size_t)h, fp);
        fclose(fp);
    }
};

TEST_F(SampleViewShotTest, SampleStageShowsItsPictures)
{
    cDefaultProject project;
    ASSERT_EQ(1, project.Write());
    ASSERT_TRUE(LoadPaletteFromBmp(PALETTE_BMP_PATH));
    LoadSheets();
    g_Database.m_vAnimeSet = project.m_Database.m_vAnimeSet;
    g_Database.m_vCharaSp = project.m_Database.m_vCharaSp;
    ASSERT_TRUE(g_CommonPalette.LoadFromFile("default\\CommonPalette.cpltk"));
    ASSERT_TRUE(g_Stage.LoadFromFile(SampleStagePath().c_str()));
    g_EditSession.m_bStageOpen = 1;
    g_EditSession.m_strStagePath = SampleStagePath();
    g_EditSession.m_Undo.Alloc(g_Stage.m_nUndoCount, g_Stage.m_nPitch, g_Stage.m_nHeight);
    cStageEditWnd& w = Make();
    SetForegroundWindow(w.m_hWnd);
    w.Paint();
    Pump(100);
    SaveWindowShot(w.m_hWnd, "SampleView.bmp");

    // The player is in the view (the window starts around it) and drawn: the view holds many
    // colours, and the cells that hold blocks are not black.
    int px = -1, py = -1;
    ASSERT_TRUE(g_Stage.FindPlayer(px, py));
    EXPECT_GE(px, w.m_nLeft);
    EXPECT_LT(px, w.m_nLeft + 20);
    std::set<COLORREF> colours;
    int nBlockCells = 0, nDrawnBlockCells = 0;
    for (int y = 0; y < 15; y++)
        for (int x = 0; x < 20; x++) {
            for (int k = 4; k < 32; k += 9) colours.insert(ScreenAt(x * 32 + k, y * 32 + k));
            if (BlockAt(w.m_nLeft + x, w.m_nTop + y) == 0) continue;
            nBlockCells++;
            bool bDrawn = false;
            for (int k = 2; k < 32 && !bDrawn; k += 3) bDrawn = ScreenAt(x * 32 + k, y * 32 + 16) != RGB(0, 0, 0);
            nDrawnBlockCells += bDrawn ? 1 : 0;
        }
    EXPECT_GT(nBlockCells, 10);
    EXPECT_EQ(nBlockCells, nDrawnBlockCells);
    EXPECT_GE(colours.size(), 12u);
    bool bHero = false;
    for (int k = 4; k < 28 && !bHero; k++)
        bHero = ScreenAt((px - w.m_nLeft) * 32 + k, (py - w.m_nTop) * 32 + 16) != RGB(0, 0, 0);
    EXPECT_TRUE(bHero);
}
} // namespace
