// What a frame of the stage shows of its shots, swords and items, seen through the recording
// backend: the picture slot, the source rectangle and the place on the screen of each draw.
#include "game/engine/ShotList.h"
#include "game/shell/stage/ActorDraw.h"
#include "game/shell/stage/StageDraw.h"
#include "game/shell/stage/StageResources.h"
#include "model/database/Database.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>

namespace {

class ObjectDrawing : public testing::Test {
protected:
    ObjectDrawing() : fx(20, 15)
    {
        fx.PlaceChara(3, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 19, 14, cPlayFixture::MakeBlock());
    }
    void SetUp() override
    {
        fx.WriteAndReload();
        ASSERT_TRUE(d.Setup());
        r.SetDefault();
        r.m_cGiant = 1;
        r.m_cCount = 1;
        L.Clear();
    }
    // A shot of the hero at a map place, moving by vx pixels a frame (its facing follows).
    cGameShot& AddHeroShot(int x, int y, double vx)
    {
        L.m_nCurX = x;
        L.m_nCurY = y;
        L.m_dVX = vx;
        cGameShot s;
        s.Setup(d.Scene().m_nNextShotId++, d.Hero(), SHOT_CMD_KIND, r, L);
        return AddShot(d.Scene(), s);
    }
    void DrawFrame()
    {
        rec.Clear();
        cStageDraw draw(d.Scene());
        draw.DrawStage(true, false, true, true);
    }
    // Index of the first draw (a copy or a stretch, not a batch's registration) from a
    // source, -1 when none.
    int IndexFrom(const DDSURFACEDATA* p) const
    {
        for (size_t i = 0; i < rec.m_vOp.size(); i++) {
            const sDrawOp& o = rec.m_vOp[i];
            if (o.lpSrc == p && (o.nKind == DOP_BLT || o.nKind == DOP_TEXTURE)) return (int)i;
        }
        return -1;
    }

    cPlayFixture fx;
    cNullScreen scr;
    cDrawRecorder rec;
    cPlayDriver d;
    cEdShot r;
    cShotLaunch L;
};

TEST_F(ObjectDrawing, AShotIsCutFromTheShotSheetOfItsFacingAfterTheCharacters)
{
    cStageScene& s = d.Scene();
    const int vx = (int)s.m_AxisX.m_dPos, vy = (int)s.m_AxisY.m_dPos;
    struct {
        int nGraphic;
        double dVX;
        int nSlot;      // the sheet of its facing
        int sx, sy;     // frame 0 of the shot
    } aCase[] = {
        {0, 4, 21, 0, 0},      // facing right: the mirrored sheet
        {35, -4, 20, 32, 80},  // facing left; shot 35 is the second pair of row 5
        {119, 4, 21, 96, 464}, // the last shot of the sheet
    };
    for (const auto& c : aCase) {
        s.ClearShots();
        r.m_sGraphic = (short)c.nGraphic;
        r.m_cZ = d.Hero().m_Chara.m_cZ;  // drawn in the hero's pass
        cGameShot& sh = AddHeroShot(vx + 200, vy + 100, c.dVX);
        DrawFrame();
        std::vector<sDrawOp> v = rec.From(DOP_BLT, scr.Slot(c.nSlot));
        ASSERT_EQ(1u, v.size()) << "shot " << c.nGraphic;
        EXPECT_EQ(c.sx, v[0].sx) << "shot " << c.nGraphic;
        EXPECT_EQ(c.sy, v[0].sy);
        EXPECT_EQ(16, v[0].w);
        EXPECT_EQ(16, v[0].h);
        EXPECT_EQ(sh.m_rcScreen.left, v[0].x);
        EXPECT_EQ(sh.m_rcScreen.top, v[0].y);
        EXPECT_EQ(200, v[0].x);
        EXPECT_EQ(100, v[0].y);
        EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(c.nSlot == 20 ? 21 : 20)).empty());
        // Drawn after the hero, in the same pass.
        EXPECT_GT(IndexFrom(scr.Slot(c.nSlot)), IndexFrom(scr.Slot(5)) < 0 ? IndexFrom(scr.Slot(4))
                                                                            : IndexFrom(scr.Slot(5)));
    }
    // The shot's second frame shows after its first eight frames; frozen frames keep it.
    s.ClearShots();
    r.m_sGraphic = 35;
    AddHeroShot(vx + 200, vy + 100, -4);
    for (int i = 0; i < 8; i++) DrawFrame();
    std::vector<sDrawOp> v = rec.From(DOP_BLT, scr.Slot(20));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(48, v[0].sx);
    rec.Clear();
    cStageDraw draw(s);
    for (int i = 0; i < 20; i++) draw.DrawStage(false, true, false, true);
    for (const sDrawOp& o : rec.From(DOP_BLT, scr.Slot(20))) EXPECT_EQ(48, o.sx);
}

TEST_F(ObjectDrawing, AnEnlargedShotIsStretchedAndAnOffScreenOrTransparentOneIsNot)
{
    cStageScene& s = d.Scene();
    const int vx = (int)s.m_AxisX.m_dPos, vy = (int)s.m_AxisY.m_dPos;
    r.m_cGiant = 3;
    r.m_sGraphic = 2;
    AddHeroShot(vx + 100, vy + 50, 4);
    DrawFrame();
    std::vector<sDrawOp> v = rec.From(DOP_TEXTURE, scr.Slot(21));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(48, v[0].w);
    EXPECT_EQ(48, v[0].h);
    EXPECT_EQ(16, v[0].sw);
    EXPECT_EQ(16, v[0].sh);
    EXPECT_EQ(0, v[0].sx);
    EXPECT_EQ(32, v[0].sy);
    // Off the screen, or transparent: nothing from the shot sheets.
    s.ClearShots();
    r.m_cGiant = 1;
    AddHeroShot(vx + 700, vy + 50, 4);
    r.m_cTransparent = 1;
    AddHeroShot(vx + 100, vy + 50, 4);
    DrawFrame();
    for (int k : {20, 21, 38, 39})
        for (int kind : {DOP_BLT, DOP_TEXTURE}) EXPECT_TRUE(rec.From(kind, scr.Slot(k)).empty()) << k;
}

TEST_F(ObjectDrawing, ASwordShowsItsPositionsPartAndFollowsItsOwner)
{
    cEdSwordType t;
    t.SetDefault();
    t.m_vPos.resize(1);
    cEdSwordPos& p = t.m_vPos[0];
    p.SetDefault();
    p.m_nWidth = 40;
    p.m_nHeight = 20;
    p.m_nSrcX = 80;
    p.m_nSrcY = 60;
    p.m_nDir = 0;
    p.m_nTime = 100;
    g_Database.m_vSwordType.push_back(t);
    int nType = (int)g_Database.m_vSwordType.size() - 1;
    r.m_cMoveType = (signed char)nType;
    // The sword pictures as the stage resources hold them: four variants a sword type.
    std::vector<DDSURFACEDATA> vSaved = g_vSwordSD;
    g_vSwordSD.assign((size_t)(nType + 1) * SWORD_VARIANTS, DDSURFACEDATA());
    cGamePlayer& hero = d.Hero();
    hero.m_nDir = 1;
    L.m_nCurX = (int)hero.m_dX;
    L.m_nCurY = (int)hero.m_dY;
    cGameShot sw;
    sw.Setup(d.Scene().m_nNextShotId++, hero, SWORD_CMD_KIND, r, L);
    AddShot(d.Scene(), sw);
    d.RunFrames(1);
    DrawFrame();
    // Facing right: the second picture of its type, the position's part, at the hero's front.
    DDSURFACEDATA* pRight = &g_vSwordSD[(size_t)nType * SWORD_VARIANTS + 1];
    std::vector<sDrawOp> v = rec.From(DOP_BLT, pRight);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(80, v[0].sx);
    EXPECT_EQ(60, v[0].sy);
    EXPECT_EQ(40, v[0].w);
    EXPECT_EQ(20, v[0].h);
    EXPECT_EQ(hero.m_rcScreen.right + 1, v[0].x);
    EXPECT_EQ(hero.m_rcScreen.top + hero.m_nDrawH / 2 - 10, v[0].y);
    // The hero moves on 40 pixels: the sword is drawn 40 pixels further at the next frame.
    int x0 = v[0].x;
    double dView0 = d.Scene().m_AxisX.m_dPos;
    hero.m_dX += 40;
    hero.OnMovedX();
    d.RunFrames(1);
    DrawFrame();
    v = rec.From(DOP_BLT, pRight);
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(x0 + 40 - (int)(d.Scene().m_AxisX.m_dPos - dView0), v[0].x);
    EXPECT_EQ(hero.m_rcScreen.right + 1, v[0].x);
    g_vSwordSD = vSaved;
}

TEST_F(ObjectDrawing, AnItemShowsItsFrameItsMarkAndItsOwnSize)
{
    cStageScene& s = d.Scene();
    const int vx = (int)s.m_AxisX.m_dPos, vy = (int)s.m_AxisY.m_dPos;
    auto place = [&](cEdItem e) -> cGameItem& {
        s.m_lItem.clear();
        s.m_lItem.emplace_back();
        cGameItem& it = s.m_lItem.back();
        it.SetupFromEntry(500, e, 0);
        it.SetCellPos(5, 5, 1);
        it.m_bActive = 1;
        return it;
    };
    // A character picture, frame 3, mark 17 shown over it.
    cEdItem e = cPlayFixture::MakeItem();
    e.m_cGraphicKind = 1;
    e.m_sGraphicNo = 1;
    e.m_sGraphicFrame = 3;
    e.m_cMarkShow = 1;
    e.m_sMarkNo = 17;
    cGameItem& it = place(e);
    DrawFrame();
    std::vector<sDrawOp> v = rec.From(DOP_BLT, scr.Slot(4));
    ASSERT_EQ(1u, v.size());
    EXPECT_EQ(96, v[0].sx);
    EXPECT_EQ(32, v[0].sy);
    EXPECT_EQ(it.m_rcScreen.left, v[0].x);
    EXPECT_EQ(it.m_rcScreen.top, v[0].y);
    EXPECT_EQ((5 + 10) * 32 - vx, v[0].x);
    EXPECT_EQ((5 + 10) * 32 - vy, v[0].y);
    std::vector<sDrawOp> vMark = rec.From(DOP_BLT, scr.Slot(43));
    ASSERT_EQ(1u, vMark.size());
    EXPECT_EQ(32, vMark[0].sx);
    EXPECT_EQ(64, vMark[0].sy);
    EXPECT_EQ(v[0].x, vMark[0].x);
    EXPECT_GT(IndexFrom(scr.Slot(43)), IndexFrom(scr.Slot(4)));
    // Shown in the editor only (2): no mark in play.
    e.m_cMarkShow = 2;
    place(e);
    DrawFrame();
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(43)).empty());
    // A transparent item draws neither its picture nor its mark, and keeps its animation.
    e.m_cMarkShow = 1;
    e.m_cTransparent = 1;
    cGameItem& hidden = place(e);
    int nStep = hidden.m_Anime.GetCounter();
    DrawFrame();
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(4)).empty());
    EXPECT_TRUE(rec.From(DOP_BLT, scr.Slot(43)).empty());
    EXPECT_EQ(nStep, hidden.m_Anime.GetCounter());
}

TEST_F(ObjectDrawing, AnOwnBitmapItemIsStretchedFromItsOwnEnlargedCells)
{
    // Own bitmap 1 holds its cells enlarged twice ("巨大キャラ", factor 2).
    cEdCharaSp sp;
    sp.SetDefault();
    sp.m_nGiant = 1;
    sp.m_nGiantSize = 2;
    std::vector<cEdCharaSp> vSavedSp = g_Database.m_vCharaSp;
    g_Database.m_vCharaSp.resize(2, sp);
    g_Database.m_vCharaSp[1] = sp;
    std::vector<DDSURFACEDATA> vSaved = g_vSpecialSD;
    g_vSpecialSD.assign(4, DDSURFACEDATA());
    cStageScene& s = d.Scene();
    struct {
        int nSize;
        int nKind;    // the draw: a stretch, or a plain copy at the picture size
        int w, sw;
    } aCase[] = {{1, DOP_TEXTURE, 32, 64}, {2, DOP_BLT, 64, 64}, {3, DOP_TEXTURE, 96, 64}};
    for (const auto& c : aCase) {
        cEdItem e = cPlayFixture::MakeItem(c.nSize);
        e.m_cGraphicKind = 4;
        e.m_sGraphicNo = 1;
        e.m_sGraphicFrame = 9;  // cell 9 of a row of 8: the second row, second cell
        s.m_lItem.clear();
        s.m_lItem.emplace_back();
        cGameItem& it = s.m_lItem.back();
        it.SetupFromEntry(500, e, 0);
        it.SetCellPos(5, 5, 1);
        it.m_bActive = 1;
        DrawFrame();
        std::vector<sDrawOp> v;
        for (const sDrawOp& o : rec.m_vOp)
            if (o.lpSrc >= &g_vSpecialSD[0] && o.lpSrc <= &g_vSpecialSD[3]) v.push_back(o);
        ASSERT_EQ(1u, v.size()) << "size " << c.nSize;
        EXPECT_EQ(c.nKind, v[0].nKind) << "size " << c.nSize;
        EXPECT_EQ(c.w, v[0].w);
        EXPECT_EQ(c.w, v[0].h);
        EXPECT_EQ(64, v[0].sx);
        EXPECT_EQ(64, v[0].sy);
        if (c.nKind == DOP_TEXTURE) {
            EXPECT_EQ(c.sw, v[0].sw);
            EXPECT_EQ(c.sw, v[0].sh);
        }
    }
    g_vSpecialSD = vSaved;
    g_Database.m_vCharaSp = vSavedSp;
}

}  // namespace
