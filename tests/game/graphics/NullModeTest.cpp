// The null mode that headless play draws through, and the surface containers.
#include "common/log/Log.h"
#include "game/graphics/DDLib.h"
#include "game/graphics/DDSheetText.h"
#include "tests/support/TestSupport.h"
#include <gtest/gtest.h>
#include <iterator>

namespace {

class NullMode : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobalsForTest();
        // Four slots and their definitions are handed to the null mode. The assertion stops the
        // test before any draw if init fails.
        ASSERT_TRUE(DDInitNull(640, 480, 32, m_pictures, m_defs, 4));
        // Each draw after this appends one record to m_draws.
        DDSetNullRecorder(&m_draws);
    }
    void TearDown() override
    {
        // Detached before release, while the vector it points to still exists.
        DDSetNullRecorder(nullptr);
        DDRelease();
    }
    DDSURFACEDATA m_pictures[4];
    DDSURFACEDEF m_defs[4] = {};
    std::vector<sDDDrawRecord> m_draws;
};

TEST_F(NullMode, SurfacesKeepTheirSizeAndDrawsAreRecorded)
{
    EXPECT_TRUE(bDDReady);
    EXPECT_FALSE(DDIsDirect3D());
    EXPECT_FALSE(DDIsDirectDraw());
    EXPECT_EQ(640, sdBackBuffer.nWidth);
    EXPECT_EQ(480, sdBackBuffer.nHeight);

    DDSURFACEDATA sd;
    ASSERT_TRUE(DDCreateSurface(&sd, 100, 50, TRUE, 0, DTMEMORYTYPE_VIDEO_RT, nullptr));
    EXPECT_EQ(100, sd.nWidth);
    EXPECT_EQ(50, sd.nHeight);
    EXPECT_STREQ("OffScreen", sd.szName);
    EXPECT_EQ(nullptr, sd.lpDT);
    EXPECT_EQ(nullptr, sd.lpDDPart);

    DDBlt(&sdBackBuffer, -10, 20, 100, 50, &sd, 0, 0, 1);
    // A negative source width is recorded as given.
    DDDrawTexture(&sdBackBuffer, 1, 2, 200, 100, &sd, 100, 0, -100, 50, 0);
    DDFillRect(&sdBackBuffer, 5, 6, 7, 8, 241);
    DDFillSurfaceColor(&sd, 0xFF112233);
    // One record per call, in call order: blit, texture, fill, surface fill.
    ASSERT_EQ(4u, m_draws.size());
    const sDDDrawRecord& b = m_draws[0];
    EXPECT_EQ(sDDDrawRecord::BLT, b.nKind);
    EXPECT_EQ(&sdBackBuffer, b.lpDst);
    EXPECT_EQ(&sd, b.lpSrc);
    // The arguments as given: the null mode clips nothing.
    EXPECT_EQ(-10, b.x);
    EXPECT_EQ(100, b.sw);
    EXPECT_EQ(1, b.nFlags);
    EXPECT_EQ(-100, m_draws[1].sw);
    EXPECT_EQ(sDDDrawRecord::FILL, m_draws[2].nKind);
    EXPECT_EQ(241u, m_draws[2].dwColor);
    EXPECT_EQ(&sd, m_draws[3].lpDst);
    // Filling a whole surface records its full width.
    EXPECT_EQ(100, m_draws[3].w);
    EXPECT_EQ(0xFF112233u, m_draws[3].dwColor);

    // Presentation and batches are Direct3D's: nothing to do here.
    EXPECT_EQ(1, DDFlip(60, FALSE, nullptr));
    DDBeginBatch(TRUE);
    // Beginning a batch leaves the depth at 0 in this mode.
    EXPECT_EQ(0, DDBatchDepth());
    DDReleaseSurface(&sd);
    EXPECT_EQ(100, sd.nWidth);  // a released record keeps what it was made from
}

TEST_F(NullMode, FatalFlagStopsDrawing)
{
    DDSURFACEDATA sd;
    DDCreateSurface(&sd, 8, 8, FALSE, 0, 0, nullptr);
    // The flag is global and is cleared again before the record is checked.
    g_bFatal = 1;
    EXPECT_NE(0, DDDrawTexture(&sdBackBuffer, 0, 0, 8, 8, &sd, 0, 0, 8, 8, 0));
    g_bFatal = 0;
    EXPECT_TRUE(m_draws.empty());
}

TEST_F(NullMode, SurfaceContainersKeepRecordsBesideTheirDefinitions)
{
    std::vector<DDSURFACEDATA> vSD;
    std::vector<DDSURFACEDEF> vDef;
    EXPECT_TRUE(DDAddSurface(vSD, vDef, 32, 16, TRUE, 1, DTMEMORYTYPE_SYSTEM, nullptr));
    ASSERT_EQ(1u, vSD.size());
    ASSERT_EQ(1u, vDef.size());
    EXPECT_EQ(32, vSD[0].nWidth);
    EXPECT_EQ(1, vDef[0].nColorKey);
    EXPECT_EQ(1, vDef[0].nSysMem);
    EXPECT_EQ(DTMEMORYTYPE_SYSTEM, vDef[0].nMemType);
    EXPECT_EQ(32, vDef[0].nWidth);
    EXPECT_EQ(16, vDef[0].nHeight);
    EXPECT_STREQ("", vDef[0].szFileName);
    DDReleaseSurfaceVec(vSD);

    std::list<DDSURFACEDATA> lSD;
    std::list<DDSURFACEDEF> lDef;
    auto widths = [&]() {
        std::vector<int> v;
        for (auto& sd : lSD) v.push_back(sd.nWidth);
        std::vector<int> d;
        for (auto& def : lDef) d.push_back(def.nWidth);
        EXPECT_EQ(v, d) << "records and definitions in step";
        return v;
    };
    DDAddSurfaceToList(lSD, lDef, 10, 1, 0, 0, 0, nullptr);
    DDAddSurfaceToList(lSD, lDef, 20, 1, 0, 0, 0, nullptr);
    // Starting from 10,20: inserting 15 before position 1 gives 10,15,20; then -3 puts 5 first;
    // then 99 appends 25.
    DDSetSurfaceInList(lSD, lDef, 1, 15, 1, 0, 0, 0, nullptr);   // before position 1
    DDSetSurfaceInList(lSD, lDef, -3, 5, 1, 0, 0, 0, nullptr);   // below 0 counts as 0
    DDSetSurfaceInList(lSD, lDef, 99, 25, 1, 0, 0, 0, nullptr);  // past the end appends
    EXPECT_EQ((std::vector<int>{5, 10, 15, 20, 25}), widths());

    // The third node holds width 15; erasing it by address returns 1 and removes its definition
    // too.
    DDSURFACEDATA* p15 = &*std::next(lSD.begin(), 2);
    EXPECT_EQ(1, DDEraseSurface(lSD, lDef, p15));
    EXPECT_EQ((std::vector<int>{5, 10, 20, 25}), widths());
    DDSURFACEDATA stranger;
    // An address that is in neither list erases nothing and returns 0.
    EXPECT_EQ(0, DDEraseSurface(lSD, lDef, &stranger));
    EXPECT_EQ(4u, lSD.size());
    DDReleaseSurfaceList(lSD);
}

TEST_F(NullMode, SheetTextDrawsOneCellPerByte)
{
    DDSURFACEDATA sheet;
    DDCreateSurface(&sheet, 128, 160, TRUE, 0, 0, nullptr);
    // The text becomes A, 7, newline, one byte. The newline draws nothing; it moves the next cell
    // back to x 0 and one row of 16 down.
    DDPrintSheetText(&sdBackBuffer, 0, 16, 8, 16, &sheet, "A%d\n%s", 7, "\xB1");
    ASSERT_EQ(3u, m_draws.size());
    struct {
        int x, y, sx, sy;
    } expected[] = {{0, 16, 8, 64}, {8, 16, 7 * 8, 48}, {0, 32, 1 * 8, 16}};
    for (size_t i = 0; i < 3; i++) {
        EXPECT_EQ(expected[i].x, m_draws[i].x) << i;
        EXPECT_EQ(expected[i].y, m_draws[i].y) << i;
        EXPECT_EQ(expected[i].sx, m_draws[i].sx) << i;
        EXPECT_EQ(expected[i].sy, m_draws[i].sy) << i;
        EXPECT_EQ(8, m_draws[i].w);
        EXPECT_EQ(1, m_draws[i].nFlags) << "transparent cells";
    }
    // A text longer than the 256-byte buffer is cut, never run past it; data is no format.
    m_draws.clear();
    std::string strLong(600, 'x');
    DDPrintSheetText(&sdBackBuffer, 0, 0, 8, 16, &sheet, "%s", strLong.c_str());
    // 600 bytes are cut to 255 cells: the 256-byte buffer less its terminator.
    EXPECT_EQ(255u, m_draws.size());
    m_draws.clear();
    DDPrintSheetText(&sdBackBuffer, 0, 0, 8, 16, &sheet, "%s", "%s%n");
    // The four bytes of the argument draw four cells as plain text.
    EXPECT_EQ(4u, m_draws.size());
}

TEST_F(NullMode, ReleaseForgetsTheModeAndASecondInitWorks)
{
    DDRelease();
    EXPECT_FALSE(bDDReady);
    EXPECT_FALSE(bDDNullMode);
    EXPECT_EQ(nullptr, lpDTCon);
    EXPECT_EQ(nullptr, lpDDCon);
    EXPECT_EQ(0, sdBackBuffer.nWidth);
    DDSURFACEDATA sd;
    // Creating a surface fails while no mode is initialised.
    EXPECT_FALSE(DDCreateSurface(&sd, 8, 8, FALSE, 0, 0, nullptr));  // no mode, no surface
    std::vector<DDSURFACEDATA> vSD;
    std::vector<DDSURFACEDEF> vDef;
    EXPECT_TRUE(DDAddSurface(vSD, vDef, 8, 8, FALSE, 0, 0, nullptr)) << "reports success even so";
    EXPECT_EQ(1u, vSD.size());
    // A second init works with no slot arrays at all.
    ASSERT_TRUE(DDInitNull(320, 240, 16, nullptr, nullptr, 0));
    EXPECT_EQ(320, sdBackBuffer.nWidth);
    EXPECT_EQ(16, nDDBpp);
}

}  // namespace
