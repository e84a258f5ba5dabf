// The graphic chip picker through the animation tab's "一覧": the chip under the real cursor
// chosen by the left press, the close box that chooses nothing, the frame on the cell under the
// cursor drawn over the sheet, one picker at a time, and the kinds that open no sheet.
#include "editor/app/data/GraphicPick.h"
#include "tests/editor/database/AnimFixture.h"

namespace {
// The real cursor onto the client point, and the mouse move the window then receives.
void CursorTo(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    SetCursorPos(pt.x, pt.y);
    SendMessageA(hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}
cGraphicPickDlg* LivePicker() { return static_cast<cGraphicPickDlg*>(cLiveWnd<cGraphicPickDlg>::s_pLive); }

// The pixels of the canvas that differ from the sheet as the picker lays it down all lie on
// the 2-pixel outline of the chip's cell, and its top edge is white.
::testing::AssertionResult OnlyFrameOver(const cGdiBmp& canvas, int nSheet, int nChip)
{
    cGdiBmp sheet;
    sheet.Create(PICK_SHEET_W, PICK_SHEET_H, 32, 0);
    sheet.FillRGB(g_BmpSettings.aPalette[0]);
    const cGdiBmp& src = g_bmpEditor[EBMP_SHEET_BLOCK + nSheet];
    sheet.Blt(0, 0, src.GetWidth(), src.GetHeight(), src, 0, 0);
    GdiFlush();
    const POINT o = ChipCellOrigin(nChip);
    bool bWhiteTop = false;
    for (int y = 0; y < PICK_SHEET_H; y++) {
        const DWORD* pA = (const DWORD*)(canvas.GetBits() + (size_t)y * (size_t)canvas.GetStride());
        const DWORD* pB = (const DWORD*)(sheet.GetBits() + (size_t)y * (size_t)sheet.GetStride());
        for (int x = 0; x < PICK_SHEET_W; x++) {
            if ((pA[x] & 0xFFFFFF) == (pB[x] & 0xFFFFFF)) continue;
            const bool bBand = x >= o.x - 2 && x <= o.x + 33 && y >= o.y - 2 && y <= o.y + 33 &&
                               !(x > o.x + 2 && x < o.x + 30 && y > o.y + 2 && y < o.y + 30);
            if (!bBand) return ::testing::AssertionFailure() << "pixel " << x << "," << y << " off the frame";
            if (x == o.x + 16 && (pA[x] & 0xFFFFFF) == 0xFFFFFF) bWhiteTop = true;
        }
    }
    if (!bWhiteTop) return ::testing::AssertionFailure() << "no white frame on the top edge of chip " << nChip;
    return ::testing::AssertionSuccess();
}
}

TEST_F(AnimTest, PickerChoosesTheChipUnderTheCursorOnTheLeftPress)
{
    StartWithAnimes({MakeAnime("a", 1, 5, 0, {MakePattern(0, 1)})});
    Open();
    HWND hPage = Page(1);
    struct {
        int x, y;
        const char* pszShown;
    } aCases[] = {{0, 32, "1"}, {32, 0, "15"}, {255, 479, "119"}, {31, 40, "1"}, {32, 40, "16"}};
    for (const auto& c : aCases) {
        SIZE szClient = {};
        cWindowScript script({{"グラフィック", [&](HWND h) {
                                   RECT rc;
                                   GetClientRect(h, &rc);
                                   szClient = {rc.right, rc.bottom};
                                   CursorTo(h, c.x, c.y);
                                   // The press's own position is not the one taken.
                                   SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
                               }}});
        Click(hPage, IDC_DBA_PICK);
        ASSERT_EQ(1u, script.Ran().size());
        EXPECT_EQ(256, szClient.cx);
        EXPECT_EQ(480, szClient.cy);
        EXPECT_EQ(c.pszShown, cEditorHarness::ItemText(hPage, IDC_DBA_SAMPLE_NO)) << c.x << "," << c.y;
        EXPECT_EQ(nullptr, LivePicker());
    }
    // The chosen number reaches the record with the command that showed it.
    EXPECT_EQ(16, AnimePage()->m_vWork[1].m_sSampleNo);

    // The close box chooses nothing: the number stays.
    cWindowScript close({{"グラフィック", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }}});
    Click(hPage, IDC_DBA_PICK);
    ASSERT_EQ(1u, close.Ran().size());
    EXPECT_EQ("16", cEditorHarness::ItemText(hPage, IDC_DBA_SAMPLE_NO));
}

TEST_F(AnimTest, PickerFramesTheCellUnderTheCursorOverTheShotSheet)
{
    StartWithAnimes({MakeAnime("a", 3, 5, 0, {MakePattern(0, 1)})});
    Open();
    HWND hPage = Page(1);
    ASSERT_EQ(3, cEditorHarness::ComboSel(hPage, IDC_DBA_SAMPLE_KIND));
    bool bFrame = false, bStays = false;
    int nSecond = -1, nOpaque = 0, nOther = 0;
    cWindowScript script({{"グラフィック", [&](HWND h) {
                               cGraphicPickDlg* p = LivePicker();
                               CursorTo(h, 10, 42);
                               EXPECT_EQ(1, p->m_nCursorChip);
                               // Shot (0,1) of Shot.bmp, the energy ball, lies centred in chip 1,
                               // at 8,40.
                               const cGdiBmp& canvas = p->m_View.m_Ctrl.m_Back;
                               const cGdiBmp& shot = g_bmpEditor[EBMP_SHOT];
                               // (The sheet holds it in the editor's colours: its shape is compared.)
                               ASSERT_TRUE(shot.HasMask());
                               GdiFlush();
                               const COLORREF fill = GetPixel(canvas.GetDC(), 0, 0);
                               for (int y = 0; y < 16; y++)
                                   for (int x = 0; x < 16; x++) {
                                       const bool bA = GetPixel(canvas.GetDC(), 8 + x, 40 + y) != fill;
                                       // The shot's mask is black where it draws.
                                       const bool bB =
                                           (GetPixel(shot.GetMaskDC(), x, 16 + y) & 0xFFFFFF) == 0;
                                       if (bA && bB) nOpaque++;
                                       else if (bA != bB) nOther++;
                                   }
                               bFrame = OnlyFrameOver(canvas, 3, 1);
                               // Leaving the window keeps the frame on the last cell.
                               RECT rc;
                               GetWindowRect(h, &rc);
                               SetCursorPos(rc.right + 40, rc.bottom + 40);
                               SendMessageA(h, WM_MOUSEMOVE, 0, 0);
                               bStays = OnlyFrameOver(canvas, 3, 1);
                               // A second picker is refused while this one runs.
                               int n = 99;
                               nSecond = OpenGraphicPickDlg(&n, 0, nullptr, nullptr);
                               EXPECT_EQ(99, n);
                               EXPECT_EQ(p, LivePicker());
                               CursorTo(h, 64, 40);
                               SendMessageA(h, WM_LBUTTONDOWN, MK_LBUTTON, 0);
                           }}});
    Click(hPage, IDC_DBA_PICK);
    ASSERT_EQ(1u, script.Ran().size());
    // The cell shows the shot's drawn pixels, and the fill where the shot is transparent.
    EXPECT_GT(nOpaque, 0);
    EXPECT_EQ(0, nOther);
    EXPECT_TRUE(bFrame);
    EXPECT_TRUE(bStays);
    EXPECT_EQ(0, nSecond);
    EXPECT_EQ("31", cEditorHarness::ItemText(hPage, IDC_DBA_SAMPLE_NO));
}

TEST_F(AnimTest, KindsWithoutASheetOpenNothing)
{
    StartWithAnimes({MakeAnime("a", 4, 1, 0, {MakePattern(0, 1)})});
    Open();
    HWND hPage = Page(1);
    // A special bitmap has no sheet: "一覧" is off, and the picker opens nothing for it.
    EXPECT_FALSE(IsItemEnabled(hPage, IDC_DBA_PICK));
    cWindowScript script({{"グラフィック", [](HWND h) { PostMessageA(h, WM_CLOSE, 0, 0); }}});
    for (int nKind : {4, 5, -1, 200}) {
        int n = 7;
        EXPECT_EQ(0, PickGraphic(&n, nKind, AnimePage(), nullptr)) << nKind;
        EXPECT_EQ(7, n);
    }
    Ed().Pump(60);
    EXPECT_TRUE(script.Ran().empty());
}
