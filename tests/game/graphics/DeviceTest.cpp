// Direct3D 9 and windowed DirectDraw 7 on a real window: set-up, the display report, a test
// scene of fills and blits read back from the back buffer, and the draw batches.
#include "common/log/Log.h"
#include "common/log/MessageBox.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/SysInfoDisplay.h"
#include "game/shell/SceneManager.h"
#include "tests/game/graphics/DeviceTestSupport.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>

namespace {

const DWORD kBackground = 0x202020;
const DWORD kKeyColour = 0x00FF00;  // the transparent colour of the back buffer in these tests

// Read-back pixels are compared without their top byte, so only the colour takes part.
DWORD Rgb(DWORD dw) { return dw & 0xFFFFFF; }

class Direct3D : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        StartReport();
        // The first argument asks for Direct3D; the fixture checks that it was given.
        ASSERT_TRUE(DDInit(TRUE, m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_pictures, m_defs, 2));
        ASSERT_TRUE(DDIsDirect3D());
        // What DDSetTransmit makes of a green transparent colour.
        lpDTCon->dwTransColorBack = 0xFF000000 | kKeyColour;
        // With this, an opaque copy of the pattern shows green where the pattern is transparent,
        // which the scene tests expect as kKeyColour.
        lpDTCon->dwTransColor = 0;
    }
    void TearDown() override { DDEnd(); }

    // An 8x8 render-target picture with the test pattern, transparent where alpha is 0.
    void MakePattern(DDSURFACEDATA* lpSD)
    {
        // A transparent render target; WritePattern is given 0 as the value for its transparent
        // pixels.
        ASSERT_TRUE(DDCreateSurface(lpSD, 8, 8, TRUE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
        ASSERT_TRUE(WritePattern(lpSD, 0x00000000));
    }
    void MakeSolid(DDSURFACEDATA* lpSD, int w, int h, DWORD dwColor)
    {
        // Not transparent and filled in one colour, so overlaps in the batch tests show which draw
        // lies on top.
        ASSERT_TRUE(DDCreateSurface(lpSD, w, h, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
        DDFillSurfaceColor(lpSD, dwColor);
    }

    cTestWindow m_wnd;
    DDSURFACEDATA m_pictures[2];
    DDSURFACEDEF m_defs[2] = {};
};

TEST_F(Direct3D, SetUpReportsTheDeviceAndTheDisplay)
{
    EXPECT_TRUE(bDDReady);
    EXPECT_STREQ("BackBuffer", sdBackBuffer.szName);
    EXPECT_STREQ("VirBackBuffer", sdVirBackBuffer.szName);
    EXPECT_STREQ("WorkSD", sdWorkSD.szName);
    ASSERT_NE(nullptr, sdBackBuffer.lpDT);
    EXPECT_NE(nullptr, sdBackBuffer.lpDT->lpSurface);
    EXPECT_EQ(0, sdBackBuffer.lpDT->nSerial);
    EXPECT_EQ(3, lpDTCon->nSerial);  // the two library textures took 1 and 2
    EXPECT_EQ(&sdVirBackBuffer, lpDTCon->lpDefTargetSD);
    // The library's two targets: the virtual back buffer and the work picture.
    EXPECT_EQ(2u, lstDTTarget.size());
    EXPECT_EQ(0xFFFFFFFFu, lpDTCon->dwDrawColor);
    EXPECT_EQ((DWORD)D3DTOP_MODULATE, lpDTCon->dwColorOp);
    EXPECT_EQ((DWORD)D3DTOP_SELECTARG1, lpDTCon->dwAlphaOp);

    // Writes the display report that ReadReport returns below.
    ASSERT_TRUE(SysInfoDisplay(TRUE));
    std::string s = ReadReport();
    EXPECT_NE(std::string::npos, s.find("VSync : 0\n")) << s;
    // Either kind of device is accepted, since the machine decides which one it gets.
    EXPECT_TRUE(s.find("Device HAL-HARD\n") != std::string::npos || s.find("Device HAL-SOFT\n") != std::string::npos)
        << s;
    EXPECT_NE(std::string::npos, s.find("X8R8G8B8\n")) << s;
    EXPECT_NE(std::string::npos, s.find("Mode : Window\n")) << s;
    EXPECT_NE(std::string::npos, s.find("Bpp : 32\n")) << s;
    EXPECT_NE(std::string::npos, s.find("TextureMem : ")) << s;
    EXPECT_NE(std::string::npos, s.find("---デバイス0\n")) << s;
    EXPECT_NE(std::string::npos, s.find("TextureMaxSize : (")) << s;
    EXPECT_NE(std::string::npos, s.find("RE-SU")) << s;
    EXPECT_NE(std::string::npos, s.find("WR-TE")) << s;
    EXPECT_EQ(std::string::npos, s.find("VRAM Total")) << "no DirectDraw lines under Direct3D";

    // The common library's boxes go through the drawing library once it runs.
    cBoxCapture boxes;
    // The box is captured instead of shown; a result of 1 stands for the OK button.
    EXPECT_EQ(1, DDMesBox("text", "caption", MB_OK));
    ASSERT_EQ(1u, boxes.Boxes().size());
    EXPECT_EQ(m_wnd.Wnd(), boxes.Boxes()[0].hOwner);
    EXPECT_EQ("text", boxes.Boxes()[0].strText);
}

TEST_F(Direct3D, ReleaseAndSecondInit)
{
    DDSURFACEDATA sd;
    ASSERT_TRUE(DDCreateSurface(&sd, 16, 16, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
    // A new render-target picture joins the target list, and releasing it takes it out again.
    EXPECT_EQ(3u, lstDTTarget.size());
    DDReleaseSurface(&sd);
    EXPECT_EQ(2u, lstDTTarget.size());
    EXPECT_EQ(16, sd.nWidth);  // kept for making it again
    // After a release every global is cleared and the target list is empty, so a second DDInit
    // starts from scratch on the same window.
    DDRelease();
    EXPECT_EQ(nullptr, lpDTCon);
    EXPECT_EQ(nullptr, lpDDCon);
    EXPECT_EQ(nullptr, lpDevice);
    EXPECT_FALSE(bDDReady);
    EXPECT_TRUE(lstDTTarget.empty());
    ASSERT_TRUE(DDInit(TRUE, m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_pictures, m_defs, 2));
    EXPECT_TRUE(DDIsDirect3D());
    EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));
}

TEST_F(Direct3D, RecordsOfAGrowingVectorStayInTheTargetList)
{
    std::vector<DDSURFACEDATA> vSD;
    std::vector<DDSURFACEDEF> vDef;
    // Twenty additions make the vectors reallocate, so earlier records move in memory.
    for (int i = 0; i < 20; i++) ASSERT_TRUE(DDAddSurface(vSD, vDef, 8, 8, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
    // The vector moved its records as it grew: the list follows them.
    int nInVector = 0;
    for (DDSURFACEDATA* p : lstDTTarget) {
        // Entries inside the vector's current storage are the added pictures; any other entry must
        // be one of the library's two targets.
        if (p >= vSD.data() && p < vSD.data() + vSD.size()) nInVector++;
        else EXPECT_TRUE(p == &sdVirBackBuffer || p == &sdWorkSD);
    }
    EXPECT_EQ(20, nInVector);
    EXPECT_STREQ("OffScreen", vSD[19].szName);
    EXPECT_EQ(8, vSD[19].nTexWidth);
    // Releasing the vector removes all twenty entries, leaving only the library's two.
    DDReleaseSurfaceVec(vSD);
    EXPECT_EQ(2u, lstDTTarget.size());
}

TEST_F(Direct3D, DepthOtherThan16Or32FailsSetUp)
{
    // The fixture's device is released first, so the next DDInit starts from nothing.
    DDRelease();
    EXPECT_FALSE(DDInit(TRUE, m_wnd.Wnd(), 640, 480, 24, FALSE, 1, 1, 60, FALSE, m_pictures, m_defs, 2));
    // A failed set-up followed by a release still leaves the context and the Direct3D object null,
    // so TearDown's DDEnd has nothing left to free.
    DDRelease();
    EXPECT_EQ(nullptr, lpDTCon);
    EXPECT_EQ(nullptr, lpD3D);
}

TEST_F(Direct3D, SceneOfFillsAndBlitsReadsBackExactly)
{
    DDSURFACEDATA tex, mirrored, sys;
    MakePattern(&tex);
    // A record that shows the picture mirrored in cells of 4, through the picture's texture.
    ASSERT_TRUE(DDCreateSurface(&mirrored, 8, 8, TRUE, 0, 0, &tex));
    mirrored.nMirrorW = 4;
    ASSERT_TRUE(DDCreateSurface(&sys, 4, 4, FALSE, 0, DTMEMORYTYPE_SYSTEM, nullptr));
    DDFillSurfaceColor(&sys, 0xFF00FFFF);  // written through a lock
    // Palette number 5, used by DDFillRect below, becomes 0x4080C0.
    palDD[5] = {0x40, 0x80, 0xC0, 0};

    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    // The last argument picks the copy: 0 copies every pixel, 1 skips transparent ones.
    DDBlt(&sdBackBuffer, 10, 10, 8, 8, &tex, 0, 0, 0);                  // opaque copy
    DDBlt(&sdBackBuffer, 30, 10, 8, 8, &tex, 0, 0, 1);                  // colour-keyed
    // A source width of -8 from x 8 reads the picture right to left, so screen column 50+x shows
    // source column 7-x.
    DDDrawTexture(&sdBackBuffer, 50, 10, 8, 8, &tex, 8, 0, -8, 8, 1);   // mirrored
    DDDrawTexture(&sdBackBuffer, 70, 10, 16, 16, &tex, 0, 0, 8, 8, 1);  // stretched 2x
    // Only 4 columns are drawn; the check below expects screen column 90+x to show pattern column
    // 3-x, the first cell of 4 mirrored.
    DDBlt(&sdBackBuffer, 90, 10, 4, 8, &mirrored, 0, 0, 1);             // mirrored cell
    // Starting at x -4, the left half is cut: screen column x-4 shows pattern column x, for x from
    // 4 to 7.
    DDBlt(&sdBackBuffer, -4, 40, 8, 8, &tex, 0, 0, 1);                  // cut at the left
    DDFillRect(&sdBackBuffer, 200, 10, 20, 20, 5);
    DDBlt(&sdBackBuffer, 230, 10, 4, 4, &sys, 0, 0, 0);  // a system-memory picture: copied by pixels
    // The same copies through a batch.
    DDBeginBatch(TRUE);
    DDBlt(&sdBackBuffer, 10, 60, 8, 8, &tex, 0, 0, 0);
    DDBlt(&sdBackBuffer, 30, 60, 8, 8, &tex, 0, 0, 1);
    DDFlushBatch();
    // A draw colour modulates the picture for one draw only.
    DDSURFACEDATA red;
    ASSERT_TRUE(DDCreateSurface(&red, 4, 4, FALSE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
    DDFillSurfaceColor(&red, 0xFFFF0000);
    DDBLENDPAIR half = {0xFF808080, D3DTOP_MODULATE};
    // Red 0xFF0000 modulated by 0x80 per channel gives 0x800000, which is checked at (251,11).
    DDBltBlend(&sdBackBuffer, 250, 10, 4, 4, &red, 0, 0, 0, &half);
    // The blend colour does not stay: the context is back to white after the draw.
    EXPECT_EQ(0xFFFFFFFFu, lpDTCon->dwDrawColor);
    DDBlt(&sdBackBuffer, 260, 10, 4, 4, &red, 0, 0, 0);

    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            SCOPED_TRACE(testing::Message() << "pattern pixel " << x << "," << y);
            bool bTr = PatternTransparent(x, y);
            DWORD dw = Rgb(PatternPixel(x, y));
            EXPECT_EQ(bTr ? kKeyColour : dw, px.At(10 + x, 10 + y)) << "opaque";
            EXPECT_EQ(bTr ? kBackground : dw, px.At(30 + x, 10 + y)) << "keyed";
            EXPECT_EQ(bTr ? kKeyColour : dw, px.At(10 + x, 60 + y)) << "opaque in a batch";
            EXPECT_EQ(bTr ? kBackground : dw, px.At(30 + x, 60 + y)) << "keyed in a batch";
            // Mirrored: screen column 50+x shows the pattern's column 7-x.
            EXPECT_EQ(PatternTransparent(7 - x, y) ? kBackground : Rgb(PatternPixel(7 - x, y)), px.At(50 + x, 10 + y))
                << "mirrored";
            for (int k = 0; k < 4; k++) {
                // Each pattern pixel covers a 2x2 block; k%2 and k/2 step through it, so pattern
                // pixel (1,0) covers x 72..73 and y 10..11.
                EXPECT_EQ(bTr ? kBackground : dw, px.At(70 + 2 * x + k % 2, 10 + 2 * y + k / 2)) << "stretched";
            }
            if (x < 4) {
                EXPECT_EQ(PatternTransparent(3 - x, y) ? kBackground : Rgb(PatternPixel(3 - x, y)),
                          px.At(90 + x, 10 + y))
                    << "mirrored cell";
            }
            if (x >= 4) {
                EXPECT_EQ(bTr ? kBackground : dw, px.At(x - 4, 40 + y)) << "cut";
            }
        }
    }
    // The cut copy covers x -4..3 only, so (4,40) keeps the background.
    EXPECT_EQ(kBackground, px.At(4, 40)) << "nothing right of the cut picture";
    EXPECT_EQ(0x4080C0u, px.At(200, 10));
    EXPECT_EQ(0x4080C0u, px.At(219, 29));
    // The 20x20 fill covers 200..219 both ways; (220,30) lies just outside it.
    EXPECT_EQ(kBackground, px.At(220, 30));
    EXPECT_EQ(0x00FFFFu, px.At(230, 10));
    EXPECT_EQ(0x00FFFFu, px.At(233, 13));
    // The 4x4 system-memory copy ends at x 233.
    EXPECT_EQ(kBackground, px.At(234, 13));
    EXPECT_EQ(0x800000u, px.At(251, 11)) << "modulated by the draw colour";
    EXPECT_EQ(0xFF0000u, px.At(261, 11)) << "the next draw is plain again";
    EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));

    // The mirrored record is released first; tex keeps its texture, which the two checks after it
    // confirm.
    DDReleaseSurface(&mirrored);
    EXPECT_NE(nullptr, tex.lpDT) << "releasing the mirrored record leaves the picture";
    EXPECT_NE(nullptr, tex.lpDT->lpTexture);
    DDReleaseSurface(&tex);
    DDReleaseSurface(&sys);
    DDReleaseSurface(&red);
}

TEST_F(Direct3D, FillsOfATransparentTargetAndTheFillCollection)
{
    DDSURFACEDATA off;
    ASSERT_TRUE(DDCreateSurface(&off, 16, 16, TRUE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
    {
        DDSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&off));
        // The read is in DWORDs, so index 0 is the top-left pixel.
        EXPECT_EQ(0x00000000u, ((const DWORD*)lock.m_pBits)[0]) << "a new picture starts transparent";
    }
    DDFillSurfaceColor(&off, 0xFF123456);
    DDFillRect(&off, 4, 4, 4, 4, 0);  // palette number 0: cleared to transparent, not drawn over
    {
        DDSurfaceLock lock;
        ASSERT_TRUE(lock.Lock(&off));
        const DWORD* p = (const DWORD*)lock.m_pBits;
        EXPECT_EQ(0xFF123456u, p[0]);
        // m_nPitch is used as a count of DWORDs per row here; row 4, column 4 lies inside the 4x4
        // square cleared at (4,4).
        EXPECT_EQ(0x00000000u, p[4 * lock.m_nPitch + 4]);
    }
    // Back, off-screen, back: three runs drawn in order.
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    // From here fills are collected instead of drawn, until DDFlushFills draws them in the order
    // given, even across targets.
    DDBeginFills();
    EXPECT_TRUE(DDFillsCollecting());
    DDFillRectColor(&sdBackBuffer, 0, 0, 10, 10, 0xFFFF0000);
    DDFillRectColor(&off, 0, 0, 2, 2, 0xFF0000FF);
    DDFillRectColor(&sdBackBuffer, 5, 5, 10, 10, 0xFF00FF00);
    DDFlushFills();
    EXPECT_FALSE(DDFillsCollecting());
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_EQ(0xFF0000u, px.At(0, 0));
    EXPECT_EQ(0x00FF00u, px.At(7, 7)) << "the later fill is drawn last";
    EXPECT_EQ(kBackground, px.At(20, 20));
    // The off-screen fill from the collection also landed; the lock is released before the picture
    // is.
    DDSurfaceLock lock;
    ASSERT_TRUE(lock.Lock(&off));
    EXPECT_EQ(0xFF0000FFu, ((const DWORD*)lock.m_pBits)[0]);
    lock.Unlock();
    DDReleaseSurface(&off);
}

TEST_F(Direct3D, SortedBatchDrawsEachSourceTogether)
{
    DDSURFACEDATA a, b;
    MakeSolid(&a, 16, 16, 0xFFFF0000);
    MakeSolid(&b, 16, 16, 0xFF0000FF);
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    // A1, B1, A2 where B1 and A2 overlap: sorted, A2 goes before B1, so B1 shows on top.
    DDBeginBatch(TRUE);
    // The draws cover x 300..315, 308..323 and 316..331, so x 310 lies under A1 and B1, x 318
    // under B1 and A2, and x 330 under A2 only.
    DDBlt(&sdBackBuffer, 300, 10, 16, 16, &a, 0, 0, 0);
    DDBlt(&sdBackBuffer, 308, 10, 16, 16, &b, 0, 0, 0);
    DDBlt(&sdBackBuffer, 316, 10, 16, 16, &a, 0, 0, 0);
    DDFlushBatch();
    // The same unsorted: in the order given, A2 on top.
    DDBeginBatch(FALSE);
    DDBlt(&sdBackBuffer, 300, 40, 16, 16, &a, 0, 0, 0);
    DDBlt(&sdBackBuffer, 308, 40, 16, 16, &b, 0, 0, 0);
    DDBlt(&sdBackBuffer, 316, 40, 16, 16, &a, 0, 0, 0);
    DDFlushBatch();
    // Registered first: B's draws come after every unregistered source.
    DDBeginBatch(TRUE);
    // Registered before any draw: b's draw sorts after a's although it was given first.
    DDBatchAddTexture(&b);
    DDBlt(&sdBackBuffer, 300, 70, 16, 16, &b, 0, 0, 0);
    DDBlt(&sdBackBuffer, 308, 70, 16, 16, &a, 0, 0, 0);
    DDFlushBatch();
    EXPECT_EQ(0, DDBatchDepth());

    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_EQ(0xFF0000u, px.At(302, 12));
    EXPECT_EQ(0x0000FFu, px.At(318, 12)) << "sorted: B1 over A2";
    EXPECT_EQ(0xFF0000u, px.At(330, 12));
    EXPECT_EQ(0x0000FFu, px.At(310, 12)) << "B1 over A1";
    EXPECT_EQ(0xFF0000u, px.At(318, 42)) << "unsorted: A2 over B1";
    EXPECT_EQ(0x0000FFu, px.At(310, 42));
    EXPECT_EQ(0x0000FFu, px.At(310, 72)) << "registered B is drawn after A";
    DDReleaseSurface(&a);
    DDReleaseSurface(&b);
}

TEST_F(Direct3D, BatchesNestToAHundredAndSuspendedDrawsGoAtOnce)
{
    // The 101st begin goes beyond the limit of 100 and opens nothing.
    for (int i = 0; i < 101; i++) DDBeginBatch(FALSE);
    EXPECT_EQ(100, DDBatchDepth()) << "the 101st is ignored";
    for (int i = 0; i < 100; i++) DDFlushBatch();
    EXPECT_EQ(0, DDBatchDepth());
    DDFlushBatch();  // nothing open: nothing happens

    DDSURFACEDATA a, b;
    MakeSolid(&a, 8, 8, 0xFFFF0000);
    MakeSolid(&b, 8, 8, 0xFF0000FF);
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    DDBeginBatch(FALSE);
    // Collected by the outer batch and not drawn until its flush, so it lands on top of the blue
    // draw at 4.
    DDBlt(&sdBackBuffer, 0, 0, 8, 8, &a, 0, 0, 0);
    DDSuspendBatch();
    DDBlt(&sdBackBuffer, 4, 0, 8, 8, &b, 0, 0, 0);  // drawn now, under the batched draw
    DDResumeBatch();
    // Flushing this inner batch draws its blue copy now, while the outer batch stays open at depth
    // 1.
    DDBeginBatch(TRUE);  // an inner batch flushes first
    DDBlt(&sdBackBuffer, 20, 0, 8, 8, &b, 0, 0, 0);
    DDFlushBatch();
    EXPECT_EQ(1, DDBatchDepth());
    cPixels before;
    ASSERT_TRUE(before.Read(&sdBackBuffer));
    EXPECT_EQ(0x0000FFu, before.At(20, 0));
    EXPECT_EQ(kBackground, before.At(0, 0)) << "the outer batch is not drawn yet";
    DDFlushBatch();
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    // Red a, drawn late at 0..7, covers blue b at 6, and b alone shows at 10.
    EXPECT_EQ(0xFF0000u, px.At(6, 0));
    EXPECT_EQ(0x0000FFu, px.At(10, 0));

    // While the fatal flag is set a flush draws nothing and keeps the batch.
    DDBeginBatch(FALSE);
    // Set by hand here to hold a flush; it is cleared again before the final flush.
    g_bFatal = 1;
    DDFlushBatch();
    EXPECT_EQ(1, DDBatchDepth());
    g_bFatal = 0;
    DDFlushBatch();
    DDReleaseSurface(&a);
    DDReleaseSurface(&b);
}

TEST_F(Direct3D, RedirectedBackBufferReachesTheScreenByOneCopy)
{
    DDFillSurfaceColor(&sdBackBuffer, 0xFF000000 | kBackground);
    DDSetBackRedirect(TRUE);
    // While redirected, the default target is the back buffer itself; the fixture's set-up had it
    // as the virtual back buffer.
    EXPECT_EQ(&sdBackBuffer, lpDTCon->lpDefTargetSD);
    DDSURFACEDATA* p = &sdBackBuffer;
    // The back buffer is swapped for the virtual one, and 1 says a swap happened; any other
    // picture, as the next call shows, is left alone with 0.
    EXPECT_EQ(1, DDRedirectBack(p));
    EXPECT_EQ(&sdVirBackBuffer, p);
    DDSURFACEDATA* q = &sdWorkSD;
    EXPECT_EQ(0, DDRedirectBack(q));
    EXPECT_EQ(&sdWorkSD, q);
    DDFillRectColor(&sdBackBuffer, 0, 0, 640, 480, 0xFF336699);  // lands in the virtual buffer
    cPixels during;
    ASSERT_TRUE(during.Read(&sdVirBackBuffer));
    EXPECT_EQ(0x336699u, during.At(100, 100));
    DDSetBackRedirect(FALSE);  // copies it onto the back buffer
    cPixels px;
    // Reading after redirection ends shows the copy covered the whole buffer, from (100,100) to
    // the far corner (639,479).
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    EXPECT_EQ(0x336699u, px.At(100, 100));
    EXPECT_EQ(0x336699u, px.At(639, 479));
}

class DirectDrawWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        StartReport();
        // FALSE asks for DirectDraw, which the next line checks.
        ASSERT_TRUE(DDInit(FALSE, m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_pictures, m_defs, 2));
        ASSERT_TRUE(DDIsDirectDraw());
    }
    void TearDown() override
    {
        DDEnd();
        // A box about surfaces left unreleased would show here.
        EXPECT_TRUE(m_boxes.Boxes().empty());
    }
    // Declared before the window, the capture spans the whole test, DDEnd in TearDown included.
    cBoxCapture m_boxes;
    cTestWindow m_wnd;
    DDSURFACEDATA m_pictures[2];
    DDSURFACEDEF m_defs[2] = {};
};

TEST_F(DirectDrawWindow, SetUpAndReport)
{
    EXPECT_TRUE(bDDReady);
    EXPECT_EQ(640, rcDDClient.right - rcDDClient.left);
    EXPECT_EQ(480, rcDDClient.bottom - rcDDClient.top);
    EXPECT_EQ(640, sdBackBuffer.nWidth);
    ASSERT_NE(nullptr, sdBackBuffer.lpDDPart);
    EXPECT_NE(nullptr, sdPrimary.lpDDPart->lpSurface);
    EXPECT_NE(nullptr, lpDDClipper);
    EXPECT_EQ(1, sdFadeWork.nMemoryType);
    // For 32-bit X8R8G8B8, red starts at bit 16 and green has 8 bits, so at most 255.
    EXPECT_EQ(16, cfTexture.nShiftR);
    EXPECT_EQ(255, cfTexture.nMaxG);
    EXPECT_TRUE(DDSetDialogBoxMode(TRUE)) << "nothing to do in a window";
    EXPECT_EQ(1, DDFlip(60, FALSE, nullptr)) << "DirectDraw presents through the scene manager";
    ASSERT_TRUE(SysInfoDisplay(TRUE));
    std::string s = ReadReport();
    EXPECT_NE(std::string::npos, s.find("Mode : Window\nBpp : 32\nVRAM Total : ")) << s;
    EXPECT_NE(std::string::npos, s.find("VRAM Free : ")) << s;
    EXPECT_NE(std::string::npos, s.find("RR : ")) << s;
    EXPECT_EQ(std::string::npos, s.find("TextureMem")) << "no DirectX lines under DirectDraw";

    // Release and init once more check that DirectDraw can start again on the same window.
    DDRelease();
    EXPECT_EQ(nullptr, lpDDCon);
    EXPECT_EQ(nullptr, lpDD);
    ASSERT_TRUE(DDInit(FALSE, m_wnd.Wnd(), 640, 480, 32, FALSE, 1, 1, 60, FALSE, m_pictures, m_defs, 2));
    EXPECT_TRUE(DDIsDirectDraw());
}

TEST_F(DirectDrawWindow, SceneOfFillsAndBlitsReadsBackExactly)
{
    dwTransmit = 0x00FF00FF;  // what DDSetTransmit makes of a magenta transparent colour
    DDSURFACEDATA tex;
    ASSERT_TRUE(DDCreateSurface(&tex, 8, 8, TRUE, 0, 0, nullptr));
    // Transparent pixels are written as magenta, so the opaque copy shows 0xFF00FF there while the
    // keyed copy shows the background.
    ASSERT_TRUE(WritePattern(&tex, dwTransmit));
    palDD[5] = {0x40, 0x80, 0xC0, 0};

    DDFillSurfaceColor(&sdBackBuffer, kBackground);
    DDBlt(&sdBackBuffer, 10, 10, 8, 8, &tex, 0, 0, 0);
    DDBlt(&sdBackBuffer, 30, 10, 8, 8, &tex, 0, 0, 1);
    DDBlt(&sdBackBuffer, -4, 40, 8, 8, &tex, 0, 0, 1);
    // Starting at x 636, columns 636..639 show pattern columns 0..3, and the rest is cut.
    DDBlt(&sdBackBuffer, 636, 40, 8, 8, &tex, 0, 0, 1);
    // Stretched: the system's blit may filter, so a picture of one colour shows the geometry.
    DDSURFACEDATA solid;
    ASSERT_TRUE(DDCreateSurface(&solid, 4, 4, FALSE, 0, 0, nullptr));
    DDFillSurfaceColor(&solid, 0xFF0000);
    // 4x4 stretched to 12x8 covers x 70..81 and y 10..17; the checks take both corners and the
    // pixels just past them.
    DDDrawTexture(&sdBackBuffer, 70, 10, 12, 8, &solid, 0, 0, 4, 4, 0);
    DDDrawTexture(&sdBackBuffer, 630, 60, 20, 8, &solid, 0, 0, 4, 4, 0);  // cut at the right: half shows
    DDFillRect(&sdBackBuffer, 200, 10, 20, 20, 5);
    // The fill covers x -5..14 and y 470..489, cut to x 0..14 and y 470..479, so (15,470) keeps
    // the background.
    DDFillRect(&sdBackBuffer, -5, 470, 20, 20, 5);  // cut at the left and at the bottom

    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 8; x++) {
            SCOPED_TRACE(testing::Message() << "pattern pixel " << x << "," << y);
            bool bTr = PatternTransparent(x, y);
            DWORD dw = Rgb(PatternPixel(x, y));
            EXPECT_EQ(bTr ? 0xFF00FFu : dw, px.At(10 + x, 10 + y)) << "opaque";
            EXPECT_EQ(bTr ? kBackground : dw, px.At(30 + x, 10 + y)) << "keyed";
            if (x >= 4) {
                EXPECT_EQ(bTr ? kBackground : dw, px.At(x - 4, 40 + y)) << "cut left";
            }
            if (x < 4) {
                EXPECT_EQ(bTr ? kBackground : dw, px.At(636 + x, 40 + y)) << "cut right";
            }
        }
    }
    EXPECT_EQ(0x4080C0u, px.At(200, 10));
    EXPECT_EQ(0x4080C0u, px.At(219, 29));
    EXPECT_EQ(kBackground, px.At(220, 30));
    EXPECT_EQ(0xFF0000u, px.At(70, 10));
    EXPECT_EQ(0xFF0000u, px.At(81, 17));
    EXPECT_EQ(kBackground, px.At(82, 17));
    EXPECT_EQ(kBackground, px.At(81, 18));
    EXPECT_EQ(0xFF0000u, px.At(630, 60));
    EXPECT_EQ(0xFF0000u, px.At(639, 67));
    EXPECT_EQ(0x4080C0u, px.At(0, 479));
    EXPECT_EQ(0x4080C0u, px.At(14, 470));
    EXPECT_EQ(kBackground, px.At(15, 470));
    DDReleaseSurface(&tex);
    DDReleaseSurface(&solid);
}

}  // namespace

namespace {
TEST(DirectDrawFullScreen, FlipModeGivesTheBackBufferCount)
{
    ResetGlobalsForTest();
    cBoxCapture boxes;
    // A full screen is set up twice, with one back buffer and then with two; each pass has its own
    // window and ends with DDEnd.
    for (int nFlip : {1, 2}) {
        SCOPED_TRACE(nFlip);
        cTestWindow wnd;
        StartReport();
        // The test display has one mode only: full screen at its own size.
        int nW = GetSystemMetrics(SM_CXSCREEN), nH = GetSystemMetrics(SM_CYSCREEN);
        ASSERT_TRUE(DDInit(FALSE, wnd.Wnd(), nW, nH, 32, FALSE, 0, nFlip, 60, TRUE, nullptr, nullptr, 0))
            << ReadReport();
        DDSURFACEDESC2 desc;
        memset(&desc, 0, sizeof(desc));
        desc.dwSize = sizeof(desc);
        ASSERT_EQ(DD_OK, sdPrimary.lpDDPart->lpSurface->GetSurfaceDesc(&desc));
        // The number of back buffers on the primary surface equals the flip mode passed to DDInit.
        EXPECT_EQ((DWORD)nFlip, desc.dwBackBufferCount);
        // Full screen turns the window into a popup, with a palette and no clipper.
        EXPECT_EQ(WS_POPUP, GetWindowLongPtrA(wnd.Wnd(), GWL_STYLE) & WS_POPUP);
        EXPECT_NE(nullptr, lpDDPalette);
        EXPECT_EQ(nullptr, lpDDClipper);
        if (nFlip == 2) {
            // Over a full-screen picture the common library's boxes go through the dialog mode.
            ErrorBox("full screen");
            ASSERT_EQ(1u, boxes.Boxes().size());
            EXPECT_EQ(wnd.Wnd(), boxes.Boxes()[0].hOwner);
            EXPECT_EQ("full screen", boxes.Boxes()[0].strText);
        }
        DDEnd();
    }
    // The one box is the ErrorBox of the second pass: neither DDEnd showed a box.
    EXPECT_EQ(1u, boxes.Boxes().size()) << "no box about surfaces left unreleased";
}
}  // namespace

namespace {
TEST(DirectDrawFullScreen, PresentCopiesTheFrameUnlessTheFlipWasChosen)
{
    ResetGlobalsForTest();
    cBoxCapture boxes;
    cTestWindow wnd;
    StartReport();
    int nW = GetSystemMetrics(SM_CXSCREEN), nH = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_TRUE(DDInit(FALSE, wnd.Wnd(), nW, nH, 32, FALSE, 0, 1, 60, TRUE, nullptr, nullptr, 0)) << ReadReport();
    cSceneManager m;
    // The scene manager starts presenting by copying.
    EXPECT_EQ(1, m.m_bBltPresent) << "a copy until start-up has chosen";
    // A copy shows the frame and leaves the back buffer as it was drawn.
    DDFillRectColor(&sdBackBuffer, 0, 0, 640, 480, 0xFF0000);
    m.Present();
    cPixels front, back;
    ASSERT_TRUE(front.Read(&sdPrimary));
    ASSERT_TRUE(back.Read(&sdBackBuffer));
    EXPECT_EQ(0xFF0000u, front.At(10, 10));
    EXPECT_EQ(0xFF0000u, back.At(10, 10));
    // A flip swaps the two: the back buffer then holds the frame shown before.
    m.m_bBltPresent = 0;
    DDFillRectColor(&sdBackBuffer, 0, 0, 640, 480, 0x0000FF);
    m.Present();
    ASSERT_TRUE(front.Read(&sdPrimary));
    ASSERT_TRUE(back.Read(&sdBackBuffer));
    EXPECT_EQ(0x0000FFu, front.At(10, 10));
    // After a flip, the back buffer holds the red frame that was on screen before.
    EXPECT_EQ(0xFF0000u, back.At(10, 10));
    DDEnd();
}
}  // namespace

namespace {
TEST(Direct3DFullScreen, SetUpDrawAndBoxes)
{
    ResetGlobalsForTest();
    cBoxCapture boxes;
    cTestWindow wnd;
    StartReport();
    int nW = GetSystemMetrics(SM_CXSCREEN), nH = GetSystemMetrics(SM_CYSCREEN);
    ASSERT_TRUE(DDInit(TRUE, wnd.Wnd(), nW, nH, 32, FALSE, 0, 1, 60, FALSE, nullptr, nullptr, 0)) << ReadReport();
    // The device runs full screen with a back buffer of the screen's width and a refresh rate of
    // 60.
    EXPECT_FALSE(lpDTCon->d3dpp.Windowed);
    EXPECT_EQ((UINT)nW, lpDTCon->d3dpp.BackBufferWidth);
    EXPECT_EQ(60u, lpDTCon->d3dpp.FullScreen_RefreshRateInHz);
    DDFillSurfaceColor(&sdBackBuffer, 0xFF406080);
    cPixels px;
    ASSERT_TRUE(px.Read(&sdBackBuffer));
    // The bottom-right pixel shows that the fill reached the whole full-screen back buffer.
    EXPECT_EQ(0x406080u, px.At(nW - 1, nH - 1));
    EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));
    ErrorBox("full screen");
    ASSERT_EQ(1u, boxes.Boxes().size());
    // The error box is owned by the full-screen window.
    EXPECT_EQ(wnd.Wnd(), boxes.Boxes()[0].hOwner);
    DDEnd();
}
}  // namespace

namespace {
// The test desktop cannot be set to 60 Hz: the window runs with VSync off and the limiter paces.
TEST(Direct3DVSync, DesktopThatRefuses60HzTurnsVSyncOff)
{
    ResetGlobalsForTest();
    cTestWindow wnd;
    StartReport();
    ASSERT_TRUE(DDInit(TRUE, wnd.Wnd(), 640, 480, 32, TRUE, 1, 1, 60, TRUE, nullptr, nullptr, 0));
    std::string s = ReadReport();
    size_t nAt = s.find("RefreshRate : ");
    ASSERT_NE(std::string::npos, nAt) << s;
    // The offset 14 is the length of "RefreshRate : ", so atoi reads the rate that follows it.
    int nRate = atoi(s.c_str() + nAt + 14);
    // At 60 Hz VSync stays on with the default interval; at any other rate it is turned off, the
    // device presents at once and the report carries the failure line.
    if (nRate == 60) {
        EXPECT_TRUE(bDDVSync);
        EXPECT_EQ((UINT)D3DPRESENT_INTERVAL_DEFAULT, lpDTCon->d3dpp.PresentationInterval);
    } else {
        EXPECT_FALSE(bDDVSync);
        EXPECT_EQ((UINT)D3DPRESENT_INTERVAL_IMMEDIATE, lpDTCon->d3dpp.PresentationInterval);
        EXPECT_NE(std::string::npos, s.find("リフレッシュレートの変更に失敗しました！垂直同期が無効になります！\n")) << s;
    }
    // Either way a flip succeeds and returns 1.
    EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));
    DDEnd();
}
}  // namespace
