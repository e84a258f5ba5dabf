// Block characters: riding and being carried, pushes, head hits and crushing.
#include "model/system/EdSystem.h"
#include "tests/game/harness/PlayHarness.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

const double B = 320;

void Place(cGameObj& o, double x, double y)
{
    o.m_dX = x;
    o.m_dY = y;
    o.RefreshEdges();
}

class BlockCharas : public testing::Test {
protected:
    BlockCharas() : fx(40, 15)
    {
        fx.PlaceChara(1, 13, cPlayFixture::MakeHero());
        fx.PlaceBlockRow(0, 39, 14, cPlayFixture::MakeBlock());
    }
    cPlayFixture fx;
};

TEST_F(BlockCharas, ARiderIsCarriedByTheBlockCharacterItStandsOn)
{
    g_Stage.m_nScrollTypeX = 1;
    g_Stage.m_nAutoScrollX = 10;  // one pixel a frame
    cEdChara lift = cPlayFixture::MakeChara(1, 1);
    lift.m_cScrollSync = 1;       // moves with the scroll
    fx.PlaceChara(10, 8, lift);
    fx.PlaceChara(10, 6, cPlayFixture::MakeChara(0));
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara* pRider = d.Chara(1);
    cGameChara* pLift = d.Chara(2);
    ASSERT_TRUE(pRider && pLift);
    ASSERT_EQ(1, pLift->IsBlockChara());
    d.RunFrames(60);  // falls and lands
    ASSERT_EQ(1, pRider->m_bOnObject);
    EXPECT_EQ(pLift->m_nObjId, pRider->m_nOnObjId);
    double dRider = pRider->m_dX, dLift = pLift->m_dX;
    d.RunFrames(120);
    EXPECT_NEAR(120, pLift->m_dX - dLift, 1.5);
    EXPECT_NEAR(pLift->m_dX - dLift, pRider->m_dX - dRider, 0.5);
    EXPECT_DOUBLE_EQ(pLift->m_dY - 1, pRider->m_dBottom);
    EXPECT_EQ(1, pRider->m_bOnObject);
    EXPECT_EQ(0, pRider->m_bDefeated);
    EXPECT_GT(d.Rec().CountEvent(pRider->m_nObjId, EV_RIDE_BLOCKCHARA), 100);
    EXPECT_GT(d.Rec().CountEvent(pLift->m_nObjId, EV_RIDDEN_BY_CHARA), 100);
    EXPECT_EQ(0, d.Rec().CountEvent(pLift->m_nObjId, EV_RIDDEN_BY_HERO));
}

// The rider of the stage's only block character, when the block character goes: the ride's
// events once more in the step that finds nothing under it, then it leaves the object, falls
// and stands on the floor.
TEST_F(BlockCharas, ARiderWhoseBlockCharacterGoesLeavesItAndFallsToTheFloor)
{
    fx.PlaceChara(10, 8, cPlayFixture::MakeChara(1, 1));
    fx.PlaceChara(10, 6, cPlayFixture::MakeChara(0));
    fx.WriteAndReload();
    cPlayDriver d;
    ASSERT_TRUE(d.Setup());
    cGameChara* pRider = d.Chara(1);
    cGameChara* pLift = d.Chara(2);
    ASSERT_TRUE(pRider && pLift);
    ASSERT_EQ(1, pLift->IsBlockChara());
    d.RunFrames(60);
    ASSERT_EQ(1, pRider->m_bOnObject);
    const double dRideBottom = pRider->m_dBottom;
    const int nRider = pRider->m_nObjId;
    d.Scene().EraseChara(*pLift);
    d.Scene().SweepErased();
    ASSERT_EQ(nullptr, d.Chara(2));
    d.Rec().Clear();
    d.RunFrames(1);
    EXPECT_EQ(0, pRider->m_bOnObject);
    EXPECT_EQ(1, pRider->m_bLeftObject);
    EXPECT_EQ(1, d.Rec().CountEvent(nRider, EV_HIT_BLOCKCHARA));
    EXPECT_EQ(1, d.Rec().CountEvent(nRider, EV_RIDE_BLOCKCHARA));
    d.RunFrames(120);
    EXPECT_EQ(1, d.Rec().CountEvent(nRider, EV_RIDE_BLOCKCHARA));
    EXPECT_GT(pRider->m_dBottom, dRideBottom + 32);
    EXPECT_NEAR(B + 14 * 32 - 1, pRider->m_dBottom, 0.5);  // on the floor row
    EXPECT_EQ(0, pRider->m_bDefeated);
}

class BlockCharaUnits : public BlockCharas {
protected:
    void SetUp() override
    {
        fx.PlaceBlock(5, 8, cPlayFixture::MakeBlock());
        fx.PlaceChara(3, 3, cPlayFixture::MakeChara(0));        // 1: a walker
        fx.PlaceChara(10, 8, cPlayFixture::MakeChara(1, 1));    // 2: a block character
        fx.PlaceChara(16, 8, cPlayFixture::MakeChara(1, 1));    // 3: another
        ASSERT_TRUE(d.Setup());
        w = d.Chara(1);
        b = d.Chara(2);
        c = d.Chara(3);
        ASSERT_TRUE(w && b && c);
        d.Rec().Clear();
    }
    cPlayDriver d;
    cGameChara* w = nullptr;
    cGameChara* b = nullptr;
    cGameChara* c = nullptr;
};

TEST_F(BlockCharaUnits, ABlockCharacterCrushesAWalkerAgainstAWall)
{
    cStageScene& s = d.Scene();
    double dWallRight = B + 6 * 32;  // the wall block's column ends at 511
    Place(*w, dWallRight - 2, B + 8 * 32 + 4);
    w->StorePrevPos();
    w->ClearContacts();
    ASSERT_EQ(0, s.HitBlocksX(*w));  // out of the wall, touching it on the left
    ASSERT_EQ(1, w->m_bTouchL);
    Place(*b, w->m_dRight + 40, w->m_dY - 4);
    b->StorePrevPos();
    Place(*b, w->m_dRight - 3, w->m_dY - 4);  // moved in from the right
    b->m_dSpeedX = -1;
    EXPECT_EQ(2, s.ResolveBlockCharas(*w, s.m_lChara));
    EXPECT_EQ(1, w->m_bTouchR);
    EXPECT_EQ(-1, w->m_dPushR);
    EXPECT_EQ(1, d.Rec().CountEvent(w->m_nObjId, EV_HIT_BLOCKCHARA));
}

TEST_F(BlockCharaUnits, FliersDieOrPassByTheirBlockMode)
{
    cStageScene& s = d.Scene();
    Place(*w, b->m_dX + 10, b->m_dY + 10);
    w->SetFlyMode(3);
    EXPECT_EQ(2, s.ResolveBlockCharas(*w, s.m_lChara));
    w->SetFlyMode(1);
    double x = w->m_dX, y = w->m_dY;
    EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
    EXPECT_EQ(x, w->m_dX);
    EXPECT_EQ(y, w->m_dY);
    EXPECT_FALSE(s.TouchesBlockChara(*w, s.m_lChara, -1));
    // A flier that hits blocks is stopped on the near side.
    w->SetFlyMode(2);
    w->ClearContacts();
    Place(*w, b->m_dX - 14, b->m_dY + 4);  // overlapping its left side by 2 pixels
    w->m_dSpeedX = 1;
    EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
    EXPECT_DOUBLE_EQ(b->m_dX - w->m_nW, w->m_dX);
    EXPECT_EQ(1, w->m_bTouchR);
}

TEST_F(BlockCharaUnits, LandingOnADescendingBlockCharacterIsRefusedIntoABlock)
{
    cStageScene& s = d.Scene();
    for (int bBlocked = 0; bBlocked < 2; bBlocked++) {
        if (bBlocked) s.SetCellBlock(s.CellIndex(20, 17), cPlayFixture::MakeBlock());
        Place(*b, B + 10 * 32, B + 8 * 32 - 1);
        b->StorePrevPos();
        Place(*b, B + 10 * 32, B + 8 * 32);
        b->m_dSpeedY = 1;  // moving down
        Place(*w, B + 10 * 32 + 8, B + 8 * 32 - 30);
        w->StorePrevPos();
        Place(*w, B + 10 * 32 + 8, B + 8 * 32 - 22);  // its bottom 2 pixels into the top
        w->m_dSpeedY = 1;
        w->m_bOnObject = 0;
        w->ClearContacts();
        double y = w->m_dY;
        EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
        if (bBlocked) {
            EXPECT_EQ(0, w->m_bOnObject);
            EXPECT_EQ(y, w->m_dY);
        } else {
            EXPECT_EQ(1, w->m_bOnObject);
            EXPECT_EQ(b->m_nObjId, w->m_nOnObjId);
            EXPECT_DOUBLE_EQ(b->m_dY - 1, w->m_dBottom);
            EXPECT_EQ(0, w->m_dSpeedY);
        }
    }
}

// The refusal looks at the top and middle rows of the box at the landing place: a block that
// only the feet would reach does not refuse the landing.
TEST_F(BlockCharaUnits, ALandingIsRefusedByABlockAtTheTopOrMiddleOfTheBoxOnly)
{
    cStageScene& s = d.Scene();
    const int h = 96;  // a tall walker: its top, middle and feet lie in rows 15, 16 and 17
    struct sCase {
        int nRow;
        bool bRefused;
    } cases[] = {{16, true}, {17, false}};
    for (const sCase& k : cases) {
        for (int row : {16, 17}) s.SetCellBlock(s.CellIndex(20, row), cEdBlock());
        s.SetCellBlock(s.CellIndex(20, k.nRow), cPlayFixture::MakeBlock());
        Place(*b, B + 10 * 32, B + 8 * 32 - 1);
        b->StorePrevPos();
        Place(*b, B + 10 * 32, B + 8 * 32);
        b->m_dSpeedY = 1;  // moving down
        w->m_nH = h;
        Place(*w, B + 10 * 32 + 8, B + 8 * 32 - h - 6);
        w->StorePrevPos();
        Place(*w, B + 10 * 32 + 8, B + 8 * 32 - h + 2);  // its bottom 2 pixels into the top
        w->m_dSpeedY = 1;
        w->m_bOnObject = 0;
        w->ClearContacts();
        EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
        EXPECT_EQ(k.bRefused ? 0 : 1, w->m_bOnObject) << "block in row " << k.nRow;
        if (!k.bRefused) {
            EXPECT_DOUBLE_EQ(b->m_dY - 1, w->m_dBottom);
        }
    }
}

// A narrow walker whose lower part lies in a wide block character meets both of its sides:
// pushed from both sides with nothing to land on, it keeps its place at entry and meets the
// block character as one above it.
TEST_F(BlockCharaUnits, ANarrowWalkerInAWideBlockCharacterIsPushedFromBothSides)
{
    cStageScene& s = d.Scene();
    Place(*b, B + 10 * 32, B + 8 * 32);
    b->StorePrevPos();
    b->m_dSpeedY = 0;
    w->m_nW = 16;
    w->m_nH = 96;
    const double x = b->m_dX + 8;
    Place(*w, x, b->m_dY - 56);  // its upper half ends above the block character
    w->StorePrevPos();
    w->m_dSpeedX = 1;
    w->m_dSpeedY = 0;
    w->m_bOnObject = 0;
    w->ClearContacts();
    EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
    EXPECT_EQ(x, w->m_dX);
    EXPECT_EQ(b->m_dBottom + 1, w->m_dY);
    EXPECT_EQ(0, w->m_bTouchL);
    EXPECT_EQ(0, w->m_bTouchR);
}

// A head hit, then pushes from both sides and nothing to land on: the walker goes back to its
// place at entry and meets the first block character above it there; squeezed, it dies.
TEST_F(BlockCharaUnits, AHeadHitWithPushesFromBothSidesGoesBackToThePlaceAtEntry)
{
    cStageScene& s = d.Scene();
    cEdShot summon;
    s.SpawnChara(s.m_lChara, B + 30 * 32, B + 3 * 32, 1, 0, 0, summon, cPlayFixture::MakeChara(1, 1),
                 s.m_nNextCharaId, nullptr);
    cGameChara& e = s.m_lChara.back();
    ASSERT_TRUE(e.IsBlockChara());
    e.m_bActive = 1;  // as the next step's activation makes it
    const double x = B + 20 * 32 + 8, y = B + 3 * 32;
    w->m_nW = 16;
    w->m_nH = 96;
    Place(*w, x, y);
    w->StorePrevPos();
    w->m_dSpeedX = w->m_dSpeedY = 0;
    w->m_bOnObject = 0;
    w->ClearContacts();
    Place(*b, x - 8, y - 28);  // above: over the top 4 pixels
    Place(*c, x - 30, y + 50);  // at the left, below the upper half
    Place(e, x + 14, y + 50);   // at the right
    for (cGameChara* p : {b, c, &e}) {
        p->StorePrevPos();
        p->m_dSpeedX = p->m_dSpeedY = 0;
    }
    EXPECT_EQ(2, s.ResolveBlockCharas(*w, s.m_lChara));
    EXPECT_EQ(x, w->m_dX);
    EXPECT_EQ(c->m_dBottom + 1, w->m_dY);
}

// A block character erased in this pass is gone for the actors after it: nothing lands on it.
TEST_F(BlockCharaUnits, NothingLandsOnAnErasedBlockCharacter)
{
    cStageScene& s = d.Scene();
    for (int bErased = 0; bErased < 2; bErased++) {
        Place(*b, B + 10 * 32, B + 8 * 32);
        b->StorePrevPos();
        b->m_dSpeedY = 0;
        if (bErased) s.EraseChara(*b);
        Place(*w, B + 10 * 32 + 8, B + 8 * 32 - 30);
        w->StorePrevPos();
        Place(*w, B + 10 * 32 + 8, B + 8 * 32 - w->m_nH + 2);
        w->m_dSpeedY = 1;
        w->m_bOnObject = 0;
        w->ClearContacts();
        EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
        EXPECT_EQ(bErased ? 0 : 1, w->m_bOnObject) << "erased " << bErased;
    }
    s.SweepErased();
}

// A summoned block character buried in another is not made, and nothing of it stays among the
// block characters that every actor is tested against.
TEST_F(BlockCharaUnits, ABuriedSummonedBlockCharacterLeavesNothingBehind)
{
    cStageScene& s = d.Scene();
    Place(*b, B + 10 * 32, B + 8 * 32);
    s.BlockCharasIn(s.m_lChara);
    cEdShot summon;
    cEdChara e = cPlayFixture::MakeChara(0, 1);  // a walking block character
    size_t nCount = s.m_lChara.size();
    s.SpawnChara(s.m_lChara, b->m_dX, b->m_dY, 1, 0, 0, summon, e, s.m_nNextCharaId, nullptr);
    ASSERT_EQ(nCount, s.m_lChara.size());
    std::vector<const cGameChara*> vLive;
    for (const cGameChara& ch : s.m_lChara)
        if (ch.IsBlockChara()) vLive.push_back(&ch);
    const std::vector<cGameChara*>& vListed = s.BlockCharasIn(s.m_lChara);
    EXPECT_EQ(vLive, std::vector<const cGameChara*>(vListed.begin(), vListed.end()));
}

TEST_F(BlockCharaUnits, ThePushedFlagIgnoresTheRiddenBlockCharacter)
{
    cStageScene& s = d.Scene();
    for (cGameChara* pPusher : {b, c}) {
        Place(*pPusher, pPusher == b ? B + 10 * 32 : B + 16 * 32, B + 8 * 32);
        pPusher->m_dSpeedX = -1;
        Place(*w, pPusher->m_dX - 14, pPusher->m_dY + 4);
        w->StorePrevPos();
        w->m_PrevPos[0] -= 10;  // it came from the left, clear of the pusher
        w->m_PrevPos[2] -= 10;
        // The other block character carries it from below.
        cGameChara* pSupport = pPusher == b ? c : b;
        Place(*pSupport, w->m_dX - 8, w->m_dBottom + 1);
        w->m_bOnObject = 1;
        w->m_nOnObjId = b->m_nObjId;
        w->m_bLeftObject = 0;
        w->m_dSpeedX = 0;
        w->ClearContacts();
        EXPECT_EQ(0, s.ResolveBlockCharas(*w, s.m_lChara));
        EXPECT_LT(w->m_dRight, pPusher->m_dX);
        EXPECT_EQ(pPusher == b ? 0 : 1, w->m_bLeftObject) << (pPusher == b ? "ridden" : "other");
        EXPECT_EQ(1, w->m_bOnObject);
        EXPECT_EQ(pSupport->m_nObjId, w->m_nOnObjId);
    }
}

TEST_F(BlockCharaUnits, CarryRiderFollowsTheRiddenCharactersMove)
{
    cStageScene& s = d.Scene();
    Place(*b, B + 10 * 32, B + 8 * 32);
    w->m_bOnObject = 1;
    w->m_nOnObjId = b->m_nObjId;
    w->m_RidePos[0] = b->m_dX - 3;
    w->m_RidePos[1] = b->m_dY + 2;
    w->m_dSpeedX = 0.5;
    EXPECT_EQ(0, s.CarryRider(*w, s.m_lChara));
    EXPECT_DOUBLE_EQ(3.5, w->m_dSpeedX);
    EXPECT_DOUBLE_EQ(-2, w->m_dSpeedY);  // the block character flies: its vertical move too
    EXPECT_EQ(1, d.Rec().CountEvent(b->m_nObjId, EV_RIDDEN_BY_CHARA));
    w->m_nOnObjId = 999;  // gone: nothing
    w->m_dSpeedX = 0;
    s.CarryRider(*w, s.m_lChara);
    EXPECT_EQ(0, w->m_dSpeedX);
}

}  // namespace
