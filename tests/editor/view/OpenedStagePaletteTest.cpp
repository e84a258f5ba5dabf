// The palettes of a stage the user opens (Ctrl+O) or makes (Ctrl+N) in the running editor, as
// the screen shows them: the stage editor and its palette windows are made again, and the new
// palettes show their entries without any input reaching them.
#include "editor/app/EditSession.h"
#include "editor/app/StageEditWnd.h"
#include "editor/app/palette/PaletteWnd.h"
#include "editor/app/view/ChipDraw.h"
#include "model/palette/Palette.h"
#include "model/stage/OpenStage.h"
#include "resources/editor/StageLifeIds.h"
#include "tests/editor/harness/EditorHarness.h"
#include "tests/editor/harness/WindowShot.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>

namespace {
const char* const PALETTE_CAPTIONS[] = {"[コモン]ブロックパレット", "[ステージ]ブロックパレット"};
const int CHIP = 32;
// Of the 1024 pixels of a cell, the share entry 1's picture covers at the least: the block
// pictures of the default project fill most of their cell, so that a view left empty, whatever
// its colour, cannot pass for them.
const int MIN_PICTURE = 256;

// Entry n of the palette's list as the palette draws it into a cell of its black view: the
// cell's colours, row by row.
std::vector<COLORREF> DrawnCell(const cPaletteWnd& palette, int n)
{
    cGdiBmp cell;
    cell.Create(CHIP, CHIP, 32, 0);
    cell.Fill(RGB(0, 0, 0));
    const cPaletteLists& lists = palette.m_bStage ? static_cast<const cPaletteLists&>(g_Stage.m_Palette) : g_CommonPalette;
    DrawAnyEntry(cell, 0, 0, lists.m_vBlock.at((size_t)n), 0);
    GdiFlush();
    std::vector<COLORREF> v;
    for (int y = 0; y < CHIP; y++)
        for (int x = 0; x < CHIP; x++) v.push_back(GetPixel(cell.GetDC(), x, y));
    return v;
}

// The pixels of entry n's cell on the screen that differ from the cell as the palette draws it.
int DifferingPixels(const sWindowShot& screen, const cPaletteWnd& palette, const std::vector<COLORREF>& vCell, int n)
{
    POINT pt = {palette.m_nViewX + (n % 8) * CHIP, palette.m_nViewY + (n / 8) * CHIP};
    ClientToScreen(palette.m_hWnd, &pt);
    int nDiffer = 0;
    for (int y = 0; y < CHIP; y++)
        for (int x = 0; x < CHIP; x++) {
            const int sx = pt.x + x, sy = pt.y + y;
            if (sx < 0 || sy < 0 || sx >= screen.nWidth || sy >= screen.nHeight) {
                nDiffer++;
                continue;
            }
            const unsigned char* p = &screen.vRgb[((size_t)sy * screen.nWidth + sx) * 3];
            nDiffer += RGB(p[0], p[1], p[2]) != vCell[(size_t)y * CHIP + x];
        }
    return nDiffer;
}

struct sStageCommand {
    const char* pszWhat;
    UINT nKey;  // with Ctrl
    const char* pszDialog;
    const char* pszFile;  // typed into the open dialog; null for none
    int nButton;
    const char* pszStagePath;  // the stage file path the editor has afterwards
    size_t nStageBlocks;       // entries of the stage's block palette
};

TEST(OpenedStagePalette, TheNewPalettesShowTheirEntriesOnTheScreenWithoutInput)
{
    char szStart[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, szStart);
    cTempDir dir;
    MakeEditorProjectOnSample(dir.Path());
    cChangeDir cwd(dir.Path());
    cEditorHarness ed;
    ed.UseSystemDialogs(true, false);
    ed.AnswerBox("新規作成の確認", IDYES);
    ASSERT_TRUE(ed.Start());
    ed.Pump(100);
    ASSERT_EQ(1, g_EditSession.m_bStageOpen);

    // The hill stage by its full path; then a new stage as the dialog proposes it: an empty
    // stage whose palette holds no data but its default entry.
    const std::string strHill = dir / "data\\stgk\\Hill.stgk_980";
    const sStageCommand aCommands[] = {
        {"ctrl_o", 'O', "読み込むファイルの選択", strHill.c_str(), IDOK, "data\\stgk\\Hill.stgk_980", 0},
        {"ctrl_n", 'N', "ステージの新規作成", nullptr, IDC_STAGELIFE_OK, "", 2},
    };
    for (const sStageCommand& c : aCommands) {
        SCOPED_TRACE(c.pszWhat);
        HWND ahBefore[2];
        for (int i = 0; i < 2; i++) ahBefore[i] = cEditorHarness::FindWnd(nullptr, PALETTE_CAPTIONS[i]);
        {
            cDialogAnswerer answerer(c.pszDialog, c.pszFile ? c.pszFile : "", c.nButton);
            ed.PressKey(ed.StageEditor(), c.nKey, KEYMOD_CTRL);
            ASSERT_TRUE(answerer.Join());
        }
        // The stage editor is made again once the loop takes the frame's request.
        for (int i = 0; i < 1200 && cEditorHarness::FindWnd(nullptr, PALETTE_CAPTIONS[0]) == ahBefore[0]; i++) ed.Pump(50);
        ASSERT_TRUE(ed.Running());
        EXPECT_EQ(c.pszStagePath, g_EditSession.m_strStagePath);
        if (c.nStageBlocks) {
            EXPECT_EQ(c.nStageBlocks, g_Stage.m_Palette.m_vBlock.size());
        }
        ASSERT_TRUE(g_lpStageEditWnd);
        cPaletteWnd* apPalette[2] = {static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[TOOLWND_COMMON_BLOCK]),
                                     static_cast<cPaletteWnd*>(g_lpStageEditWnd->m_apToolWnd[TOOLWND_STAGE_BLOCK])};
        for (int i = 0; i < 2; i++) {
            ASSERT_TRUE(apPalette[i] && apPalette[i]->m_hWnd) << PALETTE_CAPTIONS[i];
            // New windows: what the old ones showed proves nothing.
            ASSERT_NE(ahBefore[i], apPalette[i]->m_hWnd) << PALETTE_CAPTIONS[i];
            ASSERT_TRUE(IsWindowVisible(apPalette[i]->m_hWnd)) << PALETTE_CAPTIONS[i];
        }

        // What entry 1 of each palette shows once drawn: a picture that covers much of its cell.
        std::vector<COLORREF> avCell[2];
        for (int i = 0; i < 2; i++) {
            avCell[i] = DrawnCell(*apPalette[i], 1);
            ASSERT_GE(CHIP * CHIP - std::count(avCell[i].begin(), avCell[i].end(), RGB(0, 0, 0)), MIN_PICTURE)
                << PALETTE_CAPTIONS[i];
        }
        // Nothing is sent to the palettes: the editor's loop runs on its own until entry 1 of
        // both shows on the screen, a minute at most.
        sWindowShot screen;
        int anDiffer[2] = {CHIP * CHIP, CHIP * CHIP};
        const DWORD dwStart = GetTickCount();
        for (;;) {
            screen = ShootScreen();
            for (int i = 0; i < 2; i++) anDiffer[i] = DifferingPixels(screen, *apPalette[i], avCell[i], 1);
            if ((anDiffer[0] == 0 && anDiffer[1] == 0) || GetTickCount() - dwStart > 60000) break;
            ed.Pump(50);
        }
        const std::string strShot = std::string(szStart) + "\\palettes_after_" + c.pszWhat + ".png";
        EXPECT_TRUE(SaveShotPng(screen, strShot)) << strShot;
        for (int i = 0; i < 2; i++)
            EXPECT_EQ(0, anDiffer[i]) << PALETTE_CAPTIONS[i] << ": pixels of entry 1's cell on the screen that differ from its picture ("
                                      << strShot << ")";
    }
    ed.Stop();
}
} // namespace
