// The stage's own pictures: where each variant of the special bitmaps, swords and effects lies
// and how it is defined and loaded, the background slots, the shot cell sheets and the sight
// mask.
#include "game/shell/SceneManager.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/StageResources.h"
#include "model/database/Database.h"
#include "model/stage/StageParts.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

struct sLoad {
    const DDSURFACEDATA* pSD;
    std::string strFile;
};
std::vector<sLoad> s_vLoads;
bool s_bLoadFails = false;

bool RecordLoad(DDSURFACEDATA* lpSD, const DDSURFACEDEF& def)
{
    s_vLoads.push_back({lpSD, def.szFileName});
    return !s_bLoadFails;
}

class StageResources : public testing::Test {
protected:
    StageResources()
    {
        s_vLoads.clear();
        s_bLoadFails = false;
        SetSurfaceFileLoader(RecordLoad);
    }
    ~StageResources() override
    {
        SetSurfaceFileLoader(nullptr);
        g_vSpecialSD.clear();
        g_vSwordSD.clear();
        g_vEffectSD.clear();
    }
    cPlayFixture fx;
    cNullScreen scr;
};

TEST_F(StageResources, SpecialBitmapsFourVariantsFromRecordOne)
{
    g_Database.m_vCharaSp.resize(3);
    g_Database.m_vCharaSp[1].m_strPath = "bmp\\a.bmp";
    g_Database.m_vCharaSp[1].m_nGiant = 0;
    g_Database.m_vCharaSp[2].m_strPath = "bmp\\b.bmp";
    g_Database.m_vCharaSp[2].m_nGiant = 1;
    g_Database.m_vCharaSp[2].m_nGiantSize = 3;
    LoadSpecialBitmaps();
    ASSERT_EQ(8u, g_vSpecialSD.size());
    ASSERT_EQ(8u, g_vSpecialDef.size());
    struct sVariant {
        int nSysMem, nMirrorW;
    } b[4] = {{0, 0}, {0, 96}, {1, 0}, {1, 96}};
    for (int k = 0; k < 4; k++) {
        const DDSURFACEDEF& d = g_vSpecialDef[(size_t)ResourceIndex(2, SPECIAL_FIRST, SPECIAL_VARIANTS, k)];
        EXPECT_STREQ("bmp\\b.bmp", d.szFileName);
        EXPECT_EQ(b[k].nSysMem, d.nSysMem);
        EXPECT_EQ(b[k].nMirrorW, d.nMirrorW);
        EXPECT_EQ(1, d.nColorKey);
    }
    EXPECT_EQ(32, g_vSpecialDef[1].nMirrorW);  // cells of 32 without the giant's own width
    // Each record's variants load from the last to the first, then share the first's picture.
    ASSERT_EQ(8u, s_vLoads.size());
    EXPECT_EQ(&g_vSpecialSD[3], s_vLoads[0].pSD);
    EXPECT_EQ(&g_vSpecialSD[0], s_vLoads[3].pSD);
    EXPECT_EQ(&g_vSpecialSD[7], s_vLoads[4].pSD);
    for (int k = 1; k < 4; k++) EXPECT_EQ(&g_vSpecialSD[4], g_vSpecialSD[(size_t)(4 + k)].lpBaseSD);
    EXPECT_EQ(nullptr, g_vSpecialSD[4].lpBaseSD);
}

TEST_F(StageResources, SwordsFromRecordZeroAndEffectsFromRecordOne)
{
    g_Database.m_vSwordType.resize(2);
    g_Database.m_vSwordType[0].m_strBmpLeft = "L0";
    g_Database.m_vSwordType[0].m_strBmpRight = "R0";
    g_Database.m_vSwordType[1].m_strBmpLeft = "L1";
    g_Database.m_vSwordType[1].m_strBmpRight = "R1";
    LoadSwords();
    ASSERT_EQ(8u, g_vSwordSD.size());
    const char* apszFile[8] = {"L0", "R0", "L0", "R0", "L1", "R1", "L1", "R1"};
    const int anSys[4] = {0, 0, 1, 1};
    for (int i = 0; i < 8; i++) {
        EXPECT_STREQ(apszFile[i], g_vSwordDef[(size_t)i].szFileName);
        EXPECT_EQ(anSys[i % 4], g_vSwordDef[(size_t)i].nSysMem);
    }
    EXPECT_EQ(&g_vSwordSD[4], g_vSwordSD[6].lpBaseSD);
    EXPECT_EQ(&g_vSwordSD[5], g_vSwordSD[7].lpBaseSD);
    std::vector<std::string> vOrder;
    for (int i = 0; i < 4; i++) vOrder.push_back(s_vLoads[(size_t)i].strFile);
    EXPECT_EQ((std::vector<std::string>{"R0", "L0", "R0", "L0"}), vOrder);

    // A database with only its placeholder effect loads none.
    g_Database.m_vEffect.resize(1);
    LoadEffects();
    EXPECT_TRUE(g_vEffectSD.empty());
    g_Database.m_vEffect.resize(3);
    g_Database.m_vEffect[2].m_strPath = "E2";
    LoadEffects();
    ASSERT_EQ(4u, g_vEffectSD.size());
    EXPECT_STREQ("E2", g_vEffectDef[(size_t)ResourceIndex(2, EFFECT_FIRST, EFFECT_VARIANTS, 1)].szFileName);
    EXPECT_EQ(1, g_vEffectDef[3].nSysMem);
    EXPECT_EQ(1, g_vEffectDef[3].nOptional);
}

TEST_F(StageResources, AFailedPictureIsLoggedAndLoadingGoesOn)
{
    s_bLoadFails = true;
    g_Database.m_vCharaSp.resize(3);
    LoadSpecialBitmaps();
    EXPECT_EQ(8u, s_vLoads.size());
    EXPECT_EQ(8u, g_vSpecialSD.size());
}

TEST_F(StageResources, BackgroundSlotsFromTheLayers)
{
    std::vector<cEdStageBack> v(2);
    v[0].m_bByColor = 1;
    v[1].m_bByColor = 0;
    v[1].m_strImage = "bmp\\back.bmp";
    LoadBackgrounds(v);
    EXPECT_STREQ("", g_SurfaceDef[56].szFileName);  // a colour layer has no picture
    EXPECT_STREQ("bmp\\back.bmp", g_SurfaceDef[57].szFileName);
    for (int j = 58; j < 64; j++) EXPECT_STREQ("", g_SurfaceDef[j].szFileName);
    s_vLoads.clear();
    EXPECT_TRUE(LoadSurfaceSlots({56, 57}));
    ASSERT_EQ(1u, s_vLoads.size());
    EXPECT_EQ(scr.Slot(57), s_vLoads[0].pSD);
}

// A layer whose picture is missing or not a bitmap is told once in a box, as every picture that
// fails to load is; a readable picture and a colour layer say nothing.
TEST(StageBackgrounds, AMissingLayerPictureIsToldOnceARun)
{
    cTempDir dir;
    cChangeDir cd(dir.Path());
    ASSERT_TRUE(CreateDirectoryA("bmp", nullptr));
    // The headers of a 4 x 4 bitmap are all that the check reads.
    unsigned char bmp[54] = {'B', 'M'};
    bmp[14] = 40, bmp[18] = 4, bmp[22] = 4;
    FILE* fp = fopen("bmp\\Hill.bmp", "wb");
    ASSERT_TRUE(fp != nullptr);
    fwrite(bmp, 1, sizeof(bmp), fp);
    fclose(fp);
    fp = fopen("bmp\\Text.bmp", "wb");
    ASSERT_TRUE(fp != nullptr);
    fputs("not a picture", fp);
    fclose(fp);

    std::vector<cEdStageBack> v(4);
    v[0].m_bByColor = 1;
    v[1].m_strImage = "bmp\\Hill.bmp";
    v[2].m_strImage = "bmp\\NoSuchSky.bmp";
    v[3].m_strImage = "bmp\\Text.bmp";
    cBoxCapture boxes;
    EXPECT_EQ(2, ReportMissingBackgrounds(v));
    ASSERT_EQ(2u, boxes.Boxes().size());
    EXPECT_EQ("bmp\\NoSuchSky.bmp の読み込みに失敗！", boxes.Boxes()[0].strText);
    EXPECT_EQ("エラー", boxes.Boxes()[0].strCaption);
    EXPECT_EQ("bmp\\Text.bmp の読み込みに失敗！", boxes.Boxes()[1].strText);
    // The next try of the stage plays on without asking again.
    EXPECT_EQ(2, ReportMissingBackgrounds(v));
    EXPECT_EQ(2u, boxes.Boxes().size());
}

TEST_F(StageResources, ShotCellSheetsCentreEveryImageInItsCell)
{
    cDrawRecorder rec;
    std::vector<sDDDrawRecord> vFills;
    DDSetNullRecorder(&vFills);
    EXPECT_EQ(4, BuildShotCellSheets());
    DDSetNullRecorder(nullptr);
    ASSERT_EQ(2u, vFills.size());
    EXPECT_EQ(scr.Slot(64), vFills[0].lpDst);
    EXPECT_EQ(0u, vFills[0].dwColor);
    std::vector<sDrawOp> a = rec.From(DOP_BLT, scr.Slot(20)), b = rec.From(DOP_BLT, scr.Slot(21));
    ASSERT_EQ(240u, a.size());  // 30 rows of 8 images
    ASSERT_EQ(240u, b.size());
    EXPECT_EQ(scr.Slot(64), a[0].lpDst);
    EXPECT_EQ(scr.Slot(65), b[0].lpDst);
    struct sBlt {
        size_t n;
        int x, y, sx, sy;
    } blts[] = {{0, 8, 8, 0, 0}, {1, 40, 8, 16, 0}, {7, 232, 8, 112, 0}, {239, 232, 936, 112, 464}};
    for (const sBlt& k : blts) {
        EXPECT_EQ(k.x, a[k.n].x);
        EXPECT_EQ(k.y, a[k.n].y);
        EXPECT_EQ(k.sx, a[k.n].sx);
        EXPECT_EQ(k.sy, a[k.n].sy);
        EXPECT_EQ(16, a[k.n].w);
        EXPECT_EQ(1, a[k.n].nFlags);
    }
}

TEST_F(StageResources, SightMaskSizeAndHole)
{
    cDrawRecorder rec;
    std::vector<sDDDrawRecord> vFills;
    DDSetNullRecorder(&vFills);
    // Square: a hole of 2r filled transparent at the centre.
    ASSERT_TRUE(BuildSightMask(66, 67, 48, 0));
    EXPECT_EQ(1376, scr.Slot(66)->nWidth);
    EXPECT_EQ(1056, scr.Slot(66)->nHeight);
    ASSERT_EQ(2u, vFills.size());
    EXPECT_EQ(16u, vFills[0].dwColor);
    EXPECT_EQ(1376, vFills[0].w);
    EXPECT_EQ(688 - 48, vFills[1].x);
    EXPECT_EQ(528 - 48, vFills[1].y);
    EXPECT_EQ(96, vFills[1].w);
    EXPECT_EQ(0u, vFills[1].dwColor);
    // Round: a disc cut out of the mask through the hole picture.
    vFills.clear();
    ASSERT_TRUE(BuildSightMask(66, 67, 48, 1));
    EXPECT_EQ(96, scr.Slot(67)->nWidth);
    ASSERT_EQ(1u, rec.m_vOp.size());
    EXPECT_EQ(DOP_CIRCLE, rec.m_vOp[0].nKind);
    EXPECT_EQ(scr.Slot(66), rec.m_vOp[0].lpDst);
    EXPECT_EQ(scr.Slot(67), rec.m_vOp[0].lpSrc);
    // Through the game's backend the disc is the drawing library's, row by row: the hole's
    // pixels copied opaque over the dark ones, 95 rows about the mask's centre.
    SetDrawBackend(nullptr);
    vFills.clear();
    ASSERT_TRUE(BuildSightMask(66, 67, 48, 1));
    std::vector<sDDDrawRecord> vRows;
    for (const sDDDrawRecord& r : vFills)
        if (r.nKind == sDDDrawRecord::BLT && r.lpDst == scr.Slot(66)) vRows.push_back(r);
    ASSERT_EQ(95u, vRows.size());
    struct sRow {
        int y, x, w, sx, sy;
    } rows[] = {{528, 688 - 47, 94, 1, 48}, {528 - 47, 688 - 9, 18, 39, 1}, {528 + 47, 688 - 9, 18, 39, 95}};
    for (const sRow& k : rows) {
        SCOPED_TRACE(testing::Message() << "row " << k.y);
        const sDDDrawRecord* p = nullptr;
        for (const sDDDrawRecord& r : vRows)
            if (r.y == k.y) p = &r;
        ASSERT_NE(nullptr, p);
        EXPECT_EQ(k.x, p->x);
        EXPECT_EQ(k.w, p->w);
        EXPECT_EQ(1, p->h);
        EXPECT_EQ(k.sx, p->sx);
        EXPECT_EQ(k.sy, p->sy);
        EXPECT_EQ(scr.Slot(67), p->lpSrc);
        EXPECT_EQ(0, p->nFlags);
    }
    SetDrawBackend(&rec);
    // A radius of 0 leaves it dark everywhere.
    vFills.clear();
    rec.Clear();
    ASSERT_TRUE(BuildSightMask(66, 67, 0, 1));
    EXPECT_EQ(1280, scr.Slot(66)->nWidth);
    EXPECT_EQ(1u, vFills.size());
    EXPECT_TRUE(rec.m_vOp.empty());
    DDSetNullRecorder(nullptr);
}

}  // namespace

namespace {

// A picture of each kind in a surface set: one read from a file and one drawn by its owner.
template <class C>
void AddPair(C& set)
{
    for (int k = 0; k < 2; k++) {
        set.push_back(DDSURFACEDATA());
        ASSERT_TRUE(DDCreateSurface(&set.back(), 32, 32, TRUE, 0, 0, nullptr));
        if (k == 0) lstrcpynA(set.back().szFile, "bmp\\Picture.bmp", MAX_PATH);
    }
}

}  // namespace

// The display taken away from DirectDraw (Alt+Tab in full screen): the frame step's restore
// brings back every surface set, not only the picture slots. A picture with a file is read
// again; one drawn by its owner comes back marked, so that the owner draws it before it shows.
// A second step with the display back does nothing.
TEST_F(StageResources, ALostDisplayRestoresEverySurfaceSet)
{
    AddPair(g_vSpecialSD);
    AddPair(g_vSwordSD);
    AddPair(g_vEffectSD);
    AddPair(g_lPictureSD);
    AddPair(g_lMessageSD);
    lstrcpynA(scr.Slot(2)->szFile, "bmp\\Block.bmp", MAX_PATH);
    struct sSet {
        const char* pszName;
        std::vector<DDSURFACEDATA*> vSD;
    } aSet[] = {
        {"slots", {scr.Slot(2), scr.Slot(64)}},
        {"special bitmaps", {&g_vSpecialSD[0], &g_vSpecialSD[1]}},
        {"swords", {&g_vSwordSD[0], &g_vSwordSD[1]}},
        {"effects", {&g_vEffectSD[0], &g_vEffectSD[1]}},
        {"shown pictures", {&g_lPictureSD.front(), &g_lPictureSD.back()}},
        {"message windows", {&g_lMessageSD.front(), &g_lMessageSD.back()}},
    };
    std::vector<sDDDrawRecord> vRec;
    DDSetNullRecorder(&vRec);
    auto reloaded = [&](const DDSURFACEDATA* p) {
        int n = 0;
        for (const sDDDrawRecord& r : vRec) n += r.nKind == sDDDrawRecord::RELOAD && r.lpDst == p;
        return n;
    };
    EXPECT_TRUE(RestoreLostSurfaces());
    EXPECT_TRUE(vRec.empty()) << "nothing lost, nothing restored";
    bDDNullLost = TRUE;
    EXPECT_TRUE(RestoreLostSurfaces());
    EXPECT_FALSE(bDDNullLost);
    for (const sSet& s : aSet) {
        SCOPED_TRACE(s.pszName);
        EXPECT_EQ(1, reloaded(s.vSD[0]));
        EXPECT_FALSE(s.vSD[0]->bRestored);
        EXPECT_EQ(0, reloaded(s.vSD[1]));
        EXPECT_TRUE(s.vSD[1]->bRestored);
    }
    vRec.clear();
    EXPECT_TRUE(RestoreLostSurfaces());
    EXPECT_TRUE(vRec.empty());
    DDSetNullRecorder(nullptr);
    DDReleaseSurfaceList(g_lPictureSD);
    g_lPictureSD.clear();
    DDReleaseSurfaceList(g_lMessageSD);
    g_lMessageSD.clear();
}
